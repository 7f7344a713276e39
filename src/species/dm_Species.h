#pragma once

#include "db/fy_IBQuery.h"
#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "db/fy_Transaction.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

class TfyConnection;

/// One node of the species tree, and the unit in which dialogs, actions and pages exchange a
/// taxonomy entry. The four ids are its key; a sub-species has a ParentSpeciesId above 0.
struct rSpeciesData
{
    int KingdomId = 0;
    int FamilyId = 0;
    int GenusId = 0;
    int SpeciesId = 0;
    int ParentSpeciesId = 0;
    QString Title;
    QString Comment;
    int ImageIndex = -1; // the node's level in the tree
    QString Latin;
    int ArticleId = 0;
    int ChildCount = 0;              // children the database reported for the node
    TfyQuery *LayerCursor = nullptr; // the open layer below the node; kept by the tree, not owned
};

/// One node of the biotope tree; BiotopeId is 0 for a continent.
struct rBiotopeData
{
    int ContinentId = 0;
    int BiotopeId = 0;
    QString Title; // already the display text
    QString Comment;
    int ImageIndex = -1;
    int Checked = 0; // 1: part of the species filter
    int ArticleId = 0;
    int ChildCount = 0;
    TfyQuery *LayerCursor = nullptr;
};

void InitSpeciesData(rSpeciesData &data);
void InitBiotopeData(rBiotopeData &data);

/// Levels of a taxonomy entry by its ids.
enum TSpeciesDataLevel
{
    sdlFamily = 0,
    sdlGenus = 1,
    sdlSpecies = 2,
    sdlSubSpecies = 3,
    sdlInvalid = 4
};
int GetSpeciesDataLevel(const rSpeciesData &data);

/// The display text of a biotope or water type title: a whole number of 5001 or more is the
/// program text of that number, anything else is shown as stored.
QString MasterDataTitle(const QString &title);

/// The words of a typed Latin name: separated by runs of white space.
struct TLatinName
{
    int WordCount = 0;
    QString FirstWord; // only when there are two words or more
    QString Binomial;  // the single word, or the first two joined by one blank
    QString FullName;  // every word, joined by one blank
};
TLatinName SplitLatinName(const QString &text);

/// The species lexicon's database work: taxonomy, synonyms, biotopes and water types.
///
/// Transactions: trSpecies carries family, genus and species changes, trBiotop biotope changes;
/// both are committed (or rolled back) at the end of each operation that uses them.
/// trSpeciesBiotope and trWater stay open while their dialog is open; the dialog commits or
/// rolls back. Reads without one of these run on trFinn, the session's default transaction.
/// The New operations run in the transaction the caller gives, so that a stock change can create
/// its species inside its own transaction.
///
/// A failing taxonomy or biotope write rolls back (as each operation says) and is raised again;
/// when it names one of the lexicon's constraints, its text is the matching program text.
class TdmSpecies : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxLatinLength = 255;
    static constexpr int MaxTitleLength = 255;
    static constexpr int MaxCommentLength = 2000;

    TdmSpecies(TfyConnection &dbFinn, TfyTransaction &trFinn, QObject *parent = nullptr);
    ~TdmSpecies() override;

    /// The kingdom chosen in the main window's kingdom box; -1 without a choice.
    int CurrentKingdomId() const { return m_currentKingdomId; }
    void SetCurrentKingdomId(int kingdomId) { m_currentKingdomId = kingdomId; }

    // Lists and look-ups

    /// (display text, kingdom id) in the order of the database.
    std::vector<std::pair<QString, int>> GetKingdoms();
    /// The synonyms of a species in Latin order, joined by the separator.
    QString GetSynonyms(int kingdomId, int familyId, int genusId, int speciesId, const QString &separator);
    /// The species of that Latin name, without regard to case; all ids 0 when there is none.
    rSpeciesData FindSpeciesByLatin(const QString &latin, TfyTransaction &transaction);
    /// The genus of that Latin name; KingdomId, FamilyId, GenusId, ArticleId, all 0 without one.
    rSpeciesData FindGenusByLatin(const QString &latin, TfyTransaction &transaction);
    /// The Latin names of a kingdom that begin with the prefix (a typed % or _ is itself), in
    /// Latin order, each with its species id.
    std::vector<std::pair<QString, int>> LookupSpecies(int kingdomId, const QString &prefix);
    /// The unknown family "?" of the kingdom, created (not committed) when missing.
    int LocateUnknownFamily(int kingdomId, TfyTransaction &transaction);
    /// The unknown genus "?" of the kingdom, created (not committed) when missing.
    int LocateUnknownGenus(int kingdomId, TfyTransaction &transaction);

    // Taxonomy changes

    int NewFamily(int kingdomId,
                  const QString &latin,
                  const QString &title,
                  const QString &comment,
                  TfyTransaction &transaction,
                  bool commit);
    int NewGenus(int kingdomId,
                 int familyId,
                 const QString &latin,
                 const QString &title,
                 const QString &comment,
                 TfyTransaction &transaction,
                 bool commit);
    int NewSpecies(int kingdomId,
                   int familyId,
                   int genusId,
                   int parentSpeciesId,
                   const QString &latin,
                   const QString &title,
                   const QString &comment,
                   TfyTransaction &transaction,
                   bool commit);
    void UpdateFamily(
        int kingdomId, int familyId, const QString &latin, const QString &title, const QString &comment);
    void UpdateGenus(int kingdomId,
                     int familyId,
                     int genusId,
                     const QString &latin,
                     const QString &title,
                     const QString &comment);
    void UpdateSpecies(int kingdomId,
                       int familyId,
                       int genusId,
                       int speciesId,
                       const QString &latin,
                       const QString &title,
                       const QString &comment,
                       TfyTransaction &transaction,
                       bool commit);
    void DeleteFamily(int kingdomId, int familyId);
    void DeleteGenus(int kingdomId, int familyId, int genusId);
    void DeleteSpecies(int kingdomId, int familyId, int genusId, int speciesId);

    /// Turns a typed Latin name into a species, creating what is missing: one word under the
    /// unknown family and genus of the kingdom; two words in the genus of the first word (taking
    /// that genus' kingdom) or the unknown genus; three and more as a sub-species of the first two
    /// words, creating that species too when it is missing. The result carries the kingdom and
    /// the ids, the parent species of a sub-species and the stored Latin name.
    rSpeciesData
    FindOrCreateSpecies(int kingdomId, TfyTransaction &transaction, bool commit, const QString &latin);

    // Biotopes

    int NewBiotope(int continentId,
                   const QString &title,
                   const QString &comment,
                   TfyTransaction &transaction,
                   bool commit);
    void UpdateBiotope(int continentId, int biotopeId, const QString &title, const QString &comment);
    void DeleteBiotope(int continentId, int biotopeId);
    /// Puts the biotope into the species filter or takes it out; committed at once.
    void CheckBiotope(int continentId, int biotopeId, bool checked);
    void InsertSpeciesBiotope(int kingdomId,
                              int familyId,
                              int genusId,
                              int speciesId,
                              int continentId,
                              int biotopeId,
                              TfyTransaction &transaction);
    /// In trSpeciesBiotope, which the caller has started; not committed.
    void DeleteSpeciesBiotope(
        int kingdomId, int familyId, int genusId, int speciesId, int continentId, int biotopeId);

    // Water types

    /// Gives the species that water type (replacing an earlier one); not committed.
    void SetSpeciesWater(
        int kingdomId, int familyId, int genusId, int speciesId, int waterId, TfyTransaction &transaction);

    TfyConnection &dbFinn;
    TfyTransaction &trFinn;

    TfyTransaction trBiotop;
    TfyTransaction trSpecies;
    TfyTransaction trSpeciesBiotope;
    TfyTransaction trWater;

    TfyQuery qryKingdom;
    TfyQuery sqlSpeciesByLatin;
    TfyQuery sqlGenusByLatin;
    TfyQuery sqlLkpSpecies;
    TfyQuery sqlLocateUnknownFamily;
    TfyQuery sqlLocateUnknownGenus;
    /// Specified with the search; its procedure belongs to the search.
    TfyQuery qrySearchSpecies;

    TfyStoredProc spNewFamily;
    TfyStoredProc spNewGenus;
    TfyStoredProc spNewSpecies;
    TfyStoredProc spUpdateFamily;
    TfyStoredProc spUpdateGenus;
    TfyStoredProc spUpdateSpecies;
    TfyStoredProc spDeleteFamily;
    TfyStoredProc spDeleteGenus;
    TfyStoredProc spDeleteSpecies;
    TfyStoredProc spNewBiotope;
    TfyStoredProc spUpdateBiotope;
    TfyStoredProc spDeleteBiotope;
    TfyStoredProc spCheckBiotope;
    TfyStoredProc spInsertSpeciesBiotope;
    TfyStoredProc spDeleteSpeciesBiotope;
    TfyStoredProc spSetSpeciesWater;

    // The synonym list of one species, written through procedures; committed by its dialog.
    TfyStoredProc spNewSynonym;
    TfyStoredProc spUpdateSynonym;
    TfyStoredProc spDeleteSynonym;
    TfyIBQuery *qrySynonym;

    // The water type grid's rows in trWater with ASSIGNED for the species of SetWaterSpecies.
    TfyStoredProc spNewWater;
    TfyStoredProc spUpdateWater;
    TfyStoredProc spDeleteWater;
    TfyIBQuery *qryWater;

    /// The biotopes of one species, read in trSpeciesBiotope by the species-biotope dialog.
    TfyIBQuery *qrySpeciesBiotope;

private:
    int newFamily(int kingdomId,
                  const QString &latin,
                  const QString &title,
                  const QString &comment,
                  TfyTransaction &transaction,
                  bool commit);
    int newGenus(int kingdomId,
                 int familyId,
                 const QString &latin,
                 const QString &title,
                 const QString &comment,
                 TfyTransaction &transaction,
                 bool commit);
    /// The unknown genus with the family it lives in.
    std::pair<int, int> locateUnknownGenus(int kingdomId, TfyTransaction &transaction);
    /// The genus of the first word, or the unknown genus of the kingdom; sets the kingdom.
    rSpeciesData resolveGenus(int kingdomId, const QString &firstWord, TfyTransaction &transaction);
    TfyDataAction qryWaterPostError(TfyIBQuery &sender, const TfyError &error);
    TfyDataAction qryWaterDeleteError(TfyIBQuery &sender, const TfyError &error);

    int m_currentKingdomId = -1;
};
