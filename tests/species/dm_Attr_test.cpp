// Attribute categories and values over a real database: ids of the keeper's categories, names
// unique in any case, kingdoms, values that do not fit their type, deleting a category in use.

#include "core/fy_Error.h"
#include "db/fy_Query.h"
#include "fy_TestDatabase.h"
#include "species/dm_Attr.h"
#include "texts/fy_ProgramTexts.h"

namespace {

// Four ids addressing one species row, in the order the lookup query joins them; all are 0 when
// the Latin name is not found.
struct TKey
{
    int k = 0, f = 0, g = 0, s = 0;
};

} // namespace

class AttrTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Made only after the base set-up, since it needs the connection and transaction made
        // there.
        attr = std::make_unique<TdmAttr>(*connection, *tr);
    }
    void TearDown() override
    {
        // Released before the base tear-down so the data module never outlives its connection.
        attr.reset();
        DatabaseTest::TearDown();
    }

    TKey key(const char *latin)
    {
        // Fetches all four ids in one query as a '|'-joined string. For an unknown name the result
        // is empty, the split gives one empty part, and QStringList::value gives an empty string
        // for each missing part, so every id comes out 0.
        const QStringList p =
            scalar(QStringLiteral("select kingdom_id || '|' || family_id || '|' || genus_id || "
                                  "'|' || species_id from species where latin = '%1'")
                       .arg(QLatin1String(latin)))
                .toString()
                .split(QLatin1Char('|'));
        return {p.value(0).toInt(), p.value(1).toInt(), p.value(2).toInt(), p.value(3).toInt()};
    }

    QString value(const TKey &key, int cat)
    {
        // Searches only the categories offered for this species; a category not among them gives
        // the marker, which tells not offered apart from stored but empty.
        for (const rSpecAttr &a : attr->GetSpecAttr(key.k, key.f, key.g, key.s))
            if (a.CategoryId == cat)
                return a.Value;
        return QStringLiteral("<not offered>");
    }

    int edit(const TKey &key, int cat, const QString &val, int attrId = 0)
    {
        // Hides the argument order of EditSpecAttr, which takes the genus before the transaction
        // and the family last. An attrId of 0 asks for a new value; the result is the id of the
        // row written.
        return attr->EditSpecAttr(key.k, key.g, attr->trAttr, val, attrId, cat, key.s, key.f);
    }

    int newCategory(const QString &title, int type, int kingdom = 0)
    {
        rAttrCategory c;
        c.Title = title;
        c.TypeId = type;
        c.KingdomId = kingdom;
        // The result is the new category's id.
        return attr->NewCategory(c);
    }

    std::unique_ptr<TdmAttr> attr;
};

TEST_F(AttrTest, DeliveredValuesShowOnTheEntry)
{
    const TKey neon = key("Paracheirodon innesi");
    EXPECT_EQ(value(neon, 1), QStringLiteral("4"));
    EXPECT_EQ(value(neon, 18), QStringLiteral("20"));
    EXPECT_EQ(value(neon, 19), QStringLiteral("26"));
    EXPECT_EQ(AttrValueText(TfyAttrType::YesNo, value(neon, 20)), GetProgramText(48));
    // A value outside the yes/no pair gives an empty text, not an error.
    EXPECT_EQ(AttrValueText(TfyAttrType::YesNo, QStringLiteral("7")), QString());
    // A category title made only of digits is read as a program-text number.
    EXPECT_EQ(AttrCategoryTitle(QStringLiteral("5151")), GetProgramText(5151));
    // A category bound to plants is not offered for a fish, nor in the fish search.
    EXPECT_EQ(value(neon, 11), QStringLiteral("<not offered>"));
    // The list for kingdom 1 may hold no category bound to kingdom 2.
    for (const rAttrCategory &c : attr->GetCategoriesForKingdom(1))
        EXPECT_NE(c.KingdomId, 2) << c.Title.toStdString();
    const TKey anubias = key("Anubias barteri");
    EXPECT_EQ(value(anubias, 12), QStringLiteral("gering"));
    // The other way too: category 20, shown for the fish, is not offered for the plant.
    EXPECT_EQ(value(anubias, 20), QStringLiteral("<not offered>"));
}

TEST_F(AttrTest, KeepersCategoriesAndTheirNames)
{
    const int first = newCategory(QStringLiteral("Zuchtform"), TfyAttrType::Text, 1);
    // The keeper's categories are numbered from 5001 upward, one after the other.
    EXPECT_GE(first, 5001);
    const int second = newCategory(QStringLiteral("Gewicht (g)"), TfyAttrType::Decimal);
    EXPECT_EQ(second, first + 1);
    // Neither letter case nor surrounding blanks make a name new; the error text carries the name
    // trimmed.
    for (const char *dup : {"zuchtform", "  ZUCHTFORM ", "Zuchtform"}) {
        SCOPED_TRACE(dup);
        try {
            newCategory(QString::fromUtf8(dup), TfyAttrType::Text);
            ADD_FAILURE() << "accepted";
        } catch (const TfyError &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      FormatProgramText(227, {QString::fromUtf8(dup).trimmed()}));
        }
    }
    EXPECT_THROW(newCategory(QStringLiteral("   "), TfyAttrType::Text), TfyError);
    // Only the two accepted categories exist, so the refused attempts wrote nothing.
    EXPECT_EQ(scalar("select count(*) from speciesattrcat where id >= 5001").toInt(), 2);
    // Delivered categories stay as they are.
    EXPECT_THROW(attr->DeleteCategory(1), TfyError);
}

TEST_F(AttrTest, ValuesThatDoNotFitTheirTypeAreRefused)
{
    const TKey neon = key("Paracheirodon innesi");
    // Cases run in order on one species: a refused case expects the value the last accepted case
    // of its category left, e.g. "zwölf" for 18 expects -3 from the case before it.
    struct TCase
    {
        int cat;
        const char *val;
        bool ok;
        const char *stored;
    };
    const std::vector<TCase> cases = {
        {18, "21", true, "21"},
        {18, "-3", true, "-3"},
        {18, "zwölf", false, "-3"},
        {18, "2.5", false, "-3"},
        {1, "4,5", true, "4,5"},
        {1, "4.5", true, "4.5"},
        {1, "1e5", false, "4.5"},
        {1, "4E1", false, "4.5"},
        {1, "4,5'; --", false, "4.5"},
        {20, "1", true, "1"},
        {20, "2", false, "1"},
        {1, "", true, "<none>"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.val) + " in " + std::to_string(c.cat));
        if (c.ok) {
            EXPECT_NO_THROW(edit(neon, c.cat, QString::fromUtf8(c.val)));
        } else {
            try {
                edit(neon, c.cat, QString::fromUtf8(c.val));
                ADD_FAILURE() << "accepted";
            } catch (const TfyError &e) {
                // The message names the category, using the same title conversion the program
                // displays.
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(AttrCategoryTitle(
                    scalar(QStringLiteral("select title from speciesattrcat where id = %1").arg(c.cat))
                        .toString())));
            }
        }
        // What a refused value leaves in the transaction would show after the commit.
        if (attr->trAttr.active())
            attr->trAttr.commit();
        const QString stored = value(neon, c.cat);
        EXPECT_EQ(stored.isEmpty() ? QStringLiteral("<none>") : stored, QString::fromUtf8(c.stored));
    }
    // A plant's category cannot be written to a fish.
    EXPECT_THROW(edit(neon, 11, QStringLiteral("20")), TfyError);
}

TEST_F(AttrTest, EditingANewValueTwiceKeepsOneRow)
{
    const TKey zebra = key("Hypancistrus zebra");
    const int cat = newCategory(QStringLiteral("L-Nummer"), TfyAttrType::Text, 1);
    const int id = edit(zebra, cat, QStringLiteral("L 46"));
    EXPECT_GT(id, 0);
    // Passing the id back, or 0 again, reaches the same row: the third edit, with 0, finds the
    // existing value instead of adding one.
    EXPECT_EQ(edit(zebra, cat, QStringLiteral("L046"), id), id);
    EXPECT_EQ(edit(zebra, cat, QStringLiteral("L46"), 0), id);
    // Committed before the count so the written row is visible to the query.
    attr->trAttr.commit();
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from speciesattr where specattrcat_id = %1").arg(cat)).toInt(),
        1);
    EXPECT_EQ(value(zebra, cat), QStringLiteral("L46"));
}

TEST_F(AttrTest, DeletingACategoryInUseTakesItsValues)
{
    const TKey neon = key("Paracheirodon innesi");
    const TKey danio = key("Danio rerio");
    const int cat = newCategory(QStringLiteral("Im Becken seit (Jahr)"), TfyAttrType::Integer);
    edit(neon, cat, QStringLiteral("2019"));
    edit(danio, cat, QStringLiteral("2021"));
    attr->trAttr.commit();
    // Both species use the category after the commit.
    EXPECT_EQ(attr->CategoryUseCount(cat), 2);
    // Deleting the category takes both values with it, while the species stay.
    attr->DeleteCategory(cat);
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from speciesattr where specattrcat_id = %1").arg(cat)).toInt(),
        0);
    EXPECT_EQ(scalar("select count(*) from species where latin = 'Danio rerio'").toInt(), 1);
}
