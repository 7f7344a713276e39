#include "fy_SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

TfySingleInstance::TfySingleInstance(const QString &lockFolder)
{
    QString folder = lockFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    m_path = QDir(folder).filePath(QStringLiteral("Finnory2.lock"));
}

bool TfySingleInstance::acquire()
{
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock whose process is gone is stale and taken over; a running owner keeps its lock
    // through the kernel lock Qt holds on the file.
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() == QLockFile::LockFailedError) {
        m_lock.reset();
        return false;
    }
    // Unreadable or unwritable lock folder: better to run than to refuse the keeper's program.
    return true;
}
