// Backups where a keeper's files may lie: a folder whose path holds ":", a full disk, a chosen
// name that is no plain file. Each ends with the backup made or with a German message naming
// the place, and the database as it was.

#include "app/fy_BackupCommands.h"
#include "db/fy_Query.h"
#include "db/fy_ServiceBackup.h"
#include "fy_AppTestSupport.h"
#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"
#include "fy_TestPlaces.h"
#include "texts/fy_TextFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
int tankCount(const TfyConnectionParams &params)
{
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction tr(connection);
    TfyQuery q(connection, tr);
    q.setSql(QStringLiteral("select count(*) from tanks"));
    q.open();
    return q.field(0).toInt();
}

void addTank(const TfyConnectionParams &params, const QString &title)
{
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction tr(connection);
    TfyQuery q(connection, tr);
    q.setSql(
        QStringLiteral("insert into tanks (tank_id, title_id_txt) values (gen_id(gen_tank_id, 1), :title)"));
    q.setParam(QStringLiteral("title"), title);
    q.execute();
    tr.commit();
}
} // namespace

TEST(BackupPlaces, ADatabaseInAFolderWithAColonIsBackedUpAndRestored)
{
    TfyNumberedTexts texts;
    TfyMessageRecorder messages(mrYes);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Aquarium:2024"));
    ASSERT_TRUE(QDir().mkpath(folder));
    TfyConnectionParams params;
    params.database = folder + QStringLiteral("/FINNDB2.FDB");
    ASSERT_TRUE(QFile::copy(QStringLiteral(FY_DB_TEMPLATE), params.database));
    QFile::setPermissions(params.database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    addTank(params, QStringLiteral("Vorher"));
    const int before = tankCount(params);

    const QString backupFile = folder + QStringLiteral("/Sicherung:1.fbk");
    ChooseInFileDialog(backupFile);
    backup::CreateBackup(nullptr, params);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("T954:") + backupFile);
    EXPECT_GT(QFileInfo(backupFile).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(backupFile + QStringLiteral(".partial")));

    addTank(params, QStringLiteral("Nachher"));
    messages.shown.clear();
    ChooseInFileDialog(backupFile);
    ASSERT_TRUE(backup::PrepareRestore(nullptr, params, QStringLiteral("2.0")))
        << (messages.shown.empty() ? std::string() : messages.shown.back().text.toStdString());
    EXPECT_TRUE(backup::FinishRestore());
    EXPECT_EQ(tankCount(params), before);
    // No link is left behind in the private folder.
    EXPECT_TRUE(QDir(TfyConnection::ColonFreeFolder())
                    .entryList(QDir::Files)
                    .filter(QStringLiteral(".fdb"))
                    .isEmpty());
}

TEST(BackupPlaces, AFullDiskOrAPlaceThatIsNoFileNamesThePlaceAndLeavesTheDatabase)
{
    TfyNumberedTexts texts;
    TfyMessageRecorder messages(mrYes);
    TfyTestDatabase db;
    const int before = tankCount(db.params());

    // Not a plain file: the engine would delete what it failed to write; nothing is written there.
    // (A link to /dev/null: had it reached the engine, only the link would have gone.)
    const QString device = db.tempFolder() + QStringLiteral("/device.fbk");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    ChooseInFileDialog(device);
    backup::CreateBackup(nullptr, db.params());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("T1120:") + device);
    EXPECT_TRUE(QFileInfo(device).isSymLink());

    TfySmallFileSystem full(db.tempFolder() + QStringLiteral("/full"), QStringLiteral("256k"));
    if (!full.mounted())
        GTEST_SKIP() << full.why().toStdString();
    // An older backup there stays whole when the new one does not fit.
    const QString older = db.tempFolder() + QStringLiteral("/full/Sicherung.fbk");
    {
        QFile out(older);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(1000, 'b'));
    }
    messages.shown.clear();
    ChooseInFileDialog(older);
    backup::CreateBackup(nullptr, db.params());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, mtError);
    const QString shown = messages.shown[0].text;
    EXPECT_TRUE(shown.startsWith(QStringLiteral("T955:") + db.tempFolder() + QStringLiteral("/full/")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(".fbk|T1121"))) << shown.toStdString();
    EXPECT_EQ(QFileInfo(older).size(), 1000);
    EXPECT_EQ(QDir(db.tempFolder() + QStringLiteral("/full")).entryList(QDir::Files),
              QStringList{QStringLiteral("Sicherung.fbk")});
    // The engine notes each backup in the database's header: the rows are what stays the same.
    EXPECT_EQ(tankCount(db.params()), before);
}
