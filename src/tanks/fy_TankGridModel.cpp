/*
 * Holds the tank list's rows for a Qt table view and supplies the editors for its cells. The view
 * reads cells through data. That method words the type from the type list on each call and derives
 * the volume from the three dimensions. Edits come back through the delegate's setModelData into
 * setData, which builds a changed copy of the row and hands it to the edit handler. The stored
 * rows change only through setRows, appendTankRow, replaceRow and removeTankRow, each wrapped in
 * the begin/end or dataChanged calls a view needs to stay in step. The type list must be set
 * before types can be worded or offered in the editor.
 */
#include "fy_TankGridModel.h"

#include "tanks/fy_TankMath.h"
#include "texts/fy_ProgramTexts.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>

#include <algorithm>

qint64 TTankGridRow::volume() const
{
    // A negative or overflowing size yields no volume and counts as 0 here, so the volume column
    // and the total never fail.
    return TankVolumeLitres(length, width, height).value_or(0);
}

TfyTankGridModel::TfyTankGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// Maps a column to the number of its caption in the program texts; any column outside the enum
// gives 0.
int TfyTankGridModel::columnCaptionText(int column)
{
    switch (column) {
    case NxColName:
        return 433;
    case NxColComment:
        return 64;
    case NxColType:
        return 1114;
    case NxColLength:
        return 1117;
    case NxColWidth:
        return 1118;
    case NxColHeight:
        return 1119;
    case NxColVolume:
        return 95;
    default:
        return 0;
    }
}

QString TfyTankGridModel::columnCaption(int column)
{
    return GetProgramText(columnCaptionText(column));
}

QString TfyTankGridModel::typeName(int typeId) const
{
    // Linear search of the type list by id. An id missing from the list, or an unset list, gives
    // an empty string.
    for (const TdmTanks::TItem &item : m_types)
        if (item.id == typeId)
            return GetProgramText(item.textNumber);
    return {};
}

void TfyTankGridModel::setRows(std::vector<TTankGridRow> rows)
{
    // A full reset: views drop their selection and read every row again.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void TfyTankGridModel::appendTankRow(const TTankGridRow &row)
{
    // The new row's index is the old size: 4 rows put the new one at row 4.
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.push_back(row);
    endInsertRows();
}

void TfyTankGridModel::replaceRow(int row, const TTankGridRow &values)
{
    // at() throws for a row outside the list before any signal is sent. The whole row is reported
    // as changed, since a new dimension also changes the volume cell.
    m_rows.at(size_t(row)) = values;
    emit dataChanged(index(row, 0), index(row, colCount - 1));
}

void TfyTankGridModel::removeTankRow(int row)
{
    // The view is told before the erase, while the row still exists.
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

qint64 TfyTankGridModel::totalVolume() const
{
    // Rows without a computable volume add 0.
    qint64 sum = 0;
    for (const TTankGridRow &row : m_rows)
        sum += row.volume();
    return sum;
}

int TfyTankGridModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TfyTankGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TfyTankGridModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes, and indexes of other models, give an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TTankGridRow &row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case NxColName:
            return row.title;
        case NxColComment:
            return row.comment;
        case NxColType:
            // The type cell's edit value is the id, which the delegate's combo box matches against
            // its item data.
            if (role == Qt::EditRole)
                return row.typeId;
            // Worded when asked: the grid follows the language shown.
            if (const QString name = typeName(row.typeId); !name.isEmpty())
                return name;
            // Falls back to the name stored with the row when the type list lacks the id.
            return row.typeName;
        case NxColLength:
            return row.length;
        case NxColWidth:
            return row.width;
        case NxColHeight:
            return row.height;
        case NxColVolume:
            // The volume has no edit value, so an editor never receives it; for display it is
            // formatted as text.
            return role == Qt::DisplayRole ? QVariant(QString::number(row.volume())) : QVariant();
        }
        return {};
    case Qt::TextAlignmentRole:
        // The volume is checked first so it is centred; the remaining columns from NxColLength on,
        // the three dimensions, align right.
        if (index.column() == NxColVolume)
            return QVariant(Qt::AlignCenter);
        if (index.column() >= NxColLength)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    // The custom roles give the ids for any column of the row.
    case TankIdRole:
        return row.tankId;
    case TypeIdRole:
        return row.typeId;
    }
    return {};
}

QVariant TfyTankGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the columns get captions; rows have no header text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return columnCaption(section);
}

Qt::ItemFlags TfyTankGridModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != NxColVolume)
        f |= Qt::ItemIsEditable; // the volume follows from the dimensions
    return f;
}

bool TfyTankGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Without an edit handler nothing could be stored, so every edit is refused.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || !m_editHandler)
        return false;
    // A copy: the stored row stays as it is unless the handler accepts the change.
    TTankGridRow changed = m_rows[size_t(index.row())];
    switch (index.column()) {
    case NxColName:
        changed.title = value.toString();
        break;
    case NxColComment:
        changed.comment = value.toString();
        break;
    case NxColType:
        changed.typeId = value.toInt();
        // The stored name is refreshed from the type list, and is empty if the id is unknown.
        changed.typeName = typeName(changed.typeId);
        break;
    case NxColLength:
    case NxColWidth:
    case NxColHeight: {
        // " 120 " parses to 120; "1000000", "-5" or "12.5" are refused, and the cell keeps its old
        // value.
        const auto number = ParseWholeNumber(value.toString());
        if (!number || *number < 0 || *number > kMaxTankDimension)
            return false;
        int &dimension = index.column() == NxColLength  ? changed.length
                         : index.column() == NxColWidth ? changed.width
                                                        : changed.height;
        dimension = int(*number);
        break;
    }
    default:
        return false;
    }
    // The handler's answer becomes the model's answer to the view.
    return m_editHandler(index.row(), changed);
}

QWidget *TfyTankGridDelegate::createEditor(QWidget *parent,
                                           const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    switch (index.column()) {
    case TfyTankGridModel::NxColType: {
        auto *combo = new QComboBox(parent);
        if (const auto *model = qobject_cast<const TfyTankGridModel *>(index.model()))
            for (const TdmTanks::TItem &item : model->tankTypes())
                combo->addItem(GetProgramText(item.textNumber), item.id);
        return combo;
    }
    case TfyTankGridModel::NxColLength:
    case TfyTankGridModel::NxColWidth:
    case TfyTankGridModel::NxColHeight: {
        auto *edit = new QLineEdit(parent);
        // The validator keeps typed input within the dimension range, and setData checks the range
        // again.
        edit->setValidator(new QIntValidator(0, kMaxTankDimension, edit));
        return edit;
    }
    default: {
        auto *edit = new QLineEdit(parent);
        edit->setMaxLength(255);
        return edit;
    }
    }
}

void TfyTankGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // An id not in the list (findData gives -1) shows the first type instead of an empty box.
        combo->setCurrentIndex(std::max(0, combo->findData(value.toInt())));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(value.toString());
}

void TfyTankGridDelegate::setModelData(QWidget *editor,
                                       QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // A type is written only when it differs from the current one, so opening and leaving the
        // box never reaches the handler.
        if (combo->currentIndex() >= 0 && combo->currentData().toInt() != index.data(Qt::EditRole).toInt())
            model->setData(index, combo->currentData(), Qt::EditRole);
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // An untouched cell writes nothing: the database is asked only for real changes.
        if (edit->text() != index.data(Qt::EditRole).toString())
            model->setData(index, edit->text(), Qt::EditRole);
    }
}
