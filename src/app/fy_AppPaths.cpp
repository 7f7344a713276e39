#include "fy_AppPaths.h"

#include "db/fy_DbError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
TfyAppPaths &current()
{
    static TfyAppPaths paths;
    return paths;
}

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

void EnsurePrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        throw TfyError(folder + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info;
    // lstat: a symbolic link planted in a shared temporary folder must not redirect our files.
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0)
        throw TfyError(folder + QStringLiteral(": not a private folder of this user"));
}

TfyAppPaths ComputeAppPaths(const QString &programFolder, const QString &databaseOverride)
{
    TfyAppPaths paths;
    paths.programFolder = withSlash(QDir(programFolder).absolutePath());
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    paths.workFolder = withSlash(temp + QStringLiteral("/Finnory-%1").arg(::getuid()));
    EnsurePrivateFolder(paths.workFolder);
    paths.databaseFile = databaseOverride.isEmpty()
                             ? paths.programFolder + QStringLiteral("Database/FINNDB2.FDB")
                             : databaseOverride;
    paths.languagePack = paths.programFolder + QStringLiteral("Languages/language.pack");
    return paths;
}

const TfyAppPaths &AppPaths()
{
    return current();
}

void SetAppPaths(const TfyAppPaths &paths)
{
    current() = paths;
}
