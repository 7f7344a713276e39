/*
 * Holds a statistics grid as a header plus rows of typed cells, serves them to Qt views in the
 * program's language, and hands the same cells to CsvCell for export through CsvRows. SetTable
 * swaps header and rows inside one model reset, so a view never pairs one table's header with
 * another's rows; Clear is SetTable with nothing. The column count comes from the header alone, so
 * a row shorter than the header shows "-" in its missing cells.
 */
#include "fy_StatisticModel.h"

#include "texts/fy_Languages.h"
#include "water/fy_StatisticCsv.h"

#include <QDate>

QString StatisticCellText(const TStatisticCell &cell)
{
    // A null value gives empty text; data() shows that as "-".
    if (cell.value.isNull())
        return {};
    if (cell.value.typeId() == QMetaType::QDate)
        return FormatDate(cell.value.toDate(), ProgramLocale());
    // The option is set on a local copy, so only this text drops the group separator: 1234.5 with
    // two decimals reads "1234,50" in German rather than "1.234,50".
    QLocale shown = ProgramLocale();
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    // Dates were handled above, so every other value is read as a double with the cell's own
    // number of decimals.
    return shown.toString(cell.value.toDouble(), 'f', cell.decimals);
}

void TfyStatisticModel::SetTable(QStringList header, std::vector<TStatisticRow> rows)
{
    // The reset must open before the members change, so attached views let go of their old indexes
    // first.
    beginResetModel();
    m_header = std::move(header);
    m_rows = std::move(rows);
    endResetModel();
}

void TfyStatisticModel::Clear()
{
    SetTable({}, {});
}

std::vector<QStringList> TfyStatisticModel::CsvRows() const
{
    std::vector<QStringList> rows;
    rows.reserve(m_rows.size());
    for (const TStatisticRow &row : m_rows) {
        QStringList fields;
        fields.reserve(qsizetype(row.size()));
        for (const TStatisticCell &cell : row)
            fields << CsvCell(cell.value, cell.decimals);
        rows.push_back(std::move(fields));
    }
    return rows;
}

int TfyStatisticModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TfyStatisticModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_header.size());
}

QVariant TfyStatisticModel::data(const QModelIndex &index, int role) const
{
    // ParentIsInvalid together with IndexIsValid keeps the row below inside m_rows and refuses
    // child indexes of this flat table.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TStatisticRow &row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: {
        // A row shorter than the header gives empty text here, which becomes "-" below.
        const QString text =
            size_t(index.column()) < row.size() ? StatisticCellText(row[size_t(index.column())]) : QString();
        return text.isEmpty() ? QStringLiteral("-") : text;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant TfyStatisticModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal sections inside the header have a text; vertical headers get nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_header.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_header[section];
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}
