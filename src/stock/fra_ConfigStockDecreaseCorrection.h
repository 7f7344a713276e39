/*
 * Declares the frame that corrects a stored decrease from its event and detail records, counting
 * against the version before that decrease.
 */
#pragma once

#include "stock/fra_ConfigStockDecrease.h"

/// Kind 2 on a decrease: changes the last decrease of the entry.
class TfraConfigStockDecreaseCorrection : public TfraConfigStockDecrease
{
    Q_OBJECT

public:
    TfraConfigStockDecreaseCorrection(TStockDialogContext &ctx,
                                      const TStockEventRec &event,
                                      const std::vector<TStockEventDetailRec> &details,
                                      QWidget *parent = nullptr);

    void LoadData(const rStockData &rec) override;
    void SaveData() override;

protected:
    int countedVersion() const override { return m_rec.PrevStockId; }
    void cmbSelectGenerationChange() override;

private:
    // Copies taken at construction; LoadData and cmbSelectGenerationChange read them.
    TStockEventRec m_event;
    std::vector<TStockEventDetailRec> m_details;
};
