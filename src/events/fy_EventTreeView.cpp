/*
 * Shows one tank's diary as a two-level tree, grouped either by event type or by day, with each
 * group's events below it. Each layer is read on demand through the base view's hooks.
 * DoGetNodeLayerSQL and DoInitNodeLayerParams pick and bind the query, and DoInitNodeRowData turns
 * each row into a TfyEventNodeData; DoGetRefreshSQL, DoInitRefreshSQLParams and DoRefreshNodeData
 * reread a single node. TEventTreeOptions holds the arrangement, which every query and every
 * search consults through byType(). Changing the arrangement or the tank restarts the tree from
 * its root, and NodeInserted and NodeChanged reread layers and then restore the selection.
 */
#include "events/fy_EventTreeView.h"

#include "db/fy_Query.h"
#include "settings/fy_Config.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTexts.h"
#include "ui/fy_ThemeIcon.h"

#include <QColor>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSettings>

namespace {
const QString kArrangeType = QStringLiteral("ArrangeType");
// Types below this are the program's own: their titles are program-text numbers.
constexpr int kFirstUserType = 5000;
constexpr int kCustomImages = 41;

/// The pictures an event type can name: ten for the program's kinds, then the keeper's choice of
/// 41 coloured marks (custom1 to custom41), each its own hue and shape.
QList<QIcon> eventImages()
{
    // Built once on the first call and shared afterwards, so the pixmaps are painted only once per
    // process.
    static const QList<QIcon> images = [] {
        QList<QIcon> list;
        // These ten theme icons take indexes 0 to 9, and the painted marks follow at 10 to 50,
        // which makes 51 pictures in all.
        for (const char *name : {"folder",
                                 "text-x-generic",
                                 "list-add",
                                 "x-office-spreadsheet",
                                 "list-remove",
                                 "view-refresh",
                                 "applications-science",
                                 "emblem-system",
                                 "appointment-soon",
                                 "dialog-warning"})
            list << ThemeIcon(name);
        for (int i = 0; i < kCustomImages; ++i) {
            QIcon mark;
            // Each mark holds three sizes, so the icon can pick the nearest one for the view's
            // icon size.
            for (const int size : {16, 24, 32}) {
                QPixmap pixmap(size, size);
                pixmap.fill(Qt::transparent);
                QPainter painter(&pixmap);
                painter.setRenderHint(QPainter::Antialiasing);
                // Integer arithmetic spreads the hues by a step of seven slices. For i = 1, 360 /
                // 41 = 8, times 7 is 56; for i = 2, 720 / 41 = 17, times 7 is 119; for i = 40,
                // 14400 / 41 = 351, times 7 is 2457, and 2457 % 360 = 297.
                const QColor colour = QColor::fromHsv((i * 360 / kCustomImages * 7) % 360, 170, 210);
                painter.setBrush(colour);
                painter.setPen(QPen(colour.darker(150), size / 16.0));
                const QRectF box(size * 0.15, size * 0.15, size * 0.7, size * 0.7);
                // Even marks are circles and odd ones are rounded squares, so neighbouring marks
                // differ in shape as well as hue.
                if (i % 2 == 0)
                    painter.drawEllipse(box);
                else
                    painter.drawRoundedRect(box, size * 0.15, size * 0.15);
                // The painter must end before the pixmap is handed to the icon.
                painter.end();
                mark.addPixmap(pixmap);
            }
            list << mark;
        }
        return list;
    }();
    return images;
}
} // namespace

std::unique_ptr<TfyVtNodeData> TfyEventNodeData::Clone() const
{
    return std::make_unique<TfyEventNodeData>(*this);
}

TEventTreeOptions::TEventTreeOptions(TfyEventTreeView &tree)
    : TfyTreeOptions(QStringLiteral("\\EventTrees"))
    , m_tree(tree)
{
}

TEventTreeOptions::~TEventTreeOptions()
{
    // Writes the arrangement back to the settings when the options are destroyed.
    SaveWhenPathSet();
}

void TEventTreeOptions::SetArrangeType(TArrangeType Value)
{
    // Setting the current value again does nothing, so loading the stored value does not rebuild
    // the tree.
    if (Value == m_arrangeType)
        return;
    m_arrangeType = Value;
    // Switching the tree off and on discards every layer and reads the root again with the new
    // grouping. An inactive tree just keeps the value.
    if (m_tree.Active()) {
        m_tree.SetActive(false);
        m_tree.SetActive(true);
    }
}

QString TEventTreeOptions::ArrangeTypeName(TArrangeType Value)
{
    // The stored name depends only on whether the value is atByEventType; every other value is
    // stored as atByEventDate.
    return Value == atByEventType ? QStringLiteral("atByEventType") : QStringLiteral("atByEventDate");
}

void TEventTreeOptions::Load(const QSettings &store)
{
    // A missing key or an unknown name keeps the current arrangement, which starts as
    // atByEventDate.
    if (!store.contains(kArrangeType))
        return;
    const QString name = store.value(kArrangeType).toString();
    if (name == ArrangeTypeName(atByEventType))
        SetArrangeType(atByEventType);
    else if (name == ArrangeTypeName(atByEventDate))
        SetArrangeType(atByEventDate);
}

void TEventTreeOptions::Store(QSettings &store) const
{
    store.setValue(kArrangeType, ArrangeTypeName(m_arrangeType));
}

TfyEventTreeView::TfyEventTreeView(QWidget *parent)
    : TFinnDBTreeView(parent)
    , m_options(std::make_unique<TEventTreeOptions>(*this))
{
    // The view's image indexes are the positions in this list, so they match the IMG_ID values
    // read into ImageIndex.
    SetImages(eventImages());
}

QList<QIcon> TfyEventTreeView::EventImages()
{
    return eventImages();
}

int TfyEventTreeView::GetNodeImageIndex(TfyVtNode *Node)
{
    // A node without a record reports -1.
    return Node->Data() ? RecOf(Node).ImageIndex : -1;
}

TfyEventTreeView::~TfyEventTreeView()
{
    // The options save themselves when destroyed and hold a reference to this view, so they are
    // destroyed here, in the body, while the view is still whole.
    m_options.reset();
}

void TfyEventTreeView::SetTank(int TankId)
{
    // The same tank again keeps the tree as it is.
    if (TankId == m_tankId)
        return;
    m_tankId = TankId;
    // The tree is always emptied, and it is reread only for a positive id, so 0 or a negative id
    // leaves it empty.
    SetActive(false);
    if (m_tankId > 0)
        SetActive(true);
}

rEventData &TfyEventTreeView::RecOf(TfyVtNode *Node)
{
    return Node->DataAs<TfyEventNodeData>()->Rec;
}

TfyVtNode *TfyEventTreeView::FindTypeGroup(int TypeId)
{
    // Only the top level is scanned, one node at a time, and the first match wins.
    for (TfyVtNode *node = GetFirst(); node; node = GetNextSibling(node)) {
        if (RecOf(node).EventTypeId == TypeId)
            return node;
    }
    return nullptr;
}

TfyVtNode *TfyEventTreeView::FindDateGroup(const QDate &Date)
{
    for (TfyVtNode *node = GetFirst(); node; node = GetNextSibling(node)) {
        if (RecOf(node).Created.date() == Date)
            return node;
    }
    return nullptr;
}

TBookmark TfyEventTreeView::GetNodeBookmark(TfyVtNode *Node)
{
    // A copy of the node's record, so the bookmark stays valid after the node itself is freed by a
    // reread.
    return Node->Data()->Clone();
}

TfyVtNode *TfyEventTreeView::FindNodeByBookmark(const TfyVtNodeData &Bookmark)
{
    const rEventData &mark = static_cast<const TfyEventNodeData &>(Bookmark).Rec;
    TfyVtNode *group = nullptr;
    // A group record is recognised differently in each arrangement. Under types, a bookmark
    // without a valid Created date is a type group. Under days, an EventId of 0 is a day group.
    if (byType()) {
        group = FindTypeGroup(mark.EventTypeId);
        if (!mark.Created.isValid())
            return group;
    } else {
        group = FindDateGroup(mark.Created.date());
        if (mark.EventId == 0)
            return group;
    }
    // An event is found among its group's children. For a bookmark with type 3 and event 42, the
    // type-3 group is found first, then the child whose EventId is 42. If no group matches, the
    // result is null.
    for (TfyVtNode *node = group ? GetFirstChild(group) : nullptr; node; node = GetNextSibling(node)) {
        if (RecOf(node).EventId == mark.EventId)
            return node;
    }
    return nullptr;
}

void TfyEventTreeView::UpdateNodeHint(TfyVtNode *)
{
}

bool TfyEventTreeView::selectedOrSelect(TfyVtNode *node, TfyVtNodeData *&Data)
{
    // An already selected node hands its own record back through Data and returns true. Otherwise
    // the node is selected and the method returns false.
    if (Selected(node)) {
        Data = node->Data();
        return true;
    }
    SelectNode(node);
    return false;
}

bool TfyEventTreeView::NodeInserted(TfyVtNodeData *&Data)
{
    // The record is copied, so the search keys stay fixed while layers are reread and Data may be
    // pointed at another record.
    const TfyEventNodeData mark = *static_cast<const TfyEventNodeData *>(Data);
    if (byType()) {
        TfyVtNode *group = FindTypeGroup(mark.Rec.EventTypeId);
        // The group is reread, then looked up again: the first pointer may be null or may no
        // longer be valid once the layer has been rebuilt.
        InvalidateLayer(group);
        // The group may be new (or gone) after the root layer was read again.
        group = FindTypeGroup(mark.Rec.EventTypeId);
        TfyVtNode *node = FindNodeByBookmark(mark);
        if (!node) {
            if (group && !GetFirstChild(group)) {
                // The type's last event went: reading the root layer again drops its group.
                InvalidateLayer(nullptr);
                // After the root is reread the old group pointer is gone, so the first top-level
                // node is selected instead.
                group = GetFirst();
            }
            SelectNode(group);
            return false;
        }
        return selectedOrSelect(node, Data);
    }
    // In the date arrangement, an event on a day that has no group yet needs the whole tree
    // rebuilt before its day group exists.
    TfyVtNode *group = FindDateGroup(mark.Rec.Created.date());
    if (group) {
        InvalidateLayer(group);
        if (TfyVtNode *node = FindNodeByBookmark(mark))
            return selectedOrSelect(node, Data);
        if (GetFirstChild(group)) {
            SelectNode(group);
        } else {
            // The day's last event went: reading the root layer again drops its group.
            InvalidateLayer(nullptr);
        }
        return false;
    }
    // The tree is rebuilt, and the new day group is then expanded with its first event selected.
    RefreshTree(true);
    group = FindDateGroup(mark.Rec.Created.date());
    if (group) {
        SetExpanded(group, true);
        SelectNode(GetFirstChild(group));
    }
    return false;
}

bool TfyEventTreeView::NodeChanged(TfyVtNodeData *&Data)
{
    std::vector<TfyVtNode *> selected = SelectedNodes();
    // Holds the EventId of the single selected node before the rebuild, or -1 when none or several
    // are selected.
    const int remembered = selected.size() == 1 ? RecOf(selected.front()).EventId : -1;
    RefreshTree(true);
    selected = SelectedNodes();
    if (selected.size() == 1) {
        // The selection is kept only if it was already on the changed event. Otherwise false is
        // returned, and Data is left untouched.
        if (remembered != static_cast<const TfyEventNodeData *>(Data)->Rec.EventId)
            return false;
        Data = selected.front()->Data();
        return true;
    }
    TfyVtNode *first = GetFirst();
    // An empty tree returns true without selecting anything.
    if (!first)
        return true;
    SelectNode(first);
    return false;
}

std::unique_ptr<TfyVtNodeData> TfyEventTreeView::NewNodeData()
{
    return std::make_unique<TfyEventNodeData>();
}

QString TfyEventTreeView::DoGetNodeLayerSQL(TfyVtNode *ParentNode)
{
    // The base result is not used; the query depends only on the arrangement.
    TFinnDBTreeView::DoGetNodeLayerSQL(ParentNode);
    // The last argument selects the grouping: 0 groups by type and 1 groups by day. The root layer
    // passes type 0 or a null date; see DoInitNodeLayerParams.
    return byType() ? QStringLiteral("select * from sp_geteventtree(:tank_id, :event_type_id, null,  0)")
                    : QStringLiteral("select * from sp_geteventtree(:tank_id, null, :from_date,  1)");
}

void TfyEventTreeView::DoInitNodeLayerParams(TfyVtNode *ParentNode, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitNodeLayerParams(ParentNode, Query);
    Query.setParam(QStringLiteral("tank_id"), m_tankId);
    // A root layer lists the groups; a group node's own type or day selects its events.
    const bool root = ParentNode->IsRoot();
    if (byType())
        Query.setParam(QStringLiteral("event_type_id"), root ? 0 : RecOf(ParentNode).EventTypeId);
    else
        Query.setParam(QStringLiteral("from_date"),
                       root ? QVariant() : QVariant(RecOf(ParentNode).Created.date()));
}

QString TfyEventTreeView::titleOf(TfyQuery &Query, int eventId, int typeId, const QDate &created) const
{
    // A type's title is a program-text number for the program's own types.
    const auto typeTitle = [typeId](const QVariant &title) {
        // For a type below kFirstUserType, a title that parses as an integer after trimming is
        // shown as that program text. A title of " 312 " on type 7 shows program text 312, while
        // type 5001 titled "12" shows "12".
        if (typeId < kFirstUserType) {
            bool ok = false;
            const int number = title.toString().trimmed().toInt(&ok);
            if (ok)
                return GetProgramText(number);
        }
        return title.toString();
    };
    const QString date = FormatDate(created, ProgramLocale());
    // EventId 0 marks a group row, which shows either its type title or its date.
    if (eventId == 0)
        return byType() ? typeTitle(Query.field(QStringLiteral("TITLE"))) : date;
    // A leaf names what its group does not: the type below a day, the day below a type; then
    // what the event is, when the diary knows more than its type.
    QString what = Query.fieldAsString(QStringLiteral("DETAIL")).trimmed();
    const QVariant volume = Query.field(QStringLiteral("VOLUME"));
    // When there is no detail, a non-null VOLUME is formatted in the default QLocale and inserted
    // into program text 517.
    if (what.isEmpty() && !volume.isNull())
        what = FormatProgramText(517, QLocale().toString(volume.toLongLong()));
    const QString head = byType() ? date : typeTitle(Query.field(QStringLiteral("TYPE_TITLE")));
    // If nothing beyond the head is known, or the detail only repeats it, the head is shown alone
    // and not doubled.
    if (what.isEmpty() || what == head)
        return head;
    return FormatProgramText(518, head, what);
}

void TfyEventTreeView::DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitNodeRowData(Node, Query);
    rEventData &rec = RecOf(Node);
    rec.TankId = m_tankId;
    rec.EventId = Query.fieldAsInt(QStringLiteral("EVENT_ID"));
    rec.EventTypeId = Query.fieldAsInt(QStringLiteral("INOUT_EVENT_TYPE_ID"));
    const QDate created = Query.fieldAsDate(QStringLiteral("CREATED"));
    // Only the day is kept, as midnight. A row without a date gets a null QDateTime, and
    // FindNodeByBookmark treats such a record as a type group.
    rec.Created = created.isValid() ? created.startOfDay() : QDateTime();
    rec.Title = titleOf(Query, rec.EventId, rec.EventTypeId, created);
    rec.Comment = Query.fieldAsString(QStringLiteral("COMMENT"));
    rec.ChildCount = Query.fieldAsInt(QStringLiteral("CHILDCOUNT"));
    rec.ImageIndex = Query.fieldAsInt(QStringLiteral("IMG_ID"));
    rec.ArticleId = Query.fieldAsInt(QStringLiteral("ARTICLE_ID"));
}

QString TfyEventTreeView::DoGetRefreshSQL(TfyVtNode *Node)
{
    TFinnDBTreeView::DoGetRefreshSQL(Node);
    // Group rows are reread from the group listing filtered to their type or day, and events from
    // their layer query filtered by event_id. The parameters are bound in DoInitRefreshSQLParams.
    const bool group = RecOf(Node).EventId == 0;
    if (byType())
        return group ? QStringLiteral("select * from sp_geteventtree(:tank_id, 0, null,  0)"
                                      " where inout_event_type_id = :event_type_id")
                     : QStringLiteral("select * from sp_geteventtree(:tank_id, :event_type_id, null, 0)"
                                      " where event_id = :event_id");
    return group ? QStringLiteral(
               "select * from sp_geteventtree(:tank_id, null, null, 1) where created = :created")
                 : QStringLiteral("select * from sp_geteventtree(:tank_id, null, :from_date,  1)"
                                  " where event_id = :event_id");
}

void TfyEventTreeView::DoInitRefreshSQLParams(TfyVtNode *Node, TfyQuery &Query)
{
    TFinnDBTreeView::DoInitRefreshSQLParams(Node, Query);
    const rEventData &rec = RecOf(Node);
    Query.setParam(QStringLiteral("tank_id"), m_tankId);
    // The parameters must match the query DoGetRefreshSQL chose for the same node and arrangement.
    if (rec.EventId == 0) {
        if (byType())
            Query.setParam(QStringLiteral("event_type_id"), rec.EventTypeId);
        else
            Query.setParam(QStringLiteral("created"), rec.Created.date());
        return;
    }
    Query.setParam(QStringLiteral("event_id"), rec.EventId);
    if (byType())
        Query.setParam(QStringLiteral("event_type_id"), rec.EventTypeId);
    else
        Query.setParam(QStringLiteral("from_date"), rec.Created.date());
}

void TfyEventTreeView::DoRefreshNodeData(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query)
{
    TFinnDBTreeView::DoRefreshNodeData(Node, NodeData, Query);
    // If the row is gone, the record is kept unchanged.
    if (Query.eof())
        return;
    rEventData &rec = static_cast<TfyEventNodeData *>(NodeData)->Rec;
    rec.EventId = Query.fieldAsInt(QStringLiteral("EVENT_ID"));
    rec.EventTypeId = Query.fieldAsInt(QStringLiteral("INOUT_EVENT_TYPE_ID"));
    const QDate created = Query.fieldAsDate(QStringLiteral("CREATED"));
    rec.Created = created.isValid() ? created.startOfDay() : QDateTime();
    rec.Title = titleOf(Query, rec.EventId, rec.EventTypeId, created);
    rec.Comment = Query.fieldAsString(QStringLiteral("COMMENT"));
    rec.ChildCount = Query.fieldAsInt(QStringLiteral("CHILDCOUNT"));
    // ImageIndex is not read here, so it keeps the value set when the layer was read.
    rec.ArticleId = Query.fieldAsInt(QStringLiteral("ARTICLE_ID"));
    rec.TankId = m_tankId;
}

QString TfyEventTreeView::GetNodeText(TfyVtNode *Node, int Column)
{
    // Only the first column has text.
    if (Column != 0 || !Node->Data())
        return {};
    return RecOf(Node).Title;
}
