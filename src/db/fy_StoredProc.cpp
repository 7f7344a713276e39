/*
 * Runs one stored procedure through a query whose "execute procedure" statement is built from the
 * parameter lists the connection reports for that procedure. describe() runs on first need
 * (prepare, the name lists, setParam) and caches the lists and statement until setProcedureName
 * resets them. execute() goes through prepare(), so the statement exists before the query runs.
 */
#include "fy_StoredProc.h"

#include "fy_Connection.h"
#include "fy_DbError.h"

// The stored name is trimmed and upper-cased, so procedureInfo and the error text in setParam use
// one spelling however the caller wrote it.
TfyStoredProc::TfyStoredProc(TfyConnection &connection, TfyTransaction &transaction, QString procedureName)
    : m_connection(connection)
    , m_procedureName(procedureName.trimmed().toUpper())
    , m_query(connection, transaction, procedureName)
{
}

void TfyStoredProc::setProcedureName(const QString &procedureName)
{
    m_procedureName = procedureName.trimmed().toUpper();
    // Clearing the flag and the statement makes the next describe() fetch the new procedure's
    // lists instead of reusing the old ones.
    m_described = false;
    m_inputs.clear();
    m_outputs.clear();
    m_query.setSql({});
}

void TfyStoredProc::describe()
{
    if (m_described)
        return;
    const TfyProcedureInfo &info = m_connection.procedureInfo(m_procedureName);
    m_inputs = info.inputs;
    m_outputs = info.outputs;
    // Quoted names keep the statement exactly what the system tables say.
    QString sql =
        QStringLiteral("execute procedure \"%1\"").arg(QString(m_procedureName).replace('"', "\"\""));
    // Each input gets the placeholder P0, P1, ... by position; two inputs give execute procedure
    // "X"(:P0, :P1). A procedure without inputs gets no parentheses.
    if (!m_inputs.isEmpty()) {
        m_places.clear();
        for (int i = 0; i < m_inputs.size(); ++i)
            m_places << QStringLiteral("P%1").arg(i);
        sql += QStringLiteral("(:") + m_places.join(QStringLiteral(", :")) + QLatin1Char(')');
    }
    m_query.setSql(sql);
    m_described = true;
}

void TfyStoredProc::prepare()
{
    describe();
    m_query.prepare();
}

const QStringList &TfyStoredProc::inputNames()
{
    describe();
    return m_inputs;
}

const QStringList &TfyStoredProc::outputNames()
{
    describe();
    return m_outputs;
}

bool TfyStoredProc::hasInput(const QString &name)
{
    return inputNames().contains(name, Qt::CaseInsensitive);
}

bool TfyStoredProc::hasOutput(const QString &name)
{
    return outputNames().contains(name, Qt::CaseInsensitive);
}

void TfyStoredProc::setParam(const QString &name, const QVariant &value)
{
    describe();
    // indexOf compares exactly, so the upper-cased name must match the listed spelling. Its index
    // picks the placeholder at the same position, so the second input binds P1. An unknown name
    // throws TfyError.
    const qsizetype at = m_inputs.indexOf(name.toUpper());
    if (at < 0)
        throw TfyError(QStringLiteral("%1: parameter %2 not found").arg(m_procedureName, name));
    m_query.setParam(m_places[at], value);
}

void TfyStoredProc::execute()
{
    prepare();
    m_query.execute();
}
