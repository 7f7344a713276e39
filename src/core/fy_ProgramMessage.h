#pragma once

#include <QString>

#include <functional>

/// Kinds of message.
enum TMsgDlgType
{
    mtWarning = 0,
    mtError,
    mtInformation,
    mtConfirmation,
    mtCustom
};

/// The buttons of the message dialog, in the order they are laid out.
enum TfyMsgDlgBtn
{
    mbYes = 0,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbPrint,
    mbMail,
    mbApply,
    mbColor,
    mbImage,
    mbSave,
    mbDelete,
    mbOpen,
    mbAddAll,
    mbDelAll,
    btnNextStep,
    btnPrevStep,
    NotInList
};

/// A set of buttons.
class TfyMsgDlgButtons
{
public:
    constexpr TfyMsgDlgButtons() = default;
    constexpr TfyMsgDlgButtons(std::initializer_list<TfyMsgDlgBtn> buttons)
    {
        for (TfyMsgDlgBtn b : buttons)
            m_bits |= 1u << b;
    }
    constexpr bool contains(TfyMsgDlgBtn b) const { return (m_bits & (1u << b)) != 0; }
    constexpr void insert(TfyMsgDlgBtn b) { m_bits |= 1u << b; }
    constexpr bool isEmpty() const { return m_bits == 0; }

private:
    unsigned m_bits = 0;
};

/// Modal results, numbered as the dialogs have always returned them.
enum TModalResult
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10
};

using TfyMessageHandler = std::function<int(const QString &text,
                                            TMsgDlgType kind,
                                            TfyMsgDlgButtons buttons,
                                            TfyMsgDlgBtn defaultButton,
                                            int helpContext)>;

/// The one way the program shows a message; returns the modal result of the pressed button.
int ShowProgramMessage(const QString &text,
                       TMsgDlgType kind,
                       TfyMsgDlgButtons buttons,
                       TfyMsgDlgBtn defaultButton,
                       int helpContext);

/// Installs what shows the messages (the message dialog; a recorder in tests). Returns the
/// previous handler.
TfyMessageHandler SetProgramMessageHandler(TfyMessageHandler handler);
