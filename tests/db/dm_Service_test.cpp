/*
 * Tests the service module's recalculation of index statistics on a table with one mixed-case
 * index and two rows. MessageRecorder replaces the program's message handler for its lifetime,
 * answering every dialog with a fixed button and logging each text and kind. Texts makes program
 * text n read "Tn", so the tests can check which messages appeared in which order. A confirmed run
 * recalculates and reports; an aborted one stops after the question.
 */
#include "core/fy_ProgramMessage.h"
#include "db/dm_Service.h"
#include "fy_TestDatabase.h"
#include "texts/fy_ProgramTexts.h"

#include <vector>

namespace {
/// Answers every message with a fixed result and remembers what was asked.
struct MessageRecorder
{
    // Installs the recording handler and keeps the one it replaces, which the destructor puts
    // back. The buttons, default and remaining argument are ignored.
    explicit MessageRecorder(int answer)
    {
        previous = SetProgramMessageHandler(
            [this, answer](const QString &text, TMsgDlgType kind, TfyMsgDlgButtons, TfyMsgDlgBtn, int) {
                shown.emplace_back(text, kind);
                return answer;
            });
    }
    ~MessageRecorder() { SetProgramMessageHandler(previous); }
    TfyMessageHandler previous;
    std::vector<std::pair<QString, TMsgDlgType>> shown;
};

struct Texts
{
    Texts()
    {
        RegisterProgramTextProviders(
            [](int n) {
                return QStringLiteral("T%1").arg(n);
            },
            [](int n, const QVariantList &) {
                return QStringLiteral("T%1").arg(n);
            });
    }
    ~Texts() { UnregisterProgramTextProviders(); }
};
} // namespace

class ServiceTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A mixed-case name can only be reached quoted.
        runScript(QStringLiteral("create table fish (id integer not null primary key, name varchar(20));\n"
                                 "create index \"Fish name\" on fish (name);\ncommit;\n"
                                 "insert into fish values (1, 'a');\ninsert into fish values (2, 'b');\n"));
    }

    // Reads the stored selectivity of an index by its exact name. It is 0 before any
    // recalculation, and 1/2 = 0.5 for two distinct keys.
    double statistics(const char *index)
    {
        return scalar(QStringLiteral("select rdb$statistics from rdb$indices where rdb$index_name = '%1'")
                          .arg(QLatin1String(index)))
            .toDouble();
    }
};

TEST_F(ServiceTest, ConfirmedRecalculationRenewsEveryIndex)
{
    Texts texts;
    MessageRecorder messages(mrOk);
    // A fresh index has statistics 0, so any change proves the recalculation ran.
    ASSERT_EQ(statistics("Fish name"), 0.0);
    TdmService dm(*connection);
    dm.ConfirmAndRecalculate();
    EXPECT_DOUBLE_EQ(statistics("Fish name"), 0.5); // two distinct keys
    EXPECT_GT(statistics("RDB$INDEX_0"), 0.0);      // system indexes as well
    // Exactly two dialogs appear: the confirmation, answered with mrOk, then the information after
    // the work.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0], std::make_pair(QStringLiteral("T192"), mtConfirmation));
    EXPECT_EQ(messages.shown[1], std::make_pair(QStringLiteral("T181"), mtInformation));
    // The recalculation's transaction must be ended, not left open.
    EXPECT_FALSE(dm.trCalcIndexes.active());
}

TEST_F(ServiceTest, AbortedConfirmationChangesNothing)
{
    Texts texts;
    MessageRecorder messages(mrAbort);
    TdmService dm(*connection);
    dm.ConfirmAndRecalculate();
    EXPECT_EQ(statistics("Fish name"), 0.0);
    // Answering the confirmation with mrAbort shows no further message.
    EXPECT_EQ(messages.shown.size(), 1u);
}
