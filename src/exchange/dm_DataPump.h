#pragma once

#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "db/fy_Transaction.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTemporaryDir;
class TfyConnection;

/// What the database import can take over: the flags of its check boxes.
enum TImportFlag
{
    ifSpeciesLibrary = 1,
    ifContacts = 2,
    ifTanks = 4, ///< with equipment, diary and the keeper's event types
    ifStock = 8,
    ifTasks = 16,
    ifExpenses = 32
};

/// What an import took over besides its rows: pictures of the other file that could not come.
struct TImportResult
{
    int MissingPictures = 0; ///< pictures without readable data in the other file, left out
};

/// The answer of the version check of a file offered for import. Result 1: it can be imported;
/// 2 it cannot be opened; 3 it is no database of this program; 4 its version cannot be read;
/// 5 another process holds it; 6 it has the older on-disk format of the 1.x generation;
/// 7 it is the program's own database.
struct TSourceVersion
{
    int Result = 0;
    int Major = -1;
    int Minor = -1;
};

/// One procedure of the database import and the program text shown while it runs.
struct TImportStep
{
    int Label;
    const char *Procedure;
};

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

    /// The version check of a file offered for import (see TSourceVersion); own is the path of
    /// the program's database.
    TSourceVersion CheckSourceVersion(const QString &path, const QString &own);
    /// The procedures that the flags run, in their order, for a source of that major version.
    static std::vector<TImportStep> ImportSteps(int flags, int major);
    /// Takes the chosen kinds of rows over from the file in one transaction; progress receives
    /// the label of each step before it runs. The articles of the rows it creates come with their
    /// pictures and with their text cleaned as every save cleans it. Any failure rolls everything
    /// back and is raised.
    TImportResult ImportDatabase(const QString &path,
                                 int flags,
                                 int major,
                                 const std::function<void(int label, int step)> &progress = {});

    TfyTransaction trDataPump;
    TfyTransaction trImport;

private:
    /// The path the database reads the file by: the file itself, or a private copy in
    /// copyFolder when the file is read-only (the engine opens only files it may write).
    static QString readablePath(const QString &path, std::unique_ptr<QTemporaryDir> &copyFolder);

    void setInsertMasterData(bool on);
    /// The imported article texts cleaned in trImport, as the article editor stores them.
    void cleanImportedArticles();

    TfyConnection &m_db;
    TfyQuery sqlGetDemoTankExists;
    TfyQuery sqlSetDemoTankExists;
    TfyQuery sqlGetDemoSource;
    TfyQuery sqlSetContext;
    TfyQuery sqlClearImport;
    TfyQuery qryImportedArticles;
    TfyStoredProc spImpDb;
};
