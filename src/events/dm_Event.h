#pragma once

#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "db/fy_Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <exception>
#include <vector>

class TfyConnection;
class TdmTanks;

/// The program's own event types; ids of the keeper's types start at kFirstUserEventType.
enum TEventType
{
    etStockIncrease = 1,
    etStockDecrease = 2,
    etDiseaseOutbreak = 3,
    etFilterCleaning = 4,
    etWaterChange = 5,
    etWaterMeasurement = 6,
    etWaterAddition = 7
};
constexpr int kFirstUserEventType = 5001;

/// An event as the diary tree, the event dialogs, the info page and the main window's notifications
/// identify it. Group nodes of the tree have EventId 0.
struct rEventData
{
    int EventId = 0;
    int TankId = 0;
    int EventTypeId = 0;
    QString Title;
    QString Comment;
    int ImageIndex = -1;
    int ArticleId = 0;
    QDateTime Created;
    int ChildCount = 0;
    TfyQuery *LayerCursor = nullptr; // the node's open layer query, owned by the tree
};

/// A keeper's own event type.
struct TEventTypeRec
{
    int TypeId = 0;
    QString Title;
    QString Comment;
    int ImageIndex = 0;
};

/// The stock event of a stock version (vw_stock_events).
struct TStockEventRec
{
    int StockId = 0;
    int TankId = 0;
    int EventId = 0;
    int TypeId = 0;
    int ChangeId = 0;
    int ChangeTitle = 0; // program-text number
    QString Title;
    QString Comment;
    QDate Created;
    double Money = 0; // always without sign
    int ClientId = 0;
    QString ClientName;
};

/// One detail of a stock event; Count is without sign, the event's type says its direction.
struct TStockEventDetailRec
{
    int EventId = 0;
    int StockId = 0;
    int TankId = 0;
    int SexId = 0;
    int SexTitle = 0;
    int AverageSize = 0;
    int Count = 0;
    int QualityId = 0;
    int QualityTitle = 0;
};

/// A filter a cleaning event can name.
struct TFilterChoice
{
    int FilterId = 0;
    QString Title;
};

/// Every database operation on the diary: events, their details of each kind, water measurements
/// and the keeper's own event types.
///
/// Transactions: trEvent carries event writes, trEventType the keeper's types. Operations that take
/// a transaction write in it and leave the commit to the caller; UpdateEvent and the Update*
/// detail writes run in trEvent and leave it open for the caller's commit; DeleteEvent commits by
/// itself. Reads run in a short transaction of their own.
class TdmEvent : public QObject
{
    Q_OBJECT

public:
    explicit TdmEvent(TfyConnection &dbFinn, QObject *parent = nullptr);
    ~TdmEvent() override;

    /// Date of the stock event of a stock version; invalid when it has none.
    QDate GetStockEventDate(int tankId, int stockId);
    /// The stock event of an event id, or (with eventId 0) of a stock version.
    bool GetStockEvent(int eventId, int tankId, int stockId, TStockEventRec &rec);
    std::vector<TStockEventDetailRec> GetStockEventDetails(int eventId);

    /// A new event of the tank; only the date part of created is stored.
    int NewEvent(TfyTransaction &transaction,
                 int tankId,
                 int typeId,
                 const QDateTime &created,
                 const QString &comment,
                 const QString &title);
    void UpdateEvent(
        int tankId, int eventId, const QDateTime &created, const QString &comment, const QString &title);
    /// Removes an event of a type above 2 with its details and commits.
    void DeleteEvent(int tankId, int eventId);

    void InsertFilterCleaning(int eventId, int filterId, TfyTransaction &transaction);
    void UpdateFilterCleaning(int eventId, int filterId);
    void InsertWaterChange(int eventId, int volume, TfyTransaction &transaction);
    void UpdateWaterChange(int eventId, int volume);
    void InsertDiseaseOutbreak(int eventId, const QString &name, TfyTransaction &transaction);
    void UpdateDiseaseOutbreak(int eventId, const QString &name);
    void InsertWaterAddition(int eventId, const QString &name, TfyTransaction &transaction);
    void UpdateWaterAddition(int eventId, const QString &name);

    /// The row of one event joined with its kind's details (vw_events and the detail table,
    /// vw_filter_cleaning, VW_WATER_MEASURING); empty when there is none.
    QVariantMap GetEventRow(int tankId, int eventId, int typeId);

    /// Writes a new water measurement in trEvent; values are keyed by the column names of
    /// VW_WATER_MEASURING (PH, GH, KH, NH3, T, CL, FE, CO2, CU, NO3, NO2, PO4, O2, SIO2, REDOX,
    /// CONDUCTANCE); absent ones stay empty. Returns the event id; the caller commits trEvent.
    int InsertWaterMeasurement(int tankId,
                               const QDateTime &created,
                               const QString &comment,
                               const QVariantMap &values);
    void UpdateWaterMeasurement(int eventId,
                                const QDateTime &created,
                                const QString &comment,
                                const QVariantMap &values);
    /// Up to count events of the tank, oldest first; typeId 0 and an invalid date match every one.
    std::vector<rEventData> GetEvents(int tankId, int typeId, const QDate &created, int count);
    /// Events of the tank that match a search (flags: 1 case-sensitive, 2 whole words); Title is
    /// the event's title, else its type's (a program-text number for the program's types).
    std::vector<rEventData> SearchEvents(const QString &pattern, int tankId, int searchParam);
    /// The filters a cleaning can name: those of the tank and the one the event names, even when it
    /// left the tank (eventId 0: only the tank's).
    static std::vector<TFilterChoice> GetCleaningFilters(TdmTanks &tanks, int tankId, int eventId);
    /// Latin name of the species of a stock event; empty when the event is none.
    QString GetEventSpeciesLatin(int eventId);

    /// The keeper's own event types, by title.
    std::vector<TEventTypeRec> GetUserEventTypes();
    /// Writes a new type in trEventType and returns its id; the caller commits trEventType.
    /// A duplicate title shows text 231 and answers 0.
    int NewUserEventType(const TEventTypeRec &rec);
    /// False when a duplicate title was refused (text 231 shown).
    bool UpdateUserEventType(const TEventTypeRec &rec);
    void DeleteUserEventType(int typeId);
    /// The program text that answers a refusal of the event procedures (a date in the future: 67);
    /// 0 for other errors.
    static int EventErrorTextId(const std::exception &error);
    /// XAK1EVENT_TYPE or XAK2EVENT_TYPE: text 231 with the title, true; any other error false.
    bool qryEventTypePostError(const std::exception &error, const QString &title);

    TfyTransaction trEvent;
    TfyTransaction trEventType;

private:
    void runUpdate(TfyQuery &statement, const QVariantMap &params);
    void writeMeasurement(TfyQuery &statement, const QVariantMap &values);

    TfyTransaction trRead;
    TfyStoredProc spNewEvent;
    TfyStoredProc spUpdateEvent;
    TfyStoredProc spDeleteEvent;
    TfyQuery qryStockEvent;
    TfyQuery qryStockEventDetail;
    TfyQuery sqlInsertFilterCleaning;
    TfyQuery sqlUpdateFilterCleaning;
    TfyQuery sqlInsertWaterChanging;
    TfyQuery sqlUpdateWaterChanging;
    TfyQuery sqlInsertDiseaseOutbreaking;
    TfyQuery sqlUpdateDiseaseOutbreaking;
    TfyQuery sqlInsertWaterAddition;
    TfyQuery sqlUpdateWaterAdditin;
    TfyQuery qryFilterCleaningEvent;
    TfyQuery qryWaterChangingEvent;
    TfyQuery qryDiseaseOutbreakEvent;
    TfyQuery qryWaterAdditionEvent;
    TfyQuery qryUserEvent;
    TfyQuery qryWaterMeasuringEvent;
    TfyQuery sqlInsertWaterMeasuring;
    TfyQuery sqlUpdateWaterMeasuring;
    TfyQuery sqlGetSpeciesNameForEvent;
    TfyQuery qryEvent;
    TfyQuery qrySearchEvent;
    TfyQuery qryEventType;
    TfyQuery sqlInsertEventType;
    TfyQuery sqlUpdateEventType;
    TfyQuery sqlDeleteEventType;
};
