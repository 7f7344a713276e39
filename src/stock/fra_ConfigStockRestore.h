#pragma once

#include "stock/fra_ConfigStock.h"

class QLabel;
class QTableWidget;

/// Kind 4: undoes the last change of an entry by removing its current version.
class TfraConfigStockRestore : public TfraConfigStockBase
{
    Q_OBJECT

public:
    explicit TfraConfigStockRestore(TStockDialogContext &ctx, QWidget *parent = nullptr);

    void LoadData(const rStockData &rec) override;
    bool Validate() override;
    void SaveData() override;

    QLabel *lbSpeciesValue;
    QTableWidget *grdCurrent;
    QTableWidget *grdPrevious;

private:
    void fillGrid(QTableWidget *grid, int stockId, const QString &header);
};
