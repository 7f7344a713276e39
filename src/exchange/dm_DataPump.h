#pragma once

#include "db/fy_Query.h"
#include "db/fy_Transaction.h"

#include <QObject>
#include <QString>

#include <functional>

class TfyConnection;

/// Moves data into and out of the database as a whole: the demonstration inventory of a new
/// database, stock inventory files, and the stock of tanks written as such a file.
///
/// Transactions: trDataPump carries each import from the first row to one commit; any error rolls
/// everything back and is raised on, so a document is taken over whole or not at all.
class TdmDataPump : public QObject
{
    Q_OBJECT

public:
    using TProgress = std::function<void(int done, int total)>;

    explicit TdmDataPump(TfyConnection &dbFinn, QObject *parent = nullptr);
    ~TdmDataPump() override;

    /// True when the demonstration inventory has not been loaded into this database yet.
    bool DemoDataPending();
    /// Loads the demonstration inventory once per database; true when it ran now.
    bool ImportDemoData(bool enabled, const TProgress &progress = {});
    /// Takes over a stock inventory file (or XML text) in one transaction.
    void ImportInventory(const QString &source, const TProgress &progress = {});
    /// The current stock of a tank (-1: of every tank) as a stock inventory.
    QString ExportInventory(int tankId);
    /// Writes ExportInventory to a file, replacing it only when the whole text was written.
    void ExportInventoryToFile(int tankId, const QString &path);

    TfyTransaction trDataPump;

private:
    void setInsertMasterData(bool on);

    TfyConnection &m_db;
    TfyQuery sqlGetDemoTankExists;
    TfyQuery sqlSetDemoTankExists;
    TfyQuery sqlGetDemoSource;
    TfyQuery sqlSetContext;
};
