/*
 * Tests TfyServiceBackup. ServiceAndPath splits a database name into the services-manager name and
 * the path on that host. Backup and Restore, run through that manager, are checked by counting the
 * rows of every user table before and after. Restore without replace refuses a file that exists,
 * while with replace it puts the restored database in place and leaves no ".restoring" file
 * behind. A file that is no backup leaves both the target and the original as they were, and a
 * backup into a missing folder throws TfyDbError.
 */
#include "db/fy_DbError.h"
#include "db/fy_Query.h"
#include "db/fy_ServiceBackup.h"
#include "fy_TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

namespace {
/// Rows of every table of the database the connection reaches.
QMap<QString, qint64> rowCounts(TfyConnection &connection)
{
    // Listing and counting share one transaction, so every count is read in the same transaction.
    TfyTransaction tr(connection);
    tr.start();
    QStringList tables;
    {
        TfyQuery q(connection, tr);
        q.setSql(QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                                "where rdb$system_flag = 0 and rdb$view_blr is null"));
        q.open();
        while (!q.eof()) {
            tables << q.field(0).toString();
            q.next();
        }
    }
    QMap<QString, qint64> counts;
    for (const QString &table : tables) {
        TfyQuery q(connection, tr);
        // The names come back trimmed and in stored case, so they are double-quoted to match
        // exactly.
        q.setSql(QStringLiteral("select count(*) from \"%1\"").arg(table));
        q.open();
        counts[table] = q.field(0).toLongLong();
    }
    tr.commit();
    return counts;
}
} // namespace

TEST(ServiceBackup, NamesTheServicesManagerOfWhoeverHoldsTheDatabase)
{
    using P = std::pair<QString, QString>;
    // A plain path needs the local service_mgr; with a host prefix, everything before the first
    // ':' is kept, port included as in fish/3051.
    EXPECT_EQ(TfyServiceBackup::ServiceAndPath(QStringLiteral("/data/f.fdb")),
              (P{QStringLiteral("service_mgr"), QStringLiteral("/data/f.fdb")}));
    EXPECT_EQ(TfyServiceBackup::ServiceAndPath(QStringLiteral("fish:/db/f.fdb")),
              (P{QStringLiteral("fish:service_mgr"), QStringLiteral("/db/f.fdb")}));
    EXPECT_EQ(TfyServiceBackup::ServiceAndPath(QStringLiteral("fish/3051:/db/f.fdb")),
              (P{QStringLiteral("fish/3051:service_mgr"), QStringLiteral("/db/f.fdb")}));
}

TEST(ServiceBackup, ARoundTripGivesTheSameRowsInEveryTable)
{
    TfyTestDatabase db;
    TfyConnection original(db.params());
    original.connect();
    {
        TfyTransaction tr(original);
        tr.start();
        TfyQuery q(original, tr);
        // Makes sure TANKS has at least one row, so the compared counts are not all zero; gen_id
        // draws the next tank id.
        q.setSql(
            QStringLiteral("insert into tanks (tank_id, title_id_txt, tank_length, tank_width, tank_height) "
                           "values (gen_id(gen_tank_id, 1), 'Sicherung', 80, 40, 50)"));
        q.execute();
        tr.commit();
    }
    const QMap<QString, qint64> before = rowCounts(original);
    ASSERT_GT(before.value(QStringLiteral("TANKS")), 0);

    const QString backup = db.tempFolder() + QStringLiteral("/finnory.fbk");
    QStringList lines;
    // The callback receives each progress line of the backup; the test only needs at least one.
    TfyServiceBackup(db.params()).Backup(backup, [&](const QString &line) {
        lines << line;
    });
    EXPECT_GT(QFileInfo(backup).size(), 0);
    EXPECT_FALSE(lines.isEmpty());

    const QString restored = db.tempFolder() + QStringLiteral("/restored.fdb");
    // With replace false, the restore writes a new file at a path that does not exist yet.
    TfyServiceBackup(db.params()).Restore(backup, restored, false);
    TfyConnectionParams params = db.params();
    params.database = restored;
    TfyConnection copy(params);
    copy.connect();
    EXPECT_EQ(rowCounts(copy), before);
    copy.disconnect();

    // Without replace, an existing database is not written over; with it, the restored one
    // takes its place whole.
    EXPECT_THROW(TfyServiceBackup(db.params()).Restore(backup, restored, false), TfyDbError);
    EXPECT_TRUE(QFileInfo::exists(restored));
    {
        TfyTransaction tr(original);
        tr.start();
        TfyQuery q(original, tr);
        // Deleting the backed-up tank makes the original differ, so a working replace shows as
        // counts equal to before again.
        q.setSql(QStringLiteral("delete from tanks where title_id_txt = 'Sicherung'"));
        q.execute();
        tr.commit();
    }
    // The original is closed before the restore writes over its file.
    original.disconnect();
    TfyServiceBackup(db.params()).Restore(backup, db.path(), true);
    EXPECT_FALSE(QFileInfo::exists(db.path() + QStringLiteral(".restoring")));
    original.connect();
    EXPECT_EQ(rowCounts(original), before);
}

TEST(ServiceBackup, AFileThatIsNoBackupChangesNothing)
{
    TfyTestDatabase db;
    const QString junk = db.tempFolder() + QStringLiteral("/junk.fbk");
    QFile out(junk);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // 4096 'x' bytes, which the restore must reject.
    out.write(QByteArray(4096, 'x'));
    out.close();

    const QString target = db.tempFolder() + QStringLiteral("/new.fdb");
    EXPECT_THROW(TfyServiceBackup(db.params()).Restore(junk, target, false), TfyDbError);
    EXPECT_FALSE(QFileInfo::exists(target));

    TfyConnection connection(db.params());
    connection.connect();
    const QMap<QString, qint64> before = rowCounts(connection);
    connection.disconnect();
    // Restoring junk over the real database with replace throws, and its row counts stay as they
    // were.
    EXPECT_THROW(TfyServiceBackup(db.params()).Restore(junk, db.path(), true), TfyDbError);
    EXPECT_FALSE(QFileInfo::exists(db.path() + QStringLiteral(".restoring")));
    connection.connect();
    EXPECT_EQ(rowCounts(connection), before);

    EXPECT_THROW(
        TfyServiceBackup(db.params()).Backup(db.tempFolder() + QStringLiteral("/no/such/folder/x.fbk")),
        TfyDbError);
}
