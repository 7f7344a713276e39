/*
 * Shows one kingdom of the species lexicon as a tree of families, genera, species and sub-species
 * that is read layer by layer. Every layer comes from one stored procedure, and its parameters
 * name the parent node. The base tree asks for SQL, parameters and row data through the Do…
 * overrides. Bookmarks, lookups and the insert and change notifications find nodes by walking down
 * the key ids. TSpeciesTreeOptions holds the caption, hint and image-only switches, stores them,
 * and reaches back into the tree to repaint or reload it. Hints read comments and synonyms on
 * demand through two queries that are made once and then kept.
 */
#include "species/fy_SpeciesTreeView.h"

#include "db/fy_Query.h"
#include "settings/fy_Config.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_TreeBackground.h"
#include "texts/fy_ProgramTexts.h"
#include "ui/fy_ThemeIcon.h"

#include <QItemSelectionModel>
#include <QSettings>
#include <QToolTip>

namespace {
// Settings keys. Load applies only the keys that are present, so a missing key keeps the member's
// default.
const QString kSection = QStringLiteral("\\SpecTrees");
const QString kShortName = QStringLiteral("ShortName");
const QString kShowHint = QStringLiteral("ShowHint");
const QString kImageOnly = QStringLiteral("ImageOnly");

// The procedure hands out its rows in Latin order; sorting them again here would sort the wide
// names and comment of every row.
const QString kLayerSql = QStringLiteral(
    "select * from sp_getspeciestree(:in_kingdom_id, :in_family_id, :in_genus_id, :in_species_id, "
    ":filtered, :images_only )");
// Refreshes one node. images_only is fixed at 0 and the kingdom is checked again; DoGetRefreshSQL
// appends the key filter for the node's level.
const QString kRefreshHead = QStringLiteral(
    "select * from sp_getspeciestree(:in_kingdom_id, :in_family_id, :in_genus_id, :in_species_id, "
    ":filtered, 0) s where s.kingdom_id = :in_kingdom_id");

// Input parameter names of the procedure, shared by layer reads and node refreshes.
const QString kInKingdom = QStringLiteral("in_kingdom_id");
const QString kInFamily = QStringLiteral("in_family_id");
const QString kInGenus = QStringLiteral("in_genus_id");
const QString kInSpecies = QStringLiteral("in_species_id");

// Only ids 1 to 3 have a picture. Any other kingdom gets an empty name, and TreeBackground then
// returns a null pixmap, so no background is drawn.
QString kingdomPicture(int kingdomId)
{
    switch (kingdomId) {
    case 1:
        return QStringLiteral("FISH");
    case 2:
        return QStringLiteral("PLANT");
    case 3:
        return QStringLiteral("STAR");
    default:
        return {};
    }
}
} // namespace

// The bookmark is a full copy of the node's record, so later lookups need nothing from the node
// itself.
std::unique_ptr<TfyVtNodeData> TfySpeciesNodeData::Clone() const
{
    return std::make_unique<TfySpeciesNodeData>(*this);
}

TSpeciesTreeOptions::TSpeciesTreeOptions(TfySpeciesTreeView &tree)
    : TfyTreeOptions(kSection)
    , m_tree(tree)
{
}

TSpeciesTreeOptions::~TSpeciesTreeOptions()
{
    // The options are written when this object is destroyed, so a change made at run time is
    // stored only then.
    SaveWhenPathSet();
}

void TSpeciesTreeOptions::Load(const QSettings &store)
{
    if (store.contains(kShortName))
        SetShortName(store.value(kShortName).toBool());
    if (store.contains(kShowHint))
        SetShowHint(store.value(kShowHint).toBool());
    if (store.contains(kImageOnly))
        SetShowImageOnly(store.value(kImageOnly).toBool());
}

void TSpeciesTreeOptions::SetShortName(bool Value)
{
    m_shortName = Value;
    // Captions are built in GetNodeText on every paint, so a repaint is enough and no data is read
    // again.
    m_tree.viewport()->update();
}

void TSpeciesTreeOptions::SetShowHint(bool Value)
{
    // Turning hints off clears the tooltip at once. Turning them on takes effect at the next
    // UpdateNodeHint.
    if (Value == m_showHint)
        return;
    m_showHint = Value;
    if (!Value)
        m_tree.setToolTip(QString());
}

void TSpeciesTreeOptions::SetShowImageOnly(bool Value)
{
    m_showImageOnly = Value;
    // The image filter is a procedure parameter, so the tree must be read again. Reload does
    // nothing while the tree is inactive.
    m_tree.Reload();
}

void TSpeciesTreeOptions::Store(QSettings &store) const
{
    store.setValue(kShortName, m_shortName);
    store.setValue(kShowHint, m_showHint);
    store.setValue(kImageOnly, m_showImageOnly);
}

TfySpeciesTreeView::TfySpeciesTreeView(QWidget *parent)
    : TFinnDBTreeView(parent)
    , m_options(std::make_unique<TSpeciesTreeOptions>(*this))
{
    // By level: family, genus, species, sub-species.
    SetImages({ThemeIcon("folder"),
               ThemeIcon("folder-documents"),
               ThemeIcon("text-x-generic"),
               ThemeIcon("edit-copy")});
}

TfySpeciesTreeView::~TfySpeciesTreeView()
{
    // The options are released first, while every other member still exists, so saving them runs
    // against a complete tree.
    m_options.reset();
}

TfyBiotopTreeView *TfySpeciesTreeView::BiotopTreeView() const
{
    return m_biotopTreeView.data();
}

void TfySpeciesTreeView::SetBiotopTreeView(TfyBiotopTreeView *Tree)
{
    m_biotopTreeView = Tree;
}

void TfySpeciesTreeView::SetKingdom(int KingdomId)
{
    // The same kingdom changes nothing. Otherwise the background is rebuilt before m_kingdom
    // changes, and toggling SetActive makes the tree read its roots again for the new kingdom.
    if (KingdomId == m_kingdom)
        return;
    m_backgroundName = kingdomPicture(KingdomId);
    m_background = TreeBackground(m_backgroundName);
    m_kingdom = KingdomId;
    SetActive(false);
    SetActive(true);
    viewport()->update();
}

void TfySpeciesTreeView::Reload()
{
    if (!Active())
        return;
    SetActive(false);
    SetActive(true);
}

int TfySpeciesTreeView::filtered() const
{
    const TfyBiotopTreeView *biotopes = BiotopTreeView();
    // Yields 1 only when a biotope tree is linked and its lookup is active. It is passed as the
    // procedure's filtered flag for both layer reads and refreshes.
    return biotopes && biotopes->LookUpActive() ? 1 : 0;
}

rSpeciesData &TfySpeciesTreeView::RecOf(TfyVtNode *Node)
{
    // Node and its data must be present; callers check Data() first where it may be missing.
    return Node->DataAs<TfySpeciesNodeData>()->Rec;
}

int TfySpeciesTreeView::GetSpeciesNodeLevel(TfyVtNode *Node) const
{
    if (!Node || Node->IsRoot())
        return 0;
    const int level = Node->Level();
    // Tree levels 1 to 3 are returned as they are. No node, the root and any other level give 0,
    // which is also the family level.
    return level >= 1 && level <= 3 ? level : 0;
}

QString TfySpeciesTreeView::GetNodeLatin(TfyVtNode *Node, const QString &Default) const
{
    if (!Node || Node->IsRoot() || !Node->Data())
        return Default;
    return RecOf(Node).Latin;
}

TBookmark TfySpeciesTreeView::GetNodeBookmark(TfyVtNode *Node)
{
    return Node->Data()->Clone();
}

TfyVtNode *TfySpeciesTreeView::findChild(TfyVtNode *parent, int familyId, int genusId, int speciesId)
{
    // Without a parent, the top-level nodes are scanned and matched on family and kingdom. Under a
    // family (level 0) genera match on GenusId; deeper, children match on SpeciesId. Only the id
    // of the scanned layer is compared.
    for (TfyVtNode *node = parent ? GetFirstChild(parent) : GetFirst(); node; node = GetNextSibling(node)) {
        const rSpeciesData &rec = RecOf(node);
        if (!parent) {
            if (rec.FamilyId == familyId && rec.KingdomId == m_kingdom)
                return node;
        } else if (parent->Level() == 0) {
            if (rec.GenusId == genusId)
                return node;
        } else if (rec.SpeciesId == speciesId) {
            return node;
        }
    }
    return nullptr;
}

TfyVtNode *TfySpeciesTreeView::FindNodeByBookmark(const TfyVtNodeData &Bookmark)
{
    const rSpeciesData &mark = static_cast<const TfySpeciesNodeData &>(Bookmark).Rec;
    // Descends one layer per key. Example: a sub-species with family 4, genus 7, parent species 9
    // and species 12 is found as family 4, then its genus 7, that genus's species 9, then its
    // child 12. Any missing step gives null.
    const int level = GetSpeciesDataLevel(mark);
    // Bookmarks of another kingdom are never found, because the tree holds only m_kingdom's
    // families.
    if (level == sdlInvalid || mark.KingdomId != m_kingdom)
        return nullptr;
    TfyVtNode *node = findChild(nullptr, mark.FamilyId, 0, 0);
    if (!node || level == sdlFamily)
        return node;
    node = findChild(node, 0, mark.GenusId, 0);
    if (!node || level == sdlGenus)
        return node;
    if (level == sdlSpecies)
        return findChild(node, 0, 0, mark.SpeciesId);
    node = findChild(node, 0, 0, mark.ParentSpeciesId);
    return node ? findChild(node, 0, 0, mark.SpeciesId) : nullptr;
}

TfyVtNode *TfySpeciesTreeView::FindSpeciesNode(const rSpeciesData &Entry)
{
    // A temporary bookmark lets a lookup by entry reuse the same walk as FindNodeByBookmark.
    TfySpeciesNodeData mark;
    mark.Rec = Entry;
    return FindNodeByBookmark(mark);
}

void TfySpeciesTreeView::ShowNode(TfyVtNode *Node)
{
    if (!Node || Node->IsRoot())
        return;
    // Every ancestor below the root is expanded first, so the node can be selected and scrolled
    // to.
    for (TfyVtNode *parent = Node->Parent(); parent && !parent->IsRoot(); parent = parent->Parent())
        SetExpanded(parent, true);
    SelectAndShowNode(Node);
}

TfyQuery &TfySpeciesTreeView::speciesKeyQuery(std::unique_ptr<TfyQuery> &slot,
                                              const QString &name,
                                              const QString &sql,
                                              const rSpeciesData &rec)
{
    // Made once per slot with its SQL. Later calls only bind rec's key to kingdom_id, family_id,
    // genus_id and species_id, the four names both callers' SQL uses.
    if (!slot) {
        slot = std::make_unique<TfyQuery>(*DB(), *TR(), name);
        slot->setSql(sql);
    }
    slot->setParam(QStringLiteral("kingdom_id"), rec.KingdomId);
    slot->setParam(QStringLiteral("family_id"), rec.FamilyId);
    slot->setParam(QStringLiteral("genus_id"), rec.GenusId);
    slot->setParam(QStringLiteral("species_id"), rec.SpeciesId);
    return *slot;
}

QString TfySpeciesTreeView::NodeComment(const rSpeciesData &rec)
{
    // Families and genera (SpeciesId 0) keep their comment from readRow. A species' comment is
    // read now; it is empty without a connection or without a row.
    if (rec.SpeciesId == 0)
        return rec.Comment;
    if (!DB() || !TR())
        return {};
    TfyQuery &query = speciesKeyQuery(m_commentQuery,
                                      QStringLiteral("qrySpeciesComment"),
                                      QStringLiteral("select s.comment\n"
                                                     "  from species s\n"
                                                     " where s.kingdom_id = :kingdom_id\n"
                                                     "   and s.family_id = :family_id\n"
                                                     "   and s.genus_id = :genus_id\n"
                                                     "   and s.species_id = :species_id"),
                                      rec);
    // The guard closes the query on every return, so the kept query can be opened again on the
    // next call.
    TfyCloseGuard closer(query);
    query.open();
    return query.eof() ? QString() : query.field(0).toString();
}

QString TfySpeciesTreeView::NodeHint(TfyVtNode *Node)
{
    // A node whose row is not loaded yet gets no hint.
    if (!Node || Node->IsRoot() || !Node->Data() || !Node->Loaded())
        return {};
    const rSpeciesData &rec = RecOf(Node);
    const QString title = rec.Title.trimmed().toHtmlEscaped();
    QString comment = NodeComment(rec).trimmed();
    // Only the first ampersand is doubled before HTML escaping. For example, "a & b" becomes "a &&
    // b" and then "a &amp;&amp; b".
    const qsizetype amp = comment.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        comment.insert(amp, QLatin1Char('&'));
    comment = comment.toHtmlEscaped();
    // Families and genera get text 190 with title and comment. Species and sub-species also list
    // synonyms and use text 51.
    if (Node->Level() < sdlSpecies)
        return FormatProgramText(190, title, comment);

    // The list starts with header text 232. When no synonym follows, text 52 is appended in their
    // place.
    QStringList entries{GetProgramText(232)};
    if (DB() && TR()) {
        TfyQuery &query = speciesKeyQuery(m_synonymQuery,
                                          QStringLiteral("qrySynonym"),
                                          QStringLiteral("select s.latin\n"
                                                         "  from vw_synonym s\n"
                                                         " where s.kingdom_id = :kingdom_id\n"
                                                         "   and s.family_id = :family_id\n"
                                                         "   and s.genus_id = :genus_id\n"
                                                         "   and s.species_id = :species_id\n"
                                                         " order by s.latin"),
                                          rec);
        TfyCloseGuard closer(query);
        for (query.open(); !query.eof(); query.next())
            entries << query.field(0).toString().toHtmlEscaped();
    }
    if (entries.size() == 1)
        entries << GetProgramText(52);
    // Two synonyms a line; the header shares the first line with the first one.
    QString synonyms;
    // Example with header H and synonyms s1, s2 and s3: i=1 adds s1 with no separator, i=2 adds
    // ",<br>s2" and i=3 adds ", s3". The result is "Hs1,<br>s2, s3".
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i >= 2)
            synonyms += i % 2 == 0 ? QStringLiteral(",<br>") : QStringLiteral(", ");
        synonyms += entries.at(i);
    }
    return FormatProgramText(51, title, synonyms, comment);
}

void TfySpeciesTreeView::UpdateNodeHint(TfyVtNode *Node)
{
    if (!m_options->ShowHint()) {
        setToolTip(QString());
        return;
    }
    setToolTip(NodeHint(Node));
}

bool TfySpeciesTreeView::NodeInserted(TfyVtNodeData *&Data)
{
    // The new entry's key is copied; its level decides which parent bookmark is built.
    const TfySpeciesNodeData mark = *static_cast<const TfySpeciesNodeData *>(Data);
    const int level = GetSpeciesDataLevel(mark.Rec);
    if (level == sdlInvalid)
        return false;
    // The parent bookmark keeps only the keys above the entry. A genus gets a family bookmark with
    // genus 0, a species gets its genus, and a sub-species gets its parent species through
    // ParentSpeciesId.
    TfySpeciesNodeData parentMark;
    parentMark.Rec.KingdomId = mark.Rec.KingdomId;
    parentMark.Rec.FamilyId = mark.Rec.FamilyId;
    if (level >= sdlSpecies)
        parentMark.Rec.GenusId = mark.Rec.GenusId;
    if (level == sdlSubSpecies)
        parentMark.Rec.SpeciesId = mark.Rec.ParentSpeciesId;
    // A new family reads the top layer again. Otherwise the parent's layer is read again, or the
    // whole tree when the parent cannot be found.
    TfyVtNode *parent = level == sdlFamily ? nullptr : FindNodeByBookmark(parentMark);
    if (level == sdlFamily)
        InvalidateLayer(nullptr);
    else if (parent)
        InvalidateLayer(parent);
    else
        RefreshTree(true); // a parent the tree does not show yet
    TfyVtNode *node = FindNodeByBookmark(mark);
    if (!node)
        return false;
    // If the node is already selected, Data is pointed at its data and true is returned. Otherwise
    // it is revealed and selected through ShowNode, and false is returned.
    if (Selected(node)) {
        Data = node->Data();
        return true;
    }
    ShowNode(node);
    return false;
}

bool TfySpeciesTreeView::NodeChanged(TfyVtNodeData *&Data)
{
    const rSpeciesData &mark = static_cast<const TfySpeciesNodeData *>(Data)->Rec;
    const int level = GetSpeciesDataLevel(mark);
    // Only initialised, loaded nodes at the entry's level with the same four ids match. The first
    // match is refreshed and repainted; true is returned only when it is selected, with Data set
    // to its data.
    for (TfyVtNode *node = GetNextInitialized(nullptr); node; node = GetNextInitialized(node)) {
        if (!node->Data() || !node->Loaded() || node->Level() != level)
            continue;
        const rSpeciesData &rec = RecOf(node);
        if (rec.KingdomId != mark.KingdomId || rec.FamilyId != mark.FamilyId || rec.GenusId != mark.GenusId
            || rec.SpeciesId != mark.SpeciesId)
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

std::unique_ptr<TfyVtNodeData> TfySpeciesTreeView::NewNodeData()
{
    return std::make_unique<TfySpeciesNodeData>();
}

QString TfySpeciesTreeView::DoGetNodeLayerSQL(TfyVtNode *ParentNode)
{
    // The base result is discarded. Every layer uses the same procedure, and only the parameters
    // tell the layers apart.
    TFinnDBTreeView::DoGetNodeLayerSQL(ParentNode);
    return kLayerSql;
}

void TfySpeciesTreeView::DoInitNodeLayerParams(TfyVtNode *ParentNode, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitNodeLayerParams(ParentNode, Query);
    Query.setParam(QStringLiteral("images_only"), m_options->ShowImageOnly() ? 1 : 0);
    Query.setParam(QStringLiteral("filtered"), filtered());
    Query.setParam(kInKingdom, m_kingdom);
    // Root layer: family, genus and species stay null, so families of the kingdom are listed.
    // Under a family only family is bound. Under a genus, family and genus are bound. Under a
    // species all three are bound, which lists its sub-species.
    QVariant family, genus, species;
    if (ParentNode && !ParentNode->IsRoot()) {
        const rSpeciesData &parent = RecOf(ParentNode);
        family = parent.FamilyId;
        if (ParentNode->Level() >= sdlGenus)
            genus = parent.GenusId;
        if (ParentNode->Level() >= sdlSpecies)
            species = parent.SpeciesId;
    }
    Query.setParam(kInFamily, family);
    Query.setParam(kInGenus, genus);
    Query.setParam(kInSpecies, species);
}

void TfySpeciesTreeView::readRow(rSpeciesData &rec, TfyQuery &query)
{
    rec.KingdomId = query.fieldAsInt(QStringLiteral("KINGDOM_ID"));
    rec.FamilyId = query.fieldAsInt(QStringLiteral("FAMILY_ID"));
    rec.GenusId = query.fieldAsInt(QStringLiteral("GENUS_ID"));
    rec.SpeciesId = query.fieldAsInt(QStringLiteral("SPECIES_ID"));
    rec.Latin = query.fieldAsString(QStringLiteral("LATIN"));
    rec.ParentSpeciesId = query.fieldAsInt(QStringLiteral("PARENT_SPECIES_ID"));
    rec.Title = query.fieldAsString(QStringLiteral("TITLE"));
    // Thousands of species share a genus: their comments are read when a hint shows one.
    if (rec.SpeciesId == 0)
        rec.Comment = query.fieldAsString(QStringLiteral("COMMENT"));
    rec.ChildCount = query.fieldAsInt(QStringLiteral("CHILDCOUNT"));
    rec.ArticleId = query.fieldAsInt(QStringLiteral("ARTICLE_ID"));
}

void TfySpeciesTreeView::DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitNodeRowData(Node, Query);
    rSpeciesData &rec = RecOf(Node);
    readRow(rec, Query);
    // The image index is the tree level, matching the order of the images set in the constructor.
    rec.ImageIndex = Node->Level();
}

QString TfySpeciesTreeView::DoGetRefreshSQL(TfyVtNode *Node)
{
    TFinnDBTreeView::DoGetRefreshSQL(Node);
    // A family filters on family_id, and a genus on in_family_id and genus_id. Species and
    // sub-species filter on in_family_id, in_genus_id and species_id. DoInitRefreshSQLParams binds
    // the matching set.
    switch (Node->Level()) {
    case sdlFamily:
        return kRefreshHead + QStringLiteral(" and s.family_id = :family_id");
    case sdlGenus:
        return kRefreshHead + QStringLiteral(" and s.family_id = :in_family_id and s.genus_id = :genus_id");
    default:
        return kRefreshHead
               + QStringLiteral(" and s.family_id = :in_family_id and s.genus_id = :in_genus_id"
                                " and s.species_id = :species_id");
    }
}

void TfySpeciesTreeView::DoInitRefreshSQLParams(TfyVtNode *Node, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitRefreshSQLParams(Node, Query);
    const rSpeciesData &rec = RecOf(Node);
    Query.setParam(QStringLiteral("filtered"), filtered());
    // The in_ parameters place the procedure at the node's parent layer, as in
    // DoInitNodeLayerParams, and the plain id picks the node's row. For example, a sub-species
    // binds its ParentSpeciesId as in_species_id, while a species leaves it null.
    switch (Node->Level()) {
    case sdlFamily:
        Query.setParam(kInKingdom, rec.KingdomId);
        Query.setParam(kInFamily, QVariant());
        Query.setParam(kInGenus, QVariant());
        Query.setParam(kInSpecies, QVariant());
        Query.setParam(QStringLiteral("family_id"), rec.FamilyId);
        break;
    case sdlGenus:
        Query.setParam(kInKingdom, rec.KingdomId);
        Query.setParam(kInFamily, rec.FamilyId);
        Query.setParam(kInGenus, QVariant());
        Query.setParam(kInSpecies, QVariant());
        Query.setParam(QStringLiteral("genus_id"), rec.GenusId);
        break;
    default:
        Query.setParam(kInKingdom, m_kingdom);
        Query.setParam(kInFamily, rec.FamilyId);
        Query.setParam(kInGenus, rec.GenusId);
        Query.setParam(kInSpecies,
                       Node->Level() == sdlSubSpecies ? QVariant(rec.ParentSpeciesId) : QVariant());
        Query.setParam(QStringLiteral("species_id"), rec.SpeciesId);
        break;
    }
}

void TfySpeciesTreeView::DoRefreshNodeData(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query)
{
    TFinnDBTreeView::DoRefreshNodeData(Node, NodeData, Query);
    // Without a row, the node data keeps its old values.
    if (!Query.eof())
        readRow(static_cast<TfySpeciesNodeData *>(NodeData)->Rec, Query);
}

QString TfySpeciesTreeView::GetNodeText(TfyVtNode *Node, int Column)
{
    if (Column != 0 || !Node->Data())
        return {};
    const rSpeciesData &rec = RecOf(Node);
    // Short captions apply only to sub-species whose parent has data. Every other node shows its
    // full Latin name.
    if (!m_options->ShortName() || Node->Level() != sdlSubSpecies || !Node->Parent()->Data())
        return rec.Latin;
    const QString &species = RecOf(Node->Parent()).Latin;
    // The parent's Latin name is removed once, matched without regard to case, and the rest is
    // trimmed. For example, "Genus species minor" under "Genus species" shows "minor". An empty or
    // unmatched name keeps the full caption.
    const qsizetype at = species.isEmpty() ? -1 : rec.Latin.indexOf(species, 0, Qt::CaseInsensitive);
    if (at < 0)
        return rec.Latin;
    QString caption = rec.Latin;
    caption.remove(at, species.size());
    return caption.trimmed();
}

int TfySpeciesTreeView::GetNodeImageIndex(TfyVtNode *Node)
{
    return Node->Data() ? RecOf(Node).ImageIndex : -1;
}

void TfySpeciesTreeView::paintEvent(QPaintEvent *event)
{
    // The background is painted first, so the rows draw over it.
    PaintTreeBackground(*this, m_background);
    TFinnDBTreeView::paintEvent(event);
}

void TfySpeciesTreeView::scrollContentsBy(int dx, int dy)
{
    TFinnDBTreeView::scrollContentsBy(dx, dy);
    // Scrolling would move the picture with the contents, so the whole viewport is repainted to
    // draw it again at the top right.
    if (!m_background.isNull())
        viewport()->update();
}
