/*
 * Builds the modal advanced-search dialog around an option frame chosen by view code, and runs it.
 * The constructor lays out Help, Ok and Abort under the frame, then calls the frame's Loaded and
 * InitSearch and focuses its search box. Closing has two steps: done records the result, then
 * CanClose asks the frame to validate and SavePlacement stores its options, both only when that
 * result is Ok. RunAdvancedSearch reads the request from the frame only after an accepted exec.
 */
#include "search/frm_SearchFrm.h"

#include "core/fy_ProgramMessage.h"
#include "search/fra_SearchBase.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/frm_Message.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum : int
{
    TxtOk = 12,
    TxtAbort = 13,
    TxtCaption = 620,
    TxtHelp = 629,
};

} // namespace

TfrmSearchFrm::TfrmSearchFrm(int view, QWidget *parent, TdmAttr *attr, int kingdomId)
    : TfyForm(parent, QStringLiteral("frmSearchFrm"))
{
    SetSizeable(false);
    BindProgramText(this, "windowTitle", TxtCaption);
    setProperty("helpContext", kHelpContext);

    // Species gets the attribute-aware frame and Contact the frame with address, phone and
    // internet switches; every other code, None included, gets the plain base frame.
    if (view == TfySearchView::Species)
        m_frame = new TfraSearchSpecies(this, attr, kingdomId);
    else if (view == TfySearchView::Contact)
        m_frame = new TfraSearchContact(this);
    else
        m_frame = new TfraSearchBase(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto *buttons = new QHBoxLayout;
    btnHelp = new QPushButton(GetProgramText(TxtHelp), this);
    BindProgramText(btnHelp, "text", TxtHelp);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setAutoDefault(false);
    btnOK = new QPushButton(GetProgramText(TxtOk), this);
    BindProgramText(btnOK, "text", TxtOk);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAbort = new QPushButton(GetProgramText(TxtAbort), this);
    BindProgramText(btnAbort, "text", TxtAbort);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnAbort->setAutoDefault(false);
    buttons->addWidget(btnHelp);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAbort);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &TfrmSearchFrm::accept);
    connect(btnAbort, &QPushButton::clicked, this, &TfrmSearchFrm::reject);
    connect(btnHelp, &QPushButton::clicked, this, [] {
        ShowHelpTopic(kHelpContext);
    });

    m_frame->Loaded();
    m_frame->InitSearch(view);
    m_frame->cmbSearch->setFocus();
}

void TfrmSearchFrm::GetSearchRequest(TfySearchRequest &request)
{
    m_frame->FillRequest(request);
}

void TfrmSearchFrm::done(int result)
{
    // CanClose and SavePlacement read this value to tell Ok from Abort, so it is set before the
    // base class handles the close.
    m_closingResult = result;
    TfyForm::done(result);
}

bool TfrmSearchFrm::CanClose()
{
    // Abort, or any result other than Ok, may always close; Ok closes only when the frame's
    // ValidateInput agrees.
    return m_closingResult != mrOk || m_frame->ValidateInput();
}

void TfrmSearchFrm::SavePlacement()
{
    TfyForm::SavePlacement();
    if (m_closingResult == mrOk)
        m_frame->StoreOptions();
}

bool RunAdvancedSearch(int view, QWidget *parent, TfySearchRequest &request, TdmAttr *attr, int kingdomId)
{
    TfrmSearchFrm *dialog = TfyForm::Create<TfrmSearchFrm>(view, parent, attr, kingdomId);
    // Any result other than Ok leaves request untouched.
    if (dialog->exec() != mrOk)
        return false;
    dialog->GetSearchRequest(request);
    return true;
}
