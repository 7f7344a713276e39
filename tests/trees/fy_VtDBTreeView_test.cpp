// The generic tree driven by its events alone, as a dialog assigns them, with the estimates kept
// outside the node records.

#include "core/fy_ProgramMessage.h"
#include "db/fy_Query.h"
#include "fy_TestDatabase.h"
#include "trees/fy_VtDBTreeView.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include <map>

namespace {

// Bookmarks are clones of the node data and no bookmark ever finds a node, so only the
// event-driven paths of the tree are run.
class TEventTreeView : public TfyVtDBTreeView
{
public:
    using TfyVtDBTreeView::TfyVtDBTreeView;

    TBookmark GetNodeBookmark(TfyVtNode *Node) override { return Node->Data()->Clone(); }
    TfyVtNode *FindNodeByBookmark(const TfyVtNodeData &) override { return nullptr; }
};

class EventTreeTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        runScript(QStringLiteral("create table TT_KIND (ID integer not null primary key, NAME varchar(20));\n"
                                 "commit;\n"
                                 "insert into TT_KIND values (1, 'fish');\n"
                                 "insert into TT_KIND values (2, 'plant');\n"
                                 "insert into TT_KIND values (3, 'snail');\n"));
        tree = std::make_unique<TEventTreeView>();
        tree->SetTR(tr.get());
        // In Fatal mode the tester stops the test at the first inconsistency the model reports
        // while the tree loads and expands.
        tester = std::make_unique<QAbstractItemModelTester>(
            tree->DBModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void TearDown() override
    {
        // The tester watches the tree's model, so it goes first, then the tree, then the database.
        tester.reset();
        tree.reset();
        DatabaseTest::TearDown();
    }

    std::unique_ptr<TEventTreeView> tree;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(EventTreeTest, EventsSupplySqlRowsAndEstimates)
{
    std::map<quint64, int> estimates; // kept by the owner, not in the records
    std::map<quint64, QString> names;
    QStringList layers;
    // The root layer has parent level -1 and gives each row ID - 1 as its estimate and 3 for the
    // root; deeper layers list the rows with an ID below :BELOW.
    tree->OnGetNodeLayerSQL = [&](TfyVtDBTreeView *, TfyVtNode *parent, QString &sql) {
        layers << QString::number(parent->Level());
        sql = parent->Level() < 0
                  ? QStringLiteral("select ID, NAME, ID - 1 as ChildCount, 3 as ROOT_CHILDCOUNT"
                                   " from TT_KIND order by ID")
                  : QStringLiteral("select ID, NAME, 0 as ChildCount from TT_KIND"
                                   " where ID < :BELOW order by ID");
    };
    // For a level-0 parent, BELOW is its estimate plus one: snail, ID 3, has estimate 2, so BELOW
    // is 3 and its children are fish and plant, IDs 1 and 2.
    tree->OnInitNodeLayerParams = [&](TfyVtDBTreeView *, TfyVtNode *parent, TfyQuery &query) {
        if (parent->Level() == 0)
            query.setParam(QStringLiteral("BELOW"), estimates[parent->Id()] + 1);
    };
    // The tree hands each estimate to this event and reads it back through OnGetEstNodeChildCount,
    // so the map keyed by node Id replaces the record's own childCount.
    tree->OnSetEstNodeChildCountEvent = [&](TfyVtDBTreeView *, TfyVtNode *node, qint32 count) {
        estimates[node->Id()] = count;
    };
    tree->OnGetEstNodeChildCount = [&](TfyVtDBTreeView *, TfyVtNode *node) {
        return estimates[node->Id()];
    };
    tree->OnInitNodeRowData = [&](TfyVtDBTreeView *, TfyVtNode *node, TfyQuery &query) {
        names[node->Id()] = query.field(QStringLiteral("NAME")).toString();
    };

    tree->SetActive(true);
    TfyVtNode *first = tree->GetFirst();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(names[first->Id()], QStringLiteral("fish"));
    // fish has ID 1, so its estimate is 1 - 1 = 0 and it shows no children.
    EXPECT_FALSE(first->HasChildren()); // an estimate of 0
    EXPECT_EQ(first->Data()->childCount, 0);
    TfyVtNode *third = tree->GetNextSibling(tree->GetNextSibling(first));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(names[third->Id()], QStringLiteral("snail"));
    EXPECT_TRUE(third->HasChildren());
    EXPECT_EQ(third->Data()->childCount, 0); // the event kept it

    tree->SetExpanded(third, true);
    // Expanding runs the level-0 SQL with BELOW = 3, which yields two rows.
    EXPECT_EQ(third->ChildCount(), 2);
    QStringList children;
    for (TfyVtNode *child = tree->GetFirstChild(third); child; child = tree->GetNextSibling(child))
        children << names[child->Id()];
    EXPECT_EQ(children, (QStringList{"fish", "plant"}));
    EXPECT_EQ(layers, (QStringList{"-1", "-1", "0"})); // warming the pool asks for the root's SQL too
    EXPECT_EQ(tree->GetNextSibling(third), nullptr);
}

TEST_F(EventTreeTest, WithoutEventsTheTreeStaysEmpty)
{
    QStringList log;
    // A failed GetQry reaches the test only through this log event.
    tree->OnLogMsg = [&](TfyVtDBTreeView *, const QString &line) {
        log << line;
    };
    // Every program message is answered with mrOk so that no dialog waits, and the previous
    // handler is put back after the activation.
    TfyMessageHandler previous =
        SetProgramMessageHandler([](const QString &, TMsgDlgType, TfyMsgDlgButtons, TfyMsgDlgBtn, int) {
            return int(mrOk);
        });
    tree->SetActive(true); // no SQL: the root layer cannot open
    // A few turns of the event loop let queued reactions to the failure run before the checks.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    SetProgramMessageHandler(previous);
    EXPECT_EQ(tree->model()->rowCount(), 0);
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("Error in GetQry: ")));
}

} // namespace
