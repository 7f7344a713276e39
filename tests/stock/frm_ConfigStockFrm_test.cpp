// The stock change dialog over a real database: every kind writes one transaction or nothing, the
// checks refuse bad input at the field, and the main window hears of each change.

#include "../tanks/fy_TanksTestSupport.h"
#include "events/dm_Event.h"
#include "fy_FormTestSupport.h"
#include "species/dm_Species.h"
#include "species/frm_GetSpecies.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/dm_Stock.h"
#include "stock/fra_ConfigStockDecrease.h"
#include "stock/fra_ConfigStockDecreaseCorrection.h"
#include "stock/fra_ConfigStockIncrease.h"
#include "stock/fra_ConfigStockIncreaseCorrection.h"
#include "stock/fra_ConfigStockMigrate.h"
#include "stock/fra_ConfigStockRestore.h"
#include "stock/frm_ConfigStockFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <map>

namespace {
// Both dates are at midnight, because the dialogs set and read dates only.
const QDateTime kDay1(QDate(2024, 3, 1), QTime(0, 0));
const QDateTime kDay2(QDate(2024, 3, 5), QTime(0, 0));

/// Counts per (sex, quality).
using TCounts = std::map<std::pair<int, int>, int>;

// One call of the context's stock callback: the stock id and the kind passed with it.
struct TStockNotice
{
    int stockId;
    int kind;
    // The defaulted comparison lets whole notice lists be compared in one assertion.
    bool operator==(const TStockNotice &) const = default;
};
// One call of the context's event callback: the event id, its type and the kind passed with it.
struct TEventNotice
{
    int eventId;
    int typeId;
    int kind;
    bool operator==(const TEventNotice &) const = default;
};
// Lets googletest print notices readably when a comparison of notice lists fails.
void PrintTo(const TStockNotice &n, std::ostream *os)
{
    *os << "{stock " << n.stockId << ", kind " << n.kind << "}";
}
void PrintTo(const TEventNotice &n, std::ostream *os)
{
    *os << "{event " << n.eventId << ", type " << n.typeId << ", kind " << n.kind << "}";
}
} // namespace

class StockDialogTest : public TanksTest
{
protected:
    void SetUp() override
    {
        TanksTest::SetUp();
        stock = std::make_unique<TdmStock>(*connection);
        events = std::make_unique<TdmEvent>(*connection);
        species = std::make_unique<TdmSpecies>(*connection, *tr);
        // The context bundles the data modules with three callbacks. The first records stock
        // notices and keeps the last record, the second records event notices and the third counts
        // species refreshes.
        ctx = std::make_unique<TStockDialogContext>(
            TStockDialogContext{*stock,
                                *events,
                                *species,
                                *tanks,
                                nullptr,
                                [this](const rStockData &r, int kind) {
                                    stockNotices.push_back({r.StockId, kind});
                                    lastStock = r;
                                },
                                [this](const rEventData &r, int kind) {
                                    eventNotices.push_back({r.EventId, r.EventTypeId, kind});
                                },
                                [this] {
                                    ++speciesRefreshed;
                                }});
        tankA = newTank(QStringLiteral("Wohnzimmer"));
        tankB = newTank(QStringLiteral("Keller"));
        // The dialogs work on the current tank, which is tankA unless a test opens a record of
        // tankB.
        TdmTanks::SetCurrentTankId(tankA);
        // Picks the first species of kingdom 1 with species_id > 0 in key order, and reads key and
        // latin name as one comma string.
        const QStringList key =
            scalar(QStringLiteral("select first 1 kingdom_id || ',' || family_id || ',' || "
                                  "genus_id || ',' || species_id || ',' || latin from species "
                                  "where kingdom_id = 1 and species_id > 0 "
                                  "order by family_id, genus_id, species_id"))
                .toString()
                .split(QLatin1Char(','));
        // A latin name that contains a comma would split into more than five parts and fail here.
        ASSERT_EQ(key.size(), 5);
        fish.KingdomId = key[0].toInt();
        fish.FamilyId = key[1].toInt();
        fish.GenusId = key[2].toInt();
        fish.SpeciesId = key[3].toInt();
        fish.Latin = key[4];
        const TStockItemList qualities = stock->GetQualityList();
        ASSERT_GE(qualities.size(), 2u);
        // q1 and q2 are the first two qualities. An increase writes q1 by default and q2 when
        // generation index 1 is chosen.
        q1 = qualities[0];
        q2 = qualities[1];
    }
    void TearDown() override
    {
        // Hides a balloon left by a failed check, so it cannot leak into the next test.
        QToolTip::hideText();
        // Resets the objects in the reverse order of their creation in SetUp.
        ctx.reset();
        species.reset();
        events.reset();
        stock.reset();
        TanksTest::TearDown();
    }

    std::unique_ptr<TfrmConfigStockFrm> open(const rStockData &rec, int kind)
    {
        // The kind selects which frame the form shows and which change it writes.
        auto *form = TfyForm::Create<TfrmConfigStockFrm>(*ctx, rec, kind, 1020);
        // Keeps accept() from freeing the form, so the returned unique_ptr stays its only owner.
        form->SetFreeOnClose(false);
        form->show();
        return std::unique_ptr<TfrmConfigStockFrm>(form);
    }
    template <typename T> T &frame(TfrmConfigStockFrm &form)
    {
        // Fails the test when the form shows a frame of another class.
        auto *f = dynamic_cast<T *>(form.Frame());
        EXPECT_NE(f, nullptr);
        return *f;
    }
    bool pressOk(TfrmConfigStockFrm &form)
    {
        // Hides any earlier balloon first, so balloon() afterwards shows only what this accept
        // raised.
        QToolTip::hideText();
        form.accept();
        // The form's result is mrOk only when the change was written.
        return form.result() == mrOk;
    }
    QString balloon() const { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

    /// The kingdom node of the fish's kingdom in a tank (what an increase opens on).
    rStockData kingdomNode(int tank) const
    {
        rStockData rec;
        rec.TankId = tank;
        rec.KingdomId = fish.KingdomId;
        rec.ImageIndex = 1;
        return rec;
    }
    /// The current entry of the fish in a tank, as the stock tree holds it; StockId 0 when none.
    rStockData entry(int tank)
    {
        rStockData rec;
        rec.Latin = fish.Latin;
        // When the tank holds no entry of the fish, the kingdom node is used instead, as the tree
        // would offer it for an increase.
        if (!stock->FindStockForSpecies(
                tank, fish.KingdomId, fish.FamilyId, fish.GenusId, fish.SpeciesId, rec))
            rec = kingdomNode(tank);
        // Set again because the fallback replaces rec with a fresh kingdom node.
        rec.Latin = fish.Latin;
        return rec;
    }
    TCounts counts(int tank)
    {
        TCounts result;
        const rStockData rec = entry(tank);
        // No entry yields an empty map, which is what an emptied or restored-away entry compares
        // to.
        if (rec.StockId > 0)
            for (const TStockCount &c : stock->GetStockCounts(tank, rec.StockId, kAllQualities))
                result[{c.SexId, c.QualityId}] = c.Count;
        return result;
    }
    /// One committed change of the fish: details (sex, quality, delta).
    void
    change(int tank, int type, const QDateTime &when, const std::vector<std::tuple<int, int, int>> &details)
    {
        // One version with its details is committed together, the same way the first file's helper
        // does it.
        TfyTransactionGuard guard(stock->trStock);
        const TNewStock made = stock->NewStock(stock->trStock,
                                               tank,
                                               type,
                                               fish.KingdomId,
                                               fish.FamilyId,
                                               fish.GenusId,
                                               fish.SpeciesId,
                                               0,
                                               1,
                                               when,
                                               0,
                                               QString(),
                                               QString());
        for (const auto &[sex, quality, delta] : details)
            stock->InsertStockDetail(
                stock->trStock, made.StockId, tank, made.EventId, sex, delta, 0, quality);
        guard.commit();
    }
    int stockEvents(int tank)
    {
        // Counts the diary events of a tank, to show that refused dialogs wrote none.
        return count(QStringLiteral("select count(*) from vw_stock_events where tank_id = %1").arg(tank));
    }

    std::unique_ptr<TdmStock> stock;
    std::unique_ptr<TdmEvent> events;
    std::unique_ptr<TdmSpecies> species;
    std::unique_ptr<TStockDialogContext> ctx;
    int tankA = 0;
    int tankB = 0;
    rSpeciesData fish;
    TStockItem q1;
    TStockItem q2;
    std::vector<TStockNotice> stockNotices;
    std::vector<TEventNotice> eventNotices;
    // Last record received by the stock callback, used to check the species the dialog reported.
    rStockData lastStock;
    int speciesRefreshed = 0;
};

TEST_F(StockDialogTest, IncreaseOfATypedNewSpeciesChecksInputThenCreatesSpeciesAndEntry)
{
    auto form = open(kingdomNode(tankA), skIncrease);
    // An increase form has the title T73, and its first client entry is id 0 with text T80.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("T73"));
    auto &f = frame<TfraConfigStockIncrease>(*form);
    EXPECT_EQ(f.cmbSelectClient->itemData(0).toInt(), 0);
    EXPECT_EQ(f.cmbSelectClient->itemText(0), QStringLiteral("T80"));

    // Each check in order, nothing stored while one fails.
    EXPECT_FALSE(pressOk(*form));
    EXPECT_TRUE(balloon().contains(QStringLiteral("T66")));
    // The spaces around the name are trimmed; the created species is later found as "Testichthys
    // novus".
    f.edtSpecies->setText(QStringLiteral("  Testichthys novus "));
    // A future date is refused with T67.
    f.dpDate->setDate(QDate::currentDate().addDays(1));
    EXPECT_FALSE(pressOk(*form));
    EXPECT_TRUE(balloon().contains(QStringLiteral("T67")));
    // With no counts entered, the next check fails with T77.
    f.dpDate->setDate(QDate::currentDate());
    EXPECT_FALSE(pressOk(*form));
    EXPECT_TRUE(balloon().contains(QStringLiteral("T77")));
    EXPECT_EQ(stockEvents(tankA), 0);

    // A negative count is taken as its amount; a row with 0 writes nothing.
    f.setCellValue(0, TfraConfigStockIncrease::colCount, -3);
    EXPECT_EQ(f.cellValue(0, TfraConfigStockIncrease::colCount), 3);
    EXPECT_EQ(f.lbSum->text(), QStringLiteral("T594:3"));
    // Row 1 is sex 2. Its size is set along with its count.
    f.setCellValue(1, TfraConfigStockIncrease::colCount, 2);
    f.setCellValue(1, TfraConfigStockIncrease::colSize, 4);

    // A failing stock write takes the species it created with it.
    f.cmbSelectGeneration->addItem(QStringLiteral("kaputt"), 999);
    f.cmbSelectGeneration->setCurrentIndex(f.cmbSelectGeneration->count() - 1);
    EXPECT_FALSE(pressOk(*form));
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T503")});
    EXPECT_EQ(species->FindSpeciesByLatin(QStringLiteral("Testichthys novus"), *tr).SpeciesId, 0);
    EXPECT_EQ(speciesRefreshed, 0);
    EXPECT_FALSE(stock->trStock.active());
    EXPECT_TRUE(stockNotices.empty());

    // Index 1 selects q2, so both rows are written with quality q2: (1,q2):3 and (2,q2):2.
    f.cmbSelectGeneration->setCurrentIndex(1);
    f.ceMoney->setValue(12.5);
    ASSERT_TRUE(pressOk(*form));

    const rSpeciesData created = species->FindSpeciesByLatin(QStringLiteral("Testichthys novus"), *tr);
    ASSERT_GT(created.SpeciesId, 0);
    // Creating the species triggers one species refresh.
    EXPECT_EQ(speciesRefreshed, 1);
    rStockData stored;
    ASSERT_TRUE(stock->FindStockForSpecies(
        tankA, created.KingdomId, created.FamilyId, created.GenusId, created.SpeciesId, stored));
    TCounts got;
    for (const TStockCount &c : stock->GetStockCounts(tankA, stored.StockId, kAllQualities))
        got[{c.SexId, c.QualityId}] = c.Count;
    EXPECT_EQ(got, (TCounts{{{1, q2.id}, 3}, {{2, q2.id}, 2}}));

    TStockEventRec event;
    ASSERT_TRUE(events->GetStockEvent(0, tankA, stored.StockId, event));
    EXPECT_EQ(event.TypeId, etStockIncrease);
    EXPECT_DOUBLE_EQ(event.Money, 12.5);
    // Exactly one stock notice and one event notice follow a successful change. Both carry the
    // stored ids, the event's type and the kinds 7 and 3.
    EXPECT_EQ(stockNotices, (std::vector<TStockNotice>{{stored.StockId, 7}}));
    EXPECT_EQ(eventNotices, (std::vector<TEventNotice>{{event.EventId, etStockIncrease, 3}}));
    EXPECT_EQ(lastStock.SpeciesId, created.SpeciesId);
    EXPECT_EQ(lastStock.Latin, QStringLiteral("Testichthys novus"));
}

TEST_F(StockDialogTest, IncreaseOfAPickedSpeciesAndOfAnExistingEntryChainsVersions)
{
    {
        auto form = open(kingdomNode(tankA), skIncrease);
        auto &f = frame<TfraConfigStockIncrease>(*form);
        // Answers the species picker when the button opens it: focuses the fish's node and
        // accepts, so the name field takes the fish's latin name.
        whenDialogOpens<TfrmGetSpecies>([this](TfrmGetSpecies &window) {
            TfySpeciesTreeView &picker = *window.vtGetSpecies;
            picker.SetFocusedNode(picker.FindSpeciesNode(fish));
            window.accept();
        });
        f.btnOpenSpecies->click();
        EXPECT_EQ(f.edtSpecies->text(), fish.Latin);
        f.setCellValue(0, TfraConfigStockIncrease::colCount, 4);
        ASSERT_TRUE(pressOk(*form));
    }
    // Picking an existing species creates none, so the species are not refreshed.
    EXPECT_EQ(speciesRefreshed, 0);
    const rStockData first = entry(tankA);
    ASSERT_GT(first.StockId, 0);
    EXPECT_EQ(counts(tankA), (TCounts{{{1, q1.id}, 4}}));

    // Opening on the existing entry fills the species name with the cursor at its start.
    auto form = open(first, skIncrease);
    auto &f = frame<TfraConfigStockIncrease>(*form);
    EXPECT_EQ(f.edtSpecies->text(), fish.Latin);
    EXPECT_EQ(f.edtSpecies->cursorPosition(), 0);
    f.setCellValue(0, TfraConfigStockIncrease::colCount, 1);
    ASSERT_TRUE(pressOk(*form));
    const rStockData second = entry(tankA);
    // The new version links to the first one, and 4 + 1 = 5 of (1,q1) are held after two events.
    EXPECT_EQ(second.PrevStockId, first.StockId);
    EXPECT_EQ(counts(tankA), (TCounts{{{1, q1.id}, 5}}));
    EXPECT_EQ(stockEvents(tankA), 2);
}

TEST_F(StockDialogTest, DecreaseRefusesMoreThanHeldAndWritesTheChosenQuality)
{
    // The entry holds (1,q1):3 and (2,q2):2.
    change(tankA, etStockIncrease, kDay1, {{1, q1.id, 3}, {2, q2.id, 2}});
    const rStockData rec = entry(tankA);
    auto form = open(rec, skDecrease);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("T74"));
    auto &f = frame<TfraConfigStockDecrease>(*form);
    using D = TfraConfigStockDecrease;
    // The generation box lists kAllQualities first, then the two held qualities.
    ASSERT_EQ(f.cmbSelectGeneration->count(), 3);
    EXPECT_EQ(f.cmbSelectGeneration->itemData(0).toInt(), kAllQualities);

    // All qualities: everything, read-only, and the sentence above OK says so with the reason.
    EXPECT_EQ(f.cellValue(0, D::colDecrease), 3);
    EXPECT_EQ(f.cellValue(1, D::colDecrease), 2);
    EXPECT_EQ(f.lbSum->text(), QStringLiteral("T596:5|%1").arg(f.cmbSelectAction->currentText()));
    ASSERT_GE(f.cmbSelectAction->count(), 2);
    // Changing the reason updates the end of the sum label.
    f.cmbSelectAction->setCurrentIndex(1);
    EXPECT_TRUE(f.lbSum->text().endsWith(f.cmbSelectAction->itemText(1)));
    // Sum, reason and buttons fit a small screen without scrolling.
    EXPECT_LE(form->sizeHint().height(), 700);
    EXPECT_TRUE(f.lbSum->isVisible());
    EXPECT_FALSE(f.grdStock->item(0, D::colDecrease)->flags() & Qt::ItemIsEditable);

    // One quality: the grid shows what it holds; too many of a sex, or a sex it lacks, is refused.
    f.cmbSelectGeneration->setCurrentIndex(f.cmbSelectGeneration->findData(q1.id));
    EXPECT_TRUE(f.grdStock->item(0, D::colDecrease)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(f.cellValue(0, D::colCurrent), 3);
    EXPECT_EQ(f.cellValue(1, D::colCurrent), 0);
    // Removing 5 of 3 is refused with T76, naming the held 3, the quality and the sex's text T81.
    f.setCellValue(0, D::colDecrease, 5);
    EXPECT_FALSE(pressOk(*form));
    EXPECT_TRUE(balloon().contains(QStringLiteral("T76:3|%1|T81").arg(q1.text))) << balloon().toStdString();
    f.setCellValue(0, D::colDecrease, 1);
    // Sex 2 holds nothing in q1, so the check fails with T78 for q1 and sex text T82.
    f.setCellValue(1, D::colDecrease, 1);
    EXPECT_FALSE(pressOk(*form));
    EXPECT_TRUE(balloon().contains(QStringLiteral("T78:%1|T82").arg(q1.text)));
    // Removing nothing at all is refused with T77; none of the refusals wrote an event or a
    // notice.
    f.setCellValue(0, D::colDecrease, 0);
    f.setCellValue(1, D::colDecrease, 0);
    EXPECT_FALSE(pressOk(*form));
    EXPECT_TRUE(balloon().contains(QStringLiteral("T77")));
    EXPECT_EQ(stockEvents(tankA), 1);
    EXPECT_TRUE(stockNotices.empty());

    // Removing 2 of sex 1 in q1 leaves (1,q1):1 and keeps (2,q2):2.
    f.setCellValue(0, D::colDecrease, 2);
    ASSERT_TRUE(pressOk(*form));
    EXPECT_EQ(counts(tankA), (TCounts{{{1, q1.id}, 1}, {{2, q2.id}, 2}}));
    const rStockData after = entry(tankA);
    TStockEventRec event;
    ASSERT_TRUE(events->GetStockEvent(0, tankA, after.StockId, event));
    EXPECT_EQ(event.TypeId, etStockDecrease);
    EXPECT_EQ(stockNotices, (std::vector<TStockNotice>{{after.StockId, 7}}));
    EXPECT_EQ(eventNotices, (std::vector<TEventNotice>{{event.EventId, etStockDecrease, 3}}));
}

TEST_F(StockDialogTest, DecreaseOfAllQualitiesEmptiesTheEntryAndADateBeforeTheLastChangeIsRefused)
{
    // The entry's last change is on kDay2, so kDay1 lies before it.
    change(tankA, etStockIncrease, kDay2, {{1, q1.id, 3}, {2, q2.id, 2}});
    auto form = open(entry(tankA), skDecrease);
    auto &f = frame<TfraConfigStockDecrease>(*form);
    f.dpDate->setDate(kDay1.date());
    // The server refuses the earlier date with text 167, nothing is written and the transaction is
    // closed.
    EXPECT_FALSE(pressOk(*form));
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T167")});
    EXPECT_EQ(stockEvents(tankA), 1);
    EXPECT_FALSE(stock->trStock.active());

    f.dpDate->setDate(kDay2.date());
    // Removing all qualities empties the entry, so counts finds nothing.
    ASSERT_TRUE(pressOk(*form));
    EXPECT_TRUE(counts(tankA).empty());
}

TEST_F(StockDialogTest, CorrectionsRewriteTheLastChange)
{
    change(tankA, etStockIncrease, kDay1, {{1, q1.id, 3}});
    {
        // A correction of the last increase shows the title T73 with T112 and loads that event's
        // date and counts.
        auto form = open(entry(tankA), skCorrect);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("T73 (T112)"));
        auto &f = frame<TfraConfigStockIncreaseCorrection>(*form);
        EXPECT_EQ(f.dpDate->date(), kDay1.date());
        EXPECT_EQ(f.cellValue(0, TfraConfigStockIncrease::colCount), 3);
        // Rewriting 3 to 5 and adding 1 in row 2, which is sex 3, gives (1,q1):5 and (3,q1):1. The
        // event count stays 1 because the event is rewritten.
        f.setCellValue(0, TfraConfigStockIncrease::colCount, 5);
        f.setCellValue(2, TfraConfigStockIncrease::colCount, 1);
        ASSERT_TRUE(pressOk(*form));
    }
    EXPECT_EQ(counts(tankA), (TCounts{{{1, q1.id}, 5}, {{3, q1.id}, 1}}));
    EXPECT_EQ(stockEvents(tankA), 1);

    change(tankA, etStockDecrease, kDay2, {{1, q1.id, -2}});
    // A correction of the last decrease shows T74 with T112 and preselects the quality the
    // decrease used.
    auto form = open(entry(tankA), skCorrect);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("T74 (T112)"));
    auto &f = frame<TfraConfigStockDecreaseCorrection>(*form);
    using D = TfraConfigStockDecrease;
    ASSERT_EQ(f.cmbSelectGeneration->currentData().toInt(), q1.id);
    // The current column shows what the predecessor held, 5, and the decrease shows the recorded
    // 2.
    EXPECT_EQ(f.cellValue(0, D::colCurrent), 5); // the predecessor's count
    EXPECT_EQ(f.cellValue(0, D::colDecrease), 2);
    // 6 exceeds the predecessor's 5, so T76 names 5. Rewriting to 4 leaves 5 - 4 = 1.
    f.setCellValue(0, D::colDecrease, 6);
    EXPECT_FALSE(pressOk(*form));
    EXPECT_TRUE(balloon().contains(QStringLiteral("T76:5|")));
    f.setCellValue(0, D::colDecrease, 4);
    ASSERT_TRUE(pressOk(*form));
    EXPECT_EQ(counts(tankA), (TCounts{{{1, q1.id}, 1}, {{3, q1.id}, 1}}));
    EXPECT_EQ(stockEvents(tankA), 2);
    EXPECT_EQ(stockNotices.back().kind, 7);
    EXPECT_EQ(eventNotices.back().typeId, etStockDecrease);
}

TEST_F(StockDialogTest, MoveChangesBothTanksOrNeither)
{
    // tankA holds (1,q1):3 and (2,q2):2; tankB holds (1,q1):1, last changed on kDay2.
    change(tankA, etStockIncrease, kDay1, {{1, q1.id, 3}, {2, q2.id, 2}});
    change(tankB, etStockIncrease, kDay2, {{1, q1.id, 1}});
    const TCounts beforeA = counts(tankA);
    const TCounts beforeB = counts(tankB);

    auto form = open(entry(tankA), skMigrate);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("T118"));
    auto &f = frame<TfraConfigStockMigrate>(*form);
    // The only target offered is tankB, the other tank.
    ASSERT_EQ(f.cmbSelectClient->count(), 1);
    EXPECT_EQ(f.cmbSelectClient->currentData().toInt(), tankB);

    // The arriving half cannot lie before the target's last change: nothing of the move remains.
    f.dpDate->setDate(kDay1.date());
    EXPECT_FALSE(pressOk(*form));
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T167")});
    EXPECT_EQ(counts(tankA), beforeA);
    EXPECT_EQ(counts(tankB), beforeB);
    EXPECT_EQ(stockEvents(tankA) + stockEvents(tankB), 2);

    // All qualities keep their qualities in the target tank.
    f.dpDate->setDate(kDay2.date());
    // tankA becomes empty and tankB gets 1 + 3 = 4 of (1,q1) plus (2,q2):2. Only one event notice
    // is sent, for the leaving decrease.
    ASSERT_TRUE(pressOk(*form));
    EXPECT_TRUE(counts(tankA).empty());
    EXPECT_EQ(counts(tankB), (TCounts{{{1, q1.id}, 4}, {{2, q2.id}, 2}}));
    EXPECT_EQ(eventNotices.size(), 1u);
    EXPECT_EQ(eventNotices.back().typeId, etStockDecrease);

    // Restoring the target undoes both halves.
    texts->answers = {mrOk};
    auto restore = open(entry(tankB), skRestore);
    ASSERT_TRUE(pressOk(*restore));
    EXPECT_EQ(counts(tankA), beforeA);
    EXPECT_EQ(counts(tankB), beforeB);

    // A single quality moves what the grid says; the move's halves cannot be corrected one by one.
    auto again = open(entry(tankA), skMigrate);
    auto &g = frame<TfraConfigStockMigrate>(*again);
    // With q1 only, moving 2 gives tankB 1 + 2 = 3 of (1,q1).
    g.cmbSelectGeneration->setCurrentIndex(g.cmbSelectGeneration->findData(q1.id));
    g.setCellValue(0, TfraConfigStockDecrease::colDecrease, 2);
    g.dpDate->setDate(kDay2.date());
    ASSERT_TRUE(pressOk(*again));
    EXPECT_EQ(counts(tankB), (TCounts{{{1, q1.id}, 3}}));
    texts->shown.clear();
    // A correction of a move half is refused before any dialog is shown: only T591 appears and the
    // result is mrCancel.
    EXPECT_EQ(
        RunStockDialog(
            *stock, *events, *species, *tanks, entry(tankB), skCorrect, 0, {}, {}, {}, nullptr, nullptr),
        mrCancel);
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T591")});
}

TEST_F(StockDialogTest, RestoreAsksThenUndoesTheLastChange)
{
    // Versions hold 3, then 3 - 1 = 2.
    change(tankA, etStockIncrease, kDay1, {{1, q1.id, 3}});
    const rStockData first = entry(tankA);
    change(tankA, etStockDecrease, kDay2, {{1, q1.id, -1}});
    const rStockData current = entry(tankA);

    auto form = open(current, skRestore);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("T114"));
    auto &f = frame<TfraConfigStockRestore>(*form);
    // The grids show the current count 2 and the predecessor's 3.
    EXPECT_EQ(f.grdCurrent->item(0, 1)->data(Qt::DisplayRole).toInt(), 2);
    EXPECT_EQ(f.grdPrevious->item(0, 1)->data(Qt::DisplayRole).toInt(), 3);

    // Declining the question leaves the current version in place.
    texts->answers = {mrAbort};
    EXPECT_FALSE(pressOk(*form));
    EXPECT_EQ(entry(tankA).StockId, current.StockId);

    texts->answers = {mrOk};
    ASSERT_TRUE(pressOk(*form));
    // Confirming removes the newest version, so the first one becomes current with 3 again. The
    // event notice carries zero ids.
    EXPECT_EQ(entry(tankA).StockId, first.StockId);
    EXPECT_EQ(counts(tankA), (TCounts{{{1, q1.id}, 3}}));
    EXPECT_EQ(stockNotices, (std::vector<TStockNotice>{{first.StockId, 7}}));
    EXPECT_EQ(eventNotices, (std::vector<TEventNotice>{{0, 0, 3}}));

    // The first version has no predecessor to show.
    auto last = open(entry(tankA), skRestore);
    // A version without predecessor shows T119 as the previous grid's header.
    EXPECT_EQ(frame<TfraConfigStockRestore>(*last).grdPrevious->horizontalHeaderItem(1)->text(),
              QStringLiteral("T119"));
}

TEST_F(StockDialogTest, AnEntryChangedElsewhereSinceTheDialogOpenedIsNotWrittenOverUnasked)
{
    change(tankA, etStockIncrease, kDay1, {{1, q1.id, 3}});
    // Runs once declining and once accepting the overwrite question.
    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        // On the first pass before is 3; on the second it is 5, after the first pass added 2 and
        // wrote nothing.
        const int before = counts(tankA)[{1, q1.id}];
        auto form = open(entry(tankA), skDecrease);
        auto &f = frame<TfraConfigStockDecrease>(*form);
        f.cmbSelectGeneration->setCurrentIndex(f.cmbSelectGeneration->findData(q1.id));
        f.setCellValue(0, TfraConfigStockDecrease::colDecrease, 1);
        // Meanwhile another change of the entry is committed (as another program would).
        change(tankA, etStockIncrease, kDay1.addDays(1), {{1, q1.id, 2}});

        texts->shown.clear();
        texts->answers = {answer};
        // The dialog notices the newer version and asks with T854 and the latin name. mrNo writes
        // nothing (3 + 2 = 5). mrYes applies the decrease on top (5 + 2 - 1 = 6).
        EXPECT_EQ(pressOk(*form), answer == mrYes);
        EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T854:%1").arg(fish.Latin)});
        EXPECT_EQ(counts(tankA)[(std::pair{1, q1.id})], before + 2 - (answer == mrYes ? 1 : 0));
    }
}
