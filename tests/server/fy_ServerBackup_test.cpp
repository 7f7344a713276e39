// Backups of a database on a Firebird server: the keeper's backup commands and the backup an
// update makes, against the test server that tools/test_server.sh starts on 127.0.0.1.

#include "../update/fy_UpdateTestSupport.h"
#include "app/fy_BackupCommands.h"
#include "db/fy_ServiceBackup.h"
#include "fy_AppTestSupport.h"
#include "fy_TestPlaces.h"
#include "fy_TestServer.h"
#include "update/fy_BackupFile.h"
#include "update/fy_DatabaseUpdater.h"
#include "update/fy_UpdateMarker.h"

#include <QDir>
#include <QMap>

namespace {
/// Rows of every table of the database the connection reaches.
QMap<QString, qint64> rowCounts(const TfyConnectionParams &params)
{
    // Lists the user tables (system flag 0 and no view BLR, so views are left out) and counts the
    // rows of each in one transaction; comparing two maps compares table sizes, not values.
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction tr(connection);
    tr.start();
    QStringList tables;
    {
        TfyQuery q(connection, tr);
        // trim removes the padding of the fixed-width relation name; without it the quoted name in
        // the count query would include the trailing spaces.
        q.setSql(QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                                "where rdb$system_flag = 0 and rdb$view_blr is null"));
        for (q.open(); !q.eof(); q.next())
            tables << q.field(0).toString();
    }
    QMap<QString, qint64> counts;
    for (const QString &table : tables) {
        TfyQuery q(connection, tr);
        // The name is double-quoted so it is used exactly as stored.
        q.setSql(QStringLiteral("select count(*) from \"%1\"").arg(table));
        q.open();
        counts[table] = q.field(0).toLongLong();
    }
    tr.commit();
    return counts;
}

// Runs a script on its own connection and commits, so the change is visible to every connection
// the tests open afterwards.
void run(const TfyConnectionParams &params, const QString &sql)
{
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction tr(connection);
    TfyScript script(connection, tr);
    script.setText(sql);
    script.execute();
    tr.commit();
}

QVariant value(const TfyConnectionParams &params, const QString &sql)
{
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction tr(connection);
    TfyQuery q(connection, tr);
    q.setSql(sql);
    q.open();
    // Gives the first column of the first row, or a null QVariant when the query yields no rows.
    return q.eof() ? QVariant() : q.field(0);
}

/// The update's backups on the server, beside the database (the server runs on this machine).
QStringList serverBackups(const TfyTestDatabase &db)
{
    // Only files matching the update's backup name pattern count, looked for in the database's
    // temp folder.
    return QDir(db.tempFolder()).entryList({QStringLiteral("FINNDB2-update-*.fbk")}, QDir::Files);
}

// The commit in the middle makes the new table durable before the later statements, so a failure
// after it leaves a half-applied update that only a restore undoes. The last statement sets
// version 2.0.
const QByteArray kUpdateScript = R"(
create table fy_update_probe (id integer not null);
commit;
insert into fy_update_probe (id) values (1);
update finndbinfo set max_version = 2, min_version = 0;
)";
} // namespace

// Inserts the Vorher tank and records the counts, backs up to the file chosen through the file
// dialog with exactly one information message, then adds the Nachher tank so the counts differ. A
// restore from that backup must bring the counts back to the first ones.
TEST(ServerBackup, TheBackupCommandsMakeAndRestoreABackupThroughTheServer)
{
    FY_REQUIRE_TEST_SERVER(server);
    // Every question is answered with Yes.
    TfyMessageRecorder messages(mrYes);
    TfyTestDatabase db;
    const TfyConnectionParams params = server->params(db.path());
    run(params,
        QStringLiteral(
            "insert into tanks (tank_id, title_id_txt) values (gen_id(gen_tank_id, 1), 'Vorher');"));
    const QMap<QString, qint64> before = rowCounts(params);

    const QString backupFile = db.tempFolder() + QStringLiteral("/Sicherung.fbk");
    ChooseInFileDialog(backupFile);
    backup::CreateBackup(nullptr, params);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, mtInformation) << messages.shown[0].text.toStdString();
    ASSERT_TRUE(QFileInfo::exists(backupFile));

    run(params,
        QStringLiteral(
            "insert into tanks (tank_id, title_id_txt) values (gen_id(gen_tank_id, 1), 'Nachher');"));
    ASSERT_NE(rowCounts(params), before);

    // The restore is proven on the server and the proof dropped; the database changes only at the end.
    messages.shown.clear();
    ChooseInFileDialog(backupFile);
    // PrepareRestore leaves the live database as it was: no .wiederhergestellt file remains beside
    // it and the Nachher row is still there. Only FinishRestore brings back the backed-up content.
    ASSERT_TRUE(backup::PrepareRestore(nullptr, params, QStringLiteral("2.0")));
    EXPECT_FALSE(QFileInfo::exists(db.path() + QStringLiteral(".wiederhergestellt")));
    EXPECT_EQ(
        value(params, QStringLiteral("select count(*) from tanks where title_id_txt = 'Nachher'")).toInt(),
        1);
    EXPECT_TRUE(backup::FinishRestore());
    EXPECT_EQ(rowCounts(params), before);
}

// A 4096-byte file of x offered as a backup makes PrepareRestore fail with an error message that
// starts with a text key and the file's native path, and the row counts stay the same.
TEST(ServerBackup, AFileThatIsNoBackupChangesNothingOnTheServer)
{
    FY_REQUIRE_TEST_SERVER(server);
    TfyTestTexts texts;
    TfyMessageRecorder messages(mrYes);
    TfyTestDatabase db;
    const TfyConnectionParams params = server->params(db.path());
    const QMap<QString, qint64> before = rowCounts(params);
    const QString junk = db.tempFolder() + QStringLiteral("/junk.fbk");
    QFile out(junk);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(4096, 'x'));
    out.close();

    ChooseInFileDialog(junk);
    EXPECT_FALSE(backup::PrepareRestore(nullptr, params, QStringLiteral("2.0")));
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().kind, mtError);
    EXPECT_TRUE(
        messages.shown.back().text.startsWith(QStringLiteral("T958:") + QDir::toNativeSeparators(junk)))
        << messages.shown.back().text.toStdString();
    EXPECT_EQ(rowCounts(params), before);
}

class ServerUpdateTest : public ::testing::Test
{
protected:
    // Skips without a server; otherwise sets the stored version to 1.9, the version each updater
    // below starts from, before the data modules are built and connected.
    void SetUp() override
    {
        PrepareUpdateTestProcess();
        serverFound = TfyTestServer::Find(&whyNoServer);
        if (!serverFound)
            GTEST_SKIP() << whyNoServer.toStdString();
        params = serverFound->params(db.path());
        run(params, QStringLiteral("update finndbinfo set max_version = 1, min_version = 9;"));
        finnDB = std::make_unique<TdmFinnDB>(params);
        update = std::make_unique<TdmUpdate>(*finnDB);
        finnDB->Connect();
    }

    QString version()
    {
        // Joins the two columns into text such as 1.9.
        return value(params, QStringLiteral("select max_version || '.' || min_version from finndbinfo"))
            .toString();
    }
    bool hasProbe()
    {
        // The unquoted fy_update_probe in the script is stored in upper case, hence the comparison
        // with FY_UPDATE_PROBE.
        return value(params,
                     QStringLiteral(
                         "select count(*) from rdb$relations where rdb$relation_name = 'FY_UPDATE_PROBE'"))
                   .toInt()
               == 1;
    }

    QString whyNoServer;
    std::optional<TfyTestServer> serverFound;
    TfyTestTexts texts;
    TfyTestDatabase db;
    TfyConnectionParams params;
    std::unique_ptr<TdmFinnDB> finnDB;
    // update is built from *finnDB and, being declared later, is destroyed before it.
    std::unique_ptr<TdmUpdate> update;
};

// A script failing after its commit gives ScriptFailed and a script stopping short of 2.0 gives
// WrongVersion; both must leave 1.9, no probe table and the old counts. The whole script gives
// Updated at 2.0. Each run names its backup with the server address and a colon, removes the
// update marker and adds one backup file, so the count goes 1, 2, 3.
TEST_F(ServerUpdateTest, AnUpdateBacksUpThroughTheServerAndKeepsEveryBackup)
{
    const QMap<QString, qint64> before = rowCounts(params);
    struct Case
    {
        const char *what;
        QByteArray script;
        TfyUpdateOutcome::Kind kind;
        QString version;
    };
    const Case cases[] = {
        {"failing after a commit",
         kUpdateScript + "insert into no_such_table values (1);\n",
         TfyUpdateOutcome::ScriptFailed,
         QStringLiteral("1.9")},
        {"leaving the old version",
         "create table fy_update_probe (id integer);\ncommit;\n",
         TfyUpdateOutcome::WrongVersion,
         QStringLiteral("1.9")},
        {"whole", kUpdateScript, TfyUpdateOutcome::Updated, QStringLiteral("2.0")},
    };
    int backups = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TfyDatabaseUpdater updater(*update, QStringLiteral("1.9"), QStringLiteral("2.0"));
        const TfyUpdateOutcome outcome = updater.Run(c.script);
        EXPECT_EQ(outcome.kind, c.kind) << outcome.reason.toStdString();
        EXPECT_TRUE(outcome.backupFile.startsWith(serverFound->address() + QLatin1Char(':')));
        EXPECT_EQ(version(), c.version);
        EXPECT_EQ(hasProbe(), c.kind == TfyUpdateOutcome::Updated);
        if (c.kind != TfyUpdateOutcome::Updated) {
            // Only the failed runs are compared, since the successful one adds the probe table and
            // its row.
            EXPECT_EQ(rowCounts(params), before);
        }
        EXPECT_FALSE(FindUpdateMarker(params.database).present);
        // Every run adds one backup and removes none.
        EXPECT_EQ(serverBackups(db).size(), ++backups);
        // A run that left the data module disconnected is reconnected before the next case.
        if (finnDB->dbFinn.connected() == false)
            finnDB->Connect();
    }
}

TEST_F(ServerUpdateTest, AnUpdateInterruptedAfterACommitIsRestoredThroughTheServerAtTheNextStart)
{
    const QMap<QString, qint64> before = rowCounts(params);
    // The state is built as a dying update would leave it: a server backup, a marker pointing at
    // it for 1.9 to 2.0, then the probe table as if the script's first commit had gone through.
    const QString backupFile = ServerBackupFileName(params.database, QDateTime::currentDateTime());
    QString reason;
    ASSERT_TRUE(MakeServerBackup(params, backupFile, &reason)) << reason.toStdString();
    WriteUpdateMarker(params.database, {backupFile, 0, QStringLiteral("1.9"), QStringLiteral("2.0")});
    // The program died after the script's first commit.
    run(params, QStringLiteral("create table fy_update_probe (id integer not null);"));
    update->CloseDatabase();

    TfyTestMessages messages(mrOk);
    // Recovery shows two messages, drops the probe, returns to 1.9 with the old counts and removes
    // the marker, while the backup file remains.
    EXPECT_TRUE(RecoverInterruptedUpdate(params));
    EXPECT_EQ(messages.texts.size(), 2) << messages.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(hasProbe());
    EXPECT_EQ(version(), QStringLiteral("1.9"));
    EXPECT_EQ(rowCounts(params), before);
    EXPECT_FALSE(FindUpdateMarker(params.database).present);
    EXPECT_EQ(serverBackups(db).size(), 1) << "the backup stays";

    // A backup the server cannot read leaves the marker and the database for the next try.
    WriteUpdateMarker(
        params.database,
        {serverFound->address() + QLatin1Char(':') + db.tempFolder() + QStringLiteral("/none.fbk"),
         0,
         QStringLiteral("1.9"),
         QStringLiteral("2.0")});
    messages.texts.clear();
    EXPECT_FALSE(RecoverInterruptedUpdate(params));
    EXPECT_TRUE(FindUpdateMarker(params.database).present);
    EXPECT_EQ(rowCounts(params), before);
    // Removed by hand, as the failed recovery left it in place.
    RemoveUpdateMarker(params.database);
}
