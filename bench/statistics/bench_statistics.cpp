// Ten years of daily water measurements with all 17 parameters in one tank. Measures filling the
// statistics frame's chart and table for 12 months and for all time, exact and filled in, beside
// the same select read to the end and beside the least Qt needs to show the same values (a chart
// view over every point and a table view of plain texts). Prints the resident memory with all time
// shown, after showing it again and again, and after the benchmarks (goal: at most 150 MB).

#include "core/fy_AppMsg.h"
#include "core/fy_MonthRange.h"
#include "db/fy_Connection.h"
#include "db/fy_GlobalVars.h"
#include "db/fy_Query.h"
#include "db/fy_Script.h"
#include "db/fy_Transaction.h"
#include "fy_BenchDatabase.h"
#include "fy_StatisticsFill.h"
#include "tanks/dm_Statistic.h"
#include "texts/fy_ProgramTexts.h"
#include "water/dm_WaterStatistic.h"
#include "water/fra_Statistic.h"
#include "water/fra_StatisticEdit.h"
#include "water/fy_StatisticModel.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTimeAxis>
#include <QFile>
#include <QLineSeries>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QValueAxis>

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {
// Everything the benchmarks share, built once in main before any of them runs. It holds a filled
// copy of the database, one transaction, the data modules, the edit with its parameters chosen and
// the shown frame. Members are destroyed in reverse order, so the frame and the modules go before
// the transaction and the connection, and the temporary folder goes last.
struct Setup
{
    QTemporaryDir dir;
    std::unique_ptr<TfyConnection> db;
    std::unique_ptr<TfyTransaction> tr;
    std::unique_ptr<TdmStatistic> power;
    std::unique_ptr<TdmWaterStatistic> water;
    std::unique_ptr<TfraStatisticEdit> edit;
    std::unique_ptr<TfraStatistic> frame;
    int tank = 0;

    Setup()
    {
        // Copies the template into dir and attaches it.
        db = ConnectBenchCopy(dir, QStringLiteral(FY_DB_TEMPLATE));
        tr = std::make_unique<TfyTransaction>(*db, QStringLiteral("trBench"));
        TfyScript script(*db, *tr);
        // The tank is inserted and committed first, so that the fill script's select finds the
        // tank titled 'Bench'. kDays (3650) then takes the place of %1 as the loop bound.
        script.setText(QStringLiteral("insert into vw_tanks (title_id_txt) values ('Bench');\ncommit;\n")
                       + QString::fromUtf8(kFillScript).arg(kDays));
        script.execute();
        // The tank id is read in a transaction started and committed here, so tr is idle when the
        // benchmarks begin.
        tr->start();
        TfyQuery q(*db, *tr);
        q.setSql(QStringLiteral("select tank_id from tanks where title_id_txt = 'Bench'"));
        q.open();
        tank = q.field(0).toInt();
        q.close();
        tr->commit();
        power = std::make_unique<TdmStatistic>(*db);
        water = std::make_unique<TdmWaterStatistic>(*db);
        edit = std::make_unique<TfraStatisticEdit>();
        // Checks every check box of the edit except chkWaterBand, which it explicitly unchecks, so
        // that the frame shows every parameter.
        for (QCheckBox *check : edit->findChildren<QCheckBox *>())
            check->setChecked(check != edit->chkWaterBand);
        // The frame reads its settings from the edit and its data through the statistic modules.
        // The modules and the edit must therefore outlive it, which the member order ensures.
        frame = std::make_unique<TfraStatistic>(*power, *db, *edit);
        frame->resize(1200, 800);
        frame->show();
        frame->SetKind(TfraStatistic::skWaterMeasuring);
    }
};

// Points at the Setup that lives in main while the benchmarks run. It is null before and after.
Setup *g_setup = nullptr;

// Takes months as the benchmark arguments give them, with -1 meaning all time. GetMonthRange turns
// that into the from and to dates.
TfyMonthRange rangeOf(int months)
{
    return GetMonthRange(months);
}

/// Draws what is pending and deletes what the chart gave up, as the program's event loop does;
/// processEvents alone never deletes outside a running loop.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Checks either the filled-in or the exact radio button of the edit that the frame reads its mode
// from.
void choose(bool fillIn)
{
    (fillIn ? g_setup->edit->rbExtrapolate : g_setup->edit->rbExakt)->setChecked(true);
}

// Times one full refill of the frame for the given range and mode. Switching the tank to -1 and
// back to the bench tank makes the frame load again, and settle draws the result and frees what
// the old chart gave up.
void BM_Frame(benchmark::State &state)
{
    const TfyMonthRange range = rangeOf(int(state.range(0)));
    const bool fillIn = state.range(1) != 0;
    // The tank is cleared while the mode and range change, so that the switch back to the bench
    // tank inside the loop is the only load each iteration makes.
    g_setup->frame->SetTank(-1);
    choose(fillIn);
    g_setup->frame->SetRange(range.from, range.to);
    for (auto _ : state) {
        g_setup->frame->SetTank(-1);
        g_setup->frame->SetTank(g_setup->tank);
        settle();
    }
    // Counts the rows of the model the frame shows after the last iteration.
    state.counters["rows"] = g_setup->frame->ShownModel().rowCount();
}

// Reads the same select the frame uses to the end, touching every field, which shows how much of
// BM_Frame the database alone takes.
void BM_BareSql(benchmark::State &state)
{
    const TfyMonthRange range = rangeOf(int(state.range(0)));
    const bool fillIn = state.range(1) != 0;
    // The SQL is built once outside the loop from the parameters checked in the edit. Each
    // iteration only sets the tank, the dates and the range.
    const QString sql = TdmWaterStatistic::WaterMeasuringSql(g_setup->edit->CheckedParams(), fillIn);
    TfyQuery q(*g_setup->db, *g_setup->tr);
    q.setSql(sql);
    int rows = 0;
    for (auto _ : state) {
        // Each read runs between its own start and commit of the shared transaction, so the
        // transaction is idle between iterations and afterwards.
        g_setup->tr->start();
        q.setParam(QStringLiteral("tank_id"), g_setup->tank);
        q.setParam(QStringLiteral("from_date"), TdmWaterStatistic::FromParam(range.from));
        q.setParam(QStringLiteral("to_date"), TdmWaterStatistic::ToParam(range.to));
        rows = 0;
        for (q.open(); !q.eof(); q.next()) {
            for (int c = 0; c < q.fieldCount(); ++c)
                benchmark::DoNotOptimize(q.field(c));
            ++rows;
        }
        q.close();
        g_setup->tr->commit();
    }
    // Holds the row count of the last iteration. Every iteration reads the same rows.
    state.counters["rows"] = rows;
}

/// The least Qt itself needs to show the same values: a chart view with one line per column over
/// every point and a table view of the same texts, rebuilt and drawn per iteration. No database,
/// no formatting beyond QString::number; what the frame may not beat by much.
class TrivialTable : public QAbstractTableModel
{
public:
    // One list of cell texts per row. Column 0 is the time, the rest are the parameters.
    std::vector<QStringList> rows;
    int columns = 0;
    // Replacing the rows between beginResetModel and endResetModel makes the attached table drop
    // its indexes and ask for counts and data again.
    void set(std::vector<QStringList> r, int c)
    {
        beginResetModel();
        rows = std::move(r);
        columns = c;
        endResetModel();
    }
    int rowCount(const QModelIndex &) const override { return int(rows.size()); }
    int columnCount(const QModelIndex &) const override { return columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // QStringList::value gives an empty string past the end of a row, so a short row shows
        // blank cells instead of reading out of range.
        return role == Qt::DisplayRole ? QVariant(rows[size_t(index.row())].value(index.column()))
                                       : QVariant();
    }
};

// Reads the values once before the loop and only as exact values, so the timed iterations cover
// only building and drawing the chart and the table.
void BM_QtFloor(benchmark::State &state)
{
    const TfyMonthRange range = rangeOf(int(state.range(0)));
    const QString sql = TdmWaterStatistic::WaterMeasuringSql(g_setup->edit->CheckedParams(), false);
    std::vector<double> xs;
    std::vector<std::vector<double>> values;
    {
        TfyQuery q(*g_setup->db, *g_setup->tr);
        q.setSql(sql);
        g_setup->tr->start();
        q.setParam(QStringLiteral("tank_id"), g_setup->tank);
        q.setParam(QStringLiteral("from_date"), TdmWaterStatistic::FromParam(range.from));
        q.setParam(QStringLiteral("to_date"), TdmWaterStatistic::ToParam(range.to));
        for (q.open(); !q.eof(); q.next()) {
            // Column 0 is the measuring time in ms since the epoch. It serves as the x value of
            // every point and as the text of the first table column.
            xs.push_back(double(q.field(0).toDateTime().toMSecsSinceEpoch()));
            std::vector<double> row;
            for (int c = 1; c < q.fieldCount(); ++c)
                row.push_back(q.field(c).isNull() ? std::nan("") : q.field(c).toDouble());
            values.push_back(std::move(row));
        }
        q.close();
        g_setup->tr->commit();
    }
    // Takes the column count from the first row, or 0 when the range has no rows.
    const int columns = values.empty() ? 0 : int(values.front().size());
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // The layout reparents both views into window, and the chart view takes ownership of its
    // chart, so all of them go when window does.
    auto *chartView = new QChartView(new QChart);
    auto *tableView = new QTableView;
    TrivialTable model;
    tableView->setModel(&model);
    layout->addWidget(chartView, 2);
    layout->addWidget(tableView, 1);
    window.resize(1200, 800);
    window.show();
    for (auto _ : state) {
        QChart *chart = chartView->chart();
        chart->removeAllSeries();
        // removeAxis only detaches an axis, so each one is deleted here to keep the axes from
        // piling up over iterations. removeAllSeries deletes the old series itself.
        for (QAbstractAxis *axis : chart->axes()) {
            chart->removeAxis(axis);
            delete axis;
        }
        auto *xAxis = new QDateTimeAxis;
        auto *yAxis = new QValueAxis;
        xAxis->setRange(QDateTime::fromMSecsSinceEpoch(qint64(xs.front())),
                        QDateTime::fromMSecsSinceEpoch(qint64(xs.back())));
        // A fixed y range spares a pass over all values for their minimum and maximum.
        yAxis->setRange(0, 500);
        chart->addAxis(xAxis, Qt::AlignBottom);
        chart->addAxis(yAxis, Qt::AlignLeft);
        std::vector<QStringList> rows;
        rows.reserve(xs.size());
        std::vector<QList<QPointF>> points(static_cast<size_t>(columns));
        for (size_t r = 0; r < xs.size(); ++r) {
            QStringList row{QString::number(xs[r])};
            for (int c = 0; c < columns; ++c) {
                const double v = values[r][size_t(c)];
                // A missing value gives an empty cell and no point, so the column's line runs
                // straight from the neighbour before to the one after.
                row << (std::isnan(v) ? QString() : QString::number(v));
                if (!std::isnan(v))
                    points[size_t(c)].append(QPointF(xs[r], v));
            }
            rows.push_back(std::move(row));
        }
        // Adds one column for the time. For example, 17 parameter columns make an 18-column table.
        model.set(std::move(rows), columns + 1);
        for (int c = 0; c < columns; ++c) {
            auto *series = new QLineSeries;
            series->replace(points[size_t(c)]);
            chart->addSeries(series);
            series->attachAxis(xAxis);
            series->attachAxis(yAxis);
        }
        settle();
    }
    // Counts the rows read before the loop.
    state.counters["rows"] = int(xs.size());
}

// Reads the resident set size from a line such as 'VmRSS:   123456 kB'. std::stol on the text
// after the 6-character label skips the spaces and stops at ' kB', giving 123456. It returns -1
// when no such line exists.
long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}
} // namespace

// Args: months (-1 all time), fill in (0 exact, 1 filled in).
BENCHMARK(BM_BareSql)
    ->Args({12, 0})
    ->Args({12, 1})
    ->Args({-1, 0})
    ->Args({-1, 1})
    ->Unit(benchmark::kMillisecond);
// Takes only the month count, because the floor always reads exact values.
BENCHMARK(BM_QtFloor)->Arg(12)->Arg(-1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Args({12, 0})->Args({12, 1})->Args({-1, 0})->Args({-1, 1})->Unit(
    benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir lockDir;
    // The database engine's lock folder is set before anything connects and lives until main
    // returns.
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Program texts resolve to 'Text n', so the frame and the edit can look up their labels
    // without a language pack.
    RegisterProgramTextProviders(
        [](int n) {
            return QStringLiteral("Text %1").arg(n);
        },
        [](int n, const QVariantList &) {
            return QStringLiteral("Text %1").arg(n);
        });
    GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
    // Called before Setup, so that a bad benchmark flag is reported before the costly fill.
    benchmark::Initialize(&argc, argv);
    // Setup is declared after app, so its widgets are destroyed while the QApplication still
    // exists.
    Setup setup;
    g_setup = &setup;
    // Memory as a keeper meets it: all time shown, then after switching back and forth 20 times.
    const auto showAllTime = [&setup] {
        choose(true);
        // Shows everything from ZeroDate to the end of the range GetMonthRange(0) gives, in
        // filled-in mode.
        setup.frame->SetRange(ZeroDate(), GetMonthRange(0).to);
        // Switching the tank away and back makes the frame load the whole range again.
        setup.frame->SetTank(-1);
        setup.frame->SetTank(setup.tank);
        settle();
    };
    showAllTime();
    std::printf("resident memory with all time shown (%d rows, 17 parameters): %.1f MB\n",
                setup.frame->ShownModel().rowCount(),
                double(residentKb()) / 1024.0);
    // Repeats the same load 20 more times. The second figure shows whether memory grows with each
    // load or stays level.
    for (int i = 0; i < 20; ++i)
        showAllTime();
    std::printf("resident memory after showing it 20 times more: %.1f MB\n", double(residentKb()) / 1024.0);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("resident memory after the benchmarks: %.1f MB\n", double(residentKb()) / 1024.0);
    // Cleared before setup is destroyed, so no pointer to it remains.
    g_setup = nullptr;
    return 0;
}
