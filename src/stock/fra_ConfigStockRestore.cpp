/*
 * Shows one stock entry's species above two read-only grids of counts per sex, one for the current
 * version and one for the previous version, each headed by the date of its stock event. LoadData
 * copies the record and fills both grids through fillGrid. Validate asks for confirmation.
 * SaveData deletes the current version, points the record at the previous one and then notifies
 * the stock and event views. SaveData works on m_rec, which only LoadData sets, so LoadData must
 * run first.
 */
#include "stock/fra_ConfigStockRestore.h"

#include "core/fy_ProgramMessage.h"
#include "texts/fy_ProgramTexts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>

#include <cstdlib>

TfraConfigStockRestore::TfraConfigStockRestore(TStockDialogContext &ctx, QWidget *parent)
    : TfraConfigStockBase(ctx, QStringLiteral("fraConfigStockRestore"), parent)
{
    lbSpeciesValue = new QLabel(this);
    lbSpeciesValue->setObjectName(QStringLiteral("lbSpeciesValue"));
    lbSpeciesValue->setTextFormat(Qt::PlainText); // a name from the database
    lbSpeciesValue->setFrameShape(QFrame::Panel);
    lbSpeciesValue->setFrameShadow(QFrame::Sunken);
    QFont bold = lbSpeciesValue->font();
    bold.setBold(true);
    lbSpeciesValue->setFont(bold);
    grdCurrent = newSexGrid(this, QStringLiteral("grdCurrent"), {GetProgramText(62), QString()});
    grdPrevious = newSexGrid(this, QStringLiteral("grdPrevious"), {GetProgramText(62), QString()});
    auto *form = new QFormLayout(this);
    form->addRow(newLabel(this, GetProgramText(102), QStringLiteral("lbSpecies"), nullptr), lbSpeciesValue);
    auto *grids = new QHBoxLayout;
    grids->addWidget(grdCurrent);
    grids->addWidget(grdPrevious);
    form->addRow(grids);
    Loaded();
}

// Adds up the counts of every quality into one slot per sex at SexId - 1 and drops sex ids outside
// 1..kSexRows. For example, two counts of sex 1 with 3 and 4 give row 0 the value 7. A stockId of
// 0 or less reads nothing, so every row shows 0.
void TfraConfigStockRestore::fillGrid(QTableWidget *grid, int stockId, const QString &header)
{
    grid->horizontalHeaderItem(1)->setText(header);
    int counts[kSexRows] = {};
    if (stockId > 0)
        for (const TStockCount &c : m_ctx.stock.GetStockCounts(m_rec.TankId, stockId, kAllQualities))
            if (c.SexId >= 1 && c.SexId <= kSexRows)
                counts[c.SexId - 1] += c.Count;
    for (int row = 0; row < kSexRows; ++row) {
        auto *caption = new QTableWidgetItem(sexCaption(row + 1));
        caption->setFlags(Qt::ItemIsEnabled);
        grid->setItem(row, 0, caption);
        auto *count = new QTableWidgetItem;
        // The count is stored as an int under DisplayRole rather than as text.
        count->setData(Qt::DisplayRole, counts[row]);
        count->setFlags(Qt::ItemIsEnabled);
        grid->setItem(row, 1, count);
    }
}

void TfraConfigStockRestore::LoadData(const rStockData &rec)
{
    m_rec = rec;
    m_titleText = 114;
    lbSpeciesValue->setText(rec.Latin);
    // With no version (stockId of 0 or less) or no valid event date, the header falls back to
    // program text 119.
    const auto eventDate = [this](int stockId) {
        const QDate day = stockId > 0 ? m_ctx.events.GetStockEventDate(m_rec.TankId, stockId) : QDate();
        return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : GetProgramText(119);
    };
    fillGrid(grdCurrent, rec.StockId, eventDate(rec.StockId));
    fillGrid(grdPrevious, rec.PrevStockId, eventDate(rec.PrevStockId));
}

bool TfraConfigStockRestore::Validate()
{
    // Only the OK answer lets the save go ahead. Abort or any other result returns false, and the
    // dialog then stays open.
    return ShowProgramMessage(GetProgramText(114), mtConfirmation, {mbOK, mbAbort}, mbOK, 0) == mrOk;
}

void TfraConfigStockRestore::SaveData()
{
    // The order matters: the current version is deleted first, then the record is pointed at the
    // previous version, so showStock receives the entry as it now stands.
    m_ctx.stock.DeleteStock(m_rec.TankId, m_rec.StockId);
    m_rec.StockId = m_rec.PrevStockId;
    if (m_ctx.showStock)
        m_ctx.showStock(m_rec, 7);
    if (m_ctx.showEvent)
        m_ctx.showEvent(rEventData(), 3);
}
