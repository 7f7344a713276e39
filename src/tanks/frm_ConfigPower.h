#pragma once

#include "ui/fy_FormBase.h"

#include <QDate>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmStatistic;

/// The power dialog: one consumption entry of the current tank, new (mode 3) or edited (mode 2).
class TfrmConfigPower : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1042;
    enum TMode
    {
        pmNone = 1,
        pmEdit = 2,
        pmNew = 3
    };

    explicit TfrmConfigPower(TdmStatistic &dm, QWidget *parent = nullptr);

    /// Nothing when the mode is the current one. Edit takes the selected entry's day (which then
    /// cannot change), kWh and cost. Clears the changed flag.
    void SetMode(int mode, const QDate &date = {}, double kwh = 0, double cost = 0);
    int Mode() const { return m_mode; }
    bool Changed() const { return m_changed; }

    QLabel *lbDate;
    QLabel *lbKWh;
    QLabel *lbCost;
    QDateEdit *dpDate;
    QLineEdit *edKWh;
    QLineEdit *edCost;
    QPushButton *btnOk;
    QPushButton *btnAbort;

public slots:
    void accept() override;

protected:
    bool CanClose() override;

private:
    bool save(int tankId, double cost, double kwh, const QDate &date);
    void markChanged();

    TdmStatistic &m_dm;
    int m_mode = pmNone;
    bool m_changed = false;
    bool m_loading = false;
    bool m_accepted = false;
};
