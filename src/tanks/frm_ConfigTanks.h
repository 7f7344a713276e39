#pragma once

#include "tanks/dm_Tanks.h"
#include "tanks/fy_TankGridModel.h"
#include "ui/fy_FormBase.h"

class QAction;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolBar;

/// The tank list: every tank in a grid. New, changed and deleted tanks are written at once in
/// trTank, which Ok commits and a confirmed Abort rolls back; a row changes only after the
/// database accepted its change.
class TfrmConfigTanks : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1011;

    explicit TfrmConfigTanks(TdmTanks &dm, QWidget *parent = nullptr);
    ~TfrmConfigTanks() override;
    void Translate(int oldLanguage, int newLanguage) override;

    TdmTanks &dmTanks() const { return m_dm; }
    const TfyTankGridModel &model() const { return *m_model; }

    /// True when no row's title equals the name, ignoring case.
    bool IsNewTankName(const QString &name) const;
    /// The selected row's tank id, -1 without selection.
    int SelectedTankId() const;
    /// The selected row, -1 without selection.
    int SelectedRow() const;
    /// The row that carries the tank, -1 when none.
    int FindRowOfTank(int tankId) const;
    bool Changed() const { return m_changed; }

    /// A new tank from the row dialog: written first, then appended and selected. False when the
    /// database refused it (the reason has been shown).
    bool AddTank(const TTankGridRow &input);
    /// A changed row, from the row dialog or an edit in the grid; written first. False when
    /// the database refused it.
    /// Asks the keeper when another connection changed the tank since it was read.
    bool ChangeTank(int row, const TTankGridRow &values);

    void aNewTriggered();
    void aEditTriggered();
    void aDeleteTriggered();

    QTableView *TankGrid;
    QTableView *TankGridFooter;
    QToolBar *barTanks;
    QMenu *popTanks;
    QAction *aNew;
    QAction *aEdit;
    QAction *aDelete;
    QPushButton *btnOk;
    QPushButton *btnAbort;
    QPushButton *btnHelp;

public slots:
    void accept() override;

protected:
    bool CanClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadTanks();
    /// The tanks as stored now (all of them for a null id), on trTank.
    std::vector<TTankGridRow> readTanks(const QVariant &tankId);
    static bool sameValues(const TTankGridRow &a, const TTankGridRow &b);
    void recalcFooters();
    void selectRow(int row);
    void updateActions();
    void syncFooterWidths();
    void rollbackTanks();

    TdmTanks &m_dm;
    TfyTankGridModel *m_model;
    QStandardItemModel *m_footer;
    bool m_changed = false;
    bool m_accepted = false;
};
