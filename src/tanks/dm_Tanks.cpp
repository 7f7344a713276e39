/*
 * Keeps the tanks and their equipment in the database: the tanks, the catalogues of filters,
 * heaters, lamps and other devices, and which device each tank uses. The constructor sets the SQL
 * of every statement, much of it built from shared templates per category, and wires the four
 * catalogue grids to their stored procedures and error handlers. Reads run in trRead under a read
 * scope or close their cursor through TCursorScope. The direct writes take the caller's
 * transaction, rebind their statement to it on each call and leave committing to the caller.
 * Adding equipment to a tank also rewrites the tank's consumption entry from that day, and the
 * current tank is a registered global variable that the settings store and restore.
 */
#include "dm_Tanks.h"

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_Connection.h"
#include "db/fy_DbError.h"
#include "db/fy_GlobalVars.h"
#include "settings/fy_Config.h"
#include "tanks/fy_TankMath.h"
#include "texts/fy_ProgramTexts.h"

#include <memory>
#include <stdexcept>

namespace {
// Constraint names matched by the error handlers below: a clash of tank titles on post, and a
// filter still named by a cleaning event on delete.
const QString kUniqueTankName = QStringLiteral("UNIQUE_TANK_NAME");
const QString kFilterCleaning = QStringLiteral("FILTER_EVENT_FILTER_CLEANING");

using TReadScope = TfyReadGuard;

/// Closes a cursor however the read ends.
class TCursorScope
{
public:
    // Holds only a reference, so the query must outlive the scope; copying is deleted so that one
    // scope closes the cursor once.
    explicit TCursorScope(TfyQuery &query)
        : m_query(query)
    {
    }
    ~TCursorScope() { m_query.close(); }
    TCursorScope(const TCursorScope &) = delete;
    TCursorScope &operator=(const TCursorScope &) = delete;

private:
    TfyQuery &m_query;
};

// Ids of 0 or below become null. The '---' row of sqlManufacturers reads as 0 in readItems, so
// choosing it stores a null manufacturer.
QVariant nullableManufacturer(int manufacturerId)
{
    return manufacturerId > 0 ? QVariant(manufacturerId) : QVariant();
}

// A key of only blanks, such as "   ", is stored as null; any other key is stored untrimmed,
// spaces included.
QVariant nullableKey(const QString &key)
{
    return key.trimmed().isEmpty() ? QVariant() : QVariant(key);
}

// Nulls read as 0, so a tank row without TANK_HEIGHT gives a height of 0.
int toInt(const QVariant &value)
{
    return value.isNull() ? 0 : value.toInt();
}

double toDouble(const QVariant &value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

// Throws before any statement is touched when the dimensions fail the check or no volume can be
// computed; the message carries the three values and kMaxTankDimension.
qint64 checkedVolume(int length, int width, int height)
{
    if (TankDimensionsValid(length, width, height)) {
        if (const auto litres = TankVolumeLitres(length, width, height))
            return *litres;
    }
    throw TfyError(FormatProgramText(420, length, width, height, kMaxTankDimension));
}

// Sets only the SQL; the callers bind the parameters on each use.
void prepare(TfyQuery &query, const QString &sql)
{
    query.setSql(sql);
}

// The equipment lists of a tank: heaters, lamps and other devices read alike.
QString
technicListSql(const QString &assignment, const QString &alias, const QString &catalogue, const QString &id)
{
    // Placeholders map as %1 alias, %2 assignment table, %3 catalogue, %4 id column. For example,
    // ("tank_heater", "th", "heater", "heater_id") yields "from tank_heater th join heater c on
    // c.heater_id = th.heater_id".
    return QStringLiteral("select %1.%4, %1.tank_id, %1.cnt, %1.hours, c.power, c.title_id_txt,\n"
                          "       c.cmt_id_txt, c.keystr, c.manufacturer_id, c.tank_max_value\n"
                          "  from %2 %1\n"
                          "  join %3 c on c.%4 = %1.%4\n"
                          " where %1.tank_id = :tank_id\n"
                          " order by c.title_id_txt")
        .arg(alias, assignment, catalogue, id);
}

QString technicGridSql(const QString &catalogue, const QString &alias)
{
    // A null :manufacturer_id compares each row with itself, so every row that has a manufacturer
    // matches and the or-clause adds the rows without one: the whole catalogue. With id 3, the
    // rows of manufacturer 3 and the rows without a manufacturer.
    return QStringLiteral("select %2.*\n"
                          "  from %1 %2\n"
                          " where %2.manufacturer_id = coalesce(:manufacturer_id, %2.manufacturer_id)\n"
                          "    or %2.manufacturer_id is null\n"
                          "order by %2.title_id_txt")
        .arg(catalogue, alias);
}

QString
technicRefreshSql(const QString &catalogue, const QString &alias, const QString &id, const QString &generator)
{
    // With the id parameter null, gen_id(generator, 0) reads the generator's current value without
    // advancing it, which is the id the generator last handed out, as technicInsertSql's
    // gen_id(generator, 1) does on insert.
    return QStringLiteral("select %2.*\n"
                          "  from %1 %2\n"
                          " where %2.%3 = coalesce(:%3, (select gen_id(%4, 0) from rdb$database))")
        .arg(catalogue, alias, id, generator);
}

QString technicInsertSql(const QString &catalogue, const QString &id, const QString &generator)
{
    // gen_id(generator, 1) advances the generator and uses the new value as the id, and returning
    // hands it back for newTechnic to read.
    return QStringLiteral("insert into %1 (%2, title_id_txt, cmt_id_txt, power, manufacturer_id,\n"
                          "                tank_max_value, keystr)\n"
                          "values (gen_id(%3, 1), :title_id_txt, :cmt_id_txt, :power, :manufacturer_id,\n"
                          "        :tank_max_value, :keystr)\n"
                          "returning %2")
        .arg(catalogue, id, generator);
}

QString technicUpdateSql(const QString &catalogue, const QString &alias, const QString &id)
{
    // The key parameter is named after the id column, such as :heater_id, which is why
    // updateTechnic receives the lowercase name as idField.
    return QStringLiteral("update %1 %2\n"
                          "   set %2.title_id_txt = :title_id_txt,\n"
                          "       %2.cmt_id_txt = :cmt_id_txt,\n"
                          "       %2.power = :power,\n"
                          "       %2.manufacturer_id = :manufacturer_id,\n"
                          "       %2.tank_max_value = :tank_max_value,\n"
                          "       %2.keystr = :keystr\n"
                          " where %2.%3 = :%3")
        .arg(catalogue, alias, id);
}

QString assignmentInsertSql(const QString &assignment, const QString &id)
{
    // The parameter of the device id has the column's own name, such as :lamp_id, so addAssignment
    // sets it through entryField.
    return QStringLiteral("insert into %1 (tank_id, %2, cnt, hours)\n"
                          "values (:tank_id, :%2, :cnt, :hours)")
        .arg(assignment, id);
}

QString assignmentDeleteSql(const QString &assignment, const QString &alias, const QString &id)
{
    // Removes only the one pairing of tank and device; the catalogue entry itself stays.
    return QStringLiteral("delete\n"
                          "  from %1 %2\n"
                          "  where %2.tank_id = :tank_id\n"
                          "    and %2.%3 = :%3")
        .arg(assignment, alias, id);
}
} // namespace

// Initialisers run in declaration order. The grid queries are created with this as their parent
// and are given pointers to their own transactions.
TdmTanks::TdmTanks(TfyConnection &dbFinn, QObject *parent)
    : QObject(parent)
    , trRead(dbFinn, QStringLiteral("trTanksRead"))
    , trTank(dbFinn, QStringLiteral("trTank"))
    , trFilter(dbFinn, QStringLiteral("trFilter"))
    , trHeater(dbFinn, QStringLiteral("trHeater"))
    , trLamp(dbFinn, QStringLiteral("trLamp"))
    , trMisc(dbFinn, QStringLiteral("trMisc"))
    , qryTank(dbFinn, trTank, QStringLiteral("qryTank"))
    , qryTankFilter(dbFinn, trTank, QStringLiteral("qryTankFilter"))
    , qryTankHeater(dbFinn, trTank, QStringLiteral("qryTankHeater"))
    , qryTankLamp(dbFinn, trTank, QStringLiteral("qryTankLamp"))
    , qryTankMisc(dbFinn, trTank, QStringLiteral("qryTankMisc"))
    , qryActiveTankFilter(dbFinn, trRead, QStringLiteral("qryActiveTankFilter"))
    , qryFilter(new TfyIBQuery(dbFinn, QStringLiteral("qryFilter"), &trFilter, this))
    , qryHeater(new TfyIBQuery(dbFinn, QStringLiteral("qryHeater"), &trHeater, this))
    , qryLamp(new TfyIBQuery(dbFinn, QStringLiteral("qryLamp"), &trLamp, this))
    , qryMisc(new TfyIBQuery(dbFinn, QStringLiteral("qryMisc"), &trMisc, this))
    , spUpdateTankKwh(dbFinn, trTank, QStringLiteral("SP_UPDATETANKKWH"))
    , qryTankType(dbFinn, trRead, QStringLiteral("qryTankType"))
    , qryFilterType(dbFinn, trRead, QStringLiteral("qryFilterType"))
    , sqlTankList(dbFinn, trRead, QStringLiteral("sqlTankList"))
    , sqlManufacturers(dbFinn, trRead, QStringLiteral("sqlManufacturers"))
    , sqlNewTank(dbFinn, trTank, QStringLiteral("sqlNewTank"))
    , sqlUpdateTank(dbFinn, trTank, QStringLiteral("sqlUpdateTank"))
    , sqlDeleteTank(dbFinn, trTank, QStringLiteral("sqlDeleteTank"))
    , sqlTankArticle(dbFinn, trTank, QStringLiteral("sqlTankArticle"))
    , sqlFindFilter(dbFinn, trRead, QStringLiteral("sqlFindFilter"))
    , sqlFindHeater(dbFinn, trRead, QStringLiteral("sqlFindHeater"))
    , sqlFindLamp(dbFinn, trRead, QStringLiteral("sqlFindLamp"))
    , sqlFindMisc(dbFinn, trRead, QStringLiteral("sqlFindMisc"))
    , sqlListFilters(dbFinn, trTank, QStringLiteral("sqlListFilters"))
    , sqlListHeaters(dbFinn, trTank, QStringLiteral("sqlListHeaters"))
    , sqlListLamps(dbFinn, trTank, QStringLiteral("sqlListLamps"))
    , sqlListMiscs(dbFinn, trTank, QStringLiteral("sqlListMiscs"))
    , sqlNewFilter(dbFinn, trFilter, QStringLiteral("sqlNewFilter"))
    , sqlUpdateFilter(dbFinn, trFilter, QStringLiteral("sqlUpdateFilter"))
    , sqlNewHeater(dbFinn, trHeater, QStringLiteral("sqlNewHeater"))
    , sqlUpdateHeater(dbFinn, trHeater, QStringLiteral("sqlUpdateHeater"))
    , sqlNewLamp(dbFinn, trLamp, QStringLiteral("sqlNewLamp"))
    , sqlUpdateLamp(dbFinn, trLamp, QStringLiteral("sqlUpdateLamp"))
    , sqlNewMisc(dbFinn, trMisc, QStringLiteral("sqlNewMisc"))
    , sqlUpdateMisc(dbFinn, trMisc, QStringLiteral("sqlUpdateMisc"))
    , sqlAddTankFilter(dbFinn, trTank, QStringLiteral("sqlAddTankFilter"))
    , sqlAddTankHeater(dbFinn, trTank, QStringLiteral("sqlAddTankHeater"))
    , sqlAddTankLamp(dbFinn, trTank, QStringLiteral("sqlAddTankLamp"))
    , sqlAddTankMisc(dbFinn, trTank, QStringLiteral("sqlAddTankMisc"))
    , sqlRemoveTankFilter(dbFinn, trTank, QStringLiteral("sqlRemoveTankFilter"))
    , sqlRemoveTankHeater(dbFinn, trTank, QStringLiteral("sqlRemoveTankHeater"))
    , sqlRemoveTankLamp(dbFinn, trTank, QStringLiteral("sqlRemoveTankLamp"))
    , sqlRemoveTankMisc(dbFinn, trTank, QStringLiteral("sqlRemoveTankMisc"))
    , spNewFilter(dbFinn, trFilter, QStringLiteral("SP_NEWFILTER"))
    , spUpdateFilter(dbFinn, trFilter, QStringLiteral("SP_UPDATEFILTER"))
    , spDeleteFilter(dbFinn, trFilter, QStringLiteral("SP_DELETEFILTER"))
    , spNewHeater(dbFinn, trHeater, QStringLiteral("SP_NEWHEATER"))
    , spUpdateHeater(dbFinn, trHeater, QStringLiteral("SP_UPDATEHEATER"))
    , spDeleteHeater(dbFinn, trHeater, QStringLiteral("SP_DELETEHEATER"))
    , spNewLamp(dbFinn, trLamp, QStringLiteral("SP_NEWLAMP"))
    , spUpdateLamp(dbFinn, trLamp, QStringLiteral("SP_UPDATELAMP"))
    , spDeleteLamp(dbFinn, trLamp, QStringLiteral("SP_DELETELAMP"))
    , spNewMisc(dbFinn, trMisc, QStringLiteral("SP_NEWMISC"))
    , spUpdateMisc(dbFinn, trMisc, QStringLiteral("SP_UPDATEMISC"))
    , spDeleteMisc(dbFinn, trMisc, QStringLiteral("SP_DELETEMISC"))
{
    setObjectName(QStringLiteral("dmTanks"));

    // in_tank_id selects one tank's row; sqlTankArticle reuses this same text further down.
    prepare(qryTank, QStringLiteral("select * from sp_gettanks(:in_tank_id)"));
    prepare(qryTankType, QStringLiteral("select * from tank_type order by tanktype_id"));
    prepare(qryFilterType, QStringLiteral("select * from filter_type order by type_id"));
    // A null :tank_id becomes -1 in the comparison. GetTankList passes the current id only when
    // that tank should be left out.
    prepare(sqlTankList,
            QStringLiteral("select * from sp_gettanks(null) where tank_id <> coalesce(:tank_id, -1)"));
    // The union adds a row with null id and title '---' so that the list offers a choice of no
    // manufacturer; readItems reads that null id as 0.
    prepare(sqlManufacturers,
            QStringLiteral("select manufacturer_id, title\n"
                           " from\n"
                           "    (select null as manufacturer_id,\n"
                           "            '---' as title\n"
                           "       from rdb$database\n"
                           "      union\n"
                           "     select m.manufacturer_id, m.title\n"
                           "      from manufacturer m\n"
                           "      join manufacturer_intersect mi\n"
                           "        on m.manufacturer_id = mi.manufacturer_id\n"
                           "     where mi.cat_id = :cat_id)\n"
                           "order by title"));
    prepare(
        sqlNewTank,
        QStringLiteral("insert into vw_tanks (tank_id, tanktype_id, title_id_txt, cmt_id_txt, tank_length,\n"
                       "tank_width, tank_height, volume)\n"
                       "values (null, :tanktype_id, :title_id_txt, :cmt_id_txt, :tank_length,\n"
                       ":tank_width, :tank_height, :volume)\n"
                       "returning tank_id"));
    prepare(sqlUpdateTank,
            QStringLiteral("update vw_tanks\n"
                           "   set tanktype_id = :tanktype_id,\n"
                           "       title_id_txt = :title_id_txt,\n"
                           "       cmt_id_txt = :cmt_id_txt,\n"
                           "       tank_length = :tank_length,\n"
                           "       tank_width = :tank_width,\n"
                           "       tank_height = :tank_height,\n"
                           "       volume = :volume\n"
                           " where tank_id = :tank_id"));
    prepare(sqlDeleteTank, QStringLiteral("delete from vw_tanks where tank_id = :tank_id"));
    // The same query as qryTank, bound to whatever transaction GetTankArticleId receives.
    prepare(sqlTankArticle, qryTank.sql());

    prepare(qryTankFilter,
            QStringLiteral("select f.*, tf.*,  ft.title_id as type_title\n"
                           "  from filters f\n"
                           "  join filter_type ft\n"
                           "    on ft.type_id = f.type_id\n"
                           "  join tank_filters tf\n"
                           "    on f.filter_id = tf.filter_id\n"
                           " where tf.tank_id = :tank_id\n"
                           " order by f.title_id_txt"));
    prepare(qryTankHeater,
            technicListSql(QStringLiteral("tank_heater"),
                           QStringLiteral("th"),
                           QStringLiteral("heater"),
                           QStringLiteral("heater_id")));
    prepare(qryTankLamp,
            technicListSql(QStringLiteral("tank_lamps"),
                           QStringLiteral("tl"),
                           QStringLiteral("lamp"),
                           QStringLiteral("lamp_id")));
    prepare(qryTankMisc,
            technicListSql(QStringLiteral("tank_misc"),
                           QStringLiteral("tm"),
                           QStringLiteral("miscellaneous"),
                           QStringLiteral("misc_id")));
    // Combines the tank's filters with the filters named by a cleaning event; union drops
    // duplicates, so a filter in both lists appears once.
    prepare(qryActiveTankFilter,
            QStringLiteral("select f1.filter_id, f1.title_id_txt\n"
                           "  from filters f1 join tank_filters tf on f1.filter_id = tf.filter_id\n"
                           " where tf.tank_id = :tank_id\n"
                           " union\n"
                           "select f2.filter_id, f2.title_id_txt\n"
                           "  from filters f2 join event_filter_cleaning fc on f2.filter_id = fc.filter_id\n"
                           " where fc.event_id = :event_id"));

    // Key and prefix look-ups: the user's text is always a parameter, and a prefix matches
    // itself, "%" and "_" included.
    prepare(sqlFindFilter, QStringLiteral("select * from filters f where f.keystr = :keystr"));
    prepare(sqlFindHeater, QStringLiteral("select * from heater h where h.keystr = :keystr"));
    prepare(sqlFindLamp, QStringLiteral("select * from lamp l where l.keystr = :keystr"));
    prepare(sqlFindMisc, QStringLiteral("select * from miscellaneous m where m.keystr = :keystr"));
    // %1 is the table and %2 its alias. Applying upper() to both sides makes the prefix match
    // regardless of case, so 'ab' finds both 'Abc' and 'ABD'.
    const QString listSql = QStringLiteral("select *\n"
                                           "  from %1 %2\n"
                                           " where upper(%2.title_id_txt) starting with upper(:name)\n"
                                           " order by %2.title_id_txt");
    prepare(sqlListFilters, listSql.arg(QStringLiteral("filters"), QStringLiteral("f")));
    prepare(sqlListHeaters, listSql.arg(QStringLiteral("heater"), QStringLiteral("h")));
    prepare(sqlListLamps, listSql.arg(QStringLiteral("lamp"), QStringLiteral("l")));
    prepare(sqlListMiscs, listSql.arg(QStringLiteral("miscellaneous"), QStringLiteral("m")));

    // Filters carry volume, type and circulation besides the shared columns, so they have their
    // own insert and update instead of technicInsertSql and technicUpdateSql.
    prepare(
        sqlNewFilter,
        QStringLiteral("insert into filters (filter_id, type_id, title_id_txt, cmt_id_txt, volume, power,\n"
                       "                     circulation, manufacturer_id, tank_max_value, keystr)\n"
                       "values (gen_id(gen_filter_id, 1), :type_id, :title_id_txt, :cmt_id_txt, :volume,\n"
                       "        :power, :circulation, :manufacturer_id, :tank_max_value, :keystr)\n"
                       "returning filter_id"));
    prepare(sqlUpdateFilter,
            QStringLiteral("update filters f\n"
                           "   set f.type_id = :type_id,\n"
                           "       f.title_id_txt = :title_id_txt,\n"
                           "       f.cmt_id_txt = :cmt_id_txt,\n"
                           "       f.volume = :volume,\n"
                           "       f.power = :power,\n"
                           "       f.circulation = :circulation,\n"
                           "       f.manufacturer_id = :manufacturer_id,\n"
                           "       f.tank_max_value = :tank_max_value,\n"
                           "       f.keystr = :keystr\n"
                           " where f.filter_id = :filter_id"));
    prepare(sqlNewHeater,
            technicInsertSql(
                QStringLiteral("heater"), QStringLiteral("heater_id"), QStringLiteral("gen_heater_id")));
    prepare(
        sqlNewLamp,
        technicInsertSql(QStringLiteral("lamp"), QStringLiteral("lamp_id"), QStringLiteral("gen_lamp_id")));
    prepare(sqlNewMisc,
            technicInsertSql(
                QStringLiteral("miscellaneous"), QStringLiteral("misc_id"), QStringLiteral("gen_misc_id")));
    prepare(sqlUpdateHeater,
            technicUpdateSql(QStringLiteral("heater"), QStringLiteral("h"), QStringLiteral("heater_id")));
    prepare(sqlUpdateLamp,
            technicUpdateSql(QStringLiteral("lamp"), QStringLiteral("l"), QStringLiteral("lamp_id")));
    prepare(
        sqlUpdateMisc,
        technicUpdateSql(QStringLiteral("miscellaneous"), QStringLiteral("m"), QStringLiteral("misc_id")));

    prepare(sqlAddTankFilter,
            assignmentInsertSql(QStringLiteral("tank_filters"), QStringLiteral("filter_id")));
    prepare(sqlAddTankHeater,
            assignmentInsertSql(QStringLiteral("tank_heater"), QStringLiteral("heater_id")));
    prepare(sqlAddTankLamp, assignmentInsertSql(QStringLiteral("tank_lamps"), QStringLiteral("lamp_id")));
    prepare(sqlAddTankMisc, assignmentInsertSql(QStringLiteral("tank_misc"), QStringLiteral("misc_id")));
    prepare(sqlRemoveTankFilter,
            assignmentDeleteSql(
                QStringLiteral("tank_filters"), QStringLiteral("tf"), QStringLiteral("filter_id")));
    prepare(sqlRemoveTankHeater,
            assignmentDeleteSql(
                QStringLiteral("tank_heater"), QStringLiteral("th"), QStringLiteral("heater_id")));
    prepare(
        sqlRemoveTankLamp,
        assignmentDeleteSql(QStringLiteral("tank_lamps"), QStringLiteral("tl"), QStringLiteral("lamp_id")));
    prepare(
        sqlRemoveTankMisc,
        assignmentDeleteSql(QStringLiteral("tank_misc"), QStringLiteral("tm"), QStringLiteral("misc_id")));

    // The catalogue grids.
    qryFilter->setSql(
        QStringLiteral("select f.*, ft.title_id as TYPE_TITLE_ID\n"
                       "  from filters f\n"
                       "  join filter_type ft\n"
                       "    on f.type_id = ft.type_id\n"
                       " where f.manufacturer_id = coalesce(:manufacturer_id, f.manufacturer_id)\n"
                       "    or f.manufacturer_id is null\n"
                       "order by f.title_id_txt"));
    // A null :filter_id falls back to the generator's current value, as in technicRefreshSql.
    qryFilter->setRefreshSQL(
        QStringLiteral("select f.*, ft.title_id as TYPE_TITLE_ID\n"
                       "  from filters f\n"
                       "  join filter_type ft\n"
                       "    on f.type_id = ft.type_id\n"
                       " where f.filter_id = coalesce(:filter_id, gen_id(gen_filter_id, 0))"));
    qryHeater->setSql(technicGridSql(QStringLiteral("heater"), QStringLiteral("h")));
    qryHeater->setRefreshSQL(technicRefreshSql(QStringLiteral("heater"),
                                               QStringLiteral("h"),
                                               QStringLiteral("heater_id"),
                                               QStringLiteral("gen_heater_id")));
    qryLamp->setSql(technicGridSql(QStringLiteral("lamp"), QStringLiteral("l")));
    qryLamp->setRefreshSQL(technicRefreshSql(QStringLiteral("lamp"),
                                             QStringLiteral("l"),
                                             QStringLiteral("lamp_id"),
                                             QStringLiteral("gen_lamp_id")));
    qryMisc->setSql(technicGridSql(QStringLiteral("miscellaneous"), QStringLiteral("m")));
    qryMisc->setRefreshSQL(technicRefreshSql(QStringLiteral("miscellaneous"),
                                             QStringLiteral("m"),
                                             QStringLiteral("misc_id"),
                                             QStringLiteral("gen_misc_id")));
    // Each row pairs a grid with the insert, update and delete procedures of its own category, and
    // one loop sets all four.
    struct Writes
    {
        TfyIBQuery *query;
        TfyStoredProc *insert;
        TfyStoredProc *update;
        TfyStoredProc *remove;
    };
    const Writes writes[] = {
        {qryFilter, &spNewFilter, &spUpdateFilter, &spDeleteFilter},
        {qryHeater, &spNewHeater, &spUpdateHeater, &spDeleteHeater},
        {qryLamp, &spNewLamp, &spUpdateLamp, &spDeleteLamp},
        {qryMisc, &spNewMisc, &spUpdateMisc, &spDeleteMisc},
    };
    for (const Writes &w : writes) {
        w.query->setSPInsert(w.insert);
        w.query->setSPUpdate(w.update);
        w.query->setSPDelete(w.remove);
    }
    // Each handler returns Abort after showing a message for its known constraint, and Fail for
    // any other error.
    qryFilter->OnPostError = [this](TfyIBQuery &q, const TfyError &e) {
        return qryFilterPostError(q, e);
    };
    qryHeater->OnPostError = [this](TfyIBQuery &q, const TfyError &e) {
        return qryHeaterPostError(q, e);
    };
    qryLamp->OnPostError = [this](TfyIBQuery &q, const TfyError &e) {
        return qryLampPostError(q, e);
    };
    qryMisc->OnPostError = [this](TfyIBQuery &q, const TfyError &e) {
        return qryMiscPostError(q, e);
    };
    qryFilter->OnDeleteError = [this](TfyIBQuery &q, const TfyError &e) {
        return qryFilterDeleteError(q, e);
    };
    qryHeater->OnDeleteError = [this](TfyIBQuery &q, const TfyError &e) {
        return qryHeaterDeleteError(q, e);
    };
    qryLamp->OnDeleteError = [this](TfyIBQuery &q, const TfyError &e) {
        return qryLampDeleteError(q, e);
    };
    qryMisc->OnDeleteError = [this](TfyIBQuery &q, const TfyError &e) {
        return qryMiscDeleteError(q, e);
    };
}

TdmTanks::~TdmTanks()
{
    // The grids borrow the transactions and procedures above; they go first.
    delete qryFilter;
    delete qryHeater;
    delete qryLamp;
    delete qryMisc;
}

// Current tank ---------------------------------------------------------------------------------

void TdmTanks::RegisterTankIdVariable()
{
    // The name check keeps a second call from adding the variable again; it starts at -1 and
    // carries FYM_TANK_SWITCHED.
    if (!GlobalVarNames().NameExists(TANK_ID))
        GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(TANK_ID, -1, FYM_TANK_SWITCHED));
}

int TdmTanks::GetCurrentTankId()
{
    // Reads the value through the registry of global variables, so RegisterTankIdVariable must
    // have run first.
    return GlobalVarNames().GetIdByName(TANK_ID);
}

void TdmTanks::SetCurrentTankId(int tankId)
{
    GetCurrentTankId(); // an unregistered value is an error, as for reading
    GlobalVarNames().SetValueByName(TANK_ID, tankId);
}

namespace {
const QString kLastTank = QStringLiteral("KeyLastTank");
} // namespace

void TdmTanks::RestoreCurrentTank(TfyConfig &config)
{
    // -1 is the default when nothing is stored; that value and any other id of 0 or below leave
    // the current tank as it is.
    const int stored = config.ReadSetting(kLastTank, -1);
    if (stored <= 0)
        return;
    // The stored id is applied only if that tank is still in the list, so the id of a deleted tank
    // is ignored.
    for (const TItem &tank : GetTankList(false))
        if (tank.id == stored) {
            SetCurrentTankId(stored);
            return;
        }
}

void TdmTanks::StoreCurrentTank(TfyConfig &config)
{
    // Writes the id as it stands, -1 included when no tank was ever chosen.
    config.WriteSetting(kLastTank, GetCurrentTankId());
}

// Tanks ----------------------------------------------------------------------------------------

TdmTanks::TItemList TdmTanks::GetTankList(bool excludeCurrent)
{
    const TReadScope read(trRead);
    // With excludeCurrent false the parameter is null, so no tank is filtered out.
    sqlTankList.setParam(QStringLiteral("tank_id"),
                         excludeCurrent ? QVariant(GetCurrentTankId()) : QVariant());
    // Tank titles are plain text, so each item's text number stays 0.
    return readItems(sqlTankList, QStringLiteral("TITLE_ID_TXT"), QStringLiteral("TANK_ID"), false);
}

int TdmTanks::GetTankCount()
{
    // Counts by reading the whole list.
    return int(GetTankList(false).size());
}

qint64 TdmTanks::CalcTankVolume() const
{
    // Reads the row qryTank currently stands on. Null dimensions count as 0, and a volume that
    // cannot be computed gives 0 instead of throwing as checkedVolume does.
    const int length = toInt(qryTank.field(QStringLiteral("TANK_LENGTH")));
    const int height = toInt(qryTank.field(QStringLiteral("TANK_HEIGHT")));
    const int width = toInt(qryTank.field(QStringLiteral("TANK_WIDTH")));
    return TankVolumeLitres(length, width, height).value_or(0);
}

int TdmTanks::NewTank(const QString &title,
                      const QString &comment,
                      TfyTransaction &transaction,
                      int height,
                      int width,
                      int length,
                      int typeId)
{
    // The volume is derived from the dimensions, so it always agrees with them, and a bad size
    // throws before the insert.
    const qint64 volume = checkedVolume(length, width, height);
    // The statement is rebound to the caller's transaction on every call; nothing is committed
    // here.
    sqlNewTank.setTransaction(transaction);
    sqlNewTank.setParam(QStringLiteral("tanktype_id"), typeId);
    sqlNewTank.setParam(QStringLiteral("title_id_txt"), title);
    sqlNewTank.setParam(QStringLiteral("cmt_id_txt"), comment);
    sqlNewTank.setParam(QStringLiteral("tank_length"), length);
    sqlNewTank.setParam(QStringLiteral("tank_width"), width);
    sqlNewTank.setParam(QStringLiteral("tank_height"), height);
    sqlNewTank.setParam(QStringLiteral("volume"), volume);
    sqlNewTank.execute();
    // TANK_ID comes from the insert's returning clause, and the statement is closed before the id
    // is returned.
    const int id = sqlNewTank.fieldAsInt(QStringLiteral("TANK_ID"));
    sqlNewTank.close();
    return id;
}

void TdmTanks::UpdateTank(int tankId,
                          const QString &title,
                          TfyTransaction &transaction,
                          int height,
                          int width,
                          int length,
                          int typeId,
                          const QString &comment)
{
    // Same check as in NewTank: bad dimensions throw before the update runs.
    const qint64 volume = checkedVolume(length, width, height);
    sqlUpdateTank.setTransaction(transaction);
    sqlUpdateTank.setParam(QStringLiteral("tank_id"), tankId);
    sqlUpdateTank.setParam(QStringLiteral("tanktype_id"), typeId);
    sqlUpdateTank.setParam(QStringLiteral("title_id_txt"), title);
    sqlUpdateTank.setParam(QStringLiteral("cmt_id_txt"), comment);
    sqlUpdateTank.setParam(QStringLiteral("tank_length"), length);
    sqlUpdateTank.setParam(QStringLiteral("tank_width"), width);
    sqlUpdateTank.setParam(QStringLiteral("tank_height"), height);
    sqlUpdateTank.setParam(QStringLiteral("volume"), volume);
    sqlUpdateTank.execute();
}

void TdmTanks::DeleteTank(int tankId, TfyTransaction &transaction)
{
    // Runs in the caller's transaction; committing or rolling back is up to the caller.
    sqlDeleteTank.setTransaction(transaction);
    sqlDeleteTank.setParam(QStringLiteral("tank_id"), tankId);
    sqlDeleteTank.execute();
}

int TdmTanks::GetTankArticleId(int tankId, TfyTransaction &transaction)
{
    // Runs qryTank's SQL on the caller's transaction, so a tank inserted there and not yet
    // committed is visible to it.
    sqlTankArticle.setTransaction(transaction);
    sqlTankArticle.setParam(QStringLiteral("in_tank_id"), tankId);
    const TCursorScope cursor(sqlTankArticle);
    sqlTankArticle.open();
    // No row gives 0, and a null ARTICLE_ID also gives 0.
    return sqlTankArticle.eof() ? 0 : toInt(sqlTankArticle.field(QStringLiteral("ARTICLE_ID")));
}

TdmTanks::TItemList TdmTanks::GetTankTypes()
{
    const TReadScope read(trRead);
    // Type titles are text numbers, which readItems translates.
    return readItems(qryTankType, QStringLiteral("TITLE_ID"), QStringLiteral("TANKTYPE_ID"), true);
}

QString TdmTanks::TankTypeName(int tankTypeId)
{
    // Reloads the types on each call; an unknown id returns an empty string.
    for (const TItem &item : GetTankTypes())
        if (item.id == tankTypeId)
            return GetProgramText(item.textNumber);
    return {};
}

TdmTanks::TItemList
TdmTanks::readItems(TfyQuery &query, const QString &textField, const QString &idField, bool textIsProgramText)
{
    // With textIsProgramText the field holds a text number: the item gets the translated text and
    // keeps the number in its third field, which TankTypeName reads. Plain texts keep 0 there, and
    // a null id field gives 0.
    TItemList items;
    // Closes the cursor even when a field read throws.
    const TCursorScope cursor(query);
    for (query.open(); !query.eof(); query.next()) {
        const QVariant text = query.field(textField);
        items.push_back({textIsProgramText ? GetProgramText(text.toInt()) : text.toString(),
                         toInt(query.field(idField)),
                         textIsProgramText ? text.toInt() : 0});
    }
    return items;
}

// Catalogues -----------------------------------------------------------------------------------

TdmTanks::TItemList TdmTanks::GetManufacturers(int category)
{
    const TReadScope read(trRead);
    // The category selects which manufacturers appear, through manufacturer_intersect.
    sqlManufacturers.setParam(QStringLiteral("cat_id"), category);
    return readItems(sqlManufacturers, QStringLiteral("TITLE"), QStringLiteral("MANUFACTURER_ID"), false);
}

TfyIBQuery *TdmTanks::catalogue(int category) const
{
    // Maps the category to its grid; any other value throws invalid_argument.
    switch (category) {
    case ecFilter:
        return qryFilter;
    case ecHeater:
        return qryHeater;
    case ecLamp:
        return qryLamp;
    case ecMisc:
        return qryMisc;
    default:
        throw std::invalid_argument("TdmTanks::OpenCatalogue: unknown equipment category");
    }
}

void TdmTanks::OpenCatalogue(int category, int manufacturerId)
{
    TfyIBQuery *query = catalogue(category);
    // Closing first lets the new manufacturer parameter take effect when the grid is opened again.
    query->close();
    query->setParam(QStringLiteral("manufacturer_id"), nullableManufacturer(manufacturerId));
    query->open();
}

TdmTanks::TItemList TdmTanks::GetFilterTypes()
{
    const TReadScope read(trRead);
    return readItems(qryFilterType, QStringLiteral("TITLE_ID"), QStringLiteral("TYPE_ID"), true);
}

int TdmTanks::findByKey(TfyQuery &query, const QString &key, const QString &idField)
{
    // Returns 0 when no row matches. The query has no order by, so a key held by several rows
    // yields whichever row comes first.
    const TReadScope read(trRead);
    query.setParam(QStringLiteral("keystr"), key);
    const TCursorScope cursor(query);
    query.open();
    return query.eof() ? 0 : toInt(query.field(idField));
}

int TdmTanks::FindFilterByKey(const QString &key)
{
    return findByKey(sqlFindFilter, key, QStringLiteral("FILTER_ID"));
}

int TdmTanks::FindHeaterByKey(const QString &key)
{
    return findByKey(sqlFindHeater, key, QStringLiteral("HEATER_ID"));
}

int TdmTanks::FindLampByKey(const QString &key)
{
    return findByKey(sqlFindLamp, key, QStringLiteral("LAMP_ID"));
}

int TdmTanks::FindMiscByKey(const QString &key)
{
    return findByKey(sqlFindMisc, key, QStringLiteral("MISC_ID"));
}

void TdmTanks::ListFilters(const QString &prefix, std::vector<TFilterRec> &target)
{
    // Appends to target without clearing it; null columns become 0 or 0.0.
    sqlListFilters.setParam(QStringLiteral("name"), prefix);
    const TCursorScope cursor(sqlListFilters);
    for (sqlListFilters.open(); !sqlListFilters.eof(); sqlListFilters.next()) {
        TFilterRec rec;
        rec.FilterId = toInt(sqlListFilters.field(QStringLiteral("FILTER_ID")));
        rec.TypeId = toInt(sqlListFilters.field(QStringLiteral("TYPE_ID")));
        rec.TankMaxValue = toInt(sqlListFilters.field(QStringLiteral("TANK_MAX_VALUE")));
        rec.ManufacturerId = toInt(sqlListFilters.field(QStringLiteral("MANUFACTURER_ID")));
        rec.Title = sqlListFilters.fieldAsString(QStringLiteral("TITLE_ID_TXT"));
        rec.Comment = sqlListFilters.fieldAsString(QStringLiteral("CMT_ID_TXT"));
        rec.KeyStr = sqlListFilters.fieldAsString(QStringLiteral("KEYSTR"));
        rec.Circulation = toInt(sqlListFilters.field(QStringLiteral("CIRCULATION")));
        rec.Power = toDouble(sqlListFilters.field(QStringLiteral("POWER")));
        rec.Volume = toDouble(sqlListFilters.field(QStringLiteral("VOLUME")));
        target.push_back(std::move(rec));
    }
}

void TdmTanks::listTechnics(TfyQuery &query,
                            const QString &prefix,
                            const QString &idField,
                            std::vector<TTechnicRec> &target)
{
    // Shared by heaters, lamps and other devices, whose list queries return the same columns.
    // idField names the id column, such as HEATER_ID.
    query.setParam(QStringLiteral("name"), prefix);
    const TCursorScope cursor(query);
    for (query.open(); !query.eof(); query.next()) {
        TTechnicRec rec;
        rec.Id = toInt(query.field(idField));
        rec.ManufacturerId = toInt(query.field(QStringLiteral("MANUFACTURER_ID")));
        rec.Title = query.fieldAsString(QStringLiteral("TITLE_ID_TXT"));
        rec.Comment = query.fieldAsString(QStringLiteral("CMT_ID_TXT"));
        rec.KeyStr = query.fieldAsString(QStringLiteral("KEYSTR"));
        rec.TankMaxValue = toInt(query.field(QStringLiteral("TANK_MAX_VALUE")));
        rec.Power = toDouble(query.field(QStringLiteral("POWER")));
        target.push_back(std::move(rec));
    }
}

void TdmTanks::ListHeaters(const QString &prefix, std::vector<THeaterRec> &target)
{
    listTechnics(sqlListHeaters, prefix, QStringLiteral("HEATER_ID"), target);
}

void TdmTanks::ListLamps(const QString &prefix, std::vector<TLampRec> &target)
{
    listTechnics(sqlListLamps, prefix, QStringLiteral("LAMP_ID"), target);
}

void TdmTanks::ListMiscs(const QString &prefix, std::vector<TMiscRec> &target)
{
    listTechnics(sqlListMiscs, prefix, QStringLiteral("MISC_ID"), target);
}

int TdmTanks::NewFilter(int typeId,
                        int manufacturerId,
                        TfyTransaction &transaction,
                        const QString &key,
                        const QString &comment,
                        const QString &title,
                        double volume,
                        double power,
                        int tankMax,
                        int circulation)
{
    // Starts the caller's transaction; committing or rolling back stays with the caller.
    transaction.start();
    sqlNewFilter.setTransaction(transaction);
    sqlNewFilter.setParam(QStringLiteral("type_id"), typeId);
    sqlNewFilter.setParam(QStringLiteral("title_id_txt"), title);
    sqlNewFilter.setParam(QStringLiteral("cmt_id_txt"), comment);
    sqlNewFilter.setParam(QStringLiteral("volume"), volume);
    sqlNewFilter.setParam(QStringLiteral("power"), power);
    sqlNewFilter.setParam(QStringLiteral("circulation"), circulation);
    // A manufacturer of 0 or below and a key of blanks are stored as null.
    sqlNewFilter.setParam(QStringLiteral("manufacturer_id"), nullableManufacturer(manufacturerId));
    sqlNewFilter.setParam(QStringLiteral("tank_max_value"), tankMax);
    sqlNewFilter.setParam(QStringLiteral("keystr"), nullableKey(key));
    sqlNewFilter.execute();
    // FILTER_ID comes from the returning clause; the statement is closed after reading it.
    const int id = sqlNewFilter.fieldAsInt(QStringLiteral("FILTER_ID"));
    sqlNewFilter.close();
    return id;
}

void TdmTanks::UpdateFilter(int filterId,
                            int typeId,
                            TfyTransaction &transaction,
                            const QString &key,
                            const QString &comment,
                            const QString &title,
                            double volume,
                            double power,
                            int tankMax,
                            int circulation,
                            int manufacturerId)
{
    // Starts the caller's transaction like NewFilter and leaves the commit to the caller.
    transaction.start();
    sqlUpdateFilter.setTransaction(transaction);
    sqlUpdateFilter.setParam(QStringLiteral("filter_id"), filterId);
    sqlUpdateFilter.setParam(QStringLiteral("type_id"), typeId);
    sqlUpdateFilter.setParam(QStringLiteral("title_id_txt"), title);
    sqlUpdateFilter.setParam(QStringLiteral("cmt_id_txt"), comment);
    sqlUpdateFilter.setParam(QStringLiteral("volume"), volume);
    sqlUpdateFilter.setParam(QStringLiteral("power"), power);
    sqlUpdateFilter.setParam(QStringLiteral("circulation"), circulation);
    // The same null rules as NewFilter apply to the manufacturer and the key.
    sqlUpdateFilter.setParam(QStringLiteral("manufacturer_id"), nullableManufacturer(manufacturerId));
    sqlUpdateFilter.setParam(QStringLiteral("tank_max_value"), tankMax);
    sqlUpdateFilter.setParam(QStringLiteral("keystr"), nullableKey(key));
    sqlUpdateFilter.execute();
}

int TdmTanks::newTechnic(TfyQuery &statement,
                         const QString &idField,
                         int manufacturerId,
                         int tankMax,
                         TfyTransaction &transaction,
                         const QString &key,
                         const QString &comment,
                         const QString &title,
                         double power)
{
    // Shared by heaters, lamps and other devices. The caller's transaction is started here and is
    // not committed.
    transaction.start();
    statement.setTransaction(transaction);
    statement.setParam(QStringLiteral("title_id_txt"), title);
    statement.setParam(QStringLiteral("cmt_id_txt"), comment);
    statement.setParam(QStringLiteral("power"), power);
    statement.setParam(QStringLiteral("manufacturer_id"), nullableManufacturer(manufacturerId));
    statement.setParam(QStringLiteral("tank_max_value"), tankMax);
    statement.setParam(QStringLiteral("keystr"), nullableKey(key));
    statement.execute();
    // idField is the uppercase result column of the returning clause, such as HEATER_ID.
    const int id = statement.fieldAsInt(idField);
    statement.close();
    return id;
}

void TdmTanks::updateTechnic(TfyQuery &statement,
                             const QString &idField,
                             int id,
                             int manufacturerId,
                             TfyTransaction &transaction,
                             const QString &key,
                             const QString &comment,
                             const QString &title,
                             double power,
                             int tankMax)
{
    transaction.start();
    statement.setTransaction(transaction);
    // idField here is the lowercase parameter name, such as heater_id, matching :heater_id in
    // technicUpdateSql.
    statement.setParam(idField, id);
    statement.setParam(QStringLiteral("title_id_txt"), title);
    statement.setParam(QStringLiteral("cmt_id_txt"), comment);
    statement.setParam(QStringLiteral("power"), power);
    statement.setParam(QStringLiteral("manufacturer_id"), nullableManufacturer(manufacturerId));
    statement.setParam(QStringLiteral("tank_max_value"), tankMax);
    statement.setParam(QStringLiteral("keystr"), nullableKey(key));
    statement.execute();
}

int TdmTanks::NewHeater(int manufacturerId,
                        int tankMax,
                        TfyTransaction &transaction,
                        const QString &key,
                        const QString &comment,
                        const QString &title,
                        double power)
{
    // Passes the heater insert statement and its result column to the shared helper.
    return newTechnic(sqlNewHeater,
                      QStringLiteral("HEATER_ID"),
                      manufacturerId,
                      tankMax,
                      transaction,
                      key,
                      comment,
                      title,
                      power);
}

int TdmTanks::NewLamp(int manufacturerId,
                      int tankMax,
                      TfyTransaction &transaction,
                      const QString &key,
                      const QString &comment,
                      const QString &title,
                      double power)
{
    return newTechnic(sqlNewLamp,
                      QStringLiteral("LAMP_ID"),
                      manufacturerId,
                      tankMax,
                      transaction,
                      key,
                      comment,
                      title,
                      power);
}

int TdmTanks::NewMisc(int manufacturerId,
                      int tankMax,
                      TfyTransaction &transaction,
                      const QString &key,
                      const QString &comment,
                      const QString &title,
                      double power)
{
    return newTechnic(sqlNewMisc,
                      QStringLiteral("MISC_ID"),
                      manufacturerId,
                      tankMax,
                      transaction,
                      key,
                      comment,
                      title,
                      power);
}

void TdmTanks::UpdateHeater(int heaterId,
                            int manufacturerId,
                            TfyTransaction &transaction,
                            const QString &key,
                            const QString &comment,
                            const QString &title,
                            double power,
                            int tankMax)
{
    // The parameter name is lowercase because it names the :heater_id parameter, not a result
    // column.
    updateTechnic(sqlUpdateHeater,
                  QStringLiteral("heater_id"),
                  heaterId,
                  manufacturerId,
                  transaction,
                  key,
                  comment,
                  title,
                  power,
                  tankMax);
}

void TdmTanks::UpdateLamp(int lampId,
                          int manufacturerId,
                          TfyTransaction &transaction,
                          const QString &key,
                          const QString &comment,
                          const QString &title,
                          double power,
                          int tankMax)
{
    updateTechnic(sqlUpdateLamp,
                  QStringLiteral("lamp_id"),
                  lampId,
                  manufacturerId,
                  transaction,
                  key,
                  comment,
                  title,
                  power,
                  tankMax);
}

void TdmTanks::UpdateMisc(int miscId,
                          int manufacturerId,
                          TfyTransaction &transaction,
                          const QString &key,
                          const QString &comment,
                          const QString &title,
                          double power,
                          int tankMax)
{
    updateTechnic(sqlUpdateMisc,
                  QStringLiteral("misc_id"),
                  miscId,
                  manufacturerId,
                  transaction,
                  key,
                  comment,
                  title,
                  power,
                  tankMax);
}

// Equipment of a tank --------------------------------------------------------------------------

void TdmTanks::addAssignment(TfyQuery &statement,
                             const QString &entryField,
                             int tankId,
                             int entryId,
                             TfyTransaction &transaction,
                             const QDate &date,
                             double hours,
                             int count)
{
    // Starts the caller's transaction so that the assignment and the consumption entry below
    // commit or roll back together.
    transaction.start();
    statement.setTransaction(transaction);
    statement.setParam(QStringLiteral("tank_id"), tankId);
    statement.setParam(entryField, entryId);
    statement.setParam(QStringLiteral("cnt"), count);
    statement.setParam(QStringLiteral("hours"), hours);
    statement.execute();
    // From this day on the tank's consumption follows its equipment at the price in force.
    spUpdateTankKwh.setTransaction(transaction);
    spUpdateTankKwh.clearParams();
    spUpdateTankKwh.setParam(QStringLiteral("TANK_ID"), tankId);
    spUpdateTankKwh.setParam(QStringLiteral("CREATED"), date);
    // Null kWh and cost mean the same as the zeros of TdmStatistic's writeEntry, which turns 0
    // into null.
    spUpdateTankKwh.setParam(QStringLiteral("KWH"), QVariant());
    spUpdateTankKwh.setParam(QStringLiteral("COST"), QVariant());
    spUpdateTankKwh.execute();
}

void TdmTanks::removeAssignment(
    TfyQuery &statement, const QString &entryField, int tankId, int entryId, TfyTransaction &transaction)
{
    // Deletes the pairing without writing a consumption entry, unlike addAssignment.
    transaction.start();
    statement.setTransaction(transaction);
    statement.setParam(QStringLiteral("tank_id"), tankId);
    statement.setParam(entryField, entryId);
    statement.execute();
}

void TdmTanks::AddTankFilter(
    int tankId, int filterId, TfyTransaction &transaction, const QDate &date, double hours, int count)
{
    // The lowercase field name matches the :filter_id parameter of sqlAddTankFilter.
    addAssignment(
        sqlAddTankFilter, QStringLiteral("filter_id"), tankId, filterId, transaction, date, hours, count);
}

void TdmTanks::AddTankHeater(
    int tankId, int heaterId, TfyTransaction &transaction, const QDate &date, double hours, int count)
{
    addAssignment(
        sqlAddTankHeater, QStringLiteral("heater_id"), tankId, heaterId, transaction, date, hours, count);
}

void TdmTanks::AddTankLamp(
    int tankId, int lampId, TfyTransaction &transaction, const QDate &date, double hours, int count)
{
    addAssignment(sqlAddTankLamp, QStringLiteral("lamp_id"), tankId, lampId, transaction, date, hours, count);
}

void TdmTanks::AddTankMisc(
    int tankId, int miscId, TfyTransaction &transaction, const QDate &date, double hours, int count)
{
    addAssignment(sqlAddTankMisc, QStringLiteral("misc_id"), tankId, miscId, transaction, date, hours, count);
}

void TdmTanks::RemoveTankFilter(int tankId, int filterId, TfyTransaction &transaction)
{
    // The lowercase field name matches the :filter_id parameter of sqlRemoveTankFilter.
    removeAssignment(sqlRemoveTankFilter, QStringLiteral("filter_id"), tankId, filterId, transaction);
}

void TdmTanks::RemoveTankHeater(int tankId, int heaterId, TfyTransaction &transaction)
{
    removeAssignment(sqlRemoveTankHeater, QStringLiteral("heater_id"), tankId, heaterId, transaction);
}

void TdmTanks::RemoveTankLamp(int tankId, int lampId, TfyTransaction &transaction)
{
    removeAssignment(sqlRemoveTankLamp, QStringLiteral("lamp_id"), tankId, lampId, transaction);
}

void TdmTanks::RemoveTankMisc(int tankId, int miscId, TfyTransaction &transaction)
{
    removeAssignment(sqlRemoveTankMisc, QStringLiteral("misc_id"), tankId, miscId, transaction);
}

// Error handlers -------------------------------------------------------------------------------

TfyDataAction TdmTanks::qryTankPostError(const std::exception &error, const QString &title)
{
    // The title comes from the caller because there is no grid row to read it from; any other
    // error is returned as Fail.
    if (!IsConstraintError(error, kUniqueTankName))
        return TfyDataAction::Fail;
    // Uses program text 231, the same text that cataloguePostError shows for catalogue name
    // clashes.
    ShowProgramMessage(FormatProgramText(231, title), mtError, {mbOK}, NotInList, 0);
    return TfyDataAction::Abort;
}

TfyDataAction
TdmTanks::cataloguePostError(TfyIBQuery &query, const TfyError &error, const QString &constraint)
{
    if (!IsConstraintError(error, constraint))
        return TfyDataAction::Fail;
    // The title is read from the grid's current row, which is the row being posted.
    ShowProgramMessage(FormatProgramText(231, query.fieldByName(QStringLiteral("TITLE_ID_TXT")).toString()),
                       mtError,
                       {mbOK},
                       NotInList,
                       0);
    return TfyDataAction::Abort;
}

TfyDataAction TdmTanks::qryFilterPostError(TfyIBQuery &query, const TfyError &error)
{
    return cataloguePostError(query, error, QStringLiteral("UNIQUE_FILTER_NAME"));
}

TfyDataAction TdmTanks::qryHeaterPostError(TfyIBQuery &query, const TfyError &error)
{
    return cataloguePostError(query, error, QStringLiteral("UNIQUE_HEATER_NAME"));
}

TfyDataAction TdmTanks::qryLampPostError(TfyIBQuery &query, const TfyError &error)
{
    return cataloguePostError(query, error, QStringLiteral("UNIQUE_LAMP_NAME"));
}

TfyDataAction TdmTanks::qryMiscPostError(TfyIBQuery &query, const TfyError &error)
{
    return cataloguePostError(query, error, QStringLiteral("UNIQUE_MISC_NAME"));
}

// A catalogue entry that a tank still uses is never deleted half-way: its assignment's foreign
// key refuses the delete, and the keeper reads why.
TfyDataAction
TdmTanks::catalogueDeleteError(TfyIBQuery &query, const TfyError &error, const QString &usedConstraint)
{
    if (!IsConstraintError(error, usedConstraint))
        return TfyDataAction::Fail;
    // Uses program text 419 with the entry's title, read from the grid's current row.
    ShowProgramMessage(FormatProgramText(419, query.fieldByName(QStringLiteral("TITLE_ID_TXT")).toString()),
                       mtError,
                       {mbOK},
                       NotInList,
                       0);
    return TfyDataAction::Abort;
}

TfyDataAction TdmTanks::qryFilterDeleteError(TfyIBQuery &query, const TfyError &error)
{
    // Checked before the tank-usage constraint: a filter still named by a cleaning event gets an
    // information message rather than an error.
    if (IsConstraintError(error, kFilterCleaning)) {
        ShowProgramMessage(
            FormatProgramText(185, query.fieldByName(QStringLiteral("TITLE_ID_TXT")).toString()),
            mtInformation,
            {mbOK},
            NotInList,
            0);
        return TfyDataAction::Abort;
    }
    // Any other error goes to the shared check for the constraint that links tanks to filters.
    return catalogueDeleteError(query, error, QStringLiteral("TANK_FILTERS_ENTRY"));
}

TfyDataAction TdmTanks::qryHeaterDeleteError(TfyIBQuery &query, const TfyError &error)
{
    return catalogueDeleteError(query, error, QStringLiteral("TANK_HEATER_ENTRY"));
}

TfyDataAction TdmTanks::qryLampDeleteError(TfyIBQuery &query, const TfyError &error)
{
    return catalogueDeleteError(query, error, QStringLiteral("TANK_LAMPS_ENTRY"));
}

TfyDataAction TdmTanks::qryMiscDeleteError(TfyIBQuery &query, const TfyError &error)
{
    return catalogueDeleteError(query, error, QStringLiteral("TANK_MISC_ENTRY"));
}

TfyDataAction TdmTanks::qryTankFilterPostError(const std::exception &error)
{
    // A clash with this constraint aborts without a message; any other error is returned as Fail.
    return IsConstraintError(error, QStringLiteral("XPKTANK_FILTERS")) ? TfyDataAction::Abort
                                                                       : TfyDataAction::Fail;
}

TfyDataAction TdmTanks::qryTankMiscPostError(const std::exception &error)
{
    // Same rule as qryTankFilterPostError, for the constraint of the other devices.
    return IsConstraintError(error, QStringLiteral("XPKTANK_MISC")) ? TfyDataAction::Abort
                                                                    : TfyDataAction::Fail;
}
