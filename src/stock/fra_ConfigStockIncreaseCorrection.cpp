/*
 * Corrects a stored increase event. The species is shown but cannot be edited, and the event's
 * trader, reason, quality, date, price, comment and details refill the frame. Saving rewrites the
 * event head and inserts the details again under the same stock and event ids.
 */
#include "stock/fra_ConfigStockIncreaseCorrection.h"

#include "texts/fy_ProgramTexts.h"
#include "ui/fy_Balloon.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cstdlib>

TfraConfigStockIncreaseCorrection::TfraConfigStockIncreaseCorrection(
    TStockDialogContext &ctx,
    const TStockEventRec &event,
    const std::vector<TStockEventDetailRec> &details,
    QWidget *parent)
    : TfraConfigStockIncrease(ctx, QStringLiteral("fraConfigStockIncreaseCorrection"), parent)
    , m_event(event)
    , m_details(details)
{
    // The species cannot change in a correction; edtSpecies still gets the name in LoadData so
    // that the inherited species check passes.
    edtSpecies->hide();
    btnOpenSpecies->hide();
    lbSpeciesValue->show();
    Loaded();
}

void TfraConfigStockIncreaseCorrection::LoadData(const rStockData &rec)
{
    m_rec = rec;
    m_titleText = 73;
    m_titleCorrection = true;
    dpDate->setDate(m_event.Created);
    edtSpecies->setText(rec.Latin);
    lbSpeciesValue->setText(rec.Latin);
    fillClients(m_event.ClientId);
    fillCombo(cmbSelectGeneration,
              m_ctx.stock.GetQualityList(),
              m_details.empty() ? -1 : m_details.front().QualityId);
    fillCombo(cmbSelectAction, m_ctx.stock.GetChangeTypeList(0), m_event.ChangeId);
    ceMoney->setValue(m_event.Money);
    memComment->setPlainText(m_event.Comment);
    fillSexRows();
    // Detail counts show as absolute values, and sexes outside 1 to kSexRows are skipped; the sum
    // is refreshed once afterwards.
    for (const TStockEventDetailRec &d : m_details)
        if (d.SexId >= 1 && d.SexId <= kSexRows) {
            setCellValue(d.SexId - 1, colCount, std::abs(d.Count));
            setCellValue(d.SexId - 1, colSize, d.AverageSize);
        }
    updateSum();
}

void TfraConfigStockIncreaseCorrection::SaveData()
{
    TdmStock &dm = m_ctx.stock;
    RunStockWrite(dm, [&] {
        rewriteEventHead(m_event.EventId);
        insertDetails(m_rec.StockId, m_event.EventId);
    });
    // m_rec is left as loaded, because no new version is created.
    notifySaved(m_event.EventId, dpDate->date(), etStockIncrease);
}
