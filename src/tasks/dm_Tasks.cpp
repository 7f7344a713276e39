/*
 * Reads and writes tasks and their recurrence rules through named database queries and stored
 * procedures. Reads run in trRead under a read guard. Writes run in trTask or in a transaction the
 * caller passes, so that a task and its recurrence can be written together and committed once. The
 * list and search queries share one reader for task rows. The day and month names for the
 * recurrence choices are built on first use in the program's language. Recurrence writes start
 * their transaction but never end it; the caller commits or rolls back.
 */
#include "tasks/dm_Tasks.h"

#include "texts/fy_Languages.h"

#include <QLocale>

namespace {
// Ids and days of 0 or less go to the database as NULL, so "none" needs no special value.
QVariant nullIfNotPositive(int value)
{
    return value > 0 ? QVariant(value) : QVariant();
}

// An invalid QDate, including a default-constructed one, is sent as NULL.
QVariant dateOrNull(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

/// Rolls the transaction back when the write does not get to its end; the error travels on.
class TWriteScope
{
public:
    explicit TWriteScope(TfyTransaction &transaction)
        : m_transaction(transaction)
    {
        // The transaction starts on construction, so every statement of the scope runs inside it.
        m_transaction.start();
    }
    ~TWriteScope()
    {
        // Rolls back only when finish was never reached, that is, when an exception left the
        // scope.
        if (!m_done && m_transaction.active()) {
            try {
                // A failure of the rollback is swallowed so that it cannot replace the exception
                // already in flight.
                m_transaction.rollback();
            } catch (...) { // the first error is the one to report
            }
        }
    }
    TWriteScope(const TWriteScope &) = delete;
    TWriteScope &operator=(const TWriteScope &) = delete;

    // With commit false the transaction stays open for the caller and is no longer rolled back by
    // the destructor; the caller must end it.
    void finish(bool commit)
    {
        if (commit)
            m_transaction.commit();
        m_done = true;
    }

private:
    TfyTransaction &m_transaction;
    bool m_done = false;
};
} // namespace

// Reading statements are bound to trRead and writing ones to trTask; NewTask, UpdateTask and the
// recurrence writes rebind to the caller's transaction.
TdmTasks::TdmTasks(TfyConnection &dbFinn, QObject *parent)
    : QObject(parent)
    , trRead(dbFinn, QStringLiteral("trTaskRead"))
    , trTask(dbFinn, QStringLiteral("trTask"))
    , qryTask(dbFinn, trRead, QStringLiteral("qryTask"))
    , spNewTask(dbFinn, trTask, QStringLiteral("SP_NEWTASK"))
    , spUpdateTask(dbFinn, trTask, QStringLiteral("SP_UPDATETASK"))
    , spDeleteTask(dbFinn, trTask, QStringLiteral("SP_DELETETASK"))
    , spComputeNextMaturity(dbFinn, trRead, QStringLiteral("SP_COMPUTENEXTMATURITY"))
    , qryRecurrence(dbFinn, trRead, QStringLiteral("qryRecurrence"))
    , sqlInsertRecurrence(dbFinn, trTask, QStringLiteral("sqlInsertRecurrence"))
    , sqlUpdateRecurrence(dbFinn, trTask, QStringLiteral("sqlUpdateRecurrence"))
    , sqlOverdueTask(dbFinn, trRead, QStringLiteral("sqlOverdueTask"))
    , qrySearchTask(dbFinn, trRead, QStringLiteral("qrySearchTask"))
{
    qryTask.setSql(QStringLiteral(
        "select * from sp_gettasks(:in_tank_id, :in_finished, :expired, :from_date, :to_date)"));
    qryRecurrence.setSql(QStringLiteral("select * from recurrence r where r.recurrence_id = :recurrence_id"));
    sqlInsertRecurrence.setSql(
        QStringLiteral(R"(insert into vw_recurrence (type_id, rithm, dayofweek, dayofmonth)
values (:type_id, :rithm, :dayofweek, :dayofmonth)
returning recurrence_id)"));
    sqlUpdateRecurrence.setSql(QStringLiteral(R"(update vw_recurrence r
   set r.type_id = :type_id,
       r.rithm = :rithm,
       r.dayofweek = :dayofweek,
       r.dayofmonth = :dayofmonth
 where r.recurrence_id = :recurrence_id)"));
    sqlOverdueTask.setSql(QStringLiteral("select * from vw_overduetask"));
    qrySearchTask.setSql(QStringLiteral(
        "select * from sp_searchtask(:tank_id, :pattern, :finished, :from_date, :to_date, :search_param)"));
}

void TdmTasks::nameDaysAndMonths() const
{
    // The names follow the program's language, not the machine's, like every other text.
    const QLocale &locale = ProgramLocale();
    // The lists are built once per language and rebuilt only when the program locale differs from
    // the one they were built with.
    if (!m_dayNames.empty() && m_namesLocale == locale)
        return;
    m_namesLocale = locale;
    m_dayNames.clear();
    m_monthNames.clear();
    // Day numbers follow QLocale: 1 is Monday, 7 is Sunday.
    for (int day = 1; day <= 7; ++day)
        m_dayNames.push_back({locale.dayName(day), day});
    // Standalone month names give the form used on its own in a list rather than inside a date.
    for (int month = 1; month <= 12; ++month)
        m_monthNames.push_back({locale.standaloneMonthName(month), month});
}

const std::vector<TNamedNumber> &TdmTasks::DayNames() const
{
    nameDaysAndMonths();
    return m_dayNames;
}

const std::vector<TNamedNumber> &TdmTasks::MonthNames() const
{
    nameDaysAndMonths();
    return m_monthNames;
}

TdmTasks::~TdmTasks() = default;

QString TdmTasks::MonthName(int month) const
{
    // Month 3 reads index 2; anything outside 1..12 gives an empty string.
    return month >= 1 && month <= 12 ? MonthNames()[size_t(month - 1)].Name : QString();
}

std::vector<TTaskRec> TdmTasks::readTasks(TfyQuery &query)
{
    std::vector<TTaskRec> rows;
    // Opens the query itself; the caller's close guard closes it afterwards.
    for (query.open(); !query.eof(); query.next()) {
        TTaskRec r;
        r.TaskId = query.fieldAsInt(QStringLiteral("TASK_ID"));
        r.Title = query.fieldAsString(QStringLiteral("TITLE"));
        r.Comment = query.fieldAsString(QStringLiteral("COMMENT"));
        r.Due = query.fieldAsDate(QStringLiteral("DUE"));
        // These two columns are read only where the query delivers them, otherwise the defaults
        // stay; Finished is true only for the value 1.
        if (query.hasField(QStringLiteral("FINISHED")))
            r.Finished = query.fieldAsInt(QStringLiteral("FINISHED")) == 1;
        if (query.hasField(QStringLiteral("RECURRENCE_ID")))
            r.RecurrenceId = query.fieldAsInt(QStringLiteral("RECURRENCE_ID"));
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<TTaskRec>
TdmTasks::GetTasks(int tankId, int stateFilter, bool expired, const QDate &from, const QDate &to)
{
    TfyReadGuard scope(trRead);
    TfyCloseGuard closer(qryTask);
    qryTask.setParam(QStringLiteral("in_tank_id"), tankId);
    QVariant finished;
    // Any other filter leaves in_finished NULL, so finished and open tasks are both listed.
    if (stateFilter == tsFinishedOnly)
        finished = 1;
    else if (stateFilter == tsOpenOnly)
        finished = 0;
    qryTask.setParam(QStringLiteral("in_finished"), finished);
    qryTask.setParam(QStringLiteral("expired"), expired ? 1 : 0);
    qryTask.setParam(QStringLiteral("from_date"), dateOrNull(from));
    qryTask.setParam(QStringLiteral("to_date"), dateOrNull(to));
    return readTasks(qryTask);
}

int TdmTasks::NewTask(int tankId,
                      const QString &title,
                      const QString &comment,
                      const QDate &due,
                      int recurrenceId,
                      TfyTransaction &transaction,
                      bool commit)
{
    // Binds the procedure to the caller's transaction, so several writes can share it and, with
    // commit false, be committed together by the caller.
    spNewTask.setTransaction(transaction);
    TWriteScope scope(transaction);
    spNewTask.setParam(QStringLiteral("TANK_ID"), tankId);
    spNewTask.setParam(QStringLiteral("TITLE"), title);
    spNewTask.setParam(QStringLiteral("COMMENT"), comment);
    spNewTask.setParam(QStringLiteral("DUE"), dateOrNull(due));
    spNewTask.setParam(QStringLiteral("RECURRENCE_ID"), nullIfNotPositive(recurrenceId));
    spNewTask.execute();
    // The new id is read before the commit, while the procedure's output is still there.
    const int taskId = spNewTask.output(QStringLiteral("TASK_ID")).toInt();
    scope.finish(commit);
    return taskId;
}

void TdmTasks::UpdateTask(int tankId,
                          int taskId,
                          const QString &title,
                          const QString &comment,
                          const QDate &due,
                          int recurrenceId,
                          bool finished,
                          TfyTransaction &transaction,
                          bool commit)
{
    spUpdateTask.setTransaction(transaction);
    TWriteScope scope(transaction);
    spUpdateTask.setParam(QStringLiteral("TANK_ID"), tankId);
    spUpdateTask.setParam(QStringLiteral("TASK_ID"), taskId);
    spUpdateTask.setParam(QStringLiteral("TITLE"), title);
    spUpdateTask.setParam(QStringLiteral("COMMENT"), comment);
    spUpdateTask.setParam(QStringLiteral("DUE"), dateOrNull(due));
    spUpdateTask.setParam(QStringLiteral("FINISHED"), finished ? 1 : 0);
    spUpdateTask.setParam(QStringLiteral("RECURRENCE_ID"), nullIfNotPositive(recurrenceId));
    spUpdateTask.execute();
    scope.finish(commit);
}

void TdmTasks::DeleteTask(int tankId, int taskId)
{
    // Deletes always commit, on trTask, the transaction the procedure was built with.
    TWriteScope scope(trTask);
    spDeleteTask.setParam(QStringLiteral("TANK_ID"), tankId);
    spDeleteTask.setParam(QStringLiteral("TASK_ID"), taskId);
    spDeleteTask.execute();
    scope.finish(true);
}

int TdmTasks::NewRecurrence(int typeId, int rithm, int dayOfWeek, int dayOfMonth, TfyTransaction &transaction)
{
    sqlInsertRecurrence.setTransaction(transaction);
    // Starts the caller's transaction but neither commits nor rolls back: the caller must end it,
    // on error as well.
    transaction.start();
    TfyCloseGuard closer(sqlInsertRecurrence);
    sqlInsertRecurrence.setParam(QStringLiteral("type_id"), typeId);
    sqlInsertRecurrence.setParam(QStringLiteral("rithm"), rithm);
    // Negative days are stored as 0 here, while ComputeNextMaturity sends values below 1 as NULL.
    sqlInsertRecurrence.setParam(QStringLiteral("dayofweek"), std::max(dayOfWeek, 0));
    sqlInsertRecurrence.setParam(QStringLiteral("dayofmonth"), std::max(dayOfMonth, 0));
    sqlInsertRecurrence.execute();
    // The new id comes from the statement's returning clause.
    return sqlInsertRecurrence.fieldAsInt(QStringLiteral("RECURRENCE_ID"));
}

void TdmTasks::UpdateRecurrence(
    int recurrenceId, int typeId, int rithm, int dayOfWeek, int dayOfMonth, TfyTransaction &transaction)
{
    sqlUpdateRecurrence.setTransaction(transaction);
    // As in NewRecurrence, the caller must end the transaction started here.
    transaction.start();
    TfyCloseGuard closer(sqlUpdateRecurrence);
    sqlUpdateRecurrence.setParam(QStringLiteral("recurrence_id"), recurrenceId);
    sqlUpdateRecurrence.setParam(QStringLiteral("type_id"), typeId);
    sqlUpdateRecurrence.setParam(QStringLiteral("rithm"), rithm);
    sqlUpdateRecurrence.setParam(QStringLiteral("dayofweek"), std::max(dayOfWeek, 0));
    sqlUpdateRecurrence.setParam(QStringLiteral("dayofmonth"), std::max(dayOfMonth, 0));
    sqlUpdateRecurrence.execute();
}

bool TdmTasks::GetRecurrence(int recurrenceId, TRecurrenceRec &rec)
{
    TfyReadGuard scope(trRead);
    TfyCloseGuard closer(qryRecurrence);
    qryRecurrence.setParam(QStringLiteral("recurrence_id"), recurrenceId);
    qryRecurrence.open();
    // An unknown id returns false and leaves rec untouched.
    if (qryRecurrence.eof())
        return false;
    rec.RecurrenceId = recurrenceId;
    rec.TypeId = qryRecurrence.fieldAsInt(QStringLiteral("TYPE_ID"));
    rec.Rithm = qryRecurrence.fieldAsInt(QStringLiteral("RITHM"));
    rec.DayOfWeek = qryRecurrence.fieldAsInt(QStringLiteral("DAYOFWEEK"));
    rec.DayOfMonth = qryRecurrence.fieldAsInt(QStringLiteral("DAYOFMONTH"));
    return true;
}

// The argument order puts dayOfMonth before dayOfWeek, unlike the recurrence methods.
QDate TdmTasks::ComputeNextMaturity(
    int typeId, int rithm, int dayOfMonth, int dayOfWeek, const QDate &startDate, const QDate &notBefore)
{
    TfyReadGuard scope(trRead);
    spComputeNextMaturity.setParam(QStringLiteral("START_DATE"), dateOrNull(startDate));
    spComputeNextMaturity.setParam(QStringLiteral("TYPE_ID"), typeId);
    spComputeNextMaturity.setParam(QStringLiteral("RITHM"), rithm);
    spComputeNextMaturity.setParam(QStringLiteral("DAYOFWEEK"), nullIfNotPositive(dayOfWeek));
    spComputeNextMaturity.setParam(QStringLiteral("DAYOFMONTH"), nullIfNotPositive(dayOfMonth));
    spComputeNextMaturity.setParam(QStringLiteral("NOT_BEFORE"), dateOrNull(notBefore));
    spComputeNextMaturity.execute();
    // A NULL result gives an invalid QDate.
    return spComputeNextMaturity.output(QStringLiteral("RES")).toDate();
}

QList<QDate> TdmTasks::GetDueDays(int tankId, const QDate &from, const QDate &to)
{
    QList<QDate> days;
    // Without a tank (id 0 or less) no query is run and the list is empty.
    if (tankId <= 0)
        return days;
    // Only open tasks in the range count, and equal neighbouring dates collapse: due dates 5, 5, 7
    // give 5, 7.
    for (const TTaskRec &task : GetTasks(tankId, tsOpenOnly, false, from, to))
        if (days.isEmpty() || days.last() != task.Due)
            days.append(task.Due); // the procedure lists by due date
    return days;
}

std::vector<TOverdueTaskRec> TdmTasks::GetOverdueTasks()
{
    std::vector<TOverdueTaskRec> rows;
    TfyReadGuard scope(trRead);
    TfyCloseGuard closer(sqlOverdueTask);
    // Each row of the view is one tank with its count of overdue tasks.
    for (sqlOverdueTask.open(); !sqlOverdueTask.eof(); sqlOverdueTask.next()) {
        TOverdueTaskRec r;
        r.TankId = sqlOverdueTask.fieldAsInt(QStringLiteral("TANK_ID"));
        r.TankName = sqlOverdueTask.fieldAsString(QStringLiteral("TANK_NAME"));
        r.TaskCount = sqlOverdueTask.fieldAsInt(QStringLiteral("TASK_COUNT"));
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<TTaskRec> TdmTasks::SearchTasks(
    int tankId, const QString &pattern, int finished, const QDate &from, const QDate &to, int searchParam)
{
    TfyReadGuard scope(trRead);
    TfyCloseGuard closer(qrySearchTask);
    qrySearchTask.setParam(QStringLiteral("tank_id"), tankId);
    qrySearchTask.setParam(QStringLiteral("pattern"), pattern);
    // A negative finished sends NULL, which leaves the state unfiltered; 0 and 1 pass through.
    qrySearchTask.setParam(QStringLiteral("finished"), finished >= 0 ? QVariant(finished) : QVariant());
    qrySearchTask.setParam(QStringLiteral("from_date"), dateOrNull(from));
    qrySearchTask.setParam(QStringLiteral("to_date"), dateOrNull(to));
    qrySearchTask.setParam(QStringLiteral("search_param"), searchParam);
    return readTasks(qrySearchTask);
}
