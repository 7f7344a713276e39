#pragma once

#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "db/fy_Transaction.h"

#include <QDate>
#include <QObject>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class TfyConnection;

/// A row of a tank's consumption over a range: an entry, or the range's leading or closing row.
struct TPowerRow
{
    QDate created;
    double kwh = 0;
    QVariant cost; // cents per kWh; null when the entry has none
};

/// A tank's consumption entry of one day: kWh per day and the price in cents per kWh (null: none).
struct TPowerEntry
{
    double kwh = 0;
    QVariant cost;
};

/// A range's totals: kWh and cost in cents.
struct TPowerTotals
{
    double kwh = 0;
    double cost = 0;
};

/// The statistics module. This part carries the electricity of the tanks: the consumption entries
/// of tank_power, the price per kWh handed to the database, and the reads of the electricity
/// statistic; the water statistics add their queries beside them.
///
/// Transactions: every write runs in trPower, started when idle and committed at its end, rolled
/// back when it fails. The reads run in a read transaction of the module that ends with each read.
class TdmStatistic : public QObject
{
    Q_OBJECT

public:
    explicit TdmStatistic(TfyConnection &dbFinn, QObject *parent = nullptr);
    ~TdmStatistic() override;

    /// Whether the tank has an entry for the day; leaves trPower active for the write that follows.
    bool PowerEntryExists(int tankId, const QDate &date);
    /// The tank's entry of the day, if it has one; leaves trPower active like PowerEntryExists.
    std::optional<TPowerEntry> PowerEntry(int tankId, const QDate &date);
    /// The kWh per day the tank's equipment uses as assigned now, as the database computes it for
    /// an entry without kWh.
    double EquipmentKwh(int tankId);
    /// Records the tank's consumption from the day on (an entry of that day is replaced). A kWh of
    /// 0 lets the database compute it from the equipment, a cost of 0 takes the price in force.
    void InsertPowerEntry(int tankId, double cost, double kwh, const QDate &date);
    void UpdatePowerEntry(int tankId, double cost, double kwh, const QDate &date);
    void DeletePowerEntry(int tankId, const QDate &date);
    /// Hands the price (cents per kWh) to the database; false, rolled back and silent when that
    /// fails or the price is no number of 0 or more.
    bool SetPowerCost(double cost);
    /// What the settings object calls with the price at start and whenever it changes.
    std::function<void(double)> PowerCostReceiver();
    /// Gives every tank an entry on the day with the price and the consumption of its equipment,
    /// all in one transaction: on failure no tank has one.
    void ApplyPowerCostToAllTanks(const std::vector<int> &tankIds, double cost, const QDate &date);

    /// The tank's consumption rows of a range (an invalid date leaves that side open), with the
    /// range's closing row last.
    std::vector<TPowerRow> GetTankPowerRange(int tankId, const QDate &from, const QDate &to);
    /// Total kWh and cost (cents) of the range.
    TPowerTotals GetTankKwhCost(int tankId, const QDate &from, const QDate &to);

    TfyTransaction trPower;
    TfyQuery sqlPowerEntryExists;
    TfyQuery sqlDeletePowerEntry;
    TfyStoredProc spUpdateTankKwh;
    TfyStoredProc spSetPowerCost;

protected:
    /// Starts trRead when idle and ends it afterwards, so that no read keeps a transaction open.
    using TReadScope = TfyReadGuard;

    TfyConnection &m_dbFinn;
    TfyTransaction trRead;
    TfyQuery qryPower;
    TfyStoredProc spGetTankKwhCost;
    TfyStoredProc spGetTankEquipmentKwh;

private:
    void writeEntry(int tankId, double cost, double kwh, const QDate &date);
};
