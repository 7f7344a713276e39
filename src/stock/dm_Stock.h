#pragma once

#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "db/fy_Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <exception>
#include <vector>

class TfyConnection;

/// The stock change reason of a move between tanks.
constexpr int kMoveReasonId = 7;
/// The quality marker "all qualities" of the decrease dialogs; never a real quality.
constexpr int kAllQualities = 777;

/// A stock entry as the stock tree, the stock dialogs, the info page and the main window's
/// notifications identify it. The tank node has KingdomId -1, kingdom nodes no species key.
struct rStockData
{
    int StockId = 0;
    int PrevStockId = 0;
    int KingdomId = 0;
    int FamilyId = 0;
    int GenusId = 0;
    int SpeciesId = 0;
    int ArticleId = 0;
    QString Title;
    QString Comment;
    int ImageIndex = -1;
    QString Latin;
    int TankId = 0;
    int Count = 0;
    int ChildCount = 0;
    TfyQuery *LayerCursor = nullptr; // the node's open layer query, owned by the tree
};

/// One row of sp_getstocktree into rec, for the tank: all but the comment and the image index. A
/// kingdom's title is a program-text number, so it follows the interface language.
void ReadStockTreeRow(const TfyQuery &query, int tankId, rStockData &rec);

/// The stock event of a stock entry, as the diary finds it.
struct TStockEventKey
{
    int EventId = 0;
    QDate Created;
    int EventTypeId = 0;
};

/// A (caption, id) pair of the lists the stock dialogs offer.
struct TStockItem
{
    QString text;
    int id = 0;
    int textNumber = 0; // a program text: the text was worded in the language shown then
};
using TStockItemList = std::vector<TStockItem>;

/// The count of one sex and quality of a version (VW_STOCK).
struct TStockCount
{
    int SexId = 0;
    int QualityId = 0;
    int Count = 0;
};

/// The count of one sex over all qualities of a version; TitleId is the sex's program-text number.
struct TStockSummary
{
    int SexId = 0;
    int TitleId = 0;
    int Count = 0;
};

/// One change in the history of an entry (sp_getstockevents).
struct TStockHistoryRec
{
    int EventId = 0;
    int EventTypeId = 0;
    QDateTime Created;
    QString EventTitle;
    QString EventComment;
    int ClientId = 0;
    QString ClientName;
    double Money = 0;
    int ChangeId = 0;
    int ChangeTitle = 0; // program-text number
    int TotalCount = 0;  // count after the change
};

/// What NewStock created.
struct TNewStock
{
    int StockId = 0;
    int EventId = 0;
};

/// Every database operation on the stock: versions, their stock events and details, and the
/// lists the stock dialogs offer.
///
/// Transactions: trStock carries all writes. NewStock and InsertStockDetail write in the caller's
/// transaction, UpdateStock and DeleteStockDetail in trStock; none of them commits, so that a whole
/// change is one commit of the caller. DeleteStock commits by itself. Reads run in a short
/// transaction of their own unless the caller gives one.
class TdmStock : public QObject
{
    Q_OBJECT

public:
    explicit TdmStock(TfyConnection &dbFinn, QObject *parent = nullptr);
    ~TdmStock() override;

    /// Traders: every contact above 1, titled by company or name.
    TStockItemList GetClientList();
    /// Every quality, captioned by its program text.
    TStockItemList GetQualityList();
    /// The qualities a version holds.
    TStockItemList GetStockQualityList(int stockId, int tankId);
    /// Reasons of increases (0) or decreases (1), with those of both, in id order.
    TStockItemList GetChangeTypeList(int inOut);

    TNewStock NewStock(TfyTransaction &transaction,
                       int tankId,
                       int eventTypeId,
                       int kingdomId,
                       int familyId,
                       int genusId,
                       int speciesId,
                       int clientId,
                       int reasonId,
                       const QDateTime &created,
                       double money,
                       const QString &eventTitle,
                       const QString &eventComment);
    /// Nothing when deltaCount is 0; negative for decreases.
    void InsertStockDetail(TfyTransaction &transaction,
                           int stockId,
                           int tankId,
                           int eventId,
                           int sexId,
                           int deltaCount,
                           int averageSize,
                           int qualityId);
    /// Changes the stock event of a version.
    void UpdateStock(int prevStockId,
                     int eventId,
                     int tankId,
                     int clientId,
                     int reasonId,
                     const QDateTime &created,
                     double money,
                     const QString &comment);
    /// Removes all details of a stock event.
    void DeleteStockDetail(int eventId, int tankId, int stockId);
    /// Removes the newest version with its event (the predecessor becomes current) and commits.
    void DeleteStock(int tankId, int stockId);
    int GetStockArticle(int tankId, int stockId, TfyTransaction &transaction);

    /// Counts of a version with more than 0, by sex; qualityId 0 or 777 for all qualities.
    std::vector<TStockCount> GetStockCounts(int tankId, int stockId, int qualityId);
    /// Counts per sex of a version, for the info page.
    std::vector<TStockSummary> GetStockSummary(int tankId, int stockId);
    /// The entries of a kingdom (kingdomId > 0), the kingdoms (0) or the tank (-1).
    std::vector<rStockData> GetSpecList(int tankId, int kingdomId);
    /// Current entries of the tank that match a search (flags: 1 case-sensitive, 2 whole words);
    /// Latin holds the Latin name, Title the species' name.
    std::vector<rStockData> SearchStock(const QString &pattern, int tankId, int searchParam);
    std::vector<TStockHistoryRec> GetStockEvents(int stockId, int tankId);
    /// The current entry of a species in a tank; false when there is none.
    /// With event, also the stock event of that entry (id, day, type).
    bool FindStockForSpecies(int tankId,
                             int kingdomId,
                             int familyId,
                             int genusId,
                             int speciesId,
                             rStockData &rec,
                             TStockEventKey *event = nullptr);

    /// The program-text number of a sex caption (rows 1 to 4) for a kingdom.
    static int SexTitleId(int kingdomId, int sexId);
    /// The program text that answers a refusal of the stock procedures; 0 for other errors.
    static int StockErrorTextId(const std::exception &error);

    TfyTransaction trStock;

private:
    TStockItemList readItems(TfyQuery &query, bool programText);

    TfyTransaction trRead;
    TfyQuery qryStock;
    TfyQuery sqlGetGeneration;
    TfyQuery sqlGetClient;
    TfyQuery sqlStockChangeType;
    TfyStoredProc spNewStock;
    TfyStoredProc spUpdateStock;
    TfyStoredProc spDeleteStock;
    TfyStoredProc spInsertStockDetail;
    TfyStoredProc spDeleteStockDetail;
    TfyQuery sqlGetStockArticle;
    TfyQuery qryStockSummary;
    TfyQuery qryGetSpecList;
    TfyQuery qryStockEvents;
    TfyQuery qryStockAndEventForSpecies;
    TfyQuery qrySearchStock;
};
