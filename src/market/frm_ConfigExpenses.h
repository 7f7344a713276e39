#pragma once

#include "db/fy_RowStamp.h"
#include "market/dm_Market.h"
#include "ui/fy_FormBase.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// The dialog of one entry of the book: income (kind 0) or expense (kind 1), new (id -1) or
/// changed. The user types the amount without sign; an expense is stored negative.
class TfrmConfigExpenses : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1056;
    static constexpr int kMaxTitle = 255;

    explicit TfrmConfigExpenses(TdmMarket &dm, QWidget *parent = nullptr);

    /// A SellingId of -1 (or 0) starts a new entry dated today; otherwise the fields show the
    /// entry's date, title and amount without sign.
    void SetEntry(const TExpenseEntry &entry);
    /// 0 income, 1 expense.
    void SetKind(int kind);
    int Kind() const { return m_kind; }
    /// The entry as OK stored it (its new id for a new entry, the signed amount).
    const TExpenseEntry &Entry() const { return m_entry; }
    bool IsNew() const { return m_entry.SellingId <= 0; }

    QDateEdit *dpDate;
    QPlainTextEdit *memTitle;
    QLineEdit *edtAmount;
    QPushButton *btnOk;
    QPushButton *btnAbort;
    QPushButton *btnHelp;

public slots:
    void accept() override;

private:
    TdmMarket &m_dm;
    TExpenseEntry m_entry;
    TfyRowStamp m_stamp; // the stored row the fields started from
    int m_kind = 0;
};
