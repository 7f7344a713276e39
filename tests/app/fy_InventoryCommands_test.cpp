/*
 * Exercises the window's stock export and import and the inventory helpers against a test
 * database. The fixture fills the database from the demonstration inventory and tells the window
 * the tanks changed. Because the export and import actions open modal file dialogs,
 * answerFileDialog queues a zero-delay timer before each trigger, and the dialog is answered once
 * its modal loop runs. Results are compared through stockRows, a sorted, summed listing of the
 * current stock, and through the messages the recorder caught. Failure cases check that every
 * error names the file and leaves the rows as they were.
 */
#include "app/fy_InventoryCommands.h"
#include "db/fy_GlobalVars.h"
#include "db/fy_Query.h"
#include "exchange/dm_DataPump.h"
#include "fy_MainWindowTest.h"
#include "fy_TestPlaces.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {
// Uses EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void; on
// failure the text is empty.
QString readDemo()
{
    QFile file(QStringLiteral(FY_DB_DEMO));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

/// The current stock of every tank, one line per tank, species, sex and quality.
QStringList stockRows(const TfyConnectionParams &params)
{
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction t(connection);
    TfyQuery q(connection, t);
    // Only current stock versions (next_stock_id null) with a positive count are listed. They are
    // summed per tank title, species, sex and quality and ordered by all four, so two databases
    // can be compared line by line.
    q.setSql(QStringLiteral(
        "select t.title_id_txt, sp.latin, c.sex_id, c.quality_id, sum(c.cnt) from stock s "
        "join stock_count c on c.tank_id = s.tank_id and c.stock_id = s.stock_id "
        "join tanks t on t.tank_id = s.tank_id join species sp on sp.kingdom_id = s.kingdom_id "
        "and sp.family_id = s.family_id and sp.genus_id = s.genus_id and sp.species_id = s.species_id "
        "where s.next_stock_id is null and c.cnt > 0 group by 1, 2, 3, 4 order by 1, 2, 3, 4"));
    QStringList list;
    // Each row reads "title|latin|sex|quality|count"; tank "A" with species "B", sex 1, quality 0
    // and 5 animals gives "A|B|1|0|5". The two-string arg fills %1 and %2 in one step, so a title
    // containing "%3" is not replaced by the later args.
    for (q.open(); !q.eof(); q.next())
        list << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(q.field(0).toString(), q.field(1).toString())
                    .arg(q.field(2).toInt())
                    .arg(q.field(3).toInt())
                    .arg(q.field(4).toInt());
    return list;
}

/// Answers the next file dialog with the file, as the keeper would type it; remembers what the
/// dialog proposed.
void answerFileDialog(const QString &file, QString *proposed = nullptr)
{
    // The timer fires only when the event loop runs again, which is inside the dialog's modal loop
    // started by the trigger. For that reason it must be queued before the action is triggered.
    QTimer::singleShot(0, [file, proposed] {
        // If the active modal widget is not a file dialog, ASSERT_NE fails the test and leaves the
        // lambda.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Whatever the dialog has preselected counts as the proposed name; only its file name is
        // kept, without the folder.
        if (proposed && !dialog->selectedFiles().isEmpty())
            *proposed = QFileInfo(dialog->selectedFiles().constFirst()).fileName();
        TypeFileName(dialog, file);
        static_cast<QDialog *>(dialog)->accept(); // the dialog's own accept checks the name
    });
}
} // namespace

// Tests over the main window that need stock in the database or need to search recorded messages.
class InventoryCommandsTest : public MainWindowTest
{
protected:
    /// The window over a database holding the demonstration tanks.
    void startWithStock()
    {
        start();
        // Posting FYM_TANK_CHANGED and idling lets the window reload after the pump imported tanks
        // behind its back.
        modules->dmDataPump->ImportInventory(readDemo());
        PostAppMsg(FYM_TANK_CHANGED, 0, 0);
        idle();
    }

    // True when any recorded message of that kind contains the given text.
    bool shown(const QString &part, TMsgDlgType kind) const
    {
        for (const auto &m : messages.shown)
            if (m.kind == kind && m.text.contains(part))
                return true;
        return false;
    }
};

TEST_F(InventoryCommandsTest, ExportedStockOfAllTanksReadsBackIntoAnEmptyDatabase)
{
    startWithStock();
    const QStringList original = stockRows(db.params());
    ASSERT_FALSE(original.isEmpty());
    // Idling lets the window update which actions are enabled before the check.
    idle();
    ASSERT_TRUE(action("aExportAllStock")->isEnabled());

    const QString file = QDir(db.tempFolder()).filePath(QStringLiteral("alle.xml"));
    QString proposed;
    answerFileDialog(file, &proposed);
    action("aExportAllStock")->trigger();
    // SuggestedFileName adds the date after this prefix, so only the start is compared.
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("Besatz-Alle Becken-"))) << proposed.toStdString();
    // The message shows the path with native separators.
    EXPECT_TRUE(shown(QDir::toNativeSeparators(file), mtInformation));
    ASSERT_TRUE(QFileInfo::exists(file));
    // The window and its modules go before a second database is opened.
    stop();

    // A second database without stock takes the file over through the window's import.
    TfyTestDatabase empty;
    ASSERT_TRUE(stockRows(empty.params()).isEmpty());
    // The file is read through a pump over the second connection, not through the window.
    TfyConnection other(empty.params());
    other.connect();
    TdmDataPump target(other);
    EXPECT_TRUE(inventory::ReadStockFile(target, file));
    // Equal rows mean every tank title, species, sex, quality and count came across.
    EXPECT_EQ(stockRows(empty.params()), original);
}

TEST_F(InventoryCommandsTest, TheCurrentTankIsExportedAloneAndImportedThroughTheWindow)
{
    startWithStock();
    // The demonstration tank is chosen by its text in the tank box.
    const int tank = window->dxComboTank->findText(QStringLiteral("Garnelen-Nano"));
    ASSERT_GE(tank, 0);
    window->dxComboTank->setCurrentIndex(tank);
    idle();
    ASSERT_TRUE(action("aExportStock")->isEnabled());

    const QString file = QDir(db.tempFolder()).filePath(QStringLiteral("nano.xml"));
    QString proposed;
    answerFileDialog(file, &proposed);
    action("aExportStock")->trigger();
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("Besatz-Garnelen-Nano-"))) << proposed.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // The export holds this tank's species and must not hold a species of the other tanks.
    EXPECT_TRUE(text.contains(QLatin1String("Neocaridina davidi")));
    EXPECT_FALSE(text.contains(QLatin1String("Paracheirodon innesi")));
    written.close();

    // The window's import takes the file over; a tank of the same name takes the stock again.
    auto nanoRows = [this](int factor) {
        QStringList rows;
        for (const QString &row : stockRows(db.params()))
            if (row.startsWith(QLatin1String("Garnelen-Nano|"))) {
                QStringList fields = row.split(QLatin1Char('|'));
                fields.last() = QString::number(fields.last().toInt() * factor);
                rows << fields.join(QLatin1Char('|'));
            }
        return rows;
    };
    // Computed before the import: the file's stock is added to the existing tank of the same name,
    // so every count should double.
    const QStringList doubled = nanoRows(2);
    ASSERT_FALSE(doubled.isEmpty());
    const int tanksBefore = window->dxComboTank->count();
    answerFileDialog(file);
    action("aImportStock")->trigger();
    idle();
    EXPECT_TRUE(shown(QStringLiteral("Besatz aus ") + QDir::toNativeSeparators(file), mtInformation));
    EXPECT_EQ(nanoRows(1), doubled);
    // The matching title means no new tank is created.
    EXPECT_EQ(window->dxComboTank->count(), tanksBefore);
}

TEST_F(InventoryCommandsTest, FailuresNameTheFileAndChangeNothing)
{
    start();
    const QStringList before = stockRows(db.params());
    // The window's pump is used directly, so failures are reported without a file dialog.
    TdmDataPump &pump = *modules->dmDataPump;

    // A folder that cannot exist, as its parent is a file: no file comes to be.
    const QString blocker = QDir(db.tempFolder()).filePath(QStringLiteral("datei"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The parent "datei" is a plain file, so no folder can be made for this path.
    const QString unwritable = blocker + QStringLiteral("/besatz.xml");
    EXPECT_FALSE(inventory::WriteStockFile(pump, -1, unwritable));
    EXPECT_TRUE(shown(QStringLiteral("Besatz nicht in ") + QDir::toNativeSeparators(unwritable), mtError));
    EXPECT_FALSE(QFileInfo::exists(unwritable));

    struct Case
    {
        const char *what;
        QByteArray content;
    };
    // Each content must make ReadStockFile fail with exactly one error message that starts with
    // "Datei " and the file, and must leave the stock rows unchanged.
    const Case cases[] = {
        {"not XML", "Dies ist keine Besatzliste."},
        {"cut off", "<inventory><tank title=\"Halb\" type=\"1\""},
        {"unknown species",
         R"(<inventory><tank title="Neu"><species latin="Fantasia imaginaria"><stock><unknown count="1"/></stock></species></tank></inventory>)"},
        {"empty file", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.shown.clear();
        const QString file = QDir(db.tempFolder()).filePath(QStringLiteral("schlecht.xml"));
        QFile f(file);
        // Truncate keeps a shorter case from inheriting the tail of a longer one written before
        // it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        EXPECT_FALSE(inventory::ReadStockFile(pump, file));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown.front().kind, mtError);
        EXPECT_TRUE(messages.shown.front().text.startsWith(QStringLiteral("Datei ")
                                                           + QDir::toNativeSeparators(file)));
        EXPECT_EQ(stockRows(db.params()), before);
    }
    messages.shown.clear();
    // A file that does not exist is reported as unreadable.
    const QString gone = QDir(db.tempFolder()).filePath(QStringLiteral("fehlt.xml"));
    EXPECT_FALSE(inventory::ReadStockFile(pump, gone));
    EXPECT_TRUE(shown(QStringLiteral("Datei ") + QDir::toNativeSeparators(gone) + QStringLiteral(" unlesbar"),
                      mtError));
}

// The suggested name is "Besatz-", the tank title with "/" turned into "-", the ISO date and
// ".xml". "../../etc/passwd" becomes "..-..-etc-passwd", so no separator is left to lead out of
// the folder. A blank title becomes "Becken".
TEST(InventoryFileName, CarriesTankAndDateAndNoFolder)
{
    const QDate day(2026, 3, 4);
    struct Case
    {
        const char *title, *name;
    };
    const Case cases[] = {
        {"Amazonas 240", "Besatz-Amazonas 240-2026-03-04.xml"},
        {"../../etc/passwd", "Besatz-..-..-etc-passwd-2026-03-04.xml"},
        {"Becken 1/2", "Besatz-Becken 1-2-2026-03-04.xml"},
        {"  ", "Besatz-Becken-2026-03-04.xml"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(inventory::SuggestedFileName(QString::fromUtf8(c.title), day), QString::fromUtf8(c.name));
    }
}
