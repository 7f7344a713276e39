/*
 * Lets the user take animals or plants out of a tank, either of one quality or of every quality at
 * once. loadDecrease fills the pickers and then calls cmbSelectGenerationChange, which reads the
 * counts of countedVersion() into the grid; the quality combo calls it again on each change.
 * Validate compares the requested decrease with those counts. SaveData creates a new stock version
 * with its event in one transaction and writes negative details through WriteDecreaseDetails,
 * which subclasses reuse.
 */
#include "stock/fra_ConfigStockDecrease.h"

#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>
#include <cstdlib>

// Delegates to the named constructor and only then calls Loaded(); the named constructor leaves
// Loaded() out so that subclasses can finish their own setup first.
TfraConfigStockDecrease::TfraConfigStockDecrease(TStockDialogContext &ctx, QWidget *parent)
    : TfraConfigStockDecrease(ctx, QStringLiteral("fraConfigStockDecrease"), parent)
{
    Loaded();
}

TfraConfigStockDecrease::TfraConfigStockDecrease(TStockDialogContext &ctx,
                                                 const QString &name,
                                                 QWidget *parent)
    : TfraConfigStockChange(ctx, name, {116, 69, 63}, {false, true, true}, colDecrease, parent)
{
    BindProgramText(lbClient, "text", 72);
    connect(cmbSelectGeneration, &QComboBox::currentIndexChanged, this, [this] {
        cmbSelectGenerationChange();
    });
}

bool TfraConfigStockDecrease::allQualities() const
{
    return chosenId(cmbSelectGeneration) == kAllQualities;
}

void TfraConfigStockDecrease::loadDecrease(int clientId, int reasonId, int qualityId)
{
    lbSpeciesValue->setText(m_rec.Latin);
    fillClients(clientId);
    TStockItemList qualities = m_ctx.stock.GetStockQualityList(countedVersion(), m_rec.TankId);
    // The entry for all qualities is offered only when the tank holds more than one quality, since
    // with a single one it would mean the same.
    if (qualities.size() > 1)
        qualities.insert(qualities.begin(), {GetProgramText(79), kAllQualities, 79});
    fillCombo(cmbSelectGeneration, qualities, qualityId);
    fillCombo(cmbSelectAction, m_ctx.stock.GetChangeTypeList(1), reasonId);
    fillSexRows();
    // Called explicitly once the sex rows exist, so the grid shows the counts of whichever quality
    // fillCombo selected.
    cmbSelectGenerationChange();
}

void TfraConfigStockDecrease::LoadData(const rStockData &rec)
{
    m_rec = rec;
    m_titleText = 74;
    dpDate->setDate(QDate::currentDate());
    loadDecrease(0, -1, -1);
}

void TfraConfigStockDecrease::cmbSelectGenerationChange()
{
    const bool all = allQualities();
    // Both columns are zeroed first because the loop below may add to the current cell, and sexes
    // without counts must show 0.
    for (int row = 0; row < kSexRows; ++row) {
        setCellValue(row, colCurrent, 0);
        setCellValue(row, colDecrease, 0);
    }
    // The decrease column starts at the full held count, so by default everything is removed. With
    // all qualities the counts arrive one per sex and quality and are summed per sex: 3 of one
    // quality and 2 of another give 5 in both columns. The column is then locked, since such a
    // decrease always takes everything.
    for (const TStockCount &c :
         m_ctx.stock.GetStockCounts(m_rec.TankId, countedVersion(), chosenId(cmbSelectGeneration))) {
        // Sex ids 1 to kSexRows map to grid rows 0 to kSexRows-1; other ids are skipped.
        const int row = c.SexId - 1;
        if (row < 0 || row >= kSexRows)
            continue;
        const int current = all ? cellValue(row, colCurrent) + c.Count : c.Count;
        setCellValue(row, colCurrent, current);
        setCellValue(row, colDecrease, current);
    }
    setColumnEditable(colDecrease, !all);
    updateSum();
}

bool TfraConfigStockDecrease::Validate()
{
    if (!validateDate())
        return false;
    // Per-row checks run only for a single quality, because with all qualities the locked column
    // equals what is held. Example: 2 held and 3 wanted gives message 76 with the held count; a
    // wanted count above 0 for a sex with no count gives 78.
    if (!allQualities()) {
        const int quality = chosenId(cmbSelectGeneration);
        const QString qualityCaption = cmbSelectGeneration->currentText();
        const std::vector<TStockCount> counts =
            m_ctx.stock.GetStockCounts(m_rec.TankId, countedVersion(), quality);
        for (int row = 0; row < kSexRows; ++row) {
            const int wanted = cellValue(row, colDecrease);
            const auto held = std::find_if(counts.begin(), counts.end(), [row](const TStockCount &c) {
                return c.SexId == row + 1;
            });
            if (held != counts.end() && held->Count < wanted) {
                showError(grdStock, FormatProgramText(76, held->Count, qualityCaption, sexCaption(row + 1)));
                return false;
            }
            if (held == counts.end() && wanted > 0) {
                showError(grdStock, FormatProgramText(78, qualityCaption, sexCaption(row + 1)));
                return false;
            }
        }
    }
    // At least one sex must lose something, otherwise the change would write nothing.
    bool any = false;
    for (int row = 0; row < kSexRows; ++row)
        any = any || cellValue(row, colDecrease) > 0;
    if (!any) {
        showError(grdStock, GetProgramText(77));
        return false;
    }
    return validateComment();
}

void TfraConfigStockDecrease::WriteDecreaseDetails(int eventId, int stockId, int qualityId)
{
    TdmStock &dm = m_ctx.stock;
    // With all qualities the details come straight from the held counts, one per sex and quality,
    // each removing the whole count; only the size is taken from the grid row of that sex.
    if (qualityId == kAllQualities) {
        for (const TStockCount &c : dm.GetStockCounts(m_rec.TankId, countedVersion(), kAllQualities))
            dm.InsertStockDetail(dm.trStock,
                                 stockId,
                                 m_rec.TankId,
                                 eventId,
                                 c.SexId,
                                 -c.Count,
                                 cellValue(c.SexId - 1, colSize),
                                 c.QualityId);
        return;
    }
    // One detail per sex row, rows of 0 included; counts are stored negated so that a decrease
    // subtracts.
    for (int row = 0; row < kSexRows; ++row)
        dm.InsertStockDetail(dm.trStock,
                             stockId,
                             m_rec.TankId,
                             eventId,
                             row + 1,
                             -cellValue(row, colDecrease),
                             cellValue(row, colSize),
                             qualityId);
}

void TfraConfigStockDecrease::SaveData()
{
    TdmStock &dm = m_ctx.stock;
    // Declared outside the lambda so that its ids can still be used after the commit.
    TNewStock made;
    RunStockWrite(dm, [&] {
        made = dm.NewStock(dm.trStock,
                           m_rec.TankId,
                           etStockDecrease,
                           m_rec.KingdomId,
                           m_rec.FamilyId,
                           m_rec.GenusId,
                           m_rec.SpeciesId,
                           chosenId(cmbSelectClient),
                           chosenId(cmbSelectAction),
                           chosenDate(),
                           ceMoney->value(),
                           QString(),
                           comment());
        WriteDecreaseDetails(made.EventId, made.StockId, chosenId(cmbSelectGeneration));
    });
    // Reached only if RunStockWrite did not throw; the record then moves to the new version and
    // remembers the one it replaced.
    m_rec.PrevStockId = m_rec.StockId;
    m_rec.StockId = made.StockId;
    notifySaved(made.EventId, dpDate->date(), etStockDecrease);
}

QString TfraConfigStockDecrease::sumText(int sum) const
{
    // The text is chosen by plants() and filled with the sum and the chosen reason's caption.
    return FormatProgramText(plants() ? 597 : 596, sum, cmbSelectAction->currentText());
}
