// The search engine over a real database: each view finds its records with the filter state the
// main window hands over, the flags reach the matching, and typed SQL characters are plain text.

#include "../tasks/fy_TasksTestSupport.h"
#include "events/dm_Event.h"
#include "market/dm_Market.h"
#include "search/FinnSearchEngine.h"
#include "species/dm_Species.h"
#include "stock/dm_Stock.h"

namespace {

// Runs TFinnSearchEngine view by view against a real database. It covers species by latin name and
// by synonym, the biotope filter, stock and events of the current tank, tasks by state within a
// window of days around today, contacts with optional address and phone fields, and expenses by
// range and by sign. It also covers the case and whole-word flags, SQL characters as literal text,
// and views without search. TKey holds the four-part key and latin name that speciesAt reads. The
// fixture's helpers add stock and events and run searches from a pattern and flags.
struct TKey
{
    int kingdom = 0, family = 0, genus = 0, species = 0;
    QString latin;
};

// Keeps the engine's order, so comparisons against this list also check the order of the results.
QStringList titles(const std::vector<TfySearchResult> &list)
{
    QStringList out;
    for (const TfySearchResult &r : list)
        out << r.Title;
    return out;
}

TfySearchRequest request(const QString &pattern, int flags = 0)
{
    TfySearchRequest r;
    r.Pattern = pattern;
    r.SearchParam = flags;
    return r;
}

} // namespace

class SearchEngineTest : public TasksTest
{
protected:
    void SetUp() override
    {
        TasksTest::SetUp();
        species = std::make_unique<TdmSpecies>(*connection, *tr);
        stock = std::make_unique<TdmStock>(*connection);
        event = std::make_unique<TdmEvent>(*connection);
        market = std::make_unique<TdmMarket>(*connection);
        engine = std::make_unique<TFinnSearchEngine>(*species, *stock, *event, *tasks, *market);
        // The stock and event views look only at the current tank, so the fixture's tank is made
        // current before each test.
        TdmTanks::SetCurrentTankId(tankId);
    }
    void TearDown() override
    {
        engine.reset();
        market.reset();
        event.reset();
        stock.reset();
        species.reset();
        TasksTest::TearDown();
    }

    // Reads one species, in key order, as a single string joined with '|' and uses Firebird's
    // "first 1 skip n" to pick the n-th row. Different skip values therefore give different real
    // species from the delivered data.
    TKey speciesAt(int skip)
    {
        const QStringList parts =
            scalar(QStringLiteral("select first 1 skip %1 kingdom_id || '|' || family_id || '|' || genus_id "
                                  "|| '|' || species_id || '|' || latin from species "
                                  "order by kingdom_id, family_id, genus_id, species_id")
                       .arg(skip))
                .toString()
                .split(QLatin1Char('|'));
        // Five parts means the key and the name were all read. value() returns an empty string or
        // 0 for any missing part instead of failing.
        EXPECT_EQ(parts.size(), 5);
        return {parts.value(0).toInt(),
                parts.value(1).toInt(),
                parts.value(2).toInt(),
                parts.value(3).toInt(),
                parts.value(4)};
    }

    // The guard scopes the work to trStock. NewStock returns both the stock id and the id of its
    // event, and the detail row refers to both. Committing before returning makes the stock
    // visible to the search.
    int addStock(int tank, const TKey &s)
    {
        TfyTransactionGuard guard(stock->trStock);
        const TNewStock made = stock->NewStock(stock->trStock,
                                               tank,
                                               1,
                                               s.kingdom,
                                               s.family,
                                               s.genus,
                                               s.species,
                                               0,
                                               1,
                                               QDateTime(QDate(2024, 3, 1), QTime(9, 0)),
                                               0,
                                               QString(),
                                               QString());
        stock->InsertStockDetail(stock->trStock, made.StockId, tank, made.EventId, 1, 3, 3, 1);
        guard.commit();
        return made.StockId;
    }

    // A tank argument of 0 or less falls back to the fixture's current tank, so the usual event
    // lands where the event view searches.
    int addEvent(int type, const QDate &day, const QString &comment, const QString &title = {}, int tank = 0)
    {
        TfyTransactionGuard guard(event->trEvent);
        const int id = event->NewEvent(
            event->trEvent, tank > 0 ? tank : tankId, type, QDateTime(day, QTime(0, 0)), comment, title);
        guard.commit();
        return id;
    }

    std::vector<TfySearchResult> search(int view, const QString &pattern, int flags = 0)
    {
        return engine->Search(view, request(pattern, flags));
    }

    std::unique_ptr<TdmSpecies> species;
    std::unique_ptr<TdmStock> stock;
    std::unique_ptr<TdmEvent> event;
    std::unique_ptr<TdmMarket> market;
    std::unique_ptr<TFinnSearchEngine> engine;
};

TEST_F(SearchEngineTest, SpeciesByLatinNameAndBySynonymOnlyWhenAsked)
{
    // The synonym starts with "Zz" so that no delivered name contains it, which keeps the expected
    // hit count exact.
    const TKey a = speciesAt(0);
    runScript(
        QStringLiteral("insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin) "
                       "values (%1, %2, %3, %4, 'Zzformerly knownas');")
            .arg(a.kingdom)
            .arg(a.family)
            .arg(a.genus)
            .arg(a.species));

    // A lower-cased latin name still finds the species, so matching ignores case without flags.
    const auto byLatin = search(TfySearchView::Species, a.latin.toLower());
    ASSERT_FALSE(byLatin.empty());
    const TfySearchResult &hit = byLatin.front();
    EXPECT_EQ(hit.Kind, TfySearchKind::Species);
    EXPECT_EQ(hit.Title, a.latin);
    EXPECT_EQ(hit.KingdomId, a.kingdom);
    EXPECT_EQ(hit.FamilyId, a.family);
    EXPECT_EQ(hit.GenusId, a.genus);
    EXPECT_EQ(hit.SpeciesId, a.species);
    // Species hits carry image index 0 and no date.
    EXPECT_EQ(hit.ImageIndex, 0);
    EXPECT_FALSE(hit.Date.isValid());

    // Without the Synonyms flag the synonym is not searched at all, even though the case would not
    // matter.
    EXPECT_TRUE(search(TfySearchView::Species, QStringLiteral("Zzformerly")).empty());
    const auto bySynonym =
        search(TfySearchView::Species, QStringLiteral("zzformerly"), TfySearchFlag::Synonyms);
    // Exactly one hit, reported under the species' accepted latin name and key rather than the
    // synonym.
    ASSERT_EQ(bySynonym.size(), 1u);
    EXPECT_EQ(bySynonym.front().SpeciesId, a.species);
    EXPECT_EQ(bySynonym.front().Title, a.latin);
}

TEST_F(SearchEngineTest, SpeciesBiotopeFilterKeepsOnlySpeciesOfCheckedBiotopes)
{
    const TKey inside = speciesAt(0);
    const TKey outside = speciesAt(1);
    // Clearing every link and unchecking every biotope leaves the single biotope set below as the
    // only one that counts.
    runScript(QStringLiteral("delete from species_biotope; update biotope set checked = 0;"));
    const QStringList biotope =
        scalar(QStringLiteral("select first 1 continent_id || '|' || biotope_id from biotope"))
            .toString()
            .split(QLatin1Char('|'));
    ASSERT_EQ(biotope.size(), 2);
    // The species_biotope values are the species key followed by the continent and biotope ids,
    // and that same biotope is then checked.
    runScript(QStringLiteral("insert into species_biotope values (%1, %2, %3, %4, %5, %6);"
                             "update biotope set checked = 1 where continent_id = %5 and biotope_id = %6;")
                  .arg(inside.kingdom)
                  .arg(inside.family)
                  .arg(inside.genus)
                  .arg(inside.species)
                  .arg(biotope[0], biotope[1]));

    // With the filter off the unlinked species is found. With it on, only species in checked
    // biotopes remain.
    engine->SetSpeciesFiltered(false);
    EXPECT_EQ(search(TfySearchView::Species, outside.latin).size(), 1u);
    engine->SetSpeciesFiltered(true);
    EXPECT_TRUE(search(TfySearchView::Species, outside.latin).empty());
    EXPECT_EQ(search(TfySearchView::Species, inside.latin).size(), 1u);
}

TEST_F(SearchEngineTest, StockOfTheCurrentTankOnly)
{
    const TKey fish = speciesAt(0);
    // The same species is stocked in two tanks, yet only the current tank's stock may be returned.
    const int other = newTank(QStringLiteral("Keller"));
    const int here = addStock(tankId, fish);
    addStock(other, fish);

    const auto hits = search(TfySearchView::Stock, fish.latin);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().Kind, TfySearchKind::Stock);
    EXPECT_EQ(hits.front().TankId, tankId);
    EXPECT_EQ(hits.front().StockId, here);
    EXPECT_EQ(hits.front().SpeciesId, fish.species);
    EXPECT_EQ(hits.front().GenusId, fish.genus);
    EXPECT_EQ(hits.front().Title, fish.latin);

    // Changing the current tank changes the result without rebuilding the engine.
    TdmTanks::SetCurrentTankId(other);
    const auto there = search(TfySearchView::Stock, fish.latin);
    ASSERT_EQ(there.size(), 1u);
    EXPECT_EQ(there.front().TankId, other);
    EXPECT_NE(there.front().StockId, here);
}

TEST_F(SearchEngineTest, EventsWithDateTypePictureAndTitle)
{
    const int other = newTank(QStringLiteral("Keller"));
    // Two events of type 4 and one of type 3. The one in the other tank must not appear, although
    // its comment matches.
    const int cleaning = addEvent(4, QDate(2024, 5, 2), QStringLiteral("Eheim ausgewaschen"));
    addEvent(4, QDate(2024, 5, 3), QStringLiteral("Eheim im Keller"), QString(), other);
    const int own = addEvent(3, QDate(2024, 5, 4), QStringLiteral("Eheim tropft"), QStringLiteral("Leck"));

    const auto hits = search(TfySearchView::Event, QStringLiteral("eheim"));
    ASSERT_EQ(hits.size(), 2u);
    // Hits come newest first, by event date.
    EXPECT_EQ(hits[0].EventId, own) << "newest first";
    EXPECT_EQ(hits[0].Title, QStringLiteral("Leck"));
    EXPECT_EQ(hits[0].ImageIndex, 5);
    EXPECT_EQ(hits[1].Kind, TfySearchKind::Event);
    EXPECT_EQ(hits[1].EventId, cleaning);
    EXPECT_EQ(hits[1].EventTypeId, 4);
    EXPECT_EQ(hits[1].Date, QDate(2024, 5, 2));
    // An event without its own title shows its type's program text instead, while an event with a
    // title shows that title.
    EXPECT_EQ(hits[1].Title, QStringLiteral("T5104")) << "the type's program text";
    EXPECT_EQ(hits[1].ImageIndex, 6);
}

TEST(SearchEventTitle, OnlyWholeNumbersFrom5001AreProgramTexts)
{
    TTextsAndMessages texts;
    // Only whole numbers of 5001 and above become program-text keys with a "T" prefix: "5001"
    // gives "T5001". "5000", "12", words and the empty string pass through unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"5001", "T5001"}, {"5104", "T5104"}, {"5000", "5000"}, {"12", "12"}, {"Leck", "Leck"}, {"", ""}};
    for (const auto &[stored, shown] : cases)
        EXPECT_EQ(TFinnSearchEngine::EventTitle(QString::fromLatin1(stored)), QString::fromLatin1(shown))
            << stored;
}

TEST_F(SearchEngineTest, TasksFollowTheTaskStateAndTheSixtyOneDays)
{
    // Due dates lie 30 and 31 days before and after today. Only the two at ±30 are expected, a
    // window of 61 days counting today.
    const int open = addTask(QStringLiteral("Filter reinigen"), today().addDays(30));
    const int done = addTask(QStringLiteral("Filter kaufen"), today().addDays(-30), true);
    addTask(QStringLiteral("Filter alt"), today().addDays(-31));
    addTask(QStringLiteral("Filter neu"), today().addDays(31));

    struct Case
    {
        int state;
        std::vector<int> ids;
    };
    // State 2 shows both tasks, 1 only the open one and 0 only the done one. The expected order
    // lists the earlier-due task first.
    const Case cases[] = {{2, {done, open}}, {1, {open}}, {0, {done}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        engine->SetTaskState(c.state);
        std::vector<int> ids;
        for (const TfySearchResult &r : search(TfySearchView::Task, QStringLiteral("filter"))) {
            EXPECT_EQ(r.Kind, TfySearchKind::Task);
            EXPECT_EQ(r.ImageIndex, 2);
            ids.push_back(r.TaskId);
        }
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(SearchEngineTest, ContactsByNameAndAddressOnlyWhenAsked)
{
    TContact c;
    c.FirstName = QStringLiteral("Anna");
    c.LastName = QStringLiteral("Berg");
    c.City = QStringLiteral("Zwickau");
    c.Phone = QStringLiteral("0375 1234");
    const int id = market->NewContact(c);

    // The lower-cased last name finds the contact, whose title is the first and last name joined
    // with a space.
    const auto byName = search(TfySearchView::Contact, QStringLiteral("berg"));
    ASSERT_EQ(byName.size(), 1u);
    EXPECT_EQ(byName.front().Kind, TfySearchKind::Contact);
    EXPECT_EQ(byName.front().ContactId, id);
    EXPECT_EQ(byName.front().Title, QStringLiteral("Anna Berg"));
    EXPECT_EQ(byName.front().ImageIndex, 1);

    // The city is searched only with the Address flag. The phone number is not part of Address and
    // needs the Phone flag.
    EXPECT_TRUE(search(TfySearchView::Contact, QStringLiteral("Zwickau")).empty());
    EXPECT_EQ(search(TfySearchView::Contact, QStringLiteral("Zwickau"), TfySearchFlag::Address).size(), 1u);
    EXPECT_TRUE(search(TfySearchView::Contact, QStringLiteral("1234"), TfySearchFlag::Address).empty());
    EXPECT_EQ(search(TfySearchView::Contact, QStringLiteral("1234"), TfySearchFlag::Phone).size(), 1u);
}

TEST_F(SearchEngineTest, ExpensesInRangeAndAccountingFilter)
{
    // One positive, one negative and one zero amount inside the range, plus one entry after the
    // range ends.
    const int income = market->NewExpenses(QDate(2024, 4, 10), QStringLiteral("Futter verkauft"), 12.5);
    const int spent = market->NewExpenses(QDate(2024, 4, 12), QStringLiteral("Futter gekauft"), -8);
    const int nothing = market->NewExpenses(QDate(2024, 4, 13), QStringLiteral("Futter geschenkt"), 0);
    market->NewExpenses(QDate(2024, 5, 1), QStringLiteral("Futter später"), -3);

    engine->SetExpensesRange(QDate(2024, 4, 1), QDate(2024, 4, 30));
    struct Case
    {
        TAccountingState state;
        std::vector<int> ids;
    };
    // All entries are listed latest first. The zero amount counts as an expense, not as income.
    const Case cases[] = {
        {asAll, {nothing, spent, income}}, {asIncome, {income}}, {asExpenses, {nothing, spent}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.state));
        engine->SetExpensesState(c.state);
        std::vector<int> ids;
        for (const TfySearchResult &r : search(TfySearchView::Expenses, QStringLiteral("futter")))
            ids.push_back(r.SellingId);
        EXPECT_EQ(ids, c.ids);
    }

    engine->SetExpensesState(asAll);
    const auto hits = search(TfySearchView::Expenses, QStringLiteral("verkauft"));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().Kind, TfySearchKind::Expenses);
    EXPECT_EQ(hits.front().Date, QDate(2024, 4, 10));
    EXPECT_EQ(hits.front().ImageIndex, 11);
    EXPECT_EQ(search(TfySearchView::Expenses, QStringLiteral("geschenkt")).front().ImageIndex, 10)
        << "an amount of 0 is shown as an expense";

    // An invalid start date acts as no lower bound. With the end moved out as well, all four
    // entries match.
    engine->SetExpensesRange(QDate(), QDate(2024, 12, 31)); // no range: from the zero date
    EXPECT_EQ(search(TfySearchView::Expenses, QStringLiteral("futter")).size(), 4u);
}

TEST_F(SearchEngineTest, CaseAndWholeWordFlags)
{
    addTask(QStringLiteral("Filterwatte tauschen"), today());
    addTask(QStringLiteral("Pumpe: Filter prüfen"), today());

    struct Case
    {
        const char *pattern;
        int flags;
        QStringList found;
    };
    // "Filterwatte" contains "filter" but not as a whole word. "Pumpe:" still counts as the word
    // "pumpe", so punctuation ends a word. Combining WholeWords with CaseSensitive and a
    // lower-case pattern finds nothing.
    const Case cases[] = {
        {"filter", 0, {QStringLiteral("Filterwatte tauschen"), QStringLiteral("Pumpe: Filter prüfen")}},
        {"filter", TfySearchFlag::CaseSensitive, {}},
        {"Filter",
         TfySearchFlag::CaseSensitive,
         {QStringLiteral("Filterwatte tauschen"), QStringLiteral("Pumpe: Filter prüfen")}},
        {"filter", TfySearchFlag::WholeWords, {QStringLiteral("Pumpe: Filter prüfen")}},
        {"pumpe", TfySearchFlag::WholeWords, {QStringLiteral("Pumpe: Filter prüfen")}},
        {"filter", TfySearchFlag::WholeWords | TfySearchFlag::CaseSensitive, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " flags " + std::to_string(c.flags));
        EXPECT_EQ(titles(search(TfySearchView::Task, QString::fromUtf8(c.pattern), c.flags)), c.found);
    }
}

TEST_F(SearchEngineTest, SqlCharactersAreSearchedLiterallyAndChangeNothing)
{
    // The task text holds %, _ and quotes, and the expense text holds %. These are the only
    // records a literal match could find.
    addTask(QStringLiteral("50% Wasser_wechsel 'heute'"), today());
    addTask(QStringLiteral("Wasserwechsel"), today());
    market->NewExpenses(QDate::currentDate(), QStringLiteral("10% Rabatt"), 5);
    engine->SetExpensesRange(QDate(), QDate::currentDate());
    const int tasksBefore = count(QStringLiteral("select count(*) from tasks"));

    const char *const patterns[] = {"%", "_", "'", "'heute'", "%' or '1'='1", "Wasser%", "\\", "\"; --"};
    for (const char *pattern : patterns) {
        SCOPED_TRACE(pattern);
        const QString text = QString::fromUtf8(pattern);
        QStringList expected;
        // The expected set comes from a plain substring test. "Wasser%" is not contained in the
        // text, so it finds nothing, which shows % is not a wildcard. "'heute'" is contained, so
        // it finds the task.
        if (QStringLiteral("50% Wasser_wechsel 'heute'").contains(text))
            expected << QStringLiteral("50% Wasser_wechsel 'heute'");
        EXPECT_EQ(titles(search(TfySearchView::Task, text)), expected);
        // "%" is the only pattern contained in the expense text "10% Rabatt", so only it finds the
        // expense.
        EXPECT_EQ(search(TfySearchView::Expenses, text).size(), text == QStringLiteral("%") ? 1u : 0u);
        for (int view :
             {TfySearchView::Species, TfySearchView::Stock, TfySearchView::Event, TfySearchView::Contact})
            EXPECT_TRUE(search(view, text).empty()) << view;
    }
    // An unchanged task count shows that none of the patterns changed data.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tasks")), tasksBefore);
}

TEST_F(SearchEngineTest, NothingFoundAndViewsWithoutSearch)
{
    addTask(QStringLiteral("Filter reinigen"), today());
    EXPECT_TRUE(search(TfySearchView::Task, QStringLiteral("Kescher")).empty());
    // The Statistic and None views, and an unknown view value such as 42, return an empty list.
    EXPECT_TRUE(search(TfySearchView::Statistic, QStringLiteral("Filter")).empty());
    EXPECT_TRUE(search(TfySearchView::None, QStringLiteral("Filter")).empty());
    EXPECT_TRUE(search(42, QStringLiteral("Filter")).empty());
}
