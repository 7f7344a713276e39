/*
 * Hosts one event frame in a fixed-size dialog with Ok, Cancel and Help. The constructor picks the
 * frame by the record's type through CreateFrame and passes on the notify and arrangedByDate
 * callbacks. It then lets the frame load the record and takes the window title from it. Ok runs
 * the frame's Validate, the row-conflict check against the frame's stamp and its SaveData, and
 * closes only when all three pass. RunEventDialog builds the dialog and runs it modally.
 */
#include "frm_ConfigEventFrm.h"

#include "core/fy_ProgramMessage.h"
#include "events/fra_ConfigEventWaterMeasuring.h"
#include "events/fra_ConfigEvents.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/frm_Message.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_RowConflict.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmConfigEventFrm::TfrmConfigEventFrm(TdmEvent &dm,
                                       TdmTanks &tanks,
                                       const rEventData &rec,
                                       int helpContext,
                                       TfyEventNotify notify,
                                       TfyArrangedByDate arrangedByDate,
                                       QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmConfigEventFrm"))
    , m_helpContext(helpContext)
{
    SetSizeable(false);
    setProperty("helpContext", helpContext);

    m_frame = CreateFrame(rec.EventTypeId, dm, tanks, this);
    m_frame->SetNotify(std::move(notify));
    m_frame->SetArrangedByDate(std::move(arrangedByDate));

    auto *buttons = new QDialogButtonBox(this);
    btnOK = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = AddProgramTextButton(buttons, 20, QDialogButtonBox::HelpRole);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmConfigEventFrm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmConfigEventFrm::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &TfrmConfigEventFrm::btnHelpClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame, 1);
    layout->addWidget(buttons);
    // SetFixedSize makes the dialog take the size of its frame, which differs from one event type
    // to the next.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_frame, buttons);

    // The title is read only after LoadData has handed the frame its record.
    m_frame->LoadData(rec);
    setWindowTitle(m_frame->Title());
}

void TfrmConfigEventFrm::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    if (m_frame)
        setWindowTitle(m_frame->Title());
}

TfraConfigEventBase *
TfrmConfigEventFrm::CreateFrame(int eventTypeId, TdmEvent &dm, TdmTanks &tanks, QWidget *parent)
{
    switch (eventTypeId) {
    case etDiseaseOutbreak:
        return new TfraConfigEventDiseaseOutbreaking(dm, parent);
    case etFilterCleaning:
        return new TfraConfigEventFilterCleaning(dm, tanks, parent);
    case etWaterChange:
        return new TfraConfigEventWaterChanging(dm, parent);
    case etWaterMeasurement:
        return new TfraConfigEventWaterMeasuring(dm, parent);
    case etWaterAddition:
        return new TfraConfigEventWaterAdditing(dm, parent);
    default:
        // Any type not matched above is a keeper's own and gets the named frame, which saves under
        // the record's EventTypeId.
        return new TfraConfigEventUser(dm, parent);
    }
}

void TfrmConfigEventFrm::accept()
{
    if (!m_frame->Validate())
        return;
    // The name shown in a conflict question is the record's title, or the frame's title when the
    // record has none.
    const QString name = m_frame->Record().Title.isEmpty() ? m_frame->Title() : m_frame->Record().Title;
    if (!MayWriteRow(*this, m_frame->Stamp(), name))
        return;
    try {
        m_frame->SaveData();
    } catch (const std::exception &e) {
        // A text id of 0 means this exception has no known text. Only TfyForm::accept at the end
        // closes the dialog, so every early return keeps the entries.
        const int textId = TdmEvent::EventErrorTextId(e);
        if (textId == 0)
            throw;
        ShowProgramMessage(GetProgramText(textId), mtError, {mbOK}, NotInList, 0);
        return;
    }
    TfyForm::accept();
}

void TfrmConfigEventFrm::btnHelpClick()
{
    ShowHelpTopic(m_helpContext);
}

int RunEventDialog(TdmEvent &dm,
                   TdmTanks &tanks,
                   const rEventData &rec,
                   int helpContext,
                   TfyEventNotify notify,
                   TfyArrangedByDate arrangedByDate,
                   QWidget *parent)
{
    auto *dialog = TfyForm::Create<TfrmConfigEventFrm>(
        dm, tanks, rec, helpContext, std::move(notify), std::move(arrangedByDate), parent);
    return dialog->exec();
}
