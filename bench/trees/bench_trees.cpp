// The layered tree on a root layer of 100,000 rows and a node with 10,000 children, shown by an
// offscreen view. It measures the time from activation to the first painted screen of rows (at
// 1,000 and at 100,000 root rows: only the visible rows should be read, so both should cost the
// same), the time to the last row after a jump to the end (every row read on the way) beside a
// plain cursor of the database layer that reads the same rows and columns, and the resident memory.
// The first screen is also set beside the least Qt needs for it: a plain QTreeView of the same size
// over a trivial model with the same number of rows (Qt lays out one item per root row).

#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "db/fy_Script.h"
#include "db/fy_Transaction.h"
#include "fy_BenchFigures.h"
#include "trees/FinnDBTreeView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <time.h>
#include <vector>

namespace {

// Must match the first loop bound of the fill script in BenchSetup, because openCase, endCase and
// cursorCase check row counts and the last title against it.
constexpr int kRootRows = 100000;
constexpr int kSmallRoot = 1000;
constexpr int kChildren = 10000;
constexpr double kEndGoal = 1.5;   // reading to the end may cost 1.5 times the plain cursor
constexpr double kPlainGoal = 1.2; // the first screen at most 1.2 times a plain view's

// ROWS_ both limits the rows by ID and comes back as ROOT_CHILDCOUNT. openCase requires the
// model's root row count to equal rows right after activation, before the rows have been read.
const QString kRootSql =
    QStringLiteral("select r.ID, r.TITLE, r.CREATED, r.AMOUNT, r.CHILDREN as ChildCount,\n"
                   "       cast(:ROWS_ as integer) as ROOT_CHILDCOUNT\n"
                   "  from BT_ROW r where r.ID <= :ROWS_ order by r.ID");
// Children never have children of their own: ChildCount is the constant 0.
const QString kChildSql = QStringLiteral("select c.ID, c.TITLE, c.CREATED, c.AMOUNT, 0 as ChildCount\n"
                                         "  from BT_CHILD c where c.PARENT_ID = :PARENT_ID order by c.ID");

using Clock = std::chrono::steady_clock;

// Wall seconds since start, taken from the steady clock so that clock changes do not show.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// CPU time of the calling thread in seconds: the view, the model and the embedded engine all work
/// in it, and other work on a busy machine does not count.
double threadCpu()
{
    // Converts seconds and nanoseconds into seconds. For example, 2 s and 500000000 ns give 2.5.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// Wall and CPU time of one measured span.
struct TSpan
{
    // Both members are taken when a TSpan is constructed, so declaring one starts the measurement.
    // record later takes the differences.
    Clock::time_point wall = Clock::now();
    double cpu = threadCpu();
};

/// Root rows with a text each and nothing more: what a plain view needs at least.
class TTrivialModel : public QAbstractItemModel
{
public:
    // The count of root rows. plainCase sets it before attaching the model.
    int rows = 0;

    // Only column 0 of root rows gets an index. Any valid parent, negative row, out-of-range row
    // or other column gives an invalid index, which makes the model a flat list.
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || row < 0 || row >= rows || column != 0 ? QModelIndex()
                                                                         : createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex &) const override { return {}; }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex & = {}) const override { return 1; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        // Matches the root titles of the bench tree, so both views paint texts of the same length.
        return QStringLiteral("Row %1 of the root layer").arg(index.row() + 1);
    }
};

// Takes the trimmed text after the label, for example '123456 kB', whose first space-separated
// part gives 123456. It returns -1 when the file cannot be opened or has no VmRSS line.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// One field per selected column. childCount, which cursorCase fills, comes from the base record.
struct BenchNodeData : TfyVtNodeData
{
    int id = 0;
    QString title;
    QDate created;
    double amount = 0;

    // A copy of the whole record, so that a bookmark keeps the values after the node is gone.
    std::unique_ptr<TfyVtNodeData> Clone() const override { return std::make_unique<BenchNodeData>(*this); }
};

/// A two-level tree as the program's trees are: rows copied by column name into the node record.
class TBenchTree : public TFinnDBTreeView
{
public:
    // Bound to ROWS_ when the root layer is queried. Changes take effect at the next activation.
    int rootRows = kRootRows;
    // Counted up once per row copied into a node. openCase zeroes it before activation, so
    // afterwards it holds the rows read for the first screen.
    int rowsRead = 0;

    // The bookmark is a clone of the node's data, but FindNodeByBookmark always returns null.
    // Together with the refusing NodeInserted and NodeChanged, no node is ever found again or
    // updated from edits.
    TBookmark GetNodeBookmark(TfyVtNode *Node) override { return Node->Data()->Clone(); }
    TfyVtNode *FindNodeByBookmark(const TfyVtNodeData &) override { return nullptr; }
    void UpdateNodeHint(TfyVtNode *) override {}
    bool NodeInserted(TfyVtNodeData *&) override { return false; }
    bool NodeChanged(TfyVtNodeData *&) override { return false; }

protected:
    // Every node of this tree, root rows and children alike, carries a BenchNodeData, which the
    // DataAs casts below rely on.
    std::unique_ptr<TfyVtNodeData> NewNodeData() override { return std::make_unique<BenchNodeData>(); }

    // The base's result is discarded. A level below 0 is the invisible root, so the root layer
    // gets kRootSql and every other parent gets kChildSql.
    QString DoGetNodeLayerSQL(TfyVtNode *ParentNode) override
    {
        TFinnDBTreeView::DoGetNodeLayerSQL(ParentNode);
        return ParentNode->Level() < 0 ? kRootSql : kChildSql;
    }

    void DoInitNodeLayerParams(TfyVtNode *ParentNode, TfyQuery &Query) override
    {
        TFinnDBTreeView::DoInitNodeLayerParams(ParentNode, Query);
        // The root layer binds its row limit, and a child layer binds the parent's id.
        if (ParentNode->Level() < 0)
            Query.setParam(QStringLiteral("ROWS_"), rootRows);
        else
            Query.setParam(QStringLiteral("PARENT_ID"), ParentNode->DataAs<BenchNodeData>()->id);
    }

    // Copies the row by column name, as the program's trees do, so lookups by name are part of the
    // measured cost.
    void DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query) override
    {
        TFinnDBTreeView::DoInitNodeRowData(Node, Query);
        ++rowsRead;
        auto *data = Node->DataAs<BenchNodeData>();
        data->id = Query.field(QStringLiteral("ID")).toInt();
        data->title = Query.field(QStringLiteral("TITLE")).toString();
        data->created = Query.field(QStringLiteral("CREATED")).toDate();
        data->amount = Query.field(QStringLiteral("AMOUNT")).toDouble();
    }

    // Every column shows the title, so each check of a row's text compares against the title.
    QString GetNodeText(TfyVtNode *Node, int) override { return Node->DataAs<BenchNodeData>()->title; }
};

// Holds the one database, tree and plain view that every case shares, together with the samples
// printSummary reads at the end.
struct BenchSetup
{
    QTemporaryDir dir; // first in, last out
    std::unique_ptr<TfyConnection> db;
    std::unique_ptr<TfyTransaction> tr;
    std::unique_ptr<TBenchTree> tree;
    // Resident memory after the database is filled but before the tree exists.
    long baselineKb = 0;
    // Resident memory set by endCase, after every root row has been read.
    long loadedKb = 0;
    // Keyed by root row count. Each openCase run overwrites the entry, so it holds the last run's
    // count.
    std::map<int, int> rowsReadToOpen;
    // Wall seconds per case name. cpuSamples gets an entry under the same name from every record
    // call, which printSummary's cpu.at relies on.
    std::map<std::string, std::vector<double>> samples;
    std::map<std::string, std::vector<double>> cpuSamples;
    TTrivialModel plainModel;
    std::unique_ptr<QTreeView> plainView;

    BenchSetup()
    {
        if (!dir.isValid())
            throw std::runtime_error("no temporary folder");
        TfyConnectionParams params;
        params.database = dir.filePath(QStringLiteral("BENCH.FDB"));
        db = std::make_unique<TfyConnection>(params);
        // Creates an empty database in the temporary folder. Tables and rows come from the script
        // below.
        db->createDatabase();
        tr = std::make_unique<TfyTransaction>(*db, QStringLiteral("trBench"));
        TfyScript script(*db, *tr);
        // The loop bounds 100000 and 10000 must stay equal to kRootRows and kChildren. Row 1 alone
        // announces 10000 children, and every child has parent 1, so only row 1 expands.
        script.setText(QStringLiteral(R"(
            create table BT_ROW (ID integer not null primary key, TITLE varchar(60) not null,
                                 CREATED date not null, AMOUNT numeric(15,2) not null,
                                 CHILDREN integer not null);
            create table BT_CHILD (ID integer not null primary key, PARENT_ID integer not null,
                                   TITLE varchar(60) not null, CREATED date not null,
                                   AMOUNT numeric(15,2) not null);
            create index BT_CHILD_PARENT on BT_CHILD (PARENT_ID, ID);
            commit;
            set term ^ ;
            execute block as
            declare i integer = 1;
            begin
                while (i <= 100000) do begin
                    insert into BT_ROW values (:i, 'Row ' || :i || ' of the root layer',
                        dateadd(mod(:i, 3650) day to date '2015-01-01'), :i / 7.0,
                        iif(:i = 1, 10000, 0));
                    i = i + 1;
                end
                i = 1;
                while (i <= 10000) do begin
                    insert into BT_CHILD values (:i, 1, 'Child ' || :i || ' of row 1',
                        dateadd(mod(:i, 3650) day to date '2015-01-01'), :i / 3.0);
                    i = i + 1;
                end
            end^
            set term ; ^
            commit;
        )"));
        script.execute();
        tr->commit();
        // Taken after the fill and commit but before the tree exists.
        baselineKb = residentKb();
        tree = std::make_unique<TBenchTree>();
        tree->resize(400, 600);
        tree->SetTR(tr.get());
        tree->SetQryCacheCount(3);
        tree->show();
        plainView = std::make_unique<QTreeView>();
        // Gets the same header setting and size as the tree, so that the plain view fits the same
        // number of rows.
        plainView->setHeaderHidden(tree->isHeaderHidden());
        plainView->resize(tree->size());
        plainView->show();
    }

    // Runs up to 20 rounds of events while the model reports deferred work, then one more round.
    // The cap keeps a model that never stops deferring from hanging the benchmark.
    void settle()
    {
        for (int i = 0; i < 20 && tree->DBModel()->hasDeferred(); ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    /// A fresh tree with its first screen painted.
    void reopen(int rows)
    {
        tree->SetActive(false);
        tree->rootRows = rows;
        tree->SetActive(true);
        // grab paints the tree into a pixmap, which forces layout and the visible rows' data now
        // instead of on a later event.
        tree->grab();
        settle();
    }

    /// The text of the lowest row the view shows.
    QString bottomText() const
    {
        // Scans pixel rows upward from the bottom of the viewport at x = 5. The first valid index
        // found is the lowest row shown, and the result is empty when no row is shown.
        for (int y = tree->viewport()->height() - 1; y >= 0; --y) {
            const QModelIndex index = tree->indexAt(QPoint(5, y));
            if (index.isValid())
                return index.data().toString();
        }
        return {};
    }

    QString lastText(const QModelIndex &parent) const
    {
        const QAbstractItemModel *model = tree->model();
        // Returns the last row under parent. With no rows, index(-1) is invalid and the text is
        // empty.
        return model->index(model->rowCount(parent) - 1, 0, parent).data().toString();
    }
};

std::unique_ptr<BenchSetup> g_bench;

// Gives the framework the wall time for manual timing and keeps wall and CPU seconds under name
// for printSummary.
void record(benchmark::State &state, const std::string &name, const TSpan &span)
{
    const double seconds = secondsSince(span.wall);
    state.SetIterationTime(seconds);
    g_bench->samples[name].push_back(seconds);
    g_bench->cpuSamples[name].push_back(threadCpu() - span.cpu);
}

// Throws what as a runtime_error. main catches it, prints the text and returns 1.
void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// Deactivating, changing the row count and settling happen before the span, so tearing down the
// old tree is not timed. The span covers only activation and painting of the first screen.
void openCase(benchmark::State &state, int rows)
{
    BenchSetup &b = *g_bench;
    for (auto _ : state) {
        b.tree->SetActive(false);
        b.tree->rootRows = rows;
        b.settle();
        b.tree->rowsRead = 0;
        const TSpan span;
        b.tree->SetActive(true);
        b.tree->grab();
        record(state, "open/" + std::to_string(rows), span);
        // With 1,000 and with 100,000 root rows this should be about one screenful. printSummary
        // prints the counts of the last runs.
        b.rowsReadToOpen[rows] = b.tree->rowsRead;
        // The root must report all rows from the count in the first row alone, before the rest are
        // read.
        check(b.tree->model()->rowCount() == rows, "the root did not take its estimate");
        check(!b.bottomText().isEmpty(), "the first screen is not filled");
        b.settle();
    }
}

/// The same first screen from a plain view over the trivial model: uniform is the row-height
/// promise the program's trees make, the default view lays out without it.
void plainCase(benchmark::State &state, int rows, bool uniform)
{
    BenchSetup &b = *g_bench;
    QTreeView &view = *b.plainView;
    for (auto _ : state) {
        // Detaching the model and settling events outside the span keep the previous layout's
        // teardown out of the measurement.
        view.setModel(nullptr);
        view.setUniformRowHeights(uniform);
        b.plainModel.rows = rows;
        QCoreApplication::processEvents();
        const TSpan span;
        view.setModel(&b.plainModel);
        view.grab();
        record(state, (uniform ? "plain-uniform/" : "plain/") + std::to_string(rows), span);
        // A valid index at the lowest pixel row means the rows fill the whole viewport.
        check(view.indexAt(QPoint(5, view.viewport()->height() - 1)).isValid(),
              "the plain view is not filled");
    }
}

void endCase(benchmark::State &state)
{
    BenchSetup &b = *g_bench;
    for (auto _ : state) {
        // Reopening is not timed. The span covers the jump to the bottom and its painting, which
        // reads every root row on the way.
        b.reopen(kRootRows);
        const TSpan span;
        b.tree->scrollToBottom();
        b.tree->grab();
        record(state, "end/100000", span);
        // The model must hold row 100000 as its last row, and the view must show it at the bottom.
        check(b.lastText({}) == QStringLiteral("Row 100000 of the root layer"), "the last row is wrong");
        check(b.bottomText() == QStringLiteral("Row 100000 of the root layer"), "the end is not shown");
        b.settle();
    }
    // Taken once after the last run, with all 100,000 root rows read.
    b.loadedKb = residentKb();
}

// Reads the same columns by name into the same record type as the tree does, one record per row,
// as the yardstick for reading to the end. sum and DoNotOptimize keep the reads from being
// dropped.
void cursorCase(benchmark::State &state, bool children)
{
    BenchSetup &b = *g_bench;
    for (auto _ : state) {
        const TSpan span;
        // The query is built inside the span, so preparing it counts as it does for the tree.
        TfyQuery query(*b.db, *b.tr);
        query.setSql(children ? kChildSql : kRootSql);
        if (children)
            query.setParam(QStringLiteral("PARENT_ID"), 1);
        else
            query.setParam(QStringLiteral("ROWS_"), kRootRows);
        query.open();
        int rows = 0;
        qint64 sum = 0;
        for (; !query.eof(); query.next()) {
            BenchNodeData row;
            row.id = query.field(QStringLiteral("ID")).toInt();
            row.title = query.field(QStringLiteral("TITLE")).toString();
            row.created = query.field(QStringLiteral("CREATED")).toDate();
            row.amount = query.field(QStringLiteral("AMOUNT")).toDouble();
            row.childCount = query.field(QStringLiteral("ChildCount")).toInt();
            sum += row.id + row.title.size();
            ++rows;
        }
        query.close();
        record(state, children ? "cursor/10000" : "cursor/100000", span);
        benchmark::DoNotOptimize(sum);
        // Fails unless the cursor read every root row or every child of row 1.
        check(rows == (children ? kChildren : kRootRows), "the cursor missed rows");
    }
}

// Serves two cases. Without toEnd it times the expansion of row 1; with toEnd the expansion is
// untimed and only the jump to the last child is timed.
void expandCase(benchmark::State &state, bool toEnd)
{
    BenchSetup &b = *g_bench;
    for (auto _ : state) {
        b.reopen(kRootRows);
        TfyVtNode *first = b.tree->GetFirst();
        check(first && first->DataAs<BenchNodeData>()->id == 1, "row 1 is not first");
        // The parent's index is taken before expanding, to count and address the children later.
        const QModelIndex parent = b.tree->IndexOf(first);
        const TSpan expanding;
        b.tree->SetExpanded(first, true);
        b.tree->grab();
        if (!toEnd)
            record(state, "expand/10000", expanding);
        // All 10,000 children must be counted right after expansion, before they have been read.
        check(b.tree->model()->rowCount(parent) == kChildren, "the children were not counted");
        check(b.bottomText().startsWith(QStringLiteral("Child ")), "no children shown");
        if (toEnd) {
            b.settle();
            const TSpan span;
            // Scrolls to the last child, which reads every child on the way.
            b.tree->scrollTo(b.tree->model()->index(kChildren - 1, 0, parent));
            b.tree->grab();
            record(state, "end/10000", span);
            check(b.lastText(parent) == QStringLiteral("Child 10000 of row 1"), "the last child is wrong");
        }
        b.settle();
    }
}

void printSummary()
{
    const auto &s = g_bench->samples;
    const auto &cpu = g_bench->cpuSamples;
    // Gives a case's median in ms, or 0 when the case did not run, for example because a benchmark
    // filter left it out.
    auto ms = [&](const char *name) {
        const auto it = s.find(name);
        return it == s.end() ? 0.0 : BenchMedian(it->second) * 1000;
    };
    auto cpuMs = [&](const char *name) {
        const auto it = cpu.find(name);
        return it == cpu.end() ? 0.0 : BenchMedian(it->second) * 1000;
    };
    std::printf("\nMedians (wall time; CPU time of the thread):\n");
    for (const auto &[name, values] : s)
        std::printf("  %-20s %9.2f ms  (%zu runs, %.2f .. %.2f)  CPU %8.2f ms\n",
                    name.c_str(),
                    BenchMedian(values) * 1000,
                    values.size(),
                    *std::min_element(values.begin(), values.end()) * 1000,
                    *std::max_element(values.begin(), values.end()) * 1000,
                    BenchMedian(cpu.at(name)) * 1000);
    // Gives the fastest run in ms, or 0 when the case has no samples.
    auto fastest = [&](const char *name) {
        const auto it = s.find(name);
        return it == s.end() || it->second.empty()
                   ? 0.0
                   : *std::min_element(it->second.begin(), it->second.end()) * 1000;
    };
    // operator[] yields 0 for a size whose open case did not run.
    std::printf("\nRows read for the first screen: %d of 1,000, %d of 100,000\n",
                g_bench->rowsReadToOpen[kSmallRoot],
                g_bench->rowsReadToOpen[kRootRows]);
    // Medians, and the fastest runs, which a busy machine disturbs least.
    auto ratio = [&](const char *what, const char *a, const char *b, double goal) {
        // A missing denominator gives a ratio of 0 instead of a division by zero.
        const double byMedian = ms(b) > 0 ? ms(a) / ms(b) : 0;
        const double byFastest = fastest(b) > 0 ? fastest(a) / fastest(b) : 0;
        std::printf("%-28s %5.2f (fastest runs %5.2f)", what, byMedian, byFastest);
        // Over the goal only when both ratios exceed it. For example, 1.8 by median and 1.4 by
        // fastest run against 1.5 gives min 1.4, which is not over.
        if (goal > 0)
            std::printf(
                "  goal <= %.1f%s", goal, std::min(byMedian, byFastest) > goal ? "  OVER THE GOAL" : "");
        std::printf("\n");
    };
    // Goal 0 prints no goal. The two sizes should cost about the same, so a value near 1 is the
    // aim.
    ratio("open/100000 : open/1000", "open/100000", "open/1000", 0);
    // Against the plain view: wall and CPU, each the ratio of the medians.
    for (const char *plain : {"plain-uniform/100000", "plain/100000"}) {
        // Over the goal only when both the wall ratio and the CPU ratio exceed 1.2.
        const double wall = ms(plain) > 0 ? ms("open/100000") / ms(plain) : 0;
        const double cpuRatio = cpuMs(plain) > 0 ? cpuMs("open/100000") / cpuMs(plain) : 0;
        std::printf("open/100000 : %-20s %5.2f wall, %5.2f CPU  goal <= %.1f%s\n",
                    plain,
                    wall,
                    cpuRatio,
                    kPlainGoal,
                    std::min(wall, cpuRatio) > kPlainGoal ? "  OVER THE GOAL" : "");
    }
    ratio("end/100000 : cursor/100000", "end/100000", "cursor/100000", kEndGoal);
    ratio("end/10000 : cursor/10000", "end/10000", "cursor/10000", kEndGoal);
    std::printf("\nResident memory: %ld kB before the tree, %ld kB with 100,000 root rows read\n",
                g_bench->baselineKb,
                g_bench->loadedKb);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir lockDir;
    // The database engine's lock files go to a folder of this run, which lives until main returns.
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Interleaved repetitions spread the noise of other work on the machine over all cases alike.
    std::vector<char *> args(argv, argv + argc);
    // Looks at the arguments after the program name. If the caller gave the interleaving flag in
    // any form, it is left as given.
    const bool interleaveGiven = std::any_of(args.begin() + 1, args.end(), [](const char *arg) {
        return std::string_view(arg).starts_with("--benchmark_enable_random_interleaving");
    });
    // Static and non-const, because the argument vector holds char pointers that must stay valid
    // while the framework parses them.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!interleaveGiven)
        args.push_back(interleave);
    // count leaves out the null added next, which keeps args.data() null-terminated as argv is.
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    // Any argument left that the framework did not recognise ends the program with 1.
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    const int openRuns = BenchRuns("FY_BENCH_OPEN_RUNS", 15);
    const int endRuns = BenchRuns("FY_BENCH_END_RUNS", 5);
    // Manual time with one iteration per repetition makes every repetition exactly one recorded
    // span, and only the aggregates are reported.
    auto add = [](const char *name, auto &&fn, int repetitions) {
        benchmark::RegisterBenchmark(name, fn)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    add(
        "open/1000",
        [](benchmark::State &state) {
            openCase(state, kSmallRoot);
        },
        openRuns);
    add(
        "open/100000",
        [](benchmark::State &state) {
            openCase(state, kRootRows);
        },
        openRuns);
    // Registers four plain cases: both sizes, each with and without uniform row heights.
    for (const int rows : {kSmallRoot, kRootRows}) {
        for (const bool uniform : {true, false}) {
            const std::string name = (uniform ? "plain-uniform/" : "plain/") + std::to_string(rows);
            add(
                name.c_str(),
                [rows, uniform](benchmark::State &state) {
                    plainCase(state, rows, uniform);
                },
                openRuns);
        }
    }
    add(
        "cursor/100000",
        [](benchmark::State &state) {
            cursorCase(state, false);
        },
        endRuns);
    add(
        "end/100000",
        [](benchmark::State &state) {
            endCase(state);
        },
        endRuns);
    add(
        "cursor/10000",
        [](benchmark::State &state) {
            cursorCase(state, true);
        },
        endRuns);
    add(
        "expand/10000",
        [](benchmark::State &state) {
            expandCase(state, false);
        },
        openRuns);
    add(
        "end/10000",
        [](benchmark::State &state) {
            expandCase(state, true);
        },
        endRuns);

    int result = 0;
    try {
        // Built inside the try, so that a failing database creation or fill is reported like a
        // failed check.
        g_bench = std::make_unique<BenchSetup>();
        benchmark::RunSpecifiedBenchmarks();
        printSummary();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        result = 1;
    }
    benchmark::Shutdown();
    // g_bench is a global and would otherwise be destroyed after main returns, when app and the
    // widgets' QApplication are already gone.
    g_bench.reset();
    return result;
}
