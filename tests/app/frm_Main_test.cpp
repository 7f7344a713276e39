/*
 * Tests the main form's startup against a test database: how database versions compare, what a
 * successful start reports, and how the start ends on a newer, older or missing database.
 * StartupTest points the app paths at the test database and resets the terminated flag before and
 * after each test. It builds the data modules before the window, because the window is handed them
 * when constructed. setVersion writes the version columns through its own committed query, so the
 * next start reads the chosen version. The settings tests check that the store is written only
 * once the window is destroyed, and that a damaged store is kept as a copy while the start still
 * succeeds.
 */
#include "app/frm_Main.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "core/fy_AppMsg.h"
#include "db/fy_GlobalVars.h"
#include "db/fy_Query.h"
#include "fy_AppTestSupport.h"
#include "fy_TestDatabase.h"
#include "settings/fy_Config.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "update/dm_Update.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QWidget>

TEST(DatabaseVersion, ComparedAsTextAgainstTheProgramsVersion)
{
    struct Case
    {
        const char *version;
        TfyVersionOrder order;
    };
    // Each version is compared with the program's "2.0": "2.1" and "4.0" are newer, "1.9" is
    // older.
    const Case cases[] = {
        {"2.0", TfyVersionOrder::Same},
        {"2.1", TfyVersionOrder::Newer},
        {"4.0", TfyVersionOrder::Newer},
        {"1.9", TfyVersionOrder::Older},
        {"10.0", TfyVersionOrder::Older}, // textually before "2.0"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(CompareDatabaseVersion(QString::fromUtf8(c.version), QStringLiteral("2.0")), c.order);
    }
}

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestLanguagePack();
        ResetApplicationTerminated();
        SetAppPaths(ComputeAppPaths(QCoreApplication::applicationDirPath(), db.path()));
    }

    void TearDown() override { ResetApplicationTerminated(); }

    // The update runs in its own connection and transaction and is committed, so a start made
    // afterwards sees the new version numbers.
    void setVersion(int major, int minor)
    {
        TfyConnection connection(db.params());
        connection.connect();
        TfyTransaction tr(connection);
        TfyQuery q(connection, tr);
        q.setSql(QStringLiteral("update finndbinfo set max_version = :major, min_version = :minor"));
        q.setParam(QStringLiteral("major"), major);
        q.setParam(QStringLiteral("minor"), minor);
        q.execute();
        tr.commit();
    }

    bool start()
    {
        // The modules are created first and passed to the window, so they must be reset after it,
        // as the tests do.
        modules = std::make_unique<TfyDataModules>(AppPaths());
        window = std::make_unique<TfrmMain>(*modules, db.path());
        return window->Startup();
    }

    // True only for an error message with exactly this text; a warning with the same text does not
    // count.
    bool shown(const QString &text) const
    {
        return std::any_of(messages.shown.begin(), messages.shown.end(), [&](const auto &m) {
            return m.text == text && m.kind == mtError;
        });
    }

    // db is declared first, so it is destroyed last, after window and modules.
    TfyTestDatabase db;
    TfyMessageRecorder messages;
    std::unique_ptr<TfyDataModules> modules;
    std::unique_ptr<TfrmMain> window;
};

TEST_F(StartupTest, CurrentDatabaseStarts)
{
    ASSERT_TRUE(start());
    EXPECT_FALSE(ApplicationTerminated());
    EXPECT_EQ(window->StatusText(), QStringLiteral("Datenbank 2.0 ( Finnory Standard )"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Finnory Aquaristik")); // translated
    EXPECT_EQ(GlobalVarNames().GetIdByName(GUILANG_ID), 1);
    EXPECT_EQ(Config().ReadSetting(QStringLiteral("GUILANG_ID"), 0), 1);
    // A normal start leaves both session variables at "0".
    EXPECT_EQ(modules->dmFinnDB->SessionVariable(QStringLiteral("InsertMasterData")), QStringLiteral("0"));
    EXPECT_EQ(modules->dmFinnDB->SessionVariable(QStringLiteral("CopyImagesFromSpecies")),
              QStringLiteral("0"));
    for (const auto &m : messages.shown)
        EXPECT_NE(m.kind, mtError) << m.text.toStdString();
}

TEST_F(StartupTest, DatabaseTitleIsShownAsPlainText)
{
    // The title contains markup; the label must use plain text so the markup is shown, not
    // rendered.
    const QString title = QStringLiteral("<b>Becken</b><img src=\"/etc/hosts\">");
    TfyConnection connection(db.params());
    connection.connect();
    TfyTransaction tr(connection);
    TfyQuery q(connection, tr);
    q.setSql(QStringLiteral("update finndbinfo set title = :title"));
    q.setParam(QStringLiteral("title"), title);
    q.execute();
    tr.commit();
    // The connection is closed before start() opens its own.
    connection.disconnect();

    ASSERT_TRUE(start());
    const auto *label = window->findChild<QLabel *>(QStringLiteral("lblStatusVersion"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->text().contains(title));
}

TEST_F(StartupTest, DamagedSettingsStillOpenTheKeepersDatabase)
{
    // The keeper's database lies elsewhere than the one the program would choose by itself.
    Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
    const QString file = Config().StoreFileName();
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The bracket of the section header is never closed, which damages the store while the line
    // naming the database file is still readable.
    const QByteArray damaged = "[2.0]\nGUILANG_ID=1\n[broken\nKeyDatabaseFile=" + db.path().toUtf8() + "\n";
    out.write(damaged);
    out.close();

    modules = std::make_unique<TfyDataModules>(AppPaths());
    // An empty path makes the window take its database from the settings rather than from an
    // argument.
    window = std::make_unique<TfrmMain>(*modules, QString());
    ASSERT_TRUE(window->Startup()) << (messages.shown.empty() ? ""
                                                              : messages.shown.back().text.toStdString());
    EXPECT_EQ(modules->dmFinnDB->dbFinn.databaseName(), db.path());
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.front().kind, mtWarning);
    // The first message is a warning that names the damaged settings file.
    EXPECT_TRUE(messages.shown.front().text.startsWith(QStringLiteral("Einstellungen ") + file));
    const QString copy = Config().Problem().copy;
    window.reset(); // writes the settings
    modules.reset();

    QSettings stored(file, QSettings::IniFormat);
    EXPECT_EQ(stored.status(), QSettings::NoError);
    // After the window is destroyed, the store reads without error and holds the database path,
    // while the copy keeps the damaged bytes unchanged.
    EXPECT_EQ(stored.value(QStringLiteral("2.0/KeyDatabaseFile")).toString(), db.path());
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    QFile::remove(file);
    QFile::remove(copy);
}

TEST_F(StartupTest, OtherVersionsEndTheStart)
{
    struct Case
    {
        int major, minor;
        const char *text;
    };
    const Case cases[] = {
        {2, 1, "Datenbank zu neu"},
        {4, 0, "Datenbank zu neu"},
        {1, 9, nullptr}, // older: the update dialog
        {10, 0, nullptr},
    };
    for (const Case &c : cases) {
        // The trace number joins both parts, for example 2 and 1 give 201.
        SCOPED_TRACE(c.major * 100 + c.minor);
        window.reset();
        modules.reset();
        ResetApplicationTerminated();
        messages.shown.clear();
        setVersion(c.major, c.minor);
        QString dialog;
        // The zero timer fires once start() runs an event loop; it records and closes any modal
        // dialog, standing for a cancel.
        QTimer::singleShot(0, [&dialog] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                dialog = modal->objectName();
                modal->close(); // the keeper cancels
            }
        });
        EXPECT_FALSE(start());
        EXPECT_TRUE(ApplicationTerminated());
        // Newer databases end with an error message and no dialog; older ones open frmUpdate, and
        // cancelling it also ends the start.
        if (c.text) {
            EXPECT_TRUE(shown(QString::fromUtf8(c.text)));
            EXPECT_TRUE(dialog.isEmpty());
        } else {
            EXPECT_EQ(dialog, QStringLiteral("frmUpdate"));
        }
    }
}

TEST_F(StartupTest, MissingDatabaseIsNamedAndEndsTheStart)
{
    modules = std::make_unique<TfyDataModules>(AppPaths());
    const QString missing = db.tempFolder() + QStringLiteral("/gone.fdb");
    window = std::make_unique<TfrmMain>(*modules, missing);
    EXPECT_FALSE(window->Startup());
    EXPECT_TRUE(ApplicationTerminated());
    ASSERT_FALSE(messages.shown.empty());
    // The last message must contain the path of the missing file.
    EXPECT_TRUE(messages.shown.back().text.contains(missing));
}

TEST_F(StartupTest, SettingsReachTheStoreOnlyAtTheOrderlyEnd)
{
    ASSERT_TRUE(start());
    Config().WriteSetting(QStringLiteral("KeyProbe"), QStringLiteral("written"));
    // A fresh configuration loaded from the store shows what has really been written, as opposed
    // to the values held in memory.
    auto stored = [] {
        TfyConfig fresh;
        fresh.SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        fresh.LoadSettings(QStringLiteral("2.0"));
        return fresh.Contains(QStringLiteral("KeyProbe"));
    };
    EXPECT_FALSE(stored());
    window->close();
    window.reset();
    // The probe reaches the store only after the window has been both closed and destroyed.
    EXPECT_TRUE(stored());
}
