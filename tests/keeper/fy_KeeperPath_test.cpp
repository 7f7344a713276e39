// A keeper's first hour, done through the main window as a keeper does it: commands of the
// ribbon and the edit panel, the dialogs they open, typed text. Over a fresh copy of the shipped
// database with the German texts of the built language pack; it checks what the window shows.

#include "app/dm_Actions.h"
#include "app/frm_Main.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "core/fy_AppMsg.h"
#include "events/fra_ConfigEventWaterMeasuring.h"
#include "events/fra_ConfigEvents.h"
#include "events/frm_ConfigEventFrm.h"
#include "events/fy_EventTreeView.h"
#include "fy_AppTestSupport.h"
#include "fy_TestDatabase.h"
#include "market/fra_Contact.h"
#include "market/fra_Expenses.h"
#include "market/frm_ConfigContact.h"
#include "market/fy_ContactModel.h"
#include "market/fy_ExpensesModel.h"
#include "pages/fy_InfoPages.h"
#include "search/fra_SearchBase.h"
#include "search/frm_SearchFrm.h"
#include "search/fy_AttrConditionModel.h"
#include "settings/fy_Config.h"
#include "species/frm_Attr.h"
#include "species/frm_AttrDetail.h"
#include "species/frm_SpecAttr.h"
#include "species/fy_AttrModels.h"
#include "stock/fra_ConfigStockDecrease.h"
#include "stock/fra_ConfigStockIncrease.h"
#include "stock/fra_ConfigStockMigrate.h"
#include "stock/frm_ConfigStockFrm.h"
#include "stock/fy_StockTreeView.h"
#include "tanks/frm_ConfigTank2.h"
#include "tanks/frm_ConfigTankTechnics.h"
#include "tasks/fra_Task.h"
#include "tasks/frm_ConfigTask.h"
#include "tasks/fy_TaskGridModel.h"
#include "texts/fy_Translator.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixture for a keeper's path through the main window. It holds one test database, a message
// recorder, the data modules and the window. The members are destroyed in reverse order, so the
// database outlives both the window and the modules.
class KeeperPathTest : public ::testing::Test
{
protected:
    // Language pack, German locale and app paths must all be set before start builds the modules,
    // because the modules read AppPaths().
    void SetUp() override
    {
        SetLanguagePackFile(QStringLiteral(FY_LANGUAGE_PACK));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // as the program sets it
        ResetApplicationTerminated();
        // The program's folder, with its help and language pack, lies beside the tests' one.
        SetAppPaths(
            ComputeAppPaths(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"), db.path()));
        // The config is built only to learn its store's file name under this root. Removing that
        // file means no setting from an earlier run carries in. The restart check of the first
        // test therefore sees only the tank chosen in this run.
        TfyConfig fresh;
        fresh.SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        QFile::remove(fresh.StoreFileName());
    }

    void TearDown() override
    {
        // stop does nothing when no window is left, so it is harmless here after a test that
        // already stopped, or after a helper assertion that ended start early.
        stop();
        ResetApplicationTerminated();
    }

    void start()
    {
        // The window is given the modules by reference, so they are built first here and destroyed
        // after it in stop.
        modules = std::make_unique<TfyDataModules>(AppPaths());
        window = std::make_unique<TfrmMain>(*modules, db.path());
        // As with every ASSERT in these helpers, a failure returns from the helper only, not from
        // the test that called it.
        ASSERT_TRUE(window->Startup());
        window->resize(1280, 800);
        window->show();
        // Lets the events queued by startup run before the first step looks at the window.
        idle();
    }

    void stop()
    {
        // The window is closed and destroyed before the modules it refers to. The same order
        // applies when start is called again for a restart.
        if (window)
            window->close();
        window.reset();
        modules.reset();
    }

    static void idle(int ms = 50)
    {
        // A local event loop, unlike a sleep, keeps handling events for ms milliseconds. Timers,
        // queued signals and onModal's polling all run during that time.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QAction *action(const char *name) const { return window->Actions().Action(QString::fromLatin1(name)); }

    /// Triggers a command the way the ribbon does: only when the window enables it.
    void run(const char *name)
    {
        // Enabled states are refreshed first, so a command disabled for the current view or
        // selection fails here instead of running. The tooltip is reported because a disabled
        // command carries its reason there.
        window->Actions().UpdateActions();
        QAction *a = action(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name << " is disabled: " << a->toolTip().toStdString();
        // Each step arms onModal before calling run. The polling timer armed there acts on the
        // dialog while trigger waits for the command to finish.
        a->trigger();
        idle();
    }

    /// Does step on the next modal dialog of type T once it is up. A dialog the step leaves open
    /// is a failure (its Ok was refused) and is closed, so that the test goes on.
    template <typename T> static void onModal(const char *what, std::function<void(T &)> step)
    {
        // The clock and timer are shared by every copy of the lambda. The timer is parented to
        // qApp, so polling goes on every 20 ms after onModal returns. It gives up with a failure
        // after 15000 ms. The references captured by step must stay valid until it runs; each
        // caller ensures this by calling run right after.
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        auto *timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, qApp, [=] {
            // A modal widget of another type counts as no dialog, and polling continues.
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog) {
                if (clock->elapsed() > 15000) {
                    timer->stop();
                    timer->deleteLater();
                    ADD_FAILURE() << what << ": the dialog did not open";
                }
                return;
            }
            // The timer is stopped before the step, so a nested onModal inside the step polls on
            // its own without this one firing again.
            timer->stop();
            timer->deleteLater();
            // Gives the freshly shown dialog time to finish its own start-up events before the
            // step touches its fields.
            QTest::qWait(20);
            step(*dialog);
            // Reached both when Ok refused to close and when an assertion inside step returned
            // early. Rejecting the dialog lets the waiting command return, so the test can go on.
            if (dialog->isVisible()) {
                ADD_FAILURE() << what << ": the dialog is still open: " << QToolTip::text().toStdString();
                dialog->reject();
            }
        });
        timer->start();
    }

    static void type(QLineEdit *field, const QString &text)
    {
        ASSERT_NE(field, nullptr);
        // Selecting all first makes the typed text replace the field's content. An empty text
        // types nothing, and the old content stays, selected.
        field->setFocus();
        field->selectAll();
        // The test's keyboard knows ASCII only; an umlaut goes in as the input method would put it.
        for (const QChar c : text) {
            // ASCII goes through real key events, so validators and key handlers see each
            // character. For "Quarantäne" only the ä is inserted directly, and "6,8" is keyed as
            // three keys.
            if (c.unicode() < 128)
                QTest::keyClick(field, c.toLatin1());
            else
                field->insert(QString(c));
        }
    }

    static void clickOk(QWidget &dialog)
    {
        // Dialogs name their Ok button either btnOk or btnOK. A real mouse click runs the dialog's
        // own checks, so a refused Ok leaves it open for onModal to report.
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOk"));
        if (!ok)
            ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOK"));
        ASSERT_NE(ok, nullptr) << dialog.objectName().toStdString();
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    /// Sets a count of the stock dialog's grid as typing it into the cell would.
    static void setCount(QTableWidget *grid, int row, int column, int value)
    {
        // Making the cell current first matches the state a typed edit leaves. The cell must
        // already hold an item.
        grid->setCurrentCell(row, column);
        grid->item(row, column)->setData(Qt::EditRole, value);
    }

    // --- what the window shows ----------------------------------------------------------------

    QStringList tankBox() const
    {
        QStringList items;
        // Texts of the tank combo in item order; empty when no tank exists.
        for (int i = 0; i < window->dxComboTank->count(); ++i)
            items << window->dxComboTank->itemText(i);
        return items;
    }

    void chooseTank(const QString &title)
    {
        // findText matches the whole title, and -1 fails the assertion.
        const int index = window->dxComboTank->findText(title);
        ASSERT_GE(index, 0) << title.toStdString();
        window->dxComboTank->setCurrentIndex(index);
        idle();
    }

    void select(TFinnDBTreeView *tree, TfyVtNode *node)
    {
        ASSERT_NE(node, nullptr);
        // ClearAndSelect with Rows replaces the selection by the node's whole row. The idle after
        // it lets the window's reaction to the new current node run.
        tree->selectionModel()->setCurrentIndex(
            tree->IndexOf(node), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        idle();
    }

    /// The child of parent (null: a root) whose caption starts with text, expanding on the way.
    TfyVtNode *child(TFinnDBTreeView *tree, TfyVtNode *parent, const QString &text)
    {
        // Expanding first makes the parent's children available to the walk below.
        if (parent)
            tree->SetExpanded(parent, true);
        // Siblings are walked in order, and the first caption starting with text wins. So "Fische"
        // also matches a caption that carries more after the name. Returns null when none matches.
        for (TfyVtNode *n = parent ? tree->GetFirstChild(parent) : tree->GetFirst(); n;
             n = tree->GetNextSibling(n))
            if (tree->NodeCaption(n).startsWith(text))
                return n;
        return nullptr;
    }

    TfyVtNode *stockEntry(const QString &kingdom, const QString &latin)
    {
        // Only the stock tree's first root is searched, the tank the window currently shows. The
        // result is null when the kingdom or the species is missing at either level.
        TfyVtNode *tank = window->vtStock->GetFirst();
        TfyVtNode *group = tank ? child(window->vtStock, tank, kingdom) : nullptr;
        return group ? child(window->vtStock, group, latin) : nullptr;
    }

    /// What the hint of a stock entry says (count and date of the last change).
    QString stockHint(TfyVtNode *entry)
    {
        // The hint is built into the tree's own tooltip for entry and read back from there.
        window->vtStock->UpdateNodeHint(entry);
        return window->vtStock->toolTip();
    }

    /// Every caption of the diary, days and their events.
    QStringList diary()
    {
        QStringList lines;
        // Each day caption is followed by its events, indented by two spaces. Days are expanded so
        // their events can be walked.
        for (TfyVtNode *day = window->vtEvent->GetFirst(); day; day = window->vtEvent->GetNextSibling(day)) {
            lines << window->vtEvent->NodeCaption(day);
            window->vtEvent->SetExpanded(day, true);
            for (TfyVtNode *n = window->vtEvent->GetFirstChild(day); n;
                 n = window->vtEvent->GetNextSibling(n))
                lines << QStringLiteral("  ") + window->vtEvent->NodeCaption(n);
        }
        return lines;
    }

    // Display texts of one column over the model's top-level rows.
    static QStringList rows(const QAbstractItemModel &model, int column)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.data(model.index(row, column)).toString();
        return texts;
    }

    // Every cell joined by '|'. A contains() check over it therefore finds a text in any column.
    static QString allText(const QAbstractItemModel &model)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                texts << model.data(model.index(row, column)).toString();
        return texts.join(QLatin1Char('|'));
    }

    // --- the keeper's steps -------------------------------------------------------------------

    void newTank(const QString &name, const QString &length, const QString &width, const QString &height)
    {
        // Example: 100, 40 and 50 give 100*40*50/1000 = 200, shown as "200". 60, 30 and 30 give
        // 54000/1000 = 54. The integer division drops any fraction.
        onModal<TfrmConfigTank2>("new tank", [&](TfrmConfigTank2 &d) {
            type(d.edName, name);
            type(d.edLength, length);
            type(d.edWidth, width);
            type(d.edHeight, height);
            // The litres follow the dimensions as they are typed.
            EXPECT_TRUE(d.lbVolumeValue->text().contains(
                QLocale().toString(qint64(length.toInt() * width.toInt() * height.toInt() / 1000))))
                << d.lbVolumeValue->text().toStdString();
            clickOk(d);
        });
        run("aNewTank");
    }

    void addEquipment(
        const char *list, const char *newCommand, const QString &name, const QString &watts, int hours)
    {
        // The list dialog's step arms the item dialog, then runs the new command while the list is
        // still open. After the item's Ok it confirms the list with its own Ok.
        onModal<TfyConfigTankTechnics>(list, [&](TfyConfigTankTechnics &l) {
            onModal<TfrmConfigTankTechnic>(newCommand, [&](TfrmConfigTankTechnic &item) {
                type(item.edName, name);
                type(item.edPower, watts);
                // The hours go straight into the spin box, not typed.
                item.edActive->setValue(hours);
                clickOk(item);
            });
            run(newCommand);
            clickOk(l);
        });
        run(list);
    }

    void increase(const QString &kingdom, const QString &latin, int count)
    {
        TfyVtNode *tank = window->vtStock->GetFirst();
        ASSERT_NE(tank, nullptr);
        // Selecting the kingdom group under the first tank is what the increase command acts on.
        select(window->vtStock, child(window->vtStock, tank, kingdom));
        onModal<TfrmConfigStockFrm>("stock increase", [&](TfrmConfigStockFrm &d) {
            auto *f = dynamic_cast<TfraConfigStockIncrease *>(d.Frame());
            ASSERT_NE(f, nullptr);
            type(f->edtSpecies, latin);
            // The count goes into row 3 of the grid's count column.
            setCount(f->grdStock, 3, TfraConfigStockIncrease::colCount, count);
            clickOk(d);
        });
        run("aIncreaseStock");
    }

    TfyDataModules &dm() { return *modules; }

    // Declared first, so it is destroyed last, after the window and modules that used its path.
    TfyTestDatabase db;
    // Collects the messages the program shows; the first test expects it to stay empty.
    TfyMessageRecorder messages;
    std::unique_ptr<TfyDataModules> modules;
    std::unique_ptr<TfrmMain> window;
};

} // namespace

TEST_F(KeeperPathTest, TheFirstHourFromAnEmptyDatabase)
{
    start();
    // A fresh database has no tank, and the window opens on the stock view.
    EXPECT_TRUE(tankBox().isEmpty());
    EXPECT_EQ(window->CurrentView(), apStock);

    // A tank with its dimensions; the window chooses it.
    newTank(QStringLiteral("Amazonas"), QStringLiteral("100"), QStringLiteral("40"), QStringLiteral("50"));
    // Creating a tank puts it in the combo and makes it the stock tree's root.
    EXPECT_EQ(tankBox(), QStringList{QStringLiteral("Amazonas")});
    ASSERT_NE(window->vtStock->GetFirst(), nullptr);
    EXPECT_EQ(window->vtStock->NodeCaption(window->vtStock->GetFirst()), QStringLiteral("Amazonas"));

    // Filter, heater and light, from the edit panel of the tank node.
    select(window->vtStock, window->vtStock->GetFirst());
    addEquipment(
        "aConfigTankFilters", "aNewTankFilter", QStringLiteral("Außenfilter 250"), QStringLiteral("8"), 24);
    addEquipment(
        "aConfigTankHeaters", "aNewTankHeater", QStringLiteral("Regelheizer 100"), QStringLiteral("100"), 8);
    addEquipment(
        "aConfigTankLamps", "aNewTankLamp", QStringLiteral("LED-Leiste 90"), QStringLiteral("30"), 10);

    // The first fish of the empty tank: ten neons, then two bristlenose catfish.
    increase(QStringLiteral("Fische"), QStringLiteral("Paracheirodon innesi"), 10);
    increase(QStringLiteral("Fische"), QStringLiteral("Ancistrus dolichopterus"), 2);
    TfyVtNode *neons = stockEntry(QStringLiteral("Fische"), QStringLiteral("Paracheirodon innesi"));
    ASSERT_NE(neons, nullptr);
    // The hint of the neons shows the ten just added.
    EXPECT_TRUE(stockHint(neons).contains(QStringLiteral("10"))) << stockHint(neons).toStdString();
    ASSERT_NE(stockEntry(QStringLiteral("Fische"), QStringLiteral("Ancistrus dolichopterus")), nullptr);

    // One neon died: a decrease of one quality, with its reason.
    select(window->vtStock, neons);
    onModal<TfrmConfigStockFrm>("death", [&](TfrmConfigStockFrm &d) {
        auto *f = dynamic_cast<TfraConfigStockDecrease *>(d.Frame());
        ASSERT_NE(f, nullptr);
        // The reason is picked by its German text from the language pack; an unknown text gives
        // index -1.
        f->cmbSelectAction->setCurrentIndex(
            f->cmbSelectAction->findText(QStringLiteral("Verendet oder eingegangen")));
        // The quality the neons came with (the first item is "all" only when there are several).
        f->cmbSelectGeneration->setCurrentIndex(f->cmbSelectGeneration->count() - 1);
        // Takes one fish from row 3, the same row the increase filled.
        setCount(f->grdStock, 3, TfraConfigStockDecrease::colDecrease, 1);
        EXPECT_TRUE(f->lbSum->text().contains(QStringLiteral("Verendet"))) << f->lbSum->text().toStdString();
        clickOk(d);
    });
    run("aDecreaseStock");
    neons = stockEntry(QStringLiteral("Fische"), QStringLiteral("Paracheirodon innesi"));
    ASSERT_NE(neons, nullptr);
    // Ten less the one that died leaves 9.
    EXPECT_TRUE(stockHint(neons).contains(QStringLiteral("9"))) << stockHint(neons).toStdString();

    // A second tank, and two neons move there.
    newTank(QStringLiteral("Quarantäne"), QStringLiteral("60"), QStringLiteral("30"), QStringLiteral("30"));
    EXPECT_EQ(tankBox().size(), 2);
    // Creating the second tank chose it, so Amazonas is chosen again before its neons are looked
    // up.
    chooseTank(QStringLiteral("Amazonas"));
    neons = stockEntry(QStringLiteral("Fische"), QStringLiteral("Paracheirodon innesi"));
    select(window->vtStock, neons);
    onModal<TfrmConfigStockFrm>("move", [&](TfrmConfigStockFrm &d) {
        auto *f = dynamic_cast<TfraConfigStockMigrate *>(d.Frame());
        ASSERT_NE(f, nullptr);
        // The move's target tank is picked by title.
        f->cmbSelectClient->setCurrentIndex(f->cmbSelectClient->findText(QStringLiteral("Quarantäne")));
        f->cmbSelectGeneration->setCurrentIndex(f->cmbSelectGeneration->count() - 1);
        setCount(f->grdStock, 3, TfraConfigStockDecrease::colDecrease, 2);
        clickOk(d);
    });
    run("aMigrateStock");
    neons = stockEntry(QStringLiteral("Fische"), QStringLiteral("Paracheirodon innesi"));
    ASSERT_NE(neons, nullptr);
    // Nine less the two moved leaves 7 in the Amazonas.
    EXPECT_TRUE(stockHint(neons).contains(QStringLiteral("7"))) << stockHint(neons).toStdString();

    // The diary: a water measurement and a water change of the Amazonas.
    run("aShowEventTree");
    onModal<TfrmConfigEventFrm>("water measurement", [&](TfrmConfigEventFrm &d) {
        auto *f = dynamic_cast<TfraConfigEventWaterMeasuring *>(d.Frame());
        ASSERT_NE(f, nullptr);
        // The pH value is typed with the German decimal comma, matching the locale set in SetUp.
        type(f->ValueEdit(QStringLiteral("PH"), f->Page()), QStringLiteral("6,8"));
        type(f->ValueEdit(QStringLiteral("KH"), f->Page()), QStringLiteral("4"));
        clickOk(d);
    });
    run("aNewEventWaterMeasuring");
    onModal<TfrmConfigEventFrm>("water change", [&](TfrmConfigEventFrm &d) {
        auto *f = dynamic_cast<TfraConfigEventWaterChanging *>(d.Frame());
        ASSERT_NE(f, nullptr);
        type(f->edVolume, QStringLiteral("50"));
        clickOk(d);
    });
    run("aNewEventWaterChanging");
    const QStringList days = diary();
    // Both events fall on today, so one day line and two event lines give at least 3 lines.
    EXPECT_GE(days.size(), 3) << days.join(QLatin1Char('\n')).toStdString();

    // A weekly task.
    QString due;
    run("aShowTaskGrid");
    onModal<TfrmConfigTask>("task", [&](TfrmConfigTask &d) {
        type(d.edSubject, QStringLiteral("Filter reinigen"));
        d.chbRecurrent->setChecked(true);
        d.rbWeek->setChecked(true);
        d.edWeek->setValue(1);
        // The due date is read as the dialog shows it, before Ok, to compare with the task list
        // later.
        due = d.edNextMaturity->text();
        clickOk(d);
    });
    run("aNewTask");
    ASSERT_NE(window->fraTask, nullptr);
    // The list says the task is due when the dialog said it would be.
    const int taskRow = rows(window->fraTask->model(), TfyTaskGridModel::FTgColSubject)
                            .indexOf(QStringLiteral("Filter reinigen"));
    ASSERT_GE(taskRow, 0);
    EXPECT_FALSE(due.isEmpty());
    const QVariant listed =
        window->fraTask->model().data(window->fraTask->model().index(taskRow, TfyTaskGridModel::FTgColDate));
    // The listed date is formatted in the German short format, so it can be compared with the
    // dialog's text.
    EXPECT_EQ(QLocale().toString(listed.toDate(), QLocale::ShortFormat), due);

    // An expense typed into the input line of the expenses view.
    run("aShowExpenses");
    ASSERT_NE(window->fraExpenses, nullptr);
    auto *onlyExpenses = window->findChild<QRadioButton *>(QStringLiteral("rbExpensesFilterMinus"));
    ASSERT_NE(onlyExpenses, nullptr);
    // Clicked near the left edge, vertically centred, the way a keeper would click the radio
    // button.
    QTest::mouseClick(onlyExpenses, Qt::LeftButton, {}, QPoint(8, onlyExpenses->height() / 2));
    idle();
    ASSERT_TRUE(onlyExpenses->isChecked());
    type(window->fraExpenses->edtNewTitle, QStringLiteral("Futter"));
    type(window->fraExpenses->edtNewAmount, QStringLiteral("7,49"));
    QTest::mouseClick(window->fraExpenses->btnAddEntry, Qt::LeftButton);
    idle();
    // Typed without a sign in the expenses view, it is an expense.
    ASSERT_EQ(window->fraExpenses->RowCount(), 1);
    EXPECT_EQ(window->fraExpenses->model()->entryAt(0).Title, QStringLiteral("Futter"));
    // "7,49" with the German comma and no sign is stored as -7.49 while only expenses are shown.
    EXPECT_DOUBLE_EQ(window->fraExpenses->model()->entryAt(0).Amount, -7.49);

    // A contact.
    run("aShowContact");
    onModal<TfrmConfigContact>("contact", [&](TfrmConfigContact &d) {
        type(d.edtFirma, QStringLiteral("Zoo Fischer"));
        type(d.edtCity, QStringLiteral("Bremen"));
        clickOk(d);
    });
    run("aNewContact");
    ASSERT_NE(window->fraContact, nullptr);
    // The new contact appears in the contact view's model.
    EXPECT_TRUE(allText(*window->fraContact->model()).contains(QStringLiteral("Zoo Fischer")));

    // The quick search finds the neons by their German name.
    run("aShowTanksTree");
    chooseTank(QStringLiteral("Amazonas"));
    select(window->vtStock, window->vtStock->GetFirst());
    // Quick search from the Amazonas root; Return starts it.
    type(window->dxbbSearch, QStringLiteral("Neon"));
    QTest::keyClick(window->dxbbSearch, Qt::Key_Return);
    idle();
    // Level 2 together with the record's Latin name shows that a species entry of the neons was
    // selected.
    EXPECT_EQ(window->SelectedStockLevel(), 2);
    EXPECT_TRUE(window->StockPageRecord().Latin.startsWith(QStringLiteral("Paracheirodon")));
    // The message after << is built only on failure, so front() is read only when a message was
    // shown.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();

    // After a restart everything is there again, and the last tank is chosen.
    chooseTank(QStringLiteral("Quarantäne"));
    stop();
    start();
    EXPECT_EQ(tankBox().size(), 2);
    EXPECT_EQ(window->dxComboTank->currentText(), QStringLiteral("Quarantäne"));
    TfyVtNode *moved = stockEntry(QStringLiteral("Fische"), QStringLiteral("Paracheirodon innesi"));
    ASSERT_NE(moved, nullptr);
    // The Quarantäne holds the two neons moved there.
    EXPECT_TRUE(stockHint(moved).contains(QStringLiteral("2"))) << stockHint(moved).toStdString();
    chooseTank(QStringLiteral("Amazonas"));
    EXPECT_NE(stockEntry(QStringLiteral("Fische"), QStringLiteral("Ancistrus dolichopterus")), nullptr);
    neons = stockEntry(QStringLiteral("Fische"), QStringLiteral("Paracheirodon innesi"));
    ASSERT_NE(neons, nullptr);
    EXPECT_TRUE(stockHint(neons).contains(QStringLiteral("7")));
    run("aShowEventTree");
    // The diary read after the restart must match the lines captured before it.
    EXPECT_EQ(diary(), days);
    run("aShowTaskGrid");
    EXPECT_TRUE(allText(window->fraTask->model()).contains(QStringLiteral("Filter reinigen")));
    run("aShowExpenses");
    EXPECT_TRUE(allText(*window->fraExpenses->model()).contains(QStringLiteral("Futter")));
    run("aShowContact");
    EXPECT_TRUE(allText(*window->fraContact->model()).contains(QStringLiteral("Zoo Fischer")));
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
}

TEST_F(KeeperPathTest, AKeepersAttributeFindsItsSpecies)
{
    start();
    // A local recorder, shadowing the fixture's member; the end of this test reads this one.
    TfyMessageRecorder messages;
    run("aShowSpecTree");

    // A category of the keeper's own: an integer for fishes.
    onModal<TfrmAttr>("attributes", [&](TfrmAttr &list) {
        // The list's own aNew opens the detail dialog. After its Ok, the new attribute must be the
        // list's current row.
        onModal<TfrmAttrDetail>("new attribute", [&](TfrmAttrDetail &d) {
            type(d.edAttrTitle, QStringLiteral("Gruppengröße (Tiere)"));
            d.cmbAttrTyp->setCurrentIndex(d.cmbAttrTyp->findText(QStringLiteral("Ganze Zahl")));
            // For this new attribute the detail dialog is expected to show Fische as the kingdom.
            EXPECT_EQ(d.cmbKingdom->currentText(), QStringLiteral("Fische"));
            clickOk(d);
        });
        list.aNew->trigger();
        EXPECT_EQ(
            list.AdvAttrGrid->model()->index(list.AdvAttrGrid->currentIndex().row(), 0).data().toString(),
            QStringLiteral("Gruppengröße (Tiere)"));
        clickOk(list);
    });
    run("aAttrDef");

    // Two species get a value, typed into the grid of their values.
    const auto giveValue = [&](const QString &latin, const QString &value) {
        // The quick search moves the species page to latin, and the values dialog then edits that
        // species.
        type(window->dxbbSearch, latin);
        QTest::keyClick(window->dxbbSearch, Qt::Key_Return);
        idle();
        ASSERT_EQ(window->SpeciesPageRecord().Latin, latin);
        onModal<TfrmSpecAttr>("values", [&](TfrmSpecAttr &d) {
            QAbstractItemModel &model = *d.AdvSpecAttrGrid->model();
            int row = -1;
            QStringList names;
            // The row is found by the attribute's name in column 0; its value sits in column 1.
            for (int i = 0; i < model.rowCount(); ++i) {
                names << model.index(i, 0).data().toString();
                if (names.last() == QStringLiteral("Gruppengröße (Tiere)"))
                    row = i;
            }
            ASSERT_GE(row, 0) << names.join(QLatin1Char('|')).toStdString();
            const QModelIndex cell = model.index(row, 1);
            d.AdvSpecAttrGrid->setCurrentIndex(cell);
            d.AdvSpecAttrGrid->edit(cell);
            // The integer editor is found by object name among the grid's children once edit() has
            // opened it.
            auto *edit = d.AdvSpecAttrGrid->findChild<QLineEdit *>(QStringLiteral("FIntegerEdit"));
            ASSERT_NE(edit, nullptr);
            type(edit, QStringLiteral("a") + value); // the letter is refused at the field
            // The leading letter must have been refused, leaving only the digits.
            EXPECT_EQ(edit->text(), value);
            QTest::keyClick(edit, Qt::Key_Return);
            idle();
            EXPECT_EQ(cell.data().toString(), value);
            clickOk(d);
        });
        run("aSpecAttrEdit");
        idle();
        // The species page shows the value at once.
        const QString page = window->FSpeciesEditor->ShownHtml();
        // The species page's HTML shows the new value in the attribute's table cell.
        EXPECT_TRUE(page.contains(QStringLiteral("Gruppengröße (Tiere)</th><td>") + value))
            << latin.toStdString();
    };
    // With 12 and 6 and the condition ">= 10", only the neons pass and Danio rerio does not.
    giveValue(QStringLiteral("Paracheirodon innesi"), QStringLiteral("12"));
    giveValue(QStringLiteral("Danio rerio"), QStringLiteral("6"));

    // The advanced search finds the species by the condition "at least 10"; plant categories are
    // not offered for fishes.
    onModal<TfrmSearchFrm>("search", [&](TfrmSearchFrm &d) {
        auto *frame = qobject_cast<TfraSearchSpecies *>(d.Frame());
        ASSERT_NE(frame, nullptr);
        // The frame's search text is cleared, so only the attribute condition filters.
        d.Frame()->cmbSearch->setEditText(QString());
        TfyAttrConditionModel &grid = *frame->AttrConditions();
        int row = -1;
        QStringList names;
        for (int i = 0; i < grid.rowCount(); ++i) {
            names << grid.index(i, 0).data().toString();
            if (names.last() == QStringLiteral("Gruppengröße (Tiere)"))
                row = i;
        }
        // A plant category is missing from the offered conditions, while a fish category is
        // present.
        EXPECT_FALSE(names.contains(QStringLiteral("Lichtbedarf")));
        EXPECT_TRUE(names.contains(QStringLiteral("Endgröße (cm)")));
        ASSERT_GE(row, 0);
        // The rule is set through the model, and the pattern is typed into the grid's editor.
        EXPECT_TRUE(
            grid.setData(grid.index(row, TfyAttrConditionModel::NxColumnSearchRule), QStringLiteral(">=")));
        const QModelIndex cell = grid.index(row, TfyAttrConditionModel::NxColumnPattern);
        frame->FAttrSqlGrid->setCurrentIndex(cell);
        frame->FAttrSqlGrid->edit(cell);
        auto *edit = frame->FAttrSqlGrid->findChild<QLineEdit *>(QStringLiteral("FIntegerEdit"));
        ASSERT_NE(edit, nullptr);
        type(edit, QStringLiteral("10"));
        QTest::keyClick(edit, Qt::Key_Return);
        idle();
        clickOk(d);
    });
    type(window->dxbbSearch, QString());
    run("aAdvancedSearch");
    idle();
    // The advanced search shows its hit on the species page.
    EXPECT_EQ(window->SpeciesPageRecord().Latin, QStringLiteral("Paracheirodon innesi"));
    // Each message shown during the test is reported as its own failure.
    for (const auto &m : messages.shown)
        ADD_FAILURE() << m.text.toStdString();
}
