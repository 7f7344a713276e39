// The info pages of the lexicon and the diary as a keeper walks through them: 200 species and 200
// diary events shown one after another, each from the call the main window makes on a new
// selection to the view's end of loading, beside the same finished HTML loaded as a static file
// into the same view. The resident memory of the program and of the engine's processes is read
// after every page: walking on must not make it grow.

#include "db/dm_FinnDB.h"
#include "db/fy_Query.h"
#include "db/fy_Transaction.h"
#include "events/dm_Event.h"
#include "fy_BenchDatabase.h"
#include "fy_BenchProcess.h"
#include "pages/dm_Pages.h"
#include "pages/fy_InfoPages.h"
#include "species/dm_Species.h"
#include "stock/dm_Stock.h"
#include "texts/fy_Translator.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineProfile>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Compared in printSummary with the median page time divided by the median static-file time of the
// same kind. A ratio above it makes the program exit with 1.
constexpr double kTimeGoal = 1.5;  // a page may cost 1.5 times its static file
// This is a 1-based page number, and memory is read at index kSettledPages - 1. pageCount never
// allows a run of this many pages or fewer, so the memory section always has a settled page to
// compare against.
constexpr int kSettledPages = 20;  // memory is compared from this page on
// Compared with the total resident memory after the last page minus the total after page
// kSettledPages. The per-process peak is printed, but only this growth decides the result.
constexpr double kGrowthMiB = 8.0; // what the engine's own caches may still move by

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    // Converts to seconds as a double, so sub-millisecond page times keep their fraction.
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every failed condition becomes a std::runtime_error. main catches it, prints the text and exits
// with 2.
void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// ---- Resident memory ------------------------------------------------------------------------

long statusKiB(int pid, const char *field)
{
    // Lines look like "VmRSS:    123456 kB". std::stol skips the leading blanks and stops at "
    // kB", so the value is in KiB.
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    // A missing field or a file that cannot be read counts as 0. This happens for a process that
    // has already exited or a kernel thread without VmRSS, and such a process simply adds nothing
    // to the sum.
    return 0;
}

/// The processes started by this one, at any depth: the engine's zygote, renderers, GPU and
/// utility processes.
std::vector<int> descendants(int root)
{
    // Maps each parent pid to its children, built from one pass over every numeric entry in /proc.
    std::map<int, std::vector<int>> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const int pid = entry.toInt(&ok);
        if (!ok)
            continue;
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string stat;
        std::getline(in, stat);
        // The command name is in parentheses and may itself contain ')'. Searching from the end
        // finds the real closing one, and the state and parent pid follow it.
        const auto close = stat.rfind(')'); // the name may hold blanks
        // A process that exits between the listing and the read leaves an empty line. It is
        // skipped.
        if (close == std::string::npos)
            continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2)
            children[ppid].push_back(pid);
    }
    std::vector<int> found;
    std::vector<int> open{root};
    // Depth-first walk from root. Each child is recorded and then expanded in turn, so
    // grandchildren such as renderers under a zygote are included. Because the /proc tree has no
    // cycles, each pid is found once.
    while (!open.empty()) {
        const int pid = open.back();
        open.pop_back();
        for (int child : children[pid]) {
            found.push_back(child);
            open.push_back(child);
        }
    }
    return found;
}

// The resident memory of the whole program at one moment, in MiB.
struct TMemory
{
    double programMiB = 0;
    // Shared pages count in the RSS of every process that maps them, so this sum can exceed the
    // physical memory in use. It is still comparable from page to page.
    double engineMiB = 0; // the engine's processes, each counted whole
    double total() const { return programMiB + engineMiB; }
};

TMemory residentMemory()
{
    TMemory m;
    // Read again on every call, so the children started since the last reading are included.
    m.programMiB = double(statusKiB(int(getpid()), "VmRSS")) / 1024.0;
    for (int pid : descendants(int(getpid())))
        m.engineMiB += double(statusKiB(pid, "VmRSS")) / 1024.0;
    return m;
}

// ---- The pages ------------------------------------------------------------------------------

/// Runs the event loop until the view reports the end of a load; false after 30 s.
bool loadAndWait(TfyProfDHTMLEdit &view, const std::function<void()> &start)
{
    // A fresh event loop per load. quit() then ends only this wait, not the application's loop.
    QEventLoop loop;
    bool ok = false;
    bool finished = false;
    const auto connection =
        QObject::connect(&view, &TfyProfDHTMLEdit::OnLoadFromFile, &loop, [&](TfyProfDHTMLEdit *, bool good) {
            ok = good;
            finished = true;
            loop.quit();
        });
    // The timer uses the loop as its context. If the load finishes first, the loop is destroyed on
    // return and the pending timeout is dropped, so it cannot quit a later wait.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    start();
    // If the view signals the end of loading synchronously inside start(), exec() would otherwise
    // sit until the 30 s timeout.
    if (!finished)
        loop.exec();
    // Disconnecting keeps this lambda, which refers to locals of this call, from firing on the
    // next load.
    QObject::disconnect(connection);
    // false on a timeout, and also when the view reports a failed load.
    return finished && ok;
}

// The samples of one kind of page, one entry per iteration in every vector.
struct TKindSamples
{
    std::vector<double> page;
    std::vector<double> file;
    std::vector<double> call;    // until the page class hands the document to the view
    std::vector<TMemory> memory; // after each page
    // Summed over all pages. printSummary divides it by the page count to print the mean document
    // size.
    size_t htmlBytes = 0;
};

struct BenchSetup
{
    QTemporaryDir dir; // first in, last out
    QString workFolder;
    std::unique_ptr<TdmFinnDB> finnDb;
    std::unique_ptr<TdmPages> pages;
    std::unique_ptr<TdmSpecies> species;
    std::unique_ptr<TdmEvent> events;
    std::unique_ptr<TdmStock> stock;
    std::unique_ptr<TfySpeciesEditor> speciesView;
    std::unique_ptr<TfyEventEditor> eventView;
    std::vector<rSpeciesData> speciesRecs;
    std::vector<rEventData> eventRecs;
    std::map<std::string, TKindSamples> samples;
    // Set by fillDiary, and the diary events are read back for this tank.
    int tankId = 0;

    // The order matters. The database copy, texts and data modules come first, then the records
    // both views will show, then the views. Their first document loads last, so the engine's
    // start-up is not timed as a page.
    explicit BenchSetup(int count)
    {
        const QString path = CopyBenchDatabase(dir, QStringLiteral(FY_DB_TEMPLATE));
        workFolder = dir.filePath(QStringLiteral("work"));
        check(QDir().mkpath(workFolder), "cannot make the work folder");

        TfyConnectionParams params;
        params.database = path;
        finnDb = std::make_unique<TdmFinnDB>(params);
        finnDb->Connect();
        SetLanguagePackFile(QStringLiteral(FY_LANGUAGE_PACK)); // the German texts, as a keeper sees them
        check(finnDb->LoadProgramTexts(1), "cannot read the language pack");
        pages = std::make_unique<TdmPages>(finnDb->dbFinn);
        species = std::make_unique<TdmSpecies>(finnDb->dbFinn, finnDb->trFinn);
        events = std::make_unique<TdmEvent>(finnDb->dbFinn);
        stock = std::make_unique<TdmStock>(finnDb->dbFinn);

        readSpecies(count);
        fillDiary(count);
        // Read back after writing, so the event pages show the records as the data module returns
        // them.
        eventRecs = events->GetEvents(tankId, 0, QDate(), count);
        // Both benchmarks run exactly count iterations. These checks make each record appear once
        // per run instead of wrapping round a shorter list.
        check(int(speciesRecs.size()) == count, "the lexicon holds fewer species than asked");
        check(int(eventRecs.size()) == count, "the diary was not filled");

        speciesView = std::make_unique<TfySpeciesEditor>(*pages, *species, workFolder);
        eventView = std::make_unique<TfyEventEditor>(*pages, *events, workFolder);
        for (QWidget *view :
             {static_cast<QWidget *>(speciesView.get()), static_cast<QWidget *>(eventView.get())}) {
            view->resize(900, 700);
            view->show();
        }
        // The engine starts its processes with the first document; that is not a page's cost.
        check(loadAndWait(*speciesView,
                          [this] {
                              speciesView->ShowEmpty();
                          }),
              "the species view does not load");
        check(loadAndWait(*eventView,
                          [this] {
                              eventView->ShowEmpty();
                          }),
              "the event view does not load");
    }

    // Returns the fields of the first row only. A query without rows gives an empty list, and
    // value(0) on that list is an invalid QVariant that converts to 0.
    QVariantList row(const QString &sql)
    {
        TfyTransaction tr(finnDb->dbFinn, QStringLiteral("trBenchRead"));
        TfyTransactionGuard guard(tr);
        TfyQuery query(finnDb->dbFinn, tr);
        query.setSql(sql);
        query.open();
        QVariantList values;
        if (!query.eof())
            for (int i = 0; i < query.fieldCount(); ++i)
                values << query.field(i);
        query.close();
        guard.commit();
        return values;
    }

    /// Species of the delivered lexicon, fish first, as the species tree's nodes carry them.
    void readSpecies(int count)
    {
        TfyTransaction tr(finnDb->dbFinn, QStringLiteral("trBenchRead"));
        TfyTransactionGuard guard(tr);
        TfyQuery query(finnDb->dbFinn, tr);
        // Only top-level species are selected (no parent species), in the order of the kingdom,
        // family, genus and species keys. A lexicon holding fewer than count of them makes the
        // constructor's size check throw.
        query.setSql(QStringLiteral("select first %1 s.kingdom_id, s.family_id, s.genus_id, s.species_id, "
                                    "s.latin, s.title, s.article_id from species s "
                                    "where s.parent_species_id is null "
                                    "order by s.kingdom_id, s.family_id, s.genus_id, s.species_id")
                         .arg(count));
        for (query.open(); !query.eof(); query.next()) {
            rSpeciesData rec;
            rec.KingdomId = query.field(QStringLiteral("KINGDOM_ID")).toInt();
            rec.FamilyId = query.field(QStringLiteral("FAMILY_ID")).toInt();
            rec.GenusId = query.field(QStringLiteral("GENUS_ID")).toInt();
            rec.SpeciesId = query.field(QStringLiteral("SPECIES_ID")).toInt();
            rec.Latin = query.field(QStringLiteral("LATIN")).toString();
            rec.Title = query.field(QStringLiteral("TITLE")).toString();
            rec.ArticleId = query.field(QStringLiteral("ARTICLE_ID")).toInt();
            rec.ImageIndex = sdlSpecies;
            speciesRecs.push_back(rec);
        }
        query.close();
        guard.commit();
    }

    /// A tank whose diary holds count events over as many days: measurements, water changes,
    /// additions, diseases and stock increases by turns, written as the event dialogs write them.
    void fillDiary(int count)
    {
        {
            TfyTransaction tr(finnDb->dbFinn, QStringLiteral("trBenchWrite"));
            TfyTransactionGuard guard(tr);
            TfyQuery insert(finnDb->dbFinn, tr);
            insert.setSql(QStringLiteral("insert into vw_tanks (title_id_txt, tank_length, tank_width, "
                                         "tank_height, volume) values ('Amazonas 240 l', 120, 50, 50, 240)"));
            insert.execute();
            guard.commit();
        }
        // The tank just inserted is taken as the one with the highest id.
        tankId = row(QStringLiteral("select max(tank_id) from tanks")).value(0).toInt();
        const QVariantList fish =
            row(QStringLiteral("select first 1 kingdom_id, family_id, genus_id, species_id "
                               "from species where latin = 'Paracheirodon innesi'"));
        // Fails when the lexicon lacks the species or no tank was found. In both cases row()
        // returned an empty list or 0.
        check(fish.size() == 4 && tankId > 0, "no tank or no species for the diary");
        const QDate today = QDate::currentDate();
        for (int i = 0; i < count; ++i) {
            // Event i is dated i - count days from today at 19:00. With 200 events, event 0 lies
            // 200 days back and event 199 yesterday, so each day holds one event.
            const QDateTime when(today.addDays(i - count), QTime(19, 0));
            const QString note = QStringLiteral("Notiz %1: Pflanzen gestutzt, Scheiben geputzt").arg(i);
            // The kinds alternate by i % 5, and with 200 events there are 40 of each. In a
            // measurement, PH runs from 6.5 to 7.4 and NO3 from 10 to 24, so neighbouring pages
            // differ.
            switch (i % 5) {
            case 0: {
                TfyTransactionGuard guard(events->trEvent);
                events->InsertWaterMeasurement(tankId,
                                               when,
                                               note,
                                               {{QStringLiteral("PH"), 6.5 + (i % 10) / 10.0},
                                                {QStringLiteral("GH"), 6},
                                                {QStringLiteral("KH"), 4},
                                                {QStringLiteral("T"), 25.5},
                                                {QStringLiteral("NO2"), 0.02},
                                                {QStringLiteral("NO3"), 10 + i % 15},
                                                {QStringLiteral("PO4"), 0.3},
                                                {QStringLiteral("CONDUCTANCE"), 320}});
                guard.commit();
                break;
            }
            case 1: {
                TfyTransactionGuard guard(events->trEvent);
                const int id =
                    events->NewEvent(events->trEvent, tankId, etWaterChange, when, note, QString());
                events->InsertWaterChange(id, 60, events->trEvent);
                guard.commit();
                break;
            }
            case 2: {
                TfyTransactionGuard guard(events->trEvent);
                const int id =
                    events->NewEvent(events->trEvent, tankId, etWaterAddition, when, note, QString());
                events->InsertWaterAddition(id, QStringLiteral("Flüssigdünger 10 ml"), events->trEvent);
                guard.commit();
                break;
            }
            case 3: {
                TfyTransactionGuard guard(events->trEvent);
                const int id =
                    events->NewEvent(events->trEvent, tankId, etDiseaseOutbreak, when, note, QString());
                events->InsertDiseaseOutbreak(id, QStringLiteral("Ichthyophthirius"), events->trEvent);
                guard.commit();
                break;
            }
            default: {
                // Stock increases are written through the stock module's own transaction, not the
                // event module's one.
                TfyTransactionGuard guard(stock->trStock);
                const TNewStock made = stock->NewStock(stock->trStock,
                                                       tankId,
                                                       etStockIncrease,
                                                       fish.value(0).toInt(),
                                                       fish.value(1).toInt(),
                                                       fish.value(2).toInt(),
                                                       fish.value(3).toInt(),
                                                       0,
                                                       1,
                                                       when,
                                                       12.5,
                                                       QString(),
                                                       note);
                stock->InsertStockDetail(stock->trStock, made.StockId, tankId, made.EventId, 1, 5, 3, 1);
                guard.commit();
                break;
            }
            }
        }
    }
};

// Holds the views and samples for the benchmark lambdas and printSummary. It is reset before main
// returns, so the widgets go before the QApplication that owns the engine.
std::unique_ptr<BenchSetup> g_bench;

/// One page: the record shown through the page class, then its finished HTML from a file.
template <typename View, typename Record>
void showPages(benchmark::State &state,
               const std::string &kind,
               View &view,
               const std::vector<Record> &records,
               void (View::*show)(const Record &))
{
    TKindSamples &s = g_bench->samples[kind];
    // The static copy is written into the folder of the view's templates.
    const QString folder = QFileInfo(view.TemplatePath(QStringLiteral("blank.html"))).path();
    const QString file = QDir(folder).filePath(QStringLiteral("bench-static.html"));
    size_t i = 0;
    for (auto _ : state) {
        // The modulo wraps round when the benchmark is asked for more iterations than there are
        // records. With Iterations(count) and count records, each record is shown once.
        const Record &rec = records[i++ % records.size()];
        auto start = Clock::now();
        double call = 0;
        check(loadAndWait(view,
                          [&] {
                              (view.*show)(rec);
                              // Taken as soon as the show call returns, before the event loop
                              // delivers the load's end. It is the synchronous share of the page
                              // time.
                              call = secondsSince(start);
                          }),
              "a page did not load");
        const double page = secondsSince(start);

        // The same document from a file beside the templates, so that the style sheet resolves alike.
        QFile out(file);
        check(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the static page");
        // The HTML the page class produced for this record, so both loads render the same
        // document.
        out.write(view.ShownHtml().toUtf8());
        out.close();
        start = Clock::now();
        check(loadAndWait(view,
                          [&] {
                              view.load(QUrl::fromLocalFile(file));
                          }),
              "the static page did not load");
        const double fromFile = secondsSince(start);

        // With UseManualTime, only the page time enters the benchmark's own report. The static
        // time goes into a counter.
        state.SetIterationTime(page);
        s.page.push_back(page);
        s.file.push_back(fromFile);
        s.call.push_back(call);
        s.htmlBytes += size_t(view.ShownHtml().toUtf8().size());
        s.memory.push_back(residentMemory());
    }
    // Averages only the last iterations() static samples, which are the ones of this run even if
    // samples from an earlier run of the same kind remain. For 200 pages that is the sum of 200
    // times × 1000 / 200, in ms.
    state.counters["static_ms"] =
        benchmark::Counter(std::accumulate(s.file.end() - long(state.iterations()), s.file.end(), 0.0)
                           * 1000.0 / double(state.iterations()));
}

// Takes a copy so that the caller's samples keep their order. For {1, 2, 3, 4} it returns (2 + 3)
// / 2 = 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The index is floor(p × n), capped at n - 1. For 200 samples and p = 0.9 this gives index
    // 180, the 181st smallest value. A single sample returns itself.
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

// Prints time and memory per kind and returns 1 if any kind exceeds either goal, otherwise 0.
int printSummary()
{
    int result = 0;
    std::printf("\nPer shown page (wall time, %d pages each):\n", int(g_bench->speciesRecs.size()));
    std::printf("  %-8s %10s %10s %10s %10s %8s %8s\n",
                "kind",
                "page",
                "static",
                "page p90",
                "static p90",
                "ratio",
                "KiB");
    for (const auto &[kind, s] : g_bench->samples) {
        // A median static time of 0 yields a ratio of 0, which never exceeds the goal.
        const double ratio = median(s.file) > 0 ? median(s.page) / median(s.file) : 0;
        // After the KiB column, the row also prints the median time until the show call returned,
        // and then the goal.
        std::printf("  %-8s %8.2f ms %8.2f ms %8.2f ms %8.2f ms %8.2f %8.1f %7.2f ms  goal <= %.1f%s\n",
                    kind.c_str(),
                    median(s.page) * 1000,
                    median(s.file) * 1000,
                    percentile(s.page, 0.9) * 1000,
                    percentile(s.file, 0.9) * 1000,
                    ratio,
                    double(s.htmlBytes) / double(std::max<size_t>(s.page.size(), 1)) / 1024.0,
                    median(s.call) * 1000,
                    kTimeGoal,
                    ratio > kTimeGoal ? "  OVER THE GOAL" : "");
        if (ratio > kTimeGoal)
            result = 1;
    }
    std::printf("\nResident memory (MiB: program + engine processes), after page:\n");
    for (const auto &[kind, s] : g_bench->samples) {
        // Kinds with too few samples are skipped. This keeps index kSettledPages - 1 in range.
        if (s.memory.size() <= size_t(kSettledPages))
            continue;
        std::printf("  %-8s", kind.c_str());
        // 1-based page numbers. For 200 pages, the program prints memory after pages 1, 20, 100
        // and 200.
        for (size_t at : {size_t(1), size_t(kSettledPages), s.memory.size() / 2, s.memory.size()}) {
            const TMemory &m = s.memory[at - 1];
            std::printf("  %zu: %.0f + %.0f", at, m.programMiB, m.engineMiB);
        }
        // The largest total from the settled page on, against the settled page itself.
        const TMemory &settled = s.memory[kSettledPages - 1];
        double peak = 0;
        for (size_t i = kSettledPages - 1; i < s.memory.size(); ++i)
            peak = std::max(peak, s.memory[i].total());
        // Growth is measured from the settled page to the last page. If the totals are 400 MiB at
        // page 20 and 405 MiB at the end, the growth is +5.0 MiB, within the 8 MiB allowed.
        const double growth = s.memory.back().total() - settled.total();
        std::printf(
            "\n  %-8s growth from page %d to the last: %+.1f MiB (peak %+.1f)  goal: none (<= %.0f)%s\n",
            "",
            kSettledPages,
            growth,
            peak - settled.total(),
            kGrowthMiB,
            growth > kGrowthMiB ? "  OVER THE GOAL" : "");
        if (growth > kGrowthMiB)
            result = 1;
    }
    return result;
}

int pageCount()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("FY_BENCH_PAGES", &ok);
    // A value that does not parse, or one of kSettledPages or fewer, falls back to 200. For
    // example, FY_BENCH_PAGES=10 gives 200 pages.
    return ok && value > kSettledPages ? value : 200;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir lockDir;
    PrepareHtmlBenchProcess(lockDir);
    QApplication app(argc, argv);
    // The texts are loaded in German, and the default locale matches them for numbers and dates on
    // the pages.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Removes the library's own flags from argv. Any argument left over is reported, and the
    // program exits with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const int count = pageCount();
    int result = 0;
    try {
        // A failure while building the data or loading the first documents is caught below and
        // gives exit code 2.
        g_bench = std::make_unique<BenchSetup>(count);
        BenchSetup &b = *g_bench;
        // Both lambdas capture b by reference. This is valid because g_bench lives until after
        // RunSpecifiedBenchmarks and printSummary.
        benchmark::RegisterBenchmark(
            "pages/species",
            [&b](benchmark::State &state) {
                showPages(state, "species", *b.speciesView, b.speciesRecs, &TfySpeciesEditor::ShowSpecies);
            })
            ->UseManualTime()
            ->Iterations(count)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            "pages/events",
            [&b](benchmark::State &state) {
                showPages(state, "events", *b.eventView, b.eventRecs, &TfyEventEditor::ShowEvent);
            })
            ->UseManualTime()
            ->Iterations(count)
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
        // 0 when both goals hold for every kind, 1 otherwise.
        result = printSummary();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        result = 2;
    }
    benchmark::Shutdown();
    // Closes the views, data modules and database while the QApplication still exists. The
    // temporary directory in the setup goes last.
    g_bench.reset();
    return result;
}
