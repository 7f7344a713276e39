/*
 * Tests TfyRowStamp, which records rows by table and key on the test connection and reports
 * through ChangedSince whether they were changed or deleted since then. The fixture opens a second
 * connection to play another program, and otherRuns commits one statement on it. The first test
 * checks that only commits touching a watched row count, even when they write unchanged values.
 * The second test checks that the keys given at 81 and 82 leave the stamp empty. It also checks
 * that AskBeforeWritingOver calls the program message handler only once a watched row has changed,
 * and turns Yes, No and Cancel into Write, TakeTheirs and Stay.
 */
#include "core/fy_ProgramMessage.h"
#include "db/fy_Query.h"
#include "db/fy_RowStamp.h"
#include "fy_TestDatabase.h"
#include "texts/fy_ProgramTexts.h"

#include <gtest/gtest.h>

namespace {
class RowStampTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Both tables get keys 9001 and 9002, so the first test can watch 9001 and use 9002 as the
        // row next to it.
        runScript(QStringLiteral("insert into client (client_id, lastname) values (9001, 'Fink');"
                                 "insert into client (client_id, lastname) values (9002, 'Ahorn');"
                                 "insert into tanks (tank_id, title_id_txt) values (9001, 'Asien');"
                                 "insert into tanks (tank_id, title_id_txt) values (9002, 'Afrika');"));
        // What another program does: its own connection, committed.
        other = std::make_unique<TfyConnection>(db->params());
        // A separate attachment, so its commits reach the watched rows from outside the connection
        // the stamp reads with.
        other->connect();
    }
    void TearDown() override
    {
        // Released before the base teardown, so the second attachment is gone before the base
        // fixture cleans up.
        other.reset();
        DatabaseTest::TearDown();
    }
    void otherRuns(const QString &sql)
    {
        TfyTransaction t(*other);
        TfyQuery q(*other, t);
        q.setSql(sql);
        q.execute();
        // Only a committed change is expected to show, so the statement is committed before the
        // stamp is asked.
        t.commit();
    }
    std::unique_ptr<TfyConnection> other;
};
} // namespace

TEST_F(RowStampTest, SeesAChangeOrADeletionCommittedElsewhereOnlyInTheWatchedRow)
{
    struct Case
    {
        const char *what;
        const char *otherSql;
        bool changed;
    };
    const Case cases[] = {
        {"nothing happened", "update client set city = city where client_id = 0", false},
        {"another row changed", "update client set city = 'Ulm' where client_id = 9002", false},
        {"the row changed", "update client set city = 'Ulm' where client_id = 9001", true},
        {"the row written with its own values",
         "update client set lastname = lastname where client_id = 9001",
         true},
        {"the tank changed", "update tanks set tank_length = 90 where tank_id = 9001", true},
        {"the row deleted", "delete from client where client_id = 9001", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new stamp per case takes its baseline after the previous case's commit, so earlier
        // cases do not leak into later ones.
        TfyRowStamp stamp;
        stamp.Watch(*connection, "client", "client_id", 9001);
        // The list form takes column and value pairs; with both rows watched, a change to either
        // one makes ChangedSince true.
        stamp.Watch(*connection, "tanks", {{"tank_id", 9001}});
        // Straight after watching, before the other connection runs, nothing may count as changed.
        EXPECT_FALSE(stamp.ChangedSince());
        otherRuns(QString::fromLatin1(c.otherSql));
        EXPECT_EQ(stamp.ChangedSince(), c.changed);
    }
}

TEST_F(RowStampTest, NewRowsAreNotWatchedAndTheKeeperIsAskedOnlyAfterAChange)
{
    int asked = 0;
    int answer = mrYes;
    // The handler counts its calls and returns whatever answer holds; the previous handler is put
    // back at 97.
    const TfyMessageHandler previous =
        SetProgramMessageHandler([&](const QString &, TMsgDlgType, TfyMsgDlgButtons, TfyMsgDlgBtn, int) {
            ++asked;
            return answer;
        });
    TfyRowStamp stamp;
    stamp.Watch(*connection, "client", "client_id", 0);
    stamp.Watch(*connection, "client", {{"client_id", 9002}, {"client_id", -1}});
    EXPECT_TRUE(stamp.empty());
    // An empty stamp gives Write without calling the handler.
    EXPECT_EQ(AskBeforeWritingOver(stamp, QStringLiteral("neu")), TfyRowConflict::Write);

    stamp.Watch(*connection, "client", "client_id", 9002);
    // A watched row that no one has changed also gives Write, and asked stays 0.
    EXPECT_EQ(AskBeforeWritingOver(stamp, QStringLiteral("Ahorn")), TfyRowConflict::Write);
    EXPECT_EQ(asked, 0);
    otherRuns(QStringLiteral("update client set city = 'Ulm' where client_id = 9002"));
    const std::pair<int, TfyRowConflict> answers[] = {
        {mrYes, TfyRowConflict::Write}, {mrNo, TfyRowConflict::TakeTheirs}, {mrCancel, TfyRowConflict::Stay}};
    for (const auto &[given, expected] : answers) {
        answer = given;
        // The same stamp is asked three times, and each call asks again, so asked ends at 3 and
        // each answer maps to its result.
        EXPECT_EQ(AskBeforeWritingOver(stamp, QStringLiteral("Ahorn")), expected);
    }
    EXPECT_EQ(asked, 3);
    SetProgramMessageHandler(previous);
}
