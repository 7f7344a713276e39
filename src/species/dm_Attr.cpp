/*
 * Reads and changes species attribute categories, a species' attribute values and the attribute
 * search conditions in the database. Category queries run in the module's own transaction trAttr,
 * except the per-kingdom list and the kingdom lookup, which use the shared trFinn. Each category
 * change goes through TChangeScope: it commits at once, or it leaves the change pending for the
 * caller to commit. Database refusals (a taken title, a wrong value type, a wrong kingdom) are
 * thrown again as the program's texts. Numbered titles and kingdom ids are turned into program
 * texts as well.
 */
#include "species/dm_Attr.h"

#include "core/fy_Error.h"
#include "db/fy_DbError.h"
#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "texts/fy_ProgramTexts.h"

#include <optional>

namespace {

// A category title that is a number from this value upward names a program text instead of being
// shown as typed.
constexpr int kFirstTextTitle = 5001;
constexpr int TxtYes = 48;
constexpr int TxtNo = 49;
constexpr int TxtTitleMissing = 46;
constexpr int TxtTitleTaken = 227;
constexpr int TxtValueType = 878;
constexpr int TxtWrongKingdom = 879;
constexpr int TxtDeliveredFixed = 886;

// Name of the unique constraint on category titles; breaking it means the title is already taken.
const char *const kUniqueTitle = "XAK1SPECIESATTRCAT";

// Maps the query's current row to a category, so q must stand on a row, not at eof.
rAttrCategory readCategory(const TfyQuery &q)
{
    rAttrCategory c;
    c.Id = q.fieldAsInt(QStringLiteral("ID"));
    c.TypeId = q.fieldAsInt(QStringLiteral("ATTR_TYP_ID"));
    c.Title = q.fieldAsString(QStringLiteral("TITLE"));
    c.Comment = q.fieldAsString(QStringLiteral("COMMENT"));
    c.KingdomId = q.fieldAsInt(QStringLiteral("KINGDOM_ID"));
    return c;
}

// Looks up a title for error messages, in the caller's transaction; an unknown id gives empty
// text.
QString categoryTitle(TfyConnection &db, TfyTransaction &tr, int id)
{
    TfyQuery q(db, tr);
    q.setSql(QStringLiteral("select title from speciesattrcat where id = :id"));
    q.setParam(QStringLiteral("id"), id);
    q.open();
    return q.eof() ? QString() : AttrCategoryTitle(q.fieldAsString(QStringLiteral("TITLE")));
}

// The database's refusals become the program's texts; other errors pass unchanged.
[[noreturn]] void rethrowValueError(const std::exception &e, const QString &title)
{
    if (IsDatabaseException(e, QStringLiteral("EXCATTRVALUE")))
        throw TfyError(FormatProgramText(TxtValueType, {title}));
    if (IsDatabaseException(e, QStringLiteral("EXCATTRKINGDOM")))
        throw TfyError(GetProgramText(TxtWrongKingdom));
    // A bare rethrow needs an exception in flight, so this may only be called from inside a catch
    // block.
    throw;
}

/// Commits when asked to; otherwise the change stays pending in the running transaction.
class TChangeScope
{
public:
    // Without commit the transaction is only started, so the caller's later commit covers this
    // change together with others.
    TChangeScope(TfyTransaction &tr, bool commit)
    {
        if (commit)
            m_guard.emplace(tr);
        else
            tr.start();
    }
    // Reached only after every statement succeeded; an exception thrown earlier skips the commit
    // here.
    void done()
    {
        if (m_guard)
            m_guard->commit();
    }

private:
    std::optional<TfyTransactionGuard> m_guard;
};

// Ids up to 5000 are delivered categories: updating or deleting one is refused before the database
// is touched.
void refuseDelivered(int id)
{
    if (id <= 5000)
        throw TfyError(GetProgramText(TxtDeliveredFixed));
}

} // namespace

// Example: " 5003 " trims to 5003 and gives program text 5003, while "5000" or "12 fish" stay as
// typed; the INT_MAX bound keeps int(n) from overflowing.
QString AttrCategoryTitle(const QString &title)
{
    bool number = false;
    const qlonglong n = title.trimmed().toLongLong(&number);
    if (number && n >= kFirstTextTitle && n <= INT_MAX)
        return GetProgramText(int(n));
    return title;
}

// Only YesNo values are translated: "1" gives text 48, "0" gives text 49, and any other text,
// empty included, gives empty text.
QString AttrValueText(int typeId, const QString &value)
{
    if (typeId != TfyAttrType::YesNo)
        return value;
    if (value.trimmed() == QLatin1String("1"))
        return GetProgramText(TxtYes);
    if (value.trimmed() == QLatin1String("0"))
        return GetProgramText(TxtNo);
    return {};
}

// Gives the rule's index, so "=" is 0 and " <= " trims to "<=", which is 3; an unknown rule gives
// -1.
int AttrRuleId(const QString &rule)
{
    static const QStringList rules = {QStringLiteral("="),
                                      QStringLiteral("<"),
                                      QStringLiteral(">"),
                                      QStringLiteral("<="),
                                      QStringLiteral(">="),
                                      QStringLiteral("<>")};
    return int(rules.indexOf(rule.trimmed()));
}

// Kingdoms 1 to 3 map to texts 5008 to 5010; any other id, 0 included, gives 5011, the same text
// as the lookup's null row.
QString AttrKingdomText(int kingdomId)
{
    return GetProgramText(kingdomId >= 1 && kingdomId <= 3 ? 5007 + kingdomId : 5011);
}

TdmAttr::TdmAttr(TfyConnection &dbFinn, TfyTransaction &trFinn, QObject *parent)
    : QObject(parent)
    , dbFinn(dbFinn)
    , trFinn(trFinn)
    , trAttr(dbFinn, QStringLiteral("trAttr"))
{
    setObjectName(QStringLiteral("dmAttr"));
}

// Returns the rows in the order the stored procedure sp_getattrs yields them.
std::vector<rAttrCategory> TdmAttr::GetCategories()
{
    TfyReadGuard scope(trAttr);
    TfyQuery q(dbFinn, trAttr, QStringLiteral("qryAttr"));
    q.setSql(QStringLiteral("select * from sp_getattrs"));
    std::vector<rAttrCategory> list;
    for (q.open(); !q.eof(); q.next())
        list.push_back(readCategory(q));
    return list;
}

// Returns the kingdom's categories plus those without a kingdom. Delivered ones (id ≤ 5000) come
// first in id order, then the user's ones by upper-cased title. Example: ids 3, 1, 6001 "b" and
// 6000 "A" come out as 1, 3, 6000, 6001.
std::vector<rAttrCategory> TdmAttr::GetCategoriesForKingdom(int kingdomId)
{
    TfyReadGuard scope(trFinn);
    TfyQuery q(dbFinn, trFinn, QStringLiteral("sqlAttrInspector"));
    q.setSql(QStringLiteral(R"(select *
  from speciesattrcat a
 where a.kingdom_id = :kingdom_id
    or a.kingdom_id is null
 order by case when a.id <= 5000 then 0 else 1 end, case when a.id <= 5000 then a.id else 0 end,
          upper(a.title))"));
    q.setParam(QStringLiteral("kingdom_id"), kingdomId);
    std::vector<rAttrCategory> list;
    for (q.open(); !q.eof(); q.next())
        list.push_back(readCategory(q));
    return list;
}

// The trimmed title must not be empty; title and comment are cut to MaxTitleLength, and a kingdom
// id of 0 or less is stored as null.
int TdmAttr::NewCategory(const rAttrCategory &category, bool commit)
{
    const QString title = category.Title.trimmed();
    if (title.isEmpty())
        throw TfyError(GetProgramText(TxtTitleMissing));
    TChangeScope guard(trAttr, commit);
    TfyQuery q(dbFinn, trAttr);
    q.setSql(QStringLiteral(R"(insert into vw_speciesattrcat (id, attr_typ_id, title, comment, kingdom_id)
values (null, :attr_typ_id, :title, :comment, :kingdom_id))"));
    q.setParam(QStringLiteral("attr_typ_id"), category.TypeId);
    q.setParam(QStringLiteral("title"), title.left(MaxTitleLength));
    q.setParam(QStringLiteral("comment"), category.Comment.left(MaxTitleLength));
    q.setParam(QStringLiteral("kingdom_id"),
               category.KingdomId > 0 ? QVariant(category.KingdomId) : QVariant());
    try {
        q.execute();
    } catch (const std::exception &e) {
        if (IsConstraintError(e, QLatin1String(kUniqueTitle)))
            throw TfyError(FormatProgramText(TxtTitleTaken, {title}));
        throw;
    }
    // The id was inserted as null so that the view supplies it. The generator's current value,
    // read with increment 0 so it stays unchanged, is returned as the new id.
    TfyQuery id(dbFinn, trAttr);
    id.setSql(QStringLiteral("select gen_id(gen_speciesattrcat_id, 0) from rdb$database"));
    id.open();
    const int newId = id.field(0).toInt();
    id.close();
    guard.done();
    return newId;
}

// Follows the same title rules as NewCategory; the type and the kingdom are not changed.
void TdmAttr::UpdateCategory(const rAttrCategory &category, bool commit)
{
    refuseDelivered(category.Id);
    const QString title = category.Title.trimmed();
    if (title.isEmpty())
        throw TfyError(GetProgramText(TxtTitleMissing));
    TChangeScope guard(trAttr, commit);
    TfyQuery q(dbFinn, trAttr);
    q.setSql(
        QStringLiteral("update vw_speciesattrcat set title = :title, comment = :comment where id = :id"));
    q.setParam(QStringLiteral("title"), title.left(MaxTitleLength));
    q.setParam(QStringLiteral("comment"), category.Comment.left(MaxTitleLength));
    q.setParam(QStringLiteral("id"), category.Id);
    try {
        q.execute();
    } catch (const std::exception &e) {
        if (IsConstraintError(e, QLatin1String(kUniqueTitle)))
            throw TfyError(FormatProgramText(TxtTitleTaken, {title}));
        throw;
    }
    guard.done();
}

// Refuses delivered ids; it does not look at CategoryUseCount itself.
void TdmAttr::DeleteCategory(int id, bool commit)
{
    refuseDelivered(id);
    TChangeScope guard(trAttr, commit);
    TfyQuery q(dbFinn, trAttr);
    q.setSql(QStringLiteral("delete from vw_speciesattrcat where id = :id"));
    q.setParam(QStringLiteral("id"), id);
    q.execute();
    guard.done();
}

// Counts the attribute values that refer to the category; 0 means it is unused.
int TdmAttr::CategoryUseCount(int id)
{
    TfyReadGuard scope(trAttr);
    TfyQuery q(dbFinn, trAttr);
    q.setSql(QStringLiteral("select count(*) from speciesattr where specattrcat_id = :id"));
    q.setParam(QStringLiteral("id"), id);
    q.open();
    return q.field(0).toInt();
}

std::vector<rAttrChoice> TdmAttr::GetAttrTypes()
{
    TfyReadGuard scope(trAttr);
    TfyQuery q(dbFinn, trAttr, QStringLiteral("qryAttrType"));
    q.setSql(QStringLiteral("select * from attrtyp order by id"));
    std::vector<rAttrChoice> list;
    for (q.open(); !q.eof(); q.next())
        list.push_back({q.fieldAsInt(QStringLiteral("ID")), q.fieldAsInt(QStringLiteral("TITLE_ID"))});
    return list;
}

// The first row is the null kingdom with text 5011 (nulls first), followed by the kingdoms in id
// order.
std::vector<rAttrChoice> TdmAttr::GetKingdomLookup()
{
    TfyReadGuard scope(trFinn);
    TfyQuery q(dbFinn, trFinn, QStringLiteral("qryKingdomLookup"));
    q.setSql(QStringLiteral(R"(select null as kingdom_id, 5011 as title_id from rdb$database
union
select k.kingdom_id, k.title_id from kingdom k
order by 1 nulls first)"));
    std::vector<rAttrChoice> list;
    for (q.open(); !q.eof(); q.next())
        list.push_back(
            {q.fieldAsInt(QStringLiteral("KINGDOM_ID")), q.fieldAsInt(QStringLiteral("TITLE_ID"))});
    return list;
}

// Uses the given connection and transaction, not the module's own, to read the attribute values of
// the given kingdom, family, genus and species.
std::vector<rSpecAttr> TdmAttr::ReadSpecAttr(
    TfyConnection &db, TfyTransaction &tr, int kingdomId, int familyId, int genusId, int speciesId)
{
    TfyReadGuard scope(tr);
    TfyQuery q(db, tr, QStringLiteral("qrySpAttr"));
    q.setSql(QStringLiteral("select * from sp_getspecattr(:kingdom_id, :family_id, :genus_id, :species_id)"));
    q.setParam(QStringLiteral("kingdom_id"), kingdomId);
    q.setParam(QStringLiteral("family_id"), familyId);
    q.setParam(QStringLiteral("genus_id"), genusId);
    q.setParam(QStringLiteral("species_id"), speciesId);
    std::vector<rSpecAttr> list;
    for (q.open(); !q.eof(); q.next()) {
        rSpecAttr a;
        a.AttrId = q.fieldAsInt(QStringLiteral("ATTR_ID"));
        a.CategoryId = q.fieldAsInt(QStringLiteral("SPECATTRCAT_ID"));
        a.TypeId = q.fieldAsInt(QStringLiteral("ATTR_TYP_ID"));
        a.Title = q.fieldAsString(QStringLiteral("TITLE"));
        a.Value = q.fieldAsString(QStringLiteral("VAL"));
        list.push_back(a);
    }
    return list;
}

int TdmAttr::EditSpecAttr(int kingdomId,
                          int genusId,
                          TfyTransaction &transaction,
                          const QString &value,
                          int attrId,
                          int categoryId,
                          int speciesId,
                          int familyId)
{
    // The transaction is started only when it is idle, and it is left open: the caller commits.
    if (!transaction.active())
        transaction.start();
    TfyStoredProc sp(dbFinn, transaction, QStringLiteral("SP_EDITSPECATTR"));
    sp.setParam(QStringLiteral("KINGDOM_ID"), kingdomId);
    sp.setParam(QStringLiteral("GENUS_ID"), genusId);
    sp.setParam(QStringLiteral("FAMILY_ID"), familyId);
    sp.setParam(QStringLiteral("SPECIES_ID"), speciesId);
    sp.setParam(QStringLiteral("SPECATTRCAT_ID"), categoryId);
    // An attrId of 0 or less is passed as null, and a blank value is passed as null too; the
    // procedure returns the value's id in INOUT_ATTR_ID.
    sp.setParam(QStringLiteral("ATTR_ID"), attrId > 0 ? QVariant(attrId) : QVariant());
    sp.setParam(QStringLiteral("VAL"), value.trimmed().isEmpty() ? QVariant() : QVariant(value));
    try {
        sp.execute();
    } catch (const std::exception &e) {
        // The title for the message is read in the same transaction, after the statement has
        // failed.
        rethrowValueError(e, categoryTitle(dbFinn, transaction, categoryId));
    }
    return sp.output(QStringLiteral("INOUT_ATTR_ID")).toInt();
}

void TdmAttr::WriteSearchConditions(TfyConnection &db,
                                    TfyTransaction &tr,
                                    const std::vector<rAttrCondition> &conditions)
{
    // Replaces the whole set of conditions; an empty list only clears the table.
    ClearSearchConditions(db, tr);
    if (conditions.empty())
        return;
    // The database reads the value by the category's type, so "4,5" and "4.5" are one number.
    TfyQuery insert(db, tr);
    insert.setSql(QStringLiteral(R"(insert into search_attr_cond (cat_id, typ, rule_id, num_val, txt)
select c.id, c.attr_typ_id, :rule_id, fn_attrnumber(c.attr_typ_id, cast(:val as varchar(255))),
       cast(:val as varchar(255))
  from speciesattrcat c
 where c.id = :cat_id)"));
    // Prepared once, then executed for each condition with new parameters.
    insert.prepare();
    for (const rAttrCondition &c : conditions) {
        int rule = AttrRuleId(c.Rule);
        // An unknown rule is reported with text 878, naming the category's title.
        if (rule < 0)
            throw TfyError(FormatProgramText(TxtValueType, {categoryTitle(db, tr, c.CategoryId)}));
        insert.setParam(QStringLiteral("cat_id"), c.CategoryId);
        insert.setParam(QStringLiteral("rule_id"), rule);
        // The value is trimmed and cut to 255 characters to fit the varchar(255) casts.
        insert.setParam(QStringLiteral("val"), c.Value.trimmed().left(255));
        try {
            insert.execute();
        } catch (const std::exception &e) {
            // On a refusal the table is emptied first, so no part of the set is left, and then the
            // error is mapped.
            ClearSearchConditions(db, tr);
            rethrowValueError(e, categoryTitle(db, tr, c.CategoryId));
        }
    }
}

// Deletes every row in the given transaction without committing.
void TdmAttr::ClearSearchConditions(TfyConnection &db, TfyTransaction &tr)
{
    TfyQuery q(db, tr);
    q.setSql(QStringLiteral("delete from search_attr_cond"));
    q.execute();
}
