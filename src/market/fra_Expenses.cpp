/*
 * The expenses page shows the entries of one accounting kind and date range in a sortable grid,
 * with a footer holding the total and an input row that books a new entry. Reload fetches entries
 * from the data module into the model, and the proxy sorts them for display. Every selection
 * lookup maps proxy rows back to model rows before reading entries. Adding, editing and deleting
 * change the model directly instead of re-reading the database, and the footer follows the model's
 * totalChanged signal.
 */
#include "fra_Expenses.h"

#include "core/fy_ProgramMessage.h"
#include "market/frm_ConfigExpenses.h"
#include "market/fy_ExpensesModel.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
using Col = TfyExpensesModel::Column;

/// The date column sorts by date, the amount by value, the title by text.
class TExpensesSortModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Each column compares by its real value rather than by its displayed text. Dates compare as
    // QDate from EditRole. Amounts compare as doubles from AmountRole, so 9 sorts before 10, where
    // text would put "10" first. Any other column compares its display text with the locale's
    // collation.
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        switch (left.column()) {
        case Col::NxColDate:
            return left.data(Qt::EditRole).toDate() < right.data(Qt::EditRole).toDate();
        case Col::NxColSum:
            return left.data(TfyExpensesModel::AmountRole).toDouble()
                   < right.data(TfyExpensesModel::AmountRole).toDouble();
        default:
            return QString::localeAwareCompare(left.data().toString(), right.data().toString()) < 0;
        }
    }
};

/// The grid, telling whether a cell is being edited.
class TExpensesGrid : public QTableView
{
public:
    using QTableView::QTableView;
    // CanDelete checks this, so pressing Delete while a cell editor is open does not remove rows.
    bool editing() const { return state() == EditingState; }
};
} // namespace

TfraExpenses::TfraExpenses(TdmMarket &dm, const QDate &from, const QDate &to, QWidget *parent)
    : TfyFrame(parent, QStringLiteral("fraExpenses"))
    , m_dm(dm)
    , m_model(new TfyExpensesModel(dm, this))
    , m_proxy(new TExpensesSortModel(this))
    , m_from(from)
    , m_to(to)
{
    // The model gets its kind before it is attached to the proxy and before the first Reload.
    setProperty("helpContext", kHelpContext);
    m_model->setKind(m_kind);
    m_proxy->setSourceModel(m_model);
    grdExpenses = new TExpensesGrid(this);
    grdExpenses->setObjectName(QStringLiteral("grdExpenses"));
    grdExpenses->setModel(m_proxy);
    grdExpenses->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdExpenses->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdExpenses->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    grdExpenses->setSortingEnabled(true);
    grdExpenses->sortByColumn(-1, Qt::AscendingOrder); // the database's order until a header is clicked
    grdExpenses->verticalHeader()->hide();
    // The id column is hidden, but entries still carry their SellingId, which the selection
    // methods read through entryAt.
    grdExpenses->setColumnHidden(Col::NxColSellingId, true);
    grdExpenses->setColumnWidth(Col::NxColTitle, 337);
    grdExpenses->horizontalHeader()->setSectionResizeMode(Col::NxColTitle, QHeaderView::Stretch);
    grdExpenses->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter turn the Delete key into DeleteEntries.
    grdExpenses->installEventFilter(this);
    connect(grdExpenses, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The menu is not owned and stays null until SetContextMenu runs. Before then,
        // right-clicking does nothing. The position arrives in viewport coordinates, so it is
        // mapped from the viewport.
        if (m_contextMenu)
            m_contextMenu->popup(grdExpenses->viewport()->mapToGlobal(pos));
    });

    dteNewDate = new QDateEdit(QDate::currentDate(), this);
    dteNewDate->setObjectName(QStringLiteral("dteNewDate"));
    dteNewDate->setCalendarPopup(true);
    edtNewTitle = new QLineEdit(this);
    edtNewTitle->setObjectName(QStringLiteral("edtNewTitle"));
    // The title field uses the same length limit as the expense dialog.
    edtNewTitle->setMaxLength(TfrmConfigExpenses::kMaxTitle);
    BindProgramText(edtNewTitle, "placeholderText", 254);
    edtNewAmount = new QLineEdit(this);
    edtNewAmount->setObjectName(QStringLiteral("edtNewAmount"));
    edtNewAmount->setAlignment(Qt::AlignRight);
    BindProgramText(edtNewAmount, "placeholderText", 576);
    btnAddEntry = new QPushButton(this);
    BindProgramText(btnAddEntry, "text", 577);
    btnAddEntry->setObjectName(QStringLiteral("btnAddEntry"));
    // The button and Enter in either text field all add the line; the signals ignore
    // AddInputLine's bool result.
    connect(btnAddEntry, &QPushButton::clicked, this, &TfraExpenses::AddInputLine);
    connect(edtNewAmount, &QLineEdit::returnPressed, this, &TfraExpenses::AddInputLine);
    connect(edtNewTitle, &QLineEdit::returnPressed, this, &TfraExpenses::AddInputLine);

    lblSum = new QLabel(this);
    lblSum->setObjectName(QStringLiteral("lblSum"));
    lblSum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The footer is refreshed whenever the model's total changes, including after a reload, append
    // or removal.
    connect(m_model, &TfyExpensesModel::totalChanged, this, &TfraExpenses::updateFooter);

    auto *input = new QHBoxLayout;
    input->addWidget(dteNewDate);
    input->addWidget(edtNewTitle, 1);
    input->addWidget(edtNewAmount);
    input->addWidget(btnAddEntry);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdExpenses, 1);
    layout->addWidget(lblSum);
    layout->addLayout(input);

    // Fills the grid now, unless PutOffWhileHidden defers loading until the frame is shown.
    Reload();
    Loaded();
}

TfraExpenses::~TfraExpenses() = default;

void TfraExpenses::SetKind(TAccountingState kind)
{
    // Setting the current kind again skips the database query.
    if (kind == m_kind)
        return;
    m_kind = kind;
    Reload();
}

void TfraExpenses::SetRange(const QDate &from, const QDate &to)
{
    // Reloads only when either end of the range actually changes.
    if (from == m_from && to == m_to)
        return;
    m_from = from;
    m_to = to;
    Reload();
}

void TfraExpenses::Reload()
{
    // While the frame is hidden, the load is put off and the model keeps its old entries.
    if (PutOffWhileHidden())
        return;
    m_model->setKind(m_kind);
    m_model->setEntries(m_dm.GetExpenses(m_kind, m_from, m_to));
}

void TfraExpenses::Translate(int oldLanguage, int newLanguage)
{
    TfyFrame::Translate(oldLanguage, newLanguage);
    // The footer label holds translated text, so it is rebuilt for the new language.
    updateFooter();
    // The date field keeps the format of the locale it was made with.
    dteNewDate->setLocale(QLocale());
    dteNewDate->setDisplayFormat(DateFormat());
}

void TfraExpenses::updateFooter()
{
    lblSum->setText(GetProgramText(578) + QStringLiteral(": ")
                    + TfyExpensesModel::amountText(m_model->total()));
}

int TfraExpenses::RowCount() const
{
    return m_model->rowCount();
}

int TfraExpenses::SelectedCount() const
{
    return int(grdExpenses->selectionModel()->selectedRows().size());
}

bool TfraExpenses::CanDelete() const
{
    // The cast relies on the constructor having created grdExpenses as a TExpensesGrid.
    return SelectedCount() > 0 && !static_cast<const TExpensesGrid *>(grdExpenses)->editing();
}

bool TfraExpenses::CanEdit() const
{
    return SelectedCount() == 1;
}

// Prefers the current index, but only if its row is selected. If the user ctrl-clicked away from
// rows 3 and 5 and they stay selected, the first entry of selectedRows is used instead. The result
// is a model row, not a proxy row.
int TfraExpenses::focusedRow() const
{
    QModelIndex current = grdExpenses->selectionModel()->currentIndex();
    if (!current.isValid() || !grdExpenses->selectionModel()->isRowSelected(current.row(), {})) {
        const QModelIndexList selected = grdExpenses->selectionModel()->selectedRows();
        if (selected.isEmpty())
            return -1;
        current = selected.first();
    }
    return m_proxy->mapToSource(current).row();
}

int TfraExpenses::SelectedSellingId() const
{
    const int row = focusedRow();
    // Returns 0 when nothing is selected, and callers treat 0 as no entry.
    return row < 0 ? 0 : m_model->entryAt(row).SellingId;
}

double TfraExpenses::SelectedAmount() const
{
    const int row = focusedRow();
    return row < 0 ? 0 : m_model->entryAt(row).Amount;
}

double TfraExpenses::Total() const
{
    return m_model->total();
}

// A positive id edits the entry already in the model; if that id is not in the grid, the method
// returns mrCancel without opening the dialog. Any other id opens a blank entry with SellingId -1.
// On mrOk, an existing row is updated from the dialog's entry, while a new entry is appended and
// then selected.
int TfraExpenses::ShowExpenseDialog(int sellingId, int kind)
{
    TExpenseEntry entry;
    entry.SellingId = -1;
    if (sellingId > 0) {
        const int row = m_model->rowOfId(sellingId);
        if (row < 0)
            return mrCancel;
        entry = m_model->entryAt(row);
    }
    TfrmConfigExpenses *dialog = TfyForm::Create<TfrmConfigExpenses>(m_dm, window());
    dialog->SetEntry(entry);
    dialog->SetKind(kind);
    const int result = dialog->exec();
    if (result == mrOk) {
        const TExpenseEntry saved = dialog->Entry();
        if (sellingId > 0) {
            m_model->updateEntry(saved);
        } else {
            m_model->appendEntry(saved);
            SelectEntry(saved.SellingId);
        }
    }
    return result;
}

int TfraExpenses::EditSelected()
{
    const int id = SelectedSellingId();
    if (id <= 0)
        return mrCancel;
    // The dialog kind comes from the sign of the amount. For example, 12.5 gives kind 0, while 0
    // or -3 gives kind 1.
    return ShowExpenseDialog(id, SelectedAmount() > 0 ? 0 : 1);
}

void TfraExpenses::DeleteEntries()
{
    if (SelectedCount() == 0)
        return;
    // The confirmation defaults to Cancel, and any answer other than OK leaves the rows untouched.
    if (ShowProgramMessage(GetProgramText(248), mtConfirmation, {mbOK, mbCancel}, mbCancel, 0) != mrOk)
        return;
    std::vector<int> rows;
    for (const QModelIndex &index : grdExpenses->selectionModel()->selectedRows())
        rows.push_back(m_proxy->mapToSource(index).row());
    // Rows are removed from highest to lowest, so each removal leaves the remaining indices valid.
    // For example, rows 2 and 7 are removed as 7 and then 2.
    std::sort(rows.rbegin(), rows.rend());
    std::vector<int> ids;
    for (int row : rows)
        if (m_model->entryAt(row).SellingId > 0)
            ids.push_back(m_model->entryAt(row).SellingId);
    m_dm.DeleteExpenses(ids); // all or nothing: the grid changes only after the commit
    for (int row : rows)
        if (m_model->entryAt(row).SellingId > 0)
            m_model->removeRowAt(row);
}

bool TfraExpenses::SelectEntry(int sellingId)
{
    const int row = m_model->rowOfId(sellingId);
    if (row < 0)
        return false;
    // Column 0 is mapped through the proxy, and the Rows flag selects the whole row while clearing
    // any earlier selection.
    const QModelIndex index = m_proxy->mapFromSource(m_model->index(row, 0));
    grdExpenses->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grdExpenses->scrollTo(index);
    grdExpenses->setFocus();
    return true;
}

bool TfraExpenses::AddInputLine()
{
    const QString title = edtNewTitle->text();
    // A blank title or amount shows a balloon at that field and returns false, keeping the typed
    // text. The title itself is stored untrimmed.
    if (title.trimmed().isEmpty()) {
        TfyBalloon::show(edtNewTitle, GetProgramText(54), GetProgramText(46));
        return false;
    }
    if (edtNewAmount->text().trimmed().isEmpty()) {
        TfyBalloon::show(edtNewAmount, GetProgramText(54), GetProgramText(249));
        return false;
    }
    TExpenseEntry entry;
    entry.Created = dteNewDate->date();
    entry.Title = title;
    // The typed amount is parsed and then converted by bookedAmount for the page's current kind.
    entry.Amount =
        TfyExpensesModel::bookedAmount(m_kind, TfyExpensesModel::parseAmount(edtNewAmount->text()));
    // The data module stores the entry first, and the id it returns becomes the row's SellingId.
    entry.SellingId = m_dm.NewExpenses(entry.Created, entry.Title, entry.Amount);
    m_model->appendEntry(entry);
    edtNewTitle->clear();
    edtNewAmount->clear();
    return true;
}

void TfraExpenses::SetContextMenu(QMenu *menu)
{
    m_contextMenu = menu;
}

bool TfraExpenses::eventFilter(QObject *watched, QEvent *event)
{
    // The Delete key is consumed only when CanDelete allows it; otherwise, for example while a
    // cell is being edited, it passes on to the base filter.
    if (watched == grdExpenses && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete && CanDelete()) {
        DeleteEntries();
        return true;
    }
    return TfyFrame::eventFilter(watched, event);
}
