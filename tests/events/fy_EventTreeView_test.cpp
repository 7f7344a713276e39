// The diary tree over a real database: both arrangements, reading a changed diary again, and the
// stored arrangement. The model runs under QAbstractItemModelTester in its fatal mode.

#include "../tanks/fy_TanksTestSupport.h"
#include "events/dm_Event.h"
#include "events/fy_EventTreeView.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

#include <map>
#include <set>

namespace {
// Three times on different days; the groups are keyed by date only, so the times of day do not
// split a group.
const QDateTime kDay1(QDate(2024, 5, 2), QTime(7, 45));
const QDateTime kDay2(QDate(2024, 5, 3), QTime(21, 10));
const QDateTime kDay3(QDate(2024, 6, 1), QTime(12, 0));
} // namespace

class EventTreeTest : public TanksTest
{
protected:
    void SetUp() override
    {
        TanksTest::SetUp();
        events = std::make_unique<TdmEvent>(*connection);
        tank = newTank(QStringLiteral("Becken"));
        // Each test starts with a new tree over the fixture's transaction and the test's own tank.
        makeTree();
    }
    void TearDown() override
    {
        // The tree goes before the event module and the connection it reads through.
        dropTree();
        events.reset();
        TanksTest::TearDown();
    }

    void makeTree()
    {
        tree = std::make_unique<TfyEventTreeView>();
        tree->resize(300, 400);
        tree->SetTR(tr.get());
        tree->SetQryCacheCount(3);
        // In fatal mode any inconsistency the tester finds in the model ends the test at once.
        tester = std::make_unique<QAbstractItemModelTester>(
            tree->DBModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void dropTree()
    {
        // The tester is dropped first, so it is gone before the model it watches.
        tester.reset();
        tree.reset();
    }

    int newEvent(int type, const QDateTime &when, const QString &title = {})
    {
        TfyTransactionGuard guard(events->trEvent);
        const int id = events->NewEvent(events->trEvent, tank, type, when, QStringLiteral("Notiz"), title);
        guard.commit();
        return id;
    }
    int newStockEvent(const QDateTime &when)
    {
        // The block takes the first species of kingdom 1, creates stock in this tank with
        // sp_newstock and adds its detail row. The event id is read afterwards from
        // event_stock_changed.
        runScript(QStringLiteral(R"(set term ^ ;
execute block as
declare variable s integer;
declare variable e integer;
declare variable k integer;
declare variable f integer;
declare variable g integer;
declare variable p integer;
begin
  select first 1 kingdom_id, family_id, genus_id, species_id from species where kingdom_id = 1
    into :k, :f, :g, :p;
  execute procedure sp_newstock(%1, 1, :k, :f, :g, :p, null, 1, '%2', 0, null, null)
    returning_values :s, :e;
  execute procedure sp_insertstockdetail(:s, %1, :e, 1, 4, 0, 1);
end^
set term ; ^)")
                      .arg(tank)
                      .arg(when.toString(QStringLiteral("yyyy-MM-dd hh:mm"))));
        return scalar(QStringLiteral("select max(event_id) from event_stock_changed")).toInt();
    }

    void settle()
    {
        // Pumps events while the model still has deferred work, at most 100 rounds, so a model
        // that never settles cannot hang the test; one more pass follows to handle what the last
        // round queued.
        for (int i = 0; i < 100 && tree->DBModel()->hasDeferred(); ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    struct TGroup
    {
        QString title;
        std::vector<std::pair<int, QString>> events; // id, title
    };
    /// Every group with its events, read as the view reads them.
    std::vector<TGroup> contents()
    {
        std::vector<TGroup> groups;
        for (TfyVtNode *g = tree->GetFirst(); g; g = tree->GetNextSibling(g)) {
            TGroup group{TfyEventTreeView::RecOf(g).Title, {}};
            for (TfyVtNode *e = tree->GetFirstChild(g); e; e = tree->GetNextSibling(e))
                group.events.emplace_back(TfyEventTreeView::RecOf(e).EventId,
                                          TfyEventTreeView::RecOf(e).Title);
            groups.push_back(std::move(group));
        }
        // Settling after the walk lets loads triggered by the walk finish before the next step.
        settle();
        return groups;
    }
    static std::set<int> ids(const std::vector<TGroup> &groups)
    {
        std::set<int> result;
        for (const TGroup &g : groups) {
            for (const auto &e : g.events)
                result.insert(e.first);
        }
        return result;
    }
    static TfyEventNodeData record(int eventId, int typeId, const QDateTime &created)
    {
        TfyEventNodeData data;
        data.Rec.EventId = eventId;
        data.Rec.EventTypeId = typeId;
        // The bookmark carries the day without its time, the form the lookup by bookmark is given
        // in these tests.
        data.Rec.Created = created.date().startOfDay();
        return data;
    }

    std::unique_ptr<TdmEvent> events;
    std::unique_ptr<TfyEventTreeView> tree;
    std::unique_ptr<QAbstractItemModelTester> tester;
    int tank = 0;
};

TEST_F(EventTreeTest, BothArrangementsHoldTheSameEventsWithTheirTitles)
{
    const int userType = events->NewUserEventType({0, QStringLiteral("Fütterung"), QString(), 3});
    events->trEventType.commit();
    const int water1 = newEvent(etWaterChange, kDay1);
    const int disease = newEvent(etDiseaseOutbreak, kDay1);
    const int stock = newStockEvent(kDay1);
    const int water2 = newEvent(etWaterChange, kDay2);
    const int feeding = newEvent(userType, kDay2, QStringLiteral("Lebendfutter"));
    const std::set<int> all{water1, disease, stock, water2, feeding};
    const QString waterTitle = QStringLiteral("T%1").arg(
        scalar(QStringLiteral("select title_id_txt from event_type where type_id = %1").arg(etWaterChange))
            .toString());

    tree->SetTank(tank);
    // Without a stored arrangement the tree groups by date.
    ASSERT_EQ(tree->EventTreeOptions().ArrangeType(), atByEventDate);
    const std::vector<TGroup> byDate = contents();
    ASSERT_EQ(byDate.size(), 2u);
    EXPECT_EQ(tree->DBModel()->rowCount(), 2);
    // Newest day first, its newest event first; program types by their text, user types as stored.
    EXPECT_EQ(byDate[0].events.size(), 2u);
    // The user type's caption joins its stored title with the event's own title.
    EXPECT_EQ(byDate[0].events[0], std::make_pair(feeding, QStringLiteral("T518:Fütterung|Lebendfutter")));
    EXPECT_EQ(byDate[0].events[1], std::make_pair(water2, waterTitle));
    EXPECT_EQ(byDate[1].events.size(), 3u);
    EXPECT_EQ(ids(byDate), all);
    // Days read as German dates.
    EXPECT_EQ(byDate[0].title, QStringLiteral("03.05.2024"));
    EXPECT_EQ(byDate[1].title, QStringLiteral("02.05.2024"));

    tree->EventTreeOptions().SetArrangeType(atByEventType);
    const std::vector<TGroup> byType = contents();
    // Four type groups for five events, since both water changes share one group.
    ASSERT_EQ(byType.size(), 4u); // stock increase, disease, water change, feeding
    EXPECT_EQ(byType[2].title, waterTitle);
    EXPECT_EQ(byType[2].events.size(), 2u);
    EXPECT_EQ(byType[3].title, QStringLiteral("Fütterung"));
    ASSERT_EQ(byType[0].events.size(), 1u);
    EXPECT_EQ(byType[0].events[0].first, stock);
    EXPECT_EQ(ids(byType), all);

    EXPECT_NE(tree->FindTypeGroup(etWaterChange), nullptr);
    // A type without events in this tank has no group.
    EXPECT_EQ(tree->FindTypeGroup(etFilterCleaning), nullptr);

    // Another tank, then none.
    const int other = newTank(QStringLiteral("Leer"));
    tree->SetTank(other);
    EXPECT_TRUE(contents().empty());
    tree->SetTank(0);
    // Tank 0 leaves the tree without an active query.
    EXPECT_FALSE(tree->Active());
}

TEST_F(EventTreeTest, LeavesNameWhatTheirGroupDoesNotAndWhatTheEventIs)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The German default locale gives the dates with dots and the thousands separator in 1.200;
    // the guard restores the previous locale even if a check fails.
    const auto keepLocale = qScopeGuard([before] {
        QLocale::setDefault(before);
    });
    const auto typeTitle = [this](int type) {
        return QStringLiteral("T%1").arg(
            scalar(QStringLiteral("select title_id_txt from event_type where type_id = %1").arg(type))
                .toString());
    };
    const int change = newEvent(etWaterChange, kDay1);
    const int disease = newEvent(etDiseaseOutbreak, kDay1);
    const int measurement = newEvent(etWaterMeasurement, kDay2);
    const int stock = newStockEvent(kDay1);
    {
        TfyTransactionGuard guard(events->trEvent);
        events->InsertWaterChange(change, 1200, events->trEvent);
        events->InsertDiseaseOutbreak(disease, QStringLiteral("Pünktchen"), events->trEvent);
        guard.commit();
    }
    const QString latin =
        scalar(QStringLiteral("select first 1 latin from species where kingdom_id = 1")).toString();
    ASSERT_FALSE(latin.isEmpty());

    struct Case
    {
        int eventId;
        QString byDate, byType;
    };
    // By date a leaf names its type, by type it names its date, each followed by the event's
    // detail: the water volume, the disease text or the species' latin name. A measurement without
    // detail shows just the type or the date.
    const Case cases[] = {
        {change,
         QStringLiteral("T518:%1|T517:1.200").arg(typeTitle(etWaterChange)),
         QStringLiteral("T518:02.05.2024|T517:1.200")},
        {disease,
         QStringLiteral("T518:%1|Pünktchen").arg(typeTitle(etDiseaseOutbreak)),
         QStringLiteral("T518:02.05.2024|Pünktchen")},
        {measurement, typeTitle(etWaterMeasurement), QStringLiteral("03.05.2024")},
        {stock,
         QStringLiteral("T518:%1|%2").arg(typeTitle(etStockIncrease), latin),
         QStringLiteral("T518:02.05.2024|%1").arg(latin)},
    };
    tree->SetTank(tank);
    for (const TArrangeType arrangement : {atByEventDate, atByEventType}) {
        tree->EventTreeOptions().SetArrangeType(arrangement);
        std::map<int, QString> captions;
        for (const TGroup &g : contents())
            for (const auto &[id, title] : g.events)
                captions[id] = title;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.eventId);
            EXPECT_EQ(captions[c.eventId], arrangement == atByEventDate ? c.byDate : c.byType);
        }
    }

    // A leaf read again keeps its caption.
    TfyEventNodeData mark = record(change, etWaterChange, kDay1);
    TfyVtNode *node = tree->FindNodeByBookmark(mark);
    ASSERT_NE(node, nullptr);
    // Reading the node again from the database must rebuild the same by-date caption.
    tree->RefreshNode(node);
    EXPECT_EQ(TfyEventTreeView::RecOf(node).Title, QStringLiteral("T518:02.05.2024|T517:1.200"));
}

TEST_F(EventTreeTest, InsertedAndDeletedEventsAreFoundOrLeaveTheirLayer)
{
    newEvent(etWaterChange, kDay1);
    const int disease = newEvent(etDiseaseOutbreak, kDay1);
    tree->SetTank(tank);
    contents();

    // A new day: the tree reads its root again and selects the new event.
    const int later = newEvent(etWaterAddition, kDay3);
    TfyEventNodeData mark = record(later, etWaterAddition, kDay3);
    TfyVtNodeData *data = &mark;
    // The new event is on a day not in the tree, so the call returns false and the root is read
    // again; afterwards the new event has the focus.
    EXPECT_FALSE(tree->NodeInserted(data));
    settle();
    ASSERT_NE(tree->FocusedNode(), nullptr);
    EXPECT_EQ(TfyEventTreeView::RecOf(tree->FocusedNode()).EventId, later);
    // Reported again while selected: the caller gets the node's own record.
    EXPECT_TRUE(tree->NodeInserted(data));
    EXPECT_EQ(data, tree->FocusedNode()->Data());

    // The last event of a day goes with its group.
    events->DeleteEvent(tank, later);
    data = &mark;
    // For an event already gone the call again returns false, and its emptied day group
    // disappears.
    EXPECT_FALSE(tree->NodeInserted(data));
    settle();
    EXPECT_EQ(tree->FindDateGroup(kDay3.date()), nullptr);
    EXPECT_EQ(contents().size(), 1u);

    // By type: the deleted event leaves its group, the other groups stay.
    tree->EventTreeOptions().SetArrangeType(atByEventType);
    contents();
    events->DeleteEvent(tank, disease);
    mark = record(disease, etDiseaseOutbreak, kDay1);
    data = &mark;
    EXPECT_FALSE(tree->NodeInserted(data));
    settle();
    // By type the deleted event can no longer be found, and only the water change group is left.
    EXPECT_EQ(tree->FindNodeByBookmark(mark), nullptr);
    const std::vector<TGroup> groups = contents();
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_EQ(ids(groups).count(disease), 0u);
}

TEST_F(EventTreeTest, AChangedEventIsReadAgain)
{
    const int id = newEvent(etDiseaseOutbreak, kDay1);
    tree->SetTank(tank);
    contents();
    TfyEventNodeData mark = record(id, etDiseaseOutbreak, kDay1);
    TfyVtNode *node = tree->FindNodeByBookmark(mark);
    ASSERT_NE(node, nullptr);
    // The event is made current so that NodeChanged treats it as the selected one.
    tree->selectionModel()->setCurrentIndex(tree->IndexOf(node),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    events->UpdateEvent(tank, id, kDay1, QStringLiteral("geändert"), QString());
    events->trEvent.commit();
    TfyVtNodeData *data = &mark;
    // The changed event is read again: data now points to the node's record, with the new comment
    // and the tank filled in.
    EXPECT_TRUE(tree->NodeChanged(data));
    ASSERT_NE(data, &mark);
    EXPECT_EQ(static_cast<TfyEventNodeData *>(data)->Rec.Comment, QStringLiteral("geändert"));
    EXPECT_EQ(static_cast<TfyEventNodeData *>(data)->Rec.TankId, tank);

    // A change of an event that is not the selected one.
    mark = record(id + 1000, etDiseaseOutbreak, kDay1);
    data = &mark;
    // For an event that is not selected the call returns false.
    EXPECT_FALSE(tree->NodeChanged(data));
}

TEST_F(EventTreeTest, TheArrangementIsStoredUnderTheGivenPath)
{
    // The arrangement set after this is stored under the path "2.0".
    tree->EventTreeOptions().SetRegistryPath(QStringLiteral("2.0"));
    EXPECT_EQ(tree->EventTreeOptions().ArrangeType(), atByEventDate);
    tree->EventTreeOptions().SetArrangeType(atByEventType);
    dropTree();
    makeTree();
    // A new tree starts with the default until it is given the path, and then reads the stored
    // arrangement.
    EXPECT_EQ(tree->EventTreeOptions().ArrangeType(), atByEventDate);
    tree->EventTreeOptions().SetRegistryPath(QStringLiteral("2.0"));
    EXPECT_EQ(tree->EventTreeOptions().ArrangeType(), atByEventType);
    // Another path has its own options.
    tree->EventTreeOptions().SetRegistryPath(QStringLiteral("other"));
    // Switching to "other" leaves the current arrangement as it was; setting date there does not
    // change what "2.0" holds.
    EXPECT_EQ(tree->EventTreeOptions().ArrangeType(), atByEventType);
    tree->EventTreeOptions().SetArrangeType(atByEventDate);
    dropTree();
    makeTree();
    tree->EventTreeOptions().SetRegistryPath(QStringLiteral("2.0"));
    EXPECT_EQ(tree->EventTreeOptions().ArrangeType(), atByEventType);
}
