/*
 * Tests the plain query and stored procedure classes against a scratch schema. The schema has a
 * table covering the column types, parent and child tables with named primary-key, unique,
 * foreign-key and unique-index constraints, one exception and three procedures. RewriteNamedParams
 * is tested alone: it turns each :name outside string literals, quoted identifiers and comments
 * into ?, and collects one upper-case name per place. The database tests cover binding by name,
 * type round trips, typed reads, refused values, column lookup by name, error recognition by
 * constraint or exception name, procedure parameters, lock conflicts mapped to a program text, and
 * the ways transactions end.
 */
#include "db/fy_DbError.h"
#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "fy_TestDatabase.h"
#include "texts/fy_ProgramTexts.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

TEST(RewriteNamedParams, NamesOutsideLiteralsAndComments)
{
    struct Case
    {
        const char *sql;
        const char *rewritten;
        QStringList names;
    };
    // ":a, :b, :a" gives three ? and the names A, B, A, one per place. In "it''s :x" the doubled
    // quote keeps the literal open. "-- :y" runs to the line end. ":1" stays as written and is not
    // collected.
    const Case cases[] = {
        {"select :a, :b, :a from t", "select ?, ?, ? from t", {"A", "B", "A"}},
        {"select ':x', \":y\" from t where c = :Name_1",
         "select ':x', \":y\" from t where c = ?",
         {"NAME_1"}},
        {"select 'it''s :x' from t -- :y\nwhere a = :z",
         "select 'it''s :x' from t -- :y\nwhere a = ?",
         {"Z"}},
        {"select /* :a */ 1 from t where b=:b", "select /* :a */ 1 from t where b=?", {"B"}},
        {"select 1 from t where a = :1", "select 1 from t where a = :1", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        QStringList names;
        EXPECT_EQ(RewriteNamedParams(QString::fromUtf8(c.sql), &names), QString::fromUtf8(c.rewritten));
        EXPECT_EQ(names, c.names);
    }
}

class QueryTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        runScript(QStringLiteral(R"(
            create table vals (
                id integer not null primary key,
                s smallint, i integer, b bigint,
                money numeric(15,2), ratio decimal(9,4), f float, d double precision,
                dt date, tm time, ts timestamp,
                name varchar(40), code char(5), bin varchar(8) character set octets,
                memo blob sub_type text, pic blob sub_type binary, flag boolean);
            create table parent (id integer not null, title varchar(20),
                constraint pk_parent primary key (id),
                constraint unique_parent_title unique (title));
            create table child (id integer not null primary key, parent_id integer,
                constraint fk_child_parent foreign key (parent_id) references parent (id));
            create unique index xak_child_parent on child (parent_id);
            create exception excsomething 'Something went wrong';
            commit;
            set term ^ ;
            create procedure sp_newparent (in_title varchar(20), in_id integer)
            returns (out_id integer, inout_title varchar(20))
            as
            begin
              insert into parent (id, title) values (:in_id, :in_title);
              out_id = in_id;
              inout_title = upper(in_title);
            end^
            create procedure sp_fail (what integer)
            as
            begin
              if (what = 1) then exception excsomething;
            end^
            create procedure sp_getparents (from_id integer)
            returns (id integer, title varchar(20))
            as
            begin
              for select id, title from parent where id >= :from_id order by id into :id, :title do
                suspend;
            end^
            set term ; ^
            commit;)"));
    }
};

TEST_F(QueryTest, RepeatedNameBindsEveryPlaceAndLiteralsStay)
{
    TfyQuery q(*connection, *tr);
    q.setSql(QStringLiteral("select cast(:a as integer) + cast(:a as integer) as twice, ':a' as lit, "
                            "cast(:b as varchar(5)) as b from rdb$database"));
    // Each name is listed once, in order of first appearance. setParam matches names regardless of
    // case and fills every place the name occurs.
    EXPECT_EQ(q.paramNames(), (QStringList{"A", "B"}));
    q.setParam(QStringLiteral("a"), 21);
    q.setParam(QStringLiteral("B"), QStringLiteral("x"));
    q.open();
    ASSERT_FALSE(q.eof());
    // 21 bound to both :a places gives 42. The quoted ':a' stays a literal, and field names are
    // also matched regardless of case.
    EXPECT_EQ(q.field(QStringLiteral("twice")).toInt(), 42);
    EXPECT_EQ(q.field(QStringLiteral("LIT")).toString(), QStringLiteral(":a"));
    EXPECT_EQ(q.field(QStringLiteral("b")).toString(), QStringLiteral("x"));
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(q.eof());
    // Unknown parameter and field names throw instead of being ignored.
    EXPECT_THROW(q.setParam(QStringLiteral("c"), 1), TfyError);
    EXPECT_THROW(q.field(QStringLiteral("nope")), TfyError);
}

TEST_F(QueryTest, EveryValueTypeRoundTrips)
{
    // A large binary blob containing zero bytes and a long text blob with non-ASCII characters
    // check that blob contents survive the round trip unchanged.
    const QByteArray picture = QByteArray(100000, '\0') + QByteArray("\x01\xff\x7f", 3);
    const QString memo = QString(40000, QLatin1Char('m')) + QStringLiteral(" Zwergbuntbarsch äöü ß €");
    TfyQuery ins(*connection, *tr);
    ins.setSql(
        QStringLiteral("insert into vals (id, s, i, b, money, ratio, f, d, dt, tm, ts, name, code, bin, "
                       "memo, pic, flag) values (:id, :s, :i, :b, :money, :ratio, :f, :d, :dt, :tm, :ts, "
                       ":name, :code, :bin, :memo, :pic, :flag)"));
    ins.setParam(QStringLiteral("id"), 1);
    ins.setParam(QStringLiteral("s"), -12);
    ins.setParam(QStringLiteral("i"), 2147483647);
    ins.setParam(QStringLiteral("b"), Q_INT64_C(9000000000000));
    // money is numeric(15,2), so only two decimals are kept; this value is read back as 1234.57.
    ins.setParam(QStringLiteral("money"), 1234.565);
    ins.setParam(QStringLiteral("ratio"), -0.1234);
    ins.setParam(QStringLiteral("f"), 1.5);
    ins.setParam(QStringLiteral("d"), 17.021276595744681);
    ins.setParam(QStringLiteral("dt"), QDate(2026, 12, 13));
    ins.setParam(QStringLiteral("tm"), QTime(23, 59, 58, 123));
    ins.setParam(QStringLiteral("ts"), QDateTime(QDate(1900, 1, 1), QTime(0, 0, 1)));
    ins.setParam(QStringLiteral("name"), QStringLiteral("Guppy „Endler“"));
    ins.setParam(QStringLiteral("code"), QStringLiteral("AB"));
    ins.setParam(QStringLiteral("bin"), QByteArray("\x00\x01\x02", 3));
    ins.setParam(QStringLiteral("memo"), memo);
    ins.setParam(QStringLiteral("pic"), picture);
    ins.setParam(QStringLiteral("flag"), true);
    ins.execute();
    EXPECT_EQ(ins.rowsAffected(), 1);
    // The second row is all nulls but its key.
    ins.clearParams();
    ins.setParam(QStringLiteral("id"), 2);
    ins.execute();
    tr->commit();

    TfyQuery q(*connection, *tr);
    q.setSql(QStringLiteral("select * from vals order by id"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(QStringLiteral("s")), QVariant(-12));
    EXPECT_EQ(q.field(QStringLiteral("i")).toInt(), 2147483647);
    EXPECT_EQ(q.field(QStringLiteral("b")).toLongLong(), Q_INT64_C(9000000000000));
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("money")).toDouble(), 1234.57);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("ratio")).toDouble(), -0.1234);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("f")).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("d")).toDouble(), 17.021276595744681);
    EXPECT_EQ(q.field(QStringLiteral("dt")).toDate(), QDate(2026, 12, 13));
    EXPECT_EQ(q.field(QStringLiteral("tm")).toTime(), QTime(23, 59, 58, 123));
    EXPECT_EQ(q.field(QStringLiteral("ts")).toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0, 1)));
    EXPECT_EQ(q.field(QStringLiteral("name")).toString(), QStringLiteral("Guppy „Endler“"));
    EXPECT_EQ(q.field(QStringLiteral("code")).toString(), QStringLiteral("AB"));
    EXPECT_EQ(q.field(QStringLiteral("bin")).toByteArray(), QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(q.field(QStringLiteral("memo")).toString(), memo);
    EXPECT_EQ(q.field(QStringLiteral("pic")).toByteArray(), picture);
    EXPECT_EQ(q.field(QStringLiteral("flag")), QVariant(true));
    ASSERT_TRUE(q.next());
    // Index 0 is id. Every later column of the second row must report null through both isNull and
    // the variant.
    for (int i = 1; i < q.fieldCount(); ++i) {
        SCOPED_TRACE(q.fieldName(i).toStdString());
        EXPECT_TRUE(q.isNull(i));
        EXPECT_TRUE(q.field(i).isNull());
    }
    EXPECT_FALSE(q.next());
}

TEST_F(QueryTest, TypedReadsGiveWhatTheVariantGives)
{
    TfyQuery ins(*connection, *tr);
    // Values are given as SQL literals rather than parameters, so the server does the conversion.
    ins.setSql(QStringLiteral("insert into vals (id, s, i, b, money, f, d, dt, ts, name, code, memo, flag) "
                              "values (1, -12, 2147483647, 9000000000000, 1234.56, 1.5, 2.75, '2026-12-13', "
                              "'2026-12-13 10:30:00', '42 Guppys äöü', 'AB', '7', true)"));
    ins.execute();
    ins.setSql(QStringLiteral("insert into vals (id) values (2)")); // all null but the key
    ins.execute();
    tr->commit();

    TfyQuery q(*connection, *tr);
    q.setSql(QStringLiteral("select * from vals order by id"));
    const QStringList columns{
        "id", "s", "i", "b", "money", "f", "d", "dt", "ts", "name", "code", "memo", "flag"};
    // Each typed accessor must equal converting the field's QVariant, including a null string
    // staying null, for every listed column.
    const auto compare = [&q, &columns] {
        for (const QString &column : columns) {
            SCOPED_TRACE(column.toStdString());
            const QVariant value = q.field(column);
            EXPECT_EQ(q.fieldAsInt(column), value.toInt());
            EXPECT_EQ(q.fieldAsString(column), value.toString());
            EXPECT_EQ(q.fieldAsString(column).isNull(), value.toString().isNull());
            EXPECT_EQ(q.fieldAsDate(column), value.toDate());
            EXPECT_EQ(q.fieldAsDouble(column), value.toDouble());
        }
    };
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldAsString(QStringLiteral("NAME")), QStringLiteral("42 Guppys äöü"));
    EXPECT_EQ(q.fieldAsDate(QStringLiteral("DT")), QDate(2026, 12, 13));
    // The text '7' read as an int gives 7, so typed reads follow the variant rather than the
    // column type.
    EXPECT_EQ(q.fieldAsInt(QStringLiteral("memo")), 7);
    compare();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.fieldAsInt(QStringLiteral("ID")), 2);
    compare();
    EXPECT_FALSE(q.next());
    compare(); // past the end
    // Unknown names throw in the typed accessors as well.
    EXPECT_THROW(q.fieldAsInt(QStringLiteral("nope")), TfyError);
    EXPECT_THROW(q.fieldAsString(QStringLiteral("nope")), TfyError);
}

TEST_F(QueryTest, BadValuesAreRefused)
{
    TfyQuery q(*connection, *tr);
    q.setSql(QStringLiteral("insert into vals (id, s, name) values (:id, :s, :name)"));
    // Each bad value makes execute throw: text where an integer belongs, 70000 beyond smallint,
    // and 41 characters in varchar(40). The count after rollback shows none of them was stored.
    q.setParam(QStringLiteral("id"), QStringLiteral("zwölf"));
    EXPECT_THROW(q.execute(), TfyDbError);
    q.setParam(QStringLiteral("id"), 1);
    q.setParam(QStringLiteral("s"), 70000); // beyond smallint
    EXPECT_THROW(q.execute(), TfyDbError);
    q.setParam(QStringLiteral("s"), 1);
    q.setParam(QStringLiteral("name"), QString(41, QLatin1Char('x')));
    EXPECT_THROW(q.execute(), TfyDbError);
    tr->rollback();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from vals")).toInt(), 0);
}

TEST_F(QueryTest, FirstColumnOfARepeatedNameWins)
{
    runScript(
        QStringLiteral("insert into parent values (1, 'eins'); insert into child values (7, 1); commit;"));
    TfyQuery q(*connection, *tr);
    q.setSql(QStringLiteral("select c.id, p.id, p.title from child c join parent p on p.id = c.parent_id"));
    q.open();
    // Both joined tables have an ID column. The name gives the first one, the child's 7, and the
    // second is reached only by index.
    EXPECT_EQ(q.field(QStringLiteral("id")).toInt(), 7);
    EXPECT_EQ(q.field(1).toInt(), 1);
}

// Names are looked up starting after the last one found: any order of asking, row after row, must
// still give each name's first column.
TEST_F(QueryTest, NamesInAnyOrderFindTheirFirstColumnOnEveryRow)
{
    runScript(QStringLiteral("insert into parent values (1, 'eins'); insert into parent values (2, 'zwei');"
                             "insert into child values (7, 1); insert into child values (8, 2); commit;"));
    TfyQuery q(*connection, *tr);
    q.setSql(QStringLiteral("select c.id, p.id, p.title from child c join parent p on p.id = c.parent_id "
                            "order by c.id"));
    // Mixed order and case make each lookup start from a different place. The child ids run 7 then
    // 8 with row.
    const char *const asked[] = {"ID", "ID", "TITLE", "title", "ID", "TITLE", "TITLE", "id", "ID"};
    int row = 0;
    for (q.open(); !q.eof(); q.next(), ++row)
        for (const char *name : asked) {
            SCOPED_TRACE(std::string(name) + " in row " + std::to_string(row));
            const QVariant value = q.field(QString::fromLatin1(name));
            if (QByteArray(name).toUpper() == "ID")
                EXPECT_EQ(value.toInt(), 7 + row);
            else
                EXPECT_EQ(value.toString(), row == 0 ? QStringLiteral("eins") : QStringLiteral("zwei"));
        }
    EXPECT_EQ(row, 2);
}

// Literal names are recognised by their address once found; a statement with other columns, or the
// second column of a repeated name, must not inherit that.
TEST_F(QueryTest, LiteralNamesFollowTheStatementsColumns)
{
    runScript(
        QStringLiteral("insert into parent values (1, 'eins'); insert into child values (7, 1); commit;"));
    TfyQuery q(*connection, *tr);
    // One query object runs three statements with the columns in different places, so a position
    // found for one statement must not carry over to the next.
    const QString sqls[] = {
        QStringLiteral("select c.id, p.title from child c join parent p on p.id = c.parent_id"),
        QStringLiteral("select p.title, c.id from child c join parent p on p.id = c.parent_id"),
        QStringLiteral("select c.id, p.id, p.title from child c join parent p on p.id = c.parent_id"),
    };
    for (const QString &sql : sqls) {
        SCOPED_TRACE(sql.toStdString());
        q.setSql(sql);
        q.open();
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(q.field(QStringLiteral("ID")).toInt(), 7);
            EXPECT_EQ(q.field(QStringLiteral("TITLE")).toString(), QStringLiteral("eins"));
            EXPECT_EQ(q.field(QStringLiteral("ID")).toInt(), 7);
        }
        q.close();
    }
}

TEST_F(QueryTest, ConstraintViolationsAreRecognisedByName)
{
    runScript(
        QStringLiteral("insert into parent values (1, 'eins'); insert into child values (1, 1); commit;"));
    struct Case
    {
        const char *what;
        const char *sql;
        const char *constraint;
    };
    // Each statement breaks exactly one named constraint of the committed rows; for example,
    // inserting parent id 1 again breaks PK_PARENT.
    const Case cases[] = {
        {"primary key", "insert into parent values (1, 'zwei')", "PK_PARENT"},
        {"unique", "insert into parent values (2, 'eins')", "UNIQUE_PARENT_TITLE"},
        {"foreign key", "insert into child values (2, 99)", "FK_CHILD_PARENT"},
        {"unique index", "insert into child values (2, 1)", "XAK_CHILD_PARENT"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TfyQuery q(*connection, *tr);
        q.setSql(QString::fromUtf8(c.sql));
        try {
            q.execute();
            ADD_FAILURE() << "no error";
        } catch (const TfyDbError &e) {
            EXPECT_TRUE(IsConstraintError(e, QString::fromUtf8(c.constraint)))
                << e.serverMessage().toStdString();
            EXPECT_FALSE(IsConstraintError(e, QStringLiteral("SOME_OTHER_NAME")));
            // A constraint error is never taken for a database exception of the same name.
            EXPECT_FALSE(IsDatabaseException(e, QString::fromUtf8(c.constraint)));
        }
        // Rolls back after each failure, so the next case starts from the committed rows.
        tr->rollback();
    }
    // The name alone is not enough: the code must be a constraint code.
    const TfyDbError other(QStringLiteral("x"), QStringLiteral("violation of PK_PARENT"), 335544321, -802);
    EXPECT_FALSE(IsConstraintError(other, QStringLiteral("PK_PARENT")));
    // A plain TfyError has no server code, so it is not a constraint error even when its text is
    // the name.
    EXPECT_FALSE(IsConstraintError(TfyError(QStringLiteral("PK_PARENT")), QStringLiteral("PK_PARENT")));
}

TEST_F(QueryTest, ProcedureExceptionIsRecognised)
{
    TfyStoredProc sp(*connection, *tr, QStringLiteral("sp_fail"));
    sp.setParam(QStringLiteral("what"), 0);
    // what = 0 returns normally, while what = 1 raises EXCSOMETHING, which is recognised by name
    // but not as a constraint.
    EXPECT_NO_THROW(sp.execute());
    sp.setParam(QStringLiteral("what"), 1);
    try {
        sp.execute();
        ADD_FAILURE() << "no error";
    } catch (const TfyDbError &e) {
        EXPECT_EQ(e.errorCode(), FbCode::Exception);
        EXPECT_TRUE(IsDatabaseException(e, QStringLiteral("EXCSOMETHING")));
        EXPECT_FALSE(IsDatabaseException(e, QStringLiteral("EXCOTHER")));
        EXPECT_FALSE(IsConstraintError(e, QStringLiteral("EXCSOMETHING")));
    }
}

TEST_F(QueryTest, ProcedureParametersByName)
{
    TfyStoredProc sp(*connection, *tr, QStringLiteral("SP_NEWPARENT"));
    // Inputs and outputs are listed in declared order and in upper case.
    EXPECT_EQ(sp.inputNames(), (QStringList{"IN_TITLE", "IN_ID"}));
    EXPECT_EQ(sp.outputNames(), (QStringList{"OUT_ID", "INOUT_TITLE"}));
    // Set in the other order than declared.
    sp.setParam(QStringLiteral("in_id"), 5);
    sp.setParam(QStringLiteral("in_title"), QStringLiteral("fünf"));
    sp.execute();
    EXPECT_EQ(sp.output(QStringLiteral("OUT_ID")).toInt(), 5);
    EXPECT_EQ(sp.output(QStringLiteral("inout_title")).toString(), QStringLiteral("FÜNF"));
    // An output name cannot be set as an input.
    EXPECT_THROW(sp.setParam(QStringLiteral("out_id"), 1), TfyError);
    tr->commit();

    TfyQuery q(*connection, *tr);
    // A selectable procedure is read like a table. Only the committed row with id 5 meets id >= 0.
    q.setSql(QStringLiteral("select * from sp_getparents(:from_id)"));
    q.setParam(QStringLiteral("from_id"), 0);
    QStringList titles;
    for (q.open(); !q.eof(); q.next())
        titles << q.field(QStringLiteral("title")).toString();
    EXPECT_EQ(titles, QStringList{QStringLiteral("fünf")});
}

TEST_F(QueryTest, LockConflictBecomesProgramText400)
{
    // Only text 400 has content; every other text is empty.
    RegisterProgramTextProviders(
        [](int n) {
            return n == 400 ? QStringLiteral("gesperrt") : QString();
        },
        [](int, const QVariantList &) {
            return QString();
        });
    runScript(QStringLiteral("insert into parent values (1, 'eins'); commit;"));
    // first holds an uncommitted update of parent 1 in tr, so second's update of the same row,
    // made in the other transaction, conflicts.
    TfyTransaction other(*connection);
    TfyQuery first(*connection, *tr);
    first.setSql(QStringLiteral("update parent set title = 'a' where id = 1"));
    first.execute();
    TfyQuery second(*connection, other);
    second.setSql(QStringLiteral("insert into parent values (2, 'x')"));
    // This replaces the insert before anything is executed, so only the update runs.
    second.setSql(QStringLiteral("update parent set title = 'b' where id = 1"));
    try {
        second.execute();
        ADD_FAILURE() << "no lock conflict";
    } catch (const TfyDbError &e) {
        EXPECT_EQ(e.errorCode(), FbCode::LockConflict);
        EXPECT_EQ(e.text(), QStringLiteral("gesperrt"));
        // The server's own message is kept alongside the program text.
        EXPECT_FALSE(e.serverMessage().isEmpty());
    }
    UnregisterProgramTextProviders();
}

TEST_F(QueryTest, TransactionsCommitRollBackAndRetain)
{
    TfyQuery ins(*connection, *tr);
    // The title takes the same :id value, so each row's title equals its id.
    ins.setSql(QStringLiteral("insert into parent (id, title) values (:id, :id)"));
    auto count = [&] {
        return scalar(QStringLiteral("select count(*) from parent")).toInt();
    };

    ins.setParam(QStringLiteral("id"), 1);
    ins.execute();
    // commitRetaining stores row 1 and keeps tr active. rollbackRetaining then drops row 2 and
    // keeps tr active too.
    tr->commitRetaining();
    EXPECT_TRUE(tr->active());
    EXPECT_EQ(count(), 1);

    ins.setParam(QStringLiteral("id"), 2);
    ins.execute();
    tr->rollbackRetaining();
    EXPECT_TRUE(tr->active());
    EXPECT_EQ(count(), 1);

    {
        // Leaving scope without a commit rolls row 3 back and ends the transaction.
        TfyTransactionGuard guard(*tr);
        ins.setParam(QStringLiteral("id"), 3);
        ins.execute();
    } // unwound without commit
    EXPECT_FALSE(tr->active());
    EXPECT_EQ(count(), 1);

    // A cursor open on a transaction is closed when it ends.
    TfyQuery sel(*connection, *tr);
    sel.setSql(QStringLiteral("select id from parent"));
    sel.open();
    EXPECT_TRUE(sel.isOpen());
    tr->commit();
    EXPECT_FALSE(sel.isOpen());
    // Ending the transaction also closes the cursor, which then reports eof.
    EXPECT_TRUE(sel.eof());
}
