/*
 * Wraps a TfyVtDBTreeModel, created in the constructor, and forwards nearly every public call to
 * it: connection, transaction, query cache, activation, layer reads and navigation. The model
 * calls back into the view through the overridden Do* operations. Each operation runs its assigned
 * event, or else falls back to the node's base record, which holds the child query and the
 * child-count estimate. Selection, expansion and focus stay with QTreeView and its selection
 * model, and NodeOf and IndexOf convert between nodes and indexes. SaveTreeState collects
 * bookmarks that RestoreTreeState later resolves with FindNodeByBookmark, and each selection
 * change asks whether the selected nodes need a supplementary load.
 */
#include "fy_VtDBTreeView.h"

#include "db/fy_Connection.h"
#include "db/fy_Transaction.h"
#include "ui/fy_Application.h"

#include <QHeaderView>
#include <QItemSelectionModel>

TfyVtDBTreeView::TfyVtDBTreeView(QWidget *parent)
    : QTreeView(parent)
    , m_model(new TfyVtDBTreeModel(*this, this))
{
    setUniformRowHeights(true); // lets the view size 100,000 rows without asking each of them
    setHeaderHidden(true);
    // The selection model exists only after setModel, so the selectionChanged connection further
    // down must come after this line.
    setModel(m_model);
    // Exceptions the model reports while reading layers are shown through the application's
    // exception display.
    m_model->setErrorHandler([](const std::exception &error) {
        TfyApplication::ShowException(error);
    });
    // When the model throws away a node's children, the view collapses that node so it does not
    // stay expanded over children that are gone.
    connect(m_model, &TfyVtDBTreeModel::childrenDiscarded, this, [this](const QModelIndex &index) {
        collapse(index);
    });
    // The signal's arguments are ignored: treeSelectionChanged reads the whole current selection
    // again.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        treeSelectionChanged();
    });
}

TfyVtDBTreeView::~TfyVtDBTreeView()
{
    // The nodes go first and close their layers; the pool and its queries follow with the model.
    m_model->shutDown();
}

TfyConnection *TfyVtDBTreeView::DB() const
{
    return m_model->pool().DB();
}

// Setting the same connection again is a no-op and keeps the tree. A different one first empties a
// tree that has nodes, so no node keeps a layer query from the old connection.
void TfyVtDBTreeView::SetDB(TfyConnection *DB)
{
    if (DB == m_model->pool().DB())
        return;
    if (m_model->rootNode()->ChildCount() > 0)
        m_model->clear();
    m_model->pool().SetDB(DB);
}

TfyTransaction *TfyVtDBTreeView::TR() const
{
    return m_model->pool().TR();
}

// Same rule as SetDB: an unchanged transaction keeps the tree, and a new one clears a tree that
// has nodes before the pool takes it.
void TfyVtDBTreeView::SetTR(TfyTransaction *TR)
{
    if (TR == m_model->pool().TR())
        return;
    if (m_model->rootNode()->ChildCount() > 0)
        m_model->clear();
    m_model->pool().SetTR(TR);
}

qint16 TfyVtDBTreeView::QryCacheCount() const
{
    return m_model->pool().CacheCount();
}

void TfyVtDBTreeView::SetQryCacheCount(qint16 Count)
{
    m_model->pool().SetCacheCount(Count);
}

void TfyVtDBTreeView::SetColumnCount(int Count)
{
    m_model->setColumns(Count);
}

bool TfyVtDBTreeView::Active() const
{
    return m_model->active();
}

void TfyVtDBTreeView::SetActive(bool Value)
{
    m_model->setActive(Value);
}

void TfyVtDBTreeView::Clear()
{
    m_model->clear();
}

TfyLayerQuery *TfyVtDBTreeView::GetTreeLayerData(TfyVtNode *ParentNode)
{
    return m_model->treeLayerData(ParentNode);
}

bool TfyVtDBTreeView::HasOpenLayer(TfyVtNode *Node)
{
    return m_model->hasOpenLayer(Node);
}

void TfyVtDBTreeView::SaveTreeState(bool SelectedOnly)
{
    // Any earlier saved state is dropped, so each save replaces the last one instead of adding to
    // it.
    m_savedSelection.clear();
    m_savedExpansion.clear();
    // With SelectedOnly, only the selection is saved and the expansion list stays empty, so a
    // later restore expands nothing.
    if (SelectedOnly) {
        for (TfyVtNode *node : SelectedNodes())
            m_savedSelection.push_back(GetNodeBookmark(node));
        return;
    }
    // Only initialised nodes are visited, so saving reads no layer. The walk is in tree order, so
    // parents land in m_savedExpansion before their children.
    for (TfyVtNode *node = GetNextInitialized(nullptr); node; node = GetNextInitialized(node)) {
        if (Expanded(node))
            m_savedExpansion.push_back(GetNodeBookmark(node));
        if (Selected(node))
            m_savedSelection.push_back(GetNodeBookmark(node));
    }
}

// Expansion is restored before selection, so the layers under expanded parents are read before
// selected nodes inside them are looked up. Both lists are emptied at the end, so a second call
// without a new save does nothing and returns true.
bool TfyVtDBTreeView::RestoreTreeState()
{
    bool result = true;
    // In tree order: a parent is expanded, and its layer read, before its children are looked for.
    for (const TBookmark &bookmark : m_savedExpansion) {
        // The list holds owning pointers, and the lookup takes the record itself.
        if (TfyVtNode *node = FindNodeByBookmark(*bookmark))
            SetExpanded(node, true);
        else
            result = false;
    }
    // The current selection is replaced only when something was saved; with an empty saved
    // selection, the user's selection stays as it is.
    if (!m_savedSelection.empty())
        selectionModel()->clearSelection();
    for (const TBookmark &bookmark : m_savedSelection) {
        if (TfyVtNode *node = FindNodeByBookmark(*bookmark)) {
            SetSelected(node, true);
            // Each found node becomes current in turn, so the last one found in saved order ends
            // up focused.
            SetFocusedNode(node);
        } else {
            result = false;
        }
    }
    m_savedSelection.clear();
    m_savedExpansion.clear();
    return result;
}

void TfyVtDBTreeView::InvalidateLayer(TfyVtNode *Node)
{
    m_model->invalidateLayer(Node);
}

void TfyVtDBTreeView::RefreshNode(TfyVtNode *Node)
{
    m_model->refreshNode(Node);
}

void TfyVtDBTreeView::LoadSupplementaryData(TfyVtNode *Node)
{
    m_model->loadSupplementaryData(Node);
}

TfyVtNode *TfyVtDBTreeView::RootNode() const
{
    return m_model->rootNode();
}

TfyVtNode *TfyVtDBTreeView::NodeOf(const QModelIndex &Index) const
{
    // An invalid index, or one from another model, gives nullptr and never reaches nodeFromIndex.
    if (!Index.isValid() || Index.model() != m_model)
        return nullptr;
    return m_model->nodeFromIndex(Index);
}

QModelIndex TfyVtDBTreeView::IndexOf(const TfyVtNode *Node, int Column) const
{
    return m_model->indexOfNode(Node, Column);
}

TfyVtNode *TfyVtDBTreeView::GetFirst()
{
    return m_model->firstChild(nullptr);
}

TfyVtNode *TfyVtDBTreeView::GetFirstChild(TfyVtNode *Node)
{
    return m_model->firstChild(Node);
}

TfyVtNode *TfyVtDBTreeView::GetNextSibling(TfyVtNode *Node)
{
    return m_model->nextSibling(Node);
}

TfyVtNode *TfyVtDBTreeView::GetNextInitialized(const TfyVtNode *Node) const
{
    return m_model->nextInitialized(Node);
}

void TfyVtDBTreeView::AddChild(TfyVtNode *Parent)
{
    m_model->addChild(Parent);
}

QString TfyVtDBTreeView::NodeCaption(TfyVtNode *Node) const
{
    return m_model->caption(Node);
}

bool TfyVtDBTreeView::Expanded(const TfyVtNode *Node) const
{
    // The invisible root has no row in the view, so it is never reported as expanded; a null node
    // gives false too.
    return Node && !Node->IsRoot() && isExpanded(IndexOf(Node));
}

void TfyVtDBTreeView::SetExpanded(TfyVtNode *Node, bool Value)
{
    if (!Node || Node->IsRoot())
        return;
    if (Value) {
        // The view fetches on expanding only what it shows; from code the layer must be there.
        m_model->initChildren(Node);
        // Expanding comes after initChildren, so the view finds the child layer already in place.
        expand(IndexOf(Node));
    } else {
        collapse(IndexOf(Node));
    }
}

bool TfyVtDBTreeView::Selected(const TfyVtNode *Node) const
{
    return Node && !Node->IsRoot() && selectionModel()->isSelected(IndexOf(Node));
}

void TfyVtDBTreeView::SetSelected(TfyVtNode *Node, bool Value)
{
    if (!Node || Node->IsRoot())
        return;
    // Rows selects every column of the node's row. SelectedNodes depends on this, because
    // selectedRows returns only rows whose columns are all selected.
    selectionModel()->select(IndexOf(Node),
                             (Value ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                 | QItemSelectionModel::Rows);
}

TfyVtNode *TfyVtDBTreeView::FocusedNode() const
{
    return NodeOf(currentIndex());
}

void TfyVtDBTreeView::SetFocusedNode(TfyVtNode *Node)
{
    // NoUpdate moves the focus without touching the selection, so focusing during RestoreTreeState
    // does not drop nodes selected just before.
    selectionModel()->setCurrentIndex(IndexOf(Node), QItemSelectionModel::NoUpdate);
}

std::vector<TfyVtNode *> TfyVtDBTreeView::SelectedNodes() const
{
    std::vector<TfyVtNode *> nodes;
    // The selection model returns rows in the order they were selected, not in tree order, hence
    // the sort below.
    const QModelIndexList rows = selectionModel()->selectedRows();
    for (const QModelIndex &row : rows) {
        if (TfyVtNode *node = NodeOf(row))
            nodes.push_back(node);
    }
    // In tree order, as a walk over the tree would meet them.
    std::sort(nodes.begin(), nodes.end(), [this](const TfyVtNode *a, const TfyVtNode *b) {
        // The model's absolute index is compared for each pair, so a selection of n rows costs
        // about n log n such lookups.
        return m_model->absoluteIndex(a) < m_model->absoluteIndex(b);
    });
    return nodes;
}

void TfyVtDBTreeView::treeSelectionChanged()
{
    // Every selected node is asked again on each change, including ones loaded before. Whether a
    // load repeats depends only on DoNeedSupplementaryDatabaseLoad, which gives false when no
    // event is assigned.
    for (TfyVtNode *node : SelectedNodes()) {
        if (DoNeedSupplementaryDatabaseLoad(node))
            LoadSupplementaryData(node);
    }
}

// ---- The numbered operations ------------------------------------------------------------------

QString TfyVtDBTreeView::DoGetNodeLayerSQL(TfyVtNode *ParentNode)
{
    // With no event assigned, the SQL text stays empty.
    QString sqlText;
    if (OnGetNodeLayerSQL)
        OnGetNodeLayerSQL(this, ParentNode, sqlText);
    return sqlText;
}

void TfyVtDBTreeView::DoInitNodeLayerParams(TfyVtNode *ParentNode, TfyQuery &Query)
{
    if (OnInitNodeLayerParams)
        OnInitNodeLayerParams(this, ParentNode, Query);
}

TfyLayerQuery *TfyVtDBTreeView::DoGetNodeChildQuery(TfyVtNode *Node)
{
    if (OnGetNodeChildQuery)
        return OnGetNodeChildQuery(this, Node);
    // The event, when assigned, replaces the record entirely. A null node, or one without a record
    // such as the root, gives nullptr.
    return Node && Node->Data() ? Node->Data()->childQuery : nullptr;
}

void TfyVtDBTreeView::DoSetNodeChildQuery(TfyVtNode *Node, TfyLayerQuery *Query)
{
    // With the event assigned, the record's childQuery is not written; DoGetNodeChildQuery reads
    // the record only when its own event is absent.
    if (OnSetNodeChildQuery)
        OnSetNodeChildQuery(this, Node, Query);
    else if (Node && Node->Data())
        Node->Data()->childQuery = Query;
}

int TfyVtDBTreeView::DoGetEstNodeChildCount(TfyVtNode *Node)
{
    if (OnGetEstNodeChildCount)
        return OnGetEstNodeChildCount(this, Node);
    // Without an event, a null node or one without a record estimates 0 children.
    return Node && Node->Data() ? Node->Data()->childCount : 0;
}

void TfyVtDBTreeView::DoSetEstNodeChildCount(TfyVtNode *Node, int ChildCount)
{
    // Like DoSetNodeChildQuery: an assigned event takes the value, and the record is written only
    // when no event is set.
    if (OnSetEstNodeChildCountEvent)
        OnSetEstNodeChildCountEvent(this, Node, ChildCount);
    else if (Node && Node->Data())
        Node->Data()->childCount = ChildCount;
}

void TfyVtDBTreeView::DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query)
{
    if (OnInitNodeRowData)
        OnInitNodeRowData(this, Node, Query);
}

QString TfyVtDBTreeView::DoGetRefreshSQL(TfyVtNode *Node)
{
    QString sqlText;
    if (OnGetRefreshSQL)
        OnGetRefreshSQL(this, Node, sqlText);
    return sqlText;
}

void TfyVtDBTreeView::DoInitRefreshSQLParams(TfyVtNode *Node, TfyQuery &Query)
{
    if (OnInitRefreshSQLParams)
        OnInitRefreshSQLParams(this, Node, Query);
}

void TfyVtDBTreeView::DoRefreshNodeData(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query)
{
    if (OnRefreshNodeData)
        OnRefreshNodeData(this, Node, NodeData, Query);
}

void TfyVtDBTreeView::DoLogMsg(const QString &LogMsg)
{
    if (OnLogMsg)
        OnLogMsg(this, LogMsg);
}

bool TfyVtDBTreeView::DoNeedSupplementaryDatabaseLoad(TfyVtNode *Node)
{
    // With no event, no node ever needs a supplementary load.
    return OnNeedSupplementaryDatabaseLoad ? OnNeedSupplementaryDatabaseLoad(this, Node) : false;
}

QString TfyVtDBTreeView::DoGetSupplementarySQL(TfyVtNode *Node)
{
    QString sqlText;
    if (OnGetSupplementarySQL)
        OnGetSupplementarySQL(this, Node, sqlText);
    return sqlText;
}

void TfyVtDBTreeView::DoInitSupplementarySQLParams(TfyVtNode *Node, TfyQuery &Query)
{
    if (OnInitSupplementarySQLParams)
        OnInitSupplementarySQLParams(this, Node, Query);
}

void TfyVtDBTreeView::DoSupplementaryDatabaseLoad(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query)
{
    if (OnSupplementaryDatabaseLoad)
        OnSupplementaryDatabaseLoad(this, Node, NodeData, Query);
}

std::unique_ptr<TfyVtNodeData> TfyVtDBTreeView::NewNodeData()
{
    // The base record carries only the child query and the estimate.
    return std::make_unique<TfyVtNodeData>();
}

QString TfyVtDBTreeView::GetNodeText(TfyVtNode *, int)
{
    // Every column of every node shows empty text until a tree overrides this.
    return {};
}

QVariant TfyVtDBTreeView::GetNodeData(TfyVtNode *Node, int Column, int Role)
{
    // All other roles give an empty QVariant.
    if (Role == Qt::DisplayRole)
        return GetNodeText(Node, Column);
    return {};
}
