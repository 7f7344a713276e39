/*
 * Shows the tasks of one tank for one period in an editable grid whose model holds the rows and
 * hands each cell edit and each input-line entry back to writeEdit and writeNew. Those, the task
 * dialog and deletion all write through TdmTasks in trTask and commit at once. SetTank,
 * SetStateFilter and SetPeriod store the new value and call Reload, which refills the model from
 * GetTasks. A calendar given to SetCalendar has its due days marked again after every change of
 * the model's rows and after every page change of the calendar. The frame's own context menu
 * enables its three actions just before it is shown.
 */
#include "tasks/fra_Task.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_GlobalVars.h"
#include "settings/FinnProperties.h"
#include "settings/fy_Config.h"
#include "tanks/dm_Tanks.h"
#include "tasks/frm_ConfigTask.h"
#include "tasks/fy_TaskGridModel.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_ThemeIcon.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

/// The date cell's editor: a date with a button for today.
class TfyTaskDateDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Read each time an editor is created, so a new caption reaches only editors opened
    // afterwards; AppMsg sets it again when the language changes.
    QString todayCaption;

    // Builds a container holding the date edit and the today button. Only the container reaches
    // the view, so setEditorData and setModelData find the QDateEdit again by findChild, and the
    // focus proxy gives the date edit the focus when the view focuses the editor.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QWidget(parent);
        // Without a filled background, the cell's painted text would show through the gaps around
        // the two child widgets.
        editor->setAutoFillBackground(true);
        auto *date = new QDateEdit(editor);
        date->setObjectName(QStringLiteral("edDate"));
        date->setCalendarPopup(true);
        auto *today = new QToolButton(editor);
        today->setObjectName(QStringLiteral("btnToday"));
        today->setText(todayCaption);
        // The today button only changes the editor's date; the model gets it when the view commits
        // the editor through setModelData.
        connect(today, &QToolButton::clicked, date, [date] {
            date->setDate(QDate::currentDate());
        });
        auto *layout = new QHBoxLayout(editor);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(date, 1);
        layout->addWidget(today);
        editor->setFocusProxy(date);
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QDate value = index.data(Qt::EditRole).toDate();
        // A task with no valid due date opens its editor on today rather than on an empty date.
        editor->findChild<QDateEdit *>()->setDate(value.isValid() ? value : QDate::currentDate());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, editor->findChild<QDateEdit *>()->date(), Qt::EditRole);
    }
};

namespace {
// Column widths in pixels for the check column, the recurrence icon column and the date column.
constexpr int kFinishedWidth = 24;
constexpr int kRecurrenceWidth = 24;
constexpr int kDateWidth = 140;

// The database properties take precedence when they exist; otherwise the local setting decides,
// and it is true when it has never been written.
bool showExpired()
{
    if (TFinnDBProperties *properties = FinnDBProperties())
        return properties->task.showExpired();
    return Config().ReadSetting(QStringLiteral("KeyTaskShowExpired"), true);
}
} // namespace

TfraTask::TfraTask(TdmTasks &dm, QWidget *parent)
    : TfyFrame(parent, QStringLiteral("fraTask"))
    , m_dm(dm)
    , m_model(new TfyTaskGridModel(this))
{
    const QDate today = QDate::currentDate();
    // The first period is the current month: for a day in a 30-day month, m_from is its day 1 and
    // m_to is its day 30, since adding one month and taking away one day lands on the month's last
    // day.
    m_from = QDate(today.year(), today.month(), 1);
    m_to = m_from.addMonths(1).addDays(-1);
    setProperty("helpContext", kHelpContext);

    m_model->setRecurrenceIcon(ThemeIcon("view-refresh", QStyle::SP_BrowserReload));
    // The row number the model passes is not used; writeEdit gets the whole changed record and the
    // edited column, and its bool is the handler's result.
    m_model->setEditHandler([this](int, const TTaskRec &changed, int column) {
        return writeEdit(changed, column);
    });
    m_model->setNewHandler([this](TTaskRec &task) {
        return writeNew(task);
    });

    FTaskGrid = new QTableView(this);
    FTaskGrid->setObjectName(QStringLiteral("FTaskGrid"));
    FTaskGrid->setModel(m_model);
    auto *dates = new TfyTaskDateDelegate(FTaskGrid);
    dates->todayCaption = GetProgramText(233);
    FTaskGrid->setItemDelegateForColumn(TfyTaskGridModel::FTgColDate, dates);
    FTaskGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTaskGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FTaskGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    FTaskGrid->setSortingEnabled(false);
    FTaskGrid->verticalHeader()->hide();
    FTaskGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    FTaskGrid->setColumnWidth(TfyTaskGridModel::FTgColFinished, kFinishedWidth);
    FTaskGrid->setColumnWidth(TfyTaskGridModel::FTgColRecurrence, kRecurrenceWidth);
    FTaskGrid->setColumnWidth(TfyTaskGridModel::FTgColDate, kDateWidth);
    FTaskGrid->horizontalHeader()->setSectionResizeMode(TfyTaskGridModel::FTgColSubject,
                                                        QHeaderView::Stretch);
    // Task id, comment and recurrence id stay in the model for the dialog and for writes but are
    // not shown as columns.
    for (int c :
         {TfyTaskGridModel::FtgColTaskId, TfyTaskGridModel::FTgColComment, TfyTaskGridModel::FTgColRecurrId})
        FTaskGrid->setColumnHidden(c, true);
    // Lets eventFilter see the keys that reach the grid itself, for Delete and select-all.
    FTaskGrid->installEventFilter(this);

    aNewTask = new QAction(GetProgramText(540), this);
    BindProgramText(aNewTask, "text", 540);
    aNewTask->setObjectName(QStringLiteral("aNewTask"));
    aEditTask = new QAction(GetProgramText(541), this);
    BindProgramText(aEditTask, "text", 541);
    aEditTask->setObjectName(QStringLiteral("aEditTask"));
    aDeleteTask = new QAction(GetProgramText(546), this);
    BindProgramText(aDeleteTask, "text", 546);
    aDeleteTask->setObjectName(QStringLiteral("aDeleteTask"));
    connect(aNewTask, &QAction::triggered, this, [this] {
        OpenTaskDialog(true);
    });
    connect(aEditTask, &QAction::triggered, this, [this] {
        OpenTaskDialog(false);
    });
    connect(aDeleteTask, &QAction::triggered, this, &TfraTask::DeleteSelectedTasks);
    pmTask = new QMenu(this);
    pmTask->setObjectName(QStringLiteral("pmTask"));
    pmTask->addAction(aNewTask);
    pmTask->addAction(aEditTask);
    pmTask->addSeparator();
    pmTask->addAction(aDeleteTask);
    // The enabled states are worked out just before the menu opens, so they match the selection of
    // that moment; a menu given to SetPopupMenu does not run this.
    connect(pmTask, &QMenu::aboutToShow, this, [this] {
        aNewTask->setEnabled(CanNewTask());
        aEditTask->setEnabled(CanEditTask(false));
        aDeleteTask->setEnabled(CanDeleteTask());
    });
    // PopupMenu returns the replacement menu when one is set, otherwise pmTask; the viewport's
    // coordinates are mapped to global ones because popup expects global coordinates.
    connect(FTaskGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PopupMenu()->popup(FTaskGrid->viewport()->mapToGlobal(pos));
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FTaskGrid);
    Loaded();
}

TfraTask::~TfraTask() = default;

void TfraTask::SetTank(int tankId)
{
    // An unchanged tank id returns at once, so repeated calls from the main window cost no read.
    if (tankId == m_tankId)
        return;
    m_tankId = tankId;
    Reload();
}

void TfraTask::SetStateFilter(int filter)
{
    if (filter == m_stateFilter)
        return;
    m_stateFilter = filter;
    Reload();
}

void TfraTask::SetPeriod(const QDate &from, const QDate &to)
{
    if (from == m_from && to == m_to)
        return;
    m_from = from;
    m_to = to;
    Reload();
}

void TfraTask::Reload()
{
    // While the frame is hidden nothing is read; LoadPutOff, which calls Reload, brings the list
    // up to date later.
    if (PutOffWhileHidden())
        return;
    // The model gets today's date before the rows so the new rows are shown against the current
    // day.
    m_model->setToday(QDate::currentDate());
    // Without a tank the list is emptied and the input line is switched off, so no new task can be
    // typed without a tank to write it to.
    if (m_tankId <= 0) {
        m_model->setInputLine(false);
        m_model->setRows({});
        return;
    }
    // The input line is switched on only after the rows have been read.
    m_model->setRows(m_dm.GetTasks(m_tankId, m_stateFilter, showExpired(), m_from, m_to));
    m_model->setInputLine(true);
}

void TfraTask::SetCalendar(QCalendarWidget *calendar)
{
    m_calendar = calendar;
    if (!calendar)
        return;
    // Every change of the rows may move a due day; the month shown follows SetPeriod.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TfraTask::markDueDays, Qt::UniqueConnection);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TfraTask::markDueDays, Qt::UniqueConnection);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &TfraTask::markDueDays, Qt::UniqueConnection);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &TfraTask::markDueDays, Qt::UniqueConnection);
    connect(
        calendar, &QCalendarWidget::currentPageChanged, this, &TfraTask::markDueDays, Qt::UniqueConnection);
    markDueDays();
}

void TfraTask::markDueDays()
{
    if (!m_calendar || PutOffWhileHidden())
        return;
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat()); // forgets the marks of before
    if (m_tankId <= 0)
        return;
    // The due days are read for the whole month the calendar shows, from its first day to its
    // last, whatever period the list has.
    const QDate first(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    QTextCharFormat due;
    due.setFontWeight(QFont::Bold);
    due.setForeground(m_calendar->palette().color(QPalette::Highlight));
    for (const QDate &day : m_dm.GetDueDays(m_tankId, first, first.addMonths(1).addDays(-1)))
        m_calendar->setDateTextFormat(day, due);
}

QString TfraTask::PeriodCaption(const TdmTasks &dm, const QDate &date)
{
    // For month 3 of some year Y the caption is the name MonthName gives for 3, a space, then Y; a
    // month outside 1 to 12 leaves only the space and the year.
    return dm.MonthName(date.month()) + QLatin1Char(' ') + QString::number(date.year());
}

int TfraTask::selectedRow() const
{
    const QModelIndexList rows = FTaskGrid->selectionModel()->selectedRows();
    // Gives -1 for no selection and also for several selected rows, so edit needs exactly one.
    return rows.size() == 1 ? rows.front().row() : -1;
}

bool TfraTask::CanEditTask(bool forNew) const
{
    if (forNew)
        return m_tankId > 0;
    const int row = selectedRow();
    // The row must lie within the task rows, which leaves out the input line, and hold a task id
    // above 0, which leaves out a record that has not been stored.
    return row >= 0 && row < m_model->taskRowCount() && m_model->row(row).TaskId > 0;
}

bool TfraTask::CanDeleteTask() const
{
    return !SelectedTaskIds().isEmpty();
}

int TfraTask::RowCount() const
{
    return m_model->taskRowCount();
}

int TfraTask::TaskIdOfRow(int row) const
{
    // Returns 0 for any row outside the task rows, which callers treat as no task.
    return row >= 0 && row < m_model->taskRowCount() ? m_model->row(row).TaskId : 0;
}

QList<int> TfraTask::SelectedTaskIds() const
{
    QList<int> ids;
    // Rows without a stored task, such as the input line, are left out, so CanDeleteTask is false
    // when only such rows are selected.
    for (const QModelIndex &index : FTaskGrid->selectionModel()->selectedRows())
        if (TaskIdOfRow(index.row()) > 0)
            ids << TaskIdOfRow(index.row());
    return ids;
}

bool TfraTask::SelectTask(int taskId)
{
    // A linear scan; the first row with the id is selected, scrolled into view and focused.
    for (int r = 0; r < m_model->taskRowCount(); ++r) {
        if (m_model->row(r).TaskId == taskId) {
            FTaskGrid->selectRow(r);
            FTaskGrid->scrollTo(m_model->index(r, TfyTaskGridModel::FTgColSubject));
            FTaskGrid->setFocus();
            return true;
        }
    }
    return false;
}

void TfraTask::showError(const std::exception &error)
{
    // An own error carries its text directly; any other exception's what() is turned into a
    // QString from the local 8-bit encoding.
    const auto *own = dynamic_cast<const TfyError *>(&error);
    ShowProgramMessage(
        own ? own->text() : QString::fromLocal8Bit(error.what()), mtError, {mbOK}, NotInList, 0);
}

bool TfraTask::writeEdit(const TTaskRec &changed, int column)
{
    try {
        // The edit is committed at once in trTask; on failure the error is shown and false is
        // returned to the model.
        m_dm.UpdateTask(m_tankId,
                        changed.TaskId,
                        changed.Title,
                        changed.Comment,
                        changed.Due,
                        changed.RecurrenceId,
                        changed.Finished,
                        m_dm.trTask,
                        true);
    } catch (const std::exception &e) {
        showError(e);
        return false;
    }
    // The database has created the successor of a finished recurring task.
    if (column == TfyTaskGridModel::FTgColFinished && changed.Finished && changed.RecurrenceId > 0) {
        Reload();
        SelectTask(changed.TaskId);
    }
    return true;
}

bool TfraTask::writeNew(TTaskRec &task)
{
    // A blank title or a missing tank writes nothing and returns false.
    if (m_tankId <= 0 || task.Title.trimmed().isEmpty())
        return false;
    try {
        // A task from the input line has no comment and no rule; the id the database gives is
        // written back into the model's record.
        task.TaskId = m_dm.NewTask(m_tankId, task.Title, QString(), task.Due, 0, m_dm.trTask, true);
    } catch (const std::exception &e) {
        showError(e);
        return false;
    }
    return true;
}

int TfraTask::OpenTaskDialog(bool forNew, const QString &caption)
{
    if (!CanEditTask(forNew))
        return mrCancel;
    const int row = forNew ? -1 : selectedRow();
    TTaskRec task;
    // A task id of -1 makes the dialog treat the record as new.
    task.TaskId = -1;
    if (!forNew)
        task = m_model->row(row);
    const QString title =
        QLatin1Char(' ') + (caption.isEmpty() ? GetProgramText(forNew ? 540 : 541) : caption);
    int tankId = m_tankId;
    // When the global variable for the tank exists, the dialog gets the current tank from TdmTanks
    // instead of the frame's own.
    if (GlobalVarNames().NameExists(TANK_ID))
        tankId = TdmTanks::GetCurrentTankId();
    auto *dialog = TfyForm::Create<TfrmConfigTask>(m_dm, tankId, task, title, this);
    if (caption.isEmpty())
        BindFormattedProgramText(dialog, "windowTitle", forNew ? 540 : 541, {}, QStringLiteral(" "));
    const int result = dialog->exec();
    if (result != mrOk)
        return result;
    const TTaskRec saved = dialog->Task();
    // A finished recurring task has a successor made by the database, which only a reload shows; a
    // new task is appended and selected; an edited one replaces its row.
    if (saved.Finished && saved.RecurrenceId > 0) {
        Reload();
        SelectTask(saved.TaskId);
    } else if (forNew) {
        m_model->appendRow(saved);
        SelectTask(saved.TaskId);
    } else if (row < m_model->taskRowCount() && m_model->row(row).TaskId == saved.TaskId) {
        m_model->replaceRow(row, saved);
    }
    return result;
}

void TfraTask::DeleteSelectedTasks()
{
    const QModelIndexList selected = FTaskGrid->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // A single confirmation covers every selected row.
    if (ShowProgramMessage(GetProgramText(157), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0) != mrOk)
        return;
    QList<int> rows;
    for (const QModelIndex &index : selected)
        rows << index.row();
    // Rows are removed from the highest index down, so removing one does not shift the indexes of
    // the rows still to be removed.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        const int taskId = TaskIdOfRow(row);
        if (taskId <= 0)
            continue;
        m_dm.DeleteTask(m_tankId, taskId); // a failure stops here: the rows left are still stored
        m_model->removeTaskRow(row);
    }
}

QString TfraTask::TasksAsHtml() const
{
    const QLocale locale;
    // Header texts and titles are HTML-escaped so that characters such as < in a title print as
    // text.
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                                  "<tr><th></th><th>%1</th><th>%2</th></tr>")
                       .arg(GetProgramText(542).toHtmlEscaped(), GetProgramText(1140).toHtmlEscaped());
    for (const TTaskRec &task : m_model->rows()) {
        // A finished task gets a check mark in the first cell, and the due date uses the locale's
        // short format.
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(task.Finished ? QStringLiteral("&#10003;") : QString(),
                         task.Title.toHtmlEscaped(),
                         locale.toString(task.Due, QLocale::ShortFormat));
    }
    return html + QStringLiteral("</table>");
}

void TfraTask::PrintTasks(QPrinter &printer)
{
    // An empty list prints nothing, not even the header row.
    if (RowCount() == 0)
        return;
    QTextDocument document;
    document.setHtml(TasksAsHtml());
    document.print(&printer);
}

void TfraTask::PrintTasks()
{
    if (RowCount() == 0)
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // Prints only when the print dialog is accepted.
    if (dialog.exec() == QDialog::Accepted)
        PrintTasks(printer);
}

void TfraTask::SetPopupMenu(QMenu *menu)
{
    m_popup = menu;
}

QMenu *TfraTask::PopupMenu() const
{
    // m_popup is a QPointer, so a replacement menu that has been destroyed reads as null and
    // pmTask is used again.
    return m_popup ? m_popup.data() : pmTask;
}

void TfraTask::AppMsg(TfyAppMsg message, int wParm, int lParm)
{
    TfyFrame::AppMsg(message, wParm, lParm);
    if (message != FYM_GUI_LANGUAGE_CHANGED)
        return;
    // The date delegate gets its new caption for editors opened later, the actions get their texts
    // again, and a visible list is read again; a hidden one reloads when shown.
    if (auto *dates = dynamic_cast<TfyTaskDateDelegate *>(
            FTaskGrid->itemDelegateForColumn(TfyTaskGridModel::FTgColDate)))
        dates->todayCaption = GetProgramText(233);
    BindProgramText(aNewTask, "text", 540);
    BindProgramText(aEditTask, "text", 541);
    BindProgramText(aDeleteTask, "text", 546);
    if (isVisible())
        Reload();
}

bool TfraTask::eventFilter(QObject *watched, QEvent *event)
{
    // Keys that reach the grid itself: no cell editor has the focus.
    if (watched == FTaskGrid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Delete without modifiers removes the selection, but only when a stored task is selected;
        // otherwise the key goes on to the base class.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier && CanDeleteTask()) {
            DeleteSelectedTasks();
            return true;
        }
        if (key->matches(QKeySequence::SelectAll)) {
            FTaskGrid->selectAll();
            return true;
        }
    }
    return TfyFrame::eventFilter(watched, event);
}
