/*
 * Shows continents and their biotopes as a two-level tree, read one layer at a time from the
 * stored procedure SP_GETBIOTOPETREE, and manages one check box per biotope. Each node's
 * TfyBiotopeNodeData holds the record, the check state and whether the node has a box. filterState
 * derives the state from the record's Checked flag while the filter is on, and gives the locked
 * unchecked-pressed state while it is off. The local delegate draws the boxes and sends clicks and
 * Space to ChangeCheckState, which emits Checked. BiotopeCheckChanged then stores the flag through
 * TdmSpecies and refreshes the species tree. The background image follows the filter state.
 */
#include "species/fy_BiotopTreeView.h"

#include "db/fy_Query.h"
#include "species/fy_SpeciesTreeView.h"
#include "species/fy_TreeBackground.h"
#include "texts/fy_ProgramTexts.h"
#include "ui/fy_ThemeIcon.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {
// Continents are level 0. Only nodes at this level get a box, and only while check support is on.
constexpr int kBiotopeLevel = 1;

/// Draws the boxes from the tree's own check states and hands clicks and the space key to the
/// tree, which decides whether a box may change; the layered model itself knows no check boxes.
class TBiotopCheckDelegate : public QStyledItemDelegate
{
public:
    // The delegate is parented to the tree, so the tree owns it and outlives it.
    explicit TBiotopCheckDelegate(TfyBiotopTreeView &tree)
        : QStyledItemDelegate(&tree)
        , m_tree(tree)
    {
    }

protected:
    // Only a node in the locked unchecked-pressed state is changed here. Clearing State_Enabled
    // greys the box, and copying the active text colours into the disabled group keeps the title
    // readable.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        TfyVtNode *node = m_tree.NodeOf(index);
        if (!node || !(option->features & QStyleOptionViewItem::HasCheckIndicator)
            || m_tree.CheckState(node) != csUncheckedPressed)
            return;
        // A box that cannot change looks disabled; its text keeps the normal colour.
        option->state &= ~QStyle::State_Enabled;
        for (const QPalette::ColorRole role :
             {QPalette::Text, QPalette::WindowText, QPalette::HighlightedText})
            option->palette.setColor(QPalette::Disabled, role, option->palette.color(QPalette::Active, role));
    }

    // Returning true consumes the event. For nodes without a box, the base delegate handles the
    // event unchanged. A left press or double-click inside the indicator is swallowed without
    // toggling, and only a left release there, or Space or Select, reaches the toggle. Clicks
    // outside the indicator return false, so the view still selects and expands as usual.
    bool editorEvent(QEvent *event,
                     QAbstractItemModel *model,
                     const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        TfyVtNode *node = m_tree.NodeOf(index);
        if (!node || !node->Data() || !TfyBiotopTreeView::NodeDataOf(node).HasCheckBox)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonPress: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton
                || !checkRect(option, index).contains(mouse->position().toPoint()))
                return false;
            if (event->type() != QEvent::MouseButtonRelease)
                return true; // the release toggles; a double click must not toggle twice
            break;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Select)
                return false;
            break;
        }
        default:
            return false;
        }
        // The toggle flips between checked and unchecked normal. ChangeCheckState refuses a locked
        // box, so a click on it is consumed yet changes nothing.
        m_tree.ChangeCheckState(
            node, m_tree.CheckState(node) == csCheckedNormal ? csUncheckedNormal : csCheckedNormal);
        return true;
    }

private:
    // The option is prepared again with initStyleOption so the check indicator feature is set. The
    // widget's style, or the application style without a widget, then gives the indicator
    // rectangle, so the click test matches where the box is drawn.
    QRect checkRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        return style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
    }

    TfyBiotopTreeView &m_tree;
};
} // namespace

// The whole node data is copied (record, state and box flag), and GetNodeBookmark uses this copy
// as a bookmark.
std::unique_ptr<TfyVtNodeData> TfyBiotopeNodeData::Clone() const
{
    return std::make_unique<TfyBiotopeNodeData>(*this);
}

TfyBiotopTreeView::TfyBiotopTreeView(QWidget *parent)
    : TFinnDBTreeView(parent)
{
    // By level: continent, biotope.
    SetImages({ThemeIcon("folder"), ThemeIcon("text-x-generic")});
    setItemDelegate(new TBiotopCheckDelegate(*this));
    // m_lookUpActive starts false, so this call passes the equality guard in SetLookUpActive and
    // sets the background for the first time.
    SetLookUpActive(true);
}

TfyBiotopTreeView::~TfyBiotopTreeView() = default;

rBiotopeData &TfyBiotopTreeView::RecOf(TfyVtNode *Node)
{
    return Node->DataAs<TfyBiotopeNodeData>()->Rec;
}

TfyBiotopeNodeData &TfyBiotopTreeView::NodeDataOf(TfyVtNode *Node)
{
    return *Node->DataAs<TfyBiotopeNodeData>();
}

void TfyBiotopTreeView::setBackground()
{
    m_backgroundName = m_lookUpActive ? QStringLiteral("GLOB_A") : QStringLiteral("GLOB_D");
    // The background name and pixmap are always set together, so BackgroundName matches what
    // paintEvent draws.
    m_background = TreeBackground(m_backgroundName);
}

TCheckState TfyBiotopTreeView::filterState(const rBiotopeData &rec) const
{
    // While the filter is off every box is locked, whatever the stored flag. With the filter on,
    // only Checked == 1 gives a ticked box.
    if (!m_lookUpActive)
        return csUncheckedPressed;
    return rec.Checked == 1 ? csCheckedNormal : csUncheckedNormal;
}

void TfyBiotopTreeView::SetLookUpActive(bool Value)
{
    if (Value == m_lookUpActive)
        return;
    m_lookUpActive = Value;
    setBackground();
    // Only loaded nodes with data are updated here. Nodes not read yet get their state from
    // filterState when DoInitNodeRowData reads them.
    for (TfyVtNode *node = GetNextInitialized(nullptr); node; node = GetNextInitialized(node)) {
        if (node->Data() && node->Loaded())
            NodeDataOf(node).CheckState = filterState(RecOf(node));
    }
    viewport()->update();
}

void TfyBiotopTreeView::SetCheckSupport(bool Value)
{
    m_checkSupport = Value;
    viewport()->update();
}

int TfyBiotopTreeView::GetBiotopeId(TfyVtNode *Node) const
{
    return Node && !Node->IsRoot() && Node->Data() ? RecOf(Node).BiotopeId : -1;
}

int TfyBiotopTreeView::GetContinentId(TfyVtNode *Node) const
{
    return Node && !Node->IsRoot() && Node->Data() ? RecOf(Node).ContinentId : -1;
}

TCheckState TfyBiotopTreeView::CheckState(TfyVtNode *Node) const
{
    // A null node, the root or a node without data counts as unchecked normal.
    return Node && !Node->IsRoot() && Node->Data() ? NodeDataOf(Node).CheckState : csUncheckedNormal;
}

void TfyBiotopTreeView::SetCheckState(TfyVtNode *Node, TCheckState State)
{
    if (!Node || Node->IsRoot() || !Node->Data())
        return;
    NodeDataOf(Node).CheckState = State;
    // Only this node's row is repainted.
    update(IndexOf(Node));
}

bool TfyBiotopTreeView::ChangeCheckState(TfyVtNode *Node, TCheckState State)
{
    // An unloaded node, a node without a box, a locked box or a request for the state the box
    // already has returns false. In these cases the box stays as it is and Checked is not emitted.
    if (!Node || Node->IsRoot() || !Node->Data() || !Node->Loaded())
        return false;
    const TfyBiotopeNodeData &data = NodeDataOf(Node);
    if (!data.HasCheckBox || data.CheckState == csUncheckedPressed || data.CheckState == State)
        return false;
    SetCheckState(Node, State);
    emit Checked(Node);
    return true;
}

void TfyBiotopTreeView::BiotopeCheckChanged(TfyVtNode *Node,
                                            TdmSpecies &Species,
                                            TfySpeciesTreeView *SpeciesTree)
{
    if (!Node || Node->IsRoot() || !Node->Data())
        return;
    // Without the filter, the box the user just changed is put back to the locked state and
    // nothing is stored.
    if (!m_lookUpActive) {
        SetCheckState(Node, csUncheckedPressed);
        viewport()->update();
        return;
    }
    rBiotopeData &rec = RecOf(Node);
    const bool checked = CheckState(Node) == csCheckedNormal;
    // rec.Checked still holds the stored flag while the store runs. So if the store throws,
    // filterState rebuilds the box from the old flag: a box just ticked over a stored 0 goes back
    // to unchecked normal before the exception is raised again.
    try {
        Species.CheckBiotope(rec.ContinentId, rec.BiotopeId, checked);
    } catch (...) {
        SetCheckState(Node, filterState(rec));
        throw;
    }
    // The record is updated only after a successful store, so later calls to filterState match the
    // database.
    rec.Checked = checked ? 1 : 0;
    // The species tree is read again only when it exists and is active.
    if (SpeciesTree && SpeciesTree->Active())
        SpeciesTree->RefreshTree(true);
}

TBookmark TfyBiotopTreeView::GetNodeBookmark(TfyVtNode *Node)
{
    // The bookmark is an owning copy of the node data, so it stays valid after the node's layer is
    // read again.
    return Node->Data()->Clone();
}

TfyVtNode *TfyBiotopTreeView::FindNodeByBookmark(const TfyVtNodeData &Bookmark)
{
    const rBiotopeData &mark = static_cast<const TfyBiotopeNodeData &>(Bookmark).Rec;
    // Only top-level continents are searched. The continent with the bookmark's id is expanded so
    // that its biotopes are loaded. If none of them has the biotope id, the search ends with
    // nullptr instead of trying later siblings.
    for (TfyVtNode *continent = GetFirst(); continent; continent = GetNextSibling(continent)) {
        if (RecOf(continent).ContinentId != mark.ContinentId)
            continue;
        if (!Expanded(continent))
            SetExpanded(continent, true);
        for (TfyVtNode *node = GetFirstChild(continent); node; node = GetNextSibling(node)) {
            if (RecOf(node).BiotopeId == mark.BiotopeId)
                return node;
        }
        return nullptr;
    }
    return nullptr;
}

void TfyBiotopTreeView::UpdateNodeHint(TfyVtNode *)
{
    setToolTip(QString());
}

bool TfyBiotopTreeView::NodeInserted(TfyVtNodeData *&Data)
{
    // The bookmark is copied before the continent's layer is read again, so the search below does
    // not depend on the object Data points at.
    const TfyBiotopeNodeData mark = *static_cast<const TfyBiotopeNodeData *>(Data);
    TfyVtNode *continent = nullptr;
    for (TfyVtNode *node = GetFirst(); node; node = GetNextSibling(node)) {
        if (RecOf(node).ContinentId == mark.Rec.ContinentId) {
            continent = node;
            break;
        }
    }
    if (!continent)
        return false;
    InvalidateLayer(continent);
    TfyVtNode *node = FindNodeByBookmark(mark);
    if (!node)
        return false;
    // Data is set to the found node's data and true is returned only when that node is already
    // selected. Otherwise the node is selected and shown, and false is returned.
    if (Selected(node)) {
        Data = node->Data();
        return true;
    }
    SelectAndShowNode(node);
    return false;
}

bool TfyBiotopTreeView::NodeChanged(TfyVtNodeData *&Data)
{
    const rBiotopeData &mark = static_cast<const TfyBiotopeNodeData *>(Data)->Rec;
    // Every loaded node is checked against both ids, and the first match is read again from the
    // database and repainted. Data is replaced only if that node is selected.
    for (TfyVtNode *node = GetNextInitialized(nullptr); node; node = GetNextInitialized(node)) {
        if (!node->Data() || !node->Loaded())
            continue;
        const rBiotopeData &rec = RecOf(node);
        if (rec.ContinentId != mark.ContinentId || rec.BiotopeId != mark.BiotopeId)
            continue;
        RefreshNode(node);
        update(IndexOf(node));
        if (!Selected(node))
            return false;
        Data = node->Data();
        return true;
    }
    return false;
}

std::unique_ptr<TfyVtNodeData> TfyBiotopTreeView::NewNodeData()
{
    return std::make_unique<TfyBiotopeNodeData>();
}

QString TfyBiotopTreeView::DoGetNodeLayerSQL(TfyVtNode *ParentNode)
{
    // The base call is made for its own effects and its text is discarded. Every layer uses the
    // same procedure call, and the continent parameter set below picks the layer.
    TFinnDBTreeView::DoGetNodeLayerSQL(ParentNode);
    return QStringLiteral("SELECT * FROM SP_GETBIOTOPETREE(:IN_CONTINENT_ID)");
}

void TfyBiotopTreeView::DoInitNodeLayerParams(TfyVtNode *ParentNode, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitNodeLayerParams(ParentNode, Query);
    const bool root = !ParentNode || ParentNode->IsRoot();
    // The root layer is read with continent 0. A continent's children are read with that
    // continent's id.
    Query.setParam(QStringLiteral("IN_CONTINENT_ID"), root ? 0 : RecOf(ParentNode).ContinentId);
}

// A biotope (id above 0) takes its title through MasterDataTitle. For another row, a title whose
// trimmed text is an integer is replaced by the program text of that number, so " 12 " shows
// GetProgramText(12). Any other title is shown as stored.
QString TfyBiotopTreeView::titleOf(const QString &title, int biotopeId)
{
    if (biotopeId > 0)
        return MasterDataTitle(title);
    bool numbered = false;
    const int number = title.trimmed().toInt(&numbered);
    return numbered ? GetProgramText(number) : title;
}

void TfyBiotopTreeView::DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query)
{
    TfyBiotopeNodeData &data = NodeDataOf(Node);
    rBiotopeData &rec = data.Rec;
    rec.ContinentId = Query.fieldAsInt(QStringLiteral("CONTINENT_ID"));
    rec.BiotopeId = Query.fieldAsInt(QStringLiteral("BIOTOPE_ID"));
    rec.Title = titleOf(Query.fieldAsString(QStringLiteral("TITLE")), rec.BiotopeId);
    rec.Comment = Query.fieldAsString(QStringLiteral("COMMENT"));
    rec.Checked = Query.fieldAsInt(QStringLiteral("CHECKED"));
    rec.ImageIndex = Node->Level();
    rec.ChildCount = Query.fieldAsInt(QStringLiteral("CHILDCOUNT"));
    rec.ArticleId = Query.fieldAsInt(QStringLiteral("ARTICLE_ID"));
    // After our fields, so that a handler of the dialog can decide Checked.
    TFinnDBTreeView::DoInitNodeRowData(Node, Query);
    // HasCheckBox is fixed when the row is read, so SetCheckSupport does not change it on nodes
    // already read. GetNodeData also tests m_checkSupport, so switching support off hides every
    // box at once.
    data.HasCheckBox = m_checkSupport && Node->Level() == kBiotopeLevel;
    data.CheckState = filterState(rec);
}

QString TfyBiotopTreeView::DoGetRefreshSQL(TfyVtNode *Node)
{
    TFinnDBTreeView::DoGetRefreshSQL(Node);
    // A continent is refreshed from the root layer, filtered to its own id. A biotope is refreshed
    // from its continent's layer, filtered to its biotope id.
    if (Node->Level() == 0)
        return QStringLiteral("SELECT * FROM SP_GETBIOTOPETREE(0) WHERE CONTINENT_ID = :CONTINENT_ID");
    return QStringLiteral("SELECT * FROM SP_GETBIOTOPETREE(:IN_CONTINENT_ID) WHERE BIOTOPE_ID = :BIOTOPE_ID");
}

void TfyBiotopTreeView::DoInitRefreshSQLParams(TfyVtNode *Node, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitRefreshSQLParams(Node, Query);
    const rBiotopeData &rec = RecOf(Node);
    if (Node->Level() == 0) {
        Query.setParam(QStringLiteral("CONTINENT_ID"), rec.ContinentId);
        return;
    }
    Query.setParam(QStringLiteral("IN_CONTINENT_ID"), rec.ContinentId);
    Query.setParam(QStringLiteral("BIOTOPE_ID"), rec.BiotopeId);
}

void TfyBiotopTreeView::DoRefreshNodeData(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query)
{
    TFinnDBTreeView::DoRefreshNodeData(Node, NodeData, Query);
    // With no row returned, the node keeps its old values. The ids, ImageIndex, HasCheckBox and
    // CheckState are never re-read here.
    if (Query.eof())
        return;
    rBiotopeData &rec = static_cast<TfyBiotopeNodeData *>(NodeData)->Rec;
    rec.Title = titleOf(Query.fieldAsString(QStringLiteral("TITLE")), rec.BiotopeId);
    rec.Comment = Query.fieldAsString(QStringLiteral("COMMENT"));
    rec.Checked = Query.fieldAsInt(QStringLiteral("CHECKED"));
    rec.ChildCount = Query.fieldAsInt(QStringLiteral("CHILDCOUNT"));
    rec.ArticleId = Query.fieldAsInt(QStringLiteral("ARTICLE_ID"));
}

QString TfyBiotopTreeView::GetNodeText(TfyVtNode *Node, int Column)
{
    if (Column != 0 || !Node->Data())
        return {};
    return RecOf(Node).Title;
}

int TfyBiotopTreeView::GetNodeImageIndex(TfyVtNode *Node)
{
    return Node->Data() ? RecOf(Node).ImageIndex : -1;
}

QVariant TfyBiotopTreeView::GetNodeData(TfyVtNode *Node, int Column, int Role)
{
    if (Role == Qt::CheckStateRole) {
        // A locked box is reported as Unchecked, and the delegate draws it greyed out.
        if (Column != 0 || !Node->Data() || !NodeDataOf(Node).HasCheckBox || !m_checkSupport)
            return {};
        return int(NodeDataOf(Node).CheckState == csCheckedNormal ? Qt::Checked : Qt::Unchecked);
    }
    return TFinnDBTreeView::GetNodeData(Node, Column, Role);
}

void TfyBiotopTreeView::paintEvent(QPaintEvent *event)
{
    // The background is painted before the tree so the rows are drawn over it.
    PaintTreeBackground(*this, m_background);
    TFinnDBTreeView::paintEvent(event);
}

void TfyBiotopTreeView::scrollContentsBy(int dx, int dy)
{
    TFinnDBTreeView::scrollContentsBy(dx, dy);
    // The whole viewport is repainted after every scroll, so the background is drawn again over
    // the full area, not just over the strip scrolling uncovers.
    viewport()->update();
}
