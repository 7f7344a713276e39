/*
 * Edits the attribute values of one species entry in a grid over TfySpecAttrModel, whose writes go
 * straight into the trAttr transaction of the data module. The model's Posted and Refused signals
 * set the form's flags. accept commits trAttr and posts FYM_ATTR_LIST_CHANGED when something was
 * written, CanClose asks before rolling back, and the destructor rolls back whatever is still
 * open. SetSpecies must run before the dialog is shown so the grid has rows; EditSpeciesAttributes
 * does this and runs the dialog modally.
 */
#include "species/frm_SpecAttr.h"

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "species/fy_AttrModels.h"
#include "species/fy_AttrValueEdit.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_GridLook.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int TxtDiscard = 47;
constexpr int TxtCaption = 881;

} // namespace

TfrmSpecAttr::TfrmSpecAttr(TdmAttr &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmSpecAttr"))
    , m_dm(dm)
{
    setProperty("helpContext", kHelpContext);
    m_model = new TfySpecAttrModel(dm, this);
    // Posted comes after each value the model wrote into trAttr; this flag drives both the discard
    // question and the change message.
    connect(m_model, &TfySpecAttrModel::Posted, this, [this] {
        m_modified = true;
    });
    // Refused is read only in accept, which clears it just before forcing a pending cell edit to
    // commit.
    connect(m_model, &TfySpecAttrModel::Refused, this, [this] {
        m_refused = true;
    });

    AdvSpecAttrGrid = new QTableView(this);
    AdvSpecAttrGrid->setObjectName(QStringLiteral("AdvSpecAttrGrid"));
    AdvSpecAttrGrid->setModel(m_model);
    // Only the value column gets the type-specific editor; the model keeps the title column
    // read-only.
    AdvSpecAttrGrid->setItemDelegateForColumn(TfySpecAttrModel::NxColAttr,
                                              new TfyAttrValueDelegate(AdvSpecAttrGrid));
    AdvSpecAttrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    AdvSpecAttrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    AdvSpecAttrGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                     | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    AdvSpecAttrGrid->verticalHeader()->hide();
    AdvSpecAttrGrid->horizontalHeader()->setStretchLastSection(true);
    AdvSpecAttrGrid->setColumnWidth(TfySpecAttrModel::NxColTitle, 240);
    AdvSpecAttrGrid->setMinimumSize(480, 360);
    KeepTextColourInSelection(AdvSpecAttrGrid);

    QPushButton *help = nullptr;
    QDialogButtonBox *buttons = AddDialogButtons(this, btnOK, btnAbort, &help, kHelpContext);
    btnOK->setAutoDefault(false);
    btnOK->setDefault(false); // Return ends a cell edit, not the dialog
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(AdvSpecAttrGrid, 1);
    layout->addWidget(buttons);
}

TfrmSpecAttr::~TfrmSpecAttr()
{
    // Gone without Ok: nothing of it stays.
    try {
        // Exceptions are swallowed because a destructor must not throw; the rollback drops every
        // value written since the dialog opened.
        if (m_dm.trAttr.active())
            m_dm.trAttr.rollback();
    } catch (...) {
    }
    AdvSpecAttrGrid->setModel(nullptr);
}

void TfrmSpecAttr::SetSpecies(const rSpeciesData &rec)
{
    // The caption is program text TxtCaption with the entry's Latin name filled in.
    BindFormattedProgramText(this, "windowTitle", TxtCaption, {rec.Latin});
    m_model->SetSpecies(rec.KingdomId, rec.FamilyId, rec.GenusId, rec.SpeciesId);
    // With at least one category, the value cell of the first row becomes current, so a key press
    // starts editing it at once (AnyKeyPressed); an empty list leaves no current cell.
    if (m_model->rowCount() > 0)
        AdvSpecAttrGrid->setCurrentIndex(m_model->index(0, TfySpecAttrModel::NxColAttr));
}

void TfrmSpecAttr::accept()
{
    // A cell still being edited is taken over first: its editor commits when it loses the focus.
    // A value refused then keeps the dialog open for correction.
    m_refused = false;
    AdvSpecAttrGrid->setFocus();
    if (m_refused)
        return;
    // A failing commit keeps the dialog open; the error goes on to the application's handler.
    if (m_dm.trAttr.active())
        m_dm.trAttr.commit();
    // The message goes out only when something was written; a dialog accepted without changes
    // posts nothing.
    if (m_modified)
        PostAppMsg(FYM_ATTR_LIST_CHANGED, 0, 0);
    m_modified = false;
    // m_accepting lets CanClose pass without asking while the base accept closes the dialog; it is
    // reset right after.
    m_accepting = true;
    TfyForm::accept();
    m_accepting = false;
}

bool TfrmSpecAttr::CanClose()
{
    // After accept's commit m_modified is already false, so this passes without a question in that
    // case as well.
    if (m_accepting || !m_modified)
        return true;
    if (ShowProgramMessage(GetProgramText(TxtDiscard), mtConfirmation, {mbYes, mbNo}, mbNo, 0) != mrYes)
        return false;
    // Rolls back every value written since the dialog opened, as trAttr holds them all until a
    // commit.
    if (m_dm.trAttr.active())
        m_dm.trAttr.rollback();
    m_modified = false;
    return true;
}

bool EditSpeciesAttributes(TdmAttr &dm, const rSpeciesData &rec, QWidget *parent)
{
    // SetSpecies fills the grid before exec runs the dialog modally; only an Ok result gives true.
    TfrmSpecAttr *dialog = TfyForm::Create<TfrmSpecAttr>(dm, parent);
    dialog->SetSpecies(rec);
    return dialog->exec() == mrOk;
}
