/*
 * Implements a dataset held in memory: readRows pulls every row of the select through a TfyQuery
 * into m_rows, and the query works on that vector from then on. Navigation, editing, insertion and
 * deletion emit Qt signals around each change so a table model can follow. Writes go through
 * m_updateSql, a friend that calls back into setChanged, setCurrentValue and writeFailed. m_state,
 * m_current, m_bof, m_eof, m_modified and m_savedRow are shared by all operations, and most moves
 * end a pending edit through checkBrowseMode. CommitChanges and RollbackChanges finish pending
 * writes with retaining calls and clear m_changed.
 */
#include "fy_IBQuery.h"

#include "fy_Query.h"
#include "fy_Transaction.h"

#include <algorithm>

namespace {
// Clears the changed-flag however the operation ends.
class ChangedReset
{
public:
    explicit ChangedReset(bool &flag)
        : m_flag(flag)
    {
    }
    ~ChangedReset() { m_flag = false; }
    ChangedReset(const ChangedReset &) = delete;
    ChangedReset &operator=(const ChangedReset &) = delete;

private:
    // Holds a reference, so the flag must outlive this guard; it is used only on a member of the
    // query.
    bool &m_flag;
};
} // namespace

TfyIBQuery::TfyIBQuery(TfyConnection &connection,
                       const QString &name,
                       TfyTransaction *externalTransaction,
                       QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_externalTransaction(externalTransaction)
    , m_updateSql(*this)
{
    // The name must be set before transaction() runs on the next line, because the query's own
    // transaction is named "itr_" plus the object name.
    setObjectName(name);
    m_select = std::make_unique<TfyQuery>(connection, transaction(), name);
}

TfyIBQuery::~TfyIBQuery() = default;

TfyTransaction &TfyIBQuery::transaction()
{
    if (m_externalTransaction)
        return *m_externalTransaction;
    // Created on first need and kept for the query's life, so returning from an external
    // transaction reuses the same own transaction.
    if (!m_ownTransaction)
        m_ownTransaction =
            std::make_unique<TfyTransaction>(m_connection, QStringLiteral("itr_") + objectName());
    return *m_ownTransaction;
}

void TfyIBQuery::setExternalTransaction(TfyTransaction *transaction)
{
    m_externalTransaction = transaction;
    m_select->setTransaction(this->transaction());
}

const QString &TfyIBQuery::sql() const
{
    return m_select->sql();
}

void TfyIBQuery::setSql(const QString &sql)
{
    if (isOpen())
        throw TfyError(objectName() + QStringLiteral(": cannot change the statement of an open query"));
    m_select->setSql(sql);
}

void TfyIBQuery::setParam(const QString &name, const QVariant &value)
{
    m_select->setParam(name, value);
}

void TfyIBQuery::requireOpen() const
{
    if (!isOpen())
        throw TfyError(objectName() + QStringLiteral(": the query is not open"));
}

void TfyIBQuery::setState(TfyDataSetState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

// Reads every row first and only then replaces the buffer, so a failed read leaves it as it was.
void TfyIBQuery::readRows(int keepRow)
{
    // Copies the row to look for after the read; a keepRow of -1 or out of range gives an empty
    // row, meaning nothing to restore.
    const Row previous = keepRow >= 0 && keepRow < int(m_rows.size()) ? m_rows[size_t(keepRow)] : Row();
    TfyQuery &q = *m_select;
    q.setTransaction(transaction());
    std::vector<Row> rows;
    QStringList names;
    try {
        q.open();
        for (int i = 0; i < q.fieldCount(); ++i)
            names << q.fieldName(i);
        for (; !q.eof(); q.next()) {
            Row row(size_t(names.size()));
            for (int i = 0; i < names.size(); ++i)
                row[size_t(i)] = q.field(i);
            rows.push_back(std::move(row));
        }
        q.close();
    } catch (...) {
        // The select is closed on failure too, and the error passes on before any signal, so a
        // view sees no reset and the old rows stay.
        q.close();
        throw;
    }

    // The reset pair brackets only the member updates, so a model rebuilds from a complete state.
    emit rowsAboutToBeReset();
    m_fieldNames = names;
    m_fieldIndex.clear();
    // Duplicate names map to their first column: for columns ID and id, fieldIndex("id") gives 0.
    for (int i = 0; i < names.size(); ++i) {
        const QString key = names[i].toUpper();
        if (!m_fieldIndex.contains(key))
            m_fieldIndex.insert(key, i);
    }
    m_rows = std::move(rows);
    m_savedRow.clear();
    m_modified = false;
    setState(TfyDataSetState::Browse);

    // Rows carry no key: the same values are the same row; otherwise keep the position.
    int current = -1;
    // Trace: a refresh with keepRow 5 whose old row is gone from 3 new rows gives min(5, 2) = 2;
    // an open with keepRow -1 gives 0, or -1 when no rows came back.
    if (!previous.empty()) {
        for (size_t i = 0; i < m_rows.size() && current < 0; ++i)
            if (m_rows[i] == previous)
                current = int(i);
        if (current < 0)
            current = std::min(keepRow, int(m_rows.size()) - 1);
    } else if (!m_rows.empty()) {
        current = 0;
    }
    m_current = current;
    // bof holds on the first row or with no row; eof holds only for an empty result.
    m_bof = current <= 0;
    m_eof = m_rows.empty();
    emit rowsReset();
    emit currentRowChanged(m_current);
}

void TfyIBQuery::open()
{
    if (isOpen())
        return;
    readRows(-1);
}

void TfyIBQuery::close()
{
    if (!isOpen())
        return;
    emit rowsAboutToBeReset();
    m_rows.clear();
    m_fieldNames.clear();
    m_fieldIndex.clear();
    m_savedRow.clear();
    m_modified = false;
    m_current = -1;
    m_bof = m_eof = true;
    setState(TfyDataSetState::Inactive);
    emit rowsReset();
    emit currentRowChanged(-1);
}

void TfyIBQuery::refresh()
{
    requireOpen();
    if (!checkBrowseMode())
        return;
    readRows(m_current);
}

void TfyIBQuery::internalRefresh()
{
    if (OnBeforeInternalRefresh)
        OnBeforeInternalRefresh(*this);
    refresh();
}

// Ends any pending edit: a modified row is posted, while an untouched one, a new row too, is
// cancelled, which can remove that row.
bool TfyIBQuery::checkBrowseMode()
{
    if (!editing())
        return true;
    if (m_modified)
        return post();
    cancel();
    return true;
}

void TfyIBQuery::moveTo(int row)
{
    if (row == m_current)
        return;
    m_current = row;
    emit currentRowChanged(row);
}

bool TfyIBQuery::setRowIndex(int row)
{
    requireOpen();
    // The cancel inside checkBrowseMode can shrink the rows, so the range is checked again: with 4
    // rows whose last is an untouched new row, row 3 passes the first test and fails the second.
    if (row < 0 || row >= recordCount() || !checkBrowseMode())
        return false;
    if (row >= recordCount()) // an untouched new row was dropped
        return false;
    m_bof = m_eof = false;
    moveTo(row);
    return true;
}

void TfyIBQuery::first()
{
    requireOpen();
    if (!checkBrowseMode())
        return;
    m_bof = true;
    m_eof = isEmpty();
    moveTo(isEmpty() ? -1 : 0);
}

void TfyIBQuery::last()
{
    requireOpen();
    if (!checkBrowseMode())
        return;
    m_eof = true;
    m_bof = isEmpty();
    // recordCount() - 1 is -1 on an empty dataset, matching what first() does.
    moveTo(recordCount() - 1);
}

void TfyIBQuery::next()
{
    requireOpen();
    if (!checkBrowseMode())
        return;
    // On the last row next does not move; it only sets eof and leaves bof as it was.
    if (m_current + 1 < recordCount()) {
        m_bof = false;
        moveTo(m_current + 1);
    } else {
        m_eof = true;
    }
}

void TfyIBQuery::prior()
{
    requireOpen();
    if (!checkBrowseMode())
        return;
    if (m_current > 0) {
        m_eof = false;
        moveTo(m_current - 1);
    } else {
        m_bof = true;
    }
}

QString TfyIBQuery::fieldName(int column) const
{
    return column >= 0 && column < fieldCount() ? m_fieldNames[column] : QString();
}

int TfyIBQuery::fieldIndex(const QString &name) const
{
    return m_fieldIndex.value(name.toUpper(), -1);
}

QVariant TfyIBQuery::fieldByName(const QString &name) const
{
    const int column = fieldIndex(name);
    if (column < 0)
        throw TfyError(objectName() + QStringLiteral(": Field %1 not found").arg(name));
    return value(m_current, column);
}

QVariant TfyIBQuery::value(int row, int column) const
{
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount())
        return {};
    return m_rows[size_t(row)][size_t(column)];
}

void TfyIBQuery::setFieldByName(const QString &name, const QVariant &value)
{
    const int column = fieldIndex(name);
    if (column < 0)
        throw TfyError(objectName() + QStringLiteral(": Field %1 not found").arg(name));
    if (!editing())
        throw TfyError(objectName() + QStringLiteral(": the query is not in edit or insert state"));
    // While editing, m_current points at the edited or new row, so the index is in range.
    m_rows[size_t(m_current)][size_t(column)] = value;
    m_modified = true;
    emit rowChanged(m_current);
}

void TfyIBQuery::setCurrentValue(int column, const QVariant &value)
{
    // Marks nothing modified and emits no rowChanged; post emits that once the write and re-read
    // are done.
    if (m_current < 0 || column < 0 || column >= fieldCount())
        return;
    m_rows[size_t(m_current)][size_t(column)] = value;
}

bool TfyIBQuery::allow(TfyStateChangeKind kind)
{
    return !OnAllowStateChange || OnAllowStateChange(*this, kind);
}

bool TfyIBQuery::edit()
{
    requireOpen();
    if (editing())
        return true;
    // An empty dataset has no row to edit, so edit starts an insert instead, and
    // OnAllowStateChange is asked about Insert.
    if (isEmpty())
        return insert();
    if (!allow(TfyStateChangeKind::Edit))
        return false;
    // The copy lets cancel restore the row exactly, undoing every setFieldByName.
    m_savedRow = m_rows[size_t(m_current)];
    m_modified = false;
    setState(TfyDataSetState::Edit);
    return true;
}

bool TfyIBQuery::insert()
{
    return startInsert(false);
}

bool TfyIBQuery::append()
{
    return startInsert(true);
}

bool TfyIBQuery::startInsert(bool atEnd)
{
    requireOpen();
    if (!checkBrowseMode() || !allow(TfyStateChangeKind::Insert))
        return false;
    // insert puts the new row at the current index and pushes the current row down; append, or
    // having no current row, puts it at the end. With 3 rows and current 1, insert gives 1 and
    // append gives 3.
    const int row = atEnd || m_current < 0 ? recordCount() : m_current;
    m_currentBeforeInsert = m_current;
    emit rowAboutToBeInserted(row);
    m_rows.insert(m_rows.begin() + row, Row(size_t(fieldCount())));
    emit rowInserted(row);
    m_current = row; // a move even onto the same index: the row there is a new one
    emit currentRowChanged(row);
    m_bof = m_eof = false;
    // A new row starts untouched, so checkBrowseMode would drop it rather than post it.
    m_modified = false;
    setState(TfyDataSetState::Insert);
    return true;
}

bool TfyIBQuery::post()
{
    if (!editing())
        return true;
    const bool inserting = m_state == TfyDataSetState::Insert;
    try {
        m_updateSql.apply(inserting ? TfyUpdateKind::Insert : TfyUpdateKind::Modify);
    } catch (const TfyError &e) {
        // Abort returns false with the row still in editing; any other answer, or no handler,
        // rethrows.
        if (OnPostError && OnPostError(*this, e) == TfyDataAction::Abort)
            return false;
        throw;
    }
    const int row = m_current;
    m_savedRow.clear();
    m_modified = false;
    setState(TfyDataSetState::Browse);
    // The row is written now; a failing re-read must not put it back into editing.
    try {
        m_updateSql.refreshRow();
    } catch (...) {
        // rowChanged is emitted on both paths so a view shows the written row even when the
        // re-read fails.
        emit rowChanged(row);
        throw;
    }
    emit rowChanged(row);
    return true;
}

void TfyIBQuery::cancel()
{
    if (m_state == TfyDataSetState::Edit) {
        m_rows[size_t(m_current)] = m_savedRow;
        m_savedRow.clear();
        m_modified = false;
        setState(TfyDataSetState::Browse);
        emit rowChanged(m_current);
    } else if (m_state == TfyDataSetState::Insert) {
        const int row = m_current;
        emit rowAboutToBeRemoved(row);
        // A cancelled insert removes the new row entirely; nothing of it was written.
        m_rows.erase(m_rows.begin() + row);
        emit rowRemoved(row);
        m_modified = false;
        setState(TfyDataSetState::Browse);
        // Returns to the row that was current before the insert; an insert into an empty dataset
        // comes back to -1, with both flags true.
        const int back = std::min(m_currentBeforeInsert, recordCount() - 1);
        m_current = back;
        emit currentRowChanged(back);
        m_bof = back <= 0;
        m_eof = isEmpty();
    }
}

bool TfyIBQuery::deleteRow()
{
    requireOpen();
    // Deleting an unposted new row only discards it; no procedure runs.
    if (m_state == TfyDataSetState::Insert) {
        cancel();
        return true;
    }
    // A row in edit is cancelled, not posted, before it is deleted.
    cancel();
    if (isEmpty() || !allow(TfyStateChangeKind::Delete))
        return false;
    try {
        m_updateSql.apply(TfyUpdateKind::Delete);
    } catch (const TfyError &e) {
        if (OnDeleteError && OnDeleteError(*this, e) == TfyDataAction::Abort)
            return false;
        throw;
    }
    const int row = m_current;
    emit rowAboutToBeRemoved(row);
    m_rows.erase(m_rows.begin() + row);
    emit rowRemoved(row);
    // Moves to the following row or the new last one: deleting row 2 of 3 gives min(2, 1) = 1, and
    // deleting the only row gives -1.
    m_current = std::min(row, recordCount() - 1);
    emit currentRowChanged(m_current);
    m_eof = isEmpty();
    m_bof = m_current <= 0;
    return true;
}

bool TfyIBQuery::CommitChanges()
{
    // m_changed is cleared on every exit, a throw or a false return included.
    const ChangedReset reset(m_changed);
    // With AutoCommit this block is skipped, so a row still in editing is not posted here.
    if (!m_autoCommit && editing()) {
        if (!post())
            return false;
        if (!isEmpty())
            internalRefresh();
    }
    TfyTransaction &tr = transaction();
    // Commits only when a procedure wrote and the transaction is active.
    if (m_changed && tr.active())
        tr.commitRetaining();
    return true;
}

void TfyIBQuery::RollbackChanges()
{
    rollbackChanges(false);
}

void TfyIBQuery::rollbackChanges(bool keepEditedRow)
{
    const ChangedReset reset(m_changed);
    // keepEditedRow skips both the cancel and the re-read, so the row in editing survives the
    // rollback.
    if (!keepEditedRow && editing())
        cancel();
    TfyTransaction &tr = transaction();
    if (m_changed && tr.active())
        tr.rollbackRetaining();
    if (!keepEditedRow && !isEmpty())
        internalRefresh();
}

// The row that failed to post stays in its editing state, so that the user can mend it; nothing
// of it reached the database.
void TfyIBQuery::writeFailed()
{
    // Passes true only while editing; outside editing this acts like RollbackChanges.
    rollbackChanges(editing());
}
