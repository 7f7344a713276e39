/*
 * Wraps one engine transaction on a connection: start() begins it on demand with a fixed parameter
 * block, commit() and rollback() end it and clear the handle, and the retaining variants keep it
 * running. Each object is listed in its connection's m_transactions for its whole life. It also
 * tracks the queries with cursors open on it and closes them before commit or rollback. The two
 * guards bind starting and rolling back to a scope.
 */
#include "fy_Transaction.h"

#include "fy_Connection.h"
#include "fy_Firebird.h"
#include "fy_Query.h"

#include <ibase.h>

using namespace Firebird;

namespace {
// Version 3 block: writable, read committed reading the latest committed record version, and no
// waiting on lock conflicts.
const unsigned char kTpb[] = {
    isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
}

TfyTransaction::TfyTransaction(TfyConnection &connection, QString name)
    : m_connection(connection)
    , m_name(std::move(name))
{
    // The destructor removes this pointer again before anything else.
    m_connection.m_transactions.push_back(this);
}

TfyTransaction::~TfyTransaction()
{
    std::erase(m_connection.m_transactions, this);
    if (!m_transaction)
        return;
    try {
        rollback();
    } catch (...) {
        // The connection may be gone already; the server rolls back with it.
    }
}

void TfyTransaction::start()
{
    if (m_transaction)
        return;
    // Only reached while idle, so a second start() keeps the running transaction.
    m_transaction = fyfb::guarded([&] {
        fyfb::Status status;
        return m_connection.attachment()->startTransaction(&status, sizeof(kTpb), kTpb);
    });
}

ITransaction *TfyTransaction::handle()
{
    start();
    return m_transaction;
}

void TfyTransaction::cursorOpened(TfyQuery *query)
{
    m_cursors.push_back(query);
}

void TfyTransaction::cursorClosed(TfyQuery *query)
{
    std::erase(m_cursors, query);
}

void TfyTransaction::closeCursors()
{
    while (!m_cursors.empty())
        m_cursors.back()->close(); // unregisters itself
}

void TfyTransaction::commit()
{
    if (!m_transaction)
        return;
    closeCursors();
    fyfb::guarded([&] {
        fyfb::Status status;
        m_transaction->commit(&status); // releases the interface on success
    });
    // Cleared only after the commit call returns. If guarded throws, this is skipped and the
    // transaction stays active for a rollback.
    m_transaction = nullptr;
}

void TfyTransaction::rollback()
{
    if (!m_transaction)
        return;
    closeCursors();
    ITransaction *tr = m_transaction;
    m_transaction = nullptr; // a failed rollback leaves nothing usable either
    try {
        fyfb::Status status;
        tr->rollback(&status);
    } catch (const FbException &e) {
        tr->release();
        fyfb::raise(e);
    }
}

void TfyTransaction::commitRetaining()
{
    if (!m_transaction)
        return;
    // Unlike commit(), open cursors are not closed and the handle stays, so active() remains true.
    fyfb::guarded([&] {
        fyfb::Status status;
        m_transaction->commitRetaining(&status);
    });
}

void TfyTransaction::rollbackRetaining()
{
    if (!m_transaction)
        return;
    fyfb::guarded([&] {
        fyfb::Status status;
        m_transaction->rollbackRetaining(&status);
    });
}

TfyTransactionGuard::TfyTransactionGuard(TfyTransaction &transaction)
    : m_transaction(transaction)
{
    m_transaction.start();
}

TfyTransactionGuard::~TfyTransactionGuard()
{
    // m_done is set only after commit() returns, so a commit that throws still leads to the
    // rollback below.
    if (m_done)
        return;
    try {
        m_transaction.rollback();
    } catch (...) {
        // Unwinding already carries the first error.
    }
}

void TfyTransactionGuard::commit()
{
    m_transaction.commit();
    m_done = true;
}

TfyReadGuard::TfyReadGuard(TfyTransaction &transaction)
    : m_transaction(transaction)
    , m_owned(!transaction.active())
{
    // m_owned is true only when the transaction was idle at construction. Only then does this
    // guard start it and later roll it back.
    if (m_owned)
        m_transaction.start();
}

TfyReadGuard::~TfyReadGuard()
{
    // Nothing to do when the owner started the transaction or when code inside the scope already
    // ended it.
    if (!m_owned || !m_transaction.active())
        return;
    try {
        m_transaction.rollback();
    } catch (...) {
        // Gone with the connection in the worst case.
    }
}
