#pragma once

#include "fy_QryPool.h"
#include "fy_VtNode.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class TfyQuery;

/// What the layered model asks of the tree that shows it: the tree's SQL, parameters, rows and
/// estimates, its log, and the records of its nodes. TfyVtDBTreeView answers through its virtual
/// operations and events.
class TfyVtDBTreeOps
{
public:
    virtual ~TfyVtDBTreeOps();

    virtual QString DoGetNodeLayerSQL(TfyVtNode *ParentNode) = 0;
    virtual void DoInitNodeLayerParams(TfyVtNode *ParentNode, TfyQuery &Query) = 0;
    virtual TfyLayerQuery *DoGetNodeChildQuery(TfyVtNode *Node) = 0;
    virtual void DoSetNodeChildQuery(TfyVtNode *Node, TfyLayerQuery *Query) = 0;
    virtual int DoGetEstNodeChildCount(TfyVtNode *Node) = 0;
    virtual void DoSetEstNodeChildCount(TfyVtNode *Node, int ChildCount) = 0;
    virtual void DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query) = 0;
    virtual QString DoGetRefreshSQL(TfyVtNode *Node) = 0;
    virtual void DoInitRefreshSQLParams(TfyVtNode *Node, TfyQuery &Query) = 0;
    virtual void DoRefreshNodeData(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query) = 0;
    virtual void DoLogMsg(const QString &LogMsg) = 0;
    virtual QString DoGetSupplementarySQL(TfyVtNode *Node) = 0;
    virtual void DoInitSupplementarySQLParams(TfyVtNode *Node, TfyQuery &Query) = 0;
    virtual void DoSupplementaryDatabaseLoad(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query) = 0;
    virtual void RefreshNode(TfyVtNode *Node) = 0;

    /// A new, empty record for a node.
    virtual std::unique_ptr<TfyVtNodeData> NewNodeData() = 0;
    /// What a node that has its row shows in a column for a role.
    virtual QVariant GetNodeData(TfyVtNode *Node, int Column, int Role) = 0;
};

/// A tree of database rows, read layer by layer. A layer (the children of one parent) is one query,
/// opened when its first child is needed and read forward only as far as children are asked for;
/// it is closed when its last row has been read.
///
/// Rows carry an estimated number of children, so a parent shows an expand button, and a layer its
/// full length, before the rows are read. Wrong estimates correct themselves: a layer grows while
/// rows remain after its last child, and children that received no row are deleted at its end.
///
/// Reading happens in data(), while a view paints. The structure is never changed there: growing,
/// deleting and the notice that a row now has children are queued and carried out from the event
/// loop, and they find their nodes again by id. Errors met while reading are queued too, shown
/// once through the error handler, and leave the failing layer closed and the tree usable.
class TfyVtDBTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TfyVtDBTreeModel(TfyVtDBTreeOps &ops, QObject *parent = nullptr);
    ~TfyVtDBTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// A parent can fetch its children when it has a row, an estimate above 0 and none yet.
    bool canFetchMore(const QModelIndex &parent) const override;
    /// Gives the parent as many (unread) children as its estimate says.
    void fetchMore(const QModelIndex &parent) override;

    TQryPool &pool() { return m_pool; }
    void setColumns(int count);

    bool active() const { return m_active; }
    /// A change empties the tree; when active, the root gets one placeholder child whose
    /// initialisation opens the root layer.
    void setActive(bool active);
    /// Empties the tree, closing every layer, and warms the pool with the root layer's SQL.
    void clear();
    /// Releases every node and makes no further calls into the ops: the tree goes away.
    void shutDown();

    /// The open layer below the parent (the root layer for none), opened on demand.
    TfyLayerQuery *treeLayerData(TfyVtNode *parentNode);
    bool hasOpenLayer(TfyVtNode *node);
    void invalidateLayer(TfyVtNode *node);
    void refreshNode(TfyVtNode *node);
    void loadSupplementaryData(TfyVtNode *node);
    /// ROOT_CHILDCOUNT of the root layer's current row while it is open, else 0.
    int rootEstimate() const;

    TfyVtNode *rootNode() const { return m_root.get(); }
    /// The node of an index (the root for an invalid one).
    TfyVtNode *nodeFromIndex(const QModelIndex &index) const;
    QModelIndex indexOfNode(const TfyVtNode *node, int column = 0) const;
    /// The living node with the id, or none.
    TfyVtNode *nodeById(quint64 id) const;
    /// What the node shows in column 0.
    QString caption(TfyVtNode *node) const;
    /// The node's position in the whole tree, counting every node before it.
    int absoluteIndex(const TfyVtNode *node) const;

    /// Reads the node's row unless it has been initialised already.
    void initializeNode(TfyVtNode *node);
    /// Gives a node that has none its estimated children; false when it cannot have any now.
    bool initChildren(TfyVtNode *node);
    /// Adds one unread child at the end.
    void addChild(TfyVtNode *parent);
    /// The first child (of the root for none) with its row read, or none.
    TfyVtNode *firstChild(TfyVtNode *parent);
    /// The next sibling with its row read, or none; a layer that outgrew its estimate grows first.
    TfyVtNode *nextSibling(TfyVtNode *node);
    /// The initialised node after the given one in tree order (the first one for none), or none.
    TfyVtNode *nextInitialized(const TfyVtNode *node) const;

    /// Carries out the queued changes now, unless the tree is being read or changed.
    void processDeferred();
    bool hasDeferred() const { return !m_deferred.empty(); }
    /// Where reading errors go; without one they are shown as a program message.
    void setErrorHandler(std::function<void(const std::exception &)> handler);

signals:
    /// The node's children were dropped to be read again; a view collapses it.
    void childrenDiscarded(const QModelIndex &node);

private:
    struct Deferred
    {
        enum Kind
        {
            Grow,           // parentId: from child count `from` to `to`
            DeleteNeedless, // parentId: delete the children without a row
            KeepOnly,       // parentId, nodeId: an empty layer; its placeholder nodeId goes too
            Changed,        // parentId: rows from..to now show an expand button
            Invalidate,     // parentId: invalidate its layer
            Failure         // error: show it
        };
        Deferred(Kind kind_, quint64 parentId_ = 0, quint64 nodeId_ = 0, int from_ = 0, int to_ = 0)
            : kind(kind_)
            , parentId(parentId_)
            , nodeId(nodeId_)
            , from(from_)
            , to(to_)
        {
        }

        Kind kind;
        quint64 parentId = 0;
        quint64 nodeId = 0;
        int from = 0;
        int to = 0;
        std::exception_ptr error;
    };

    TfyVtNode *childAt(TfyVtNode *parent, int row) const;
    TfyVtNode *existingNode(const QModelIndex &index) const;
    TfyVtNode *settledChild(TfyVtNode *parent, int row);
    bool canFetchChildren(const TfyVtNode *node) const;
    int estimate(TfyVtNode *node) const;
    void log(const QString &text) const;

    void initNodeSafe(TfyVtNode *node);
    void initNode(TfyVtNode *node);
    TfyLayerQuery *openLayer(TfyVtNode *parent);
    void skipToNode(TfyVtNode *parent, TfyVtNode *node, TfyLayerQuery &query);
    void loadRowData(TfyVtNode *node, TfyLayerQuery &query);
    void growLayer(TfyVtNode *parent, TfyVtNode *node);
    bool deleteNeedlessNodes(TfyVtNode *parent, const TfyLayerQuery &query);
    void closeLayer(TfyVtNode *parent, TfyLayerQuery *query);
    void dropLayer(TfyVtNode *parent);
    void failLayer(TfyVtNode *parent, std::exception_ptr error);

    void resetTree(bool placeholder);
    void warmCache();
    void releaseNode(TfyVtNode *node, bool unregister = true);
    void appendChildren(TfyVtNode *parent, int count);
    void removeChildren(TfyVtNode *parent, int first, int last);
    void setChildCount(TfyVtNode *parent, int count);
    void deleteUnloadedChildren(TfyVtNode *parent);
    void childrenRemoved(TfyVtNode *parent);
    void emitRowChanged(TfyVtNode *node);
    TfyQuery &ownQuery(std::unique_ptr<TfyQuery> &query, const QString &name);

    void defer(Deferred op);
    void flushDeferred();
    void report(const std::exception_ptr &error);

    TfyVtDBTreeOps &m_ops;
    TQryPool m_pool;
    TfyLayerQuery *m_rootLayer = nullptr; // lives in the pool
    std::unique_ptr<TfyQuery> m_refreshQuery;
    std::unique_ptr<TfyQuery> m_supplementaryQuery;
    std::unique_ptr<TfyVtNode> m_root;
    mutable quint64 m_lastId = 0;
    mutable QHash<quint64, TfyVtNode *> m_nodes; // open addressing: no allocation per node
    bool m_active = false;
    bool m_shutDown = false;
    int m_columns = 1;
    mutable int m_readDepth = 0; // inside data(): no structural change
    int m_changeDepth = 0;       // inside a structural change of our own
    QString m_layerError;
    std::vector<Deferred> m_deferred;
    bool m_flushPosted = false;
    std::function<void(const std::exception &)> m_errorHandler;
};
