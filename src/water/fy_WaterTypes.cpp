/*
 * Describes the water parameters of a water type as MIN_/MAX_ column pairs, reads typed values
 * against the storage of those columns, and shows the water type rows of a query as a read-only
 * table. WaterTypeParams fixes the parameter order; the grid lays out its columns from it as check
 * box, title, then a minimum and a maximum column per parameter, so column and parameter indexes
 * convert by arithmetic alone. ParseWaterValue refuses what the column cannot store, and
 * WaterValueText turns a stored value back into short text with the user's decimal separator. Each
 * data call reads its value from the query by field name.
 */
#include "fy_WaterTypes.h"

#include "db/fy_IBQuery.h"
#include "species/dm_Species.h"
#include "texts/fy_ProgramTexts.h"

#include <QLocale>

#include <cmath>

namespace {
// decimal(9,2): seven whole digits.
constexpr double kMaxDecimal = 9999999.99;
} // namespace

const std::array<TWaterTypeParam, kWaterTypeParamCount> &WaterTypeParams()
{
    // The order of this table is the order of the grid's parameter columns; each name also gives
    // the MIN_/MAX_ field names and the column object names.
    static const std::array<TWaterTypeParam, kWaterTypeParamCount> params = {{
        {"PH", 1150, 1150, "", true, false},
        {"GH", 1151, 1152, "° dGH ", true, true},
        {"KH", 1153, 1154, "° dKH ", true, true},
        {"T", 1155, 1156, "° C ", true, false},
        {"NO2", 1157, 1157, "mg/l ", true, false},
        {"NO3", 1158, 1158, "mg/l ", true, false},
        {"CO2", 1159, 1159, "mg/l ", false, false},
        {"O2", 1160, 1160, "mg/l ", false, false},
        {"CL", 1161, 1162, "mg/l ", false, false},
        {"CU", 1163, 1163, "mg/l ", false, false},
        {"FE", 1164, 1164, "mg/l ", false, false},
        {"NH3", 1165, 1166, "mg/l ", false, false},
        {"PO4", 1167, 1167, "mg/l ", false, false},
        {"SIO2", 1168, 1168, "mg/l ", false, false},
        {"CONDUCTANCE", 1169, 1169, "µS/cm ", false, false},
    }};
    return params;
}

QString MinField(const TWaterTypeParam &param)
{
    // For example PH gives the field MIN_PH.
    return QStringLiteral("MIN_") + QLatin1String(param.name);
}

QString MaxField(const TWaterTypeParam &param)
{
    return QStringLiteral("MAX_") + QLatin1String(param.name);
}

TWaterValue ParseWaterValue(const QString &text, bool whole)
{
    TWaterValue result;
    QString trimmed = text.trimmed();
    // Blank text is no error: the value stays unset, which stands for null.
    if (trimmed.isEmpty())
        return result;
    // Without group separators a single comma can only be the decimal separator.
    if (trimmed.count(QLatin1Char(',')) == 1 && !trimmed.contains(QLatin1Char('.')))
        trimmed.replace(QLatin1Char(','), QLatin1Char('.'));
    // The C locale reads "." as the decimal point whatever the user's locale; "7,25" arrives here
    // as "7.25", while "1,234.5" kept its comma above and is refused as NotANumber.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(trimmed, &ok);
    // isfinite also turns away infinite and NaN results.
    if (!ok || !std::isfinite(value)) {
        result.error = TWaterValueError::NotANumber;
        return result;
    }
    if (whole) {
        // A fraction is refused for a whole column, e.g. "8.5" gives NotWhole.
        if (value != std::floor(value)) {
            result.error = TWaterValueError::NotWhole;
            return result;
        }
        // The bound is the largest signed 32-bit integer, compared on the absolute value, so the
        // negative limit is one short of the type's.
        if (std::fabs(value) > 2147483647.0) {
            result.error = TWaterValueError::OutOfRange;
            return result;
        }
        result.value = value;
        return result;
    }
    // The column keeps two decimals; comparing the stored values keeps min and max consistent.
    const double rounded = std::round(value * 100.0) / 100.0;
    if (std::fabs(rounded) > kMaxDecimal) {
        result.error = TWaterValueError::OutOfRange;
        return result;
    }
    result.value = rounded;
    return result;
}

QString WaterValueText(const QVariant &value, bool whole)
{
    // A default QVariant is invalid and a database null is null; both show as empty text.
    if (value.isNull() || !value.isValid())
        return {};
    const double number = value.toDouble();
    // Rounded to the nearest integer, so a stored 8.0 shows as "8".
    if (whole)
        return QString::number(qint64(std::llround(number)));
    // Trailing zeros go, then a bare point: 6.50 becomes "6.5" and 7.00 becomes "7"; the point is
    // then swapped for the default locale's mark, "6,5" in German.
    QString text = QString::number(number, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

TfyWaterTypeModel::TfyWaterTypeModel(TfyIBQuery &query, QObject *parent)
    : TfyIBQueryModel(query, parent)
{
}

QString TfyWaterTypeModel::ColumnName(int column)
{
    if (column == colAssigned)
        return QStringLiteral("NxColCheckBox");
    if (column == colTitle)
        return QStringLiteral("NXColTitle");
    const int param = ParamOfColumn(column);
    if (param < 0)
        return {};
    // Even offsets from colFirstParam are minimums, odd ones maximums: column 2 gives NxColMinPH,
    // column 3 NxColMaxPH, column 4 NxColMinGH.
    const bool isMin = (column - colFirstParam) % 2 == 0;
    return (isMin ? QStringLiteral("NxColMin") : QStringLiteral("NxColMax"))
           + QLatin1String(WaterTypeParams()[size_t(param)].name);
}

int TfyWaterTypeModel::ParamOfColumn(int column)
{
    // colCount is 2 + 2 × 15 = 32, so columns 2 to 31 map to parameters 0 to 14 and everything
    // else to -1.
    if (column < colFirstParam || column >= colCount)
        return -1;
    return (column - colFirstParam) / 2;
}

int TfyWaterTypeModel::rowCount(const QModelIndex &parent) const
{
    // A closed query has no rows, so its record count is never asked for.
    return parent.isValid() || !m_query.isOpen() ? 0 : m_query.recordCount();
}

int TfyWaterTypeModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(colCount);
}

QVariant TfyWaterTypeModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int column = index.column();
    if (column == colAssigned) {
        if (role != Qt::CheckStateRole)
            return {};
        const int field = m_query.fieldIndex(QStringLiteral("ASSIGNED"));
        // A missing ASSIGNED field reads as unchecked, and only the value 1 counts as assigned.
        const bool assigned = field >= 0 && m_query.value(index.row(), field).toInt() == 1;
        return assigned ? Qt::Checked : Qt::Unchecked;
    }
    const int param = ParamOfColumn(column);
    if (role == Qt::TextAlignmentRole)
        return param >= 0 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    if (column == colTitle) {
        const int field = m_query.fieldIndex(QStringLiteral("TITLE"));
        return field < 0 ? QVariant()
                         : QVariant(MasterDataTitle(m_query.value(index.row(), field).toString()));
    }
    // param is not negative here: the check box and title columns returned above, and checkIndex
    // keeps the column below colCount.
    const TWaterTypeParam &p = WaterTypeParams()[size_t(param)];
    const bool isMin = (column - colFirstParam) % 2 == 0;
    const int field = m_query.fieldIndex(isMin ? MinField(p) : MaxField(p));
    if (field < 0)
        return {};
    return WaterValueText(m_query.value(index.row(), field), p.whole);
}

QVariant TfyWaterTypeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= colCount)
        return {};
    if (section == colAssigned)
        return QStringLiteral("*");
    if (section == colTitle)
        return GetProgramText(1145);
    // Each parameter column is headed only "min" or "max", by the same parity as ColumnName.
    return (section - colFirstParam) % 2 == 0 ? QStringLiteral("min") : QStringLiteral("max");
}

Qt::ItemFlags TfyWaterTypeModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    // The check box is ticked by the window, which assigns through the data module.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
