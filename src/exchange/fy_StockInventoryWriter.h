#pragma once

#include <QString>

class TfyConnection;
class TfyTransaction;

/// Writes the current stock of a tank, or of every tank, as a stock inventory that
/// TStockInventoryAdapter reads back: each tank with its size, type and equipment keys, and per
/// species one increase for each quality with the counts of every sex.
class TStockInventoryWriter
{
public:
    TStockInventoryWriter(TfyConnection &connection, TfyTransaction &transaction);

    /// tankId -1: every tank.
    QString Write(int tankId);

private:
    TfyConnection &m_connection;
    TfyTransaction &m_transaction;
};
