#include "dm_FinnDB.h"

#include "core/fy_AppMsg.h"
#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "fy_GlobalVars.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"

#include <QFileInfo>

TdmFinnDB::TdmFinnDB(TfyConnectionParams params, QObject *parent)
    : QObject(parent)
    , dbFinn(std::move(params))
    , trFinn(dbFinn, QStringLiteral("trFinn"))
    , sqlSetUserEnv(dbFinn, trFinn, QStringLiteral("sqlSetUserEnv"))
{
    setObjectName(QStringLiteral("dmFinnDB"));
    sqlSetUserEnv.setSql(QStringLiteral("  select rdb$set_context('USER_SESSION', :name, :value)\n"
                                        "    from rdb$database"));
    RegisterProgramTextProviders(
        [this](int number) {
            return m_texts.text(number);
        },
        [this](int number, const QVariantList &args) {
            return m_texts.format(number, args);
        });
}

TdmFinnDB::~TdmFinnDB()
{
    UnregisterProgramTextProviders();
}

void TdmFinnDB::RegisterLanguageValue(std::function<void(int language)> storeSetting)
{
    GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(
        GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED, [this, storeSetting](int, int language) {
            if (storeSetting)
                storeSetting(language);
            LoadProgramTexts(language);
        }));
}

int TdmFinnDB::GetLanguage() const
{
    return GlobalVarNames().GetIdByName(GUILANG_ID);
}

void TdmFinnDB::SetLanguage(int language)
{
    GlobalVarNames().SetValueByName(GUILANG_ID, language);
}

bool TdmFinnDB::LoadProgramTexts(int)
{
    // One pack serves every language; the records read do not depend on it.
    const QString path = LanguagePackFile();
    try {
        if (m_texts.loadFromPack(path))
            return true;
        ShowProgramMessage(QStringLiteral("Finnory Systemfile ") + path
                               + QStringLiteral(" could not be opened"),
                           mtError,
                           {mbOK},
                           NotInList,
                           0);
    } catch (const TfyError &e) {
        ShowProgramMessage(QStringLiteral("Finnory Systemfile ") + path + QStringLiteral(": ") + e.text(),
                           mtError,
                           {mbOK},
                           NotInList,
                           0);
    }
    TerminateApplication();
    return false;
}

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
