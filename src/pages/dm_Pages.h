#pragma once

#include "db/fy_Query.h"
#include "db/fy_Transaction.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <vector>

class TfyConnection;

/// Equipment lists of a tank as the tank page shows them.
enum TTankEquipment
{
    teFilter,
    teHeater,
    teLamp,
    teMisc
};

/// The key of a lexicon entry.
struct TSpeciesKey
{
    int KingdomId = 0;
    int FamilyId = 0;
    int GenusId = 0;
    int SpeciesId = 0;
};

/// The reads of the info pages that no other data module answers: a tank with its equipment,
/// articles, the newest events, the lexicon names, areas and water types, and the newest water
/// measurement of a tank. Rows come back with upper-case column names.
///
/// Transactions: every read runs in trPages (read committed), started when idle and ended after
/// it, so that a page always shows what is committed. A page builder holds ReadPage() over all its
/// reads, which then share one transaction.
class TdmPages : public QObject
{
    Q_OBJECT

public:
    explicit TdmPages(TfyConnection &dbFinn, QObject *parent = nullptr);
    ~TdmPages() override;

    /// The row of sp_gettanks; empty when there is no such tank.
    QVariantMap GetTank(int tankId);
    std::vector<QVariantMap> GetTankEquipment(TTankEquipment kind, int tankId);
    /// The stored HTML of an article; empty when it has none.
    QString GetArticleContent(int articleId);
    /// The thumbnails block of an article for a page of the sub-folder, its pictures called title
    /// when they have no title of their own; empty while no source is set.
    QString GetArticleImages(int articleId, const QString &title, const QString &subFolder);
    /// Where the thumbnails come from: the articles' data module, which writes them out.
    std::function<QString(int articleId, const QString &title, const QString &subFolder)> ArticleImages;
    /// Up to count events of the tank, oldest first, with EVENT_TYPE_TITLE; typeId 0 and an
    /// invalid date match every one.
    std::vector<QVariantMap> GetEvents(int tankId, int typeId, const QDate &created, int count);
    /// The filter a cleaning event names: FILTER_NAME, FILTER_TYPE_NAME, VOLUME, POWER, CIRCULATION.
    QVariantMap GetFilterCleaning(int eventId);
    /// LATIN and TITLE of the family (level 0), genus (1) or species (2, 3) as stored now.
    QVariantMap GetSpeciesNames(int level, const TSpeciesKey &key);
    /// The titles of the species' biotopes as stored (a program-text number or a text).
    QStringList GetBiotopeTitles(const TSpeciesKey &key);
    /// The water type assigned to the species (MIN_PH ... MAX_CONDUCTANCE, TITLE); empty without one.
    QVariantMap GetSpeciesWater(const TSpeciesKey &key);
    /// The newest water measurement of the tank (VW_WATER_MEASURING); empty when there is none.
    QVariantMap GetLastMeasurement(int tankId);

    /// One transaction for the reads of a whole page instead of one per read.
    [[nodiscard]] TfyReadGuard ReadPage() { return TfyReadGuard(trPages); }

private:
    std::vector<QVariantMap> rows(TfyQuery &query, const QVariantMap &params, int limit = -1);

    TfyTransaction trPages;
    TfyQuery qryTank;
    TfyQuery qryTankFilter;
    TfyQuery qryTankHeater;
    TfyQuery qryTankLamp;
    TfyQuery qryTankMisc;
    TfyQuery qryGetArticle;
    TfyQuery qryEvent;
    TfyQuery qryFilterCleaning;
    TfyQuery qryFamily;
    TfyQuery qryGenus;
    TfyQuery qrySpecies;
    TfyQuery qrySpeciesBiotope;
    TfyQuery qrySpeciesWater;
    TfyQuery qryLastMeasurement;
};
