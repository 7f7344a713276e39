#pragma once

#include <QObject>

/// The application messages that announce changes between windows and data modules. They are
/// posted, never sent: a receiver sees a change once the event loop runs, in posting order.
enum TfyAppMsg
{
    FYM_NOOPERATION = 0,
    FYM_APPSTARTED,
    FYM_GUI_LANGUAGE_CHANGED,
    FYM_TANK_SWITCHED,
    FYM_TANK_CHANGED,
    FYM_ATTR_LIST_CHANGED,
    FYM_EVENT_CHANGED,
    FYM_USER_CHANGED,
    FYM_DATABASE_IMPORTED,
    FYM_OPTIONS_CHANGED,
    FYM_USER_EVENTS_CHANGED,
    FYM_COUNT
};

/// Posts the message with its two integers to every TfyApplicationEvents; value 0 posts nothing.
void PostAppMsg(TfyAppMsg message, int wParm, int lParm);

/// The name of a message ("FYM_TANK_SWITCHED"), as it is registered.
const char *AppMsgName(TfyAppMsg message);

/// Receives every application message. Forms, frames and data modules each own one (named "ae"
/// followed by their own name) and connect to OnAppMsg.
class TfyApplicationEvents : public QObject
{
    Q_OBJECT

public:
    explicit TfyApplicationEvents(QObject *parent = nullptr);
    ~TfyApplicationEvents() override;

signals:
    void OnAppMsg(TfyAppMsg message, int wParm, int lParm);
};

/// Tells the application to end: the flag is seen by start-up at once, the event loop ends when
/// it next runs.
void TerminateApplication();
bool ApplicationTerminated();
/// For tests that start the program more than once in one process.
void ResetApplicationTerminated();
