// The task module over a real database: next due dates of every kind of rule, the successor of a
// finished recurring task, failed writes that leave nothing, and tasks that go with their tank.

#include "fy_TasksTestSupport.h"

namespace {
// Parses an ISO date such as "2026-02-05"; a string that does not parse gives an invalid QDate.
QDate d(const char *iso)
{
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}
} // namespace

TEST_F(TasksTest, TheDueDateOfEveryKindOfRule)
{
    // The field order is dayOfMonth, then dayOfWeek, matching ComputeNextMaturity. start,
    // notBefore and due are ISO dates, and a null notBefore leaves the start as the only lower
    // bound.
    struct Case
    {
        const char *what;
        int type, rithm, dayOfMonth, dayOfWeek;
        const char *start, *notBefore, *due;
    };
    // Worked example for "daily from a past start": every 3 days from Jan 30 gives Jan 30, Feb 2
    // and Feb 5, and the first of these not before Feb 3 is Feb 5. Day 31 clamps to the month's
    // last day. Weekdays count 1 for Monday up to 7, as in QDate::dayOfWeek. A rithm of 0, or a
    // weekly rule without a weekday, returns the start even when notBefore lies later.
    const Case cases[] = {
        {"daily: the start itself", rtDays, 2, 0, 0, "2026-12-13", nullptr, "2026-12-13"},
        {"daily from a past start", rtDays, 3, 0, 0, "2026-01-30", "2026-02-03", "2026-02-05"},
        {"daily onto a leap day", rtDays, 2, 0, 0, "2028-02-27", "2028-02-28", "2028-02-29"},
        {"weekly on Saturday from Sunday", rtWeeks, 1, 0, 6, "2026-12-13", nullptr, "2026-12-19"},
        {"2 weeks from the weekday itself", rtWeeks, 2, 0, 1, "2026-01-05", nullptr, "2026-01-05"},
        {"2 weeks, the day after", rtWeeks, 2, 0, 1, "2026-01-05", "2026-01-06", "2026-01-19"},
        {"2 weeks from a past start", rtWeeks, 2, 0, 1, "2025-12-01", "2026-12-13", "2026-12-14"},
        {"day 31 in February", rtMonthDay, 1, 31, 0, "2026-02-01", nullptr, "2026-02-28"},
        {"day 31 in a leap February", rtMonthDay, 1, 31, 0, "2028-02-01", nullptr, "2028-02-29"},
        {"day 31 after a short month", rtMonthDay, 1, 31, 0, "2026-02-28", "2026-03-01", "2026-03-31"},
        {"day 29 a year after a leap day", rtMonthDay, 12, 29, 0, "2028-02-29", "2028-03-01", "2029-02-28"},
        {"day 29 four years on", rtMonthDay, 12, 29, 0, "2028-02-29", "2031-03-01", "2032-02-29"},
        {"a day already past this month", rtMonthDay, 2, 15, 0, "2026-11-20", nullptr, "2026-12-15"},
        {"2 months over the year end", rtMonthDay, 2, 15, 0, "2026-11-20", "2026-12-16", "2027-02-15"},
        {"monthly from a past start", rtMonthDay, 3, 10, 0, "2024-01-10", "2026-12-13", "2027-01-10"},
        {"2nd Tuesday of this month", rtMonthWeekday, 2, 0, 2, "2026-01-01", nullptr, "2026-01-13"},
        {"2nd Tuesday from itself", rtMonthWeekday, 2, 0, 2, "2026-01-13", nullptr, "2026-01-13"},
        {"2nd Tuesday, the day after", rtMonthWeekday, 2, 0, 2, "2026-01-13", "2026-01-14", "2026-02-10"},
        {"4th Friday of the next year", rtMonthWeekday, 4, 0, 5, "2026-12-31", nullptr, "2027-01-22"},
        {"1st Monday from Sunday", rtMonthWeekday, 1, 0, 1, "2026-01-04", nullptr, "2026-01-05"},
        {"no count", rtDays, 0, 0, 0, "2026-03-01", "2026-04-01", "2026-03-01"},
        {"weeks without a weekday", rtWeeks, 1, 0, 0, "2026-03-01", nullptr, "2026-03-01"},
    };
    for (const Case &c : cases) {
        // Names the failing case in the output, since all cases share one EXPECT.
        SCOPED_TRACE(c.what);
        const QDate notBefore = c.notBefore ? d(c.notBefore) : QDate();
        EXPECT_EQ(
            tasks->ComputeNextMaturity(c.type, c.rithm, c.dayOfMonth, c.dayOfWeek, d(c.start), notBefore),
            d(c.due));
    }
}

TEST_F(TasksTest, ATaskDoneTodayIsNextDueAfterToday)
{
    struct Case
    {
        const char *what;
        int type, rithm, dayOfMonth, dayOfWeek;
        QDate due, next;
    };
    // All dates are relative to today, because finishing places the successor against the real
    // current date.
    const QDate t = today();
    // For "every 3 days, 3 days late" the series runs t-3, t, t+3, and the successor takes the
    // first date after today, t+3. "Done early" shows the successor also lies after the old due
    // date: t+7 leads to t+14, not t+7.
    const Case cases[] = {
        {"every 3 days, 3 days late", rtDays, 3, 0, 0, t.addDays(-3), t.addDays(3)},
        {"daily, due today", rtDays, 1, 0, 0, t, t.addDays(1)},
        {"weekly, due today", rtWeeks, 1, 0, t.dayOfWeek(), t, t.addDays(7)},
        {"monthly, a month late", rtMonthDay, 1, t.day(), 0, t.addMonths(-1), t.addMonths(1)},
        {"due in a week, done early", rtDays, 7, 0, 0, t.addDays(7), t.addDays(14)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's tasks, so the one open task left afterwards can only be this
        // case's successor.
        runScript(QStringLiteral("delete from tasks;"));
        // addRule takes the weekday before the day of month, the reverse of the Case fields.
        const int rule = addRule(c.type, c.rithm, c.dayOfWeek, c.dayOfMonth);
        const int id = addTask(QStringLiteral("Wasserwechsel"), c.due, false, rule);
        // Marks the task finished, which stores its successor; the finished task drops out of the
        // open-only list, leaving the successor alone.
        tasks->UpdateTask(
            tankId, id, QStringLiteral("Wasserwechsel"), QString(), c.due, rule, true, tasks->trTask, true);
        const auto open = tasks->GetTasks(tankId, tsOpenOnly, true, t.addYears(-1), t.addYears(1));
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].Due, c.next);
    }
}

TEST_F(TasksTest, FinishingARecurringTaskCreatesItsSuccessorOnce)
{
    const int rule = addRule(rtDays, 7);
    const int id = addTask(QStringLiteral("Filter reinigen"), today().addDays(-30), false, rule);
    tasks->UpdateTask(tankId,
                      id,
                      QStringLiteral("Filter reinigen"),
                      QStringLiteral("Vorfilter"),
                      today().addDays(-30),
                      rule,
                      true,
                      tasks->trTask,
                      true);

    const auto open = tasks->GetTasks(tankId, tsOpenOnly, true, today().addYears(-1), today().addYears(1));
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].Title, QStringLiteral("Filter reinigen"));
    EXPECT_EQ(open[0].Comment, QStringLiteral("Vorfilter"));
    EXPECT_EQ(open[0].RecurrenceId, rule);
    // Worked example: a 7-day series from today-30 runs -23, -16, -9, -2, +5, so the first date
    // not before today is today+5.
    EXPECT_EQ(open[0].Due, today().addDays(5)) << "the first date of the rule not before today";

    // Reopening and finishing again while the successor is open makes no second one.
    tasks->UpdateTask(tankId,
                      id,
                      QStringLiteral("Filter reinigen"),
                      QString(),
                      today().addDays(-30),
                      rule,
                      false,
                      tasks->trTask,
                      true);
    tasks->UpdateTask(tankId,
                      id,
                      QStringLiteral("Filter reinigen"),
                      QString(),
                      today().addDays(-30),
                      rule,
                      true,
                      tasks->trTask,
                      true);
    // The count covers tasks of every state: the original plus its single successor.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), 2);

    // A task without a rule has no successor.
    const int single = addTask(QStringLiteral("Pumpe tauschen"), today());
    // A rule id of 0 means no recurrence, so finishing adds no row and the count rises only by the
    // task itself.
    tasks->UpdateTask(
        tankId, single, QStringLiteral("Pumpe tauschen"), QString(), today(), 0, true, tasks->trTask, true);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), 3);
}

TEST_F(TasksTest, FailedWritesLeaveNothingAndAreReported)
{
    // The rule is created in the task transaction and is not committed yet.
    const int rule = tasks->NewRecurrence(rtDays, 2, 0, 0, tasks->trTask);
    // Storing a task for a tank that does not exist throws TfyDbError and ends the transaction.
    EXPECT_THROW(
        tasks->NewTask(tankId + 100, QStringLiteral("x"), QString(), today(), rule, tasks->trTask, true),
        TfyDbError);
    EXPECT_FALSE(tasks->trTask.active());
    EXPECT_EQ(count(QStringLiteral("select count(*) from recurrence")), 0) << "the rule went with the task";
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), 0);

    const int id = addTask(QStringLiteral("Licht"), today());
    EXPECT_THROW(tasks->UpdateTask(
                     tankId + 1, id, QStringLiteral("y"), QString(), today(), 0, false, tasks->trTask, true),
                 TfyDbError)
        << "a task of another tank";
    // The refusal comes from NewRecurrence alone, with no task involved.
    EXPECT_THROW(tasks->NewRecurrence(rtMonthWeekday, 5, 1, 0, tasks->trTask), TfyDbError)
        << "there is no 5th weekday rule";
    // Ends whatever the failed calls left of the transaction. The task stored by addTask
    // beforehand still has its title, so the refused update changed nothing.
    tasks->trTask.rollback();
    EXPECT_EQ(scalar(QStringLiteral("select title from tasks")).toString(), QStringLiteral("Licht"));
}

TEST_F(TasksTest, RulesAreReadAndRewritten)
{
    const int rule = addRule(rtWeeks, 2, 3);
    TRecurrenceRec rec;
    // addRule's third argument lands in DayOfWeek, as the next checks show.
    ASSERT_TRUE(tasks->GetRecurrence(rule, rec));
    EXPECT_EQ(rec.TypeId, rtWeeks);
    EXPECT_EQ(rec.Rithm, 2);
    EXPECT_EQ(rec.DayOfWeek, 3);
    EXPECT_EQ(rec.DayOfMonth, 0);

    // Here the order is type, rithm, dayOfWeek, dayOfMonth; switching to a month-day rule clears
    // the weekday to 0.
    tasks->UpdateRecurrence(rule, rtMonthDay, 1, 0, 31, tasks->trTask);
    // Committed before reading back, so the read sees the rewritten row.
    tasks->trTask.commit();
    ASSERT_TRUE(tasks->GetRecurrence(rule, rec));
    EXPECT_EQ(rec.TypeId, rtMonthDay);
    EXPECT_EQ(rec.DayOfWeek, 0);
    EXPECT_EQ(rec.DayOfMonth, 31);
    // An id with no rule gives false.
    EXPECT_FALSE(tasks->GetRecurrence(rule + 1, rec));
}

TEST_F(TasksTest, DeletingATankDeletesItsTasksAndRules)
{
    const int other = newTank(QStringLiteral("Keller"));
    addTask(QStringLiteral("Wasserwechsel"), today(), false, addRule(rtDays, 7));
    addTask(QStringLiteral("Futter kaufen"), today());
    addTask(QStringLiteral("Im Keller"), today(), false, addRule(rtDays, 3), other);

    TfyTransactionGuard guard(tanks->trTank);
    // Deleting tankId must take both its tasks and the rule used there, while the other tank's
    // task and rule stay.
    tanks->DeleteTank(tankId, tanks->trTank);
    guard.commit();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from recurrence")), 1);

    addTask(QStringLiteral("Noch einer"), today(), false, 0, other);
    const int id = scalar(QStringLiteral("select max(task_id) from tasks")).toInt();
    // DeleteTask takes the tank and the task id; the newest task of the other tank goes, and its
    // older one remains.
    tasks->DeleteTask(other, id);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), 1);
}

TEST_F(TasksTest, DayAndMonthNames)
{
    ASSERT_EQ(tasks->DayNames().size(), 7u);
    EXPECT_EQ(tasks->DayNames().front().Number, 1);
    EXPECT_EQ(tasks->DayNames().front().Name, QStringLiteral("Montag")) << "Monday first, in German";
    ASSERT_EQ(tasks->MonthNames().size(), 12u);
    EXPECT_EQ(tasks->MonthName(3), QStringLiteral("März"));
    EXPECT_EQ(tasks->MonthName(12), QStringLiteral("Dezember"));
    // A month outside 1 to 12 yields an empty name.
    EXPECT_TRUE(tasks->MonthName(13).isEmpty());
}
