#pragma once

#include "fy_Query.h"

/// An executable stored procedure. Input parameters are set and output parameters read by name,
/// both as the system tables list them, so callers never depend on parameter order.
class TfyStoredProc
{
public:
    TfyStoredProc(TfyConnection &connection, TfyTransaction &transaction, QString procedureName = {});

    const QString &procedureName() const { return m_procedureName; }
    void setProcedureName(const QString &procedureName);
    TfyTransaction &transaction() const { return m_query.transaction(); }
    void setTransaction(TfyTransaction &transaction) { m_query.setTransaction(transaction); }

    void prepare();
    bool prepared() const { return m_query.prepared(); }
    const QStringList &inputNames();
    const QStringList &outputNames();
    bool hasInput(const QString &name);
    bool hasOutput(const QString &name);

    /// Sets an input parameter; an invalid QVariant stands for null.
    void setParam(const QString &name, const QVariant &value);
    void clearParams() { m_query.clearParams(); }
    void execute();
    /// An output parameter of the last execution.
    QVariant output(const QString &name) const { return m_query.field(name); }

private:
    void describe();

    TfyConnection &m_connection;
    QString m_procedureName;
    QStringList m_inputs;
    QStringList m_outputs;
    QStringList m_places; // the statement's parameter name for each input
    bool m_described = false;
    TfyQuery m_query;
};
