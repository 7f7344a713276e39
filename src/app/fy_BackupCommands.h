#pragma once

#include "db/fy_Connection.h"

#include <QString>

class QWidget;

/// "Datensicherung erstellen" and "Datensicherung wiederherstellen": backups in the engine's own
/// format through its services manager, for a local file as for a database on a server.
namespace backup {

/// Asks for the file (default name with today's date) and writes the backup with a progress
/// window. A failure names the file and the engine's reason and leaves no partial file.
void CreateBackup(QWidget *parent, const TfyConnectionParams &params);

/// Asks for the backup, asks twice before the open database is replaced, restores it into a new
/// database beside it and checks that it opens with this program's version. Only then it is kept
/// for FinishRestore and the caller closes the window. False when nothing is to happen.
bool PrepareRestore(QWidget *parent, const TfyConnectionParams &params, const QString &programVersion);

/// After the window is gone and nothing is attached: puts the checked restore in place of the
/// database (the old file stays beside it as "<name>.vor-Wiederherstellung"). True when a
/// restore was done and the program should start again.
bool FinishRestore();

/// What PrepareRestore left for FinishRestore: the restored file and the database it replaces.
struct TPendingRestore
{
    QString restored;
    QString database;
    QString backupFile; // a server restores this again, with replace
    TfyConnectionParams params;
};
TPendingRestore &Pending();

} // namespace backup
