#include "fy_ServiceBackup.h"

#include "fy_Firebird.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ibase.h>

using namespace Firebird;

namespace {
/// Reads the two-byte little-endian length the services manager puts before each item.
int itemLength(const unsigned char *p)
{
    return p[0] | (p[1] << 8);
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
    const QString database = ServiceAndPath(m_params.database).second;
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
    const QString fresh = target + QStringLiteral(".restoring");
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
        if (::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(target).constData()) != 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            QFile::remove(fresh);
            throw TfyDbError(target + QStringLiteral(": ") + reason, reason, 0, 0);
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
    const auto [service, path] = ServiceAndPath(m_params.database);
    Q_UNUSED(path);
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
