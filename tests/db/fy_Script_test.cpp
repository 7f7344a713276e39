/*
 * Tests TfyScript. The static split turns script text into statements, each with the line it
 * starts on, and throws TfyScriptError carrying a line for incomplete text. Quotes, line and block
 * comments, and set term are honoured, so semicolons inside them do not end a statement. Run
 * against the test database, execute handles DDL, commit statements and procedure calls. On
 * failure it reports the failing line and the server message and undoes all work since the last
 * commit.
 */
#include "db/fy_Query.h"
#include "db/fy_Script.h"
#include "fy_TestDatabase.h"

TEST(ScriptSplit, StatementsTerminatorsAndLines)
{
    // Semicolons sit in a line comment, a default string, a block comment, a quoted string with a
    // doubled quote and a procedure body, and none of them may split. The set term lines
    // themselves yield no statement.
    const QString text = QStringLiteral("-- heading ; comment\n"
                                        "create table a (x varchar(10) default ';');\n"
                                        "/* block ; comment */ insert into a values ('it''s;');\n"
                                        "set term ^ ;\n"
                                        "create procedure p as begin insert into a values (';'); end^\n"
                                        "set term ; ^\n"
                                        "\n"
                                        "commit;");
    const auto statements = TfyScript::split(text);
    ASSERT_EQ(statements.size(), 4u);
    EXPECT_EQ(statements[0].sql, QStringLiteral("create table a (x varchar(10) default ';')"));
    EXPECT_EQ(statements[0].line, 2);
    EXPECT_EQ(statements[1].sql, QStringLiteral("insert into a values ('it''s;')"));
    EXPECT_EQ(statements[1].line, 3);
    // The ^ terminator is stripped, while the semicolons inside the body stay.
    EXPECT_EQ(statements[2].sql,
              QStringLiteral("create procedure p as begin insert into a values (';'); end"));
    EXPECT_EQ(statements[2].line, 5);
    EXPECT_EQ(statements[3].sql, QStringLiteral("commit"));
    EXPECT_EQ(statements[3].line, 8);
}

TEST(ScriptSplit, IncompleteScriptsAreRefusedWithTheirLine)
{
    struct Case
    {
        const char *what;
        const char *text;
        int line;
    };
    const Case cases[] = {
        {"open quote", "select 1 from rdb$database;\ninsert into a values ('x);\n", 2},
        {"open comment", "select 1 from rdb$database;\n/* never closed", 2},
        {"missing terminator", "select 1 from rdb$database;\n\nselect 2 from rdb$database", 3},
        {"term never reset", "set term ^ ;\ncreate procedure p as begin end;", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            TfyScript::split(QString::fromUtf8(c.text));
            ADD_FAILURE() << "accepted";
        } catch (const TfyScriptError &e) {
            EXPECT_EQ(e.line(), c.line);
        }
    }
}

class ScriptTest : public DatabaseTest
{
protected:
    // Unquoted names are stored in upper case in rdb$relations, so callers pass "T1" and "T2".
    int tableCount(const char *name)
    {
        return scalar(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = '%1'")
                          .arg(QLatin1String(name)))
            .toInt();
    }
};

TEST_F(ScriptTest, DdlCommitAndProcedures)
{
    // The procedure gives each row count(*) + 1 as its id, so the two calls get ids 1 and 2 and
    // the list reads back in call order.
    runScript(QStringLiteral("create table fish (id integer, name varchar(20));\n"
                             "commit;\n"
                             "set term ^ ;\n"
                             "create procedure sp_addfish (name varchar(20)) as\n"
                             "declare variable n integer;\n"
                             "begin\n"
                             "  select count(*) + 1 from fish into :n;\n"
                             "  insert into fish values (:n, :name);\n"
                             "end^\n"
                             "set term ; ^\n"
                             "commit;\n"
                             "execute procedure sp_addfish('Guppy');\n"
                             "execute procedure sp_addfish('Molly');\n"));
    EXPECT_EQ(
        scalar(QStringLiteral("select list(name, ',') from (select name from fish order by id)")).toString(),
        QStringLiteral("Guppy,Molly"));
}

TEST_F(ScriptTest, SyntaxErrorChangesNothing)
{
    TfyScript script(*connection, *tr);
    script.setText(QStringLiteral("insert into finndbinfo values (9, 9, 'x');\n"
                                  "create table t1 (id integer);\n"
                                  "selec nonsense from nowhere;\n"));
    try {
        script.execute();
        ADD_FAILURE() << "accepted";
    } catch (const TfyScriptError &e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_FALSE(e.serverMessage().isEmpty());
    }
    // After the failure the script's transaction is no longer active.
    EXPECT_FALSE(tr->active());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from finndbinfo")).toInt(), 1);
    EXPECT_EQ(tableCount("T1"), 0);
}

TEST_F(ScriptTest, FailureBeforeFirstCommitChangesNothingAfterItKeepsTheCommitted)
{
    TfyScript script(*connection, *tr);
    script.setText(QStringLiteral("create table t1 (id integer not null);\n"
                                  "insert into finndbinfo values (9, 9, 'x');\n"
                                  "insert into demo (created) values ('not a date');\n"
                                  "commit;\n"));
    EXPECT_THROW(script.execute(), TfyScriptError);
    EXPECT_EQ(tableCount("T1"), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from finndbinfo")).toInt(), 1);

    // The objects committed before the failing statement stay; what follows the commit is gone.
    script.setText(QStringLiteral("create table t2 (id integer);\ncommit;\n"
                                  "insert into t2 values (1);\ninsert into t2 values ('x');\n"));
    try {
        script.execute();
        ADD_FAILURE() << "accepted";
    } catch (const TfyScriptError &e) {
        EXPECT_EQ(e.line(), 4);
    }
    EXPECT_EQ(tableCount("T2"), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from t2")).toInt(), 0);
}
