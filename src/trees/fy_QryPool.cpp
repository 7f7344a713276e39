/*
 * Wraps a prepared layer query that counts the rows it has fetched and knows which node holds it,
 * and a per-tree pool that owns such queries. GetQry hands out an idle query whose SQL matches
 * line by line, creating one when none matches. EnsureCache keeps a stock of prepared queries.
 * Changing the connection or transaction drops every idle query.
 */
#include "fy_QryPool.h"

#include "core/fy_Error.h"
#include "db/fy_Connection.h"
#include "db/fy_Transaction.h"

#include <QStringView>

namespace {

// Texts count as equal when they have the same lines, whatever line breaks separate them.
QList<QStringView> lines(const QString &text)
{
    // Example: "a\r\nb\n" splits into "a", "b" and an empty last line, the same lines as "a\nb\n".
    QList<QStringView> result;
    QStringView rest(text);
    for (;;) {
        const qsizetype cut = rest.indexOf(QLatin1Char('\n'));
        QStringView line = cut < 0 ? rest : rest.left(cut);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        result.append(line);
        if (cut < 0)
            return result;
        rest = rest.mid(cut + 1);
    }
}

} // namespace

TfyLayerQuery::TfyLayerQuery(TfyConnection &connection, TfyTransaction &transaction, const QString &sqlText)
    : m_query(connection, transaction, QStringLiteral("qryLayer"))
{
    m_query.setSql(sqlText);
    m_query.prepare();
    // A column the statement lacks gives -1, which intField answers with 0.
    m_childCountField = m_query.fieldIndex(QStringLiteral("ChildCount"));
    m_rootChildCountField = m_query.fieldIndex(QStringLiteral("ROOT_CHILDCOUNT"));
}

bool TfyLayerQuery::sameSql(const QString &sqlText) const
{
    if (sqlText == m_query.sql())
        return true;
    return lines(sqlText) == lines(m_query.sql());
}

void TfyLayerQuery::execute()
{
    // The count restarts with every open. A first row already fetched counts as 1; an empty result
    // leaves 0.
    m_recordCount = 0;
    m_query.open();
    if (!m_query.eof())
        m_recordCount = 1;
}

bool TfyLayerQuery::next()
{
    if (!m_query.next())
        return false;
    ++m_recordCount;
    return true;
}

void TfyLayerQuery::close()
{
    m_query.close();
}

int TfyLayerQuery::intField(int index) const
{
    if (index < 0 || m_query.eof() || m_query.isNull(index))
        return 0;
    return m_query.field(index).toInt();
}

TQryPool::TQryPool() = default;

TQryPool::~TQryPool() = default;

void TQryPool::SetDB(TfyConnection *db)
{
    if (db == m_db)
        return;
    m_db = db;
    // A transaction of another connection is forgotten; one of the same connection stays.
    if (m_tr && db && &m_tr->connection() != db)
        m_tr = nullptr;
    dropIdle();
}

void TQryPool::SetTR(TfyTransaction *tr)
{
    if (tr == m_tr)
        return;
    m_tr = tr;
    if (tr && !m_db)
        m_db = &tr->connection();
    dropIdle();
}

void TQryPool::SetCacheCount(qint16 count)
{
    // Negative counts are kept as 0, so no idle query is cached.
    m_cacheCount = count < 0 ? qint16(0) : count;
}

std::unique_ptr<TfyLayerQuery> TQryPool::NewQuery(const QString &sqlText) const
{
    if (!m_db || !m_tr)
        throw TfyError(QStringLiteral("The query pool has no database or no transaction."));
    return std::make_unique<TfyLayerQuery>(*m_db, *m_tr, sqlText);
}

void TQryPool::EnsureCache(const QString &sqlText)
{
    // Example: CacheCount 3 with 1 query in the pool adds 2 new queries for the text, whether or
    // not the existing one is in use.
    if (m_cacheCount > Count()) {
        for (int i = Count(); i < m_cacheCount; ++i)
            m_queries.push_back(NewQuery(sqlText));
        return;
    }
    // Trimming runs from the end and skips queries in use, so it can stop above CacheCount when
    // too many are held or open.
    for (int i = Count() - 1; i >= 0 && Count() > m_cacheCount; --i) {
        if (!m_queries[size_t(i)]->inUse())
            m_queries.erase(m_queries.begin() + i);
    }
}

TfyLayerQuery *TQryPool::GetQry(const QString &sqlText)
{
    EnsureCache(sqlText);
    // Queries that EnsureCache has just added for this text are found here.
    for (const auto &query : m_queries) {
        if (!query->inUse() && query->sameSql(sqlText))
            return query.get();
    }
    m_queries.push_back(NewQuery(sqlText));
    return m_queries.back().get();
}

TfyLayerQuery *TQryPool::HeldBy(quint64 nodeId) const
{
    // Id 0 means no holder, so it must not match an idle query.
    if (nodeId == 0)
        return nullptr;
    for (const auto &query : m_queries) {
        if (query->holder() == nodeId)
            return query.get();
    }
    return nullptr;
}

void TQryPool::dropIdle()
{
    // Queries are bound to the connection and transaction they were made with.
    std::erase_if(m_queries, [](const std::unique_ptr<TfyLayerQuery> &q) {
        return !q->inUse();
    });
}
