// The task frame over a real database: which tasks a month shows by state filter, how rows look,
// typing new rows, finishing in the grid and deleting selected rows.

#include "fy_TasksTestSupport.h"
#include "tasks/fra_Task.h"
#include "tasks/fy_TaskGridModel.h"

#include <QAbstractItemModelTester>
#include <QCalendarWidget>
#include <QColor>
#include <QFont>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTextCharFormat>

namespace {
using Col = TfyTaskGridModel::Column;

// Titles of the stored rows in model order, without the input line.
QStringList titles(const TfraTask &frame)
{
    QStringList list;
    for (const TTaskRec &task : frame.model().rows())
        list << task.Title;
    return list;
}
} // namespace

class TaskFrameTest : public TasksTest
{
protected:
    // The model tester checks the grid model's contract on every change and aborts the test on a
    // breach. from and to span the current month, for example April 1 to April 30.
    void SetUp() override
    {
        TasksTest::SetUp();
        frame = std::make_unique<TfraTask>(*tasks);
        tester = std::make_unique<QAbstractItemModelTester>(
            &frame->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        from = QDate(today().year(), today().month(), 1);
        to = from.addMonths(1).addDays(-1);
    }
    void TearDown() override
    {
        tester.reset();
        frame.reset();
        TasksTest::TearDown();
    }

    // Period, filter and tank are set first, and only then does Reload read the list with all
    // three.
    void show(int filter)
    {
        frame->SetPeriod(from, to);
        frame->SetStateFilter(filter);
        frame->SetTank(tankId);
        frame->Reload();
    }

    // Reads one cell of the grid model for the given role.
    QVariant cell(int row, int column, int role) { return frame->model().index(row, column).data(role); }

    // Adds each given row, whole, to the grid's selection without clearing rows selected before.
    void selectRows(std::initializer_list<int> rows)
    {
        for (int r : rows)
            frame->FTaskGrid->selectionModel()->select(
                frame->model().index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::unique_ptr<TfraTask> frame;
    std::unique_ptr<QAbstractItemModelTester> tester;
    QDate from, to;
};

TEST_F(TaskFrameTest, TheMonthIsListedByStateFilter)
{
    // The tasks are open and finished ones due today, an open and a finished one before the month,
    // one just after the month, and one of another tank.
    addTask(QStringLiteral("offen"), today());
    addTask(QStringLiteral("erledigt"), today(), true);
    addTask(QStringLiteral("überfällig"), from.addDays(-10));
    addTask(QStringLiteral("alt erledigt"), from.addDays(-10), true);
    addTask(QStringLiteral("nächster Monat"), to.addDays(1));
    addTask(QStringLiteral("anderes Becken"), today(), false, 0, newTank(QStringLiteral("Keller")));

    struct Case
    {
        int filter;
        bool expired;
        QStringList shown;
    };
    const Case cases[] = {
        {tsAll, true, {"überfällig", "offen", "erledigt"}},
        {tsOpenOnly, true, {"überfällig", "offen"}},
        {tsFinishedOnly, true, {"erledigt"}},
        {tsAll, false, {"offen", "erledigt"}},
    };
    for (const Case &c : cases) {
        // Encodes the case as filter*10 + expired, so a failing case shows as one number.
        SCOPED_TRACE(c.filter * 10 + c.expired);
        // The setting decides whether open tasks due before the period are listed. A finished task
        // before the period never is, and neither is the task after the month or the other tank's.
        Config().WriteSetting(QStringLiteral("KeyTaskShowExpired"), c.expired);
        show(c.filter);
        QStringList shown = titles(*frame);
        QStringList expected = c.shown;
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
    // After the last case (all states, no overdue tasks) two tasks are listed.
    EXPECT_EQ(frame->RowCount(), 2);
    EXPECT_EQ(frame->model().rowCount(), 3) << "with the input line";

    // A negative tank id empties the list and refuses new tasks.
    frame->SetTank(-1);
    EXPECT_EQ(frame->model().rowCount(), 0) << "no tank, no rows and no input line";
    EXPECT_FALSE(frame->CanNewTask());
}

TEST_F(TaskFrameTest, OverdueRowsAreRedFinishedOnesGreyAndStruckThrough)
{
    if (today().day() == 1)
        from = from.addMonths(-1); // yesterday must lie in the period
    addTask(QStringLiteral("gestern offen"), today().addDays(-1));
    addTask(QStringLiteral("gestern erledigt"), today().addDays(-1), true);
    // Tomorrow lies outside the month on its last day, so today is used then; either way the row
    // is neither overdue nor finished.
    addTask(QStringLiteral("morgen"), today().addDays(1) <= to ? today().addDays(1) : today());
    show(tsAll);
    ASSERT_EQ(frame->RowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        const TTaskRec &task = frame->model().row(r);
        SCOPED_TRACE(task.Title.toStdString());
        // Colour and strike-out are read from the subject column.
        const QVariant colour = cell(r, Col::FTgColSubject, Qt::ForegroundRole);
        const bool struck = cell(r, Col::FTgColSubject, Qt::FontRole).value<QFont>().strikeOut();
        if (task.Finished) {
            EXPECT_EQ(colour.value<QColor>(), QColor(Qt::gray));
            EXPECT_TRUE(struck);
        } else if (task.Due < today()) {
            EXPECT_EQ(colour.value<QColor>(), QColor(Qt::red));
            EXPECT_FALSE(struck);
        } else {
            // A row due today or later has no foreground colour of its own.
            EXPECT_FALSE(colour.isValid());
        }
    }
}

TEST_F(TaskFrameTest, TypedRowsNeedASubjectAndATank)
{
    show(tsAll);
    auto &model = frame->model();
    // The input line follows the stored rows, so its index equals the number of task rows.
    const int input = model.taskRowCount();

    // The date is entered first and then a blank subject is refused; the row loses that date and
    // nothing is stored.
    model.setData(model.index(input, Col::FTgColDate), today().addDays(3));
    EXPECT_FALSE(model.setData(model.index(input, Col::FTgColSubject), QStringLiteral("   ")));
    EXPECT_FALSE(model.input().Due.isValid()) << "a refused row loses its date";
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), 0);

    // A valid subject stores the row at once; since the date was cleared, it is due today.
    EXPECT_TRUE(model.setData(model.index(input, Col::FTgColSubject), QStringLiteral("Dünger kaufen")));
    ASSERT_EQ(frame->RowCount(), 1);
    EXPECT_GT(frame->TaskIdOfRow(0), 0);
    EXPECT_EQ(scalar(QStringLiteral("select due from tasks")).toDate(), today()) << "an empty date is today";

    // The input line is now row 1, after the one stored row.
    model.setData(model.index(frame->RowCount(), Col::FTgColDate), today().addDays(2));
    EXPECT_TRUE(model.setData(model.index(frame->RowCount(), Col::FTgColSubject), QStringLiteral("Licht")));
    EXPECT_EQ(scalar(QStringLiteral("select due from tasks where title = 'Licht'")).toDate(),
              today().addDays(2));

    // Edits of stored rows: an empty subject is refused, others are written.
    EXPECT_FALSE(model.setData(model.index(0, Col::FTgColSubject), QString()));
    EXPECT_TRUE(model.setData(model.index(0, Col::FTgColSubject), QStringLiteral("Dünger bestellen")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks where title = 'Dünger bestellen'")), 1);
}

TEST_F(TaskFrameTest, FinishingInTheGridReloadsOnlyForRecurringTasks)
{
    addTask(QStringLiteral("einmalig"), today());
    addTask(QStringLiteral("wöchentlich"), today(), false, addRule(rtDays, 7));
    show(tsAll);
    ASSERT_EQ(titles(*frame), (QStringList{"einmalig", "wöchentlich"}));
    auto &model = frame->model();

    // A one-time task is updated in place: there are still two rows, and row 0 is finished.
    EXPECT_TRUE(model.setData(model.index(0, Col::FTgColFinished), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(frame->RowCount(), 2);
    EXPECT_TRUE(model.row(0).Finished);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks where finished = 1")), 1);

    // Finishing the weekly task stores a successor due today+7 and reads the list again. The
    // successor shows only if that date falls in the current month.
    EXPECT_TRUE(model.setData(model.index(1, Col::FTgColFinished), Qt::Checked, Qt::CheckStateRole));
    // Rows beyond the two original tasks can only be successors brought in by the reload.
    const int shownSuccessors = int(frame->model().rows().size()) - 2;
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), 3);
    EXPECT_EQ(shownSuccessors, today().addDays(7) <= to ? 1 : 0) << "the list was read again";
}

TEST_F(TaskFrameTest, DeletingSelectedRowsAsksOnceAndRemovesThem)
{
    for (int i = 0; i < 4; ++i)
        addTask(QStringLiteral("Aufgabe %1").arg(i), today());
    show(tsAll);
    // Three of four rows are selected; deleting accepts several rows, editing needs exactly one.
    selectRows({0, 2, 3});
    EXPECT_TRUE(frame->CanDeleteTask());
    EXPECT_FALSE(frame->CanEditTask(false)) << "editing needs exactly one row";

    // The first confirmation is answered with Abort, so nothing is deleted.
    texts->answers = {mrAbort};
    frame->DeleteSelectedTasks();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), 4);

    // With the answer queue empty the recorder answers OK, and the three selected rows are
    // deleted.
    frame->DeleteSelectedTasks();
    ASSERT_EQ(texts->texts(), (QStringList{"T157", "T157"}));
    // The question offers Abort as its default button.
    EXPECT_EQ(texts->shown.back().defaultButton, mbAbort);
    EXPECT_EQ(titles(*frame), QStringList{"Aufgabe 1"});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), 1);
}

TEST_F(TaskFrameTest, PeriodCaptionAndPrintableRows)
{
    // The caption is the month name followed by the year.
    EXPECT_EQ(TfraTask::PeriodCaption(*tasks, QDate(2026, 3, 1)), QStringLiteral("März 2026"));
    addTask(QStringLiteral("<b>Pumpe</b>"), today());
    show(tsAll);
    // Titles are escaped in the printable HTML.
    EXPECT_TRUE(frame->TasksAsHtml().contains(QStringLiteral("&lt;b&gt;Pumpe")));
}

TEST_F(TaskFrameTest, TheCalendarMarksTheDaysWithOpenTasksDueInTheMonthShown)
{
    // Fixed dates in March 2026 keep these checks independent of today.
    const QDate month(2026, 3, 1);
    addTask(QStringLiteral("Wasserwechsel"), QDate(2026, 3, 7));
    addTask(QStringLiteral("Düngen"), QDate(2026, 3, 7));
    addTask(QStringLiteral("Erledigt"), QDate(2026, 3, 12), true);
    addTask(QStringLiteral("April"), QDate(2026, 4, 2));
    const int other = newTank(QStringLiteral("Keller"));
    addTask(QStringLiteral("Anderes Becken"), QDate(2026, 3, 20), false, 0, other);

    // Marks are bold day formats in the calendar handed to SetCalendar. No Reload is called:
    // setting the period and the tank is enough to mark the days.
    QCalendarWidget calendar;
    calendar.setCurrentPage(month.year(), month.month());
    frame->SetCalendar(&calendar);
    frame->SetPeriod(month, month.addMonths(1).addDays(-1));
    frame->SetTank(tankId);
    auto marked = [&calendar](const QDate &day) {
        return calendar.dateTextFormat(day).fontWeight() == QFont::Bold;
    };
    EXPECT_TRUE(marked(QDate(2026, 3, 7)));
    EXPECT_FALSE(marked(QDate(2026, 3, 12))) << "finished";
    EXPECT_FALSE(marked(QDate(2026, 3, 20))) << "another tank's";
    EXPECT_FALSE(marked(QDate(2026, 4, 2))) << "not the month shown";

    // The next month: the marks follow the page.
    calendar.setCurrentPage(2026, 4);
    // After the page turns, the new period marks April 2 and clears March 7.
    frame->SetPeriod(QDate(2026, 4, 1), QDate(2026, 4, 30));
    EXPECT_TRUE(marked(QDate(2026, 4, 2)));
    EXPECT_FALSE(marked(QDate(2026, 3, 7)));

    // A task typed into the list marks its day at once.
    auto &model = frame->model();
    // A task typed into the input line marks its day without any reload.
    model.setData(model.index(model.taskRowCount(), TfyTaskGridModel::FTgColDate), QDate(2026, 4, 9));
    ASSERT_TRUE(model.setData(model.index(model.taskRowCount(), TfyTaskGridModel::FTgColSubject),
                              QStringLiteral("Neu")));
    EXPECT_TRUE(marked(QDate(2026, 4, 9)));

    // Tank 0 clears every mark.
    frame->SetTank(0);
    EXPECT_FALSE(marked(QDate(2026, 4, 2))) << "no tank, no marks";
}
