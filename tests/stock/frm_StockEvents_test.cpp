// The history of a stock entry over a real database: a line per change, its counts per sex and
// quality read when the line opens, and read again while a change has none.

#include "core/fy_AppMsg.h"
#include "db/fy_GlobalVars.h"
#include "events/dm_Event.h"
#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"
#include "settings/fy_Config.h"
#include "stock/dm_Stock.h"
#include "stock/frm_StockEvents.h"

#include <QTreeView>

// Checks the history window of one stock entry against the test database. SetUp adds a tank and
// picks the kingdom-1 species with the lowest species_id. change() commits one stock change
// together with its detail rows. open() builds the window for an entry, passing a detail reader
// that counts its calls in detailReads, and the tests inspect the window's model. change() and
// open() depend on the tank and key that SetUp creates, and TearDown releases both data modules
// before the base fixture tears down the connection they were built on.
class StockHistoryTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first because it provides the connection that runScript, scalar and
        // both data modules use.
        DatabaseTest::SetUp();
        // Windows translate themselves into the current language and keep their placement.
        if (!GlobalVarNames().NameExists(GUILANG_ID))
            GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
        // The settings root is fixed so that window settings are read from and written to one
        // known place.
        Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        stock = std::make_unique<TdmStock>(*connection);
        events = std::make_unique<TdmEvent>(*connection);
        runScript(QStringLiteral("insert into vw_tanks (title_id_txt) values ('Becken');"));
        // max(tank_id) picks the tank just inserted, because it is the newest row.
        tank = scalar(QStringLiteral("select max(tank_id) from tanks")).toInt();
        // The four key parts are joined into one scalar and split again, so key[0..3] hold
        // kingdom, family, genus and species in that order.
        const QStringList ids =
            scalar(QStringLiteral("select first 1 kingdom_id || ',' || family_id || ',' || "
                                  "genus_id || ',' || species_id from species where "
                                  "kingdom_id = 1 order by species_id"))
                .toString()
                .split(QLatin1Char(','));
        for (const QString &id : ids)
            key.push_back(id.toInt());
    }
    void TearDown() override
    {
        // Both data modules are released before the base TearDown, since each was built on the
        // connection that the base fixture owns.
        events.reset();
        stock.reset();
        DatabaseTest::TearDown();
    }

    /// One committed change: details are (sex, quality, signed count).
    TNewStock change(const QDate &day, const std::vector<std::array<int, 3>> &details)
    {
        // The direction comes from the first detail's sign, and an empty list counts as an
        // increase: {{1,1,-2}} gives false, so 2 and 6 are passed instead of 1 and 1.
        const bool increase = details.empty() || details.front()[2] > 0;
        // The change and all its detail rows go into one transaction, committed only after the
        // last detail is written.
        TfyTransactionGuard guard(stock->trStock);
        const TNewStock made = stock->NewStock(stock->trStock,
                                               tank,
                                               increase ? 1 : 2,
                                               key[0],
                                               key[1],
                                               key[2],
                                               key[3],
                                               0,
                                               increase ? 1 : 6,
                                               day.startOfDay(),
                                               12.5,
                                               QString(),
                                               QStringLiteral("Notiz"));
        // Each detail is stored with its signed count as given, and 3 is passed for every row.
        for (const auto &[sex, quality, count] : details)
            stock->InsertStockDetail(
                stock->trStock, made.StockId, tank, made.EventId, sex, count, 3, quality);
        guard.commit();
        return made;
    }

    std::unique_ptr<TfrmStockEvents> open(int stockId)
    {
        // The reader counts each call before it delegates to the event module, so the tests can
        // see how often details were fetched from the database.
        auto *window = TfyForm::Create<TfrmStockEvents>(
            *stock,
            [this](int eventId) {
                ++detailReads;
                return events->GetStockEventDetails(eventId);
            },
            nullptr);
        // Freeing on close is turned off so that the returned unique_ptr alone deletes the window.
        window->SetFreeOnClose(false);
        // The window title is built from this record: tank 100 and this Latin name give
        // "T100:Paracheirodon innesi" in the first test.
        rStockData rec;
        rec.StockId = stockId;
        rec.TankId = tank;
        rec.KingdomId = key[0];
        rec.Latin = QStringLiteral("Paracheirodon innesi");
        window->LoadHistory(rec);
        return std::unique_ptr<TfrmStockEvents>(window);
    }

    // Reads a cell's display text; the default invalid parent addresses top-level lines.
    static QString text(const QAbstractItemModel &model, int row, int column, const QModelIndex &parent = {})
    {
        return model.index(row, column, parent).data().toString();
    }

    TfyNumberedTexts texts;
    std::unique_ptr<TdmStock> stock;
    std::unique_ptr<TdmEvent> events;
    int tank = 0;
    std::vector<int> key;
    // Counts calls of the detail reader over the whole test.
    int detailReads = 0;
};

// The first change adds 5 of sex 1 and 3 of sex 2, and the second takes 2 of sex 1 away; opening
// the later entry shows both changes in date order.
TEST_F(StockHistoryTest, EveryChangeIsALineWithItsCountsBelow)
{
    change(QDate(2024, 3, 1), {{{1, 1, 5}}, {{2, 1, 3}}});
    const TNewStock last = change(QDate(2024, 3, 9), {{{1, 1, -2}}});
    auto window = open(last.StockId);
    TfyStockHistoryModel &model = window->Model();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("T100:Paracheirodon innesi"));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(text(model, 0, TfyStockHistoryModel::colCreated), QStringLiteral("01.03.2024"));
    EXPECT_EQ(text(model, 1, TfyStockHistoryModel::colCreated), QStringLiteral("09.03.2024"));
    // A cost of 12.5 appears with a decimal comma and two places.
    EXPECT_EQ(text(model, 0, TfyStockHistoryModel::colCost), QStringLiteral("12,50"));
    EXPECT_EQ(text(model, 0, TfyStockHistoryModel::colComment), QStringLiteral("Notiz"));
    // A line reports children before anything has been fetched, which is what gives it an
    // expander.
    EXPECT_TRUE(model.hasChildren(model.index(0, 0)));

    // Opening a line reads its counts once: one line per sex and quality that changed.
    const QModelIndex first = model.index(0, 0);
    window->vtHistory->expand(first);
    model.fetchMore(first);
    ASSERT_EQ(model.rowCount(first), 2);
    EXPECT_EQ(text(model, 0, TfyStockHistoryModel::colDetails, first), QStringLiteral("T5131"));
    const QModelIndex second = model.index(1, 0);
    model.fetchMore(second);
    ASSERT_EQ(model.rowCount(second), 1);
    // As the database gives them: without sign, the line's picture tells the direction.
    EXPECT_EQ(text(model, 0, TfyStockHistoryModel::colCount, second), QStringLiteral("2"));
    // Once a line's counts are loaded, fetching that line again does not call the reader.
    const int reads = detailReads;
    model.fetchMore(first);
    EXPECT_EQ(detailReads, reads);
}

// A change committed with no detail rows.
TEST_F(StockHistoryTest, AChangeWithoutCountsIsReadAgainWhenOpened)
{
    const TNewStock made = change(QDate(2024, 3, 1), {});
    auto window = open(made.StockId);
    TfyStockHistoryModel &model = window->Model();
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex line = model.index(0, 0);
    model.fetchMore(line);
    EXPECT_EQ(model.rowCount(line), 0);
    // A line that fetched no rows stays fetchable, so each opening asks the database again.
    EXPECT_TRUE(model.canFetchMore(line));
    model.fetchMore(line);
    // Both fetches went to the reader.
    EXPECT_EQ(detailReads, 2);
}
