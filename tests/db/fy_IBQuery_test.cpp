/*
 * Tests the editable query. It is a select whose inserts, updates and deletes run through bound
 * stored procedures, with fields matched to procedure inputs by name and output parameters copied
 * back into fields. The fixture creates the tables, a generator, three procedures and one row
 * (Guppy in tank 3), then wires the procedures to the query. TearDown destroys the query, which
 * was given their raw pointers, before them. The tests follow the query's own transaction, commit
 * and rollback of changes, auto-commit, refused state changes, error hooks, lock conflicts,
 * registered global values and row signals.
 */
#include "db/fy_DbError.h"
#include "db/fy_GlobalVars.h"
#include "db/fy_IBQuery.h"
#include "db/fy_StoredProc.h"
#include "fy_TestDatabase.h"
#include "texts/fy_ProgramTexts.h"

#include <QStringList>

class IBQueryTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The generator starts at 100, so the first insert gets id 101. The insert procedure trims
        // the title and returns id and title as INOUT_ID and INOUT_TITLE, plus REMARK, which
        // matches no field.
        runScript(QStringLiteral(R"(
            create table ibq_fish (
                id integer not null primary key,
                tank_id integer,
                title varchar(30) not null,
                title_len computed by (char_length(title)),
                constraint unique_ibq_fish_title unique (title));
            create table ibq_feeding (id integer not null primary key, fish_id integer not null,
                constraint fk_ibq_feeding_fish foreign key (fish_id) references ibq_fish (id));
            create generator gen_ibq_fish_id;
            set generator gen_ibq_fish_id to 100;
            commit;
            set term ^ ;
            create procedure sp_ibq_fish_ins (tank_id integer, title varchar(30))
            returns (inout_id integer, inout_title varchar(30), remark varchar(10))
            as
            begin
              inout_id = gen_id(gen_ibq_fish_id, 1);
              inout_title = trim(title);
              insert into ibq_fish (id, tank_id, title) values (:inout_id, :tank_id, :inout_title);
              remark = 'new';
            end^
            create procedure sp_ibq_fish_upd (id integer, tank_id integer, title varchar(30))
            as
            begin
              update ibq_fish set tank_id = :tank_id, title = :title where id = :id;
            end^
            create procedure sp_ibq_fish_del (id integer)
            as
            begin
              delete from ibq_fish where id = :id;
            end^
            set term ; ^
            insert into ibq_fish (id, tank_id, title) values (1, 3, 'Guppy');
            commit;)"));
        spInsert = std::make_unique<TfyStoredProc>(*connection, *tr, QStringLiteral("SP_IBQ_FISH_INS"));
        spUpdate = std::make_unique<TfyStoredProc>(*connection, *tr, QStringLiteral("SP_IBQ_FISH_UPD"));
        spDelete = std::make_unique<TfyStoredProc>(*connection, *tr, QStringLiteral("SP_IBQ_FISH_DEL"));
        qry = std::make_unique<TfyIBQuery>(*connection, QStringLiteral("qryFish"));
        // title_len is computed by the server, so a value for it can only come from a refresh.
        qry->setSql(QStringLiteral("select id, tank_id, title, title_len from ibq_fish order by id"));
        qry->setSPInsert(spInsert.get());
        qry->setSPUpdate(spUpdate.get());
        qry->setSPDelete(spDelete.get());
    }

    void TearDown() override
    {
        qry.reset();
        spInsert.reset();
        spUpdate.reset();
        spDelete.reset();
        DatabaseTest::TearDown();
    }

    // Counts the rows through the fixture's scalar helper, which is used to tell committed writes
    // from uncommitted ones.
    int storedCount() { return scalar(QStringLiteral("select count(*) from ibq_fish")).toInt(); }

    // Reads the titles in id order through a transaction of its own, so the result shows what
    // other transactions see.
    QStringList storedTitles()
    {
        TfyTransaction t(*connection);
        TfyQuery q(*connection, t);
        q.setSql(QStringLiteral("select title from ibq_fish order by id"));
        QStringList titles;
        for (q.open(); !q.eof(); q.next())
            titles << q.field(0).toString();
        return titles;
    }

    // Appends and posts one row in tank 3. A failing ASSERT here returns from this helper only,
    // not from the calling test.
    void appendFish(const QString &title)
    {
        ASSERT_TRUE(qry->append());
        qry->setFieldByName(QStringLiteral("TANK_ID"), 3);
        qry->setFieldByName(QStringLiteral("title"), title);
        ASSERT_TRUE(qry->post());
    }

    std::unique_ptr<TfyStoredProc> spInsert;
    std::unique_ptr<TfyStoredProc> spUpdate;
    std::unique_ptr<TfyStoredProc> spDelete;
    std::unique_ptr<TfyIBQuery> qry;
};

TEST_F(IBQueryTest, OutputParametersFillFieldsAndRefreshShowsComputedValues)
{
    QVariant idSeenByEvent;
    // The event already sees ID as 101, so the output parameters are copied into the fields before
    // it fires.
    qry->updateSQL().OnDoInsertEvent = [&](TfyIBUpdateSQL &sender) {
        idSeenByEvent = sender.query().fieldByName(QStringLiteral("ID"));
    };
    qry->open();
    // Without an external transaction the query works in its own, named "itr_" followed by the
    // query name.
    EXPECT_EQ(qry->transaction().name(), QStringLiteral("itr_qryFish"));
    ASSERT_TRUE(qry->append());
    // The padded title comes back trimmed as "Molly" through INOUT_TITLE.
    qry->setFieldByName(QStringLiteral("title"), QStringLiteral("  Molly "));
    ASSERT_TRUE(qry->post());

    // INOUT_ID and INOUT_TITLE land in ID and TITLE; REMARK has no field and is passed over.
    EXPECT_EQ(qry->state(), TfyDataSetState::Browse);
    EXPECT_EQ(qry->fieldByName(QStringLiteral("ID")), QVariant(101));
    EXPECT_EQ(qry->fieldByName(QStringLiteral("TITLE")), QVariant(QStringLiteral("Molly")));
    EXPECT_EQ(idSeenByEvent, QVariant(101));
    EXPECT_FALSE(qry->fieldByName(QStringLiteral("TITLE_LEN")).isValid()); // no refresh statement yet

    // After each post the refresh runs with :id taken from the row and fills TITLE_LEN. "Platy"
    // has 5 characters.
    qry->setRefreshSQL(QStringLiteral("select title_len from ibq_fish where id = :id"));
    ASSERT_TRUE(qry->edit());
    qry->setFieldByName(QStringLiteral("TITLE"), QStringLiteral("Platy"));
    ASSERT_TRUE(qry->post());
    EXPECT_EQ(qry->fieldByName(QStringLiteral("TITLE_LEN")).toInt(), 5);
    // Both posts stay uncommitted in the query's transaction until CommitChanges.
    EXPECT_TRUE(qry->changed());
    ASSERT_TRUE(qry->CommitChanges());
    EXPECT_EQ(storedTitles(), (QStringList{"Guppy", "Platy"}));

    // A procedure input without a field of its name is an error naming it.
    TfyIBQuery narrow(*connection, QStringLiteral("qryNarrow"));
    narrow.setSql(QStringLiteral("select id, tank_id from ibq_fish"));
    narrow.setSPUpdate(spUpdate.get());
    narrow.open();
    ASSERT_TRUE(narrow.edit());
    narrow.setFieldByName(QStringLiteral("TANK_ID"), 4);
    try {
        narrow.post();
        ADD_FAILURE() << "no error";
    } catch (const TfyError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("TITLE"))) << e.text().toStdString();
    }
    // The failed post leaves the row in Edit, so it can still be corrected.
    EXPECT_EQ(narrow.state(), TfyDataSetState::Edit);
}

TEST_F(IBQueryTest, RegisteredGlobalValueWinsOverFieldOfTheSameName)
{
    // Registers TANK_ID as a global value of 7. The guard removes it at scope end even when an
    // assertion ends the test early.
    GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(TANK_ID, 7, FYM_TANK_SWITCHED));
    struct Unregister
    {
        ~Unregister() { GlobalVarNames().Remove(TANK_ID); }
    } unregister;

    qry->setAutoCommit(true);
    qry->open();
    ASSERT_TRUE(qry->edit());
    // The field still shows the stored 3. The global value takes its place only when the procedure
    // inputs are filled.
    EXPECT_EQ(qry->fieldByName(QStringLiteral("TANK_ID")).toInt(), 3);
    qry->setFieldByName(QStringLiteral("TITLE"), QStringLiteral("Endler"));
    ASSERT_TRUE(qry->post());
    appendFish(QStringLiteral("Molly")); // its field says tank 3
    // The updated Guppy and the new Molly are both written with tank 7, although their fields held
    // 3.
    EXPECT_EQ(scalar(QStringLiteral("select list(tank_id) from ibq_fish")).toString(), QStringLiteral("7,7"));
}

TEST_F(IBQueryTest, RollbackChangesDropsAndCommitChangesKeepsEveryWrite)
{
    int internalRefreshes = 0;
    // Expected to count one refresh after RollbackChanges and one after CommitChanges.
    qry->OnBeforeInternalRefresh = [&](TfyIBQuery &) {
        ++internalRefreshes;
    };
    qry->open();
    appendFish(QStringLiteral("Molly"));
    appendFish(QStringLiteral("Platy"));
    EXPECT_EQ(storedCount(), 1); // written, not committed
    // Drops both appended rows and re-reads, so only Guppy remains in the query.
    qry->RollbackChanges();
    EXPECT_FALSE(qry->changed());
    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(qry->recordCount(), 1); // re-read
    EXPECT_EQ(internalRefreshes, 1);

    // CommitChanges also posts the row still being inserted.
    appendFish(QStringLiteral("Molly"));
    // This row is still in Insert state, with TANK_ID left null, when CommitChanges is called.
    ASSERT_TRUE(qry->append());
    qry->setFieldByName(QStringLiteral("TITLE"), QStringLiteral("Platy"));
    ASSERT_TRUE(qry->CommitChanges());
    EXPECT_FALSE(qry->changed());
    EXPECT_EQ(qry->state(), TfyDataSetState::Browse);
    EXPECT_EQ(storedTitles(), (QStringList{"Guppy", "Molly", "Platy"}));
    EXPECT_EQ(qry->recordCount(), 3);
    EXPECT_EQ(internalRefreshes, 2);
    EXPECT_TRUE(qry->transaction().active()); // committed retaining

    // An external transaction carries the writes instead of the query's own.
    TfyTransaction external(*connection, QStringLiteral("trFish"));
    // The delete runs in the external transaction, so rolling that back restores the row and the
    // count stays 3. The query is detached afterwards, before the local transaction goes out of
    // scope.
    qry->setExternalTransaction(&external);
    ASSERT_TRUE(qry->deleteRow());
    EXPECT_TRUE(external.active());
    external.rollback();
    EXPECT_EQ(storedCount(), 3);
    qry->setExternalTransaction(nullptr);
}

TEST_F(IBQueryTest, AutoCommitCommitsEachWrite)
{
    // Every post and delete commits at once, so changed() stays false and the stored titles follow
    // each step.
    qry->setAutoCommit(true);
    qry->open();
    appendFish(QStringLiteral("Molly"));
    EXPECT_FALSE(qry->changed());
    EXPECT_EQ(storedTitles(), (QStringList{"Guppy", "Molly"}));

    qry->first();
    ASSERT_TRUE(qry->edit());
    qry->setFieldByName(QStringLiteral("TITLE"), QStringLiteral("Endler"));
    ASSERT_TRUE(qry->post());
    EXPECT_EQ(storedTitles(), (QStringList{"Endler", "Molly"}));

    // Deleting the current row, Endler, leaves Molly as the only and current row.
    ASSERT_TRUE(qry->deleteRow());
    EXPECT_EQ(storedTitles(), QStringList{"Molly"});
    EXPECT_EQ(qry->recordCount(), 1);
    EXPECT_EQ(qry->fieldByName(QStringLiteral("TITLE")), QVariant(QStringLiteral("Molly")));
    EXPECT_FALSE(qry->changed());
}

TEST_F(IBQueryTest, RefusedStateChangeIsAbandonedSilently)
{
    std::vector<TfyStateChangeKind> asked;
    // Every change is refused. Each call returns false without throwing and leaves the data
    // untouched. append asks with Insert, just as insert does.
    qry->OnAllowStateChange = [&](TfyIBQuery &, TfyStateChangeKind kind) {
        asked.push_back(kind);
        return false;
    };
    qry->open();
    EXPECT_FALSE(qry->insert());
    EXPECT_FALSE(qry->append());
    EXPECT_FALSE(qry->edit());
    EXPECT_FALSE(qry->deleteRow());
    EXPECT_EQ(asked,
              (std::vector<TfyStateChangeKind>{TfyStateChangeKind::Insert,
                                               TfyStateChangeKind::Insert,
                                               TfyStateChangeKind::Edit,
                                               TfyStateChangeKind::Delete}));
    EXPECT_EQ(qry->state(), TfyDataSetState::Browse);
    EXPECT_EQ(qry->recordCount(), 1);
    EXPECT_FALSE(qry->changed());
    EXPECT_EQ(storedCount(), 1);
}

TEST_F(IBQueryTest, NamedConstraintErrorsReachTheHooksWhichCanAbort)
{
    // Runs the same sequence twice, so the hooks must behave alike whether or not a post commits
    // at once.
    for (const bool autoCommit : {false, true}) {
        SCOPED_TRACE(autoCommit ? "auto-commit" : "no auto-commit");
        TfyDataAction answer = TfyDataAction::Abort;
        int hookCalls = 0;
        // The hook's answer decides the outcome: Abort makes post return false, while Fail lets
        // the error be thrown.
        qry->OnPostError = [&](TfyIBQuery &, const TfyError &e) {
            ++hookCalls;
            EXPECT_TRUE(IsConstraintError(e, QStringLiteral("UNIQUE_IBQ_FISH_TITLE")));
            return answer;
        };
        qry->setAutoCommit(autoCommit);
        qry->open();
        ASSERT_TRUE(qry->append());
        qry->setFieldByName(QStringLiteral("TITLE"), QStringLiteral("Guppy"));
        // "Guppy" repeats a unique title. With Abort the row stays in Insert with its values,
        // ready to be mended.
        EXPECT_FALSE(qry->post());
        EXPECT_EQ(hookCalls, 1);
        EXPECT_EQ(qry->state(), TfyDataSetState::Insert);
        EXPECT_EQ(qry->fieldByName(QStringLiteral("TITLE")), QVariant(QStringLiteral("Guppy")));
        EXPECT_EQ(storedCount(), 1);

        answer = TfyDataAction::Fail;
        EXPECT_THROW(qry->post(), TfyDbError);
        EXPECT_EQ(qry->state(), TfyDataSetState::Insert);

        // The user mends the row and posts again.
        qry->setFieldByName(QStringLiteral("TITLE"), QStringLiteral("Molly"));
        ASSERT_TRUE(qry->post());
        ASSERT_TRUE(qry->CommitChanges());
        EXPECT_EQ(storedTitles(), (QStringList{"Guppy", "Molly"}));
        // Removes Molly so the second round starts again from the single Guppy row.
        runScript(QStringLiteral("delete from ibq_fish where title = 'Molly'; commit;"));
        qry->close();
    }

    // A row still referenced cannot be deleted; the hook keeps it.
    runScript(QStringLiteral("insert into ibq_feeding values (1, 1); commit;"));
    // Only the named foreign key is aborted; any other error fails and is thrown.
    qry->OnDeleteError = [](TfyIBQuery &, const TfyError &e) {
        return IsConstraintError(e, QStringLiteral("FK_IBQ_FEEDING_FISH")) ? TfyDataAction::Abort
                                                                           : TfyDataAction::Fail;
    };
    qry->open();
    // The delete is refused, and the row stays both in the query and in the table.
    EXPECT_FALSE(qry->deleteRow());
    EXPECT_EQ(qry->recordCount(), 1);
    EXPECT_EQ(storedCount(), 1);
}

TEST_F(IBQueryTest, LockConflictOnPostRaisesItsCode)
{
    // Text 400 reads "gesperrt" and every other text is empty, so the error text below proves it
    // came from text 400. The guard unregisters the texts at scope end.
    RegisterProgramTextProviders(
        [](int n) {
            return n == 400 ? QStringLiteral("gesperrt") : QString();
        },
        [](int, const QVariantList &) {
            return QString();
        });
    struct Unregister
    {
        ~Unregister() { UnregisterProgramTextProviders(); }
    } unregister;

    qry->setAutoCommit(true);
    qry->open();
    // Updates row 1 in the fixture's transaction and leaves it uncommitted, so the query's own
    // transaction cannot write that row.
    TfyQuery holder(*connection, *tr);
    holder.setSql(QStringLiteral("update ibq_fish set tank_id = 9 where id = 1"));
    holder.execute(); // another transaction holds the row

    ASSERT_TRUE(qry->edit());
    qry->setFieldByName(QStringLiteral("TITLE"), QStringLiteral("Endler"));
    try {
        qry->post();
        ADD_FAILURE() << "no lock conflict";
    } catch (const TfyDbError &e) {
        // The error carries FbCode::LockConflict, and its text is replaced by program text 400.
        EXPECT_EQ(e.errorCode(), FbCode::LockConflict);
        EXPECT_EQ(e.text(), QStringLiteral("gesperrt"));
    }
    EXPECT_EQ(qry->state(), TfyDataSetState::Edit);

    // Rolling back releases the row, so the same pending edit now posts. With auto-commit it is
    // stored at once.
    tr->rollback();
    ASSERT_TRUE(qry->post());
    EXPECT_EQ(storedTitles(), QStringList{"Endler"});
}

TEST_F(IBQueryTest, RowSignalsLetAModelFollow)
{
    // A model asks for the row count between the "about to" and the done signal.
    std::vector<std::pair<QString, int>> log;
    // Owns the connections below, so they end when the test returns.
    QObject context;
    // Returns a slot that logs the signal's name and row, followed by recordCount at that moment.
    // This shows the count changes only between the "about to" signal and the done signal.
    auto note = [&](const char *what) {
        return [&log, what, this](int row) {
            log.emplace_back(QString::fromLatin1(what), row);
            log.emplace_back(QStringLiteral("count"), qry->recordCount());
        };
    };
    QObject::connect(qry.get(), &TfyIBQuery::rowAboutToBeInserted, &context, note("about to insert"));
    QObject::connect(qry.get(), &TfyIBQuery::rowInserted, &context, note("inserted"));
    QObject::connect(qry.get(), &TfyIBQuery::rowAboutToBeRemoved, &context, note("about to remove"));
    QObject::connect(qry.get(), &TfyIBQuery::rowRemoved, &context, note("removed"));

    qry->open();
    // The new row goes before the current one, at index 0. cancel removes it again, leaving Guppy
    // current.
    ASSERT_TRUE(qry->insert()); // before the current row
    EXPECT_EQ(qry->rowIndex(), 0);
    qry->cancel();
    EXPECT_EQ(qry->fieldByName(QStringLiteral("TITLE")), QVariant(QStringLiteral("Guppy")));
    // The count is 1 before the insert signal and 2 after it, then 2 before the removal and 1
    // after it.
    const std::vector<std::pair<QString, int>> expected{{"about to insert", 0},
                                                        {"count", 1},
                                                        {"inserted", 0},
                                                        {"count", 2},
                                                        {"about to remove", 0},
                                                        {"count", 2},
                                                        {"removed", 0},
                                                        {"count", 1}};
    EXPECT_EQ(log, expected);

    // Edits are undone by cancel; browsing walks every row once.
    qry->setAutoCommit(true);
    appendFish(QStringLiteral("Molly"));
    ASSERT_TRUE(qry->edit());
    qry->setFieldByName(QStringLiteral("TITLE"), QStringLiteral("Platy"));
    EXPECT_TRUE(qry->modified());
    qry->cancel();
    EXPECT_FALSE(qry->modified());
    // After cancel the query is no longer editing, so setting a field throws.
    EXPECT_THROW(qry->setFieldByName(QStringLiteral("TITLE"), QStringLiteral("x")), TfyError);
    QStringList titles;
    // Walks forward with first/next until eof, then backward with last/prior until bof, visiting
    // each row once.
    for (qry->first(); !qry->eof(); qry->next())
        titles << qry->fieldByName(QStringLiteral("TITLE")).toString();
    EXPECT_EQ(titles, (QStringList{"Guppy", "Molly"}));
    QStringList backwards;
    for (qry->last(); !qry->bof(); qry->prior())
        backwards << qry->fieldByName(QStringLiteral("TITLE")).toString();
    EXPECT_EQ(backwards, (QStringList{"Molly", "Guppy"}));
}
