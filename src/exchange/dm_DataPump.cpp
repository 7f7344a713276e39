/*
 * Moves data into and out of the database as a whole. It loads the demonstration inventory once
 * per database, imports and exports stock inventories, and imports selected kinds of rows from
 * another database file through stored procedures. Inventory and demo work runs in trDataPump, and
 * the database import runs in trImport. For a file import, CheckSourceVersion gives the major
 * version, ImportSteps turns the flags and that version into a list of procedures, and
 * ImportDatabase runs each one against the file. The article step then cleans the imported texts,
 * and the import table is emptied before the single commit.
 */
#include "dm_DataPump.h"

#include "content/dm_Content.h"
#include "content/fy_HtmlCleaner.h"
#include "core/fy_Error.h"
#include "core/fy_WaitCursor.h"
#include "db/fy_Connection.h"
#include "fy_ImportSource.h"
#include "fy_StockInventoryAdapter.h"
#include "fy_StockInventoryWriter.h"
#include "texts/fy_ProgramTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

// The first four queries run in trDataPump, while the import table query, the article query and
// SP_IMP_DB run in trImport.
TdmDataPump::TdmDataPump(TfyConnection &dbFinn, QObject *parent)
    : QObject(parent)
    , trDataPump(dbFinn, QStringLiteral("trDataPump"))
    , trImport(dbFinn, QStringLiteral("trImport"))
    , m_db(dbFinn)
    , sqlGetDemoTankExists(dbFinn, trDataPump, QStringLiteral("sqlGetDemoTankExists"))
    , sqlSetDemoTankExists(dbFinn, trDataPump, QStringLiteral("sqlSetDemoTankExists"))
    , sqlGetDemoSource(dbFinn, trDataPump, QStringLiteral("sqlGetDemoSource"))
    , sqlSetContext(dbFinn, trDataPump, QStringLiteral("sqlSetContext"))
    , sqlClearImport(dbFinn, trImport, QStringLiteral("sqlClearImport"))
    , qryImportedArticles(dbFinn, trImport, QStringLiteral("qryImportedArticles"))
    , spImpDb(dbFinn, trImport, QStringLiteral("SP_IMP_DB"))
{
    setObjectName(QStringLiteral("dmDataPump"));
    // The demonstration inventory counts as loaded once the demo row has a created date;
    // sqlSetDemoTankExists sets that date.
    sqlGetDemoTankExists.setSql(QStringLiteral(R"(select 1 as result
  from demo d
 where d.created is not null)"));
    sqlSetDemoTankExists.setSql(QStringLiteral(R"(update demo d
   set d.created = current_date)"));
    sqlGetDemoSource.setSql(QStringLiteral("select * from demo, rdb$database"));
    // Sets the user-session context variable InsertMasterData, passed as the text '1' or '0'; see
    // setInsertMasterData.
    sqlSetContext.setSql(QStringLiteral(
        "select rdb$set_context('USER_SESSION', 'InsertMasterData', :value) from rdb$database"));
    sqlClearImport.setSql(QStringLiteral("delete from import"));
    // Lists the imported articles, each found through the import row's dst_id, that have content
    // to clean.
    qryImportedArticles.setSql(QStringLiteral(R"(select a.article_id, a.content
  from import i join article a on a.article_id = i.dst_id
 where i.kind = 17
   and a.content is not null)"));
}

TdmDataPump::~TdmDataPump() = default;

void TdmDataPump::setInsertMasterData(bool on)
{
    TfyCloseGuard closer(sqlSetContext);
    sqlSetContext.setParam(QStringLiteral("value"), on ? QStringLiteral("1") : QStringLiteral("0"));
    // The setter is a select, so it is opened rather than executed, and the guard closes it again.
    sqlSetContext.open();
}

bool TdmDataPump::DemoDataPending()
{
    TfyReadGuard reading(trDataPump);
    TfyCloseGuard closer(sqlGetDemoTankExists);
    sqlGetDemoTankExists.open();
    // No demo row, or a result other than 1, means the inventory is still pending.
    return sqlGetDemoTankExists.eof() || sqlGetDemoTankExists.fieldAsInt(QStringLiteral("RESULT")) != 1;
}

bool TdmDataPump::ImportDemoData(bool enabled, const TProgress &progress)
{
    // Returns false without touching the database when loading is disabled or already done.
    if (!enabled || !DemoDataPending())
        return false;
    TfyWaitCursor wait;
    TfyTransactionGuard guard(trDataPump);
    // The session flag is on for the whole load and is switched off before the commit.
    setInsertMasterData(true);
    try {
        QString source;
        {
            TfyCloseGuard closer(sqlGetDemoSource);
            sqlGetDemoSource.open();
            if (!sqlGetDemoSource.eof())
                source = sqlGetDemoSource.fieldAsString(QStringLiteral("SOURCE"));
        }
        // A blank source loads nothing but is still marked as done, so it is not attempted again.
        if (!source.trimmed().isEmpty()) {
            TStockInventoryAdapter adapter(m_db, trDataPump);
            adapter.setProgress(progress);
            TStockInventoryXml document;
            document.LoadFromText(source);
            adapter.ImportDocument(document, QString());
        }
        // Marking the demo row done in the same transaction means a failed load leaves it pending.
        sqlSetDemoTankExists.execute();
        sqlSetDemoTankExists.close();
        setInsertMasterData(false);
        guard.commit();
    } catch (...) {
        // The session variable is set outside the transaction's rows; reset it on the same way out.
        try {
            // A failure while resetting the flag is swallowed, so the original error is the one
            // rethrown. The guard then rolls the transaction back.
            setInsertMasterData(false);
        } catch (...) {
        }
        throw;
    }
    return true;
}

void TdmDataPump::ImportInventory(const QString &source, const TProgress &progress)
{
    TfyWaitCursor wait;
    // A failure in the adapter leaves the guard uncommitted, so nothing of the document is kept.
    TfyTransactionGuard guard(trDataPump);
    TStockInventoryAdapter adapter(m_db, trDataPump);
    adapter.setProgress(progress);
    adapter.ImportInventory(source);
    guard.commit();
}

QString TdmDataPump::ExportInventory(int tankId)
{
    TStockInventoryWriter writer(m_db, trDataPump);
    return writer.Write(tankId);
}

void TdmDataPump::ExportInventoryToFile(int tankId, const QString &path)
{
    const QByteArray text = ExportInventory(tankId).toUtf8();
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit. A failed open, a short write or a failed
    // commit leaves the old file and throws with the path and the error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw TfyError(FormatProgramText(915, QDir::toNativeSeparators(path), file.errorString()));
}

namespace {
// clang-format off
const TImportStep kContactSteps[] = {{298, "SP_IMP_CONTACT2"}};
// The tables are added in the order written, and each entry pairs a program text with a procedure.
const TImportStep kSpeciesSteps[] = {
    {279, "SP_IMP_BIOTOPE"}, {280, "SP_IMP_WATER2"}, {300, "SP_IMP_ATTR"}, {281, "SP_IMP_FAMILY2"},
    {282, "SP_IMP_GENUS2"}, {283, "SP_IMP_SPECIES2"}, {284, "SP_IMP_SPECBIOTOPE"},
    {285, "SP_IMP_SPECWATER"}, {286, "SP_IMP_SPECSYNONYM"}, {299, "SP_IMP_SPECATTR"}};
const TImportStep kTankSteps[] = {
    {287, "SP_IMP_FILTER"}, {289, "SP_IMP_LAMP"}, {288, "SP_IMP_HEATER"}, {290, "SP_IMP_MISC"},
    {291, "SP_IMP_TANK"}, {292, "SP_IMP_TANKFILTER"}, {293, "SP_IMP_TANKHEATER"},
    {294, "SP_IMP_TANKLAMP"}, {295, "SP_IMP_TANKMISC"}, {316, "SP_IMP_EVENTTYPE"},
    {1078, "SP_IMP_EVENT"}};
const TImportStep kStockSteps[] = {{296, "SP_IMP_STOCK"}};
const TImportStep kTaskSteps[] = {{297, "SP_IMP_TASK2"}};
// After every step that makes articles: their pictures follow them.
const TImportStep kArticleSteps[] = {{1050, "SP_IMP_ARTICLEIMAGE"}};
const TImportStep kExpenseSteps[] = {{1051, "SP_IMP_EXPENSES"}};
// clang-format on
} // namespace

// The caller owns copyFolder. A copy stays on disk until that pointer is destroyed, so it must
// outlive every use of the returned path.
QString TdmDataPump::readablePath(const QString &path, std::unique_ptr<QTemporaryDir> &copyFolder)
{
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    // The engine goes by the permission bits, also where the user (root) could write anyway.
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // The file is used in place only when it is writable and has at least one write bit set. A
    // read-only file is copied instead.
    if (info.isWritable() && (info.permissions() & anyWrite))
        return absolute;
    copyFolder = std::make_unique<QTemporaryDir>();
    const QString copy = copyFolder->filePath(QStringLiteral("import-source.fdb"));
    if (!copyFolder->isValid() || !QFile::copy(absolute, copy))
        throw TfyError(FormatProgramText(1082, QDir::toNativeSeparators(path), GetProgramText(301)));
    // The copy is given owner read and write so that the engine will open it.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

TSourceVersion TdmDataPump::CheckSourceVersion(const QString &path, const QString &own)
{
    TSourceVersion version;
    // The file's state on disk settles most answers before the database is involved. Only a usable
    // file, or one in use when own is not local, goes on to SP_IMP_DB.
    switch (importsource::Inspect(path, own)) {
    case importsource::TFileState::Missing:
        version.Result = 2;
        return version;
    case importsource::TFileState::OwnDatabase:
        version.Result = 7;
        return version;
    case importsource::TFileState::InUse:
        // A server holds its databases open, the keeper's own among them; whether the file is that
        // one or another the server can read, only the server can say.
        if (TfyConnection::IsLocalDatabase(own)) {
            version.Result = 5;
            return version;
        }
        break;
    case importsource::TFileState::NotDatabase:
        version.Result = 3;
        return version;
    case importsource::TFileState::OlderFormat:
        version.Result = 6;
        return version;
    case importsource::TFileState::Usable:
        break;
    }
    std::unique_ptr<QTemporaryDir> copyFolder; // declared first: it goes after the attachment ends
    const QString source = readablePath(path, copyFolder);
    TfyTransactionGuard guard(trImport);
    spImpDb.setParam(QStringLiteral("DB"), source);
    spImpDb.execute();
    version.Minor = spImpDb.output(QStringLiteral("SRC_MINOR_VERSION")).toInt();
    version.Major = spImpDb.output(QStringLiteral("SRC_MAJOR_VERSION")).toInt();
    version.Result = spImpDb.output(QStringLiteral("RESULT")).toInt();
    guard.commit(); // ends the external attachment: the file is free again
    return version;
}

std::vector<TImportStep> TdmDataPump::ImportSteps(int flags, int major)
{
    std::vector<TImportStep> steps;
    // A major version below 2 gets no steps, so ImportDatabase does nothing.
    if (major < 2)
        return steps; // this program never had the structure of the 1.x generation
    auto add = [&steps](const auto &list) {
        steps.insert(steps.end(), std::begin(list), std::end(list));
    };
    if (flags & ifContacts)
        add(kContactSteps);
    if (flags & ifSpeciesLibrary)
        add(kSpeciesSteps);
    if (flags & ifTanks)
        add(kTankSteps);
    // Stock needs both tanks and the species library, and tasks need tanks. Flags 12 (tanks and
    // stock) give the 11 tank steps plus the article step; stock is left out.
    if ((flags & ifStock) && (flags & ifTanks) && (flags & ifSpeciesLibrary))
        add(kStockSteps);
    if ((flags & ifTasks) && (flags & ifTanks))
        add(kTaskSteps);
    // Either species or tanks brings in articles, so the picture step runs once, after both.
    if (flags & (ifSpeciesLibrary | ifTanks))
        add(kArticleSteps);
    if (flags & ifExpenses)
        add(kExpenseSteps);
    return steps;
}

void TdmDataPump::cleanImportedArticles()
{
    std::vector<std::pair<int, QString>> articles;
    {
        TfyCloseGuard closer(qryImportedArticles);
        // Every row is read first and the cursor closed before any article is updated.
        for (qryImportedArticles.open(); !qryImportedArticles.eof(); qryImportedArticles.next())
            articles.emplace_back(qryImportedArticles.fieldAsInt(QStringLiteral("ARTICLE_ID")),
                                  qryImportedArticles.fieldAsString(QStringLiteral("CONTENT")));
    }
    if (articles.empty())
        return;
    TfyTransaction reads(m_db, QStringLiteral("trFinn")); // the module's reads; the import only writes
    TdmContent content(m_db, reads);
    for (const auto &[id, html] : articles)
        if (CleanArticleHtml(html) != html) // a clean text is not written again
            content.UpdateArticle(id, html, false, trImport);
}

TImportResult TdmDataPump::ImportDatabase(const QString &path,
                                          int flags,
                                          int major,
                                          const std::function<void(int label, int step)> &progress)
{
    TImportResult result;
    const std::vector<TImportStep> steps = ImportSteps(flags, major);
    // No steps means nothing is opened or copied, and an empty result is returned.
    if (steps.empty())
        return result;
    std::unique_ptr<QTemporaryDir> copyFolder;
    const QString source = readablePath(path, copyFolder);
    TfyWaitCursor wait;
    TfyTransactionGuard guard(trImport);
    int done = 0;
    for (const TImportStep &step : steps) {
        if (progress)
            progress(step.Label, done);
        TfyStoredProc sp(m_db, trImport, QString::fromLatin1(step.Procedure));
        sp.setParam(QStringLiteral("DB"), source);
        sp.execute();
        // The article step is recognised by its label. It reports the pictures it could not take
        // over, then the new article texts are cleaned.
        if (step.Label == kArticleSteps[0].Label) {
            result.MissingPictures = sp.output(QStringLiteral("MISSING")).toInt();
            cleanImportedArticles();
        }
        ++done;
    }
    // The import table is emptied inside the same transaction, so it is cleared only when every
    // step has succeeded.
    sqlClearImport.execute();
    sqlClearImport.close();
    guard.commit();
    if (progress)
        progress(0, done);
    return result;
}
