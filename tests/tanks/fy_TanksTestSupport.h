#pragma once

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_GlobalVars.h"
#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"
#include "settings/fy_Config.h"
#include "tanks/dm_Statistic.h"
#include "tanks/dm_Tanks.h"
#include "texts/fy_ProgramTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <deque>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

/// A shown message, as the recorder saw it.
struct TShownMessage
{
    QString text;
    TMsgDlgType kind;
    TfyMsgDlgBtn defaultButton;
};

/// Program texts read "T<n>" (formatted: "T<n>:arg|arg"), so a test sees which text was used with
/// which arguments; messages are recorded and answered from a queue (OK when it is empty).
class TTextsAndMessages
{
public:
    TTextsAndMessages()
    {
        m_previous = SetProgramMessageHandler(
            [this](const QString &text, TMsgDlgType kind, TfyMsgDlgButtons, TfyMsgDlgBtn defaultButton, int) {
                shown.push_back({text, kind, defaultButton});
                if (answers.empty())
                    return int(mrOk);
                const int answer = answers.front();
                answers.pop_front();
                return answer;
            });
    }
    ~TTextsAndMessages() { SetProgramMessageHandler(m_previous); }
    TTextsAndMessages(const TTextsAndMessages &) = delete;
    TTextsAndMessages &operator=(const TTextsAndMessages &) = delete;

    QStringList texts() const
    {
        QStringList list;
        for (const TShownMessage &m : shown)
            list << m.text;
        return list;
    }

    std::vector<TShownMessage> shown;
    std::deque<int> answers;

private:
    TfyNumberedTexts m_texts;
    TfyMessageHandler m_previous;
};

/// Counts the application messages that arrive.
class TAppMsgRecorder : public QObject
{
public:
    TAppMsgRecorder()
    {
        connect(&m_events, &TfyApplicationEvents::OnAppMsg, this, [this](TfyAppMsg m, int w, int l) {
            received.push_back({m, w, l});
        });
    }
    struct TMsg
    {
        TfyAppMsg message;
        int wParm;
        int lParm;
        bool operator==(const TMsg &) const = default;
    };
    /// Lets posted messages arrive and returns those of one kind.
    std::vector<TMsg> of(TfyAppMsg message)
    {
        QCoreApplication::processEvents();
        std::vector<TMsg> found;
        for (const TMsg &m : received)
            if (m.message == message)
                found.push_back(m);
        return found;
    }

    std::vector<TMsg> received;

private:
    TfyApplicationEvents m_events;
};

/// A database copy with the tank module, the statistics module, fresh global values (no
/// translation, no current tank) and a loaded settings list.
class TanksTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!GlobalVarNames().NameExists(GUILANG_ID))
            GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
        GlobalVarNames().Remove(TANK_ID);
        TdmTanks::RegisterTankIdVariable();
        Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        Config().LoadSettings(QStringLiteral("2.0"));
        QCoreApplication::processEvents(); // nothing of an earlier test arrives late
        texts = std::make_unique<TTextsAndMessages>();
        tanks = std::make_unique<TdmTanks>(*connection);
        statistic = std::make_unique<TdmStatistic>(*connection);
    }
    void TearDown() override
    {
        statistic.reset();
        tanks.reset();
        texts.reset();
        GlobalVarNames().Remove(TANK_ID);
        DatabaseTest::TearDown();
    }

    /// A committed tank.
    int newTank(const QString &title, int length = 60, int width = 30, int height = 35, int type = 1)
    {
        TfyTransactionGuard guard(tanks->trTank);
        const int id = tanks->NewTank(title, QString(), tanks->trTank, height, width, length, type);
        guard.commit();
        return id;
    }

    int count(const QString &sql) { return scalar(sql).toInt(); }

    std::unique_ptr<TTextsAndMessages> texts;
    std::unique_ptr<TdmTanks> tanks;
    std::unique_ptr<TdmStatistic> statistic;
};
