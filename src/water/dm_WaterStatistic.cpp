/*
 * Reads water measurements, water changes and the limits set by a tank's stocked species for the
 * statistics views. Each public read checks the range first, holds trWaterStatistic through a read
 * guard and its query through a close guard, and binds the tank and the range through FromParam
 * and ToParam. It then copies the rows into plain structs. The statements for the measurements are
 * built for each request by WaterMeasuringSql, and by LastBeforeSql when values are filled in, and
 * are set on a query only when their text changes. With fillIn, GetWaterMeasuring reads the raw
 * columns of FillInColumns, starts each one from its last value before the range, carries values
 * forward over empty cells and computes CO2CALC in the program.
 */
#include "dm_WaterStatistic.h"

#include "core/fy_MonthRange.h"
#include "db/fy_Connection.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
bool isOpenBound(const QDate &date)
{
    // An invalid date, or one on or before ZeroDate, leaves that side of the range open.
    return !date.isValid() || date <= ZeroDate();
}

QString co2Calc(const QString &kh, const QString &ph)
{
    // Builds the SQL expression KH / 2.8 × 10^(7.9 − pH), cast to three decimals. For KH 6 and pH
    // 7.0 it gives 6 / 2.8 × 10^0.9 ≈ 17.021.
    return QStringLiteral("cast(%1 / 2.8e0 * power(10, (7.9 - %2)) as decimal(18,3)) as CO2CALC").arg(kh, ph);
}

// The same formula and rounding as co2Calc, for values carried forward in the program.
double co2Calc(double kh, double ph)
{
    // A missing KH or pH leaves CO2CALC empty for that row.
    if (TWaterTable::isNull(kh) || TWaterTable::isNull(ph))
        return std::numeric_limits<double>::quiet_NaN();
    // Rounds to three decimals through ×1000, round and ÷1000: 17.0213 becomes 17.021.
    return std::round(kh / 2.8e0 * std::pow(10.0, 7.9 - ph) * 1000.0) / 1000.0;
}

const QString kCo2Calc = QStringLiteral("CO2CALC");
const QString kKh = QStringLiteral("KH");
const QString kPh = QStringLiteral("PH");

// The first column is always created, so the parameters start at field 1. A null :from_date or
// :to_date makes coalesce compare created with itself, which holds for every row with a created
// value, so that side of the range is open.
QString rangeSql(const QString &items)
{
    // event_id orders the measurements of one day as they were entered.
    return QStringLiteral("select created, ") + items
           + QStringLiteral(
               " from VW_WATER_MEASURING W where w.tank_id = :tank_id"
               "  and w.created >= coalesce(:from_date, w.created)"
               "  and w.created <= coalesce(:to_date, w.created) order by w.created, w.event_id");
}
} // namespace

// The measurement and last-before queries get their statements per call; the water-change and
// stock statements are fixed here.
TdmWaterStatistic::TdmWaterStatistic(TfyConnection &dbFinn)
    : trWaterStatistic(dbFinn, QStringLiteral("trWaterStatistic"))
    , qryWaterMeasuring(dbFinn, trWaterStatistic, QStringLiteral("qryWaterMeasuring"))
    , qryWaterChanged(dbFinn, trWaterStatistic, QStringLiteral("qryWaterChanged"))
    , qryStockWater(dbFinn, trWaterStatistic, QStringLiteral("qryStockWater"))
    , qryLastBefore(dbFinn, trWaterStatistic, QStringLiteral("qryLastBefore"))
{
    // The cast to date gives every change of one day the same day, which loadWaterChanges relies
    // on to add them into one bar.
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
    // A closed start begins at midnight of that day.
    return isOpenBound(from) ? QVariant() : QVariant(QDateTime(from, QTime(0, 0)));
}

QVariant TdmWaterStatistic::ToParam(const QDate &to)
{
    // A closed end runs to 23:59:59.999, so a measurement at any time on the last day is included.
    return isOpenBound(to) ? QVariant() : QVariant(QDateTime(to, QTime(23, 59, 59, 999)));
}

bool TdmWaterStatistic::RangeIsEmpty(const QDate &from, const QDate &to)
{
    // Empty only when both sides are closed and the end is before the start; a range of a single
    // day is not empty.
    return !isOpenBound(from) && !isOpenBound(to) && to < from;
}

// Upper-cases the parameters, drops duplicates and CO2CALC, and then adds KH and PH when CO2CALC
// was asked for and they are missing. For example, ["ph", "co2calc", "NO3"] gives ["PH", "NO3",
// "KH"].
QStringList TdmWaterStatistic::FillInColumns(const QStringList &params)
{
    QStringList columns;
    for (const QString &raw : params) {
        const QString param = raw.toUpper();
        if (param != kCo2Calc && !columns.contains(param))
            columns << param;
    }
    const bool co2 = std::any_of(params.begin(), params.end(), [](const QString &p) {
        return p.toUpper() == kCo2Calc;
    });
    if (co2) {
        if (!columns.contains(kKh))
            columns << kKh;
        if (!columns.contains(kPh))
            columns << kPh;
    }
    return columns;
}

// Without fillIn, the columns follow the request exactly, duplicates included, and the database
// computes CO2CALC. The upper-cased names go into the statement as column names.
QString TdmWaterStatistic::WaterMeasuringSql(const QStringList &params, bool fillIn)
{
    if (params.isEmpty())
        return {};
    if (fillIn)
        return rangeSql(FillInColumns(params).join(QStringLiteral(", ")));
    QStringList items;
    for (const QString &raw : params) {
        const QString param = raw.toUpper();
        items << (param == kCo2Calc ? co2Calc(kKh, kPh) : param);
    }
    return rangeSql(items.join(QStringLiteral(", ")));
}

QString TdmWaterStatistic::LastBeforeSql(const QStringList &columns)
{
    // On the tables, not the view, so that the descending index of the tank's days finds the row.
    QStringList items;
    // One subquery per column, each finding the newest non-null value of its own column, so the
    // values may come from different measurements. Selecting from rdb$database, a table of one
    // row, returns exactly one row.
    for (const QString &column : columns)
        items << QStringLiteral("(select first 1 f.%1 from events e join event_water_measuring f"
                                " on f.event_id = e.event_id"
                                " where e.tank_id = :tank_id and e.created < :from_date and f.%1 is not null"
                                " order by e.tank_id desc, e.created desc, e.event_id desc) as %1")
                     .arg(column);
    return QStringLiteral("select ") + items.join(QStringLiteral(", "))
           + QStringLiteral(" from rdb$database");
}

std::vector<double> TdmWaterStatistic::lastBefore(int tankId, const QDate &from, const QStringList &columns)
{
    constexpr double null = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> values(size_t(columns.size()), null);
    // With an open start there is nothing before the range, so every value stays NaN.
    if (FromParam(from).isNull())
        return values;
    const QString sql = LastBeforeSql(columns);
    // The statement is replaced only when its text differs from the one the query holds.
    if (qryLastBefore.sql() != sql)
        qryLastBefore.setSql(sql);
    TfyCloseGuard closer(qryLastBefore);
    qryLastBefore.setParam(QStringLiteral("tank_id"), tankId);
    qryLastBefore.setParam(QStringLiteral("from_date"), FromParam(from));
    qryLastBefore.open();
    // Result column c belongs to columns[c]; a null result keeps NaN.
    for (int c = 0; c < int(columns.size()); ++c)
        if (!qryLastBefore.isNull(c))
            values[size_t(c)] = qryLastBefore.field(c).toDouble();
    return values;
}

TWaterTable TdmWaterStatistic::GetWaterMeasuring(
    int tankId, const QDate &from, const QDate &to, const QStringList &params, bool fillIn)
{
    TWaterTable table;
    const QString sql = WaterMeasuringSql(params, fillIn);
    // No parameters, or an end before the start, gives a table without columns or rows.
    if (sql.isEmpty() || RangeIsEmpty(from, to))
        return table;
    // The shown columns follow the request as given, upper-cased, with CO2CALC and duplicates
    // kept; read may differ from them when filling in.
    for (const QString &p : params)
        table.columns << p.toUpper();
    const QStringList read = fillIn ? FillInColumns(params) : table.columns;
    const TfyReadGuard guard(trWaterStatistic);
    // Filling in starts from the newest values before the range and carries each value forward.
    std::vector<double> last = fillIn ? lastBefore(tankId, from, read) : std::vector<double>();
    if (qryWaterMeasuring.sql() != sql)
        qryWaterMeasuring.setSql(sql);
    TfyCloseGuard closer(qryWaterMeasuring);
    qryWaterMeasuring.setParam(QStringLiteral("tank_id"), tankId);
    qryWaterMeasuring.setParam(QStringLiteral("from_date"), FromParam(from));
    qryWaterMeasuring.setParam(QStringLiteral("to_date"), ToParam(to));
    const int readCount = int(read.size());
    constexpr double null = std::numeric_limits<double>::quiet_NaN();
    // Where each shown column comes from in the row read; -1 for CO2CALC when filling in.
    std::vector<int> source;
    for (const QString &column : table.columns)
        source.push_back(fillIn && column == kCo2Calc ? -1 : int(read.indexOf(column)));
    // These are -1 unless CO2CALC was asked for, but they are used only for a source of -1, which
    // happens only when FillInColumns has added both.
    const int kh = int(read.indexOf(kKh));
    const int ph = int(read.indexOf(kPh));
    std::vector<double> row(size_t(readCount), null);
    for (qryWaterMeasuring.open(); !qryWaterMeasuring.eof(); qryWaterMeasuring.next()) {
        table.created.push_back(qryWaterMeasuring.field(0).toDateTime());
        for (int c = 0; c < readCount; ++c) {
            // Field c + 1 because field 0 is created.
            const double value =
                qryWaterMeasuring.isNull(c + 1) ? null : qryWaterMeasuring.field(c + 1).toDouble();
            // With fillIn, an empty cell takes the last value and then becomes the last value
            // itself. PH 7.1, empty, 6.9 shows as 7.1, 7.1, 6.9.
            if (fillIn && TWaterTable::isNull(value))
                row[size_t(c)] = last[size_t(c)];
            else
                row[size_t(c)] = value;
            if (fillIn)
                last[size_t(c)] = row[size_t(c)];
        }
        for (int s : source)
            table.values.push_back(s >= 0 ? row[size_t(s)] : co2Calc(row[size_t(kh)], row[size_t(ph)]));
    }
    return table;
}

std::vector<TWaterChange> TdmWaterStatistic::GetWaterChanges(int tankId, const QDate &from, const QDate &to)
{
    std::vector<TWaterChange> rows;
    // An end before the start returns no rows without touching the database.
    if (RangeIsEmpty(from, to))
        return rows;
    const TfyReadGuard read(trWaterStatistic);
    TfyCloseGuard closer(qryWaterChanged);
    qryWaterChanged.setParam(QStringLiteral("tank_id"), tankId);
    qryWaterChanged.setParam(QStringLiteral("from_date"), FromParam(from));
    qryWaterChanged.setParam(QStringLiteral("to_date"), ToParam(to));
    for (qryWaterChanged.open(); !qryWaterChanged.eof(); qryWaterChanged.next())
        rows.push_back({qryWaterChanged.fieldAsDate(QStringLiteral("CREATED")),
                        qryWaterChanged.fieldAsInt(QStringLiteral("VOLUME"))});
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
    // Each row is one water type. Its MIN_ and MAX_ columns are looked up by name for every
    // parameter in the list.
    for (qryStockWater.open(); !qryStockWater.eof(); qryStockWater.next()) {
        for (const QString &p : params) {
            const QVariant min = qryStockWater.field(QStringLiteral("MIN_") + p);
            const QVariant max = qryStockWater.field(QStringLiteral("MAX_") + p);
            if (min.isNull() && max.isNull())
                continue;
            // A band is made only for a parameter that at least one water type bounds.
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
