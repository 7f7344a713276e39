/*
 * Holds the database session (connection, default transaction, and a statement that sets
 * USER_SESSION context variables) and, while it lives, serves as the source of every program text.
 * A language change goes through the global variable GUILANG_ID, whose callback stores the choice,
 * reloads the texts and applies the locale. SetLanguage checks the language pack before it sets
 * the variable and falls back to German when the pack cannot serve the language. LoadProgramTexts
 * replaces the text list only after a successful read and ends the application when the pack
 * cannot be read.
 */
#include "dm_FinnDB.h"

#include "core/fy_AppMsg.h"
#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "fy_GlobalVars.h"
#include "texts/fy_LanguagePack.h"
#include "texts/fy_Languages.h"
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
    // The providers capture this, so they must be unregistered in the destructor before m_texts is
    // destroyed.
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

void TdmFinnDB::RegisterLanguageValue(std::function<void(int language)> storeSetting,
                                      std::function<void(int language)> applyLocale)
{
    GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(
        GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED, [this, storeSetting, applyLocale](int, int language) {
            // m_keepStoredChoice is set only while SetLanguage forces German, so a refused choice
            // stays stored for when the pack is mended.
            if (storeSetting && !m_keepStoredChoice)
                storeSetting(language);
            LoadProgramTexts(language);
            if (applyLocale)
                applyLocale(language);
        }));
}

int TdmFinnDB::GetLanguage() const
{
    return GlobalVarNames().GetIdByName(GUILANG_ID);
}

void TdmFinnDB::SetLanguage(int language)
{
    const std::optional<QString> problem = languageProblem(language);
    if (!problem) {
        GlobalVarNames().SetValueByName(GUILANG_ID, language);
        return;
    }
    // German first, so that the message can be read; the keeper's choice is kept for a mended pack.
    m_keepStoredChoice = true;
    GlobalVarNames().SetValueByName(GUILANG_ID, kLanguageGerman);
    // Cleared at once, so later changes store their choice again.
    m_keepStoredChoice = false;
    // No message once the application is ending, as it is when loading the German texts has
    // failed.
    if (!ApplicationTerminated())
        ShowProgramMessage(
            FormatProgramText(1112, LanguagePackFile(), problem->isEmpty() ? GetProgramText(1113) : *problem),
            mtWarning,
            {mbOK},
            NotInList,
            0);
}

std::optional<QString> TdmFinnDB::languageProblem(int language) const
{
    // German and unknown numbers always pass, because loading maps unknown numbers to German.
    if (!IsLanguage(language) || language == kLanguageGerman)
        return std::nullopt;
    const TfyLanguagePack pack(LanguagePackFile());
    if (!pack.exists())
        return std::nullopt;
    try {
        // Both record kinds (program texts and GUI translations) must be present; a missing kind
        // gives an empty problem text.
        if (!pack.hasRecords(kProgramTextKind, language) || !pack.hasRecords(kGuiTransKind, language))
            return QString();
    } catch (const TfyError &e) {
        return e.text();
    }
    return std::nullopt;
}

bool TdmFinnDB::LoadProgramTexts(int language)
{
    const QString path = LanguagePackFile();
    // The start value -1, or any other number that is not a language, loads German.
    const int wanted = IsLanguage(language) ? language : kLanguageGerman;
    try {
        TfyProgramTextList texts;
        if (texts.loadFromPack(path, wanted)) {
            if (wanted != kLanguageGerman) {
                TfyProgramTextList german;
                // The German result is not checked; if it fails, the gaps simply stay empty.
                german.loadFromPack(path, kLanguageGerman);
                // A list that lacks, for example, number 1112 takes the German text for it.
                texts.fillGapsFrom(german);
            }
            m_texts = std::move(texts);
            return true;
        }
        // The text is written out literally because there may be no program texts to format it
        // from.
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
    // Both failure paths end here; m_texts still holds what it had before.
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
    // The select runs only for its side effect; the context variable belongs to the attachment's
    // session.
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
