#pragma once

#include <QString>

/// The folders and files the program works with, fixed once at start. Folders end with "/".
struct TfyAppPaths
{
    QString programFolder;  // the executable's folder
    QString resourceFolder; // language pack, help and the database template: beside the program
                            // in a build, share/finnory/ when installed
    QString workFolder;     // per-user folder for generated pages and pictures (mode 0700)
    QString databaseFile;   // a path (embedded) or "host:path" / "host/port:path" (server)
    QString languagePack;   // ResourceFolder + "Languages/language.pack"
    bool installed = false; // the database lives in the user's data folder
};

/// Computes the paths: databaseOverride (command line or setting) replaces the database when not
/// empty. Run from a build, the database lies beside the program; installed (bin/ beside
/// share/finnory/) it is FINNDB2.FDB in the user's data folder "Veltrano/Finnory". Creates the
/// work folder; one that is not a private folder of this user (another owner, other users'
/// access, a symbolic link) is refused with an error.
TfyAppPaths ComputeAppPaths(const QString &programFolder, const QString &databaseOverride = {});

/// The keeper's data folder of an installed program: "Veltrano/Finnory" under the user's XDG data
/// home, ending with "/".
QString UserDataFolder();

/// Installed and without a database of its own, the keeper gets a copy of the shipped template in
/// the data folder. An existing file is never replaced. Raises TfyError (naming the place) when
/// the template is missing or the folder cannot be written; nothing half-copied remains.
void EnsureUserDatabase(const TfyAppPaths &paths);

/// The paths of the running program (set once by start-up).
const TfyAppPaths &AppPaths();
void SetAppPaths(const TfyAppPaths &paths);

inline QString ProgramFolder()
{
    return AppPaths().programFolder;
}
inline QString WorkFolder()
{
    return AppPaths().workFolder;
}
inline QString DatabaseFile()
{
    return AppPaths().databaseFile;
}

/// Makes sure folder is a directory owned by this user, not a symbolic link, closed to others;
/// creates it with mode 0700 when missing. Raises TfyError otherwise.
void EnsurePrivateFolder(const QString &folder);
