#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

/// Blocks of the backup copy and of the checksum reads.
inline constexpr qint64 kBackupBlockSize = 49152;
inline constexpr qint64 kCrcBlockSize = 16384;

using TfyCopyProgress = std::function<void(qint64 done, qint64 total)>;

/// The CRC-32 of zlib (reflected, initial value and final exclusive-or all ones) over the whole
/// file; nothing when the file cannot be opened or read to its end.
std::optional<quint32> FileCrc32(const QString &fileName);

/// The backup beside a database file: its extension replaced by ".BAK".
QString BackupFileName(const QString &databaseFile);

/// Copies source onto target in blocks of kBackupBlockSize, reporting the bytes copied, and gives
/// the copy the source's modification date and permissions. Copying a file onto itself, an
/// unreadable source or an unwritable target raise TfyError.
void CopyFileInBlocks(const QString &source, const QString &target, const TfyCopyProgress &progress = {});

/// Copies the database to the backup and checks both with CRC-32. The CRC when the two agree;
/// nothing when the copy or a checksum failed or they differ, with the system's reason in reason.
std::optional<quint32> MakeVerifiedBackup(const QString &databaseFile,
                                          const QString &backupFile,
                                          const TfyCopyProgress &progress = {},
                                          QString *reason = nullptr);

/// How many backups beside a database are kept at least: the newest and the older ones.
inline constexpr int kKeptBackups = 5;
/// The backups from newest to oldest: BackupFileName, then "FINNDB2.1.BAK", "FINNDB2.2.BAK"...
QString KeptBackupFileName(const QString &databaseFile, int age);

/// A verified backup at BackupFileName that loses none made before: the copy is made and checked
/// under a name of its own, the older backups move one age up (the oldest beyond kKeptBackups
/// goes last), and only then does the copy take the newest name. A crash at any point leaves at
/// least as many whole backups as there were. The CRC, or nothing with the reason.
std::optional<quint32>
MakeKeptBackup(const QString &databaseFile, const TfyCopyProgress &progress = {}, QString *reason = nullptr);

/// Puts a verified backup back in place of the database: the backup is copied beside the
/// database, the copy must still have the CRC the backup had when it was made, and only then
/// does it replace the database, in one rename. False, with the database as it was, on any
/// failure; the backup itself is never touched.
bool RestoreVerifiedBackup(const QString &backupFile,
                           const QString &databaseFile,
                           quint32 backupCrc,
                           const TfyCopyProgress &progress = {},
                           QString *reason = nullptr);

struct TfyConnectionParams;

/// The backup that an update of a database on a server writes on that server, in the engine's
/// own format and under a name no earlier one has ("host:/folder/FINNDB2-update-<date-time>.fbk"),
/// so that it never replaces one made before.
QString ServerBackupFileName(const QString &database, const QDateTime &when);

/// Backs the database up through its server's services manager into backupFile (in the form
/// ServerBackupFileName gives). False, with the engine's reason, when the backup did not finish.
bool MakeServerBackup(const TfyConnectionParams &params,
                      const QString &backupFile,
                      QString *reason = nullptr);

/// Puts a server backup back in place of the database: the engine first restores it into a
/// database of its own (so an unreadable backup leaves the database as it was), then over the
/// database. Nobody may be attached. False with the engine's reason.
bool RestoreServerBackup(const TfyConnectionParams &params,
                         const QString &backupFile,
                         QString *reason = nullptr);
