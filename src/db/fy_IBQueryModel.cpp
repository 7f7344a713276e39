/*
 * Exposes a TfyIBQuery to Qt views by pairing each of the query's about-to and done signals with
 * the matching begin and end call of QAbstractTableModel. The query emits those pairs around every
 * change to its rows.
 */
#include "fy_IBQueryModel.h"

TfyIBQueryModel::TfyIBQueryModel(TfyIBQuery &query, QObject *parent)
    : QAbstractTableModel(parent)
    , m_query(query)
{
    connect(&m_query, &TfyIBQuery::rowsAboutToBeReset, this, [this] {
        beginResetModel();
    });
    connect(&m_query, &TfyIBQuery::rowsReset, this, [this] {
        endResetModel();
    });
    connect(&m_query, &TfyIBQuery::rowAboutToBeInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
    });
    connect(&m_query, &TfyIBQuery::rowInserted, this, [this] {
        endInsertRows();
    });
    connect(&m_query, &TfyIBQuery::rowAboutToBeRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
    });
    connect(&m_query, &TfyIBQuery::rowRemoved, this, [this] {
        endRemoveRows();
    });
    connect(&m_query, &TfyIBQuery::rowChanged, this, [this](int row) {
        // rowChanged refreshes the whole row and ignores indices outside the current rows.
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}
