// The alerts over a real database: the start message arms the timer, its tick shows one window
// per tank with overdue tasks, and a window's link shows that tank's tasks unless it is gone.

#include "fy_TasksTestSupport.h"
#include "tasks/dm_Alerts.h"

#include <QLabel>

#include <map>

class AlertsTest : public TasksTest
{
protected:
    // Builds the alerts over the fixture's task and tank modules and counts every request to show
    // the task grid, so the link tests can tell whether one was made.
    void SetUp() override
    {
        TasksTest::SetUp();
        alerts = std::make_unique<TdmAlerts>(*tasks, *tanks);
        alerts->OnShowTaskGrid = [this] {
            ++taskGridShown;
        };
    }
    void TearDown() override
    {
        alerts.reset();
        TasksTest::TearDown();
    }

    std::unique_ptr<TdmAlerts> alerts;
    // Number of OnShowTaskGrid calls since SetUp.
    int taskGridShown = 0;
};

TEST_F(AlertsTest, OneWindowPerTankWithOverdueTasks)
{
    // The angle brackets in this name must come out escaped in the window text.
    const int cellar = newTank(QStringLiteral("Keller <2>"));
    const int quiet = newTank(QStringLiteral("Ruhig"));
    // Tasks without a tank argument go to tankId. There a and b are open and overdue while c is
    // finished, so that window counts 2. The cellar has only d, so it counts 1. The quiet tank has
    // one task due today, which is not overdue, and one finished task, so it gets no window.
    addTask(QStringLiteral("a"), today().addDays(-1));
    addTask(QStringLiteral("b"), today().addDays(-40));
    addTask(QStringLiteral("c"), today().addDays(-2), true);
    addTask(QStringLiteral("d"), today().addDays(-3), false, 0, cellar);
    addTask(QStringLiteral("e"), today(), false, 0, quiet);
    addTask(QStringLiteral("f"), today().addDays(-3), true, 0, quiet);

    EXPECT_FALSE(alerts->FAlertTimer.isActive());
    // The posted start message only arrives once the event loop runs, which processEvents does
    // here.
    PostAppMsg(FYM_APPSTARTED, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(alerts->FAlertTimer.isActive());
    EXPECT_EQ(alerts->FAlertTimer.interval(), 3000);

    alerts->AlertTimerTimer();
    // One tick shows the windows and stops the timer, so it fires once per start.
    EXPECT_FALSE(alerts->FAlertTimer.isActive());
    ASSERT_EQ(alerts->Windows().size(), 2u);
    std::map<int, QString> byTank;
    for (const auto &window : alerts->Windows()) {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->lbCaption->text(), QStringLiteral("T159"));
        byTank[window->Tag()] = window->Text();
    }
    EXPECT_EQ(byTank[tankId], QStringLiteral("T158:%1|Wohnzimmer|2").arg(tankId));
    EXPECT_EQ(byTank[cellar], QStringLiteral("T158:%1|Keller &lt;2&gt;|1").arg(cellar))
        << "names are escaped";
}

TEST_F(AlertsTest, NoOverdueTaskShowsNoWindow)
{
    addTask(QStringLiteral("heute"), today());
    alerts->AlertTimerTimer();
    EXPECT_TRUE(alerts->Windows().empty());
}

TEST_F(AlertsTest, TheLinkShowsTheTanksTasksUnlessItIsGone)
{
    const int other = newTank(QStringLiteral("Keller"));
    TdmTanks::SetCurrentTankId(tankId);

    alerts->AlertLinkClicked(tankId);
    EXPECT_EQ(taskGridShown, 1);
    EXPECT_EQ(TdmTanks::GetCurrentTankId(), tankId);

    alerts->AlertLinkClicked(other);
    EXPECT_EQ(taskGridShown, 2);
    EXPECT_EQ(TdmTanks::GetCurrentTankId(), other);

    // No tank has this id: nothing is shown, the current tank stays as it was, and no tank
    // transaction is left open.
    alerts->AlertLinkClicked(other + 100);
    EXPECT_EQ(taskGridShown, 2);
    EXPECT_EQ(TdmTanks::GetCurrentTankId(), other);
    EXPECT_FALSE(tanks->trTank.active());
}
