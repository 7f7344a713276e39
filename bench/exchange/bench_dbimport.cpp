// Taking over a large database of the program (5,000 species of the keeper's own, 20 tanks with
// equipment, 2,000 stock entries and ten years of diary), beside gbak backing the same file up and
// restoring it, which is what copying a database costs at the least. Timed is
// TdmDataPump::ImportDatabase with every kind ticked into a fresh copy of the template, from its
// call to its commit; and gbak -b followed by gbak -c as two processes. The source is made once,
// before anything is timed. Goal: the import takes at most three times as long as gbak.

#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "db/fy_Transaction.h"
#include "exchange/dm_DataPump.h"
#include "fy_BenchDatabase.h"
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
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

namespace {

constexpr double kGoalRatio = 3.0;

/// 50 families of 10 genera of 10 species, each with a synonym; 20 tanks with a filter and a
/// heater; 100 stock entries per tank bought on one day; per tank ten years of diary: a water
/// measurement every third day, a water change every week, a filter cleaning every month.
const char *const kLargeDatabase = R"SQL(
set term ^ ;
execute block as
declare f integer; declare g integer; declare s integer; declare i integer; declare j integer;
declare k integer; declare fid integer; declare gid integer; declare sid integer;
begin
  f = 0;
  while (f < 50) do begin
    insert into family (kingdom_id, latin, title) values (1, 'Benchidae' || :f, 'Bankfische ' || :f)
      returning family_id into :fid;
    g = 0;
    while (g < 10) do begin
      insert into genus (kingdom_id, family_id, latin) values (1, :fid, 'Benchus' || :f || 'x' || :g)
        returning genus_id into :gid;
      s = 0;
      while (s < 10) do begin
        insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
        values (1, :fid, :gid, 'Benchus' || :f || 'x' || :g || ' species' || :s, 'Art ' || :s, 'erzeugt')
          returning species_id into :sid;
        insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin)
        values (1, :fid, :gid, :sid, 'Benchus oldname' || :f || 'x' || :g || 'x' || :s);
        s = s + 1;
      end
      g = g + 1;
    end
    f = f + 1;
  end
end^

execute block as
declare t integer; declare i integer; declare d integer; declare e integer; declare flt integer;
declare k integer; declare fa integer; declare g integer; declare s integer; declare st integer;
begin
  select first 1 filter_id from filters order by filter_id into :flt;
  i = 0;
  while (i < 20) do begin
    insert into tanks (title_id_txt, tank_length, tank_width, tank_height, volume)
    values ('Bankbecken ' || :i, 100, 40, 50, 200) returning tank_id into :t;
    insert into tank_filters (tank_id, filter_id, cnt, hours) values (:t, :flt, 1, 24);
    insert into tank_heater (tank_id, heater_id, cnt, hours)
      select first 1 :t, heater_id, 1, 8 from heater order by heater_id;
    for select first 100 skip (:i * 100) kingdom_id, family_id, genus_id, species_id
          from species where latin starting with 'Benchus' order by species_id
          into :k, :fa, :g, :s do
    begin
      execute procedure sp_newstock(:t, 1, :k, :fa, :g, :s, null, 1, current_date - 3650, 2.5, null, 'Kauf')
        returning_values :st, :e;
      execute procedure sp_insertstockdetail(:st, :t, :e, 1, 3, 2, 1);
      execute procedure sp_insertstockdetail(:st, :t, :e, 2, 4, 2, 1);
    end
    d = 3650;
    while (d > 0) do begin
      if (mod(d, 3) = 0) then
        insert into vw_water_measuring (tank_id, created, ph, gh, kh, t, no3, no2)
        values (:t, current_date - :d, 6.5 + mod(:d, 10) / 10.0, 8, 5, 25.0, 10, 0.02);
      if (mod(d, 7) = 0) then begin
        insert into events (tank_id, event_type_id, created) values (:t, 5, current_date - :d)
          returning event_id into :e;
        insert into event_water_changed (event_id, volume) values (:e, 50);
      end
      if (mod(d, 30) = 0) then begin
        insert into events (tank_id, event_type_id, created) values (:t, 4, current_date - :d)
          returning event_id into :e;
        insert into event_filter_cleaning (event_id, filter_id) values (:e, :flt);
      end
      d = d - 1;
    end
    i = i + 1;
  end
end^
set term ; ^
)SQL";

struct TFigures
{
    std::vector<double> import;
    std::vector<double> gbak;
    std::vector<double> importCpu; ///< of this process: the embedded engine runs in it
    std::vector<double> gbakCpu;   ///< of the two gbak processes
} g_figures;

/// User and system CPU seconds of this process (who = RUSAGE_SELF) or its ended children.
double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval &t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

QString g_source;

int count(const QString &path, const char *sql)
{
    TfyConnectionParams params;
    params.database = path;
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction tr(connection);
    TfyQuery q(connection, tr);
    q.setSql(QString::fromLatin1(sql));
    q.open();
    return q.field(0).toInt();
}

void makeSource(const QTemporaryDir &dir)
{
    g_source = FillBenchCopy(dir, QStringLiteral(FY_DB_TEMPLATE), QString::fromLatin1(kLargeDatabase));
}

void importDatabase(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir; // first in, last out: the attachment closes before the file goes
        auto connection = ConnectBenchCopy(dir, QStringLiteral(FY_DB_TEMPLATE));
        auto pump = std::make_unique<TdmDataPump>(*connection);
        state.ResumeTiming();

        const double cpu = cpuSeconds(RUSAGE_SELF);
        const auto start = std::chrono::steady_clock::now();
        pump->ImportDatabase(g_source, 63, 2);
        g_figures.import.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        g_figures.importCpu.push_back(cpuSeconds(RUSAGE_SELF) - cpu);

        state.PauseTiming();
        pump.reset();
        const QString path = connection->params().database;
        connection.reset();
        state.counters["species"] = count(path, "select count(*) from species");
        state.counters["stock"] = count(path, "select count(*) from stock");
        state.counters["events"] = count(path, "select count(*) from events");
        state.ResumeTiming();
    }
}

/// Runs gbak and waits for it here, so that its CPU counts among this process's ended children.
void gbak(const QStringList &arguments)
{
    std::vector<QByteArray> bytes{QByteArrayLiteral("gbak")};
    for (const QString &a : arguments)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "gbak", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("gbak cannot be started");
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("gbak failed");
}

void backupAndRestore(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString backup = dir.filePath(QStringLiteral("BENCH.FBK"));
        const QString restored = dir.filePath(QStringLiteral("RESTORED.FDB"));
        const QString user = QStringLiteral("SYSDBA");
        state.ResumeTiming();

        const double cpu = cpuSeconds(RUSAGE_CHILDREN);
        const auto start = std::chrono::steady_clock::now();
        gbak({QStringLiteral("-b"), QStringLiteral("-user"), user, g_source, backup});
        gbak({QStringLiteral("-c"), QStringLiteral("-user"), user, backup, restored});
        g_figures.gbak.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        g_figures.gbakCpu.push_back(cpuSeconds(RUSAGE_CHILDREN) - cpu);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path())); // gbak inherits it
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the import shows a wait cursor, as in the program
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QTemporaryDir sourceDir;
    try {
        const auto start = std::chrono::steady_clock::now();
        makeSource(sourceDir);
        std::printf("source made in %.1f s: %d species, %d tanks, %d stock entries, %d events, %.1f MB\n",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                    count(g_source, "select count(*) from species"),
                    count(g_source, "select count(*) from tanks"),
                    count(g_source, "select count(*) from stock"),
                    count(g_source, "select count(*) from events"),
                    double(QFile(g_source).size()) / 1e6);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_dbimport: %s\n", e.what());
        return 1;
    }
    using TBench = void (*)(benchmark::State &);
    const std::pair<const char *, TBench> benches[] = {{"import/everything", &importDatabase},
                                                       {"gbak/backup+restore", &backupAndRestore}};
    for (const auto &[name, function] : benches)
        benchmark::RegisterBenchmark(name, function)
            ->Iterations(1)
            ->Repetitions(BenchRuns("FY_BENCH_IMPORT_RUNS", 3))
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_dbimport: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    if (!g_figures.import.empty() && !g_figures.gbak.empty()) {
        const double import = BenchMedian(g_figures.import);
        const double copy = BenchMedian(g_figures.gbak);
        std::printf("\nimport of everything: median %.2f s; gbak backup and restore: median %.2f s; "
                    "ratio %.2f, goal at most %.0f%s\n",
                    import,
                    copy,
                    import / copy,
                    kGoalRatio,
                    import / copy <= kGoalRatio ? "" : "  OVER THE GOAL");
        const double importCpu = BenchMedian(g_figures.importCpu);
        const double copyCpu = BenchMedian(g_figures.gbakCpu);
        std::printf("CPU: import %.2f s, gbak %.2f s, ratio %.2f\n", importCpu, copyCpu, importCpu / copyCpu);
    }
    return 0;
}
