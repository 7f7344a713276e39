/*
 * Shows search hits in a read-only table with single whole-row selection and hands back the one
 * the user picks. The window keeps only a pointer to the caller's vector. Each row's picture cell
 * stores that row's index into the vector, and SelectedResult maps the selected row back through
 * it. ShowSearchResults creates the window, fills it, runs it modally and copies the chosen hit
 * out while the caller's vector is still alive.
 */
#include "search/frm_SearchResult.h"

#include "core/fy_ProgramMessage.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_ThemeIcon.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {

enum : int
{
    TxtOk = 12,
    TxtAbort = 13,
    TxtResultCaption = 164,
    TxtDate = 630,
    TxtTitle = 631,
    TxtComment = 632,
};

// Holds the row's index into the shown list, kept apart from Qt::UserRole, which holds the image
// index.
constexpr int kResultRole = Qt::UserRole + 1;

// The pictures of the rows by ImageIndex: 0 lexicon and stock entries and the keeper's own event
// types, 1 contact, 2 task, 3 to 9 the program's event types 1 to 7, 10 expense, 11 income.
QIcon ilSearchResult(int index)
{
    static const char *const names[] = {"applications-science",
                                        "x-office-address-book",
                                        "appointment-new",
                                        "list-add",
                                        "list-remove",
                                        "dialog-warning",
                                        "edit-clear",
                                        "view-refresh",
                                        "accessories-calculator",
                                        "document-new",
                                        "go-down",
                                        "go-up"};
    // An index outside the twelve entries, e.g. -1 or 12, falls back to picture 0.
    if (index < 0 || index >= int(std::size(names)))
        index = 0;
    return ThemeIcon(names[index]);
}

} // namespace

TfrmSearchResult::TfrmSearchResult(QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmSearchResult"))
{
    setProperty("helpContext", kHelpContext);
    resize(640, 360);

    FResultGrid = new QTableWidget(0, colCount, this);
    FResultGrid->setObjectName(QStringLiteral("FResultGrid"));
    // Header texts come from program texts; Translate calls wordHeaders again so they follow a
    // language change.
    wordHeaders();
    FResultGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FResultGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FResultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FResultGrid->setShowGrid(false);
    FResultGrid->verticalHeader()->hide();
    // With the date column hidden, these widths add up to 597 pixels of the 640-pixel window; the
    // last column stretches over the rest.
    FResultGrid->setColumnWidth(colPicture, 32);
    FResultGrid->setColumnWidth(colTitle, 200);
    FResultGrid->setColumnWidth(colComment, 365);
    FResultGrid->horizontalHeader()->setStretchLastSection(true);
    // Stays hidden until ShowResults gets a list whose first hit is an event or an expense.
    FResultGrid->setColumnHidden(colDate, true);

    btnOK = new QPushButton(GetProgramText(TxtOk), this);
    BindProgramText(btnOK, "text", TxtOk);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAbort = new QPushButton(GetProgramText(TxtAbort), this);
    BindProgramText(btnAbort, "text", TxtAbort);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnAbort->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FResultGrid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAbort);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &TfrmSearchResult::accept);
    connect(btnAbort, &QPushButton::clicked, this, &TfrmSearchResult::reject);
    // A double-click accepts only when the row maps to a hit, so it never closes with Ok and
    // nothing chosen.
    connect(FResultGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (SelectedResult())
            accept();
    });
}

void TfrmSearchResult::ShowResults(const std::vector<TfySearchResult> &list)
{
    // Only the address is kept, so the caller's vector must stay alive for as long as
    // SelectedResult may be called.
    m_list = &list;
    // Earlier results are dropped before the new row count is set.
    FResultGrid->clearContents();
    FResultGrid->setRowCount(0);
    // The first hit's kind decides the date column for the whole list; an empty list leaves the
    // column as it was.
    if (!list.empty()) {
        const TfySearchKind first = list.front().Kind;
        FResultGrid->setColumnHidden(colDate,
                                     first != TfySearchKind::Event && first != TfySearchKind::Expenses);
    }
    FResultGrid->setRowCount(int(list.size()));
    const QLocale locale;
    for (int row = 0; row < int(list.size()); ++row) {
        const TfySearchResult &r = list[size_t(row)];
        auto *picture = new QTableWidgetItem;
        // SelectedResult reads this list index back from the picture cell.
        picture->setData(kResultRole, row);
        picture->setData(Qt::UserRole, r.ImageIndex);
        picture->setIcon(ilSearchResult(r.ImageIndex));
        FResultGrid->setItem(row, colPicture, picture);
        FResultGrid->setItem(row,
                             colDate,
                             new QTableWidgetItem(r.Date.isValid()
                                                      ? locale.toString(r.Date, QLocale::ShortFormat)
                                                      : QString()));
        FResultGrid->setItem(row, colTitle, new QTableWidgetItem(r.Title));
        FResultGrid->setItem(row, colComment, new QTableWidgetItem(r.Comment));
    }
    // The first row is preselected, so pressing Ok at once picks the first hit.
    if (!list.empty())
        FResultGrid->selectRow(0);
}

const TfySearchResult *TfrmSearchResult::SelectedResult() const
{
    if (!m_list)
        return nullptr;
    // Because whole rows are selected and only one at a time, every item listed here is in the
    // same row, and the first one gives that row.
    const QList<QTableWidgetItem *> selected = FResultGrid->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const QTableWidgetItem *picture = FResultGrid->item(selected.front()->row(), colPicture);
    if (!picture)
        return nullptr;
    const int index = picture->data(kResultRole).toInt();
    // A stored index outside the vector gives null rather than an element past its end.
    if (index < 0 || index >= int(m_list->size()))
        return nullptr;
    return &(*m_list)[size_t(index)];
}

void TfrmSearchResult::wordHeaders()
{
    FResultGrid->setHorizontalHeaderLabels(
        {QString(), GetProgramText(TxtDate), GetProgramText(TxtTitle), GetProgramText(TxtComment)});
}

void TfrmSearchResult::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    wordHeaders();
}

bool ShowSearchResults(const std::vector<TfySearchResult> &list,
                       const QString &text,
                       QWidget *parent,
                       TfySearchResult &chosen)
{
    TfrmSearchResult *window = TfyForm::Create<TfrmSearchResult>(parent);
    // The search text is the argument of the formatted caption.
    BindFormattedProgramText(window, "windowTitle", TxtResultCaption, {text});
    window->ShowResults(list);
    if (window->exec() != mrOk)
        return false;
    const TfySearchResult *result = window->SelectedResult();
    // Ok with no row selected counts as no choice.
    if (!result)
        return false;
    // The hit is copied out, so chosen does not depend on the window or on the pointer into list.
    chosen = *result;
    return true;
}
