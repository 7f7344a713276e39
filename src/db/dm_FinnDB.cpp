#include "dm_FinnDB.h"

TdmFinnDB::TdmFinnDB(TfyConnectionParams params, QObject *parent)
    : QObject(parent)
    , dbFinn(std::move(params))
    , trFinn(dbFinn, QStringLiteral("trFinn"))
    , sqlSetUserEnv(dbFinn, trFinn, QStringLiteral("sqlSetUserEnv"))
{
    setObjectName(QStringLiteral("dmFinnDB"));
    sqlSetUserEnv.setSql(QStringLiteral("  select rdb$set_context('USER_SESSION', :name, :value)\n"
                                        "    from rdb$database"));
}

TdmFinnDB::~TdmFinnDB() = default;

void TdmFinnDB::Connect()
{
    dbFinn.connect();
    trFinn.start();
}

void TdmFinnDB::SetSessionVariable(const QString &name, const QString &value)
{
    trFinn.start();
    sqlSetUserEnv.setParam(QStringLiteral("name"), name);
    sqlSetUserEnv.setParam(QStringLiteral("value"), value);
    sqlSetUserEnv.open();
    sqlSetUserEnv.close();
}

QString TdmFinnDB::SessionVariable(const QString &name)
{
    TfyQuery qry(dbFinn, trFinn);
    qry.setSql(QStringLiteral("select rdb$get_context('USER_SESSION', :name) as val from rdb$database"));
    qry.setParam(QStringLiteral("name"), name);
    qry.open();
    return qry.field(0).toString();
}
