#pragma once

#include "species/dm_Species.h"
#include "ui/fy_FormBase.h"

#include <QPointer>

class QAction;
class QMenu;
class QPushButton;
class QToolBar;
class TfyBiotopTreeView;
class TfySpeciesTreeView;

/// Picks a species or sub-species from the tree of one kingdom, optionally narrowed by the main
/// window's biotope filter. The filter switch of the main biotope tree is as before when the
/// picker goes, whatever was done with it meanwhile.
class TfrmGetSpecies : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1018;

    /// biotopTree: the main window's biotope tree, or none.
    explicit TfrmGetSpecies(TdmSpecies &dm, TfyBiotopTreeView *biotopTree, QWidget *parent = nullptr);
    ~TfrmGetSpecies() override;

    /// The entry of the focused node; valid when btnOK is enabled.
    const rSpeciesData &Picked() const { return m_picked; }

    TfySpeciesTreeView *vtGetSpecies;
    QToolBar *tbBiotope;
    QAction *aToggleLookUpBiotopeStock;
    QMenu *pmShowAll;
    QPushButton *btnOK;
    QPushButton *btnAbort;

    /// Enables and captions the filter toggle.
    void UpdateActions();

public slots:
    void accept() override;

private:
    void focusedNodeChanged();
    void aToggleLookUpBiotopeStockTriggered();

    TdmSpecies &m_dm;
    QPointer<TfyBiotopTreeView> m_biotopTree;
    bool m_lookUpActive = false;
    rSpeciesData m_picked;
};
