/*
 * Gives the stock screens their database access through prepared queries and stored procedures on
 * two transactions. Reads run on trRead inside a read scope, and each query is closed again on
 * every return. Writes use trStock or a transaction the caller passes in. NewStock and
 * InsertStockDetail join the caller's transaction, starting it only when idle. UpdateStock and
 * DeleteStockDetail start trStock and leave the commit to the caller, while DeleteStock commits on
 * its own. StockErrorTextId maps the database exceptions these procedures raise to program texts.
 */
#include "stock/dm_Stock.h"

#include "db/fy_DbError.h"
#include "texts/fy_ProgramTexts.h"

namespace {
using TReadScope = TfyReadGuard;
using TCloseScope = TfyCloseGuard;

// Lets several calls share one transaction: the first call starts it and later calls join it.
void startWhenIdle(TfyTransaction &transaction)
{
    if (!transaction.active())
        transaction.start();
}

// An id of 0 means none and is sent as SQL null. For example, clientId 0 binds null, while 5 binds
// 5.
QVariant nullIfZero(int value)
{
    return value == 0 ? QVariant() : QVariant(value);
}

struct TErrorText
{
    const char *exception;
    int text;
};
// Database exception names paired with the program text to show; StockErrorTextId returns the
// first match.
const TErrorText kErrorTexts[] = {
    {"EXCINVALIDCREATED", 167},
    {"EXCFUTUREDATE", 67},
    {"EXCSTOCKBELOWZERO", 500},
    {"EXCMOVEPARTNERCHANGED", 501},
    {"EXCSTOCKNOTCURRENT", 502},
    {"EXCINVALIDQUALITY", 503},
};
} // namespace

TdmStock::TdmStock(TfyConnection &dbFinn, QObject *parent)
    : QObject(parent)
    , trStock(dbFinn, QStringLiteral("trStock"))
    , trRead(dbFinn, QStringLiteral("trStockRead"))
    , qryStock(dbFinn, trRead, QStringLiteral("qryStock"))
    , sqlGetGeneration(dbFinn, trRead, QStringLiteral("sqlGetGeneration"))
    , sqlGetClient(dbFinn, trRead, QStringLiteral("sqlGetClient"))
    , sqlStockChangeType(dbFinn, trRead, QStringLiteral("sqlStockChangeType"))
    , spNewStock(dbFinn, trStock, QStringLiteral("SP_NEWSTOCK"))
    , spUpdateStock(dbFinn, trStock, QStringLiteral("SP_UPDATESTOCK"))
    , spDeleteStock(dbFinn, trStock, QStringLiteral("SP_DELETESTOCK"))
    , spInsertStockDetail(dbFinn, trStock, QStringLiteral("SP_INSERTSTOCKDETAIL"))
    , spDeleteStockDetail(dbFinn, trStock, QStringLiteral("SP_DELETESTOCKDETAIL"))
    , sqlGetStockArticle(dbFinn, trStock, QStringLiteral("sqlGetStockArticle"))
    , qryStockSummary(dbFinn, trRead, QStringLiteral("qryStockSummary"))
    , qryGetSpecList(dbFinn, trRead, QStringLiteral("qryGetSpecList"))
    , qryStockEvents(dbFinn, trRead, QStringLiteral("qryStockEvents"))
    , qryStockAndEventForSpecies(dbFinn, trRead, QStringLiteral("qryStockAndEventForSpecies"))
    , qrySearchStock(dbFinn, trRead, QStringLiteral("qrySearchStock"))
{
    // A null quality_id makes coalesce compare the column with itself, so every quality matches.
    // Rows with a count of 0 or less are left out.
    qryStock.setSql(QStringLiteral(R"(select *
  from vw_stock s
 where s.tank_id = :tank_id
   and s.stock_id = :stock_id
   and s.quality_id = coalesce(:quality_id, s.quality_id)
   and s.cnt > 0
 order by s.sex_id)"));
    sqlGetGeneration.setSql(QStringLiteral("select * from sp_getstockquality(:tank_id, :stock_id)"));
    // Ids 0 and 1 are excluded. The title is the firm when it is not empty, otherwise first and
    // last name joined by a space.
    sqlGetClient.setSql(QStringLiteral(R"(select c.client_id,
       case when c.firma <> ''
            then c.firma
            else c.firstname || ' ' || c.lastname
        end as title
  from client c
 where c.client_id > 1)"));
    // Types with in_out 2 are listed for every direction, plus those whose in_out equals the
    // parameter.
    sqlStockChangeType.setSql(QStringLiteral(R"(select t.change_id,
       t.title_id as title
  from stock_changed_type t
 where t.in_out = 2 or t.in_out = :in_out
 order by t.change_id)"));
    // Bound to trStock here, but GetStockArticle switches it to the caller's transaction before
    // each use.
    sqlGetStockArticle.setSql(QStringLiteral(R"(select s.article_id
  from stock s
 where s.tank_id = :tank_id
   and s.stock_id = :stock_id)"));
    qrySearchStock.setSql(QStringLiteral("select * from sp_searchstock(:pattern, :tank_id, :search_param)"));
    qryStockSummary.setSql(QStringLiteral(R"(select s.sex_id, i.title_id as title_id_txt, sum(s.cnt) as cnt
  from vw_stock s join sex i on s.sex_id = i.sex_id
 where s.tank_id = :tank_id
   and s.stock_id = :stock_id
   and s.cnt > 0
 group by s.sex_id, i.title_id
 order by s.sex_id)"));
    qryGetSpecList.setSql(QStringLiteral("select * from sp_getstocktree(:tank_id, :kingdom_id)"));
    qryStockEvents.setSql(QStringLiteral("select * from sp_getstockevents(:stock_id, :tank_id)"));
    // Only stocks without a successor (next_stock_id null) are joined with their stock-change
    // events.
    qryStockAndEventForSpecies.setSql(QStringLiteral(R"(select *
  from stock st join event_stock_changed es on st.tank_id = es.tank_id and
                                              st.stock_id = es.stock_id
                join events e on e.event_id = es.event_id and
                                 e.tank_id = es.tank_id
 where st.kingdom_id = :kingdom_id
   and st.family_id = :family_id
   and st.genus_id = :genus_id
   and st.species_id = :species_id
   and st.tank_id = :tank_id
   and st.next_stock_id is null)"));
}

TdmStock::~TdmStock() = default;

// Column 0 is the id and column 1 the title. With programText, column 1 holds a text id: it is
// looked up for the title and also kept as the third field; otherwise that field is 0.
TStockItemList TdmStock::readItems(TfyQuery &query, bool programText)
{
    TStockItemList items;
    for (query.open(); !query.eof(); query.next()) {
        const QVariant title = query.field(1);
        items.push_back({programText ? GetProgramText(title.toInt()) : title.toString(),
                         query.field(0).toInt(),
                         programText ? title.toInt() : 0});
    }
    return items;
}

TStockItemList TdmStock::GetClientList()
{
    TReadScope scope(trRead);
    TCloseScope closer(sqlGetClient);
    return readItems(sqlGetClient, false);
}

TStockItemList TdmStock::GetQualityList()
{
    // Zero tank and stock bind nulls, so the procedure is asked without a stock.
    return GetStockQualityList(0, 0);
}

TStockItemList TdmStock::GetStockQualityList(int stockId, int tankId)
{
    TReadScope scope(trRead);
    TCloseScope closer(sqlGetGeneration);
    // Zero ids go to the procedure as null; see nullIfZero.
    sqlGetGeneration.setParam(QStringLiteral("tank_id"), nullIfZero(tankId));
    sqlGetGeneration.setParam(QStringLiteral("stock_id"), nullIfZero(stockId));
    return readItems(sqlGetGeneration, true);
}

TStockItemList TdmStock::GetChangeTypeList(int inOut)
{
    TReadScope scope(trRead);
    TCloseScope closer(sqlStockChangeType);
    sqlStockChangeType.setParam(QStringLiteral("in_out"), inOut);
    return readItems(sqlStockChangeType, true);
}

TNewStock TdmStock::NewStock(TfyTransaction &transaction,
                             int tankId,
                             int eventTypeId,
                             int kingdomId,
                             int familyId,
                             int genusId,
                             int speciesId,
                             int clientId,
                             int reasonId,
                             const QDateTime &created,
                             double money,
                             const QString &eventTitle,
                             const QString &eventComment)
{
    // The procedure is rebound to the caller's transaction on every call, so the stock and its
    // details can share one commit.
    spNewStock.setTransaction(transaction);
    startWhenIdle(transaction);
    spNewStock.setParam(QStringLiteral("TANK_ID"), tankId);
    spNewStock.setParam(QStringLiteral("EVENT_TYPE_ID"), eventTypeId);
    spNewStock.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
    spNewStock.setParam(QStringLiteral("FAMILY_ID"), familyId);
    spNewStock.setParam(QStringLiteral("GENUS_ID"), genusId);
    spNewStock.setParam(QStringLiteral("SPECIES_ID"), speciesId);
    spNewStock.setParam(QStringLiteral("CLIENT_ID"), nullIfZero(clientId));
    spNewStock.setParam(QStringLiteral("REASON_ID"), reasonId);
    spNewStock.setParam(QStringLiteral("CREATED"), created);
    spNewStock.setParam(QStringLiteral("MONEY"), money);
    spNewStock.setParam(QStringLiteral("EVENT_TITLE"), eventTitle);
    spNewStock.setParam(QStringLiteral("EVENT_COMMENT"), eventComment);
    spNewStock.execute();
    // The procedure's outputs give the new stock id and the id of the event it created.
    return {spNewStock.output(QStringLiteral("STOCK_ID")).toInt(),
            spNewStock.output(QStringLiteral("EVENT_ID")).toInt()};
}

void TdmStock::InsertStockDetail(TfyTransaction &transaction,
                                 int stockId,
                                 int tankId,
                                 int eventId,
                                 int sexId,
                                 int deltaCount,
                                 int averageSize,
                                 int qualityId)
{
    // A zero change writes nothing and does not start the transaction.
    if (deltaCount == 0)
        return;
    spInsertStockDetail.setTransaction(transaction);
    startWhenIdle(transaction);
    spInsertStockDetail.setParam(QStringLiteral("STOCK_ID"), stockId);
    spInsertStockDetail.setParam(QStringLiteral("TANK_ID"), tankId);
    spInsertStockDetail.setParam(QStringLiteral("EVENT_ID"), eventId);
    spInsertStockDetail.setParam(QStringLiteral("SEX_ID"), sexId);
    spInsertStockDetail.setParam(QStringLiteral("DELTA_CNT"), deltaCount);
    spInsertStockDetail.setParam(QStringLiteral("AVERAGE_SIZE"), averageSize);
    spInsertStockDetail.setParam(QStringLiteral("QUALITY_ID"), qualityId);
    spInsertStockDetail.execute();
}

void TdmStock::UpdateStock(int prevStockId,
                           int eventId,
                           int tankId,
                           int clientId,
                           int reasonId,
                           const QDateTime &created,
                           double money,
                           const QString &comment)
{
    // Runs on trStock and is not committed here; the caller commits or rolls back.
    startWhenIdle(trStock);
    spUpdateStock.setParam(QStringLiteral("TANK_ID"), tankId);
    // Zero means there is no previous stock and is sent as null.
    spUpdateStock.setParam(QStringLiteral("PREV_STOCK_ID"), nullIfZero(prevStockId));
    spUpdateStock.setParam(QStringLiteral("EVENT_ID"), eventId);
    spUpdateStock.setParam(QStringLiteral("REASON_ID"), reasonId);
    spUpdateStock.setParam(QStringLiteral("CLIENT_ID"), nullIfZero(clientId));
    spUpdateStock.setParam(QStringLiteral("MONEY"), money);
    spUpdateStock.setParam(QStringLiteral("CMT"), comment);
    spUpdateStock.setParam(QStringLiteral("CREATED"), created);
    spUpdateStock.execute();
}

void TdmStock::DeleteStockDetail(int eventId, int tankId, int stockId)
{
    // Like UpdateStock, this starts trStock and leaves it open for the caller.
    startWhenIdle(trStock);
    spDeleteStockDetail.setParam(QStringLiteral("TANK_ID"), tankId);
    spDeleteStockDetail.setParam(QStringLiteral("STOCK_ID"), stockId);
    spDeleteStockDetail.setParam(QStringLiteral("EVENT_ID"), eventId);
    spDeleteStockDetail.execute();
}

void TdmStock::DeleteStock(int tankId, int stockId)
{
    // commit is reached only when execute returns, so a raised exception leaves the deletion
    // uncommitted.
    TfyTransactionGuard guard(trStock);
    spDeleteStock.setParam(QStringLiteral("TANK_ID"), tankId);
    spDeleteStock.setParam(QStringLiteral("STOCK_ID"), stockId);
    spDeleteStock.execute();
    guard.commit();
}

int TdmStock::GetStockArticle(int tankId, int stockId, TfyTransaction &transaction)
{
    // The query stays bound to this transaction after the call, and the read scope uses the same
    // transaction.
    sqlGetStockArticle.setTransaction(transaction);
    TReadScope scope(transaction);
    TCloseScope closer(sqlGetStockArticle);
    sqlGetStockArticle.setParam(QStringLiteral("tank_id"), tankId);
    sqlGetStockArticle.setParam(QStringLiteral("stock_id"), stockId);
    sqlGetStockArticle.open();
    // With no row, the result is 0.
    return sqlGetStockArticle.eof() ? 0 : sqlGetStockArticle.field(0).toInt();
}

std::vector<TStockCount> TdmStock::GetStockCounts(int tankId, int stockId, int qualityId)
{
    std::vector<TStockCount> counts;
    TReadScope scope(trRead);
    TCloseScope closer(qryStock);
    qryStock.setParam(QStringLiteral("tank_id"), tankId);
    qryStock.setParam(QStringLiteral("stock_id"), stockId);
    // Both kAllQualities and 0 bind null, which matches every quality. Any other id narrows the
    // rows to that quality.
    qryStock.setParam(QStringLiteral("quality_id"),
                      qualityId == kAllQualities ? QVariant() : nullIfZero(qualityId));
    for (qryStock.open(); !qryStock.eof(); qryStock.next()) {
        counts.push_back({qryStock.fieldAsInt(QStringLiteral("SEX_ID")),
                          qryStock.fieldAsInt(QStringLiteral("QUALITY_ID")),
                          qryStock.fieldAsInt(QStringLiteral("CNT"))});
    }
    return counts;
}

std::vector<TStockSummary> TdmStock::GetStockSummary(int tankId, int stockId)
{
    std::vector<TStockSummary> rows;
    TReadScope scope(trRead);
    TCloseScope closer(qryStockSummary);
    qryStockSummary.setParam(QStringLiteral("tank_id"), tankId);
    qryStockSummary.setParam(QStringLiteral("stock_id"), stockId);
    // Fields in select order: sex id, sex title id, and the summed count per sex.
    for (qryStockSummary.open(); !qryStockSummary.eof(); qryStockSummary.next())
        rows.push_back({qryStockSummary.field(0).toInt(),
                        qryStockSummary.field(1).toInt(),
                        qryStockSummary.field(2).toInt()});
    return rows;
}

void ReadStockTreeRow(const TfyQuery &query, int tankId, rStockData &rec)
{
    rec.TankId = tankId;
    rec.StockId = query.fieldAsInt(QStringLiteral("STOCK_ID"));
    rec.PrevStockId = query.fieldAsInt(QStringLiteral("PREV_STOCK_ID"));
    rec.KingdomId = query.fieldAsInt(QStringLiteral("INOUT_KINGDOM_ID"));
    rec.FamilyId = query.fieldAsInt(QStringLiteral("FAMILY_ID"));
    rec.GenusId = query.fieldAsInt(QStringLiteral("GENUS_ID"));
    rec.SpeciesId = query.fieldAsInt(QStringLiteral("SPECIES_ID"));
    rec.ArticleId = query.fieldAsInt(QStringLiteral("ARTICLE_ID"));
    rec.Latin = query.fieldAsString(QStringLiteral("SPECIES_LATIN"));
    const QString title = query.fieldAsString(QStringLiteral("SPECIES_TITLE"));
    // A kingdom row has a kingdom id and no family, genus or species. Only there is a title that
    // parses as an integer, after trimming, replaced by the program text with that number; any
    // other title is kept as it is.
    const bool kingdomRow = rec.KingdomId > 0 && rec.FamilyId == 0 && rec.GenusId == 0 && rec.SpeciesId == 0;
    bool numbered = false;
    const int number = title.trimmed().toInt(&numbered);
    rec.Title = kingdomRow && numbered ? GetProgramText(number) : title;
    rec.Count = query.fieldAsInt(QStringLiteral("CNT"));
    rec.ChildCount = query.fieldAsInt(QStringLiteral("CHILDCOUNT"));
}

std::vector<rStockData> TdmStock::GetSpecList(int tankId, int kingdomId)
{
    std::vector<rStockData> rows;
    TReadScope scope(trRead);
    TCloseScope closer(qryGetSpecList);
    qryGetSpecList.setParam(QStringLiteral("tank_id"), tankId);
    qryGetSpecList.setParam(QStringLiteral("kingdom_id"), kingdomId);
    for (qryGetSpecList.open(); !qryGetSpecList.eof(); qryGetSpecList.next()) {
        rStockData r;
        ReadStockTreeRow(qryGetSpecList, tankId, r);
        r.Comment = qryGetSpecList.fieldAsString(QStringLiteral("SPECIES_COMMENT"));
        // The image index follows the sign of the requested kingdom: negative gives 0, zero gives
        // 1 and positive gives 2, the same for every row of the call.
        r.ImageIndex = kingdomId < 0 ? 0 : (kingdomId == 0 ? 1 : 2);
        rows.push_back(r);
    }
    return rows;
}

std::vector<rStockData> TdmStock::SearchStock(const QString &pattern, int tankId, int searchParam)
{
    std::vector<rStockData> rows;
    TReadScope scope(trRead);
    TCloseScope closer(qrySearchStock);
    qrySearchStock.setParam(QStringLiteral("pattern"), pattern);
    qrySearchStock.setParam(QStringLiteral("tank_id"), tankId);
    qrySearchStock.setParam(QStringLiteral("search_param"), searchParam);
    for (qrySearchStock.open(); !qrySearchStock.eof(); qrySearchStock.next()) {
        rStockData r;
        r.TankId = tankId;
        r.StockId = qrySearchStock.fieldAsInt(QStringLiteral("STOCK_ID"));
        r.KingdomId = qrySearchStock.fieldAsInt(QStringLiteral("KINGDOM_ID"));
        r.FamilyId = qrySearchStock.fieldAsInt(QStringLiteral("FAMILY_ID"));
        r.GenusId = qrySearchStock.fieldAsInt(QStringLiteral("GENUS_ID"));
        r.SpeciesId = qrySearchStock.fieldAsInt(QStringLiteral("SPECIES_ID"));
        // TITLE fills Latin and COMMENT fills Title; other fields of the record keep their
        // defaults.
        r.Latin = qrySearchStock.fieldAsString(QStringLiteral("TITLE"));
        r.Title = qrySearchStock.fieldAsString(QStringLiteral("COMMENT"));
        rows.push_back(r);
    }
    return rows;
}

std::vector<TStockHistoryRec> TdmStock::GetStockEvents(int stockId, int tankId)
{
    std::vector<TStockHistoryRec> rows;
    TReadScope scope(trRead);
    TCloseScope closer(qryStockEvents);
    qryStockEvents.setParam(QStringLiteral("stock_id"), stockId);
    qryStockEvents.setParam(QStringLiteral("tank_id"), tankId);
    for (qryStockEvents.open(); !qryStockEvents.eof(); qryStockEvents.next()) {
        TStockHistoryRec r;
        r.EventId = qryStockEvents.fieldAsInt(QStringLiteral("EVENT_ID"));
        r.EventTypeId = qryStockEvents.fieldAsInt(QStringLiteral("EVENT_TYPE_ID"));
        r.Created = qryStockEvents.field(QStringLiteral("CREATED")).toDateTime();
        r.EventTitle = qryStockEvents.fieldAsString(QStringLiteral("EVENT_TITLE"));
        r.EventComment = qryStockEvents.fieldAsString(QStringLiteral("EVENT_COMMENT"));
        r.ClientId = qryStockEvents.fieldAsInt(QStringLiteral("CLIENT_ID"));
        r.ClientName = qryStockEvents.fieldAsString(QStringLiteral("CLIENT_NAME"));
        r.Money = qryStockEvents.fieldAsDouble(QStringLiteral("MONEY"));
        r.ChangeId = qryStockEvents.fieldAsInt(QStringLiteral("CHANGE_ID"));
        r.ChangeTitle = qryStockEvents.fieldAsInt(QStringLiteral("CHANGE_TITLE"));
        r.TotalCount = qryStockEvents.fieldAsInt(QStringLiteral("TOTAL_CNT"));
        rows.push_back(r);
    }
    return rows;
}

bool TdmStock::FindStockForSpecies(int tankId,
                                   int kingdomId,
                                   int familyId,
                                   int genusId,
                                   int speciesId,
                                   rStockData &rec,
                                   TStockEventKey *event)
{
    TReadScope scope(trRead);
    TCloseScope closer(qryStockAndEventForSpecies);
    qryStockAndEventForSpecies.setParam(QStringLiteral("tank_id"), tankId);
    qryStockAndEventForSpecies.setParam(QStringLiteral("kingdom_id"), kingdomId);
    qryStockAndEventForSpecies.setParam(QStringLiteral("family_id"), familyId);
    qryStockAndEventForSpecies.setParam(QStringLiteral("genus_id"), genusId);
    qryStockAndEventForSpecies.setParam(QStringLiteral("species_id"), speciesId);
    // Only the first row is used; the ids in rec come from the arguments, not the row.
    qryStockAndEventForSpecies.open();
    if (qryStockAndEventForSpecies.eof())
        return false;
    rec.TankId = tankId;
    rec.KingdomId = kingdomId;
    rec.FamilyId = familyId;
    rec.GenusId = genusId;
    rec.SpeciesId = speciesId;
    rec.StockId = qryStockAndEventForSpecies.fieldAsInt(QStringLiteral("STOCK_ID"));
    rec.PrevStockId = qryStockAndEventForSpecies.fieldAsInt(QStringLiteral("PREV_STOCK_ID"));
    rec.ArticleId = qryStockAndEventForSpecies.fieldAsInt(QStringLiteral("ARTICLE_ID"));
    rec.Count = qryStockAndEventForSpecies.fieldAsInt(QStringLiteral("CNT"));
    // The event key is filled only when the caller passes one.
    if (event) {
        event->EventId = qryStockAndEventForSpecies.fieldAsInt(QStringLiteral("EVENT_ID"));
        event->Created = qryStockAndEventForSpecies.fieldAsDate(QStringLiteral("CREATED"));
        event->EventTypeId = qryStockAndEventForSpecies.fieldAsInt(QStringLiteral("EVENT_TYPE_ID"));
    }
    return true;
}

int TdmStock::SexTitleId(int kingdomId, int sexId)
{
    static const int animals[] = {81, 82, 83, 84};
    static const int plants[] = {196, 197, 198, 84};
    if (sexId < 1 || sexId > 4)
        return 0;
    // sexId must be 1 to 4, otherwise 0 is returned. Kingdoms 1 and 3 use the first table and
    // every other kingdom the second; the fourth entry is the same in both.
    return (kingdomId == 1 || kingdomId == 3) ? animals[sexId - 1] : plants[sexId - 1];
}

int TdmStock::StockErrorTextId(const std::exception &error)
{
    // The first matching exception wins; 0 means none of the listed exceptions matched.
    for (const TErrorText &e : kErrorTexts) {
        if (IsDatabaseException(error, QString::fromLatin1(e.exception)))
            return e.text;
    }
    return 0;
}
