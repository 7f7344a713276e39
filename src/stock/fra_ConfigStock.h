#pragma once

#include "events/dm_Event.h"
#include "stock/dm_Stock.h"
#include "ui/fy_FrameBase.h"

#include <functional>
#include <vector>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QPlainTextEdit;
class QTableWidget;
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

    /// The window's title in the language shown.
    QString Title() const;
    const rStockData &Record() const { return m_rec; }

protected:
    static QLabel *newLabel(QWidget *parent, const QString &text, const QString &name, QWidget *buddy);
    /// The grid of the four sexes with the columns' headers.
    static QTableWidget *newSexGrid(QWidget *parent, const QString &name, const QStringList &headers);
    void showError(QWidget *field, const QString &text);
    QString sexCaption(int sexId) const;
    /// Stock notification (kind 7) with the record, then event notification (kind 3).
    void notifySaved(int eventId, const QDate &created, int eventTypeId);

    TStockDialogContext &m_ctx;
    rStockData m_rec;
    int m_titleText = 0;            // program text of the title
    bool m_titleCorrection = false; // the title says that the change corrects an earlier one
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
    /// The sentence under the grid that says what OK does with the sum.
    virtual QString sumText(int sum) const;
    bool plants() const;
    /// A correction's common part: the event's trader, reason, date, price and comment written
    /// anew and its details removed, for the frame to write again.
    void rewriteEventHead(int eventId);

    void Translate(int oldLanguage, int newLanguage) override;

    QFormLayout *m_form;
    int m_sumColumn;
    std::vector<int> m_headerTexts; // program texts of the grid's columns after the sex caption

private:
    void grdStockItemChanged(int row, int column);
    bool m_updating = false;
};
