#include "fy_BackupFile.h"

#include "core/fy_Error.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>
#include <vector>
#include <zlib.h>

std::optional<quint32> FileCrc32(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    uLong crc = crc32(0L, Z_NULL, 0);
    std::vector<char> block(kCrcBlockSize);
    for (;;) {
        const qint64 n = file.read(block.data(), kCrcBlockSize);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        crc = crc32(crc, reinterpret_cast<const Bytef *>(block.data()), uInt(n));
    }
    return quint32(crc);
}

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
        if (out.write(block.data(), n) != n)
            throw TfyError(target + QStringLiteral(": ") + out.errorString());
        done += n;
        if (progress)
            progress(done, total);
    }
    // The copy may be all that is left of the keeper's data: on the disk before anyone relies on it.
    if (!out.flush() || ::fsync(out.handle()) != 0)
        throw TfyError(target + QStringLiteral(": ") + out.errorString());
    if (!out.setFileTime(sourceInfo.lastModified(), QFileDevice::FileModificationTime))
        throw TfyError(target + QStringLiteral(": ") + out.errorString());
    out.close();
}

std::optional<quint32>
MakeVerifiedBackup(const QString &databaseFile, const QString &backupFile, const TfyCopyProgress &progress)
{
    try {
        CopyFileInBlocks(databaseFile, backupFile, progress);
    } catch (const TfyError &) {
        return std::nullopt;
    }
    const std::optional<quint32> original = FileCrc32(databaseFile);
    const std::optional<quint32> copy = FileCrc32(backupFile);
    if (!original || !copy || *original != *copy)
        return std::nullopt;
    return copy;
}

bool RestoreVerifiedBackup(const QString &backupFile,
                           const QString &databaseFile,
                           quint32 backupCrc,
                           const TfyCopyProgress &progress)
{
    const QString staging = databaseFile + QStringLiteral(".restoring");
    auto fail = [&] {
        QFile::remove(staging);
        return false;
    };
    try {
        CopyFileInBlocks(backupFile, staging, progress);
    } catch (const TfyError &) {
        return fail();
    }
    const std::optional<quint32> copy = FileCrc32(staging);
    if (!copy || *copy != backupCrc)
        return fail();
    if (QFileInfo::exists(databaseFile))
        QFile::setPermissions(staging, QFile::permissions(databaseFile));
    // rename() replaces the database in one step: it is either the old file or the backup.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(databaseFile).constData()) != 0)
        return fail();
    return true;
}
