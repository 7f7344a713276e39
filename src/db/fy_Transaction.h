#pragma once

#include <QString>

#include <vector>

class TfyConnection;
class TfyQuery;
namespace Firebird {
class ITransaction;
}

/// A transaction on one connection, always read_committed, rec_version, nowait: it sees the
/// latest committed row versions and fails at once on a lock instead of blocking the window.
class TfyTransaction
{
public:
    explicit TfyTransaction(TfyConnection &connection, QString name = {});
    ~TfyTransaction(); // rolls back what is still open
    TfyTransaction(const TfyTransaction &) = delete;
    TfyTransaction &operator=(const TfyTransaction &) = delete;

    TfyConnection &connection() const { return m_connection; }
    const QString &name() const { return m_name; }

    bool active() const { return m_transaction != nullptr; }
    /// Starts the transaction unless it is already active.
    void start();
    void commit();
    void rollback();
    /// Commit or roll back and keep the transaction's context: it stays active.
    void commitRetaining();
    void rollbackRetaining();

    /// The running transaction, started first when idle.
    Firebird::ITransaction *handle();

private:
    friend class TfyQuery;
    // Cursors die with the transaction that opened them: they are closed before it ends.
    void cursorOpened(TfyQuery *query);
    void cursorClosed(TfyQuery *query);
    void closeCursors();

    TfyConnection &m_connection;
    QString m_name;
    Firebird::ITransaction *m_transaction = nullptr;
    std::vector<TfyQuery *> m_cursors;
};

/// Starts the transaction when idle and rolls it back on unwinding unless commit() ran.
class TfyTransactionGuard
{
public:
    explicit TfyTransactionGuard(TfyTransaction &transaction);
    ~TfyTransactionGuard();
    TfyTransactionGuard(const TfyTransactionGuard &) = delete;
    TfyTransactionGuard &operator=(const TfyTransactionGuard &) = delete;

    void commit();

private:
    TfyTransaction &m_transaction;
    bool m_done = false;
};

/// A short read: starts the transaction when idle and ends it afterwards (nothing was written),
/// so that a read never leaves a transaction open to hold back the server's garbage collection. A
/// transaction that was already running is left to its owner.
class TfyReadGuard
{
public:
    explicit TfyReadGuard(TfyTransaction &transaction);
    ~TfyReadGuard();
    TfyReadGuard(const TfyReadGuard &) = delete;
    TfyReadGuard &operator=(const TfyReadGuard &) = delete;

private:
    TfyTransaction &m_transaction;
    bool m_owned;
};
