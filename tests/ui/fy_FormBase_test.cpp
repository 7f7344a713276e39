/*
 * Tests TfyForm and TfyFrame. Covered: where a form opens, how its place is stored in the
 * configuration under keys named after the form, how forms are freed after closing, translation on
 * load and on a change of the language global variable, and frames that put off loading while
 * hidden. The fixture points the configuration at a temporary folder, registers GUILANG_ID and
 * shows a main window at 100,100, 600×400, for forms to centre over. Forms come from
 * TfyForm::Create and, unless SetFreeOnClose(false), are freed by deferred delete after closing,
 * which tests force with sendPostedEvents.
 */
#include "core/fy_Error.h"
#include "db/fy_GlobalVars.h"
#include "fy_AppTestSupport.h"
#include "settings/fy_Config.h"
#include "ui/fy_FormBase.h"
#include "ui/fy_FrameBase.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <climits>
#include <functional>
#include <gtest/gtest.h>

namespace {
class TfrmProbe : public TfyForm
{
public:
    // Designed at 10,10 with size 300×200. The label and action names are what the translation
    // lookups key on. sizeable decides through SetSizeable whether a stored size is applied.
    explicit TfrmProbe(bool sizeable = true)
        : TfyForm(nullptr, QStringLiteral("frmProbe"))
    {
        lblName = new QLabel(QStringLiteral("design"), this);
        lblName->setObjectName(QStringLiteral("lblName"));
        aSave = new QAction(QStringLiteral("save"), this);
        aSave->setObjectName(QStringLiteral("aSave"));
        setGeometry(10, 10, 300, 200);
        SetSizeable(sizeable);
    }
    QLabel *lblName;
    QAction *aSave;
};

/// A dialog as most are built: a layout and no size of its own, so Qt knows its size only from it.
class TfrmLayoutProbe : public TfyForm
{
public:
    explicit TfrmLayoutProbe(QWidget *parent)
        : TfyForm(parent, QStringLiteral("frmLayoutProbe"))
    {
        auto *layout = new QVBoxLayout(this);
        auto *content = new QLabel(QStringLiteral("content"), this);
        content->setMinimumSize(500, 300);
        layout->addWidget(content);
        layout->addWidget(new QPushButton(QStringLiteral("OK"), this));
    }
};

class TfraProbe : public TfyFrame
{
public:
    // Uses the form's name so the same texts apply. The test expects the label translated as soon
    // as the constructor, which calls Loaded, returns.
    TfraProbe()
        : TfyFrame(nullptr, QStringLiteral("frmProbe")) // same lines as the form, for brevity
    {
        lblName = new QLabel(QStringLiteral("design"), this);
        lblName->setObjectName(QStringLiteral("lblName"));
        Loaded();
    }
    QLabel *lblName;
};

/// A frame whose rows cost a query: counts its loads.
class TfraLoadProbe : public TfyFrame
{
public:
    explicit TfraLoadProbe(QWidget *parent)
        : TfyFrame(parent, QStringLiteral("fraLoadProbe"))
    {
    }
    void Reload()
    {
        // A load counts only when PutOffWhileHidden returns false. Otherwise it is left until
        // LoadPutOff calls Reload again.
        if (!PutOffWhileHidden())
            ++loads;
    }
    int loads = 0;

protected:
    void LoadPutOff() override { Reload(); }
};
} // namespace

class FormBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestLanguagePack();
        // A temporary store keeps tests from reading or leaving real stored positions.
        TfyConfig::SetStoreFolder(store.path());
        Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        Config().LoadSettings(QStringLiteral("2.0"));
        // Create throws TfyError without this variable, as the last test checks. Its change is
        // what makes forms and frames translate again.
        GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, 1, FYM_GUI_LANGUAGE_CHANGED));
        mainWindow.setObjectName(QStringLiteral("frmMain"));
        mainWindow.setGeometry(100, 100, 600, 400);
        mainWindow.show();
    }

    // Removed so the next SetUp can add it afresh.
    void TearDown() override { GlobalVarNames().Remove(GUILANG_ID); }

    /// Opens a probe, lets the test move it, closes it the way a user does.
    QRect openAndClose(bool sizeable, const std::function<void(TfrmProbe &)> &change = {})
    {
        TfrmProbe *form = TfyForm::Create<TfrmProbe>(sizeable);
        QPointer<TfrmProbe> guard(form);
        form->show();
        // Read right after show, before change moves the form, so the result is where the form
        // opened.
        const QRect opened(form->pos(), form->size());
        if (change)
            change(*form);
        // Closing the way a user does stores the place. The deferred delete that follows must then
        // free the form, which the guard checks.
        form->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull()) << "closed without being freed";
        return opened;
    }

    QTemporaryDir store;
    QMainWindow mainWindow;
};

TEST_F(FormBaseTest, FirstOpenCentresOverTheMainWindowAndAMoveIsRemembered)
{
    const QRect m = mainWindow.frameGeometry();
    // Centring uses the main window's frame and the design size 300×200. The first open centres.
    // Moving to 40,50 is stored on close and comes back on the next open.
    const QPoint centred(m.x() + (m.width() - 300) / 2, m.y() + (m.height() - 200) / 2);
    EXPECT_EQ(openAndClose(true,
                           [](TfrmProbe &f) {
                               f.move(40, 50);
                           })
                  .topLeft(),
              centred);
    EXPECT_EQ(openAndClose(true).topLeft(), QPoint(40, 50));
    // Stored values equal to the design position count as nothing stored.
    Config().WriteSetting(QStringLiteral("frmProbe\\Left"), 10);
    Config().WriteSetting(QStringLiteral("frmProbe\\Top"), 10);
    // Storing the design position 10,10 makes the form centre again.
    EXPECT_EQ(openAndClose(true).topLeft(), centred);
}

TEST_F(FormBaseTest, SizeIsKeptOnlyForSizeableWindows)
{
    Config().WriteSetting(QStringLiteral("frmProbe\\Left"), 20);
    Config().WriteSetting(QStringLiteral("frmProbe\\Top"), 30);
    Config().WriteSetting(QStringLiteral("frmProbe\\Width"), 420);
    Config().WriteSetting(QStringLiteral("frmProbe\\Height"), 260);
    EXPECT_EQ(openAndClose(true), QRect(20, 30, 420, 260));
    // Both opens take the stored place. Only the sizeable form takes the stored 420×260; the fixed
    // one keeps its design size.
    EXPECT_EQ(openAndClose(false), QRect(20, 30, 300, 200));
}

TEST_F(FormBaseTest, StatesAndLostPositionsComeBackUsable)
{
    Config().WriteSetting(QStringLiteral("frmProbe\\Left"), 30);
    Config().WriteSetting(QStringLiteral("frmProbe\\Top"), 40);
    Config().WriteSetting(QStringLiteral("frmProbe\\WindowState"), 1); // minimised
    TfrmProbe *form = TfyForm::Create<TfrmProbe>();
    // A stored minimised state is not restored as minimised, while 2 comes back maximised.
    EXPECT_FALSE(form->windowState().testFlag(Qt::WindowMinimized));
    form->reject();

    Config().WriteSetting(QStringLiteral("frmProbe\\WindowState"), 2);
    form = TfyForm::Create<TfrmProbe>();
    EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMaximized));
    form->reject();

    // A screen that is gone: the window comes back onto one that is there.
    Config().WriteSetting(QStringLiteral("frmProbe\\Left"), 9000);
    Config().WriteSetting(QStringLiteral("frmProbe\\Top"), -7000);
    Config().WriteSetting(QStringLiteral("frmProbe\\WindowState"), 0);
    form = TfyForm::Create<TfrmProbe>();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A place far outside every screen must come back at least partly on the primary screen.
    EXPECT_TRUE(screen.intersects(form->geometry())) << form->geometry().x() << "," << form->geometry().y();
    form->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FormBaseTest, ADialogWithALayoutOpensCentredByTheSizeItShowsWith)
{
    TfrmLayoutProbe *form = TfyForm::Create<TfrmLayoutProbe>(&mainWindow);
    QPointer<TfrmLayoutProbe> guard(form);
    form->show();
    // The form's size is known only from its layout once shown, so centring must use the shown
    // size, here at least 500×300.
    const QSize shown = form->size();
    EXPECT_GE(shown.width(), 500);
    EXPECT_GE(shown.height(), 300);
    const QRect m = mainWindow.frameGeometry();
    const QPoint centred(m.x() + (m.width() - shown.width()) / 2, m.y() + (m.height() - shown.height()) / 2);
    EXPECT_EQ(form->pos(), centred);
    form->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    // The position stored is the one it was shown at, and it comes back.
    EXPECT_EQ(Config().ReadSetting(QStringLiteral("frmLayoutProbe\\Left"), -1), centred.x());
    form = TfyForm::Create<TfrmLayoutProbe>(&mainWindow);
    form->show();
    EXPECT_EQ(form->pos(), centred);
    form->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FormBaseTest, AStoredPlaceOffTheScreenComesBackWholeOnItAndIsStoredSane)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case
    {
        int left, top, width, height;
    };
    const Case cases[] = {
        {9000, -7000, 420, 260},      // a screen that is gone
        {INT_MIN, INT_MIN, 420, 260}, // extremes a damaged store may hold
        {INT_MAX, INT_MAX, 420, 260},
        {INT_MIN, INT_MAX, INT_MAX, INT_MAX},                    // larger than any screen
        {-50, 20, 420, 260},                                     // partly off to the left
        {screen.right() - 100, screen.bottom() - 100, 420, 260}, // partly off to the bottom right
        {20, 30, 5000, 200},                                     // wider than the screen
    };
    // Every extreme, oversized or partly off-screen place must open wholly inside the primary
    // screen's available area, for sizeable and fixed forms alike. The place stored afterwards
    // must equal where the form opened. For sizeable forms the whole stored rectangle must fit
    // too. The defaults INT_MIN and -1 make a missing key fail the comparison.
    for (const Case &c : cases) {
        for (const bool sizeable : {true, false}) {
            Config().WriteSetting(QStringLiteral("frmProbe\\Left"), c.left);
            Config().WriteSetting(QStringLiteral("frmProbe\\Top"), c.top);
            Config().WriteSetting(QStringLiteral("frmProbe\\Width"), c.width);
            Config().WriteSetting(QStringLiteral("frmProbe\\Height"), c.height);
            const QRect opened = openAndClose(sizeable);
            const std::string at =
                std::to_string(c.left) + "," + std::to_string(c.top) + (sizeable ? " sizeable" : " fixed");
            EXPECT_TRUE(screen.contains(opened)) << at;
            const int left = Config().ReadSetting(QStringLiteral("frmProbe\\Left"), INT_MIN);
            const int top = Config().ReadSetting(QStringLiteral("frmProbe\\Top"), INT_MIN);
            EXPECT_EQ(QPoint(left, top), opened.topLeft()) << at;
            if (sizeable) {
                const int width = Config().ReadSetting(QStringLiteral("frmProbe\\Width"), -1);
                const int height = Config().ReadSetting(QStringLiteral("frmProbe\\Height"), -1);
                EXPECT_TRUE(screen.contains(QRect(left, top, width, height))) << at;
            }
        }
    }
}

TEST_F(FormBaseTest, ModalResultsKeepTheirNumbersAndTheFormIsFreedAfterwards)
{
    TfrmProbe *form = TfyForm::Create<TfrmProbe>();
    QPointer<TfrmProbe> guard(form);
    // Queued, so accept runs only once exec's event loop has started.
    QMetaObject::invokeMethod(
        form,
        [form] {
            form->accept();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(form->exec(), mrOk);
    // After exec the form still exists for the caller to read its result; only the deferred delete
    // frees it.
    EXPECT_FALSE(guard.isNull()); // still readable by the caller
    EXPECT_EQ(form->result(), mrOk);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    form = TfyForm::Create<TfrmProbe>();
    // With free-on-close off, the test frees the form itself.
    form->SetFreeOnClose(false);
    QMetaObject::invokeMethod(
        form,
        [form] {
            form->close();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(form->exec(), mrCancel); // the window's close button
    delete form;
}

TEST_F(FormBaseTest, TranslatedWhenLoadedAndWhenTheLanguageChanges)
{
    // Free-on-close is off so the unique_ptr alone owns the form.
    std::unique_ptr<TfrmProbe> form(TfyForm::Create<TfrmProbe>());
    form->SetFreeOnClose(false);
    EXPECT_EQ(form->lblName->text(), QStringLiteral("Name des Beckens"));
    EXPECT_EQ(form->aSave->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(form->aSave->toolTip(), QStringLiteral("Speichert das Becken"));
    EXPECT_EQ(form->findChild<QObject *>(QStringLiteral("aefrmProbe")) != nullptr, true);

    TfraProbe frame;
    EXPECT_EQ(frame.lblName->text(), QStringLiteral("Name des Beckens"));

    form->lblName->setText(QStringLiteral("changed"));
    frame.lblName->setText(QStringLiteral("changed"));
    // The change is posted, so the texts set by hand stay until events are processed. Then both
    // the form and the frame show the texts for language 2.
    GlobalVarNames().SetValueByName(GUILANG_ID, 2);
    EXPECT_EQ(form->lblName->text(), QStringLiteral("changed")); // posted, not yet delivered
    QCoreApplication::processEvents();
    EXPECT_EQ(form->lblName->text(), QStringLiteral("Tank name"));
    EXPECT_EQ(frame.lblName->text(), QStringLiteral("Tank name"));
}

TEST_F(FormBaseTest, AFrameOnAHiddenPageLoadsWhenItsPageIsShown)
{
    QStackedWidget pages;
    auto *shownPage = new QWidget(&pages);
    auto *hiddenPage = new QWidget(&pages);
    pages.addWidget(shownPage);
    pages.addWidget(hiddenPage);
    auto *onShown = new TfraLoadProbe(shownPage);
    auto *onHidden = new TfraLoadProbe(hiddenPage);
    TfraLoadProbe alone(nullptr);

    // Before the window is shown: the current page and a frame of its own load at once.
    for (TfraLoadProbe *frame : {onShown, onHidden, &alone})
        frame->Reload();
    EXPECT_EQ(onShown->loads, 1);
    EXPECT_EQ(onHidden->loads, 0);
    EXPECT_EQ(alone.loads, 1);
    onHidden->Reload(); // asked again while hidden: still one load, when shown
    onHidden->CatchUp();
    // Reload twice and CatchUp while the page is still hidden: nothing loads yet.
    EXPECT_EQ(onHidden->loads, 0);

    // A window not shown yet: switching pages gives no show event, CatchUp does it.
    pages.setCurrentWidget(hiddenPage);
    onHidden->CatchUp();
    onHidden->CatchUp();
    // Once its page is current, the first CatchUp loads once and the second finds nothing put off.
    EXPECT_EQ(onHidden->loads, 1);

    // A shown window: the frame catches up when its page appears, and only when put off.
    pages.setCurrentWidget(shownPage);
    pages.show();
    onHidden->Reload();
    EXPECT_EQ(onHidden->loads, 1);
    pages.setCurrentWidget(hiddenPage);
    // In a shown window, showing the page delivers the load that was put off. Showing it again
    // with nothing put off loads nothing, and the frame on the other page never loads again.
    EXPECT_EQ(onHidden->loads, 2);
    pages.setCurrentWidget(shownPage);
    pages.setCurrentWidget(hiddenPage);
    EXPECT_EQ(onHidden->loads, 2);
    EXPECT_EQ(onShown->loads, 1);
}

TEST_F(FormBaseTest, UnregisteredLanguageValueStopsTheWindow)
{
    GlobalVarNames().Remove(GUILANG_ID);
    // Without a registered language variable, Create throws instead of building the form.
    EXPECT_THROW(TfyForm::Create<TfrmProbe>(), TfyError);
}
