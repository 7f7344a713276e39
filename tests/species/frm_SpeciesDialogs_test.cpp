// The species dialogs over a real database: new and changed taxonomy entries through the commands
// the action list calls, the synonyms of a species, the biotopes a species lives in, new and
// changed biotopes, and the species picker.

#include "core/fy_ProgramMessage.h"
#include "db/fy_Query.h"
#include "fy_DialogTest.h"
#include "species/dm_Species.h"
#include "species/frm_Biotope.h"
#include "species/frm_ConfigSpecies.h"
#include "species/frm_GetSpecies.h"
#include "species/frm_SpeciesBiotope.h"
#include "species/frm_Synonym.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesCommands.h"
#include "species/fy_SpeciesTreeView.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace {
// Kingdom id passed to every create call and to the tree, so all test entries sit in one kingdom.
constexpr int kFishes = 1;
// Continent id under which every test biotope is made and looked up.
constexpr int kContinent = 1;

// Writes into the inner edit of the Latin field only; the prefix the dialog shows in front of it
// is left as it is.
void typeLatin(TfrmConfigSpecies &window, const QString &latin)
{
    window.edLatin->Edit()->setText(latin);
}
} // namespace

class SpeciesDialogsTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        dm = std::make_unique<TdmSpecies>(*connection, *tr);
        // A family, a genus under it and a species under that genus are made before each test;
        // their ids are kept in the fields below.
        family = dm->NewFamily(
            kFishes, QStringLiteral("Aaafamilia"), QStringLiteral("Testfamilie"), {}, dm->trSpecies, true);
        genus = dm->NewGenus(kFishes, family, QStringLiteral("Aaagenus"), {}, {}, dm->trSpecies, true);
        // Parent 0 makes `alpha` a plain species, not a sub-species.
        alpha = newSpecies(QStringLiteral("Aaagenus alpha"), 0);
        tree = std::make_unique<TfySpeciesTreeView>();
        tree->resize(300, 400);
        // The tree reads through the fixture's transaction, so it sees the entries made above in
        // the same transaction.
        tree->SetTR(tr.get());
        tree->SetQryCacheCount(3);
        tree->SetKingdom(kFishes);
    }
    void TearDown() override
    {
        // The views go first, then the data module, then whatever the base teardown releases.
        tree.reset();
        biotopes.reset();
        dm.reset();
        DialogTest::TearDown();
    }

    int newSpecies(const QString &latin, int parent)
    {
        return dm->NewSpecies(kFishes, family, genus, parent, latin, {}, {}, dm->trSpecies, true);
    }
    // Builds a tree key. With the default `genusId` of -1, the genus is filled in only when a
    // species is given: `entry()` is the family node (genus 0, species 0), `entry(0, 0, genus)`
    // the genus node, `entry(alpha)` the species, `entry(rubra, alpha)` a sub-species.
    rSpeciesData entry(int species = 0, int parent = 0, int genusId = -1) const
    {
        rSpeciesData rec;
        rec.KingdomId = kFishes;
        rec.FamilyId = family;
        rec.GenusId = genusId < 0 ? (species > 0 ? genus : 0) : genusId;
        rec.SpeciesId = species;
        rec.ParentSpeciesId = parent;
        return rec;
    }
    int count(const QString &sql) { return scalar(sql).toInt(); }
    int speciesNamed(const QString &latin)
    {
        return count(QStringLiteral("select count(*) from species where latin = '%1'").arg(latin));
    }
    TfyVtNode *node(const rSpeciesData &rec) { return tree->FindSpeciesNode(rec); }
    // Null unless exactly one node is selected, so the tests can check that an action left a
    // single selection.
    TfyVtNode *selected()
    {
        const std::vector<TfyVtNode *> nodes = tree->SelectedNodes();
        return nodes.size() == 1 ? nodes.front() : nullptr;
    }

    void makeBiotopeTree()
    {
        biotopes = std::make_unique<TfyBiotopTreeView>();
        biotopes->resize(300, 400);
        biotopes->SetTR(tr.get());
        // The biotope tree is built only by the tests that need it, and made active at once.
        biotopes->SetActive(true);
    }
    TfyVtNode *continentNode(TfyBiotopTreeView &view)
    {
        // Walks the top-level nodes only, where the continents sit.
        for (TfyVtNode *n = view.GetFirst(); n; n = view.GetNextSibling(n)) {
            if (view.GetContinentId(n) == kContinent)
                return n;
        }
        return nullptr;
    }
    // Finds a biotope node through its key of continent and biotope id, without walking the tree.
    TfyVtNode *biotopeNode(TfyBiotopTreeView &view, int biotope)
    {
        TfyBiotopeNodeData mark;
        mark.Rec.ContinentId = kContinent;
        mark.Rec.BiotopeId = biotope;
        return view.FindNodeByBookmark(mark);
    }
    void select(TfyBiotopTreeView &view, TfyVtNode *n)
    {
        // Clears any earlier selection and makes `n` both the current and the only selected row,
        // which the biotope command then acts on.
        view.selectionModel()->setCurrentIndex(
            view.IndexOf(n), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    std::unique_ptr<TdmSpecies> dm;
    std::unique_ptr<TfySpeciesTreeView> tree;
    std::unique_ptr<TfyBiotopTreeView> biotopes;
    int family = 0, genus = 0, alpha = 0;
};

TEST_F(SpeciesDialogsTest, NewEntriesLandInTheTreeSelected)
{
    struct Case
    {
        const char *what;
        std::function<TfyVtNode *()> parent;
        QString typed;
        QString caption;
        QString prefix;
        QString stored;
        int level;
    };
    // Each case adds below the node the case before may have changed, and checks the dialog's
    // caption and Latin prefix, the stored name and the depth of the new node.
    const Case cases[] = {
        {"family",
         [] {
             return nullptr;
         },
         "Zzzidae",
         "T45",
         "",
         "Zzzidae",
         0},
        {"genus",
         [this] {
             // The parent lambdas run inside the loop, so each looks up its node only after the
             // earlier cases have changed the tree.
             return node(entry());
         },
         "Bbbgenus",
         "T39",
         "",
         "Bbbgenus",
         1},
        {"species",
         [this] {
             // The typed " gamma " has blanks around it, yet is stored as "Aaagenus gamma": it is
             // trimmed and the genus prefix put in front.
             return node(entry(0, 0, genus));
         },
         " gamma ",
         "T40",
         "Aaagenus ",
         "Aaagenus gamma",
         2},
        {"sub-species",
         [this] {
             // A sub-species' prefix is its parent's whole Latin name plus a blank, giving
             // "Aaagenus alpha aurea" for the typed "aurea".
             return node(entry(alpha));
         },
         "aurea",
         "T38",
         "Aaagenus alpha ",
         "Aaagenus alpha aurea",
         3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TfyVtNode *parent = c.parent();
        whenDialogOpens<TfrmConfigSpecies>([&c](TfrmConfigSpecies &window) {
            EXPECT_EQ(window.gbSpecies->title(), c.caption);
            EXPECT_EQ(window.edLatin->Prefix(), c.prefix);
            typeLatin(window, c.typed);
            window.edName->setText(QStringLiteral("Name"));
            window.accept();
        });
        // With a null parent the entry is a family at the top level, level 0.
        ASSERT_TRUE(NewSpeciesEntry(*dm, *tree, parent, kFishes, nullptr));
        TfyVtNode *shownNode = selected();
        ASSERT_NE(shownNode, nullptr);
        const rSpeciesData &rec = TfySpeciesTreeView::RecOf(shownNode);
        EXPECT_EQ(rec.Latin, c.stored);
        EXPECT_EQ(rec.Title, QStringLiteral("Name"));
        EXPECT_EQ(shownNode->Level(), c.level);
        // The new node must be focused as well as selected.
        EXPECT_EQ(tree->FocusedNode(), shownNode);
    }
    // The sub-species is stored with `alpha` as its parent species.
    EXPECT_EQ(count(QStringLiteral("select count(*) from species s where s.latin = 'Aaagenus alpha aurea' "
                                   "and s.parent_species_id = %1")
                        .arg(alpha)),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from family where latin = 'Zzzidae' and kingdom_id = 1")),
              1);
}

TEST_F(SpeciesDialogsTest, RefusedNamesKeepTheDialogOpenAndStoreNothing)
{
    const int before = count(QStringLiteral("select count(*) from genus"));
    const int speciesBefore = count(QStringLiteral("select count(*) from species"));
    // A Latin name that exists without regard to case: told, and the entry can be corrected.
    whenDialogOpens<TfrmConfigSpecies>([this](TfrmConfigSpecies &window) {
        // Typed under the family node, this is a new genus; it matches the existing "Aaagenus"
        // only when case is ignored.
        typeLatin(window, QStringLiteral("AAAGENUS"));
        window.accept();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(shown, QStringList{QStringLiteral("T169:AAAGENUS")});
        // The refused text stays in the field so it can be corrected.
        EXPECT_EQ(window.edLatin->text(), QStringLiteral("AAAGENUS"));
    });
    EXPECT_FALSE(NewSpeciesEntry(*dm, *tree, node(entry()), kFishes, nullptr));
    EXPECT_EQ(count(QStringLiteral("select count(*) from genus")), before);
    // A refused entry leaves no transaction open.
    EXPECT_FALSE(dm->trSpecies.active());

    // Blanks and the placeholder are no name.
    for (const QString &typed : {QStringLiteral("   "), QStringLiteral("?"), QStringLiteral(" ? ")}) {
        SCOPED_TRACE(typed.toStdString());
        whenDialogOpens<TfrmConfigSpecies>([&typed](TfrmConfigSpecies &window) {
            window.show();
            typeLatin(window, typed);
            window.accept();
            EXPECT_TRUE(window.isVisible());
            EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("T191")));
        });
        EXPECT_FALSE(NewSpeciesEntry(*dm, *tree, node(entry(0, 0, genus)), kFishes, nullptr));
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from species")), speciesBefore);
}

TEST_F(SpeciesDialogsTest, EditingChangesTheEntryAndItsNode)
{
    // The comment alone: the node is read again, the Latin name stays.
    whenDialogOpens<TfrmConfigSpecies>([](TfrmConfigSpecies &window) {
        EXPECT_EQ(window.gbSpecies->title(), QStringLiteral("T7"));
        EXPECT_EQ(window.edLatin->Prefix(), QStringLiteral("Aaagenus "));
        EXPECT_EQ(window.edLatin->text(), QStringLiteral("alpha"));
        window.memComment->setPlainText(QStringLiteral("friedlich"));
        window.accept();
    });
    rSpeciesData changed;
    // `changed` receives the entry as it is after the edit.
    ASSERT_TRUE(EditSpeciesEntry(*dm, *tree, node(entry(alpha)), nullptr, &changed));
    EXPECT_EQ(changed.Latin, QStringLiteral("Aaagenus alpha"));
    // The node's hint shows the new comment, so the node was read again from the database.
    EXPECT_TRUE(tree->NodeHint(node(entry(alpha))).contains(QStringLiteral("friedlich")));
    const QString storedComment =
        QStringLiteral("select comment from species where species_id = %1").arg(alpha);
    EXPECT_EQ(scalar(storedComment).toString(), QStringLiteral("friedlich"));

    // The next edit shows the stored comment, which the tree does not keep, and keeps it when only
    // the name changes.
    whenDialogOpens<TfrmConfigSpecies>([](TfrmConfigSpecies &window) {
        EXPECT_EQ(window.memComment->toPlainText(), QStringLiteral("friedlich"));
        window.edName->setText(QStringLiteral("Neonsalmler"));
        window.accept();
    });
    ASSERT_TRUE(EditSpeciesEntry(*dm, *tree, node(entry(alpha)), nullptr, nullptr));
    EXPECT_EQ(scalar(storedComment).toString(), QStringLiteral("friedlich"));

    // A genus' Latin name: its layer is read again under the new name.
    whenDialogOpens<TfrmConfigSpecies>([](TfrmConfigSpecies &window) {
        EXPECT_EQ(window.gbSpecies->title(), QStringLiteral("T6"));
        // A genus has no prefix; its whole Latin name is in the field.
        EXPECT_TRUE(window.edLatin->Prefix().isEmpty());
        typeLatin(window, QStringLiteral("Cccgenus"));
        window.accept();
    });
    ASSERT_TRUE(EditSpeciesEntry(*dm, *tree, node(entry(0, 0, genus)), nullptr));
    TfyVtNode *genusNode = node(entry(0, 0, genus));
    ASSERT_NE(genusNode, nullptr);
    EXPECT_EQ(tree->NodeCaption(genusNode), QStringLiteral("Cccgenus"));
    // Renaming the genus does not rewrite the Latin names of its species: the child still reads
    // "Aaagenus alpha".
    EXPECT_EQ(tree->NodeCaption(tree->GetFirstChild(genusNode)), QStringLiteral("Aaagenus alpha"));

    // A species whose name does not begin with its genus' caption gets that caption in front.
    const int odd = newSpecies(QStringLiteral("Xyz beta"), 0);
    tree->InvalidateLayer(genusNode);
    whenDialogOpens<TfrmConfigSpecies>([](TfrmConfigSpecies &window) {
        // The prefix is now the renamed genus' caption, while the field holds the full old name,
        // since "Xyz beta" does not begin with "Cccgenus ".
        EXPECT_EQ(window.edLatin->Prefix(), QStringLiteral("Cccgenus "));
        EXPECT_EQ(window.edLatin->text(), QStringLiteral("Xyz beta"));
        window.accept();
    });
    ASSERT_TRUE(EditSpeciesEntry(*dm, *tree, node(entry(odd)), nullptr));
    // Accepting without typing stores prefix plus field: "Cccgenus " + "Xyz beta".
    EXPECT_EQ(speciesNamed(QStringLiteral("Cccgenus Xyz beta")), 1);
}

TEST_F(SpeciesDialogsTest, ThePlaceholderCannotBeEdited)
{
    // Makes the placeholder entries of the kingdom and commits them so the reloaded tree lists
    // them.
    dm->LocateUnknownGenus(kFishes, dm->trSpecies);
    dm->trSpecies.commit();
    tree->Reload();
    TfyVtNode *unknown = nullptr;
    // The placeholder family is the top-level node whose Latin name is "?".
    for (TfyVtNode *n = tree->GetFirst(); n; n = tree->GetNextSibling(n)) {
        if (tree->GetNodeLatin(n) == QStringLiteral("?"))
            unknown = n;
    }
    ASSERT_NE(unknown, nullptr);
    bool opened = false;
    // Fires on the next pass of the event loop. If either call below opened a modal dialog, this
    // would run inside its loop, reject it and set `opened`.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = true;
            static_cast<QDialog *>(modal)->reject();
        }
    });
    EXPECT_FALSE(EditSpeciesEntry(*dm, *tree, unknown, nullptr));
    EXPECT_FALSE(EditSpeciesEntry(*dm, *tree, tree->GetFirstChild(unknown), nullptr));
    // Runs the timer if no modal loop has run it yet, so `opened` stays false only when no dialog
    // was opened at all.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
}

TEST_F(SpeciesDialogsTest, SynonymsAreAddedAppliedDeletedAndDiscarded)
{
    auto window = makeForm<TfrmSynonym>(*dm);
    window->SetSpecies(entry(alpha));
    // Nothing is selected yet, so there is nothing to delete.
    EXPECT_FALSE(window->aDelete->isEnabled());
    EXPECT_FALSE(window->AddSynonym(QStringLiteral("   ")));
    // The blanks around the name are not kept: it is read back later as "Alpha vetus".
    EXPECT_TRUE(window->AddSynonym(QStringLiteral(" Alpha vetus ")));
    window->edNewSynonym->setText(QStringLiteral("Alpha antiqua"));
    EXPECT_FALSE(window->aDelete->isEnabled()) << "not while something is typed";
    // Applying also takes the text still typed in the field, giving two records and an empty
    // field.
    EXPECT_TRUE(window->ApplySynonyms());
    EXPECT_EQ(dm->qrySynonym->recordCount(), 2);
    EXPECT_TRUE(window->edNewSynonym->text().isEmpty());

    // Deleting asks with the synonym; Abort keeps it.
    window->SynonymGrid->setCurrentIndex(window->SynonymGrid->model()->index(1, 0));
    const QString second = window->SynonymGrid->model()->index(1, 0).data().toString();
    ASSERT_TRUE(window->aDelete->isEnabled());
    answers = {mrAbort};
    window->aDelete->trigger();
    // The delete question carries the synonym of the selected row after its colon.
    EXPECT_EQ(shown.back(), QStringLiteral("T9:") + second);
    EXPECT_EQ(dm->qrySynonym->recordCount(), 2);
    answers = {mrOk};
    window->aDelete->trigger();
    EXPECT_EQ(dm->qrySynonym->recordCount(), 1);

    // Leaving without Ok asks; No stays, Yes rolls the deletion back.
    answers = {mrNo};
    window->reject();
    EXPECT_EQ(shown.back(), QStringLiteral("T47"));
    EXPECT_NE(window->result(), int(mrCancel));
    answers = {mrYes};
    // Yes rolls back the deletion only; the two synonyms applied earlier stay stored.
    window->reject();
    EXPECT_EQ(window->result(), int(mrCancel));
    window.reset();
    EXPECT_EQ(dm->GetSynonyms(kFishes, family, genus, alpha, QStringLiteral(", ")),
              QStringLiteral("Alpha antiqua, Alpha vetus"));

    // A changed cell is written by Ok; a blank one is refused.
    window = makeForm<TfrmSynonym>(*dm);
    window->SetSpecies(entry(alpha));
    QAbstractItemModel *model = window->SynonymGrid->model();
    // A blank cell is refused by the model itself and writes nothing.
    EXPECT_FALSE(model->setData(model->index(1, 0), QStringLiteral("  ")));
    EXPECT_TRUE(model->setData(model->index(1, 0), QStringLiteral("Alpha nova")));
    window->accept();
    EXPECT_EQ(window->result(), int(mrOk));
    window.reset();
    EXPECT_EQ(dm->GetSynonyms(kFishes, family, genus, alpha, QStringLiteral(", ")),
              QStringLiteral("Alpha antiqua, Alpha nova"));
}

TEST_F(SpeciesDialogsTest, SpeciesBiotopeBoxesAreStoredByOkOnly)
{
    const int lake = dm->NewBiotope(kContinent, QStringLiteral("Tanganjikasee"), {}, dm->trBiotop, true);
    const int river = dm->NewBiotope(kContinent, QStringLiteral("Kongo"), {}, dm->trBiotop, true);
    // Counts the link rows between `alpha` and one biotope.
    auto lives = [this, alphaId = alpha](int biotope) {
        return count(
            QStringLiteral("select count(*) from species_biotope where species_id = %1 and biotope_id = %2")
                .arg(alphaId)
                .arg(biotope));
    };
    // Opens a fresh window on `alpha`, runs the change, then closes it with Ok or Cancel; the
    // window is destroyed when the lambda returns.
    auto visit = [this](bool ok, const std::function<void(TfrmSpeciesBiotope &)> &change) {
        auto window = makeForm<TfrmSpeciesBiotope>(*dm);
        window->SetSpecies(entry(alpha));
        change(*window);
        if (ok)
            window->accept();
        else
            window->reject();
    };
    // The `ASSERT_*` calls here end only this lambda on failure, not the whole test.
    auto tick = [this](TfrmSpeciesBiotope &window, int biotope, TCheckState state) {
        TfyVtNode *n = biotopeNode(*window.vtSpeciesBiotope, biotope);
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(window.vtSpeciesBiotope->ChangeCheckState(n, state));
    };

    visit(false, [&](TfrmSpeciesBiotope &window) {
        tick(window, lake, csCheckedNormal);
        // Ticking a box opens the window's transaction; nothing reaches the database yet.
        EXPECT_TRUE(dm->trSpeciesBiotope.active());
    });
    EXPECT_EQ(lives(lake), 0) << "cancelled";
    EXPECT_FALSE(dm->trSpeciesBiotope.active());

    visit(true, [&](TfrmSpeciesBiotope &window) {
        tick(window, lake, csCheckedNormal);
        tick(window, river, csCheckedNormal);
    });
    EXPECT_EQ(lives(lake), 1);
    EXPECT_EQ(lives(river), 1);

    visit(true, [&](TfrmSpeciesBiotope &window) {
        // The window reads the stored link, so the lake comes up ticked.
        EXPECT_EQ(window.vtSpeciesBiotope->CheckState(biotopeNode(*window.vtSpeciesBiotope, lake)),
                  csCheckedNormal);
        tick(window, lake, csUncheckedNormal);
    });
    // Unticking removes only that link; the river stays.
    EXPECT_EQ(lives(lake), 0);
    EXPECT_EQ(lives(river), 1);
}

TEST_F(SpeciesDialogsTest, PickerOffersSpeciesOnlyAndRestoresTheFilterSwitch)
{
    // A sub-species of `alpha`, the only entry on the deepest level here.
    const int rubra = newSpecies(QStringLiteral("Aaagenus alpha rubra"), alpha);
    makeBiotopeTree();
    ASSERT_TRUE(biotopes->LookUpActive());
    {
        auto window = makeForm<TfrmGetSpecies>(*dm, biotopes.get());
        window->vtGetSpecies->SetKingdom(kFishes);
        TfySpeciesTreeView &picker = *window->vtGetSpecies;
        EXPECT_EQ(picker.BiotopTreeView(), biotopes.get());
        // Family and genus nodes cannot be picked: Ok stays disabled on each.
        for (TfyVtNode *n : {picker.FindSpeciesNode(entry()), picker.FindSpeciesNode(entry(0, 0, genus))}) {
            ASSERT_NE(n, nullptr);
            picker.SetFocusedNode(n);
            EXPECT_FALSE(window->btnOK->isEnabled());
        }
        picker.SetFocusedNode(picker.FindSpeciesNode(entry(rubra, alpha)));
        EXPECT_TRUE(window->btnOK->isEnabled());
        EXPECT_EQ(window->Picked().SpeciesId, rubra);

        // The toggle unhooks the biotope tree from the picker.
        window->aToggleLookUpBiotopeStock->trigger();
        EXPECT_EQ(picker.BiotopTreeView(), nullptr);
        biotopes->SetLookUpActive(false); // changed meanwhile
    }
    // Though the switch was turned off while the window was open, closing the window set it back
    // to the value it had when the window opened.
    EXPECT_TRUE(biotopes->LookUpActive());

    // Through the command: Ok hands over the focused species.
    whenDialogOpens<TfrmGetSpecies>([this](TfrmGetSpecies &window) {
        TfySpeciesTreeView &picker = *window.vtGetSpecies;
        picker.SetFocusedNode(picker.FindSpeciesNode(entry(alpha)));
        window.accept();
    });
    rSpeciesData picked;
    // Ok hands the focused species over through `picked`, with its key and Latin name.
    ASSERT_TRUE(PickSpecies(*dm, biotopes.get(), kFishes, nullptr, picked));
    EXPECT_EQ(picked.SpeciesId, alpha);
    EXPECT_EQ(picked.Latin, QStringLiteral("Aaagenus alpha"));
}

TEST_F(SpeciesDialogsTest, BiotopeDialogCreatesAndChangesBiotopes)
{
    makeBiotopeTree();
    TfyVtNode *continent = continentNode(*biotopes);
    ASSERT_NE(continent, nullptr);
    // With a continent selected, the command opens the dialog in new mode.
    select(*biotopes, continent);
    const int before = count(QStringLiteral("select count(*) from biotope"));

    whenDialogOpens<TfrmBiotope>([](TfrmBiotope &window) {
        EXPECT_EQ(window.Mode(), TfrmBiotope::kModeNew);
        // A new biotope's comment is filled in beforehand.
        EXPECT_TRUE(window.memComment->toPlainText().startsWith(QStringLiteral("T4:")));
        window.edTitle->setText(QStringLiteral("  "));
        // A blank title is refused at the field by a tooltip, and the dialog stays open.
        window.accept();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("T46")));
        window.edTitle->setText(QStringLiteral("Malawisee"));
        window.accept();
    });
    ASSERT_TRUE(EditBiotope(*dm, *biotopes, nullptr));
    EXPECT_EQ(count(QStringLiteral("select count(*) from biotope")), before + 1);
    // The new biotope's node ends up as the single selection, which the next command edits.
    std::vector<TfyVtNode *> picked = biotopes->SelectedNodes();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(TfyBiotopTreeView::RecOf(picked.front()).Title, QStringLiteral("Malawisee"));
    const int lake = TfyBiotopTreeView::RecOf(picked.front()).BiotopeId;

    whenDialogOpens<TfrmBiotope>([](TfrmBiotope &window) {
        EXPECT_EQ(window.Mode(), TfrmBiotope::kModeEdit);
        EXPECT_EQ(window.edTitle->text(), QStringLiteral("Malawisee"));
        window.edTitle->setText(QStringLiteral("Malawi-See"));
        window.accept();
    });
    // With the new node selected, the same command now opens the dialog in edit mode.
    ASSERT_TRUE(EditBiotope(*dm, *biotopes, nullptr));
    EXPECT_EQ(TfyBiotopTreeView::RecOf(biotopeNode(*biotopes, lake)).Title, QStringLiteral("Malawi-See"));

    // A title another biotope has, in other letter case: told, and the dialog stays open.
    dm->NewBiotope(kContinent, QStringLiteral("Viktoriasee"), {}, dm->trBiotop, true);
    select(*biotopes, biotopeNode(*biotopes, lake));
    // Built directly rather than through the command, so the test can look at the open dialog
    // after the refused accept.
    auto window = makeForm<TfrmBiotope>(*dm, *biotopes);
    window->show();
    window->edTitle->setText(QStringLiteral("VIKTORIASEE"));
    window->accept();
    EXPECT_EQ(shown, QStringList{QStringLiteral("T231:VIKTORIASEE")});
    EXPECT_TRUE(window->isVisible());
    // The refused title was not written; the stored title is still the one set by the last edit.
    EXPECT_EQ(
        scalar(QStringLiteral("select title_id_txt from biotope where biotope_id = %1").arg(lake)).toString(),
        QStringLiteral("Malawi-See"));
}

TEST_F(SpeciesDialogsTest, AnEntryChangedElsewhereWhileItsDialogIsOpenIsNotWrittenOverUnasked)
{
    // Runs once per answer to the question about the entry changed elsewhere: No keeps the other
    // change, Yes writes over it.
    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        whenDialogOpens<TfrmConfigSpecies>([&](TfrmConfigSpecies &window) {
            window.memComment->setPlainText(QStringLiteral("Meins"));
            // Another program saves the species meanwhile.
            TfyConnection other(db->params());
            other.connect();
            TfyTransaction otherTr(other);
            TfyQuery change(other, otherTr);
            change.setSql(
                QStringLiteral("update species set comment = 'Theirs' where species_id = %1").arg(alpha));
            change.execute();
            otherTr.commit();
            shown.clear();
            answers = {answer};
            window.accept();
            // The question names the species by its Latin name.
            EXPECT_EQ(shown, QStringList{QStringLiteral("T854:Aaagenus alpha")});
        });
        // The command reports success only when the user chose to write over the other change.
        EXPECT_EQ(EditSpeciesEntry(*dm, *tree, node(entry(alpha)), nullptr), answer == mrYes);
        EXPECT_EQ(
            scalar(QStringLiteral("select comment from species where species_id = %1").arg(alpha)).toString(),
            QString::fromLatin1(answer == mrYes ? "Meins" : "Theirs"));
    }
}
