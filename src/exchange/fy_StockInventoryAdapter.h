#pragma once

#include "db/fy_Query.h"
#include "fy_StockXml.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class TfyConnection;
class TfyTransaction;
class TdmEvent;
class TdmSpecies;
class TdmStock;
class TdmTanks;
class TdmTasks;

/// Writes a stock inventory into the database: contacts, then each tank with its equipment,
/// tasks, stock and diary. Everything goes into the caller's transaction and nothing is committed,
/// so a failure anywhere leaves the caller free to roll the whole document back.
class TStockInventoryAdapter
{
public:
    /// done and total count the elements written.
    using TProgress = std::function<void(int done, int total)>;

    TStockInventoryAdapter(TfyConnection &connection, TfyTransaction &transaction);
    ~TStockInventoryAdapter();

    /// Source is a file's path when such a file exists, else the XML text itself. Pictures of a
    /// species would come from the folder named by its Latin name below the file's folder.
    void ImportInventory(const QString &source);
    void ImportDocument(TStockInventoryXml &document, const QString &baseFolder);
    void setProgress(TProgress progress) { m_progress = std::move(progress); }
    /// The day the relative dates count from (today unless a test fixes it).
    void setToday(const QDate &today) { m_today = today; }

    /// A folder name from a document that stays inside its folder: no separator, no "..".
    static bool IsSafeFolderName(const QString &name);

private:
    void checkDocument(TStockInventoryXml &document);
    void importContact(TInventoryNode &contact);
    void importTank(TInventoryNode &tank, const TContactList &contacts);
    void importEquipment(TInventoryNode &tank);
    void importTasks(TInventoryNode &tank);
    void importSpecies(TInventoryNode &tank, TInventoryNode &species, const TContactList &contacts);
    void importEvent(TInventoryNode &tank, TInventoryNode &event);
    void importMeasurement(int tankId, const QDate &created, const QString &comment, const QString &value);
    void storeArticle(int articleId, const QString &html);
    int existingTank(const QString &title);
    QDate day(const TInventoryNode &node) const;
    void step();

    TfyConnection &m_connection;
    TfyTransaction &m_transaction;
    std::unique_ptr<TdmTanks> m_tanks;
    std::unique_ptr<TdmStock> m_stock;
    std::unique_ptr<TdmEvent> m_event;
    std::unique_ptr<TdmTasks> m_tasks;
    std::unique_ptr<TdmSpecies> m_species;
    TfyQuery sqlNewClient;
    TfyQuery sqlStoreArticle;
    TfyQuery sqlInsertWaterMeasuring;
    TfyQuery sqlFindTank;
    TProgress m_progress;
    QDate m_today;
    int m_done = 0;
    int m_total = 0;
};
