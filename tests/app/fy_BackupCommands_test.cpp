/*
 * Tests the step that puts a restored copy in place of the live database. A backup is made, a tank
 * is added after it, and the backup is restored to a side file. backup::Pending() is then filled
 * with the restored file, the database it replaces, the backup file and the connection parameters
 * before backup::FinishRestore() runs. The helpers open a fresh connection and transaction for
 * each call, so each count reads committed rows of whatever file lies at the path at that moment.
 */
#include "app/fy_BackupCommands.h"
#include "db/fy_Query.h"
#include "db/fy_ServiceBackup.h"
#include "db/fy_Transaction.h"
#include "fy_AppTestSupport.h"
#include "fy_TestDatabase.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
// Returns the row count of tanks, read and committed through a connection of its own, so it also
// works on the kept old file.
int tankCount(const TfyConnectionParams &params)
{
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction tr(connection);
    tr.start();
    TfyQuery q(connection, tr);
    q.setSql(QStringLiteral("select count(*) from tanks"));
    q.open();
    const int n = q.field(0).toInt();
    q.close();
    tr.commit();
    return n;
}

// Inserts one tank with the next generator value and commits, so later counts on other connections
// see it.
void addTank(const TfyConnectionParams &params)
{
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction tr(connection);
    tr.start();
    TfyQuery q(connection, tr);
    q.setSql(QStringLiteral(
        "insert into tanks (tank_id, title_id_txt) values (gen_id(gen_tank_id, 1), 'Nachher')"));
    q.execute();
    tr.commit();
}
} // namespace

TEST(BackupCommands, AFinishedRestoreTakesThePlaceOfTheDatabaseAndKeepsTheOldOne)
{
    TfyMessageRecorder messages;
    TfyTestDatabase db;
    const QString backupFile = db.tempFolder() + QStringLiteral("/b.fbk");
    TfyServiceBackup(db.params()).Backup(backupFile);
    const int before = tankCount(db.params());
    addTank(db.params()); // made after the backup: the restore takes it back
    ASSERT_EQ(tankCount(db.params()), before + 1);

    const QString restored = db.path() + QStringLiteral(".wiederhergestellt");
    TfyServiceBackup(db.params()).Restore(backupFile, restored, false);
    // FinishRestore works only from this pending record, so it must be filled first.
    backup::Pending() = {restored, db.path(), backupFile, db.params()};
    EXPECT_TRUE(backup::FinishRestore());
    EXPECT_EQ(tankCount(db.params()), before);
    EXPECT_FALSE(QFileInfo::exists(restored));
    // The replaced database is expected beside the original under the ".vor-Wiederherstellung"
    // suffix and still holds the tank added after the backup, hence before + 1.
    TfyConnectionParams old = db.params();
    old.database = db.path() + QStringLiteral(".vor-Wiederherstellung");
    EXPECT_EQ(tankCount(old), before + 1);
    EXPECT_TRUE(messages.shown.empty());

    // Nothing pending: nothing happens.
    EXPECT_FALSE(backup::FinishRestore());
}

TEST(BackupCommands, ARestoreThatCannotBePutInPlaceSaysSoAndLeavesTheDatabase)
{
    TfyMessageRecorder messages;
    TfyTestDatabase db;
    const int before = tankCount(db.params());
    // The restored file does not exist, so nothing can be swapped in. The backup file is left
    // empty because it plays no part here.
    backup::Pending() = {db.path() + QStringLiteral(".missing"), db.path(), QString(), db.params()};
    EXPECT_FALSE(backup::FinishRestore());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(tankCount(db.params()), before);
}
