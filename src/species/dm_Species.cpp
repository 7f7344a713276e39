/*
 * Reads and writes kingdoms, families, genera, species, biotopes, water profiles and synonyms
 * through queries and stored procedures on one connection. Every checked write runs inside
 * guardedWrite, which can roll back on failure and turns a named database constraint into a
 * program text. The public New and Update methods first check names and lengths, so refused input
 * writes nothing. Family, genus, species and biotope updates and deletes commit their own
 * transaction, while methods that take a transaction commit only when told to. FindOrCreateSpecies
 * builds a missing entry from a typed Latin name and falls back on a kingdom's placeholder family
 * and genus "?", which are created on demand.
 */
#include "dm_Species.h"

#include "core/fy_ProgramMessage.h"
#include "db/fy_Connection.h"
#include "db/fy_DbError.h"
#include "texts/fy_ProgramTexts.h"

#include <QRegularExpression>

#include <limits>
#include <tuple>

namespace {
// Program texts of this module.
constexpr int TxtLatinMissing = 191;
constexpr int TxtTitleMissing = 46;
constexpr int TxtLatinTooLong = 430;
constexpr int TxtTitleTooLong = 431;
constexpr int TxtCommentTooLong = 432;

// Latin name of each kingdom's unknown family and genus; the look-ups below match it as the
// literal '?', and checkedLatin refuses it in typed names.
const QString kPlaceholder = QStringLiteral("?");

// Text that is empty after trimming goes to the database as NULL; other text is passed untrimmed,
// so "  " becomes NULL but " a " stays " a ".
QVariant nullIfEmpty(const QString &text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

// Ids of 0 or below become NULL, so NewSpecies stores a parentSpeciesId of 0 as having no parent.
QVariant nullIfNotPositive(int id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

void rollbackQuietly(TfyTransaction &transaction)
{
    // The failure that led here is the one to report, not one of the clean-up.
    try {
        // The active() check skips a transaction that never started or has already ended.
        if (transaction.active())
            transaction.rollback();
    } catch (...) {
    }
}

/// A constraint whose violation the user reads as a program text.
struct TConstraintText
{
    // Constraint name that IsConstraintError looks for in the database error.
    QString constraint;
    // Program-text number that replaces the server's message when the constraint matches.
    int text = 0;
    // When empty, the text is shown as is; otherwise it is formatted with these values, such as
    // the offending Latin name.
    QVariantList args;
};

/// Runs a write; on failure rolls back (when asked) and raises the error again, with the program
/// text of the constraint when the failure names it.
template <typename Write>
auto guardedWrite(TfyTransaction &transaction,
                  bool rollback,
                  const TConstraintText &translation,
                  Write &&write)
{
    // Returns whatever write returns, so the same guard serves writes that yield a new id and
    // writes that yield nothing.
    try {
        return write();
    } catch (const TfyDbError &e) {
        // With rollback false the caller keeps its pending work after a failure; UpdateSpecies and
        // NewBiotope pass their commit flag here, so without commit the rollback is left to the
        // caller.
        if (rollback)
            rollbackQuietly(transaction);
        // The new error keeps the server message and the codes of the original and only changes
        // the text: a clash on XAKFAMILYLATIN for "Aa" is raised as program text 168 formatted
        // with "Aa".
        if (IsConstraintError(e, translation.constraint))
            throw TfyDbError(translation.args.isEmpty()
                                 ? GetProgramText(translation.text)
                                 : FormatProgramText(translation.text, translation.args),
                             e.serverMessage(),
                             e.errorCode(),
                             e.sqlCode());
        // Database errors that name other constraints pass on unchanged.
        throw;
    } catch (...) {
        // Any other exception rolls back on the same terms and is raised again unchanged.
        if (rollback)
            rollbackQuietly(transaction);
        throw;
    }
}

/// Refused before anything is written: an empty name, the placeholder or one too long.
QString checkedLatin(const QString &latin, bool placeholderAllowed)
{
    // The name is trimmed before every check and returned trimmed, so "  Aa bb " is checked and
    // stored as "Aa bb". Every caller in this file passes placeholderAllowed false; the
    // placeholder is written only through newFamily and newGenus, which skip this check.
    const QString name = latin.trimmed();
    if (name.isEmpty() || (name == kPlaceholder && !placeholderAllowed))
        throw TfyError(GetProgramText(TxtLatinMissing));
    // The length is measured on the trimmed name, and the message names the limit through
    // FormatProgramText.
    if (name.size() > TdmSpecies::MaxLatinLength)
        throw TfyError(FormatProgramText(TxtLatinTooLong, TdmSpecies::MaxLatinLength));
    return name;
}

void checkTitleAndComment(const QString &title, const QString &comment)
{
    // The title is measured after trimming but the comment as given. An empty title passes here;
    // only biotopes require one.
    if (title.trimmed().size() > TdmSpecies::MaxTitleLength)
        throw TfyError(FormatProgramText(TxtTitleTooLong, TdmSpecies::MaxTitleLength));
    if (comment.size() > TdmSpecies::MaxCommentLength)
        throw TfyError(FormatProgramText(TxtCommentTooLong, TdmSpecies::MaxCommentLength));
}

QString checkedBiotopeTitle(const QString &title, const QString &comment)
{
    // Biotopes need a title, unlike taxonomy entries; the trimmed title is returned and stored.
    const QString text = title.trimmed();
    if (text.isEmpty())
        throw TfyError(GetProgramText(TxtTitleMissing));
    checkTitleAndComment(text, comment);
    return text;
}

/// Opens a one-row look-up in the transaction and hands the open query to read; always closes.
template <typename Read> void readFirstRow(TfyQuery &query, TfyTransaction &transaction, Read &&read)
{
    // The query is bound to the given transaction on every call, because the same query objects
    // serve different callers' transactions. The transaction is started but neither committed nor
    // rolled back here.
    query.setTransaction(transaction);
    transaction.start();
    try {
        query.open();
        // With no row, read never runs and the caller's defaults stay, for example ids of 0. Only
        // the first row is read.
        if (!query.eof())
            read(query);
    } catch (...) {
        // The query is closed before the error goes on, so the next call can open it again.
        query.close();
        throw;
    }
    query.close();
}

// Column list shared by qryWater's select and its refresh statement, so a re-read row has the same
// fields as the opened set.
const char *const kWaterColumns = "w.water_id, w.title, w.min_ph, w.max_ph, w.min_gh, w.max_gh, w.min_kh, "
                                  "w.max_kh, w.min_t, w.max_t, w.min_no2, w.max_no2, w.min_no3, w.max_no3, "
                                  "w.min_co2, w.max_co2, w.min_o2, w.max_o2, w.min_cl, w.max_cl, w.min_cu, "
                                  "w.max_cu, w.min_fe, w.max_fe, w.min_nh3, w.max_nh3, w.min_po4, w.max_po4, "
                                  "w.min_sio2, w.max_sio2, w.min_conductance, w.max_conductance";
} // namespace

// Assigning a freshly constructed value resets every field to its default; InitBiotopeData does
// the same for biotopes.
void InitSpeciesData(rSpeciesData &data)
{
    data = rSpeciesData();
}

void InitBiotopeData(rBiotopeData &data)
{
    data = rBiotopeData();
}

// Levels must fill from the top without gaps. Kingdom and family are required, a species needs a
// genus, and a parent species needs a species. For example kingdom 1, family 2 and nothing else
// gives sdlFamily; adding genus 3 and species 4 gives sdlSpecies; adding parent 4 gives
// sdlSubSpecies; but species 4 without a genus gives sdlInvalid.
int GetSpeciesDataLevel(const rSpeciesData &data)
{
    if (data.KingdomId <= 0 || data.FamilyId <= 0)
        return sdlInvalid;
    if (data.GenusId <= 0)
        return data.SpeciesId <= 0 && data.ParentSpeciesId <= 0 ? sdlFamily : sdlInvalid;
    if (data.SpeciesId <= 0)
        return data.ParentSpeciesId <= 0 ? sdlGenus : sdlInvalid;
    return data.ParentSpeciesId <= 0 ? sdlSpecies : sdlSubSpecies;
}

// Titles stored as numbers from 5001 up are program-text numbers and are shown as that text.
// Anything else is returned exactly as given.
QString MasterDataTitle(const QString &title)
{
    bool isNumber = false;
    const qlonglong number = title.trimmed().toLongLong(&isNumber);
    // Reading the number as a long long lets the range check reject values above int before the
    // cast. " 5001 " passes after trimming, while "12" or "Aa" come back unchanged.
    if (isNumber && number >= 5001 && number <= std::numeric_limits<int>::max())
        return GetProgramText(int(number));
    return title;
}

// Splits on any run of whitespace and drops empty parts. For "  Aa  bb cc " this gives WordCount
// 3, FirstWord "Aa", Binomial "Aa bb" and FullName "Aa bb cc". A single word fills only Binomial
// and FullName, and blank text leaves everything empty with WordCount 0.
TLatinName SplitLatinName(const QString &text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    const QStringList words = text.split(whiteSpace, Qt::SkipEmptyParts);
    TLatinName name;
    name.WordCount = int(words.size());
    if (words.size() == 1)
        name.Binomial = words.first();
    if (words.size() >= 2) {
        name.FirstWord = words[0];
        name.Binomial = words[0] + QLatin1Char(' ') + words[1];
    }
    name.FullName = words.join(QLatin1Char(' '));
    return name;
}

// Look-up queries run in trFinn. Each group of writing procedures starts on a transaction of its
// own: taxonomy on trSpecies, biotopes on trBiotop, species-biotope links on trSpeciesBiotope,
// water on trWater, and synonyms on trFinn. Writes that take a transaction rebind their procedure
// to it before running.
TdmSpecies::TdmSpecies(TfyConnection &dbFinn, TfyTransaction &trFinn, QObject *parent)
    : QObject(parent)
    , dbFinn(dbFinn)
    , trFinn(trFinn)
    , trBiotop(dbFinn, QStringLiteral("trBiotop"))
    , trSpecies(dbFinn, QStringLiteral("trSpecies"))
    , trSpeciesBiotope(dbFinn, QStringLiteral("trSpeciesBiotope"))
    , trWater(dbFinn, QStringLiteral("trWater"))
    , qryKingdom(dbFinn, trFinn, QStringLiteral("qryKingdom"))
    , sqlSpeciesByLatin(dbFinn, trFinn, QStringLiteral("sqlSpeciesByLatin"))
    , sqlGenusByLatin(dbFinn, trFinn, QStringLiteral("sqlGenusByLatin"))
    , sqlLkpSpecies(dbFinn, trFinn, QStringLiteral("sqlLkpSpecies"))
    , sqlLocateUnknownFamily(dbFinn, trFinn, QStringLiteral("sqlLocateUnknownFamily"))
    , sqlLocateUnknownGenus(dbFinn, trFinn, QStringLiteral("sqlLocateUnknownGenus"))
    , qrySearchSpecies(dbFinn, trFinn, QStringLiteral("qrySearchSpecies"))
    , spNewFamily(dbFinn, trSpecies, QStringLiteral("SP_NEWFAMILY"))
    , spNewGenus(dbFinn, trSpecies, QStringLiteral("SP_NEWGENUS"))
    , spNewSpecies(dbFinn, trSpecies, QStringLiteral("SP_NEWSPECIES"))
    , spUpdateFamily(dbFinn, trSpecies, QStringLiteral("SP_UPDATEFAMILY"))
    , spUpdateGenus(dbFinn, trSpecies, QStringLiteral("SP_UPDATEGENUS"))
    , spUpdateSpecies(dbFinn, trSpecies, QStringLiteral("SP_UPDATESPECIES"))
    , spDeleteFamily(dbFinn, trSpecies, QStringLiteral("SP_DELETEFAMILY"))
    , spDeleteGenus(dbFinn, trSpecies, QStringLiteral("SP_DELETEGENUS"))
    , spDeleteSpecies(dbFinn, trSpecies, QStringLiteral("SP_DELETESPECIES"))
    , spNewBiotope(dbFinn, trBiotop, QStringLiteral("SP_NEWBIOTOPE"))
    , spUpdateBiotope(dbFinn, trBiotop, QStringLiteral("SP_UPDATEBIOTOPE"))
    , spDeleteBiotope(dbFinn, trBiotop, QStringLiteral("SP_DELETEBIOTOPE"))
    , spCheckBiotope(dbFinn, trBiotop, QStringLiteral("SP_CHECKBIOTOPE"))
    , spInsertSpeciesBiotope(dbFinn, trSpeciesBiotope, QStringLiteral("SP_INSERTSPECIESBIOTOPE"))
    , spDeleteSpeciesBiotope(dbFinn, trSpeciesBiotope, QStringLiteral("SP_DELETESPECIESBIOTOPE"))
    , spSetSpeciesWater(dbFinn, trWater, QStringLiteral("SP_SETSPECIESWATER"))
    , spNewSynonym(dbFinn, trFinn, QStringLiteral("SP_NEWSYSNONYM"))
    , spUpdateSynonym(dbFinn, trFinn, QStringLiteral("SP_UPDATESYNONYM"))
    , spDeleteSynonym(dbFinn, trFinn, QStringLiteral("SP_DELETESYNONYM"))
    , qrySynonym(new TfyIBQuery(dbFinn, QStringLiteral("qrySynonym"), nullptr, this))
    , spNewWater(dbFinn, trWater, QStringLiteral("SP_NEWWATER"))
    , spUpdateWater(dbFinn, trWater, QStringLiteral("SP_UPDATEWATER"))
    , spDeleteWater(dbFinn, trWater, QStringLiteral("SP_DELETEWATER"))
    , qryWater(new TfyIBQuery(dbFinn, QStringLiteral("qryWater"), &trWater, this))
    , qrySpeciesBiotope(new TfyIBQuery(dbFinn, QStringLiteral("qrySpeciesBiotope"), &trSpeciesBiotope, this))
{
    setObjectName(QStringLiteral("dmSpecies"));

    // SP_GETKINGDOM supplies TITLE_ID and KINGDOM_ID, which GetKingdoms reads.
    qryKingdom.setSql(QStringLiteral("select * from SP_GETKINGDOM"));
    // The casts give the parameters a type of their own; upper(s.latin) keeps the index usable.
    sqlSpeciesByLatin.setSql(QStringLiteral(R"(select *
  from species s
 where upper(s.latin) = upper(cast(:latin as varchar(255))))"));
    sqlGenusByLatin.setSql(QStringLiteral(R"(select g.kingdom_id, g.family_id, g.genus_id, g.article_id
  from genus g
 where upper(g.latin) = upper(cast(:latin as varchar(255))))"));
    // STARTING WITH: a typed % or _ stands for itself.
    sqlLkpSpecies.setSql(QStringLiteral(R"(select *
  from species s
 where s.kingdom_id = :kingdom_id
   and upper(s.latin) starting with upper(cast(:latin as varchar(255)))
 order by s.latin)"));
    // Finds a kingdom's placeholder family by its literal name '?', the same value as
    // kPlaceholder.
    sqlLocateUnknownFamily.setSql(QStringLiteral(R"(select f.family_id
  from family f
 where f.kingdom_id = :kingdom_id
   and f.latin = '?')"));
    sqlLocateUnknownGenus.setSql(QStringLiteral(R"(select g.family_id, g.genus_id
  from genus g
 where g.kingdom_id = :kingdom_id
   and g.latin = '?')"));
    // Grouping over every selected column merges identical rows returned by sp_searchspecies into
    // one.
    qrySearchSpecies.setSql(QStringLiteral(
        R"(select s.kingdom_id, s.family_id, s.genus_id, s.species_id, s.parent_species_id, s.title, s.comment
  from sp_searchspecies(:pattern, :filtered, :search_param) s
 group by s.kingdom_id, s.family_id, s.genus_id, s.species_id, s.parent_species_id, s.title, s.comment)"));

    // The synonyms of one entry, sorted by Latin name, which is the order GetSynonyms joins them
    // in.
    qrySynonym->setSql(QStringLiteral(R"(select *
  from vw_synonym s
 where s.kingdom_id = :kingdom_id
   and s.family_id = :family_id
   and s.genus_id = :genus_id
   and s.species_id = :species_id
 order by s.latin)"));
    qrySynonym->setRefreshSQL(QStringLiteral(R"(select *
  from vw_synonym s
 where s.synonym_id = :synonym_id)"));
    qrySynonym->setAutoCommit(false);
    // Inserts, updates and deletes of synonym rows run these procedures, which were built on
    // trFinn.
    qrySynonym->setSPInsert(&spNewSynonym);
    qrySynonym->setSPUpdate(&spUpdateSynonym);
    qrySynonym->setSPDelete(&spDeleteSynonym);

    const QString waterColumns = QLatin1String(kWaterColumns);
    // ASSIGNED is 1 for profiles linked to the entry with type 0, and 0 otherwise. Because the
    // conditions sit in the join, unlinked profiles are still listed.
    qryWater->setSql(QStringLiteral(R"(select %1,
       case when s.species_id is null then 0 else 1 end as assigned
  from vw_water w
  left join water_species s on w.water_id = s.water_id and
       s.kingdom_id = :kingdom_id and
       s.family_id = :family_id and
       s.genus_id = :genus_id and
       s.species_id = :species_id and
       s.type_id = 0
 order by w.water_id)")
                         .arg(waterColumns));
    // A posting never changes the assignment, so the re-read leaves ASSIGNED as it is; a new
    // row's id comes back from the insert procedure.
    qryWater->setRefreshSQL(QStringLiteral(R"(select %1
  from vw_water w
 where w.water_id = coalesce(:water_id, (select gen_id(gen_water_id, 0) from rdb$database )))")
                                .arg(waterColumns));
    qryWater->setSPInsert(&spNewWater);
    qryWater->setSPUpdate(&spUpdateWater);
    qryWater->setSPDelete(&spDeleteWater);
    // Post and delete errors go to the handlers at the end of this file, which turn two known
    // database exceptions into messages.
    qryWater->OnPostError = [this](TfyIBQuery &sender, const TfyError &error) {
        return qryWaterPostError(sender, error);
    };
    qryWater->OnDeleteError = [this](TfyIBQuery &sender, const TfyError &error) {
        return qryWaterDeleteError(sender, error);
    };
    // With all four keys NULL the join matches no link, so a set opened before an entry is chosen
    // lists every profile with ASSIGNED 0.
    for (const char *name : {"kingdom_id", "family_id", "genus_id", "species_id"})
        qryWater->setParam(QLatin1String(name), QVariant());

    qrySpeciesBiotope->setSql(QStringLiteral(
        "select * from SP_GETSPECIESBIOTOPE(:kingdom_id, :family_id, :genus_id, :species_id)"));
}

TdmSpecies::~TdmSpecies()
{
    // The data sets borrow the procedures and transactions above; they go first.
    delete qrySpeciesBiotope;
    delete qryWater;
    delete qrySynonym;
}

// Pairs each kingdom's display name, looked up by its TITLE_ID program-text number, with its id,
// in the order the procedure returns them. The query is closed on both paths so it can be opened
// again.
std::vector<std::pair<QString, int>> TdmSpecies::GetKingdoms()
{
    std::vector<std::pair<QString, int>> kingdoms;
    try {
        for (qryKingdom.open(); !qryKingdom.eof(); qryKingdom.next())
            kingdoms.emplace_back(GetProgramText(qryKingdom.fieldAsInt(QStringLiteral("TITLE_ID"))),
                                  qryKingdom.fieldAsInt(QStringLiteral("KINGDOM_ID")));
    } catch (...) {
        qryKingdom.close();
        throw;
    }
    qryKingdom.close();
    return kingdoms;
}

QString
TdmSpecies::GetSynonyms(int kingdomId, int familyId, int genusId, int speciesId, const QString &separator)
{
    // A set left open by a previous call is closed so that the new key values are used when it
    // opens.
    if (qrySynonym->isOpen())
        qrySynonym->close();
    qrySynonym->setParam(QStringLiteral("kingdom_id"), kingdomId);
    qrySynonym->setParam(QStringLiteral("family_id"), familyId);
    qrySynonym->setParam(QStringLiteral("genus_id"), genusId);
    qrySynonym->setParam(QStringLiteral("species_id"), speciesId);
    QStringList names;
    try {
        qrySynonym->open();
        const int latin = qrySynonym->fieldIndex(QStringLiteral("LATIN"));
        // The rows are read by index up to recordCount. When there are no synonyms the result is
        // an empty string.
        for (int row = 0; row < qrySynonym->recordCount(); ++row)
            names << qrySynonym->value(row, latin).toString();
    } catch (...) {
        qrySynonym->close();
        throw;
    }
    qrySynonym->close();
    return names.join(separator);
}

// Matches the trimmed name exactly but ignores letter case, and takes only the first row. Running
// in the caller's transaction lets it see species that were created there but not yet committed.
// When nothing matches, ids stay 0 and the texts stay empty.
rSpeciesData TdmSpecies::FindSpeciesByLatin(const QString &latin, TfyTransaction &transaction)
{
    rSpeciesData found;
    sqlSpeciesByLatin.setParam(QStringLiteral("latin"), latin.trimmed());
    readFirstRow(sqlSpeciesByLatin, transaction, [&found](TfyQuery &q) {
        found.KingdomId = q.fieldAsInt(QStringLiteral("KINGDOM_ID"));
        found.FamilyId = q.fieldAsInt(QStringLiteral("FAMILY_ID"));
        found.GenusId = q.fieldAsInt(QStringLiteral("GENUS_ID"));
        found.SpeciesId = q.fieldAsInt(QStringLiteral("SPECIES_ID"));
        found.ParentSpeciesId = q.fieldAsInt(QStringLiteral("PARENT_SPECIES_ID"));
        found.ArticleId = q.fieldAsInt(QStringLiteral("ARTICLE_ID"));
        found.Latin = q.fieldAsString(QStringLiteral("LATIN"));
        found.Title = q.fieldAsString(QStringLiteral("TITLE"));
        found.Comment = q.fieldAsString(QStringLiteral("COMMENT"));
    });
    return found;
}

// Only the kingdom, family, genus and article ids are filled, so SpeciesId stays 0. A genus id of
// 0 means no match.
rSpeciesData TdmSpecies::FindGenusByLatin(const QString &latin, TfyTransaction &transaction)
{
    rSpeciesData found;
    sqlGenusByLatin.setParam(QStringLiteral("latin"), latin.trimmed());
    readFirstRow(sqlGenusByLatin, transaction, [&found](TfyQuery &q) {
        found.KingdomId = q.fieldAsInt(QStringLiteral("KINGDOM_ID"));
        found.FamilyId = q.fieldAsInt(QStringLiteral("FAMILY_ID"));
        found.GenusId = q.fieldAsInt(QStringLiteral("GENUS_ID"));
        found.ArticleId = q.fieldAsInt(QStringLiteral("ARTICLE_ID"));
    });
    return found;
}

// Returns pairs of Latin name and species id for one kingdom whose name starts with prefix,
// ignoring letter case, sorted by Latin name, read in trFinn.
std::vector<std::pair<QString, int>> TdmSpecies::LookupSpecies(int kingdomId, const QString &prefix)
{
    std::vector<std::pair<QString, int>> list;
    sqlLkpSpecies.setTransaction(trFinn);
    sqlLkpSpecies.setParam(QStringLiteral("kingdom_id"), kingdomId);
    sqlLkpSpecies.setParam(QStringLiteral("latin"), prefix);
    try {
        for (sqlLkpSpecies.open(); !sqlLkpSpecies.eof(); sqlLkpSpecies.next())
            list.emplace_back(sqlLkpSpecies.fieldAsString(QStringLiteral("LATIN")),
                              sqlLkpSpecies.fieldAsInt(QStringLiteral("SPECIES_ID")));
    } catch (...) {
        sqlLkpSpecies.close();
        throw;
    }
    sqlLkpSpecies.close();
    return list;
}

// Finds the kingdom's '?' family, or creates it through newFamily, which skips the check that
// refuses the placeholder. The creation is left pending in the given transaction. Because
// newFamily always rolls back on failure, a failed creation also discards the caller's pending
// work.
int TdmSpecies::LocateUnknownFamily(int kingdomId, TfyTransaction &transaction)
{
    int familyId = 0;
    sqlLocateUnknownFamily.setParam(QStringLiteral("kingdom_id"), kingdomId);
    readFirstRow(sqlLocateUnknownFamily, transaction, [&familyId](TfyQuery &q) {
        familyId = q.fieldAsInt(QStringLiteral("FAMILY_ID"));
    });
    // A family id of 0 means the kingdom has no '?' family yet.
    if (familyId != 0)
        return familyId;
    return newFamily(kingdomId, kPlaceholder, {}, {}, transaction, false);
}

// The '?' genus row also supplies its own family. Without one, the placeholder family is found or
// created first, and the placeholder genus is then created under it, uncommitted, in the same
// transaction.
std::pair<int, int> TdmSpecies::locateUnknownGenus(int kingdomId, TfyTransaction &transaction)
{
    int familyId = 0;
    int genusId = 0;
    sqlLocateUnknownGenus.setParam(QStringLiteral("kingdom_id"), kingdomId);
    readFirstRow(sqlLocateUnknownGenus, transaction, [&](TfyQuery &q) {
        familyId = q.fieldAsInt(QStringLiteral("FAMILY_ID"));
        genusId = q.fieldAsInt(QStringLiteral("GENUS_ID"));
    });
    if (genusId != 0)
        return {familyId, genusId};
    familyId = LocateUnknownFamily(kingdomId, transaction);
    genusId = newGenus(kingdomId, familyId, kPlaceholder, {}, {}, transaction, false);
    return {familyId, genusId};
}

// Public form that returns only the genus id.
int TdmSpecies::LocateUnknownGenus(int kingdomId, TfyTransaction &transaction)
{
    return locateUnknownGenus(kingdomId, transaction).second;
}

// Checks the name, title and comment before anything is written, then stores the trimmed name
// through newFamily.
int TdmSpecies::NewFamily(int kingdomId,
                          const QString &latin,
                          const QString &title,
                          const QString &comment,
                          TfyTransaction &transaction,
                          bool commit)
{
    const QString name = checkedLatin(latin, false);
    checkTitleAndComment(title, comment);
    return newFamily(kingdomId, name, title, comment, transaction, commit);
}

int TdmSpecies::newFamily(int kingdomId,
                          const QString &latin,
                          const QString &title,
                          const QString &comment,
                          TfyTransaction &transaction,
                          bool commit)
{
    // Always rolls back on failure, even when commit is false, so a duplicate name (text 168) also
    // discards the transaction's earlier pending writes.
    return guardedWrite(transaction, true, {QStringLiteral("XAKFAMILYLATIN"), 168, {latin}}, [&] {
        spNewFamily.setTransaction(transaction);
        transaction.start();
        spNewFamily.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
        spNewFamily.setParam(QStringLiteral("LATIN"), latin);
        spNewFamily.setParam(QStringLiteral("TITLE"), nullIfEmpty(title));
        spNewFamily.setParam(QStringLiteral("COMMENT"), nullIfEmpty(comment));
        spNewFamily.setParam(QStringLiteral("IN_FAMILY_ID"), QVariant());
        spNewFamily.execute();
        const int familyId = spNewFamily.output(QStringLiteral("FAMILY_ID")).toInt();
        // Commits only when asked to and while the transaction is still active; otherwise the new
        // row stays pending for the caller.
        if (commit && transaction.active())
            transaction.commit();
        return familyId;
    });
}

// Same as NewFamily for a genus: the checks come first, then newGenus stores the trimmed name.
int TdmSpecies::NewGenus(int kingdomId,
                         int familyId,
                         const QString &latin,
                         const QString &title,
                         const QString &comment,
                         TfyTransaction &transaction,
                         bool commit)
{
    const QString name = checkedLatin(latin, false);
    checkTitleAndComment(title, comment);
    return newGenus(kingdomId, familyId, name, title, comment, transaction, commit);
}

int TdmSpecies::newGenus(int kingdomId,
                         int familyId,
                         const QString &latin,
                         const QString &title,
                         const QString &comment,
                         TfyTransaction &transaction,
                         bool commit)
{
    // A duplicate genus name is raised as program text 168's neighbour 169, formatted with the
    // name, after the transaction has been rolled back.
    return guardedWrite(transaction, true, {QStringLiteral("XAKGENUSLATIN"), 169, {latin}}, [&] {
        spNewGenus.setTransaction(transaction);
        transaction.start();
        spNewGenus.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
        spNewGenus.setParam(QStringLiteral("FAMILY_ID"), familyId);
        spNewGenus.setParam(QStringLiteral("LATIN"), latin);
        spNewGenus.setParam(QStringLiteral("TITLE"), nullIfEmpty(title));
        spNewGenus.setParam(QStringLiteral("COMMENT"), nullIfEmpty(comment));
        spNewGenus.setParam(QStringLiteral("IN_GENUS_ID"), QVariant());
        spNewGenus.execute();
        const int genusId = spNewGenus.output(QStringLiteral("GENUS_ID")).toInt();
        if (commit && transaction.active())
            transaction.commit();
        return genusId;
    });
}

// Creates a species or, with a parent above 0, a sub-species. Like newFamily, it rolls the
// transaction back on any failure whatever commit is, and it raises a name clash on
// XAKSPECIESLATIN as program text 170.
int TdmSpecies::NewSpecies(int kingdomId,
                           int familyId,
                           int genusId,
                           int parentSpeciesId,
                           const QString &latin,
                           const QString &title,
                           const QString &comment,
                           TfyTransaction &transaction,
                           bool commit)
{
    const QString name = checkedLatin(latin, false);
    checkTitleAndComment(title, comment);
    return guardedWrite(transaction, true, {QStringLiteral("XAKSPECIESLATIN"), 170, {name}}, [&] {
        spNewSpecies.setTransaction(transaction);
        transaction.start();
        spNewSpecies.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
        spNewSpecies.setParam(QStringLiteral("FAMILY_ID"), familyId);
        spNewSpecies.setParam(QStringLiteral("GENUS_ID"), genusId);
        spNewSpecies.setParam(QStringLiteral("PARENT_SPECIES_ID"), nullIfNotPositive(parentSpeciesId));
        spNewSpecies.setParam(QStringLiteral("LATIN"), name);
        spNewSpecies.setParam(QStringLiteral("TITLE"), nullIfEmpty(title));
        spNewSpecies.setParam(QStringLiteral("COMMENT"), nullIfEmpty(comment));
        spNewSpecies.setParam(QStringLiteral("IN_SPECIES_ID"), QVariant());
        spNewSpecies.execute();
        const int speciesId = spNewSpecies.output(QStringLiteral("SPECIES_ID")).toInt();
        if (commit && transaction.active())
            transaction.commit();
        return speciesId;
    });
}

// Runs in trSpecies and commits on its own. spUpdateFamily is never rebound, so it stays on the
// transaction it was built with, and any failure rolls trSpecies back.
void TdmSpecies::UpdateFamily(
    int kingdomId, int familyId, const QString &latin, const QString &title, const QString &comment)
{
    const QString name = checkedLatin(latin, false);
    checkTitleAndComment(title, comment);
    guardedWrite(trSpecies, true, {QStringLiteral("XAKFAMILYLATIN"), 168, {name}}, [&] {
        trSpecies.start();
        spUpdateFamily.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
        spUpdateFamily.setParam(QStringLiteral("FAMILY_ID"), familyId);
        spUpdateFamily.setParam(QStringLiteral("LATIN"), name);
        spUpdateFamily.setParam(QStringLiteral("TITLE"), nullIfEmpty(title));
        spUpdateFamily.setParam(QStringLiteral("COMMENT"), nullIfEmpty(comment));
        spUpdateFamily.execute();
        trSpecies.commit();
    });
}

// Same pattern as UpdateFamily; a duplicate Latin name is raised as program text 169.
void TdmSpecies::UpdateGenus(int kingdomId,
                             int familyId,
                             int genusId,
                             const QString &latin,
                             const QString &title,
                             const QString &comment)
{
    const QString name = checkedLatin(latin, false);
    checkTitleAndComment(title, comment);
    guardedWrite(trSpecies, true, {QStringLiteral("XAKGENUSLATIN"), 169, {name}}, [&] {
        trSpecies.start();
        spUpdateGenus.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
        spUpdateGenus.setParam(QStringLiteral("FAMILY_ID"), familyId);
        spUpdateGenus.setParam(QStringLiteral("GENUS_ID"), genusId);
        spUpdateGenus.setParam(QStringLiteral("LATIN"), name);
        spUpdateGenus.setParam(QStringLiteral("TITLE"), nullIfEmpty(title));
        spUpdateGenus.setParam(QStringLiteral("COMMENT"), nullIfEmpty(comment));
        spUpdateGenus.execute();
        trSpecies.commit();
    });
}

// Unlike the family and genus updates, this one runs in the caller's transaction. Rollback follows
// commit, so with commit false a failure leaves the transaction for the caller to handle.
void TdmSpecies::UpdateSpecies(int kingdomId,
                               int familyId,
                               int genusId,
                               int speciesId,
                               const QString &latin,
                               const QString &title,
                               const QString &comment,
                               TfyTransaction &transaction,
                               bool commit)
{
    const QString name = checkedLatin(latin, false);
    checkTitleAndComment(title, comment);
    guardedWrite(transaction, commit, {QStringLiteral("XAKSPECIESLATIN"), 170, {name}}, [&] {
        spUpdateSpecies.setTransaction(transaction);
        transaction.start();
        spUpdateSpecies.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
        spUpdateSpecies.setParam(QStringLiteral("FAMILY_ID"), familyId);
        spUpdateSpecies.setParam(QStringLiteral("GENUS_ID"), genusId);
        spUpdateSpecies.setParam(QStringLiteral("SPECIES_ID"), speciesId);
        spUpdateSpecies.setParam(QStringLiteral("LATIN"), name);
        spUpdateSpecies.setParam(QStringLiteral("TITLE"), nullIfEmpty(title));
        spUpdateSpecies.setParam(QStringLiteral("COMMENT"), nullIfEmpty(comment));
        spUpdateSpecies.execute();
        if (commit && transaction.active())
            transaction.commit();
    });
}

// A refusal from the STOCK_SPECIES constraint becomes program text 188 here, 187 for a genus and
// 186 for a species, with no values formatted in.
void TdmSpecies::DeleteFamily(int kingdomId, int familyId)
{
    guardedWrite(trSpecies, true, {QStringLiteral("STOCK_SPECIES"), 188, {}}, [&] {
        trSpecies.start();
        spDeleteFamily.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
        spDeleteFamily.setParam(QStringLiteral("FAMILY_ID"), familyId);
        spDeleteFamily.execute();
        trSpecies.commit();
    });
}

void TdmSpecies::DeleteGenus(int kingdomId, int familyId, int genusId)
{
    guardedWrite(trSpecies, true, {QStringLiteral("STOCK_SPECIES"), 187, {}}, [&] {
        trSpecies.start();
        spDeleteGenus.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
        spDeleteGenus.setParam(QStringLiteral("FAMILY_ID"), familyId);
        spDeleteGenus.setParam(QStringLiteral("GENUS_ID"), genusId);
        spDeleteGenus.execute();
        trSpecies.commit();
    });
}

void TdmSpecies::DeleteSpecies(int kingdomId, int familyId, int genusId, int speciesId)
{
    guardedWrite(trSpecies, true, {QStringLiteral("STOCK_SPECIES"), 186, {}}, [&] {
        trSpecies.start();
        spDeleteSpecies.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
        spDeleteSpecies.setParam(QStringLiteral("FAMILY_ID"), familyId);
        spDeleteSpecies.setParam(QStringLiteral("GENUS_ID"), genusId);
        spDeleteSpecies.setParam(QStringLiteral("SPECIES_ID"), speciesId);
        spDeleteSpecies.execute();
        trSpecies.commit();
    });
}

// A missing genus, or the first word "?", resolves to the kingdom's placeholder family and genus,
// which may be created uncommitted in the transaction. The kingdom then comes from the parameter,
// not from a found row.
rSpeciesData TdmSpecies::resolveGenus(int kingdomId, const QString &firstWord, TfyTransaction &transaction)
{
    // "?" names the unknown genus of every kingdom: it is never looked up by name.
    rSpeciesData genus;
    if (firstWord != kPlaceholder)
        genus = FindGenusByLatin(firstWord, transaction);
    if (genus.GenusId <= 0) {
        genus = rSpeciesData();
        genus.KingdomId = kingdomId;
        std::tie(genus.FamilyId, genus.GenusId) = locateUnknownGenus(kingdomId, transaction);
    }
    return genus;
}

// Always inserts a new entry for the typed name; the look-ups only decide where it hangs. A full
// name that already exists fails at the insert and is raised as program text 170 after a rollback.
// Blank text and a lone "?" are refused first with text 191.
rSpeciesData
TdmSpecies::FindOrCreateSpecies(int kingdomId, TfyTransaction &transaction, bool commit, const QString &latin)
{
    const TLatinName name = SplitLatinName(latin);
    checkedLatin(name.FullName, false);

    rSpeciesData entry;
    entry.KingdomId = kingdomId;
    entry.Latin = name.FullName;
    // One word: the entry goes under the kingdom's placeholder genus and is stored under that
    // word.
    if (name.WordCount == 1) {
        std::tie(entry.FamilyId, entry.GenusId) = locateUnknownGenus(kingdomId, transaction);
    } else if (name.WordCount == 2) {
        const rSpeciesData genus = resolveGenus(kingdomId, name.FirstWord, transaction);
        entry.KingdomId = genus.KingdomId;
        entry.FamilyId = genus.FamilyId;
        entry.GenusId = genus.GenusId;
    } else {
        // Three or more words make a sub-species. Its parent is the species named by the first two
        // words: "Aa bb cc" looks up "Aa bb".
        const rSpeciesData species = FindSpeciesByLatin(name.Binomial, transaction);
        if (species.SpeciesId > 0) {
            entry.KingdomId = species.KingdomId;
            entry.FamilyId = species.FamilyId;
            entry.GenusId = species.GenusId;
            // A sub-species hangs below the species, never below another sub-species.
            entry.ParentSpeciesId = species.ParentSpeciesId > 0 ? species.ParentSpeciesId : species.SpeciesId;
        } else {
            const rSpeciesData genus = resolveGenus(kingdomId, name.FirstWord, transaction);
            entry.KingdomId = genus.KingdomId;
            entry.FamilyId = genus.FamilyId;
            entry.GenusId = genus.GenusId;
            // When the parent species is missing it is created first, under the genus resolved
            // from the first word, and it is committed when commit is true.
            entry.ParentSpeciesId = NewSpecies(entry.KingdomId,
                                               entry.FamilyId,
                                               entry.GenusId,
                                               0,
                                               name.Binomial,
                                               {},
                                               {},
                                               transaction,
                                               commit);
        }
    }
    // Two or fewer words are stored as the binomial, which equals the full name after splitting;
    // longer names keep every word.
    entry.SpeciesId = NewSpecies(entry.KingdomId,
                                 entry.FamilyId,
                                 entry.GenusId,
                                 entry.ParentSpeciesId,
                                 name.WordCount <= 2 ? name.Binomial : name.FullName,
                                 {},
                                 {},
                                 transaction,
                                 commit);
    return entry;
}

// Stores the trimmed title and raises a duplicate on XAK1BIOTOPE as program text 231 with that
// title. As in UpdateSpecies, rollback follows commit.
int TdmSpecies::NewBiotope(
    int continentId, const QString &title, const QString &comment, TfyTransaction &transaction, bool commit)
{
    const QString text = checkedBiotopeTitle(title, comment);
    return guardedWrite(transaction, commit, {QStringLiteral("XAK1BIOTOPE"), 231, {text}}, [&] {
        spNewBiotope.setTransaction(transaction);
        transaction.start();
        spNewBiotope.setParam(QStringLiteral("CONTINENT_ID"), continentId);
        spNewBiotope.setParam(QStringLiteral("TITLE"), text);
        spNewBiotope.setParam(QStringLiteral("COMMENT"), nullIfEmpty(comment));
        spNewBiotope.execute();
        const int biotopeId = spNewBiotope.output(QStringLiteral("BIOTOPE_ID")).toInt();
        if (commit && transaction.active())
            transaction.commit();
        return biotopeId;
    });
}

// Runs in trBiotop and commits on its own; a failure rolls trBiotop back.
void TdmSpecies::UpdateBiotope(int continentId, int biotopeId, const QString &title, const QString &comment)
{
    const QString text = checkedBiotopeTitle(title, comment);
    guardedWrite(trBiotop, true, {QStringLiteral("XAK1BIOTOPE"), 231, {text}}, [&] {
        trBiotop.start();
        spUpdateBiotope.setParam(QStringLiteral("CONTINENT_ID"), continentId);
        spUpdateBiotope.setParam(QStringLiteral("BIOTOPE_ID"), biotopeId);
        spUpdateBiotope.setParam(QStringLiteral("TITLE"), text);
        spUpdateBiotope.setParam(QStringLiteral("COMMENT"), nullIfEmpty(comment));
        spUpdateBiotope.execute();
        trBiotop.commit();
    });
}

// A refusal from the BIOTOPE_FAMILY constraint becomes program text 189.
void TdmSpecies::DeleteBiotope(int continentId, int biotopeId)
{
    guardedWrite(trBiotop, true, {QStringLiteral("BIOTOPE_FAMILY"), 189, {}}, [&] {
        trBiotop.start();
        spDeleteBiotope.setParam(QStringLiteral("CONTINENT_ID"), continentId);
        spDeleteBiotope.setParam(QStringLiteral("BIOTOPE_ID"), biotopeId);
        spDeleteBiotope.execute();
        trBiotop.commit();
    });
}

// The guard's commit is reached only after the procedure has run without an exception.
void TdmSpecies::CheckBiotope(int continentId, int biotopeId, bool checked)
{
    TfyTransactionGuard guard(trBiotop);
    spCheckBiotope.setParam(QStringLiteral("CONTINENT_ID"), continentId);
    spCheckBiotope.setParam(QStringLiteral("BIOTOPE_ID"), biotopeId);
    spCheckBiotope.setParam(QStringLiteral("CHECKED"), checked ? 1 : 0);
    spCheckBiotope.execute();
    guard.commit();
}

// Binds the procedure to the caller's transaction and leaves the insert uncommitted, and no guard
// or rollback surrounds it.
void TdmSpecies::InsertSpeciesBiotope(int kingdomId,
                                      int familyId,
                                      int genusId,
                                      int speciesId,
                                      int continentId,
                                      int biotopeId,
                                      TfyTransaction &transaction)
{
    spInsertSpeciesBiotope.setTransaction(transaction);
    transaction.start();
    spInsertSpeciesBiotope.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
    spInsertSpeciesBiotope.setParam(QStringLiteral("FAMILY_ID"), familyId);
    spInsertSpeciesBiotope.setParam(QStringLiteral("GENUS_ID"), genusId);
    spInsertSpeciesBiotope.setParam(QStringLiteral("SPECIES_ID"), speciesId);
    spInsertSpeciesBiotope.setParam(QStringLiteral("CONTINENT_ID"), continentId);
    spInsertSpeciesBiotope.setParam(QStringLiteral("BIOTOPE_ID"), biotopeId);
    spInsertSpeciesBiotope.execute();
}

// Runs in trSpeciesBiotope, started here if idle, and leaves the delete pending there for a later
// commit or rollback.
void TdmSpecies::DeleteSpeciesBiotope(
    int kingdomId, int familyId, int genusId, int speciesId, int continentId, int biotopeId)
{
    trSpeciesBiotope.start();
    spDeleteSpeciesBiotope.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
    spDeleteSpeciesBiotope.setParam(QStringLiteral("FAMILY_ID"), familyId);
    spDeleteSpeciesBiotope.setParam(QStringLiteral("GENUS_ID"), genusId);
    spDeleteSpeciesBiotope.setParam(QStringLiteral("SPECIES_ID"), speciesId);
    spDeleteSpeciesBiotope.setParam(QStringLiteral("CONTINENT_ID"), continentId);
    spDeleteSpeciesBiotope.setParam(QStringLiteral("BIOTOPE_ID"), biotopeId);
    spDeleteSpeciesBiotope.execute();
}

// Like InsertSpeciesBiotope, the link is written into the caller's transaction and left
// uncommitted.
void TdmSpecies::SetSpeciesWater(
    int kingdomId, int familyId, int genusId, int speciesId, int waterId, TfyTransaction &transaction)
{
    spSetSpeciesWater.setTransaction(transaction);
    transaction.start();
    spSetSpeciesWater.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
    spSetSpeciesWater.setParam(QStringLiteral("FAMILY_ID"), familyId);
    spSetSpeciesWater.setParam(QStringLiteral("GENUS_ID"), genusId);
    spSetSpeciesWater.setParam(QStringLiteral("SPECIES_ID"), speciesId);
    spSetSpeciesWater.setParam(QStringLiteral("WATER_ID"), waterId);
    spSetSpeciesWater.execute();
}

// Only the EXCWATERNAMEEXISTS exception is handled here: the user sees program text 227 with the
// row's title and the post is aborted. Every other error is returned as Fail.
TfyDataAction TdmSpecies::qryWaterPostError(TfyIBQuery &sender, const TfyError &error)
{
    if (!IsDatabaseException(error, QStringLiteral("EXCWATERNAMEEXISTS")))
        return TfyDataAction::Fail;
    ShowProgramMessage(FormatProgramText(227, sender.fieldByName(QStringLiteral("TITLE")).toString()),
                       mtError,
                       {mbOK},
                       NotInList,
                       0);
    return TfyDataAction::Abort;
}

// Only EXCCANNOTDELETEMASTERDATA is handled, shown as program text 234 before the delete is
// aborted; other errors return Fail.
TfyDataAction TdmSpecies::qryWaterDeleteError(TfyIBQuery &, const TfyError &error)
{
    if (!IsDatabaseException(error, QStringLiteral("EXCCANNOTDELETEMASTERDATA")))
        return TfyDataAction::Fail;
    ShowProgramMessage(GetProgramText(234), mtError, {mbOK}, NotInList, 0);
    return TfyDataAction::Abort;
}
