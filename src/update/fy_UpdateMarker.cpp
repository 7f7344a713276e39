/*
 * Keeps the note that an update has started as a small text file, and writes it so that a crash
 * never leaves half a file in its place. toText and fromText turn a marker into five lines and
 * back: the header, then backup, crc, from and to, in that order. UpdateMarkerFileName picks the
 * path. It lies beside a local database, or in the settings folder for a database on a server.
 * WriteUpdateMarker writes a staging file, syncs it, renames it onto the path and syncs the
 * folder. FindUpdateMarker and RemoveUpdateMarker work out the same path, so all three must be
 * given the same database name.
 */
#include "fy_UpdateMarker.h"

#include "core/fy_Error.h"
#include "db/fy_Connection.h"
#include "settings/fy_Config.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The first line of every marker; fromText refuses any text whose first line is not exactly this.
constexpr char kHeader[] = "finnory-update 1";

/// A rename is only durable once the folder that holds the name is on the disk too.
void syncFolderOf(const QString &file)
{
    // Opening the folder itself read-only gives a descriptor that fsync accepts; when the folder
    // cannot be opened the sync is skipped without an error.
    const int fd =
        ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

QByteArray TfyUpdateMarker::toText() const
{
    QByteArray text = QByteArray(kHeader) + '\n';
    text += "backup=" + backupFile.toUtf8() + '\n';
    // Lower-case hex without leading zeros: 0x00ab12cd is written as "ab12cd", and fromText reads
    // it back in base 16.
    text += "crc=" + QByteArray::number(backupCrc, 16) + '\n';
    text += "from=" + fromVersion.toUtf8() + '\n';
    text += "to=" + toVersion.toUtf8() + '\n';
    return text;
}

std::optional<TfyUpdateMarker> TfyUpdateMarker::fromText(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    // The newline that toText writes after the last line leaves an empty last piece after split;
    // dropping it lets text with or without that newline count as five lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Exactly five lines in the fixed order; one line too many or too few refuses the whole
    // marker.
    if (lines.size() != 5 || lines[0] != kHeader)
        return std::nullopt;
    const char *keys[] = {"backup=", "crc=", "from=", "to="};
    QByteArray values[4];
    for (int i = 0; i < 4; ++i) {
        if (!lines[i + 1].startsWith(keys[i]))
            return std::nullopt;
        // The value is everything after the key, so it may itself hold '='; "crc=1f" gives "1f".
        values[i] = lines[i + 1].mid(qsizetype(qstrlen(keys[i])));
    }
    bool ok = false;
    const qulonglong crc = values[1].toULongLong(&ok, 16);
    // toULongLong fails on an empty or non-hex value. A value wider than 32 bits, such as
    // "1ffffffff", is refused rather than cut short, and so is a marker without a backup path.
    // Empty from and to versions are accepted.
    if (!ok || crc > 0xFFFFFFFFull || values[0].isEmpty())
        return std::nullopt;
    TfyUpdateMarker marker;
    marker.backupFile = QString::fromUtf8(values[0]);
    marker.backupCrc = quint32(crc);
    marker.fromVersion = QString::fromUtf8(values[2]);
    marker.toVersion = QString::fromUtf8(values[3]);
    return marker;
}

QString UpdateMarkerFileName(const QString &databaseFile)
{
    // A local database "fish.fdb" gets the marker "fish.fdb.update" in the same folder.
    if (TfyConnection::IsLocalDatabase(databaseFile))
        return databaseFile + QStringLiteral(".update");
    // Nothing can be written beside a database on a server: the marker stays with this user's
    // settings, named after the database as the connection names it.
    const QByteArray name =
        QCryptographicHash::hash(databaseFile.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // The first 16 hex digits of the SHA-1 of the connection's name give a short file name that
    // holds none of the address's characters. The same name always gives the same file.
    return QFileInfo(Config().StoreFileName()).absolutePath() + QStringLiteral("/Finnory-server-")
           + QString::fromLatin1(name) + QStringLiteral(".update");
}

void WriteUpdateMarker(const QString &databaseFile, const TfyUpdateMarker &marker)
{
    const QString target = UpdateMarkerFileName(databaseFile);
    const QString staging = target + QStringLiteral(".new");
    // The settings folder may not exist yet.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(staging);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw TfyError(staging + QStringLiteral(": ") + file.errorString());
    const QByteArray text = marker.toText();
    // Every step must succeed before the rename. After a short write, a failed flush of Qt's
    // buffer or a failed fsync, the staging file is removed and TfyError is thrown, and a marker
    // already at the target stays as it was.
    if (file.write(text) != text.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(staging);
        throw TfyError(staging + QStringLiteral(": ") + reason);
    }
    file.close();
    // On POSIX, rename replaces an existing target in one step, so a reader finds either the old
    // marker or the whole new one, never a mix.
    if (std::rename(QFile::encodeName(staging).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(staging);
        throw TfyError(target + QStringLiteral(": ") + reason);
    }
    // The new name is only durable once the folder entry is on the disk as well.
    syncFolderOf(target);
}

TfyUpdateMarkerState FindUpdateMarker(const QString &databaseFile)
{
    TfyUpdateMarkerState state;
    QFile file(UpdateMarkerFileName(databaseFile));
    // No file: present stays false and there is no marker.
    if (!file.exists())
        return state;
    state.present = true;
    // A marker that exists but cannot be opened or parsed still reports present with no marker.
    // Only the first 64 KiB are read.
    if (file.open(QIODevice::ReadOnly))
        state.marker = TfyUpdateMarker::fromText(file.read(64 * 1024));
    return state;
}

bool RemoveUpdateMarker(const QString &databaseFile)
{
    const QString marker = UpdateMarkerFileName(databaseFile);
    // A marker that is already absent counts as removed. The folder is synced so that the removal
    // itself reaches the disk.
    if (QFileInfo::exists(marker) && !QFile::remove(marker))
        return false;
    syncFolderOf(marker);
    return true;
}
