#pragma once

#include "stock/fra_ConfigStockDecrease.h"

/// Kind 3: animals or plants go to another tank; both tanks change in one transaction.
class TfraConfigStockMigrate : public TfraConfigStockDecrease
{
    Q_OBJECT

public:
    explicit TfraConfigStockMigrate(TStockDialogContext &ctx, QWidget *parent = nullptr);

    void LoadData(const rStockData &rec) override;
    bool Validate() override;
    void SaveData() override;

protected:
    QString sumText(int sum) const override;
};
