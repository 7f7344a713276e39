#pragma once

#include "market/dm_Market.h"

#include <QAbstractTableModel>

#include <vector>

/// The rows of the expenses grid. Date, title and amount can be edited in place: an accepted edit
/// is written through the data module at once; an edit that leaves a cell empty is refused.
class TfyExpensesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NxColDate,
        NxColTitle,
        NxColSum,
        NxColSellingId,
        ColCount
    };
    enum Role
    {
        IdRole = Qt::UserRole + 1,
        AmountRole, // the amount as a number
    };

    explicit TfyExpensesModel(TdmMarket &dm, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    void setEntries(std::vector<TExpenseEntry> entries);
    void appendEntry(const TExpenseEntry &entry);
    /// Rewrites the row that carries the entry's id.
    void updateEntry(const TExpenseEntry &entry);
    void removeRowAt(int row);
    const TExpenseEntry &entryAt(int row) const { return m_rows.at(std::size_t(row)); }
    int rowOfId(int sellingId) const;
    /// The sum of the amount column (the footer).
    double total() const;
    /// The kind of entries shown; an amount typed into a view of one kind keeps that kind.
    void setKind(TAccountingState kind) { m_kind = kind; }
    TAccountingState kind() const { return m_kind; }

    /// An amount as the grid shows it: two decimals in the user's notation.
    static QString amountText(double amount);
    /// An amount typed by the user, in the user's or the C notation; 0 when it is not a number.
    static double parseAmount(const QString &text);
    /// A typed amount as booked in a view of the kind: an expense below 0 and an income above it
    /// whatever sign was typed; with all kinds shown, the sign typed holds. Rounded to cents.
    static double bookedAmount(TAccountingState kind, double typed);

signals:
    /// The sum changed (a row came, went, or its amount changed).
    void totalChanged(double total);

private:
    TdmMarket &m_dm;
    std::vector<TExpenseEntry> m_rows;
    TAccountingState m_kind = asAll;
};
