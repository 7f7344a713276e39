#include "dm_DataPump.h"

#include "core/fy_Error.h"
#include "core/fy_WaitCursor.h"
#include "fy_StockInventoryAdapter.h"
#include "fy_StockInventoryWriter.h"
#include "texts/fy_ProgramTexts.h"

#include <QDir>
#include <QSaveFile>

TdmDataPump::TdmDataPump(TfyConnection &dbFinn, QObject *parent)
    : QObject(parent)
    , trDataPump(dbFinn, QStringLiteral("trDataPump"))
    , m_db(dbFinn)
    , sqlGetDemoTankExists(dbFinn, trDataPump, QStringLiteral("sqlGetDemoTankExists"))
    , sqlSetDemoTankExists(dbFinn, trDataPump, QStringLiteral("sqlSetDemoTankExists"))
    , sqlGetDemoSource(dbFinn, trDataPump, QStringLiteral("sqlGetDemoSource"))
    , sqlSetContext(dbFinn, trDataPump, QStringLiteral("sqlSetContext"))
{
    setObjectName(QStringLiteral("dmDataPump"));
    sqlGetDemoTankExists.setSql(QStringLiteral(R"(select 1 as result
  from demo d
 where d.created is not null)"));
    sqlSetDemoTankExists.setSql(QStringLiteral(R"(update demo d
   set d.created = current_date)"));
    sqlGetDemoSource.setSql(QStringLiteral("select * from demo, rdb$database"));
    sqlSetContext.setSql(QStringLiteral(
        "select rdb$set_context('USER_SESSION', 'InsertMasterData', :value) from rdb$database"));
}

TdmDataPump::~TdmDataPump() = default;

void TdmDataPump::setInsertMasterData(bool on)
{
    TfyCloseGuard closer(sqlSetContext);
    sqlSetContext.setParam(QStringLiteral("value"), on ? QStringLiteral("1") : QStringLiteral("0"));
    sqlSetContext.open();
}

bool TdmDataPump::DemoDataPending()
{
    TfyReadGuard reading(trDataPump);
    TfyCloseGuard closer(sqlGetDemoTankExists);
    sqlGetDemoTankExists.open();
    return sqlGetDemoTankExists.eof() || sqlGetDemoTankExists.field(QStringLiteral("RESULT")).toInt() != 1;
}

bool TdmDataPump::ImportDemoData(bool enabled, const TProgress &progress)
{
    if (!enabled || !DemoDataPending())
        return false;
    TfyWaitCursor wait;
    TfyTransactionGuard guard(trDataPump);
    setInsertMasterData(true);
    try {
        QString source;
        {
            TfyCloseGuard closer(sqlGetDemoSource);
            sqlGetDemoSource.open();
            if (!sqlGetDemoSource.eof())
                source = sqlGetDemoSource.field(QStringLiteral("SOURCE")).toString();
        }
        if (!source.trimmed().isEmpty()) {
            TStockInventoryAdapter adapter(m_db, trDataPump);
            adapter.setProgress(progress);
            TStockInventoryXml document;
            document.LoadFromText(source);
            adapter.ImportDocument(document, QString());
        }
        sqlSetDemoTankExists.execute();
        sqlSetDemoTankExists.close();
        setInsertMasterData(false);
        guard.commit();
    } catch (...) {
        // The session variable is set outside the transaction's rows; reset it on the same way out.
        try {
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
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw TfyError(FormatProgramText(915, QDir::toNativeSeparators(path), file.errorString()));
}
