#include "dm_Update.h"

#include "db/dm_FinnDB.h"

QString TfyDatabaseVersion::versionText() const
{
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

QString TfyDatabaseVersion::statusText() const
{
    return QStringLiteral("%1.%2 ( %3 )").arg(major).arg(minor).arg(title);
}

TfyVersionOrder CompareDatabaseVersion(const QString &databaseVersion, const QString &programVersion)
{
    const int order = databaseVersion.compare(programVersion, Qt::CaseInsensitive);
    return order == 0 ? TfyVersionOrder::Same : order > 0 ? TfyVersionOrder::Newer : TfyVersionOrder::Older;
}

TdmUpdate::TdmUpdate(TdmFinnDB &finnDB, QObject *parent)
    : QObject(parent)
    , trUpdate(finnDB.dbFinn, QStringLiteral("trUpdate"))
    , m_finnDB(finnDB)
{
    setObjectName(QStringLiteral("dmUpdate"));
}

TfyDatabaseVersion TdmUpdate::GetDatabaseVersion()
{
    TfyQuery qry(m_finnDB.dbFinn, m_finnDB.trFinn);
    qry.setSql(QStringLiteral("select * from finndbinfo"));
    qry.open();
    TfyDatabaseVersion version;
    if (!qry.eof()) {
        version.major = qry.field(QStringLiteral("MAX_VERSION")).toInt();
        version.minor = qry.field(QStringLiteral("MIN_VERSION")).toInt();
        version.title = qry.field(QStringLiteral("TITLE")).toString();
    }
    return version;
}

bool TdmUpdate::RunUpdateScript(const QString &script)
{
    TfyScript runner(m_finnDB.dbFinn, trUpdate);
    runner.setText(script);
    trUpdate.start();
    try {
        runner.execute(); // validates first; rolls back on the first error
        trUpdate.commit();
    } catch (const TfyError &) {
        trUpdate.rollback();
        return false;
    }
    return true;
}
