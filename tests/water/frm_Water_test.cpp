// The water type window over a real database: new, changed and deleted water types in one visit
// that Ok commits and Abort discards, the checks of the detail dialog, and giving a species its
// water type.

#include "core/fy_ProgramMessage.h"
#include "db/fy_IBQuery.h"
#include "fy_DialogTest.h"
#include "species/dm_Species.h"
#include "water/frm_Water.h"
#include "water/fy_WaterTypes.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolTip>

namespace {
// Kingdom id under which SetUp creates the test family, genus and species, and which the fixture's
// species record carries.
constexpr int kFishes = 1;

// Finds a line edit of the detail dialog by its object name; a missing edit is reported with that
// name as a non-fatal failure, and the pointer is returned either way.
QLineEdit *field(TfrmWaterDetail &detail, const char *name)
{
    auto *edit = detail.findChild<QLineEdit *>(QLatin1String(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

// Reads the balloon text only while a tooltip is showing, so text from a tooltip that has already
// been hidden never counts as a balloon.
QString balloonText()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
} // namespace

// Each case gives the typed text, whether a whole number is required, and the expected error and
// value: comma or point is the decimal mark, surrounding blanks are ignored, and text holding both
// marks or two commas is not a number.
TEST(WaterValue, ReadTheSameInEveryLocale)
{
    struct Case
    {
        const char *text;
        bool whole;
        TWaterValueError error;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"7,5", false, TWaterValueError::None, 7.5},
        {" 7.25 ", false, TWaterValueError::None, 7.25},
        {"", false, TWaterValueError::None, std::nullopt},
        {"12", true, TWaterValueError::None, 12.0},
        {"1.234,5", false, TWaterValueError::NotANumber, std::nullopt},
        {"1,234,5", false, TWaterValueError::NotANumber, std::nullopt},
        {"abc", false, TWaterValueError::NotANumber, std::nullopt},
        {"7,5", true, TWaterValueError::NotWhole, std::nullopt},
        {"10000000", false, TWaterValueError::OutOfRange, std::nullopt},
        {"3000000000", true, TWaterValueError::OutOfRange, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const TWaterValue read = ParseWaterValue(QString::fromUtf8(c.text), c.whole);
        EXPECT_EQ(int(read.error), int(c.error));
        // The empty text yields no error and no value, so both sides are nullopt; every refused
        // case must also leave the value empty.
        EXPECT_EQ(read.value, c.value);
    }
}

// Each test gets a TdmSpecies on DialogTest's connection and transaction, plus one freshly created
// family, genus and species whose ids are kept in species for the assignment tests.
class WaterTypesTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        dm = std::make_unique<TdmSpecies>(*connection, *tr);
        const int family = dm->NewFamily(
            kFishes, QStringLiteral("Aaafamilia"), QStringLiteral("Testfamilie"), {}, dm->trSpecies, true);
        const int genus =
            dm->NewGenus(kFishes, family, QStringLiteral("Aaagenus"), {}, {}, dm->trSpecies, true);
        species.KingdomId = kFishes;
        species.FamilyId = family;
        species.GenusId = genus;
        species.SpeciesId = dm->NewSpecies(
            kFishes, family, genus, 0, QStringLiteral("Aaagenus alpha"), {}, {}, dm->trSpecies, true);
    }
    void TearDown() override
    {
        // Hidden here so that a balloon left by one test cannot be read by the next.
        QToolTip::hideText();
        // The data module is released before DialogTest::TearDown, so it never outlives the
        // connection and transaction it was built on.
        dm.reset();
        DialogTest::TearDown();
    }
    // Unless a test says otherwise, discarding is confirmed so no dialog stays open.
    int unqueuedAnswer(const QString &text) const override
    {
        return text == QLatin1String("T47") ? int(mrYes) : int(mrOk);
    }

    // Opens the window as a plain catalogue with assign mode off; only the simple-form test passes
    // false to hide the uncommon parameters.
    std::unique_ptr<TfrmWater> catalogue(bool showAll = true)
    {
        auto window = makeForm<TfrmWater>(*dm);
        window->SetAssignMode(false);
        window->SetShowAllParameters(showAll);
        return window;
    }
    // Opens the window for giving the fixture's species a water type, with all parameters shown.
    std::unique_ptr<TfrmWater> assigning()
    {
        auto window = makeForm<TfrmWater>(*dm);
        window->SetWaterSpecies(species);
        window->SetAssignMode(true);
        window->SetShowAllParameters(true);
        return window;
    }
    // The condition is pasted after "where" as raw SQL, so callers must quote their own titles.
    int count(const QString &where)
    {
        return scalar(QStringLiteral("select count(*) from water where ") + where).toInt();
    }
    // Scans the window's records for the given WATER_ID and returns its row, or -1 when no record
    // has that id.
    int rowOf(TfrmWater &window, int waterId)
    {
        TfyIBQuery &q = window.Query();
        for (int row = 0; row < q.recordCount(); ++row)
            if (q.value(row, q.fieldIndex(QStringLiteral("WATER_ID"))).toInt() == waterId)
                return row;
        return -1;
    }
    // coalesce(max(...), 0) turns "no water type assigned to this species" into 0 instead of a
    // null.
    int assignedWater()
    {
        return scalar(QStringLiteral("select coalesce(max(water_id), 0) from water_species "
                                     "where species_id = %1 and type_id = 0")
                          .arg(species.SpeciesId))
            .toInt();
    }

    std::unique_ptr<TdmSpecies> dm;
    rSpeciesData species;
};

// The first pass commits and the second aborts, each with its own title, so the Abort pass cannot
// find the row stored by the Ok pass. The title is typed with blanks around it but must be stored
// without them; "6,5" and "7.5" are both stored as decimals, and untouched max_gh must stay null.
TEST_F(WaterTypesTest, NewTypeIsStoredOnOkAndGoneOnAbort)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "Ok" : "Abort");
        // Cleared so each pass sees only the messages it caused itself.
        shown.clear();
        auto window = catalogue();
        const int rows = window->Query().recordCount();
        const QString title = ok ? QStringLiteral("Amazonas") : QStringLiteral("Rio Negro");
        whenDialogOpens<TfrmWaterDetail>([&title](TfrmWaterDetail &detail) {
            field(detail, "edTitle")->setText(QStringLiteral("  ") + title + QStringLiteral("  "));
            field(detail, "edMinPH")->setText(QStringLiteral("6,5"));
            field(detail, "edMaxPH")->setText(QStringLiteral("7.5"));
            field(detail, "edMinGH")->setText(QStringLiteral("4"));
            field(detail, "edMaxCONDUCTANCE")->setText(QStringLiteral("350"));
            detail.accept();
            // Valid input closes the detail dialog on accept.
            EXPECT_FALSE(detail.isVisible());
        });
        window->aNewTriggered();
        ASSERT_EQ(window->Query().recordCount(), rows + 1);
        EXPECT_EQ(window->Query().rowIndex(), rows); // on the new row
        EXPECT_TRUE(window->Changed());
        // The new row already has its id before Ok; after Abort no row with that title may be left
        // in the table.
        EXPECT_GT(window->Query().fieldByName(QStringLiteral("WATER_ID")).toInt(), 0);
        if (ok)
            window->accept();
        else
            window->reject();
        // Ok asks nothing. Abort asks T47, which unqueuedAnswer answers with Yes.
        EXPECT_EQ(shown, ok ? QStringList() : QStringList{QStringLiteral("T47")});
        // The window is destroyed before the table is counted, so the count sees only what Ok
        // committed or Abort left behind.
        window.reset();
        EXPECT_EQ(count(QStringLiteral("title = '%1' and min_ph = 6.5 and max_ph = 7.5 and min_gh = 4 "
                                       "and max_gh is null and max_conductance = 350 and type_id = 0")
                            .arg(title)),
                  ok ? 1 : 0);
    }
}

// The stored title is "Amazonas" and "amazonas" is typed, so the duplicate check must ignore case.
// The message carries the title as typed, the dialog stays open, and only the original row remains
// afterwards.
TEST_F(WaterTypesTest, DuplicateTitleIsRefusedWithItsText)
{
    runScript(QStringLiteral("insert into water (type_id, title) values (0, 'Amazonas');"));
    auto window = catalogue();
    whenDialogOpens<TfrmWaterDetail>([this](TfrmWaterDetail &detail) {
        field(detail, "edTitle")->setText(QStringLiteral("amazonas"));
        detail.accept();
        EXPECT_TRUE(detail.isVisible());
        EXPECT_EQ(shown, QStringList{QStringLiteral("T227:amazonas")});
    });
    window->aNewTriggered();
    EXPECT_FALSE(window->Query().editing());
    window->accept();
    window.reset();
    EXPECT_EQ(count(QStringLiteral("upper(title) = 'AMAZONAS'")), 1);
}

// Each case starts from a valid title and a maximum pH of 7, then spoils one field. The balloon
// must name the fault, focus must move to that field, and nothing may be stored or marked changed.
TEST_F(WaterTypesTest, BadInputIsRefusedAtTheField)
{
    struct Case
    {
        const char *what;
        const char *edit;
        const char *text;
        const char *balloon;
    };
    const Case cases[] = {
        {"empty title", "edTitle", "   ", "T46"},
        // The field is named by its group (1150 pH, 1158 nitrate, 1154 carbonate hardness) and side.
        {"min above max", "edMinPH", "8", "T648:T1150"},
        {"not a number", "edMaxNO3", "viel", "T645:T1144:T1158"},
        {"whole number", "edMinKH", "4,5", "T646:T1143:T1154"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Hidden before each case so that the contains check can only match this case's balloon.
        QToolTip::hideText();
        auto window = catalogue();
        whenDialogOpens<TfrmWaterDetail>([&c](TfrmWaterDetail &detail) {
            field(detail, "edTitle")->setText(QStringLiteral("Test"));
            // Gives the "min above max" case a bound: a minimum pH of 8 is above this maximum of
            // 7.
            field(detail, "edMaxPH")->setText(QStringLiteral("7"));
            field(detail, c.edit)->setText(QString::fromUtf8(c.text));
            detail.accept();
            EXPECT_TRUE(detail.isVisible());
            EXPECT_TRUE(balloonText().contains(QString::fromUtf8(c.balloon))) << balloonText().toStdString();
            EXPECT_EQ(detail.focusWidget(), field(detail, c.edit));
        });
        window->aNewTriggered();
        EXPECT_FALSE(window->Changed());
        window->accept();
        window.reset();
        EXPECT_EQ(count(QStringLiteral("title = 'Test'")), 0);
    }
}

// The fresh species has nothing assigned, so the window starts on row 0. Row 1 is chosen, which
// needs at least two types. After Ok, water_species holds that id; on reopening, the cursor moves
// to it, its box is ticked, and the assigned column is visible.
TEST_F(WaterTypesTest, AssignedTypeIsStoredAndShownTickedWhenReopened)
{
    int chosen = 0;
    {
        auto window = assigning();
        ASSERT_GE(window->Query().recordCount(), 2);
        EXPECT_EQ(window->Query().rowIndex(), 0); // nothing assigned yet
        const int row = 1;
        chosen = window->Query().value(row, window->Query().fieldIndex(QStringLiteral("WATER_ID"))).toInt();
        window->AssignRow(row);
        EXPECT_TRUE(window->Changed());
        EXPECT_EQ(window->Query().rowIndex(), row);
        window->accept();
    }
    EXPECT_EQ(assignedWater(), chosen);

    auto window = assigning();
    const int row = rowOf(*window, chosen);
    EXPECT_EQ(window->Query().rowIndex(), row);
    const QModelIndex box = window->Model().index(row, TfyWaterTypeModel::colAssigned);
    EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_FALSE(window->WaterGrid->isColumnHidden(TfyWaterTypeModel::colAssigned));

    // Another type replaces it, and Abort undoes that after asking.
    window->AssignRow(row == 0 ? 1 : 0);
    EXPECT_EQ(window->Model().index(row, TfyWaterTypeModel::colAssigned).data(Qt::CheckStateRole).toInt(),
              int(Qt::Unchecked));
    // Abort asks T47 and is answered Yes, so the stored assignment must still be the type chosen
    // first.
    window->reject();
    EXPECT_EQ(shown, QStringList{QStringLiteral("T47")});
    window.reset();
    EXPECT_EQ(assignedWater(), chosen);
}

// "Benutzt" is linked to the species through water_species and "Frei" is not. Deleting the linked
// type shows T9 with its title plus T234, and leaves both the rows and Changed untouched; deleting
// the free type removes its row, and Ok stores that deletion.
TEST_F(WaterTypesTest, TypeInUseCannotBeDeleted)
{
    runScript(QStringLiteral("insert into water (type_id, title) values (0, 'Benutzt');"
                             "insert into water (type_id, title) values (0, 'Frei');"));
    const int used = scalar(QStringLiteral("select water_id from water where title = 'Benutzt'")).toInt();
    const int unused = scalar(QStringLiteral("select water_id from water where title = 'Frei'")).toInt();
    runScript(QStringLiteral("insert into water_species (kingdom_id, family_id, genus_id, species_id, "
                             "type_id, water_id) values (%1, %2, %3, %4, 0, %5);")
                  .arg(species.KingdomId)
                  .arg(species.FamilyId)
                  .arg(species.GenusId)
                  .arg(species.SpeciesId)
                  .arg(used));
    auto window = catalogue();
    const int rows = window->Query().recordCount();

    window->Query().setRowIndex(rowOf(*window, used));
    window->aDeleteTriggered();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("T9:Benutzt"), QStringLiteral("T234")}));
    EXPECT_EQ(window->Query().recordCount(), rows);
    EXPECT_FALSE(window->Changed());

    window->Query().setRowIndex(rowOf(*window, unused));
    window->aDeleteTriggered();
    EXPECT_EQ(window->Query().recordCount(), rows - 1);
    EXPECT_TRUE(window->Changed());
    window->accept();
    window.reset();
    EXPECT_EQ(count(QStringLiteral("title in ('Benutzt', 'Frei')")), 1);
}

// The simple form shows 13 columns, one title plus 2 × 6 parameters; the advanced form shows 31,
// one title plus 2 × 15. The assigned column is hidden in catalogue mode either way.
TEST_F(WaterTypesTest, SimpleFormShowsTheCommonParametersOnly)
{
    for (const bool showAll : {false, true}) {
        SCOPED_TRACE(showAll ? "advanced" : "simple");
        auto window = catalogue(showAll);
        int visible = 0;
        for (int c = 0; c < TfyWaterTypeModel::colCount; ++c)
            visible += window->WaterGrid->isColumnHidden(c) ? 0 : 1;
        EXPECT_EQ(visible, showAll ? 31 : 13); // title and two columns per parameter
        EXPECT_TRUE(window->WaterGrid->isColumnHidden(TfyWaterTypeModel::colAssigned));
        // Delete may only be enabled when there is a row to delete.
        EXPECT_FALSE(window->aDelete->isEnabled() && window->Query().isEmpty());
        // Delivered types show the text their title names; editing stores that text.
        const QModelIndex title = window->Model().index(0, TfyWaterTypeModel::colTitle);
        EXPECT_EQ(title.data().toString(), QStringLiteral("T5201"));
        whenDialogOpens<TfrmWaterDetail>([showAll](TfrmWaterDetail &detail) {
            EXPECT_EQ(field(detail, "edTitle")->text(), QStringLiteral("T5201"));
            // The CO2 group appears only in the advanced form, while the nitrate group appears in
            // both.
            EXPECT_EQ(detail.findChild<QGroupBox *>(QStringLiteral("gbCO2"))->isVisibleTo(&detail), showAll);
            EXPECT_TRUE(detail.findChild<QGroupBox *>(QStringLiteral("gbNO3"))->isVisibleTo(&detail));
            if (!showAll) {
                EXPECT_GE(detail.height(), 260);
            }
            detail.accept();
        });
        // Moves to row 0, the row whose title was checked above, so that this is the type the
        // update opens.
        window->Query().first();
        window->aUpdateTriggered();
        window->accept();
        window.reset();
        EXPECT_EQ(count(QStringLiteral("title = 'T5201'")), 1);
    }
}
