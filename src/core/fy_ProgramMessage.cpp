#include "fy_ProgramMessage.h"

namespace {
TfyMessageHandler &handler()
{
    static TfyMessageHandler instance;
    return instance;
}
} // namespace

int ShowProgramMessage(const QString &text,
                       TMsgDlgType kind,
                       TfyMsgDlgButtons buttons,
                       TfyMsgDlgBtn defaultButton,
                       int helpContext)
{
    // Without a dialog (before start-up installed it) nothing can be asked: treat as cancel.
    if (!handler())
        return mrCancel;
    return handler()(text, kind, buttons, defaultButton, helpContext);
}

TfyMessageHandler SetProgramMessageHandler(TfyMessageHandler newHandler)
{
    return std::exchange(handler(), std::move(newHandler));
}
