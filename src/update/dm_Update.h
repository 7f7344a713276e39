#pragma once

#include "db/fy_Script.h"
#include "db/fy_Transaction.h"

#include <QObject>
#include <QString>
#include <QStringList>

class TdmFinnDB;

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

/// Reads the database version and runs update scripts.
class TdmUpdate : public QObject
{
    Q_OBJECT

public:
    explicit TdmUpdate(TdmFinnDB &finnDB, QObject *parent = nullptr);

    /// The first row of finndbinfo, read on trFinn.
    TfyDatabaseVersion GetDatabaseVersion();
    /// Syntax check, then the whole script in trUpdate; any failure rolls back and gives false.
    bool RunUpdateScript(const QString &script);

    TfyTransaction trUpdate;

private:
    TdmFinnDB &m_finnDB;
};
