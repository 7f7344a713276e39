// The whole program's memory (proportional set size) with ten years of water measurements shown: the real
// main window over a database filled as bench_statistics fills it, the statistics view with all 17 parameters
// over all time, then switched between its ranges and kinds 20 times. Counts the program and every process it
// started (the info pages' engine). Goal: at most 150 MB. With --floor it measures a bare window with one
// HTML view instead: what the engine alone costs.

#include "app/frm_Main.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "db/fy_Connection.h"
#include "db/fy_Transaction.h"
#include "fy_BenchDatabase.h"
#include "fy_BenchMemory.h"
#include "fy_StatisticsFill.h"
#include "texts/fy_Translator.h"
#include "water/fra_StatisticEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>

namespace {
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void click(QWidget &window, const char *name)
{
    if (auto *button = window.findChild<QAbstractButton *>(QString::fromLatin1(name)))
        button->click();
    else
        std::fprintf(stderr, "no button %s\n", name);
}
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS") && geteuid() == 0)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--floor") == 0) {
        // What the HTML engine alone costs: a bare window with one view showing a small page.
        QWebEngineView view;
        view.setHtml(QStringLiteral("<html><body><h1>Becken</h1><p>Wasserwerte</p></body></html>"));
        view.resize(1280, 800);
        view.show();
        idle(1500);
        std::printf("floor, a bare window with one HTML view: %s\n",
                    qPrintable(ProcessTreeMemory(QCoreApplication::applicationPid()).text()));
        return 0;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetLanguagePackFile(QStringLiteral(FY_LANGUAGE_PACK));

    QTemporaryDir dir;
    const QString path =
        FillBenchCopy(dir,
                      QStringLiteral(FY_DB_TEMPLATE),
                      QStringLiteral("insert into vw_tanks (title_id_txt) values ('Bench');\ncommit;\n")
                          + QString::fromUtf8(kFillScript).arg(kDays));
    // Settings of its own, beside the database.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    SetAppPaths(ComputeAppPaths(QStringLiteral(FY_BIN_DIR), path));

    TfyDataModules modules(AppPaths());
    TfrmMain window(modules, path);
    if (!window.Startup()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    window.resize(1280, 800);
    window.show();
    idle(500);
    const long pid = QCoreApplication::applicationPid();
    std::printf("memory after start-up: %s\n", qPrintable(ProcessTreeMemory(pid).text()));

    window.SwitchView(apStatistic);
    click(window, "rbStatisticNoFilter");
    if (auto *edit = window.findChild<TfraStatisticEdit *>())
        for (QCheckBox *check : edit->findChildren<QCheckBox *>())
            check->setChecked(check != edit->chkWaterBand);
    idle(1000);
    std::printf("memory with all time shown, 17 parameters: %s\n", qPrintable(ProcessTreeMemory(pid).text()));
    const char *const ranges[] = {"rbStatisticLast12Month", "rbStatisticNoFilter"};
    for (int i = 0; i < 20; ++i) {
        click(window, ranges[i % 2]);
        idle(100);
    }
    click(window, "rbStatisticNoFilter");
    idle(1000);
    std::printf("memory after switching 20 times: %s\n", qPrintable(ProcessTreeMemory(pid).text()));
    window.close();
    return 0;
}
