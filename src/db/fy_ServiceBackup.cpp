#include "fy_ServiceBackup.h"

#include "fy_Firebird.h"
#include "texts/fy_ProgramTexts.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ibase.h>
#include <memory>

using namespace Firebird;

namespace {
/// Reads the two-byte little-endian length the services manager puts before each item.
int itemLength(const unsigned char *p)
{
    return p[0] | (p[1] << 8);
}

/// A local database whose path holds ':' as the engine can be given it: through a hard link
/// without ':' (as the connection attaches it), removed again when the guard goes.
class TColonFreeName
{
public:
    explicit TColonFreeName(const QString &file)
        : m_name(file)
    {
        if (!file.contains(QLatin1Char(':')))
            return;
        m_link = TfyConnection::LinkWithoutColon(file);
        if (m_link.isEmpty()) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            QString text = FormatProgramText(850, file, reason);
            if (text.isEmpty())
                text = file + QStringLiteral(": ") + reason;
            throw TfyDbError(text, reason, 0, 0);
        }
        m_name = m_link;
    }
    ~TColonFreeName()
    {
        if (!m_link.isEmpty())
            QFile::remove(m_link);
    }
    TColonFreeName(const TColonFreeName &) = delete;
    TColonFreeName &operator=(const TColonFreeName &) = delete;
    const QString &name() const { return m_name; }

private:
    QString m_name;
    QString m_link;
};

/// Where a restore into target first goes: beside it, or for a target whose path holds ':' in the
/// private folder without one.
QString freshNameFor(const QString &target)
{
    if (!target.contains(QLatin1Char(':')))
        return target + QStringLiteral(".restoring");
    const QString folder = TfyConnection::ColonFreeFolder();
    if (folder.isEmpty())
        throw TfyDbError(
            target + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EACCES)), QString(), 0, 0);
    const QByteArray hash =
        QCryptographicHash::hash(QFileInfo(target).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    return folder + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".restoring.fdb");
}

/// Puts the fresh restore in place of target in one rename; from another file system it is
/// copied beside the target first, so that the rename stays one step.
void moveInPlace(const QString &fresh, const QString &target)
{
    const QByteArray to = QFile::encodeName(target);
    if (::rename(QFile::encodeName(fresh).constData(), to.constData()) == 0)
        return;
    int error = errno;
    if (error == EXDEV) {
        const QString beside = target + QStringLiteral(".restoring");
        QFile::remove(beside);
        if (QFile::copy(fresh, beside)) {
            if (::rename(QFile::encodeName(beside).constData(), to.constData()) == 0) {
                QFile::remove(fresh);
                return;
            }
            error = errno;
        } else {
            error = ENOSPC;
        }
        QFile::remove(beside);
    }
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    throw TfyDbError(target + QStringLiteral(": ") + reason, reason, 0, 0);
}
} // namespace

TfyServiceBackup::TfyServiceBackup(TfyConnectionParams params)
    : m_params(std::move(params))
{
}

std::pair<QString, QString> TfyServiceBackup::ServiceAndPath(const QString &database)
{
    // The connection's rule decides what is local; a server's name ends at its ":/".
    if (TfyConnection::IsLocalDatabase(database))
        return {QStringLiteral("service_mgr"), database};
    const int colon = int(database.indexOf(QStringLiteral(":/")));
    return {database.left(colon) + QStringLiteral(":service_mgr"), database.mid(colon + 1)};
}

void TfyServiceBackup::Backup(const QString &backupFile, const Progress &progress) const
{
    const auto [service, path] = ServiceAndPath(m_params.database);
    const bool local = service == QLatin1String("service_mgr");
    // Only a local file can be linked; a server names its own files.
    const std::unique_ptr<TColonFreeName> colonFree =
        local ? std::make_unique<TColonFreeName>(path) : nullptr;
    const QString database = local ? colonFree->name() : path;
    run(
        [&](void *builder) {
            fyfb::Status status;
            auto *spb = static_cast<IXpbBuilder *>(builder);
            spb->insertTag(&status, isc_action_svc_backup);
            spb->insertString(&status, isc_spb_dbname, database.toUtf8().constData());
            spb->insertString(&status, isc_spb_bkp_file, backupFile.toUtf8().constData());
            spb->insertTag(&status, isc_spb_verbose);
        },
        progress);
}

void TfyServiceBackup::Restore(const QString &backupFile,
                               const QString &targetDatabase,
                               bool replace,
                               const Progress &progress) const
{
    const auto [service, target] = ServiceAndPath(targetDatabase);
    const bool local = service == QLatin1String("service_mgr");
    // The engine deletes the database it is told to replace before it has read a single record of
    // the backup: the restore always goes into a new database first.
    const QString fresh = local ? freshNameFor(target) : target + QStringLiteral(".restoring");
    if (local) {
        if (!replace && QFileInfo::exists(target))
            throw TfyDbError(target + QStringLiteral(": exists"), QString(), 0, 0);
        QFile::remove(fresh);
    }
    try {
        restoreInto(backupFile, fresh, isc_spb_res_create, progress);
    } catch (...) {
        if (local)
            QFile::remove(fresh);
        throw;
    }
    if (local) {
        // rename(2) replaces the target in one step; the old file stays whole until then.
        try {
            moveInPlace(fresh, target);
        } catch (...) {
            QFile::remove(fresh);
            throw;
        }
        return;
    }
    // A server's files cannot be renamed from here: the backup proved readable, so the proof goes
    // and the real restore follows.
    dropDatabase(service.left(service.size() - int(qstrlen("service_mgr"))) + fresh);
    restoreInto(backupFile, target, replace ? isc_spb_res_replace : isc_spb_res_create, progress);
}

void TfyServiceBackup::restoreInto(const QString &backupFile,
                                   const QString &database,
                                   int option,
                                   const Progress &progress) const
{
    run(
        [&](void *builder) {
            fyfb::Status status;
            auto *spb = static_cast<IXpbBuilder *>(builder);
            spb->insertTag(&status, isc_action_svc_restore);
            spb->insertString(&status, isc_spb_bkp_file, backupFile.toUtf8().constData());
            spb->insertString(&status, isc_spb_dbname, database.toUtf8().constData());
            spb->insertInt(&status, isc_spb_options, option);
            spb->insertTag(&status, isc_spb_verbose);
        },
        progress);
}

void TfyServiceBackup::dropDatabase(const QString &database) const
{
    TfyConnectionParams params = m_params;
    params.database = database;
    TfyConnection connection(params);
    connection.connect();
    connection.dropDatabase();
}

void TfyServiceBackup::run(const std::function<void(void *spb)> &fill, const Progress &progress) const
{
    // A plain name, not a structured binding: clang before 16 cannot capture one in the lambda.
    const QString service = ServiceAndPath(m_params.database).first;
    fyfb::guarded([&] {
        fyfb::Status status;
        IXpbBuilder *attach = fyfb::util()->getXpbBuilder(&status, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        IService *svc = nullptr;
        try {
            attach->insertString(&status, isc_spb_user_name, m_params.user.toUtf8().constData());
            if (!m_params.password.isEmpty())
                attach->insertString(&status, isc_spb_password, m_params.password.toUtf8().constData());
            IProvider *provider = fyfb::master()->getDispatcher();
            try {
                svc = provider->attachServiceManager(&status,
                                                     service.toUtf8().constData(),
                                                     attach->getBufferLength(&status),
                                                     attach->getBuffer(&status));
            } catch (...) {
                provider->release();
                throw;
            }
            provider->release();
        } catch (...) {
            attach->dispose();
            throw;
        }
        attach->dispose();

        try {
            IXpbBuilder *start = fyfb::util()->getXpbBuilder(&status, IXpbBuilder::SPB_START, nullptr, 0);
            try {
                fill(start);
                svc->start(&status, start->getBufferLength(&status), start->getBuffer(&status));
            } catch (...) {
                start->dispose();
                throw;
            }
            start->dispose();

            // The engine reports line by line; an empty line ends the run, and a failure of the
            // backup or restore arrives as the status of the query that would have read on.
            const unsigned char items[] = {isc_info_svc_line};
            unsigned char buffer[8192];
            for (;;) {
                svc->query(&status, 0, nullptr, sizeof(items), items, sizeof(buffer), buffer);
                const unsigned char *p = buffer;
                if (*p != isc_info_svc_line)
                    break;
                const int length = itemLength(p + 1);
                if (length == 0)
                    break;
                if (progress)
                    progress(QString::fromUtf8(reinterpret_cast<const char *>(p + 3), length));
            }
            svc->detach(&status);
            svc = nullptr;
        } catch (...) {
            if (svc) {
                try {
                    fyfb::Status detachStatus;
                    svc->detach(&detachStatus);
                } catch (...) {
                    svc->release();
                }
            }
            throw;
        }
    });
}
