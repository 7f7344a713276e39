/*
 * Presents database rows as a lazily read Qt tree. Each node's children come from one layer query,
 * a pooled cursor the parent holds while the layer is read. A row slot gets a TfyVtNode only when
 * asked for, and its data only when first shown. Reading a node walks the parent's cursor forward
 * to the node's row, loading every sibling it passes, and closes the layer at its end. Structural
 * changes that reading causes are queued as Deferred entries and applied once no read or change is
 * running. Nodes are also kept by id, so queued entries and callers find them again, or find
 * nothing, after the tree has changed.
 */
#include "fy_VtDBTreeModel.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "core/fy_WaitCursor.h"
#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "db/fy_Transaction.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <algorithm>

namespace {

// TfyError carries its own text; any other exception's what() is read in the local 8-bit encoding.
QString errorText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const TfyError *>(&error))
        return own->text();
    return QString::fromLocal8Bit(error.what());
}

// Raises a depth counter for its scope and lowers it on every exit, exceptions included. While
// m_readDepth or m_changeDepth is above 0, structural work is queued instead of done.
class DepthGuard
{
public:
    explicit DepthGuard(int &depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &m_depth;
};

} // namespace

TfyVtDBTreeOps::~TfyVtDBTreeOps() = default;

TfyVtDBTreeModel::TfyVtDBTreeModel(TfyVtDBTreeOps &ops, QObject *parent)
    : QAbstractItemModel(parent)
    , m_ops(ops)
    , m_root(new TfyVtNode(nullptr, 0, ++m_lastId, nullptr))
{
    // The root is registered like any node, so deferred entries addressed to it by id find it.
    m_nodes.insert(m_root->m_id, m_root.get());
}

TfyVtDBTreeModel::~TfyVtDBTreeModel()
{
    // Nodes first: they close the layer queries that live in the pool.
    m_shutDown = true;
    for (auto &child : m_root->m_children) {
        if (child)
            releaseNode(child.get());
    }
    m_root->m_children.clear();
    dropLayer(m_root.get());
}

// ---- Qt's model interface ---------------------------------------------------------------------

QModelIndex TfyVtDBTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Only column 0 has children; a row beyond the parent's slots gives an invalid index.
    if (row < 0 || column < 0 || column >= m_columns || parent.column() > 0)
        return {};
    TfyVtNode *node = parent.isValid() ? nodeFromIndex(parent) : m_root.get();
    if (!node || row >= node->ChildCount())
        return {};
    // The index carries its parent: a child needs no node of its own until it is read.
    return createIndex(row, column, node);
}

QModelIndex TfyVtDBTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    const auto *node = static_cast<const TfyVtNode *>(child.internalPointer());
    if (!node || node->IsRoot())
        return {};
    // The child's pointer is its parent node. That node's index is rebuilt from its own row and
    // its parent, and a top-level row has the invalid root index as parent.
    return createIndex(node->m_index, 0, node->m_parent);
}

QModelIndex TfyVtDBTreeModel::sibling(int row, int column, const QModelIndex &idx) const
{
    if (!idx.isValid() || row < 0 || column < 0 || column >= m_columns)
        return {};
    auto *node = static_cast<TfyVtNode *>(idx.internalPointer());
    if (row >= node->ChildCount())
        return {};
    return createIndex(row, column, node);
}

int TfyVtDBTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    // existingNode creates no node, so an unread slot counts 0 rows.
    const TfyVtNode *node = parent.isValid() ? existingNode(parent) : m_root.get();
    return node ? node->ChildCount() : 0;
}

int TfyVtDBTreeModel::columnCount(const QModelIndex &) const
{
    return m_columns;
}

bool TfyVtDBTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_root->ChildCount() > 0;
    if (parent.column() > 0)
        return false;
    // Views ask this of every row they lay out; a row not read yet answers without reading.
    const TfyVtNode *node = existingNode(parent);
    // Example: an unread slot answers false. A read node whose row estimated children answers true
    // before any child slot exists.
    return node && (node->ChildCount() > 0 || (node->m_initialized && node->m_hasChildren));
}

QVariant TfyVtDBTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || m_shutDown)
        return {};
    TfyVtNode *node = nodeFromIndex(index);
    if (!node)
        return {};
    DepthGuard reading(m_readDepth);
    // The first data request for a row initialises its node, which moves the layer cursor. Errors
    // go to failLayer instead of out of the paint.
    if (!node->m_initialized)
        const_cast<TfyVtDBTreeModel *>(this)->initNodeSafe(node);
    // A node past the layer's last row, or in a failed layer, stays unloaded and shows nothing
    // until the queued deletion removes it.
    if (!node->m_loaded)
        return {};
    try {
        return m_ops.GetNodeData(node, index.column(), role);
    } catch (...) {
        return {}; // nothing may leave a view's paint
    }
}

Qt::ItemFlags TfyVtDBTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool TfyVtDBTreeModel::canFetchMore(const QModelIndex &parent) const
{
    if (!parent.isValid() || parent.column() > 0)
        return false;
    // Only a read row with a positive estimate and no child slots yet can fetch; the root never
    // fetches this way.
    return canFetchChildren(existingNode(parent));
}

void TfyVtDBTreeModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    TfyVtNode *node = existingNode(parent);
    // The children arrive as empty slots, as many as the estimate; their nodes are made when views
    // ask for them.
    appendChildren(node, estimate(node));
}

// ---- Nodes ------------------------------------------------------------------------------------

TfyVtNode *TfyVtDBTreeModel::childAt(TfyVtNode *parent, int row) const
{
    if (!parent || row < 0 || row >= parent->ChildCount())
        return nullptr;
    std::unique_ptr<TfyVtNode> &slot = parent->m_children[size_t(row)];
    if (!slot) {
        // After shutDown the ops are not asked; a plain TfyVtNodeData stands in, as it does when
        // NewNodeData returns none.
        std::unique_ptr<TfyVtNodeData> data = m_shutDown ? nullptr : m_ops.NewNodeData();
        if (!data)
            data = std::make_unique<TfyVtNodeData>();
        slot.reset(new TfyVtNode(parent, row, ++m_lastId, std::move(data)));
        // Ids only increase, so a stale id finds nothing once its node is gone.
        m_nodes.insert(slot->m_id, slot.get());
    }
    return slot.get();
}

TfyVtNode *TfyVtDBTreeModel::existingNode(const QModelIndex &index) const
{
    if (!index.isValid())
        return m_root.get();
    auto *parent = static_cast<TfyVtNode *>(index.internalPointer());
    if (!parent || index.row() >= parent->ChildCount())
        return nullptr;
    // Unlike nodeFromIndex, this returns null for an unread slot instead of creating its node.
    return parent->m_children[size_t(index.row())].get();
}

TfyVtNode *TfyVtDBTreeModel::nodeFromIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return m_root.get();
    return childAt(static_cast<TfyVtNode *>(index.internalPointer()), index.row());
}

QModelIndex TfyVtDBTreeModel::indexOfNode(const TfyVtNode *node, int column) const
{
    if (!node || node->IsRoot())
        return {};
    return createIndex(node->m_index, column, node->m_parent);
}

TfyVtNode *TfyVtDBTreeModel::nodeById(quint64 id) const
{
    return m_nodes.value(id, nullptr);
}

QString TfyVtDBTreeModel::caption(TfyVtNode *node) const
{
    if (!node || node->IsRoot() || !node->m_loaded || m_shutDown)
        return {};
    return m_ops.GetNodeData(node, 0, Qt::DisplayRole).toString();
}

int TfyVtDBTreeModel::absoluteIndex(const TfyVtNode *node) const
{
    // Every node before it in tree order: its ancestors and all that precedes them among siblings.
    std::function<int(const TfyVtNode *)> subtree = [&](const TfyVtNode *n) {
        int count = 1;
        for (const auto &child : n->m_children)
            count += child ? subtree(child.get()) : 1;
        return count;
    };
    // Example: root children A (holding A0 and one unread slot) and B. For B, A's subtree counts
    // 3, giving 3. For A0, its parent A counts 1, giving 1. Unread slots count one each.
    int result = 0;
    for (const TfyVtNode *n = node; n && !n->IsRoot(); n = n->m_parent) {
        const TfyVtNode *parent = n->m_parent;
        for (int i = 0; i < n->m_index; ++i) {
            const auto &sibling = parent->m_children[size_t(i)];
            result += sibling ? subtree(sibling.get()) : 1;
        }
        if (!parent->IsRoot())
            ++result;
    }
    return result;
}

bool TfyVtDBTreeModel::canFetchChildren(const TfyVtNode *node) const
{
    // A read or structural change in progress blocks fetching, so a view's fetchMore triggered by
    // their signals does nothing.
    if (!node || node->IsRoot() || m_shutDown || m_readDepth > 0 || m_changeDepth > 0)
        return false;
    return node->m_initialized && node->m_loaded && node->m_children.empty() && node->m_hasChildren
           && node->m_layerEnd == TfyVtNode::LayerEnd::None && estimate(const_cast<TfyVtNode *>(node)) > 0;
}

int TfyVtDBTreeModel::estimate(TfyVtNode *node) const
{
    // The root's estimate is ROOT_CHILDCOUNT of the root layer's current row; any other node's
    // estimate comes from the ops.
    if (!node || node->IsRoot())
        return rootEstimate();
    return m_ops.DoGetEstNodeChildCount(node);
}

int TfyVtDBTreeModel::rootEstimate() const
{
    if (!m_rootLayer || !m_rootLayer->isOpen() || m_rootLayer->eof())
        return 0;
    return m_rootLayer->rootChildCount();
}

void TfyVtDBTreeModel::log(const QString &text) const
{
    if (m_shutDown)
        return;
    try {
        m_ops.DoLogMsg(text);
    } catch (...) {
        // A diagnostic line must not break the reading.
    }
}

void TfyVtDBTreeModel::setColumns(int count)
{
    count = std::max(count, 1);
    if (count == m_columns)
        return;
    beginResetModel();
    m_columns = count;
    endResetModel();
}

void TfyVtDBTreeModel::initializeNode(TfyVtNode *node)
{
    if (node && !node->IsRoot() && !node->m_initialized && !m_shutDown)
        initNodeSafe(node);
}

bool TfyVtDBTreeModel::initChildren(TfyVtNode *node)
{
    if (!node || node->IsRoot())
        return false;
    initializeNode(node);
    // Refused when the layer ended or failed, the estimate is 0, or child slots already exist.
    if (!canFetchChildren(node))
        return false;
    appendChildren(node, estimate(node));
    return true;
}

void TfyVtDBTreeModel::addChild(TfyVtNode *parent)
{
    appendChildren(parent ? parent : m_root.get(), 1);
}

TfyVtNode *TfyVtDBTreeModel::firstChild(TfyVtNode *parent)
{
    if (!parent)
        parent = m_root.get();
    // For the root only settledChild runs; reading its first child opens the root layer.
    if (!parent->IsRoot()) {
        initializeNode(parent);
        initChildren(parent);
    }
    return settledChild(parent, 0);
}

TfyVtNode *TfyVtDBTreeModel::nextSibling(TfyVtNode *node)
{
    if (!node || node->IsRoot())
        return nullptr;
    const quint64 parentId = node->m_parent->m_id;
    const int next = node->m_index + 1;
    // Past the last slot, queued Grow entries may add rows. The parent is looked up again by id,
    // since processing the queue may delete it.
    if (next >= node->m_parent->ChildCount())
        processDeferred(); // a layer longer than its estimate grows here
    return settledChild(nodeById(parentId), next);
}

TfyVtNode *TfyVtDBTreeModel::settledChild(TfyVtNode *parent, int row)
{
    // Code walks a settled tree, as it would after the event loop: what reading the child queued
    // (growing the layer, deleting what got no row) happens before the child is handed out.
    TfyVtNode *child = childAt(parent, row);
    if (!child)
        return nullptr;
    const quint64 id = child->m_id;
    initializeNode(child);
    processDeferred();
    // The processed queue may have deleted the child. Only a loaded child is handed out, so a row
    // past the layer's end gives null.
    child = nodeById(id);
    return child && child->m_loaded ? child : nullptr;
}

TfyVtNode *TfyVtDBTreeModel::nextInitialized(const TfyVtNode *node) const
{
    // Depth first over the nodes that exist; a node not initialised has no children.
    const TfyVtNode *current = node ? node : m_root.get();
    auto firstFrom = [](const TfyVtNode *parent, size_t from) -> TfyVtNode * {
        for (size_t i = from; i < parent->m_children.size(); ++i) {
            if (parent->m_children[i])
                return parent->m_children[i].get();
        }
        return nullptr;
    };
    for (;;) {
        TfyVtNode *next = firstFrom(current, 0);
        // With no further child, this climbs to the next sibling of the nearest ancestor that has
        // one; reaching the root ends the walk.
        while (!next && current && !current->IsRoot()) {
            next = firstFrom(current->m_parent, size_t(current->m_index) + 1);
            if (!next)
                current = current->m_parent;
        }
        if (!next)
            return nullptr;
        // A node that is not initialised is passed over but still descended into, which finds
        // nothing and moves on to its siblings.
        if (next->m_initialized)
            return next;
        current = next;
    }
}

// ---- Reading a layer --------------------------------------------------------------------------

void TfyVtDBTreeModel::initNodeSafe(TfyVtNode *node)
{
    try {
        initNode(node);
    } catch (...) {
        // The failure is charged to the parent's layer, which is dropped and marked failed; the
        // error is reported later from the queue.
        failLayer(node->m_parent, std::current_exception());
    }
}

void TfyVtDBTreeModel::initNode(TfyVtNode *node)
{
    // Marked first, so a re-entrant data call for the same row does not read it twice, and a
    // failing read is not retried.
    node->m_initialized = true;
    TfyVtNode *parent = node->m_parent;
    if (parent->m_layerEnd != TfyVtNode::LayerEnd::None) {
        // The layer was read to its end or failed: this child lies beyond its rows.
        defer({Deferred::DeleteNeedless, parent->m_id});
        return;
    }
    TfyLayerQuery *query = treeLayerData(parent);
    // Example: the parameter handler failed, so openLayer returned the query unexecuted.
    if (!query->isOpen())
        throw TfyError(QStringLiteral("InitNode: %1 with closed recordset").arg(absoluteIndex(node)));
    if (query->eof()) {
        // The cursor fetched rows and ran out, yet the layer was not closed: the node is left
        // unloaded and only logged.
        if (query->recordCount() > 0) {
            log(QStringLiteral("Error: EOF and Nodeindex: %1").arg(node->m_index));
            return;
        }
        // An empty layer is closed and marked complete, and the queue later removes every child
        // slot.
        closeLayer(parent, query);
        parent->m_layerEnd = TfyVtNode::LayerEnd::Complete;
        // The node is being initialised: it goes later, with the other children.
        defer({Deferred::KeepOnly, parent->m_id, node->m_id});
        return;
    }
    skipToNode(parent, node, *query);
    // Example: with node 2 and the cursor on the first row (recordCount 1), skipping loads
    // children 0 and 1 and reaches recordCount 3, so the current row is the node's.
    if (!query->eof() && query->recordCount() - 1 == node->m_index) {
        loadRowData(node, *query);
        // The cursor moves past the row at once, so the next sibling finds its own row current.
        query->next();
    }
    if (query->eof()) {
        // At the end, any slots beyond the rows read are queued for deletion, and the query
        // returns to the pool idle.
        deleteNeedlessNodes(parent, *query);
        closeLayer(parent, query);
        parent->m_layerEnd = TfyVtNode::LayerEnd::Complete;
    } else {
        growLayer(parent, node);
    }
}

TfyLayerQuery *TfyVtDBTreeModel::treeLayerData(TfyVtNode *parentNode)
{
    if (!parentNode || parentNode->IsRoot()) {
        if (!m_rootLayer) {
            QElapsedTimer timer;
            timer.start();
            // The root layer is kept in m_rootLayer rather than with a node's data; its estimate
            // is known only once it is open.
            m_rootLayer = openLayer(m_root.get());
            if (!m_rootLayer)
                throw TfyError(QStringLiteral("GetTreeLayerData failed: %1").arg(m_layerError));
            log(QStringLiteral("Opened root - recordset in %1 ms. %2 rootdocs estimated. Cache: %3")
                    .arg(timer.elapsed())
                    .arg(rootEstimate())
                    .arg(m_pool.Count()));
        }
        return m_rootLayer;
    }
    // A child layer is stored through the ops. One already open is reused, so all siblings share
    // one cursor.
    TfyLayerQuery *query = m_ops.DoGetNodeChildQuery(parentNode);
    if (!query) {
        QElapsedTimer timer;
        timer.start();
        query = openLayer(parentNode);
        if (!query)
            throw TfyError(QStringLiteral("GetTreeLayerData failed: %1").arg(m_layerError));
        m_ops.DoSetNodeChildQuery(parentNode, query);
        const qint64 elapsed = timer.elapsed();
        log(QStringLiteral("Opened recordset for %1 in %2 ms. %3 childdocs estimated. Cache: %4")
                .arg(caption(parentNode))
                .arg(elapsed)
                .arg(estimate(parentNode))
                .arg(m_pool.Count()));
    }
    return query;
}

TfyLayerQuery *TfyVtDBTreeModel::openLayer(TfyVtNode *parent)
{
    QString sql;
    try {
        // Failures before execution are not thrown: the text goes to m_layerError and null is
        // returned, which treeLayerData turns into its own error.
        sql = m_ops.DoGetNodeLayerSQL(parent);
    } catch (const std::exception &e) {
        m_layerError = errorText(e);
        log(QStringLiteral("Error in OnGetNodeLayerSQL-Handler: ") + m_layerError);
        return nullptr;
    }
    TfyLayerQuery *query = nullptr;
    try {
        query = m_pool.GetQry(sql);
    } catch (const std::exception &e) {
        m_layerError = errorText(e);
        log(QStringLiteral("Error in GetQry: ") + m_layerError);
        return nullptr;
    }
    // The holder is set before parameters and execution, so the query is neither handed out again
    // nor trimmed meanwhile.
    query->setHolder(parent->m_id);
    try {
        m_ops.DoInitNodeLayerParams(parent, query->query());
    } catch (const std::exception &e) {
        log(QStringLiteral("Error in OnInitNodeLayerParams-Handler: ") + errorText(e));
        return query; // unexecuted: its children report a closed recordset
    }
    try {
        TfyWaitCursor wait;
        query->execute();
    } catch (...) {
        // An execution error frees the query for the pool; the rethrown error reaches
        // initNodeSafe, which fails the layer.
        query->setHolder(0);
        throw;
    }
    return query;
}

void TfyVtDBTreeModel::skipToNode(TfyVtNode *parent, TfyVtNode *node, TfyLayerQuery &query)
{
    if (query.recordCount() >= 1 && query.recordCount() > node->m_index)
        return; // the current row is the node's own, or it was passed already
    // Example: node 3 with recordCount 1 loads children 0, 1 and 2, leaving recordCount 4 with the
    // node's row current.
    TfyVtNode *current = childAt(parent, query.recordCount() - 1);
    const TfyVtNode *lastLoaded = nullptr;
    // Every sibling on the way gets its row, so none of them is read again.
    while (current && !query.eof() && query.recordCount() <= node->m_index) {
        loadRowData(current, query);
        lastLoaded = current;
        current = childAt(parent, current->m_index + 1);
        query.next();
    }
    if (query.eof() && lastLoaded && lastLoaded->m_index < node->m_index)
        node->m_loaded = false; // beyond the last row
}

void TfyVtDBTreeModel::loadRowData(TfyVtNode *node, TfyLayerQuery &query)
{
    // Estimate and row data come from the same current row. A node reached while skipping counts
    // as loaded and initialised too.
    m_ops.DoSetEstNodeChildCount(node, query.childCount());
    m_ops.DoInitNodeRowData(node, query.query());
    node->m_loaded = true;
    node->m_initialized = true;
    if (m_ops.DoGetEstNodeChildCount(node) > 0 && !node->m_hasChildren) {
        node->m_hasChildren = true;
        // A view asked before the row was read and drew no expand button.
        defer({Deferred::Changed, node->m_parent->m_id, 0, node->m_index, node->m_index});
    }
}

void TfyVtDBTreeModel::growLayer(TfyVtNode *parent, TfyVtNode *node)
{
    const int count = parent->ChildCount();
    const int estimated = estimate(parent);
    // Example: the root placeholder (1 slot) with an estimate of 50 queues Grow from 1 to 50. The
    // last of 10 children with an estimate of 8 still queues one more row, since the cursor has
    // rows left.
    int target = count;
    if (parent->IsRoot() && node->m_index == 0)
        target = std::max(target, estimated); // the placeholder opens the root to its estimate
    if (node->m_index == count - 1)
        target = std::max({target, count + 1, estimated}); // rows remain after the last child
    if (target > count)
        defer({Deferred::Grow, parent->m_id, 0, count, target});
}

bool TfyVtDBTreeModel::deleteNeedlessNodes(TfyVtNode *parent, const TfyLayerQuery &query)
{
    // Only when fewer rows were read than the parent has slots.
    if (query.recordCount() >= 0 && query.recordCount() >= parent->ChildCount())
        return false;
    defer({Deferred::DeleteNeedless, parent->m_id});
    return true;
}

void TfyVtDBTreeModel::closeLayer(TfyVtNode *parent, TfyLayerQuery *query)
{
    if (parent->IsRoot())
        log(QStringLiteral("Closed root recordset"));
    else
        log(QStringLiteral("Closed recordset for ") + caption(parent));
    // The query goes back to the pool idle: its holder is cleared, and neither the root nor the
    // node refers to it any more.
    query->close();
    query->setHolder(0);
    if (parent->IsRoot())
        m_rootLayer = nullptr;
    else
        m_ops.DoSetNodeChildQuery(parent, nullptr);
}

void TfyVtDBTreeModel::dropLayer(TfyVtNode *parent)
{
    // Found by holder in the pool, so this works without the ops. Close errors are swallowed, and
    // the ops are not called after shutdown.
    if (TfyLayerQuery *query = m_pool.HeldBy(parent->m_id)) {
        try {
            query->close();
        } catch (...) {
            // Closing a cursor of a lost connection may fail; the query is given up anyway.
        }
        query->setHolder(0);
        if (!parent->IsRoot() && !m_shutDown) {
            try {
                m_ops.DoSetNodeChildQuery(parent, nullptr);
            } catch (...) {
            }
        }
    }
    if (parent->IsRoot())
        m_rootLayer = nullptr;
}

void TfyVtDBTreeModel::failLayer(TfyVtNode *parent, std::exception_ptr error)
{
    dropLayer(parent);
    parent->m_layerEnd = TfyVtNode::LayerEnd::Failed;
    defer({Deferred::DeleteNeedless, parent->m_id});
    // Failure entries are never merged, so each error is reported once, after the structural
    // entries of the same flush.
    Deferred failure(Deferred::Failure);
    failure.error = std::move(error);
    defer(std::move(failure));
}

bool TfyVtDBTreeModel::hasOpenLayer(TfyVtNode *node)
{
    if (!node || node->IsRoot())
        return m_rootLayer != nullptr;
    // After shutDown no child layer counts as open, since the ops are not asked.
    return !m_shutDown && m_ops.DoGetNodeChildQuery(node) != nullptr;
}

// ---- Invalidating, refreshing, clearing -------------------------------------------------------

void TfyVtDBTreeModel::invalidateLayer(TfyVtNode *node)
{
    if (m_shutDown)
        return;
    TfyVtNode *parent = (!node || node->IsRoot()) ? m_root.get() : node;
    const quint64 parentId = parent->m_id;
    // During a read or change the invalidation is queued. Otherwise queued work runs first and the
    // parent is looked up again, since that work may delete it.
    if (m_readDepth > 0 || m_changeDepth > 0) {
        defer({Deferred::Invalidate, parentId});
        return;
    }
    processDeferred();
    parent = nodeById(parentId);
    if (!parent)
        return;

    // The open layer is closed and its query freed, so the next read reopens it from its first
    // row.
    if (hasOpenLayer(parent)) {
        if (parent->IsRoot()) {
            dropLayer(parent);
            log(QStringLiteral("InvalidateLayer: Closed recordset for root"));
        } else {
            TfyLayerQuery *query = m_ops.DoGetNodeChildQuery(parent);
            query->close();
            query->setHolder(0);
            m_ops.DoSetNodeChildQuery(parent, nullptr);
            log(QStringLiteral("InvalidateLayer: Closed recordset for ") + caption(parent));
        }
    }
    parent->m_layerEnd = TfyVtNode::LayerEnd::None;

    if (!parent->IsRoot()) {
        // The row is read again first, and its new estimate decides the child slots. Example: 5
        // slots with an estimate of 3 lose rows 3 and 4. An estimate of 0 removes all slots and
        // the expand mark. Children but no slots give one placeholder slot.
        m_ops.RefreshNode(parent);
        const int estimated = m_ops.DoGetEstNodeChildCount(parent);
        if (estimated != 0 && parent->ChildCount() == 0) {
            parent->m_hasChildren = true;
            appendChildren(parent, 1);
            emitRowChanged(parent);
            return;
        }
        if (estimated < parent->ChildCount())
            removeChildren(parent, std::max(estimated, 0), parent->ChildCount() - 1);
        if (estimated <= 0) {
            parent->m_hasChildren = false;
            emitRowChanged(parent);
            emit childrenDiscarded(indexOfNode(parent));
        }
    }

    // A tree with no node read yet gets exactly one placeholder slot under the root, which the
    // next view request reads.
    if (parent->IsRoot() && !nextInitialized(nullptr)) {
        setChildCount(parent, 1);
        return;
    }

    // Every child read so far is read again from the reopened layer, in order. Their own layers
    // go with their children; a restore of the tree state reopens those that are wanted.
    std::vector<quint64> again;
    for (const auto &slot : parent->m_children) {
        TfyVtNode *child = slot.get();
        if (!child || !child->m_initialized)
            continue;
        dropLayer(child);
        child->m_layerEnd = TfyVtNode::LayerEnd::None;
        child->m_hasChildren = false;
        child->m_initialized = false;
        child->m_loaded = false;
        again.push_back(child->m_id);
    }
    // Grandchildren are removed by id, since each removal emits signals and can change the tree.
    for (quint64 id : again) {
        TfyVtNode *child = nodeById(id);
        if (child && child->ChildCount() > 0) {
            removeChildren(child, 0, child->ChildCount() - 1);
            emit childrenDiscarded(indexOfNode(child));
        }
    }
    // Read again in row order, so the reopened cursor moves forward once through all of them;
    // lastRow bounds the repaint.
    int lastRow = -1;
    for (quint64 id : again) {
        TfyVtNode *child = nodeById(id);
        if (!child)
            continue;
        if (!child->m_initialized)
            initNodeSafe(child);
        lastRow = std::max(lastRow, child->m_index);
    }
    if (lastRow >= 0 && nodeById(parentId))
        emit dataChanged(index(0, 0, indexOfNode(parent)),
                         index(lastRow, m_columns - 1, indexOfNode(parent)));
    processDeferred();
}

TfyQuery &TfyVtDBTreeModel::ownQuery(std::unique_ptr<TfyQuery> &query, const QString &name)
{
    if (!m_pool.DB() || !m_pool.TR())
        throw TfyError(QStringLiteral("The tree has no database or no transaction."));
    // A query of another connection is replaced; one of the same connection only moves to the
    // pool's current transaction.
    if (!query || &query->connection() != m_pool.DB())
        query = std::make_unique<TfyQuery>(*m_pool.DB(), *m_pool.TR(), name);
    else if (&query->transaction() != m_pool.TR())
        query->setTransaction(*m_pool.TR());
    return *query;
}

void TfyVtDBTreeModel::refreshNode(TfyVtNode *node)
{
    if (m_shutDown || !node || node->IsRoot())
        return;
    const QString sql = m_ops.DoGetRefreshSQL(node);
    if (sql.isEmpty())
        return;
    TfyQuery &query = ownQuery(m_refreshQuery, QStringLiteral("qryRefresh"));
    // The text is set only when it differs, so an unchanged statement stays prepared.
    if (query.sql() != sql)
        query.setSql(sql);
    if (!query.prepared())
        query.prepare();
    m_ops.DoInitRefreshSQLParams(node, query);
    try {
        query.execute();
        const int field = query.fieldIndex(QStringLiteral("ChildCount"));
        // A missing ChildCount column leaves the estimate as it is; a null one sets it to 0.
        if (field >= 0 && !query.eof())
            m_ops.DoSetEstNodeChildCount(node, query.isNull(field) ? 0 : query.field(field).toInt());
        m_ops.DoRefreshNodeData(node, node->Data(), query);
    } catch (...) {
        // The query is closed on failure too, so the next refresh starts from a closed cursor.
        query.close();
        throw;
    }
    query.close();
    emitRowChanged(node);
}

void TfyVtDBTreeModel::loadSupplementaryData(TfyVtNode *node)
{
    if (m_shutDown || !node || node->IsRoot())
        return;
    const QString sql = m_ops.DoGetSupplementarySQL(node);
    if (sql.isEmpty())
        return;
    TfyQuery &query = ownQuery(m_supplementaryQuery, QStringLiteral("qrySupplementary"));
    if (query.sql() != sql)
        query.setSql(sql);
    if (!query.prepared())
        query.prepare();
    m_ops.DoInitSupplementarySQLParams(node, query);
    try {
        query.execute();
        m_ops.DoSupplementaryDatabaseLoad(node, node->Data(), query);
    } catch (...) {
        query.close();
        throw;
    }
    query.close();
    emitRowChanged(node);
}

void TfyVtDBTreeModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // The pool is stocked for the root SQL before the reset. An active tree gets one placeholder
    // slot, an inactive one none.
    warmCache();
    resetTree(active);
}

void TfyVtDBTreeModel::clear()
{
    warmCache();
    resetTree(false);
}

void TfyVtDBTreeModel::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true; // from here on the ops, half destroyed already, are not called
    resetTree(false);
    m_deferred.clear();
    m_refreshQuery.reset();
    m_supplementaryQuery.reset();
}

void TfyVtDBTreeModel::warmCache()
{
    // Skipped without a connected database or a transaction; failures are only logged.
    if (m_shutDown || !m_pool.DB() || !m_pool.TR() || !m_pool.DB()->connected())
        return;
    QString sql;
    try {
        sql = m_ops.DoGetNodeLayerSQL(m_root.get());
    } catch (const std::exception &e) {
        log(QStringLiteral("Error in OnGetNodeLayerSQL-Handler: ") + errorText(e));
        return;
    }
    if (sql.trimmed().isEmpty())
        return;
    try {
        m_pool.EnsureCache(sql);
    } catch (const std::exception &e) {
        log(QStringLiteral("Error in GetQry: ") + errorText(e)); // shown when the layer opens
    }
}

void TfyVtDBTreeModel::resetTree(bool placeholder)
{
    DepthGuard changing(m_changeDepth);
    beginResetModel();
    dropLayer(m_root.get()); // the root layer does not outlive its nodes
    // Children are released without unregistering, since m_nodes is cleared as a whole below.
    for (auto &child : m_root->m_children) {
        if (child)
            releaseNode(child.get(), false);
    }
    m_root->m_children.clear();
    // A new id: queued changes for the old nodes find nothing in the new tree.
    m_nodes.clear();
    m_root->m_id = ++m_lastId;
    m_nodes.insert(m_root->m_id, m_root.get());
    m_root->m_layerEnd = TfyVtNode::LayerEnd::None;
    // With a placeholder the root has one unread slot, so a view asks for it and opens the root
    // layer.
    if (placeholder)
        m_root->m_children.resize(1);
    endResetModel();
}

void TfyVtDBTreeModel::releaseNode(TfyVtNode *node, bool unregister)
{
    for (auto &child : node->m_children) {
        if (child)
            releaseNode(child.get(), unregister);
    }
    dropLayer(node);
    if (unregister)
        m_nodes.remove(node->m_id);
}

void TfyVtDBTreeModel::appendChildren(TfyVtNode *parent, int count)
{
    if (count <= 0)
        return;
    const int first = parent->ChildCount();
    {
        DepthGuard changing(m_changeDepth);
        // New rows are empty slots; the change guard makes anything the signals set off wait in
        // the queue.
        beginInsertRows(indexOfNode(parent), first, first + count - 1);
        parent->m_children.resize(size_t(first + count));
        endInsertRows();
    }
}

void TfyVtDBTreeModel::removeChildren(TfyVtNode *parent, int first, int last)
{
    if (first > last || first < 0 || last >= parent->ChildCount())
        return;
    // Removed nodes are moved out and released only after endRemoveRows. Later siblings get their
    // new row numbers, since indexes rely on m_index.
    std::vector<std::unique_ptr<TfyVtNode>> gone;
    {
        DepthGuard changing(m_changeDepth);
        beginRemoveRows(indexOfNode(parent), first, last);
        auto begin = parent->m_children.begin() + first;
        auto end = parent->m_children.begin() + last + 1;
        gone.assign(std::make_move_iterator(begin), std::make_move_iterator(end));
        parent->m_children.erase(begin, end);
        for (size_t i = size_t(first); i < parent->m_children.size(); ++i) {
            if (parent->m_children[i])
                parent->m_children[i]->m_index = int(i);
        }
        endRemoveRows();
        for (auto &node : gone) {
            if (node)
                releaseNode(node.get());
        }
    }
    // Called after the guard ends, so a parent that lost its last child repaints at once unless an
    // outer read or change is running.
    childrenRemoved(parent);
}

void TfyVtDBTreeModel::setChildCount(TfyVtNode *parent, int count)
{
    if (count > parent->ChildCount())
        appendChildren(parent, count - parent->ChildCount());
    else if (count < parent->ChildCount())
        removeChildren(parent, count, parent->ChildCount() - 1);
}

void TfyVtDBTreeModel::deleteUnloadedChildren(TfyVtNode *parent)
{
    log(QStringLiteral("DeleteNeedlessNodes"));
    auto loaded = [parent](int row) {
        const auto &slot = parent->m_children[size_t(row)];
        return slot && slot->m_loaded;
    };
    // Runs of unloaded rows are removed from the end. Example: loaded flags L - - L - remove row
    // 4, then rows 1 to 2; working backwards keeps earlier row numbers valid.
    int last = parent->ChildCount() - 1;
    while (last >= 0) {
        if (loaded(last)) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !loaded(first - 1))
            --first;
        removeChildren(parent, first, last);
        last = first - 1;
    }
}

void TfyVtDBTreeModel::childrenRemoved(TfyVtNode *parent)
{
    if (parent->IsRoot() || parent->ChildCount() > 0 || !parent->m_hasChildren)
        return;
    // An empty or failed layer takes the expand button; a dropped one keeps it when the row says so.
    const bool stillHas =
        parent->m_loaded && parent->m_layerEnd == TfyVtNode::LayerEnd::None && estimate(parent) > 0;
    if (stillHas)
        return;
    parent->m_hasChildren = false;
    emitRowChanged(parent);
}

void TfyVtDBTreeModel::emitRowChanged(TfyVtNode *node)
{
    if (!node || node->IsRoot())
        return;
    // During a read or change, the repaint is queued for the parent's row range.
    if (m_readDepth > 0 || m_changeDepth > 0) {
        defer({Deferred::Changed, node->m_parent->m_id, 0, node->m_index, node->m_index});
        return;
    }
    emit dataChanged(indexOfNode(node, 0), indexOfNode(node, m_columns - 1));
}

// ---- Deferred changes -------------------------------------------------------------------------

void TfyVtDBTreeModel::defer(Deferred op)
{
    for (Deferred &queued : m_deferred) {
        // Entries of equal kind and parent merge: Changed widens the range, DeleteNeedless and
        // Invalidate are kept once, and Grow from the same start takes the larger end. KeepOnly,
        // Failure and Grow from another start are appended.
        if (queued.kind != op.kind || queued.parentId != op.parentId || op.kind == Deferred::Failure)
            continue;
        if (op.kind == Deferred::Changed) {
            queued.from = std::min(queued.from, op.from);
            queued.to = std::max(queued.to, op.to);
            return;
        }
        if (op.kind == Deferred::DeleteNeedless || op.kind == Deferred::Invalidate)
            return;
        if (op.kind == Deferred::Grow && queued.from == op.from) {
            queued.to = std::max(queued.to, op.to);
            return;
        }
    }
    m_deferred.push_back(std::move(op));
    if (!m_flushPosted) {
        m_flushPosted = true;
        QMetaObject::invokeMethod(this, &TfyVtDBTreeModel::flushDeferred, Qt::QueuedConnection);
    }
}

void TfyVtDBTreeModel::processDeferred()
{
    // Flushing may queue more, so it repeats, at most 1000 rounds, and only while no read or
    // change is running.
    for (int round = 0; round < 1000 && !m_deferred.empty() && m_readDepth == 0 && m_changeDepth == 0;
         ++round)
        flushDeferred();
}

void TfyVtDBTreeModel::flushDeferred()
{
    // Cleared first, so entries queued during this flush post a new one.
    m_flushPosted = false;
    if (m_deferred.empty())
        return;
    // Still busy: the flush is posted again for a later turn of the event loop.
    if (m_readDepth > 0 || m_changeDepth > 0) {
        m_flushPosted = true;
        QMetaObject::invokeMethod(this, &TfyVtDBTreeModel::flushDeferred, Qt::QueuedConnection);
        return;
    }
    std::vector<Deferred> ops;
    // Entries added while processing go to the fresh queue, not into this loop.
    ops.swap(m_deferred);
    std::vector<std::exception_ptr> failures;
    for (Deferred &op : ops) {
        if (op.kind == Deferred::Failure) {
            failures.push_back(op.error);
            continue;
        }
        // After shutdown, or once the parent is gone, an entry is dropped; failures are still
        // reported.
        TfyVtNode *parent = m_shutDown ? nullptr : nodeById(op.parentId);
        if (!parent)
            continue;
        switch (op.kind) {
        case Deferred::Grow:
            // A Grow applies only while the parent still has exactly the slot count it had when
            // queued and its layer has not ended.
            if (parent->ChildCount() == op.from && parent->m_layerEnd == TfyVtNode::LayerEnd::None)
                appendChildren(parent, op.to - op.from);
            break;
        case Deferred::DeleteNeedless:
            deleteUnloadedChildren(parent);
            break;
        case Deferred::KeepOnly:
            // Only when the node that queued it still belongs to the parent; all slots, that node
            // included, are then removed.
            if (const TfyVtNode *keep = nodeById(op.nodeId); keep && keep->m_parent == parent) {
                removeChildren(parent, 0, parent->ChildCount() - 1);
                log(QStringLiteral("Empty DataSet - deletion of needless children compleeted"));
            }
            break;
        case Deferred::Changed: {
            // The range is clamped to the current slots, since rows may have gone since.
            const int last = std::min(op.to, parent->ChildCount() - 1);
            if (op.from <= last) {
                const QModelIndex parentIndex = indexOfNode(parent);
                emit dataChanged(index(op.from, 0, parentIndex), index(last, m_columns - 1, parentIndex));
            }
            break;
        }
        case Deferred::Invalidate:
            invalidateLayer(parent);
            break;
        case Deferred::Failure:
            break;
        }
    }
    // Errors are reported after the structural entries, so the tree is settled when a message
    // shows.
    for (const std::exception_ptr &error : failures)
        report(error);
}

void TfyVtDBTreeModel::setErrorHandler(std::function<void(const std::exception &)> handler)
{
    m_errorHandler = std::move(handler);
}

void TfyVtDBTreeModel::report(const std::exception_ptr &error)
{
    try {
        // Rethrowing recovers the exception's type. A non-standard exception reaches only the
        // handler, as "Unknown error".
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        if (m_errorHandler)
            m_errorHandler(e);
        else
            ShowProgramMessage(errorText(e), mtError, {mbOK}, NotInList, 0);
    } catch (...) {
        if (m_errorHandler)
            m_errorHandler(std::runtime_error("Unknown error"));
    }
}
