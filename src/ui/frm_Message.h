#pragma once

#include "core/fy_ProgramMessage.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TdmMessages;

/// The program's message dialog: icon of the kind, the text in a read-only box, and the buttons
/// of the button table of TdmMessages. It exists for one message only.
class TfrmMessage : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMessage(const TdmMessages &messages, QWidget *parent = nullptr);
    ~TfrmMessage() override;

    /// Builds the dialog for one message; buttons with result mrNone keep it open when pressed.
    void fill(const QString &text,
              TMsgDlgType kind,
              TfyMsgDlgButtons buttons,
              TfyMsgDlgBtn defaultButton,
              int helpContext);

    int helpContext() const { return m_helpContext; }

    /// The 32 x 32 icon of a kind; null for mtCustom.
    static QPixmap kindIcon(TMsgDlgType kind, qreal devicePixelRatio = 1.0);

public slots:
    /// Escape and the window's close button both end with mrCancel, never with 0.
    void reject() override;

signals:
    /// The Help button was pressed; 0 asks for the main window's topic.
    void helpRequested(int helpContext);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buttonClicked(TfyMsgDlgBtn button);
    void clearButtons();

    const TdmMessages &m_messages;
    int m_helpContext = 0;
    QWidget *pnlTop;
    QLabel *imgIcon;
    QPlainTextEdit *memMessage;
    QWidget *pnlFooter;
    QWidget *pnlButtons;
};

/// Shows one message with the dialog and returns the modal result of the button that closed it.
/// The widget that had the focus before gets it back afterwards, also when an error is raised.
int ShowMessageDialog(const TdmMessages &messages,
                      const QString &text,
                      TMsgDlgType kind,
                      TfyMsgDlgButtons buttons,
                      TfyMsgDlgBtn defaultButton,
                      int helpContext);

/// Makes ShowProgramMessage use the message dialog with the buttons of `messages`. Returns the
/// previous handler.
TfyMessageHandler InstallMessageDialog(TdmMessages &messages);

/// What the Help button of a message does; until one is set it does nothing.
using TfyMessageHelpHandler = std::function<void(int helpContext)>;
TfyMessageHelpHandler SetMessageHelpHandler(TfyMessageHelpHandler handler);
/// Opens help for a topic through the installed handler; nothing without one.
void ShowHelpTopic(int helpContext);
