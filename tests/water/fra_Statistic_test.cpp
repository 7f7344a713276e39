// The statistics view over a real database: filled-in and exact water values, the messages that
// reload it, the electricity totals, the range of the stock's water types and the CSV export.

#include "../tanks/fy_TanksTestSupport.h"
#include "core/fy_MonthRange.h"
#include "events/dm_Event.h"
#include "settings/FinnProperties.h"
#include "texts/fy_Languages.h"
#include "water/dm_WaterStatistic.h"
#include "water/fra_Statistic.h"
#include "water/fra_StatisticEdit.h"
#include "water/fy_StatisticCsv.h"
#include "water/fy_StatisticModel.h"
#include "water/fy_WaterParams.h"

#include <QAbstractItemModelTester>
#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QFile>
#include <QLineSeries>
#include <QRadioButton>
#include <QTableView>
#include <QValueAxis>

#include <cmath>

namespace {
// Every measurement falls at 9:00 in 2024, so rows differ only by day, and two measurements of one
// day share their time.
QDateTime at(int month, int day)
{
    return QDateTime(QDate(2024, month, day), QTime(9, 0));
}

/// Reads a CSV as a spreadsheet would: ";" between fields, quoted fields, CRLF lines.
std::vector<QStringList> parseCsv(const QString &text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    return rows;
}
} // namespace

// A second tank exists in every test so that its measurements can show they never reach the first
// tank's rows.
class StatisticTest : public TanksTest
{
protected:
    void SetUp() override
    {
        TanksTest::SetUp();
        events = std::make_unique<TdmEvent>(*connection);
        water = std::make_unique<TdmWaterStatistic>(*connection);
        tank = newTank(QStringLiteral("Becken"));
        other = newTank(QStringLiteral("Anderes"));
    }
    // The frame was given the edit frame and the connection, so it goes first, and everything
    // built on the base class's connection goes before TanksTest::TearDown.
    void TearDown() override
    {
        frame.reset();
        edit.reset();
        water.reset();
        events.reset();
        TanksTest::TearDown();
    }
    // Each measurement is committed on its own, so reads through other transactions see it.
    void measure(int tankId, const QDateTime &when, const QVariantMap &values)
    {
        TfyTransactionGuard guard(events->trEvent);
        events->InsertWaterMeasurement(tankId, when, QString(), values);
        guard.commit();
    }
    /// The frame with its edit frame, showing the tank's statistic of a kind without a range.
    void showFrame(int kind, const QStringList &params, bool fillIn)
    {
        edit = std::make_unique<TfraStatisticEdit>();
        // Each check box stands for the parameter of its object name and is checked just when
        // params holds it; the water-band box keeps its state.
        for (QCheckBox *check : edit->findChildren<QCheckBox *>())
            if (check != edit->chkWaterBand)
                check->setChecked(params.contains(check->objectName()));
        (fillIn ? edit->rbExtrapolate : edit->rbExakt)->setChecked(true);
        frame = std::make_unique<TfraStatistic>(*statistic, *connection, *edit);
        // A range from ZeroDate counts as no range, which the power test needs for editing
        // entries.
        frame->SetRange(ZeroDate(), QDate(2030, 12, 31));
        frame->SetKind(kind);
        frame->SetTank(tank);
    }
    int shownRows() const { return frame->ShownModel().rowCount(); }

    std::unique_ptr<TdmEvent> events;
    std::unique_ptr<TdmWaterStatistic> water;
    std::unique_ptr<TfraStatisticEdit> edit;
    std::unique_ptr<TfraStatistic> frame;
    int tank = 0;
    int other = 0;
};

TEST_F(StatisticTest, FillInCarriesOnlyEarlierValuesOfTheSameTank)
{
    // The tank has pH on 28 February, KH and pH on 1 March, pH on 5 March and KH on 9 March. The
    // other tank's 3 March values must add no row, which leaves four.
    measure(tank, at(2, 28), {{QStringLiteral("PH"), 7.1}});
    measure(tank, at(3, 1), {{QStringLiteral("KH"), 6}, {QStringLiteral("PH"), 7.0}});
    measure(other, at(3, 3), {{QStringLiteral("KH"), 12}, {QStringLiteral("PH"), 6.5}});
    measure(tank, at(3, 5), {{QStringLiteral("PH"), 7.2}});
    measure(tank, at(3, 9), {{QStringLiteral("KH"), 9}});
    const QStringList params = {QStringLiteral("KH"), QStringLiteral("PH"), QStringLiteral("CO2CALC")};

    struct Case
    {
        const char *what;
        bool fillIn;
        int row;
        double kh, ph, co2; // NaN: empty
    };
    const double none = std::nan("");
    // Row 0 has no KH because fill-in only looks back. Row 2 takes KH 6 from 1 March rather than
    // 12 from the other tank, giving 10.740 with pH 7.2. Row 3 carries that pH to KH 9, giving
    // 16.110. CO2CALC stays empty in every row that lacks KH or pH.
    const Case cases[] = {
        {"no value before the first KH, not even from a later one", true, 0, none, 7.1, none},
        {"measured on 1 March", true, 1, 6, 7.0, 17.021},
        {"filled in on 5 March from 1 March, not from the other tank", true, 2, 6, 7.2, 10.740},
        {"pH carried to 9 March", true, 3, 9, 7.2, 16.110},
        {"exact mode leaves 5 March without KH", false, 2, none, 7.2, none},
        {"exact mode leaves 9 March without pH", false, 3, 9, none, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TWaterTable table =
            water->GetWaterMeasuring(tank, ZeroDate(), QDate(2024, 12, 31), params, c.fillIn);
        ASSERT_EQ(table.rowCount(), 4);
        const double expected[] = {c.kh, c.ph, c.co2};
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE(table.columns[col].toStdString());
            if (std::isnan(expected[col]))
                EXPECT_TRUE(TWaterTable::isNull(table.value(c.row, col))) << table.value(c.row, col);
            else
                EXPECT_NEAR(table.value(c.row, col), expected[col], 1e-9);
        }
    }

    // The grid shows the same, with "-" for what is missing.
    showFrame(TfraStatistic::skWaterMeasuring, params, false);
    // The tester checks the model's consistency on every later change, the rebuilds below
    // included, and aborts on a breach; the cast only drops the const of ShownModel.
    QAbstractItemModelTester tester(const_cast<TfyStatisticModel *>(&frame->ShownModel()),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    const TfyStatisticModel &model = frame->ShownModel();
    // The columns follow the order of the check boxes: pH, KH, CO2CALC.
    EXPECT_EQ(model.index(2, 1).data().toString(), QStringLiteral("7,20"));
    EXPECT_EQ(model.index(2, 2).data().toString(), QStringLiteral("-"));
    // One series per chosen column; the tank has no stock, so no band series joins them.
    EXPECT_EQ(frame->ShownChart()->series().size(), 3);
    edit->rbExtrapolate->setChecked(true); // rebuilds at once
    // Checking the fill-in button alone reloads the grid: KH 6 from 1 March appears, and CO2CALC
    // is shown with three decimals.
    EXPECT_EQ(model.index(2, 2).data().toString(), QStringLiteral("6"));
    EXPECT_EQ(model.index(2, 3).data().toString(), QStringLiteral("10,740"));
}

TEST_F(StatisticTest, FillInOfALaterRangeStartsFromTheValuesBeforeIt)
{
    // Two measurements on 9 March, KH first and pH 7.4 second, make two rows of that day; the
    // other tank's 4 March values add none.
    measure(tank, at(3, 1), {{QStringLiteral("KH"), 6}, {QStringLiteral("PH"), 7.0}});
    measure(other, at(3, 4), {{QStringLiteral("KH"), 12}, {QStringLiteral("PH"), 6.5}});
    measure(tank, at(3, 5), {{QStringLiteral("PH"), 7.2}});
    measure(tank, at(3, 9), {{QStringLiteral("KH"), 9}});
    measure(tank, at(3, 9), {{QStringLiteral("PH"), 7.4}}); // the same day, entered later
    // CO2CALC without KH and pH among the columns still reads and carries both.
    const QStringList params = {QStringLiteral("CO2CALC"), QStringLiteral("GH")};

    struct Case
    {
        const char *what;
        QDate from;
        int rows;
        int row;
        double co2; // NaN: empty
    };
    const double none = std::nan("");
    // From 4 March the rows are 5 March and both 9 March ones. The first takes KH 6 from before
    // the range, the second pairs KH 9 with pH 7.2, and the third carries KH 9 to pH 7.4 for
    // 10.164. From 7 March only the 9 March rows remain, with pH 7.2 from before the start. From 1
    // February all four rows appear, and 1 March's own values give 17.021.
    const Case cases[] = {
        {"KH of 1 March from before the range, not from the other tank", QDate(2024, 3, 4), 3, 0, 10.740},
        {"pH of 5 March carried to 9 March", QDate(2024, 3, 4), 3, 1, 16.110},
        {"KH of the day's first measurement carried to its second", QDate(2024, 3, 4), 3, 2, 10.164},
        {"pH before the range start", QDate(2024, 3, 7), 2, 0, 16.110},
        {"nothing carried into a range before every measurement", QDate(2024, 2, 1), 4, 0, 17.021},
        {"nothing after the last measurement", QDate(2024, 3, 10), 0, -1, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TWaterTable table = water->GetWaterMeasuring(tank, c.from, QDate(2024, 12, 31), params, true);
        ASSERT_EQ(table.rowCount(), c.rows);
        // A case without rows has no value to check.
        if (c.row < 0)
            continue;
        EXPECT_NEAR(table.value(c.row, 0), c.co2, 1e-9);
        // GH is never measured, so its column stays empty even with fill-in.
        EXPECT_TRUE(TWaterTable::isNull(table.value(c.row, 1)));
    }
}

TEST_F(StatisticTest, EmptyChoicesAndReversedRangesShowNothing)
{
    measure(tank, at(3, 1), {{QStringLiteral("KH"), 6}});
    // A start after the end gives no rows and no water changes rather than a swapped range.
    EXPECT_EQ(
        water->GetWaterMeasuring(tank, QDate(2024, 3, 31), QDate(2024, 3, 1), {QStringLiteral("KH")}, true)
            .rowCount(),
        0);
    EXPECT_TRUE(water->GetWaterChanges(tank, QDate(2024, 3, 31), QDate(2024, 3, 1)).empty());

    // With no parameter chosen, the grid and chart are empty. Checking a box alone reloads, and a
    // reversed range then empties every kind, power included.
    showFrame(TfraStatistic::skWaterMeasuring, {}, false);
    EXPECT_EQ(shownRows(), 0);
    EXPECT_TRUE(frame->ShownChart()->series().isEmpty());
    edit->findChild<QCheckBox *>(QStringLiteral("KH"))->setChecked(true);
    EXPECT_EQ(shownRows(), 1);
    frame->SetRange(QDate(2024, 3, 31), QDate(2024, 3, 1));
    EXPECT_EQ(shownRows(), 0);
    frame->SetKind(TfraStatistic::skPower);
    EXPECT_EQ(shownRows(), 0);
    frame->SetKind(TfraStatistic::skWaterChanges);
    EXPECT_EQ(shownRows(), 0);
}

TEST_F(StatisticTest, EventMessageReloadsOnlyForTheShownTank)
{
    measure(tank, at(3, 1), {{QStringLiteral("KH"), 6}});
    showFrame(TfraStatistic::skWaterMeasuring, {QStringLiteral("KH")}, false);
    ASSERT_EQ(shownRows(), 1);

    // The second measurement is committed before any message, so the count grows only when a
    // message makes the frame reload. Kind 5 is the one the water-change test gives NewEvent; only
    // kind 6 for the shown tank reloads.
    measure(tank, at(3, 2), {{QStringLiteral("KH"), 7}});
    PostAppMsg(FYM_EVENT_CHANGED, 6, other);
    // PostAppMsg only queues the message; processEvents delivers it before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownRows(), 1) << "a measurement of another tank reloads nothing";
    PostAppMsg(FYM_EVENT_CHANGED, 5, tank);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownRows(), 1) << "a water change does not touch the water values";
    PostAppMsg(FYM_EVENT_CHANGED, 6, tank);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownRows(), 2);
}

TEST_F(StatisticTest, WaterChangesAndElectricityFootersFollowTheDatabase)
{
    // Two changes on 1 March stay two rows, three in all, and the footer sums 40 + 20 + 50 = 110.
    for (const auto &[day, litres] : {std::pair{1, 40}, {1, 20}, {8, 50}}) {
        TfyTransactionGuard guard(events->trEvent);
        const int id = events->NewEvent(events->trEvent, tank, 5, at(3, day), QString(), QString());
        events->InsertWaterChange(id, litres, events->trEvent);
        guard.commit();
    }
    showFrame(TfraStatistic::skWaterChanges, {}, false);
    EXPECT_EQ(shownRows(), 3);
    EXPECT_EQ(frame->VolumeFooter(), QStringLiteral("T178:110"));

    statistic->InsertPowerEntry(tank, 30, 1.25, QDate(2024, 3, 1));
    statistic->InsertPowerEntry(tank, 30, 2.5, QDate(2024, 3, 10));
    frame->SetKind(TfraStatistic::skPower);
    // The footers are compared with the data module's totals over every date: the kWh with three
    // decimals as CsvNumber writes them, and the cost divided by 100 as QVariant prints it.
    const TPowerTotals totals = statistic->GetTankKwhCost(tank, QDate(), QDate(2030, 12, 31));
    EXPECT_EQ(frame->PowerKwhFooter(), QStringLiteral("T176:") + CsvNumber(totals.kwh, 3));
    EXPECT_EQ(frame->PowerCostFooter(), QStringLiteral("T177:") + QVariant(totals.cost / 100.0).toString());
    EXPECT_GT(totals.kwh, 0);
    const auto *axis = qobject_cast<QValueAxis *>(frame->ShownChart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_DOUBLE_EQ(axis->max(), 3.5);

    // Entries are edited only without a range, never the closing row.
    EXPECT_TRUE(frame->CanNewPowerEntry());
    frame->NxPowerGrid->selectRow(0);
    EXPECT_TRUE(frame->CanEditPowerEntry());
    // The last row is the closing row, which cannot be edited.
    frame->NxPowerGrid->selectRow(shownRows() - 1);
    EXPECT_FALSE(frame->CanEditPowerEntry());
    frame->NxPowerGrid->selectRow(0);
    // With a range start, neither a new entry nor an edit is offered, even with an entry row
    // selected.
    frame->SetRange(QDate(2024, 3, 1), QDate(2030, 12, 31));
    EXPECT_FALSE(frame->CanNewPowerEntry());
    EXPECT_FALSE(frame->CanEditPowerEntry());
}

TEST_F(StatisticTest, BandIsTheRangeAllStockedSpeciesAllow)
{
    // The script adds two water types. The first allows pH 6.0 to 7.5 and GH from 2 with no upper
    // limit; the second allows pH 6.5 to 8.0 and GH 5 to 15. It assigns them in turn to the first
    // two species of kingdom 1 and stocks each in the tank given as %1.
    runScript(QStringLiteral(R"(set term ^ ;
execute block as
declare variable s integer;
declare variable e integer;
declare variable k integer;
declare variable f integer;
declare variable g integer;
declare variable p integer;
declare variable n integer = 0;
begin
  insert into water (water_id, title, min_ph, max_ph, min_gh, max_gh) values (90001, 'Weich', 6.0, 7.5, 2, null);
  insert into water (water_id, title, min_ph, max_ph, min_gh, max_gh) values (90002, 'Mittel', 6.5, 8.0, 5, 15);
  for select first 2 kingdom_id, family_id, genus_id, species_id from species where kingdom_id = 1
      into :k, :f, :g, :p do
  begin
    n = n + 1;
    delete from water_species where kingdom_id = :k and family_id = :f and genus_id = :g and species_id = :p;
    insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id)
      values (:k, :f, :g, :p, 0, 90000 + :n);
    execute procedure sp_newstock(%1, 1, :k, :f, :g, :p, null, 1, '2024-03-01', 0, null, null)
      returning_values :s, :e;
    execute procedure sp_insertstockdetail(:s, %1, :e, 1, 4, 0, 1);
  end
end^
set term ; ^)")
                  .arg(tank));
    // The band is where all stocked species agree: the highest minimum and the lowest maximum.
    // That gives pH 6.5 to 7.5 and GH 5 to 15, with the open maximum not limiting. KH, set by
    // neither type, gets no entry, and the unstocked tank gets none at all.
    const std::map<QString, TWaterBand> bands = water->GetStockWaterBands(tank);
    ASSERT_TRUE(bands.count(QStringLiteral("PH")));
    EXPECT_DOUBLE_EQ(*bands.at(QStringLiteral("PH")).min, 6.5);
    EXPECT_DOUBLE_EQ(*bands.at(QStringLiteral("PH")).max, 7.5);
    EXPECT_DOUBLE_EQ(*bands.at(QStringLiteral("GH")).min, 5);
    EXPECT_DOUBLE_EQ(*bands.at(QStringLiteral("GH")).max, 15);
    EXPECT_FALSE(bands.count(QStringLiteral("KH")));
    EXPECT_TRUE(water->GetStockWaterBands(other).empty());

    // A pH of 8.2 outside the band still gives a line; the band area is the first series, from 6.5
    // to 7.5.
    measure(tank, at(3, 2), {{QStringLiteral("PH"), 8.2}});
    showFrame(TfraStatistic::skWaterMeasuring, {QStringLiteral("PH")}, false);
    const QList<QAbstractSeries *> series = frame->ShownChart()->series();
    ASSERT_EQ(series.size(), 2);
    auto *band = qobject_cast<QAreaSeries *>(series[0]);
    ASSERT_NE(band, nullptr);
    EXPECT_DOUBLE_EQ(band->upperSeries()->at(0).y(), 7.5);
    EXPECT_DOUBLE_EQ(band->lowerSeries()->at(0).y(), 6.5);
    // Unchecking the band box rebuilds at once and leaves only the line.
    edit->chkWaterBand->setChecked(false);
    EXPECT_EQ(frame->ShownChart()->series().size(), 1);
}

TEST_F(StatisticTest, CsvReadsBackAsTheSameNumbers)
{
    // Only the first measurement has T and KH, so with fill-in the 5 March row carries 24.5 and 6
    // beside its pH of 7.25.
    measure(tank,
            at(3, 1),
            {{QStringLiteral("KH"), 6}, {QStringLiteral("PH"), 7.0}, {QStringLiteral("T"), 24.5}});
    measure(tank, at(3, 5), {{QStringLiteral("PH"), 7.25}});
    showFrame(TfraStatistic::skWaterMeasuring,
              {QStringLiteral("T"), QStringLiteral("PH"), QStringLiteral("KH")},
              true);
    const QString path = db->tempFolder() + QStringLiteral("/werte.csv");
    ASSERT_TRUE(frame->ExportCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file begins with the UTF-8 byte order mark, which the parse skips, then a header of the
    // date and three columns and one row per measurement.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const std::vector<QStringList> rows = parseCsv(QString::fromUtf8(bytes.mid(3)));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 4);
    const QLocale german(QLocale::German);
    // Columns come in the order T, pH, KH and are read back with German number rules.
    const double expected[2][3] = {{24.5, 7.0, 6}, {24.5, 7.25, 6}};
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(rows[size_t(r) + 1][0],
                  QDate(2024, 3, r == 0 ? 1 : 5).toString(QStringLiteral("dd.MM.yyyy")));
        for (int c = 0; c < 3; ++c) {
            bool ok = false;
            EXPECT_DOUBLE_EQ(german.toDouble(rows[size_t(r) + 1][c + 1], &ok), expected[r][c]);
            EXPECT_TRUE(ok) << rows[size_t(r) + 1][c + 1].toStdString();
        }
    }
    // Writing into a folder that does not exist returns false.
    EXPECT_FALSE(frame->ExportCsv(db->tempFolder() + QStringLiteral("/fehlt/werte.csv")));

    // A field with the separator or a quote stays one field.
    const QByteArray quoted = StatisticCsv({QStringLiteral("a;b"), QStringLiteral("c\"d")}, {});
    EXPECT_EQ(parseCsv(QString::fromUtf8(quoted.mid(3))).front(),
              (QStringList{QStringLiteral("a;b"), QStringLiteral("c\"d")}));
}

TEST_F(StatisticTest, GridsWriteTheLanguageShownWhileTheCsvStaysTheSame)
{
    measure(tank, at(3, 1), {{QStringLiteral("PH"), 7.25}});
    statistic->InsertPowerEntry(tank, 30, 1.25, QDate(2024, 3, 1));
    statistic->InsertPowerEntry(tank, 30, 1234.5, QDate(2024, 3, 10));
    const QLocale before = QLocale();
    struct Case
    {
        const char *what;
        QLocale locale;
        const char *date, *ph, *kwh;
        char mark;
    };
    const Case cases[] = {
        {"German", LanguageLocale(kLanguageGerman), "01.03.2024", "7,25", "1234,500", ','},
        {"English",
         LanguageLocale(kLanguageEnglish, QLocale(QLocale::English, QLocale::UnitedKingdom)),
         "01/03/2024",
         "7.25",
         "1234.500",
         '.'},
        {"English of the United States",
         LanguageLocale(kLanguageEnglish, QLocale(QLocale::English, QLocale::UnitedStates)),
         "3/1/2024",
         "7.25",
         "1234.500",
         '.'},
    };
    showFrame(TfraStatistic::skWaterMeasuring, {QStringLiteral("PH")}, false);
    QByteArray firstCsv;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetProgramLocale(c.locale);
        QLocale::setDefault(c.locale);
        // The language message and SetKind make the frame rebuild with the locale just set.
        frame->AppMsg(FYM_GUI_LANGUAGE_CHANGED, kLanguageGerman, kLanguageEnglish);
        frame->SetKind(TfraStatistic::skWaterMeasuring);
        const QAbstractItemModel &grid = frame->ShownModel();
        ASSERT_EQ(grid.rowCount(), 1);
        EXPECT_EQ(grid.index(0, 0).data().toString(), QLatin1String(c.date));
        EXPECT_EQ(grid.index(0, 1).data().toString(), QLatin1String(c.ph));

        const QString path = db->tempFolder() + QStringLiteral("/werte.csv");
        ASSERT_TRUE(frame->ExportCsv(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        // The CSV keeps German dates and decimal commas whatever the locale, and every pass writes
        // the same bytes as the first.
        EXPECT_TRUE(csv.endsWith("01.03.2024;7,25\r\n")) << csv.toStdString();
        if (firstCsv.isEmpty())
            firstCsv = csv;
        EXPECT_EQ(csv, firstCsv);

        frame->SetKind(TfraStatistic::skPower);
        const QAbstractItemModel &power = frame->ShownModel();
        ASSERT_EQ(power.rowCount(), 3); // the two entries and the closing row
        EXPECT_EQ(power.index(1, 1).data().toString(), QLatin1String(c.kwh));
        // The total grows with every day up to today: its form, not its value.
        const QString total = frame->PowerKwhFooter().mid(5);
        ASSERT_GT(total.size(), 4);
        EXPECT_EQ(total.at(total.size() - 4), QLatin1Char(c.mark)) << total.toStdString();
        EXPECT_EQ(total.count(QLatin1Char(c.mark)), 1) << total.toStdString();
    }
    // Both locales are set back so that later tests see German texts and the former default.
    SetProgramLocale(LanguageLocale(kLanguageGerman));
    QLocale::setDefault(before);
}

TEST_F(StatisticTest, ColoursComeFromTheOptionsAndFallBackWhenUnreadable)
{
    TWaterProperties props(Config());
    // KH gets a colour through the options and PH a setting that is no colour. After Rebuild,
    // lookup ignores case, an unreadable value falls back to the default colour, and an unknown
    // parameter gives an invalid one.
    props.setParamColor(QStringLiteral("KH"), QColor(1, 2, 3));
    Config().WriteSetting(WaterParamSettingName(QStringLiteral("PH")), QStringLiteral("keine Farbe"));
    TWaterParams params;
    params.Rebuild();
    EXPECT_EQ(params.Color(QStringLiteral("kh")), QColor(1, 2, 3));
    EXPECT_EQ(params.Color(QStringLiteral("PH")), DefaultWaterParamColor(QStringLiteral("PH")));
    EXPECT_FALSE(params.Color(QStringLiteral("XY")).isValid());

    measure(tank, at(3, 1), {{QStringLiteral("KH"), 6}});
    showFrame(TfraStatistic::skWaterMeasuring, {QStringLiteral("KH")}, false);
    auto *line = qobject_cast<QLineSeries *>(frame->ShownChart()->series().value(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->color(), QColor(1, 2, 3));
    // After a new colour, the options message makes the frame rebuild the chart, so the series is
    // fetched again before its colour is read.
    props.setParamColor(QStringLiteral("KH"), QColor(200, 0, 0));
    PostAppMsg(FYM_OPTIONS_CHANGED, 0, 0);
    QCoreApplication::processEvents();
    line = qobject_cast<QLineSeries *>(frame->ShownChart()->series().value(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->color(), QColor(200, 0, 0));
}
