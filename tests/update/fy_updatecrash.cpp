// Runs a database update the way the dialog does and dies by SIGKILL at a chosen point, as a
// power cut or kill -9 would end the program: tests then start again on what is left.
//   fy_updatecrash <database> <script> <point>
// point -1 dies while the backup is copied, n >= 0 after the script's n-th statement, and a point
// past the last statement lets the update finish (exit 0 when it did).

#include "db/dm_FinnDB.h"
#include "update/dm_Update.h"
#include "update/fy_DatabaseUpdater.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    TfyConnectionParams params;
    params.database = QString::fromLocal8Bit(argv[1]);
    QFile scriptFile(QString::fromLocal8Bit(argv[2]));
    if (!scriptFile.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray script = scriptFile.readAll();
    const int point = QByteArray(argv[3]).toInt();

    TdmFinnDB finnDB(params);
    TdmUpdate update(finnDB);
    try {
        finnDB.Connect();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    TfyDatabaseUpdater updater(update, QStringLiteral("1.9"), QStringLiteral("2.0"));
    TfyDatabaseUpdater::Step current = TfyDatabaseUpdater::Step::Backup;
    updater.onStep = [&](TfyDatabaseUpdater::Step step) {
        current = step;
        if (step == TfyDatabaseUpdater::Step::Script && point == 0)
            std::raise(SIGKILL);
    };
    updater.onProgress = [&](qint64 done, qint64 total) {
        if (current == TfyDatabaseUpdater::Step::Backup && point < 0 && done > 0 && done < total)
            std::raise(SIGKILL);
        if (current == TfyDatabaseUpdater::Step::Script && done == point)
            std::raise(SIGKILL);
    };
    const TfyUpdateOutcome outcome = updater.Run(script);
    if (outcome.kind != TfyUpdateOutcome::Updated) {
        std::fprintf(stderr, "outcome %d: %s\n", int(outcome.kind), qPrintable(outcome.reason));
        return 1;
    }
    return 0;
}
