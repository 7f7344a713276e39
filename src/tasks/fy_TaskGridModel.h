#pragma once

#include "tasks/dm_Tasks.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <functional>
#include <vector>

/// The rows of the task grid, and below them the input line for a new task. A change of a cell
/// reaches the database through the handlers first; the row changes only when they accept it.
class TfyTaskGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        FTgColFinished,
        FTgColRecurrence,
        FTgColSubject,
        FTgColDate,
        FtgColTaskId,
        FTgColComment,
        FTgColRecurrId,
        colCount
    };
    enum Role
    {
        TaskIdRole = Qt::UserRole + 1
    };

    /// The input line: what was typed so far.
    struct TInput
    {
        QString Subject;
        QDate Due;
    };

    /// Writes a changed row (values already changed); false refuses the change.
    using TEditHandler = std::function<bool(int row, const TTaskRec &changed, int column)>;
    /// Stores a new task from the input line; false refuses it.
    using TNewHandler = std::function<bool(TTaskRec &task)>;

    explicit TfyTaskGridModel(QObject *parent = nullptr);

    void setRows(std::vector<TTaskRec> rows);
    const std::vector<TTaskRec> &rows() const { return m_rows; }
    const TTaskRec &row(int index) const { return m_rows.at(size_t(index)); }
    void appendRow(const TTaskRec &task);
    void replaceRow(int index, const TTaskRec &task);
    void removeTaskRow(int index);
    /// Rows of tasks, without the input line.
    int taskRowCount() const { return int(m_rows.size()); }
    bool isInputRow(int index) const { return m_inputLine && index == taskRowCount(); }
    void setInputLine(bool on);
    const TInput &input() const { return m_input; }

    void setEditHandler(TEditHandler handler) { m_editHandler = std::move(handler); }
    void setNewHandler(TNewHandler handler) { m_newHandler = std::move(handler); }
    void setRecurrenceIcon(const QIcon &icon) { m_recurrenceIcon = icon; }
    /// The day the red of overdue rows is measured against.
    void setToday(const QDate &today);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    bool setInputData(int column, const QVariant &value);

    std::vector<TTaskRec> m_rows;
    TInput m_input;
    bool m_inputLine = false;
    QDate m_today;
    QIcon m_recurrenceIcon;
    TEditHandler m_editHandler;
    TNewHandler m_newHandler;
};
