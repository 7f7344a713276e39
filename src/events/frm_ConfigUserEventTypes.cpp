/*
 * Lists the keeper's own event types in a read-only grid with their symbol, title and comment.
 * New, change and delete run through actions that a toolbar and a context menu share. New and
 * change open TfrmConfigUserEventType, while delete calls TdmEvent directly, and after each
 * successful command the list is read again and the touched type selected. The writes stay in
 * trEventType until accept commits them; CanClose and the destructor roll them back when the
 * dialog ends without Ok.
 */
#include "frm_ConfigUserEventTypes.h"

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_DbError.h"
#include "events/frm_ConfigUserEventType.h"
#include "events/fy_EventTreeView.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_GridLook.h"
#include "ui/fy_ThemeIcon.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
} // namespace

TfrmConfigUserEventTypes::TfrmConfigUserEventTypes(TdmEvent &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmConfigUserEventTypes"))
    , m_dm(dm)
{
    BindProgramText(this, "windowTitle", 505);
    setProperty("helpContext", kHelpContext);
    resize(520, 360);

    // The header texts are plain strings set by wordHeaders, so Translate must set them again.
    m_model = new QStandardItemModel(0, colCount, this);
    wordHeaders();
    EventTypeGrid = new QTableView(this);
    EventTypeGrid->setObjectName(QStringLiteral("EventTypeGrid"));
    EventTypeGrid->setModel(m_model);
    // The grid selects one whole row at a time and allows no in-place editing, because the
    // commands act on SelectedRow.
    EventTypeGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    EventTypeGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    EventTypeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EventTypeGrid->verticalHeader()->hide();
    EventTypeGrid->horizontalHeader()->setSectionResizeMode(colIcon, QHeaderView::ResizeToContents);
    EventTypeGrid->horizontalHeader()->resizeSection(colName, 180);
    EventTypeGrid->horizontalHeader()->setStretchLastSection(true);
    KeepTextColourInSelection(EventTypeGrid);

    aNewEvent = new QAction(ThemeIcon("list-add"), GetProgramText(410), this);

    BindProgramText(aNewEvent, "text", 410);
    aNewEvent->setObjectName(QStringLiteral("aNewEvent"));
    aUpdateEvent = new QAction(ThemeIcon("document-properties"), GetProgramText(411), this);
    BindProgramText(aUpdateEvent, "text", 411);
    aUpdateEvent->setObjectName(QStringLiteral("aUpdateEvent"));
    aDeleteEvent = new QAction(ThemeIcon("edit-delete"), GetProgramText(412), this);
    BindProgramText(aDeleteEvent, "text", 412);
    aDeleteEvent->setObjectName(QStringLiteral("aDeleteEvent"));
    connect(aNewEvent, &QAction::triggered, this, &TfrmConfigUserEventTypes::NewType);
    connect(aUpdateEvent, &QAction::triggered, this, &TfrmConfigUserEventTypes::ChangeType);
    connect(aDeleteEvent, &QAction::triggered, this, &TfrmConfigUserEventTypes::DeleteType);
    connect(EventTypeGrid, &QTableView::doubleClicked, this, &TfrmConfigUserEventTypes::ChangeType);

    barEventTypes = new QToolBar(this);
    barEventTypes->setObjectName(QStringLiteral("barEventTypes"));
    barEventTypes->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    barEventTypes->addAction(aNewEvent);
    barEventTypes->addSeparator();
    barEventTypes->addAction(aUpdateEvent);
    barEventTypes->addSeparator();
    barEventTypes->addAction(aDeleteEvent);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmEventTypes"));
    menu->addAction(aNewEvent);
    menu->addAction(aUpdateEvent);
    menu->addSeparator();
    menu->addAction(aDeleteEvent);
    EventTypeGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid reports the click in viewport coordinates, so the menu opens at that point mapped
    // to the screen.
    connect(EventTypeGrid, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint &pos) {
        menu->popup(EventTypeGrid->viewport()->mapToGlobal(pos));
    });

    QDialogButtonBox *buttons = AddDialogButtons(this, btnOk, btnAbort, &btnHelp, kHelpContext);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(barEventTypes);
    layout->addWidget(EventTypeGrid, 1);
    layout->addWidget(buttons);

    // reload(0) selects the first type, or none on an empty list, and sets the commands; the visit
    // starts unmodified.
    reload(0);
    m_modified = false;
}

TfrmConfigUserEventTypes::~TfrmConfigUserEventTypes()
{
    // A window that goes without Ok or Abort (the program ends) leaves nothing half-written.
    if (!m_accepted && m_dm.trEventType.active())
        m_dm.trEventType.rollback();
}

void TfrmConfigUserEventTypes::reload(int selectTypeId)
{
    // m_types and the model rows keep the same order, so a grid row is an index into m_types.
    m_types = m_dm.GetUserEventTypes();
    const QList<QIcon> images = TfyEventTreeView::EventImages();
    m_model->removeRows(0, m_model->rowCount());
    // When no type has selectTypeId, the first row stays selected, or none on an empty list.
    int select = m_types.empty() ? -1 : 0;
    for (int row = 0; row < int(m_types.size()); ++row) {
        const TEventTypeRec &type = m_types[std::size_t(row)];
        auto *icon = new QStandardItem;
        // An image index outside the symbol list leaves the row's icon empty.
        if (type.ImageIndex >= 0 && type.ImageIndex < images.size())
            icon->setIcon(images.at(type.ImageIndex));
        m_model->appendRow({icon, new QStandardItem(type.Title), new QStandardItem(type.Comment)});
        if (type.TypeId == selectTypeId)
            select = row;
    }
    SelectRow(select);
    updateCommands();
}

int TfrmConfigUserEventTypes::SelectedRow() const
{
    const QModelIndexList rows = EventTypeGrid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TfrmConfigUserEventTypes::SelectRow(int row)
{
    // Any row outside the model, such as -1, clears the selection instead.
    if (row < 0 || row >= m_model->rowCount()) {
        EventTypeGrid->clearSelection();
        return;
    }
    EventTypeGrid->selectionModel()->setCurrentIndex(
        m_model->index(row, colName), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TfrmConfigUserEventTypes::updateCommands()
{
    // Change and delete follow whether there are any types at all, not the selection; on a
    // non-empty list, reload always selects a row.
    const bool rows = !m_types.empty();
    aUpdateEvent->setEnabled(rows);
    aDeleteEvent->setEnabled(rows);
}

void TfrmConfigUserEventTypes::NewType()
{
    // The TypeId of 0 in the empty record makes the dialog create a new type.
    auto *dialog = TfyForm::Create<TfrmConfigUserEventType>(m_dm, TEventTypeRec{}, this);
    // Abort leaves the list and m_modified untouched.
    if (dialog->exec() != mrOk)
        return;
    m_modified = true;
    reload(dialog->Record().TypeId);
}

void TfrmConfigUserEventTypes::ChangeType()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    auto *dialog = TfyForm::Create<TfrmConfigUserEventType>(m_dm, m_types[std::size_t(row)], this);
    if (dialog->exec() != mrOk)
        return;
    m_modified = true;
    reload(dialog->Record().TypeId);
}

void TfrmConfigUserEventTypes::DeleteType()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const TEventTypeRec type = m_types[std::size_t(row)];
    // Only Ok goes on; the question names the type's title.
    if (ShowProgramMessage(FormatProgramText(9, type.Title), mtConfirmation, {mbOK, mbAbort}, NotInList, 0)
        != mrOk)
        return;
    try {
        m_dm.DeleteUserEventType(type.TypeId);
    } catch (const std::exception &e) {
        // A type the diary uses stays; the rest of the visit is kept.
        if (!IsConstraintError(e, QStringLiteral("EVENTS_EVENT_TYPE")))
            throw;
        ShowProgramMessage(FormatProgramText(504, type.Title), mtError, {mbOK}, NotInList, 0);
        return;
    }
    m_modified = true;
    // The row after the deleted one is read from the list before reload: deleting row 2 of 5
    // selects the type that was row 3. Deleting the last row passes 0, which falls back to the
    // first row.
    reload(row + 1 < int(m_types.size()) ? m_types[std::size_t(row + 1)].TypeId : 0);
}

void TfrmConfigUserEventTypes::accept()
{
    // The commit happens only when trEventType is active; the posted message then tells the rest
    // of the program that the types changed.
    if (m_dm.trEventType.active())
        m_dm.trEventType.commit();
    m_accepted = true;
    PostAppMsg(FYM_USER_EVENTS_CHANGED, 0, 0);
    TfyForm::accept();
}

bool TfrmConfigUserEventTypes::CanClose()
{
    // After Ok there is nothing left to discard.
    if (m_accepted)
        return true;
    if (m_modified
        && ShowProgramMessage(GetProgramText(47), mtConfirmation, {mbYes, mbNo}, NotInList, 0) != mrYes)
        return false;
    // A Yes, or no change at all, rolls back whatever trEventType still holds before the window
    // closes.
    if (m_dm.trEventType.active())
        m_dm.trEventType.rollback();
    return true;
}

void TfrmConfigUserEventTypes::wordHeaders()
{
    m_model->setHorizontalHeaderLabels({GetProgramText(509), GetProgramText(507), GetProgramText(508)});
}

void TfrmConfigUserEventTypes::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    wordHeaders();
}
