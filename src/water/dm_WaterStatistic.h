#pragma once

#include "db/fy_Query.h"
#include "db/fy_Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

class TfyConnection;

/// The water values of a range: one row per measurement, one column per parameter asked for.
struct TWaterTable
{
    QStringList columns;            // the parameters, without CREATED
    std::vector<QDateTime> created; // per row
    std::vector<double> values;     // row after row; NaN where the row has no value

    int rowCount() const { return int(created.size()); }
    double value(int row, int column) const { return values[size_t(row) * size_t(columns.size()) + column]; }
    static bool isNull(double value) { return std::isnan(value); }
};

/// One water change: its day and the litres changed.
struct TWaterChange
{
    QDate created;
    int volume = 0;
};

/// The range that a parameter may take; an absent bound is open.
struct TWaterBand
{
    std::optional<double> min;
    std::optional<double> max;
    /// The bounds leave room for a value.
    bool isEmpty() const { return min && max && *min > *max; }
};

/// The reads of the water statistics: measurements with or without filled-in values, water
/// changes, and what the water types of a tank's stock allow. Every read runs in trWaterStatistic,
/// started when idle and ended after the read.
///
/// A range bound that is invalid or the zero date is open; a range whose end lies before its
/// start has no rows.
class TdmWaterStatistic
{
public:
    explicit TdmWaterStatistic(TfyConnection &dbFinn);
    ~TdmWaterStatistic();

    /// The select of the measurements for the parameters (names of the water parameter list),
    /// oldest first; empty when none is given. With fillIn it reads the exact values of
    /// FillInColumns, which GetWaterMeasuring carries forward.
    static QString WaterMeasuringSql(const QStringList &params, bool fillIn);
    /// The measured columns that filling in reads: the parameters, and KH and PH for CO2CALC.
    static QStringList FillInColumns(const QStringList &params);
    /// Per column the tank's newest value before :from_date.
    static QString LastBeforeSql(const QStringList &columns);

    /// The tank's measurements of the range; an empty parameter list reads nothing. fillIn
    /// carries a missing value from the newest earlier measurement of the same tank that has it,
    /// and computes CO2CALC from the carried KH and pH.

    TWaterTable
    GetWaterMeasuring(int tankId, const QDate &from, const QDate &to, const QStringList &params, bool fillIn);
    /// The tank's water changes of the range, oldest first.
    std::vector<TWaterChange> GetWaterChanges(int tankId, const QDate &from, const QDate &to);
    /// Per parameter (upper-case column name) the range that every water type of the tank's
    /// current stock allows; a parameter none of them bounds is absent.
    std::map<QString, TWaterBand> GetStockWaterBands(int tankId);

    /// Bounds as the statements take them: null for an open side, the end of the day for to.
    static QVariant FromParam(const QDate &from);
    static QVariant ToParam(const QDate &to);
    /// The range holds no day.
    static bool RangeIsEmpty(const QDate &from, const QDate &to);

    TfyTransaction trWaterStatistic;
    TfyQuery qryWaterMeasuring;
    TfyQuery qryWaterChanged;
    TfyQuery qryStockWater;
    TfyQuery qryLastBefore;

private:
    std::vector<double> lastBefore(int tankId, const QDate &from, const QStringList &columns);
};
