#pragma once

#include "core/fy_Error.h"

#include <QString>

/// A failure reported by the database server. Keeps the first gds code of the server's status
/// vector and its full message; text() is what the user reads, which for a few codes is a
/// program text instead of the server's words.
class TfyDbError : public TfyError
{
public:
    TfyDbError(QString text, QString serverMessage, long errorCode, int sqlCode);

    /// The first gds code of the status vector (0 for errors that did not come from the server);
    /// a lock conflict in any of its forms reads as FbCode::LockConflict.
    long errorCode() const { return m_errorCode; }
    int sqlCode() const { return m_sqlCode; }
    const QString &serverMessage() const { return m_serverMessage; }
    bool isServerError() const { return m_errorCode != 0; }

private:
    QString m_serverMessage;
    long m_errorCode;
    int m_sqlCode;
};

namespace FbCode {
constexpr long NoDup = 335544349;          // duplicate value in a unique index
constexpr long ForeignKey = 335544466;     // foreign key violation
constexpr long UniqueKey = 335544665;      // primary or unique key violation
constexpr long Exception = 335544517;      // exception raised by a procedure or trigger
constexpr long LockConflict = 335544345;   // lock conflict on no wait transaction
constexpr long IoError = 335544344;        // I/O error on a database file
constexpr long BadDatabase = 335544323;    // file is not a valid database
constexpr long DatabaseInUse = 335544351;  // unsuccessful metadata update / object in use
constexpr long BackupDiskFull = 336331022; // a backup stopped: free disk space exhausted
} // namespace FbCode

/// True when the error is a server error naming the constraint with one of the three
/// constraint-violation codes.
bool IsConstraintError(const std::exception &error, const QString &constraintName);
/// True when the error is a server error raised by the named exception of a procedure or trigger.
bool IsDatabaseException(const std::exception &error, const QString &exceptionName);
