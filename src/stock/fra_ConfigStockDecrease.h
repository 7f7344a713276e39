#pragma once

#include "stock/fra_ConfigStock.h"

/// Kind 1: animals or plants leave the tank, of one quality or of all.
class TfraConfigStockDecrease : public TfraConfigStockChange
{
    Q_OBJECT

public:
    enum Column
    {
        colSex,
        colCurrent,
        colDecrease,
        colSize
    };

    explicit TfraConfigStockDecrease(TStockDialogContext &ctx, QWidget *parent = nullptr);

    void LoadData(const rStockData &rec) override;
    bool Validate() override;
    void SaveData() override;

    /// Writes the details of a decrease: with all qualities everything the counted version holds.
    virtual void WriteDecreaseDetails(int eventId, int stockId, int qualityId);

protected:
    TfraConfigStockDecrease(TStockDialogContext &ctx, const QString &name, QWidget *parent);
    /// The version whose counts the grid shows and the checks use.
    virtual int countedVersion() const { return m_rec.StockId; }
    virtual void cmbSelectGenerationChange();
    void loadDecrease(int clientId, int reasonId, int qualityId);
    bool allQualities() const;
    QString sumText(int sum) const override;
};
