#pragma once

#include "market/dm_Market.h"
#include "ui/fy_FrameBase.h"

#include <QDate>

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class TfyExpensesModel;

/// The expenses page of the main window: the entries of one kind and period in an editable grid
/// with their sum below it, an input line for new entries, and the entry dialog.
class TfraExpenses : public TfyFrame
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1055;

    /// Starts with income and the given range; the main window then sets the kind it shows.
    TfraExpenses(TdmMarket &dm, const QDate &from, const QDate &to, QWidget *parent = nullptr);
    ~TfraExpenses() override;

    /// Reloads when the kind differs from the current one.
    void SetKind(TAccountingState kind);
    TAccountingState Kind() const { return m_kind; }
    /// Reloads when either date differs; from = ZeroDate() for no lower limit.
    void SetRange(const QDate &from, const QDate &to);
    QDate RangeFrom() const { return m_from; }
    QDate RangeTo() const { return m_to; }
    /// Reads the entries of the kind and range again.
    void Reload();
    /// The sum below the list is worded again with the rest of the frame.
    void Translate(int oldLanguage, int newLanguage) override;

    int RowCount() const;
    int SelectedCount() const;
    /// At least one row selected and no cell being edited.
    bool CanDelete() const;
    /// Exactly one row selected.
    bool CanEdit() const;
    /// The focused (else first selected) row's entry id; 0 when none.
    int SelectedSellingId() const;
    /// The focused (else first selected) row's amount; 0 when none.
    double SelectedAmount() const;
    /// The sum the footer shows.
    double Total() const;

    /// The entry dialog: a new entry (sellingId -1) of kind 0 income or 1 expense, or the entry
    /// of the grid with that id. Afterwards the grid shows the saved entry. Returns the result.
    int ShowExpenseDialog(int sellingId, int kind);
    /// The dialog for the selected row, as expense when its amount is 0 or below.
    int EditSelected();
    /// Asks once, then deletes the selected entries and commits.
    void DeleteEntries();
    /// Selects and focuses the row of the entry; false when it is not in the grid.
    bool SelectEntry(int sellingId);
    /// Adds the input line's entry; false (nothing stored) when title or amount is empty.
    bool AddInputLine();

    /// The context menu of the grid (the main window's expenses menu); not owned.
    void SetContextMenu(QMenu *menu);

    TfyExpensesModel *model() const { return m_model; }
    QTableView *grdExpenses;
    QDateEdit *dteNewDate;
    QLineEdit *edtNewTitle;
    QLineEdit *edtNewAmount;
    QPushButton *btnAddEntry;
    QLabel *lblSum;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void LoadPutOff() override { Reload(); }

private:
    int focusedRow() const; // model row, -1 when none
    void updateFooter();

    TdmMarket &m_dm;
    TfyExpensesModel *m_model;
    QSortFilterProxyModel *m_proxy;
    QMenu *m_contextMenu = nullptr;
    TAccountingState m_kind = asIncome;
    QDate m_from;
    QDate m_to;
};
