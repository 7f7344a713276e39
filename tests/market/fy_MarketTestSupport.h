#pragma once

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_GlobalVars.h"
#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"
#include "market/dm_Market.h"
#include "texts/fy_ProgramTexts.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

/// Program texts read "T<n>" (formatted: "T<n>:arg|arg") so a test sees which text was used;
/// messages are recorded and answered from a queue (OK when it is empty).
class TMarketTexts
{
public:
    TMarketTexts()
    {
        m_previous = SetProgramMessageHandler(
            [this](const QString &text, TMsgDlgType, TfyMsgDlgButtons, TfyMsgDlgBtn defaultButton, int) {
                shown << text;
                defaults.push_back(defaultButton);
                if (answers.empty())
                    return int(mrOk);
                const int answer = answers.front();
                answers.pop_front();
                return answer;
            });
    }
    ~TMarketTexts() { SetProgramMessageHandler(m_previous); }
    TMarketTexts(const TMarketTexts &) = delete;
    TMarketTexts &operator=(const TMarketTexts &) = delete;

    QStringList shown;
    std::vector<TfyMsgDlgBtn> defaults;
    std::deque<int> answers;

private:
    TfyNumberedTexts m_texts;
    TfyMessageHandler m_previous;
};

/// A database copy with the market module, no translation and recorded messages.
class MarketTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!GlobalVarNames().NameExists(GUILANG_ID))
            GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
        texts = std::make_unique<TMarketTexts>();
        dm = std::make_unique<TdmMarket>(*connection);
    }
    void TearDown() override
    {
        QToolTip::hideText();
        dm.reset();
        texts.reset();
        DatabaseTest::TearDown();
    }

    int count(const QString &sql) { return scalar(sql).toInt(); }
    static QString balloon() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

    /// Runs work on the modal dialog of type T once it is shown.
    template <typename T> static void onModal(std::function<void(T *)> work)
    {
        QTimer::singleShot(0, qApp, [work] {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            work(dialog);
        });
    }

    std::unique_ptr<TMarketTexts> texts;
    std::unique_ptr<TdmMarket> dm;
};
