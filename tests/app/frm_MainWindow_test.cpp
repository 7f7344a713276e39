/*
 * Drives the main window through its test fixture and checks what each view shows and enables.
 * Each test starts the window, then switches views directly, through navigation buttons or through
 * actions, or posts application messages and lets the event loop go idle. It then reads back
 * notebook pages, menus, action states, captions and combo boxes. Values changed before stop() or
 * close are read back by a second start(), so the layout tests depend on that order of calls. The
 * last test checks the about box's address opener without any window, using only a message
 * recorder.
 */
#include "app/dm_Actions.h"
#include "app/frm_About.h"
#include "app/frm_Main.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "core/fy_AppMsg.h"
#include "core/fy_MonthRange.h"
#include "db/fy_GlobalVars.h"
#include "fy_AppTestSupport.h"
#include "fy_MainWindowTest.h"
#include "fy_TestDatabase.h"
#include "settings/fy_Config.h"
#include "texts/fy_Translator.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

// Each case pairs a view with the object names of its three notebook pages and its navigation
// button, its help topic number, whether the aquarium and kingdom ribbon groups show, and its New
// menu entries, where "|" stands for a separator.
TEST_F(MainWindowTest, EachViewShowsItsPagesGroupsAndNewMenu)
{
    start();
    EXPECT_EQ(window->CurrentView(), apStock); // loading ends in the stock view

    struct Case
    {
        int view;
        const char *navPage, *detailPage, *editPage, *navItem;
        int help;
        bool aquarium, kingdom;
        QStringList newItems;
    };
    const Case cases[] = {
        {apSpecies,
         "FPPSpecies",
         "thSpeciesDetails",
         "thEditSpecies",
         "nbiSpecies",
         1012,
         false,
         true,
         {"aNewBiotope", "|", "aNewFamily", "aNewSpeciesTree"}},
        {apEvent,
         "FPPEvents",
         "thEventsDetails",
         "thEditEvents",
         "nbiEvents",
         1028,
         true,
         false,
         {"aNewEventFilterCleaning",
          "aNewEventWaterChanging",
          "aNewEventWaterMeasuring",
          "aNewEventDiseaseOutbreaking",
          "aNewEventWaterAddition",
          "|",
          "dxsiUserEvent"}},
        {apTask, "FPPTask", "thTaskDetail", "thEditTask", "nbiTask", 1036, true, false, {"aNewTask"}},
        {apContact,
         "FPPContact",
         "thContactDetail",
         "thEditContact",
         "nbiContact",
         1043,
         false,
         false,
         {"aNewContact"}},
        {apStatistic,
         "FPPStatistic",
         "thStatisticDetail",
         "thEditStatistic",
         "nbiStatistic",
         1039,
         true,
         false,
         {}},
        {apExpenses,
         "FPPExpenses",
         "thExpensesDetail",
         "thEditExpenses",
         "nbiExpenses",
         1055,
         true,
         false,
         {"aNewIncome", "aNewExpenses"}},
        {apStock,
         "FPPStock",
         "thStockDetails",
         "thEditStock",
         "nbiStock",
         1018,
         true,
         false,
         {"aIncreaseStock",
          "|",
          "aDecreaseStock",
          "|",
          "aMigrateStock",
          "|",
          "aCorrectStock",
          "|",
          "aDeleteStock"}},
    };
    // SCOPED_TRACE labels any failing expectation with the view's navigation page name, so a
    // failure in one row names that view.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.navPage);
        window->SwitchView(c.view);
        EXPECT_EQ(window->CurrentView(), c.view);
        EXPECT_EQ(window->FNavNotebook->currentWidget()->objectName(), QLatin1String(c.navPage));
        EXPECT_EQ(window->PCDetails->currentWidget()->objectName(), QLatin1String(c.detailPage));
        EXPECT_EQ(window->PCEdit->currentWidget()->objectName(), QLatin1String(c.editPage));
        EXPECT_TRUE(child<QToolButton>(QString::fromLatin1(c.navItem))->isChecked());
        EXPECT_EQ(window->FNavigationPane->property("helpContext").toInt(), c.help);
        EXPECT_EQ(groupShown("BarAquarium"), c.aquarium);
        EXPECT_EQ(groupShown("BarKingdom"), c.kingdom);
        EXPECT_TRUE(groupShown("BarAction"));
        // The Statistic row has an empty list, so the loop also checks that dxNewItem is disabled
        // when the menu has no entries and enabled otherwise.
        EXPECT_EQ(newMenuItems(), c.newItems);
        EXPECT_EQ(window->dxNewItem->isEnabled(), !c.newItems.isEmpty());
    }
}

TEST_F(MainWindowTest, NewMenuIsRebuiltOnlyOnARealSwitch)
{
    start();
    // A marker action added by hand shows whether the menu was rebuilt: a rebuild clears it.
    QMenu *menu = child<QMenu>(QStringLiteral("dxNewItemMenu"));
    auto *marker = new QAction(QStringLiteral("marker"), menu);
    menu->addAction(marker);
    // Both SwitchView to the view already shown and a click on that view's own button must leave
    // the marker in place; only the switch to Task rebuilds the menu.
    window->SwitchView(apStock);
    EXPECT_TRUE(menu->actions().contains(marker));
    child<QToolButton>(QStringLiteral("nbiStock"))->click();
    EXPECT_TRUE(menu->actions().contains(marker));
    window->SwitchView(apTask);
    EXPECT_FALSE(menu->actions().contains(marker));
    EXPECT_EQ(newMenuItems(), QStringList{QStringLiteral("aNewTask")});
}

TEST_F(MainWindowTest, NavigationItemsSwitchAndNameTheView)
{
    start();
    QToolButton *expenses = child<QToolButton>(QStringLiteral("nbiExpenses"));
    expenses->click();
    EXPECT_EQ(window->CurrentView(), apExpenses);
    // The button's text becomes the caption property of LFP.
    EXPECT_EQ(child<QWidget>(QStringLiteral("LFP"))->property("caption").toString(), expenses->text());
    // Expenses header: accounting choice, then the range choice (three months by default).
    EXPECT_EQ(window->DetailCaption(), QStringLiteral("rbExpensesAll , rbExpenses3Month"));
    // Changing the accounting choice replaces only the first part of the caption; the range part
    // stays "rbExpenses3Month".
    child<QRadioButton>(QStringLiteral("rbExpensesFilterMinus"))->setChecked(true);
    EXPECT_EQ(window->DetailCaption(), QStringLiteral("rbExpensesFilterMinus , rbExpenses3Month"));

    child<QToolButton>(QStringLiteral("nbiTask"))->click();
    // In the Task view the caption follows the calendar's shown month, which the test language
    // gives in German.
    window->FCalendarPanel->setCurrentPage(2024, 3);
    EXPECT_EQ(window->DetailCaption(), QStringLiteral("März 2024"));
    child<QToolButton>(QStringLiteral("nbiContact"))->click();
    EXPECT_EQ(window->CurrentView(), apContact);
    // The Contact view has no detail caption, so an empty string is expected.
    EXPECT_EQ(window->DetailCaption(), QString());
}

TEST_F(MainWindowTest, ActionStatesFollowViewPanelAndScheme)
{
    start();
    TdmActions &actions = window->Actions();
    const char *const viewActions[] = {"aShowSpecTree",
                                       "aShowTanksTree",
                                       "aShowEventTree",
                                       "aShowTaskGrid",
                                       "aShowContact",
                                       "aShowStatistic",
                                       "aShowExpenses"};
    // viewActions is indexed by view value, so the loop needs apSpecies to be zero and the array
    // order to follow the view numbering.
    for (int view = apSpecies; view <= apExpenses; ++view) {
        SCOPED_TRACE(view);
        window->SwitchView(view);
        // UpdateActions is called after each switch because SwitchView alone does not recompute
        // checked states, as the idle test below shows.
        actions.UpdateActions();
        for (int v = apSpecies; v <= apExpenses; ++v)
            EXPECT_EQ(action(viewActions[v])->isChecked(), v == view) << viewActions[v];
        // The edit panel action is disabled only in the Expenses view.
        EXPECT_EQ(actions.aShowEditPanel->isEnabled(), view != apExpenses);
        // Commands whose windows come later stay disabled in every view.
        for (const char *later : {"aNewTank",
                                  "aIncreaseStock",
                                  "aPrint",
                                  "aShowOptionsDialog",
                                  "aAdvancedSearch",
                                  "aNewIncome",
                                  "aNewTask",
                                  "aConfigTankFilters",
                                  "aImportDatabase"})
            EXPECT_FALSE(action(later)->isEnabled()) << later;
    }

    // The view actions switch; the edit panel action toggles the panel and follows it.
    action("aShowEventTree")->trigger();
    EXPECT_EQ(window->CurrentView(), apEvent);
    actions.UpdateActions();
    ASSERT_TRUE(window->EditPanelVisible());
    // Triggering hides the panel, and after UpdateActions the action's checked state follows the
    // panel's visibility.
    actions.aShowEditPanel->trigger();
    actions.UpdateActions();
    EXPECT_FALSE(window->EditPanelVisible());
    EXPECT_FALSE(actions.aShowEditPanel->isChecked());

    actions.aColorBlack->trigger();
    actions.UpdateActions();
    // The scheme name reads back capitalised as "Black", and only the matching colour action is
    // checked.
    EXPECT_EQ(window->ColorSchemeName(), QStringLiteral("Black"));
    EXPECT_TRUE(actions.aColorBlack->isChecked());
    EXPECT_FALSE(actions.aColorBlue->isChecked());
}

TEST_F(MainWindowTest, AnImplementedCommandTakesOverItsAction)
{
    start();
    TdmActions &actions = window->Actions();
    // SetUpdateRule returns false for an unknown action name and true once a rule is installed.
    EXPECT_FALSE(actions.SetUpdateRule(QStringLiteral("aNoSuchAction"), [](QAction *) {}));
    // The rule enables aIncreaseStock only in the stock view; 243 is passed through to
    // SetEnabledWithHint unchanged.
    ASSERT_TRUE(actions.SetUpdateRule(QStringLiteral("aIncreaseStock"), [this](QAction *a) {
        TdmActions::SetEnabledWithHint(a, window->CurrentView() == apStock, 243);
    }));
    window->SwitchView(apStock);
    actions.UpdateActions();
    EXPECT_TRUE(action("aIncreaseStock")->isEnabled());
    window->SwitchView(apEvent);
    actions.UpdateActions();
    EXPECT_FALSE(action("aIncreaseStock")->isEnabled());
    EXPECT_FALSE(action("aDecreaseStock")->isEnabled()); // still waiting for its window
}

TEST_F(MainWindowTest, IndexStatisticsNeedDataAndAskFirst)
{
    start();
    TdmActions &actions = window->Actions();
    actions.UpdateActions();
    // No kingdoms: the data are not ready, and nothing that needs them runs.
    for (const char *name :
         {"aCalcIndexes", "aNewTank", "aShowConfigTank", "aConfigUserEvents", "aAdvancedSearch"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;

    // Giving the window a kingdom provider with two entries and refreshing the box makes the data
    // ready, which enables the actions that were disabled before.
    window->SetKingdomProvider([] {
        return std::vector<TfyBoxItem>{{QStringLiteral("Fische"), 1}, {QStringLiteral("Pflanzen"), 2}};
    });
    window->RefreshKingdomBox();
    actions.UpdateActions();
    for (const char *name : {"aNewTank", "aShowConfigTank", "aConfigUserEvents", "aShowOptionsDialog"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    ASSERT_TRUE(actions.aCalcIndexes->isEnabled());
    // Clearing the recorder first means the size check below counts only the messages raised by
    // the command.
    messages.shown.clear();
    actions.aCalcIndexes->trigger();
    EXPECT_GE(messages.shown.size(), 1u); // the confirmation; the recorder answers OK and it runs
    for (const auto &m : messages.shown)
        EXPECT_NE(m.kind, mtError) << m.text.toStdString();
}

TEST_F(MainWindowTest, StatesAreRecomputedWhenTheLoopIsIdle)
{
    start();
    // The first idle() drains pending work, so the check after the direct switch sees only what
    // SwitchView itself did.
    idle();
    window->SwitchView(apStatistic); // directly, not through an action
    EXPECT_FALSE(action("aShowStatistic")->isChecked());
    PostAppMsg(FYM_USER_CHANGED, 0, 0);
    // Posting FYM_USER_CHANGED and letting the loop go idle recomputes the states: only the
    // Statistic view action is then checked.
    idle();
    EXPECT_TRUE(action("aShowStatistic")->isChecked());
    EXPECT_FALSE(action("aShowTanksTree")->isChecked());
}

TEST_F(MainWindowTest, EveryActionHasANameCaptionAndIcon)
{
    start();
    QStringList names;
    // Each action needs a non-empty caption, an icon and an object name not seen before; at least
    // 95 actions are expected.
    for (const QAction *a : window->Actions().Actions()) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->text().isEmpty());
        EXPECT_FALSE(a->icon().isNull());
        EXPECT_FALSE(names.contains(a->objectName()));
        names << a->objectName();
    }
    EXPECT_GE(names.size(), 95);
    EXPECT_EQ(action("aShowEditPanel")->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(action("aAdvancedSearch")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(action("aIncreaseStock")->property("helpContext").toInt(), 1020);
    // Edit panel links follow their actions.
    QLabel *link = child<QLabel>(QStringLiteral("lbTankFilters"));
    // The link is disabled like aConfigTankFilters, which stays disabled in every view, and shows
    // that action's text.
    EXPECT_FALSE(link->isEnabled());
    EXPECT_EQ(link->text(), action("aConfigTankFilters")->text());
}

TEST_F(MainWindowTest, HelpKeyPrefersTheControlsOwnTopic)
{
    start();
    // The calendar has its own topic, 1036, the same as the Task view's; the tank combo and a null
    // widget fall back to 1001.
    EXPECT_EQ(window->HelpContextFor(window->FCalendarPanel), 1036);
    EXPECT_EQ(window->HelpContextFor(window->dxComboTank), 1001);
    EXPECT_EQ(window->HelpContextFor(nullptr), 1001);
    window->SwitchView(apExpenses);
    // A radio button of the Expenses view gets 1001, not the view's 1055, so the fallback is not
    // the current view's topic.
    EXPECT_EQ(window->HelpContextFor(child<QWidget>(QStringLiteral("rbExpensesAll"))), 1001);
}

TEST_F(MainWindowTest, LayoutAndColourSchemeSurviveARestart)
{
    start();
    window->SetNavigationPaneWidth(310);
    window->SetEditPanelWidth(222);
    window->SetEditPanelVisible(false);
    // The scheme is given in lower case and reads back as "Silver" after the restart.
    window->ApplyColorScheme(QStringLiteral("silver"));
    window->SetLargeNavigationItems(4);
    child<QRadioButton>(QStringLiteral("rbStatisticLast12Month"))->setChecked(true);
    // The no-filter choice reads back after restart as ExpensesTimeRange -1, with the range
    // starting at ZeroDate.
    child<QRadioButton>(QStringLiteral("rbExpensesNoFilter"))->setChecked(true);
    child<QAction>(QStringLiteral("actMinimizeRibbon"))->trigger();
    child<QAction>(QStringLiteral("actQuickAccessBelow"))->trigger();
    window->MainRibbon->setCurrentIndex(2);
    // stop() must store every value set above; the second start() reads them back from the
    // settings.
    stop();

    start();
    EXPECT_EQ(window->NavigationPaneWidth(), 310);
    EXPECT_EQ(window->EditPanelWidth(), 222);
    EXPECT_FALSE(window->EditPanelVisible());
    EXPECT_EQ(window->ColorSchemeName(), QStringLiteral("Silver"));
    EXPECT_EQ(window->LargeNavigationItems(), 4);
    EXPECT_EQ(window->StatisticTimeRange(), 12);
    EXPECT_EQ(window->ExpensesTimeRange(), -1);
    EXPECT_EQ(window->ExpensesRange().from, ZeroDate());
    EXPECT_TRUE(child<QAction>(QStringLiteral("actMinimizeRibbon"))->isChecked());
    // Choosing the quick access bar below leaves, after restart, the "below" action hidden and the
    // "above" action visible.
    EXPECT_FALSE(child<QAction>(QStringLiteral("actQuickAccessBelow"))->isVisible());
    EXPECT_TRUE(child<QAction>(QStringLiteral("actQuickAccessAbove"))->isVisible());
}

TEST_F(MainWindowTest, UnknownStoredValuesFallBack)
{
    start();
    window->close(); // stores the layout; the values below replace it
    // These writes come after close() has stored the layout, so they replace the stored scheme and
    // ranges.
    Config().WriteSetting(QStringLiteral("frmMain\\C_REG_ColorScheme"), QStringLiteral("Purple"));
    Config().WriteSetting(QStringLiteral("frmMain\\StatisticTimeRange"), 5);
    Config().WriteSetting(QStringLiteral("frmMain\\ExpensesTimeRange"), 6);
    window.reset(); // writes the settings without closing again
    modules.reset();

    start();
    // The unknown scheme "Purple" falls back to "Blue", the statistic range 5 falls back to 0, and
    // the expenses range 6 is kept as stored.
    EXPECT_EQ(window->ColorSchemeName(), QStringLiteral("Blue"));
    EXPECT_EQ(window->StatisticTimeRange(), 0); // the form's choice: the current month
    EXPECT_EQ(window->ExpensesTimeRange(), 6);
}

TEST_F(MainWindowTest, TankBoxFollowsTheCurrentTank)
{
    start();
    std::vector<TfyBoxItem> tanks = {
        {QStringLiteral("Amazonas"), 5}, {QStringLiteral("Malawi"), 9}, {QStringLiteral("Nano"), 12}};
    // The provider captures tanks by reference, so each later change to the vector is seen on the
    // next refresh or message.
    window->SetTankProvider([&tanks] {
        return tanks;
    });
    QComboBox *box = window->dxComboTank;
    auto currentTank = [] {
        return GlobalVarNames().GetIdByName(TANK_ID);
    };

    GlobalVarNames().SetValueByName(TANK_ID, 9);
    // With TANK_ID 9, the box shows Malawi, its second item, and the current tank stays 9.
    window->RefreshTankBox(true);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), QStringLiteral("Malawi"));
    EXPECT_EQ(currentTank(), 9);

    // A renamed tank moves in the list; the box still shows the current tank.
    tanks = {{QStringLiteral("Becken 1"), 9}, {QStringLiteral("Amazonas"), 5}, {QStringLiteral("Nano"), 12}};
    // Tank 9 is now first under a new name; the refresh finds it by id, not by position.
    window->RefreshTankBox(true);
    EXPECT_EQ(box->currentText(), QStringLiteral("Becken 1"));

    // A current tank that is not in the box: the first item becomes current.
    GlobalVarNames().SetValueByName(TANK_ID, 77);
    // Id 77 is not in the box, so index 0 is chosen and its id, 9, is written back as the current
    // tank.
    window->RefreshTankBox(false);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(currentTank(), 9);

    box->setCurrentIndex(2); // the keeper picks a tank
    // Picking an item in the box writes that item's id, 12, to TANK_ID.
    EXPECT_EQ(currentTank(), 12);

    // A new tank announced by message appears in the box.
    tanks.push_back({QStringLiteral("Zucht"), 20});
    // FYM_TANK_CHANGED is handled only once the loop runs, hence idle(); the box then holds four
    // items and keeps tank 12.
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    EXPECT_EQ(box->count(), 4);
    EXPECT_EQ(currentTank(), 12);

    // No tanks: no selection, no current tank.
    tanks.clear();
    window->RefreshTankBox(true);
    // An empty list leaves no selection, and TANK_ID is set to -1.
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(currentTank(), -1);
}

TEST_F(MainWindowTest, LanguageChangeFillsTheTankBoxOnceAndKeepsTheKingdom)
{
    start();
    std::vector<TfyBoxItem> tanks = {{QStringLiteral("Amazonas"), 5}};
    window->SetTankProvider([&tanks] {
        return tanks;
    });
    int chosenKingdom = 0;
    window->SetKingdomProvider(
        [] {
            return std::vector<TfyBoxItem>{{QStringLiteral("Fische"), 1}, {QStringLiteral("Pflanzen"), 2}};
        },
        [&chosenKingdom](int id) {
            chosenKingdom = id;
        });
    // The first language change fills both boxes and passes the first kingdom's id, 1, to the
    // chooser callback.
    PostAppMsg(FYM_GUI_LANGUAGE_CHANGED, 1, 1);
    idle();
    EXPECT_EQ(window->dxComboTank->count(), 1);
    EXPECT_EQ(window->dxComboKingdom->count(), 2);
    EXPECT_EQ(chosenKingdom, 1);
    window->dxComboKingdom->setCurrentIndex(1);
    // Selecting the second kingdom makes its id, 2, current.
    EXPECT_EQ(window->CurrentKingdomId(), 2);

    tanks.push_back({QStringLiteral("Malawi"), 9});
    // The second change neither reloads the tank box, which still holds one item although the
    // provider now has two, nor loses kingdom 2, which it passes to the chooser again.
    PostAppMsg(FYM_GUI_LANGUAGE_CHANGED, 1, 1);
    idle();
    EXPECT_EQ(window->dxComboTank->count(), 1); // later language changes only re-select
    EXPECT_EQ(window->CurrentKingdomId(), 2);
    EXPECT_EQ(chosenKingdom, 2);
}

TEST_F(MainWindowTest, TankSwitchedToNoneWhileTanksExistChangesNothing)
{
    start();
    window->SetTankProvider([] {
        return std::vector<TfyBoxItem>{{QStringLiteral("Amazonas"), 5}, {QStringLiteral("Malawi"), 9}};
    });
    GlobalVarNames().SetValueByName(TANK_ID, 9);
    window->RefreshTankBox(true);
    idle();
    // AppMsg is called directly; -1 as the last argument while tanks exist leaves Malawi selected,
    // whereas 5 selects Amazonas.
    window->AppMsg(FYM_TANK_SWITCHED, 9, -1);
    EXPECT_EQ(window->dxComboTank->currentText(), QStringLiteral("Malawi"));
    window->AppMsg(FYM_TANK_SWITCHED, 9, 5);
    EXPECT_EQ(window->dxComboTank->currentText(), QStringLiteral("Amazonas"));
}

TEST_F(MainWindowTest, AboutBoxClosesOnAKeyWithOk)
{
    start();
    QPointer<TfrmAbout> about = TfyForm::Create<TfrmAbout>(window.get());
    about->show();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    // The key release is sent directly to the dialog, so it closes at once with mrOk but is not
    // yet deleted, which is what the QPointer checks show.
    QApplication::sendEvent(about, &release);
    ASSERT_FALSE(about.isNull());
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(about->result(), mrOk);
    idle();
    EXPECT_TRUE(about.isNull()); // freed when closed
}

TEST(AboutBox, OpensOnlyWebAddresses)
{
    TfyMessageRecorder messages;
    for (const char *address :
         {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.example", "https://"}) {
        SCOPED_TRACE(address);
        messages.shown.clear();
        EXPECT_FALSE(TfrmAbout::OpenWebAddress(QString::fromLatin1(address)));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown.front().kind, mtError);
    }
}
