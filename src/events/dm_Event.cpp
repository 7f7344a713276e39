/*
 * Data module for tank events. It holds three transactions (trEvent for event writes, trRead for
 * reads, trEventType for user event types) and the statements bound to them, whose SQL is set once
 * in the constructor. Reads start their transaction only when idle through a read guard, close
 * their query on exit and copy rows into plain records or maps. Writes start their statement's
 * transaction when idle and, except DeleteEvent, leave commit to the caller. Insert methods take
 * the caller's transaction, so an event and its detail row can be written in one. Duplicate
 * event-type titles are reported to the user instead of propagating.
 */
#include "events/dm_Event.h"

#include "core/fy_ProgramMessage.h"
#include "db/fy_DbError.h"
#include "tanks/dm_Tanks.h"
#include "texts/fy_ProgramTexts.h"

namespace {
using TReadScope = TfyReadGuard;
using TCloseScope = TfyCloseGuard;

// Both water-measurement statements take one parameter per name, and writeMeasurement looks values
// up by exactly these upper-case keys. QVariantMap keys are case-sensitive, so a map keyed "pH"
// yields an invalid QVariant for PH.
const QString kWaterColumns[] = {QStringLiteral("PH"),
                                 QStringLiteral("GH"),
                                 QStringLiteral("KH"),
                                 QStringLiteral("NH3"),
                                 QStringLiteral("T"),
                                 QStringLiteral("CL"),
                                 QStringLiteral("FE"),
                                 QStringLiteral("CO2"),
                                 QStringLiteral("CU"),
                                 QStringLiteral("NO3"),
                                 QStringLiteral("NO2"),
                                 QStringLiteral("PO4"),
                                 QStringLiteral("O2"),
                                 QStringLiteral("SIO2"),
                                 QStringLiteral("REDOX"),
                                 QStringLiteral("CONDUCTANCE")};

QVariant nullIfZero(int value)
{
    // Zero turns into null so that coalesce in the SQL falls back. For example, an event id of 0
    // in GetStockEvent makes qryStockEvent find the event through tank and stock.
    return value == 0 ? QVariant() : QVariant(value);
}

QVariantMap currentRow(const TfyQuery &query)
{
    QVariantMap row;
    // insert() replaces an existing key, so walking from the last field to the first leaves the
    // earlier column's value. With "select *" over a join where both sides have EVENT_ID, the
    // first one stays.
    for (int i = query.fieldCount() - 1; i >= 0; --i) // the first of a repeated name wins
        row.insert(query.fieldName(i).toUpper(), query.field(i));
    return row;
}

void startWhenIdle(TfyTransaction &transaction)
{
    if (!transaction.active())
        transaction.start();
}
} // namespace

// Each statement is bound here to its default transaction. The Insert* methods and NewEvent rebind
// theirs to the caller's transaction, and that binding stays in place for later calls.
TdmEvent::TdmEvent(TfyConnection &dbFinn, QObject *parent)
    : QObject(parent)
    , trEvent(dbFinn, QStringLiteral("trEvent"))
    , trEventType(dbFinn, QStringLiteral("trEventType"))
    , trRead(dbFinn, QStringLiteral("trEventRead"))
    , spNewEvent(dbFinn, trEvent, QStringLiteral("SP_NEWEVENT"))
    , spUpdateEvent(dbFinn, trEvent, QStringLiteral("SP_UPDATEEVENT"))
    , spDeleteEvent(dbFinn, trEvent, QStringLiteral("SP_DELETEEVENT"))
    , qryStockEvent(dbFinn, trRead, QStringLiteral("qryStockEvent"))
    , qryStockEventDetail(dbFinn, trRead, QStringLiteral("qryStockEventDetail"))
    , sqlInsertFilterCleaning(dbFinn, trEvent, QStringLiteral("sqlInsertFilterCleaning"))
    , sqlUpdateFilterCleaning(dbFinn, trEvent, QStringLiteral("sqlUpdateFilterCleaning"))
    , sqlInsertWaterChanging(dbFinn, trEvent, QStringLiteral("sqlInsertWaterChanging"))
    , sqlUpdateWaterChanging(dbFinn, trEvent, QStringLiteral("sqlUpdateWaterChanging"))
    , sqlInsertDiseaseOutbreaking(dbFinn, trEvent, QStringLiteral("sqlInsertDiseaseOutbreaking"))
    , sqlUpdateDiseaseOutbreaking(dbFinn, trEvent, QStringLiteral("sqlUpdateDiseaseOutbreaking"))
    , sqlInsertWaterAddition(dbFinn, trEvent, QStringLiteral("sqlInsertWaterAddition"))
    , sqlUpdateWaterAdditin(dbFinn, trEvent, QStringLiteral("sqlUpdateWaterAdditin"))
    , qryFilterCleaningEvent(dbFinn, trEvent, QStringLiteral("qryFilterCleaningEvent"))
    , qryWaterChangingEvent(dbFinn, trEvent, QStringLiteral("qryWaterChangingEvent"))
    , qryDiseaseOutbreakEvent(dbFinn, trEvent, QStringLiteral("qryDiseaseOutbreakEvent"))
    , qryWaterAdditionEvent(dbFinn, trEvent, QStringLiteral("qryWaterAdditionEvent"))
    , qryUserEvent(dbFinn, trRead, QStringLiteral("qryUserEvent"))
    , qryWaterMeasuringEvent(dbFinn, trEvent, QStringLiteral("qryWaterMeasuringEvent"))
    , sqlInsertWaterMeasuring(dbFinn, trEvent, QStringLiteral("sqlInsertWaterMeasuring"))
    , sqlUpdateWaterMeasuring(dbFinn, trEvent, QStringLiteral("sqlUpdateWaterMeasuring"))
    , sqlGetSpeciesNameForEvent(dbFinn, trRead, QStringLiteral("sqlGetSpeciesNameForEvent"))
    , qryEvent(dbFinn, trRead, QStringLiteral("qryEvent"))
    , qrySearchEvent(dbFinn, trRead, QStringLiteral("qrySearchEvent"))
    , qryEventType(dbFinn, trEventType, QStringLiteral("qryEventType"))
    , sqlInsertEventType(dbFinn, trEventType, QStringLiteral("sqlInsertEventType"))
    , sqlUpdateEventType(dbFinn, trEventType, QStringLiteral("sqlUpdateEventType"))
    , sqlDeleteEventType(dbFinn, trEventType, QStringLiteral("sqlDeleteEventType"))
{
    // With a null event_id the event comes from the subquery on tank and stock, which must then
    // yield a single row. MONEY is returned as its absolute value.
    qryStockEvent.setSql(
        QStringLiteral(R"(select s.stock_id, s.tank_id, s.event_id, s.type_id, s.change_id, s.change_title,
    s.title, s.cmt, s.created, abs(s.money) as money, s.client_id, s.client_name
  from vw_stock_events s
 where s.event_id = coalesce(:event_id, (select e.event_id
                                          from vw_stock_events e
                                         where e.tank_id = :tank_id
                                           and e.stock_id = :stock_id)))"));
    qryStockEventDetail.setSql(QStringLiteral(R"(select *
  from vw_stock_events_detail s
 where s.event_id = :event_id)"));
    sqlInsertFilterCleaning.setSql(QStringLiteral(R"(insert into event_filter_cleaning (event_id, filter_id )
values (:event_id, :filter_id))"));
    sqlUpdateFilterCleaning.setSql(QStringLiteral(R"(update event_filter_cleaning e
   set e.filter_id = :filter_id
 where e.event_id = :event_id)"));
    sqlInsertWaterChanging.setSql(QStringLiteral(R"(insert into event_water_changed (event_id, volume)
values (:event_id, :volume))"));
    sqlUpdateWaterChanging.setSql(QStringLiteral(R"(update event_water_changed
  set volume = :volume
where event_id = :event_id)"));
    sqlInsertDiseaseOutbreaking.setSql(QStringLiteral(R"(insert into event_disease_outbreak (event_id, name)
values (:event_id, :name))"));
    sqlUpdateDiseaseOutbreaking.setSql(QStringLiteral(R"(update event_disease_outbreak set name = :name
where event_id = :event_id)"));
    sqlInsertWaterAddition.setSql(QStringLiteral(R"(insert into event_water_additions (event_id, name)
values (:event_id, :name))"));
    sqlUpdateWaterAdditin.setSql(QStringLiteral(R"(update event_water_additions set name = :name
where event_id = :event_id)"));
    qryFilterCleaningEvent.setSql(QStringLiteral(R"(select *
  from vw_filter_cleaning e
 where e.event_id = :event_id)"));
    qryWaterChangingEvent.setSql(QStringLiteral(R"(select *
  from vw_events e join event_water_changed ec on e.event_id = ec.event_id
 where e.event_id = :event_id)"));
    qryDiseaseOutbreakEvent.setSql(QStringLiteral(R"(select *
  from vw_events e join event_disease_outbreak d on e.event_id = d.event_id
 where e.tank_id = :tank_id
   and e.event_id = :event_id)"));
    qryWaterAdditionEvent.setSql(QStringLiteral(R"(select *
  from vw_events e join event_water_additions a on e.event_id = a.event_id
 where e.tank_id = :tank_id
   and e.event_id = :event_id)"));
    qryUserEvent.setSql(QStringLiteral(R"(select *
  from vw_events e
 where e.tank_id = :tank_id
   and e.event_id = :event_id)"));
    // With a null event_id the row is the one whose id equals gen_id(gen_event_id, 0), the
    // generator's current value read without incrementing it.
    qryWaterMeasuringEvent.setSql(QStringLiteral(R"(select *
  from VW_WATER_MEASURING wm
 where wm.event_id = coalesce(:event_id, gen_id(gen_event_id, 0) ))"));
    // The insert goes through the view with water_id drawn from gen_water_id and a null title. No
    // event id is passed, which is why InsertWaterMeasurement reads the row back through the
    // generator.
    sqlInsertWaterMeasuring.setSql(QStringLiteral(
        R"(  insert into vw_water_measuring(water_id, tank_id, title, created, comment, pH,GH,KH,NH3,T,Cl,Fe,CO2,Cu,NO3,NO2,PO4,O2,SiO2, redox, CONDUCTANCE)
  values( gen_id(gen_water_id, 1), :tank_id, null, :created, :comment, :pH, :GH, :KH, :NH3,
          :T, :Cl, :Fe, :CO2, :Cu, :NO3, :NO2, :PO4, :O2, :SiO2, :redox, :CONDUCTANCE))"));
    sqlUpdateWaterMeasuring.setSql(QStringLiteral(R"(update vw_water_measuring
   set pH = :pH, GH = :GH, KH = :KH, NH3 = :NH3, T = :T, Cl = :Cl, Fe = :Fe, CO2 = :CO2, Cu = :Cu,
       NO3 = :NO3, NO2 = :NO2, PO4 = :PO4, O2 = :O2, SiO2 = :SiO2, comment = :comment,
       created = :created, redox = :redox, CONDUCTANCE = :CONDUCTANCE
   where event_id = :event_id)"));
    sqlGetSpeciesNameForEvent.setSql(QStringLiteral(R"(select *
  from vw_stock_events se join vw_stock s on se.tank_id = s.tank_id and
                                             se.stock_id = s.stock_id
                          join species sp on sp.kingdom_id = s.kingdom_id and
                                                   sp.genus_id = s.genus_id and
                                                   sp.family_id = s.family_id and
                                                   sp.species_id = s.species_id
 where se.event_id = :event_id)"));
    // first :count limits the rows. A null event_type_id or created compares the column with
    // itself, so every row whose column is not null passes. Rows are ordered by date ascending,
    // and within a date by event_id descending.
    qryEvent.setSql(QStringLiteral(R"(select first :count *
  from vw_events e
 where e.tank_id = :tank_id
   and e.event_type_id = coalesce(:event_type_id, e.event_type_id)
   and e.created = coalesce(:created, e.created)
 order by e.created, e.event_id desc)"));
    qrySearchEvent.setSql(QStringLiteral("select * from sp_searchevent(:pattern, :tank_id, :search_param)"));
    qryEventType.setSql(QStringLiteral("select * from sp_getusereventtype"));
    // type_id is sent as null. NewUserEventType afterwards finds the new row through the current
    // value of gen_event_type_id.
    sqlInsertEventType.setSql(
        QStringLiteral(R"(insert into vw_event_type (type_id, title_id_txt, cmt_id_txt, img_id)
values (null, :title_id_txt, :cmt_id_txt, :img_id))"));
    sqlUpdateEventType.setSql(QStringLiteral(R"(update vw_event_type
   set title_id_txt = :title_id_txt,
       cmt_id_txt = :cmt_id_txt,
       img_id = :img_id
 where type_id = :type_id)"));
    sqlDeleteEventType.setSql(QStringLiteral(R"(delete from event_type
 where type_id = :type_id)"));
}

TdmEvent::~TdmEvent() = default;

QDate TdmEvent::GetStockEventDate(int tankId, int stockId)
{
    TStockEventRec rec;
    // Event id 0 makes GetStockEvent look the event up by tank and stock. Without a row the result
    // is an invalid QDate.
    return GetStockEvent(0, tankId, stockId, rec) ? rec.Created : QDate();
}

bool TdmEvent::GetStockEvent(int eventId, int tankId, int stockId, TStockEventRec &rec)
{
    TReadScope scope(trRead);
    // Declared after the read guard, so it is destroyed first: the query closes before the guard
    // may roll back trRead.
    TCloseScope closer(qryStockEvent);
    qryStockEvent.setParam(QStringLiteral("event_id"), nullIfZero(eventId));
    qryStockEvent.setParam(QStringLiteral("tank_id"), tankId);
    qryStockEvent.setParam(QStringLiteral("stock_id"), stockId);
    qryStockEvent.open();
    // Without a row rec keeps whatever it held before.
    if (qryStockEvent.eof())
        return false;
    rec.StockId = qryStockEvent.fieldAsInt(QStringLiteral("STOCK_ID"));
    rec.TankId = qryStockEvent.fieldAsInt(QStringLiteral("TANK_ID"));
    rec.EventId = qryStockEvent.fieldAsInt(QStringLiteral("EVENT_ID"));
    rec.TypeId = qryStockEvent.fieldAsInt(QStringLiteral("TYPE_ID"));
    rec.ChangeId = qryStockEvent.fieldAsInt(QStringLiteral("CHANGE_ID"));
    rec.ChangeTitle = qryStockEvent.fieldAsInt(QStringLiteral("CHANGE_TITLE"));
    rec.Title = qryStockEvent.fieldAsString(QStringLiteral("TITLE"));
    rec.Comment = qryStockEvent.fieldAsString(QStringLiteral("CMT"));
    rec.Created = qryStockEvent.fieldAsDate(QStringLiteral("CREATED"));
    rec.Money = qryStockEvent.fieldAsDouble(QStringLiteral("MONEY"));
    rec.ClientId = qryStockEvent.fieldAsInt(QStringLiteral("CLIENT_ID"));
    rec.ClientName = qryStockEvent.fieldAsString(QStringLiteral("CLIENT_NAME"));
    return true;
}

std::vector<TStockEventDetailRec> TdmEvent::GetStockEventDetails(int eventId)
{
    std::vector<TStockEventDetailRec> details;
    TReadScope scope(trRead);
    TCloseScope closer(qryStockEventDetail);
    qryStockEventDetail.setParam(QStringLiteral("event_id"), eventId);
    // An empty result returns an empty vector.
    for (qryStockEventDetail.open(); !qryStockEventDetail.eof(); qryStockEventDetail.next()) {
        TStockEventDetailRec d;
        d.EventId = qryStockEventDetail.fieldAsInt(QStringLiteral("EVENT_ID"));
        d.StockId = qryStockEventDetail.fieldAsInt(QStringLiteral("STOCK_ID"));
        d.TankId = qryStockEventDetail.fieldAsInt(QStringLiteral("TANK_ID"));
        d.SexId = qryStockEventDetail.fieldAsInt(QStringLiteral("SEX_ID"));
        d.SexTitle = qryStockEventDetail.fieldAsInt(QStringLiteral("SEX_TITLE"));
        d.AverageSize = qryStockEventDetail.fieldAsInt(QStringLiteral("AVERAGE_SIZE"));
        d.Count = qryStockEventDetail.fieldAsInt(QStringLiteral("CNT"));
        d.QualityId = qryStockEventDetail.fieldAsInt(QStringLiteral("QUALITY_ID"));
        d.QualityTitle = qryStockEventDetail.fieldAsInt(QStringLiteral("QUALITY_TITLE"));
        details.push_back(d);
    }
    return details;
}

int TdmEvent::NewEvent(TfyTransaction &transaction,
                       int tankId,
                       int typeId,
                       const QDateTime &created,
                       const QString &comment,
                       const QString &title)
{
    // spNewEvent stays bound to the caller's transaction after this call, and that transaction is
    // started if idle but not committed here.
    spNewEvent.setTransaction(transaction);
    startWhenIdle(transaction);
    spNewEvent.setParam(QStringLiteral("TYPE_ID"), typeId);
    spNewEvent.setParam(QStringLiteral("TANK_ID"), tankId);
    spNewEvent.setParam(QStringLiteral("TITLE"), title);
    spNewEvent.setParam(QStringLiteral("COMMENT"), comment);
    // The time is cut to midnight, so 14:30 on a day is stored as 00:00 that day.
    spNewEvent.setParam(QStringLiteral("CREATED"), QDateTime(created.date(), QTime(0, 0)));
    spNewEvent.execute();
    // The EVENT_ID output of the procedure. It can be passed to the Insert* detail methods
    // together with the same transaction.
    return spNewEvent.output(QStringLiteral("EVENT_ID")).toInt();
}

void TdmEvent::UpdateEvent(
    int tankId, int eventId, const QDateTime &created, const QString &comment, const QString &title)
{
    // trEvent is started when idle and left open for the caller to commit. CREATED is bound as a
    // QDate here, while NewEvent binds a QDateTime at midnight.
    startWhenIdle(trEvent);
    spUpdateEvent.setParam(QStringLiteral("EVENT_ID"), eventId);
    spUpdateEvent.setParam(QStringLiteral("TANK_ID"), tankId);
    spUpdateEvent.setParam(QStringLiteral("CREATED"), created.date());
    spUpdateEvent.setParam(QStringLiteral("TITLE"), title);
    spUpdateEvent.setParam(QStringLiteral("COMMENT"), comment);
    spUpdateEvent.execute();
}

void TdmEvent::DeleteEvent(int tankId, int eventId)
{
    // The guard rolls trEvent back if execute throws. Its commit ends trEvent as a whole, so
    // pending work from other calls on trEvent is committed with the delete.
    TfyTransactionGuard guard(trEvent);
    spDeleteEvent.setParam(QStringLiteral("TANK_ID"), tankId);
    spDeleteEvent.setParam(QStringLiteral("EVENT_ID"), eventId);
    spDeleteEvent.execute();
    guard.commit();
}

void TdmEvent::runUpdate(TfyQuery &statement, const QVariantMap &params)
{
    // The statement is closed on exit, even when execute throws. Parameters are set in the map's
    // key order, and each key must name a parameter of the statement.
    TCloseScope closer(statement);
    startWhenIdle(statement.transaction());
    for (auto it = params.begin(); it != params.end(); ++it)
        statement.setParam(it.key(), it.value());
    statement.execute();
}

void TdmEvent::InsertFilterCleaning(int eventId, int filterId, TfyTransaction &transaction)
{
    // The statement stays bound to this transaction for later inserts.
    sqlInsertFilterCleaning.setTransaction(transaction);
    runUpdate(sqlInsertFilterCleaning,
              {{QStringLiteral("event_id"), eventId}, {QStringLiteral("filter_id"), filterId}});
}

void TdmEvent::UpdateFilterCleaning(int eventId, int filterId)
{
    // Runs on the statement's current transaction, trEvent unless something rebound it.
    runUpdate(sqlUpdateFilterCleaning,
              {{QStringLiteral("event_id"), eventId}, {QStringLiteral("filter_id"), filterId}});
}

void TdmEvent::InsertWaterChange(int eventId, int volume, TfyTransaction &transaction)
{
    sqlInsertWaterChanging.setTransaction(transaction);
    runUpdate(sqlInsertWaterChanging,
              {{QStringLiteral("event_id"), eventId}, {QStringLiteral("volume"), volume}});
}

void TdmEvent::UpdateWaterChange(int eventId, int volume)
{
    runUpdate(sqlUpdateWaterChanging,
              {{QStringLiteral("event_id"), eventId}, {QStringLiteral("volume"), volume}});
}

void TdmEvent::InsertDiseaseOutbreak(int eventId, const QString &name, TfyTransaction &transaction)
{
    sqlInsertDiseaseOutbreaking.setTransaction(transaction);
    runUpdate(sqlInsertDiseaseOutbreaking,
              {{QStringLiteral("event_id"), eventId}, {QStringLiteral("name"), name}});
}

void TdmEvent::UpdateDiseaseOutbreak(int eventId, const QString &name)
{
    runUpdate(sqlUpdateDiseaseOutbreaking,
              {{QStringLiteral("event_id"), eventId}, {QStringLiteral("name"), name}});
}

void TdmEvent::InsertWaterAddition(int eventId, const QString &name, TfyTransaction &transaction)
{
    sqlInsertWaterAddition.setTransaction(transaction);
    runUpdate(sqlInsertWaterAddition,
              {{QStringLiteral("event_id"), eventId}, {QStringLiteral("name"), name}});
}

void TdmEvent::UpdateWaterAddition(int eventId, const QString &name)
{
    runUpdate(sqlUpdateWaterAdditin, {{QStringLiteral("event_id"), eventId}, {QStringLiteral("name"), name}});
}

QVariantMap TdmEvent::GetEventRow(int tankId, int eventId, int typeId)
{
    TfyQuery *query = &qryUserEvent;
    // Types not listed, user-defined ones included, fall back to qryUserEvent.
    switch (typeId) {
    case etDiseaseOutbreak:
        query = &qryDiseaseOutbreakEvent;
        break;
    case etFilterCleaning:
        query = &qryFilterCleaningEvent;
        break;
    case etWaterChange:
        query = &qryWaterChangingEvent;
        break;
    case etWaterMeasurement:
        query = &qryWaterMeasuringEvent;
        break;
    case etWaterAddition:
        query = &qryWaterAdditionEvent;
        break;
    default:
        break;
    }
    // The filter-cleaning, water-change, disease, water-addition and water-measurement queries run
    // on trEvent. The guard therefore wraps the chosen query's own transaction rather than trRead.
    TReadScope scope(query->transaction());
    TCloseScope closer(*query);
    query->setParam(QStringLiteral("event_id"), eventId);
    // The filter-cleaning, water-change and water-measurement queries have no tank_id parameter,
    // so tankId is bound only where the SQL asks for it.
    if (query->hasParam(QStringLiteral("tank_id")))
        query->setParam(QStringLiteral("tank_id"), tankId);
    query->open();
    // An empty map means no such event.
    return query->eof() ? QVariantMap() : currentRow(*query);
}

void TdmEvent::writeMeasurement(TfyQuery &statement, const QVariantMap &values)
{
    // Every column is bound. A value missing from the map is bound as an invalid QVariant.
    for (const QString &column : kWaterColumns)
        statement.setParam(column, values.value(column));
    statement.execute();
}

int TdmEvent::InsertWaterMeasurement(int tankId,
                                     const QDateTime &created,
                                     const QString &comment,
                                     const QVariantMap &values)
{
    TCloseScope closer(sqlInsertWaterMeasuring);
    // Both statements run on trEvent, so the read below sees the uncommitted row just inserted.
    TCloseScope reader(qryWaterMeasuringEvent);
    startWhenIdle(trEvent);
    sqlInsertWaterMeasuring.setParam(QStringLiteral("tank_id"), tankId);
    sqlInsertWaterMeasuring.setParam(QStringLiteral("created"), QDateTime(created.date(), QTime(0, 0)));
    sqlInsertWaterMeasuring.setParam(QStringLiteral("comment"), comment);
    writeMeasurement(sqlInsertWaterMeasuring, values);
    // The new row is the one of the event generator's current value.
    qryWaterMeasuringEvent.setParam(QStringLiteral("event_id"), QVariant());
    qryWaterMeasuringEvent.open();
    return qryWaterMeasuringEvent.eof() ? 0 : qryWaterMeasuringEvent.fieldAsInt(QStringLiteral("EVENT_ID"));
}

void TdmEvent::UpdateWaterMeasurement(int eventId,
                                      const QDateTime &created,
                                      const QString &comment,
                                      const QVariantMap &values)
{
    TCloseScope closer(sqlUpdateWaterMeasuring);
    startWhenIdle(trEvent);
    sqlUpdateWaterMeasuring.setParam(QStringLiteral("event_id"), eventId);
    // Only the date is kept, as a midnight time, the same as on insert.
    sqlUpdateWaterMeasuring.setParam(QStringLiteral("created"), QDateTime(created.date(), QTime(0, 0)));
    sqlUpdateWaterMeasuring.setParam(QStringLiteral("comment"), comment);
    writeMeasurement(sqlUpdateWaterMeasuring, values);
}

std::vector<rEventData> TdmEvent::GetEvents(int tankId, int typeId, const QDate &created, int count)
{
    std::vector<rEventData> rows;
    TReadScope scope(trRead);
    TCloseScope closer(qryEvent);
    qryEvent.setParam(QStringLiteral("count"), count);
    qryEvent.setParam(QStringLiteral("tank_id"), tankId);
    qryEvent.setParam(QStringLiteral("event_type_id"), nullIfZero(typeId));
    // An invalid date becomes null, which disables the date filter in qryEvent.
    qryEvent.setParam(QStringLiteral("created"), created.isValid() ? QVariant(created) : QVariant());
    for (qryEvent.open(); !qryEvent.eof(); qryEvent.next()) {
        rEventData r;
        r.EventId = qryEvent.fieldAsInt(QStringLiteral("EVENT_ID"));
        // Taken from the argument, not from the row; the query already filters on it.
        r.TankId = tankId;
        r.EventTypeId = qryEvent.fieldAsInt(QStringLiteral("EVENT_TYPE_ID"));
        r.Title = qryEvent.fieldAsString(QStringLiteral("TITLE"));
        r.Comment = qryEvent.fieldAsString(QStringLiteral("COMMENT"));
        r.ImageIndex = qryEvent.fieldAsInt(QStringLiteral("IMG_ID"));
        r.ArticleId = qryEvent.fieldAsInt(QStringLiteral("ARTICLE_ID"));
        // The date is widened to a midnight QDateTime.
        r.Created = QDateTime(qryEvent.fieldAsDate(QStringLiteral("CREATED")), QTime(0, 0));
        rows.push_back(r);
    }
    return rows;
}

std::vector<rEventData> TdmEvent::SearchEvents(const QString &pattern, int tankId, int searchParam)
{
    std::vector<rEventData> rows;
    TReadScope scope(trRead);
    TCloseScope closer(qrySearchEvent);
    qrySearchEvent.setParam(QStringLiteral("pattern"), pattern);
    qrySearchEvent.setParam(QStringLiteral("tank_id"), tankId);
    qrySearchEvent.setParam(QStringLiteral("search_param"), searchParam);
    for (qrySearchEvent.open(); !qrySearchEvent.eof(); qrySearchEvent.next()) {
        rEventData r;
        r.EventId = qrySearchEvent.fieldAsInt(QStringLiteral("EVENT_ID"));
        r.TankId = tankId;
        r.EventTypeId = qrySearchEvent.fieldAsInt(QStringLiteral("EVENT_TYPE_ID"));
        r.Created = QDateTime(qrySearchEvent.fieldAsDate(QStringLiteral("CREATED")), QTime(0, 0));
        r.Title = qrySearchEvent.fieldAsString(QStringLiteral("TITLE"));
        r.Comment = qrySearchEvent.fieldAsString(QStringLiteral("COMMENT"));
        rows.push_back(r);
    }
    return rows;
}

std::vector<TFilterChoice> TdmEvent::GetCleaningFilters(TdmTanks &tanks, int tankId, int eventId)
{
    std::vector<TFilterChoice> filters;
    // The query belongs to TdmTanks, so its transaction and cursor are used here; the guards start
    // and close them just for this read.
    TfyQuery &query = tanks.qryActiveTankFilter;
    TReadScope scope(query.transaction());
    TCloseScope closer(query);
    query.setParam(QStringLiteral("tank_id"), tankId);
    query.setParam(QStringLiteral("event_id"), eventId);
    for (query.open(); !query.eof(); query.next())
        filters.push_back({query.fieldAsInt(QStringLiteral("FILTER_ID")),
                           query.fieldAsString(QStringLiteral("TITLE_ID_TXT"))});
    return filters;
}

QString TdmEvent::GetEventSpeciesLatin(int eventId)
{
    TReadScope scope(trRead);
    TCloseScope closer(sqlGetSpeciesNameForEvent);
    sqlGetSpeciesNameForEvent.setParam(QStringLiteral("event_id"), eventId);
    sqlGetSpeciesNameForEvent.open();
    // An empty string when the event has no species row.
    return sqlGetSpeciesNameForEvent.eof() ? QString()
                                           : sqlGetSpeciesNameForEvent.fieldAsString(QStringLiteral("LATIN"));
}

std::vector<TEventTypeRec> TdmEvent::GetUserEventTypes()
{
    std::vector<TEventTypeRec> types;
    // Event types are read on trEventType, the same transaction their inserts, updates and deletes
    // use.
    TReadScope scope(trEventType);
    TCloseScope closer(qryEventType);
    for (qryEventType.open(); !qryEventType.eof(); qryEventType.next()) {
        types.push_back({qryEventType.fieldAsInt(QStringLiteral("TYPE_ID")),
                         qryEventType.fieldAsString(QStringLiteral("TITLE_ID_TXT")),
                         qryEventType.fieldAsString(QStringLiteral("CMT_ID_TXT")),
                         qryEventType.fieldAsInt(QStringLiteral("IMG_ID"))});
    }
    return types;
}

int TdmEvent::NewUserEventType(const TEventTypeRec &rec)
{
    try {
        runUpdate(sqlInsertEventType,
                  {{QStringLiteral("title_id_txt"), rec.Title},
                   {QStringLiteral("cmt_id_txt"), rec.Comment.isEmpty() ? QVariant() : QVariant(rec.Comment)},
                   {QStringLiteral("img_id"), rec.ImageIndex}});
    } catch (const TfyDbError &e) {
        // A duplicate title has already been shown to the user, so 0 is returned. Any other
        // database error is thrown again.
        if (qryEventTypePostError(e, rec.Title))
            return 0;
        throw;
    }
    TCloseScope closer(qryEventType);
    // The SQL is swapped for one filtered by type id. A null type_id selects gen_event_type_id's
    // current value, which should be the row just inserted.
    qryEventType.setSql(QStringLiteral(R"(select * from sp_getusereventtype
 where type_id = coalesce(:type_id, gen_id(gen_event_type_id, 0)))"));
    qryEventType.setParam(QStringLiteral("type_id"), QVariant());
    qryEventType.open();
    const int id = qryEventType.eof() ? 0 : qryEventType.fieldAsInt(QStringLiteral("TYPE_ID"));
    qryEventType.close();
    // Restoring the plain SQL makes GetUserEventTypes list all types again.
    qryEventType.setSql(QStringLiteral("select * from sp_getusereventtype"));
    return id;
}

bool TdmEvent::UpdateUserEventType(const TEventTypeRec &rec)
{
    try {
        runUpdate(sqlUpdateEventType,
                  {{QStringLiteral("type_id"), rec.TypeId},
                   {QStringLiteral("title_id_txt"), rec.Title},
                   {QStringLiteral("cmt_id_txt"), rec.Comment.isEmpty() ? QVariant() : QVariant(rec.Comment)},
                   {QStringLiteral("img_id"), rec.ImageIndex}});
    } catch (const TfyDbError &e) {
        // false signals a duplicate title already shown; other errors propagate.
        if (qryEventTypePostError(e, rec.Title))
            return false;
        throw;
    }
    return true;
}

void TdmEvent::DeleteUserEventType(int typeId)
{
    runUpdate(sqlDeleteEventType, {{QStringLiteral("type_id"), typeId}});
}

int TdmEvent::EventErrorTextId(const std::exception &error)
{
    // Maps the EXCFUTUREDATE database exception to program text 67 and everything else to 0.
    return IsDatabaseException(error, QStringLiteral("EXCFUTUREDATE")) ? 67 : 0;
}

bool TdmEvent::qryEventTypePostError(const std::exception &error, const QString &title)
{
    // Only violations of the two alternate keys count here; anything else returns false without a
    // message.
    if (!IsConstraintError(error, QStringLiteral("XAK1EVENT_TYPE"))
        && !IsConstraintError(error, QStringLiteral("XAK2EVENT_TYPE")))
        return false;
    // Shows program text 231 with the title filled in as an error with an OK button, then reports
    // the error as handled.
    ShowProgramMessage(FormatProgramText(231, title), mtError, {mbOK}, NotInList, 0);
    return true;
}
