#pragma once

#include "fy_Query.h"
#include "fy_Script.h"
#include "fy_Transaction.h"

#include <QObject>

/// Index maintenance: renews the selectivity statistics of every index, which the server uses
/// to choose its plans. Runs only when the user asks for it.
class TdmService : public QObject
{
    Q_OBJECT

public:
    explicit TdmService(TfyConnection &connection, QObject *parent = nullptr);

    /// Asks for confirmation (text 192) and recalculates when the answer is OK.
    void ConfirmAndRecalculate();
    /// One "SET STATISTICS INDEX" per index in one transaction; rolled back on failure.
    void RecalculateIndexStatistics();

    TfyTransaction trCalcIndexes;
    TfyQuery qryDbIndexes;
    TfyScript scriptCalcIndexes;
};
