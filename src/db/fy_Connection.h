#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Firebird {
class IAttachment;
}
class TfyTransaction;

/// How to reach a database: a path opens the file in-process (embedded), "host:path" or
/// "host/port:path" reaches a server.
struct TfyConnectionParams
{
    QString database;
    QString user = QStringLiteral("SYSDBA");
    QString password; // sent to the server only; never logged or shown
    QString charset = QStringLiteral("UTF8");
};

/// A procedure's parameters as the system tables list them, in declaration order.
struct TfyProcedureInfo
{
    QStringList inputs;
    QStringList outputs;
};

/// The one attachment to a database. Statements, procedures and transactions borrow it; it must
/// outlive them.
class TfyConnection
{
public:
    TfyConnection();
    explicit TfyConnection(TfyConnectionParams params);
    ~TfyConnection();
    TfyConnection(const TfyConnection &) = delete;
    TfyConnection &operator=(const TfyConnection &) = delete;

    const TfyConnectionParams &params() const { return m_params; }
    void setParams(TfyConnectionParams params);
    QString databaseName() const { return m_params.database; }

    /// Attaches; a missing file, a file that is no database or one in use by another process
    /// each raise one clear error naming the file.
    void connect();
    void disconnect();
    /// Deletes the attached database file; the connection is closed afterwards.
    void dropDatabase();
    bool connected() const { return m_attachment != nullptr; }
    /// Counts the attachments made; statements and transactions of an earlier one are dead.
    quint64 generation() const { return m_generation; }

    /// Creates a new, empty database (dialect 3, UTF8 default character set) and attaches to it.
    void createDatabase(int pageSize = 16384);

    /// The parameters of a stored procedure, read once from the system tables and cached.
    const TfyProcedureInfo &procedureInfo(const QString &procedureName);

    Firebird::IAttachment *attachment() const;

    /// SIGTERM and SIGINT call the handler on the main thread, so that the program ends in order
    /// (the embedded engine would otherwise take the signals and shut itself down under it).
    static void SetTerminationHandler(std::function<void()> handler);

    /// Whether the name opens a file in-process: anything but "host:/path" or "host/port:/path",
    /// and always when a file of that name exists.
    static bool IsLocalDatabase(const QString &database);

    /// A private folder of this user whose path holds no ':' (the engine reads any ':' as a host
    /// separator); empty when it cannot be made safely.
    static QString ColonFreeFolder();
    /// A hard link to the file in ColonFreeFolder, which the caller removes; empty when none can
    /// be made (another file system, no right to link).
    static QString LinkWithoutColon(const QString &file);

private:
    friend class TfyTransaction;
    bool isLocalFile() const;
    QString attachName(const QString &file);
    void removeLink();

    TfyConnectionParams m_params;
    Firebird::IAttachment *m_attachment = nullptr;
    quint64 m_generation = 0;
    std::vector<TfyTransaction *> m_transactions; // rolled back before the attachment goes
    QHash<QString, TfyProcedureInfo> m_procedures;
    QString m_linkName; // hard link through which a file with ':' in its path is attached
};
