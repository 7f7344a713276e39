/*
 * Tests the tank equipment list, its item dialog and the equipment catalogue against a test
 * database for all four equipment kinds. The fixture creates a tank and makes it current. openList
 * binds a list form to that tank, and addThroughItem fills and accepts the item dialog. Each test
 * checks the grid model, that tables change only when the list or catalogue is accepted, what an
 * abort undoes, and the daily kWh row. Messages are recorded by the texts helper, which answers
 * them from its queued answers. driveModal drives dialogs that run their own modal event loop.
 */
#include "db/fy_Query.h"
#include "fy_FormTestSupport.h"
#include "fy_TanksTestSupport.h"
#include "tanks/frm_ConfigTankTechnics.h"
#include "tanks/frm_EquipmentCatalogue.h"
#include "tanks/fy_TankEquipment.h"
#include "tanks/fy_TankMath.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

#include <functional>

namespace {
// Gives the tooltip text only while the tooltip is visible, so text left from a hidden tooltip
// cannot match; otherwise it gives an empty string.
QString balloon()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Reads row 0 of the footer model at the section the list model maps the column to, instead of
// taking the enum value as the section index.
QString footer(const TfyConfigTankTechnics &list, TfyEquipmentGridModel::Column column)
{
    return list.GridFooter->model()->index(0, list.model().sectionOf(column)).data().toString();
}

/// Runs a command that opens a modal dialog of type T and lets `drive` work the dialog.
template <typename T> bool driveModal(QObject *context, const std::function<void(T &)> &drive, auto command)
{
    // Stays false when no dialog of type T becomes the active modal widget, so the caller's
    // EXPECT_TRUE fails instead of the test hanging.
    bool seen = false;
    // A zero-delay timer fires only once an event loop runs, which here is the dialog's modal loop
    // started by command(); at that point the dialog is the active modal widget.
    QTimer::singleShot(0, context, [&] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog) {
            // A modal widget of another type is closed so that command() can still return.
            if (auto *w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        seen = true;
        drive(*dialog);
        // drive may leave the dialog open, for example after an Ok that was refused; rejecting it
        // ends the modal loop.
        if (dialog->isVisible())
            dialog->reject();
    });
    QTimer::singleShot(5000, context, [] { // a fault must not hang the run
        if (auto *w = QApplication::activeModalWidget())
            w->close();
    });
    // Returns only after the dialog's loop has ended, so seen holds its final value when it is
    // returned.
    command();
    return seen;
}

class TankEquipmentTest : public TanksTest
{
protected:
    // Every test starts with a fresh tank named Malawi, made current; the name shows up in the
    // list captions checked below.
    void SetUp() override
    {
        TanksTest::SetUp();
        tankId = newTank(QStringLiteral("Malawi"));
        TdmTanks::SetCurrentTankId(tankId);
    }
    void TearDown() override
    {
        // Hides the tooltip so that balloon() in the next test cannot see text left over from this
        // one.
        QToolTip::hideText();
        TanksTest::TearDown();
    }

    // kind is one of the ek constants; SetTank loads that tank's assignments of the kind into the
    // list model.
    std::unique_ptr<TfyConfigTankTechnics> openList(int kind)
    {
        auto list = makeForm<TfyConfigTankTechnics>(*tanks, kind);
        list->SetTank(tankId);
        return list;
    }

    /// Adds a piece through the item dialog; the dialog's result.
    int addThroughItem(TfyConfigTankTechnics &list,
                       const QString &name,
                       const QString &power,
                       int count,
                       double hours,
                       int editEntry = -1)
    {
        // The dialog is made with the list as its owner. A non-negative editEntry loads an
        // existing assignment to edit. edCirculation exists only for filters, so circulation 500
        // is set only there. The result is mrOk when the dialog accepts and 0 when it refuses.
        auto item = makeForm<TfrmConfigTankTechnic>(list);
        if (editEntry >= 0)
            item->LoadAssignment(editEntry);
        item->edName->setText(name);
        item->edPower->setText(power);
        if (item->edCirculation)
            item->edCirculation->setText(QStringLiteral("500"));
        item->edCount->setValue(count);
        item->edActive->setValue(hours);
        item->accept();
        return item->result();
    }

    double kwhToday()
    {
        return scalar(
                   QStringLiteral("select kwh from tank_power where tank_id = %1 and created = current_date")
                       .arg(tankId))
            .toDouble();
    }

    // Set by SetUp for each test.
    int tankId = 0;
};
} // namespace

TEST_F(TankEquipmentTest, NewFilterWithNewCatalogueEntryIsUndoneByAbortAndKeptByOk)
{
    // Counted first because rows from other tanks may already be in tank_power.
    const int powerRowsBefore = count(QStringLiteral("select count(*) from tank_power"));
    {
        auto list = openList(ekFilter);
        EXPECT_EQ(list->windowTitle(), QStringLiteral("T235:Malawi"));
        EXPECT_EQ(addThroughItem(*list, QStringLiteral("Nanofilter 80"), QStringLiteral("10"), 2, 12),
                  int(mrOk));
        ASSERT_EQ(list->model().rowCount(), 1);
        // Footers sum the rows: count 2, circulation 500, and power 10 W times 2 = 20, formatted
        // with two decimals.
        EXPECT_EQ(footer(*list, TfyEquipmentGridModel::colCount), QStringLiteral("2"));
        EXPECT_EQ(footer(*list, TfyEquipmentGridModel::colCirculation), QStringLiteral("500"));
        EXPECT_EQ(footer(*list, TfyEquipmentGridModel::colPower), FormatDecimal(20, 2)); // 10 W x 2
        list->reject(); // answered Ok: discard
        EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T47")});
    }
    // After the discard, no transaction is left open on trTank.
    EXPECT_FALSE(tanks->trTank.active());
    EXPECT_EQ(count(QStringLiteral("select count(*) from filters where title_id_txt = 'Nanofilter 80'")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_filters")), 0);
    // Consumption is written only when the list is accepted, so the row count is unchanged.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power")), powerRowsBefore);

    // Records application messages from here on, so only the accepted second pass is counted.
    TAppMsgRecorder recorder;
    auto list = openList(ekFilter);
    EXPECT_EQ(addThroughItem(*list, QStringLiteral("Nanofilter 80"), QStringLiteral("10"), 2, 12), int(mrOk));
    list->accept();
    EXPECT_EQ(list->result(), int(mrOk));
    EXPECT_FALSE(tanks->trTank.active());
    // The new catalogue entry is stored with the circulation typed in the dialog and no keystr.
    EXPECT_EQ(count(QStringLiteral("select count(*) from filters where title_id_txt = 'Nanofilter 80' "
                                   "and keystr is null and circulation = 500")),
              1);
    EXPECT_EQ(count(QStringLiteral("select cnt from tank_filters where tank_id = %1").arg(tankId)), 2);
    // 10 W times 2 times 12 h is 240 Wh, divided by 1000 gives 0.24 kWh.
    EXPECT_DOUBLE_EQ(kwhToday(), 0.24); // 10 W x 2 x 12 h
    // Accepting broadcasts exactly one change message for the tank.
    EXPECT_EQ(recorder.of(FYM_TANK_CHANGED).size(), 1u);
}

TEST_F(TankEquipmentTest, EditReplacesTheAssignmentAndDeleteRemovesIt)
{
    {
        auto list = openList(ekHeater);
        addThroughItem(*list, QStringLiteral("Stabheizer 50"), QStringLiteral("50"), 1, 24);
        list->accept();
    }
    auto list = openList(ekHeater);
    ASSERT_EQ(list->model().rowCount(), 1);
    // The id of the catalogue entry, which LoadAssignment takes below.
    const int heaterId = list->model().equipmentRow(0).entryId;
    {
        // Same entry typed in other letter case as a new piece: the row is replaced, not doubled.
        EXPECT_EQ(addThroughItem(*list, QStringLiteral("STABHEIZER 50"), QStringLiteral("50"), 2, 24),
                  int(mrOk));
        ASSERT_EQ(list->model().rowCount(), 1);
        // The existing row took the new count instead of a second row being added.
        EXPECT_EQ(list->model().equipmentRow(0).count, 2);
    }
    {
        auto item = makeForm<TfrmConfigTankTechnic>(*list);
        item->LoadAssignment(heaterId);
        EXPECT_EQ(item->edName->text(), QStringLiteral("STABHEIZER 50"));
        EXPECT_EQ(item->edCount->value(), 2);
        item->edActive->setValue(6);
        item->accept();
        EXPECT_EQ(item->result(), int(mrOk));
    }
    ASSERT_EQ(list->model().rowCount(), 1);
    EXPECT_DOUBLE_EQ(list->model().equipmentRow(0).hours, 6);
    list->accept();
    // Only one catalogue row exists, because the name is matched without regard to case.
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from heater where upper(title_id_txt) = 'STABHEIZER 50'")), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select hours from tank_heater")).toDouble(), 6);
    // 50 W times 2 times 6 h is 600 Wh, which gives 0.6 kWh.
    EXPECT_DOUBLE_EQ(kwhToday(), 0.6); // 50 W x 2 x 6 h

    auto again = openList(ekHeater);
    // Pointing the piece at an entry the tank has already is refused by the database; the
    // removal before it is undone with it.
    addThroughItem(*again, QStringLiteral("Bodenheizer 20"), QStringLiteral("20"), 1, 24);
    // Both heaters are listed before the edit that fails.
    ASSERT_EQ(again->model().rowCount(), 2);
    {
        auto item = makeForm<TfrmConfigTankTechnic>(*again);
        item->LoadAssignment(heaterId);
        item->edName->setText(QStringLiteral("Bodenheizer 20"));
        // The database error propagates out of accept(), and the dialog keeps result 0.
        EXPECT_THROW(item->accept(), TfyDbError);
        EXPECT_EQ(item->result(), 0);
    }
    // The list still shows both rows after the rollback.
    EXPECT_EQ(again->model().rowCount(), 2);
    again->accept();
    // The heater is still assigned once, so the removal was undone as well.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_heater where heater_id = %1").arg(heaterId)),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_heater")), 2);

    again = openList(ekHeater);
    // Each confirmation takes one answer from the queue, so an answer is queued before each
    // delete.
    texts->answers = {mrOk};
    again->SelectRow(0); // by title: Bodenheizer 20 first
    again->DoDelete();
    ASSERT_EQ(again->model().rowCount(), 1);
    again->SelectRow(0);
    // Delete is possible again once a row is selected.
    ASSERT_TRUE(again->CanDelete());
    texts->answers = {mrOk};
    again->DoDelete();
    EXPECT_EQ(again->model().rowCount(), 0);
    EXPECT_FALSE(again->CanEdit());
    again->accept();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_heater")), 0);
    // Removing the assignment leaves the catalogue entry in place.
    EXPECT_EQ(count(QStringLiteral("select count(*) from heater where heater_id = %1").arg(heaterId)), 1);
    // Each delete asked for confirmation with the piece's name.
    EXPECT_EQ(texts->texts(),
              (QStringList{QStringLiteral("T9:Bodenheizer 20"), QStringLiteral("T9:STABHEIZER 50")}));
}

TEST_F(TankEquipmentTest, ItemDialogRefusesAnEmptyNameAndKeepsCountAndHoursInRange)
{
    auto list = openList(ekLamp);
    auto item = makeForm<TfrmConfigTankTechnic>(*list);
    // Count starts at 1 and hours at 24.
    EXPECT_EQ(item->edCount->value(), 1);
    EXPECT_DOUBLE_EQ(item->edActive->value(), 24);
    // The spin boxes clamp values out of range: 0 becomes the minimum 1 and 25 becomes the maximum
    // 24.
    item->edCount->setValue(0);
    item->edActive->setValue(25);
    EXPECT_EQ(item->edCount->value(), 1);
    EXPECT_DOUBLE_EQ(item->edActive->value(), 24);

    // A name of only spaces counts as empty.
    item->edName->setText(QStringLiteral("   "));
    item->accept();
    EXPECT_EQ(item->result(), 0);
    // The refusal is shown as a tooltip balloon, not a message box; on failure the balloon text is
    // printed.
    EXPECT_TRUE(balloon().contains(QStringLiteral("T46"))) << balloon().toStdString();
    EXPECT_EQ(list->model().rowCount(), 0);
    // A refused dialog leaves the list empty and unchanged.
    EXPECT_FALSE(list->Changed());
}

TEST_F(TankEquipmentTest, CatalogueRefusesADuplicateNameInAnyCaseAndAbortUndoesTheVisit)
{
    const int before = count(QStringLiteral("select count(*) from filters"));
    // Opened for filters with no maker chosen, the grid shows every filter row.
    auto window = makeForm<TfrmEquipmentCatalogue>(*tanks, ekFilter);
    EXPECT_EQ(window->Grid->model()->rowCount(), before);

    // Takes any existing title, which is typed below in lower case to test the case-insensitive
    // check.
    const QString taken = scalar(QStringLiteral("select first 1 title_id_txt from filters")).toString();
    bool stayedOpen = false;
    EXPECT_TRUE(driveModal<TfrmEquipmentDetail>(
        window.get(),
        [&](TfrmEquipmentDetail &detail) {
            detail.edName->setText(taken.toLower());
            detail.edCirculation->setText(QStringLiteral("300"));
            detail.edPower->setText(QStringLiteral("5"));
            detail.btnOk->click();
            // Read inside drive, before driveModal rejects the dialog.
            stayedOpen = detail.isVisible();
        },
        [&] {
            window->aNewTriggered();
        }));
    EXPECT_TRUE(stayedOpen);
    // The duplicate is reported once, with the name as it was typed.
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T231:") + taken.toLower()});
    EXPECT_EQ(window->Grid->model()->rowCount(), before);
    EXPECT_FALSE(window->Changed());

    EXPECT_TRUE(driveModal<TfrmEquipmentDetail>(
        window.get(),
        [&](TfrmEquipmentDetail &detail) {
            detail.edName->setText(QStringLiteral("Bodenfilter"));
            detail.edCirculation->setText(QStringLiteral("100"));
            // An empty power field is refused with a balloon naming the field; entering 3 then
            // lets Ok go through.
            detail.edPower->clear();
            detail.btnOk->click();
            EXPECT_TRUE(balloon().contains(QStringLiteral("T58:Verbrauch (Watt)")))
                << balloon().toStdString();
            detail.edPower->setText(QStringLiteral("3"));
            detail.btnOk->click();
        },
        [&] {
            window->aNewTriggered();
        }));
    EXPECT_EQ(window->Grid->model()->rowCount(), before + 1);
    EXPECT_EQ(window->Query().fieldByName(QStringLiteral("TITLE_ID_TXT")).toString(),
              QStringLiteral("Bodenfilter"));
    EXPECT_EQ(window->Query().fieldByName(QStringLiteral("TYPE_ID")).toInt(), 1);
    // The new entry is not committed yet, so the catalogue counts as changed.
    EXPECT_TRUE(window->Changed());

    // Clears the recorded messages so that only the two prompts from reject() are counted.
    texts->shown.clear();
    texts->answers = {mrNo};
    window->reject();
    EXPECT_TRUE(window->Changed()); // declined: still open, nothing undone
    EXPECT_EQ(count(QStringLiteral("select count(*) from filters")), before); // not committed either
    texts->answers = {mrYes};
    window->reject();
    // Each reject attempt asked once.
    EXPECT_EQ(texts->texts(), (QStringList{QStringLiteral("T47"), QStringLiteral("T47")}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from filters")), before);
}

TEST_F(TankEquipmentTest, CatalogueKeepsAnEntryATankUsesAndCommitsOnOk)
{
    {
        // The setup is committed directly so that the entry is already in use when the catalogue
        // opens.
        TfyTransactionGuard guard(tanks->trTank);
        const int id = tanks->NewHeater(0, 100, tanks->trTank, {}, {}, QStringLiteral("Heizkabel 25"), 25);
        tanks->AddTankHeater(tankId, id, tanks->trTank, QDate::currentDate(), 24, 1);
        guard.commit();
    }
    auto window = makeForm<TfrmEquipmentCatalogue>(*tanks, ekHeater);
    TfyIBQuery &q = window->Query();
    // Finds the row by its title and makes it current.
    for (int row = 0; row < q.recordCount(); ++row)
        if (q.value(row, q.fieldIndex(QStringLiteral("TITLE_ID_TXT"))).toString()
            == QStringLiteral("Heizkabel 25"))
            q.setRowIndex(row);
    ASSERT_EQ(q.fieldByName(QStringLiteral("TITLE_ID_TXT")).toString(), QStringLiteral("Heizkabel 25"));
    const int rows = q.recordCount();
    // Abort in a new entry's dialog goes back to the entry that was current.
    EXPECT_TRUE(driveModal<TfrmEquipmentDetail>(
        window.get(),
        [](TfrmEquipmentDetail &detail) {
            // Abort closes the detail dialog without adding a row.
            detail.btnAbort->click();
        },
        [&] {
            window->aNewTriggered();
        }));
    EXPECT_EQ(q.recordCount(), rows);
    EXPECT_EQ(q.fieldByName(QStringLiteral("TITLE_ID_TXT")).toString(), QStringLiteral("Heizkabel 25"));
    // The first answer confirms the delete and the second answers the message that follows; the
    // entry, which tank_heater references, stays.
    texts->answers = {mrOk, mrOk};
    window->aDeleteTriggered();
    EXPECT_EQ(texts->texts(),
              (QStringList{QStringLiteral("T9:Heizkabel 25"), QStringLiteral("T419:Heizkabel 25")}));
    EXPECT_EQ(q.recordCount(), rows);
    EXPECT_FALSE(window->Changed());

    // An unused entry goes, and Ok makes it so.
    q.first();
    const QString first = q.fieldByName(QStringLiteral("TITLE_ID_TXT")).toString();
    ASSERT_NE(first, QStringLiteral("Heizkabel 25"));
    texts->answers = {mrOk};
    window->aDeleteTriggered();
    EXPECT_EQ(q.recordCount(), rows - 1);
    // Accepting commits the delete.
    window->accept();
    EXPECT_EQ(window->result(), int(mrOk));
    EXPECT_EQ(count(QStringLiteral("select count(*) from heater where title_id_txt = '%1'").arg(first)), 0);
    // The assignment made in the setup is untouched.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_heater")), 1);
}

TEST_F(TankEquipmentTest, CatalogueManufacturerBoxFiltersTheGrid)
{
    auto window = makeForm<TfrmEquipmentCatalogue>(*tanks, ekLamp);
    // With no maker chosen, the grid shows every lamp.
    EXPECT_EQ(window->cmbManufacturer->currentText(), QStringLiteral("---"));
    EXPECT_EQ(window->Grid->model()->rowCount(), count(QStringLiteral("select count(*) from lamp")));

    // Index 0 is the no-maker item, so a real maker has an index above 0.
    const int maker = window->cmbManufacturer->findData(1);
    ASSERT_GT(maker, 0);
    window->cmbManufacturer->setCurrentIndex(maker);
    // The filter keeps rows of the chosen maker and rows that have no maker.
    const int expected = count(
        QStringLiteral("select count(*) from lamp where manufacturer_id = 1 or manufacturer_id is null"));
    EXPECT_EQ(window->Grid->model()->rowCount(), expected);
    // Makes sure the filter really narrows the grid.
    EXPECT_LT(expected, count(QStringLiteral("select count(*) from lamp")));

    // A new entry made now gets that maker.
    EXPECT_TRUE(driveModal<TfrmEquipmentDetail>(
        window.get(),
        [&](TfrmEquipmentDetail &detail) {
            // The detail dialog starts with the maker chosen in the catalogue.
            EXPECT_EQ(detail.cmbManufacture->currentData().toInt(), 1);
            detail.edName->setText(QStringLiteral("Leuchtbalken 60"));
            detail.edPower->setText(QStringLiteral("18"));
            detail.btnOk->click();
        },
        [&] {
            window->aNewTriggered();
        }));
    window->accept();
    // count reads the query's single value, as with cnt above, so this checks that the stored
    // manufacturer_id is 1.
    EXPECT_EQ(
        count(QStringLiteral("select manufacturer_id from lamp where title_id_txt = 'Leuchtbalken 60'")), 1);
}

TEST_F(TankEquipmentTest, TheFourKindsDifferOnlyAsTheirTableSays)
{
    // Holds the object names expected for each form and widget, the column counts of the list and
    // catalogue grids, the caption, and the table that stores the kind's assignments.
    struct Case
    {
        int kind;
        const char *list, *grid, *item, *completer, *catalogue, *detail;
        int columns, catalogueColumns;
        const char *caption, *assignments;
    };
    // Filters differ in their completer, detail dialog and column counts; the other three kinds
    // share theirs.
    const Case cases[] = {
        {ekFilter,
         "frmConfigTankFilters",
         "FilterGrid",
         "frmConfigTankFilter",
         "acFilter",
         "frmFilter",
         "frmFilterDetail",
         5,
         8,
         "T235:Malawi",
         "tank_filters"},
        {ekHeater,
         "frmConfigTankHeaters",
         "HeaterGrid",
         "frmConfigTankHeater",
         "acHeater",
         "frmHeater",
         "frmTechnicDetail",
         4,
         5,
         "T236:Malawi",
         "tank_heater"},
        {ekLamp,
         "frmConfigTankLamps",
         "LampGrid",
         "frmConfigTankLamp",
         "acHeater",
         "frmLamp",
         "frmTechnicDetail",
         4,
         5,
         "T237:Malawi",
         "tank_lamps"},
        {ekMisc,
         "frmConfigTankMiscs",
         "MiscGrid",
         "frmConfigTankMisc",
         "acHeater",
         "frmMisc",
         "frmTechnicDetail",
         4,
         5,
         "T238:Malawi",
         "tank_misc"},
    };
    for (const Case &c : cases) {
        // Failures inside the loop are labelled with the list's name.
        SCOPED_TRACE(c.list);
        const bool filter = c.kind == ekFilter;
        {
            auto list = openList(c.kind);
            EXPECT_EQ(list->objectName(), QLatin1String(c.list));
            EXPECT_EQ(list->Grid->objectName(), QLatin1String(c.grid));
            EXPECT_EQ(list->model().columnCount(), c.columns);
            EXPECT_EQ(list->windowTitle(), QLatin1String(c.caption));
            EXPECT_TRUE(list->CanNew());
            EXPECT_FALSE(list->CanEdit());
            // The open list is reported as the tank's current equipment form.
            EXPECT_EQ(OpenTankEquipment(), list.get());
            EXPECT_TRUE(CanNewTankEquipment(c.kind));
            // Another kind, wrapping from the last back to the first, cannot get a new piece while
            // this list is open.
            EXPECT_FALSE(CanNewTankEquipment((c.kind + 1) % ekCount));

            // The program's commands take the place of the local ones.
            QAction aNewCmd, aEditCmd, aDeleteCmd;
            // The commands passed in replace the local actions in the toolbar and in the popup
            // menu.
            list->BindCommands(&aNewCmd, &aEditCmd, &aDeleteCmd);
            EXPECT_TRUE(list->barTechnics->actions().contains(&aNewCmd));
            EXPECT_TRUE(list->popTechnics->actions().contains(&aDeleteCmd));
            // Edit stays disabled while the list has no row; it is enabled once a piece is added.
            EXPECT_FALSE(aEditCmd.isEnabled());

            auto item = makeForm<TfrmConfigTankTechnic>(*list);
            EXPECT_EQ(item->objectName(), QLatin1String(c.item));
            EXPECT_EQ(item->acFilter->objectName(), QLatin1String(c.completer));
            // Type, circulation and volume fields exist only in the filter dialog.
            EXPECT_EQ(item->cmbType != nullptr, filter);
            EXPECT_EQ(item->edCirculation != nullptr, filter);
            EXPECT_EQ(item->edVolume != nullptr, filter);
            item->edName->setText(QStringLiteral("Gerät ") + QLatin1String(c.grid));
            item->edPower->setText(QStringLiteral("4"));
            // Count and hours keep their defaults of 1 and 24.
            item->accept();
            EXPECT_EQ(item->result(), int(mrOk));
            EXPECT_TRUE(aEditCmd.isEnabled());
            list->accept();
        }
        // After accept, the kind's assignment table has one row for the tank.
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1 where tank_id = %2")
                            .arg(QLatin1String(c.assignments))
                            .arg(tankId)),
                  1);

        auto window = makeForm<TfrmEquipmentCatalogue>(*tanks, c.kind);
        EXPECT_EQ(window->objectName(), QLatin1String(c.catalogue));
        EXPECT_EQ(window->Grid->objectName(), QLatin1String(c.grid));
        EXPECT_EQ(window->Grid->model()->columnCount(), c.catalogueColumns);
        // The query is put in edit mode before the detail dialog is made, and rejecting the dialog
        // must end that edit.
        window->Query().edit();
        auto detail = makeForm<TfrmEquipmentDetail>(*window, QStringLiteral("x"));
        EXPECT_EQ(detail->objectName(), QLatin1String(c.detail));
        EXPECT_EQ(detail->cmbFilterType != nullptr, filter);
        detail->reject();
        EXPECT_FALSE(window->Query().editing());
    }
    // Every piece added its own consumption: 4 W x 24 h per kind.
    EXPECT_NEAR(kwhToday(), 4 * 4 * 24 / 1000.0, 1e-9);
}

TEST_F(TankEquipmentTest, APieceChangedElsewhereSinceItsDialogOpenedIsNotWrittenOverUnasked)
{
    {
        auto list = openList(ekHeater);
        addThroughItem(*list, QStringLiteral("Stabheizer 50"), QStringLiteral("50"), 1, 24);
        list->accept();
    }
    // Runs once declining and once agreeing to overwrite the other change.
    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        auto list = openList(ekHeater);
        const int heaterId = list->model().equipmentRow(0).entryId;
        auto item = makeForm<TfrmConfigTankTechnic>(*list);
        item->LoadAssignment(heaterId);
        item->edActive->setValue(6);
        // Another program gives the piece other hours meanwhile.
        TfyConnection other(db->params());
        other.connect();
        TfyTransaction otherTr(other);
        TfyQuery change(other, otherTr);
        change.setSql(QStringLiteral("update tank_heater set hours = 12 where heater_id = %1").arg(heaterId));
        change.execute();
        otherTr.commit();

        texts->shown.clear();
        texts->answers = {answer};
        // Accepting finds the stored row changed since it was loaded and asks once, naming the
        // piece.
        item->accept();
        EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T854:Stabheizer 50")});
        // Yes writes the dialog's 6 hours and gives Ok; No cancels and keeps 12.
        EXPECT_EQ(item->result(), answer == mrYes ? int(mrOk) : int(mrCancel));
        list->accept();
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select hours from tank_heater")).toDouble(),
                         answer == mrYes ? 6 : 12);
    }
}
