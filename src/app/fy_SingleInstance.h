#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

/// The lock that keeps one Finnory per user. A lock left by a process that no longer runs is
/// taken over.
class TfySingleInstance
{
public:
    /// lockFolder: where the lock file lies (the user's runtime folder by default).
    explicit TfySingleInstance(const QString &lockFolder = {});

    /// True when this process holds the lock now.
    bool acquire();
    /// Lets go of the lock, so that a program started next can take it.
    void release() { m_lock.reset(); }
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
