/*
 * Declares the frame that corrects a stored increase from its event and detail records.
 */
#pragma once

#include "stock/fra_ConfigStockIncrease.h"

/// Kind 2 on an increase: changes the last increase of the entry.
class TfraConfigStockIncreaseCorrection : public TfraConfigStockIncrease
{
    Q_OBJECT

public:
    TfraConfigStockIncreaseCorrection(TStockDialogContext &ctx,
                                      const TStockEventRec &event,
                                      const std::vector<TStockEventDetailRec> &details,
                                      QWidget *parent = nullptr);

    void LoadData(const rStockData &rec) override;
    void SaveData() override;

private:
    // Copies of the corrected event and its details, taken at construction and read by LoadData.
    TStockEventRec m_event;
    std::vector<TStockEventDetailRec> m_details;
};
