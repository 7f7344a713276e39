#pragma once

// Internal to src/db: the Firebird OO API entry points and the translation of its status
// vectors into TfyDbError. Nothing outside src/db includes Firebird headers.

#include "fy_DbError.h"

#include <firebird/Interface.h>

namespace fyfb {

Firebird::IMaster *master();
Firebird::IUtil *util();

/// A status object for one call sequence; disposed with the scope.
class Status
{
public:
    Status();
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    Firebird::ThrowStatusWrapper *operator&() { return &m_wrapper; }

private:
    Firebird::IStatus *m_status;
    Firebird::ThrowStatusWrapper m_wrapper;
};

/// Turns a Firebird error into a TfyDbError. The lock conflict becomes program text 400, so the
/// user reads why the row could not be written; the server's words stay in serverMessage().
[[noreturn]] void raise(const Firebird::FbException &error);

/// Runs f and turns a Firebird error into a TfyDbError.
template <typename F> auto guarded(F &&f) -> decltype(f())
{
    try {
        return f();
    } catch (const Firebird::FbException &e) {
        raise(e);
    }
}

} // namespace fyfb
