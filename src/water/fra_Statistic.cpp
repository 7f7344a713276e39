/*
 * Shows one statistic of a tank, either water changes, water measurements or power use, as a chart
 * above a table. Each page also has footers and buttons to save the chart as PNG or the table as
 * CSV. The constructor builds three pages in a stacked widget. SetTank, SetKind and SetRange store
 * the choice and call Reload. Reload switches the page, clears every model, chart and footer, and
 * fills only the chosen kind through loadWaterChanges, loadWaterMeasuring or loadPower. Water data
 * comes from the frame's own TdmWaterStatistic, and power data and entry editing from
 * TdmStatistic. Parameter choices, labels and colours come from TfraStatisticEdit, and AppMsg
 * reloads on application messages.
 */
#include "fra_Statistic.h"

#include "core/fy_MonthRange.h"
#include "core/fy_ProgramMessage.h"
#include "core/fy_WaitCursor.h"
#include "tanks/dm_Statistic.h"
#include "tanks/frm_ConfigPower.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "water/fra_StatisticEdit.h"
#include "water/fy_ChartPoints.h"
#include "water/fy_StatisticCsv.h"
#include "water/fy_StatisticModel.h"

#include <QAction>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <limits>
#include <map>

namespace {
QLocale shownLocale()
{
    // Group separators are left out, so 1234.5 shows as "1234.5" rather than "1,234.5".
    QLocale l = ProgramLocale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

QString dateText(const QDate &date)
{
    return FormatDate(date, ProgramLocale());
}

/// Decimals a parameter is stored with; whole numbers for the hardnesses.
int decimalsOf(const QString &column)
{
    // These decimals are used for the table cells and the tooltips alike.
    if (column == QLatin1String("GH") || column == QLatin1String("KH"))
        return 0;
    return column == QLatin1String("CO2CALC") ? 3 : 2;
}

QChart *newChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->setLocale(shownLocale());
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

void resetChart(QChart *chart)
{
    // removeAllSeries deletes the series, and with them the band lines parented to them and the
    // hovered connections.
    chart->removeAllSeries();
    // The chart gives up removed axes without deleting them.
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

/// A value axis from 0 (or the lowest value below it) past the highest; 0 to 1 when all are 0.
QValueAxis *valueAxis(const QString &title, double low, double high)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    // All values 0 gives 0 to 1. Otherwise the axis runs from min(0, low) to high plus 5% of the
    // span: 0 to 8 gives 0 to 8.4, and −2 to 8 gives −2 to 8.5.
    if (!(high > low) && low == 0 && high == 0) {
        axis->setRange(0, 1);
    } else {
        const double from = std::min(0.0, low);
        axis->setRange(from, high > from ? high + (high - from) * 0.05 : from + 1);
    }
    return axis;
}

QDateTimeAxis *dateAxis(const QString &title, qint64 first, qint64 last)
{
    auto *axis = new QDateTimeAxis;
    axis->setTitleText(title);
    axis->setFormat(DateFormat(ProgramLocale()));
    // A single point gets half a day on each side, so the axis has a width and the point is not on
    // its edge.
    if (first == last) {
        first -= 12 * 3600 * 1000LL;
        last += 12 * 3600 * 1000LL;
    }
    axis->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
    return axis;
}

void showPointTip(const QString &label, const QPointF &point, int decimals)
{
    // The x value is milliseconds since the epoch; the tooltip shows only its date.
    const QString when = dateText(QDateTime::fromMSecsSinceEpoch(qint64(point.x())).date());
    QToolTip::showText(
        QCursor::pos(),
        QStringLiteral("%1\n%2: %3").arg(when, label, shownLocale().toString(point.y(), 'f', decimals)));
}

QPushButton *pageButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}
} // namespace

// The pages are added in the order water changes, water measurements, power, which is the order of
// the indexes Reload sets.
TfraStatistic::TfraStatistic(TdmStatistic &power, TfyConnection &db, TfraStatisticEdit &edit, QWidget *parent)
    : TfyFrame(parent, QStringLiteral("fraStatistic"))
    , m_power(power)
    , m_water(std::make_unique<TdmWaterStatistic>(db))
    , m_edit(edit)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pcStatistic = new QStackedWidget(this);
    pcStatistic->setObjectName(QStringLiteral("pcStatistic"));
    layout->addWidget(pcStatistic);

    m_volumeFooter = new QLabel(this);
    m_volumeFooter->setObjectName(QStringLiteral("lblVolumeFooter"));
    m_kwhFooter = new QLabel(this);
    m_kwhFooter->setObjectName(QStringLiteral("lblKwhFooter"));
    m_costFooter = new QLabel(this);
    m_costFooter->setObjectName(QStringLiteral("lblCostFooter"));

    pcStatistic->addWidget(buildPage(QStringLiteral("thWaterChangingStatistic"),
                                     WaterChangingDBChart,
                                     NxWaterChanged,
                                     m_changesModel,
                                     m_volumeFooter,
                                     nullptr));
    pcStatistic->addWidget(buildPage(QStringLiteral("thWaterMeasuringStatistic"),
                                     WaterMeasuringDBChart,
                                     WaterMeasuringGrid,
                                     m_measuringModel,
                                     nullptr,
                                     nullptr));
    pcStatistic->addWidget(buildPage(QStringLiteral("thPowerStatistic"),
                                     PowerDBChart,
                                     NxPowerGrid,
                                     m_powerModel,
                                     m_kwhFooter,
                                     m_costFooter));
    // buildPage fills these members through its reference parameters, so they can only be named
    // and given charts after the pages are built.
    WaterChangingDBChart->setObjectName(QStringLiteral("WaterChangingDBChart"));
    NxWaterChanged->setObjectName(QStringLiteral("NxWaterChanged"));
    WaterMeasuringDBChart->setObjectName(QStringLiteral("WaterMeasuringDBChart"));
    WaterMeasuringGrid->setObjectName(QStringLiteral("WaterMeasuringGrid"));
    PowerDBChart->setObjectName(QStringLiteral("PowerDBChart"));
    NxPowerGrid->setObjectName(QStringLiteral("NxPowerGrid"));
    WaterChangingDBChart->setChart(newChart(QString()));
    WaterMeasuringDBChart->setChart(newChart(QString()));
    PowerDBChart->setChart(newChart(QString()));
    // Titles and the default locale are set after every chart exists, because wordChartTitles
    // reaches all three.
    wordChartTitles();
    // The power and water-change charts hold a single series, so their legends are hidden.
    PowerDBChart->chart()->legend()->hide();
    WaterChangingDBChart->chart()->legend()->hide();

    popPowerStatistic = new QMenu(this);
    popPowerStatistic->setObjectName(QStringLiteral("popPowerStatistic"));
    NxPowerGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal is sent before the menu is checked, and a menu that is still empty is not shown.
    connect(NxPowerGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        emit PowerMenuAboutToShow();
        if (!popPowerStatistic->isEmpty())
            popPowerStatistic->popup(NxPowerGrid->viewport()->mapToGlobal(pos));
    });
    connect(NxPowerGrid, &QTableView::doubleClicked, this, [this] {
        if (CanEditPowerEntry())
            EditPowerEntry();
    });
    // A change of parameters reloads only the measurement chart, and only while that kind is shown
    // for a tank; the other pages keep their data.
    connect(&m_edit, &TfraStatisticEdit::ChoicesChanged, this, [this] {
        if (m_kind == skWaterMeasuring && m_tank > 0)
            loadWaterMeasuring();
    });
    // The measurement page is shown until SetKind chooses otherwise.
    pcStatistic->setCurrentIndex(1);
    Loaded();
}

TfraStatistic::~TfraStatistic() = default;

QWidget *TfraStatistic::buildPage(const QString &name,
                                  QChartView *&chart,
                                  QTableView *&grid,
                                  TfyStatisticModel *&model,
                                  QLabel *footer,
                                  QLabel *secondFooter)
{
    auto *page = new QWidget(pcStatistic);
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    chart = new QChartView(page);
    chart->setRenderHint(QPainter::Antialiasing);
    chart->setMinimumHeight(220);
    layout->addWidget(chart, 3);
    grid = new QTableView(page);
    // The model is parented to the grid and is deleted with it.
    model = new TfyStatisticModel(grid);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(grid, 2);
    auto *bar = new QHBoxLayout;
    // The footers are created by the constructor and moved onto this page; either one may be null.
    for (QLabel *label : {footer, secondFooter})
        if (label) {
            label->setParent(page);
            bar->addWidget(label);
        }
    bar->addStretch(1);
    QPushButton *png = pageButton(QStringLiteral("btnSavePng"), GetProgramText(801), page);
    QPushButton *csv = pageButton(QStringLiteral("btnExportCsv"), GetProgramText(802), page);
    BindProgramText(png, "text", 801);
    BindProgramText(csv, "text", 802);
    connect(png, &QPushButton::clicked, this, &TfraStatistic::askSavePng);
    connect(csv, &QPushButton::clicked, this, &TfraStatistic::askExportCsv);
    bar->addWidget(png);
    bar->addWidget(csv);
    layout->addLayout(bar);
    return page;
}

void TfraStatistic::SetTank(int tankId)
{
    // An unchanged tank does not reload.
    if (tankId == m_tank)
        return;
    m_tank = tankId;
    Reload();
}

void TfraStatistic::SetKind(int kind)
{
    // An unchanged kind does not reload.
    if (kind == m_kind)
        return;
    m_kind = kind;
    Reload();
}

void TfraStatistic::SetRange(const QDate &from, const QDate &to)
{
    // Only a change of either bound reloads.
    if (from == m_from && to == m_to)
        return;
    m_from = from;
    m_to = to;
    Reload();
}

bool TfraStatistic::hasRange() const
{
    // Only the start decides whether a range is set; the end is not checked here.
    return m_from.isValid() && m_from > ZeroDate();
}

QString TfraStatistic::GetCaption(const QString &kindText, const QString &noRangeText) const
{
    // Without a range, the caller's text stands in place of the two dates.
    const QString range = hasRange()
                              ? QLocale().toString(m_from, QLocale::ShortFormat) + QStringLiteral(" - ")
                                    + QLocale().toString(m_to, QLocale::ShortFormat)
                              : noRangeText;
    return FormatProgramText(182, kindText, range);
}

void TfraStatistic::Reload()
{
    m_edit.ShowPage(m_kind);
    // Any kind other than water changes or power shows the measurement page.
    pcStatistic->setCurrentIndex(m_kind == skWaterChanges ? 0 : m_kind == skPower ? 2 : 1);
    // While this is true nothing is cleared or loaded.
    if (PutOffWhileHidden())
        return;
    m_measuringModel->Clear();
    m_changesModel->Clear();
    m_powerModel->Clear();
    m_powerDates.clear();
    m_powerKwh.clear();
    m_powerCost.clear();
    for (QChartView *view : {WaterMeasuringDBChart, WaterChangingDBChart, PowerDBChart})
        resetChart(view->chart());
    m_volumeFooter->clear();
    m_kwhFooter->clear();
    m_costFooter->clear();
    // Without a tank, every page stays empty.
    if (m_tank <= 0)
        return;
    switch (m_kind) {
    case skWaterChanges:
        loadWaterChanges();
        break;
    case skWaterMeasuring:
        loadWaterMeasuring();
        break;
    case skPower:
        loadPower();
        break;
    default:
        break;
    }
}

void TfraStatistic::loadWaterMeasuring()
{
    const TfyWaitCursor wait;
    QChart *chart = WaterMeasuringDBChart->chart();
    // Cleared again because the ChoicesChanged handler calls this without Reload.
    resetChart(chart);
    m_measuringModel->Clear();
    const QStringList params = m_edit.CheckedParams();
    if (params.isEmpty())
        return;
    const bool fillIn = m_edit.FillIn();
    const TWaterTable table = m_water->GetWaterMeasuring(m_tank, m_from, m_to, params, fillIn);
    const int columns = int(table.columns.size());

    QStringList header{m_edit.GetParamLabel(QStringLiteral("CREATED"))};
    for (const QString &column : table.columns)
        header << m_edit.GetParamLabel(column);
    std::vector<TStatisticRow> rows;
    rows.reserve(size_t(table.rowCount()));
    // Both start at 0, so the value axis always includes 0.
    double low = 0;
    double high = 0;
    std::vector<QList<QPointF>> points(static_cast<size_t>(columns));
    for (int r = 0; r < table.rowCount(); ++r) {
        TStatisticRow row;
        row.reserve(size_t(columns) + 1);
        // The table shows the day; the chart uses the full time.
        row.push_back({table.created[size_t(r)].date()}); // events keep the day only
        const double x = double(table.created[size_t(r)].toMSecsSinceEpoch());
        for (int c = 0; c < columns; ++c) {
            const double v = table.value(r, c);
            if (TWaterTable::isNull(v)) {
                row.push_back({});
                continue;
            }
            row.push_back({v, decimalsOf(table.columns[c])});
            points[size_t(c)].append(QPointF(x, v));
            low = std::min(low, v);
            high = std::max(high, v);
        }
        rows.push_back(std::move(row));
    }
    m_measuringModel->SetTable(header, std::move(rows));
    // Without rows, the table shows only its header and the chart gets no axes.
    if (table.rowCount() == 0)
        return;

    const qint64 first = table.created.front().toMSecsSinceEpoch();
    const qint64 last = table.created.back().toMSecsSinceEpoch();
    std::map<QString, TWaterBand> bands;
    if (m_edit.ShowBand())
        bands = m_water->GetStockWaterBands(m_tank);
    // Bands widen the low and high values so that a band outside the measured values still fits on
    // the axis. Empty bands are skipped here and when drawing.
    for (const QString &column : table.columns) {
        const auto it = bands.find(column);
        if (it == bands.end() || it->second.isEmpty())
            continue;
        if (it->second.min)
            low = std::min(low, *it->second.min);
        if (it->second.max)
            high = std::max(high, *it->second.max);
    }
    QDateTimeAxis *xAxis = dateAxis(GetProgramText(109), first, last);
    QValueAxis *yAxis = valueAxis(GetProgramText(257), low, high);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);

    for (int c = 0; c < columns; ++c) {
        const QString &column = table.columns[c];
        const QString label = m_edit.GetParamLabel(column);
        const QColor color = m_edit.GetParamColor(column);
        if (const auto it = bands.find(column); it != bands.end() && !it->second.isEmpty()) {
            // An open side of a band reaches the edge of the value axis.
            const double bandLow = it->second.min.value_or(yAxis->min());
            const double bandHigh = it->second.max.value_or(yAxis->max());
            auto *upper = new QLineSeries;
            auto *lower = new QLineSeries;
            upper->append(double(xAxis->min().toMSecsSinceEpoch()), bandHigh);
            upper->append(double(xAxis->max().toMSecsSinceEpoch()), bandHigh);
            lower->append(double(xAxis->min().toMSecsSinceEpoch()), bandLow);
            lower->append(double(xAxis->max().toMSecsSinceEpoch()), bandLow);
            auto *band = new QAreaSeries(upper, lower);
            // Owned by the band, so resetChart deletes them along with it.
            upper->setParent(band);
            lower->setParent(band);
            band->setObjectName(column + QStringLiteral("_BAND"));
            band->setName(FormatProgramText(803, label));
            QColor fill = color;
            fill.setAlpha(40);
            band->setBrush(fill);
            band->setPen(Qt::NoPen);
            chart->addSeries(band);
            // The check box names the band; in the legend it would crowd out the values' names.
            const auto markers = chart->legend()->markers(band);
            for (QLegendMarker *marker : markers)
                marker->setVisible(false);
            band->attachAxis(xAxis);
            band->attachAxis(yAxis);
        }
        auto *series = new QLineSeries;
        series->setObjectName(column);
        series->setName(label);
        series->setColor(color);
        const int plotWidth = WaterMeasuringDBChart->width();
        // Markers are shown only without fill-in, and only when ChartMarkersFit allows it for this
        // point count and view width.
        series->setPointsVisible(!fillIn && ChartMarkersFit(points[size_t(c)].size(), plotWidth));
        series->setMarkerSize(4);
        // Points last: every attached axis lays out the whole line again.
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        // The points are thinned by ThinChartPoints against half the view's width.
        series->replace(ThinChartPoints(points[size_t(c)], plotWidth / 2));
        const int decimals = decimalsOf(column);
        // Label and decimals are copied into the handler, so the tooltip keeps the wording from
        // when the chart was built.
        connect(series, &QLineSeries::hovered, this, [label, decimals](const QPointF &point, bool state) {
            if (state)
                showPointTip(label, point, decimals);
            else
                QToolTip::hideText();
        });
    }
}

void TfraStatistic::loadWaterChanges()
{
    const TfyWaitCursor wait;
    const std::vector<TWaterChange> changes = m_water->GetWaterChanges(m_tank, m_from, m_to);
    std::vector<TStatisticRow> rows;
    rows.reserve(changes.size());
    // Days are merged only when they follow one another, which holds because the changes come
    // ordered by day. Changes of 50 and 30 litres on one day give one bar of 80, while the table
    // keeps both rows.
    long long total = 0;
    // One bar per day: two changes of one day add up.
    std::vector<std::pair<QDate, long long>> days;
    for (const TWaterChange &change : changes) {
        rows.push_back({{change.created}, {qlonglong(change.volume)}});
        total += change.volume;
        if (days.empty() || days.back().first != change.created)
            days.emplace_back(change.created, 0);
        days.back().second += change.volume;
    }
    m_changesModel->SetTable({GetProgramText(109), GetProgramText(804)}, std::move(rows));
    // The footer holds the total of every change in the range.
    m_volumeFooter->setText(FormatProgramText(178, QString::number(total)));

    QChart *chart = WaterChangingDBChart->chart();
    auto *set = new QBarSet(GetProgramText(804));
    BindProgramText(set, "text", 804);
    QStringList categories;
    double high = 0;
    for (const auto &[day, litres] : days) {
        set->append(double(litres));
        categories << dateText(day);
        high = std::max(high, double(litres));
    }
    auto *series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto *xAxis = new QBarCategoryAxis;
    xAxis->setTitleText(GetProgramText(109));
    xAxis->append(categories);
    auto *yAxis = valueAxis(GetProgramText(804), 0, high);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
    // The hovered index is checked against the days before it is used.
    connect(set, &QBarSet::hovered, this, [categories, set](bool status, int index) {
        if (status && index >= 0 && index < categories.size())
            QToolTip::showText(
                QCursor::pos(),
                QStringLiteral("%1\n%2").arg(categories[index],
                                             FormatProgramText(178, QString::number(set->at(index)))));
        else
            QToolTip::hideText();
    });
}

void TfraStatistic::loadPower()
{
    const TfyWaitCursor wait;
    // An end before the start leaves the page cleared.
    if (TdmWaterStatistic::RangeIsEmpty(m_from, m_to))
        return;
    // An open side is passed to the power queries as an invalid date.
    const QDate from = hasRange() ? m_from : QDate();
    const QDate to = m_to.isValid() && m_to > ZeroDate() ? m_to : QDate();
    const std::vector<TPowerRow> power = m_power.GetTankPowerRange(m_tank, from, to);
    std::vector<TStatisticRow> rows;
    rows.reserve(power.size());
    double high = 0;
    QList<QPointF> points;
    for (const TPowerRow &row : power) {
        rows.push_back({{row.created},
                        {row.kwh, 3},
                        {row.cost.isNull() ? QVariant() : QVariant(row.cost.toDouble()), 2}});
        // These three vectors run parallel to the table rows; editing and deleting look up the
        // selected row's index in them.
        m_powerDates.push_back(row.created);
        m_powerKwh.push_back(row.kwh);
        m_powerCost.push_back(row.cost.toDouble());
        high = std::max(high, row.kwh);
        points.append(QPointF(double(row.created.startOfDay().toMSecsSinceEpoch()), row.kwh));
    }
    m_powerModel->SetTable({GetProgramText(109), GetProgramText(805), GetProgramText(806)}, std::move(rows));
    const TPowerTotals totals = m_power.GetTankKwhCost(m_tank, from, to);
    m_kwhFooter->setText(FormatProgramText(176, StatisticCellText({totals.kwh, 3})));
    // The cost total is divided by 100 before it is formatted.
    m_costFooter->setText(FormatProgramText(177, totals.cost / 100.0));
    if (points.isEmpty())
        return;

    QChart *chart = PowerDBChart->chart();
    auto *series = new QLineSeries;
    series->setObjectName(QStringLiteral("KWH"));
    series->setName(GetProgramText(1142));
    series->setColor(Qt::red);
    series->setPointsVisible(false);
    chart->addSeries(series);
    auto *xAxis = dateAxis(GetProgramText(109), qint64(points.front().x()), qint64(points.back().x()));
    auto *yAxis = new QValueAxis;
    yAxis->setTitleText(GetProgramText(1142));
    // The axis runs from 0 to one above the highest value, or 0 to 1 when there is none.
    yAxis->setRange(0, high > 0 ? high + 1 : 1);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
    series->replace(ThinChartPoints(points, PowerDBChart->width() / 2));
    connect(series, &QLineSeries::hovered, this, [](const QPointF &point, bool state) {
        if (state)
            showPointTip(QStringLiteral("kWh"), point, 3);
        else
            QToolTip::hideText();
    });
}

void TfraStatistic::recolour()
{
    // The parameters are rebuilt first, so the colours come from the new options. Only line series
    // change here; bands keep their fill until the reload that follows.
    m_edit.RebuildParams();
    for (QAbstractSeries *series : WaterMeasuringDBChart->chart()->series())
        if (auto *line = qobject_cast<QLineSeries *>(series)) {
            const QColor color = m_edit.GetParamColor(line->objectName());
            if (color.isValid())
                line->setColor(color);
        }
}

void TfraStatistic::AppMsg(TfyAppMsg message, int wParm, int lParm)
{
    TfyFrame::AppMsg(message, wParm, lParm);
    switch (message) {
    case FYM_TANK_CHANGED:
        // Only the power page reloads on this message, which DeletePowerEntry also posts.
        if (m_kind == skPower && m_tank > 0)
            Reload();
        break;
    case FYM_GUI_LANGUAGE_CHANGED:
        // Axes, dates and numbers of the chart and table are worded when they are drawn.
        wordChartTitles();
        if (m_tank > 0)
            Reload();
        break;
    case FYM_EVENT_CHANGED:
        // lParm names the event's tank; 0 when the sender does not know it.
        if ((lParm == 0 || lParm == m_tank)
            && ((wParm == 5 && m_kind == skWaterChanges) || (wParm == 6 && m_kind == skWaterMeasuring)))
            Reload();
        break;
    case FYM_OPTIONS_CHANGED:
        recolour();
        if (m_tank > 0)
            Reload();
        break;
    default:
        break;
    }
}

void TfraStatistic::wordChartTitles()
{
    // A chart keeps the locale it was made with for the numbers of its axes.
    for (QChartView *view : {WaterChangingDBChart, WaterMeasuringDBChart, PowerDBChart})
        view->chart()->setLocale(QLocale());
    WaterChangingDBChart->chart()->setTitle(GetProgramText(126));
    WaterMeasuringDBChart->chart()->setTitle(GetProgramText(156));
    PowerDBChart->chart()->setTitle(GetProgramText(414));
}

bool TfraStatistic::CanNewPowerEntry() const
{
    // New entries are allowed only on the power page, for a tank, and with no range set.
    return m_kind == skPower && m_tank > 0 && !hasRange();
}

int TfraStatistic::selectedPowerRow() const
{
    const QModelIndexList rows = NxPowerGrid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

bool TfraStatistic::CanEditPowerEntry() const
{
    const int row = selectedPowerRow();
    // A selected row can be edited unless it is the last one.
    return CanNewPowerEntry() && row >= 0 && row < int(m_powerDates.size()) - 1;
}

void TfraStatistic::NewPowerEntry()
{
    if (!CanNewPowerEntry())
        return;
    TfrmConfigPower *dialog = TfyForm::Create<TfrmConfigPower>(m_power, this);
    dialog->SetMode(TfrmConfigPower::pmNew);
    dialog->exec();
}

void TfraStatistic::EditPowerEntry()
{
    if (!CanEditPowerEntry())
        return;
    const size_t row = size_t(selectedPowerRow());
    TfrmConfigPower *dialog = TfyForm::Create<TfrmConfigPower>(m_power, this);
    // The selected row's day, kWh and cost come from the parallel vectors.
    dialog->SetMode(TfrmConfigPower::pmEdit, m_powerDates[row], m_powerKwh[row], m_powerCost[row]);
    dialog->exec();
}

void TfraStatistic::DeletePowerEntry()
{
    if (!CanDeletePowerEntry())
        return;
    const QDate date = m_powerDates[size_t(selectedPowerRow())];
    // Abort is the default answer, so only an explicit OK deletes.
    if (ShowProgramMessage(FormatProgramText(9, QLocale().toString(date.startOfDay(), QLocale::ShortFormat)),
                           mtConfirmation,
                           {mbOK, mbAbort},
                           mbAbort,
                           0)
        != mrOk)
        return;
    m_power.DeletePowerEntry(m_tank, date);
    // AppMsg answers this message on the power page with Reload, which shows the deletion.
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
}

void TfraStatistic::SetPowerActions(QAction *newEntry, QAction *editEntry, QAction *deleteEntry)
{
    popPowerStatistic->clear();
    popPowerStatistic->addAction(newEntry);
    popPowerStatistic->addAction(editEntry);
    popPowerStatistic->addSeparator();
    popPowerStatistic->addAction(deleteEntry);
}

const TfyStatisticModel &TfraStatistic::ShownModel() const
{
    return m_kind == skWaterChanges ? *m_changesModel : m_kind == skPower ? *m_powerModel : *m_measuringModel;
}

QChart *TfraStatistic::ShownChart() const
{
    return (m_kind == skWaterChanges ? WaterChangingDBChart
            : m_kind == skPower      ? PowerDBChart
                                     : WaterMeasuringDBChart)
        ->chart();
}

QString TfraStatistic::PowerKwhFooter() const
{
    return m_kwhFooter->text();
}

QString TfraStatistic::PowerCostFooter() const
{
    return m_costFooter->text();
}

QString TfraStatistic::VolumeFooter() const
{
    return m_volumeFooter->text();
}

bool TfraStatistic::SaveChartPng(const QString &path) const
{
    // The first view of the shown chart's scene is rendered as a picture; with no view, nothing is
    // saved.
    QChartView *view = qobject_cast<QChartView *>(ShownChart()->scene()->views().value(0));
    if (!view)
        return false;
    return view->grab().save(path, "PNG");
}

bool TfraStatistic::ExportCsv(const QString &path) const
{
    const TfyStatisticModel &model = ShownModel();
    // The CSV holds whichever table the current kind shows.
    return WriteStatisticCsv(path, model.Header(), model.CsvRows());
}

void TfraStatistic::askSavePng()
{
    const QString path =
        QFileDialog::getSaveFileName(this, GetProgramText(801), QString(), GetProgramText(807));
    // An empty path means the dialog was cancelled; only a failed save is reported.
    if (!path.isEmpty() && !SaveChartPng(path))
        ShowProgramMessage(FormatProgramText(809, path), mtError, {mbOK}, NotInList, 0);
}

void TfraStatistic::askExportCsv()
{
    const QString path =
        QFileDialog::getSaveFileName(this, GetProgramText(802), QString(), GetProgramText(808));
    // As with the PNG, an empty path means cancel, and only a failed export is reported.
    if (!path.isEmpty() && !ExportCsv(path))
        ShowProgramMessage(FormatProgramText(809, path), mtError, {mbOK}, NotInList, 0);
}
