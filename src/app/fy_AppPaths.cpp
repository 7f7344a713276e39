/*
 * Works out where resources, the private work folder and the database lie, and prepares them.
 * ComputeAppPaths fills a TfyAppPaths and creates the work folder through EnsurePrivateFolder.
 * EnsureUserDatabase may then copy the shipped database template. SetAppPaths stores the result in
 * a function-local static that AppPaths and the inline getters read; until it is called they see
 * empty strings.
 */
#include "fy_AppPaths.h"

#include "db/fy_DbError.h"
#include "texts/fy_ProgramTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

const QString kPack = QStringLiteral("Languages/language.pack");
const QString kDatabase = QStringLiteral("FINNDB2.FDB");

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

// cleanPath drops a trailing slash, so lstat examines a symbolic link itself, not its target. An
// existing folder passes mkdir through EEXIST and is then checked the same way; any group or other
// bit (mask 077) makes it fail.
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
    const QString shared =
        withSlash(QDir::cleanPath(paths.programFolder + QStringLiteral("../share/finnory")));
    // Installed means the language pack is missing beside the executable but present in the shared
    // folder one level up.
    paths.installed = !QFile::exists(paths.programFolder + kPack) && QFile::exists(shared + kPack);
    paths.resourceFolder = paths.installed ? shared : paths.programFolder;
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The name carries the user id, so users who share one temporary folder each get their own;
    // for example, uid 1000 gives a name ending in "-1000/".
    paths.workFolder = withSlash(temp + QStringLiteral("/Finnory-%1").arg(::getuid()));
    EnsurePrivateFolder(paths.workFolder);
    if (!databaseOverride.isEmpty())
        paths.databaseFile = databaseOverride;
    else if (paths.installed)
        paths.databaseFile = UserDataFolder() + kDatabase;
    else
        paths.databaseFile = paths.programFolder + QStringLiteral("Database/") + kDatabase;
    paths.languagePack = paths.resourceFolder + kPack;
    return paths;
}

QString UserDataFolder()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                     + QStringLiteral("/Veltrano/Finnory"));
}

void EnsureUserDatabase(const TfyAppPaths &paths)
{
    // Copies only when the program is installed, the database is the default one in the user data
    // folder and no file is there yet; an override or an existing file is left alone.
    if (!paths.installed || paths.databaseFile != UserDataFolder() + kDatabase
        || QFileInfo::exists(paths.databaseFile))
        return;
    const QString source = paths.resourceFolder + QStringLiteral("Database/") + kDatabase;
    if (!QFileInfo(source).isFile())
        throw TfyError(FormatProgramText(950, QDir::toNativeSeparators(source)));
    const QString folder = UserDataFolder();
    if (!QDir().mkpath(folder))
        throw TfyError(FormatProgramText(951, QDir::toNativeSeparators(folder), QString()));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Copied under a temporary name and renamed: a full disk leaves no half database behind,
    // and the rename never replaces a file that appeared meanwhile.
    const QString part = paths.databaseFile + QStringLiteral(".part");
    // A leftover part file is removed first; NewOnly then refuses one that reappears before the
    // open.
    QFile::remove(part);
    QFile in(source);
    QFile out(part);
    const auto fail = [&](const QString &reason) {
        out.close();
        QFile::remove(part);
        throw TfyError(FormatProgramText(951, QDir::toNativeSeparators(folder), reason));
    };
    if (!in.open(QIODevice::ReadOnly))
        fail(in.errorString());
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        fail(out.errorString());
    while (!in.atEnd()) {
        // Reads in 1 MiB blocks; an empty read with an error set fails, as does a short write.
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() && in.error() != QFileDevice::NoError)
            fail(in.errorString());
        if (out.write(block) != block.size())
            fail(out.errorString());
    }
    // fsync puts the data on disk before the rename gives the file its final name.
    if (!out.flush() || ::fsync(out.handle()) != 0)
        fail(out.errorString());
    out.close();
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!QFile::rename(part, paths.databaseFile)) {
        QFile::remove(part);
        // QFile::rename never overwrites; a database that appeared meanwhile is kept, and no error
        // is raised.
        if (!QFileInfo::exists(paths.databaseFile))
            throw TfyError(FormatProgramText(951, QDir::toNativeSeparators(folder), QString()));
    }
}

const TfyAppPaths &AppPaths()
{
    return current();
}

void SetAppPaths(const TfyAppPaths &paths)
{
    current() = paths;
}
