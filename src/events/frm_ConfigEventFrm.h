#pragma once

#include "events/dm_Event.h"
#include "events/fra_ConfigEventBase.h"
#include "ui/fy_FormBase.h"

class QPushButton;
class TdmTanks;

/// The dialog that records or edits one event of the current tank. It hosts the frame of the
/// record's type (3 to 7, any other type the keeper's frame); Ok saves through the frame and
/// closes, an input error keeps it open at the field.
class TfrmConfigEventFrm : public TfyForm
{
    Q_OBJECT

public:
    /// rec.EventId below 1: a new event of rec.EventTypeId (for a keeper's type rec.Title is the
    /// type's title); otherwise the event as the event tree holds it.
    TfrmConfigEventFrm(TdmEvent &dm,
                       TdmTanks &tanks,
                       const rEventData &rec,
                       int helpContext = 0,
                       TfyEventNotify notify = {},
                       TfyArrangedByDate arrangedByDate = {},
                       QWidget *parent = nullptr);

    /// The frame for a type: 3, 4, 5, 6 and 7 their own, any other the keeper's.
    static TfraConfigEventBase *CreateFrame(int eventTypeId, TdmEvent &dm, TdmTanks &tanks, QWidget *parent);

    TfraConfigEventBase *Frame() const { return m_frame; }
    void Translate(int oldLanguage, int newLanguage) override;

    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

public slots:
    /// btnOKClick: validate, save, close. A refusal of the event procedures (a date in the future)
    /// is shown with its text; every other error is raised on, the dialog staying open.
    void accept() override;

private:
    void btnHelpClick();

    TfraConfigEventBase *m_frame = nullptr;
    int m_helpContext = 0;
};

/// Opens the event dialog modally for a record and answers its result (mrOk after a save).
/// notify receives the saved event (kind 7, then kind 3 with the day an event left when
/// arrangedByDate answers true); both may be empty.
int RunEventDialog(TdmEvent &dm,
                   TdmTanks &tanks,
                   const rEventData &rec,
                   int helpContext,
                   TfyEventNotify notify,
                   TfyArrangedByDate arrangedByDate,
                   QWidget *parent);
