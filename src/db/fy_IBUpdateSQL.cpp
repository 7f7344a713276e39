/*
 * Writes the current row of an editable query back to the database through one of three borrowed
 * stored procedures, and re-reads that row through a refresh query built on first use. apply()
 * picks the procedure for the change kind and fills its inputs from global values or from fields
 * of the same name. It then runs the procedure on the query's transaction through execute(),
 * copies outputs into matching columns and fires that kind's event. execute() marks the query
 * changed and commits when the query auto-commits; on failure it rolls back retaining and tells
 * the query before rethrowing. refreshRow() copies each returned column that the query also has
 * into the current row.
 */
#include "fy_IBUpdateSQL.h"

#include "fy_GlobalVars.h"
#include "fy_IBQuery.h"
#include "fy_StoredProc.h"
#include "fy_Transaction.h"

namespace {
const QString kInOutPrefix = QStringLiteral("INOUT_");

QVariant nullable(const QVariant &value)
{
    // A null variant of any type becomes an invalid QVariant, which TfyQuery::encode treats as SQL
    // null.
    return value.isNull() ? QVariant() : value;
}
} // namespace

TfyIBUpdateSQL::TfyIBUpdateSQL(TfyIBQuery &query)
    : m_query(query)
{
}

TfyIBUpdateSQL::~TfyIBUpdateSQL() = default;

void TfyIBUpdateSQL::setRefreshSQL(const QString &sql)
{
    m_refreshSQL = sql;
    // The cached refresh query still holds the old text, so it is dropped and rebuilt by the next
    // refreshRow().
    m_refresh.reset();
}

TfyStoredProc *TfyIBUpdateSQL::procedure(TfyUpdateKind kind) const
{
    switch (kind) {
    case TfyUpdateKind::Modify:
        return m_spUpdate;
    case TfyUpdateKind::Insert:
        return m_spInsert;
    case TfyUpdateKind::Delete:
        return m_spDelete;
    }
    return nullptr;
}

void TfyIBUpdateSQL::apply(TfyUpdateKind kind)
{
    TfyStoredProc *sp = procedure(kind);
    if (!sp)
        return;

    // A global value wins over a field of the same name: TANK_ID is the current tank, whatever
    // the row says.
    sp->clearParams();
    for (const QString &name : sp->inputNames()) {
        if (GlobalVarNames().NameExists(name))
            sp->setParam(name, GlobalVarNames().GetIdByName(name));
        else
            sp->setParam(name, nullable(m_query.fieldByName(name)));
    }

    execute(*sp);

    for (const QString &name : sp->outputNames()) {
        // An output named INOUT_QTY fills the QTY column; the prefix test ignores case.
        const QString field =
            name.startsWith(kInOutPrefix, Qt::CaseInsensitive) ? name.mid(kInOutPrefix.size()) : name;
        const int column = m_query.fieldIndex(field);
        if (column >= 0)
            m_query.setCurrentValue(column, sp->output(name));
    }

    const Event &event = kind == TfyUpdateKind::Insert   ? OnDoInsertEvent
                         : kind == TfyUpdateKind::Modify ? OnDoUpdateEvent
                                                         : OnDoDeleteEvent;
    if (event)
        event(*this);
}

void TfyIBUpdateSQL::execute(TfyStoredProc &sp)
{
    TfyTransaction &tr = m_query.transaction();
    sp.setTransaction(tr);
    try {
        sp.prepare();
        sp.execute(); // a lock conflict arrives as its program text already
        m_query.setChanged();
        if (m_query.autoCommit())
            m_query.CommitChanges();
    } catch (...) {
        // The write's own error is the one to report, not one of the clean-up.
        if (m_query.autoCommit() && tr.active()) {
            try {
                tr.rollbackRetaining();
            } catch (...) {
            }
            try {
                m_query.writeFailed();
            } catch (...) {
            }
        }
        throw;
    }
}

bool TfyIBUpdateSQL::refreshRow()
{
    // With no statement, or no current row (index below zero), there is nothing to re-read.
    if (m_refreshSQL.trimmed().isEmpty() || m_query.rowIndex() < 0)
        return false;
    if (!m_refresh) {
        m_refresh = std::make_unique<TfyQuery>(m_query.connection(),
                                               m_query.transaction(),
                                               m_query.objectName() + QStringLiteral(".RefreshSQL"));
        m_refresh->setSql(m_refreshSQL);
    }
    TfyQuery &q = *m_refresh;
    q.setTransaction(m_query.transaction());
    for (const QString &name : q.paramNames())
        q.setParam(name, nullable(m_query.fieldByName(name)));
    bool found = false;
    try {
        q.open();
        // Only the first returned row is used; an empty result leaves the row untouched and
        // returns false.
        found = !q.eof();
        for (int i = 0; found && i < q.fieldCount(); ++i) {
            const int column = m_query.fieldIndex(q.fieldName(i));
            if (column >= 0)
                m_query.setCurrentValue(column, q.field(i));
        }
    } catch (...) {
        q.close();
        throw;
    }
    q.close();
    return found;
}
