// The task dialog over a real database: refused input with its balloon and nothing stored, the
// next due preview, and rules that are written, rewritten and taken off a task.

#include "db/fy_Query.h"
#include "fy_TasksTestSupport.h"
#include "tasks/frm_ConfigTask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolTip>

#include <functional>

class TaskDialogTest : public TasksTest
{
protected:
    // Creates the dialog for a task of tankId and shows it. SetFreeOnClose(false) keeps the form
    // from being freed on close, so the returned unique_ptr owns it and the test can still read it
    // after accept.
    std::unique_ptr<TfrmConfigTask> open(const TTaskRec &task)
    {
        TfrmConfigTask *form = TfyForm::Create<TfrmConfigTask>(*tasks, tankId, task, QStringLiteral(" Neu"));
        form->SetFreeOnClose(false);
        form->show();
        return std::unique_ptr<TfrmConfigTask>(form);
    }
    std::unique_ptr<TfrmConfigTask> openNew()
    {
        TTaskRec task;
        // A TaskId of -1 opens the dialog for a new task.
        task.TaskId = -1;
        return open(task);
    }
};

TEST_F(TaskDialogTest, RefusedInputShowsItsBalloonAndStoresNothing)
{
    // Each case fills one field wrongly after a valid subject. field names the widget that must
    // get the focus, and label names the QLabel whose text the balloon quotes.
    struct Case
    {
        const char *what;
        std::function<void(TfrmConfigTask &)> enter;
        const char *field;
        const char *label;
    };
    const Case cases[] = {
        {"no subject",
         [](TfrmConfigTask &w) {
             w.edSubject->setText(QStringLiteral("  "));
         },
         "edSubject",
         "lbSubject"},
        {"0 days",
         [](TfrmConfigTask &w) {
             w.chbRecurrent->setChecked(true);
             // Only the day rule is chosen, so the day count keeps its starting value 0.
             w.rbDays->setChecked(true);
         },
         "edDay",
         "lbDay2"},
        {"0 weeks",
         [](TfrmConfigTask &w) {
             w.chbRecurrent->setChecked(true);
             w.rbWeek->setChecked(true);
         },
         "edWeek",
         "lbWeek"},
        {"0 months",
         [](TfrmConfigTask &w) {
             w.chbRecurrent->setChecked(true);
             w.rbMonat1->setChecked(true);
             // A day of month is given, so the month count of 0 is the only fault.
             w.edDays2->setValue(5);
         },
         "edMonat",
         "lbDayInMonth"},
        {"month without a day",
         [](TfrmConfigTask &w) {
             w.chbRecurrent->setChecked(true);
             w.rbMonat1->setChecked(true);
             // A month count is given, so the missing day is the only fault.
             w.edMonat->setValue(2);
         },
         "edDays2",
         "lbDays2"},
        {"no ordinal",
         [](TfrmConfigTask &w) {
             w.chbRecurrent->setChecked(true);
             w.rbMonat2->setChecked(true);
         },
         "edCount",
         "lbInMonth"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto window = openNew();
        window->edSubject->setText(QStringLiteral("Filter reinigen"));
        c.enter(*window);
        // accept refuses the input: the dialog stays visible, the focus moves to the wrong field,
        // and the balloon shows T58 with the label's text as its argument, together with T54.
        window->accept();
        EXPECT_TRUE(window->isVisible());
        ASSERT_NE(window->focusWidget(), nullptr);
        EXPECT_EQ(window->focusWidget()->objectName(), QString::fromLatin1(c.field));
        const auto *label = window->findChild<QLabel *>(QLatin1String(c.label));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("T58:") + label->text()))
            << QToolTip::text().toStdString();
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("T54")));
    }
    // No refused case stored a task or a rule.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from recurrence")), 0);
}

TEST_F(TaskDialogTest, LimitsAndPreview)
{
    auto window = openNew();
    // The spin boxes clip values out of range: the ordinal to at most 4, the day of month to at
    // most 31.
    window->edCount->setValue(9);
    window->edDays2->setValue(40);
    EXPECT_EQ(window->edCount->value(), 4);
    EXPECT_EQ(window->edDays2->value(), 31);
    EXPECT_FALSE(window->rbWeek->isEnabled()) << "rule controls only with a recurrence";

    const QDate sunday(2098, 12, 28); // a start after today, so that only the rule moves it
    window->dpDate->setDate(sunday);
    window->chbRecurrent->setChecked(true);
    EXPECT_TRUE(window->rbWeek->isEnabled());
    window->rbWeek->setChecked(true);
    // A weekly rule of 0 weeks leaves the preview at the start date.
    EXPECT_EQ(window->edNextMaturity->text(), QLocale().toString(sunday, QLocale::ShortFormat)) << "0 weeks";
    window->edWeek->setValue(2);
    // Index 0 is Monday, so the preview moves from Sunday Dec 28 to the first Monday not before
    // it, Dec 29.
    window->cmbDays1->setCurrentIndex(0);
    EXPECT_EQ(window->edNextMaturity->text(), QLocale().toString(QDate(2098, 12, 29), QLocale::ShortFormat));
    // Without a recurrence the preview falls back to the start date.
    window->chbRecurrent->setChecked(false);
    EXPECT_EQ(window->edNextMaturity->text(), QLocale().toString(sunday, QLocale::ShortFormat));
}

TEST_F(TaskDialogTest, RulesAreWrittenRewrittenAndTakenOff)
{
    auto window = openNew();
    window->edSubject->setText(QStringLiteral("Wasserwechsel"));
    window->memComment->setPlainText(QStringLiteral("30 %"));
    window->chbRecurrent->setChecked(true);
    window->rbMonat2->setChecked(true);
    window->edCount->setValue(2);
    window->cmbDays2->setCurrentIndex(5); // Saturday
    window->accept();
    EXPECT_EQ(window->result(), mrOk);
    // Task() returns the record as stored, with the new task and rule ids filled in.
    const TTaskRec saved = window->Task();
    EXPECT_GT(saved.TaskId, 0);
    ASSERT_GT(saved.RecurrenceId, 0);
    TRecurrenceRec rule;
    ASSERT_TRUE(tasks->GetRecurrence(saved.RecurrenceId, rule));
    EXPECT_EQ(rule.TypeId, rtMonthWeekday);
    EXPECT_EQ(rule.Rithm, 2);
    // Combo index 5 is stored as weekday 6, since the combo's data is one higher than its index.
    EXPECT_EQ(rule.DayOfWeek, 6);

    // Reopening the saved task loads its rule back into the controls.
    auto edit = open(saved);
    EXPECT_TRUE(edit->chbRecurrent->isChecked());
    EXPECT_TRUE(edit->rbMonat2->isChecked());
    EXPECT_EQ(edit->edCount->value(), 2);
    EXPECT_EQ(edit->cmbDays2->currentData().toInt(), 6);
    EXPECT_EQ(edit->memComment->toPlainText(), QStringLiteral("30 %"));
    edit->rbDays->setChecked(true);
    edit->edDay->setValue(10);
    // Switching to a 10-day rule rewrites the stored rule under the same id.
    edit->accept();
    ASSERT_TRUE(tasks->GetRecurrence(saved.RecurrenceId, rule));
    EXPECT_EQ(rule.TypeId, rtDays);
    EXPECT_EQ(edit->Task().RecurrenceId, saved.RecurrenceId) << "the rule is rewritten, not replaced";

    auto plain = open(edit->Task());
    plain->chbRecurrent->setChecked(false);
    // Turning recurrence off detaches the rule: the task's recurrence_id becomes NULL and Task()
    // reports 0.
    plain->accept();
    EXPECT_EQ(plain->Task().RecurrenceId, 0);
    EXPECT_TRUE(scalar(QStringLiteral("select recurrence_id from tasks")).isNull());
    EXPECT_EQ(count(QStringLiteral("select count(*) from recurrence")), 1) << "the rule stays stored";
}

TEST_F(TaskDialogTest, ANewFinishedRecurringTaskGetsItsSuccessor)
{
    auto window = openNew();
    window->edSubject->setText(QStringLiteral("Düngen"));
    window->dpDate->setDate(today());
    // Finished and recurring at once: accept stores the finished task plus a successor 3 days
    // later, the first date of the every-3-days series after today.
    window->chbFinished->setChecked(true);
    window->chbRecurrent->setChecked(true);
    window->edDay->setValue(3);
    window->accept();
    EXPECT_TRUE(window->Task().Finished);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks where finished = 1")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select due from tasks where finished = 0")).toDate(),
              today().addDays(3));
}

TEST_F(TaskDialogTest, TheListShowsTheDueDateTheDialogShowed)
{
    struct Case
    {
        const char *what;
        QDate start;
        std::function<void(TfrmConfigTask &)> rule;
    };
    const QDate t = today();
    // Worked example: every 10 days from today-25 runs -25, -15, -5, +5, so the list must show
    // today+5, as the preview did.
    const Case cases[] = {
        {"weekly on Saturday",
         t,
         [](TfrmConfigTask &w) {
             w.rbWeek->setChecked(true);
             w.edWeek->setValue(1);
             w.cmbDays1->setCurrentIndex(5);
         }},
        {"every 10 days from a past start",
         t.addDays(-25),
         [](TfrmConfigTask &w) {
             w.rbDays->setChecked(true);
             w.edDay->setValue(10);
         }},
        {"day 31 of every month",
         t.addDays(3),
         [](TfrmConfigTask &w) {
             w.rbMonat1->setChecked(true);
             w.edMonat->setValue(1);
             w.edDays2->setValue(31);
         }},
        {"no rule", t.addDays(-2), [](TfrmConfigTask &) {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        runScript(QStringLiteral("delete from tasks;"));
        auto window = openNew();
        window->edSubject->setText(QStringLiteral("Filter reinigen"));
        window->dpDate->setDate(c.start);
        // Every case except "no rule" turns recurrence on before its rule is entered.
        window->chbRecurrent->setChecked(QLatin1String(c.what) != QLatin1String("no rule"));
        c.rule(*window);
        // The preview is read before accept so that it can be compared with what the list stores.
        const QString shown = window->edNextMaturity->text();
        window->accept();
        ASSERT_EQ(window->result(), mrOk);

        const auto listed = tasks->GetTasks(tankId, tsAll, true, t.addYears(-1), t.addYears(1));
        ASSERT_EQ(listed.size(), 1u);
        // The stored due date, formatted like the preview, must equal it.
        EXPECT_EQ(QLocale().toString(listed[0].Due, QLocale::ShortFormat), shown);
        EXPECT_EQ(listed[0].Due, window->Task().Due);
        if (window->Task().RecurrenceId > 0) {
            EXPECT_GE(listed[0].Due, t) << "a new series is next due from today on";
            EXPECT_GE(listed[0].Due, c.start);
        } else {
            EXPECT_EQ(listed[0].Due, c.start) << "a task without a rule is due on its date, overdue or not";
        }

        // Opening the stored task again shows and keeps the same date.
        auto edit = open(window->Task());
        EXPECT_EQ(edit->edNextMaturity->text(), shown);
        edit->accept();
        // Accepting the reopened dialog unchanged keeps the stored date.
        EXPECT_EQ(tasks->GetTasks(tankId, tsAll, true, t.addYears(-1), t.addYears(1))[0].Due, listed[0].Due);
    }
}

TEST_F(TaskDialogTest, ATaskOrItsRuleChangedElsewhereIsNotWrittenOverUnasked)
{
    struct Case
    {
        const char *what;
        const char *otherSql; // %1 the task, %2 its rule
        int answer;
        const char *storedTitle;
        int result; // 0 while the dialog stays open
    };
    // Yes writes this dialog's title and closes with OK. No takes the other change and closes with
    // Cancel. Cancel keeps the dialog open with result 0 and writes nothing.
    const Case cases[] = {
        {"task, take theirs",
         "update tasks set title = 'Theirs' where task_id = %1",
         mrNo,
         "Theirs",
         mrCancel},
        {"rule, keep mine", "update recurrence set rithm = 9 where recurrence_id = %2", mrYes, "Meins", mrOk},
        {"task, think again", "update tasks set title = 'Theirs' where task_id = %1", mrCancel, "Theirs", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TTaskRec task;
        task.Title = QStringLiteral("Filter");
        task.Due = today();
        // The task is stored with a 7-day rule, so a change to either the task or its rule can be
        // tried.
        task.RecurrenceId = addRule(rtDays, 7);
        task.TaskId = addTask(task.Title, task.Due, false, task.RecurrenceId);
        auto dialog = open(task);
        dialog->edSubject->setText(QStringLiteral("Meins"));

        // A second connection, committing on its own, changes the stored row while the dialog
        // still holds the old one.
        TfyConnection other(db->params());
        other.connect();
        TfyTransaction otherTr(other);
        TfyQuery change(other, otherTr);
        change.setSql(QString::fromLatin1(c.otherSql).arg(task.TaskId).arg(task.RecurrenceId));
        change.execute();
        otherTr.commit();

        // Only the question asked by this accept is recorded, and it is answered with the case's
        // choice.
        texts->shown.clear();
        texts->answers = {c.answer};
        dialog->accept();
        // Exactly one question is asked, and it names the task by the title the dialog loaded, not
        // the typed one or the other connection's.
        ASSERT_EQ(texts->texts(), QStringList{QStringLiteral("T854:Filter")});
        EXPECT_EQ(dialog->result(), c.result);
        // The stored title shows whose version won.
        EXPECT_EQ(
            scalar(QStringLiteral("select title from tasks where task_id = %1").arg(task.TaskId)).toString(),
            QString::fromLatin1(c.storedTitle));
    }
}
