/*
 * Reads the data of display pages through a fixed set of prepared queries that all share the
 * transaction trPages: tanks with their equipment and events, articles, and species names,
 * biotopes and water. Each public getter fills a parameter map and runs its query through rows.
 * rows turns every result row into a map keyed by upper-case field name. The getters that expect
 * one row pass a limit of 1 and return an empty map when nothing matches.
 */
#include "pages/dm_Pages.h"

namespace {

// Builds the one query shape used for heaters, lamps and miscellaneous items: the count from the
// assignment table and the power and title from the catalogue, joined on the id column that has
// the same name in both. For tank_heater, heater and heater_id it reads "from tank_heater a join
// heater c on c.heater_id = a.heater_id". The names come only from the constructor's literals; the
// tank id is bound as a parameter.
QString technicSql(const QString &assignment, const QString &catalogue, const QString &id)
{
    return QStringLiteral("select a.cnt, c.power, c.title_id_txt\n"
                          "  from %1 a\n"
                          "  join %2 c on c.%3 = a.%3\n"
                          " where a.tank_id = :tank_id\n"
                          " order by c.title_id_txt")
        .arg(assignment, catalogue, id);
}

QVariant nullIfZero(int value)
{
    // Zero becomes SQL null, which the coalesce in the event query turns into "any value".
    return value == 0 ? QVariant() : QVariant(value);
}

} // namespace

// Every query is created on the same connection and bound to trPages, which rows guards for each
// read.
TdmPages::TdmPages(TfyConnection &dbFinn, QObject *parent)
    : QObject(parent)
    , trPages(dbFinn, QStringLiteral("trPages"))
    , qryTank(dbFinn, trPages, QStringLiteral("qryTank"))
    , qryTankFilter(dbFinn, trPages, QStringLiteral("qryTankFilter"))
    , qryTankHeater(dbFinn, trPages, QStringLiteral("qryTankHeater"))
    , qryTankLamp(dbFinn, trPages, QStringLiteral("qryTankLamp"))
    , qryTankMisc(dbFinn, trPages, QStringLiteral("qryTankMisc"))
    , qryGetArticle(dbFinn, trPages, QStringLiteral("qryGetArticle"))
    , qryEvent(dbFinn, trPages, QStringLiteral("qryEvent"))
    , qryFilterCleaning(dbFinn, trPages, QStringLiteral("qryFilterCleaning"))
    , qryFamily(dbFinn, trPages, QStringLiteral("qryFamily"))
    , qryGenus(dbFinn, trPages, QStringLiteral("qryGenus"))
    , qrySpecies(dbFinn, trPages, QStringLiteral("qrySpecies"))
    , qrySpeciesBiotope(dbFinn, trPages, QStringLiteral("qrySpeciesBiotope"))
    , qrySpeciesWater(dbFinn, trPages, QStringLiteral("qrySpeciesWater"))
    , qryLastMeasurement(dbFinn, trPages, QStringLiteral("qryLastMeasurement"))
{
    // The tank comes from a stored procedure that takes its id as in_tank_id.
    qryTank.setSql(QStringLiteral("select * from sp_gettanks(:in_tank_id)"));
    qryTankFilter.setSql(QStringLiteral(R"(select f.title_id_txt, f.circulation, f.volume, tf.cnt,
       ft.title_id as type_title
  from filters f
  join filter_type ft on ft.type_id = f.type_id
  join tank_filters tf on f.filter_id = tf.filter_id
 where tf.tank_id = :tank_id
 order by f.title_id_txt)"));
    qryTankHeater.setSql(
        technicSql(QStringLiteral("tank_heater"), QStringLiteral("heater"), QStringLiteral("heater_id")));
    qryTankLamp.setSql(
        technicSql(QStringLiteral("tank_lamps"), QStringLiteral("lamp"), QStringLiteral("lamp_id")));
    qryTankMisc.setSql(
        technicSql(QStringLiteral("tank_misc"), QStringLiteral("miscellaneous"), QStringLiteral("misc_id")));
    qryGetArticle.setSql(QStringLiteral("select a.content from article a where a.article_id = :article_id"));
    // :count limits the number of rows. A null event type or date leaves that filter open, since
    // coalesce then compares the column with itself. Rows are sorted by date ascending and, within
    // a date, by event id descending.
    qryEvent.setSql(QStringLiteral(R"(select first :count *
  from vw_events e
 where e.tank_id = :tank_id
   and e.event_type_id = coalesce(:event_type_id, e.event_type_id)
   and e.created = coalesce(:created, e.created)
 order by e.created, e.event_id desc)"));
    qryFilterCleaning.setSql(
        QStringLiteral(R"(select f.title_id_txt as filter_name, ft.title_id as filter_type_name,
       f.volume, f.power, f.circulation
  from event_filter_cleaning c
  join filters f on f.filter_id = c.filter_id
  join filter_type ft on ft.type_id = f.type_id
 where c.event_id = :event_id)"));
    qryFamily.setSql(QStringLiteral(R"(select f.latin, f.title from family f
 where f.kingdom_id = :kingdom_id and f.family_id = :family_id)"));
    qryGenus.setSql(QStringLiteral(R"(select g.latin, g.title from genus g
 where g.kingdom_id = :kingdom_id and g.family_id = :family_id and g.genus_id = :genus_id)"));
    qrySpecies.setSql(QStringLiteral(R"(select s.latin, s.title from species s
 where s.kingdom_id = :kingdom_id and s.family_id = :family_id and s.genus_id = :genus_id
   and s.species_id = :species_id)"));
    qrySpeciesBiotope.setSql(QStringLiteral(R"(select b.title_id_txt, b.biotope_id, b.continent_id
  from sp_getspeciesbiotope(:kingdom_id, :family_id, :genus_id, :species_id) s
  join biotope b on s.continent_id = b.continent_id and
                    s.biotope_id = b.biotope_id)"));
    qrySpeciesWater.setSql(QStringLiteral(R"(select w.*
  from water_species ws join water w on w.water_id = ws.water_id
 where ws.kingdom_id = :kingdom_id and ws.family_id = :family_id and ws.genus_id = :genus_id
   and ws.species_id = :species_id and ws.type_id = 0)"));
    // Only the newest measurement: the latest date and, among those, the highest event id.
    qryLastMeasurement.setSql(QStringLiteral(R"(select first 1 *
  from vw_water_measuring wm
 where wm.tank_id = :tank_id
 order by wm.created desc, wm.event_id desc)"));
}

TdmPages::~TdmPages() = default;

std::vector<QVariantMap> TdmPages::rows(TfyQuery &query, const QVariantMap &params, int limit)
{
    std::vector<QVariantMap> result;
    // Held until return, so setting parameters, opening, reading and closing all happen under it.
    const TfyReadGuard reading(trPages);
    for (auto it = params.begin(); it != params.end(); ++it)
        query.setParam(it.key(), it.value());
    try {
        // A negative limit reads every row. Otherwise the loop stops after limit rows, such as 1
        // for the single-row getters.
        for (query.open(); !query.eof() && (limit < 0 || int(result.size()) < limit); query.next()) {
            QVariantMap row;
            // Keys are upper-cased, so callers look up names like "CONTENT" or "TITLE_ID_TXT"
            // whatever case the database returns.
            for (int i = query.fieldCount() - 1; i >= 0; --i) // the first of a repeated name wins
                row.insert(query.fieldName(i).toUpper(), query.field(i));
            result.push_back(std::move(row));
        }
    } catch (...) {
        // Closed before rethrowing, so the query is not left open for the next call.
        query.close();
        throw;
    }
    query.close();
    return result;
}

QVariantMap TdmPages::GetTank(int tankId)
{
    const auto found = rows(qryTank, {{QStringLiteral("in_tank_id"), tankId}}, 1);
    return found.empty() ? QVariantMap() : found.front();
}

std::vector<QVariantMap> TdmPages::GetTankEquipment(TTankEquipment kind, int tankId)
{
    // teFilter, and any value the switch does not list, uses the filter query, whose columns
    // differ from those of the other three.
    TfyQuery *query = &qryTankFilter;
    switch (kind) {
    case teFilter:
        break;
    case teHeater:
        query = &qryTankHeater;
        break;
    case teLamp:
        query = &qryTankLamp;
        break;
    case teMisc:
        query = &qryTankMisc;
        break;
    }
    return rows(*query, {{QStringLiteral("tank_id"), tankId}});
}

QString TdmPages::GetArticleContent(int articleId)
{
    // An id of 0 or below gives an empty text without running a query.
    if (articleId <= 0)
        return {};
    const auto found = rows(qryGetArticle, {{QStringLiteral("article_id"), articleId}}, 1);
    return found.empty() ? QString() : found.front().value(QStringLiteral("CONTENT")).toString();
}

QString TdmPages::GetArticleImages(int articleId, const QString &title, const QString &subFolder)
{
    // Empty when no ArticleImages callback is set or the id is not above 0; otherwise the
    // callback's result is returned unchanged.
    if (articleId <= 0 || !ArticleImages)
        return {};
    return ArticleImages(articleId, title, subFolder);
}

std::vector<QVariantMap> TdmPages::GetEvents(int tankId, int typeId, const QDate &created, int count)
{
    // An invalid date and a type of 0 both become null, so that filter matches any row.
    return rows(qryEvent,
                {{QStringLiteral("count"), count},
                 {QStringLiteral("tank_id"), tankId},
                 {QStringLiteral("event_type_id"), nullIfZero(typeId)},
                 {QStringLiteral("created"), created.isValid() ? QVariant(created) : QVariant()}});
}

QVariantMap TdmPages::GetFilterCleaning(int eventId)
{
    const auto found = rows(qryFilterCleaning, {{QStringLiteral("event_id"), eventId}}, 1);
    return found.empty() ? QVariantMap() : found.front();
}

QVariantMap TdmPages::GetSpeciesNames(int level, const TSpeciesKey &key)
{
    QVariantMap params{{QStringLiteral("kingdom_id"), key.KingdomId},
                       {QStringLiteral("family_id"), key.FamilyId}};
    // Level 0 or below reads the family, 1 the genus, and 2 or above the species. Each level adds
    // its key, so the map holds only the names its query binds.
    TfyQuery *query = &qryFamily;
    if (level >= 1) {
        params.insert(QStringLiteral("genus_id"), key.GenusId);
        query = &qryGenus;
    }
    if (level >= 2) {
        params.insert(QStringLiteral("species_id"), key.SpeciesId);
        query = &qrySpecies;
    }
    const auto found = rows(*query, params, 1);
    return found.empty() ? QVariantMap() : found.front();
}

QStringList TdmPages::GetBiotopeTitles(const TSpeciesKey &key)
{
    QStringList titles;
    // One title per biotope row, in the order the query returns them.
    for (const QVariantMap &row : rows(qrySpeciesBiotope,
                                       {{QStringLiteral("kingdom_id"), key.KingdomId},
                                        {QStringLiteral("family_id"), key.FamilyId},
                                        {QStringLiteral("genus_id"), key.GenusId},
                                        {QStringLiteral("species_id"), key.SpeciesId}}))
        titles << row.value(QStringLiteral("TITLE_ID_TXT")).toString();
    return titles;
}

QVariantMap TdmPages::GetSpeciesWater(const TSpeciesKey &key)
{
    const auto found = rows(qrySpeciesWater,
                            {{QStringLiteral("kingdom_id"), key.KingdomId},
                             {QStringLiteral("family_id"), key.FamilyId},
                             {QStringLiteral("genus_id"), key.GenusId},
                             {QStringLiteral("species_id"), key.SpeciesId}},
                            1);
    return found.empty() ? QVariantMap() : found.front();
}

QVariantMap TdmPages::GetLastMeasurement(int tankId)
{
    const auto found = rows(qryLastMeasurement, {{QStringLiteral("tank_id"), tankId}}, 1);
    return found.empty() ? QVariantMap() : found.front();
}
