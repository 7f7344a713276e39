#pragma once

#include "ui/fy_FrameBase.h"
#include "water/fy_WaterParams.h"

#include <QColor>
#include <QStringList>

class QCheckBox;
class QRadioButton;
class QStackedWidget;

/// The statistics edit panel: on page "WM" the water parameters to draw, whether missing values
/// are filled in, and whether the range of the stock's water types is shaded. The choices are
/// settings of their own ("fraStatisticEdit\<control>") read when the frame is made.
class TfraStatisticEdit : public TfyFrame
{
    Q_OBJECT

public:
    explicit TfraStatisticEdit(QWidget *parent = nullptr);

    QString GetParamLabel(const QString &column) const { return m_params.Label(column); }
    QColor GetParamColor(const QString &column) const { return m_params.Color(column); }
    const TWaterParams &Params() const { return m_params; }
    /// Reads the colours from the settings again.
    void RebuildParams() { m_params.Rebuild(); }
    void SaveChoices() const;

    /// The checked parameters in the order of the page.
    QStringList CheckedParams() const;
    bool FillIn() const;
    bool ShowBand() const;
    /// Shows the page of the statistic kind (1 water changes, 2 measurements, 3 electricity).
    void ShowPage(int kind);
    /// Words the parameters' names again, as they follow the language.
    void Translate(int oldLanguage, int newLanguage) override;

    QStackedWidget *pcEdit;
    QRadioButton *rbExtrapolate;
    QRadioButton *rbExakt;
    QCheckBox *chkWaterBand;

signals:
    /// A parameter, the mode or the band was toggled by the keeper.
    void ChoicesChanged();

private:
    QString settingName(const QString &control) const;
    std::vector<QCheckBox *> m_checks;
    TWaterParams m_params;
};
