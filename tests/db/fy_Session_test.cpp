/*
 * Tests session-wide parts of the program. These are the global-variable registry and its change
 * messages, the application message queue, and context variables set through TdmFinnDB. They also
 * cover how TfyConnection opens, recognises local paths, lets go of the file on disconnect and
 * reconnects, and how large the embedded page cache is. Application messages are posted, so the
 * tests call QCoreApplication::processEvents before looking at what a MessageLog received.
 * FY_HOLDDB names a helper program that opens the database file. The tests wait for its first
 * output, then close its standard input and wait for it to finish.
 */
#include "core/fy_AppMsg.h"
#include "db/dm_FinnDB.h"
#include "db/fy_DbError.h"
#include "db/fy_GlobalVars.h"
#include "db/fy_Query.h"
#include "fy_TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <tuple>
#include <vector>

namespace {
using Message = std::tuple<TfyAppMsg, int, int>;

/// Collects the application messages delivered while it lives.
struct MessageLog
{
    MessageLog()
    {
        QObject::connect(
            &events, &TfyApplicationEvents::OnAppMsg, &events, [this](TfyAppMsg m, int w, int l) {
                received.emplace_back(m, w, l);
            });
    }
    TfyApplicationEvents events;
    std::vector<Message> received;
};
} // namespace

TEST(GlobalValues, WritePostsOldAndNewOnlyOnChange)
{
    std::vector<std::pair<int, int>> handled;
    GlobalVarNames().Add(
        std::make_unique<TIntGlobalVar>(QStringLiteral("TEST_ID"), -1, FYM_TANK_SWITCHED, [&](int o, int n) {
            handled.emplace_back(o, n);
        }));
    MessageLog log;
    // Lookups ignore case: test_id, Test_Id and TEST_ID name the same variable.
    EXPECT_TRUE(GlobalVarNames().NameExists(QStringLiteral("test_id")));
    EXPECT_TRUE(GlobalVarNames().SetValueByName(QStringLiteral("Test_Id"), 5));
    // Setting the value it already has still returns true, but posts nothing and does not call the
    // handler.
    EXPECT_TRUE(GlobalVarNames().SetValueByName(QStringLiteral("TEST_ID"), 5)); // unchanged: nothing
    EXPECT_TRUE(GlobalVarNames().SetValueByName(QStringLiteral("TEST_ID"), 7));
    EXPECT_EQ(GlobalVarNames().GetIdByName(QStringLiteral("test_id")), 7);
    // Nothing is delivered before the event loop runs.
    EXPECT_TRUE(log.received.empty()); // posted, not sent
    QCoreApplication::processEvents();
    // Only the two real changes arrived, -1 to 5 and 5 to 7, as message words and as handler
    // arguments alike.
    EXPECT_EQ(log.received, (std::vector<Message>{{FYM_TANK_SWITCHED, -1, 5}, {FYM_TANK_SWITCHED, 5, 7}}));
    EXPECT_EQ(handled, (std::vector<std::pair<int, int>>{{-1, 5}, {5, 7}}));

    // For an unknown name, SetValueByName returns false and GetIdByName throws a TfyError with the
    // text below.
    EXPECT_FALSE(GlobalVarNames().SetValueByName(QStringLiteral("NO_SUCH"), 1));
    try {
        GlobalVarNames().GetIdByName(QStringLiteral("NO_SUCH"));
        ADD_FAILURE() << "no error";
    } catch (const TfyError &e) {
        EXPECT_EQ(e.text(),
                  QStringLiteral("Fehler in \"TzGlobalVarNames.GetIdByName(NO_SUCH)\" nicht gefunden."));
    }
    // Removed again, because the registry is global and would still hold TEST_ID in later tests.
    GlobalVarNames().Remove(QStringLiteral("TEST_ID"));
    EXPECT_FALSE(GlobalVarNames().NameExists(QStringLiteral("TEST_ID")));
}

TEST(AppMessages, DeliveredInOrderToEveryReceiverAndZeroDropped)
{
    MessageLog a;
    auto b = std::make_unique<MessageLog>();
    // FYM_NOOPERATION is not delivered; the other two reach both logs in the order they were
    // posted.
    PostAppMsg(FYM_NOOPERATION, 1, 1);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    PostAppMsg(FYM_EVENT_CHANGED, 6, 0);
    QCoreApplication::processEvents();
    const std::vector<Message> expected{{FYM_TANK_CHANGED, 0, 0}, {FYM_EVENT_CHANGED, 6, 0}};
    EXPECT_EQ(a.received, expected);
    EXPECT_EQ(b->received, expected);
    // A receiver that is gone when the message arrives is skipped.
    PostAppMsg(FYM_OPTIONS_CHANGED, 0, 0);
    // b is destroyed after the post but before delivery, so only a receives the message.
    b.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(a.received.back(), Message(FYM_OPTIONS_CHANGED, 0, 0));
}

TEST(Session, ContextVariablesReachTheDatabase)
{
    TfyTestDatabase db;
    TdmFinnDB dm(db.params());
    dm.Connect();
    // Connect leaves trFinn active, and setting variables keeps it so.
    EXPECT_TRUE(dm.trFinn.active());
    dm.SetSessionVariable(QStringLiteral("InsertMasterData"), QStringLiteral("0"));
    // Each value is read back from the session after it is set, including the overwrite from "0"
    // to "1".
    EXPECT_EQ(dm.SessionVariable(QStringLiteral("InsertMasterData")), QStringLiteral("0"));
    dm.SetSessionVariable(QStringLiteral("InsertMasterData"), QStringLiteral("1"));
    EXPECT_EQ(dm.SessionVariable(QStringLiteral("InsertMasterData")), QStringLiteral("1"));
    EXPECT_TRUE(dm.trFinn.active());
}

TEST(Connection, OpenFailuresNameTheFile)
{
    TfyTestDatabase db;
    // For each failure, the thrown text must contain the path and the connection must not count as
    // connected.
    auto expectFailure = [](const QString &path, const char *what) {
        SCOPED_TRACE(what);
        TfyConnectionParams params;
        params.database = path;
        TfyConnection connection(params);
        try {
            connection.connect();
            ADD_FAILURE() << "opened";
        } catch (const TfyError &e) {
            EXPECT_TRUE(e.text().contains(path)) << e.text().toStdString();
        }
        EXPECT_FALSE(connection.connected());
    };
    expectFailure(db.tempFolder() + QStringLiteral("/missing.fdb"), "missing");

    const QString junk = db.tempFolder() + QStringLiteral("/junk.fdb");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 20000 'x' bytes, a file that exists but is no database.
    file.write(QByteArray(20000, 'x'));
    file.close();
    expectFailure(junk, "not a database");

    QProcess holder;
    // While the helper has the file open, a connect from this process must fail.
    holder.start(QStringLiteral(FY_HOLDDB), {db.path()});
    ASSERT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
    expectFailure(db.path(), "in use by another process");
    // Closing its input lets the helper end, and the file opens again afterwards.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));

    // Once the other process is gone the file opens again.
    TfyConnection connection(db.params());
    EXPECT_NO_THROW(connection.connect());
}

TEST(Connection, OnlyHostColonSlashNamesAServer)
{
    TfyTestDatabase db;
    // A real file whose name contains a colon, which must still count as local.
    const QString existing = db.tempFolder() + QStringLiteral("/on:disk");
    QFile(existing).open(QIODevice::WriteOnly);
    // Only a host, then ':' and then '/', names a server. "backup:2024.fdb" has no '/' after its
    // colon, "relative/a:b.fdb" has a '/' before it, and a bracketed IPv6 host such as "[::1]"
    // counts as a server.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("/var/db/FINNDB2.FDB"), true},
        {QStringLiteral("/home/k/Aquarium: Wohnzimmer/x.fdb"), true},
        {QStringLiteral("backup:2024.fdb"), true},
        {QStringLiteral("relative/a:b.fdb"), true},
        {QStringLiteral("server:/srv/finnory.fdb"), false},
        {QStringLiteral("server/3051:/srv/finnory.fdb"), false},
        {QStringLiteral("[::1]:/srv/finnory.fdb"), false},
        {existing, true},
    };
    for (const auto &[name, local] : cases)
        EXPECT_EQ(TfyConnection::IsLocalDatabase(name), local) << name.toStdString();
}

TEST(Connection, LocalFileWithColonInItsPathOpens)
{
    TfyTestDatabase db;
    const QString folder = db.tempFolder() + QStringLiteral("/Aquarium: Wohnzimmer");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Becken:1.fdb");
    // A copy of the test database under a folder and a file name that both contain colons.
    ASSERT_TRUE(QFile::copy(db.path(), file));
    TfyConnectionParams params = db.params();
    params.database = file;
    {
        TfyConnection connection(params);
        ASSERT_NO_THROW(connection.connect());
        TfyTransaction tr(connection);
        TfyQuery st(connection, tr);
        st.setSql(QStringLiteral("create table colon_probe (i integer)"));
        st.execute();
        tr.commit();
    }
    // What was written went into that very file.
    TfyConnection check(params);
    check.connect();
    TfyTransaction tr(check);
    TfyQuery q(check, tr);
    q.setSql(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'COLON_PROBE'"));
    q.open();
    EXPECT_EQ(q.field(0).toInt(), 1);
}

TEST(Connection, ProgramsStartedWhileConnectedDoNotKeepTheDatabase)
{
    TfyTestDatabase db;
    TfyConnection connection(db.params());
    connection.connect();
    // If the child kept the database open after the disconnect, the helper below could not get the
    // file.
    QProcess child; // outlives the connection, as a browser opened for a help page would
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
    connection.disconnect();

    QProcess holder; // another process can have the file now
    holder.start(QStringLiteral(FY_HOLDDB), {db.path()});
    EXPECT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
    holder.closeWriteChannel();
    holder.waitForFinished(30000);
    // sleep would run 30 seconds, so it is ended here.
    child.kill();
    child.waitForFinished();
}

TEST(Connection, ReconnectLeavesNothingStale)
{
    TfyTestDatabase db;
    TfyConnection connection(db.params());
    connection.connect();
    TfyTransaction tr(connection);
    TfyQuery q(connection, tr);
    q.setSql(QStringLiteral("select max_version from finndbinfo"));
    q.open();
    // The test database holds 2 in max_version.
    EXPECT_EQ(q.field(0).toInt(), 2);
    // Disconnecting with an open transaction and cursor rolls them back and really lets go.
    connection.disconnect();
    // The disconnect rolled back the open transaction, and the helper can then open the file.
    EXPECT_FALSE(tr.active());
    QProcess holder;
    holder.start(QStringLiteral(FY_HOLDDB), {db.path()});
    ASSERT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));

    connection.connect();
    // The same query object is opened on the new attachment and reads the same value.
    q.open(); // prepared on the old attachment: prepared again
    EXPECT_EQ(q.field(0).toInt(), 2);
}

// The embedded engine works inside the program: its page cache counts as the program's memory.
TEST(Connection, EmbeddedPageCacheStaysSmall)
{
    TfyTestDatabase db;
    TfyConnection connection(db.params());
    connection.connect();
    TfyTransaction tr(connection);
    TfyQuery q(connection, tr);
    q.setSql(QStringLiteral("select mon$page_buffers, mon$page_size from mon$database"));
    q.open();
    // Cache size is buffer count times page size, and must be more than 0 and at most 8 MiB.
    const qint64 cacheBytes = q.field(0).toLongLong() * q.field(1).toLongLong();
    EXPECT_GT(cacheBytes, 0);
    EXPECT_LE(cacheBytes, 8 * 1024 * 1024);
}
