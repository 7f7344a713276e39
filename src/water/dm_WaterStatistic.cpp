#include "dm_WaterStatistic.h"

#include "core/fy_MonthRange.h"
#include "db/fy_Connection.h"

#include <QTime>

#include <limits>

namespace {
bool isOpenBound(const QDate &date)
{
    return !date.isValid() || date <= ZeroDate();
}

QString filledIn(const QString &param)
{
    // The newest measurement of the same tank up to the row's time that has the value.
    return QStringLiteral("coalesce(w.%1, (select first 1 f.%1 from VW_WATER_MEASURING f"
                          " where f.tank_id = w.tank_id and f.%1 is not null and f.created <= w.created"
                          " order by f.created desc))")
        .arg(param);
}

QString co2Calc(const QString &kh, const QString &ph)
{
    return QStringLiteral("cast(%1 / 2.8e0 * power(10, (7.9 - %2)) as decimal(18,3)) as CO2CALC").arg(kh, ph);
}
} // namespace

TdmWaterStatistic::TdmWaterStatistic(TfyConnection &dbFinn)
    : trWaterStatistic(dbFinn, QStringLiteral("trWaterStatistic"))
    , qryWaterMeasuring(dbFinn, trWaterStatistic, QStringLiteral("qryWaterMeasuring"))
    , qryWaterChanged(dbFinn, trWaterStatistic, QStringLiteral("qryWaterChanged"))
    , qryStockWater(dbFinn, trWaterStatistic, QStringLiteral("qryStockWater"))
{
    qryWaterChanged.setSql(QStringLiteral(R"(select cast(e.created as date) as created, c.volume
  from events e join event_water_changed c on c.event_id = e.event_id
 where e.tank_id = :tank_id
   and e.created >= coalesce(:from_date, e.created)
   and e.created <= coalesce(:to_date, e.created)
 order by e.created)"));
    // The water types of the species the tank holds now (the newest version of each entry).
    qryStockWater.setSql(QStringLiteral(R"(select distinct w.*
  from stock s
  join water_species ws on ws.kingdom_id = s.kingdom_id and ws.family_id = s.family_id
                       and ws.genus_id = s.genus_id and ws.species_id = s.species_id and ws.type_id = 0
  join water w on w.water_id = ws.water_id
 where s.tank_id = :tank_id
   and s.next_stock_id is null
   and exists (select 1 from stock_count c
                where c.tank_id = s.tank_id and c.stock_id = s.stock_id and c.cnt > 0))"));
}

TdmWaterStatistic::~TdmWaterStatistic() = default;

QVariant TdmWaterStatistic::FromParam(const QDate &from)
{
    return isOpenBound(from) ? QVariant() : QVariant(QDateTime(from, QTime(0, 0)));
}

QVariant TdmWaterStatistic::ToParam(const QDate &to)
{
    return isOpenBound(to) ? QVariant() : QVariant(QDateTime(to, QTime(23, 59, 59, 999)));
}

bool TdmWaterStatistic::RangeIsEmpty(const QDate &from, const QDate &to)
{
    return !isOpenBound(from) && !isOpenBound(to) && to < from;
}

QString TdmWaterStatistic::WaterMeasuringSql(const QStringList &params, bool fillIn)
{
    if (params.isEmpty())
        return {};
    QStringList items;
    for (const QString &raw : params) {
        const QString param = raw.toUpper();
        if (param == QLatin1String("CO2CALC"))
            items << (fillIn ? co2Calc(filledIn(QStringLiteral("KH")), filledIn(QStringLiteral("PH")))
                             : co2Calc(QStringLiteral("KH"), QStringLiteral("PH")));
        else
            items << (fillIn ? filledIn(param) + QStringLiteral(" as ") + param : param);
    }
    return QStringLiteral("select created, ") + items.join(QStringLiteral(", "))
           + QStringLiteral(" from VW_WATER_MEASURING W where w.tank_id = :tank_id"
                            "  and w.created >= coalesce(:from_date, w.created)"
                            "  and w.created <= coalesce(:to_date, w.created) order by w.created");
}

TWaterTable TdmWaterStatistic::GetWaterMeasuring(
    int tankId, const QDate &from, const QDate &to, const QStringList &params, bool fillIn)
{
    TWaterTable table;
    const QString sql = WaterMeasuringSql(params, fillIn);
    if (sql.isEmpty() || RangeIsEmpty(from, to))
        return table;
    for (const QString &p : params)
        table.columns << p.toUpper();
    const TfyReadGuard read(trWaterStatistic);
    if (qryWaterMeasuring.sql() != sql)
        qryWaterMeasuring.setSql(sql);
    TfyCloseGuard closer(qryWaterMeasuring);
    qryWaterMeasuring.setParam(QStringLiteral("tank_id"), tankId);
    qryWaterMeasuring.setParam(QStringLiteral("from_date"), FromParam(from));
    qryWaterMeasuring.setParam(QStringLiteral("to_date"), ToParam(to));
    const int columns = int(table.columns.size());
    constexpr double null = std::numeric_limits<double>::quiet_NaN();
    for (qryWaterMeasuring.open(); !qryWaterMeasuring.eof(); qryWaterMeasuring.next()) {
        table.created.push_back(qryWaterMeasuring.field(0).toDateTime());
        for (int c = 1; c <= columns; ++c)
            table.values.push_back(qryWaterMeasuring.isNull(c) ? null
                                                               : qryWaterMeasuring.field(c).toDouble());
    }
    return table;
}

std::vector<TWaterChange> TdmWaterStatistic::GetWaterChanges(int tankId, const QDate &from, const QDate &to)
{
    std::vector<TWaterChange> rows;
    if (RangeIsEmpty(from, to))
        return rows;
    const TfyReadGuard read(trWaterStatistic);
    TfyCloseGuard closer(qryWaterChanged);
    qryWaterChanged.setParam(QStringLiteral("tank_id"), tankId);
    qryWaterChanged.setParam(QStringLiteral("from_date"), FromParam(from));
    qryWaterChanged.setParam(QStringLiteral("to_date"), ToParam(to));
    for (qryWaterChanged.open(); !qryWaterChanged.eof(); qryWaterChanged.next())
        rows.push_back({qryWaterChanged.field(QStringLiteral("CREATED")).toDate(),
                        qryWaterChanged.field(QStringLiteral("VOLUME")).toInt()});
    return rows;
}

std::map<QString, TWaterBand> TdmWaterStatistic::GetStockWaterBands(int tankId)
{
    static const QStringList params = {QStringLiteral("PH"),
                                       QStringLiteral("GH"),
                                       QStringLiteral("KH"),
                                       QStringLiteral("T"),
                                       QStringLiteral("NO2"),
                                       QStringLiteral("NO3"),
                                       QStringLiteral("CO2"),
                                       QStringLiteral("O2"),
                                       QStringLiteral("CL"),
                                       QStringLiteral("CU"),
                                       QStringLiteral("FE"),
                                       QStringLiteral("NH3"),
                                       QStringLiteral("PO4"),
                                       QStringLiteral("SIO2"),
                                       QStringLiteral("CONDUCTANCE")};
    std::map<QString, TWaterBand> bands;
    const TfyReadGuard read(trWaterStatistic);
    TfyCloseGuard closer(qryStockWater);
    qryStockWater.setParam(QStringLiteral("tank_id"), tankId);
    for (qryStockWater.open(); !qryStockWater.eof(); qryStockWater.next()) {
        for (const QString &p : params) {
            const QVariant min = qryStockWater.field(QStringLiteral("MIN_") + p);
            const QVariant max = qryStockWater.field(QStringLiteral("MAX_") + p);
            if (min.isNull() && max.isNull())
                continue;
            TWaterBand &band = bands[p];
            // The narrowest range that all of them allow.
            if (!min.isNull())
                band.min = band.min ? std::max(*band.min, min.toDouble()) : min.toDouble();
            if (!max.isNull())
                band.max = band.max ? std::min(*band.max, max.toDouble()) : max.toDouble();
        }
    }
    return bands;
}
