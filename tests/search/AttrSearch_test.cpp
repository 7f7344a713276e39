// The species search by attribute conditions over the delivered lexicon: numbers compare as numbers,
// text is only ever a value, and the conditions all have to hold.

#include "../tasks/fy_TasksTestSupport.h"
#include "core/fy_AppMsg.h"
#include "core/fy_Error.h"
#include "events/dm_Event.h"
#include "market/dm_Market.h"
#include "search/FinnSearchEngine.h"
#include "search/fra_SearchBase.h"
#include "search/fy_AttrConditionModel.h"
#include "species/dm_Attr.h"
#include "species/dm_Species.h"
#include "stock/dm_Stock.h"

#include <QApplication>
#include <QComboBox>
#include <QTableView>

namespace {

// Checks that species searches with attribute conditions return exactly the species that
// hand-written SQL over speciesattr returns, that a text condition value full of quotes and SQL is
// only compared, that malformed values or operators make the engine throw TfyError without
// affecting the next search, and that the search frame's condition grid offers its kingdom's
// categories and turns edited rows into a request. The fixture builds the data modules and a
// TFinnSearchEngine on the tasks test connection. search() runs the engine and byHand() runs the
// reference SQL; both return sorted latin names, so the two lists compare directly.
constexpr int kSize = 1;      // adult size (cm), decimal
constexpr int kPeaceful = 20; // yes/no, fishes
constexpr int kTempFrom = 18; // integer

} // namespace

class AttrSearchTest : public TasksTest
{
protected:
    // The engine is built last because its constructor takes references to the species, stock,
    // event, tasks and market modules, which must already exist.
    void SetUp() override
    {
        TasksTest::SetUp();
        species = std::make_unique<TdmSpecies>(*connection, *tr);
        attr = std::make_unique<TdmAttr>(*connection, *tr);
        stock = std::make_unique<TdmStock>(*connection);
        event = std::make_unique<TdmEvent>(*connection);
        market = std::make_unique<TdmMarket>(*connection);
        engine = std::make_unique<TFinnSearchEngine>(*species, *stock, *event, *tasks, *market);
    }
    // Released in reverse order of creation: the engine, built from references to the other
    // modules, goes first, and the base class's TearDown comes last.
    void TearDown() override
    {
        engine.reset();
        market.reset();
        event.reset();
        stock.reset();
        attr.reset();
        species.reset();
        TasksTest::TearDown();
    }

    // Flags go into SearchParam as a bit set. Sorting the hit titles makes the result independent
    // of the engine's order, so it can be compared with byHand's sorted list.
    QStringList
    search(const std::vector<rAttrCondition> &conditions, const QString &pattern = {}, int flags = 0)
    {
        TfySearchRequest r;
        r.Pattern = pattern;
        r.SearchParam = flags;
        r.AttrConditions = conditions;
        QStringList out;
        for (const TfySearchResult &hit : engine->Search(TfySearchView::Species, r))
            out << hit.Title;
        out.sort();
        return out;
    }

    /// The same conditions written by hand, for the expected set.
    QStringList byHand(const QString &where)
    {
        // Runs in its own transaction, started and committed around the query. The where text is
        // appended as it is, so callers pass only fixed test SQL.
        TfyTransaction t(*connection);
        t.start();
        TfyQuery q(*connection, t);
        q.setSql(QStringLiteral("select s.latin from species s where ") + where);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).toString();
        q.close();
        t.commit();
        out.sort();
        return out;
    }

    // Builds an exists subquery for a speciesattr row with the same four-part key as the outer
    // species s and the given category, plus any comparison on its columns. For example, has(1,
    // "a.num_val <= 4") ends in "a.specattrcat_id = 1 and a.num_val <= 4)". Two of these joined by
    // " and " require two separate attribute rows.
    static QString has(int cat, const QString &cmp)
    {
        return QStringLiteral("exists (select 1 from speciesattr a where a.kingdom_id = s.kingdom_id and "
                              "a.family_id = s.family_id and a.genus_id = s.genus_id and a.species_id = "
                              "s.species_id and a.specattrcat_id = %1 and %2)")
            .arg(cat)
            .arg(cmp);
    }

    std::unique_ptr<TdmSpecies> species;
    std::unique_ptr<TdmAttr> attr;
    std::unique_ptr<TdmStock> stock;
    std::unique_ptr<TdmEvent> event;
    std::unique_ptr<TdmMarket> market;
    std::unique_ptr<TFinnSearchEngine> engine;
};

TEST_F(AttrSearchTest, ConditionsOverTheDeliveredLexicon)
{
    struct TCase
    {
        const char *name;
        std::vector<rAttrCondition> conditions;
        QString where;
    };
    // Each case pairs the engine's conditions with equivalent SQL. Both "4,5" and "4.5" map to
    // a.num_val < 4.5, so either decimal separator must be accepted. Yes/no values are compared as
    // the numbers 1 and 0.
    const std::vector<TCase> cases = {
        {"size <= 4 and peaceful",
         {{kSize, "<=", "4"}, {kPeaceful, "=", "1"}},
         has(kSize, "a.num_val <= 4") + " and " + has(kPeaceful, "a.num_val = 1")},
        {"not peaceful", {{kPeaceful, "=", "0"}}, has(kPeaceful, "a.num_val = 0")},
        {"size > 30", {{kSize, ">", "30"}}, has(kSize, "a.num_val > 30")},
        {"decimal with comma", {{kSize, "<", "4,5"}}, has(kSize, "a.num_val < 4.5")},
        {"decimal with point", {{kSize, "<", "4.5"}}, has(kSize, "a.num_val < 4.5")},
        {"integer <> and >=",
         {{kTempFrom, ">=", "24"}, {kSize, "<>", "5"}},
         has(kTempFrom, "a.num_val >= 24") + " and " + has(kSize, "a.num_val <> 5")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList expected = byHand(c.where);
        // Keeps a case from passing trivially: if the reference set were empty, an engine that
        // finds nothing would still match it.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(search(c.conditions), expected);
    }
    // A pattern narrows further; "Neon" with size <= 4 leaves the small neons.
    const QStringList neons = search({{kSize, "<=", "4"}}, QStringLiteral("neon"));
    EXPECT_TRUE(neons.contains(QStringLiteral("Paracheirodon innesi")));
    EXPECT_FALSE(neons.contains(QStringLiteral("Paracheirodon axelrodi"))); // 5 cm
}

TEST_F(AttrSearchTest, TextValueWithSqlIsOnlyAValue)
{
    // A new text category in kingdom 1. The test expects newly created categories to get ids of
    // 5001 and above.
    rAttrCategory cat;
    cat.Title = QStringLiteral("Herkunft des Stammes");
    cat.TypeId = TfyAttrType::Text;
    cat.KingdomId = 1;
    const int id = attr->NewCategory(cat);
    EXPECT_GE(id, 5001);

    // The value mixes quotes, a semicolon and a comment marker. It is stored as attribute text and
    // must only ever be matched as text.
    const QString evil = QStringLiteral("O'Brien'; drop table species; --");
    // Confirms that exactly one species has this latin name, ignoring case, before its key parts
    // are read one by one.
    const QStringList key = byHand(QStringLiteral("upper(s.latin) = 'DANIO RERIO'"));
    ASSERT_EQ(key.size(), 1);
    const int k = scalar("select kingdom_id from species where latin = 'Danio rerio'").toInt();
    const int f = scalar("select family_id from species where latin = 'Danio rerio'").toInt();
    const int g = scalar("select genus_id from species where latin = 'Danio rerio'").toInt();
    const int s = scalar("select species_id from species where latin = 'Danio rerio'").toInt();
    // EditSpecAttr takes the key in the order kingdom, genus, transaction, value, 0, category,
    // species, family. Committing trAttr makes the value visible to the engine's search.
    attr->EditSpecAttr(k, g, attr->trAttr, evil, 0, id, s, f);
    attr->trAttr.commit();

    EXPECT_EQ(search({{id, "=", evil}}), QStringList{QStringLiteral("Danio rerio")});
    // With "=", a text condition still matches a part of the stored value, and ignores case by
    // default: "o'brien" finds the longer stored text.
    EXPECT_EQ(search({{id, "=", QStringLiteral("o'brien")}}), QStringList{QStringLiteral("Danio rerio")});
    // Case-sensitive (bit 0) no longer matches the other case; % and _ match themselves.
    EXPECT_TRUE(search({{id, "=", QStringLiteral("o'brien")}}, {}, 1).isEmpty());
    // A lone "%" and an "_" in place of the quote find nothing, so neither acts as a wildcard.
    EXPECT_TRUE(search({{id, "=", QStringLiteral("%")}}).isEmpty());
    EXPECT_TRUE(search({{id, "=", QStringLiteral("O_Brien")}}).isEmpty());
    // The species table is still filled, so storing and searching the text changed nothing else.
    EXPECT_GT(scalar("select count(*) from species").toInt(), 400);
}

TEST_F(AttrSearchTest, BadConditionValuesAreRefused)
{
    // Each value is invalid for its category or operator: a word for an integer, exponent
    // notation, a decimal followed by a quote and a comment marker, and the operator "like".
    for (const rAttrCondition &c : std::vector<rAttrCondition>{{kTempFrom, "=", "zwölf"},
                                                               {kSize, "<", "1e5"},
                                                               {kSize, "<", "4,5'; --"},
                                                               {kSize, "like", "4"}}) {
        SCOPED_TRACE(c.Value.toStdString());
        EXPECT_THROW(search({c}), TfyError);
    }
    // Nothing of a refused search stays behind for the next one.
    EXPECT_EQ(search({{kPeaceful, "=", "0"}}), byHand(has(kPeaceful, "a.num_val = 0")));
}

TEST_F(AttrSearchTest, FrameGridNarrowsTheSearchWithTheKingdomsCategories)
{
    // Scans the model's rows for a category id and returns -1 if the grid does not offer it.
    const auto rowOf = [](const TfyAttrConditionModel &m, int cat) {
        for (int i = 0; i < m.rowCount(); ++i)
            if (m.CategoryId(i) == cat)
                return i;
        return -1;
    };
    // Plants get their own categories, fishes theirs; both get those valid for all.
    TfraSearchSpecies plants(nullptr, attr.get(), 2);
    // The third constructor argument selects the kingdom whose categories InitSearch loads into
    // the grid for the Species view.
    plants.InitSearch(TfySearchView::Species);
    EXPECT_GE(rowOf(*plants.AttrConditions(), 11), 0);
    EXPECT_EQ(rowOf(*plants.AttrConditions(), kPeaceful), -1);
    TfraSearchSpecies fishes(nullptr, attr.get(), 1);
    fishes.InitSearch(TfySearchView::Species);
    TfyAttrConditionModel &grid = *fishes.AttrConditions();
    EXPECT_EQ(rowOf(grid, 11), -1);
    // The test treats categories 11 through 16 as plant-only, so none of them may appear in the
    // fish grid.
    for (int cat = 11; cat <= 16; ++cat)
        EXPECT_EQ(rowOf(grid, cat), -1) << cat;
    const int size = rowOf(grid, kSize);
    const int peaceful = rowOf(grid, kPeaceful);
    const int temp = rowOf(grid, kTempFrom);
    ASSERT_GE(size, 0);
    ASSERT_GE(peaceful, 0);
    ASSERT_GE(temp, 0);

    // Neither text nor a switched-on row: refused. A yes/no row keeps "=".
    fishes.cmbSearch->setEditText(QString());
    // With empty text and no row switched on, there is nothing to search by, so ValidateInput
    // refuses.
    EXPECT_FALSE(fishes.ValidateInput());
    const QModelIndex yesNoRule = grid.index(peaceful, TfyAttrConditionModel::NxColumnSearchRule);
    // The rule column of a yes/no row is not editable, setData refuses a new rule, and the tooltip
    // carries the program text T259.
    EXPECT_FALSE(grid.flags(yesNoRule) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.setData(yesNoRule, QStringLiteral("<")));
    EXPECT_EQ(yesNoRule.data(Qt::ToolTipRole).toString(), QStringLiteral("T259"));

    // A value typed into a row switches it on; "size <= 4 and peaceful = yes".
    EXPECT_TRUE(
        grid.setData(grid.index(size, TfyAttrConditionModel::NxColumnSearchRule), QStringLiteral("<=")));
    // Typing a pattern is enough to switch a row on, as the check on the peaceful row's check
    // state shows below.
    EXPECT_TRUE(grid.setData(grid.index(size, TfyAttrConditionModel::NxColumnPattern), QStringLiteral("4")));
    EXPECT_TRUE(
        grid.setData(grid.index(peaceful, TfyAttrConditionModel::NxColumnPattern), QStringLiteral("1")));
    EXPECT_EQ(
        grid.index(peaceful, TfyAttrConditionModel::NxColumnSearchEnabled).data(Qt::CheckStateRole).toInt(),
        int(Qt::Checked));
    EXPECT_TRUE(fishes.ValidateInput());
    TfySearchRequest request;
    fishes.FillRequest(request);
    // Each switched-on row becomes "(cat_id=N and val <rule>value)", and the rows are joined with
    // " and " inside outer parentheses. Here the decimal size value is quoted ('4') while the
    // yes/no value 1 is not.
    EXPECT_EQ(request.AttrSql, QStringLiteral("((cat_id=1 and val <='4') and (cat_id=20 and val =1))"));
    QStringList found;
    for (const TfySearchResult &hit : engine->Search(TfySearchView::Species, request))
        found << hit.Title;
    found.sort();
    EXPECT_EQ(found, byHand(has(kSize, "a.num_val <= 4") + " and " + has(kPeaceful, "a.num_val = 1")));

    // A switched-on number row without a value compares with 0 and shows it.
    EXPECT_TRUE(grid.setData(grid.index(temp, TfyAttrConditionModel::NxColumnSearchEnabled),
                             int(Qt::Checked),
                             Qt::CheckStateRole));
    // The request object is reused. A count of 3 rather than 2 + 3 = 5 shows that FillRequest
    // replaces the earlier conditions instead of appending to them.
    fishes.FillRequest(request);
    EXPECT_EQ(request.AttrConditions.size(), 3u);
    EXPECT_EQ(grid.index(temp, TfyAttrConditionModel::NxColumnPattern).data().toString(),
              QStringLiteral("0"));

    // A category defined meanwhile joins the grid when the list is told; the conditions stay.
    rAttrCategory cat;
    cat.Title = QStringLiteral("Zuchtform");
    cat.KingdomId = 1;
    const int id = attr->NewCategory(cat);
    // Posting FYM_ATTR_LIST_CHANGED and running the event loop lets the frame reload its grid. The
    // unchanged count of 3 afterwards shows that the reload keeps the entered rows and adds the
    // new category switched off.
    PostAppMsg(FYM_ATTR_LIST_CHANGED, 0, 0);
    QApplication::processEvents();
    EXPECT_GE(rowOf(grid, id), 0);
    fishes.FillRequest(request);
    EXPECT_EQ(request.AttrConditions.size(), 3u);
}
