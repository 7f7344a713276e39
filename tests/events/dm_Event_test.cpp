/*
 * Exercises TdmEvent against a real database through the TanksTest fixture: each test writes
 * events, then reads them back through GetEventRow, raw SQL counts or the sp_geteventtree
 * procedure. The helpers newEvent and newStockEvent commit their own writes, while the Insert and
 * Update calls made directly on events->trEvent are committed by the test itself. layer reads one
 * level of the event tree, and eventsBelow walks from a root level down to the events, so a test
 * can check that the by-type and by-day arrangements hold the same events with consistent child
 * counts. The tests also cover day-only dates, refusal of future dates, search flags, user event
 * types, water measurements, the filter catalogue and deleting a tank.
 */
#include "../tanks/fy_TanksTestSupport.h"
#include "db/fy_DbError.h"
#include "events/dm_Event.h"

#include <functional>
#include <set>

namespace {
// Two fixed moments on different days, neither at midnight, so a test can see both that the time
// of day is dropped and that grouping by day separates them.
const QDateTime kMorning(QDate(2024, 5, 2), QTime(7, 45));
const QDateTime kEvening(QDate(2024, 5, 3), QTime(21, 10));

// One row of an sp_geteventtree result; eventsBelow expects eventId 0 on group rows and a positive
// id with childCount 0 on event rows.
struct TTreeRow
{
    int eventId, typeId;
    QDate created;
    QString title;
    int childCount, rootChildCount;
};
} // namespace

class EventTest : public TanksTest
{
protected:
    // Every test gets a fresh TdmEvent on the fixture's connection and a tank named "Becken" whose
    // id every helper passes on.
    void SetUp() override
    {
        TanksTest::SetUp();
        events = std::make_unique<TdmEvent>(*connection);
        tank = newTank(QStringLiteral("Becken"));
    }
    // The TdmEvent is dropped before the base TearDown, so it is gone before the connection it was
    // built on is torn down.
    void TearDown() override
    {
        events.reset();
        TanksTest::TearDown();
    }

    // Inserts the events row with the comment "Notiz" and commits it; if NewEvent throws, commit
    // is never reached. Detail rows added afterwards with events->trEvent are committed by the
    // caller.
    int newEvent(int type, const QDateTime &when, const QString &title = {})
    {
        TfyTransactionGuard guard(events->trEvent);
        const int id = events->NewEvent(events->trEvent, tank, type, when, QStringLiteral("Notiz"), title);
        guard.commit();
        return id;
    }
    /// A stock increase written as the stock dialogs write it.
    int newStockEvent(const QDateTime &when)
    {
        // Picks the first species of kingdom 1 and runs sp_newstock for this tank (%1) dated at
        // minute precision (%2), then adds a stock detail row for the new stock and event ids; the
        // test never calls TdmEvent for this.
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
        // The newest id in event_stock_changed is taken to be the event the script just wrote;
        // count is used only to read that single integer.
        return count(QStringLiteral("select max(event_id) from event_stock_changed"));
    }
    // Runs "select * from " plus the given call in its own short transaction, so the text may
    // carry a where clause after the procedure call, as one test does.
    std::vector<TTreeRow> layer(const QString &call)
    {
        std::vector<TTreeRow> rows;
        TfyTransaction t(*connection);
        t.start();
        TfyQuery q(*connection, t);
        q.setSql(QStringLiteral("select * from ") + call);
        for (q.open(); !q.eof(); q.next())
            rows.push_back({q.field(QStringLiteral("EVENT_ID")).toInt(),
                            q.field(QStringLiteral("INOUT_EVENT_TYPE_ID")).toInt(),
                            q.field(QStringLiteral("CREATED")).toDate(),
                            q.field(QStringLiteral("TITLE")).toString(),
                            q.field(QStringLiteral("CHILDCOUNT")).toInt(),
                            q.field(QStringLiteral("ROOT_CHILDCOUNT")).toInt()});
        q.close();
        t.commit();
        return rows;
    }
    /// Event ids below every group of a root layer, with the group's ChildCount checked.
    std::set<int> eventsBelow(const std::vector<TTreeRow> &root, bool byType)
    {
        std::set<int> ids;
        for (const TTreeRow &g : root) {
            EXPECT_EQ(g.eventId, 0);
            EXPECT_EQ(g.rootChildCount, int(root.size()));
            const auto children =
                byType ? layer(QStringLiteral("sp_geteventtree(%1, %2, null,  0)").arg(tank).arg(g.typeId))
                       : layer(QStringLiteral("sp_geteventtree(%1, null, '%2',  1)")
                                   .arg(tank)
                                   .arg(g.created.toString(Qt::ISODate)));
            // The group's CHILDCOUNT must match the rows actually returned for it.
            EXPECT_EQ(int(children.size()), g.childCount);
            for (const TTreeRow &c : children) {
                EXPECT_GT(c.eventId, 0);
                EXPECT_EQ(c.childCount, 0);
                // Only the by-day arrangement requires each event to lie on its group's day.
                if (!byType) {
                    EXPECT_EQ(c.created, g.created);
                }
                ids.insert(c.eventId);
            }
        }
        // The union of the event ids from all groups, which a test compares with the set of events
        // it created.
        return ids;
    }

    std::unique_ptr<TdmEvent> events;
    int tank = 0;
};

TEST_F(EventTest, EventDatesAreStoredWithoutTheTimeOfDay)
{
    // kEvening is 21:10 on 2024-05-03, so the stored value must come back as midnight of that day.
    const int id = newEvent(etDiseaseOutbreak, kEvening);
    events->InsertDiseaseOutbreak(id, QStringLiteral("Pünktchen"), events->trEvent);
    events->trEvent.commit();
    EXPECT_EQ(
        scalar(QStringLiteral("select cast(created as timestamp) from vw_events where event_id = %1").arg(id))
            .toDateTime(),
        QDateTime(kEvening.date(), QTime(0, 0)));

    // One commit covers both the events row and the disease detail; the row must then carry
    // kMorning's day, the new name and the new comment.
    events->UpdateEvent(tank, id, kMorning, QStringLiteral("neu"), QString());
    events->UpdateDiseaseOutbreak(id, QStringLiteral("Flossenfäule"));
    events->trEvent.commit();
    const QVariantMap row = events->GetEventRow(tank, id, etDiseaseOutbreak);
    EXPECT_EQ(row.value(QStringLiteral("CREATED")).toDate(), kMorning.date());
    EXPECT_EQ(row.value(QStringLiteral("NAME")).toString(), QStringLiteral("Flossenfäule"));
    EXPECT_EQ(row.value(QStringLiteral("COMMENT")).toString(), QStringLiteral("neu"));

    // A stock event lies on its day like every other event.
    const int stockEvent = newStockEvent(kEvening);
    // GetStockEventDate is given the stock_id that belongs to the new stock event and must return
    // only the day.
    EXPECT_EQ(events->GetStockEventDate(
                  tank,
                  count(QStringLiteral("select stock_id from event_stock_changed where event_id = %1")
                            .arg(stockEvent))),
              kEvening.date());

    // Midnight after today is the earliest moment that counts as the future.
    const QDateTime tomorrow(QDate::currentDate().addDays(1), QTime(0, 0));
    const int before = count(QStringLiteral("select count(*) from events"));
    // Both write paths, the plain event and the measurement, must refuse a future date; the label
    // names the failing one in SCOPED_TRACE.
    const std::pair<const char *, std::function<void()>> future[] = {
        {"an event",
         [&] {
             newEvent(etWaterChange, tomorrow);
         }},
        {"a measurement",
         [&] {
             TfyTransactionGuard guard(events->trEvent);
             events->InsertWaterMeasurement(tank, tomorrow, QString(), {{QStringLiteral("PH"), 7.0}});
             guard.commit();
         }},
    };
    for (const auto &[what, write] : future) {
        SCOPED_TRACE(what);
        try {
            write();
            ADD_FAILURE() << "a date in the future was accepted";
        } catch (const TfyDbError &e) {
            // The refusal surfaces as a TfyDbError that EventErrorTextId maps to text 67.
            EXPECT_EQ(TdmEvent::EventErrorTextId(e), 67);
        }
    }
    // An unchanged row count shows that neither refused write left an events row behind.
    EXPECT_EQ(count(QStringLiteral("select count(*) from events")), before);
    // 23:59 today is accepted, so the limit is drawn at the day, not at the current moment.
    EXPECT_GT(newEvent(etWaterChange, QDateTime(QDate::currentDate(), QTime(23, 59))), 0); // today is fine
    // Neither the refusals nor the success leave trEvent open.
    EXPECT_FALSE(events->trEvent.active());
}

TEST_F(EventTest, BothArrangementsHoldTheSameEventsWithExactCounts)
{
    // A user type with image index 12; together with the disease, water change and stock events
    // this gives four types across two days.
    const int feeding = events->NewUserEventType({0, QStringLiteral("Fütterung"), QString(), 12});
    events->trEventType.commit();
    const int disease = newEvent(etDiseaseOutbreak, kMorning);
    events->InsertDiseaseOutbreak(disease, QStringLiteral("Pünktchen"), events->trEvent);
    const int change = newEvent(etWaterChange, kMorning);
    events->InsertWaterChange(change, 40, events->trEvent);
    events->trEvent.commit();
    const int user = newEvent(feeding, kEvening, QStringLiteral("Frostfutter"));
    const int stock = newStockEvent(kEvening);
    const std::set<int> all{disease, change, user, stock};

    // Type argument 0 with mode 0 reads the by-type root: four groups, the stock increase first
    // and the user type last, where a program type shows its text number and a user type its own
    // title.
    const auto byType = layer(QStringLiteral("sp_geteventtree(%1, 0, null,  0)").arg(tank));
    ASSERT_EQ(byType.size(), 4u);
    EXPECT_EQ(byType[0].typeId, etStockIncrease);
    EXPECT_EQ(byType[0].title, QStringLiteral("5101")); // a program type: its text number
    EXPECT_EQ(byType[3].title, QStringLiteral("Fütterung"));
    EXPECT_EQ(eventsBelow(byType, true), all);

    // A null type and day with mode 1 read the by-day root; kEvening's day holds the user and
    // stock events, so its ChildCount is 2.
    const auto byDate = layer(QStringLiteral("sp_geteventtree(%1, null, null,  1)").arg(tank));
    ASSERT_EQ(byDate.size(), 2u);
    EXPECT_EQ(byDate[0].created, kEvening.date()); // newest day first
    EXPECT_EQ(byDate[0].childCount, 2);
    EXPECT_EQ(eventsBelow(byDate, false), all);

    // Captions of the events: by type their own text, by date their type's.
    const auto changes = layer(QStringLiteral("sp_geteventtree(%1, 5, null,  0)").arg(tank));
    // Under type 5 the water change is captioned from its 40 litres as "40 l".
    EXPECT_EQ(changes[0].title, QStringLiteral("40 l"));
    const auto evening = layer(QStringLiteral("sp_geteventtree(%1, null, '%2',  1)")
                                   .arg(tank)
                                   .arg(kEvening.date().toString(Qt::ISODate)));
    std::set<QString> titles;
    for (const TTreeRow &r : evening)
        titles.insert(r.title);
    // A set is compared, so the order of the two evening events does not matter.
    EXPECT_EQ(titles, (std::set<QString>{QStringLiteral("5101"), QStringLiteral("Frostfutter")}));

    // The info page's list: filtered by type and day, at most count rows.
    EXPECT_EQ(events->GetEvents(tank, 0, QDate(), 10).size(), 4u);
    EXPECT_EQ(events->GetEvents(tank, 0, QDate(), 1).size(), 1u);
    // The morning's day holds the disease and the water change.
    EXPECT_EQ(events->GetEvents(tank, 0, kMorning.date(), 10).size(), 2u);
    ASSERT_EQ(events->GetEvents(tank, feeding, QDate(), 10).size(), 1u);
    EXPECT_EQ(events->GetEvents(tank, feeding, QDate(), 10)[0].Title, QStringLiteral("Frostfutter"));
    // The stock event's species is the one picked by the same select in newStockEvent.
    EXPECT_EQ(events->GetEventSpeciesLatin(stock),
              scalar(QStringLiteral("select first 1 latin from species where kingdom_id = 1")).toString());

    // Search: case and whole words as the flags say.
    struct Case
    {
        const char *pattern;
        int flags;
        std::set<int> found;
    };
    // From these cases, flag 1 makes the search case-sensitive and flag 2 matches whole words
    // only; "notiz" finds every event made by newEvent but not the stock event, which has no such
    // comment.
    const Case cases[] = {
        {"pünktchen", 0, {disease}},
        {"pünktchen", 1, {}},
        {"Pünktchen", 1, {disease}},
        {"frost", 0, {user}},
        {"frost", 2, {}},
        {"frostfutter", 2, {user}},
        {"notiz", 0, {disease, change, user}},
        {"fütterung", 0, {user}}, // the keeper's type title
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        std::set<int> found;
        for (const rEventData &r : events->SearchEvents(QString::fromUtf8(c.pattern), tank, c.flags))
            found.insert(r.EventId);
        EXPECT_EQ(found, c.found);
    }
    // A search result is titled with its type's text number, not with the disease name that
    // matched.
    EXPECT_EQ(events->SearchEvents(QStringLiteral("Pünktchen"), tank, 0)[0].Title, QStringLiteral("5103"));

    // Refreshing one node reads the same row.
    EXPECT_EQ(layer(QStringLiteral("sp_geteventtree(%1, null, null, 1) where created = '%2'")
                        .arg(tank)
                        .arg(kMorning.date().toString(Qt::ISODate)))[0]
                  .childCount,
              2);

    // A deleted event leaves its layer; a day without events leaves the root layer.
    events->DeleteEvent(tank, user);
    const auto after = layer(QStringLiteral("sp_geteventtree(%1, null, null,  1)").arg(tank));
    // After the user event is deleted, the evening day keeps only the stock event, the user type's
    // group disappears and the by-type root drops to three groups.
    EXPECT_EQ(after[0].childCount, 1);
    EXPECT_EQ(layer(QStringLiteral("sp_geteventtree(%1, %2, null,  0)").arg(tank).arg(feeding)).size(), 0u);
    EXPECT_EQ(layer(QStringLiteral("sp_geteventtree(%1, 0, null,  0)").arg(tank)).size(), 3u);
    events->DeleteEvent(tank, disease);
    events->DeleteEvent(tank, change);
    // Once the two morning events are deleted, their day drops out and only the evening day
    // remains.
    EXPECT_EQ(layer(QStringLiteral("sp_geteventtree(%1, null, null,  1)").arg(tank)).size(), 1u);

    // Stock events go only with their stock change.
    EXPECT_THROW(events->DeleteEvent(tank, stock), TfyDbError);
    EXPECT_FALSE(events->trEvent.active());
    EXPECT_EQ(count(QStringLiteral("select count(*) from events where event_id = %1").arg(stock)), 1);
}

TEST_F(EventTest, UserEventTypesStartAt5001AndAreUniqueRegardlessOfCase)
{
    const int first =
        events->NewUserEventType({0, QStringLiteral("Fütterung"), QStringLiteral("täglich"), 3});
    const int second = events->NewUserEventType({0, QStringLiteral("Pflanzenschnitt"), QString(), 0});
    // User type ids are handed out in order, starting at kFirstUserEventType.
    EXPECT_EQ(first, kFirstUserEventType);
    EXPECT_EQ(second, kFirstUserEventType + 1);
    // Padding and case do not make a new name: the call returns 0 and shows one message carrying
    // the name as typed.
    EXPECT_EQ(events->NewUserEventType({0, QStringLiteral(" FÜTTERUNG "), QString(), 0}), 0);
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T231: FÜTTERUNG ")});
    // Renaming the second type to an existing name in lower case is refused as well.
    EXPECT_FALSE(events->UpdateUserEventType({second, QStringLiteral("fütterung"), QString(), 0}));
    events->trEventType.commit();

    // The types come back in creation order with their comment and image index.
    const std::vector<TEventTypeRec> types = events->GetUserEventTypes();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].TypeId, first);
    EXPECT_EQ(types[0].Comment, QStringLiteral("täglich"));
    EXPECT_EQ(types[0].ImageIndex, 3);
    EXPECT_EQ(types[1].Title, QStringLiteral("Pflanzenschnitt"));

    // A program type is neither renamed nor deleted; a type in use is not deleted either.
    EXPECT_THROW(events->DeleteUserEventType(etWaterChange), TfyDbError);
    events->trEventType.rollback();
    // One event of the first type puts it in use, so it cannot be deleted.
    newEvent(first, kMorning, QStringLiteral("Lebendfutter"));
    EXPECT_THROW(events->DeleteUserEventType(first), TfyDbError);
    events->trEventType.rollback();
    events->DeleteUserEventType(second);
    events->trEventType.commit();
    EXPECT_EQ(events->GetUserEventTypes().size(), 1u);
    // Seven program types below 5000 remain after the user types have been added and deleted.
    EXPECT_EQ(count(QStringLiteral("select count(*) from event_type where type_id < 5000")), 7);
}

TEST_F(EventTest, WaterMeasurementKeepsEveryParameter)
{
    // Sixteen parameters, keyed by the column names GetEventRow returns, each with a value set so
    // its loss would show.
    const QVariantMap values{{QStringLiteral("PH"), 7.2},
                             {QStringLiteral("GH"), 12},
                             {QStringLiteral("KH"), 6},
                             {QStringLiteral("NH3"), 0.01},
                             {QStringLiteral("T"), 25.5},
                             {QStringLiteral("CL"), 0.2},
                             {QStringLiteral("FE"), 0.05},
                             {QStringLiteral("CO2"), 20},
                             {QStringLiteral("CU"), 0.1},
                             {QStringLiteral("NO3"), 15},
                             {QStringLiteral("NO2"), 0.02},
                             {QStringLiteral("PO4"), 0.5},
                             {QStringLiteral("O2"), 7},
                             {QStringLiteral("SIO2"), 1.5},
                             {QStringLiteral("REDOX"), 300},
                             {QStringLiteral("CONDUCTANCE"), 450.25}};
    const int id = events->InsertWaterMeasurement(tank, kEvening, QStringLiteral("Test"), values);
    events->trEvent.commit();
    ASSERT_GT(id, 0);
    QVariantMap row = events->GetEventRow(tank, id, etWaterMeasurement);
    for (auto it = values.begin(); it != values.end(); ++it)
        EXPECT_DOUBLE_EQ(row.value(it.key()).toDouble(), it.value().toDouble()) << it.key().toStdString();
    // A measurement's created value is stored without its time, like any other event.
    EXPECT_EQ(row.value(QStringLiteral("CREATED")).toDateTime(), QDateTime(kEvening.date(), QTime(0, 0)));
    EXPECT_EQ(scalar(QStringLiteral("select event_type_id from events where event_id = %1").arg(id)).toInt(),
              6);

    // The update passes only PH, so every other parameter must end up null: the update replaces
    // the values instead of merging them.
    events->UpdateWaterMeasurement(id, kMorning, QStringLiteral("nur pH"), {{QStringLiteral("PH"), 6.8}});
    events->trEvent.commit();
    row = events->GetEventRow(tank, id, etWaterMeasurement);
    EXPECT_DOUBLE_EQ(row.value(QStringLiteral("PH")).toDouble(), 6.8);
    EXPECT_TRUE(row.value(QStringLiteral("KH")).isNull());
    EXPECT_EQ(row.value(QStringLiteral("COMMENT")).toString(), QStringLiteral("nur pH"));
}

TEST_F(EventTest, ACleanedFilterCannotBeDeletedThroughTheCatalogue)
{
    const int filter = tanks->FindFilterByKey(QStringLiteral("FLT-EHEIM-2213"));
    ASSERT_GT(filter, 0);
    const int id = newEvent(etFilterCleaning, kMorning);
    events->InsertFilterCleaning(id, filter, events->trEvent);
    events->trEvent.commit();
    EXPECT_EQ(events->GetEventRow(tank, id, etFilterCleaning).value(QStringLiteral("FILTER_ID")).toInt(),
              filter);

    // Walks the filter catalogue grid to the row of the cleaned filter; reaching eof would mean
    // the filter is missing.
    tanks->OpenCatalogue(ecFilter, 0);
    TfyIBQuery &grid = *tanks->qryFilter;
    for (grid.first(); !grid.eof() && grid.fieldByName(QStringLiteral("FILTER_ID")).toInt() != filter;)
        grid.next();
    ASSERT_FALSE(grid.eof());
    // deleteRow refuses because an event refers to the filter; it shows one T185 message and keeps
    // the row.
    EXPECT_FALSE(grid.deleteRow());
    ASSERT_EQ(texts->shown.size(), 1u);
    EXPECT_TRUE(texts->shown[0].text.startsWith(QStringLiteral("T185:")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from filters where filter_id = %1").arg(filter)), 1);
}

TEST_F(EventTest, DeletingATankRemovesItsDiaryAndStock)
{
    // A second tank checks that the delete touches only the given tank.
    const int other = newTank(QStringLiteral("Zweites"));
    const int id = newEvent(etWaterChange, kMorning);
    events->InsertWaterChange(id, 20, events->trEvent);
    events->trEvent.commit();
    events->InsertWaterMeasurement(tank, kMorning, QString(), {{QStringLiteral("PH"), 7.0}});
    events->trEvent.commit();
    newStockEvent(kEvening);
    const int articles = count(QStringLiteral("select count(*) from article"));

    tanks->DeleteTank(tank, tanks->trTank);
    tanks->trTank.commit();
    // Only the first tank had diary or stock rows, so every one of these tables must be empty
    // afterwards.
    for (const char *table : {"events",
                              "event_water_changed",
                              "event_water_measuring",
                              "stock",
                              "stock_detail",
                              "stock_count",
                              "event_stock_changed"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))), 0) << table;
    EXPECT_EQ(count(QStringLiteral("select count(*) from article")), articles - 5); // tank, 3 events, entry
    EXPECT_EQ(count(QStringLiteral("select count(*) from tanks where tank_id = %1").arg(other)), 1);
}
