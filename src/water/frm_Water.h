#pragma once

#include "species/dm_Species.h"
#include "ui/fy_FormBase.h"
#include "water/fy_WaterTypes.h"

#include <QVariant>

#include <array>

class QAction;
class QGroupBox;
class QHeaderView;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolBar;
class TfyIBQuery;

/// The water types in a grid with a two-level header (parameter over minimum and maximum).
/// In assign mode a check box column gives one species its water type.
///
/// Everything posted, deleted or assigned during one visit stays in the species module's trWater:
/// Ok commits it, a confirmed Abort rolls it back.
class TfrmWater : public TfyForm
{
    Q_OBJECT

public:
    explicit TfrmWater(TdmSpecies &dm, QWidget *parent = nullptr);
    ~TfrmWater() override;

    /// Opens the list for that species (ASSIGNED marks its water type) and moves to its type.
    void SetWaterSpecies(const rSpeciesData &species);
    /// With false every water type is listed and nothing is marked.
    void SetAssignMode(bool assign);
    void SetShowAllParameters(bool showAll);

    bool AssignMode() const { return m_assign; }
    bool ShowAllParameters() const { return m_showAll; }
    bool Changed() const { return m_changed; }
    TdmSpecies &dmSpecies() const { return m_dm; }
    TfyIBQuery &Query() const { return *m_dm.qryWater; }
    const TfyWaterTypeModel &Model() const { return *m_model; }

    void aNewTriggered();
    void aUpdateTriggered();
    void aDeleteTriggered();
    /// Gives the species the water type of that row (a ticked row stays as it is).
    void AssignRow(int row);

    QToolBar *barWater;
    QMenu *popWater;
    QHeaderView *HeaderGrid;
    QTableView *WaterGrid;
    QHeaderView *FooterGrid;
    QAction *aNew;
    QAction *aUpdate;
    QAction *aDelete;
    QPushButton *btnOk;
    QPushButton *btnAbort;

public slots:
    void accept() override;

protected:
    bool CanClose() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyColumnVisibility();
    void updateActions();
    void syncGridToQuery();
    void locate(const QVariant &waterId);
    QVariant currentWaterId() const;
    void afterPost();

    TdmSpecies &m_dm;
    TfyWaterTypeModel *m_model;
    rSpeciesData m_species;
    bool m_assign = false;
    bool m_showAll = false;
    bool m_changed = false;
    bool m_accepted = false;
    bool m_syncing = false;
};

/// Adds or changes one water type: the row being inserted or edited in the window's data set.
class TfrmWaterDetail : public TfyForm
{
    Q_OBJECT

public:
    TfrmWaterDetail(TfrmWater &window, const QString &caption);

    bool Changed() const { return m_changed; }

    QGroupBox *gbCaption;
    QLineEdit *edTitle;
    std::array<QGroupBox *, kWaterTypeParamCount> gbParams;
    std::array<QLineEdit *, kWaterTypeParamCount> edMin;
    std::array<QLineEdit *, kWaterTypeParamCount> edMax;
    QPushButton *btnOk;
    QPushButton *btnAbort;

public slots:
    void accept() override;

protected:
    bool CanClose() override;
    void showEvent(QShowEvent *event) override;

private:
    void load();
    /// Reads the visible values into `values`; false after a balloon at the faulty field.
    bool readValues(std::array<QVariant, 2 * kWaterTypeParamCount> &values);

    TfyIBQuery &m_query;
    bool m_loading = false;
    bool m_changed = false;
    bool m_posted = false;
};

/// The water types, for maintenance. Returns the dialog's result.
int ShowWaterTypes(TdmSpecies &dm, QWidget *parent);
/// The water types with the check box that gives the species its type. Returns the dialog's result;
/// after mrOk the species' water type is stored.
int AssignSpeciesWater(TdmSpecies &dm, const rSpeciesData &species, QWidget *parent);
