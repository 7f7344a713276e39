// Start-up as the keeper sees it: from starting the process to the main window shown with the
// database attached (finnory --quit-after-start, which then ends in order), against a bare Qt
// program that attaches the same file and shows one window. Both run by turns as processes with
// settings, lock and runtime folders of their own; wall time and the CPU time of each process.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// Only the wall-time ratio is held against this. For example, a median of 450 ms for the program
// against 280 ms for the bare window gives 1.61, which is over 1.5, so main prints the warning and
// returns 1.
constexpr double kGoal = 1.5; // the program at most 1.5 times the bare window

// Sums the user and system CPU time, in ms, of every child this process has waited for so far.
// runOnce takes the difference across one run, and since runs never overlap that difference is the
// one child's share.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Turns seconds and microseconds into ms. For example, 1 s and 250000 µs become 1250 ms.
    auto ms = [](const timeval &t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Takes the vector by value so that sorting leaves the caller's samples in run order. For an even
// count it picks the upper of the two middle values (four samples give index 2) rather than their
// mean, and it gives 0 for none.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The wall and cpu entries at the same index come from the same run of one kind of process.
struct TRuns
{
    std::vector<double> wall, cpu;
};

// Runs one process to its end and appends its wall and CPU time in ms to runs. On a timeout, a
// crash or a non-zero exit code it prints the failure, appends nothing and returns false, and the
// caller then abandons the whole benchmark.
bool runOnce(const QString &program,
             const QStringList &arguments,
             const QProcessEnvironment &env,
             TRuns &runs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    // The child's stderr goes straight to this terminal, while its stdout stays in the process
    // buffer and is printed only on failure.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Read before the start, because a child's CPU time is added to the total only once it has
    // ended and been waited for.
    const double cpu0 = childrenCpuMs();
    QElapsedTimer wall;
    wall.start();
    process.start(program, arguments);
    // Allows 60 s. A child that hangs, crashes or exits with any non-zero code counts as a failed
    // run.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr,
                     "%s ended with %d: %s\n",
                     qPrintable(program),
                     process.exitCode(),
                     process.readAllStandardOutput().constData());
        return false;
    }
    // nsecsElapsed divided by 1e6 gives ms. For example, 312500000 ns becomes 312.5 ms.
    runs.wall.push_back(double(wall.nsecsElapsed()) / 1e6);
    runs.cpu.push_back(childrenCpuMs() - cpu0);
    return true;
}

// Prints one line per kind of process: the median with the fastest and slowest of wall and CPU.
// Both lists need at least one sample.
void print(const char *name, const TRuns &r)
{
    std::printf("%-10s wall %7.1f ms [%7.1f..%7.1f]  cpu %7.1f ms [%7.1f..%7.1f]\n",
                name,
                median(r.wall),
                *std::min_element(r.wall.begin(), r.wall.end()),
                *std::max_element(r.wall.begin(), r.wall.end()),
                median(r.cpu),
                *std::min_element(r.cpu.begin(), r.cpu.end()),
                *std::max_element(r.cpu.begin(), r.cpu.end()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A missing, non-numeric, zero or negative value gives 15 runs.
    const int runs = qEnvironmentVariableIntValue("FY_BENCH_STARTUP_RUNS") > 0
                         ? qEnvironmentVariableIntValue("FY_BENCH_STARTUP_RUNS")
                         : 15;
    // The temporary folder goes away with everything in it, the database copy included, when main
    // returns.
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("FINNDB2.FDB"));
    if (!dir.isValid() || !QFile::copy(QStringLiteral(FY_DB_TEMPLATE), database)) {
        std::fprintf(stderr, "bench_startup: cannot copy the template database\n");
        return 1;
    }
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    // One folder per area, so that every child keeps its home, settings, data, cache, runtime
    // files and database lock files inside this run's folder instead of the user's.
    for (const char *sub : {"home", "config", "data", "cache", "runtime", "lock"})
        QDir(dir.path()).mkpath(QString::fromLatin1(sub));
    // The XDG base-directory rules expect the runtime folder to be accessible to its owner only.
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("FIREBIRD_LOCK"), dir.filePath(QStringLiteral("lock")));

    const QString program = QStringLiteral(FY_PROGRAM);
    // The program is told to quit once its main window is shown. The bare windows take only the
    // database path.
    const QStringList programArgs{QStringLiteral("--quit-after-start"), QStringLiteral("-d"), database};
    const QString bare = QStringLiteral(FY_BARE);
    const QStringList bareArgs{database};
    const QString bareHtml = QStringLiteral(FY_BARE_HTML);

    // The first start of each writes its settings and warms the file cache: not counted.
    TRuns warmUp;
    if (!runOnce(program, programArgs, env, warmUp) || !runOnce(bare, bareArgs, env, warmUp)
        || !runOnce(bareHtml, bareArgs, env, warmUp))
        return 1;
    TRuns finnory, window, html;
    for (int i = 0; i < runs; ++i) {
        // On even i the program runs before the bare window, on odd i after it, so neither always
        // profits from caches the other just warmed. The HTML floor always runs third.
        const bool programFirst = i % 2 == 0;
        if (!runOnce(programFirst ? program : bare,
                     programFirst ? programArgs : bareArgs,
                     env,
                     programFirst ? finnory : window)
            || !runOnce(programFirst ? bare : program,
                        programFirst ? bareArgs : programArgs,
                        env,
                        programFirst ? window : finnory)
            || !runOnce(bareHtml, bareArgs, env, html))
            return 1;
    }
    std::printf("start-up to the shown main window with the database attached, median of %d runs "
                "[fastest..slowest]:\n",
                runs);
    print("finnory", finnory);
    print("bare Qt", window);
    print("bare HTML", html);
    // Only the wall ratio decides the exit code. The CPU ratio and the comparison with the HTML
    // floor are printed for reading only.
    const double ratio = median(finnory.wall) / median(window.wall);
    std::printf("ratio finnory / bare: wall %.2f, cpu %.2f%s\n",
                ratio,
                median(finnory.cpu) / median(window.cpu),
                ratio > kGoal ? "  OVER THE GOAL" : "");
    std::printf("ratio finnory / bare with an HTML view: wall %.2f, cpu %.2f\n",
                median(finnory.wall) / median(html.wall),
                median(finnory.cpu) / median(html.cpu));
    return ratio > kGoal ? 1 : 0;
}
