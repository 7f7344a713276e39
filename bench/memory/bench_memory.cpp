// The whole program's memory with ten years of diary: the real main window over a tank with daily water
// measurements for ten years, weekly water changes and 5,000 stock entries of one kingdom (species with long
// names and full comments), after the kingdom is expanded in the stock tree and read to its end, and after
// three quick searches (diary, lexicon, stock). Counted is the proportional set size of the program and of
// every process it started (the info pages' HTML engine). Goal: at most 150 MB.
//
// The floor beside it: a bare Qt window with one HTML view showing a small page and the same database
// attached through the same layer, with the engine's page cache filled by reading the same rows the
// program read. Program and floor run as processes of their own, by turns, three times each
// (FY_BENCH_MEMORY_RUNS); the database is filled once and copied for every run.

#include "app/frm_Main.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "db/fy_Transaction.h"
#include "fy_BenchDatabase.h"
#include "fy_BenchFigures.h"
#include "fy_BenchMemory.h"
#include "fy_BenchProcess.h"
#include "search/fy_SearchTypes.h"
#include "stock/fy_StockTreeView.h"
#include "texts/fy_Translator.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kGoalMb = 150;
constexpr int kEntries = 5000;

// Ten years of daily measurements, a water change every week and a disease every 100 days in the tank
// "Bench"; 5,000 species of kingdom 1 with a long German name and a comment of 2,000 characters, each
// in the tank's stock through the stock procedures as the stock dialogs write it.
const char *const kFillScript = R"(set term ^ ;
execute block as
declare variable tank integer;
declare variable d integer = 1;
declare variable e integer;
declare variable i integer = 0;
declare variable f integer;
declare variable g integer;
declare variable p integer;
declare variable s integer;
declare variable note varchar(2000);
begin
    insert into tanks (title_id_txt) values ('Bench') returning tank_id into :tank;
    while (d <= 3650) do
    begin
        insert into vw_water_measuring (tank_id, created, ph, gh, kh, nh3, t, cl, fe, co2, cu, no3, no2,
                                        po4, o2, sio2, redox, conductance)
        values (:tank, dateadd(day, -:d, current_date), 7.0 + mod(:d, 5) / 10.0, 12, 6 + mod(:d, 4), 0.01,
                25.5, 0, 0.1, 20, 0, 10 + mod(:d, 7), 0.05, 0.1, 8, 1, 300, 450);
        if (mod(d, 7) = 0) then
        begin
            insert into events (tank_id, event_type_id, comment, created)
            values (:tank, 5, 'Teilwechsel', dateadd(day, -:d, current_date)) returning event_id into :e;
            insert into event_water_changed (event_id, volume) values (:e, 20 + mod(:d, 40));
        end
        if (mod(d, 100) = 0) then
        begin
            insert into events (tank_id, event_type_id, comment, created)
            values (:tank, 3, 'Salzbad begonnen', dateadd(day, -:d, current_date)) returning event_id into :e;
            insert into event_disease_outbreak (event_id, name) values (:e, 'Pünktchen');
        end
        d = d + 1;
    end
    note = rpad('Lebt im Schwarm in weichem, leicht saurem Wasser; ', 2000, 'braucht Verstecke und Strömung. ');
    select first 1 x.family_id, x.genus_id from genus x where x.kingdom_id = 1 order by x.genus_id
      into :f, :g;
    while (i < %1) do
    begin
        insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
        values (1, :f, :g, 'Benchgenus species ' || :i,
                rpad('Gestreifter Langflossen-Zwergbuntbarsch Nummer ' || :i || ' ', 200, 'x'), :note)
        returning species_id into :p;
        execute procedure sp_newstock(:tank, 1, 1, :f, :g, :p, 0, 1, dateadd(day, -mod(:i, 3000), current_date),
                                      0, null, null)
            returning_values :s, :e;
        execute procedure sp_insertstockdetail(:s, :tank, :e, 1, 3, 3, 1);
        i = i + 1;
    end
end^
set term ; ^
commit;
)";

void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

/// One line the parent reads: the stage, the program's and its processes' kB, the engine's own
/// memory by its monitoring tables (-1 where not read).
void report(const char *stage, long engineKb = -1)
{
    const TreeMemory memory = ProcessTreeMemory(QCoreApplication::applicationPid());
    std::printf("MEMORY %s %ld %ld %ld\n", stage, memory.programKb, memory.startedKb, engineKb);
    std::fflush(stdout);
}

/// What the engine holds for the database (page cache included), in kB.
long engineKb(TfyConnection &db)
{
    TfyTransaction tr(db, QStringLiteral("trMonitor"));
    TfyQuery query(db, tr, QStringLiteral("qryMonitor"));
    query.setSql(QStringLiteral("select m.mon$memory_allocated from mon$memory_usage m\n"
                                " where m.mon$stat_group = 0"));
    query.open();
    const long kb =
        query.eof() ? -1 : long(query.field(QStringLiteral("MON$MEMORY_ALLOCATED")).toLongLong() / 1024);
    query.close();
    tr.commit();
    return kb;
}

/// Accepts every dialog that opens modally (the search's result list: the first result is taken).
void acceptModalDialogs(QObject *owner)
{
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    timer->start(50);
}

int runProgram(const QString &source)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetLanguagePackFile(QStringLiteral(FY_LANGUAGE_PACK));
    QTemporaryDir dir;
    const QString path = CopyBenchDatabase(dir, source);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    SetAppPaths(ComputeAppPaths(QStringLiteral(FY_BIN_DIR), path));

    TfyDataModules modules(AppPaths());
    TfrmMain window(modules, path);
    check(window.Startup(), "the program did not start");
    window.resize(1280, 800);
    window.show();
    idle(500);
    TfyConnection &db = modules.dmFinnDB->dbFinn;
    report("started", engineKb(db));

    window.SwitchView(apStock);
    idle(200);
    TfyStockTreeView *tree = window.vtStock;
    TfyVtNode *tank = tree->GetFirst();
    check(tank, "no tank in the stock tree");
    tree->SetExpanded(tank, true);
    idle(100);
    TfyVtNode *kingdom = tree->GetFirstChild(tank);
    check(kingdom, "no kingdom under the tank");
    tree->SetExpanded(kingdom, true);
    idle(100);
    // Read to the end as a keeper scrolling through it does.
    for (int i = 0; i < 50; ++i) {
        tree->scrollToBottom();
        QApplication::processEvents();
    }
    idle(300);
    int entries = 0;
    for (TfyVtNode *node = tree->GetFirstChild(kingdom); node; node = tree->GetNextSibling(node))
        ++entries;
    if (entries != kEntries)
        std::fprintf(stderr, "the kingdom shows %d entries, not %d\n", entries, kEntries);
    report("expanded", engineKb(db));

    acceptModalDialogs(&window);
    struct TSearch
    {
        int view;
        const char *pattern;
        const char *stage;
    };
    const TSearch searches[] = {{apEvent, "Pünktchen", "search-diary"},
                                {apSpecies, "Benchgenus species 12", "search-species"},
                                {apStock, "Benchgenus species 49", "search-stock"}};
    for (const TSearch &search : searches) {
        window.SwitchView(search.view);
        TfySearchRequest request;
        request.Pattern = QString::fromUtf8(search.pattern);
        window.RunSearch(search.view, request);
        idle(500);
        if (qEnvironmentVariableIsSet("FY_BENCH_MEMORY_STEPS"))
            report(search.stage, engineKb(db));
    }
    idle(1000);
    report("searched", engineKb(db));
    window.close();
    return 0;
}

/// The floor: a bare window with one HTML view and the database attached, the engine having read
/// what the program's trees and searches read (the stock entries with their species, the tank's
/// events, the lexicon).
int runFloor(const QString &source)
{
    QTemporaryDir dir;
    const QString path = CopyBenchDatabase(dir, source);
    TfyConnectionParams params;
    params.database = path;
    TfyConnection db(params);
    db.connect();
    QMainWindow window;
    auto *view = new QWebEngineView(&window);
    view->setHtml(QStringLiteral("<html><body><h1>Becken</h1><p>Wasserwerte</p></body></html>"));
    window.setCentralWidget(view);
    window.resize(1280, 800);
    window.show();
    idle(1500);
    report("started", engineKb(db));
    {
        TfyTransaction tr(db, QStringLiteral("trFloor"));
        const char *const reads[] = {
            "select s.stock_id, sp.latin, sp.title, sp.comment from stock s join species sp"
            " on sp.kingdom_id = s.kingdom_id and sp.family_id = s.family_id and sp.genus_id = s.genus_id"
            " and sp.species_id = s.species_id order by upper(sp.latin)",
            "select e.event_id, e.title, e.comment from events e",
            "select s.latin, s.title, s.comment from species s"};
        for (const char *sql : reads) {
            TfyQuery query(db, tr, QStringLiteral("qryFloor"));
            query.setSql(QString::fromUtf8(sql));
            query.open();
            while (!query.eof())
                query.next();
            query.close();
        }
        tr.commit();
    }
    idle(500);
    report("searched", engineKb(db));
    return 0;
}

struct TStage
{
    std::vector<double> totalMb, programMb, startedMb, engineMb;
};

QString figure(const std::vector<double> &values)
{
    if (values.empty() || BenchMedian(values) < 0)
        return QStringLiteral("-");
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1 [%2..%3]")
        .arg(BenchMedian(values), 0, 'f', 1)
        .arg(*low, 0, 'f', 1)
        .arg(*high, 0, 'f', 1);
}

/// Runs this program again as one measured process; false when it failed.
bool measure(const QString &mode, const QString &database, std::map<std::string, TStage> &stages)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode, database});
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(mode));
        return false;
    }
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 5 || parts[0] != "MEMORY")
            continue;
        TStage &stage = stages[(mode.mid(2) + QLatin1Char('/') + QString::fromUtf8(parts[1])).toStdString()];
        const double program = parts[2].toDouble() / 1024, started = parts[3].toDouble() / 1024;
        stage.totalMb.push_back(program + started);
        stage.programMb.push_back(program);
        stage.startedMb.push_back(started);
        stage.engineMb.push_back(parts[4].toDouble() / 1024);
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir lockDir; // the measured processes share it
    PrepareHtmlBenchProcess(lockDir);
    QApplication app(argc, argv);
    try {
        if (argc == 3 && qstrcmp(argv[1], "--program") == 0)
            return runProgram(QString::fromLocal8Bit(argv[2]));
        if (argc == 3 && qstrcmp(argv[1], "--floor") == 0)
            return runFloor(QString::fromLocal8Bit(argv[2]));

        QTemporaryDir dir;
        QElapsedTimer filling;
        filling.start();
        const QString filled =
            FillBenchCopy(dir, QStringLiteral(FY_DB_TEMPLATE), QString::fromUtf8(kFillScript).arg(kEntries));
        std::printf("database filled in %.1f s: %.1f MB\n",
                    double(filling.elapsed()) / 1000,
                    double(QFileInfo(filled).size()) / 1024 / 1024);
        const int runs = BenchRuns("FY_BENCH_MEMORY_RUNS", 3);
        std::map<std::string, TStage> stages;
        bool ok = true;
        for (int run = 0; run < runs; ++run) {
            ok = measure(QStringLiteral("--program"), filled, stages) && ok;
            ok = measure(QStringLiteral("--floor"), filled, stages) && ok;
        }
        std::printf("\nMB, median [range] of %d runs: whole | program | its processes | engine's own\n",
                    runs);
        for (const auto &[name, stage] : stages)
            std::printf("%-18s %s | %s | %s | %s\n",
                        name.c_str(),
                        qPrintable(figure(stage.totalMb)),
                        qPrintable(figure(stage.programMb)),
                        qPrintable(figure(stage.startedMb)),
                        qPrintable(figure(stage.engineMb)));
        const double whole = BenchMedian(stages["program/searched"].totalMb);
        const double floor = BenchMedian(stages["floor/searched"].totalMb);
        std::printf("\nprogram after the tree and three searches: %.1f MB, goal %.0f MB%s; floor %.1f MB; "
                    "program - floor %.1f MB\n",
                    whole,
                    kGoalMb,
                    whole > kGoalMb ? " OVER THE GOAL" : "",
                    floor,
                    whole - floor);
        return ok ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_memory: %s\n", e.what());
        return 1;
    }
}
