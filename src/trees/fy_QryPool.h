#pragma once

#include "db/fy_Query.h"

#include <QString>

#include <memory>
#include <vector>

class TfyConnection;
class TfyTransaction;

/// A prepared cursor of the query pool that counts the rows it has fetched: the current row of a
/// layer belongs to the child whose index is recordCount() - 1.
class TfyLayerQuery
{
public:
    /// Prepares the statement; a statement the server refuses raises its error.
    TfyLayerQuery(TfyConnection &connection, TfyTransaction &transaction, const QString &sqlText);

    TfyQuery &query() { return m_query; }
    const QString &sqlText() const { return m_query.sql(); }
    /// The same text line by line (the same number of lines, each line equal).
    bool sameSql(const QString &sqlText) const;

    /// Opens the cursor and fetches the first row.
    void execute();
    /// Fetches the next row; false at the end.
    bool next();
    void close();
    bool isOpen() const { return m_query.isOpen(); }
    bool eof() const { return m_query.eof(); }
    /// Rows fetched since the cursor was opened; the row at hand counts.
    int recordCount() const { return m_recordCount; }

    /// The ChildCount and ROOT_CHILDCOUNT columns of the current row; 0 without them, at the end
    /// or when null.
    int childCount() const { return intField(m_childCountField); }
    int rootChildCount() const { return intField(m_rootChildCountField); }

    /// The node (by id) whose layer this query is, 0 for none. A held query is neither handed out
    /// nor trimmed, even when a commit elsewhere has closed its cursor under the tree.
    quint64 holder() const { return m_holder; }
    void setHolder(quint64 nodeId) { m_holder = nodeId; }
    bool inUse() const { return m_holder != 0 || isOpen(); }

private:
    int intField(int index) const;

    TfyQuery m_query;
    int m_recordCount = 0;
    int m_childCountField = -1;
    int m_rootChildCountField = -1;
    quint64 m_holder = 0;
};

/// Prepared queries of one tree, matched by SQL text (never by parameters), so that reopening a
/// layer does not prepare again. The pool owns its queries: removing one destroys it. When idle it
/// keeps CacheCount() closed queries; every open layer holds one more.
class TQryPool
{
public:
    TQryPool();
    ~TQryPool();
    TQryPool(const TQryPool &) = delete;
    TQryPool &operator=(const TQryPool &) = delete;

    TfyConnection *DB() const { return m_db; }
    /// Idle queries of another connection are dropped.
    void SetDB(TfyConnection *db);
    TfyTransaction *TR() const { return m_tr; }
    /// Without a database yet, the pool takes the transaction's connection.
    void SetTR(TfyTransaction *tr);

    qint16 CacheCount() const { return m_cacheCount; }
    void SetCacheCount(qint16 count);

    /// A new prepared query for the text, not yet in the pool.
    std::unique_ptr<TfyLayerQuery> NewQuery(const QString &sqlText) const;
    /// Fills the pool up to CacheCount() queries for the text, or trims queries that are not in
    /// use (from the last one) until CacheCount() remain.
    void EnsureCache(const QString &sqlText);
    /// A query for the text that is not in use, added to the pool when there is none.
    TfyLayerQuery *GetQry(const QString &sqlText);
    /// Queries in the pool, open and closed.
    int Count() const { return int(m_queries.size()); }
    TfyLayerQuery *Query(int index) const { return m_queries.at(size_t(index)).get(); }
    /// The query that a node holds as its layer, or none.
    TfyLayerQuery *HeldBy(quint64 nodeId) const;

private:
    void dropIdle();

    TfyConnection *m_db = nullptr;
    TfyTransaction *m_tr = nullptr;
    qint16 m_cacheCount = 0;
    std::vector<std::unique_ptr<TfyLayerQuery>> m_queries;
};
