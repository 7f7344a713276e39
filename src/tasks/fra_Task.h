#pragma once

#include "tasks/dm_Tasks.h"
#include "ui/fy_FrameBase.h"

#include <QDate>
#include <QPointer>

class QAction;
class QCalendarWidget;
class QMenu;
class QPrinter;
class QTableView;
class TfyTaskGridModel;

/// The tasks of one tank in one period, in an editable grid with an input line for new tasks. The
/// main window hands it the tank, the period of its calendar and the state filter; each change
/// reloads the list. Writes go through TdmTasks in trTask and are committed at once.
class TfraTask : public TfyFrame
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1036;

    explicit TfraTask(TdmTasks &dm, QWidget *parent = nullptr);
    ~TfraTask() override;

    /// The tank whose tasks are shown (0 or less: none). Reloads when it changes.
    void SetTank(int tankId);
    int TankId() const { return m_tankId; }
    /// tsAll 2, tsOpenOnly 1, tsFinishedOnly 0. Reloads when it changes.
    void SetStateFilter(int filter);
    int StateFilter() const { return m_stateFilter; }
    /// The days shown (the calendar's month). Reloads when either changes.
    void SetPeriod(const QDate &from, const QDate &to);
    QDate PeriodFrom() const { return m_from; }
    QDate PeriodTo() const { return m_to; }
    /// Reads the list again (nothing without a tank).
    void Reload();
    /// The month calendar beside the list: the days of its month with open tasks due are shown
    /// bold in the highlight colour, kept up to date with the list.
    void SetCalendar(QCalendarWidget *calendar);

    /// The caption of a period's month: "<month name> <year>".
    static QString PeriodCaption(const TdmTasks &dm, const QDate &date);

    /// New: a tank is chosen. Edit: exactly one row of a stored task is selected.
    bool CanEditTask(bool forNew) const;
    bool CanNewTask() const { return CanEditTask(true); }
    bool CanDeleteTask() const;
    /// The task dialog for a new task or the selected one; caption: the command's caption (empty:
    /// the frame's own). Returns the dialog's result.
    int OpenTaskDialog(bool forNew, const QString &caption = {});
    void NewTask() { OpenTaskDialog(true); }
    void EditTask() { OpenTaskDialog(false); }
    /// Asks once, then deletes the selected tasks from the last row up.
    void DeleteSelectedTasks();

    /// Rows of tasks (without the input line).
    int RowCount() const;
    /// The task id of a row; the selected rows' ids.
    int TaskIdOfRow(int row) const;
    QList<int> SelectedTaskIds() const;
    /// Selects and focuses the row of the task; false when it is not shown.
    bool SelectTask(int taskId);

    /// The grid as a printable HTML table; prints every row.
    QString TasksAsHtml() const;
    void PrintTasks(QPrinter &printer);
    /// Prints through the print dialog; nothing without rows.
    void PrintTasks();

    /// The context menu of the grid; null brings back the frame's own (pmTask).
    void SetPopupMenu(QMenu *menu);
    QMenu *PopupMenu() const;

    void AppMsg(TfyAppMsg message, int wParm, int lParm) override;

    const TfyTaskGridModel &model() const { return *m_model; }
    TfyTaskGridModel &model() { return *m_model; }

    QTableView *FTaskGrid;
    QMenu *pmTask;
    QAction *aNewTask;
    QAction *aEditTask;
    QAction *aDeleteTask;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void LoadPutOff() override { Reload(); }

private:
    bool writeEdit(const TTaskRec &changed, int column);
    bool writeNew(TTaskRec &task);
    int selectedRow() const;
    void showError(const std::exception &error);
    void markDueDays();

    TdmTasks &m_dm;
    TfyTaskGridModel *m_model;
    QPointer<QMenu> m_popup;
    QPointer<QCalendarWidget> m_calendar;
    int m_tankId = 0;
    int m_stateFilter = tsAll;
    QDate m_from;
    QDate m_to;
};
