#pragma once

#include "events/dm_Event.h"
#include "pages/fy_PageHtml.h"
#include "species/dm_Species.h"
#include "stock/dm_Stock.h"

#include <QString>

#include <vector>

class TdmPages;

/// One placeholder's new content: its inner HTML (unless only its visibility changes) and its
/// display.
struct TPageFragment
{
    QString id;
    QString html;
    TPageDisplay display = TPageDisplay::Keep;
    bool setsHtml = true;
};
using TPageFragments = std::vector<TPageFragment>;

/// What a record shows: the template (a file of the class' folder), the page's title and the
/// fragments in the order they are written.
struct TPageContent
{
    int kind = 0;
    QString templateName;
    QString title;
    TPageFragments fragments;
};

/// Applies the fragments to a template's HTML text; a placeholder the template lacks is skipped.
QString FillPage(const QString &templateHtml, const TPageFragments &fragments);

/// Numbers as the German interface writes them; empty for null.
QString PageNumber(const QVariant &value);
QString PageDate(const QVariant &value);

enum TStockPageKind
{
    spkTank,
    spkKingdom,
    spkStock,
    spkBlank
};

/// Tank, kingdom and stock pages of the stock tree.
class TfyStockPages
{
public:
    TfyStockPages(TdmPages &pages, TdmStock &stock);

    static int Kind(const rStockData &rec);
    static QString TemplateName(int kind);
    TPageContent Build(const rStockData &rec);
    /// The fragments that one placeholder's refresh rewrites; empty for a name the page has not.
    TPageFragments Element(const rStockData &rec, const QString &id);
    TPageFragments Labels() const;

    QString TankDetailsSize(int tankId);
    TPageFragments TankDetails(int tankId);
    TPageFragments KingdomPage(const rStockData &rec);
    QString StockSummary(const rStockData &rec);
    /// The species of the tank whose water type its newest measurement misses.
    QString WaterCheck(int tankId);

private:
    QString stockImages(const rStockData &rec);

    TdmPages &m_pages;
    TdmStock &m_stock;
};

enum TEventPageKind
{
    epkEventType,
    epkEventDate,
    epkEvent,
    epkBlank
};

/// Event type, event date and single-event pages of the diary.
class TfyEventPages
{
public:
    TfyEventPages(TdmPages &pages, TdmEvent &events);

    /// byDate: the diary is arranged by date instead of by event type.
    static int Kind(const rEventData &rec, bool byDate);
    static QString TemplateName(int kind);
    /// tankId: the diary's tank.
    TPageContent Build(const rEventData &rec, bool byDate, int tankId);
    TPageFragments Element(const rEventData &rec, const QString &id);
    static QString EventTypeTitle(int typeId, const QString &storedTitle);
    static QString WaterTable(const QVariantMap &row);

private:
    QString eventImages(const rEventData &rec, const QString &title);
    TPageFragments eventList(const rEventData &rec, int tankId, bool byType);
    void eventDetails(const rEventData &rec, int tankId, TPageContent &page);

    TdmPages &m_pages;
    TdmEvent &m_events;
};

/// Family, genus and species pages of the lexicon.
class TfySpeciesPages
{
public:
    TfySpeciesPages(TdmPages &pages, TdmSpecies &species);

    static QString TemplateName(int level);
    TPageContent Build(const rSpeciesData &rec);
    TPageFragments Element(const rSpeciesData &rec, const QString &id);
    TPageFragments Labels() const;
    /// "LatinValue" or "LocalValue" as stored now.
    QString StoredName(const rSpeciesData &rec, const QString &column);
    QString Synonyms(const rSpeciesData &rec);
    QString Area(const rSpeciesData &rec);
    QString Attributes(const rSpeciesData &rec);
    QString Water(const rSpeciesData &rec);

private:
    QString speciesImages(const rSpeciesData &rec);

    TdmPages &m_pages;
    TdmSpecies &m_species;
};
