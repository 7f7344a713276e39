// A keeper takes over the database of a second computer through the application menu, in the
// German texts of the built language pack: first offers the program's own file by mistake, then
// the other one, leaves the tasks out, and later imports the same file again.

#include "app/dm_Actions.h"
#include "app/frm_Main.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "core/fy_AppMsg.h"
#include "db/fy_Script.h"
#include "exchange/frm_ImportDatabase.h"
#include "fy_AppTestSupport.h"
#include "fy_TestDatabase.h"
#include "market/fra_Contact.h"
#include "market/fy_ContactModel.h"
#include "settings/fy_Config.h"
#include "stock/fy_StockTreeView.h"
#include "texts/fy_Translator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

/// The other computer's database: one tank with neons, a measurement, a task and the dealer.
const char *const kOtherComputer = R"SQL(
insert into client (firstname, lastname, firma, city) values ('Karl', 'Meier', 'Zoo Meier', 'Kiel');
insert into tanks (title_id_txt, tank_length, tank_width, tank_height, volume) values ('Wohnzimmer', 100, 40, 50, 200);
insert into vw_water_measuring (tank_id, created, ph, t) select tank_id, current_date - 3, 6.9, 25.0 from tanks;
insert into tasks (tank_id, title, due) select tank_id, 'Filter reinigen', current_date + 2 from tanks;
set term ^ ;
execute block as
declare t integer; declare k integer; declare f integer; declare g integer; declare s integer;
declare st integer; declare e integer;
begin
  select tank_id from tanks into :t;
  select kingdom_id, family_id, genus_id, species_id from species where latin = 'Paracheirodon innesi' into :k, :f, :g, :s;
  execute procedure sp_newstock(:t, 1, :k, :f, :g, :s, null, 1, current_date - 5, null, null, null) returning_values :st, :e;
  execute procedure sp_insertstockdetail(:st, :t, :e, 4, 10, 2, 1);
end^
set term ; ^
)SQL";

// Each test gets two fresh databases: db, which the program opens as its own, and other, filled in
// SetUp to stand for the second computer's file. The window and its modules exist only after a
// test calls start.
class KeeperImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The language pack and the German locale are set before any window exists, so every text
        // the tests compare comes out in German.
        SetLanguagePackFile(QStringLiteral(FY_LANGUAGE_PACK));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ResetApplicationTerminated();
        SetAppPaths(
            ComputeAppPaths(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"), db.path()));
        TfyConfig fresh;
        fresh.SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        // Removing the settings store makes every run start from the default configuration, not
        // from one left by an earlier run.
        QFile::remove(fresh.StoreFileName());

        // The script fills other in a single transaction that is committed, so its rows are in the
        // file before any test imports it.
        TfyConnection connection(other.params());
        connection.connect();
        TfyTransaction t(connection);
        TfyScript script(connection, t);
        script.setText(QString::fromUtf8(kOtherComputer));
        script.execute();
        t.commit();
    }

    void TearDown() override
    {
        // The window is closed and released before the data modules it was built on. The
        // terminated flag is cleared again so the next test starts as SetUp left it.
        if (window)
            window->close();
        window.reset();
        messages.reset();
        modules.reset();
        ResetApplicationTerminated();
    }

    void start()
    {
        modules = std::make_unique<TfyDataModules>(AppPaths());
        window = std::make_unique<TfrmMain>(*modules, db.path());
        // An ASSERT in a helper returns only from start, not from the test, so a failed startup
        // still lets the test's own assertions run against the window.
        ASSERT_TRUE(window->Startup());
        window->resize(1280, 800);
        window->show();
        idle();
        // After the window: its message module would otherwise show the messages itself.
        messages = std::make_unique<TfyMessageRecorder>();
    }

    // Runs a local event loop for ms milliseconds, so queued events, repaints and onModal's
    // polling timers keep being processed, which a plain sleep would block.
    static void idle(int ms = 50)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    /// Does step on the next modal dialog of type T once it is up.
    template <typename T> static void onModal(const char *what, std::function<void(T &)> step)
    {
        // Must be registered before the action that opens the dialog, because that dialog's exec
        // blocks the trigger call. The timer, parented to qApp, polls every 20 ms inside the
        // dialog's own loop. The clock is shared because the lambda captures by value. After 15000
        // ms without a matching dialog it records a failure and stops.
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        auto *timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, qApp, [=] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog) {
                if (clock->elapsed() > 15000) {
                    timer->stop();
                    timer->deleteLater();
                    ADD_FAILURE() << what << ": the dialog did not open";
                }
                return;
            }
            // The timer is stopped before step runs, so step runs exactly once even if the dialog
            // stays up.
            timer->stop();
            timer->deleteLater();
            // Gives the dialog a moment to finish showing before step touches its widgets.
            QTest::qWait(20);
            step(*dialog);
        });
        timer->start();
    }

    static void chooseFile(const QString &file)
    {
        onModal<QFileDialog>("file", [file](QFileDialog &d) {
            // Typed into the name field, as the list of the folder may still be loading.
            auto *name = d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(file);
            static_cast<QDialog &>(d).accept();
            // A dialog still visible after accept has refused the name. Rejecting it lets the
            // blocked trigger call return instead of waiting forever.
            if (d.isVisible()) {
                ADD_FAILURE() << "the file dialog refused " << file.toStdString();
                d.reject();
            }
        });
    }

    /// The application menu's "Datenbank importieren" entry for the current generation.
    QAction *menuEntry()
    {
        auto *menu = window->findChild<QMenu *>(QStringLiteral("dxsuImportMenu"));
        if (!menu)
            return nullptr;
        // Updating the actions first makes the entry's enabled state and text match the current
        // database before the test reads them.
        window->Actions().UpdateActions();
        for (QAction *a : menu->actions())
            if (a->objectName() == QLatin1String("aImportDatabase2"))
                return a;
        return nullptr;
    }

    QStringList tankBox() const
    {
        QStringList items;
        // Item texts in combo order; an empty list means the program knows no tank.
        for (int i = 0; i < window->dxComboTank->count(); ++i)
            items << window->dxComboTank->itemText(i);
        return items;
    }

    /// The stock tree's entries of the current tank with their hints (count, last change).
    QStringList stockEntries()
    {
        QStringList lines;
        // Only the first top-level node, the current tank, is walked. Each level is expanded
        // before its children are read, and only the entries two levels below the tank are listed.
        TfyVtNode *tank = window->vtStock->GetFirst();
        if (!tank)
            return lines;
        window->vtStock->SetExpanded(tank, true);
        for (TfyVtNode *k = window->vtStock->GetFirstChild(tank); k; k = window->vtStock->GetNextSibling(k)) {
            window->vtStock->SetExpanded(k, true);
            for (TfyVtNode *n = window->vtStock->GetFirstChild(k); n;
                 n = window->vtStock->GetNextSibling(n)) {
                // UpdateNodeHint puts the hint of n into the tree's tooltip, which is read on the
                // next line, so these two steps must stay together and in this order.
                window->vtStock->UpdateNodeHint(n);
                lines << window->vtStock->NodeCaption(n) + QStringLiteral(": ") + window->vtStock->toolTip();
            }
        }
        return lines;
    }

    bool shown(const QString &part, TMsgDlgType kind) const
    {
        // Matches on both kind and a substring of the text, so part can be any distinctive piece
        // of the German message.
        for (const auto &m : messages->shown)
            if (m.kind == kind && m.text.contains(part))
                return true;
        return false;
    }

    TfyTestDatabase db;
    TfyTestDatabase other;
    std::unique_ptr<TfyMessageRecorder> messages;
    std::unique_ptr<TfyDataModules> modules;
    std::unique_ptr<TfrmMain> window;
};

} // namespace

TEST_F(KeeperImportTest, TheOtherComputersDatabaseComesOverOnceThroughTheMenu)
{
    start();
    // The program's own database is fresh, so before any import the tank box is empty.
    EXPECT_TRUE(tankBox().isEmpty());
    QAction *entry = menuEntry();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->text(), QStringLiteral("Finnory-2-Datenbank importieren"));

    // The program's own file, by mistake: refused, nothing opens.
    chooseFile(db.path());
    entry->trigger();
    idle();
    EXPECT_TRUE(shown(QStringLiteral("nicht in sich selbst importiert"), mtError));
    EXPECT_TRUE(tankBox().isEmpty());

    // The other computer's file, without its tasks.
    messages->shown.clear();
    chooseFile(other.path());
    // This poll runs alongside the file dialog's poll, but it matches only the import dialog, so
    // it acts after the file has been chosen. Its 15 s limit counts from this registration.
    onModal<TfrmImportDatabase>("import", [](TfrmImportDatabase &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Datenbank importieren"));
        EXPECT_TRUE(d.cmbLanguage->isHidden());
        // Setting FY_IMPORT_SHOT to a file path saves a picture of the dialog there.
        const QString shot = qEnvironmentVariable("FY_IMPORT_SHOT");
        if (!shot.isEmpty())
            d.grab().save(shot);
        d.chbTasks->setChecked(false);
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
    });
    entry->trigger();
    // A longer wait than the default, leaving time for the import to finish and its message to
    // appear.
    idle(200);
    EXPECT_TRUE(shown(QStringLiteral("wurde übernommen"), mtInformation))
        << (messages->shown.empty() ? std::string() : messages->shown.front().text.toStdString());
    ASSERT_EQ(tankBox(), QStringList{QStringLiteral("Wohnzimmer")});
    window->dxComboTank->setCurrentIndex(0);
    idle();
    window->SwitchView(apStock);
    idle();
    const QStringList stock = stockEntries();
    ASSERT_EQ(stock.size(), 1) << stock.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(stock.front().contains(QStringLiteral("Paracheirodon innesi")))
        << stock.front().toStdString();
    // The stock line must contain the 10 passed to sp_insertstockdetail in kOtherComputer.
    EXPECT_TRUE(stock.front().contains(QStringLiteral("10"))) << stock.front().toStdString();
    window->SwitchView(apContact);
    idle();
    auto *contacts = window->fraContact->findChild<QTableView *>();
    ASSERT_NE(contacts, nullptr);
    QStringList names;
    for (int row = 0; row < contacts->model()->rowCount(); ++row)
        for (int column = 0; column < contacts->model()->columnCount(); ++column)
            names << contacts->model()->index(row, column).data().toString();
    EXPECT_TRUE(names.contains(QStringLiteral("Zoo Meier"))) << names.join(QLatin1Char('|')).toStdString();

    // The same file once more, everything ticked: the tank and its stock are there already.
    messages->shown.clear();
    chooseFile(other.path());
    // This time only OK is clicked, so the import runs with the dialog's default choices.
    onModal<TfrmImportDatabase>("again", [](TfrmImportDatabase &d) {
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
    });
    entry->trigger();
    idle(200);
    EXPECT_TRUE(shown(QStringLiteral("wurde übernommen"), mtInformation));
    EXPECT_EQ(tankBox(), QStringList{QStringLiteral("Wohnzimmer")});
    window->SwitchView(apStock);
    idle();
    // Importing the same file again must leave the stock as it was after the first import, with no
    // duplicated entry.
    EXPECT_EQ(stockEntries(), stock);
}
