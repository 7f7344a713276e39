#pragma once

#include "stock/fra_ConfigStock.h"

class QCompleter;
class QLineEdit;
class QStringListModel;
class QToolButton;

/// Kind 0: new animals or plants of a species, known to the lexicon or created from the typed name.
class TfraConfigStockIncrease : public TfraConfigStockChange
{
    Q_OBJECT

public:
    enum Column
    {
        colSex,
        colCount,
        colSize
    };

    explicit TfraConfigStockIncrease(TStockDialogContext &ctx, QWidget *parent = nullptr);

    void LoadData(const rStockData &rec) override;
    bool Validate() override;
    void SaveData() override;

    QLineEdit *edtSpecies;
    QToolButton *btnOpenSpecies;
    QCompleter *acSpecies;

protected:
    TfraConfigStockIncrease(TStockDialogContext &ctx, const QString &name, QWidget *parent);
    /// Whether some row has a count above 0 (balloon 77 otherwise).
    bool validateCounts();
    void insertDetails(int stockId, int eventId);

private:
    void edtSpeciesTextChanged(const QString &text);
    void btnOpenSpeciesClick();

    struct TChosenSpecies
    {
        int KingdomId = 0;
        int FamilyId = 0;
        int GenusId = 0;
        int SpeciesId = 0;
        QString Latin;
    };

    QStringListModel *m_completions;
    TChosenSpecies m_chosen; // SpeciesId 0: none chosen, the typed name decides
};
