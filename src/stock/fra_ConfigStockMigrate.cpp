/*
 * Moves animals or plants from this tank to another. It reuses the decrease frame, with the reason
 * and price rows hidden and the trader combo holding the target tanks. SaveData writes a decrease
 * on this tank and a matching increase on the target, both with kMoveReasonId and trader id 0. The
 * record then follows the source tank's new version.
 */
#include "stock/fra_ConfigStockMigrate.h"

#include "tanks/dm_Tanks.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QTableWidget>

#include <cstdlib>

TfraConfigStockMigrate::TfraConfigStockMigrate(TStockDialogContext &ctx, QWidget *parent)
    : TfraConfigStockDecrease(ctx, QStringLiteral("fraConfigStockMigrate"), parent)
{
    m_form->setRowVisible(cmbSelectAction, false);
    m_form->setRowVisible(ceMoney, false);
    BindProgramText(lbClient, "text", 150);
    grdStock->horizontalHeaderItem(colDecrease)->setText(GetProgramText(117));
    // m_headerTexts starts after the sex column, so colDecrease (2) is index 1; storing 117 there
    // keeps the new header when Translate runs.
    m_headerTexts.at(std::size_t(colDecrease - 1)) = 117;
    Loaded();
}

void TfraConfigStockMigrate::LoadData(const rStockData &rec)
{
    TfraConfigStockDecrease::LoadData(rec);
    m_titleText = 118;
    ceMoney->setValue(0);
    // The base LoadData filled traders; they are replaced by every tank except this one, with the
    // first selected, or none when no other tank exists.
    cmbSelectClient->clear();
    for (const TdmTanks::TItem &tank : m_ctx.tanks.GetTankList(true))
        if (tank.id != rec.TankId)
            cmbSelectClient->addItem(tank.text, tank.id);
    cmbSelectClient->setCurrentIndex(cmbSelectClient->count() > 0 ? 0 : -1);
}

bool TfraConfigStockMigrate::Validate()
{
    // A target tank must be chosen before the count checks run.
    if (chosenId(cmbSelectClient) <= 0) {
        showError(cmbSelectClient, GetProgramText(590));
        return false;
    }
    return TfraConfigStockDecrease::Validate();
}

void TfraConfigStockMigrate::SaveData()
{
    TdmStock &dm = m_ctx.stock;
    const int target = chosenId(cmbSelectClient);
    const int quality = chosenId(cmbSelectGeneration);
    TNewStock source;
    // Both halves in one transaction: the animals are never counted in both tanks, nor lost.
    RunStockWrite(dm, [&] {
        source = dm.NewStock(dm.trStock,
                             m_rec.TankId,
                             etStockDecrease,
                             m_rec.KingdomId,
                             m_rec.FamilyId,
                             m_rec.GenusId,
                             m_rec.SpeciesId,
                             0,
                             kMoveReasonId,
                             chosenDate(),
                             ceMoney->value(),
                             QString(),
                             comment());
        WriteDecreaseDetails(source.EventId, source.StockId, quality);
        const TNewStock arriving = dm.NewStock(dm.trStock,
                                               target,
                                               etStockIncrease,
                                               m_rec.KingdomId,
                                               m_rec.FamilyId,
                                               m_rec.GenusId,
                                               m_rec.SpeciesId,
                                               0,
                                               kMoveReasonId,
                                               chosenDate(),
                                               ceMoney->value(),
                                               QString(),
                                               comment());
        // The arriving side gets one positive detail per sex row, with the counts and sizes of the
        // decrease column.
        for (int row = 0; row < kSexRows; ++row)
            dm.InsertStockDetail(dm.trStock,
                                 arriving.StockId,
                                 target,
                                 arriving.EventId,
                                 row + 1,
                                 cellValue(row, colDecrease),
                                 cellValue(row, colSize),
                                 quality);
    });
    // Only the source tank's record moves to its new version, and the notification names the
    // source event.
    m_rec.PrevStockId = m_rec.StockId;
    m_rec.StockId = source.StockId;
    notifySaved(source.EventId, dpDate->date(), etStockDecrease);
}

QString TfraConfigStockMigrate::sumText(int sum) const
{
    // Unlike a plain decrease, the sentence names no reason, since that row is hidden.
    return FormatProgramText(plants() ? 599 : 598, sum);
}
