#pragma once

#include "trees/fy_QryPool.h"
#include "trees/fy_VtDBTreeModel.h"
#include "trees/fy_VtNode.h"

#include <QTreeView>

#include <functional>
#include <vector>

class TfyConnection;
class TfyQuery;
class TfyTransaction;
class TfyVtDBTreeView;

using TGetNodeLayerSQLEvent =
    std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *ParentNode, QString &SqlText)>;
using TInitNodeLayerParamsEvent =
    std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *ParentNode, TfyQuery &Query)>;
using TGetNodeChildQueryEvent = std::function<TfyLayerQuery *(TfyVtDBTreeView *Sender, TfyVtNode *Node)>;
using TSetNodeChildQueryEvent =
    std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *Node, TfyLayerQuery *Query)>;
using TGetEstNodeChildCountEvent = std::function<qint32(TfyVtDBTreeView *Sender, TfyVtNode *Node)>;
using TSetEstNodeChildCountEvent =
    std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *Node, qint32 ChildCount)>;
using TInitNodeRowDataEvent = std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *Node, TfyQuery &Query)>;
using TLogEvent = std::function<void(TfyVtDBTreeView *Sender, const QString &LogMsg)>;
using TGetRefreshSQLEvent = std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *Node, QString &SqlText)>;
using TInitRefreshSQLParamsEvent =
    std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *Node, TfyQuery &Query)>;
using TOnRefreshNodeDataEvent =
    std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query)>;
using TGetSupplementarySQLEvent =
    std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *Node, QString &SqlText)>;
using TInitSupplementarySQLParamsEvent =
    std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *Node, TfyQuery &Query)>;
using TSupplementaryDatabaseLoadEvent =
    std::function<void(TfyVtDBTreeView *Sender, TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query)>;
using TNeedSupplementaryDatabaseLoadEvent = std::function<bool(TfyVtDBTreeView *Sender, TfyVtNode *Node)>;

/// A tree view of database rows, read lazily layer by layer (see TfyVtDBTreeModel). Generic: what
/// knows tables and columns comes from its events or from overriding its virtual operations; a
/// tree that overrides one calls the inherited operation first.
///
/// Every layer query returns a ChildCount column per row (the estimated number of the row's
/// children), and the root layer query also ROOT_CHILDCOUNT (the number of root rows). The base
/// record TfyVtNodeData keeps the node's layer query and its estimate, so a tree needs to override
/// the operations that read and write them only when it keeps them elsewhere.
///
/// All queries use DB and TR. The tree owns its pool of prepared queries, which keeps
/// QryCacheCount closed queries when idle.
class TfyVtDBTreeView : public QTreeView, public TfyVtDBTreeOps
{
    Q_OBJECT

public:
    explicit TfyVtDBTreeView(QWidget *parent = nullptr);
    ~TfyVtDBTreeView() override;

    TfyConnection *DB() const;
    /// Layers of another connection cannot stay: a tree with nodes is cleared first.
    void SetDB(TfyConnection *DB);
    TfyTransaction *TR() const;
    /// Without a database yet, the tree takes the transaction's connection.
    void SetTR(TfyTransaction *TR);
    qint16 QryCacheCount() const;
    void SetQryCacheCount(qint16 Count);
    /// The columns the tree shows (1 unless set).
    void SetColumnCount(int Count);

    bool Active() const;
    /// A change clears the tree; becoming active starts again from one placeholder node.
    virtual void SetActive(bool Value);
    /// Empties the tree.
    virtual void Clear();

    /// The open layer below the parent (the root layer for none), opened on demand.
    TfyLayerQuery *GetTreeLayerData(TfyVtNode *ParentNode);
    /// The node (the root for none) holds a layer query.
    bool HasOpenLayer(TfyVtNode *Node);
    void SaveTreeState(bool SelectedOnly);
    /// Expands and selects the saved nodes; false when one of them no longer exists.
    bool RestoreTreeState();

    /// Closes the node's layer (the root's for none), reads the node again and reads its initialised
    /// children again from the reopened layer.
    virtual void InvalidateLayer(TfyVtNode *Node);
    /// Reads the node's row again through the refresh SQL.
    void RefreshNode(TfyVtNode *Node) override;
    /// Reads the node's supplementary row.
    virtual void LoadSupplementaryData(TfyVtNode *Node);
    /// A new bookmark that identifies the node across a reload.
    virtual TBookmark GetNodeBookmark(TfyVtNode *Node) = 0;
    /// The node a bookmark identifies, or none.
    virtual TfyVtNode *FindNodeByBookmark(const TfyVtNodeData &Bookmark) = 0;

    TfyVtDBTreeModel *DBModel() const { return m_model; }
    TfyVtNode *RootNode() const;
    TfyVtNode *NodeOf(const QModelIndex &Index) const;
    QModelIndex IndexOf(const TfyVtNode *Node, int Column = 0) const;
    /// Navigation that reads what it returns, like the view would: nodes with their row, or none.
    TfyVtNode *GetFirst();
    TfyVtNode *GetFirstChild(TfyVtNode *Node);
    TfyVtNode *GetNextSibling(TfyVtNode *Node);
    /// Initialised nodes in tree order, without reading (the first one for none).
    TfyVtNode *GetNextInitialized(const TfyVtNode *Node) const;
    /// Adds one unread child by code.
    void AddChild(TfyVtNode *Parent);
    QString NodeCaption(TfyVtNode *Node) const;
    bool Expanded(const TfyVtNode *Node) const;
    /// Expanding reads the node's child layer.
    void SetExpanded(TfyVtNode *Node, bool Value);
    bool Selected(const TfyVtNode *Node) const;
    void SetSelected(TfyVtNode *Node, bool Value);
    TfyVtNode *FocusedNode() const;
    void SetFocusedNode(TfyVtNode *Node);
    std::vector<TfyVtNode *> SelectedNodes() const;

    const TBookmarkList &SavedSelection() const { return m_savedSelection; }
    const TBookmarkList &SavedExpansion() const { return m_savedExpansion; }

    TGetNodeLayerSQLEvent OnGetNodeLayerSQL;
    TInitNodeLayerParamsEvent OnInitNodeLayerParams;
    TGetNodeChildQueryEvent OnGetNodeChildQuery;
    TSetNodeChildQueryEvent OnSetNodeChildQuery;
    TGetEstNodeChildCountEvent OnGetEstNodeChildCount;
    TSetEstNodeChildCountEvent OnSetEstNodeChildCountEvent;
    TInitNodeRowDataEvent OnInitNodeRowData;
    TLogEvent OnLogMsg;
    TGetRefreshSQLEvent OnGetRefreshSQL;
    TInitRefreshSQLParamsEvent OnInitRefreshSQLParams;
    TOnRefreshNodeDataEvent OnRefreshNodeData;
    TGetSupplementarySQLEvent OnGetSupplementarySQL;
    TInitSupplementarySQLParamsEvent OnInitSupplementarySQLParams;
    TSupplementaryDatabaseLoadEvent OnSupplementaryDatabaseLoad;
    TNeedSupplementaryDatabaseLoadEvent OnNeedSupplementaryDatabaseLoad;

protected:
    // The numbered operations: each calls its event when one is assigned.
    QString DoGetNodeLayerSQL(TfyVtNode *ParentNode) override;
    void DoInitNodeLayerParams(TfyVtNode *ParentNode, TfyQuery &Query) override;
    TfyLayerQuery *DoGetNodeChildQuery(TfyVtNode *Node) override;
    void DoSetNodeChildQuery(TfyVtNode *Node, TfyLayerQuery *Query) override;
    int DoGetEstNodeChildCount(TfyVtNode *Node) override;
    void DoSetEstNodeChildCount(TfyVtNode *Node, int ChildCount) override;
    /// Copies the current row into the node; the ChildCount column has been stored already.
    void DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query) override;
    QString DoGetRefreshSQL(TfyVtNode *Node) override;
    void DoInitRefreshSQLParams(TfyVtNode *Node, TfyQuery &Query) override;
    void DoRefreshNodeData(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query) override;
    void DoLogMsg(const QString &LogMsg) override;
    virtual bool DoNeedSupplementaryDatabaseLoad(TfyVtNode *Node);
    QString DoGetSupplementarySQL(TfyVtNode *Node) override;
    void DoInitSupplementarySQLParams(TfyVtNode *Node, TfyQuery &Query) override;
    void DoSupplementaryDatabaseLoad(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query) override;

    /// The record of a new node; trees return their own record type.
    std::unique_ptr<TfyVtNodeData> NewNodeData() override;
    /// The text of a node that has its row, in a column.
    virtual QString GetNodeText(TfyVtNode *Node, int Column);
    /// What a node shows for a role; the display role is GetNodeText.
    QVariant GetNodeData(TfyVtNode *Node, int Column, int Role) override;

private:
    void treeSelectionChanged();

    TfyVtDBTreeModel *m_model;
    TBookmarkList m_savedSelection;
    TBookmarkList m_savedExpansion;
};
