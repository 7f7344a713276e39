#pragma once

#include "db/fy_IBQuery.h"

#include <QAbstractTableModel>

/// A table model over an editable query: the query's row signals become the model's reset,
/// insert, remove and change notifications. Subclasses give the rows, columns and cells.
class TfyIBQueryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TfyIBQueryModel(TfyIBQuery &query, QObject *parent = nullptr);

protected:
    TfyIBQuery &m_query;
};
