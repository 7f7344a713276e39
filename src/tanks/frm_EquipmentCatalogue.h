#pragma once

#include "tanks/dm_Tanks.h"
#include "tanks/fy_EquipmentKinds.h"
#include "ui/fy_FormBase.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolBar;

/// One equipment catalogue in a grid, filtered by maker. Entries are posted and deleted in the
/// catalogue's own transaction; Ok commits the visit, a confirmed Abort rolls it back (the
/// transaction stays open for the next visit).
class TfrmEquipmentCatalogue : public TfyForm
{
    Q_OBJECT

public:
    TfrmEquipmentCatalogue(TdmTanks &dm, int kind, QWidget *parent = nullptr);
    ~TfrmEquipmentCatalogue() override;

    TdmTanks &dmTanks() const { return m_dm; }
    const TEquipmentKind &Kind() const { return m_kind; }
    TfyIBQuery &Query() const { return m_query; }
    const TdmTanks::TItemList &FilterTypes() const { return m_filterTypes; }
    /// The maker chosen in the manufacturer box, 0 for "---".
    int ChosenManufacturer() const;
    bool Changed() const { return m_changed; }

    void aNewTriggered();
    void aUpdateTriggered();
    void aDeleteTriggered();

    QTableView *Grid;
    QToolBar *barCatalogue;
    QMenu *popCatalogue;
    QLabel *lbManufacturer;
    QComboBox *cmbManufacturer;
    QAction *aNew;
    QAction *aUpdate;
    QAction *aDelete;
    QPushButton *btnOk;
    QPushButton *btnAbort;

public slots:
    void accept() override;

protected:
    bool CanClose() override;

private:
    void queryPosted(bool inserted);
    void updateActions();
    void syncGridToQuery();
    void locate(const QVariant &id);

    TdmTanks &m_dm;
    const TEquipmentKind &m_kind;
    TfyIBQuery &m_query;
    TfyTransaction &m_transaction;
    TfyCatalogueModel *m_model;
    TdmTanks::TItemList m_filterTypes;
    bool m_changed = false;
    bool m_accepted = false;
    bool m_syncing = false;
};

/// Adds or changes one catalogue entry: the entry being inserted or edited in the window's query.
class TfrmEquipmentDetail : public TfyForm
{
    Q_OBJECT

public:
    TfrmEquipmentDetail(TfrmEquipmentCatalogue &window, const QString &caption);

    QLineEdit *edName;
    QLineEdit *edComment;
    QLineEdit *edTankMaxValue;
    QLineEdit *edCirculation; // filters only
    QLineEdit *edVolume;      // filters only
    QLineEdit *edPower;
    QComboBox *cmbFilterType; // filters only
    QComboBox *cmbManufacture;
    QLabel *lbName;
    QLabel *lbComment;
    QLabel *lbFiltertype;
    QLabel *lbTankMaxVal;
    QLabel *lbCirculation;
    QLabel *lbVolume;
    QLabel *lbPower;
    QLabel *lbManufacture;
    QPushButton *btnOk;
    QPushButton *btnAbort;

public slots:
    void accept() override;

protected:
    bool CanClose() override;

private:
    void load();

    TfrmEquipmentCatalogue &m_window;
    TfyIBQuery &m_query;
    bool m_loading = false;
    bool m_posted = false;
};
