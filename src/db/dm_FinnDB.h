#pragma once

#include "fy_Connection.h"
#include "fy_Query.h"
#include "fy_Transaction.h"
#include "texts/fy_ProgramTextList.h"

#include <QObject>

#include <functional>
#include <optional>

/// The database session: the one connection dbFinn with its default transaction trFinn, and the
/// connection's context variables that triggers and procedures read. Every data module borrows
/// dbFinn; this module outlives them all.
class TdmFinnDB : public QObject
{
    Q_OBJECT

public:
    /// Sets the database; does not connect.
    explicit TdmFinnDB(TfyConnectionParams params, QObject *parent = nullptr);
    ~TdmFinnDB() override;

    /// Connects and starts trFinn.
    void Connect();
    /// Sets a context variable of the namespace USER_SESSION in trFinn, which stays open.
    void SetSessionVariable(const QString &name, const QString &value);
    /// The session variable as the database sees it (for checks and tests).
    QString SessionVariable(const QString &name);

    /// Creates and registers GUILANG_ID (-1 at first). A change reloads the program texts, stores
    /// the keeper's choice through storeSetting (the setting "GUILANG_ID"), lets applyLocale
    /// switch numbers, dates and Qt's own texts, and posts FYM_GUI_LANGUAGE_CHANGED.
    void RegisterLanguageValue(std::function<void(int language)> storeSetting,
                               std::function<void(int language)> applyLocale = {});
    int GetLanguage() const;
    /// Sets GUILANG_ID. A language other than German whose records the pack lacks or holds
    /// damaged is refused: German is set instead, the stored choice stays, and a message says why.
    void SetLanguage(int language);
    /// Whether the pack holds the language's records whole.
    bool LanguageAvailable(int language) const { return !languageProblem(language).has_value(); }
    /// Reads the program texts of the language from the language pack; numbers the language
    /// lacks keep their German text. A missing pack is shown and ends the application, as does
    /// a damaged German record; the texts keep what they had. False in both cases.
    bool LoadProgramTexts(int language);
    const TfyProgramTextList &ProgramTexts() const { return m_texts; }

    TfyConnection dbFinn;
    TfyTransaction trFinn;
    TfyQuery sqlSetUserEnv;

private:
    /// Why the pack cannot serve the language: the damage, or an empty text when its records are
    /// missing. Nothing when it can, and when the pack itself is missing, which loading the texts
    /// reports.
    std::optional<QString> languageProblem(int language) const;

    TfyProgramTextList m_texts;
    bool m_keepStoredChoice = false;
};
