#pragma once

#include "db/fy_IBQuery.h"
#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "db/fy_Transaction.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <exception>
#include <vector>

class TfyConfig;
class TfyConnection;

/// Equipment categories: cat_id of manufacturer_intersect and the catalogue selector.
enum TEquipmentCategory
{
    ecFilter = 1,
    ecHeater = 2,
    ecLamp = 3,
    ecMisc = 4
};

/// A filter of the catalogue, as the autocompletion of the equipment dialogs keeps it.
struct TFilterRec
{
    int FilterId = 0;
    int TypeId = 0;
    int TankMaxValue = 0;
    int ManufacturerId = 0; // 0: none
    QString Title;
    QString Comment;
    QString KeyStr;
    int Circulation = 0;
    double Power = 0;
    double Volume = 0;
};

/// A heater, lamp or other device of its catalogue; Id is the entry's heater_id, lamp_id or misc_id.
struct TTechnicRec
{
    int Id = 0;
    int ManufacturerId = 0; // 0: none
    QString Title;
    QString Comment;
    QString KeyStr;
    int TankMaxValue = 0;
    double Power = 0;
};
using THeaterRec = TTechnicRec;
using TLampRec = TTechnicRec;
using TMiscRec = TTechnicRec;

/// Every database operation on tanks, tank types, the four equipment catalogues with their makers,
/// and the equipment assigned to tanks; and the application's current tank (TANK_ID).
///
/// Transactions: trTank carries tank writes and assignments, trFilter/trHeater/trLamp/trMisc the
/// catalogue grids. Write operations take the caller's transaction and never commit: tank writes
/// expect it started, catalogue writes and assignments start it when idle. Short reads (lists,
/// look-ups by key) run in a read transaction of the module that ends with each read. Several
/// instances may exist (the info pages make private ones); TANK_ID exists once.
class TdmTanks : public QObject
{
    Q_OBJECT

    // First, because the components below borrow it: the short reads, ended after each.
    TfyTransaction trRead;

public:
    /// One item of a choice list: the text shown and the id it stands for.
    struct TItem
    {
        QString text;
        int id = 0;
        int textNumber = 0; // a program text: the text was worded in the language shown then
    };
    using TItemList = std::vector<TItem>;

    explicit TdmTanks(TfyConnection &dbFinn, QObject *parent = nullptr);
    ~TdmTanks() override;

    // Current tank
    /// Registers TANK_ID (-1, posting FYM_TANK_SWITCHED) unless it is registered already.
    static void RegisterTankIdVariable();
    /// The current tank, -1 for none; an unregistered TANK_ID is an error.
    static int GetCurrentTankId();
    /// Posts FYM_TANK_SWITCHED (old, new) when the value changes.
    static void SetCurrentTankId(int tankId);
    /// Chooses again the tank stored as chosen last (setting "KeyLastTank") when it still exists.
    void RestoreCurrentTank(TfyConfig &config);
    /// Stores the current tank as the one chosen last.
    static void StoreCurrentTank(TfyConfig &config);

    // Tanks
    /// Every tank (title, tank id) in the order of sp_gettanks; with excludeCurrent without the
    /// current tank.
    TItemList GetTankList(bool excludeCurrent);
    int GetTankCount();
    /// The volume of the tank open in qryTank.
    qint64 CalcTankVolume() const;
    /// Inserts through vw_tanks with the derived volume; returns the new id. Does not commit.
    int NewTank(const QString &title,
                const QString &comment,
                TfyTransaction &transaction,
                int height,
                int width,
                int length,
                int typeId);
    /// Does not commit.
    void UpdateTank(int tankId,
                    const QString &title,
                    TfyTransaction &transaction,
                    int height,
                    int width,
                    int length,
                    int typeId,
                    const QString &comment);
    /// The database removes what belongs only to the tank. Does not commit.
    void DeleteTank(int tankId, TfyTransaction &transaction);
    /// The tank's article, 0 when it has none.
    int GetTankArticleId(int tankId, TfyTransaction &transaction);
    /// Tank types in table order: program text of TITLE_ID, TANKTYPE_ID.
    TItemList GetTankTypes();
    /// The name of a tank type (the lookup TANKTYPE_NAME of the tank record); empty when unknown.
    QString TankTypeName(int tankTypeId);

    // Catalogues
    /// Makers of the category, the empty choice "---" (id 0) first.
    TItemList GetManufacturers(int category);
    /// Opens the category's catalogue grid query for a maker (every entry for 0 or less).
    void OpenCatalogue(int category, int manufacturerId);
    /// Filter kinds: program text of title_id, type_id.
    TItemList GetFilterTypes();
    /// The id of the entry with exactly this key, 0 when none.
    int FindFilterByKey(const QString &key);
    int FindHeaterByKey(const QString &key);
    int FindLampByKey(const QString &key);
    int FindMiscByKey(const QString &key);
    /// Appends every entry whose title starts with the prefix, ignoring case, in trTank.
    void ListFilters(const QString &prefix, std::vector<TFilterRec> &target);
    void ListHeaters(const QString &prefix, std::vector<THeaterRec> &target);
    void ListLamps(const QString &prefix, std::vector<TLampRec> &target);
    void ListMiscs(const QString &prefix, std::vector<TMiscRec> &target);

    // Catalogue writes: a maker of 0 is none, a key of blanks no key. They do not commit.
    int NewFilter(int typeId,
                  int manufacturerId,
                  TfyTransaction &transaction,
                  const QString &key,
                  const QString &comment,
                  const QString &title,
                  double volume,
                  double power,
                  int tankMax,
                  int circulation);
    void UpdateFilter(int filterId,
                      int typeId,
                      TfyTransaction &transaction,
                      const QString &key,
                      const QString &comment,
                      const QString &title,
                      double volume,
                      double power,
                      int tankMax,
                      int circulation,
                      int manufacturerId);
    int NewHeater(int manufacturerId,
                  int tankMax,
                  TfyTransaction &transaction,
                  const QString &key,
                  const QString &comment,
                  const QString &title,
                  double power);
    int NewLamp(int manufacturerId,
                int tankMax,
                TfyTransaction &transaction,
                const QString &key,
                const QString &comment,
                const QString &title,
                double power);
    int NewMisc(int manufacturerId,
                int tankMax,
                TfyTransaction &transaction,
                const QString &key,
                const QString &comment,
                const QString &title,
                double power);
    void UpdateHeater(int heaterId,
                      int manufacturerId,
                      TfyTransaction &transaction,
                      const QString &key,
                      const QString &comment,
                      const QString &title,
                      double power,
                      int tankMax);
    void UpdateLamp(int lampId,
                    int manufacturerId,
                    TfyTransaction &transaction,
                    const QString &key,
                    const QString &comment,
                    const QString &title,
                    double power,
                    int tankMax);
    void UpdateMisc(int miscId,
                    int manufacturerId,
                    TfyTransaction &transaction,
                    const QString &key,
                    const QString &comment,
                    const QString &title,
                    double power,
                    int tankMax);

    // Equipment of a tank. Adding records the tank's consumption from that day on
    // (SP_UPDATETANKKWH in the same transaction); removing does not. They do not commit.
    void AddTankFilter(
        int tankId, int filterId, TfyTransaction &transaction, const QDate &date, double hours, int count);
    void AddTankHeater(
        int tankId, int heaterId, TfyTransaction &transaction, const QDate &date, double hours, int count);
    void AddTankLamp(
        int tankId, int lampId, TfyTransaction &transaction, const QDate &date, double hours, int count);
    void AddTankMisc(
        int tankId, int miscId, TfyTransaction &transaction, const QDate &date, double hours, int count);
    void RemoveTankFilter(int tankId, int filterId, TfyTransaction &transaction);
    void RemoveTankHeater(int tankId, int heaterId, TfyTransaction &transaction);
    void RemoveTankLamp(int tankId, int lampId, TfyTransaction &transaction);
    void RemoveTankMisc(int tankId, int miscId, TfyTransaction &transaction);

    // Error handlers: a named constraint becomes its program text (or nothing) and Abort; any
    // other error answers Fail and goes on to the caller.
    /// UNIQUE_TANK_NAME: text 231 with the title.
    TfyDataAction qryTankPostError(const std::exception &error, const QString &title);
    /// UNIQUE_FILTER_NAME, UNIQUE_HEATER_NAME, UNIQUE_LAMP_NAME, UNIQUE_MISC_NAME: text 231.
    TfyDataAction qryFilterPostError(TfyIBQuery &query, const TfyError &error);
    TfyDataAction qryHeaterPostError(TfyIBQuery &query, const TfyError &error);
    TfyDataAction qryLampPostError(TfyIBQuery &query, const TfyError &error);
    TfyDataAction qryMiscPostError(TfyIBQuery &query, const TfyError &error);
    /// FILTER_EVENT_FILTER_CLEANING: text 185; an entry a tank still uses: text 419.
    TfyDataAction qryFilterDeleteError(TfyIBQuery &query, const TfyError &error);
    TfyDataAction qryHeaterDeleteError(TfyIBQuery &query, const TfyError &error);
    TfyDataAction qryLampDeleteError(TfyIBQuery &query, const TfyError &error);
    TfyDataAction qryMiscDeleteError(TfyIBQuery &query, const TfyError &error);
    /// XPKTANK_FILTERS and XPKTANK_MISC: silently.
    TfyDataAction qryTankFilterPostError(const std::exception &error);
    TfyDataAction qryTankMiscPostError(const std::exception &error);

    TfyTransaction trTank;
    TfyTransaction trFilter;
    TfyTransaction trHeater;
    TfyTransaction trLamp;
    TfyTransaction trMisc;

    /// "select * from sp_gettanks(:in_tank_id)" in trTank: the tank record; read only.
    TfyQuery qryTank;
    /// Equipment of a tank (parameter tank_id) joined with the catalogue, in trTank.
    TfyQuery qryTankFilter;
    TfyQuery qryTankHeater;
    TfyQuery qryTankLamp;
    TfyQuery qryTankMisc;
    /// Filters of a tank and of a cleaning event (tank_id, event_id).
    TfyQuery qryActiveTankFilter;

    /// The catalogue grids (parameter manufacturer_id), written through procedures in their own
    /// transaction, with the post and delete error handlers hooked.
    TfyIBQuery *qryFilter;
    TfyIBQuery *qryHeater;
    TfyIBQuery *qryLamp;
    TfyIBQuery *qryMisc;

    TfyStoredProc spUpdateTankKwh;

private:
    TfyIBQuery *catalogue(int category) const;
    int findByKey(TfyQuery &query, const QString &key, const QString &idField);
    void listTechnics(TfyQuery &query,
                      const QString &prefix,
                      const QString &idField,
                      std::vector<TTechnicRec> &target);
    int newTechnic(TfyQuery &statement,
                   const QString &idField,
                   int manufacturerId,
                   int tankMax,
                   TfyTransaction &transaction,
                   const QString &key,
                   const QString &comment,
                   const QString &title,
                   double power);
    void updateTechnic(TfyQuery &statement,
                       const QString &idField,
                       int id,
                       int manufacturerId,
                       TfyTransaction &transaction,
                       const QString &key,
                       const QString &comment,
                       const QString &title,
                       double power,
                       int tankMax);
    void addAssignment(TfyQuery &statement,
                       const QString &entryField,
                       int tankId,
                       int entryId,
                       TfyTransaction &transaction,
                       const QDate &date,
                       double hours,
                       int count);
    void removeAssignment(
        TfyQuery &statement, const QString &entryField, int tankId, int entryId, TfyTransaction &transaction);
    TfyDataAction cataloguePostError(TfyIBQuery &query, const TfyError &error, const QString &constraint);
    TfyDataAction
    catalogueDeleteError(TfyIBQuery &query, const TfyError &error, const QString &usedConstraint);
    TItemList
    readItems(TfyQuery &query, const QString &textField, const QString &idField, bool textIsProgramText);

    TfyQuery qryTankType;
    TfyQuery qryFilterType;
    TfyQuery sqlTankList;
    TfyQuery sqlManufacturers;
    TfyQuery sqlNewTank;
    TfyQuery sqlUpdateTank;
    TfyQuery sqlDeleteTank;
    TfyQuery sqlTankArticle;
    TfyQuery sqlFindFilter;
    TfyQuery sqlFindHeater;
    TfyQuery sqlFindLamp;
    TfyQuery sqlFindMisc;
    TfyQuery sqlListFilters;
    TfyQuery sqlListHeaters;
    TfyQuery sqlListLamps;
    TfyQuery sqlListMiscs;
    TfyQuery sqlNewFilter;
    TfyQuery sqlUpdateFilter;
    TfyQuery sqlNewHeater;
    TfyQuery sqlUpdateHeater;
    TfyQuery sqlNewLamp;
    TfyQuery sqlUpdateLamp;
    TfyQuery sqlNewMisc;
    TfyQuery sqlUpdateMisc;
    TfyQuery sqlAddTankFilter;
    TfyQuery sqlAddTankHeater;
    TfyQuery sqlAddTankLamp;
    TfyQuery sqlAddTankMisc;
    TfyQuery sqlRemoveTankFilter;
    TfyQuery sqlRemoveTankHeater;
    TfyQuery sqlRemoveTankLamp;
    TfyQuery sqlRemoveTankMisc;
    TfyStoredProc spNewFilter, spUpdateFilter, spDeleteFilter;
    TfyStoredProc spNewHeater, spUpdateHeater, spDeleteHeater;
    TfyStoredProc spNewLamp, spUpdateLamp, spDeleteLamp;
    TfyStoredProc spNewMisc, spUpdateMisc, spDeleteMisc;
};
