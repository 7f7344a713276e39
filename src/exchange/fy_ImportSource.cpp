#include "fy_ImportSource.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace importsource {

namespace {
constexpr int kHeaderPage = 1;           // page type of a database's first page
constexpr quint16 kOdsFirebird = 0x8000; // set in the format number of every Firebird file
constexpr int kCurrentOds = 12;

bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && ca == cb)
        return true;
    // A hard link has a path of its own; the inode is the same.
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0
           && ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev
           && sa.st_ino == sb.st_ino;
}
} // namespace

bool ReadHeader(const QString &path, int &major)
{
    major = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(20);
    if (head.size() < 20 || quint8(head.at(0)) != kHeaderPage)
        return false;
    // Page size at byte 16, format number at byte 18, both little-endian on this platform.
    const quint16 pageSize = quint16(quint8(head.at(16)) | (quint8(head.at(17)) << 8));
    const quint16 ods = quint16(quint8(head.at(18)) | (quint8(head.at(19)) << 8));
    const bool pageSizeValid = pageSize >= 1024 && pageSize <= 32768 && (pageSize & (pageSize - 1)) == 0;
    if (!pageSizeValid)
        return false;
    major = (ods & kOdsFirebird) ? int(ods & ~kOdsFirebird) : int(ods);
    return (ods & kOdsFirebird) && major == kCurrentOds;
}

bool HeldByAnother(const QString &path)
{
    // flock locks belong to the open file description: probing with one of our own takes no
    // lock of the engine's away, unlike a POSIX record lock would.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    if (!held)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return held;
}

TFileState Inspect(const QString &path, const QString &ownDatabase)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return TFileState::Missing;
    if (!ownDatabase.isEmpty() && sameFile(path, ownDatabase))
        return TFileState::OwnDatabase;
    int major = 0;
    if (!ReadHeader(path, major))
        return major > 0 && major < kCurrentOds ? TFileState::OlderFormat : TFileState::NotDatabase;
    if (HeldByAnother(path))
        return TFileState::InUse;
    return TFileState::Usable;
}

} // namespace importsource
