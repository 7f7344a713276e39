#pragma once

#include "species/dm_Attr.h"

#include <QAbstractTableModel>

#include <vector>

/// The attribute conditions of the species search: one row per category offered for the kingdom,
/// with its switch, its rule and the value to compare with. Text and yes/no rows compare with "="
/// only; a value typed into a row switches the row on.
class TfyAttrConditionModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NxColumnAttrName,
        NxColumnSearchEnabled,
        NxColumnSearchRule,
        NxColumnPattern,
        colCount
    };

    explicit TfyAttrConditionModel(QObject *parent = nullptr);

    /// One row per category, switched off, rule "="; rows of categories listed before keep their
    /// switch, rule and value.
    void SetCategories(const std::vector<rAttrCategory> &categories);
    int CategoryId(int row) const { return m_rows.at(size_t(row)).category.Id; }
    int TypeId(int row) const { return m_rows.at(size_t(row)).category.TypeId; }

    /// The conditions of the switched-on rows, in grid order. An empty number or yes/no value
    /// becomes "0", in the cell as well.
    std::vector<rAttrCondition> Conditions();
    /// The conditions as text, e.g. ((cat_id=12 and val >=3) and (cat_id=7 and val ='x')); empty
    /// without a switched-on row. Never run: the search takes Conditions() as parameters, and a
    /// species must hold every one of them.
    QString AttrSql();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    struct TRow
    {
        rAttrCategory category;
        bool enabled = false;
        QString rule = QStringLiteral("=");
        QString pattern;
    };
    static bool numberRules(int typeId)
    {
        return typeId == TfyAttrType::Integer || typeId == TfyAttrType::Decimal;
    }
    void mendEmpty(int row);

    std::vector<TRow> m_rows;
};
