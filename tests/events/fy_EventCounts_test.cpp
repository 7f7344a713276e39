/*
 * Checks that the event counts kept in event_day_count, event_type_count and event_tank_count, and
 * the CHILDCOUNT and ROOT_CHILDCOUNT columns of sp_geteventtree, always agree with counts taken
 * directly from the events table. Rows are written with plain SQL, so only the database's triggers
 * keep the counts. treeGroups reads one root layer of the procedure, plainGroups builds the same
 * layer with GROUP BY, and expectExact compares them for each tank and full-joins each count table
 * against the events. The test applies one kind of write at a time, then a rolled-back write and
 * the deletion of a tank, and checks everything after each one.
 */
#include "../tanks/fy_TanksTestSupport.h"
#include "db/fy_Query.h"

#include <utility>
#include <vector>

namespace {
// Program types whose events need no rows besides their own.
constexpr int kDisease = 3, kWaterChange = 5, kWaterAddition = 7;

using TCounts = std::vector<std::pair<QString, int>>; // group key, ChildCount
} // namespace

/// The diary's group counts, kept by triggers, against the events themselves.
class EventCountTest : public TanksTest
{
protected:
    // Inserts directly, bypassing any program code. The id returned is the highest event_id, which
    // the test takes to be the row it just inserted.
    int add(int tankId, int type, const char *day)
    {
        runScript(
            QStringLiteral("insert into events (tank_id, event_type_id, created) values (%1, %2, '%3');")
                .arg(tankId)
                .arg(type)
                .arg(QLatin1String(day)));
        return count(QStringLiteral("select max(event_id) from events"));
    }

    /// The groups of a root layer; every row carries the layer's size as ROOT_CHILDCOUNT.
    TCounts treeGroups(int tankId, bool byType)
    {
        // The key is the type id as text or the day as an ISO date, so both arrangements compare
        // against plainGroups with the same key format.
        TCounts groups;
        std::vector<int> roots;
        TfyTransaction t(*connection);
        t.start();
        TfyQuery q(*connection, t);
        q.setSql(QStringLiteral("select * from sp_geteventtree(%1, %2)")
                     .arg(tankId)
                     .arg(QLatin1String(byType ? "0, null, 0" : "null, null, 1")));
        for (q.open(); !q.eof(); q.next()) {
            const QString key = byType ? q.field(QStringLiteral("INOUT_EVENT_TYPE_ID")).toString()
                                       : q.field(QStringLiteral("CREATED")).toDate().toString(Qt::ISODate);
            groups.emplace_back(key, q.field(QStringLiteral("CHILDCOUNT")).toInt());
            roots.push_back(q.field(QStringLiteral("ROOT_CHILDCOUNT")).toInt());
        }
        q.close();
        t.commit();
        // Every row must report the layer's size; for a tank without events no row is read and the
        // check passes trivially.
        for (int root : roots)
            EXPECT_EQ(root, int(groups.size()));
        return groups;
    }

    TCounts plainGroups(int tankId, bool byType)
    {
        TCounts groups;
        TfyTransaction t(*connection);
        t.start();
        TfyQuery q(*connection, t);
        // The vectors are compared element by element, so the procedure must return types in
        // ascending id order and days newest first, the order given here.
        q.setSql(byType ? QStringLiteral("select event_type_id, count(*) from events where tank_id = %1"
                                         " group by event_type_id order by event_type_id")
                              .arg(tankId)
                        : QStringLiteral("select created, count(*) from events where tank_id = %1"
                                         " group by created order by created desc")
                              .arg(tankId));
        for (q.open(); !q.eof(); q.next())
            groups.emplace_back(byType ? q.field(0).toString() : q.field(0).toDate().toString(Qt::ISODate),
                                q.field(1).toInt());
        q.close();
        t.commit();
        return groups;
    }

    /// Both arrangements of every tank match a plain count, and no count row outlives its events.
    void expectExact(const std::vector<int> &tankIds)
    {
        for (int tankId : tankIds) {
            SCOPED_TRACE(tankId);
            EXPECT_EQ(treeGroups(tankId, true), plainGroups(tankId, true));
            EXPECT_EQ(treeGroups(tankId, false), plainGroups(tankId, false));
        }
        // The full join keeps rows missing on either side. "is distinct from" treats a NULL on one
        // side as a difference, so a count row left behind for a day without events (cnt 1 against
        // NULL) counts as a mismatch, and so does a day with events but no count row.
        EXPECT_EQ(count(QStringLiteral(
                      "select count(*) from (select tank_id, created, count(*) n from events group by 1, 2) x"
                      " full join event_day_count c on c.tank_id = x.tank_id and c.created = x.created"
                      " where c.cnt is distinct from x.n")),
                  0);
        EXPECT_EQ(
            count(QStringLiteral(
                "select count(*) from (select tank_id, event_type_id t, count(*) n from events group by 1, 2)"
                " x full join event_type_count c on c.tank_id = x.tank_id and c.type_id = x.t"
                " where c.cnt is distinct from x.n")),
            0);
        // Per tank, the stored number of distinct days and distinct types must match the events
        // table.
        EXPECT_EQ(count(QStringLiteral(
                      "select count(*) from (select tank_id, count(distinct created) d,"
                      " count(distinct event_type_id) t from events group by 1) x"
                      " full join event_tank_count c on c.tank_id = x.tank_id"
                      " where c.day_count is distinct from x.d or c.type_count is distinct from x.t")),
                  0);
    }
};

TEST_F(EventCountTest, CountsFollowEveryInsertMoveAndDelete)
{
    const int a = newTank(QStringLiteral("Becken A"));
    const int b = newTank(QStringLiteral("Becken B"));
    const std::vector<int> both{a, b};
    EXPECT_TRUE(treeGroups(b, true).empty()); // a tank without events
    EXPECT_TRUE(treeGroups(b, false).empty());

    const int first = add(a, kDisease, "2024-05-01");
    const int second = add(a, kDisease, "2024-05-01");
    const int third = add(a, kWaterChange, "2024-05-02");
    const int fourth = add(a, kWaterAddition, "2024-05-02");
    expectExact(both);
    // Four inserts over two days give two date groups of two events each, the newer day first.
    EXPECT_EQ(treeGroups(a, false),
              (TCounts{{QStringLiteral("2024-05-02"), 2}, {QStringLiteral("2024-05-01"), 2}}));

    struct Step
    {
        const char *what;
        QString sql;
    };
    // Traced through the steps: third moves to a new day; fourth changes only its title; fourth
    // follows, emptying its old day; third becomes a disease, leaving no water change; second
    // changes date and type together; first moves to tank b; all of tank a moves to one day;
    // first, alone on its day in b, is deleted; second and third go last. Only fourth remains, a
    // water addition in tank a.
    const Step steps[] = {
        {"to a new day",
         QStringLiteral("update events set created = '2024-05-03' where event_id = %1").arg(third)},
        {"within its day", QStringLiteral("update events set title = 'x' where event_id = %1").arg(fourth)},
        {"day drops to zero",
         QStringLiteral("update events set created = '2024-05-03' where event_id = %1").arg(fourth)},
        {"type drops to zero",
         QStringLiteral("update events set event_type_id = %1 where event_id = %2").arg(kDisease).arg(third)},
        {"date and type at once",
         QStringLiteral("update events set created = '2024-04-30', event_type_id = %1 where event_id = %2")
             .arg(kWaterChange)
             .arg(second)},
        {"to the other tank",
         QStringLiteral("update events set tank_id = %1 where event_id = %2").arg(b).arg(first)},
        {"several rows at once",
         QStringLiteral("update events set created = '2024-05-04' where tank_id = %1").arg(a)},
        {"delete a day's last event", QStringLiteral("delete from events where event_id = %1").arg(first)},
        {"delete several",
         QStringLiteral("delete from events where event_id in (%1, %2)").arg(second).arg(third)},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        runScript(step.sql + QLatin1Char(';'));
        expectExact(both);
    }
    EXPECT_TRUE(treeGroups(b, false).empty());
    // The single surviving event gives one type group with a count of 1.
    EXPECT_EQ(treeGroups(a, true), (TCounts{{QString::number(kWaterAddition), 1}}));

    // A failed write leaves the counts as they were.
    TfyTransaction t(*connection);
    t.start();
    TfyQuery q(*connection, t);
    q.setSql(QStringLiteral("update events set created = '2024-06-01' where tank_id = %1").arg(a));
    q.execute();
    // The update fires the triggers inside the transaction; the rollback must undo their count
    // changes as well.
    t.rollback();
    expectExact(both);

    // A tank goes with its counts; the other keeps its own.
    add(b, kDisease, "2024-05-01");
    add(a, kWaterChange, "2024-05-05");
    // Deleting tank a must remove its count rows, including the ones for the event just added,
    // while b keeps its single event.
    tanks->DeleteTank(a, tanks->trTank);
    tanks->trTank.commit();
    expectExact({b});
    EXPECT_EQ(count(QStringLiteral("select count(*) from event_day_count where tank_id = %1").arg(a)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from event_tank_count where tank_id = %1").arg(a)), 0);
    EXPECT_EQ(treeGroups(b, false), (TCounts{{QStringLiteral("2024-05-01"), 1}}));
}
