#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

/// A statistics grid: a header and rows of texts as the grid shows them and the CSV writes them.
/// An empty text is a missing value, shown as "-".
class TfyStatisticModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetTable(QStringList header, std::vector<QStringList> rows);
    void Clear();
    const QStringList &Header() const { return m_header; }
    const std::vector<QStringList> &Rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_header;
    std::vector<QStringList> m_rows;
};
