#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <vector>

/// One cell of a statistics grid: a day (QDate), a number written with its decimals, or missing
/// (a null value, shown as "-" and written empty).
struct TStatisticCell
{
    QVariant value;
    int decimals = 0;
};
using TStatisticRow = std::vector<TStatisticCell>;

/// A statistics grid: a header and rows of values. The grid writes them as the language shown
/// does; the CSV export takes its own fixed form of the same values (CsvRows).
class TfyStatisticModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetTable(QStringList header, std::vector<TStatisticRow> rows);
    void Clear();
    const QStringList &Header() const { return m_header; }
    /// The rows as the CSV writes them, whatever the language shown (fy_StatisticCsv.h).
    std::vector<QStringList> CsvRows() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_header;
    std::vector<TStatisticRow> m_rows;
};

/// A cell as the grid shows it in the language shown: dates with a four-digit year, numbers with
/// the language's decimal mark and no group separators; empty when missing.
QString StatisticCellText(const TStatisticCell &cell);
