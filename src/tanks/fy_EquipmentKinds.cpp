/*
 * Maps each of the four equipment kinds to its fixed names, texts and fields, and routes the
 * generic equipment operations to the matching per-kind calls of TdmTanks. EquipmentKind gives a
 * kind's description, and the EquipmentOps functions switch on its category, throwing
 * std::invalid_argument for any category they do not know. TfyEquipmentGridModel holds a tank's
 * equipment rows in memory, with the circulation column only when asked. TfyCatalogueModel instead
 * reads each cell straight from its catalogue query and formats it according to the column list
 * ColumnsOf builds for the kind.
 */
#include "fy_EquipmentKinds.h"

#include "db/fy_IBQuery.h"
#include "tanks/fy_TankMath.h"
#include "texts/fy_ProgramTexts.h"

#include <stdexcept>

namespace {
// Indexed directly by EquipmentKind, so the entries must stay in the order of ekFilter, ekHeater,
// ekLamp and ekMisc. Each entry's values follow the field order of TEquipmentKind, and only the
// filter entry sets filterFields to true.
const TEquipmentKind kKinds[ekCount] = {
    {ecFilter,
     "frmConfigTankFilters",
     "frmConfigTankFilter",
     "FilterGrid",
     "acFilter",
     1051,
     235,
     "aNewTankFilter",
     "aUpdateTankFilter",
     "aDeleteTankFilter",
     "frmFilter",
     "FilterGrid",
     "frmFilterDetail",
     1007,
     423,
     280,
     "FILTER_ID",
     true},
    {ecHeater,
     "frmConfigTankHeaters",
     "frmConfigTankHeater",
     "HeaterGrid",
     "acHeater",
     1052,
     236,
     "aNewTankHeater",
     "aUpdateTankHeater",
     "aDeleteTankHeater",
     "frmHeater",
     "HeaterGrid",
     "frmTechnicDetail",
     1008,
     424,
     236,
     "HEATER_ID",
     false},
    {ecLamp,
     "frmConfigTankLamps",
     "frmConfigTankLamp",
     "LampGrid",
     "acHeater",
     1053,
     237,
     "aNewTankLamp",
     "aUpdateTankLamp",
     "aDeleteTankLamp",
     "frmLamp",
     "LampGrid",
     "frmTechnicDetail",
     1009,
     425,
     245,
     "LAMP_ID",
     false},
    {ecMisc,
     "frmConfigTankMiscs",
     "frmConfigTankMisc",
     "MiscGrid",
     "acHeater",
     1054,
     238,
     "aNewTankMisc",
     "aUpdateTankMisc",
     "aDeleteTankMisc",
     "frmMisc",
     "MiscGrid",
     "frmTechnicDetail",
     1010,
     426,
     236,
     "MISC_ID",
     false},
};

// Null fields read as 0, so a missing count or circulation shows as 0 rather than failing.
int toInt(const QVariant &value)
{
    return value.isNull() ? 0 : value.toInt();
}

double toDouble(const QVariant &value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

// Heater, lamp and misc records carry no type, circulation or volume, so those fields keep the
// defaults of TEquipmentEntry: typeId 1, circulation 0 and volume 0.
TEquipmentEntry fromTechnic(const TTechnicRec &rec)
{
    TEquipmentEntry entry;
    entry.id = rec.Id;
    entry.manufacturerId = rec.ManufacturerId;
    entry.title = rec.Title;
    entry.comment = rec.Comment;
    entry.keyStr = rec.KeyStr;
    entry.tankMax = rec.TankMaxValue;
    entry.power = rec.Power;
    return entry;
}

// Always throws, so the switches below never fall through past their default branch.
void badCategory()
{
    throw std::invalid_argument("unknown equipment category");
}
} // namespace

// Accepts only 0 to ekCount-1; for example, kind 4 or -1 throws instead of reading outside the
// table.
const TEquipmentKind &EquipmentKind(int kind)
{
    if (kind < 0 || kind >= ekCount)
        throw std::invalid_argument("unknown equipment kind");
    return kKinds[kind];
}

namespace EquipmentOps {
// Appends to target without clearing it, so a caller that reuses a vector gets the earlier entries
// as well. Filters are read through their own record type because only they carry a type, a
// circulation and a volume.
void List(TdmTanks &dm, int category, const QString &prefix, std::vector<TEquipmentEntry> &target)
{
    if (category == ecFilter) {
        std::vector<TFilterRec> filters;
        dm.ListFilters(prefix, filters);
        for (const TFilterRec &rec : filters) {
            TEquipmentEntry entry;
            entry.id = rec.FilterId;
            entry.typeId = rec.TypeId;
            entry.manufacturerId = rec.ManufacturerId;
            entry.title = rec.Title;
            entry.comment = rec.Comment;
            entry.keyStr = rec.KeyStr;
            entry.tankMax = rec.TankMaxValue;
            entry.circulation = rec.Circulation;
            entry.power = rec.Power;
            entry.volume = rec.Volume;
            target.push_back(std::move(entry));
        }
        return;
    }
    std::vector<TTechnicRec> technics;
    switch (category) {
    case ecHeater:
        dm.ListHeaters(prefix, technics);
        break;
    case ecLamp:
        dm.ListLamps(prefix, technics);
        break;
    case ecMisc:
        dm.ListMiscs(prefix, technics);
        break;
    default:
        // The loop below is never reached here, since badCategory throws.
        badCategory();
    }
    for (const TTechnicRec &rec : technics)
        target.push_back(fromTechnic(rec));
}

// An id of 0 or less counts as new. A new entry is created with an empty key and its new id is
// returned. An existing entry is updated with its own keyStr and keeps its id.
int Save(TdmTanks &dm, int category, TfyTransaction &transaction, const TEquipmentEntry &e)
{
    const bool isNew = e.id <= 0;
    switch (category) {
    case ecFilter:
        if (isNew)
            return dm.NewFilter(e.typeId,
                                e.manufacturerId,
                                transaction,
                                {},
                                e.comment,
                                e.title,
                                e.volume,
                                e.power,
                                e.tankMax,
                                e.circulation);
        dm.UpdateFilter(e.id,
                        e.typeId,
                        transaction,
                        e.keyStr,
                        e.comment,
                        e.title,
                        e.volume,
                        e.power,
                        e.tankMax,
                        e.circulation,
                        e.manufacturerId);
        return e.id;
    case ecHeater:
        if (isNew)
            return dm.NewHeater(e.manufacturerId, e.tankMax, transaction, {}, e.comment, e.title, e.power);
        dm.UpdateHeater(
            e.id, e.manufacturerId, transaction, e.keyStr, e.comment, e.title, e.power, e.tankMax);
        return e.id;
    case ecLamp:
        if (isNew)
            return dm.NewLamp(e.manufacturerId, e.tankMax, transaction, {}, e.comment, e.title, e.power);
        dm.UpdateLamp(e.id, e.manufacturerId, transaction, e.keyStr, e.comment, e.title, e.power, e.tankMax);
        return e.id;
    case ecMisc:
        if (isNew)
            return dm.NewMisc(e.manufacturerId, e.tankMax, transaction, {}, e.comment, e.title, e.power);
        dm.UpdateMisc(e.id, e.manufacturerId, transaction, e.keyStr, e.comment, e.title, e.power, e.tankMax);
        return e.id;
    default:
        badCategory();
    }
    // Never reached, since every case returns and the default throws; it only gives every path a
    // return value.
    return 0;
}

// Forwards to the per-kind call with the same arguments; nothing is committed here.
void Add(TdmTanks &dm,
         int category,
         int tankId,
         int entryId,
         TfyTransaction &transaction,
         const QDate &date,
         double hours,
         int count)
{
    switch (category) {
    case ecFilter:
        return dm.AddTankFilter(tankId, entryId, transaction, date, hours, count);
    case ecHeater:
        return dm.AddTankHeater(tankId, entryId, transaction, date, hours, count);
    case ecLamp:
        return dm.AddTankLamp(tankId, entryId, transaction, date, hours, count);
    case ecMisc:
        return dm.AddTankMisc(tankId, entryId, transaction, date, hours, count);
    default:
        badCategory();
    }
}

void Remove(TdmTanks &dm, int category, int tankId, int entryId, TfyTransaction &transaction)
{
    switch (category) {
    case ecFilter:
        return dm.RemoveTankFilter(tankId, entryId, transaction);
    case ecHeater:
        return dm.RemoveTankHeater(tankId, entryId, transaction);
    case ecLamp:
        return dm.RemoveTankLamp(tankId, entryId, transaction);
    case ecMisc:
        return dm.RemoveTankMisc(tankId, entryId, transaction);
    default:
        badCategory();
    }
}

// Sets the tank_id parameter, then reads every row of the kind's tank query into plain rows. The
// query is closed on success and on failure alike, so the next call can set the parameter and open
// it again.
std::vector<TEquipmentRow> Read(TdmTanks &dm, int category, int tankId)
{
    TfyQuery *query = nullptr;
    QString idField;
    switch (category) {
    case ecFilter:
        query = &dm.qryTankFilter;
        idField = QStringLiteral("FILTER_ID");
        break;
    case ecHeater:
        query = &dm.qryTankHeater;
        idField = QStringLiteral("HEATER_ID");
        break;
    case ecLamp:
        query = &dm.qryTankLamp;
        idField = QStringLiteral("LAMP_ID");
        break;
    case ecMisc:
        query = &dm.qryTankMisc;
        idField = QStringLiteral("MISC_ID");
        break;
    default:
        badCategory();
    }
    std::vector<TEquipmentRow> rows;
    query->setParam(QStringLiteral("tank_id"), tankId);
    try {
        for (query->open(); !query->eof(); query->next()) {
            TEquipmentRow row;
            row.entryId = toInt(query->field(idField));
            row.name = query->field(QStringLiteral("TITLE_ID_TXT")).toString();
            // Only the filter query is read for CIRCULATION; rows of other kinds keep circulation
            // 0.
            if (category == ecFilter)
                row.circulation = toInt(query->field(QStringLiteral("CIRCULATION")));
            row.power = toDouble(query->field(QStringLiteral("POWER")));
            row.count = toInt(query->field(QStringLiteral("CNT")));
            row.hours = toDouble(query->field(QStringLiteral("HOURS")));
            rows.push_back(std::move(row));
        }
    } catch (...) {
        // Closes before rethrowing so a failed read does not leave the shared query open.
        query->close();
        throw;
    }
    query->close();
    return rows;
}

// Each kind has its own catalogue transaction in the data module, and its entries are posted and
// deleted in it.
TfyTransaction &CatalogueTransaction(TdmTanks &dm, int category)
{
    switch (category) {
    case ecFilter:
        return dm.trFilter;
    case ecHeater:
        return dm.trHeater;
    case ecLamp:
        return dm.trLamp;
    case ecMisc:
        return dm.trMisc;
    default:
        badCategory();
    }
    // Never reached, since badCategory throws; it exists only so the function returns a reference
    // on every path.
    return dm.trFilter;
}

TfyIBQuery &CatalogueQuery(TdmTanks &dm, int category)
{
    switch (category) {
    case ecFilter:
        return *dm.qryFilter;
    case ecHeater:
        return *dm.qryHeater;
    case ecLamp:
        return *dm.qryLamp;
    case ecMisc:
        return *dm.qryMisc;
    default:
        badCategory();
    }
    // Never reached, for the same reason as in CatalogueTransaction.
    return *dm.qryFilter;
}

QString UniqueNameConstraint(int category)
{
    switch (category) {
    case ecFilter:
        return QStringLiteral("UNIQUE_FILTER_NAME");
    case ecHeater:
        return QStringLiteral("UNIQUE_HEATER_NAME");
    case ecLamp:
        return QStringLiteral("UNIQUE_LAMP_NAME");
    case ecMisc:
        return QStringLiteral("UNIQUE_MISC_NAME");
    default:
        badCategory();
    }
    return {};
}
} // namespace EquipmentOps

// Equipment of a tank ---------------------------------------------------------------------------

TfyEquipmentGridModel::TfyEquipmentGridModel(bool withCirculation, QObject *parent)
    : QAbstractTableModel(parent)
{
    // Columns are stored in display order: Name, then Circulation if requested, then Power, Count
    // and Active. That gives five sections with circulation and four without.
    m_columns.push_back(colName);
    if (withCirculation)
        m_columns.push_back(colCirculation);
    m_columns.insert(m_columns.end(), {colPower, colCount, colActive});
}

// Returns the first position holding the column. For example, colCirculation gives -1 in a model
// built without circulation, and colPower is at 2 with circulation and at 1 without.
int TfyEquipmentGridModel::sectionOf(Column column) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == column)
            return int(i);
    return -1;
}

QString TfyEquipmentGridModel::columnCaption(Column column)
{
    switch (column) {
    case colName:
        return GetProgramText(433);
    case colCirculation:
        return GetProgramText(427);
    case colPower:
        return GetProgramText(1115);
    case colCount:
        return GetProgramText(61);
    case colActive:
        return GetProgramText(1116);
    }
    return {};
}

// A full reset, because the whole row set is replaced and views must drop every old index.
void TfyEquipmentGridModel::setRows(std::vector<TEquipmentRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void TfyEquipmentGridModel::appendRow(const TEquipmentRow &row)
{
    const int at = rowCount();
    beginInsertRows({}, at, at);
    m_rows.push_back(row);
    endInsertRows();
}

// at() throws std::out_of_range for a bad row before any change is signaled. The signal covers
// every column of that one row.
void TfyEquipmentGridModel::replaceRow(int row, const TEquipmentRow &values)
{
    m_rows.at(size_t(row)) = values;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// The row must lie in 0 to rowCount()-1. It is removed between the begin and end calls so views
// see a consistent count.
void TfyEquipmentGridModel::removeEquipmentRow(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

// Returns the first row with that catalogue id, or -1 when the tank has none of it.
int TfyEquipmentGridModel::findEntry(int entryId) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].entryId == entryId)
            return int(i);
    return -1;
}

// Summed in qint64 so many rows with large counts do not overflow int.
qint64 TfyEquipmentGridModel::totalCount() const
{
    qint64 sum = 0;
    for (const TEquipmentRow &row : m_rows)
        sum += row.count;
    return sum;
}

qint64 TfyEquipmentGridModel::totalCirculation() const
{
    qint64 sum = 0;
    for (const TEquipmentRow &row : m_rows)
        sum += row.circulation;
    return sum;
}

// For example, a 50 W row with count 2 plus a 25 W row with count 1 gives 125.
double TfyEquipmentGridModel::totalPower() const
{
    double sum = 0;
    for (const TEquipmentRow &row : m_rows)
        sum += row.power * row.count;
    return sum;
}

int TfyEquipmentGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TfyEquipmentGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

// EntryIdRole answers for any column with the row's catalogue id. Alignment is set for every
// column except Name, which gets right alignment from no cell. Power and hours are shown with two
// decimals, and count and circulation as plain integers.
QVariant TfyEquipmentGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TEquipmentRow &row = m_rows[size_t(index.row())];
    const Column column = columnAt(index.column());
    if (role == EntryIdRole)
        return row.entryId;
    if (role == Qt::TextAlignmentRole)
        return column == colName ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case colName:
        return row.name;
    case colCirculation:
        return row.circulation;
    case colPower:
        return FormatDecimal(row.power, 2);
    case colCount:
        return row.count;
    case colActive:
        return FormatDecimal(row.hours, 2);
    }
    return {};
}

// Only horizontal display headers are answered, and an out-of-range section gives an empty value.
QVariant TfyEquipmentGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return columnCaption(columnAt(section));
}

// Catalogue grids --------------------------------------------------------------------------------

TfyCatalogueModel::TfyCatalogueModel(TfyIBQuery &query, std::vector<TColumn> columns, QObject *parent)
    : TfyIBQueryModel(query, parent)
    , m_columns(std::move(columns))
{
}

// Filter grids get eight columns and the other kinds five; the KEYSTR column is hidden and has
// caption 0. The object names differ between the two lists, so sectionOf must be given the name
// for the kind. For example, "NxColTankMax" works for filters and "NxColTankMaxVal" for the
// others.
std::vector<TfyCatalogueModel::TColumn> TfyCatalogueModel::ColumnsOf(int kind)
{
    const TEquipmentKind &k = EquipmentKind(kind);
    constexpr int name = 433;
    constexpr int comment = 64;
    constexpr int power = 1115;
    if (k.filterFields)
        return {
            {"NxColTitle", "TITLE_ID_TXT", name, fmText, 200, false},
            {"NxColCmt", "CMT_ID_TXT", comment, fmText, k.commentWidth, false},
            {"NxColFilterType", "TYPE_TITLE_ID", 1114, fmProgramText, 110, false},
            {"NxColTankMax", "TANK_MAX_VALUE", 428, fmWhole, 90, false},
            {"NxColCirculation", "CIRCULATION", 427, fmWhole, 90, false},
            {"NxColVolume", "VOLUME", 429, fmWhole, 90, false},
            {"NxColPower", "POWER", power, fmDecimal, 89, false},
            {"NxColKeyStr", "KEYSTR", 0, fmText, 80, true},
        };
    return {
        {"NxColTitle", "TITLE_ID_TXT", name, fmText, 200, false},
        {"NxColCmt", "CMT_ID_TXT", comment, fmText, k.commentWidth, false},
        {"NxColTankMaxVal", "TANK_MAX_VALUE", 428, fmWhole, 90, false},
        {"NxColPower", "POWER", power, fmDecimal, 89, false},
        {"NxColKeystr", "KEYSTR", 0, fmText, 80, true},
    };
}

// Compares against the column's objectName, not its field, and returns -1 when no column matches.
int TfyCatalogueModel::sectionOf(const QString &objectName) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (QLatin1String(m_columns[i].objectName) == objectName)
            return int(i);
    return -1;
}

// A closed query shows as an empty grid instead of being asked for a record count.
int TfyCatalogueModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_query.isOpen() ? 0 : m_query.recordCount();
}

int TfyCatalogueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TfyCatalogueModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TColumn &column = m_columns[size_t(index.column())];
    if (role == Qt::TextAlignmentRole)
        return column.format == fmWhole || column.format == fmDecimal
                   ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                   : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    // The field is looked up by name on each call, so a column whose field the query lacks shows
    // empty instead of failing.
    const int field = m_query.fieldIndex(QLatin1String(column.field));
    if (field < 0)
        return {};
    const QVariant value = m_query.value(index.row(), field);
    // Null values show as empty cells in every format, not as 0.
    if (value.isNull())
        return {};
    switch (column.format) {
    case fmText:
        return value.toString();
    case fmWhole:
        // Rounds to the nearest whole number; for example, 12.5 shows as "13" and 12.4 as "12".
        return QString::number(qRound64(value.toDouble()));
    case fmDecimal:
        return FormatDecimal(value.toDouble(), 2);
    // The cell text is trimmed and parsed as a number. For example, " 42 " shows program text 42,
    // while "abc" or "-1" are shown exactly as stored.
    case fmProgramText: {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        return ok && number >= 0 ? GetProgramText(number) : value.toString();
    }
    }
    return {};
}

QVariant TfyCatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    // Captions are looked up on each call, so headers follow the program text currently in use.
    return GetProgramText(m_columns[size_t(section)].caption);
}
