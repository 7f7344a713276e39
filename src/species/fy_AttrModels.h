#pragma once

#include "species/dm_Attr.h"

#include <QAbstractTableModel>

#include <vector>

/// The attribute categories of the category list: title, comment, type, kingdom. Delivered
/// categories show the program text of their title and cannot be edited.
class TfyAttrCategoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        colTitle,
        colComment,
        colAttrTyp,
        colKingdom,
        colCount
    };
    enum Role
    {
        IdRole = Qt::UserRole + 1,
    };

    explicit TfyAttrCategoryModel(TdmAttr &dm, QObject *parent = nullptr);

    /// Reads the categories again.
    void Reload();
    const rAttrCategory &Category(int row) const { return m_rows.at(size_t(row)); }
    /// The row of a category id; -1 when it is not listed.
    int RowOf(int id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    TdmAttr &m_dm;
    std::vector<rAttrCategory> m_rows;
    std::vector<rAttrChoice> m_types;
};

/// The values of one species entry, one row per category of its kingdom. A changed value is
/// written at once in the data module's trAttr (not committed); a value that does not fit its
/// type is told (program text 878) and the cell keeps what it had.
class TfySpecAttrModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NxColTitle,
        NxColAttr,
        colCount
    };

    TfySpecAttrModel(TdmAttr &dm, QObject *parent = nullptr);

    /// Reads the categories and values of the entry.
    void SetSpecies(int kingdomId, int familyId, int genusId, int speciesId);
    const rSpecAttr &Row(int row) const { return m_rows.at(size_t(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    /// A value was written into the transaction.
    void Posted();
    /// A value was refused and told; the cell kept its value.
    void Refused();

private:
    TdmAttr &m_dm;
    int m_kingdomId = 0;
    int m_familyId = 0;
    int m_genusId = 0;
    int m_speciesId = 0;
    std::vector<rSpecAttr> m_rows;
};
