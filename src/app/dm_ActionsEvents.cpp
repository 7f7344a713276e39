// The commands of the diary: new, changed and deleted events, and the keeper's own types.

#include "app/frm_Main.h"
#include "app/fy_DataModules.h"
#include "core/fy_ProgramMessage.h"
#include "dm_Actions.h"
#include "events/frm_ConfigEventFrm.h"
#include "events/frm_ConfigUserEventTypes.h"
#include "events/fy_EventTreeView.h"
#include "texts/fy_ProgramTexts.h"

#include <QAction>

// Builds a record with only the type and title set, leaving every other field at its default, and
// returns the dialog's result unchanged.
int TdmActions::NewEventOfType(int eventTypeId, int helpContext, const QString &title)
{
    rEventData rec;
    rec.EventTypeId = eventTypeId;
    rec.Title = title;
    return runEventDialog(rec, helpContext);
}

// Hands the dialog the event and tank modules and two callbacks. One shows the saved record with
// the kind the dialog reports; the other tells whether the event tree is arranged by date.
int TdmActions::runEventDialog(const rEventData &rec, int helpContext)
{
    TfrmMain &main = m_main;
    return RunEventDialog(
        *main.Modules().dmEvent,
        *main.Modules().dmTanks,
        rec,
        helpContext,
        [&main](const rEventData &saved, int kind) {
            main.ShowEventRecord(saved, kind);
        },
        [&main] {
            return main.vtEvent->EventTreeOptions().ArrangeType() == atByEventDate;
        },
        &main);
}

void TdmActions::bindEventCommands()
{
    struct TNewEvent
    {
        const char *action;
        int type;
    };
    // Each new-event action is enabled only while currentTank() is positive, which excludes the -1
    // it reports before the tanks have registered.
    static const TNewEvent kinds[] = {{"aNewEventDiseaseOutbreaking", etDiseaseOutbreak},
                                      {"aNewEventFilterCleaning", etFilterCleaning},
                                      {"aNewEventWaterChanging", etWaterChange},
                                      {"aNewEventWaterMeasuring", etWaterMeasurement},
                                      {"aNewEventWaterAddition", etWaterAddition}};
    for (const TNewEvent &kind : kinds) {
        QAction *a = Action(QString::fromLatin1(kind.action));
        SetUpdateRule(a->objectName(), [](QAction *action) {
            action->setEnabled(currentTank() > 0);
        });
        // The type is captured by value so each connection keeps its own; the help context is read
        // at trigger time.
        connect(a, &QAction::triggered, this, [this, a, type = kind.type] {
            NewEventOfType(type, a->property("helpContext").toInt(), QString());
        });
    }

    // Shared by edit and delete: a selected event with a type id above 2 and a positive EventId.
    // The handlers repeat this test because the selection can change between the idle update and
    // the trigger.
    const auto deletable = [this](QAction *a) {
        const rEventData *rec = m_main.SelectedEvent();
        a->setEnabled(rec && rec->EventTypeId > 2 && rec->EventId > 0);
    };
    SetUpdateRule(QStringLiteral("aEventEdit"), deletable);
    connect(Action(QStringLiteral("aEventEdit")), &QAction::triggered, this, [this] {
        const rEventData *selected = m_main.SelectedEvent();
        if (!selected || selected->EventTypeId <= 2 || selected->EventId <= 0)
            return;
        const rEventData rec = *selected; // the node may be read again while the dialog is open
        runEventDialog(rec, Action(QStringLiteral("aEventEdit"))->property("helpContext").toInt());
    });
    SetUpdateRule(QStringLiteral("aEventDelete"), deletable);
    connect(Action(QStringLiteral("aEventDelete")), &QAction::triggered, this, &TdmActions::deleteEvent);

    const std::pair<const char *, TArrangeType> arrangements[] = {{"aEventSortByDate", atByEventDate},
                                                                  {"aEventSortByType", atByEventType}};
    for (const auto &[name, arrangement] : arrangements) {
        // The structured bindings are copied into named captures, since C++17 lambdas cannot
        // capture them directly.
        SetUpdateRule(QString::fromLatin1(name), [this, arrangement = arrangement](QAction *a) {
            // The two sort actions read the same tree option, so at most one of them is checked at
            // a time; both are enabled only in the event view.
            a->setChecked(m_main.vtEvent->EventTreeOptions().ArrangeType() == arrangement);
            a->setEnabled(m_main.CurrentView() == apEvent);
        });
        connect(
            Action(QString::fromLatin1(name)), &QAction::triggered, this, [this, arrangement = arrangement] {
                m_main.vtEvent->EventTreeOptions().SetArrangeType(arrangement);
            });
    }
}

void TdmActions::bindUserEventTypes()
{
    // Disabled while the dialog is open or before the data is ready.
    SetUpdateRule(QStringLiteral("aConfigUserEvents"), [this](QAction *a) {
        a->setEnabled(!m_userEventTypesOpen && m_main.DataReady());
    });
    connect(Action(QStringLiteral("aConfigUserEvents")), &QAction::triggered, this, [this] {
        if (m_userEventTypesOpen)
            return;
        m_userEventTypesOpen = true;
        // Clears the flag however the handler leaves, including by an exception from the dialog.
        const auto closed = qScopeGuard([this] {
            m_userEventTypesOpen = false;
        });
        // exec runs a nested event loop, so idle updates happen during it and keep seeing the flag
        // set.
        TfyForm::Create<TfrmConfigUserEventTypes>(*m_main.Modules().dmEvent, &m_main)->exec();
    });
}

void TdmActions::deleteEvent()
{
    const rEventData *selected = m_main.SelectedEvent();
    if (!selected || selected->EventTypeId <= 2 || selected->EventId <= 0)
        return;
    const rEventData rec = *selected; // the node goes with the delete
    // Only OK deletes; Cancel, Help or closing the message leaves the event in place.
    if (ShowProgramMessage(GetProgramText(124), mtConfirmation, {mbOK, mbCancel, mbHelp}, NotInList, 0)
        != mrOk)
        return;
    m_main.Modules().dmEvent->DeleteEvent(rec.TankId, rec.EventId);
    // The water statistics are built from water changes and measurements.
    if (rec.EventTypeId == etWaterChange || rec.EventTypeId == etWaterMeasurement)
        PostAppMsg(FYM_EVENT_CHANGED, rec.EventTypeId, rec.TankId);
    m_main.ShowEventRecord(rec, skInserted);
}
