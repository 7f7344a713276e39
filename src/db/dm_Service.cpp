/*
 * Collects every index name from RDB$INDICES into one script of "SET STATISTICS INDEX" statements.
 * The script is validated, then run and committed in trCalcIndexes under a wait cursor, and
 * success is reported with text 181. Both failure paths roll the transaction back.
 */
#include "dm_Service.h"

#include "core/fy_ProgramMessage.h"
#include "core/fy_WaitCursor.h"
#include "texts/fy_ProgramTexts.h"

TdmService::TdmService(TfyConnection &connection, QObject *parent)
    : QObject(parent)
    , trCalcIndexes(connection, QStringLiteral("trCalcIndexes"))
    , qryDbIndexes(connection, trCalcIndexes, QStringLiteral("qryDbIndexes"))
    , scriptCalcIndexes(connection, trCalcIndexes)
{
    setObjectName(QStringLiteral("dmService"));
    qryDbIndexes.setSql(QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES"));
}

void TdmService::ConfirmAndRecalculate()
{
    if (ShowProgramMessage(GetProgramText(192), mtConfirmation, {mbOK, mbAbort}, NotInList, 0) == mrOk)
        RecalculateIndexStatistics();
}

void TdmService::RecalculateIndexStatistics()
{
    trCalcIndexes.start();
    QString script;
    for (qryDbIndexes.open(); !qryDbIndexes.eof(); qryDbIndexes.next()) {
        // Quoted, so that a name created in mixed case or with odd characters is taken as it is.
        QString name = qryDbIndexes.field(0).toString().trimmed();
        // Inner quotes are doubled, so the name my"idx becomes "my""idx".
        script +=
            QStringLiteral("SET STATISTICS INDEX \"%1\";\n").arg(name.replace('"', QStringLiteral("\"\"")));
    }
    qryDbIndexes.close();
    if (script.isEmpty())
        return;

    trCalcIndexes.start();
    scriptCalcIndexes.setText(script);
    try {
        // A validation failure rolls back and raises text 180 instead of the parser's own words.
        scriptCalcIndexes.validate();
    } catch (const TfyError &) {
        trCalcIndexes.rollback();
        throw TfyError(FormatProgramText(180));
    }
    {
        TfyWaitCursor wait;
        try {
            // Any failure rolls back and rethrows; the wait cursor ends with its block before the
            // success message is shown.
            scriptCalcIndexes.execute();
            trCalcIndexes.commit();
        } catch (...) {
            trCalcIndexes.rollback();
            throw;
        }
    }
    ShowProgramMessage(FormatProgramText(181), mtInformation, {mbOK}, NotInList, 0);
}
