/*
 * Makes, checks and restores database backups. A local file is copied in blocks by
 * CopyFileInBlocks and compared by zlib CRC-32 in MakeVerifiedBackup. MakeKeptBackup builds that
 * copy under a ".partial" name, moves the older numbered backups up one age, and only then renames
 * the copy to the newest name. RestoreVerifiedBackup runs the same copy and check in the other
 * direction into a ".restoring" file and swaps it in with one rename. A database on a server goes
 * through TfyServiceBackup instead, under a time-stamped name from ServerBackupFileName.
 */
#include "fy_BackupFile.h"

#include "core/fy_Error.h"
#include "db/fy_ServiceBackup.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

// Reads the file in kCrcBlockSize pieces and feeds each one to zlib's running crc32, so memory use
// stays fixed whatever the file size. An empty file gives 0, the initial value.
std::optional<quint32> FileCrc32(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<char> block(kCrcBlockSize);
    for (;;) {
        const qint64 n = file.read(block.data(), kCrcBlockSize);
        // A read error part-way through gives nothing, rather than a CRC over only part of the
        // file.
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        crc = crc32(crc, reinterpret_cast<const Bytef *>(block.data()), uInt(n));
    }
    return quint32(crc);
}

// Strips the last suffix and its dot from the path as given, so "/db/FINNDB2.FDB" becomes
// "/db/FINNDB2.BAK" and "a.tar.gz" becomes "a.tar.BAK". With no suffix, or a name that is only a
// suffix (".fdb" has an empty completeBaseName), ".BAK" is appended to the whole path, giving
// ".fdb.BAK".
QString BackupFileName(const QString &databaseFile)
{
    const QFileInfo info(databaseFile);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() || info.completeBaseName().isEmpty()
                             ? databaseFile
                             : databaseFile.left(databaseFile.size() - suffix.size() - 1);
    return stem + QStringLiteral(".BAK");
}

void CopyFileInBlocks(const QString &source, const QString &target, const TfyCopyProgress &progress)
{
    const QFileInfo sourceInfo(source);
    const QFileInfo targetInfo(target);
    // Compared only when the target exists, because canonicalFilePath is empty for a missing file.
    // Opening the source itself with Truncate would empty it before it was read.
    if (targetInfo.exists() && sourceInfo.canonicalFilePath() == targetInfo.canonicalFilePath())
        throw TfyError(QStringLiteral("File cannot be copied onto itself"));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw TfyError(source + QStringLiteral(": ") + in.errorString());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw TfyError(target + QStringLiteral(": ") + out.errorString());
    // The copy holds the same private data: nobody may read it who could not read the source.
    out.setPermissions(in.permissions());

    // total is the source size at open time. Progress starts with (0, total), so a caller sees a
    // call even for a zero-length file.
    const qint64 total = in.size();
    qint64 done = 0;
    std::vector<char> block(kBackupBlockSize);
    if (progress)
        progress(0, total);
    for (;;) {
        const qint64 n = in.read(block.data(), kBackupBlockSize);
        if (n < 0)
            throw TfyError(source + QStringLiteral(": ") + in.errorString());
        if (n == 0)
            break;
        // A short write counts as a failure; the rest of the block is not retried.
        if (out.write(block.data(), n) != n)
            throw TfyError(target + QStringLiteral(": ") + out.errorString());
        done += n;
        if (progress)
            progress(done, total);
    }
    // The copy may be all that is left of the keeper's data: on the disk before anyone relies on it.
    if (!out.flush() || ::fsync(out.handle()) != 0)
        throw TfyError(target + QStringLiteral(": ") + out.errorString());
    // Set after the data is flushed, so no pending write changes the time again.
    if (!out.setFileTime(sourceInfo.lastModified(), QFileDevice::FileModificationTime))
        throw TfyError(target + QStringLiteral(": ") + out.errorString());
    out.close();
}

// fail is the only place that writes reason and returns nothing; reason may be null.
std::optional<quint32> MakeVerifiedBackup(const QString &databaseFile,
                                          const QString &backupFile,
                                          const TfyCopyProgress &progress,
                                          QString *reason)
{
    auto fail = [reason](const QString &why) -> std::optional<quint32> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    try {
        CopyFileInBlocks(databaseFile, backupFile, progress);
    } catch (const TfyError &e) {
        return fail(e.text());
    }
    // The source is checksummed again after the copy and the copy is read back from its own file,
    // so a change in either one shows as a mismatch.
    const std::optional<quint32> original = FileCrc32(databaseFile);
    if (!original)
        return fail(databaseFile + QStringLiteral(": ") + QFile(databaseFile).errorString());
    const std::optional<quint32> copy = FileCrc32(backupFile);
    if (!copy)
        return fail(backupFile + QStringLiteral(": ") + QFile(backupFile).errorString());
    // The reason reads like "CRC-32 0000abcd <> 1234ef00": each value in eight zero-padded hex
    // digits.
    if (*original != *copy)
        return fail(QStringLiteral("CRC-32 %1 <> %2")
                        .arg(*original, 8, 16, QLatin1Char('0'))
                        .arg(*copy, 8, 16, QLatin1Char('0')));
    return copy;
}

// An age of 0 or below is the newest name itself. Otherwise the 4 characters of ".BAK" are cut and
// ".<age>.BAK" is added, so "/db/FINNDB2.FDB" at age 2 gives "/db/FINNDB2.2.BAK".
QString KeptBackupFileName(const QString &databaseFile, int age)
{
    const QString newest = BackupFileName(databaseFile);
    if (age <= 0)
        return newest;
    return newest.left(newest.size() - 4) + QStringLiteral(".%1.BAK").arg(age);
}

std::optional<quint32>
MakeKeptBackup(const QString &databaseFile, const TfyCopyProgress &progress, QString *reason)
{
    const QString newest = BackupFileName(databaseFile);
    // The copy is made and checked under "<newest>.partial", so an unverified copy never carries a
    // backup name. RecoverInterruptedUpdate removes this file if it is left behind.
    const QString staging = newest + QStringLiteral(".partial");
    const std::optional<quint32> crc = MakeVerifiedBackup(databaseFile, staging, progress, reason);
    if (!crc) {
        QFile::remove(staging);
        return std::nullopt;
    }
    // std::rename is used so that errno supplies the reason text; on POSIX it replaces an existing
    // target in one step.
    auto move = [reason](const QString &from, const QString &to) {
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            return true;
        if (reason)
            *reason = from + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
    // One age beyond the kept ones takes the oldest, so that no backup is gone before the new one
    // has its name.
    for (int age = kKeptBackups; age >= 1; --age) {
        const QString younger = KeptBackupFileName(databaseFile, age - 1);
        if (QFileInfo::exists(younger) && !move(younger, KeptBackupFileName(databaseFile, age))) {
            QFile::remove(staging);
            return std::nullopt;
        }
    }
    // By now age 0 has moved to age 1, so the newest name is free for the verified copy.
    if (!move(staging, newest)) {
        QFile::remove(staging);
        return std::nullopt;
    }
    // The backup pushed to age kKeptBackups is dropped only after the new newest exists, leaving
    // ages 0 to kKeptBackups-1.
    QFile::remove(KeptBackupFileName(databaseFile, kKeptBackups));
    // fsync on the folder makes the renames themselves durable. A folder that cannot be opened is
    // passed over, and the CRC is still returned.
    const int fd =
        ::open(QFile::encodeName(QFileInfo(newest).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return crc;
}

bool RestoreVerifiedBackup(const QString &backupFile,
                           const QString &databaseFile,
                           quint32 backupCrc,
                           const TfyCopyProgress &progress,
                           QString *reason)
{
    // The copy goes beside the database, so the final rename stays within one folder.
    const QString staging = databaseFile + QStringLiteral(".restoring");
    // Captures staging by reference, so every failure path removes a partial or mismatched copy.
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        QFile::remove(staging);
        return false;
    };
    try {
        CopyFileInBlocks(backupFile, staging, progress);
    } catch (const TfyError &e) {
        return fail(e.text());
    }
    const std::optional<quint32> copy = FileCrc32(staging);
    // The copy must match the CRC recorded when the backup was made, not just the backup as it is
    // now, so a backup damaged since then is refused. A copy that cannot be read shows 00000000 as
    // its CRC.
    if (!copy || *copy != backupCrc)
        return fail(QStringLiteral("%1: CRC-32 %2 <> %3")
                        .arg(backupFile)
                        .arg(copy.value_or(0), 8, 16, QLatin1Char('0'))
                        .arg(backupCrc, 8, 16, QLatin1Char('0')));
    // The restored file takes the permissions of the database it replaces, not those
    // CopyFileInBlocks copied from the backup.
    if (QFileInfo::exists(databaseFile))
        QFile::setPermissions(staging, QFile::permissions(databaseFile));
    // rename() replaces the database in one step: it is either the old file or the backup.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(databaseFile).constData()) != 0)
        return fail(databaseFile + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

// Whatever comes before the path that ServiceAndPath returns is kept as the server prefix. The
// folder stays, and only the last extension of the file name is dropped. A name starting with its
// only dot (dot at 0) keeps it. With no slash, the folder part is empty.
QString ServerBackupFileName(const QString &database, const QDateTime &when)
{
    const QString path = TfyServiceBackup::ServiceAndPath(database).second;
    const QString server = database.left(database.size() - path.size());
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    QString name = path.mid(slash + 1);
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    if (dot > 0)
        name.truncate(dot);
    // Milliseconds too: two updates within one second must not share a name.
    return server + path.left(slash + 1) + name + QStringLiteral("-update-")
           + when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + QStringLiteral(".fbk");
}

// Only the path part of backupFile goes to the services manager; the server is the one in params.
bool MakeServerBackup(const TfyConnectionParams &params, const QString &backupFile, QString *reason)
{
    try {
        TfyServiceBackup(params).Backup(TfyServiceBackup::ServiceAndPath(backupFile).second);
    } catch (const TfyError &e) {
        if (reason)
            *reason = e.text();
        return false;
    }
    return true;
}

// The restore writes over params.database, the database of the connection, not one named in
// backupFile.
bool RestoreServerBackup(const TfyConnectionParams &params, const QString &backupFile, QString *reason)
{
    try {
        TfyServiceBackup(params).Restore(
            TfyServiceBackup::ServiceAndPath(backupFile).second, params.database, true);
    } catch (const TfyError &e) {
        if (reason)
            *reason = e.text();
        return false;
    }
    return true;
}
