#include "fy_Connection.h"

#include "fy_Firebird.h"
#include "fy_Query.h"
#include "fy_Transaction.h"
#include "texts/fy_ProgramTexts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <ibase.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Firebird;

namespace {
constexpr long WrongOds = 335544379;

/// The open failures the user can act on get a text naming the file; the server's words are
/// kept for everything else.
[[noreturn]] void raiseOpenError(const TfyDbError &error, const QString &file)
{
    int number = 404;
    switch (error.errorCode()) {
    case FbCode::BadDatabase:
    case WrongOds:
        number = 402;
        break;
    case FbCode::LockConflict:
    case FbCode::DatabaseInUse:
        number = 403;
        break;
    case FbCode::IoError:
        number = error.serverMessage().contains(QStringLiteral("lock"), Qt::CaseInsensitive) ? 403 : 404;
        break;
    default:
        break;
    }
    QString text = FormatProgramText(number, file, error.serverMessage());
    if (text.isEmpty())
        text = file + QStringLiteral(": ") + error.serverMessage();
    throw TfyDbError(text, error.serverMessage(), error.errorCode(), error.sqlCode());
}

/// A local file whose path holds ':' could not be linked (another file system, no right to link).
[[noreturn]] void raiseColonPathError(const TfyDbError &error, const QString &file)
{
    QString text = FormatProgramText(850, file, error.serverMessage());
    if (text.isEmpty())
        text = file + QStringLiteral(": ") + error.serverMessage();
    throw TfyDbError(text, error.serverMessage(), error.errorCode(), error.sqlCode());
}

std::function<void()> &terminationHandler()
{
    static std::function<void()> handler;
    return handler;
}

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // Only what is safe in a signal handler: the main thread reads the byte.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

/// SIGTERM and SIGINT go to our own handler. The embedded engine installs one of its own when it
/// starts, which shuts the engine down and leaves the program running without its database, so
/// ours is put back after every attach.
void installSignalHandlers()
{
    if (!terminationHandler() || signalPipe[1] < 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    // Logging out hangs up the session first.
    ::sigaction(SIGHUP, &action, nullptr);
}

/// The engine opens the database and its lock files without close-on-exec. A program started
/// later (a browser for a help page) would inherit them and keep the database locked after this
/// program has let it go, so every descriptor is marked once the engine has opened its files.
void closeDescriptorsOnExec()
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    const QStringList entries = fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const int fd = entry.toInt(&ok);
        if (!ok || fd <= 2)
            continue;
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

IXpbBuilder *buildDpb(fyfb::Status &status, const TfyConnectionParams &params)
{
    IXpbBuilder *dpb = fyfb::util()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&status, isc_dpb_user_name, params.user.toUtf8().constData());
    if (!params.password.isEmpty())
        dpb->insertString(&status, isc_dpb_password, params.password.toUtf8().constData());
    dpb->insertString(&status, isc_dpb_lc_ctype, params.charset.toUtf8().constData());
    return dpb;
}
} // namespace

TfyConnection::TfyConnection() = default;

TfyConnection::TfyConnection(TfyConnectionParams params)
    : m_params(std::move(params))
{
}

TfyConnection::~TfyConnection()
{
    try {
        disconnect();
    } catch (...) {
        // The attachment is gone with the process either way.
    }
}

void TfyConnection::SetTerminationHandler(std::function<void()> handler)
{
    terminationHandler() = std::move(handler);
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0
        && QCoreApplication::instance()) {
        auto *notifier =
            new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
            char buffer[16];
            while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
            }
            if (terminationHandler())
                terminationHandler()();
        });
    }
    installSignalHandlers();
}

void TfyConnection::setParams(TfyConnectionParams params)
{
    m_params = std::move(params);
}

bool TfyConnection::isLocalFile() const
{
    return IsLocalDatabase(m_params.database);
}

bool TfyConnection::IsLocalDatabase(const QString &database)
{
    // Only "host:/path" and "host/port:/path" name a server, and a file of that name wins.
    static const QRegularExpression server(QStringLiteral(R"(^(\[[^\]/]+\]|[^/:\[\]]+)(/[^/:]+)?:/)"));
    if (QFileInfo::exists(database))
        return true;
    return !server.match(database).hasMatch();
}

QString TfyConnection::ColonFreeFolder()
{
    // The engine takes any ':' for a host separator and resolves symbolic links, so a file whose
    // path holds one is reached through a hard link in a private folder of this user.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                           + QStringLiteral("/Finnory-%1-links").arg(::getuid());
    const QByteArray folderName = QFile::encodeName(folder);
    struct stat info;
    if ((::mkdir(folderName.constData(), 0700) != 0 && errno != EEXIST)
        || ::lstat(folderName.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0 || folder.contains(QLatin1Char(':')))
        return QString();
    return folder;
}

QString TfyConnection::LinkWithoutColon(const QString &file)
{
    const QString folder = ColonFreeFolder();
    if (folder.isEmpty())
        return QString();
    const QByteArray hash =
        QCryptographicHash::hash(QFileInfo(file).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    const QString link = folder + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".fdb");
    const QByteArray linkName = QFile::encodeName(link);
    ::unlink(linkName.constData());
    if (::link(QFile::encodeName(file).constData(), linkName.constData()) != 0)
        return QString();
    return link;
}

QString TfyConnection::attachName(const QString &file)
{
    if (!isLocalFile() || !file.contains(QLatin1Char(':')))
        return file;
    const QString link = LinkWithoutColon(file);
    if (link.isEmpty())
        return file;
    m_linkName = link;
    return link;
}

void TfyConnection::removeLink()
{
    if (!m_linkName.isEmpty())
        ::unlink(QFile::encodeName(m_linkName).constData());
    m_linkName.clear();
}

void TfyConnection::connect()
{
    if (m_attachment)
        return;
    const QString file = m_params.database;
    if (isLocalFile() && !QFileInfo(file).isFile()) {
        QString text = FormatProgramText(401, file);
        if (text.isEmpty())
            text = file + QStringLiteral(": file not found");
        throw TfyError(text);
    }
    // The engine puts its own signal handlers in place when it starts, also when the attach fails.
    const struct SignalGuard
    {
        ~SignalGuard() { installSignalHandlers(); }
    } signalGuard;
    const QString name = attachName(file);
    try {
        fyfb::guarded([&] {
            fyfb::Status status;
            IXpbBuilder *dpb = buildDpb(status, m_params);
            // A local file is never handed to the network provider, whatever its name looks like.
            // The engine then runs in this process, and its page cache is the program's memory:
            // 512 pages (8 MB at the database's 16 kB pages) instead of its default 2,048, which
            // trees and searches over ten years of diary need no more of.
            if (isLocalFile())
                dpb->insertString(&status, isc_dpb_config, "Providers=Engine12\nDefaultDbCachePages=512");
            try {
                IProvider *provider = fyfb::master()->getDispatcher();
                m_attachment = provider->attachDatabase(&status,
                                                        name.toUtf8().constData(),
                                                        dpb->getBufferLength(&status),
                                                        dpb->getBuffer(&status));
                provider->release();
            } catch (...) {
                dpb->dispose();
                throw;
            }
            dpb->dispose();
        });
    } catch (const TfyDbError &e) {
        removeLink();
        if (name == file && file.contains(QLatin1Char(':')) && isLocalFile())
            raiseColonPathError(e, file);
        raiseOpenError(e, file);
    }
    closeDescriptorsOnExec();
    ++m_generation;
    m_procedures.clear();
}

void TfyConnection::createDatabase(int pageSize)
{
    if (m_attachment)
        throw TfyError(QStringLiteral("createDatabase: already connected"));
    fyfb::guarded([&] {
        fyfb::Status status;
        IXpbBuilder *dpb = buildDpb(status, m_params);
        try {
            dpb->insertInt(&status, isc_dpb_sql_dialect, SQL_DIALECT_V6);
            dpb->insertString(&status, isc_dpb_set_db_charset, m_params.charset.toUtf8().constData());
            dpb->insertInt(&status, isc_dpb_page_size, pageSize);
            IProvider *provider = fyfb::master()->getDispatcher();
            m_attachment = provider->createDatabase(&status,
                                                    m_params.database.toUtf8().constData(),
                                                    dpb->getBufferLength(&status),
                                                    dpb->getBuffer(&status));
            provider->release();
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
    });
    closeDescriptorsOnExec();
    ++m_generation;
    m_procedures.clear();
}

void TfyConnection::disconnect()
{
    if (!m_attachment)
        return;
    // The server refuses to detach while transactions are open.
    for (TfyTransaction *transaction : m_transactions) {
        try {
            transaction->rollback();
        } catch (const TfyError &) {
            // Gone with the attachment in any case.
        }
    }
    IAttachment *attachment = m_attachment;
    m_attachment = nullptr;
    // The open file keeps its name; the link is not needed any more.
    removeLink();
    ++m_generation;
    m_procedures.clear();
    try {
        fyfb::Status status;
        attachment->detach(&status);
    } catch (const FbException &) {
        // Open transactions roll back with the attachment; nothing more to do.
        attachment->release();
    }
}

void TfyConnection::dropDatabase()
{
    if (!m_attachment)
        throw TfyError(QStringLiteral("dropDatabase: not connected"));
    fyfb::guarded([&] {
        fyfb::Status status;
        m_attachment->dropDatabase(&status);
    });
    m_attachment = nullptr;
    ++m_generation;
    m_procedures.clear();
}

IAttachment *TfyConnection::attachment() const
{
    if (!m_attachment)
        throw TfyError(QStringLiteral("The database is not connected."));
    return m_attachment;
}

const TfyProcedureInfo &TfyConnection::procedureInfo(const QString &procedureName)
{
    const QString key = procedureName.trimmed().toUpper();
    auto it = m_procedures.constFind(key);
    if (it != m_procedures.constEnd())
        return *it;

    TfyTransaction tr(*this);
    TfyQuery qry(*this, tr);
    qry.setSql(QStringLiteral(R"(
        select trim(p.rdb$parameter_name) as name, p.rdb$parameter_type as kind
          from rdb$procedure_parameters p
         where p.rdb$procedure_name = :name and p.rdb$package_name is null
         order by p.rdb$parameter_type, p.rdb$parameter_number)"));
    qry.setParam(QStringLiteral("name"), key);
    TfyProcedureInfo info;
    for (qry.open(); !qry.eof(); qry.next()) {
        const QString name = qry.fieldAsString(QStringLiteral("name"));
        (qry.fieldAsInt(QStringLiteral("kind")) == 0 ? info.inputs : info.outputs).append(name);
    }
    qry.close();
    tr.commit();
    return *m_procedures.insert(key, info);
}
