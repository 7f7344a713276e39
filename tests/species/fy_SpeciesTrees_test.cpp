// The species and biotope trees over a real database: the layers of one kingdom down to the
// sub-species, the switches that narrow the species tree, the biotope filter's check boxes and
// the options. The models run under QAbstractItemModelTester in its fatal mode.

#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"
#include "settings/fy_Config.h"
#include "species/dm_Species.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesTreeView.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {
// Kingdom ids: the tests expect the background "FISH" for kFishes and "PLANT" for kPlants.
// kContinent is the continent every biotope in these tests belongs to.
constexpr int kFishes = 1;
constexpr int kPlants = 2;
constexpr int kContinent = 1;
} // namespace

// Each test gets a fresh set of records: one fish family with one genus, the species alpha and
// beta, and the sub-species rubra and nigra under alpha. It also gets new species and biotope
// trees, each watched by its own model tester.
class SpeciesTreesTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Sets the root that Config stores under. The options test later looks for its stored key
        // below this root.
        Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        dm = std::make_unique<TdmSpecies>(*connection, *tr);
        family = dm->NewFamily(
            kFishes, QStringLiteral("Aaafamilia"), QStringLiteral("Testfamilie"), {}, dm->trSpecies, true);
        genus = dm->NewGenus(kFishes, family, QStringLiteral("Aaagenus"), {}, {}, dm->trSpecies, true);
        alpha = newSpecies(QStringLiteral("Aaagenus alpha"), 0);
        beta = newSpecies(QStringLiteral("Aaagenus beta"), 0);
        rubra = newSpecies(QStringLiteral("Aaagenus alpha rubra"), alpha);
        // Written in a different letter case from alpha, so the short-name caption must drop the
        // species' name regardless of case.
        nigra = newSpecies(QStringLiteral("AAAGENUS ALPHA Nigra"), alpha);
        // The trees are built only after the records exist, so their first read already sees them.
        makeTrees();
    }
    void TearDown() override
    {
        // The trees and testers go first, then the data module, and only then the database the
        // base class owns. Nothing left over can still query a closed connection.
        dropTrees();
        dm.reset();
        DatabaseTest::TearDown();
    }

    void makeTrees()
    {
        // Each tester is attached right after its view is created, so every later change of that
        // model is checked. In fatal mode, any broken model rule aborts the test.
        biotopes = std::make_unique<TfyBiotopTreeView>();
        biotopes->resize(300, 400);
        biotopes->SetTR(tr.get());
        biotopes->SetQryCacheCount(3);
        biotopeTester = std::make_unique<QAbstractItemModelTester>(
            biotopes->DBModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        tree = std::make_unique<TfySpeciesTreeView>();
        tree->resize(300, 400);
        tree->SetTR(tr.get());
        tree->SetQryCacheCount(3);
        tester = std::make_unique<QAbstractItemModelTester>(
            tree->DBModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Each tester is dropped before the view whose model it watches. This is also used inside a
    // test to get trees back with default options.
    void dropTrees()
    {
        tester.reset();
        tree.reset();
        biotopeTester.reset();
        biotopes.reset();
    }

    // Adds a fish species in the fixture's family and genus. A parent of 0 makes a species; a
    // species id as parent makes a sub-species.
    int newSpecies(const QString &latin, int parent)
    {
        return dm->NewSpecies(kFishes, family, genus, parent, latin, {}, {}, dm->trSpecies, true);
    }
    // Builds a bookmark whose filled ids choose the level. entry() gives the family, entry(0, 0,
    // genus) the genus, entry(beta) a species, and entry(rubra, alpha) a sub-species.
    rSpeciesData entry(int species = 0, int parent = 0, int genusId = -1) const
    {
        rSpeciesData rec;
        rec.KingdomId = kFishes;
        rec.FamilyId = family;
        // When no genus is given, a genus is set only for a species. So entry(0, alpha) has genus
        // 0 and species 0 but a parent, which names no level.
        rec.GenusId = genusId < 0 ? (species > 0 ? genus : 0) : genusId;
        rec.SpeciesId = species;
        rec.ParentSpeciesId = parent;
        return rec;
    }
    void liveIn(int species, int biotope)
    {
        // Links a species to a biotope directly in SQL, on kContinent, without going through the
        // data module.
        runScript(QStringLiteral("insert into species_biotope (kingdom_id, family_id, genus_id, species_id, "
                                 "continent_id, biotope_id) values (%1, %2, %3, %4, %5, %6);")
                      .arg(kFishes)
                      .arg(family)
                      .arg(genus)
                      .arg(species)
                      .arg(kContinent)
                      .arg(biotope));
    }
    // Reads the checked flag as stored in the database, so a test can tell a stored tick from one
    // that is only shown.
    int storedCheck(int biotope)
    {
        return scalar(
                   QStringLiteral("select checked from biotope where continent_id = %1 and biotope_id = %2")
                       .arg(kContinent)
                       .arg(biotope))
            .toInt();
    }
    // Reads the first column of the query as an integer. It is also used for single ids, not only
    // counts.
    int count(const QString &sql) { return scalar(sql).toInt(); }

    // Pumps events while the model still has deferred work, at most 100 rounds. One more pass then
    // runs whatever the last deferred step queued.
    void settle(TfyVtDBTreeView &view)
    {
        for (int i = 0; i < 100 && view.DBModel()->hasDeferred(); ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    /// Captions of the children, read as the view reads them.
    QStringList captions(TfyVtDBTreeView &view, TfyVtNode *parent)
    {
        // Walks the siblings from the first child of the parent, or from the first root node when
        // parent is null. Reading captions can start deferred loads, so the view is settled before
        // the list is returned.
        QStringList result;
        for (TfyVtNode *n = parent ? view.GetFirstChild(parent) : view.GetFirst(); n;
             n = view.GetNextSibling(n))
            result << view.NodeCaption(n);
        settle(view);
        return result;
    }
    QStringList captions(TfyVtNode *parent) { return captions(*tree, parent); }
    TfyVtNode *continentNode(int continent)
    {
        // Continents are the root nodes; this returns null when none has that id.
        for (TfyVtNode *n = biotopes->GetFirst(); n; n = biotopes->GetNextSibling(n)) {
            if (biotopes->GetContinentId(n) == continent)
                return n;
        }
        return nullptr;
    }
    TfyVtNode *biotopeNode(int biotope)
    {
        // Finds a biotope by its continent and biotope ids alone. An id that does not exist gives
        // null.
        TfyBiotopeNodeData mark;
        mark.Rec.ContinentId = kContinent;
        mark.Rec.BiotopeId = biotope;
        return biotopes->FindNodeByBookmark(mark);
    }

    // Lives as long as the fixture. The tests expect numbered texts as "T" followed by the number.
    TfyNumberedTexts texts;
    std::unique_ptr<TdmSpecies> dm;
    std::unique_ptr<TfyBiotopTreeView> biotopes;
    std::unique_ptr<QAbstractItemModelTester> biotopeTester;
    std::unique_ptr<TfySpeciesTreeView> tree;
    std::unique_ptr<QAbstractItemModelTester> tester;
    // Ids filled in by SetUp. 0 means none, as entry() treats it.
    int family = 0, genus = 0, alpha = 0, beta = 0, rubra = 0, nigra = 0;
};

TEST_F(SpeciesTreesTest, ShowsOneKingdomDownToItsSubSpecies)
{
    // A new tree is inactive until a kingdom is set.
    EXPECT_FALSE(tree->Active());
    tree->SetKingdom(kFishes);
    EXPECT_TRUE(tree->Active());
    EXPECT_EQ(tree->BackgroundName(), QStringLiteral("FISH"));
    // The root layer holds every family of the kingdom in the database, not only the fixture's.
    EXPECT_EQ(captions(nullptr).size(),
              count(QStringLiteral("select count(*) from family where kingdom_id = %1").arg(kFishes)));

    TfyVtNode *familyNode = tree->FindSpeciesNode(entry());
    ASSERT_NE(familyNode, nullptr);
    EXPECT_EQ(tree->NodeCaption(familyNode), QStringLiteral("Aaafamilia"));
    EXPECT_EQ(captions(familyNode), QStringList{QStringLiteral("Aaagenus")});
    TfyVtNode *genusNode = tree->GetFirstChild(familyNode);
    EXPECT_EQ(captions(genusNode),
              (QStringList{QStringLiteral("Aaagenus alpha"), QStringLiteral("Aaagenus beta")}));
    TfyVtNode *alphaNode = tree->GetFirstChild(genusNode);
    TfyVtNode *betaNode = tree->GetNextSibling(alphaNode);
    // alpha counts its two sub-species. beta counts none, so the model reports no children and
    // beta gets no expander.
    EXPECT_EQ(TfySpeciesTreeView::RecOf(alphaNode).ChildCount, 2);
    EXPECT_EQ(TfySpeciesTreeView::RecOf(betaNode).ChildCount, 0);
    EXPECT_FALSE(tree->DBModel()->hasChildren(tree->IndexOf(betaNode)));

    // Short names drop the species' name from a sub-species, whatever its letter case.
    EXPECT_EQ(captions(alphaNode), (QStringList{QStringLiteral("Nigra"), QStringLiteral("rubra")}));
    // The first sub-species is nigra; it comes before rubra in both caption modes.
    TfyVtNode *subNode = tree->GetFirstChild(alphaNode);
    // Turning short names off changes the captions of nodes already loaded. The node pointer kept
    // above stays valid.
    tree->SpeciesTreeOptions().SetShortName(false);
    EXPECT_EQ(captions(alphaNode),
              (QStringList{QStringLiteral("AAAGENUS ALPHA Nigra"), QStringLiteral("Aaagenus alpha rubra")}));
    EXPECT_EQ(tree->GetNodeLatin(subNode), QStringLiteral("AAAGENUS ALPHA Nigra"));
    EXPECT_EQ(TfySpeciesTreeView::RecOf(subNode).ParentSpeciesId, alpha);
    EXPECT_EQ(TfySpeciesTreeView::RecOf(subNode).ChildCount, 0);
    EXPECT_FALSE(tree->DBModel()->hasChildren(tree->IndexOf(subNode)));

    struct Case
    {
        const char *what;
        TfyVtNode *node;
        int level;
    };
    // Levels run 0 for a family, 1 for a genus, 2 for a species and 3 for a sub-species, and the
    // image index equals the level. No node also gives level 0.
    for (const Case &c : {Case{"family", familyNode, 0},
                          Case{"genus", genusNode, 1},
                          Case{"species", betaNode, 2},
                          Case{"sub-species", subNode, 3},
                          Case{"none", nullptr, 0}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tree->GetSpeciesNodeLevel(c.node), c.level);
        if (c.node) {
            EXPECT_EQ(TfySpeciesTreeView::RecOf(c.node).ImageIndex, c.level);
        }
    }
    // Without a node, the given default comes back unchanged.
    EXPECT_EQ(tree->GetNodeLatin(nullptr, QStringLiteral("kept")), QStringLiteral("kept"));

    // Bookmarks find every level again; a sub-species under a species the genus lacks is none.
    EXPECT_EQ(tree->FindSpeciesNode(entry(rubra, alpha)), tree->GetNextSibling(subNode));
    EXPECT_EQ(tree->FindSpeciesNode(entry(beta)), betaNode);
    EXPECT_EQ(tree->FindSpeciesNode(entry(0, 0, genus)), genusNode);
    // rubra is under alpha, not beta, so this pair matches no node.
    EXPECT_EQ(tree->FindSpeciesNode(entry(rubra, beta)), nullptr);
    EXPECT_EQ(tree->FindSpeciesNode(entry(0, alpha)), nullptr); // no level: invalid

    // Another kingdom: our family is not among its families.
    tree->SetKingdom(kPlants);
    EXPECT_EQ(tree->BackgroundName(), QStringLiteral("PLANT"));
    EXPECT_EQ(captions(nullptr).size(),
              count(QStringLiteral("select count(*) from family where kingdom_id = %1").arg(kPlants)));
    // The fixture's family is a fish family, so the plant tree cannot find it.
    EXPECT_EQ(tree->FindSpeciesNode(entry()), nullptr);
}

TEST_F(SpeciesTreesTest, ImagesOnlyReloadsAndRefreshStillFindsTheRow)
{
    // beta's article, read through the integer scalar helper.
    const int article =
        count(QStringLiteral("select article_id from species where species_id = %1").arg(beta));
    // Redefines the database function so that only the article with the given id reports images.
    auto imagesOf = [&](int withImages) {
        runScript(QStringLiteral("set term ^ ;\n"
                                 "alter function fn_articlehasimages (article_id integer) returns smallint\n"
                                 "as begin return iif(article_id = %1, 1, 0); end^\n"
                                 "set term ; ^")
                      .arg(withImages));
    };
    imagesOf(article);
    tree->SetKingdom(kFishes);
    TfyVtNode *before = tree->FindSpeciesNode(entry(alpha));
    ASSERT_NE(before, nullptr);

    // Image-only leaves just the family, genus and species that lead to beta's article. alpha and
    // the other families drop out.
    tree->SpeciesTreeOptions().SetShowImageOnly(true);
    EXPECT_EQ(captions(nullptr), QStringList{QStringLiteral("Aaafamilia")});
    EXPECT_EQ(tree->FindSpeciesNode(entry(alpha)), nullptr);
    TfyVtNode *betaNode = tree->FindSpeciesNode(entry(beta));
    ASSERT_NE(betaNode, nullptr);
    // The only root is the fixture's family, so its first child is the genus.
    EXPECT_EQ(captions(tree->GetFirstChild(tree->GetFirst())), QStringList{QStringLiteral("Aaagenus beta")});

    // The picture goes and the title changes: the node is still read again.
    imagesOf(0);
    dm->UpdateSpecies(kFishes,
                      family,
                      genus,
                      beta,
                      QStringLiteral("Aaagenus beta"),
                      QStringLiteral("Betafisch"),
                      {},
                      dm->trSpecies,
                      true);
    tree->RefreshNode(betaNode);
    EXPECT_EQ(TfySpeciesTreeView::RecOf(betaNode).Title, QStringLiteral("Betafisch"));
    EXPECT_EQ(TfySpeciesTreeView::RecOf(betaNode).SpeciesId, beta);

    // Switching the filter off brings alpha back.
    tree->SpeciesTreeOptions().SetShowImageOnly(false);
    EXPECT_NE(tree->FindSpeciesNode(entry(alpha)), nullptr);
}

TEST_F(SpeciesTreesTest, HintsListSynonymsTwoALine)
{
    // The title has spaces and angle brackets and the comment has ampersands, so the hint's
    // trimming and escaping show in the expected text.
    runScript(
        QStringLiteral("update species set title = ' <Beta> ', comment = 'a & b & c' where species_id = %1;"
                       "update family set title = 'Fam', comment = 'x' where family_id = %2;")
            .arg(beta)
            .arg(family));
    // The synonyms go in out of order; the hint lists them sorted.
    for (const char *synonym : {"Syn e", "Syn a", "Syn c", "Syn b", "Syn d"}) {
        runScript(QStringLiteral("insert into species_synonym (kingdom_id, family_id, genus_id, species_id, "
                                 "latin) values (%1, %2, %3, %4, '%5');")
                      .arg(kFishes)
                      .arg(family)
                      .arg(genus)
                      .arg(beta)
                      .arg(QLatin1String(synonym)));
    }
    tree->SetKingdom(kFishes);
    TfyVtNode *familyNode = tree->FindSpeciesNode(entry());
    TfyVtNode *betaNode = tree->FindSpeciesNode(entry(beta));
    TfyVtNode *alphaNode = tree->FindSpeciesNode(entry(alpha));
    ASSERT_TRUE(familyNode && betaNode && alphaNode);

    // A family hint is the numbered label with the title, then the comment after "|".
    EXPECT_EQ(tree->NodeHint(familyNode), QStringLiteral("T190:Fam|x"));
    // beta's title is trimmed and escaped. The sorted synonyms follow in the form shown, then the
    // escaped comment.
    EXPECT_EQ(tree->NodeHint(betaNode),
              QStringLiteral(
                  "T51:&lt;Beta&gt;|T232Syn a,<br>Syn b, Syn c,<br>Syn d, Syn e|a &amp;&amp; b &amp; c"));
    // With no title, synonyms or comment, the synonym part holds a numbered text of its own.
    EXPECT_EQ(tree->NodeHint(alphaNode), QStringLiteral("T51:|T232T52|"));

    // UpdateNodeHint puts the node's hint into the view's tool tip. With hints switched off, it
    // leaves the tool tip empty.
    tree->UpdateNodeHint(alphaNode);
    EXPECT_EQ(tree->toolTip(), QStringLiteral("T51:|T232T52|"));
    tree->SpeciesTreeOptions().SetShowHint(false);
    tree->UpdateNodeHint(betaNode);
    EXPECT_TRUE(tree->toolTip().isEmpty());
}

TEST_F(SpeciesTreesTest, FollowsInsertedAndChangedEntries)
{
    tree->SetKingdom(kFishes);
    TfyVtNode *genusNode = tree->FindSpeciesNode(entry(0, 0, genus));
    ASSERT_NE(genusNode, nullptr);
    // Loads the genus' children now, so the insertion below has to change a layer that is already
    // read.
    captions(genusNode);

    const int gamma = newSpecies(QStringLiteral("Aaagenus gamma"), 0);
    TfySpeciesNodeData mark;
    mark.Rec = entry(gamma);
    TfyVtNodeData *data = &mark;
    // On the first call the entry is not yet in the tree: it is added, focused with its parent
    // expanded, and the call returns false. A second call finds it, returns true and points data
    // at the node's own record.
    EXPECT_FALSE(tree->NodeInserted(data));
    settle(*tree);
    ASSERT_NE(tree->FocusedNode(), nullptr);
    EXPECT_EQ(tree->NodeCaption(tree->FocusedNode()), QStringLiteral("Aaagenus gamma"));
    EXPECT_TRUE(tree->Expanded(tree->FocusedNode()->Parent()));
    EXPECT_TRUE(tree->NodeInserted(data));
    EXPECT_EQ(data, tree->FocusedNode()->Data());

    // The first sub-species of a species without any gives it an expander.
    const int nova = newSpecies(QStringLiteral("Aaagenus beta nova"), beta);
    mark.Rec = entry(nova, beta);
    data = &mark;
    EXPECT_FALSE(tree->NodeInserted(data));
    EXPECT_EQ(tree->NodeCaption(tree->FocusedNode()), QStringLiteral("nova"));
    EXPECT_EQ(tree->GetSpeciesNodeLevel(tree->FocusedNode()), 3);

    // A new family lands in the root layer.
    const int other = dm->NewFamily(kFishes, QStringLiteral("Aabfamilia"), {}, {}, dm->trSpecies, true);
    TfySpeciesNodeData familyMark;
    familyMark.Rec.KingdomId = kFishes;
    familyMark.Rec.FamilyId = other;
    data = &familyMark;
    EXPECT_FALSE(tree->NodeInserted(data));
    EXPECT_EQ(tree->NodeCaption(tree->FocusedNode()), QStringLiteral("Aabfamilia"));

    // The unknown family is named "?".
    TfyTransactionGuard guard(dm->trSpecies);
    const int unknown = dm->LocateUnknownFamily(kFishes, dm->trSpecies);
    guard.commit();
    familyMark.Rec.FamilyId = unknown;
    data = &familyMark;
    tree->NodeInserted(data);
    EXPECT_EQ(tree->GetNodeLatin(tree->FindNodeByBookmark(familyMark)), QStringLiteral("?"));

    // A changed entry is read again; true with its own record when it is the selected node.
    mark.Rec = entry(gamma);
    // ShowNode makes gamma the selected node, which NodeChanged needs in order to answer true.
    tree->ShowNode(tree->FindNodeByBookmark(mark));
    dm->UpdateSpecies(kFishes,
                      family,
                      genus,
                      gamma,
                      QStringLiteral("Aaagenus gamma"),
                      QStringLiteral("Gamma"),
                      {},
                      dm->trSpecies,
                      true);
    data = &mark;
    // For the selected node, NodeChanged returns true and hands back the node's re-read record.
    // For beta, which is not selected, it returns false and leaves data as it was.
    EXPECT_TRUE(tree->NodeChanged(data));
    ASSERT_NE(data, &mark);
    EXPECT_EQ(static_cast<TfySpeciesNodeData *>(data)->Rec.Title, QStringLiteral("Gamma"));
    mark.Rec = entry(beta);
    data = &mark;
    EXPECT_FALSE(tree->NodeChanged(data));
    EXPECT_EQ(data, &mark);
}

TEST_F(SpeciesTreesTest, OptionsAreStoredOnlyUnderAGivenPath)
{
    // Without a path nothing is stored.
    tree->SpeciesTreeOptions().SetShortName(false);
    dropTrees();
    makeTrees();
    // Giving a path loads the options stored there. The default short names show that nothing was
    // stored before.
    tree->SpeciesTreeOptions().SetRegistryPath(QStringLiteral("2.0"));
    EXPECT_TRUE(tree->SpeciesTreeOptions().ShortName());

    // These are set after a path is given, so they are stored under it.
    tree->SpeciesTreeOptions().SetShortName(false);
    tree->SpeciesTreeOptions().SetShowHint(false);
    tree->SpeciesTreeOptions().SetShowImageOnly(true);
    dropTrees();
    makeTrees();
    // A reference, so it shows the options that SetRegistryPath loads below: the defaults first,
    // then the stored values.
    const TSpeciesTreeOptions &fresh = tree->SpeciesTreeOptions();
    EXPECT_TRUE(fresh.ShortName());
    EXPECT_TRUE(fresh.ShowHint());
    EXPECT_FALSE(fresh.ShowImageOnly());
    tree->SpeciesTreeOptions().SetRegistryPath(QStringLiteral("2.0"));
    EXPECT_FALSE(fresh.ShortName());
    EXPECT_FALSE(fresh.ShowHint());
    EXPECT_TRUE(fresh.ShowImageOnly());
    EXPECT_FALSE(tree->Active()); // loading options does not activate the tree
    // The options sit under the path plus "SpecTrees", relative to the root set in SetUp.
    EXPECT_TRUE(Config().OpenStore(QStringLiteral("2.0\\SpecTrees"))->contains(QStringLiteral("ImageOnly")));
}

TEST_F(SpeciesTreesTest, BiotopeTreeShowsContinentsAndBiotopeTitles)
{
    // Two biotopes with literal titles, one made only of digits, next to biotope 5012 from the
    // database.
    const int plain = dm->NewBiotope(kContinent, QStringLiteral("5000"), {}, dm->trBiotop, true);
    const int word = dm->NewBiotope(kContinent, QStringLiteral("Gartenteich"), {}, dm->trBiotop, true);
    biotopes->SetActive(true);
    // Activating the biotope tree also turns the filter on; the background is "GLOB_A" with the
    // filter on and "GLOB_D" with it off.
    EXPECT_TRUE(biotopes->LookUpActive());
    EXPECT_EQ(biotopes->BackgroundName(), QStringLiteral("GLOB_A"));
    const QStringList continents = captions(*biotopes, nullptr);
    EXPECT_EQ(continents.size(), count(QStringLiteral("select count(*) from continent")));
    // Continent captions are numbered texts: "T" plus the continent's title id.
    EXPECT_EQ(continents.value(0),
              QStringLiteral("T%1").arg(
                  count(QStringLiteral("select title_id from continent where continent_id = 1"))));

    struct Case
    {
        int biotope;
        QString caption;
    };
    // The database biotope shows its numbered text. A literal title is shown as it stands, even
    // one made only of digits.
    for (const Case &c : {Case{5012, QStringLiteral("T5012")},
                          Case{plain, QStringLiteral("5000")},
                          Case{word, QStringLiteral("Gartenteich")}}) {
        SCOPED_TRACE(c.biotope);
        TfyVtNode *node = biotopeNode(c.biotope);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(biotopes->NodeCaption(node), c.caption);
        EXPECT_EQ(biotopes->GetBiotopeId(node), c.biotope);
        EXPECT_EQ(biotopes->GetContinentId(node), kContinent);
        // Every biotope node has image index 1 and an unchecked box, since the stored flags are 0
        // here.
        EXPECT_EQ(TfyBiotopTreeView::RecOf(node).ImageIndex, 1);
        EXPECT_EQ(biotopes->DBModel()->data(biotopes->IndexOf(node), Qt::CheckStateRole), int(Qt::Unchecked));
    }
    TfyVtNode *continent = continentNode(kContinent);
    // Continents start expanded. They have biotope id 0 and no check box, and no node at all gives
    // -1 for both ids.
    EXPECT_TRUE(biotopes->Expanded(continent));
    EXPECT_EQ(biotopes->GetBiotopeId(continent), 0);
    EXPECT_FALSE(biotopes->DBModel()->data(biotopes->IndexOf(continent), Qt::CheckStateRole).isValid());
    EXPECT_EQ(biotopes->GetBiotopeId(nullptr), -1);
    EXPECT_EQ(biotopes->GetContinentId(nullptr), -1);
    TfyBiotopeNodeData missing;
    missing.Rec.ContinentId = kContinent;
    missing.Rec.BiotopeId = 99999;
    EXPECT_EQ(biotopes->FindNodeByBookmark(missing), nullptr);
}

TEST_F(SpeciesTreesTest, WithoutTheFilterABoxCannotChangeAndNothingIsStored)
{
    biotopes->SetActive(true);
    TfyVtNode *node = biotopeNode(5012);
    ASSERT_NE(node, nullptr);
    QSignalSpy spy(biotopes.get(), &TfyBiotopTreeView::Checked);

    // With the filter off, boxes show as csUncheckedPressed. ChangeCheckState refuses, and the
    // space key emits no Checked signal.
    biotopes->SetLookUpActive(false);
    EXPECT_EQ(biotopes->BackgroundName(), QStringLiteral("GLOB_D"));
    EXPECT_EQ(biotopes->CheckState(node), csUncheckedPressed);
    EXPECT_FALSE(biotopes->ChangeCheckState(node, csCheckedNormal));
    biotopes->setCurrentIndex(biotopes->IndexOf(node));
    QTest::keyClick(biotopes.get(), Qt::Key_Space);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(biotopes->CheckState(node), csUncheckedPressed);

    // A box changed anyway is put back, and the flag stays as stored.
    biotopes->SetCheckState(node, csCheckedNormal);
    // BiotopeCheckChanged puts the box back while the filter is off and stores nothing.
    biotopes->BiotopeCheckChanged(node, *dm, tree.get());
    EXPECT_EQ(biotopes->CheckState(node), csUncheckedPressed);
    EXPECT_EQ(storedCheck(5012), 0);

    // Turning the filter on again gives the boxes their stored state.
    runScript(QStringLiteral("update biotope set checked = 1 where continent_id = 1 and biotope_id = 5012;"));
    biotopes->RefreshNode(node);
    biotopes->SetLookUpActive(true);
    EXPECT_EQ(biotopes->CheckState(node), csCheckedNormal);
}

TEST_F(SpeciesTreesTest, ACheckedBiotopeIsStoredAndNarrowsTheSpeciesTree)
{
    const int pond = dm->NewBiotope(kContinent, QStringLiteral("Teich"), {}, dm->trBiotop, true);
    const int brook = dm->NewBiotope(kContinent, QStringLiteral("Bach"), {}, dm->trBiotop, true);
    liveIn(beta, pond);
    liveIn(rubra, brook); // a sub-species brings its species along
    // All stored flags are cleared, so only the ticks made here narrow the tree.
    runScript(QStringLiteral("update biotope set checked = 0;"));

    biotopes->SetActive(true);
    // The biotope tree is linked before the kingdom is set, so the first load already applies the
    // filter.
    tree->SetBiotopTreeView(biotopes.get());
    tree->SetKingdom(kFishes);
    EXPECT_FALSE(captions(nullptr).isEmpty()); // nothing checked: the filter holds nothing back
    // Wires the handler the way a form would. Each tick the view signals is then stored and passed
    // to the species tree.
    QObject::connect(biotopes.get(), &TfyBiotopTreeView::Checked, biotopes.get(), [this](TfyVtNode *node) {
        biotopes->BiotopeCheckChanged(node, *dm, tree.get());
    });

    // The space key on a biotope ticks it, as a click on the box does.
    TfyVtNode *pondNode = biotopeNode(pond);
    ASSERT_NE(pondNode, nullptr);
    biotopes->setCurrentIndex(biotopes->IndexOf(pondNode));
    QTest::keyClick(biotopes.get(), Qt::Key_Space);
    EXPECT_EQ(biotopes->CheckState(pondNode), csCheckedNormal);
    EXPECT_EQ(storedCheck(pond), 1);
    EXPECT_EQ(TfyBiotopTreeView::RecOf(pondNode).Checked, 1);
    settle(*tree);
    // Only pond is ticked, and only beta lives there, so just beta's family and genus remain.
    EXPECT_EQ(captions(nullptr), QStringList{QStringLiteral("Aaafamilia")});
    TfyVtNode *genusNode = tree->FindSpeciesNode(entry(0, 0, genus));
    ASSERT_NE(genusNode, nullptr);
    EXPECT_EQ(captions(genusNode), QStringList{QStringLiteral("Aaagenus beta")});
    // Selects beta, so the test can check that selection and expansion survive the next narrowing.
    tree->ShowNode(tree->FindSpeciesNode(entry(beta)));

    // The second biotope adds alpha with only its sub-species of that biotope; expansion and
    // selection stay.
    ASSERT_TRUE(biotopes->ChangeCheckState(biotopeNode(brook), csCheckedNormal));
    settle(*tree);
    EXPECT_EQ(storedCheck(brook), 1);
    genusNode = tree->FindSpeciesNode(entry(0, 0, genus));
    ASSERT_NE(genusNode, nullptr);
    EXPECT_TRUE(tree->Expanded(genusNode));
    EXPECT_EQ(captions(genusNode),
              (QStringList{QStringLiteral("Aaagenus alpha"), QStringLiteral("Aaagenus beta")}));
    ASSERT_NE(tree->FocusedNode(), nullptr);
    EXPECT_EQ(tree->NodeCaption(tree->FocusedNode()), QStringLiteral("Aaagenus beta"));
    EXPECT_TRUE(tree->Selected(tree->FocusedNode()));
    // alpha comes back through rubra alone; nigra lives in no ticked biotope.
    EXPECT_EQ(captions(tree->FindSpeciesNode(entry(alpha))), QStringList{QStringLiteral("rubra")});

    // Unticking stores 0 and takes beta out again.
    ASSERT_TRUE(biotopes->ChangeCheckState(biotopeNode(pond), csUncheckedNormal));
    settle(*tree);
    EXPECT_EQ(storedCheck(pond), 0);
    EXPECT_EQ(captions(tree->FindSpeciesNode(entry(0, 0, genus))),
              QStringList{QStringLiteral("Aaagenus alpha")});

    // Without a linked biotope tree the filter is off.
    tree->SetBiotopTreeView(nullptr);
    // With no biotope tree linked, a full refresh shows every fish family again.
    tree->RefreshTree(true);
    EXPECT_EQ(captions(nullptr).size(),
              count(QStringLiteral("select count(*) from family where kingdom_id = %1").arg(kFishes)));
}
