/*
 * Shows one tank's stock as a lazily loaded tree: the tank at level 0, its kingdoms at level 1 and
 * stock entries at level 2, each layer read from sp_getstocktree. Every node carries a
 * TfyStockNodeData. The layer and refresh SQL and their parameters are chosen by node level. A
 * bookmark is a clone of a node's data and is found again by kingdom and species ids.
 * TStockTreeProperties stores the ShowHint option and pushes changes to the tree, whose entry
 * hints come from a query made on first use.
 */
#include "stock/fy_StockTreeView.h"

#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "settings/fy_Config.h"
#include "texts/fy_ProgramTexts.h"
#include "ui/fy_ThemeIcon.h"

#include <QItemSelectionModel>
#include <QLocale>
#include <QSettings>

namespace {
const QString kShowHint = QStringLiteral("ShowHint");
const QString kSection = QStringLiteral("\\StockTrees");
// The depth of entry nodes: 0 is the tank, 1 a kingdom.
constexpr int kEntryLevel = 2;
} // namespace

std::unique_ptr<TfyVtNodeData> TfyStockNodeData::Clone() const
{
    return std::make_unique<TfyStockNodeData>(*this);
}

TStockTreeProperties::TStockTreeProperties(TfyStockTreeView &tree)
    : TfyTreeOptions(kSection)
    , m_tree(tree)
{
}

// Saving happens on destruction, through SaveWhenPathSet.
TStockTreeProperties::~TStockTreeProperties()
{
    SaveWhenPathSet();
}

void TStockTreeProperties::Load(const QSettings &store)
{
    // A missing key keeps the current value, which starts as true.
    if (store.contains(kShowHint))
        SetShowHint(store.value(kShowHint).toBool());
}

void TStockTreeProperties::SetShowHint(bool Value)
{
    // An unchanged value returns before the tree is told, so SetHintsShown runs only on a real
    // change.
    if (Value == m_showHint)
        return;
    m_showHint = Value;
    m_tree.SetHintsShown(Value);
}

void TStockTreeProperties::Store(QSettings &store) const
{
    store.setValue(kShowHint, m_showHint);
}

TfyStockTreeView::TfyStockTreeView(QWidget *parent)
    : TFinnDBTreeView(parent)
    , m_properties(std::make_unique<TStockTreeProperties>(*this))
{
    // By level: the tank, a kingdom, an entry; the fourth stands for several entries.
    SetImages({ThemeIcon("folder"),
               ThemeIcon("folder-documents"),
               ThemeIcon("text-x-generic"),
               ThemeIcon("edit-copy")});
}

int TfyStockTreeView::GetNodeImageIndex(TfyVtNode *Node)
{
    // A node without data gets -1, meaning no image.
    return Node->Data() ? RecOf(Node).ImageIndex : -1;
}

TfyStockTreeView::~TfyStockTreeView()
{
    // The options are destroyed at the start of the tree's destructor, so their save runs while
    // the tree's other members still exist.
    m_properties.reset();
}

// An unchanged id does nothing. Any other id deactivates the tree first; an id of 0 or less then
// leaves it inactive and empty, while a positive id reactivates it and expands the first node, the
// tank.
void TfyStockTreeView::SetTank(int TankId)
{
    if (TankId == m_tankId)
        return;
    m_tankId = TankId;
    SetActive(false);
    if (m_tankId <= 0)
        return;
    SetActive(true);
    if (TfyVtNode *tankNode = GetFirst())
        SetExpanded(tankNode, true);
}

void TfyStockTreeView::SetHintsShown(bool Value)
{
    m_hintsShown = Value;
    // Turning hints off also clears any tooltip already shown.
    if (!Value)
        setToolTip(QString());
}

rStockData &TfyStockTreeView::RecOf(TfyVtNode *Node)
{
    return Node->DataAs<TfyStockNodeData>()->Rec;
}

TBookmark TfyStockTreeView::GetNodeBookmark(TfyVtNode *Node)
{
    return Node->Data()->Clone();
}

// Kingdoms are looked for only among the children of the first node, the tank.
TfyVtNode *TfyStockTreeView::findKingdom(int kingdomId)
{
    TfyVtNode *tankNode = GetFirst();
    for (TfyVtNode *node = tankNode ? GetFirstChild(tankNode) : nullptr; node; node = GetNextSibling(node)) {
        if (RecOf(node).KingdomId == kingdomId)
            return node;
    }
    return nullptr;
}

// A kingdom of -1 gives the tank. A kingdom of 1 or more with family, genus and species all 0
// gives that kingdom. Otherwise all four ids must be positive and are matched among the kingdom's
// children. For example, {1,0,0,0} finds kingdom 1, while {1,5,0,0} finds nothing.
TfyVtNode *TfyStockTreeView::FindNodeByBookmark(const TfyVtNodeData &Bookmark)
{
    const rStockData &mark = static_cast<const TfyStockNodeData &>(Bookmark).Rec;
    const bool noSpecies = mark.FamilyId == 0 && mark.GenusId == 0 && mark.SpeciesId == 0;
    if (mark.KingdomId == -1)
        return GetFirst();
    if (mark.KingdomId >= 1 && noSpecies)
        return findKingdom(mark.KingdomId);
    if (mark.KingdomId <= 0 || mark.FamilyId <= 0 || mark.GenusId <= 0 || mark.SpeciesId <= 0)
        return nullptr;
    TfyVtNode *kingdom = findKingdom(mark.KingdomId);
    for (TfyVtNode *node = kingdom ? GetFirstChild(kingdom) : nullptr; node; node = GetNextSibling(node)) {
        const rStockData &rec = RecOf(node);
        if (rec.KingdomId == mark.KingdomId && rec.FamilyId == mark.FamilyId && rec.GenusId == mark.GenusId
            && rec.SpeciesId == mark.SpeciesId)
            return node;
    }
    return nullptr;
}

void TfyStockTreeView::UpdateNodeHint(TfyVtNode *Node)
{
    // Only entry-level nodes with data get a hint, and only while hints are on and a database and
    // transaction exist; in every other case the tooltip is cleared.
    if (!m_hintsShown || !Node || Node->Level() < kEntryLevel || !Node->Data() || !DB() || !TR()) {
        setToolTip(QString());
        return;
    }
    const rStockData &rec = RecOf(Node);
    if (!m_hintQuery) {
        m_hintQuery = std::make_unique<TfyQuery>(*DB(), *TR(), QStringLiteral("qryStockHint"));
        m_hintQuery->setSql(QStringLiteral("select first 1 e.created\n"
                                           "  from vw_stock_events e\n"
                                           " where e.tank_id = :tank_id\n"
                                           "   and e.stock_id = :stock_id"));
    }
    m_hintQuery->setParam(QStringLiteral("tank_id"), rec.TankId);
    m_hintQuery->setParam(QStringLiteral("stock_id"), rec.StockId);
    QDateTime created;
    // The query is closed before the exception is rethrown, so the next hint can open it again.
    try {
        m_hintQuery->open();
        if (!m_hintQuery->eof())
            created = m_hintQuery->field(0).toDateTime();
    } catch (...) {
        m_hintQuery->close();
        throw;
    }
    m_hintQuery->close();
    setToolTip(
        FormatProgramText(59, QString::number(rec.Count), QLocale().toString(created, QLocale::ShortFormat)));
}

// Reads the layer again so the written entry appears: the kingdom's layer if the kingdom is shown,
// otherwise the tank's. Then it selects the entry, or the kingdom when the entry is not in the
// tree. It returns true, with Data set to the node's own data, only when the entry was already
// selected.
bool TfyStockTreeView::NodeInserted(TfyVtNodeData *&Data)
{
    const TfyStockNodeData mark = *static_cast<const TfyStockNodeData *>(Data);
    TfyStockNodeData kingdomMark;
    kingdomMark.Rec.KingdomId = mark.Rec.KingdomId;
    TfyVtNode *kingdom = FindNodeByBookmark(kingdomMark);
    if (kingdom) {
        InvalidateLayer(kingdom);
    } else {
        // A kingdom the tree does not show yet: the tank's layer lists it once read again.
        InvalidateLayer(GetFirst());
    }
    // Both lookups run again after the invalidation, since the layer has just been read anew.
    kingdom = FindNodeByBookmark(kingdomMark);
    TfyVtNode *node = FindNodeByBookmark(mark);
    if (node) {
        if (Selected(node)) {
            Data = node->Data();
            return true;
        }
        SelectNode(node);
        return false;
    }
    SelectNode(kingdom);
    return false;
}

// Refreshes the first loaded node with data whose StockId and TankId match. It returns true, with
// Data set to that node's data, only when the node is selected; a non-match or an unselected node
// gives false.
bool TfyStockTreeView::NodeChanged(TfyVtNodeData *&Data)
{
    const rStockData &mark = static_cast<const TfyStockNodeData *>(Data)->Rec;
    for (TfyVtNode *node = GetNextInitialized(nullptr); node; node = GetNextInitialized(node)) {
        if (!node->Data() || !node->Loaded())
            continue;
        const rStockData &rec = RecOf(node);
        if (rec.StockId != mark.StockId || rec.TankId != mark.TankId)
            continue;
        RefreshNode(node);
        if (!Selected(node))
            return false;
        Data = node->Data();
        return true;
    }
    return false;
}

std::unique_ptr<TfyVtNodeData> TfyStockTreeView::NewNodeData()
{
    return std::make_unique<TfyStockNodeData>();
}

QString TfyStockTreeView::DoGetNodeLayerSQL(TfyVtNode *ParentNode)
{
    // The base is called first and its SQL is discarded; every layer uses the same procedure with
    // different parameters.
    TFinnDBTreeView::DoGetNodeLayerSQL(ParentNode);
    return QStringLiteral("select * from sp_getstocktree(:tank_id, :kingdom_id)");
}

void TfyStockTreeView::DoInitNodeLayerParams(TfyVtNode *ParentNode, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitNodeLayerParams(ParentNode, Query);
    // The root passes -1, the tank node 0, and a kingdom node its own id. For example, expanding
    // kingdom 3 queries (tank, 3).
    int kingdomId = -1;
    if (!ParentNode->IsRoot())
        kingdomId = ParentNode->Level() == 0 ? 0 : RecOf(ParentNode).KingdomId;
    Query.setParam(QStringLiteral("tank_id"), m_tankId);
    Query.setParam(QStringLiteral("kingdom_id"), kingdomId);
}

void TfyStockTreeView::DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitNodeRowData(Node, Query);
    rStockData &rec = RecOf(Node);
    ReadStockTreeRow(Query, m_tankId, rec);
    // The image index equals the level, so only the first three images are chosen here.
    rec.ImageIndex = Node->Level();
}

QString TfyStockTreeView::DoGetRefreshSQL(TfyVtNode *Node)
{
    TFinnDBTreeView::DoGetRefreshSQL(Node);
    // Level 0 reads the tank row with -1, level 1 filters the kingdom list by kingdom id, and
    // deeper nodes filter by kingdom, family, genus and species.
    switch (Node->Level()) {
    case 0:
        return QStringLiteral("select * from sp_getstocktree(:tank_id, -1)");
    case 1:
        return QStringLiteral(
            "select * from sp_getstocktree(:tank_id, 0) where inout_kingdom_id = :kingdom_id");
    default:
        return QStringLiteral("select * from sp_getstocktree(:tank_id, :kingdom_id) s\n"
                              " where s.inout_kingdom_id = :kingdom_id and s.family_id = :family_id\n"
                              "   and s.genus_id = :genus_id and s.species_id = :species_id");
    }
}

void TfyStockTreeView::DoInitRefreshSQLParams(TfyVtNode *Node, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitRefreshSQLParams(Node, Query);
    const rStockData &rec = RecOf(Node);
    Query.setParam(QStringLiteral("tank_id"), rec.TankId);
    // The parameters are set by level to match the placeholders of DoGetRefreshSQL.
    if (Node->Level() >= 1)
        Query.setParam(QStringLiteral("kingdom_id"), rec.KingdomId);
    if (Node->Level() >= kEntryLevel) {
        Query.setParam(QStringLiteral("family_id"), rec.FamilyId);
        Query.setParam(QStringLiteral("genus_id"), rec.GenusId);
        Query.setParam(QStringLiteral("species_id"), rec.SpeciesId);
    }
}

void TfyStockTreeView::DoRefreshNodeData(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query)
{
    TFinnDBTreeView::DoRefreshNodeData(Node, NodeData, Query);
    // An empty result leaves the node's record as it was.
    if (!Query.eof())
        ReadStockTreeRow(Query, m_tankId, static_cast<TfyStockNodeData *>(NodeData)->Rec);
}

QString TfyStockTreeView::GetNodeText(TfyVtNode *Node, int Column)
{
    if (Column != 0 || !Node->Data())
        return {};
    const rStockData &rec = RecOf(Node);
    // Entries show their Latin name, the tank and kingdoms their Title, and every other column
    // stays empty.
    return Node->Level() >= kEntryLevel ? rec.Latin : rec.Title;
}
