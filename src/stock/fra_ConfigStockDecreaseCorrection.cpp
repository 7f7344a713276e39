/*
 * Corrects an existing decrease event in place instead of adding a stock version. Counts are read
 * from PrevStockId, the version before that decrease, and the event's stored details refill the
 * decrease and size columns. Saving rewrites the event head and writes the details again under the
 * same event and stock ids.
 */
#include "stock/fra_ConfigStockDecreaseCorrection.h"

#include "texts/fy_ProgramTexts.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>

#include <cstdlib>

TfraConfigStockDecreaseCorrection::TfraConfigStockDecreaseCorrection(
    TStockDialogContext &ctx,
    const TStockEventRec &event,
    const std::vector<TStockEventDetailRec> &details,
    QWidget *parent)
    : TfraConfigStockDecrease(ctx, QStringLiteral("fraConfigStockDecreaseCorrection"), parent)
    , m_event(event)
    , m_details(details)
{
    Loaded();
}

void TfraConfigStockDecreaseCorrection::LoadData(const rStockData &rec)
{
    m_rec = rec;
    m_titleText = 74;
    m_titleCorrection = true;
    // The event's own date, price and comment are set before loadDecrease, which selects the
    // event's trader, its reason and the quality of its first detail.
    dpDate->setDate(m_event.Created);
    ceMoney->setValue(m_event.Money);
    memComment->setPlainText(m_event.Comment);
    loadDecrease(m_event.ClientId, m_event.ChangeId, m_details.empty() ? -1 : m_details.front().QualityId);
}

void TfraConfigStockDecreaseCorrection::cmbSelectGenerationChange()
{
    if (!allQualities()) {
        const int quality = chosenId(cmbSelectGeneration);
        for (int row = 0; row < kSexRows; ++row) {
            setCellValue(row, colCurrent, 0);
            setCellValue(row, colDecrease, 0);
            setCellValue(row, colSize, 0);
        }
        for (const TStockCount &c : m_ctx.stock.GetStockCounts(m_rec.TankId, countedVersion(), quality))
            if (c.SexId >= 1 && c.SexId <= kSexRows)
                setCellValue(c.SexId - 1, colCurrent, c.Count);
        // Stored decreases are negative, so a detail of -4 shows as 4; only details of the chosen
        // quality are shown.
        for (const TStockEventDetailRec &d : m_details)
            if (d.QualityId == quality && d.SexId >= 1 && d.SexId <= kSexRows) {
                setCellValue(d.SexId - 1, colDecrease, std::abs(d.Count));
                setCellValue(d.SexId - 1, colSize, d.AverageSize);
            }
        setColumnEditable(colDecrease, true);
        updateSum();
        return;
    }
    // With all qualities the base fills the locked column with everything held, and stored sizes
    // are cleared.
    TfraConfigStockDecrease::cmbSelectGenerationChange();
    for (int row = 0; row < kSexRows; ++row)
        setCellValue(row, colSize, 0);
}

void TfraConfigStockDecreaseCorrection::SaveData()
{
    TdmStock &dm = m_ctx.stock;
    RunStockWrite(dm, [&] {
        rewriteEventHead(m_event.EventId);
        WriteDecreaseDetails(m_event.EventId, m_rec.StockId, chosenId(cmbSelectGeneration));
    });
    // m_rec stays as it is, since no new version is made.
    notifySaved(m_event.EventId, dpDate->date(), etStockDecrease);
}
