#pragma once

#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "db/fy_Transaction.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <vector>

class TfyConnection;

/// Kinds of recurrence rule.
enum TRecurrenceType
{
    rtDays = 1,        // every rithm days
    rtWeeks = 2,       // every rithm weeks on dayofweek
    rtMonthDay = 3,    // every rithm months on dayofmonth
    rtMonthWeekday = 4 // the rithm-th dayofweek of every month
};

/// The state filter of the task list.
enum TTaskStateFilter
{
    tsFinishedOnly = 0,
    tsOpenOnly = 1,
    tsAll = 2
};

/// One task as the list shows it; RecurrenceId 0 is none.
struct TTaskRec
{
    int TaskId = 0;
    QString Title;
    QString Comment;
    QDate Due;
    bool Finished = false;
    int RecurrenceId = 0;
};

/// A recurrence rule; a day the rule does not use is 0.
struct TRecurrenceRec
{
    int RecurrenceId = 0;
    int TypeId = 0;
    int Rithm = 0;
    int DayOfWeek = 0;
    int DayOfMonth = 0;
};

/// A tank with open tasks due before today.
struct TOverdueTaskRec
{
    int TankId = 0;
    QString TankName;
    int TaskCount = 0;
};

/// A name with its number: days 1 (Monday) to 7, months 1 to 12.
struct TNamedNumber
{
    QString Name;
    int Number = 0;
};

/// Every database operation on tasks and their recurrence rules, and the names of days and months
/// the task windows show.
///
/// Transactions: task and rule writes run in trTask or the caller's transaction; a write that is
/// told to commit does so, and any failure rolls the transaction back and is raised again, so
/// that nothing of a failed write remains. Reads run in a short transaction of their own.
class TdmTasks : public QObject
{
    Q_OBJECT

    TfyTransaction trRead; // first: the read components borrow it

public:
    explicit TdmTasks(TfyConnection &dbFinn, QObject *parent = nullptr);
    ~TdmTasks() override;

    /// Tasks of a tank due in the period by state filter; expired adds the open ones due before it.
    std::vector<TTaskRec>
    GetTasks(int tankId, int stateFilter, bool expired, const QDate &from, const QDate &to);
    /// A new task; recurrenceId 0 or less is none. Returns the task id.
    int NewTask(int tankId,
                const QString &title,
                const QString &comment,
                const QDate &due,
                int recurrenceId,
                TfyTransaction &transaction,
                bool commit);
    /// Finishing a recurring task makes the database create its successor.
    void UpdateTask(int tankId,
                    int taskId,
                    const QString &title,
                    const QString &comment,
                    const QDate &due,
                    int recurrenceId,
                    bool finished,
                    TfyTransaction &transaction,
                    bool commit);
    /// Deletes in trTask and commits.
    void DeleteTask(int tankId, int taskId);
    /// Writes a rule in the transaction (started when idle) and returns its id; no commit.
    int NewRecurrence(int typeId, int rithm, int dayOfWeek, int dayOfMonth, TfyTransaction &transaction);
    /// Rewrites a rule in the transaction (started when idle); no commit.
    void UpdateRecurrence(
        int recurrenceId, int typeId, int rithm, int dayOfWeek, int dayOfMonth, TfyTransaction &transaction);
    /// The rule; false when there is none.
    bool GetRecurrence(int recurrenceId, TRecurrenceRec &rec);
    /// The due date of a rule started on startDate: the first date of its series not before
    /// notBefore (invalid: startDate). The database's one rule; days of 0 or less are not given.
    QDate ComputeNextMaturity(int typeId,
                              int rithm,
                              int dayOfMonth,
                              int dayOfWeek,
                              const QDate &startDate,
                              const QDate &notBefore = {});
    /// The days of the period on which open tasks of the tank are due.
    QList<QDate> GetDueDays(int tankId, const QDate &from, const QDate &to);
    /// Tanks with overdue tasks, as vw_overduetask lists them.
    std::vector<TOverdueTaskRec> GetOverdueTasks();
    /// Tasks of a tank due in the period whose title or comment matches (finished: 0 open, 1
    /// finished, -1 all).
    std::vector<TTaskRec> SearchTasks(int tankId,
                                      const QString &pattern,
                                      int finished,
                                      const QDate &from,
                                      const QDate &to,
                                      int searchParam);

    /// Monday to Sunday with the numbers 1 to 7, in the language shown.
    const std::vector<TNamedNumber> &DayNames() const;
    /// January to December with the numbers 1 to 12.
    const std::vector<TNamedNumber> &MonthNames() const;
    /// The name of month 1 to 12; empty otherwise.
    QString MonthName(int month) const;

    TfyTransaction trTask;

private:
    std::vector<TTaskRec> readTasks(TfyQuery &query);

    TfyQuery qryTask;
    TfyStoredProc spNewTask;
    TfyStoredProc spUpdateTask;
    TfyStoredProc spDeleteTask;
    TfyStoredProc spComputeNextMaturity;
    TfyQuery qryRecurrence;
    TfyQuery sqlInsertRecurrence;
    TfyQuery sqlUpdateRecurrence;
    TfyQuery sqlOverdueTask;
    TfyQuery qrySearchTask;
    void nameDaysAndMonths() const;

    // Named again whenever the language shown has changed since.
    mutable QLocale m_namesLocale;
    mutable std::vector<TNamedNumber> m_dayNames;
    mutable std::vector<TNamedNumber> m_monthNames;
};
