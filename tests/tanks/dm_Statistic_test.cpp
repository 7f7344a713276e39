/*
 * Tests the daily power entries of a tank: write, replace and delete, entries of zero derived from
 * the assigned equipment and the price in force, failed writes rolled back, totals and rows over a
 * date range read as a step function, the price surviving a reconnect, and one price applied to
 * many tanks in one transaction. Each write commits its own transaction, which the checks on
 * trPower confirm.
 */
#include "fy_TanksTestSupport.h"
#include "settings/FinnProperties.h"

#include <cmath>

namespace {
// Every day lies in March 2024, a month of 31 days, so ranges are plain day numbers.
QDate day(int d)
{
    return QDate(2024, 3, d);
}
} // namespace

TEST_F(TanksTest, PowerEntriesAreWrittenReplacedAndDeleted)
{
    const int tank = newTank(QStringLiteral("Becken"));
    EXPECT_FALSE(statistic->PowerEntryExists(tank, day(1)));
    // Arguments are cost before kWh: 20 cost and 1.5 kWh here.
    statistic->InsertPowerEntry(tank, 20, 1.5, day(1));
    EXPECT_FALSE(statistic->trPower.active());
    EXPECT_TRUE(statistic->PowerEntryExists(tank, day(1)));

    // Replaces the entry of that day instead of adding one: the count stays 1 with the new cost
    // 22.5 and 2.25 kWh.
    statistic->UpdatePowerEntry(tank, 22.5, 2.25, day(1));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power")), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select kwh from tank_power")).toDouble(), 2.25);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select cost from tank_power")).toDouble(), 22.5);

    statistic->DeletePowerEntry(tank, day(1));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power")), 0);
    EXPECT_FALSE(statistic->trPower.active());
}

TEST_F(TanksTest, ZeroMeansTheEquipmentsConsumptionAndThePriceInForce)
{
    const int tank = newTank(QStringLiteral("Becken"));
    const int heater = tanks->FindHeaterByKey(QStringLiteral("HTR-EHEIM-TC100"));
    // Six hours a day for two heaters; 100 W x 2 x 6 h is 1200 Wh, the 1.2 kWh expected below.
    tanks->AddTankHeater(tank, heater, tanks->trTank, day(1), 6, 2); // 100 W x 2 x 6 h
    tanks->trTank.commit();
    ASSERT_TRUE(statistic->SetPowerCost(31.2));

    // Zero kWh and zero cost are taken as "derive": 1.2 kWh from the heaters and 31.2 from the
    // price just set.
    statistic->InsertPowerEntry(tank, 0, 0, day(5));
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select kwh from tank_power where created = '2024-03-05'")).toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select cost from tank_power where created = '2024-03-05'")).toDouble(), 31.2);
}

TEST_F(TanksTest, FailedWritesAreRolledBackAndPassedOn)
{
    // An unknown tank id fails in the database; the error passes on and the transaction is left
    // inactive.
    EXPECT_THROW(statistic->InsertPowerEntry(424242, 10, 1, day(1)), TfyDbError); // no such tank
    EXPECT_FALSE(statistic->trPower.active());
    // Negative and NaN prices are refused with false, and the stored price stays at the template's
    // 13.75.
    EXPECT_FALSE(statistic->SetPowerCost(-1));
    EXPECT_FALSE(statistic->SetPowerCost(std::nan("")));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select cost from power_cost")).toDouble(), 13.75);
}

// Entries on 1 March (1.0 kWh at 10 ct) and 11 March (2.0 kWh at 30 ct); a step function.
class PowerRangeTest : public TanksTest
{
protected:
    void SetUp() override
    {
        TanksTest::SetUp();
        tank = newTank(QStringLiteral("Becken"));
        statistic->InsertPowerEntry(tank, 10, 1.0, day(1));
        statistic->InsertPowerEntry(tank, 30, 2.0, day(11));
    }

    // Each row reads "date kWh cost", rows joined by ", ".
    static QString rowsText(const std::vector<TPowerRow> &rows)
    {
        QStringList parts;
        for (const TPowerRow &r : rows)
            parts << QStringLiteral("%1 %2 %3")
                         .arg(r.created.toString(Qt::ISODate))
                         .arg(r.kwh)
                         .arg(r.cost.toDouble());
        return parts.join(QStringLiteral(", "));
    }

    int tank = 0;
};

TEST_F(PowerRangeTest, TotalsCountEveryDayWithTheEntryInForce)
{
    struct Case
    {
        const char *what;
        QDate from, to;
        double kwh, cents;
    };
    // A null first day means from the first entry. Whole month: days 1 to 10 at 1.0 kWh and 10 ct
    // give 10 kWh and 100 ct, days 11 to 31 at 2.0 kWh and 30 ct give 42 kWh and 1260 ct.
    const Case cases[] = {
        // 10 days x 1.0 kWh x 10 ct + 21 days x 2.0 kWh x 30 ct
        {"whole month", {}, day(31), 10 * 1.0 + 21 * 2.0, 10 * 1.0 * 10 + 21 * 2.0 * 30},
        // 6 days at the first price from the 5th, 10 days at the second up to the 20th
        {"inner range", day(5), day(20), 6 * 1.0 + 10 * 2.0, 6 * 10.0 + 10 * 2.0 * 30},
        {"before any entry", QDate(2024, 2, 1), QDate(2024, 2, 29), 0, 0},
        {"one day", day(11), day(11), 2.0, 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each day counts with the latest entry on or before it; a range before any entry gives
        // zero for both.
        const TPowerTotals totals = statistic->GetTankKwhCost(tank, c.from, c.to);
        EXPECT_DOUBLE_EQ(totals.kwh, c.kwh);
        EXPECT_DOUBLE_EQ(totals.cost, c.cents);
    }
}

TEST_F(PowerRangeTest, RangeRowsEndWithAClosingRowOnTheLastDay)
{
    // Besides the entries, a closing row on the last day repeats the entry in force then.
    EXPECT_EQ(rowsText(statistic->GetTankPowerRange(tank, {}, day(31))),
              QStringLiteral("2024-03-01 1 10, 2024-03-11 2 30, 2024-03-31 2 30"));
    // With a first day, a leading row carries the entry in force then.
    EXPECT_EQ(rowsText(statistic->GetTankPowerRange(tank, day(5), day(20))),
              QStringLiteral("2024-03-05 1 10, 2024-03-11 2 30, 2024-03-20 2 30"));
    // The closing row is added even on an entry's own day: the grid's last row is never an entry.
    EXPECT_EQ(rowsText(statistic->GetTankPowerRange(tank, day(1), day(11))),
              QStringLiteral("2024-03-01 1 10, 2024-03-11 2 30, 2024-03-11 2 30"));
    // No entry on or before the range: no rows at all, not even a closing one.
    EXPECT_TRUE(statistic->GetTankPowerRange(tank, QDate(2024, 2, 1), QDate(2024, 2, 29)).empty());

    // With the second entry gone, the first one holds until the closing row on the 31st.
    statistic->DeletePowerEntry(tank, day(11));
    EXPECT_EQ(rowsText(statistic->GetTankPowerRange(tank, {}, day(31))),
              QStringLiteral("2024-03-01 1 10, 2024-03-31 1 10"));
}

TEST_F(TanksTest, ThePriceReachesTheDatabaseAtStartAndSurvivesARestart)
{
    const int tank = newTank(QStringLiteral("Becken"));
    // Stored as text with two decimals; it reads back as 19.9 below.
    Config().WriteSetting(QStringLiteral("KeyPowerCost"), QStringLiteral("19.90"));
    {
        // Creating the options hands the stored price over; a change hands it over again.
        TFinnDBProperties options(
            Config(), [](const QString &, const QString &) {}, statistic->PowerCostReceiver());
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select cost from power_cost")).toDouble(), 19.9);
        options.statistic.setPowerCost(24.5);
    }
    // Both data modules go before the connection is dropped and reopened.
    statistic.reset();
    tanks.reset();
    connection->disconnect();
    connection->connect();

    TdmStatistic restarted(*connection);
    // Zero cost takes the price in force from the database, which must be the 24.5 set through the
    // options before the reconnect.
    restarted.InsertPowerEntry(tank, 0, 1, day(1));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select cost from tank_power")).toDouble(), 24.5);
}

TEST_F(TanksTest, ANewPriceForAllTanksGivesEachAnEntryInOneTransaction)
{
    const int a = newTank(QStringLiteral("A"));
    const int b = newTank(QStringLiteral("B"));
    tanks->AddTankFilter(
        a, tanks->FindFilterByKey(QStringLiteral("FLT-EHEIM-2217")), tanks->trTank, day(1), 24, 1);
    tanks->trTank.commit();
    // Clears the entry the filter assignment wrote, so only entries written by the apply are
    // counted.
    runScript(QStringLiteral("delete from tank_power;"));

    // An empty list of tanks writes nothing.
    statistic->ApplyPowerCostToAllTanks({}, 40, day(15));
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power")), 0);

    // Tank a gets 0.48 kWh from its filter running 24 hours (20 W x 24 h), tank b without
    // equipment gets 0, both at cost 40.
    statistic->ApplyPowerCostToAllTanks({a, b}, 40, day(15));
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select kwh from tank_power where tank_id = %1").arg(a)).toDouble(), 0.48);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select kwh from tank_power where tank_id = %1").arg(b)).toDouble(), 0);
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from tank_power where created = '2024-03-15' and cost = 40")),
        2);

    // One unknown tank fails the whole call: no entry of the 20th remains, not even for tank a.
    EXPECT_THROW(statistic->ApplyPowerCostToAllTanks({a, 424242}, 50, day(20)), TfyDbError);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power where created = '2024-03-20'")), 0);
}
