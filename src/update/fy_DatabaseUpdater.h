#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class TdmUpdate;
struct TfyConnectionParams;

/// What the update service's answer to a script request is.
struct TfyUpdateAnswer
{
    enum Kind
    {
        /// Nothing but blanks.
        None,
        /// One character after trimming: the service's error code, -1 when it is no digit.
        ErrorCode,
        Script
    };
    Kind kind = None;
    int code = -1;
};
TfyUpdateAnswer ReadUpdateAnswer(const QByteArray &body);

/// How an update run ended, with what the keeper needs to read about it.
struct TfyUpdateOutcome
{
    enum Kind
    {
        Updated,
        /// Nothing ran: no verified backup (or no marker) could be made. folder and reason say where and why.
        BackupFailed,
        /// Nothing ran: the database could not be attached again after the backup.
        ReconnectFailed,
        /// The script failed and the backup is back in place.
        ScriptFailed,
        /// The script ran but left another version; the backup is back in place.
        WrongVersion,
        /// The script failed and the backup could not be put back; the marker stays for the next start.
        RestoreFailed
    };
    Kind kind = Updated;
    QString folder;
    QString reason;
    int line = 0;
    QString statement;
    QString foundVersion;
    QString backupFile;
};

/// Runs one database update without any window: a kept, verified backup, the marker, the script,
/// the check of the new version, and the backup put back on failure. The marker is removed only
/// once the database is either fully updated or back as it was.
class TfyDatabaseUpdater
{
public:
    TfyDatabaseUpdater(TdmUpdate &update, QString fromVersion, QString toVersion);

    TfyUpdateOutcome Run(const QByteArray &script);

    enum class Step
    {
        Backup,
        Script,
        Restore
    };
    std::function<void(Step)> onStep;
    /// Bytes copied, or statements run, against their total.
    std::function<void(qint64 done, qint64 total)> onProgress;

private:
    void step(Step s);
    bool restore(const QString &backupFile, quint32 backupCrc);

    TdmUpdate &m_update;
    QString m_fromVersion;
    QString m_toVersion;
};

/// Start-up's first step, before the database is attached: when an update was interrupted, the
/// keeper is asked to put the backup named in the marker back, and told how that went. True when
/// start-up may go on (no marker, or the backup is back); false leaves everything as it was.
/// A database on a server is restored through the server, with the connection's credentials.
bool RecoverInterruptedUpdate(const TfyConnectionParams &params);
bool RecoverInterruptedUpdate(const QString &databaseFile);
