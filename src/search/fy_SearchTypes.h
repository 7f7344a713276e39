#pragma once

#include "species/dm_Attr.h"

#include <QDate>
#include <QString>

#include <vector>

/// Option flags of a search request.
namespace TfySearchFlag {
constexpr int CaseSensitive = 1;
constexpr int WholeWords = 2;
constexpr int Synonyms = 4; // species
constexpr int Address = 4;  // contacts
constexpr int Phone = 8;
constexpr int Internet = 16;
} // namespace TfySearchFlag

/// The view codes of the main window, as the search sees them.
namespace TfySearchView {
constexpr int Species = 0;
constexpr int Stock = 1;
constexpr int Event = 2;
constexpr int Task = 3;
constexpr int Contact = 4;
constexpr int Statistic = 5;
constexpr int Expenses = 6;
constexpr int None = 7;
} // namespace TfySearchView

/// The name of a view code ("apSpecies" ... "apNone"); it ends the names of per-view settings.
QString SearchPageName(int view);

/// value with the bit (0 to 31) set when on, cleared otherwise.
int SetFlagBit(int value, bool on, int bit);

/// What the user searches for. Pattern stays as typed (not trimmed); AttrSql is the species
/// attribute filter as the dialog shows it, never run as SQL: the search reads AttrConditions,
/// which reach the database as parameters. A species must hold every condition.
struct TfySearchRequest
{
    QString Pattern;
    QString AttrSql;
    std::vector<rAttrCondition> AttrConditions;
    int SearchParam = 0;
};

enum class TfySearchKind
{
    Species,
    Stock,
    Event,
    Task,
    Contact,
    Expenses
};

/// One hit. The ids that matter depend on Kind: Contact ContactId; Task TaskId; Expenses SellingId;
/// Event EventId, EventTypeId and Date; Species the four taxonomy ids and ParentSpeciesId; Stock
/// TankId, StockId and the four taxonomy ids. The others stay 0.
struct TfySearchResult
{
    TfySearchKind Kind = TfySearchKind::Species;
    QDate Date; // events and expenses only
    QString Title;
    QString Comment;
    int ImageIndex = 0;

    int ContactId = 0;
    int EventId = 0;
    int EventTypeId = 0;
    int SellingId = 0;
    int TaskId = 0;
    int TankId = 0;
    int StockId = 0;
    int KingdomId = 0;
    int FamilyId = 0;
    int GenusId = 0;
    int SpeciesId = 0;
    int ParentSpeciesId = 0;
};
