#pragma once

#include "db/fy_Connection.h"
#include "db/fy_Script.h"
#include "db/fy_Transaction.h"

#include <QObject>
#include <QString>
#include <QStringList>

class TdmFinnDB;

/// Where and why an update script stopped.
struct TfyScriptFailure
{
    int line = 0;
    QString statement;
    QString message;
};

/// The database version as finndbinfo holds it.
struct TfyDatabaseVersion
{
    int major = 0;
    int minor = 0;
    QString title;

    QString versionText() const; // "2.0"
    QString statusText() const;  // "2.0 ( title )"
};

/// How a database version relates to the one the program expects; compared as text, character by
/// character without regard to case, so "10.0" counts as older than "2.0".
enum class TfyVersionOrder
{
    Same,
    Newer,
    Older
};
TfyVersionOrder CompareDatabaseVersion(const QString &databaseVersion, const QString &programVersion);

/// The maker's release key: update scripts must carry its signature unless the setting
/// "KeyUpdatePublicKey" names another key. Only the public half ever lives in the program.
inline constexpr char kReleaseUpdatePublicKey[] = "CSqY6lALuSYnlweQNlxHNarr6WYGdzrPmYS9ecKHDlw=";
inline constexpr char KeyUpdatePublicKey[] = "KeyUpdatePublicKey";
/// The key that update scripts are checked against.
QString ReadUpdatePublicKey();

/// Reads the database version and runs update scripts. Closing and reconnecting the one
/// connection belong here too, since the file can only be copied while nobody holds it open.
class TdmUpdate : public QObject
{
    Q_OBJECT

public:
    explicit TdmUpdate(TdmFinnDB &finnDB, QObject *parent = nullptr);
    ~TdmUpdate() override;

    /// The first row of finndbinfo, read on trFinn.
    TfyDatabaseVersion GetDatabaseVersion();
    /// Syntax check, then the whole script in trUpdate and a commit; any failure rolls back and
    /// gives false, with the statement and the server's words in failure. COMMIT inside the script
    /// commits what came before it, which is why the update keeps a backup.
    virtual bool RunUpdateScript(const QStringList &lines, TfyScriptFailure *failure = nullptr);

    /// The database file of the connection (a path, or "host:path" for a server).
    QString DatabaseFileName() const;
    /// How the connection reaches the database, credentials included (for the services manager).
    TfyConnectionParams DatabaseParams() const;
    /// Ends the open transactions and detaches, so that the file can be copied or replaced.
    void CloseDatabase();
    /// Attaches again and sets up the session as start-up does.
    virtual void ReconnectDatabase();

    TfyTransaction trUpdate;
    TfyScript isUpdateScript;

private:
    TdmFinnDB &m_finnDB;
};
