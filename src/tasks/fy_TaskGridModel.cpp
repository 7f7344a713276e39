/*
 * Presents a vector of task records as a flat Qt table, optionally followed by one extra input row
 * for typing a new task. An edit to an existing row is made on a copy and passed to the edit
 * handler, and the stored row is replaced only when no handler refuses it and the row still holds
 * the same task id. Typing a subject on the input row builds a task with the typed date or
 * m_today, and appends it only after the new handler accepts it. m_today, set at construction or
 * by setToday, decides which unfinished rows are drawn red.
 */
#include "tasks/fy_TaskGridModel.h"

#include "texts/fy_ProgramTexts.h"

#include <QColor>
#include <QFont>
#include <QLocale>

namespace {
// Takes a QDate as it is; text is tried in the current locale's short format first, then in ISO
// form (yyyy-MM-dd), and empty or unparsable text gives an invalid date.
QDate toDate(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    QDate date = QLocale().toDate(text, QLocale::ShortFormat);
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    return date;
}
} // namespace

TfyTaskGridModel::TfyTaskGridModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_today(QDate::currentDate())
{
}

void TfyTaskGridModel::setRows(std::vector<TTaskRec> rows)
{
    beginResetModel();
    // Discards what was typed on the input line too; the input row itself stays when it is on.
    m_rows = std::move(rows);
    m_input = {};
    endResetModel();
}

void TfyTaskGridModel::appendRow(const TTaskRec &task)
{
    // New rows go before the input row, which always sits at index taskRowCount().
    const int at = taskRowCount();
    beginInsertRows({}, at, at);
    m_rows.push_back(task);
    endInsertRows();
}

void TfyTaskGridModel::replaceRow(int index, const TTaskRec &task)
{
    // at() throws std::out_of_range for a bad index before any signal is emitted.
    m_rows.at(size_t(index)) = task;
    emit dataChanged(this->index(index, 0), this->index(index, colCount - 1));
}

void TfyTaskGridModel::removeTaskRow(int index)
{
    beginRemoveRows({}, index, index);
    m_rows.erase(m_rows.begin() + index);
    endRemoveRows();
}

void TfyTaskGridModel::setInputLine(bool on)
{
    if (on == m_inputLine)
        return;
    // The input row is the row after the last task: with 3 tasks it is row 3, and that is where it
    // is inserted or removed. Turning it off also drops what was typed.
    const int at = taskRowCount();
    if (on) {
        beginInsertRows({}, at, at);
        m_inputLine = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, at, at);
        m_inputLine = false;
        m_input = {};
        endRemoveRows();
    }
}

void TfyTaskGridModel::setToday(const QDate &today)
{
    m_today = today;
    // Only the foreground changes with the date, so only that role is announced; the input row has
    // no colour and is left out.
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(taskRowCount() - 1, colCount - 1), {Qt::ForegroundRole});
}

int TfyTaskGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : taskRowCount() + (m_inputLine ? 1 : 0);
}

int TfyTaskGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TfyTaskGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The input row shows only typed values: the subject, and the date once a valid one was
    // entered.
    if (isInputRow(index.row())) {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        if (index.column() == FTgColSubject)
            return m_input.Subject;
        if (index.column() == FTgColDate && m_input.Due.isValid())
            return m_input.Due;
        return {};
    }
    const TTaskRec &task = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case FTgColSubject:
            return task.Title;
        case FTgColDate:
            return task.Due;
        case FtgColTaskId:
            return task.TaskId;
        case FTgColComment:
            return task.Comment;
        case FTgColRecurrId:
            return task.RecurrenceId;
        default:
            return {};
        }
    case Qt::CheckStateRole:
        if (index.column() == FTgColFinished)
            return task.Finished ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        if (index.column() == FTgColRecurrence && task.RecurrenceId >= 1)
            return m_recurrenceIcon;
        return {};
    // Finished rows are gray whatever their date; an unfinished row is red only when its due date
    // is valid and before m_today.
    case Qt::ForegroundRole:
        if (task.Finished)
            return QColor(Qt::gray);
        if (task.Due.isValid() && task.Due < m_today)
            return QColor(Qt::red);
        return {};
    case Qt::FontRole:
        if (task.Finished) {
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        return {};
    // Gives the task id from any column, so a view need not read the id column.
    case TaskIdRole:
        return task.TaskId;
    default:
        return {};
    }
}

QVariant TfyTaskGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Only the subject and date columns have titles; the others get an empty string.
    switch (section) {
    case FTgColSubject:
        return GetProgramText(542);
    case FTgColDate:
        return GetProgramText(1140);
    default:
        return QString();
    }
}

Qt::ItemFlags TfyTaskGridModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int c = index.column();
    // The input row offers only subject and date for editing, with no check box.
    if (isInputRow(index.row()))
        return c == FTgColSubject || c == FTgColDate ? f | Qt::ItemIsEditable : f;
    if (c == FTgColFinished)
        f |= Qt::ItemIsUserCheckable;
    if (c == FTgColSubject || c == FTgColDate)
        f |= Qt::ItemIsEditable;
    return f;
}

// A date only stores itself; the subject commits the row. The task passed to the new handler may
// be changed by it, and that changed task is what gets appended.
bool TfyTaskGridModel::setInputData(int column, const QVariant &value)
{
    const int at = taskRowCount();
    if (column == FTgColDate) {
        m_input.Due = toDate(value);
        emit dataChanged(index(at, FTgColDate), index(at, FTgColDate));
        return true;
    }
    if (column != FTgColSubject)
        return false;
    TTaskRec task;
    task.Title = value.toString().trimmed();
    // Without a typed valid date the new task is due on m_today.
    task.Due = m_input.Due.isValid() ? m_input.Due : m_today;
    if (task.Title.isEmpty() || !m_newHandler || !m_newHandler(task)) {
        m_input.Due = {}; // a refused row starts again from an empty date
        emit dataChanged(index(at, 0), index(at, colCount - 1));
        return false;
    }
    // The task goes in at the input row's old index, pushing the input row one down.
    m_input = {};
    beginInsertRows({}, at, at);
    m_rows.push_back(task);
    endInsertRows();
    return true;
}

bool TfyTaskGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const int r = index.row();
    const int c = index.column();
    // The input row takes only EditRole; its check box and other roles are refused.
    if (isInputRow(r))
        return role == Qt::EditRole && setInputData(c, value);
    // Works on a copy so the stored row stays as it was if the handler refuses.
    TTaskRec changed = row(r);
    // An empty subject or unparsable date is refused before the handler is called.
    if (c == FTgColFinished && role == Qt::CheckStateRole) {
        changed.Finished = Qt::CheckState(value.toInt()) == Qt::Checked;
    } else if (c == FTgColSubject && role == Qt::EditRole) {
        changed.Title = value.toString().trimmed();
        if (changed.Title.isEmpty())
            return false;
    } else if (c == FTgColDate && role == Qt::EditRole) {
        changed.Due = toDate(value);
        if (!changed.Due.isValid())
            return false;
    } else {
        return false;
    }
    // Rows without a stored id (0 or less) are never changed; with no edit handler the change is
    // taken as it is.
    if (changed.TaskId <= 0 || (m_editHandler && !m_editHandler(r, changed, c)))
        return false;
    // The handler may have reloaded the whole list.
    if (r < taskRowCount() && m_rows[size_t(r)].TaskId == changed.TaskId)
        replaceRow(r, changed);
    return true;
}
