/*
 * Prepares a database test for windows: registers the window language variable when absent, loads
 * settings under a fixed root, and sends every program message to a handler that records its text
 * and default button. Answers come first from the answers queue, front first, then from the
 * virtual unqueuedAnswer. TearDown restores the previous handler before the database goes.
 */
#include "fy_DialogTest.h"

#include "core/fy_AppMsg.h"
#include "db/fy_GlobalVars.h"
#include "settings/fy_Config.h"

void DialogTest::SetUp()
{
    DatabaseTest::SetUp();
    // The variable starts at -1 and is added only when the name list lacks it.
    if (!GlobalVarNames().NameExists(GUILANG_ID))
        GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
    Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
    Config().LoadSettings(QStringLiteral("2.0"));
    m_previous = SetProgramMessageHandler(
        [this](const QString &text, TMsgDlgType, TfyMsgDlgButtons, TfyMsgDlgBtn defaultButton, int) {
            shown << text;
            defaults.push_back(defaultButton);
            if (answers.empty())
                return unqueuedAnswer(text);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
}

void DialogTest::TearDown()
{
    // Restored before the base tears the database down.
    SetProgramMessageHandler(m_previous);
    DatabaseTest::TearDown();
}

int DialogTest::unqueuedAnswer(const QString &) const
{
    return mrOk;
}
