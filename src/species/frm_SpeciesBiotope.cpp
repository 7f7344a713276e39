/*
 * Shows a biotope tree with check boxes for one species and writes each box the user changes
 * straight into the trSpeciesBiotope transaction. SetSpecies starts that transaction, opens
 * qrySpeciesBiotope for the species and rebuilds the tree. While rows are loaded, livesIn looks
 * each continent and biotope pair up in that query to preset the box. nodeChecked inserts or
 * deletes the link for a changed box, accept commits, done rolls back for any other result, and
 * the destructor rolls back what remains if the form goes without closing.
 */
#include "frm_SpeciesBiotope.h"

#include "core/fy_ProgramMessage.h"
#include "species/fy_BiotopTreeView.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_DialogButtons.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int TxtCaption = 155;
}

TfrmSpeciesBiotope::TfrmSpeciesBiotope(TdmSpecies &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmSpeciesBiotope"))
    , m_dm(dm)
{
    setProperty("helpContext", kHelpContext);
    BindProgramText(this, "windowTitle", TxtCaption);
    InitSpeciesData(m_species);
    // Binds the species' biotope query to trSpeciesBiotope, which SetSpecies starts and accept or
    // done end.
    m_dm.qrySpeciesBiotope->setExternalTransaction(&m_dm.trSpeciesBiotope);

    vtSpeciesBiotope = new TfyBiotopTreeView(this);
    vtSpeciesBiotope->setObjectName(QStringLiteral("vtSpeciesBiotope"));
    vtSpeciesBiotope->SetCheckSupport(true);
    vtSpeciesBiotope->SetQryCacheCount(0);
    // The tree's own biotope rows are read through trFinn, apart from the species' links.
    vtSpeciesBiotope->SetTR(&m_dm.trFinn);
    vtSpeciesBiotope->setMinimumSize(300, 360);
    // Runs as each node's row is loaded: the box state comes from the species' links (1 checked, 0
    // not), and nodeChecked later falls back to this stored value.
    vtSpeciesBiotope->OnInitNodeRowData = [this](TfyVtDBTreeView *, TfyVtNode *node, TfyQuery &) {
        rBiotopeData &rec = TfyBiotopTreeView::RecOf(node);
        rec.Checked = livesIn(rec.ContinentId, rec.BiotopeId) ? 1 : 0;
    };
    connect(vtSpeciesBiotope, &TfyBiotopTreeView::Checked, this, &TfrmSpeciesBiotope::nodeChecked);

    auto *buttons = new QDialogButtonBox(this);
    btnOK = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSpeciesBiotope::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmSpeciesBiotope::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(vtSpeciesBiotope, 1);
    layout->addWidget(buttons);
}

TfrmSpeciesBiotope::~TfrmSpeciesBiotope()
{
    // Closes the query and deactivates the tree first, then drops any links still uncommitted;
    // errors are swallowed because a destructor must not throw.
    m_dm.qrySpeciesBiotope->close();
    vtSpeciesBiotope->SetActive(false);
    // Destroyed without a close: nothing of the visit stays.
    if (m_dm.trSpeciesBiotope.active()) {
        try {
            m_dm.trSpeciesBiotope.rollback();
        } catch (...) {
        }
    }
}

void TfrmSpeciesBiotope::SetSpecies(const rSpeciesData &rec)
{
    m_species = rec;
    // A second SetSpecies keeps the running transaction, so links changed for an earlier species
    // stay pending until Ok or a close.
    if (!m_dm.trSpeciesBiotope.active())
        m_dm.trSpeciesBiotope.start();
    TfyIBQuery &query = *m_dm.qrySpeciesBiotope;
    // The query is closed before its parameters change and is reopened for the new species.
    if (query.isOpen())
        query.close();
    query.setParam(QStringLiteral("kingdom_id"), rec.KingdomId);
    query.setParam(QStringLiteral("family_id"), rec.FamilyId);
    query.setParam(QStringLiteral("genus_id"), rec.GenusId);
    query.setParam(QStringLiteral("species_id"), rec.SpeciesId);
    query.open();
    // Deactivating and reactivating rebuilds the tree, so OnInitNodeRowData runs again and checks
    // the boxes from the freshly opened query.
    vtSpeciesBiotope->SetActive(false);
    vtSpeciesBiotope->SetActive(true);
}

bool TfrmSpeciesBiotope::livesIn(int continentId, int biotopeId) const
{
    const TfyIBQuery &query = *m_dm.qrySpeciesBiotope;
    // Before SetSpecies the query is closed and no box comes out checked.
    if (!query.isOpen())
        return false;
    const int continent = query.fieldIndex(QStringLiteral("CONTINENT_ID"));
    const int biotope = query.fieldIndex(QStringLiteral("BIOTOPE_ID"));
    // A linear scan over all rows for each node: for example, with 40 links and 200 nodes one
    // build makes up to 8000 comparisons.
    for (int row = 0; row < query.recordCount(); ++row) {
        if (query.value(row, continent).toInt() == continentId
            && query.value(row, biotope).toInt() == biotopeId)
            return true;
    }
    return false;
}

void TfrmSpeciesBiotope::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    // Before SetSpecies the tree is inactive and is not refreshed.
    if (vtSpeciesBiotope && vtSpeciesBiotope->Active())
        vtSpeciesBiotope->RefreshTree(false);
}

void TfrmSpeciesBiotope::nodeChecked(TfyVtNode *node)
{
    rBiotopeData &rec = TfyBiotopTreeView::RecOf(node);
    const TCheckState state = vtSpeciesBiotope->CheckState(node);
    // Any other check state writes nothing and leaves rec.Checked as it is.
    if (state != csUncheckedNormal && state != csCheckedNormal)
        return;
    try {
        // Unchecking deletes the species' link to that continent and biotope; checking inserts it
        // in trSpeciesBiotope.
        if (state == csUncheckedNormal) {
            m_dm.DeleteSpeciesBiotope(m_species.KingdomId,
                                      m_species.FamilyId,
                                      m_species.GenusId,
                                      m_species.SpeciesId,
                                      rec.ContinentId,
                                      rec.BiotopeId);
        } else {
            m_dm.InsertSpeciesBiotope(m_species.KingdomId,
                                      m_species.FamilyId,
                                      m_species.GenusId,
                                      m_species.SpeciesId,
                                      rec.ContinentId,
                                      rec.BiotopeId,
                                      m_dm.trSpeciesBiotope);
        }
    } catch (...) {
        // The box shows what is stored, not what failed.
        vtSpeciesBiotope->SetCheckState(node, rec.Checked == 1 ? csCheckedNormal : csUncheckedNormal);
        // The box is reset before the error goes on to the caller, and rec.Checked keeps the
        // stored state.
        throw;
    }
    // The stored state follows the box only after a successful write, so a later failure resets
    // the box to this value.
    rec.Checked = state == csCheckedNormal ? 1 : 0;
}

void TfrmSpeciesBiotope::accept()
{
    // Commits every link written since SetSpecies started the transaction.
    if (m_dm.trSpeciesBiotope.active())
        m_dm.trSpeciesBiotope.commit();
    TfyForm::accept();
}

void TfrmSpeciesBiotope::done(int result)
{
    // Any result other than mrOk rolls back the links written so far; an mrOk result leaves them
    // to accept's commit.
    if (result != mrOk && m_dm.trSpeciesBiotope.active())
        m_dm.trSpeciesBiotope.rollback();
    TfyForm::done(result);
}
