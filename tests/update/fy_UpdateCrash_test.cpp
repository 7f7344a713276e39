// The update dies after each of its statements in turn (and while the backup is copied); the next
// start must find either the old database, byte for byte as the backup kept it, or the fully
// updated one, and never fewer backups than before.

#include "fy_UpdateTestSupport.h"
#include "update/fy_BackupFile.h"
#include "update/fy_DatabaseUpdater.h"
#include "update/fy_UpdateMarker.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {
const QByteArray kScript = R"(
create table fy_crash_probe (id integer not null);
commit;
insert into fy_crash_probe (id) values (1);
update tanks set tank_length = tank_length + 1;
commit;
set term ^;
execute block as
declare i integer = 0;
begin
  while (i < 2000) do
  begin
    insert into fy_crash_probe (id) values (:i + 2);
    i = i + 1;
  end
end^
set term ;^
update finndbinfo set max_version = 2, min_version = 0;
)";
constexpr int kStatements = 7; // as the script runner counts them, COMMITs included

class UpdateCrashTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { PrepareUpdateTestProcess(); }

    void SetUp() override
    {
        TfyConnection connection(file.params());
        connection.connect();
        TfyTransaction tr(connection);
        TfyQuery q(connection, tr);
        q.setSql(QStringLiteral("update finndbinfo set max_version = 1, min_version = 9"));
        q.execute();
        tr.commit();
        q.setSql(QStringLiteral("select sum(tank_length) from tanks"));
        q.open();
        tankLengths = q.field(0).toLongLong();
    }

    QString db() const { return file.path(); }

    QStringList backups() const
    {
        return QDir(file.tempFolder()).entryList({QStringLiteral("*.BAK")}, QDir::Files, QDir::Name);
    }

    /// Runs the update in its own process, killed at the point; true when it was killed.
    bool runUntil(int point)
    {
        QFile script(file.tempFolder() + QStringLiteral("/update.sql"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(kScript);
        script.close();
        QProcess process;
        process.start(QStringLiteral(FY_UPDATECRASH), {db(), script.fileName(), QString::number(point)});
        EXPECT_TRUE(process.waitForFinished(120000));
        if (process.exitStatus() == QProcess::NormalExit) {
            EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        }
        return process.exitStatus() == QProcess::CrashExit;
    }

    QVariant scalar(const QString &sql) const
    {
        TfyConnection connection(file.params());
        connection.connect();
        TfyTransaction tr(connection);
        TfyQuery q(connection, tr);
        q.setSql(sql);
        q.open();
        return q.eof() ? QVariant() : q.field(0);
    }

    TfyTestDatabase file;
    qlonglong tankLengths = 0;
};

TEST_F(UpdateCrashTest, TheNextStartEndsWithTheOldOrTheWholeUpdateAndKeepsEveryBackup)
{
    TfyTestTexts texts;
    // Backups of earlier updates lie beside the database already.
    const QByteArray earlier = "backup of an earlier update";
    for (int age = 0; age < 2; ++age) {
        QFile old(KeptBackupFileName(db(), age));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(earlier + QByteArray::number(age));
    }
    for (int point = -1; point <= kStatements + 1; ++point) {
        SCOPED_TRACE(point);
        const QStringList before = backups();
        const bool killed = runUntil(point);
        EXPECT_EQ(killed, point <= kStatements);

        // The next start: the keeper agrees to have the backup put back.
        const bool interrupted = FindUpdateMarker(db()).present;
        const std::optional<TfyUpdateMarker> marker = FindUpdateMarker(db()).marker;
        const QByteArray backup = ReadWholeFile(BackupFileName(db()));
        TfyTestMessages messages(mrOk);
        EXPECT_TRUE(RecoverInterruptedUpdate(db()));
        EXPECT_EQ(messages.texts.size(), interrupted ? 2 : 0) << messages.texts.join(u'|').toStdString();
        EXPECT_FALSE(FindUpdateMarker(db()).present);
        if (interrupted) {
            // Byte for byte the database as the update found it: the backup, itself untouched.
            EXPECT_TRUE(ReadWholeFile(db()) == backup);
            EXPECT_TRUE(ReadWholeFile(BackupFileName(db())) == backup);
        }

        const QString version =
            scalar(QStringLiteral("select max_version || '.' || min_version from finndbinfo")).toString();
        const int probes =
            scalar(QStringLiteral(
                       "select count(*) from rdb$relations where rdb$relation_name = 'FY_CRASH_PROBE'"))
                .toInt();
        if (version == QStringLiteral("2.0")) {
            EXPECT_FALSE(interrupted);
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from fy_crash_probe")).toInt(), 2001);
            EXPECT_EQ(scalar(QStringLiteral("select sum(tank_length) from tanks")).toLongLong(),
                      tankLengths + scalar(QStringLiteral("select count(*) from tanks")).toLongLong());
        } else {
            EXPECT_EQ(version, QStringLiteral("1.9"));
            EXPECT_EQ(probes, 0);
            EXPECT_EQ(scalar(QStringLiteral("select sum(tank_length) from tanks")).toLongLong(), tankLengths);
            if (interrupted) {
                ASSERT_TRUE(marker.has_value());
                EXPECT_EQ(marker->backupFile, BackupFileName(db()));
                EXPECT_EQ(FileCrc32(BackupFileName(db())), marker->backupCrc);
            }
        }
        const QStringList after = backups();
        EXPECT_GE(after.size(), std::min<qsizetype>(before.size(), kKeptBackups))
            << after.join(u' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(BackupFileName(db()) + QStringLiteral(".partial")));
        // The earlier backups are still there under some name until they age out.
        int earlierFound = 0;
        for (const QString &name : after)
            if (ReadWholeFile(file.tempFolder() + u'/' + name).startsWith(earlier))
                ++earlierFound;
        EXPECT_EQ(earlierFound, int(point + 1 < kKeptBackups) + int(point + 2 < kKeptBackups));
        if (version == QStringLiteral("2.0"))
            break;
    }
    EXPECT_EQ(scalar(QStringLiteral("select max_version || '.' || min_version from finndbinfo")).toString(),
              QStringLiteral("2.0"));
}
} // namespace
