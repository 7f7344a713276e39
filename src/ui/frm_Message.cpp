/*
 * Builds and runs the program's modal message dialog. ShowMessageDialog creates a TfrmMessage,
 * calls fill, centres it on the host window and runs exec; the result is the modal result of the
 * pressed button, or mrCancel for Escape and the close box. fill makes one button for each chosen
 * entry of the TdmMessages button table, in table order, sizes the button panel and the dialog
 * around them, and draws the kind's icon with kindIcon. A pressed button whose table result is
 * mrNone keeps the dialog open; for Help it emits helpRequested, which is forwarded to the
 * process-wide handler set by SetMessageHelpHandler.
 */
#include "frm_Message.h"

#include "texts/fy_ProgramTexts.h"
#include "ui/dm_Messages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

namespace {
// Starting size of the dialog; fill widens it when the button row needs more than kDialogWidth,
// but never narrows it.
constexpr int kDialogWidth = 380;
constexpr int kDialogHeight = 232;
// Fixed heights of the top panel holding the icon and of the footer holding the button panel.
constexpr int kTopHeight = 41;
constexpr int kFooterHeight = 37;
constexpr int kIconSize = 32;
constexpr int kIconOffset = 4;
// kButtonTop is both the top and the bottom margin inside pnlButtons; kButtonGap is the space
// between buttons and also the side margin fill allows on each side of the row.
constexpr int kButtonTop = 4;
constexpr int kButtonGap = 5;
constexpr int kButtonMinWidth = 75;
constexpr int kButtonMinHeight = 25;

// A function-local static is built on first use, whatever the order of static initialisation; it
// stays empty until SetMessageHelpHandler sets a handler.
TfyMessageHelpHandler &helpHandler()
{
    static TfyMessageHelpHandler instance;
    return instance;
}

void drawDot(QPainter &p, const QColor &color, QPointF centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, radius, radius);
}

void drawStroke(QPainter &p, const QColor &color, qreal width, const QPainterPath &path)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawDisc(QPainter &p, const QColor &fill)
{
    // The circle is inset by 1.5 so that it and its one-pixel outline, drawn a shade darker than
    // the fill, stay inside the 32-pixel icon.
    p.setPen(QPen(fill.darker(125), 1.0));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
}

QPainterPath line(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

// The widget the dialog centres on: the program's main window when one is shown.
QWidget *hostWindow()
{
    // Returns the first visible QMainWindow among the top-level widgets; without one it falls back
    // to the active window, which may be null.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->isVisible() && w->inherits("QMainWindow"))
            return w;
    return QApplication::activeWindow();
}

void centreOnHost(QWidget &dialog)
{
    QPoint centre;
    // Without a host the primary screen's free area is used; with neither a host nor a screen the
    // dialog keeps the position Qt gives it.
    if (QWidget *host = hostWindow())
        centre = host->frameGeometry().center();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        centre = screen->availableGeometry().center();
    else
        return;
    // Example: a host centred at (500, 400) and the 380 x 232 dialog give a top-left corner at
    // (310, 284).
    dialog.move(centre - QPoint(dialog.width() / 2, dialog.height() / 2));
}
} // namespace

// Builds only the fixed frame: icon panel, stretching text box and footer; fill adds the buttons.
// The dialog keeps a reference to messages, so that object must outlive it.
TfrmMessage::TfrmMessage(const TdmMessages &messages, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("Finnory"));
    resize(kDialogWidth, kDialogHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(kTopHeight);
    imgIcon = new QLabel(pnlTop);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(kIconOffset, kIconOffset, kIconSize, kIconSize);
    layout->addWidget(pnlTop);

    memMessage = new QPlainTextEdit(this);
    memMessage->setObjectName(QStringLiteral("memMessage"));
    memMessage->setReadOnly(true);
    memMessage->setFrameShape(QFrame::NoFrame);
    // Selectable by mouse only: a read-only box shows no caret, yet the text can be copied.
    memMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    memMessage->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Stretch 1 gives the text box all the height the two fixed-height panels leave.
    layout->addWidget(memMessage, 1);

    pnlFooter = new QWidget(this);
    pnlFooter->setObjectName(QStringLiteral("pnlFooter"));
    pnlFooter->setFixedHeight(kFooterHeight);
    auto *footerLayout = new QHBoxLayout(pnlFooter);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    pnlButtons = new QWidget(pnlFooter);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    // The layout keeps the panel centred however the footer is resized.
    footerLayout->addWidget(pnlButtons, 0, Qt::AlignCenter);
    layout->addWidget(pnlFooter);
}

TfrmMessage::~TfrmMessage() = default;

void TfrmMessage::fill(const QString &text,
                       TMsgDlgType kind,
                       TfyMsgDlgButtons buttons,
                       TfyMsgDlgBtn defaultButton,
                       int helpContext)
{
    // A positive help context adds Help even when the caller did not ask for it; zero or less
    // leaves the set as given.
    if (helpContext > 0)
        buttons.insert(mbHelp);

    // Removes the buttons of an earlier fill, so a second call rebuilds the row rather than adding
    // to it.
    clearButtons();
    int left = 0;
    int height = kButtonMinHeight;
    QPushButton *focusButton = nullptr;
    // The tab chain starts at the text box and then runs through the buttons in the order they
    // stand.
    QWidget *previousInChain = memMessage;
    // Table order, not the caller's: the same buttons always stand in the same places.
    for (int i = 0; i < NotInList; ++i) {
        // NotInList is the loop bound and never a button, so passing it as defaultButton leaves
        // every button unfocused.
        const auto value = TfyMsgDlgBtn(i);
        if (!buttons.contains(value))
            continue;
        const TRecBtnInfo &info = TdmMessages::buttonInfo(value);
        auto *button = new QPushButton(pnlButtons);
        button->setObjectName(QLatin1String(info.name));
        button->setText(GetProgramText(info.captionText));
        button->setToolTip(GetProgramText(info.hintText));
        button->setIcon(m_messages.image(info.imageIndex));
        // Enter presses the focused button (keyPressEvent); a dialog-wide default would press
        // a button the caller did not choose.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        // Each button is at least kButtonMinWidth wide; height follows the tallest size hint so
        // far, starting at kButtonMinHeight.
        const QSize hint = button->sizeHint();
        const int width = std::max(kButtonMinWidth, hint.width());
        height = std::max(height, hint.height());
        button->setGeometry(left, kButtonTop, width, hint.height());
        // Example: buttons 75 and 90 wide stand at x = 0 and x = 80, and left ends at 175.
        left += width + kButtonGap;
        // value is captured by copy, so each button reports its own table entry.
        connect(button, &QPushButton::clicked, this, [this, value] {
            buttonClicked(value);
        });
        setTabOrder(previousInChain, button);
        previousInChain = button;
        button->setEnabled(true);
        button->setVisible(true);
        if (value == defaultButton)
            focusButton = button;
    }
    // Second pass: the common height is known only once every button exists, so all of them get it
    // for an even row.
    const QList<QPushButton *> created = pnlButtons->findChildren<QPushButton *>();
    for (QPushButton *button : created)
        button->resize(button->width(), height);
    // This drops the trailing gap; with no buttons left is 0, and max keeps the width at 0.
    // Continuing the example: 175 - 5 gives 170, and the panel is 4 + height + 4 high.
    const int panelWidth = std::max(0, left - kButtonGap);
    pnlButtons->setFixedSize(panelWidth, kButtonTop + height + kButtonTop);
    if (panelWidth + 2 * kButtonGap > width())
        resize(panelWidth + 2 * kButtonGap, this->height());
    // The minimum width is the row plus a gap on each side, capped at kDialogWidth, so a wide row
    // does not raise the minimum above the default width.
    setMinimumWidth(std::min(panelWidth + 2 * kButtonGap, kDialogWidth));

    // Lone CR, lone LF and CR LF all become one LF. CR LF is listed first in the alternation, so a
    // CR LF pair counts as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    memMessage->setPlainText(text.split(lineBreak).join(QLatin1Char('\n')));

    // Drawn at the window's device pixel ratio, so the icon stays sharp on scaled screens.
    imgIcon->setPixmap(kindIcon(kind, devicePixelRatioF()));

    // Kept so that buttonClicked can pass it on with helpRequested.
    m_helpContext = helpContext;

    // Focus is set last, after the tab order is built; when no shown button matches defaultButton,
    // focus is left to Qt.
    if (focusButton)
        focusButton->setFocus(Qt::OtherFocusReason);
}

// Draws in logical 32 x 32 coordinates on a pixmap scaled by the ratio, so a ratio of 2 gives 64 x
// 64 device pixels. Any kind outside the four drawn ones gives a null pixmap before any painting
// starts.
QPixmap TfrmMessage::kindIcon(TMsgDlgType kind, qreal devicePixelRatio)
{
    if (kind != mtError && kind != mtWarning && kind != mtInformation && kind != mtConfirmation)
        return {};
    QPixmap pixmap(QSize(kIconSize, kIconSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor white(Qt::white);
    switch (kind) {
    case mtError:
        drawDisc(p, QColor(0xd3, 0x2f, 0x2f));
        // Two crossed strokes on the disc.
        drawStroke(p, white, 3.5, line({11, 11}, {21, 21}));
        drawStroke(p, white, 3.5, line({21, 11}, {11, 21}));
        break;
    case mtWarning: {
        const QColor amber(0xf9, 0xa8, 0x25);
        // A triangle with a rounded outline, holding a stroke and a dot below it.
        QPainterPath triangle(QPointF(16, 3.5));
        triangle.lineTo(29.5, 27.5);
        triangle.lineTo(2.5, 27.5);
        triangle.closeSubpath();
        p.setPen(QPen(amber.darker(115), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(amber);
        p.drawPath(triangle);
        const QColor ink(0x30, 0x30, 0x30);
        drawStroke(p, ink, 3.0, line({16, 11.5}, {16, 18.5}));
        drawDot(p, ink, {16, 23}, 1.8);
        break;
    }
    case mtInformation:
        drawDisc(p, QColor(0x1e, 0x78, 0xd2));
        drawDot(p, white, {16, 9}, 2.2);
        drawStroke(p, white, 3.5, line({16, 14}, {16, 24}));
        break;
    case mtConfirmation: {
        drawDisc(p, QColor(0x2e, 0x8b, 0x57));
        // The hook is a three-quarter arc from 180 degrees, swept clockwise (negative span) on a 9
        // x 9 box, then a line down to the stem; a dot goes below it.
        const QRectF bow(11.5, 6.5, 9, 9);
        QPainterPath hook;
        hook.arcMoveTo(bow, 180);
        hook.arcTo(bow, 180, -270);
        hook.lineTo(16, 18.5);
        drawStroke(p, white, 3.0, hook);
        drawDot(p, white, {16, 23.5}, 1.9);
        break;
    }
    case mtCustom:
        break;
    }
    return pixmap;
}

void TfrmMessage::reject()
{
    // Ends through done with mrCancel instead of QDialog::reject, whose result would be
    // QDialog::Rejected.
    done(mrCancel);
}

void TfrmMessage::keyPressEvent(QKeyEvent *event)
{
    // Return or Enter clicks the focused button only if it is one of this dialog's own; otherwise
    // the key goes to QDialog's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *button = qobject_cast<QPushButton *>(focusWidget());
        if (button && button->parentWidget() == pnlButtons) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void TfrmMessage::buttonClicked(TfyMsgDlgBtn button)
{
    // A button whose table result is not mrNone closes the dialog with that result. Otherwise the
    // dialog stays open, and only Help then does anything.
    const int result = TdmMessages::buttonInfo(button).modalResult;
    if (result != mrNone) {
        done(result);
        return;
    }
    if (button == mbHelp)
        emit helpRequested(m_helpContext);
}

void TfrmMessage::clearButtons()
{
    // Deleting at once also removes each button from pnlButtons' children, so fill's findChildren
    // sees only the new ones.
    const QList<QPushButton *> old = pnlButtons->findChildren<QPushButton *>();
    for (QPushButton *button : old)
        delete button;
}

int ShowMessageDialog(const TdmMessages &messages,
                      const QString &text,
                      TMsgDlgType kind,
                      TfyMsgDlgButtons buttons,
                      TfyMsgDlgBtn defaultButton,
                      int helpContext)
{
    // The QPointer turns null if that widget is destroyed while the dialog runs, so the guard
    // never touches a deleted widget.
    const QPointer<QWidget> previous = QApplication::focusWidget();
    // Declared before the dialog, so it runs after the dialog is gone.
    const auto restoreFocus = qScopeGuard([&previous] {
        if (!previous)
            return;
        previous->activateWindow();
        previous->setFocus(Qt::OtherFocusReason);
    });
    // The dialog has no parent and is owned here, so it is destroyed when this function returns,
    // also when exec throws.
    auto dialog = std::make_unique<TfrmMessage>(messages);
    dialog->fill(text, kind, buttons, defaultButton, helpContext);
    // The dialog is the connection's context, so the connection ends with it. The handler is
    // looked up when Help is pressed, so a handler set while the dialog is open is used.
    QObject::connect(dialog.get(), &TfrmMessage::helpRequested, dialog.get(), [](int context) {
        if (helpHandler())
            helpHandler()(context);
    });
    centreOnHost(*dialog);
    // Blocks in a nested event loop until done is called.
    return dialog->exec();
}

TfyMessageHandler InstallMessageDialog(TdmMessages &messages)
{
    return SetProgramMessageHandler([dm = QPointer<TdmMessages>(&messages)](const QString &text,
                                                                            TMsgDlgType kind,
                                                                            TfyMsgDlgButtons buttons,
                                                                            TfyMsgDlgBtn defaultButton,
                                                                            int helpContext) {
        // A message raised while the program winds down may come after the data module is gone.
        if (dm)
            return ShowMessageDialog(*dm, text, kind, buttons, defaultButton, helpContext);
        // A locally built TdmMessages supplies the button table and images; it lives only until
        // this message's dialog returns.
        const TdmMessages fallback;
        return ShowMessageDialog(fallback, text, kind, buttons, defaultButton, helpContext);
    });
}

TfyMessageHelpHandler SetMessageHelpHandler(TfyMessageHelpHandler handler)
{
    // Returns the handler it replaces, so a caller can put it back.
    return std::exchange(helpHandler(), std::move(handler));
}

void ShowHelpTopic(int helpContext)
{
    // Uses the same handler as the Help button of a message; when it is empty nothing happens.
    if (const TfyMessageHelpHandler &handler = helpHandler())
        handler(helpContext);
}
