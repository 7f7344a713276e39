#include "core/fy_Error.h"
#include "update/fy_BackupFile.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <vector>

namespace {
QByteArray pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 7) & 0xff);
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class BackupFileTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

TEST_F(BackupFileTest, Crc32IsZlibsOverTheWholeFile)
{
    writeFile(path("check"), "123456789");
    EXPECT_EQ(FileCrc32(path("check")), std::optional<quint32>(0xCBF43926u));
    writeFile(path("empty"), {});
    EXPECT_EQ(FileCrc32(path("empty")), std::optional<quint32>(0u));
    EXPECT_EQ(FileCrc32(path("missing")), std::nullopt);
    // Across several read blocks the value must be that of one pass.
    const QByteArray big = pattern(3 * kCrcBlockSize + 5);
    writeFile(path("big"), big);
    writeFile(path("big2"), big.left(big.size() - 1) + char(big.back() ^ 1));
    EXPECT_NE(FileCrc32(path("big")), FileCrc32(path("big2")));
}

TEST_F(BackupFileTest, BackupNameReplacesTheExtension)
{
    EXPECT_EQ(BackupFileName(QStringLiteral("/data/Database/FINNDB2.FDB")),
              QStringLiteral("/data/Database/FINNDB2.BAK"));
    EXPECT_EQ(BackupFileName(QStringLiteral("/data/my.finn.fdb")), QStringLiteral("/data/my.finn.BAK"));
    EXPECT_EQ(BackupFileName(QStringLiteral("/data.d/finndb")), QStringLiteral("/data.d/finndb.BAK"));
}

TEST_F(BackupFileTest, CopyGoesInBlocksAndKeepsDatePermissionsAndBytes)
{
    const QByteArray content = pattern(3 * kBackupBlockSize + 100);
    writeFile(path("db"), content);
    QFile::setPermissions(path("db"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QDateTime date = QDateTime::fromString(QStringLiteral("2021-03-04T05:06:07"), Qt::ISODate);
    {
        QFile db(path("db"));
        ASSERT_TRUE(db.open(QIODevice::ReadWrite));
        ASSERT_TRUE(db.setFileTime(date, QFileDevice::FileModificationTime));
    }
    writeFile(path("bak"), "an older backup, longer than nothing");

    std::vector<qint64> reported;
    CopyFileInBlocks(path("db"), path("bak"), [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, content.size());
        reported.push_back(done);
    });

    EXPECT_EQ(reported,
              (std::vector<qint64>{
                  0, kBackupBlockSize, 2 * kBackupBlockSize, 3 * kBackupBlockSize, content.size()}));
    EXPECT_TRUE(readFile(path("bak")) == content);
    EXPECT_EQ(QFileInfo(path("bak")).lastModified(), date);
    EXPECT_EQ(QFile::permissions(path("bak")), QFile::permissions(path("db")));
}

TEST_F(BackupFileTest, CopyRefusesToCopyAFileOntoItself)
{
    writeFile(path("db"), "data");
    ASSERT_TRUE(QFile::link(path("db"), path("link")));
    for (const char *target : {"db", "link"}) {
        SCOPED_TRACE(target);
        try {
            CopyFileInBlocks(path("db"), path(target));
            ADD_FAILURE() << "copied onto itself";
        } catch (const TfyError &e) {
            EXPECT_EQ(e.text(), QStringLiteral("File cannot be copied onto itself"));
        }
        EXPECT_TRUE(readFile(path("db")) == "data");
    }
    EXPECT_THROW(CopyFileInBlocks(path("missing"), path("bak")), TfyError);
    EXPECT_THROW(CopyFileInBlocks(path("db"), path("no/such/folder/bak")), TfyError);
}

TEST_F(BackupFileTest, VerifiedBackupGivesTheCrcOfBothFiles)
{
    writeFile(path("db"), pattern(kBackupBlockSize + 1));
    const std::optional<quint32> crc = MakeVerifiedBackup(path("db"), path("bak"));
    ASSERT_TRUE(crc.has_value());
    EXPECT_EQ(crc, FileCrc32(path("db")));
    EXPECT_EQ(crc, FileCrc32(path("bak")));
    EXPECT_EQ(MakeVerifiedBackup(path("missing"), path("bak2")), std::nullopt);
    EXPECT_EQ(MakeVerifiedBackup(path("db"), path("db")), std::nullopt);
}

TEST_F(BackupFileTest, RestorePutsBackOnlyTheBackupThatWasVerified)
{
    const QByteArray original = pattern(2 * kBackupBlockSize + 3);
    writeFile(path("db"), original);
    const std::optional<quint32> crc = MakeVerifiedBackup(path("db"), path("bak"));
    ASSERT_TRUE(crc.has_value());
    const QByteArray changed = "a half-updated database";
    writeFile(path("db"), changed);

    // A backup that changed since it was checked is not put back, nor is a missing one.
    writeFile(path("damaged"), original.left(original.size() - 1) + 'x');
    EXPECT_FALSE(RestoreVerifiedBackup(path("damaged"), path("db"), *crc));
    EXPECT_FALSE(RestoreVerifiedBackup(path("missing"), path("db"), *crc));
    EXPECT_TRUE(readFile(path("db")) == changed);
    EXPECT_FALSE(QFile::exists(path("db") + QStringLiteral(".restoring")));

    EXPECT_TRUE(RestoreVerifiedBackup(path("bak"), path("db"), *crc));
    EXPECT_TRUE(readFile(path("db")) == original);
    EXPECT_TRUE(readFile(path("bak")) == original);
    EXPECT_FALSE(QFile::exists(path("db") + QStringLiteral(".restoring")));
}
} // namespace
