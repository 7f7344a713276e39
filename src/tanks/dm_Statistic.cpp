/*
 * Keeps the tanks' daily electricity entries and the kWh price in the database and reads them
 * back. Writes go through SP_UPDATETANKKWH, SP_SETPOWERCOST or a delete statement under a guard on
 * trPower. Reads run in trRead under a read scope that ends with each call. PowerEntry opens its
 * cursor on trPower and leaves that transaction started, so a check and the insert or update after
 * it share one transaction. Zero kWh or cost and invalid dates are turned into SQL null before
 * they reach the database.
 */
#include "dm_Statistic.h"

#include "db/fy_Connection.h"

#include <cmath>

namespace {
// Zero means no value: a kwh of 0.0 becomes null, while 2.5 passes on as 2.5.
QVariant nullWhenZero(double value)
{
    return value != 0 ? QVariant(value) : QVariant();
}

// A default-constructed QDate is invalid and so becomes null.
QVariant nullableDate(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}
} // namespace

// Members are initialised in declaration order, so each transaction exists before the statements
// bound to it.
TdmStatistic::TdmStatistic(TfyConnection &dbFinn, QObject *parent)
    : QObject(parent)
    , trPower(dbFinn, QStringLiteral("trPower"))
    , sqlPowerEntryExists(dbFinn, trPower, QStringLiteral("sqlPowerEntryExists"))
    , sqlDeletePowerEntry(dbFinn, trPower, QStringLiteral("sqlDeletePowerEntry"))
    , spUpdateTankKwh(dbFinn, trPower, QStringLiteral("SP_UPDATETANKKWH"))
    , spSetPowerCost(dbFinn, trPower, QStringLiteral("SP_SETPOWERCOST"))
    , m_dbFinn(dbFinn)
    , trRead(dbFinn, QStringLiteral("trStatisticRead"))
    , qryPower(dbFinn, trRead, QStringLiteral("qryPower"))
    , spGetTankKwhCost(dbFinn, trRead, QStringLiteral("SP_GETTANKKWHCOST"))
    , spGetTankEquipmentKwh(dbFinn, trRead, QStringLiteral("SP_GETTANKEQUIPMENTKWH"))
{
    setObjectName(QStringLiteral("dmStatistic"));
    // RESULT is a constant 1 for each matching row; PowerEntry checks it together with eof.
    sqlPowerEntryExists.setSql(QStringLiteral("select 1 as RESULT, t.kwh, t.cost\n"
                                              "  from tank_power t\n"
                                              " where t.tank_id = :tank_id\n"
                                              "   and t.created = :created"));
    sqlDeletePowerEntry.setSql(QStringLiteral("delete\n"
                                              "  from tank_power t\n"
                                              " where t.tank_id = :tank_id\n"
                                              "   and t.created = :created"));
    qryPower.setSql(QStringLiteral("select * from sp_internaltankrangekwh(:tank_id, :from_date, :to_date)"));
}

TdmStatistic::~TdmStatistic() = default;

bool TdmStatistic::PowerEntryExists(int tankId, const QDate &date)
{
    return PowerEntry(tankId, date).has_value();
}

std::optional<TPowerEntry> TdmStatistic::PowerEntry(int tankId, const QDate &date)
{
    trPower.start();
    // Closes the cursor on every exit, the early return and exceptions included, while trPower
    // stays started.
    TfyCloseGuard closer(sqlPowerEntryExists);
    sqlPowerEntryExists.setParam(QStringLiteral("tank_id"), tankId);
    sqlPowerEntryExists.setParam(QStringLiteral("created"), date);
    sqlPowerEntryExists.open();
    if (sqlPowerEntryExists.eof() || sqlPowerEntryExists.fieldAsInt(QStringLiteral("RESULT")) != 1)
        return std::nullopt;
    TPowerEntry entry;
    entry.kwh = sqlPowerEntryExists.fieldAsDouble(QStringLiteral("KWH"));
    // COST stays a QVariant so that a null price is not read as 0.
    entry.cost = sqlPowerEntryExists.field(QStringLiteral("COST"));
    return entry;
}

double TdmStatistic::EquipmentKwh(int tankId)
{
    // The output is read before the scope ends trRead on return.
    const TReadScope read(trRead);
    spGetTankEquipmentKwh.setParam(QStringLiteral("TANK_ID"), tankId);
    spGetTankEquipmentKwh.execute();
    return spGetTankEquipmentKwh.output(QStringLiteral("KWH")).toDouble();
}

void TdmStatistic::writeEntry(int tankId, double cost, double kwh, const QDate &date)
{
    // The procedure object is shared by all writes, so the previous call's parameters are cleared
    // first.
    spUpdateTankKwh.clearParams();
    spUpdateTankKwh.setParam(QStringLiteral("TANK_ID"), tankId);
    spUpdateTankKwh.setParam(QStringLiteral("CREATED"), date);
    spUpdateTankKwh.setParam(QStringLiteral("KWH"), nullWhenZero(kwh));
    spUpdateTankKwh.setParam(QStringLiteral("COST"), nullWhenZero(cost));
    spUpdateTankKwh.execute();
}

void TdmStatistic::InsertPowerEntry(int tankId, double cost, double kwh, const QDate &date)
{
    TfyTransactionGuard guard(trPower);
    writeEntry(tankId, cost, kwh, date);
    guard.commit();
}

void TdmStatistic::UpdatePowerEntry(int tankId, double cost, double kwh, const QDate &date)
{
    // The procedure replaces the day's entry: an update is the same call.
    TfyTransactionGuard guard(trPower);
    writeEntry(tankId, cost, kwh, date);
    guard.commit();
}

void TdmStatistic::DeletePowerEntry(int tankId, const QDate &date)
{
    TfyTransactionGuard guard(trPower);
    sqlDeletePowerEntry.setParam(QStringLiteral("tank_id"), tankId);
    sqlDeletePowerEntry.setParam(QStringLiteral("created"), date);
    sqlDeletePowerEntry.execute();
    guard.commit();
}

bool TdmStatistic::SetPowerCost(double cost)
{
    // NaN, infinities and negative prices fail at once without touching the database; -0.5 gives
    // false, while 0 is accepted.
    if (!std::isfinite(cost) || cost < 0)
        return false;
    try {
        TfyTransactionGuard guard(trPower);
        spSetPowerCost.clearParams();
        spSetPowerCost.setParam(QStringLiteral("COST"), cost);
        spSetPowerCost.execute();
        guard.commit();
        return true;
    } catch (const std::exception &) {
        // The setting keeps the price; the database gets it at the next start or change.
        return false;
    }
}

std::function<void(double)> TdmStatistic::PowerCostReceiver()
{
    // Captures this, so the receiver must not be called after the module is destroyed; the result
    // of SetPowerCost is dropped.
    return [this](double cost) {
        SetPowerCost(cost);
    };
}

void TdmStatistic::ApplyPowerCostToAllTanks(const std::vector<int> &tankIds, double cost, const QDate &date)
{
    // An empty list returns before trPower is started.
    if (tankIds.empty())
        return;
    TfyTransactionGuard guard(trPower);
    // Every tank gets kWh 0, which is written as null, so each entry takes its consumption from
    // its own equipment; one failure rolls back all of them.
    for (int tankId : tankIds)
        writeEntry(tankId, cost, 0, date);
    guard.commit();
}

std::vector<TPowerRow> TdmStatistic::GetTankPowerRange(int tankId, const QDate &from, const QDate &to)
{
    const TReadScope read(trRead);
    qryPower.setParam(QStringLiteral("tank_id"), tankId);
    qryPower.setParam(QStringLiteral("from_date"), nullableDate(from));
    qryPower.setParam(QStringLiteral("to_date"), nullableDate(to));
    std::vector<TPowerRow> rows;
    try {
        for (qryPower.open(); !qryPower.eof(); qryPower.next())
            rows.push_back({qryPower.fieldAsDate(QStringLiteral("CREATED")),
                            qryPower.fieldAsDouble(QStringLiteral("KWH")),
                            qryPower.field(QStringLiteral("COST"))});
    } catch (...) {
        // The cursor is closed before rethrowing so that the next call can reopen qryPower.
        qryPower.close();
        throw;
    }
    qryPower.close();
    return rows;
}

TPowerTotals TdmStatistic::GetTankKwhCost(int tankId, const QDate &from, const QDate &to)
{
    const TReadScope read(trRead);
    // Old parameters are cleared because the procedure object is reused between calls.
    spGetTankKwhCost.clearParams();
    spGetTankKwhCost.setParam(QStringLiteral("TANK_ID"), tankId);
    spGetTankKwhCost.setParam(QStringLiteral("FROM_DATE"), nullableDate(from));
    spGetTankKwhCost.setParam(QStringLiteral("TO_DATE"), nullableDate(to));
    spGetTankKwhCost.execute();
    return {spGetTankKwhCost.output(QStringLiteral("KWH")).toDouble(),
            spGetTankKwhCost.output(QStringLiteral("COST")).toDouble()};
}
