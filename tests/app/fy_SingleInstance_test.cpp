/*
 * Starts the real program binary as child processes to test the single-instance lock and shutdown
 * on signals. ProgramRun prepares a home with folders for settings, the runtime lock and the
 * engine's locks and sets the environment to point there, so runs do not touch the user's files or
 * each other. start() launches the program on a database, and holdsLock() polls the lock file
 * until its first line is that process's id. The first test checks that a second start ends at
 * once, that a killed owner's leftover lock does not block a new start, and that SIGTERM writes
 * the settings. The second checks that SIGTERM or SIGHUP ends a program showing an error.
 */
#include "fy_TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <csignal>

namespace {
/// Runs the real program in a home of its own (settings, runtime folder, engine locks).
class ProgramRun
{
public:
    explicit ProgramRun(const QString &home)
    {
        QDir().mkpath(home + QStringLiteral("/config"));
        QDir().mkpath(home + QStringLiteral("/lock"));
        // The XDG base-directory rules require the runtime folder to be owner-only, as set here.
        QDir().mkdir(home + QStringLiteral("/run"));
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        // FIREBIRD_LOCK moves the engine's lock files into this home.
        env.insert(QStringLiteral("FIREBIRD_LOCK"), home + QStringLiteral("/lock"));
        // The offscreen platform lets the program run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A system that does not speak German: the first start chooses English.
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        m_env = env;
        // The program's lock file inside the runtime folder and its settings file inside the
        // config folder.
        m_lock = home + QStringLiteral("/run/Finnory2.lock");
        m_settings = home + QStringLiteral("/config/Veltrano/Finnory.ini");
    }

    std::unique_ptr<QProcess> start(const QString &database) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(m_env);
        process->start(QStringLiteral(FY_FINNORY), {QStringLiteral("--database"), database});
        return process;
    }

    /// Waits until the lock file names the process.
    bool holdsLock(const QProcess &process, int ms = 30000) const
    {
        QElapsedTimer timer;
        timer.start();
        // The file may exist before the id is written, so it is re-read every 50 ms until it names
        // the process or the time runs out.
        while (timer.elapsed() < ms) {
            QFile lock(m_lock);
            if (lock.open(QIODevice::ReadOnly)
                && lock.readLine().trimmed().toLongLong() == process.processId())
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    const QString &settingsFile() const { return m_settings; }

private:
    QProcessEnvironment m_env;
    QString m_lock;
    QString m_settings;
};
} // namespace

TEST(SingleInstance, SecondStartEndsAtOnceAndAKilledOwnerDoesNotBlock)
{
    TfyTestDatabase db;
    ProgramRun run(db.tempFolder() + QStringLiteral("/home"));

    auto first = run.start(db.path());
    ASSERT_TRUE(first->waitForStarted());
    ASSERT_TRUE(run.holdsLock(*first));

    auto second = run.start(db.path());
    // The second start must end by itself with exit code 0 while the first keeps running.
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill(); // leaves its lock file behind
    ASSERT_TRUE(first->waitForFinished(20000));

    // The third start must take over the lock despite the stale file.
    auto third = run.start(db.path());
    ASSERT_TRUE(third->waitForStarted());
    EXPECT_TRUE(run.holdsLock(*third));
    QThread::msleep(1500); // let it come up fully
    ASSERT_EQ(third->state(), QProcess::Running) << third->readAllStandardError().toStdString();

    // Ending the session (SIGTERM) closes the program in order: the settings are written.
    ::kill(pid_t(third->processId()), SIGTERM);
    ASSERT_TRUE(third->waitForFinished(30000));
    EXPECT_EQ(third->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(third->exitCode(), 0);
    QSettings settings(run.settingsFile(), QSettings::IniFormat);
    // A start under the C locale stored GUILANG_ID "2" in the 2.0 group when it was ended by the
    // signal.
    EXPECT_EQ(settings.value(QStringLiteral("2.0/GUILANG_ID")).toString(), QStringLiteral("2"));
}

TEST(SingleInstance, EndingTheSessionEndsAStartThatShowsAnError)
{
    TfyTestDatabase db;
    // 20000 bytes of "x" are no database, so the start shows an error and waits.
    const QString junk = db.tempFolder() + QStringLiteral("/junk.fdb");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(20000, 'x'));
    file.close();
    // The same junk file is used with SIGTERM and with SIGHUP.
    const std::pair<QString, int> cases[] = {
        {db.tempFolder() + QStringLiteral("/missing.fdb"), SIGTERM},
        {junk, SIGTERM}, // the engine has started and put its own handlers in place
        {junk, SIGHUP},
    };
    int n = 0;
    for (const auto &[database, signal] : cases) {
        SCOPED_TRACE(database.toStdString() + " " + std::to_string(signal));
        // Each case gets a home of its own, so locks and settings do not carry over.
        ProgramRun run(db.tempFolder() + QStringLiteral("/home%1").arg(++n));
        auto program = run.start(database);
        ASSERT_TRUE(program->waitForStarted());
        ASSERT_TRUE(run.holdsLock(*program));
        QThread::msleep(1500); // the error is on screen, waiting for OK
        ASSERT_EQ(program->state(), QProcess::Running);
        ::kill(pid_t(program->processId()), signal);
        EXPECT_TRUE(program->waitForFinished(30000));
        // NormalExit means the program caught the signal and ended itself; QProcess reports
        // CrashExit for a process killed by a signal.
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    }
}
