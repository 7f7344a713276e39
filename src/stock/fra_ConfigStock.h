#pragma once

#include "app/fy_FrameBase.h"
#include "events/dm_Event.h"
#include "stock/dm_Stock.h"

#include <functional>
#include <vector>

class QComboBox;
class QCompleter;
class QDateEdit;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStringListModel;
class QTableWidget;
class QToolButton;
class TdmSpecies;
class TdmTanks;
class TfyBiotopTreeView;

/// Told after a stock change was committed: kind 7 the entry was inserted or removed, 3 changed,
/// 2 only show.
using TfyStockNotify = std::function<void(const rStockData &rec, int kind)>;
using TfyStockEventNotify = std::function<void(const rEventData &rec, int kind)>;

/// What the stock frames work with: the data modules, the main window's biotope tree for the
/// species picker, and the callbacks through which the main window learns of a change.
struct TStockDialogContext
{
    TdmStock &stock;
    TdmEvent &events;
    TdmSpecies &species;
    TdmTanks &tanks;
    TfyBiotopTreeView *biotopes = nullptr;
    TfyStockNotify showStock;
    TfyStockEventNotify showEvent;
    /// The species tree must be read again from its root (a species was created).
    std::function<void()> refreshSpecies;
};

/// Runs a stock change in trStock: commits at the end, rolls back and raises again on any error,
/// so that nothing of a failed change (a created species included) remains.
template <typename Write> void RunStockWrite(TdmStock &dm, Write &&write)
{
    try {
        if (!dm.trStock.active())
            dm.trStock.start();
        write();
        if (dm.trStock.active())
            dm.trStock.commit();
    } catch (...) {
        if (dm.trStock.active())
            dm.trStock.rollback();
        throw;
    }
}

/// Base of the frames that change the stock of a tank. Each keeps its own copy of the record it
/// was loaded with.
class TfraConfigStockBase : public TfyFrame
{
    Q_OBJECT

public:
    static constexpr int kMaxComment = 255;
    static constexpr int kSexRows = 4;

    TfraConfigStockBase(TStockDialogContext &ctx, const QString &name, QWidget *parent);

    virtual void LoadData(const rStockData &rec) = 0;
    /// Shows the first input error at its field and answers false.
    virtual bool Validate() = 0;
    /// Writes the change in one transaction, commits and tells the main window.
    virtual void SaveData() = 0;

    const QString &Title() const { return m_title; }
    const rStockData &Record() const { return m_rec; }

protected:
    void showError(QWidget *field, const QString &text);
    QString sexCaption(int sexId) const;
    /// Stock notification (kind 7) with the record, then event notification (kind 3).
    void notifySaved(int eventId, const QDate &created, int eventTypeId);

    TStockDialogContext &m_ctx;
    rStockData m_rec;
    QString m_title;
};

/// Common controls of the increase and decrease frames: species, trader, reason, quality, date,
/// price, the count grid and the comment.
class TfraConfigStockChange : public TfraConfigStockBase
{
    Q_OBJECT

public:
    QLabel *lbSpeciesValue;
    QComboBox *cmbSelectClient;
    QComboBox *cmbSelectAction;
    QComboBox *cmbSelectGeneration;
    QDateEdit *dpDate;
    QDoubleSpinBox *ceMoney;
    QTableWidget *grdStock;
    QLabel *lbSum;
    QPlainTextEdit *memComment;

    QLabel *lbSpecies;
    QLabel *lbClient;
    QLabel *lbAction;
    QLabel *lbGeneration;
    QLabel *lbDate;
    QLabel *lbMoney;
    QLabel *lbComment;

    /// A grid cell as a number; negative input counts as its absolute value.
    int cellValue(int row, int column) const;
    void setCellValue(int row, int column, int value);

protected:
    /// columnHeaders: program texts of the columns after the sex caption; editable says which.
    TfraConfigStockChange(TStockDialogContext &ctx,
                          const QString &name,
                          const std::vector<int> &columnHeaders,
                          const std::vector<bool> &editable,
                          int sumColumn,
                          QWidget *parent);

    void fillCombo(QComboBox *combo, const TStockItemList &items, int selectId);
    void fillClients(int selectId);
    void fillSexRows();
    void setColumnEditable(int column, bool editable);
    bool validateDate();
    bool validateComment();
    int chosenId(QComboBox *combo) const;
    QDateTime chosenDate() const;
    QString comment() const;
    void updateSum();

    QFormLayout *m_form;
    int m_sumColumn;

private:
    void grdStockItemChanged(int row, int column);
    bool m_updating = false;
};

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
};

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
    TStockEventRec m_event;
    std::vector<TStockEventDetailRec> m_details;
};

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
    TStockEventRec m_event;
    std::vector<TStockEventDetailRec> m_details;
};

/// Kind 3: animals or plants go to another tank; both tanks change in one transaction.
class TfraConfigStockMigrate : public TfraConfigStockDecrease
{
    Q_OBJECT

public:
    explicit TfraConfigStockMigrate(TStockDialogContext &ctx, QWidget *parent = nullptr);

    void LoadData(const rStockData &rec) override;
    bool Validate() override;
    void SaveData() override;
};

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
