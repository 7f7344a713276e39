// The diary and the stock of a tank with daily water measurements over one year and over ten years,
// and 500 stock entries of 20 changes each (the same stock in both tanks), shown by offscreen views.
// It measures the time from choosing the tank to the first painted screen of the event tree by
// date and by type and of the stock tree, and the time to expand the largest node to its first
// screen. Only the visible rows should be read, so one year and ten years should cost the same.

#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "db/fy_Script.h"
#include "db/fy_Transaction.h"
#include "events/fy_EventTreeView.h"
#include "fy_BenchDatabase.h"
#include "fy_BenchFigures.h"
#include "stock/fy_StockTreeView.h"
#include "texts/fy_ProgramTexts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// kEntries and kChanges fill %3 and %4 of the fill script for each tank; the constructor then
// expects 2 * kEntries stock rows with no next_stock_id and cnt above zero, 2 * 500 = 1000 here.
constexpr int kEntries = 500;
constexpr int kChanges = 20;
// printSummary flags an open case only when both the median ratio and the fastest-run ratio exceed
// this, e.g. medians 13 / 10 ms = 1.3 with fastest runs 11 / 10 ms = 1.1 passes.
constexpr double kOpenGoal = 1.2; // ten years may cost 1.2 times one year to the first screen
// Handed to FindTypeGroup by measurementNode; only the expand-water cases use it.
constexpr int kEtWaterMeasuring = 6;

// Measurements on each of the last days; stock changes over the last 380 days, each entry's in date
// order (10 arrive, then one leaves and one arrives by turns), written through the stock procedures
// as the stock dialogs write them.
const char *const kFillScript = R"(set term ^ ;
execute block as
declare variable tank integer;
declare variable k integer;
declare variable f integer;
declare variable g integer;
declare variable p integer;
declare variable s integer;
declare variable e integer;
declare variable i integer = 0;
declare variable j integer;
declare variable d integer;
declare variable delta integer;
declare variable n integer;
begin
    select t.tank_id from tanks t where t.title_id_txt = '%1' into :tank;
    d = 1;
    while (d <= %2) do
    begin
        insert into vw_water_measuring (tank_id, created, ph, gh, kh, t, no3, no2, po4)
        values (:tank, dateadd(day, -:d, current_date), 7.2, 12, 8, 25.5, 10, 0.05, 0.1);
        d = d + 1;
    end
    -- The delivered lexicon may hold fewer species than there are entries.
    select count(*) from species into :n;
    while (n < %3) do
    begin
        insert into species (kingdom_id, family_id, genus_id, latin)
        select first 1 x.kingdom_id, x.family_id, x.genus_id, 'Benchgenus species' || :n
          from genus x order by x.genus_id;
        n = n + 1;
    end
    for select first %3 kingdom_id, family_id, genus_id, species_id from species order by species_id
        into :k, :f, :g, :p
    do
    begin
        j = 0;
        while (j < %4) do
        begin
            d = 380 - 19 * j - mod(i, 19);
            delta = iif(j = 0, 10, iif(mod(j, 2) = 1, -1, 1));
            execute procedure sp_newstock(:tank, iif(:delta < 0, 2, 1), :k, :f, :g, :p, 0,
                                          iif(:delta < 0, 6, 1), dateadd(day, -:d, current_date), 0,
                                          null, null)
                returning_values :s, :e;
            execute procedure sp_insertstockdetail(:s, :tank, :e, 1, :delta, 3, 1);
            j = j + 1;
        end
        i = i + 1;
    end
end^
set term ; ^
commit;)";

using Clock = std::chrono::steady_clock;

// Steady clock, so changes of the system clock do not enter the figures.
double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Turns a failed plausibility check into std::runtime_error carrying what; raised in BenchSetup's
// constructor it reaches main's catch, which prints it and returns 1.
void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// Counts the calls of DoInitNodeRowData so each case can report how many rows a first screen or an
// expansion read; the base runs first, so the view fills nodes as usual.
class TBenchEventTree : public TfyEventTreeView
{
public:
    // Zeroed by the cases right before the timed step and copied into BenchSetup::rowsRead after
    // it.
    int rowsRead = 0;

protected:
    void DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query) override
    {
        TfyEventTreeView::DoInitNodeRowData(Node, Query);
        ++rowsRead;
    }
};

// The stock view's counterpart of TBenchEventTree, counted the same way.
class TBenchStockTree : public TfyStockTreeView
{
public:
    int rowsRead = 0;

protected:
    void DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query) override
    {
        TfyStockTreeView::DoInitNodeRowData(Node, Query);
        ++rowsRead;
    }
};

// byDate and byType share the one event view and differ only in the arrange type close() sets.
enum class TTree
{
    byDate,
    byType,
    stock
};

// The middle part of the case names, as in "open/type/10y".
const char *treeName(TTree tree)
{
    return tree == TTree::byDate ? "date" : tree == TTree::byType ? "type" : "stock";
}

// Holds the database, the single transaction and both views for all cases, plus the figures
// printSummary reads; main builds it once, before any case runs.
struct BenchSetup
{
    // Declared first so it is destroyed last, after the connection, transaction and views that use
    // the database file inside it.
    QTemporaryDir dir; // first in, last out
    std::unique_ptr<TfyConnection> db;
    std::unique_ptr<TfyTransaction> tr;
    std::unique_ptr<TBenchEventTree> events;
    std::unique_ptr<TBenchStockTree> stock;
    // Years (1 or 10) to the tank id looked up by title after filling.
    std::map<int, int> tankOfYears;
    // Seconds of every run by case name; rowsRead and expandedChildren keep only the last run's
    // count.
    std::map<std::string, std::vector<double>> samples;
    std::map<std::string, int> rowsRead;
    std::map<std::string, int> expandedChildren;
    double fillSeconds = 0;

    BenchSetup()
    {
        db = ConnectBenchCopy(dir, QStringLiteral(FY_DB_TEMPLATE));
        tr = std::make_unique<TfyTransaction>(*db, QStringLiteral("trBench"));
        // fillSeconds covers both tanks: their scripts and the tank lookups.
        const auto start = Clock::now();
        for (int years : {1, 10}) {
            const QString title = QStringLiteral("Bench%1").arg(years);
            // The tank insert is committed in the same script before kFillScript looks it up by
            // title; %2 is 365 or 3650 days of measurements.
            runScript(
                QStringLiteral("insert into vw_tanks (title_id_txt) values ('%1');\ncommit;\n").arg(title)
                + QString::fromUtf8(kFillScript).arg(title).arg(years * 365).arg(kEntries).arg(kChanges));
            tankOfYears[years] =
                scalar(QStringLiteral("select tank_id from tanks where title_id_txt = '%1'").arg(title))
                    .toInt();
        }
        fillSeconds = secondsSince(start);
        // Both tanks run the script with kEntries entries, so the count must be twice kEntries.
        check(scalar(QStringLiteral("select count(*) from stock where next_stock_id is null and cnt > 0"))
                      .toInt()
                  == 2 * kEntries,
              "the stock entries were not made");

        events = std::make_unique<TBenchEventTree>();
        // A fixed size keeps the first screen the same height in every run and for both years.
        events->resize(400, 600);
        events->SetTR(tr.get());
        events->SetQryCacheCount(3);
        // show() gives the views a viewport for grab() to paint and for indexAt() to probe.
        events->show();
        stock = std::make_unique<TBenchStockTree>();
        stock->resize(400, 600);
        stock->SetTR(tr.get());
        stock->SetQryCacheCount(3);
        stock->show();
    }

    void runScript(const QString &text)
    {
        TfyScript script(*db, *tr);
        script.setText(text);
        script.execute();
        // The scripts passed here end with commit;, so tr is committed again only if it is still
        // active.
        if (tr->active())
            tr->commit();
    }

    QVariant scalar(const QString &sql)
    {
        // scalar leaves tr as it found it: it starts and commits tr only when tr was inactive.
        const bool own = !tr->active();
        if (own)
            tr->start();
        TfyQuery query(*db, *tr);
        query.setSql(sql);
        query.open();
        // An empty result gives a null QVariant, whose toInt() is 0.
        const QVariant value = query.eof() ? QVariant() : query.field(0);
        query.close();
        if (own)
            tr->commit();
        return value;
    }

    // Both event arrangements return the same view.
    TFinnDBTreeView &view(TTree tree)
    {
        if (tree == TTree::stock)
            return *stock;
        return *events;
    }

    // Processes events while the model reports deferred work, at most 20 rounds, then once more;
    // work still deferred after that is not waited for.
    void settle(TFinnDBTreeView &tree)
    {
        for (int i = 0; i < 20 && tree.DBModel()->hasDeferred(); ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Runs before the timer in every case: the view is set to tank 0 and, for the event tree, the
    // arrange type is chosen, so that switch is not timed.
    void close(TTree tree)
    {
        if (tree == TTree::stock) {
            stock->SetTank(0);
        } else {
            events->SetTank(0);
            events->EventTreeOptions().SetArrangeType(tree == TTree::byDate ? atByEventDate : atByEventType);
        }
        settle(view(tree));
    }

    void open(TTree tree, int years)
    {
        if (tree == TTree::stock)
            stock->SetTank(tankOfYears[years]);
        else
            events->SetTank(tankOfYears[years]);
        // grab() paints the widget at once, so the timed open ends with the first screen drawn,
        // not merely with the tank set.
        view(tree).grab();
    }

    // Returned by reference so the cases can zero it before timing.
    int &rowCounter(TTree tree) { return tree == TTree::stock ? stock->rowsRead : events->rowsRead; }

    /// The node with the most children: a group of the diary, a kingdom of the stock.
    TfyVtNode *largestNode(TTree tree)
    {
        TFinnDBTreeView &v = view(tree);
        TfyVtNode *first = v.GetFirst();
        // For the stock tree the search runs among the children of the first top node; the diary
        // compares its top-level nodes. An empty tree yields nullptr, which expandCase rejects.
        if (tree == TTree::stock)
            first = first ? v.GetFirstChild(first) : nullptr;
        TfyVtNode *best = nullptr;
        for (TfyVtNode *node = first; node; node = v.GetNextSibling(node)) {
            // Strict > keeps the first of siblings with equal child counts.
            if (!best || node->Data()->childCount > best->Data()->childCount)
                best = node;
        }
        return best;
    }

    /// The diary's group of water measurements, the one that grows with the years.
    TfyVtNode *measurementNode() { return events->FindTypeGroup(kEtWaterMeasuring); }

    /// The text of the lowest row the view shows.
    QString bottomText(TFinnDBTreeView &tree) const
    {
        // Probes from the viewport's last pixel row upward at x = 5 until a row is hit; an empty
        // result means no row is shown at all.
        for (int y = tree.viewport()->height() - 1; y >= 0; --y) {
            const QModelIndex index = tree.indexAt(QPoint(5, y));
            if (index.isValid())
                return index.data().toString();
        }
        return {};
    }
};

// Created in main before the benchmarks run and reset after Shutdown, so every case may
// dereference it.
std::unique_ptr<BenchSetup> g_bench;

// The same seconds go to the benchmark library as manual time and into the samples for the
// summary.
void record(benchmark::State &state, const std::string &name, double seconds)
{
    state.SetIterationTime(seconds);
    g_bench->samples[name].push_back(seconds);
}

// ("expand-water", TTree::byType, 10) gives "expand-water/type/10y"; printSummary rebuilds these
// names to find the one-year and ten-year pairs.
std::string caseName(const char *what, TTree tree, int years)
{
    return std::string(what) + "/" + treeName(tree) + "/" + std::to_string(years) + "y";
}

void openCase(benchmark::State &state, TTree tree, int years)
{
    BenchSetup &b = *g_bench;
    TFinnDBTreeView &v = b.view(tree);
    const std::string name = caseName("open", tree, years);
    for (auto _ : state) {
        // Closing and zeroing the counter come before start, so only the open and its paint are
        // timed.
        b.close(tree);
        b.rowCounter(tree) = 0;
        const auto start = Clock::now();
        b.open(tree, years);
        record(state, name, secondsSince(start));
        b.rowsRead[name] = b.rowCounter(tree);
        // Checked after recording; an empty screen fails the case.
        check(!b.bottomText(v).isEmpty(), "the first screen is not filled");
        // Deferred work is drained after timing so it does not spill into the next run.
        b.settle(v);
    }
}

void expandCase(benchmark::State &state, TTree tree, int years, bool measurements)
{
    BenchSetup &b = *g_bench;
    TFinnDBTreeView &v = b.view(tree);
    const std::string name = caseName(measurements ? "expand-water" : "expand", tree, years);
    for (auto _ : state) {
        b.close(tree);
        // Open, settle, scroll and paint all come before the timer, which then sees only the
        // expansion and its first painted screen.
        b.open(tree, years);
        b.settle(v);
        TfyVtNode *node = measurements ? b.measurementNode() : b.largestNode(tree);
        check(node != nullptr, "no node to expand");
        // With the node at the top, its children fill the screen below it once expanded.
        v.scrollTo(v.IndexOf(node), QAbstractItemView::PositionAtTop);
        v.grab();
        b.settle(v);
        // Read before expanding; the check after it compares the model's rows under the node with
        // this count.
        const int children = node->Data()->childCount;
        b.rowCounter(tree) = 0;
        const auto start = Clock::now();
        v.SetExpanded(node, true);
        v.grab();
        record(state, name, secondsSince(start));
        b.rowsRead[name] = b.rowCounter(tree);
        b.expandedChildren[name] = children;
        check(v.model()->rowCount(v.IndexOf(node)) == children, "the children were not counted");
        b.settle(v);
    }
}

// Gives 0 for no runs, which printSummary turns into a ratio of 0 rather than dividing by it.
double fastest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void printSummary()
{
    const BenchSetup &b = *g_bench;
    std::printf("\nData: two tanks, 365 and 3650 daily measurements, each %d stock entries x %d changes "
                "(filled in %.1f s)\n",
                kEntries,
                kChanges,
                b.fillSeconds);
    std::printf("\nMedians (wall time):\n");
    // samples is a std::map, so cases print sorted by name, not in registration order.
    for (const auto &[name, values] : b.samples) {
        std::printf("  %-24s %9.2f ms  (%zu runs, %.2f .. %.2f)  rows read %d",
                    name.c_str(),
                    BenchMedian(values) * 1000,
                    values.size(),
                    fastest(values) * 1000,
                    *std::max_element(values.begin(), values.end()) * 1000,
                    b.rowsRead.count(name) ? b.rowsRead.at(name) : 0);
        if (b.expandedChildren.count(name))
            std::printf(", node of %d children", b.expandedChildren.at(name));
        std::printf("\n");
    }
    std::printf("\nTen years : one year (medians, fastest runs in brackets):\n");
    for (const char *what : {"open", "expand", "expand-water"}) {
        for (TTree tree : {TTree::byDate, TTree::byType, TTree::stock}) {
            const auto one = b.samples.find(caseName(what, tree, 1));
            const auto ten = b.samples.find(caseName(what, tree, 10));
            if (one == b.samples.end() || ten == b.samples.end())
                continue;
            // A one-year median of 0 yields 0 instead of a division by zero.
            const double byMedian =
                BenchMedian(one->second) > 0 ? BenchMedian(ten->second) / BenchMedian(one->second) : 0;
            const double byFastest =
                fastest(one->second) > 0 ? fastest(ten->second) / fastest(one->second) : 0;
            std::printf("  %-20s %5.2f (%5.2f)",
                        (std::string(what) + "/" + treeName(tree)).c_str(),
                        byMedian,
                        byFastest);
            // Only open cases have a goal; expansions are shown for comparison.
            if (std::string_view(what) == "open")
                std::printf("  goal <= %.1f%s",
                            kOpenGoal,
                            std::min(byMedian, byFastest) > kOpenGoal ? "  OVER THE GOAL" : "");
            std::printf("\n");
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The embedded engine's lock files go to a folder of this run, set before any connection is
    // made.
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));
    // Offscreen unless the caller chose a platform, so the views paint without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Every program text asked for, with or without arguments, comes back as "Text n" for its
    // number n.
    RegisterProgramTextProviders(
        [](int n) {
            return QStringLiteral("Text %1").arg(n);
        },
        [](int n, const QVariantList &) {
            return QStringLiteral("Text %1").arg(n);
        });
    // Interleaved repetitions spread the noise of other work on the machine over all cases alike.
    std::vector<char *> args(argv, argv + argc);
    // starts_with matches the flag with any value, "=false" too, so the caller's choice is kept.
    const bool interleaveGiven = std::any_of(args.begin() + 1, args.end(), [](const char *arg) {
        return std::string_view(arg).starts_with("--benchmark_enable_random_interleaving");
    });
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!interleaveGiven)
        args.push_back(interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    const int openRuns = BenchRuns("FY_BENCH_OPEN_RUNS", 9);
    const int expandRuns = BenchRuns("FY_BENCH_EXPAND_RUNS", 5);
    // One iteration per repetition with manual time: each repetition is one timed run, and only
    // the aggregates are reported.
    auto add = [](const std::string &name, auto &&fn, int repetitions) {
        benchmark::RegisterBenchmark(name.c_str(), fn)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    for (TTree tree : {TTree::byDate, TTree::byType, TTree::stock}) {
        for (int years : {1, 10}) {
            add(
                caseName("open", tree, years),
                [tree, years](benchmark::State &state) {
                    openCase(state, tree, years);
                },
                openRuns);
            add(
                caseName("expand", tree, years),
                [tree, years](benchmark::State &state) {
                    expandCase(state, tree, years, false);
                },
                expandRuns);
            // expand-water exists only for the type arrangement, where measurementNode's type
            // group is looked up.
            if (tree == TTree::byType)
                add(
                    caseName("expand-water", tree, years),
                    [tree, years](benchmark::State &state) {
                        expandCase(state, tree, years, true);
                    },
                    expandRuns);
        }
    }

    int result = 0;
    try {
        // Built inside the try, so a failed fill or count check ends with result 1 before any case
        // runs.
        g_bench = std::make_unique<BenchSetup>();
        benchmark::RunSpecifiedBenchmarks();
        printSummary();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        result = 1;
    }
    benchmark::Shutdown();
    // The views and connection go before the text providers are unregistered.
    g_bench.reset();
    UnregisterProgramTextProviders();
    return result;
}
