/*
 * Drives one database update and its recovery. Run closes the database and makes a backup: a kept,
 * CRC-checked file copy for a local database, or a services-manager backup for one on a server. It
 * then writes an update marker naming that backup, reconnects, runs the script and checks the
 * version the database reports. On success the marker is removed; on failure restore() puts the
 * backup back, and the marker goes only if that worked. At start-up, RecoverInterruptedUpdate
 * reads a marker left by a broken-off run and, if the keeper agrees, restores the backup it names.
 */
#include "fy_DatabaseUpdater.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_Connection.h"
#include "texts/fy_ProgramTexts.h"
#include "update/dm_Update.h"
#include "update/fy_BackupFile.h"
#include "update/fy_UpdateMarker.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

// Classifies the reply by its length alone after trimming. Empty is None, and two or more
// characters are a Script. One character is an ErrorCode whose value is that character as a
// number, so "7" gives 7 and "x" gives -1.
TfyUpdateAnswer ReadUpdateAnswer(const QByteArray &body)
{
    const QString answer = QString::fromUtf8(body).trimmed();
    TfyUpdateAnswer result;
    if (answer.isEmpty())
        return result;
    if (answer.size() > 1) {
        result.kind = TfyUpdateAnswer::Script;
        return result;
    }
    result.kind = TfyUpdateAnswer::ErrorCode;
    bool isNumber = false;
    result.code = answer.toInt(&isNumber);
    if (!isNumber)
        result.code = -1;
    return result;
}

TfyDatabaseUpdater::TfyDatabaseUpdater(TdmUpdate &update, QString fromVersion, QString toVersion)
    : m_update(update)
    , m_fromVersion(std::move(fromVersion))
    , m_toVersion(std::move(toVersion))
{
}

void TfyDatabaseUpdater::step(Step s)
{
    if (onStep)
        onStep(s);
}

TfyUpdateOutcome TfyDatabaseUpdater::Run(const QByteArray &script)
{
    TfyUpdateOutcome outcome;
    const QString databaseFile = m_update.DatabaseFileName();
    const bool local = TfyConnection::IsLocalDatabase(databaseFile);
    if (local) {
        outcome.backupFile = BackupFileName(databaseFile);
        outcome.folder = QDir::toNativeSeparators(QFileInfo(databaseFile).absolutePath());
    } else {
        // The server writes the backup beside the database, on its own machine.
        outcome.backupFile = ServerBackupFileName(databaseFile, QDateTime::currentDateTime());
        // folder is everything up to and including the last '/', left in the server's form rather
        // than made native.
        outcome.folder = outcome.backupFile.left(outcome.backupFile.lastIndexOf(QLatin1Char('/')) + 1);
    }

    step(Step::Backup);
    // Only the marker's existence says that a backup stands behind the update.
    quint32 backupCrc = 0;
    bool backedUp = false;
    try {
        // Closed first, so no connection holds the database while it is backed up.
        m_update.CloseDatabase();
        if (local) {
            const std::optional<quint32> crc = MakeKeptBackup(databaseFile, onProgress, &outcome.reason);
            backedUp = crc.has_value();
            backupCrc = crc.value_or(0);
        } else {
            // The engine read every record to write it; there is no file here to check.
            backedUp = MakeServerBackup(m_update.DatabaseParams(), outcome.backupFile, &outcome.reason);
        }
        // The marker is written only after a successful backup. If writing it throws, the catch
        // below makes the run BackupFailed and no script runs.
        if (backedUp)
            WriteUpdateMarker(databaseFile, {outcome.backupFile, backupCrc, m_fromVersion, m_toVersion});
    } catch (const TfyError &e) {
        backedUp = false;
        outcome.reason = e.text();
    }
    if (!backedUp) {
        outcome.kind = TfyUpdateOutcome::BackupFailed;
        return outcome;
    }

    step(Step::Script);
    try {
        m_update.ReconnectDatabase();
    } catch (const TfyError &e) {
        RemoveUpdateMarker(databaseFile); // nothing ran: the database is the one backed up
        outcome.kind = TfyUpdateOutcome::ReconnectFailed;
        outcome.reason = e.text();
        return outcome;
    }
    // Script progress goes to onProgress only during this run. The hook is cleared right after, so
    // the script object no longer calls into this updater.
    m_update.isUpdateScript.onProgress = [this](int done, int total) {
        if (onProgress)
            onProgress(done, total);
    };
    TfyScriptFailure failure;
    // The script is split into lines at '\n'. The line, statement and message in failure are
    // copied into outcome below.
    bool updated = m_update.RunUpdateScript(QString::fromUtf8(script).split(QLatin1Char('\n')), &failure);
    m_update.isUpdateScript.onProgress = nullptr;
    if (updated) {
        // A script that leaves the old version behind would bring the keeper back here at every start.
        try {
            outcome.foundVersion = m_update.GetDatabaseVersion().versionText();
            // Only exactly the target version counts; an older or newer one is treated as a
            // failure and rolled back.
            updated = CompareDatabaseVersion(outcome.foundVersion, m_toVersion) == TfyVersionOrder::Same;
        } catch (const TfyError &e) {
            failure.message = e.text();
            updated = false;
        }
        // A version read that threw leaves its text in failure.message and is reported as
        // ScriptFailed. Only a clean read of another version is WrongVersion.
        if (!updated && failure.message.isEmpty())
            outcome.kind = TfyUpdateOutcome::WrongVersion;
    }
    if (updated) {
        RemoveUpdateMarker(databaseFile);
        return outcome;
    }
    // WrongVersion keeps its kind; every other failure becomes ScriptFailed, with the script's
    // line, statement and message.
    if (outcome.kind != TfyUpdateOutcome::WrongVersion)
        outcome.kind = TfyUpdateOutcome::ScriptFailed;
    outcome.line = failure.line;
    outcome.statement = failure.statement;
    outcome.reason = failure.message;
    // On a failed restore the marker stays, so RecoverInterruptedUpdate offers the backup again at
    // the next start.
    if (!restore(outcome.backupFile, backupCrc)) {
        outcome.kind = TfyUpdateOutcome::RestoreFailed;
        return outcome;
    }
    RemoveUpdateMarker(databaseFile);
    return outcome;
}

// Chooses by the database name at call time: a server database goes through the services manager,
// and backupCrc is ignored there.
bool TfyDatabaseUpdater::restore(const QString &backupFile, quint32 backupCrc)
{
    step(Step::Restore);
    try {
        m_update.CloseDatabase();
    } catch (const TfyError &) {
        // A connection that cannot be closed cleanly may still hold the file: leave it alone.
        return false;
    }
    if (!TfyConnection::IsLocalDatabase(m_update.DatabaseFileName()))
        return RestoreServerBackup(m_update.DatabaseParams(), backupFile);
    return RestoreVerifiedBackup(backupFile, m_update.DatabaseFileName(), backupCrc, onProgress);
}

// A bare file name carries no credentials; only params.database is set.
bool RecoverInterruptedUpdate(const QString &databaseFile)
{
    TfyConnectionParams params;
    params.database = databaseFile;
    return RecoverInterruptedUpdate(params);
}

bool RecoverInterruptedUpdate(const TfyConnectionParams &params)
{
    const QString &databaseFile = params.database;
    const bool local = TfyConnection::IsLocalDatabase(databaseFile);
    // A copy broken off before it was verified is no backup; it only takes space.
    if (local)
        QFile::remove(BackupFileName(databaseFile) + QStringLiteral(".partial"));
    const TfyUpdateMarkerState found = FindUpdateMarker(databaseFile);
    // No marker means no update was broken off, so start-up goes on.
    if (!found.present)
        return true;
    const QString database = QDir::toNativeSeparators(databaseFile);
    // A marker that exists but cannot be read stops start-up with an error naming the database and
    // the marker file, rather than guessing at a backup.
    if (!found.marker) {
        ShowProgramMessage(
            FormatProgramText(838, database, QDir::toNativeSeparators(UpdateMarkerFileName(databaseFile))),
            mtError,
            {mbOK},
            NotInList,
            0);
        return false;
    }
    const TfyUpdateMarker &marker = *found.marker;
    const QString backup = QDir::toNativeSeparators(marker.backupFile);
    // Any answer but OK, Abort included, leaves the marker and the database as they are and stops
    // start-up.
    if (ShowProgramMessage(FormatProgramText(835, database, marker.fromVersion, marker.toVersion, backup),
                           mtWarning,
                           {mbOK, mbAbort},
                           NotInList,
                           0)
        != mrOk)
        return false;
    QString reason;
    const bool restored =
        local ? RestoreVerifiedBackup(marker.backupFile, databaseFile, marker.backupCrc, {}, &reason)
              : RestoreServerBackup(params, marker.backupFile, &reason);
    // The marker stays, so the restore is offered again at the next start.
    if (!restored) {
        ShowProgramMessage(FormatProgramText(837, backup, database, reason), mtError, {mbOK}, NotInList, 0);
        return false;
    }
    // The marker goes only once the backup is back in place.
    RemoveUpdateMarker(databaseFile);
    ShowProgramMessage(
        FormatProgramText(836, database, marker.fromVersion), mtInformation, {mbOK}, NotInList, 0);
    return true;
}
