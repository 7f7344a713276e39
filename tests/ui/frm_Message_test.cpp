/*
 * Tests the message dialog TfrmMessage, both built directly and reached through
 * ShowProgramMessage. Program texts are replaced by providers that return "T" plus the text
 * number, so captions and hints can be compared as plain strings. SetUp installs the dialog as the
 * program's message handler. TearDown puts back the previous handler, clears the help handler and
 * unregisters the providers, so every test leaves the global state as it found it. Tests that need
 * a modal dialog schedule their action with whenShown before calling ShowProgramMessage, because
 * that call blocks until the dialog closes. The others fill a TfrmMessage themselves and read its
 * child widgets by object name.
 */
#include "texts/fy_ProgramTexts.h"
#include "ui/dm_Messages.h"
#include "ui/frm_Message.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {
// Sorting by x makes the result the order a user sees on screen, whatever order findChildren
// returns the buttons in. The dialog must have a child named pnlButtons, or the dereference fails.
QStringList buttonNamesLeftToRight(const TfrmMessage &dialog)
{
    QList<QPushButton *> buttons = dialog.findChild<QWidget *>("pnlButtons")->findChildren<QPushButton *>();
    std::sort(buttons.begin(), buttons.end(), [](QWidget *a, QWidget *b) {
        return a->x() < b->x();
    });
    QStringList names;
    for (QPushButton *button : buttons)
        names << button->objectName();
    return names;
}

// Several passes let posted layout, show and focus events, and the events those post in turn,
// arrive before a test reads geometry or focus.
void processEvents()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Runs `action` on the message dialog once it runs modally. A dialog still open a while later is
// closed with -1 and fails the test, so that a fault cannot hang the run.
void whenShown(std::function<void(TfrmMessage &)> action, int triesLeft = 500)
{
    // Polls every 10 ms, and each miss reschedules with one try fewer, so the dialog has about 500
    // × 10 ms = 5 s to become the active modal window.
    QTimer::singleShot(10, qApp, [action = std::move(action), triesLeft]() mutable {
        auto *dialog = qobject_cast<TfrmMessage *>(QApplication::activeModalWidget());
        // Requiring isActiveWindow as well means actions that read focus or send keys run only
        // once the dialog is the active window.
        if (!dialog || !dialog->isActiveWindow()) {
            if (triesLeft > 0)
                whenShown(std::move(action), triesLeft - 1);
            else if (dialog)
                dialog->done(-1);
            return;
        }
        action(*dialog);
        // The QPointer turns null if the dialog is destroyed first, so this check never touches a
        // freed object.
        QTimer::singleShot(5000, qApp, [guard = QPointer<TfrmMessage>(dialog)] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "message dialog did not close";
                guard->done(-1);
            }
        });
    });
}

void click(TfrmMessage &dialog, const char *name)
{
    // ASSERT_NE in a void helper returns only from this helper, not from the test. The streamed
    // name tells which button was missing.
    auto *button = dialog.findChild<QAbstractButton *>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

class MessageDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both providers ignore any arguments, so a button's caption and hint show only which text
        // number the dialog asked for.
        RegisterProgramTextProviders(
            [](int n) {
                return QStringLiteral("T%1").arg(n);
            },
            [](int n, const QVariantList &) {
                return QStringLiteral("T%1").arg(n);
            });
        // InstallMessageDialog returns the handler it replaced, which TearDown restores.
        m_previousHandler = InstallMessageDialog(dm);
    }
    void TearDown() override
    {
        SetProgramMessageHandler(m_previousHandler);
        SetMessageHelpHandler({});
        UnregisterProgramTextProviders();
    }

    TdmMessages dm;
    TfyMessageHandler m_previousHandler;
};
} // namespace

// Each table entry from 0 to NotInList - 1 must have its own image. With 23 images, 23 distinct
// indices whose smallest is 0 and largest is 22 can only be exactly 0..22, so every image belongs
// to one button. NotInList itself has image index -1.
TEST_F(MessageDialogTest, EveryButtonImageBelongsToExactlyOneButton)
{
    const auto &table = TdmMessages::buttonTable();
    ASSERT_EQ(dm.images().size(), 23);
    std::set<int> used;
    for (int i = 0; i < NotInList; ++i) {
        SCOPED_TRACE(table[std::size_t(i)].name);
        EXPECT_TRUE(used.insert(table[std::size_t(i)].imageIndex).second);
        EXPECT_FALSE(dm.image(table[std::size_t(i)].imageIndex).isNull());
    }
    EXPECT_EQ(used.size(), 23u);
    EXPECT_EQ(*used.begin(), 0);
    EXPECT_EQ(*used.rbegin(), 22);
    EXPECT_EQ(TdmMessages::buttonInfo(NotInList).imageIndex, -1);
}

TEST_F(MessageDialogTest, ButtonsFollowTheTableWhateverTheCallersOrder)
{
    struct Case
    {
        const char *what;
        TfyMsgDlgButtons buttons;
        int helpContext;
        QStringList names;
    };
    // Each case passes buttons in a scrambled order and expects the table's order. A non-zero help
    // context adds btnHelp even when mbHelp is not asked for, and asking for it too still gives a
    // single Help button. NotInList in the set is dropped.
    const Case cases[] = {
        {"reversed", {mbCancel, mbOK, mbYes}, 0, {"btnYes", "btnOk", "btnCancel"}},
        {"help context adds Help", {mbOK}, 7, {"btnOk", "btnHelp"}},
        {"help asked and context", {mbHelp, mbCancel, mbOK}, 3, {"btnOk", "btnCancel", "btnHelp"}},
        {"swapped names kept", {mbOpen, mbSave, mbDelete}, 0, {"btnOpen", "btnDelete", "btnSave"}},
        {"NotInList never shown", {mbNo, NotInList}, 0, {"btnNo"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TfrmMessage dialog(dm);
        // Arguments: text, kind, button set, default button (NotInList for none), help context.
        dialog.fill(QStringLiteral("text"), mtConfirmation, c.buttons, NotInList, c.helpContext);
        EXPECT_EQ(buttonNamesLeftToRight(dialog), c.names);
    }
}

TEST_F(MessageDialogTest, ButtonsCarryTheirTextsAndStandFiveApartInACentredPanel)
{
    TfrmMessage dialog(dm);
    dialog.fill(QStringLiteral("text"), mtConfirmation, {mbNo, mbYes, mbAbort}, NotInList, 0);
    dialog.show();
    processEvents();

    struct Expected
    {
        const char *name;
        QString caption, hint;
    };
    // Captions and hints by text number, in the on-screen order Yes, No, Abort, whatever order was
    // passed to fill.
    const Expected expected[] = {
        {"btnYes", "T10", "T21"}, {"btnNo", "T11", "T22"}, {"btnAbort", "T14", "T25"}};
    int left = 0;
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.name);
        auto *button = dialog.findChild<QPushButton *>(e.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), e.caption);
        EXPECT_EQ(button->toolTip(), e.hint);
        EXPECT_EQ(button->x(), left);
        EXPECT_EQ(button->y(), 4);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
        // left becomes the x at which the next button must start: this button's right edge plus a
        // 5 px gap.
        left = button->x() + button->width() + 5;
    }

    auto *footer = dialog.findChild<QWidget *>("pnlFooter");
    auto *panel = dialog.findChild<QWidget *>("pnlButtons");
    // After the loop, left - 5 is the last button's right edge, so the panel must be exactly as
    // wide as its buttons. At widths 380 and 700 it must keep that width, with its centre within 1
    // px of the footer's centre to allow for rounding an odd difference.
    for (int width : {380, 700}) {
        SCOPED_TRACE(width);
        dialog.resize(width, 300);
        processEvents();
        EXPECT_EQ(panel->width(), left - 5);
        EXPECT_LE(std::abs(panel->geometry().center().x() - footer->width() / 2), 1);
    }
}

TEST_F(MessageDialogTest, EachKindShowsItsOwnIconAndCustomNone)
{
    QList<QImage> seen;
    // The four standard kinds must each give a 32×32 icon that differs from the ones before it.
    // Size is taken in device-independent pixels so screen scaling does not matter, and images are
    // compared by content. mtCustom must give no icon.
    for (TMsgDlgType kind : {mtWarning, mtError, mtInformation, mtConfirmation, mtCustom}) {
        SCOPED_TRACE(int(kind));
        TfrmMessage dialog(dm);
        dialog.fill(QStringLiteral("text"), kind, {mbOK}, NotInList, 0);
        const QPixmap icon = dialog.findChild<QLabel *>("imgIcon")->pixmap();
        if (kind == mtCustom) {
            EXPECT_TRUE(icon.isNull());
            continue;
        }
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.deviceIndependentSize().toSize(), QSize(32, 32));
        const QImage image = icon.toImage();
        EXPECT_FALSE(seen.contains(image));
        seen << image;
    }
}

TEST_F(MessageDialogTest, EveryLineOfTheTextIsShown)
{
    TfrmMessage dialog(dm);
    // \n, \r\n and a lone \r each end a line: four blocks, and the plain text comes back joined by
    // \n only.
    dialog.fill(QStringLiteral("first\nsecond\r\nthird\rfourth"), mtInformation, {mbOK}, NotInList, 0);
    auto *box = dialog.findChild<QPlainTextEdit *>("memMessage");
    EXPECT_EQ(box->document()->blockCount(), 4);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("first\nsecond\nthird\nfourth"));
    EXPECT_TRUE(box->isReadOnly());
}

TEST_F(MessageDialogTest, PressedButtonGivesItsResult)
{
    struct Case
    {
        TfyMsgDlgButtons buttons;
        const char *press;
        int result;
    };
    const Case cases[] = {
        {{mbYes, mbNo}, "btnYes", mrYes},
        {{mbYes, mbNo}, "btnNo", mrNo},
        {{mbOK, mbCancel}, "btnOk", mrOk},
        {{mbOK, mbCancel}, "btnCancel", mrCancel},
        {{mbOK, mbAbort}, "btnAbort", mrAbort},
        {{mbAbort, mbRetry, mbIgnore}, "btnRetry", mrRetry},
        {{mbAbort, mbRetry, mbIgnore}, "btnIgnore", mrIgnore},
        {{mbAll, mbNoToAll, mbYesToAll}, "btnAll", mrAll},
        {{mbAll, mbNoToAll, mbYesToAll}, "btnNoToAll", mrNoToAll},
        {{mbAll, mbNoToAll, mbYesToAll}, "btnYesToAll", mrYesToAll},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.press);
        // Must be scheduled before ShowProgramMessage, which returns only when the dialog closes.
        // c is captured by reference and lives in cases, which outlasts the dialog.
        whenShown([&c](TfrmMessage &dialog) {
            click(dialog, c.press);
        });
        EXPECT_EQ(ShowProgramMessage(QStringLiteral("text"), mtConfirmation, c.buttons, NotInList, 0),
                  c.result);
    }
}

TEST_F(MessageDialogTest, EscapeAndTheWindowButtonCancel)
{
    // Escape and the window's close button must both give mrCancel, even though the set has no
    // Cancel button and No is the default.
    const std::pair<const char *, std::function<void(TfrmMessage &)>> closers[] = {
        {"escape",
         [](TfrmMessage &dialog) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             // Sent to the focus widget, falling back to the dialog, so the key travels the way a
             // real key press would.
             QApplication::sendEvent(dialog.focusWidget() ? dialog.focusWidget() : &dialog, &escape);
         }},
        {"close button",
         [](TfrmMessage &dialog) {
             dialog.close();
         }},
    };
    for (const auto &[what, closer] : closers) {
        SCOPED_TRACE(what);
        whenShown(closer);
        EXPECT_EQ(ShowProgramMessage(QStringLiteral("text"), mtConfirmation, {mbYes, mbNo}, mbNo, 0),
                  mrCancel);
    }
}

TEST_F(MessageDialogTest, HelpKeepsTheDialogOpenAndAsksForItsContext)
{
    QList<int> asked;
    SetMessageHelpHandler([&asked](int context) {
        asked << context;
    });
    bool openAfterHelp = false;
    // Help must call the handler with the context passed to ShowProgramMessage (42) and leave the
    // dialog open. Visibility is read after an event pass, then OK closes the dialog with mrOk.
    whenShown([&openAfterHelp](TfrmMessage &dialog) {
        click(dialog, "btnHelp");
        QApplication::processEvents();
        openAfterHelp = dialog.isVisible();
        click(dialog, "btnOk");
    });
    EXPECT_EQ(ShowProgramMessage(QStringLiteral("text"), mtInformation, {mbOK}, NotInList, 42), mrOk);
    EXPECT_TRUE(openAfterHelp);
    EXPECT_EQ(asked, QList<int>{42});
}

TEST_F(MessageDialogTest, DefaultButtonGetsTheFocusOnlyWhenItIsShown)
{
    struct Case
    {
        const char *what;
        TfyMsgDlgBtn defaultButton;
    };
    // Only the middle case may focus btnNo. A default that is not in the set must leave focus as
    // with no default at all, which the check that the first and third entries are equal proves.
    const Case cases[] = {{"no default", NotInList}, {"in the set", mbNo}, {"not in the set", mbCancel}};
    QStringList focused;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        whenShown([&focused](TfrmMessage &dialog) {
            focused << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
            // reject closes each dialog without going through any button.
            dialog.reject();
        });
        ShowProgramMessage(QStringLiteral("text"), mtConfirmation, {mbYes, mbNo}, c.defaultButton, 0);
    }
    ASSERT_EQ(focused.size(), 3);
    EXPECT_EQ(focused[1], QStringLiteral("btnNo"));
    EXPECT_NE(focused[0], QStringLiteral("btnNo"));
    EXPECT_EQ(focused[2], focused[0]);
}

TEST_F(MessageDialogTest, FocusReturnsAndDialogCentresOnTheMainWindow)
{
    QMainWindow window;
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    auto *first = new QLineEdit(central);
    auto *second = new QLineEdit(central);
    layout->addWidget(first);
    layout->addWidget(second);
    window.setCentralWidget(central);
    window.setGeometry(100, 80, 900, 700);
    window.show();
    window.activateWindow();
    second->setFocus();
    processEvents();
    // Precondition: the focus must start in the second edit, or the check that it comes back
    // proves nothing.
    ASSERT_EQ(QApplication::focusWidget(), second);

    QPoint dialogCentre;
    QSize dialogSize;
    whenShown([&](TfrmMessage &dialog) {
        dialogCentre = dialog.frameGeometry().center();
        dialogSize = dialog.size();
        click(dialog, "btnOk");
    });
    EXPECT_EQ(ShowProgramMessage(QStringLiteral("text"), mtWarning, {mbOK, mbCancel}, mbOK, 0), mrOk);
    processEvents();

    // Focus must return to the widget that had it, the dialog must have opened at 380×232, and its
    // frame centre must lie within 2 px (Manhattan distance) of the main window's frame centre.
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(dialogSize, QSize(380, 232));
    EXPECT_LE((dialogCentre - window.frameGeometry().center()).manhattanLength(), 2);
}
