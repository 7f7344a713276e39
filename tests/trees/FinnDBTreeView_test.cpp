// The layered tree on a concrete two-level tree: groups (the root layer) and their items (one
// layer per group), with estimates the tests set apart from the real row counts. Every test runs
// under QAbstractItemModelTester in its fatal mode, and fails when the model changes its structure
// while a row is being read.

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "db/fy_Transaction.h"
#include "fy_TestDatabase.h"
#include "trees/FinnDBTreeView.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QStringList>

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

// Runs the layered tree view against a small database of groups and their items and checks what it
// reads, when it reads it, and how its rows change. TTestTreeView plugs the SQL, parameters and
// row decoding into the base view's hooks and counts every row it decodes in rowsLoaded. The
// TreeTest fixture fills the tables through separate committed transactions, then reads rows the
// way a view would. Its settle and paint helpers run the queued structure changes between reads.
// Each group row carries its own child estimate in EST, and the single TT_META row carries the
// root layer's estimate.
const QString kSchema = QStringLiteral(R"(
create table TT_GROUP (ID integer not null primary key, TITLE varchar(40), EST integer default 0 not null);
create table TT_ITEM (ID integer not null primary key, GROUP_ID integer not null, TITLE varchar(40));
create table TT_META (ROOT_EST integer);
create table TT_NOTE (ITEM_ID integer not null primary key, NOTE varchar(40));
commit;
insert into TT_META values (0);
)");

// Every group row carries the same ROOT_CHILDCOUNT, taken from the single TT_META row. The tests
// show the root layer sized by it before the rows are read: fill(4, 3, 3, 4) leaves four root rows
// after activation, with only one row decoded.
const QString kRootSql = QStringLiteral(
    "select g.ID, g.TITLE, g.EST as ChildCount, (select ROOT_EST from TT_META) as ROOT_CHILDCOUNT\n"
    "  from TT_GROUP g order by g.ID");
// Items are leaves: ChildCount is always 0. :GROUP_ID is bound from the parent group in
// DoInitNodeLayerParams.
const QString kItemSql = QStringLiteral("select i.ID, i.TITLE, 0 as ChildCount from TT_ITEM i\n"
                                        "  where i.GROUP_ID = :GROUP_ID order by i.ID");

// Per-node record, created for every node by NewNodeData. Clone copies all four fields, so a
// bookmark keeps id and groupId after its node has gone.
struct TTestNodeData : TfyVtNodeData
{
    int id = 0;
    // Tells FindNodeByBookmark and the insert and change hooks whether to look among groups or
    // among a group's items.
    int groupId = 0; // 0 for a group
    QString title;
    // Filled only by the supplementary load in SelectionLoadsSupplementaryData.
    QString note;

    std::unique_ptr<TfyVtNodeData> Clone() const override { return std::make_unique<TTestNodeData>(*this); }
};

TTestNodeData *dataOf(TfyVtNode *node)
{
    // Valid because NewNodeData gives every node a TTestNodeData.
    return node->DataAs<TTestNodeData>();
}

/// Groups at level 0, their items at level 1.
class TTestTreeView : public TFinnDBTreeView
{
public:
    using TFinnDBTreeView::TFinnDBTreeView;

    QString rootSql = kRootSql;
    QString itemSql = kItemSql;
    int rowsLoaded = 0;
    int hintUpdates = 0;

    TfyVtNode *FindGroup(int id)
    {
        // Walks only the root nodes that exist at the moment, in sibling order. It returns nullptr
        // when no root node has that id.
        for (TfyVtNode *node = GetFirst(); node; node = GetNextSibling(node)) {
            if (dataOf(node)->id == id)
                return node;
        }
        return nullptr;
    }

    TfyVtNode *FindItem(int groupId, int id)
    {
        TfyVtNode *group = FindGroup(groupId);
        // A missing group yields nullptr at once. Otherwise only the children already created
        // under it are searched.
        for (TfyVtNode *node = group ? GetFirstChild(group) : nullptr; node; node = GetNextSibling(node)) {
            if (dataOf(node)->id == id)
                return node;
        }
        return nullptr;
    }

    // The bookmark is a full copy of the node's data, so SaveTreeState can match it against
    // freshly loaded nodes by id.
    TBookmark GetNodeBookmark(TfyVtNode *Node) override { return Node->Data()->Clone(); }

    TfyVtNode *FindNodeByBookmark(const TfyVtNodeData &Bookmark) override
    {
        const auto &mark = static_cast<const TTestNodeData &>(Bookmark);
        // A groupId of 0 means a group, so it is looked up at the root. Anything else is looked up
        // as an item under its group.
        return mark.groupId == 0 ? FindGroup(mark.id) : FindItem(mark.groupId, mark.id);
    }

    void UpdateNodeHint(TfyVtNode *Node) override
    {
        // Counted so HintFollowsTheNodeUnderTheMouse can check that moving within one row does not
        // update the hint again.
        ++hintUpdates;
        setToolTip(dataOf(Node)->title);
    }

    bool NodeInserted(TfyVtNodeData *&Data) override
    {
        const auto *inserted = static_cast<const TTestNodeData *>(Data);
        // An item whose group is not loaded cannot be placed, so the call reports false and leaves
        // Data unchanged.
        TfyVtNode *group = inserted->groupId ? FindGroup(inserted->groupId) : nullptr;
        if (inserted->groupId && !group)
            return false;
        // Re-reads the layer the record belongs to (the root when group is null), so the new row
        // comes from the database. Expanding then opens the group's layer. For id 1003 in group 1
        // this re-reads group 1's items and finds I1003 among them.
        InvalidateLayer(group);
        if (group)
            SetExpanded(group, true);
        TfyVtNode *node = group ? FindItem(inserted->groupId, inserted->id) : FindGroup(inserted->id);
        return selectNode(node, Data);
    }

    bool NodeChanged(TfyVtNodeData *&Data) override
    {
        const auto *changed = static_cast<const TTestNodeData *>(Data);
        // Same dispatch as FindNodeByBookmark. A record whose node is not loaded gives false
        // without refreshing anything.
        TfyVtNode *node = changed->groupId ? FindItem(changed->groupId, changed->id) : FindGroup(changed->id);
        if (!node)
            return false;
        // Re-reads just this row through DoGetRefreshSQL and DoRefreshNodeData.
        RefreshNode(node);
        if (!Selected(node))
            return false;
        // Only a selected node hands back its own data. For any other node Data keeps pointing at
        // the caller's record, as the last check of NodeInsertedAndNodeChangedSelectTheRecord
        // expects.
        Data = node->Data();
        return true;
    }

protected:
    // Every node gets a TTestNodeData, which all the static casts and dataOf in this file rely on.
    std::unique_ptr<TfyVtNodeData> NewNodeData() override { return std::make_unique<TTestNodeData>(); }

    QString DoGetNodeLayerSQL(TfyVtNode *ParentNode) override
    {
        // The base call is kept before the override's own SQL. Level() below 0 marks the invisible
        // parent of the root layer, and any other parent gets the item query.
        TFinnDBTreeView::DoGetNodeLayerSQL(ParentNode);
        return ParentNode->Level() < 0 ? rootSql : itemSql;
    }

    void DoInitNodeLayerParams(TfyVtNode *ParentNode, TfyQuery &Query) override
    {
        TFinnDBTreeView::DoInitNodeLayerParams(ParentNode, Query);
        // Only a group's layer has a :GROUP_ID parameter. The root query has none to bind.
        if (ParentNode->Level() == 0)
            Query.setParam(QStringLiteral("GROUP_ID"), dataOf(ParentNode)->id);
    }

    void DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query) override
    {
        TFinnDBTreeView::DoInitNodeRowData(Node, Query);
        TTestNodeData *data = dataOf(Node);
        // Decodes one row of either query into the node, whose level decides where groupId comes
        // from.
        data->id = Query.field(QStringLiteral("ID")).toInt();
        data->title = Query.field(QStringLiteral("TITLE")).toString();
        // An item takes its group's id from its parent node; a group stores 0.
        data->groupId = Node->Level() == 1 ? dataOf(Node->Parent())->id : 0;
        // Each decoded row counts once. The tests use this to prove that rows are read lazily and
        // never twice.
        ++rowsLoaded;
    }

    QString DoGetRefreshSQL(TfyVtNode *Node) override
    {
        TFinnDBTreeView::DoGetRefreshSQL(Node);
        // A one-row query by ID for the node's own table, bound in DoInitRefreshSQLParams. Level 0
        // is a group, and every other level is read as an item.
        return Node->Level() == 0
                   ? QStringLiteral("select ID, TITLE, EST as ChildCount from TT_GROUP where ID = :ID")
                   : QStringLiteral("select ID, TITLE, 0 as ChildCount from TT_ITEM where ID = :ID");
    }

    void DoInitRefreshSQLParams(TfyVtNode *Node, TfyQuery &Query) override
    {
        TFinnDBTreeView::DoInitRefreshSQLParams(Node, Query);
        Query.setParam(QStringLiteral("ID"), dataOf(Node)->id);
    }

    void DoRefreshNodeData(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query) override
    {
        TFinnDBTreeView::DoRefreshNodeData(Node, NodeData, Query);
        // When the row has been deleted the query is at eof, and the old title stays.
        if (!Query.eof())
            static_cast<TTestNodeData *>(NodeData)->title = Query.field(QStringLiteral("TITLE")).toString();
    }

    // One column only: the column argument is ignored.
    QString GetNodeText(TfyVtNode *Node, int) override { return dataOf(Node)->title; }

private:
    bool selectNode(TfyVtNode *node, TfyVtNodeData *&Data)
    {
        if (!node)
            return false;
        // Selects the whole row through the selection model as a user click would. Selected is
        // then checked, since the selection might not take.
        selectionModel()->setCurrentIndex(IndexOf(node),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (!Selected(node))
            return false;
        // On success the caller's pointer is replaced with the tree's own data for that node.
        Data = node->Data();
        return true;
    }
};

class TreeTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The tables must exist before the message handler and the tree are set up.
        runScript(kSchema);
        // Collects every program message and answers mrOk, so an error never waits on a dialog.
        // The tests count these messages to prove each error is shown once.
        m_previousHandler = SetProgramMessageHandler(
            [this](const QString &text, TMsgDlgType, TfyMsgDlgButtons, TfyMsgDlgBtn, int) {
                messages << text;
                return int(mrOk);
            });
        tree = std::make_unique<TTestTreeView>();
        tree->resize(300, 200);
        // The tree reads in the fixture's transaction tr. exec writes in others, so rolling back
        // tr closes the tree's cursors only.
        tree->SetTR(tr.get());
        // Three closed queries may stay pooled for reuse. The pool tests lower this to 1 and 0.
        tree->SetQryCacheCount(3);
        tree->OnLogMsg = [this](TfyVtDBTreeView *, const QString &line) {
            log << line;
        };
        // Created after the tree, so it checks the model from its first row change. Fatal mode
        // makes any model inconsistency fail the test on the spot.
        tester = std::make_unique<QAbstractItemModelTester>(
            model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (auto signal :
             {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved}) {
            // Inserting or removing rows while a row's data is being read would change the
            // structure under the reader. m_reading is true only inside text and the grab in
            // paint.
            QObject::connect(model(), signal, tree.get(), [this] {
                EXPECT_FALSE(m_reading) << "the structure changed while a row was read";
            });
        }
    }

    void TearDown() override
    {
        // The tester watches the model obtained from the tree, so it goes before the tree.
        tester.reset();
        tree.reset();
        SetProgramMessageHandler(m_previousHandler);
        DatabaseTest::TearDown();
    }

    TfyVtDBTreeModel *model() const { return tree->DBModel(); }

    /// A statement in a transaction of its own, as another part of the program would write.
    void exec(const QString &sql)
    {
        TfyTransaction writer(*connection);
        TfyQuery query(*connection, writer);
        // Parameter checking is turned off so the :g and :i variables inside an execute block are
        // not taken as query parameters.
        query.setParamCheck(false);
        query.setSql(sql);
        query.execute();
        // Committed, so the tree's transaction sees the change on its next read.
        writer.commit();
    }

    /// Groups 1..count titled G001.., each with items items (ids group*1000 + n, titled I<id>),
    /// every group estimating est children, the root estimating rootEst rows.
    void fill(int count, int items, int est, int rootEst)
    {
        // For example, fill(2, 3, 5, 2) makes groups 1 and 2 titled G001 and G002 with EST 5. It
        // makes items 1001–1003 and 2001–2003 titled I1001…I2003, and sets the root estimate to 2.
        // %1 is count, %2 items, %3 est.
        exec(QStringLiteral("execute block as declare g integer = 1; declare i integer; begin "
                            "while (g <= %1) do begin "
                            "insert into TT_GROUP (ID, TITLE, EST) values (:g, 'G' || lpad(:g, 3, '0'), %3); "
                            "i = 1; while (i <= %2) do begin "
                            "insert into TT_ITEM (ID, GROUP_ID, TITLE) values (:g * 1000 + :i, :g, 'I' || "
                            "(:g * 1000 + :i)); "
                            "i = i + 1; end g = g + 1; end end")
                 .arg(count)
                 .arg(items)
                 .arg(est));
        setRootEstimate(rootEst);
    }

    void setRootEstimate(int rootEst)
    {
        // TT_META has exactly one row, inserted by kSchema, so this sets the single root estimate.
        exec(QStringLiteral("update TT_META set ROOT_EST = %1").arg(rootEst));
    }

    /// What a view painting the row would ask for.
    QString text(int row, const QModelIndex &parent = {})
    {
        // Marks the read so a structure change inside data() fails the test through the signals
        // connected in SetUp.
        m_reading = true;
        const QVariant value = model()->data(model()->index(row, 0, parent));
        m_reading = false;
        return value.toString();
    }

    QStringList texts(const QModelIndex &parent = {})
    {
        QStringList result;
        // rowCount is asked again on every pass, so rows added or removed while reading move the
        // bound.
        for (int row = 0; row < model()->rowCount(parent); ++row)
            result << text(row, parent);
        return result;
    }

    int rows(const QModelIndex &parent = {}) const { return model()->rowCount(parent); }
    QModelIndex group(int row) const { return model()->index(row, 0); }

    /// Lets the queued changes happen, as the event loop would.
    void settle()
    {
        // Runs the event loop while the model reports deferred work, for at most 100 rounds. One
        // further round follows in every case.
        for (int i = 0; i < 100 && model()->hasDeferred(); ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    /// Paints the view as the screen would, reading what is visible, then lets it settle.
    void paint()
    {
        // Layout runs outside the reading flag because it may fetch children. Only the grab, which
        // paints, must leave the structure alone.
        tree->doItemsLayout(); // laying out may fetch children; painting may not change anything
        m_reading = true;
        tree->grab();
        m_reading = false;
        settle();
    }

    int logCount(const QString &prefix) const
    {
        // Counts log lines by prefix, since most lines end in timings or sizes.
        return int(std::count_if(log.begin(), log.end(), [&](const QString &line) {
            return line.startsWith(prefix);
        }));
    }

    std::unique_ptr<TTestTreeView> tree;
    std::unique_ptr<QAbstractItemModelTester> tester;
    QStringList messages;
    QStringList log;

private:
    TfyMessageHandler m_previousHandler;
    bool m_reading = false;
};

TEST_F(TreeTest, OpensWithOneRowAndEstimatedCountsBeforeReading)
{
    fill(4, 3, 3, 4);
    tree->SetActive(true);
    // Activation reads the first row to select it; the estimate sizes the rest.
    EXPECT_EQ(tree->rowsLoaded, 1);
    ASSERT_NE(tree->FocusedNode(), nullptr);
    EXPECT_EQ(dataOf(tree->FocusedNode())->title, QStringLiteral("G001"));
    settle();
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(tree->rowsLoaded, 1);
    EXPECT_THAT(log.join(QLatin1Char('\n')).toStdString(), HasSubstr("Opened root - recordset in "));
    EXPECT_THAT(log.join(QLatin1Char('\n')).toStdString(), HasSubstr("4 rootdocs estimated. Cache: "));

    // A row read has an expand button and its children counted before its layer opens.
    EXPECT_TRUE(model()->hasChildren(group(0)));
    model()->fetchMore(group(0));
    EXPECT_EQ(rows(group(0)), 3);
    // Counting the item rows decodes none of them.
    EXPECT_EQ(tree->rowsLoaded, 1);
    EXPECT_EQ(texts(group(0)), (QStringList{"I1001", "I1002", "I1003"}));
    EXPECT_EQ(logCount(QStringLiteral("Opened recordset for G001 in ")), 1);
    EXPECT_EQ(logCount(QStringLiteral("Closed recordset for G001")), 1);
    // All three items have been read, so the layer closes and its query is released.
    EXPECT_FALSE(tree->HasOpenLayer(tree->NodeOf(group(0)))); // read to its end, closed

    EXPECT_EQ(texts(), (QStringList{"G001", "G002", "G003", "G004"}));
    EXPECT_EQ(logCount(QStringLiteral("Closed root recordset")), 1);
    // The total is the first group, three items and the remaining three groups: 1 + 3 + 3 = 7.
    EXPECT_EQ(tree->rowsLoaded, 1 + 3 + 3);
    settle();
    EXPECT_EQ(rows(), 4);
}

TEST_F(TreeTest, PaintingReadsOnlyTheVisibleRows)
{
    // Two hundred groups with no items do not fit in a 300 by 200 view, so painting reads only a
    // screenful.
    fill(200, 0, 0, 200);
    tree->show();
    tree->SetActive(true);
    paint();
    paint();
    EXPECT_EQ(rows(), 200);
    EXPECT_GT(tree->rowsLoaded, 3);
    // The bounds allow for a screenful plus some read-ahead, but stay well short of all 200 rows.
    EXPECT_LT(tree->rowsLoaded, 40);
    // The root query stays open at its last fetched row, ready for the next scroll.
    EXPECT_TRUE(tree->HasOpenLayer(nullptr));

    // A jump to the end reads every row on the way, each once.
    tree->scrollToBottom();
    paint();
    // The cursor only moves forward, so reaching the last row decodes all 200. The later reads of
    // rows 199 and 100 add none.
    EXPECT_EQ(tree->rowsLoaded, 200);
    EXPECT_EQ(text(199), QStringLiteral("G200"));
    EXPECT_EQ(text(100), QStringLiteral("G101"));
    EXPECT_EQ(tree->rowsLoaded, 200);
    EXPECT_FALSE(tree->HasOpenLayer(nullptr));
    EXPECT_EQ(logCount(QStringLiteral("Opened root")), 1);
}

TEST_F(TreeTest, JumpToTheLastRowLoadsEveryRowOnTheWay)
{
    fill(50, 0, 0, 50);
    tree->SetActive(true);
    settle();
    // Reading row 49 fetches rows 0–48 first, and each node ends up with the matching id.
    EXPECT_EQ(text(49), QStringLiteral("G050"));
    EXPECT_EQ(tree->rowsLoaded, 50);
    for (int row = 0; row < 50; ++row) {
        TfyVtNode *node = tree->NodeOf(group(row));
        ASSERT_TRUE(node->Initialized() && node->Loaded()) << row;
        EXPECT_EQ(dataOf(node)->id, row + 1);
    }
    EXPECT_EQ(tree->rowsLoaded, 50);
}

TEST_F(TreeTest, EmptyRootLayerEndsEmpty)
{
    // The model is activated directly on empty tables, with a root estimate of 0.
    model()->setActive(true);
    EXPECT_EQ(text(0), QString());
    // A placeholder row is read as empty text. Its removal is queued, not done during the read.
    EXPECT_EQ(rows(), 1); // the placeholder goes once the view has finished with it
    settle();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(logCount(QStringLiteral("Empty DataSet - deletion of needless children compleeted")), 1);
    EXPECT_EQ(logCount(QStringLiteral("Closed root recordset")), 1);
    EXPECT_TRUE(messages.isEmpty());

    model()->setActive(false);
    tree->SetActive(true);
    // With no rows there is nothing to focus, and the row count stays 0 after reactivation.
    EXPECT_EQ(tree->FocusedNode(), nullptr); // nothing to select
    EXPECT_EQ(rows(), 0);
}

TEST_F(TreeTest, QueuedDeletionFindsItsNodeByIdNotByPosition)
{
    model()->setActive(true);
    // The removal of the placeholder is queued here and only runs in settle, after the model has
    // been reopened with data.
    text(0); // the empty root layer queues the deletion of its placeholder
    fill(2, 0, 0, 2);
    model()->setActive(false);
    model()->setActive(true); // a new placeholder in the same place
    EXPECT_EQ(text(0), QStringLiteral("G001"));
    settle();
    // The queued removal must miss the new row in the same position, or G001 would disappear.
    EXPECT_EQ(texts(), (QStringList{"G001", "G002"}));
}

TEST_F(TreeTest, RootEstimateTooSmallGrowsOneRowAtATime)
{
    // The estimate says 2 but there are 5 rows.
    fill(5, 0, 0, 2);
    tree->SetActive(true);
    settle();
    EXPECT_EQ(rows(), 2);
    for (int expected = 3; expected <= 5; ++expected) {
        // Each read of the last row that finds more data adds exactly one row once the queue has
        // run: 2 → 3 → 4 → 5.
        text(rows() - 1); // the last row read while rows remain
        settle();
        EXPECT_EQ(rows(), expected);
    }
    EXPECT_EQ(text(4), QStringLiteral("G005"));
    settle();
    EXPECT_EQ(rows(), 5);
    // Reading G005 reaches the end, and the root query is closed.
    EXPECT_FALSE(tree->HasOpenLayer(nullptr));
}

TEST_F(TreeTest, ChildEstimateTooSmallGrows)
{
    // One group estimating one child while it has four: the child layer grows the same way as the
    // root.
    fill(1, 4, 1, 1);
    tree->SetActive(true);
    tree->SetExpanded(tree->GetFirst(), true);
    EXPECT_EQ(rows(group(0)), 1);
    for (int expected = 2; expected <= 4; ++expected) {
        text(rows(group(0)) - 1, group(0));
        settle();
        EXPECT_EQ(rows(group(0)), expected);
    }
    EXPECT_EQ(texts(group(0)), (QStringList{"I1001", "I1002", "I1003", "I1004"}));
}

TEST_F(TreeTest, EstimateTooLargeDeletesTheRowsThatGotNone)
{
    // Three groups each estimating 6 children, with 2 real items, and a root estimating 10 rows.
    fill(3, 2, 6, 10);
    tree->SetActive(true);
    settle();
    EXPECT_EQ(rows(), 10);
    // A view paints every visible row before the queue runs: the rows beyond the end are not read
    // again and again.
    for (int row = 0; row < 10; ++row)
        text(row);
    // Reading rows 3–9 finds no data. They stay until the queue runs, and they are not read again.
    EXPECT_EQ(rows(), 10);
    settle();
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(texts(), (QStringList{"G001", "G002", "G003"}));
    EXPECT_EQ(logCount(QStringLiteral("Opened root")), 1);
    // One queued deletion removes all seven empty rows, and the root query opens only once.
    EXPECT_EQ(logCount(QStringLiteral("DeleteNeedlessNodes")), 1);

    tree->SetExpanded(tree->NodeOf(group(1)), true);
    EXPECT_EQ(rows(group(1)), 6);
    EXPECT_EQ(text(5, group(1)), QString());
    settle();
    // Group 2 shows its estimated 6 rows until reading past the end and settling leave its 2
    // items.
    EXPECT_EQ(texts(group(1)), (QStringList{"I2001", "I2002"}));
}

TEST_F(TreeTest, EmptyChildLayerTakesTheExpandButton)
{
    // Both groups estimate 3 children but have none.
    fill(2, 0, 3, 2);
    tree->SetActive(true);
    settle();
    text(1);
    tree->SetExpanded(tree->NodeOf(group(0)), true);
    EXPECT_EQ(rows(group(0)), 3);
    text(0, group(0));
    settle();
    EXPECT_EQ(rows(group(0)), 0);
    // After the empty read the group loses its expand button and is not fetched again. Group 2,
    // not yet read, keeps its button.
    EXPECT_FALSE(model()->hasChildren(group(0)));
    EXPECT_FALSE(model()->canFetchMore(group(0))); // read once, not again
    EXPECT_TRUE(model()->hasChildren(group(1)));
}

TEST_F(TreeTest, InvalidateLayerRaisesAnEstimateFromZero)
{
    fill(2, 0, 0, 2);
    tree->SetActive(true);
    settle();
    texts();
    TfyVtNode *first = tree->NodeOf(group(0));
    // With EST 0 the group starts without an expand button.
    EXPECT_FALSE(model()->hasChildren(group(0)));

    exec(QStringLiteral("insert into TT_ITEM (ID, GROUP_ID, TITLE) values (1001, 1, 'new one')"));
    exec(QStringLiteral("insert into TT_ITEM (ID, GROUP_ID, TITLE) values (1002, 1, 'new two')"));
    exec(QStringLiteral("update TT_GROUP set EST = 2 where ID = 1"));
    tree->InvalidateLayer(first);
    // After invalidation the group takes its new EST of 2, so it gets an expand button, and one
    // row is shown before its layer is read.
    EXPECT_TRUE(model()->hasChildren(group(0)));
    EXPECT_EQ(rows(group(0)), 1);
    tree->SetExpanded(first, true);
    EXPECT_TRUE(tree->Expanded(first));
    text(0, group(0));
    settle();
    // Reading the first row grows the layer to both inserted items.
    EXPECT_EQ(texts(group(0)), (QStringList{"new one", "new two"}));
}

TEST_F(TreeTest, InvalidateLayerOnAnEstimateFallenToZeroRemovesTheChildren)
{
    fill(2, 2, 2, 2);
    tree->SetActive(true);
    TfyVtNode *first = tree->GetFirst();
    tree->SetExpanded(first, true);
    EXPECT_EQ(texts(group(0)), (QStringList{"I1001", "I1002"}));

    exec(QStringLiteral("delete from TT_ITEM where GROUP_ID = 1"));
    exec(QStringLiteral("update TT_GROUP set EST = 0, TITLE = 'emptied' where ID = 1"));
    // The group's estimate has fallen to 0, so invalidation drops its children, collapses it and
    // re-reads its own row.
    tree->InvalidateLayer(first);
    EXPECT_EQ(rows(group(0)), 0);
    EXPECT_FALSE(model()->hasChildren(group(0)));
    EXPECT_FALSE(tree->Expanded(first));
    EXPECT_EQ(text(0), QStringLiteral("emptied"));
}

TEST_F(TreeTest, InvalidateRootReadsTheLayerAgain)
{
    fill(3, 2, 2, 3);
    tree->SetActive(true);
    tree->SetExpanded(tree->GetFirst(), true);
    texts(group(0));
    texts();
    exec(QStringLiteral("update TT_GROUP set TITLE = 'renamed' where ID = 2"));
    exec(QStringLiteral("delete from TT_GROUP where ID = 3"));
    exec(QStringLiteral("insert into TT_GROUP (ID, TITLE) values (4, 'G004')"));
    exec(QStringLiteral("insert into TT_GROUP (ID, TITLE) values (5, 'G005')"));
    setRootEstimate(4);
    const quint64 firstId = tree->NodeOf(group(0))->Id();

    tree->InvalidateLayer(nullptr);
    // The root layer had been read to its end, so nothing is logged under InvalidateLayer for it.
    EXPECT_EQ(logCount(QStringLiteral("InvalidateLayer")), 0); // the root layer had been read to its end
    // The node keeps its Id: rows are matched in place, not rebuilt.
    EXPECT_EQ(tree->NodeOf(group(0))->Id(), firstId);          // read again in place
    EXPECT_FALSE(tree->Expanded(tree->NodeOf(group(0))));      // its own layer went
    EXPECT_EQ(rows(), 4);
    // Row 2 had been G003, deleted, and now reads G004. The count follows the new estimate of 4.
    EXPECT_EQ(texts(), (QStringList{"G001", "renamed", "G004", "G005"}));
    settle();
    EXPECT_EQ(rows(), 4);
}

TEST_F(TreeTest, TwoOpenLayersWithOneSqlUseTwoQueriesAndThePoolTrimsBack)
{
    fill(2, 4, 4, 2);
    // At most one closed query may stay pooled.
    tree->SetQryCacheCount(1);
    tree->SetActive(true);
    texts();
    settle();
    EXPECT_FALSE(tree->HasOpenLayer(nullptr));
    TfyVtNode *first = tree->NodeOf(group(0));
    TfyVtNode *second = tree->NodeOf(group(1));
    tree->SetExpanded(first, true);
    tree->SetExpanded(second, true);
    text(0, group(0));
    text(0, group(1));
    TfyLayerQuery *a = tree->GetTreeLayerData(first);
    TfyLayerQuery *b = tree->GetTreeLayerData(second);
    ASSERT_TRUE(a && b);
    // Two layers open at once cannot share a query even though their SQL is the same.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->sameSql(b->sqlText()));
    EXPECT_TRUE(a->isOpen() && b->isOpen());
    EXPECT_EQ(model()->pool().Count(), 2);

    texts(group(0));
    texts(group(1));
    EXPECT_FALSE(tree->HasOpenLayer(first));
    EXPECT_FALSE(tree->HasOpenLayer(second));
    // Both layers have closed, but the pool keeps both queries until the next request trims it.
    EXPECT_EQ(model()->pool().Count(), 2);
    // Clear sends that request. The pool is cut back to the cache count of 1, and the root layer's
    // SQL warms it.
    tree->Clear(); // the next request trims, and warms the pool with the root layer's SQL
    EXPECT_EQ(model()->pool().Count(), 1);
}

TEST_F(TreeTest, CacheCountZeroKeepsNoClosedQuery)
{
    fill(3, 2, 2, 3);
    tree->SetQryCacheCount(0);
    tree->SetActive(true);
    // Even with no cache, the open root layer holds its query.
    EXPECT_EQ(model()->pool().Count(), 1); // the open root layer
    texts();
    tree->SetExpanded(tree->NodeOf(group(0)), true);
    texts(group(0));
    tree->SetExpanded(tree->NodeOf(group(1)), true);
    // Opening this layer first drops the closed queries, which leaves only the new one.
    text(0, group(1)); // a new layer: the closed queries go first
    EXPECT_EQ(model()->pool().Count(), 1);
    texts(group(1));
    tree->Clear();
    // After Clear nothing is open and nothing is kept.
    EXPECT_EQ(model()->pool().Count(), 0);
}

TEST_F(TreeTest, RestoreTreeStateAfterReloadReportsAVanishedNode)
{
    fill(3, 3, 3, 3);
    tree->SetActive(true);
    tree->SetExpanded(tree->FindGroup(1), true);
    tree->SetExpanded(tree->FindGroup(3), true);
    TfyVtNode *item = tree->FindItem(3, 3002);
    ASSERT_NE(item, nullptr);
    tree->selectionModel()->setCurrentIndex(tree->IndexOf(item),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Saves two expanded groups (1 and 3) and one selected item (3002) as bookmarks from
    // GetNodeBookmark.
    tree->SaveTreeState(false);
    EXPECT_EQ(tree->SavedExpansion().size(), 2u);
    EXPECT_EQ(tree->SavedSelection().size(), 1u);

    exec(QStringLiteral("delete from TT_ITEM where GROUP_ID = 1"));
    exec(QStringLiteral("delete from TT_GROUP where ID = 1"));
    setRootEstimate(2);
    tree->SetActive(false);
    tree->SetActive(true);
    // Group 1 is gone, so its expansion cannot be restored and the call reports false. Everything
    // that still exists is restored.
    EXPECT_FALSE(tree->RestoreTreeState());
    TfyVtNode *third = tree->FindGroup(3);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(tree->Expanded(third));
    TfyVtNode *focused = tree->FocusedNode();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(dataOf(focused)->id, 3002);
    EXPECT_TRUE(tree->Selected(focused));
    EXPECT_EQ(tree->SelectedNodes().size(), 1u);
    // The saved state is used up, even though restoring it was not complete.
    EXPECT_TRUE(tree->SavedExpansion().empty());
    settle();
    EXPECT_EQ(rows(), 2);
}

TEST_F(TreeTest, RefreshTreeKeepsExpansionAndSelection)
{
    fill(3, 2, 2, 3);
    tree->SetActive(true);
    tree->SetExpanded(tree->FindGroup(2), true);
    TfyVtNode *item = tree->FindItem(2, 2002);
    tree->selectionModel()->setCurrentIndex(tree->IndexOf(item),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // ID 0 sorts first in kRootSql's order, so every existing group moves down one row.
    exec(QStringLiteral("insert into TT_GROUP (ID, TITLE, EST) values (0, 'first now', 0)"));
    exec(QStringLiteral("update TT_ITEM set TITLE = 'changed' where ID = 2002"));
    setRootEstimate(4);

    // A full refresh re-reads the tree but keeps group 2 expanded and item 2002 focused, now
    // titled "changed".
    tree->RefreshTree(true);
    settle();
    EXPECT_EQ(texts(), (QStringList{"first now", "G001", "G002", "G003"}));
    TfyVtNode *second = tree->FindGroup(2);
    EXPECT_TRUE(tree->Expanded(second));
    TfyVtNode *focused = tree->FocusedNode();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(dataOf(focused)->id, 2002);
    EXPECT_EQ(dataOf(focused)->title, QStringLiteral("changed"));
    EXPECT_EQ(tree->SelectedNodes().size(), 1u);

    // Partial: open layers are read again, every other node is refreshed.
    exec(QStringLiteral("update TT_GROUP set TITLE = 'G3 renamed' where ID = 3"));
    exec(QStringLiteral("update TT_ITEM set TITLE = 'again' where ID = 2001"));
    // A partial refresh re-reads open layers and refreshes the rows of every other node.
    tree->RefreshTree(false);
    settle();
    EXPECT_EQ(text(3), QStringLiteral("G3 renamed"));
    EXPECT_EQ(text(0, tree->IndexOf(tree->FindGroup(2))), QStringLiteral("again"));
}

TEST_F(TreeTest, NodeInsertedAndNodeChangedSelectTheRecord)
{
    fill(2, 2, 2, 2);
    tree->SetActive(true);
    texts();
    exec(QStringLiteral("insert into TT_ITEM (ID, GROUP_ID, TITLE) values (1003, 1, 'I1003')"));
    // EST 3 lets the re-read layer hold the third item.
    exec(QStringLiteral("update TT_GROUP set EST = 3 where ID = 1"));
    TTestNodeData inserted;
    inserted.id = 1003;
    inserted.groupId = 1;
    TfyVtNodeData *data = &inserted;
    EXPECT_TRUE(tree->NodeInserted(data));
    // On success the pointer no longer points at the caller's record: it is the tree's own data
    // for the new node.
    ASSERT_NE(data, &inserted);
    EXPECT_EQ(static_cast<TTestNodeData *>(data)->title, QStringLiteral("I1003"));
    EXPECT_EQ(tree->FocusedNode()->Data(), data);
    settle();
    EXPECT_EQ(texts(group(0)), (QStringList{"I1001", "I1002", "I1003"}));

    exec(QStringLiteral("update TT_ITEM set TITLE = 'edited' where ID = 1003"));
    data = &inserted;
    // The record is selected after the insert, so the refresh hands back its data with the new
    // title.
    EXPECT_TRUE(tree->NodeChanged(data));
    EXPECT_EQ(static_cast<TTestNodeData *>(data)->title, QStringLiteral("edited"));
    EXPECT_EQ(text(2, group(0)), QStringLiteral("edited"));

    TTestNodeData other;
    other.id = 2001;
    other.groupId = 2;
    data = &other;
    // Item 2001 is in a layer that is already loaded, so it is found and refreshed, but it is not
    // selected.
    EXPECT_FALSE(tree->NodeChanged(data)); // found and refreshed, but not the selected node
    EXPECT_EQ(data, &other);
}

TEST_F(TreeTest, BadRootSqlShowsOneErrorAndLeavesTheTreeUsable)
{
    fill(3, 0, 0, 3);
    // The column does not exist, so the root query fails to prepare.
    tree->rootSql = QStringLiteral("select NOPE from TT_GROUP");
    tree->show();
    tree->SetActive(true);
    paint();
    paint();
    // Two paints, one message: the failed layer is not retried while drawing.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("GetTreeLayerData failed"));
    EXPECT_GE(logCount(QStringLiteral("Error in GetQry: ")), 1);
    EXPECT_EQ(rows(), 0);

    // With the correct SQL restored, reactivation works with no further message.
    tree->rootSql = kRootSql;
    tree->SetActive(false);
    tree->SetActive(true);
    paint();
    EXPECT_EQ(texts(), (QStringList{"G001", "G002", "G003"}));
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(TreeTest, FailingChildLayerShowsOneErrorAndKeepsTheRest)
{
    fill(2, 2, 2, 2);
    // 1 / (ID - ID) divides by zero on each row, so the query prepares and then fails when it
    // runs.
    tree->itemSql = QStringLiteral("select i.ID, i.TITLE, 0 as ChildCount from TT_ITEM i\n"
                                   "  where i.GROUP_ID = :GROUP_ID and 1 / (i.ID - i.ID) = 1");
    tree->SetActive(true);
    tree->SetExpanded(tree->GetFirst(), true);
    EXPECT_EQ(rows(group(0)), 2);
    text(0, group(0));
    text(1, group(0));
    settle();
    ASSERT_EQ(messages.size(), 1); // the execution error, once
    // The failed layer drops its estimated rows. The groups stay.
    EXPECT_EQ(rows(group(0)), 0);
    EXPECT_EQ(texts(), (QStringList{"G001", "G002"}));

    tree->itemSql = kItemSql;
    // Invalidation lets a layer that failed be read again with the restored SQL.
    tree->InvalidateLayer(tree->NodeOf(group(0)));
    tree->SetExpanded(tree->NodeOf(group(0)), true);
    text(0, group(0));
    settle();
    EXPECT_EQ(texts(group(0)), (QStringList{"I1001", "I1002"}));
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(TreeTest, ClosedCursorsUnderAnOpenTreeShowOneError)
{
    fill(100, 0, 0, 100);
    tree->show();
    tree->SetActive(true);
    paint();
    paint();
    ASSERT_TRUE(tree->HasOpenLayer(nullptr));
    const int read = tree->rowsLoaded;

    // Rolling back closes every cursor the tree has open in tr.
    tr->rollback(); // ends the transaction the tree reads in: its cursors close with it
    tree->scrollToBottom();
    paint();
    paint();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("with closed recordset"));
    // The rows already decoded stay, and the estimated rows past them are dropped.
    EXPECT_EQ(rows(), read); // the rows read stay, the others go
    EXPECT_FALSE(tree->HasOpenLayer(nullptr));

    tree->SetActive(false);
    tree->SetActive(true);
    paint();
    tree->scrollToBottom();
    paint();
    // Reactivation reads all 100 rows again without another message.
    EXPECT_EQ(rows(), 100);
    EXPECT_EQ(text(99), QStringLiteral("G100"));
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(TreeTest, LostConnectionUnderAnOpenTreeShowsErrorsWithoutCrashing)
{
    fill(60, 2, 2, 60);
    tree->show();
    tree->SetActive(true);
    paint();
    paint();
    tr->rollback();
    // With the connection gone, every later read fails. The test asks only that errors are
    // reported and nothing crashes.
    connection->disconnect();
    tree->scrollToBottom();
    paint();
    tree->SetExpanded(tree->NodeOf(group(0)), true);
    paint();
    EXPECT_GE(messages.size(), 1);
    const qsizetype shown = messages.size();
    tree->SetActive(false);
    tree->SetActive(true);
    paint();
    // The reopen fails once and is reported once, and the root is left empty.
    EXPECT_EQ(messages.size(), shown + 1); // reopening the root fails once more, and says so once
    EXPECT_EQ(rows(), 0);
}

TEST_F(TreeTest, SelectionLoadsSupplementaryData)
{
    fill(2, 1, 1, 2);
    exec(QStringLiteral("insert into TT_NOTE values (1001, 'a note')"));
    tree->OnNeedSupplementaryDatabaseLoad = [](TfyVtDBTreeView *, TfyVtNode *node) {
        // Only items (level 1) load supplementary data, so selecting a group runs no query.
        return node->Level() == 1;
    };
    tree->OnGetSupplementarySQL = [](TfyVtDBTreeView *, TfyVtNode *, QString &sql) {
        sql = QStringLiteral("select NOTE from TT_NOTE where ITEM_ID = :ID");
    };
    tree->OnInitSupplementarySQLParams = [](TfyVtDBTreeView *, TfyVtNode *node, TfyQuery &query) {
        query.setParam(QStringLiteral("ID"), dataOf(node)->id);
    };
    tree->OnSupplementaryDatabaseLoad =
        [](TfyVtDBTreeView *, TfyVtNode *, TfyVtNodeData *data, TfyQuery &query) {
            // An item without a note gets an empty string rather than a stale value.
            static_cast<TTestNodeData *>(data)->note = query.eof() ? QString() : query.field(0).toString();
        };
    tree->SetActive(true); // selects the first group: no supplementary load for it
    EXPECT_TRUE(dataOf(tree->GetFirst())->note.isEmpty());
    TfyVtNode *item = tree->FindItem(1, 1001);
    // Selecting the item runs the supplementary query for its id, 1001.
    tree->SetSelected(item, true);
    EXPECT_EQ(dataOf(item)->note, QStringLiteral("a note"));
}

TEST_F(TreeTest, HintFollowsTheNodeUnderTheMouse)
{
    fill(3, 0, 0, 3);
    tree->show();
    tree->SetActive(true);
    paint();
    const QRect first = tree->visualRect(group(0));
    const QRect second = tree->visualRect(group(1));
    tree->TrackHintNode(first.center().x(), first.center().y());
    // A move of one pixel within the same row does not update the hint again.
    tree->TrackHintNode(first.center().x() + 1, first.center().y());
    EXPECT_EQ(tree->hintUpdates, 1);
    EXPECT_EQ(tree->toolTip(), QStringLiteral("G001"));
    tree->TrackHintNode(second.center().x(), second.center().y());
    EXPECT_EQ(tree->hintUpdates, 2);
    EXPECT_EQ(tree->HintNode(), tree->NodeOf(group(1)));
    // The three rows end above y = 190 in a 200-high view, so nothing is under the mouse.
    tree->TrackHintNode(5, 190); // below the last row
    EXPECT_EQ(tree->HintNode(), nullptr);
}

TEST_F(TreeTest, LayerParameterErrorLeavesTheLayerClosed)
{
    fill(1, 2, 2, 1);
    tree->OnInitNodeLayerParams = [](TfyVtDBTreeView *, TfyVtNode *parent, TfyQuery &) {
        // Binding parameters fails only for a group's layer. The root layer opens normally.
        if (parent->Level() == 0)
            throw TfyError(QStringLiteral("no parameter"));
    };
    tree->SetActive(true);
    tree->SetExpanded(tree->GetFirst(), true);
    text(0, group(0));
    settle();
    EXPECT_EQ(logCount(QStringLiteral("Error in OnInitNodeLayerParams-Handler: no parameter")), 1);
    ASSERT_EQ(messages.size(), 1);
    // The handler's error leaves the layer's query closed, and reading from it reports this once.
    EXPECT_THAT(messages[0].toStdString(), HasSubstr("with closed recordset"));
    EXPECT_EQ(rows(group(0)), 0);
    // The failed layer leaves no query in the pool for the group.
    EXPECT_EQ(model()->pool().HeldBy(tree->NodeOf(group(0))->Id()), nullptr);
}

} // namespace
