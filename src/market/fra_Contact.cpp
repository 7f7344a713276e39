/*
 * Shows the market's contacts either as cards in a list or as a table. Both views sit on one sort
 * proxy and share one selection model, so a selection made in either is the selection of the
 * other. Contacts come from TdmMarket into a TfyContactModel; edits and deletes reach the database
 * first and then change the model row by row instead of reloading it. fieldRect computes a card's
 * layout for each row, and painting, tooltips and the link hit-test all call it, so the three
 * agree on where a field sits. Selection queries always go through grdContact's selection model,
 * even while the cards are shown.
 */
#include "fra_Contact.h"

#include "core/fy_ProgramMessage.h"
#include "market/frm_ConfigContact.h"
#include "market/fy_ContactModel.h"
#include "texts/fy_ProgramTexts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {
using Col = TfyContactModel::Column;

// Card geometry in pixels: the least height, the least width, the inner margin on the left and
// right, and the gap between card columns.
constexpr int kCardHeight = 100;
constexpr int kCardWidth = 740;
constexpr int kMargin = 16;
constexpr int kColumnGap = 8;

/// Where a field sits on a card: its column (0 to 3), its line in that column (0 and 1 under the
/// first caption, 2 under the second) and the caption above it, if any.
struct TCardField
{
    // A TfyContactModel column.
    int column;
    // Which of the four card columns the field sits in.
    int cardColumn;
    int line;
    int caption; // program text; 0 for none
};

const TCardField kCardFields[] = {
    {Col::FCgColFirstName, 0, 0, 1141},
    {Col::FCgColLastName, 0, 1, 0},
    {Col::FCgColFirma, 0, 2, 562},
    {Col::FCgColStreet, 1, 0, 565},
    {Col::FCgColCity, 1, 1, 0},
    {Col::FCgColContry, 1, 2, 568},
    {Col::FCgColTel1, 2, 0, 569},
    {Col::FCgColTel2, 2, 1, 0},
    {Col::FCgColHandy, 2, 2, 570},
    {Col::FCgColEMail, 3, 0, 571},
    {Col::FCgColWWW, 3, 2, 572},
};

/// The designed widths of the card's four columns, the least each gets.
constexpr int kColumnWidths[] = {120, 150, 150, 250};
// Derived from kColumnWidths, so the four card columns and their widths cannot drift apart.
constexpr int kCardColumns = int(std::size(kColumnWidths));

int lineHeight(const QFontMetrics &metrics)
{
    // At least 14 pixels, so a very small font still leaves rows of readable height.
    return std::max(14, metrics.height());
}

int cardHeight(const QFontMetrics &metrics)
{
    // Five lines plus 30 pixels of padding, never below kCardHeight: with 16-pixel lines, 5*16+30
    // = 110, so the card grows from 100 to 110.
    return std::max(kCardHeight, 5 * lineHeight(metrics) + 30);
}

/// Each column gets what its longest text (or caption) needs, at least its designed width; room to
/// spare goes to all columns alike, and a card too narrow for all texts shrinks the widest needs
/// first, so a name is cut only where the card has no room left.
QRect fieldRect(const QRect &card, const QFontMetrics &metrics, const QModelIndex &index, const TCardField &f)
{
    // Measures every field of the row, not only f, because each column's width depends on all of
    // its texts.
    int need[kCardColumns];
    for (int c = 0; c < kCardColumns; ++c)
        need[c] = kColumnWidths[c];
    for (const TCardField &field : kCardFields) {
        const QString value = index.model()->index(index.row(), field.column).data().toString();
        // The extra 2 or 4 pixels give the text a little slack beyond its measured width.
        int width = metrics.horizontalAdvance(value) + 2;
        if (field.caption != 0)
            width = std::max(width, metrics.horizontalAdvance(GetProgramText(field.caption)) + 4);
        need[field.cardColumn] = std::max(need[field.cardColumn], width);
    }
    // The room left inside the card after both margins and the three gaps between four columns: a
    // 740-wide card gives 740-32-24 = 684.
    const int room = card.width() - 2 * kMargin - (kCardColumns - 1) * kColumnGap;
    int total = 0;
    for (const int n : need)
        total += n;
    if (total > room) {
        // Lower a common ceiling until the columns fit: short columns keep their whole width.
        int ceiling = *std::max_element(std::begin(need), std::end(need));
        // Example: needs of 120, 150, 150 and 400 in a room of 684 total 820; the ceiling falls
        // from 400 until 420+c fits, stopping at 264, so only the last column shrinks.
        while (ceiling > 0 && total > room) {
            --ceiling;
            total = 0;
            for (const int n : need)
                total += std::min(n, ceiling);
        }
        for (int &n : need)
            n = std::min(n, ceiling);
    } else {
        // Spare room is shared equally, and the integer division can leave up to three pixels
        // unused: needs summing to 670 in 684 add 3 to each column and leave 2.
        for (int &n : need)
            n += (room - total) / kCardColumns;
    }
    int left = card.left() + kMargin;
    // The columns to the left of this one are laid out first, each with its gap.
    for (int c = 0; c < f.cardColumn; ++c)
        left += need[c] + kColumnGap;
    const int line = lineHeight(metrics);
    const int top = card.top() + 10 + line + (f.line == 2 ? 2 * line + 6 + line : f.line * line);
    return QRect(left, top, need[f.cardColumn], line);
}

/// Draws a contact as a card as wide as the list; the list shows one card per row.
class TCardDelegate : public QStyledItemDelegate
{
public:
    // The list is kept so sizeHint can follow the width of its viewport.
    explicit TCardDelegate(QListView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Saved and restored, so the font and pen changes made here do not leak into the next item
        // painted.
        painter->save();
        // The 2-pixel inset leaves a gap between neighbouring cards; helpEvent and the frame's
        // event filter use the same inset, so their hit-tests match the painting.
        const QRect card = option.rect.adjusted(2, 2, -2, -2);
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(card, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawRect(card);
        const QColor text = option.palette.color(selected ? QPalette::HighlightedText : QPalette::WindowText);
        const QAbstractItemModel *model = index.model();
        const QFontMetrics metrics(option.font);
        for (const TCardField &f : kCardFields) {
            // fieldRect runs once per field, and each run measures all of the row's texts.
            const QRect r = fieldRect(card, metrics, index, f);
            if (f.caption != 0) {
                QFont bold = option.font;
                bold.setBold(true);
                painter->setFont(bold);
                painter->setPen(text);
                // The caption goes in the line just above its field's rectangle.
                painter->drawText(r.translated(0, -r.height()),
                                  Qt::AlignLeft | Qt::AlignVCenter,
                                  GetProgramText(f.caption));
            }
            QFont font = option.font;
            // E-mail and web fields are underlined as links; the frame's event filter opens them
            // when they are clicked.
            font.setUnderline(f.column == Col::FCgColEMail || f.column == Col::FCgColWWW);
            painter->setFont(font);
            painter->setPen(text);
            const QString value = model->index(index.row(), f.column).data().toString();
            painter->drawText(r,
                              Qt::AlignLeft | Qt::AlignVCenter,
                              painter->fontMetrics().elidedText(value, Qt::ElideRight, r.width()));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // The width follows the viewport, less 2, but never drops below kCardWidth, so a narrow
        // list scrolls sideways instead of squeezing the cards.
        return {std::max(kCardWidth, m_view->viewport()->width() - 2), cardHeight(QFontMetrics(option.font))};
    }

    /// The field under the mouse, whole, when the card had to cut it.
    bool helpEvent(QHelpEvent *event,
                   QAbstractItemView *view,
                   const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        // Other help events, and tooltips away from any row, go to the default handling.
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QRect card = option.rect.adjusted(2, 2, -2, -2);
        const QFontMetrics metrics(option.font);
        for (const TCardField &f : kCardFields) {
            const QRect r = fieldRect(card, metrics, index, f);
            if (!r.contains(event->pos()))
                continue;
            const QString value = index.model()->index(index.row(), f.column).data().toString();
            // A tooltip appears only where the text was cut, measured with the same metrics that
            // painting used.
            if (metrics.horizontalAdvance(value) > r.width()) {
                // Always markup, so that a stored "<" shows as itself.
                QToolTip::showText(
                    event->globalPos(),
                    QStringLiteral("<p style='white-space:pre'>%1</p>").arg(value.toHtmlEscaped()),
                    view);
                return true;
            }
        }
        // Returning true after hiding keeps the default handling from showing a tooltip of its
        // own.
        QToolTip::hideText();
        return true;
    }

private:
    QListView *m_view;
};

/// Text columns sort alphabetically without regard to case; the id column as a number.
class TContactSortModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        // Ids compare as numbers, so 10 sorts after 9; other columns compare lowercased under the
        // locale's collation.
        if (left.column() == Col::FCgColId)
            return left.data().toInt() < right.data().toInt();
        return QString::localeAwareCompare(left.data().toString().toLower(),
                                           right.data().toString().toLower())
               < 0;
    }
};
} // namespace

std::function<void(const QUrl &)> &TfraContact::UrlOpener()
{
    // A single replaceable opener: by default it hands the URL to the desktop, and assigning to
    // the returned reference changes what every OpenLink call does.
    static std::function<void(const QUrl &)> opener = [](const QUrl &url) {
        QDesktopServices::openUrl(url);
    };
    return opener;
}

TfraContact::TfraContact(TdmMarket &dm, QWidget *parent)
    : TfyFrame(parent, QStringLiteral("fraContact"))
    , m_dm(dm)
    , m_model(new TfyContactModel(this))
    , m_proxy(new TContactSortModel(this))
    , m_stack(new QStackedWidget(this))
{
    setProperty("helpContext", kHelpContext);
    // The model is owned by the frame and seen by both views only through this proxy, so view rows
    // must be mapped with mapToSource before calling the model.
    m_proxy->setSourceModel(m_model);

    grdContact = new QTableView(m_stack);
    grdContact->setObjectName(QStringLiteral("grdContact"));
    grdContact->setModel(m_proxy);
    grdContact->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdContact->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdContact->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContact->setSortingEnabled(true);
    grdContact->sortByColumn(-1, Qt::AscendingOrder); // the database's order until a header is clicked
    grdContact->horizontalHeader()->setStretchLastSection(true);
    grdContact->verticalHeader()->hide();
    grdContact->setMouseTracking(true);
    // The id column stays hidden in every style, because SetView's loop shows only the columns it
    // names.
    grdContact->setColumnHidden(Col::FCgColId, true);
    // One width for each model column before FCgColId, in column order; a column added before the
    // id needs its own entry here.
    const int widths[] = {120, 120, 120, 150, 150, 150, 150, 150, 150, 200, 250};
    for (int c = 0; c < Col::FCgColId; ++c)
        grdContact->setColumnWidth(c, widths[c]);

    lvContactCards = new QListView(m_stack);
    lvContactCards->setObjectName(QStringLiteral("lvContactCards"));
    lvContactCards->setModel(m_proxy);
    // Both views share the table's selection model, so the selection and the current row carry
    // over when SetView switches, and the selection queries work from either view.
    lvContactCards->setSelectionModel(grdContact->selectionModel());
    lvContactCards->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvContactCards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the list take one item's size for every row, which holds because every card has the
    // same height.
    lvContactCards->setUniformItemSizes(true);
    lvContactCards->setResizeMode(QListView::Adjust); // the cards follow the list's width
    lvContactCards->setItemDelegate(new TCardDelegate(lvContactCards));
    lvContactCards->setMouseTracking(true);

    // The card list is added first, but SetView decides which page is shown.
    m_stack->addWidget(lvContactCards);
    m_stack->addWidget(grdContact);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    for (QAbstractItemView *view :
         {static_cast<QAbstractItemView *>(grdContact), static_cast<QAbstractItemView *>(lvContactCards)}) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // Filters on the views catch the Delete key, and filters on their viewports catch the
        // mouse moves and releases used for card links.
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        connect(view, &QAbstractItemView::doubleClicked, this, &TfraContact::gridDoubleClicked);
        connect(view, &QWidget::customContextMenuRequested, this, &TfraContact::showContextMenu);
    }
    connect(grdContact, &QAbstractItemView::clicked, this, &TfraContact::gridClicked);
    // Hovering a table cell with link data shows a hand cursor; the entered signal needs the mouse
    // tracking set above.
    connect(grdContact, &QAbstractItemView::entered, this, [this](const QModelIndex &index) {
        const bool link = !index.data(TfyContactModel::LinkRole).toString().isEmpty();
        grdContact->viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });

    SetView(0);
    LoadContacts();
    Loaded();
}

TfraContact::~TfraContact() = default;

void TfraContact::LoadContacts()
{
    // When PutOffWhileHidden reports true, the model is left as it is.
    if (PutOffWhileHidden())
        return;
    m_model->setContacts(m_dm.GetContacts());
}

void TfraContact::RefreshContacts()
{
    // Cleared first, so a load that is put off leaves an empty list rather than stale rows.
    m_model->clear();
    LoadContacts();
}

void TfraContact::SetView(int style)
{
    // Only 0 (cards) and 1 or 2 (table) are valid; asking for the current style again does nothing
    // and leaves the columns as they are.
    if (style == m_view || style < 0 || style > 2)
        return;
    m_view = style;
    if (style == 0) {
        m_stack->setCurrentWidget(lvContactCards);
        return;
    }
    // The name and firm columns always show; style 1 adds FCgColTel1 and FCgColHandy, and style 2
    // adds FCgColEMail and FCgColWWW.
    for (int c = 0; c < Col::ColCount; ++c) {
        bool shown = c == Col::FCgColFirstName || c == Col::FCgColLastName || c == Col::FCgColFirma;
        if (style == 1)
            shown = shown || c == Col::FCgColTel1 || c == Col::FCgColHandy;
        else
            shown = shown || c == Col::FCgColEMail || c == Col::FCgColWWW;
        grdContact->setColumnHidden(c, !shown);
    }
    m_stack->setCurrentWidget(grdContact);
}

bool TfraContact::CanEdit(bool isNew) const
{
    // A new contact needs no selection, while editing needs exactly one selected row.
    return isNew || SelectedCount() == 1;
}

bool TfraContact::CanDelete() const
{
    return SelectedCount() > 0;
}

int TfraContact::RowCount() const
{
    return m_model->rowCount();
}

int TfraContact::SelectedCount() const
{
    // Counted on the shared selection model, so the count is right whichever view is shown.
    return int(grdContact->selectionModel()->selectedRows().size());
}

std::vector<int> TfraContact::SelectedIds() const
{
    // Rows are mapped to source rows and sorted, so the ids come in the model's order, not in
    // display order or in the order they were selected.
    std::vector<int> rows;
    for (const QModelIndex &index : grdContact->selectionModel()->selectedRows())
        rows.push_back(m_proxy->mapToSource(index).row());
    std::sort(rows.begin(), rows.end());
    std::vector<int> ids;
    for (int row : rows)
        ids.push_back(m_model->contactAt(row).ClientId);
    return ids;
}

int TfraContact::focusedRow() const
{
    // Prefers the current row when it is also selected; otherwise it takes the first row the
    // selection model reports, and -1 when nothing is selected.
    QModelIndex current = grdContact->selectionModel()->currentIndex();
    if (!current.isValid() || !grdContact->selectionModel()->isRowSelected(current.row(), {})) {
        const QModelIndexList selected = grdContact->selectionModel()->selectedRows();
        if (selected.isEmpty())
            return -1;
        current = selected.first();
    }
    return m_proxy->mapToSource(current).row();
}

int TfraContact::EditContact(bool isNew)
{
    int clientId = -1;
    if (!isNew) {
        const int row = focusedRow();
        // With nothing selected, the result is mrCancel, as if the dialog had been cancelled.
        if (row < 0)
            return mrCancel;
        clientId = m_model->contactAt(row).ClientId;
    }
    TfrmConfigContact *dialog = TfyForm::Create<TfrmConfigContact>(m_dm, window());
    dialog->SetContact(clientId);
    const int result = dialog->exec();
    // On mrOk the model is changed from dialog->Contact() without reloading; a new contact is
    // appended and then selected by its ClientId.
    if (result == mrOk) {
        const TContact saved = dialog->Contact();
        if (isNew) {
            m_model->appendContact(saved);
            SelectContact(saved.ClientId);
        } else {
            m_model->updateContact(saved);
        }
    }
    return result;
}

void TfraContact::DeleteContacts()
{
    if (SelectedCount() == 0)
        return;
    // The confirmation defaults to abort, and any answer but OK leaves every contact untouched.
    if (ShowProgramMessage(GetProgramText(161), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0) != mrOk)
        return;
    std::vector<int> rows;
    for (const QModelIndex &index : grdContact->selectionModel()->selectedRows())
        rows.push_back(m_proxy->mapToSource(index).row());
    // Rows are removed highest first, so each removal does not shift the rows still to be removed.
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows) {
        const TContact contact = m_model->contactAt(row);
        // Ids of 0 and below are skipped; kNoContactId is 0.
        if (contact.ClientId <= 0)
            continue;
        try {
            m_dm.DeleteContact(contact.ClientId);
        } catch (const std::exception &e) {
            // A recognised refusal stops the loop after a message, and contacts deleted before it
            // stay deleted, because each DeleteContact commits on its own; any other error is
            // rethrown.
            const int text = TdmMarket::ContactErrorTextId(e);
            if (text == 0)
                throw;
            ShowProgramMessage(FormatProgramText(text, TfyContactModel::contactName(contact)),
                               mtError,
                               {mbOK},
                               NotInList,
                               0);
            return;
        }
        // The model row goes only after the database delete has succeeded.
        m_model->removeRowAt(row);
    }
}

bool TfraContact::SelectContact(int clientId)
{
    const int row = m_model->rowOfId(clientId);
    if (row < 0)
        return false;
    // Mapped through the proxy, so the right row is selected under the current sort.
    const QModelIndex index = m_proxy->mapFromSource(m_model->index(row, 0));
    grdContact->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Scrolls and focuses whichever view is shown; the selection itself is shared by both.
    QAbstractItemView *view = m_view == 0 ? static_cast<QAbstractItemView *>(lvContactCards) : grdContact;
    view->scrollTo(index);
    view->setFocus();
    return true;
}

void TfraContact::PrintContacts(QPagedPaintDevice &device)
{
    // Prints one line per contact in the proxy's current order, so the printout follows the
    // table's sort.
    const int rows = m_proxy->rowCount();
    if (rows == 0)
        return;
    QPainter painter(&device);
    // The -1 keeps the right and bottom edges inside the page.
    const QRect page = painter.viewport().adjusted(0, 0, -1, -1);
    const int line = painter.fontMetrics().height() + 2;
    const int columns[] = {Col::FCgColFirstName,
                           Col::FCgColLastName,
                           Col::FCgColFirma,
                           Col::FCgColStreet,
                           Col::FCgColCity,
                           Col::FCgColContry,
                           Col::FCgColTel1,
                           Col::FCgColHandy,
                           Col::FCgColEMail,
                           Col::FCgColWWW};
    const int count = int(std::size(columns));
    // Ten slots of equal width; the integer division may leave a few pixels at the right, and each
    // cell is 4 pixels narrower than its slot to leave a gap.
    const int width = page.width() / count;
    int y = page.top();
    for (int row = 0; row < rows; ++row) {
        // A new page starts when the next line would cross the bottom edge.
        if (y + line > page.bottom()) {
            device.newPage();
            y = page.top();
        }
        for (int i = 0; i < count; ++i) {
            const QString text = m_proxy->index(row, columns[i]).data().toString();
            const QRect cell(page.left() + i * width, y, width - 4, line);
            painter.drawText(cell,
                             Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, cell.width()));
        }
        y += line;
    }
}

void TfraContact::SetContextMenu(QMenu *menu)
{
    m_contextMenu = menu;
}

void TfraContact::showContextMenu(const QPoint &pos)
{
    // With no menu set, a right click does nothing.
    if (!m_contextMenu)
        return;
    // The sender tells which view asked, since pos is given in that view's viewport coordinates.
    auto *view = qobject_cast<QAbstractItemView *>(sender());
    if (view)
        m_contextMenu->popup(view->viewport()->mapToGlobal(pos));
}

void TfraContact::gridDoubleClicked(const QModelIndex &)
{
    // A double click edits the one selected contact, creates a contact when none is selected, and
    // does nothing when several are selected.
    const int selected = SelectedCount();
    if (selected == 1)
        EditContact(false);
    else if (selected == 0)
        EditContact(true);
}

void TfraContact::OpenLink(const QString &text, bool email)
{
    // Blank links are ignored without any message.
    if (text.trimmed().isEmpty())
        return;
    const QUrl url = ContactLinkUrl(text, email);
    // A text that gives no valid URL is reported by showing the text itself.
    if (!url.isValid()) {
        ShowProgramMessage(FormatProgramText(310, text), mtError, {mbOK}, NotInList, 0);
        return;
    }
    UrlOpener()(url);
}

void TfraContact::gridClicked(const QModelIndex &index)
{
    // Only single clicks on the e-mail and web columns open anything, and the link is taken from
    // LinkRole rather than the display text.
    if (index.column() == Col::FCgColEMail || index.column() == Col::FCgColWWW)
        OpenLink(index.data(TfyContactModel::LinkRole).toString(), index.column() == Col::FCgColEMail);
}

bool TfraContact::eventFilter(QObject *watched, QEvent *event)
{
    // Delete is caught on key release in any filtered view or viewport and is only signalled,
    // consuming the event; nothing is deleted here.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        emit DeleteKeyPressed();
        return true;
    }
    // Repeats the delegate's geometry for hit-testing: the same 2-pixel inset and fieldRect, with
    // the list's font in place of the painting option's font.
    if (watched == lvContactCards->viewport()
        && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove)) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QModelIndex index = lvContactCards->indexAt(pos);
        int linkColumn = -1;
        if (index.isValid()) {
            const QRect card = lvContactCards->visualRect(index).adjusted(2, 2, -2, -2);
            const QFontMetrics metrics(lvContactCards->font());
            // A field counts as a link only where it holds non-blank text; the e-mail and web
            // fields never overlap, so at most one matches.
            for (const TCardField &f : kCardFields)
                if ((f.column == Col::FCgColEMail || f.column == Col::FCgColWWW)
                    && fieldRect(card, metrics, index, f).contains(pos)
                    && !m_proxy->index(index.row(), f.column).data().toString().trimmed().isEmpty())
                    linkColumn = f.column;
        }
        if (event->type() == QEvent::MouseMove) {
            lvContactCards->viewport()->setCursor(linkColumn >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        } else if (linkColumn >= 0 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            OpenLink(m_proxy->index(index.row(), linkColumn).data().toString(),
                     linkColumn == Col::FCgColEMail);
        }
    }
    // Mouse events go on to the base filter after the link handling, so the list's own clicks and
    // selection still work.
    return TfyFrame::eventFilter(watched, event);
}
