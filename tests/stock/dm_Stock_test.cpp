/*
 * Tests the stock data module against a real test database: increases, decreases, corrections,
 * refusals, the stock tree, restores, moves between tanks, dialog lists and locking. Each stock
 * entry is a chain of versions linked by prev_stock_id and next_stock_id, and each version owns
 * one event and its per (sex, quality) detail rows. The fixture creates two tanks and picks two
 * species of kingdom 1. The change helper writes one committed version, and the tests compare
 * GetStockCounts with the sum of the details along the chain. Program texts come back as "T<id>",
 * so error and title checks compare text ids.
 */
#include "db/fy_DbError.h"
#include "fy_TestDatabase.h"
#include "stock/dm_Stock.h"
#include "texts/fy_ProgramTexts.h"

#include <map>

namespace {
// Three dates in ascending order, so the tests can order changes in time. kDay2 carries an evening
// time, which lets a test check that the diary keeps only the date.
const QDateTime kDay1(QDate(2024, 3, 1), QTime(9, 30));
const QDateTime kDay2(QDate(2024, 3, 5), QTime(18, 0));
const QDateTime kDay3(QDate(2024, 3, 9), QTime(12, 0));

// Composite key of a species, read from the species table by the species helper.
struct TSpecies
{
    int kingdom = 0, family = 0, genus = 0, species = 0;
};

/// Counts per (sex, quality).
using TCounts = std::map<std::pair<int, int>, int>;
} // namespace

class StockTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Both providers render a text id n as "T<n>", so assertions can compare the id behind any
        // text. The second provider ignores its arguments.
        RegisterProgramTextProviders(
            [](int n) {
                return QStringLiteral("T%1").arg(n);
            },
            [](int n, const QVariantList &) {
                return QStringLiteral("T%1").arg(n);
            });
        // Created after the text providers are registered and reset before they are unregistered
        // in TearDown.
        dm = std::make_unique<TdmStock>(*connection);
        // newTank finds the id by title, so the two tanks need different titles.
        tankA = newTank(QStringLiteral("Wohnzimmer"));
        tankB = newTank(QStringLiteral("Keller"));
        // The first two species of kingdom 1 in key order, so fish and otherFish are different
        // species of the same kingdom.
        fish = species(1, 0);
        otherFish = species(1, 1);
    }
    void TearDown() override
    {
        dm.reset();
        UnregisterProgramTextProviders();
        DatabaseTest::TearDown();
    }

    int newTank(const QString &title)
    {
        // Inserts through the vw_tanks view and then reads the new tank_id back from tanks by its
        // title.
        runScript(QStringLiteral("insert into vw_tanks (title_id_txt) values ('%1');").arg(title));
        return scalar(QStringLiteral("select tank_id from tanks where title_id_txt = '%1'").arg(title))
            .toInt();
    }
    TSpecies species(int kingdom, int skip)
    {
        // Joins the four key parts into one comma string, so a single scalar query returns the
        // whole composite key.
        const QString key =
            scalar(QStringLiteral("select first 1 skip %1 kingdom_id || ',' || family_id || ',' || "
                                  "genus_id || ',' || species_id from species where kingdom_id = %2 "
                                  "order by family_id, genus_id, species_id")
                       .arg(skip)
                       .arg(kingdom))
                .toString();
        const QStringList parts = key.split(QLatin1Char(','));
        // A missing or malformed row fails here. The returned key then holds zeros, which later
        // calls would reject.
        EXPECT_EQ(parts.size(), 4) << key.toStdString();
        return {
            parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt(), parts.value(3).toInt()};
    }

    /// One committed change: a new version with a detail per (sex, quality, delta).
    TNewStock change(int tank,
                     const TSpecies &s,
                     int type,
                     const QDateTime &when,
                     const std::vector<std::tuple<int, int, int>> &details,
                     int reason = 1)
    {
        // If NewStock or a detail insert throws, the guard is never committed, and
        // RefusedChangesLeaveEverythingAsItWas expects trStock to be inactive afterwards.
        TfyTransactionGuard guard(dm->trStock);
        // The 12.5 and the comment are fixed values. Only tank, type, species, reason and date
        // vary between callers.
        const TNewStock made = dm->NewStock(dm->trStock,
                                            tank,
                                            type,
                                            s.kingdom,
                                            s.family,
                                            s.genus,
                                            s.species,
                                            0,
                                            reason,
                                            when,
                                            12.5,
                                            QString(),
                                            QStringLiteral("Kommentar"));
        // Each detail carries its signed delta, so a decrease passes negative numbers such as {1,
        // 1, -2}.
        for (const auto &[sex, quality, delta] : details)
            dm->InsertStockDetail(dm->trStock, made.StockId, tank, made.EventId, sex, delta, 3, quality);
        guard.commit();
        return made;
    }

    TCounts counts(int tank, int stockId)
    {
        TCounts result;
        // Passing 0 as the last argument returns the counts of every quality; the result is keyed
        // by (sex, quality).
        for (const TStockCount &c : dm->GetStockCounts(tank, stockId, 0))
            result[{c.SexId, c.QualityId}] = c.Count;
        return result;
    }
    /// The same counts as the sum of every detail recorded along the entry's chain.
    TCounts sumOfChanges(int tank, int stockId)
    {
        TCounts result;
        // Walks the version chain backwards through prev_stock_id until the first version, whose
        // prev_stock_id is null and reads as 0. Example for v2 of the first test: v2 adds
        // (1,1,-1), v1 adds (1,1,6) and (2,1,3), giving {(1,1):5, (2,1):3}.
        int cur = stockId;
        while (cur != 0) {
            // Each version's details are read in their own short transaction, committed before the
            // next scalar query.
            TfyTransaction t(*connection);
            t.start();
            TfyQuery q(*connection, t);
            q.setSql(QStringLiteral("select sex_id, quality_id, delta_cnt from stock_detail "
                                    "where tank_id = :t and stock_id = :s"));
            q.setParam(QStringLiteral("t"), tank);
            q.setParam(QStringLiteral("s"), cur);
            for (q.open(); !q.eof(); q.next())
                result[{q.field(0).toInt(), q.field(1).toInt()}] += q.field(2).toInt();
            q.close();
            t.commit();
            cur = scalar(QStringLiteral("select coalesce(prev_stock_id, 0) from stock where stock_id = %1")
                             .arg(cur))
                      .toInt();
        }
        // Removes sums that cancel to 0, such as +4 and -4 of one sex, so a fully removed sex and
        // quality leave no key.
        for (auto it = result.begin(); it != result.end();)
            it = it->second == 0 ? result.erase(it) : std::next(it);
        return result;
    }
    int count(const QString &sql) { return scalar(sql).toInt(); }

    std::unique_ptr<TdmStock> dm;
    // Set in SetUp; tankB stays without stock except in the move test.
    int tankA = 0, tankB = 0;
    TSpecies fish, otherFish;
};

TEST_F(StockTest, CountsEqualTheSumOfIncreasesDecreasesAndCorrections)
{
    // v1 adds 5 of sex 1 and 3 of sex 2, both quality 1.
    const TNewStock v1 = change(tankA, fish, 1, kDay1, {{1, 1, 5}, {2, 1, 3}});
    EXPECT_EQ(counts(tankA, v1.StockId), (TCounts{{{1, 1}, 5}, {{2, 1}, 3}}));

    // Correcting the increase: the event's details are replaced.
    dm->UpdateStock(0, v1.EventId, tankA, 0, 2, kDay1, 10, QStringLiteral("korrigiert"));
    // The old details of the event are removed before the corrected ones are inserted. Without
    // this step the new rows would add to the old ones.
    dm->DeleteStockDetail(v1.EventId, tankA, v1.StockId);
    dm->InsertStockDetail(dm->trStock, v1.StockId, tankA, v1.EventId, 1, 6, 3, 1);
    dm->InsertStockDetail(dm->trStock, v1.StockId, tankA, v1.EventId, 2, 3, 3, 1);
    // The event update, the detail replacement and the commit all run on trStock.
    dm->trStock.commit();

    // v2 subtracts 2 from (1,1) of the corrected 6, giving 4, while (2,1) stays at 3.
    const TNewStock v2 = change(tankA, fish, 2, kDay2, {{1, 1, -2}});
    EXPECT_EQ(
        scalar(QStringLiteral("select prev_stock_id from stock where stock_id = %1").arg(v2.StockId)).toInt(),
        v1.StockId);
    EXPECT_EQ(counts(tankA, v2.StockId), (TCounts{{{1, 1}, 4}, {{2, 1}, 3}}));

    // A correction keeps the change between its neighbours.
    try {
        // Moving the decrease to a day before v1's date is refused with text 167, because a
        // correction must stay between the neighbouring versions.
        dm->UpdateStock(v1.StockId, v2.EventId, tankA, 0, 4, kDay1.addDays(-1), 0, QString());
        ADD_FAILURE() << "moved before the increase";
    } catch (const TfyDbError &e) {
        EXPECT_EQ(TdmStock::StockErrorTextId(e), 167);
    }
    // The refused update leaves trStock open, so it is rolled back before the next correction
    // starts.
    dm->trStock.rollback();

    // Correcting the decrease.
    dm->UpdateStock(v1.StockId, v2.EventId, tankA, 0, 4, kDay2, 0, QString());
    // The decrease is replaced by -1, so (1,1) becomes 6 - 1 = 5.
    dm->DeleteStockDetail(v2.EventId, tankA, v2.StockId);
    dm->InsertStockDetail(dm->trStock, v2.StockId, tankA, v2.EventId, 1, -1, 3, 1);
    dm->trStock.commit();

    EXPECT_EQ(counts(tankA, v2.StockId), (TCounts{{{1, 1}, 5}, {{2, 1}, 3}}));
    // The stored counts of each version must equal the sum of the details along its chain.
    EXPECT_EQ(counts(tankA, v2.StockId), sumOfChanges(tankA, v2.StockId));
    EXPECT_EQ(counts(tankA, v1.StockId), sumOfChanges(tankA, v1.StockId));

    // Every change is an event of the diary, with its type and its date without time.
    EXPECT_EQ(count(QStringLiteral("select count(*) from vw_stock_events where tank_id = %1").arg(tankA)), 2);
    // The second event carries type 2, the type passed to change for v2.
    EXPECT_EQ(
        scalar(QStringLiteral("select type_id from vw_stock_events where event_id = %1").arg(v2.EventId))
            .toInt(),
        2);
    // created holds only the date, although kDay2 was given with 18:00.
    EXPECT_EQ(
        scalar(QStringLiteral("select created from events where event_id = %1").arg(v2.EventId)).toDate(),
        kDay2.date());
    // Details read back without sign: the event type says the direction.
    EXPECT_EQ(
        scalar(QStringLiteral("select cnt from vw_stock_events_detail where event_id = %1").arg(v2.EventId))
            .toInt(),
        1);
    // The history lists versions oldest first. TotalCount is the sum of all sexes after each
    // change: v1 holds 6 + 3 = 9, and v2 holds 9 - 1 = 8.
    const std::vector<TStockHistoryRec> history = dm->GetStockEvents(v2.StockId, tankA);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].EventId, v1.EventId);
    EXPECT_EQ(history[0].TotalCount, 9);
    EXPECT_EQ(history[0].ChangeId, 2);
    EXPECT_EQ(history[1].TotalCount, 8);
}

TEST_F(StockTest, RefusedChangesLeaveEverythingAsItWas)
{
    // The entry holds 5 of sex 1, quality 1, dated kDay2.
    const TNewStock v1 = change(tankA, fish, 1, kDay2, {{1, 1, 5}});
    // These totals are the baseline that each refused case must leave unchanged.
    const int versions = count(QStringLiteral("select count(*) from stock"));
    const int events = count(QStringLiteral("select count(*) from events"));

    // One refused change: the date, the single detail, and the text id that StockErrorTextId must
    // extract from the server error.
    struct Case
    {
        const char *what;
        QDateTime when;
        int sex, quality, delta, text;
    };
    // Subtracting 6 from 5 goes below zero, and sex 2 is not held, so both give 500. kDay1 lies
    // before v1's kDay2 and gives 167. Tomorrow gives 67. Quality 99 is not in the quality list
    // and gives 503.
    const Case cases[] = {
        {"below zero", kDay3, 1, 1, -6, 500},
        {"sex not held", kDay3, 2, 1, -1, 500},
        {"before the previous change", kDay1, 1, 1, -1, 167},
        {"in the future", QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)), 1, 1, -1, 67},
        {"no such quality", kDay3, 1, 99, 1, 503},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Reason 4 is used for each refused decrease. The type stays 2 (decrease) even for the
            // positive delta of the quality case.
            change(tankA, fish, 2, c.when, {{c.sex, c.quality, c.delta}}, 4);
            ADD_FAILURE() << "accepted";
        } catch (const TfyDbError &e) {
            EXPECT_EQ(TdmStock::StockErrorTextId(e), c.text) << e.serverMessage().toStdString();
        }
        // A refusal must end the transaction and leave no version, no event and no changed counts
        // behind.
        EXPECT_FALSE(dm->trStock.active());
        EXPECT_EQ(count(QStringLiteral("select count(*) from stock")), versions);
        EXPECT_EQ(count(QStringLiteral("select count(*) from events")), events);
        EXPECT_EQ(counts(tankA, v1.StockId), (TCounts{{{1, 1}, 5}}));
    }
}

TEST_F(StockTest, TreeLayersCountAndHideEmptyEntries)
{
    // fish gets 2 of (1,1) and 1 of (4,2); otherFish gets 4 of (3,1). Kingdom 1 therefore totals 7
    // over two species.
    change(tankA, fish, 1, kDay1, {{1, 1, 2}, {4, 2, 1}});
    const TNewStock other = change(tankA, otherFish, 1, kDay1, {{3, 1, 4}});

    // Every kingdom stands under the tank, an empty one with 0, so the first animal has a place.
    const int kingdomCount = count(QStringLiteral("select count(*) from kingdom"));
    // At least three kingdoms are needed so the test can show that kingdoms without stock are
    // still listed.
    ASSERT_GE(kingdomCount, 3);
    // -1 asks for the root layer, which is the tank node itself with KingdomId -1. Its ChildCount
    // counts every kingdom, empty ones included.
    const std::vector<rStockData> root = dm->GetSpecList(tankA, -1);
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(root[0].KingdomId, -1);
    EXPECT_EQ(root[0].Title, QStringLiteral("Wohnzimmer"));
    EXPECT_EQ(root[0].ChildCount, kingdomCount);
    // The stored procedure sp_getstocktree reports root_childcount 1 for the same call, which
    // differs from the ChildCount that GetSpecList returns.
    EXPECT_EQ(
        scalar(QStringLiteral("select root_childcount from sp_getstocktree(%1, -1)").arg(tankA)).toInt(), 1);

    // 0 asks for the kingdom layer, with kingdom 1 listed first.
    const std::vector<rStockData> kingdoms = dm->GetSpecList(tankA, 0);
    ASSERT_EQ(int(kingdoms.size()), kingdomCount);
    EXPECT_EQ(kingdoms[0].KingdomId, 1);
    EXPECT_EQ(kingdoms[0].ChildCount, 2);
    EXPECT_EQ(kingdoms[0].Count, 7);
    // The kingdom title is the program text of its title_id, rendered as "T<id>" by the fixture's
    // provider.
    EXPECT_EQ(kingdoms[0].Title,
              QStringLiteral("T%1").arg(
                  count(QStringLiteral("select title_id from kingdom where kingdom_id = 1"))));
    for (size_t i = 1; i < kingdoms.size(); ++i) {
        EXPECT_EQ(kingdoms[i].ChildCount, 0);
        EXPECT_EQ(kingdoms[i].Count, 0);
    }

    // 1 asks for the entries of kingdom 1, one per species in stock.
    EXPECT_EQ(dm->GetSpecList(tankA, 1).size(), 2u);
    // All taken away: the entry leaves the tree, its history stays.
    const TNewStock gone = change(tankA, otherFish, 2, kDay2, {{3, 1, -4}}, 6);
    // After otherFish goes down to 0, only fish's entry remains: 2 + 1 = 3 animals, and kingdom 1
    // has a single child.
    const std::vector<rStockData> entries = dm->GetSpecList(tankA, 1);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Count, 3);
    EXPECT_EQ(entries[0].SpeciesId, fish.species);
    EXPECT_EQ(dm->GetSpecList(tankA, 0)[0].ChildCount, 1);
    // The emptied entry keeps both its versions in the history.
    EXPECT_EQ(dm->GetStockEvents(gone.StockId, tankA).size(), 2u);
    // A tank without stock: its kingdoms, all empty.
    const std::vector<rStockData> emptyKingdoms = dm->GetSpecList(tankB, 0);
    EXPECT_EQ(int(emptyKingdoms.size()), kingdomCount);
    EXPECT_TRUE(std::all_of(emptyKingdoms.begin(), emptyKingdoms.end(), [](const rStockData &k) {
        return k.Count == 0 && k.ChildCount == 0;
    }));
    // The root of a tank without stock still lists every kingdom, with a total of 0.
    EXPECT_EQ(dm->GetSpecList(tankB, -1)[0].ChildCount, kingdomCount);
    EXPECT_EQ(dm->GetSpecList(tankB, -1)[0].Count, 0);
    (void)other;
}

TEST_F(StockTest, RestoringRemovesTheNewestVersionAndKeepsTheArticle)
{
    // v1 holds 5, and v2 takes away 2 with reason 5, leaving 3.
    const TNewStock v1 = change(tankA, fish, 1, kDay1, {{1, 1, 5}});
    const TNewStock v2 = change(tankA, fish, 2, kDay2, {{1, 1, -2}}, 5);
    // The article is created with the first version and carried to each later version, so both
    // versions return the same id.
    const int article = dm->GetStockArticle(tankA, v1.StockId, dm->trStock);
    EXPECT_GT(article, 0);
    EXPECT_EQ(dm->GetStockArticle(tankA, v2.StockId, dm->trStock), article); // carried to the new version

    try {
        // Only the newest version may be removed; deleting v1 while v2 exists gives 502.
        dm->DeleteStock(tankA, v1.StockId);
        ADD_FAILURE() << "an older version was removed";
    } catch (const TfyDbError &e) {
        EXPECT_EQ(TdmStock::StockErrorTextId(e), 502);
    }
    // Removing v2 makes v1 the newest again: its next_stock_id is cleared, v2's event is deleted
    // and the counts return to 5.
    dm->DeleteStock(tankA, v2.StockId);
    EXPECT_EQ(count(QStringLiteral("select count(*) from stock where next_stock_id is null and stock_id = %1")
                        .arg(v1.StockId)),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from events where event_id = %1").arg(v2.EventId)), 0);
    EXPECT_EQ(counts(tankA, v1.StockId), (TCounts{{{1, 1}, 5}}));
    // The article stays while any version of the entry remains.
    EXPECT_EQ(count(QStringLiteral("select count(*) from article where article_id = %1").arg(article)), 1);

    // A change after the restore continues from the restored version.
    const TNewStock v3 = change(tankA, fish, 1, kDay3, {{1, 1, 1}});
    // v3 chains onto the restored v1, so 5 + 1 = 6.
    EXPECT_EQ(counts(tankA, v3.StockId), (TCounts{{{1, 1}, 6}}));
    dm->DeleteStock(tankA, v3.StockId);
    // Once the last version is removed, the article is deleted with it.
    dm->DeleteStock(tankA, v1.StockId);
    EXPECT_EQ(count(QStringLiteral("select count(*) from article where article_id = %1").arg(article)), 0);
}

TEST_F(StockTest, MovingAllQualitiesKeepsThemAndIsUndoneOnBothSides)
{
    // The source tank holds (1,1):3, (1,2):2 and (2,1):1.
    change(tankA, fish, 1, kDay1, {{1, 1, 3}, {1, 2, 2}, {2, 1, 1}});
    // Both halves of the move are written on one trStock transaction under one guard, so either
    // both are committed or neither is.
    TfyTransactionGuard guard(dm->trStock);
    const TNewStock out = dm->NewStock(dm->trStock,
                                       tankA,
                                       2,
                                       fish.kingdom,
                                       fish.family,
                                       fish.genus,
                                       fish.species,
                                       0,
                                       kMoveReasonId,
                                       kDay2,
                                       0,
                                       QString(),
                                       QString());
    // The leaving half subtracts each (sex, quality) separately.
    dm->InsertStockDetail(dm->trStock, out.StockId, tankA, out.EventId, 1, -3, 0, 1);
    dm->InsertStockDetail(dm->trStock, out.StockId, tankA, out.EventId, 1, -2, 0, 2);
    dm->InsertStockDetail(dm->trStock, out.StockId, tankA, out.EventId, 2, -1, 0, 1);
    const TNewStock in = dm->NewStock(dm->trStock,
                                      tankB,
                                      1,
                                      fish.kingdom,
                                      fish.family,
                                      fish.genus,
                                      fish.species,
                                      0,
                                      kMoveReasonId,
                                      kDay2,
                                      0,
                                      QString(),
                                      QString());
    // The arriving half gives one total per sex with kAllQualities, 5 = 3 + 2 for sex 1 and 1 for
    // sex 2. The check below expects the source's qualities to be restored in tankB.
    dm->InsertStockDetail(dm->trStock, in.StockId, tankB, in.EventId, 1, 5, 0, kAllQualities);
    dm->InsertStockDetail(dm->trStock, in.StockId, tankB, in.EventId, 2, 1, 0, kAllQualities);
    guard.commit();

    EXPECT_EQ(counts(tankB, in.StockId), (TCounts{{{1, 1}, 3}, {{1, 2}, 2}, {{2, 1}, 1}}));
    // The source version now holds nothing.
    EXPECT_EQ(counts(tankA, out.StockId), TCounts{});

    // Undoing either half undoes the move: the animals are never counted in both tanks.
    dm->DeleteStock(tankA, out.StockId);
    // Deleting the leaving half also removes every stock row of tankB, so the arriving half goes
    // with it.
    EXPECT_EQ(count(QStringLiteral("select count(*) from stock where tank_id = %1").arg(tankB)), 0);
    // The newest version left in tankA is read back and must again hold the original counts.
    const int back = count(
        QStringLiteral("select stock_id from stock where tank_id = %1 and next_stock_id is null").arg(tankA));
    EXPECT_EQ(counts(tankA, back), (TCounts{{{1, 1}, 3}, {{1, 2}, 2}, {{2, 1}, 1}}));
}

TEST_F(StockTest, ListsOfTheDialogs)
{
    const TStockItemList qualities = dm->GetQualityList();
    // The fixture database has seven qualities, and the first is listed with id 1 and text id
    // 5131.
    ASSERT_EQ(qualities.size(), 7u);
    EXPECT_EQ(qualities[0].text, QStringLiteral("T5131"));
    EXPECT_EQ(qualities[0].id, 1);

    auto ids = [](const TStockItemList &list) {
        std::vector<int> result;
        for (const TStockItem &i : list)
            result.push_back(i.id);
        return result;
    };
    // The list offered depends on the argument: 0 gives 1, 2, 3, 8, 9 and 1 gives 4, 5, 6, 8, 9,
    // so only 8 and 9 are in both.
    EXPECT_EQ(ids(dm->GetChangeTypeList(0)), (std::vector<int>{1, 2, 3, 8, 9}));
    EXPECT_EQ(ids(dm->GetChangeTypeList(1)), (std::vector<int>{4, 5, 6, 8, 9}));
    EXPECT_EQ(dm->GetChangeTypeList(0)[0].text, QStringLiteral("T5121"));

    const TNewStock v = change(tankA, fish, 1, kDay1, {{1, 3, 2}, {2, 5, 1}});
    // Lists only the qualities the version holds, in id order.
    EXPECT_EQ(ids(dm->GetStockQualityList(v.StockId, tankA)), (std::vector<int>{3, 5}));
    // A quality id limits the counts to that quality, while kAllQualities returns both rows.
    EXPECT_EQ(dm->GetStockCounts(tankA, v.StockId, 5).size(), 1u);
    // The summary has one row per sex. For sex 2 of this species the expected title id is 82.
    const std::vector<TStockSummary> summary = dm->GetStockSummary(tankA, v.StockId);
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[1].SexId, 2);
    EXPECT_EQ(summary[1].TitleId, 82);
    EXPECT_EQ(summary[1].Count, 1);
    EXPECT_EQ(dm->GetStockCounts(tankA, v.StockId, kAllQualities).size(), 2u);

    const QString latin =
        scalar(QStringLiteral("select latin from species where kingdom_id = %1 and family_id = %2 "
                              "and genus_id = %3 and species_id = %4")
                   .arg(fish.kingdom)
                   .arg(fish.family)
                   .arg(fish.genus)
                   .arg(fish.species))
            .toString();
    // Search matches the lowercased latin name in tankA with mode 0. With mode 1 it finds nothing,
    // and with mode 2 the three-letter prefix finds nothing either.
    const std::vector<rStockData> hits = dm->SearchStock(latin.toLower(), tankA, 0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].StockId, v.StockId);
    EXPECT_EQ(hits[0].Latin, latin);
    EXPECT_EQ(dm->SearchStock(latin.toLower(), tankA, 1).size(), 0u);
    EXPECT_EQ(dm->SearchStock(latin.left(3), tankA, 2).size(), 0u);
    // tankB holds no stock, so the name finds nothing there.
    EXPECT_EQ(dm->SearchStock(latin, tankB, 0).size(), 0u);

    rStockData found;
    // Fills found with the entry of the given species and returns false when the tank holds none.
    ASSERT_TRUE(dm->FindStockForSpecies(tankA, fish.kingdom, fish.family, fish.genus, fish.species, found));
    EXPECT_EQ(found.StockId, v.StockId);
    EXPECT_FALSE(dm->FindStockForSpecies(tankB, fish.kingdom, fish.family, fish.genus, fish.species, found));

    // SexTitleId maps its two arguments to a text id: (1,1) gives 81, (3,3) gives 83, (2,1) gives
    // 196 and (2,4) gives 84.
    EXPECT_EQ(TdmStock::SexTitleId(1, 1), 81);
    EXPECT_EQ(TdmStock::SexTitleId(3, 3), 83);
    EXPECT_EQ(TdmStock::SexTitleId(2, 1), 196);
    EXPECT_EQ(TdmStock::SexTitleId(2, 4), 84);
}

TEST_F(StockTest, ASpeciesInStockCannotBeDeletedButGoesWithTheTank)
{
    change(tankA, fish, 1, kDay1, {{1, 1, 2}});
    const QString deleteSpecies =
        QStringLiteral("delete from species where kingdom_id = %1 and family_id = %2 and "
                       "genus_id = %3 and species_id = %4;")
            .arg(fish.kingdom)
            .arg(fish.family)
            .arg(fish.genus)
            .arg(fish.species);
    // A species that has stock is protected by the STOCK_SPECIES constraint.
    try {
        runScript(deleteSpecies);
        ADD_FAILURE() << "deleted";
    } catch (const TfyError &e) {
        EXPECT_TRUE(IsConstraintError(e, QStringLiteral("STOCK_SPECIES"))) << e.text().toStdString();
    }
    const int articles = count(QStringLiteral("select count(*) from article"));
    // Deleting the tank removes its stock versions, events and details, and three articles: the
    // tank's, the event's and the entry's.
    runScript(QStringLiteral("delete from tanks where tank_id = %1;").arg(tankA));
    EXPECT_EQ(count(QStringLiteral("select count(*) from stock")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from events")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from stock_detail")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from article")), articles - 3); // tank, event, entry
    // Once the tank is gone, the species can be deleted.
    runScript(deleteSpecies);
}

TEST_F(StockTest, AnEntryAnotherTransactionChangesIsRefusedWithTheLockText)
{
    const TNewStock v1 = change(tankA, fish, 1, kDay1, {{1, 1, 5}});
    // A second module on the same connection has its own trStock, so its uncommitted version
    // conflicts with the fixture's module.
    TdmStock other(*connection);
    other.NewStock(other.trStock,
                   tankA,
                   2,
                   fish.kingdom,
                   fish.family,
                   fish.genus,
                   fish.species,
                   0,
                   4,
                   kDay2,
                   0,
                   QString(),
                   QString()); // holds the entry, not committed

    try {
        // The second writer fails with a lock conflict, and its text begins with text id 400.
        change(tankA, fish, 2, kDay3, {{1, 1, -1}}, 4);
        ADD_FAILURE() << "accepted";
    } catch (const TfyDbError &e) {
        EXPECT_EQ(e.errorCode(), FbCode::LockConflict);
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("T400"))) << e.text().toStdString();
    }
    // Rolling back the other transaction leaves only v1 and its counts.
    other.trStock.rollback();
    EXPECT_EQ(count(QStringLiteral("select count(*) from stock")), 1);
    EXPECT_EQ(counts(tankA, v1.StockId), (TCounts{{{1, 1}, 5}}));
}
