#include "dm_Update.h"

#include "db/dm_FinnDB.h"
#include "settings/fy_Config.h"
#include "texts/fy_ProgramTexts.h"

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

QString ReadUpdatePublicKey()
{
    // The default is not stored back: a later release with a new key must not meet the old one
    // in the settings file.
    const QString name = QString::fromLatin1(KeyUpdatePublicKey);
    if (!Config().Contains(name))
        return QString::fromLatin1(kReleaseUpdatePublicKey);
    return Config().ReadSetting(name, QString()).trimmed();
}

TdmUpdate::TdmUpdate(TdmFinnDB &finnDB, QObject *parent)
    : QObject(parent)
    , trUpdate(finnDB.dbFinn, QStringLiteral("trUpdate"))
    , isUpdateScript(finnDB.dbFinn, trUpdate)
    , m_finnDB(finnDB)
{
    setObjectName(QStringLiteral("dmUpdate"));
}

TdmUpdate::~TdmUpdate() = default;

TfyDatabaseVersion TdmUpdate::GetDatabaseVersion()
{
    TfyQuery qry(m_finnDB.dbFinn, m_finnDB.trFinn);
    qry.setSql(QStringLiteral("select * from finndbinfo"));
    try {
        qry.open();
    } catch (const TfyDbError &e) {
        // The first read of the keeper's data: a file whose header is whole but whose pages are
        // cut off or damaged fails here, after it has opened.
        throw TfyDbError(FormatProgramText(839, DatabaseFileName(), e.serverMessage()),
                         e.serverMessage(),
                         e.errorCode(),
                         e.sqlCode());
    }
    TfyDatabaseVersion version;
    if (!qry.eof()) {
        version.major = qry.fieldAsInt(QStringLiteral("MAX_VERSION"));
        version.minor = qry.fieldAsInt(QStringLiteral("MIN_VERSION"));
        version.title = qry.fieldAsString(QStringLiteral("TITLE"));
    }
    return version;
}

bool TdmUpdate::RunUpdateScript(const QStringList &lines, TfyScriptFailure *failure)
{
    isUpdateScript.setText(lines.join(QLatin1Char('\n')));
    trUpdate.start();
    try {
        isUpdateScript.execute(); // checks the whole script before the first statement runs
        trUpdate.commit();
    } catch (const TfyError &e) {
        if (failure) {
            failure->message = e.text();
            if (const auto *scriptError = dynamic_cast<const TfyScriptError *>(&e)) {
                failure->line = scriptError->line();
                failure->statement = scriptError->statement();
                failure->message = scriptError->serverMessage();
            }
        }
        try {
            trUpdate.rollback();
        } catch (const TfyError &) {
            // The transaction is gone either way; the caller restores the backup.
        }
        return false;
    }
    return true;
}

QString TdmUpdate::DatabaseFileName() const
{
    return m_finnDB.dbFinn.databaseName();
}

TfyConnectionParams TdmUpdate::DatabaseParams() const
{
    return m_finnDB.dbFinn.params();
}

void TdmUpdate::CloseDatabase()
{
    if (trUpdate.active())
        trUpdate.rollback();
    if (m_finnDB.trFinn.active())
        m_finnDB.trFinn.commit();
    // A prepared statement belongs to the attachment it was prepared on.
    m_finnDB.sqlSetUserEnv.unprepare();
    m_finnDB.dbFinn.disconnect();
}

void TdmUpdate::ReconnectDatabase()
{
    m_finnDB.Connect();
    m_finnDB.SetSessionVariable(QStringLiteral("InsertMasterData"), QStringLiteral("0"));
}
