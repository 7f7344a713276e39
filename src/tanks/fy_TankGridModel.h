#pragma once

#include "tanks/dm_Tanks.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <functional>
#include <vector>

/// One tank of the tank list.
struct TTankGridRow
{
    int tankId = 0;
    QString title;
    QString comment;
    int typeId = 0;
    QString typeName;
    int length = 0;
    int width = 0;
    int height = 0;

    /// Litres by the volume rule; 0 for dimensions that give none.
    qint64 volume() const;
};

/// The rows of the tank list. A cell edited in the grid reaches the edit handler first, which
/// writes the database; the row changes only when the handler accepts (it calls replaceRow).
class TfyTankGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NxColName,
        NxColComment,
        NxColType,
        NxColLength,
        NxColWidth,
        NxColHeight,
        NxColVolume,
        colCount
    };
    enum Role
    {
        TankIdRole = Qt::UserRole + 1,
        TypeIdRole
    };
    using TEditHandler = std::function<bool(int row, const TTankGridRow &changed)>;

    explicit TfyTankGridModel(QObject *parent = nullptr);

    /// The caption of a column ("Name", "L (cm)" ...), also the label of its field in the dialogs.
    /// The program text of a column's caption.
    static int columnCaptionText(int column);
    static QString columnCaption(int column);

    void setTankTypes(TdmTanks::TItemList types) { m_types = std::move(types); }
    const TdmTanks::TItemList &tankTypes() const { return m_types; }
    QString typeName(int typeId) const;
    void setEditHandler(TEditHandler handler) { m_editHandler = std::move(handler); }

    void setRows(std::vector<TTankGridRow> rows);
    const std::vector<TTankGridRow> &rows() const { return m_rows; }
    const TTankGridRow &tankRow(int row) const { return m_rows.at(size_t(row)); }
    void appendTankRow(const TTankGridRow &row);
    void replaceRow(int row, const TTankGridRow &values);
    void removeTankRow(int row);
    qint64 totalVolume() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    std::vector<TTankGridRow> m_rows;
    TdmTanks::TItemList m_types;
    TEditHandler m_editHandler;
};

/// Editors of the grid's cells: the tank types for the type column, whole numbers from 0 for the
/// dimensions, at most 255 characters for the texts.
class TfyTankGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent,
                          const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
