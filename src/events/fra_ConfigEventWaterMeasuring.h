#pragma once

#include "events/fra_ConfigEventBase.h"

#include <QVariantMap>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QStackedWidget;

/// Type 6: the water values of one measurement, on a simple page with the common values or an
/// advanced page with all of them. A value typed on one page is the same value on the other.
class TfraConfigEventWaterMeasuring : public TfraConfigEventBase
{
    Q_OBJECT

public:
    enum TPage
    {
        wpSimple = 0,
        wpAdvanced = 1
    };

    explicit TfraConfigEventWaterMeasuring(TdmEvent &dm, QWidget *parent = nullptr);

    void LoadData(const rEventData &rec) override;
    bool Validate() override;
    void SaveData() override;

    /// The field of a column (as VW_WATER_MEASURING names it) on a page; null when the page has
    /// none.
    QLineEdit *ValueEdit(const QString &column, TPage page) const;
    TPage Page() const;

    QComboBox *cmbMode;
    QLabel *lbMode;
    QStackedWidget *pcWater;
    QWidget *tsSimple;
    QWidget *tsAdvanced;

private:
    struct TValueField
    {
        QString column;
        int labelText = 0;
        bool integer = false;
        QLineEdit *simple = nullptr;
        QLineEdit *advanced = nullptr;
    };

    QWidget *buildPage(const QString &name, const std::vector<QString> &columns, TPage page, int perColumn);
    TValueField *field(const QString &column);
    void setValueText(TValueField &f, const QString &text);
    /// The typed value; empty text is null, text that is not a fitting number nothing.
    static std::optional<QVariant> parse(const TValueField &f);
    QVariantMap values() const;

    std::vector<TValueField> m_fields;
};
