/*
 * Writes and restores engine backups through TfyServiceBackup, with a progress window around each
 * slow step. CreateBackup works on its own. A restore is split in two: PrepareRestore restores
 * into a file beside the open database, checks its version and leaves a TPendingRestore in the
 * Pending static. After the window has closed, FinishRestore takes that record, clearing it, and
 * swaps the files for a local database or restores over the database with replace on a server.
 * Local and server databases are handled apart because only a local one is reached with QFile.
 */
#include "fy_BackupCommands.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_DbError.h"
#include "db/fy_Query.h"
#include "db/fy_ServiceBackup.h"
#include "db/fy_Transaction.h"
#include "texts/fy_ProgramTexts.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace backup {

TPendingRestore &Pending()
{
    static TPendingRestore pending;
    return pending;
}

namespace {
/// Runs the engine's work in a thread while a progress window shows its last line; the window
/// cannot be cancelled, as the engine cannot be stopped half way.
void withProgress(QWidget *parent,
                  const QString &caption,
                  const std::function<void(const TfyServiceBackup::Progress &)> &work)
{
    // Minimum and maximum 0 make the dialog a busy indicator; with no cancel button and with
    // window modality, the user can only wait.
    QProgressDialog progress(caption, QString(), 0, 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setCancelButton(nullptr);
    progress.setMinimumWidth(480);
    progress.show();
    std::exception_ptr failure;
    // Progress lines come from the worker thread; invokeMethod on the dialog queues each label
    // change to the dialog's own thread. An exception is stored and rethrown in the caller once
    // the thread is done.
    QThread *thread = QThread::create([&] {
        try {
            work([&progress](const QString &line) {
                QMetaObject::invokeMethod(&progress, [&progress, line] {
                    progress.setLabelText(line.trimmed());
                });
            });
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // The local event loop keeps the window painted and handles the queued label updates until the
    // thread's finished signal quits it; wait makes sure the thread has ended before it is deleted
    // and before the captured references go out of scope.
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    delete thread;
    if (failure)
        std::rethrow_exception(failure);
}

QString reason(const std::exception &e)
{
    if (const auto *error = dynamic_cast<const TfyError *>(&e))
        return error->text();
    return QString::fromLocal8Bit(e.what());
}

/// The version a database file reports, "major.minor"; empty when it cannot be read.
QString versionOf(const TfyConnectionParams &params)
{
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction tr(connection);
    tr.start();
    TfyQuery q(connection, tr);
    q.setSql(QStringLiteral("select max_version, min_version from finndbinfo"));
    q.open();
    const QString version =
        q.eof() ? QString() : QStringLiteral("%1.%2").arg(q.field(0).toInt()).arg(q.field(1).toInt());
    q.close();
    tr.commit();
    return version;
}

// A database counts as local, and so reachable through QFile, when the service part that
// ServiceAndPath returns is exactly "service_mgr".
bool isLocal(const QString &database)
{
    return TfyServiceBackup::ServiceAndPath(database).first == QLatin1String("service_mgr");
}
} // namespace

void CreateBackup(QWidget *parent, const TfyConnectionParams &params)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested =
        QDir(folder.isEmpty() ? QDir::homePath() : folder)
            .filePath(
                QStringLiteral("Finnory-Sicherung-%1.fbk").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString file =
        QFileDialog::getSaveFileName(parent, GetProgramText(952), suggested, GetProgramText(963));
    if (file.isEmpty())
        return;
    const bool local = isLocal(params.database);
    // The engine deletes the file it failed to write: never hand it a device or anything else
    // that is no plain file.
    const QFileInfo chosen(file);
    // A chosen path that exists must be a plain file and not a symbolic link; otherwise program
    // text 1120 is shown and nothing is written.
    if (local && chosen.exists() && (!chosen.isFile() || chosen.isSymLink())) {
        ShowProgramMessage(
            FormatProgramText(1120, QDir::toNativeSeparators(file)), mtError, {mbOK}, NotInList, 0);
        return;
    }
    // Written under a name of its own first, so that a failed backup leaves an older one whole.
    const QString partial = local ? file + QStringLiteral(".partial") : file;
    try {
        if (local)
            QFile::remove(partial);
        withProgress(parent, GetProgramText(961), [&](const TfyServiceBackup::Progress &progress) {
            TfyServiceBackup(params).Backup(partial, progress);
        });
        // POSIX rename replaces an existing backup of that name in one step, so that name always
        // holds either the old backup or the complete new one.
        if (local
            && ::rename(QFile::encodeName(partial).constData(), QFile::encodeName(file).constData()) != 0)
            throw TfyError(QString::fromLocal8Bit(std::strerror(errno)));
    } catch (const std::exception &e) {
        if (local)
            QFile::remove(partial);
        QString why = reason(e);
        const auto *engine = dynamic_cast<const TfyDbError *>(&e);
        // For the engine's BackupDiskFull code, program text 1121 is put in front of the reason.
        if (engine && engine->errorCode() == FbCode::BackupDiskFull)
            why = GetProgramText(1121) + QStringLiteral("\n\n") + why;
        ShowProgramMessage(
            FormatProgramText(955, QDir::toNativeSeparators(file), why), mtError, {mbOK}, NotInList, 0);
        return;
    }
    ShowProgramMessage(
        FormatProgramText(954, QDir::toNativeSeparators(file)), mtInformation, {mbOK}, NotInList, 0);
}

bool PrepareRestore(QWidget *parent, const TfyConnectionParams &params, const QString &programVersion)
{
    const QString backupFile =
        QFileDialog::getOpenFileName(parent, GetProgramText(953), QDir::homePath(), GetProgramText(963));
    if (backupFile.isEmpty())
        return false;
    const QString database = params.database;
    const QString kept = database + QStringLiteral(".vor-Wiederherstellung");
    // Both questions default to No; declining either one returns false before anything is touched.
    if (ShowProgramMessage(FormatProgramText(956, database, QDir::toNativeSeparators(backupFile)),
                           mtConfirmation,
                           {mbYes, mbNo},
                           mbNo,
                           0)
            != mrYes
        || ShowProgramMessage(FormatProgramText(957, kept), mtWarning, {mbYes, mbNo}, mbNo, 0) != mrYes)
        return false;

    // Restored beside the open database, which stays as it is until the program has closed it.
    const QString restored = database + QStringLiteral(".wiederhergestellt");
    TfyConnectionParams check = params;
    check.database = restored;
    try {
        if (isLocal(database))
            QFile::remove(restored);
        withProgress(parent, GetProgramText(962), [&](const TfyServiceBackup::Progress &progress) {
            TfyServiceBackup(params).Restore(backupFile, restored, false, progress);
        });
        // The restored copy must report the same "major.minor" as programVersion; for example,
        // max_version 2 and min_version 0 read as "2.0". A finndbinfo without rows gives an empty
        // version, which fails the check.
        const QString version = versionOf(check);
        if (version != programVersion) {
            if (isLocal(database))
                QFile::remove(restored);
            ShowProgramMessage(
                FormatProgramText(959, version, programVersion), mtError, {mbOK}, NotInList, 0);
            return false;
        }
    } catch (const std::exception &e) {
        if (isLocal(database))
            QFile::remove(restored);
        ShowProgramMessage(FormatProgramText(958, QDir::toNativeSeparators(backupFile), reason(e)),
                           mtError,
                           {mbOK},
                           NotInList,
                           0);
        return false;
    }
    // The server copy is dropped only after the check has succeeded; FinishRestore then restores
    // the backup file again, with replace, over the database itself.
    if (!isLocal(database)) {
        // On a server the checked copy goes; the restore runs again over the database at the end.
        TfyConnection connection(check);
        connection.connect();
        connection.dropDatabase();
    }
    Pending() = {restored, database, backupFile, params};
    ShowProgramMessage(GetProgramText(960), mtInformation, {mbOK}, NotInList, 0);
    return true;
}

bool FinishRestore()
{
    // std::exchange empties Pending, so a second call finds no database and returns false.
    TPendingRestore pending = std::exchange(Pending(), {});
    if (pending.database.isEmpty())
        return false;
    try {
        if (isLocal(pending.database)) {
            const QString kept = pending.database + QStringLiteral(".vor-Wiederherstellung");
            QFile::remove(kept);
            // The old file is moved aside first, replacing an earlier kept copy; if the restored
            // file cannot take the database's name, the old file is moved back.
            if (!QFile::rename(pending.database, kept))
                throw TfyError(QDir::toNativeSeparators(kept));
            if (!QFile::rename(pending.restored, pending.database)) {
                QFile::rename(kept, pending.database);
                throw TfyError(QDir::toNativeSeparators(pending.database));
            }
        } else {
            TfyServiceBackup(pending.params).Restore(pending.backupFile, pending.database, true);
        }
    } catch (const std::exception &e) {
        ShowProgramMessage(FormatProgramText(964, reason(e)), mtError, {mbOK}, NotInList, 0);
        return false;
    }
    return true;
}

} // namespace backup
