// The stock tree over a real database: tank, kingdoms and entries with their counts, entries of
// count 0 left out, and the tree following stock changes. The model runs under
// QAbstractItemModelTester in its fatal mode.

#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"
#include "settings/fy_Config.h"
#include "stock/dm_Stock.h"
#include "stock/fy_StockTreeView.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>

namespace {
// Checks the stock tree view against the test database, with QAbstractItemModelTester aborting the
// test on any inconsistency in the tree's model. SetUp creates the tank "Wohnzimmer" and picks two
// kingdom-1 species and one kingdom-2 species; change() commits one stock change for a species.
// settle() runs the event loop until the model has no deferred work, and captions() walks nodes
// the way the view does before settling. makeTree creates the tester after the tree, and dropTree
// destroys it first, because the tester watches the tree's model.
const QDateTime kDay1(QDate(2024, 3, 1), QTime(9, 30));
const QDateTime kDay2(QDate(2024, 3, 5), QTime(18, 0));

struct TSpecies
{
    // The four-part key that identifies a species.
    int kingdom = 0, family = 0, genus = 0, species = 0;
};
} // namespace

class StockTreeTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first because it provides the connection and transaction used
        // below.
        DatabaseTest::SetUp();
        Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        dm = std::make_unique<TdmStock>(*connection);
        tank = newTank(QStringLiteral("Wohnzimmer"));
        fish = species(1, 0);
        otherFish = species(1, 1);
        plant = species(2, 0);
        makeTree();
    }
    void TearDown() override
    {
        dropTree();
        dm.reset();
        DatabaseTest::TearDown();
    }

    void makeTree()
    {
        tree = std::make_unique<TfyStockTreeView>();
        tree->resize(300, 400);
        tree->SetTR(tr.get());
        tree->SetQryCacheCount(3);
        // Fatal mode stops the test at the first model inconsistency, including one caused by
        // later loads.
        tester = std::make_unique<QAbstractItemModelTester>(
            tree->DBModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void dropTree()
    {
        // The tester goes before the tree because it still refers to the tree's model.
        tester.reset();
        tree.reset();
    }

    int newTank(const QString &title)
    {
        runScript(QStringLiteral("insert into vw_tanks (title_id_txt) values ('%1');").arg(title));
        // The tank is found again by its title, so every tank made in a test needs a distinct
        // title.
        return scalar(QStringLiteral("select tank_id from tanks where title_id_txt = '%1'").arg(title))
            .toInt();
    }
    // Returns the species at position skip within the kingdom, ordered by family, genus and
    // species; the size check flags a missing row, and value() yields 0 for absent parts instead
    // of failing.
    TSpecies species(int kingdom, int skip)
    {
        const QStringList parts =
            scalar(QStringLiteral("select first 1 skip %1 kingdom_id || ',' || family_id || ',' || "
                                  "genus_id || ',' || species_id from species where kingdom_id = %2 "
                                  "order by family_id, genus_id, species_id")
                       .arg(skip)
                       .arg(kingdom))
                .toString()
                .split(QLatin1Char(','));
        EXPECT_EQ(parts.size(), 4);
        return {
            parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt(), parts.value(3).toInt()};
    }
    // The Latin name is what entry nodes show as their caption.
    QString latin(const TSpecies &s)
    {
        return scalar(QStringLiteral("select latin from species where kingdom_id = %1 and family_id = %2 "
                                     "and genus_id = %3 and species_id = %4")
                          .arg(s.kingdom)
                          .arg(s.family)
                          .arg(s.genus)
                          .arg(s.species))
            .toString();
    }
    /// One committed change of the species' entry by delta (sex 1, quality 1).
    TNewStock change(const TSpecies &s, int delta, const QDateTime &when)
    {
        // The sign of delta chooses the codes passed, with no cost and no comment, and a single
        // detail row of sex 1 and quality 1 carries the signed delta.
        TfyTransactionGuard guard(dm->trStock);
        const TNewStock made = dm->NewStock(dm->trStock,
                                            tank,
                                            delta > 0 ? 1 : 2,
                                            s.kingdom,
                                            s.family,
                                            s.genus,
                                            s.species,
                                            0,
                                            delta > 0 ? 1 : 6,
                                            when,
                                            0,
                                            QString(),
                                            QString());
        dm->InsertStockDetail(dm->trStock, made.StockId, tank, made.EventId, 1, delta, 3, 1);
        guard.commit();
        return made;
    }

    void settle()
    {
        // Runs the loop while the model still has deferred work, for at most 100 rounds, then one
        // more round for events posted in the last one.
        for (int i = 0; i < 100 && tree->DBModel()->hasDeferred(); ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    /// Captions of the children, read as the view reads them.
    QStringList captions(TfyVtNode *parent)
    {
        QStringList result;
        // A null parent walks the top-level nodes instead of a node's children.
        for (TfyVtNode *n = parent ? tree->GetFirstChild(parent) : tree->GetFirst(); n;
             n = tree->GetNextSibling(n))
            result << tree->NodeCaption(n);
        // Reading captions can start deferred loads, so those are finished before returning.
        settle();
        return result;
    }
    // Builds a bookmark from the species key, with stock id 0 unless one is given.
    static TfyStockNodeData entryMark(const TSpecies &s, int stockId = 0)
    {
        TfyStockNodeData data;
        data.Rec.KingdomId = s.kingdom;
        data.Rec.FamilyId = s.family;
        data.Rec.GenusId = s.genus;
        data.Rec.SpeciesId = s.species;
        data.Rec.StockId = stockId;
        return data;
    }
    // Kingdom captions appear as "T" followed by this title id.
    int kingdomTitle(int kingdom)
    {
        return scalar(QStringLiteral("select title_id from kingdom where kingdom_id = %1").arg(kingdom))
            .toInt();
    }

    TfyNumberedTexts texts;
    std::unique_ptr<TdmStock> dm;
    std::unique_ptr<TfyStockTreeView> tree;
    std::unique_ptr<QAbstractItemModelTester> tester;
    int tank = 0;
    TSpecies fish, otherFish, plant;
};

// Net counts: fish 5, otherFish 0 and plant 2.
TEST_F(StockTreeTest, ShowsTankKingdomsAndEntriesWithCountsButNoEmptyEntries)
{
    change(fish, 5, kDay1);
    change(otherFish, 4, kDay1);
    change(otherFish, -4, kDay2); // all gone: the entry leaves the tree
    change(plant, 2, kDay1);

    tree->SetTank(tank);
    EXPECT_EQ(captions(nullptr), QStringList{QStringLiteral("Wohnzimmer")});
    TfyVtNode *tankNode = tree->GetFirst();
    ASSERT_NE(tankNode, nullptr);
    // The tank node opens without an explicit expand.
    EXPECT_TRUE(tree->Expanded(tankNode));
    // The tank node carries kingdom -1 and image 0, unlike kingdom and entry nodes.
    EXPECT_EQ(TfyStockTreeView::RecOf(tankNode).KingdomId, -1);
    EXPECT_EQ(TfyStockTreeView::RecOf(tankNode).ImageIndex, 0);
    // Kingdom titles are program texts; entries show their Latin name.
    EXPECT_EQ(captions(tankNode),
              (QStringList{QStringLiteral("T%1").arg(kingdomTitle(1)),
                           QStringLiteral("T%1").arg(kingdomTitle(2)),
                           QStringLiteral("T%1").arg(kingdomTitle(3))}));
    TfyVtNode *fishes = tree->GetFirstChild(tankNode);
    ASSERT_NE(fishes, nullptr);
    // The kingdom's count of 5 comes only from fish, because the emptied otherFish entry adds
    // nothing.
    EXPECT_EQ(TfyStockTreeView::RecOf(fishes).Count, 5);
    EXPECT_EQ(captions(fishes), QStringList{latin(fish)});
    TfyVtNode *entry = tree->GetFirstChild(fishes);
    ASSERT_NE(entry, nullptr);
    const rStockData &rec = TfyStockTreeView::RecOf(entry);
    EXPECT_EQ(rec.Count, 5);
    EXPECT_EQ(rec.TankId, tank);
    EXPECT_EQ(rec.ImageIndex, 2);

    // The entry's hint names its count; kingdoms have none.
    tree->UpdateNodeHint(entry);
    // The tooltip reflects the node passed to the last UpdateNodeHint call.
    EXPECT_TRUE(tree->toolTip().startsWith(QStringLiteral("T59:5|"))) << tree->toolTip().toStdString();
    tree->UpdateNodeHint(fishes);
    EXPECT_TRUE(tree->toolTip().isEmpty());

    // A tank without stock still offers its kingdoms, each empty and without an expander.
    tree->SetTank(newTank(QStringLiteral("Leer")));
    EXPECT_EQ(captions(nullptr), QStringList{QStringLiteral("Leer")});
    TfyVtNode *emptyTank = tree->GetFirst();
    ASSERT_NE(emptyTank, nullptr);
    // This tank is expanded explicitly, whereas the first one opened by itself.
    tree->SetExpanded(emptyTank, true);
    EXPECT_EQ(captions(emptyTank).size(), 3);
    for (TfyVtNode *k = tree->GetFirstChild(emptyTank); k; k = tree->GetNextSibling(k)) {
        EXPECT_EQ(TfyStockTreeView::RecOf(k).Count, 0);
        EXPECT_FALSE(tree->DBModel()->hasChildren(tree->IndexOf(k)));
    }
    // Tank 0 leaves the tree inactive.
    tree->SetTank(0);
    EXPECT_FALSE(tree->Active());
}

TEST_F(StockTreeTest, FollowsInsertedAndChangedEntries)
{
    change(fish, 5, kDay1);
    tree->SetTank(tank);
    // The fish kingdom is loaded before the changes below, so the tree is already filled.
    captions(tree->GetFirstChild(tree->GetFirst()));

    // The first entry of a kingdom the tree does not show yet.
    const TNewStock made = change(plant, 3, kDay1);
    TfyStockNodeData mark = entryMark(plant, made.StockId);
    TfyVtNodeData *data = &mark;
    // The first call returns false and works deferred; after settle the new entry is focused, and
    // a second call returns true and swaps data for the tree node's own data.
    EXPECT_FALSE(tree->NodeInserted(data));
    settle();
    ASSERT_NE(tree->FocusedNode(), nullptr);
    EXPECT_EQ(tree->NodeCaption(tree->FocusedNode()), latin(plant));
    EXPECT_TRUE(tree->NodeInserted(data));
    EXPECT_EQ(data, tree->FocusedNode()->Data());
    EXPECT_EQ(static_cast<TfyStockNodeData *>(data)->Rec.Count, 3);

    // A change writes a new version; the selected entry is read again with its new count.
    TfyStockNodeData old = entryMark(plant, made.StockId);
    old.Rec.TankId = tank;
    change(plant, 4, kDay2);
    data = &old;
    EXPECT_TRUE(tree->NodeChanged(data));
    ASSERT_NE(data, &old);
    EXPECT_EQ(static_cast<TfyStockNodeData *>(data)->Rec.Count, 7);
    EXPECT_NE(static_cast<TfyStockNodeData *>(data)->Rec.StockId, made.StockId);

    // Taking everything away removes the entry from its kingdom's layer.
    const TNewStock gone = change(fish, -5, kDay2);
    mark = entryMark(fish, gone.StockId);
    data = &mark;
    EXPECT_FALSE(tree->NodeInserted(data));
    settle();
    EXPECT_EQ(tree->FindNodeByBookmark(mark), nullptr);
    // A bookmark holding only kingdom 1 and family 1 matches no node.
    TfyStockNodeData unknown;
    unknown.Rec.KingdomId = 1;
    unknown.Rec.FamilyId = 1;
    EXPECT_EQ(tree->FindNodeByBookmark(unknown), nullptr);
}

TEST_F(StockTreeTest, TheHintSwitchIsStoredUnderTheGivenPath)
{
    // The hint switch is stored under this path below the settings root, and it defaults to on.
    tree->StockTreeProperties().SetRegistryPath(QStringLiteral("2.0"));
    EXPECT_TRUE(tree->StockTreeProperties().ShowHint());
    tree->StockTreeProperties().SetShowHint(false);
    EXPECT_FALSE(tree->HintsShown());
    dropTree();
    makeTree();
    // A new tree shows hints until its path is set, because the stored value is only read then.
    EXPECT_TRUE(tree->HintsShown());
    tree->StockTreeProperties().SetRegistryPath(QStringLiteral("2.0"));
    // The value stored by the earlier tree is read back once the same path is set.
    EXPECT_FALSE(tree->StockTreeProperties().ShowHint());
    EXPECT_FALSE(tree->HintsShown());
}
