#pragma once

#include "fy_Connection.h"

#include <QString>

#include <functional>

/// Backup and restore in the engine's own format (the one gbak writes), done by the services
/// manager of whoever holds the database: the embedded engine for a local file, the server for
/// "host:path". The backup file is written and read by that engine, so for a server it is a path
/// on the server's machine.
class TfyServiceBackup
{
public:
    /// Receives each line the engine reports while it works (tables, indexes, counts).
    using Progress = std::function<void(const QString &line)>;

    /// params: the database and the credentials of the connection that reaches it.
    explicit TfyServiceBackup(TfyConnectionParams params);

    /// Writes the database into backupFile. Raises TfyDbError with the engine's message.
    void Backup(const QString &backupFile, const Progress &progress = {}) const;
    /// Restores backupFile into the database targetDatabase (same server as the params). Without
    /// replace an existing target is refused. The restore goes into a new database first, so a
    /// backup that cannot be read leaves the target as it was and no other file behind. Raises
    /// TfyDbError on failure.
    void Restore(const QString &backupFile,
                 const QString &targetDatabase,
                 bool replace,
                 const Progress &progress = {}) const;

    /// The services manager and the database path as it names them: ("service_mgr", file) for a
    /// local file, ("host:service_mgr", path) or ("host/port:service_mgr", path) for a server.
    static std::pair<QString, QString> ServiceAndPath(const QString &database);

private:
    void restoreInto(const QString &backupFile,
                     const QString &database,
                     int option,
                     const Progress &progress) const;
    void dropDatabase(const QString &database) const;
    void run(const std::function<void(void *spb)> &fill, const Progress &progress) const;

    TfyConnectionParams m_params;
};
