// The first start of an installed program: the demonstration inventory that the installed template
// carries is loaded into the keeper's new copy of it. Timed is TdmDataPump::ImportDemoData alone,
// from its call to its commit; copying the file and attaching it are not, as the program does both
// before the progress window appears.

#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "db/fy_Transaction.h"
#include "exchange/dm_DataPump.h"
#include "fy_BenchFigures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr double kGoalSeconds = 1.0;

std::vector<double> g_seconds;

int count(TfyConnection &connection, const char *sql)
{
    TfyTransaction tr(connection);
    tr.start();
    TfyQuery q(connection, tr);
    q.setSql(QString::fromLatin1(sql));
    q.open();
    const int n = q.field(0).toInt();
    q.close();
    tr.commit();
    return n;
}

void demoFirstStart(benchmark::State &state)
{
    QTemporaryDir dir; // first in, last out: the attachment closes before the file goes
    const QString path = QDir(dir.path()).filePath(QStringLiteral("FINNDB2.FDB"));
    int tanks = 0, stock = 0, events = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        if (!QFile::copy(QStringLiteral(FY_DB_SHIPPED), path))
            throw std::runtime_error("the template database cannot be copied");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TfyConnectionParams params;
        params.database = path;
        auto connection = std::make_unique<TfyConnection>(params);
        connection->connect();
        auto pump = std::make_unique<TdmDataPump>(*connection);
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const bool loaded = pump->ImportDemoData(true);
        g_seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        state.PauseTiming();
        if (!loaded)
            throw std::runtime_error("the template carries no demonstration inventory");
        tanks = count(*connection, "select count(*) from tanks");
        stock = count(*connection, "select count(*) from stock");
        events = count(*connection, "select count(*) from events");
        pump.reset();
        connection.reset();
        state.ResumeTiming();
    }
    state.counters["tanks"] = tanks;
    state.counters["stock"] = stock;
    state.counters["events"] = events;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the import shows a wait cursor, as in the program
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RegisterBenchmark("demo/first-start", demoFirstStart)
        ->Iterations(1)
        ->Repetitions(BenchRuns("FY_BENCH_DEMO_RUNS", 10))
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_exchange: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    if (!g_seconds.empty()) {
        const auto [low, high] = std::minmax_element(g_seconds.begin(), g_seconds.end());
        const double m = BenchMedian(g_seconds);
        std::printf("\ndemonstration load, %zu runs: median %.0f ms, fastest %.0f ms, slowest %.0f ms; "
                    "goal under %.0f ms%s\n",
                    g_seconds.size(),
                    m * 1000,
                    *low * 1000,
                    *high * 1000,
                    kGoalSeconds * 1000,
                    m < kGoalSeconds ? "" : "  OVER THE GOAL");
    }
    return 0;
}
