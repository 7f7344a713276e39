// The attribute dialogs over a real database: the category list with its detail dialog (new,
// edit, delete, refused titles, the program's own categories), and the values of one species with
// the editor of each type.

#include "core/fy_ProgramMessage.h"
#include "fy_DialogTest.h"
#include "species/dm_Attr.h"
#include "species/frm_Attr.h"
#include "species/frm_AttrDetail.h"
#include "species/frm_SpecAttr.h"
#include "species/fy_AttrModels.h"
#include "species/fy_AttrValueEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

constexpr int kFishes = 1;
constexpr int kPlants = 2;
constexpr int kTempFrom = 18; // integer, all kingdoms
constexpr int kSize = 1;      // decimal, all kingdoms
constexpr int kPeaceful = 20; // yes/no, fishes

} // namespace

class AttrDialogsTest : public DialogTest
{
protected:
    // Builds the data module over the fixture's own connection and transaction, so every test
    // reads and writes the same database that `scalar` and `count` query.
    void SetUp() override
    {
        DialogTest::SetUp();
        attr = std::make_unique<TdmAttr>(*connection, *tr);
    }
    void TearDown() override
    {
        // Reset before the base teardown, so the module goes while the connection and transaction
        // it was built on still exist.
        attr.reset();
        DialogTest::TearDown();
    }

    // Reads the four key columns of one species by its Latin name, one query each; if no row
    // matches, each `toInt` of the empty result gives 0.
    rSpeciesData species(const char *latin)
    {
        rSpeciesData rec;
        const QString where = QStringLiteral(" from species where latin = '%1'").arg(QLatin1String(latin));
        rec.KingdomId = scalar(QStringLiteral("select kingdom_id") + where).toInt();
        rec.FamilyId = scalar(QStringLiteral("select family_id") + where).toInt();
        rec.GenusId = scalar(QStringLiteral("select genus_id") + where).toInt();
        rec.SpeciesId = scalar(QStringLiteral("select species_id") + where).toInt();
        rec.Latin = QString::fromLatin1(latin);
        return rec;
    }
    // Returns the stored value of one category for the species key in `rec`; with no such row the
    // result is an empty QString, which the delete test relies on.
    QString stored(const rSpeciesData &rec, int cat)
    {
        return scalar(QStringLiteral("select val from speciesattr where kingdom_id = %1 and family_id = %2 "
                                     "and genus_id = %3 and species_id = %4 and specattrcat_id = %5")
                          .arg(rec.KingdomId)
                          .arg(rec.FamilyId)
                          .arg(rec.GenusId)
                          .arg(rec.SpeciesId)
                          .arg(cat))
            .toString();
    }
    // Turns the first column of the first row of any query into an int, used here for `count(*)`
    // checks.
    int count(const QString &sql) { return scalar(sql).toInt(); }
    // `ids` must hold the category id of each model row in row order, at least `rowCount()`
    // entries; the model itself is not read, and -1 means the category is not listed.
    static int rowOfCategory(const QAbstractItemModel &model, int categoryId, const std::vector<int> &ids)
    {
        for (int i = 0; i < model.rowCount(); ++i)
            if (ids[size_t(i)] == categoryId)
                return i;
        return -1;
    }

    // Created fresh in SetUp for each test and handed by reference to every form the test makes.
    std::unique_ptr<TdmAttr> attr;
};

TEST_F(AttrDialogsTest, NewCategoryStartsAsTextOfTheKingdomAndStoresAllKingdoms)
{
    // The list opens on kingdom `kFishes`, which is why a new category starts with that kingdom
    // chosen.
    auto list = makeForm<TfrmAttr>(*attr, kFishes);
    // The program's own categories are listed, but cannot be edited or deleted.
    list->SelectCategory(kSize);
    EXPECT_EQ(list->CurrentId(), kSize);
    EXPECT_FALSE(list->aUpdate->isEnabled());
    EXPECT_FALSE(list->aDelete->isEnabled());

    // The handler is registered before `aNew` is triggered below; it runs while the detail dialog
    // is open and does the typing and accepting a user would.
    whenDialogOpens<TfrmAttrDetail>([](TfrmAttrDetail &d) {
        EXPECT_EQ(d.cmbAttrTyp->currentData().toInt(), TfyAttrType::Text);
        EXPECT_EQ(d.cmbKingdom->currentData().toInt(), kFishes);
        EXPECT_TRUE(d.cmbAttrTyp->isEnabled());
        EXPECT_TRUE(d.cmbKingdom->isEnabled());
        EXPECT_EQ(d.cmbKingdom->itemText(0), QStringLiteral("T5011"));
        // An empty title is told at the field; nothing is stored.
        d.accept();
        EXPECT_TRUE(d.isVisible());
        d.edAttrTitle->setText(QStringLiteral("Gewicht (g)"));
        // `findData` looks the entry up by its type value, so the combo's item order does not
        // matter.
        d.cmbAttrTyp->setCurrentIndex(d.cmbAttrTyp->findData(TfyAttrType::Decimal));
        // Entry 0 is the one whose text was checked above; the final database check expects
        // `kingdom_id is null` for it, which is the "all kingdoms" of the test's name.
        d.cmbKingdom->setCurrentIndex(0);
        d.accept();
        EXPECT_FALSE(d.isVisible());
    });
    list->aNew->trigger();
    const int id = list->CurrentId();
    // The database checks in this test count only ids of 5001 and up, so a new category must get
    // an id in that range.
    EXPECT_GE(id, 5001);
    EXPECT_TRUE(list->Modified());
    const QAbstractItemModel &rows = *list->AdvAttrGrid->model();
    const int row = list->AdvAttrGrid->currentIndex().row();
    EXPECT_EQ(rows.index(row, TfyAttrCategoryModel::colTitle).data().toString(),
              QStringLiteral("Gewicht (g)"));
    EXPECT_EQ(rows.index(row, TfyAttrCategoryModel::colAttrTyp).data().toString(), QStringLiteral("T873"));
    EXPECT_EQ(rows.index(row, TfyAttrCategoryModel::colKingdom).data().toString(), QStringLiteral("T5011"));

    // Editing: type and kingdom stay; a title taken in other case is told and the dialog stays.
    whenDialogOpens<TfrmAttrDetail>([this](TfrmAttrDetail &d) {
        EXPECT_FALSE(d.cmbAttrTyp->isEnabled());
        EXPECT_FALSE(d.cmbKingdom->isEnabled());
        EXPECT_EQ(d.edAttrTitle->text(), QStringLiteral("Gewicht (g)"));
        // The refused title is expected after the colon of the shown text, so the message names
        // the very title that was typed.
        d.edAttrTitle->setText(QStringLiteral("5151"));
        d.edAttrComment->setText(QStringLiteral("Lebendgewicht"));
        d.accept();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(shown.value(0), QStringLiteral("T227:5151"));
        // A plain title clears the refusal; the comment set before is kept and is the one stored
        // at the end.
        d.edAttrTitle->setText(QStringLiteral("Gewicht"));
        d.accept();
        EXPECT_FALSE(d.isVisible());
    });
    list->aUpdate->trigger();

    // A new category whose title exists in other case: told; the pending ones stay.
    shown.clear();
    whenDialogOpens<TfrmAttrDetail>([this](TfrmAttrDetail &d) {
        d.edAttrTitle->setText(QStringLiteral("GEWICHT"));
        d.accept();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(shown, QStringList{QStringLiteral("T227:GEWICHT")});
    });
    list->aNew->trigger();

    // Nothing is stored before Ok; Ok stores it all.
    EXPECT_EQ(count(QStringLiteral("select count(*) from speciesattrcat where id >= 5001")), 0);
    list->accept();
    // An inactive transaction after Ok shows the changes were committed rather than left open.
    EXPECT_FALSE(attr->trAttr.active());
    // Type id 4 is what the Decimal entry chosen in the first dialog is stored as here, and the
    // null kingdom comes from entry 0.
    EXPECT_EQ(count(QStringLiteral("select count(*) from speciesattrcat where id = %1 and kingdom_id is null "
                                   "and attr_typ_id = 4 and title = 'Gewicht' and comment = 'Lebendgewicht'")
                        .arg(id)),
              1);
    // Exactly one row: the second new category, refused in its dialog, left nothing behind.
    EXPECT_EQ(count(QStringLiteral("select count(*) from speciesattrcat where id >= 5001")), 1);
}

TEST_F(AttrDialogsTest, ClosingTheListAsksBeforeItsChangesAreDropped)
{
    auto list = makeForm<TfrmAttr>(*attr, kFishes);
    list->show();
    whenDialogOpens<TfrmAttrDetail>([](TfrmAttrDetail &d) {
        d.edAttrTitle->setText(QStringLiteral("Zuchtform"));
        d.accept();
    });
    list->aNew->trigger();
    // Each queued answer is consumed by the next question; No must keep the list open with its
    // pending category.
    answers = {mrNo};
    list->reject();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(shown, QStringList{QStringLiteral("T47")});
    // The question must default to No, so pressing Enter does not drop the changes.
    EXPECT_EQ(defaults.back(), mbNo);
    answers = {mrYes};
    // With Yes the list closes, its transaction ends and the pending category is gone from the
    // database.
    list->reject();
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(attr->trAttr.active());
    EXPECT_EQ(count(QStringLiteral("select count(*) from speciesattrcat where id >= 5001")), 0);
}

TEST_F(AttrDialogsTest, ChosenTypeAsksBeforeItIsDiscarded)
{
    // Only the kingdom is set; the rest of the record keeps its defaults, as for a new category.
    rAttrCategory fresh;
    fresh.KingdomId = kFishes;
    auto detail = makeForm<TfrmAttrDetail>(*attr, fresh);
    detail->show();
    detail->edAttrTitle->setText(QStringLiteral("Zuchtform"));
    // Choosing a type is a change of its own, so cancelling must now ask before discarding it.
    detail->cmbAttrTyp->setCurrentIndex(detail->cmbAttrTyp->findData(TfyAttrType::Integer));
    answers = {mrNo};
    detail->reject();
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(shown, QStringList{QStringLiteral("T47")});
    EXPECT_EQ(defaults.back(), mbNo);
    answers = {mrYes};
    detail->reject();
    EXPECT_FALSE(detail->isVisible());
    EXPECT_EQ(count(QStringLiteral("select count(*) from speciesattrcat where title = 'Zuchtform'")), 0);
}

TEST_F(AttrDialogsTest, DeletingACategoryAsksWithItsTitleAndItsUse)
{
    // Both categories are made directly through the module, with the record's default kingdom,
    // before any form is open.
    rAttrCategory c;
    c.Title = QStringLiteral("Im Becken seit (Jahr)");
    c.TypeId = TfyAttrType::Integer;
    const int used = attr->NewCategory(c);
    c.Title = QStringLiteral("Notiz");
    c.TypeId = TfyAttrType::Text;
    const int unused = attr->NewCategory(c);
    const rSpeciesData neon = species("Paracheirodon innesi");
    // The arguments follow the method's own order, not the key's: genus comes before the value,
    // and family is last.
    attr->EditSpecAttr(neon.KingdomId,
                       neon.GenusId,
                       attr->trAttr,
                       QStringLiteral("2019"),
                       0,
                       used,
                       neon.SpeciesId,
                       neon.FamilyId);
    // Committed so the list form, opened next, sees both categories and the one stored value.
    attr->trAttr.commit();

    auto list = makeForm<TfrmAttr>(*attr, kFishes);
    struct TCase
    {
        const char *what;
        int id;
        int answer;
        QString question;
        bool kept;
    };
    // The two used cases share one category: Abort must leave it for the second case to delete.
    // The used one's question carries its title and, after the bar, 1, matching the single value
    // stored above; the unused one's carries the title alone.
    const std::vector<TCase> cases = {
        {"in use, Abort keeps it", used, mrAbort, QStringLiteral("T885:Im Becken seit (Jahr)|1"), true},
        {"in use, OK takes its values", used, mrOk, QStringLiteral("T885:Im Becken seit (Jahr)|1"), false},
        {"unused", unused, mrOk, QStringLiteral("T9:Notiz"), false},
    };
    for (const TCase &t : cases) {
        SCOPED_TRACE(t.what);
        // Reset for each case so the single question of this delete is all that is compared.
        shown.clear();
        defaults.clear();
        answers = {t.answer};
        list->SelectCategory(t.id);
        ASSERT_EQ(list->CurrentId(), t.id);
        list->aDelete->trigger();
        // Applies the pending delete at once, so the database count below can be checked after
        // each case.
        list->ApplyAttrChanges();
        EXPECT_EQ(shown, QStringList{t.question});
        ASSERT_EQ(defaults.size(), 1u);
        // Every delete question defaults to Abort, whether the category is used or not.
        EXPECT_EQ(defaults.front(), mbAbort);
        EXPECT_EQ(count(QStringLiteral("select count(*) from speciesattrcat where id = %1").arg(t.id)),
                  t.kept ? 1 : 0);
    }
    // Deleting the used category with OK also removed the species value stored under it.
    EXPECT_EQ(stored(neon, used), QString());
    EXPECT_EQ(count(QStringLiteral("select count(*) from speciesattr where specattrcat_id = %1").arg(used)),
              0);
}

TEST_F(AttrDialogsTest, ValuesOfASpeciesWithTheEditorOfTheirType)
{
    const rSpeciesData neon = species("Paracheirodon innesi");
    auto dialog = makeForm<TfrmSpecAttr>(*attr);
    dialog->SetSpecies(neon);
    dialog->show();
    // The grid's model lists one row per category offered for the species; column 1 holds the
    // value.
    QAbstractItemModel &model = *dialog->AdvSpecAttrGrid->model();
    std::vector<int> ids;
    // The cast assumes the grid's model is a `TfySpecAttrModel`, which `Row` needs to give each
    // row's category id.
    for (int i = 0; i < model.rowCount(); ++i)
        ids.push_back(static_cast<TfySpecAttrModel &>(model).Row(i).CategoryId);
    // A fish is offered no plant category; a stored yes/no shows its text.
    EXPECT_EQ(rowOfCategory(model, 11, ids), -1);
    const int peaceful = rowOfCategory(model, kPeaceful, ids);
    ASSERT_GE(peaceful, 0);
    EXPECT_EQ(model.index(peaceful, 1).data().toString(), QStringLiteral("T48"));

    // The editors refuse or mend what does not fit, at the field.
    struct TCase
    {
        int cat;
        const char *typed;
        const char *shows;
    };
    // The cases run in order on shared cells: "zwanzig" is typed over the "21" left by "2x1", and
    // is expected to leave it as it was, since the integer editor takes no letters.
    const std::vector<TCase> cases = {
        {kTempFrom, "2x1", "21"},
        {kTempFrom, "zwanzig", "21"},
        {kSize, "1e", "0"},
        {kSize, "4,5", "4,5"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.typed);
        const QModelIndex cell = model.index(rowOfCategory(model, c.cat, ids), 1);
        dialog->AdvSpecAttrGrid->setCurrentIndex(cell);
        dialog->AdvSpecAttrGrid->edit(cell);
        auto *editor = dialog->AdvSpecAttrGrid->findChild<QLineEdit *>(
            QLatin1String(c.cat == kSize ? "FFloatEdit" : "FIntegerEdit"));
        ASSERT_NE(editor, nullptr);
        // Selecting all first means typed keys replace the cell's old text instead of adding to
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromUtf8(c.typed));
        EXPECT_EQ(editor->text(), QString::fromUtf8(c.shows));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor goes
        // After Return the model must hold exactly what the editor showed, so the editor writes no
        // other form of the value.
        EXPECT_EQ(model.data(cell, Qt::EditRole).toString(), QString::fromUtf8(c.shows));
    }
    // The yes/no list writes 0 for "no".
    const QModelIndex yesNo = model.index(peaceful, 1);
    // Writing "0" to the yes/no cell must be accepted and change the text it shows.
    EXPECT_TRUE(model.setData(yesNo, QStringLiteral("0")));
    EXPECT_EQ(model.data(yesNo).toString(), QStringLiteral("T49"));
    // A value the database refuses is told and not written; the cell keeps its value.
    shown.clear();
    // "2.5" does not fit the integer category; the model must return false, show one message and
    // leave the cell unchanged.
    EXPECT_FALSE(model.setData(model.index(rowOfCategory(model, kTempFrom, ids), 1), QStringLiteral("2.5")));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.value(0).startsWith(QStringLiteral("T878:")));
    // The earlier edits still count as changes even though this last write was refused.
    EXPECT_TRUE(dialog->Modified());

    // Cancel asks; No keeps the dialog with the changes, Yes drops them.
    answers = {mrNo};
    // No keeps the dialog and its pending values, checked through the yes/no cell still showing
    // its changed text.
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(model.data(yesNo).toString(), QStringLiteral("T49"));
    answers = {mrYes};
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    // Yes rolled everything back: the database still holds 1 and 4, though the cells held 0 and
    // 4,5.
    EXPECT_EQ(stored(neon, kPeaceful), QStringLiteral("1"));
    EXPECT_EQ(stored(neon, kSize), QStringLiteral("4"));
}

TEST_F(AttrDialogsTest, OkStoresAndANewValueEditedTwiceIsOneRow)
{
    const rSpeciesData anubias = species("Anubias barteri");
    rAttrCategory c;
    c.Title = QStringLiteral("Blattlänge (cm)");
    c.TypeId = TfyAttrType::Decimal;
    c.KingdomId = kPlants;
    // A plant category, so it is offered for the plant species picked above.
    const int cat = attr->NewCategory(c);

    auto dialog = makeForm<TfrmSpecAttr>(*attr);
    dialog->SetSpecies(anubias);
    dialog->show();
    auto &model = static_cast<TfySpecAttrModel &>(*dialog->AdvSpecAttrGrid->model());
    // The loop keeps the last row with the new category; the assertion below needs at least one.
    int row = -1;
    for (int i = 0; i < model.rowCount(); ++i)
        if (model.Row(i).CategoryId == cat)
            row = i;
    ASSERT_GE(row, 0);
    // The first write creates a new pending value; the second must change that same pending row.
    EXPECT_TRUE(model.setData(model.index(row, 1), QStringLiteral("12")));
    EXPECT_TRUE(model.setData(model.index(row, 1), QStringLiteral("14,5")));
    dialog->accept();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(attr->trAttr.active());
    // One row, not two, holds the value, and it is the second one written.
    EXPECT_EQ(count(QStringLiteral("select count(*) from speciesattr where specattrcat_id = %1").arg(cat)),
              1);
    EXPECT_EQ(stored(anubias, cat), QStringLiteral("14,5"));
}
