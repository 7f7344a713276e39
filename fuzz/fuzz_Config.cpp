// Any bytes as the settings file: loading never fails silently. A file that loads (repaired or
// not) is written back readable, and a database path it held is still there afterwards.

#include "settings/fy_Config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
const QString Section = QStringLiteral("2.0");
const QString PathName = QStringLiteral("KeyDatabaseFile");

QTemporaryDir &folder()
{
    // In memory where the system offers it: the store syncs every file it writes.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/fuzz_settings-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_settings-XXXXXX"));
    return dir;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // The store's warnings about odd keys would drown the fuzzer's own report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    TfyConfig::SetStoreFolder(folder().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QDir(folder().path()).removeRecursively();
    QDir().mkpath(folder().path() + QStringLiteral("/Veltrano"));
    TfyConfig config;
    config.SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
    const QString file = config.StoreFileName();
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            std::abort();
        out.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    config.LoadSettings(Section);
    config.KeepStoredValue(PathName);
    const TfyConfig::LoadProblem problem = config.Problem();
    if (problem.kind != TfyConfig::LoadProblem::None && problem.copy.isEmpty() && problem.reason.isEmpty())
        std::abort(); // damaged, yet neither kept nor explained
    const QString path = config.Contains(PathName) ? config.ReadSetting(PathName, QString()) : QString();
    config.ReadSetting(QStringLiteral("KeyFotoMaxWidth"), 800);
    config.ReadSetting(QStringLiteral("KeyPowerCost"), 13.75);
    config.ReadSetting(QStringLiteral("KeySimpleWater"), true);
    config.WriteSetting(PathName, QString());
    const bool saved = config.SaveSettings(Section);
    if (problem.kind == TfyConfig::LoadProblem::Unreadable) {
        if (saved)
            std::abort(); // an unreadable store is never written over
        return 0;
    }
    if (!saved)
        std::abort();

    TfyConfig next;
    next.SetRoot(config.Root());
    next.LoadSettings(Section);
    if (next.Problem().kind != TfyConfig::LoadProblem::None)
        std::abort(); // what the program wrote reads back whole
    if (!path.isEmpty() && next.ReadSetting(PathName, QString()) != path)
        std::abort(); // the keeper's database path survives
    return 0;
}
