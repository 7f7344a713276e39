/*
 * Delivers application messages through the Qt event queue. PostAppMsg wraps a message in an event
 * posted to one dispatcher object; on delivery the dispatcher emits OnAppMsg on each
 * TfyApplicationEvents registered at that moment, in registration order. Receivers register in
 * their constructor and leave in their destructor. A separate process-wide flag together with a
 * queued quit records that the application should end.
 */
#include "fy_AppMsg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <vector>

namespace {
// Registered once at static initialisation, so every message shares one event type.
const QEvent::Type kAppMsgEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class AppMsgEvent : public QEvent
{
public:
    AppMsgEvent(TfyAppMsg message, int wParm, int lParm)
        : QEvent(kAppMsgEvent)
        , message(message)
        , wParm(wParm)
        , lParm(lParm)
    {
    }

    TfyAppMsg message;
    int wParm;
    int lParm;
};

/// One receiver of all posted messages, so that their order is the order of posting; it hands
/// each message to every TfyApplicationEvents alive at delivery.
class Dispatcher : public QObject
{
public:
    static Dispatcher &instance()
    {
        static Dispatcher *dispatcher = new Dispatcher; // lives until the process ends
        return *dispatcher;
    }

    // The order of adding is the order in which receivers get each message.
    void add(TfyApplicationEvents *receiver) { m_receivers.push_back(receiver); }
    void remove(TfyApplicationEvents *receiver) { std::erase(m_receivers, receiver); }

    bool event(QEvent *e) override
    {
        if (e->type() != kAppMsgEvent)
            return QObject::event(e);
        const auto *msg = static_cast<AppMsgEvent *>(e);
        // Out-of-range values are consumed without delivery.
        if (msg->message <= FYM_NOOPERATION || msg->message >= FYM_COUNT)
            return true;
        // A receiver may destroy others (or itself) while handling the message.
        std::vector<QPointer<TfyApplicationEvents>> receivers(m_receivers.begin(), m_receivers.end());
        // A receiver created during delivery is not in the copy and misses this message; one
        // destroyed meanwhile reads as null and is skipped.
        for (const QPointer<TfyApplicationEvents> &receiver : receivers)
            if (receiver)
                emit receiver->OnAppMsg(msg->message, msg->wParm, msg->lParm);
        return true;
    }

private:
    std::vector<TfyApplicationEvents *> m_receivers;
};
} // namespace

void PostAppMsg(TfyAppMsg message, int wParm, int lParm)
{
    // FYM_NOOPERATION and values of FYM_COUNT or above are never posted.
    if (message <= FYM_NOOPERATION || message >= FYM_COUNT)
        return;
    // Qt takes ownership of the event once it is posted.
    QCoreApplication::postEvent(&Dispatcher::instance(), new AppMsgEvent(message, wParm, lParm));
}

const char *AppMsgName(TfyAppMsg message)
{
    static const char *const names[] = {"FYM_NOOPERATION",
                                        "FYM_APPSTARTED",
                                        "FYM_GUI_LANGUAGE_CHANGED",
                                        "FYM_TANK_SWITCHED",
                                        "FYM_TANK_CHANGED",
                                        "FYM_ATTR_LIST_CHANGED",
                                        "FYM_EVENT_CHANGED",
                                        "FYM_USER_CHANGED",
                                        "FYM_DATABASE_IMPORTED",
                                        "FYM_OPTIONS_CHANGED",
                                        "FYM_USER_EVENTS_CHANGED"};
    // Indexed by the enum value: FYM_TANK_SWITCHED is 3 and gives names[3]; out of range gives an
    // empty string.
    return message >= FYM_NOOPERATION && message < FYM_COUNT ? names[message] : "";
}

TfyApplicationEvents::TfyApplicationEvents(QObject *parent)
    : QObject(parent)
{
    Dispatcher::instance().add(this);
}

TfyApplicationEvents::~TfyApplicationEvents()
{
    Dispatcher::instance().remove(this);
}

namespace {
bool &terminatedFlag()
{
    static bool flag = false;
    return flag;
}
} // namespace

void TerminateApplication()
{
    // The flag is set even without an application object, for start-up code that checks it before
    // the loop runs.
    terminatedFlag() = true;
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool ApplicationTerminated()
{
    return terminatedFlag();
}

void ResetApplicationTerminated()
{
    terminatedFlag() = false;
}
