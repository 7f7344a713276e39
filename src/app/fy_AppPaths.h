#pragma once

#include <QString>

/// The folders and files the program works with, fixed once at start. Folders end with "/".
struct TfyAppPaths
{
    QString programFolder; // the executable's folder
    QString workFolder;    // per-user folder for generated pages and pictures (mode 0700)
    QString databaseFile;  // a path (embedded) or "host:path" / "host/port:path" (server)
    QString languagePack;  // ProgramFolder + "Languages/language.pack"
};

/// Computes the paths: databaseOverride (command line or setting) replaces the database beside the
/// program when not empty. Creates the work folder; one that is not a private folder of this user
/// (another owner, other users' access, a symbolic link) is refused with an error.
TfyAppPaths ComputeAppPaths(const QString &programFolder, const QString &databaseOverride = {});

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
