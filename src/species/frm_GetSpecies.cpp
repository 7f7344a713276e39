/*
 * Lets the user pick one species from a species tree that can be linked to the main biotope tree.
 * The constructor saves the biotope tree's LookUpActive state, and the destructor unlinks the tree
 * and restores that state. A toolbar button and a context menu share one action, which links or
 * unlinks the biotope tree and refreshes its own text and enabled state. Focus changes copy the
 * focused data node into m_picked. Ok is enabled only while that node has a positive SpeciesId,
 * and accept closes only while Ok is enabled.
 */
#include "frm_GetSpecies.h"

#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesTreeView.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_DialogButtons.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
constexpr int TxtCaption = 436;
constexpr int TxtFilterOn = 56;
constexpr int TxtFilterOff = 57;
} // namespace

TfrmGetSpecies::TfrmGetSpecies(TdmSpecies &dm, TfyBiotopTreeView *biotopTree, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmGetSpecies"))
    , m_dm(dm)
    , m_biotopTree(biotopTree)
{
    setProperty("helpContext", kHelpContext);
    BindProgramText(this, "windowTitle", TxtCaption);
    InitSpeciesData(m_picked);
    // The state is kept so the destructor can restore it, whatever the toggle did while the dialog
    // was open.
    if (m_biotopTree)
        m_lookUpActive = m_biotopTree->LookUpActive();

    vtGetSpecies = new TfySpeciesTreeView(this);
    vtGetSpecies->setObjectName(QStringLiteral("vtGetSpecies"));
    vtGetSpecies->SetTR(&m_dm.trFinn);
    vtGetSpecies->SetQryCacheCount(3);
    vtGetSpecies->SetBiotopTreeView(m_biotopTree);
    vtGetSpecies->setMinimumSize(320, 400);

    aToggleLookUpBiotopeStock = new QAction(this);
    aToggleLookUpBiotopeStock->setObjectName(QStringLiteral("aToggleLookUpBiotopeStock"));
    connect(aToggleLookUpBiotopeStock,
            &QAction::triggered,
            this,
            &TfrmGetSpecies::aToggleLookUpBiotopeStockTriggered);
    tbBiotope = new QToolBar(this);
    tbBiotope->setObjectName(QStringLiteral("tbBiotope"));
    tbBiotope->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbBiotope->addAction(aToggleLookUpBiotopeStock);
    pmShowAll = new QMenu(this);
    pmShowAll->setObjectName(QStringLiteral("pmShowAll"));
    pmShowAll->addAction(aToggleLookUpBiotopeStock);
    vtGetSpecies->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(vtGetSpecies, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // Updated just before the popup, so the menu shows the current link state.
        UpdateActions();
        pmShowAll->popup(vtGetSpecies->viewport()->mapToGlobal(pos));
    });

    auto *buttons = new QDialogButtonBox(this);
    btnOK = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    // Stays disabled until focusedNodeChanged sees a pickable species.
    btnOK->setEnabled(false);
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmGetSpecies::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmGetSpecies::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tbBiotope);
    layout->addWidget(vtGetSpecies, 1);
    layout->addWidget(buttons);

    connect(vtGetSpecies->selectionModel(),
            &QItemSelectionModel::currentChanged,
            this,
            &TfrmGetSpecies::focusedNodeChanged);
    vtGetSpecies->SetActive(true);
    UpdateActions();
}

TfrmGetSpecies::~TfrmGetSpecies()
{
    // The species tree is unlinked before the biotope tree's lookup state is restored, so it holds
    // no pointer to that tree after the dialog.
    vtGetSpecies->SetBiotopTreeView(nullptr);
    if (m_biotopTree)
        m_biotopTree->SetLookUpActive(m_lookUpActive);
}

void TfrmGetSpecies::UpdateActions()
{
    BindProgramText(
        aToggleLookUpBiotopeStock, "text", vtGetSpecies->BiotopTreeView() ? TxtFilterOff : TxtFilterOn);
    // Enabled only while a biotope tree still exists and its lookup is active.
    aToggleLookUpBiotopeStock->setEnabled(m_biotopTree && m_biotopTree->LookUpActive());
}

void TfrmGetSpecies::aToggleLookUpBiotopeStockTriggered()
{
    // A linked tree is unlinked. An unlinked one is linked to m_biotopTree, which is null once
    // that tree is gone.
    vtGetSpecies->SetBiotopTreeView(vtGetSpecies->BiotopTreeView() ? nullptr : m_biotopTree.data());
    vtGetSpecies->SetActive(false);
    vtGetSpecies->SetActive(true);
    UpdateActions();
    // The focused node can differ after the tree is reactivated, so the pick and Ok are evaluated
    // again.
    focusedNodeChanged();
}

void TfrmGetSpecies::focusedNodeChanged()
{
    TfyVtNode *node = vtGetSpecies->FocusedNode();
    const bool hasData = node && !node->IsRoot() && node->Data() && node->Loaded();
    // m_picked changes only on a loaded data node, so focusing the root or an unloaded node keeps
    // the previous pick.
    if (hasData) {
        m_picked = TfySpeciesTreeView::RecOf(node);
        // The copy keeps no LayerCursor from the tree.
        m_picked.LayerCursor = nullptr;
    }
    // A data node with SpeciesId 0 or less still updates m_picked but leaves Ok disabled.
    btnOK->setEnabled(hasData && TfySpeciesTreeView::RecOf(node).SpeciesId > 0);
}

void TfrmGetSpecies::accept()
{
    // Any way into accept while Ok is disabled is ignored, so the dialog closes as accepted only
    // on a pickable species.
    if (!btnOK->isEnabled())
        return;
    TfyForm::accept();
}
