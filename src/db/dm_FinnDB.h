#pragma once

#include "fy_Connection.h"
#include "fy_Query.h"
#include "fy_Transaction.h"
#include "texts/fy_ProgramTextList.h"

#include <QObject>

#include <functional>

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

    /// Creates and registers GUILANG_ID (-1 at first). A change stores the new value through
    /// storeSetting (the setting "GUILANG_ID"), reloads the program texts and posts
    /// FYM_GUI_LANGUAGE_CHANGED.
    void RegisterLanguageValue(std::function<void(int language)> storeSetting);
    int GetLanguage() const;
    void SetLanguage(int language);
    /// Reads the program texts from the language pack. A missing pack is shown and ends the
    /// application, as does a damaged one; the texts keep what they had. False in both cases.
    bool LoadProgramTexts(int language);
    const TfyProgramTextList &ProgramTexts() const { return m_texts; }

    TfyConnection dbFinn;
    TfyTransaction trFinn;
    TfyQuery sqlSetUserEnv;

private:
    TfyProgramTextList m_texts;
};
