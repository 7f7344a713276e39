#pragma once

#include "fy_Connection.h"
#include "fy_Query.h"
#include "fy_Transaction.h"

#include <QObject>

/// The database session: the one connection dbFinn with its default transaction trFinn, and the
/// connection's context variables that triggers and procedures read. Every data module borrows
/// dbFinn; this module outlives them all.
class TdmFinnDB : public QObject
{
    Q_OBJECT

public:
    /// Sets the database; does not connect.
    explicit TdmFinnDB(TfyConnectionParams params, QObject *parent = nullptr);
    ~TdmFinnDB() override;

    /// Connects and starts trFinn.
    void Connect();
    /// Sets a context variable of the namespace USER_SESSION in trFinn, which stays open.
    void SetSessionVariable(const QString &name, const QString &value);
    /// The session variable as the database sees it (for checks and tests).
    QString SessionVariable(const QString &name);

    TfyConnection dbFinn;
    TfyTransaction trFinn;
    TfyQuery sqlSetUserEnv;
};
