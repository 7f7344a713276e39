/*
 * Tests TQryPool, which hands out TfyLayerQuery objects for SQL texts over the transaction it is
 * given. Each test starts with table TT_POOL holding rows 1 and 2 and a pool bound to the fixture
 * transaction. Teardown sets the cache count back to zero before the base class teardown runs. The
 * tests cover row counting and the ChildCount and ROOT_CHILDCOUNT columns, filling and trimming to
 * the cache count, queries kept by a holder, matching texts line by line, and errors on bad SQL or
 * a missing connection.
 */
#include "db/fy_DbError.h"
#include "db/fy_Transaction.h"
#include "fy_TestDatabase.h"
#include "trees/fy_QryPool.h"

namespace {

// The text spans two lines so that MatchesTextsLineByLine can compare it with a CRLF copy and with
// a one-line copy; the constant columns 2 and 7 are what childCount and rootChildCount are checked
// against.
const QString kSql = QStringLiteral("select ID, 2 as ChildCount, 7 as ROOT_CHILDCOUNT\n"
                                    "  from TT_POOL order by ID");

class QryPoolTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        runScript(QStringLiteral("create table TT_POOL (ID integer not null primary key);\n"
                                 "commit;\n"
                                 "insert into TT_POOL values (1);\n"
                                 "insert into TT_POOL values (2);\n"));
        // The pool takes its connection from this transaction, as
        // TakesTheConnectionOfItsTransaction checks.
        pool.SetTR(tr.get());
    }

    void TearDown() override
    {
        // The pool is cut back first, and the base teardown comes after it.
        pool.SetCacheCount(0);
        DatabaseTest::TearDown();
    }

    TQryPool pool;
};

TEST_F(QryPoolTest, TakesTheConnectionOfItsTransaction)
{
    EXPECT_EQ(pool.DB(), connection.get());
    EXPECT_EQ(pool.TR(), tr.get());
}

TEST_F(QryPoolTest, LayerQueryCountsRowsAndReadsTheEstimates)
{
    TfyLayerQuery *query = pool.GetQry(kSql);
    query->execute();
    // recordCount counts the rows fetched so far: it is 1 right after execute, 2 after the one
    // next, and it stays 2 once next has run off the end.
    EXPECT_EQ(query->recordCount(), 1);
    EXPECT_EQ(query->childCount(), 2);
    EXPECT_EQ(query->rootChildCount(), 7);
    EXPECT_TRUE(query->next());
    EXPECT_EQ(query->recordCount(), 2);
    EXPECT_FALSE(query->next());
    EXPECT_TRUE(query->eof());
    EXPECT_EQ(query->recordCount(), 2); // the end is no row
    EXPECT_EQ(query->childCount(), 0);  // nor has it columns
    query->close();
    // Closing gives the query back to the pool, so it is no longer in use.
    EXPECT_FALSE(query->inUse());
}

TEST_F(QryPoolTest, FillsAndTrimsToTheCacheCount)
{
    pool.SetCacheCount(3);
    pool.EnsureCache(kSql);
    // EnsureCache fills the pool up to the cache count with queries for the text, 3 here.
    EXPECT_EQ(pool.Count(), 3);

    // Two open queries with the same text are two queries; a third request adds a fourth.
    TfyLayerQuery *a = pool.GetQry(kSql);
    a->execute();
    TfyLayerQuery *b = pool.GetQry(kSql);
    b->execute();
    EXPECT_NE(a, b);
    TfyLayerQuery *c = pool.GetQry(kSql);
    c->execute();
    TfyLayerQuery *d = pool.GetQry(kSql);
    d->execute();
    // a, b and c reuse the three cached queries, and d, asked for while all three are open, is
    // added as the fourth.
    EXPECT_EQ(pool.Count(), 4);

    // Open queries are never trimmed; closed ones go until the cache count remains.
    pool.SetCacheCount(1);
    pool.EnsureCache(kSql);
    // With all four open, nothing is removed, even though the cache count is now 1.
    EXPECT_EQ(pool.Count(), 4);
    a->close();
    b->close();
    c->close();
    pool.EnsureCache(kSql);
    // The closed a, b and c go, and d, still open, is the only one left, at index 0.
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Query(0), d);
}

TEST_F(QryPoolTest, HeldQueriesAreNeitherHandedOutNorTrimmed)
{
    // A query whose cursor a commit closed still belongs to its layer.
    TfyLayerQuery *held = pool.GetQry(kSql);
    // holder 42 claims the query without executing it, and HeldBy finds the query again by that
    // number.
    held->setHolder(42);
    EXPECT_EQ(pool.HeldBy(42), held);
    TfyLayerQuery *other = pool.GetQry(kSql);
    EXPECT_NE(other, held);
    pool.EnsureCache(kSql);
    // Trimming removes other, which was never opened, and keeps held, so one query is left.
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Query(0), held);
}

TEST_F(QryPoolTest, MatchesTextsLineByLine)
{
    pool.SetCacheCount(1);
    pool.EnsureCache(kSql);
    TfyLayerQuery *cached = pool.Query(0);
    QString crlf = kSql;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // Replacing every \n with \r\n still finds the cached query, so line ends alone do not make
    // two texts differ.
    EXPECT_EQ(pool.GetQry(crlf), cached);
    const QString otherText =
        QStringLiteral("select ID, 2 as ChildCount, 7 as ROOT_CHILDCOUNT from TT_POOL order by ID");
    // The same words on one line get a new query, which brings the count to 2.
    EXPECT_NE(pool.GetQry(otherText), cached); // one line is not two
    EXPECT_EQ(pool.Count(), 2);
}

TEST_F(QryPoolTest, BadSqlRaisesAndAddsNothing)
{
    // GetQry with a column that does not exist throws TfyDbError and keeps no query.
    EXPECT_THROW(pool.GetQry(QStringLiteral("select NOPE from TT_POOL")), TfyDbError);
    EXPECT_EQ(pool.Count(), 0);
    TQryPool unconnected;
    // A pool that was never given a transaction throws TfyError.
    EXPECT_THROW(unconnected.GetQry(kSql), TfyError);
}

} // namespace
