/*
 * Keeps the entries of an expenses grid in a vector and shows them as date, title, amount and id
 * columns. Edits made in the grid are written straight back through the data module. Every change
 * that can alter the sum emits totalChanged with the new total: setEntries, appendEntry,
 * updateEntry, removeRowAt, and setData when the amount differs. setKind decides how a typed
 * amount is signed.
 */
#include "fy_ExpensesModel.h"

#include "texts/fy_ProgramTexts.h"

#include <QColor>
#include <QLocale>

#include <cmath>

namespace {
double cents(double amount)
{
    // Rounds to two decimals, so 0.30000000000000004 becomes 0.3.
    return std::round(amount * 100.0) / 100.0;
}
} // namespace

TfyExpensesModel::TfyExpensesModel(TdmMarket &dm, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dm(dm)
{
}

int TfyExpensesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TfyExpensesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QString TfyExpensesModel::amountText(double amount)
{
    // Uses the default QLocale, so the decimal sign follows the user's settings.
    return QLocale().toString(amount, 'f', 2);
}

double TfyExpensesModel::parseAmount(const QString &text)
{
    bool ok = false;
    // The user's notation is tried first; only text it rejects is read in C notation. A failure,
    // or a result that is not finite, gives 0.
    double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

double TfyExpensesModel::bookedAmount(TAccountingState kind, double typed)
{
    // A typed 12.3456 is first rounded to 12.35. asExpenses then books -12.35 and asIncome 12.35,
    // whether or not a minus was typed.
    const double amount = cents(typed);
    switch (kind) {
    case asExpenses:
        return -std::abs(amount);
    case asIncome:
        return std::abs(amount);
    case asAll:
        break;
    }
    return amount;
}

QVariant TfyExpensesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TExpenseEntry &e = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NxColDate:
            return QLocale().toString(e.Created, QLocale::ShortFormat);
        case NxColTitle:
            return e.Title;
        case NxColSum:
            return amountText(e.Amount);
        case NxColSellingId:
            return e.SellingId;
        default:
            return {};
        }
    case Qt::EditRole:
        switch (index.column()) {
        case NxColDate:
            // The editor receives a QDate, while the display text uses the locale's short format.
            return e.Created;
        case NxColTitle:
            return e.Title;
        case NxColSum:
            // The amount is edited as text in the user's notation; setData parses it back with
            // parseAmount.
            return amountText(e.Amount);
        case NxColSellingId:
            return e.SellingId;
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        if (index.column() == NxColDate || index.column() == NxColSum)
            return int(Qt::AlignCenter);
        return {};
    case Qt::ForegroundRole:
        // lround rounds halves away from zero, so -0.5 and below show red while -0.4 does not.
        if (std::lround(e.Amount) < 0)
            return QColor(Qt::red);
        return {};
    case IdRole:
        return e.SellingId;
    case AmountRole:
        return e.Amount;
    default:
        return {};
    }
}

QVariant TfyExpensesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NxColDate:
        return GetProgramText(109);
    case NxColTitle:
        return GetProgramText(1145);
    case NxColSum:
        return GetProgramText(576);
    default:
        return {};
    }
}

Qt::ItemFlags TfyExpensesModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Every column except the id can be edited.
    if (index.isValid() && index.column() != NxColSellingId)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TfyExpensesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // Works on a copy, so a refused edit leaves the row untouched.
    TExpenseEntry e = m_rows[std::size_t(index.row())];
    switch (index.column()) {
    case NxColDate: {
        const QDate date = value.toDate();
        if (!date.isValid())
            return false;
        e.Created = date;
        break;
    }
    case NxColTitle:
        if (value.toString().trimmed().isEmpty())
            return false;
        e.Title = value.toString();
        break;
    case NxColSum:
        if (value.toString().trimmed().isEmpty())
            return false;
        // Text that is not a number comes back from parseAmount as 0 and is booked as 0.
        e.Amount = bookedAmount(m_kind, parseAmount(value.toString()));
        break;
    default:
        return false;
    }
    // If UpdateExpenses throws, the cached row and the sum stay as they were.
    m_dm.UpdateExpenses(e.SellingId, e.Created, e.Title, e.Amount); // the row changes only once stored
    // Compared before the row is overwritten, so a title or date edit emits no totalChanged.
    const bool sumChanged = e.Amount != m_rows[std::size_t(index.row())].Amount;
    m_rows[std::size_t(index.row())] = e;
    // The whole row is reported, because an edit can change more than one column's display.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColCount - 1));
    if (sumChanged)
        emit totalChanged(total());
    return true;
}

void TfyExpensesModel::setEntries(std::vector<TExpenseEntry> entries)
{
    beginResetModel();
    m_rows = std::move(entries);
    endResetModel();
    // Emitted after the reset, so listeners read the sum of the new rows.
    emit totalChanged(total());
}

void TfyExpensesModel::appendEntry(const TExpenseEntry &entry)
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.push_back(entry);
    endInsertRows();
    emit totalChanged(total());
}

void TfyExpensesModel::updateEntry(const TExpenseEntry &entry)
{
    // An id that is not in the grid is ignored and emits nothing.
    const int row = rowOfId(entry.SellingId);
    if (row < 0)
        return;
    m_rows[std::size_t(row)] = entry;
    emit dataChanged(index(row, 0), index(row, ColCount - 1));
    emit totalChanged(total());
}

void TfyExpensesModel::removeRowAt(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    emit totalChanged(total());
}

int TfyExpensesModel::rowOfId(int sellingId) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].SellingId == sellingId)
            return int(i);
    return -1;
}

double TfyExpensesModel::total() const
{
    double sum = 0;
    for (const TExpenseEntry &e : m_rows)
        sum += e.Amount;
    // Rounded once, after summing, so the footer shows cents.
    return cents(sum);
}
