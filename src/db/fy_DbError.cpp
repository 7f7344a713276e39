/*
 * Builds TfyDbError and answers two questions about a caught exception: did the server reject a
 * write on a named constraint, and did a named procedure or trigger exception fire? Both first
 * narrow the exception to a server error through serverError. They then look for the name,
 * ignoring case, in the server message rather than in the user text.
 */
#include "fy_DbError.h"

TfyDbError::TfyDbError(QString text, QString serverMessage, long errorCode, int sqlCode)
    : TfyError(std::move(text))
    , m_serverMessage(std::move(serverMessage))
    , m_errorCode(errorCode)
    , m_sqlCode(sqlCode)
{
}

namespace {
const TfyDbError *serverError(const std::exception &error)
{
    const auto *db = dynamic_cast<const TfyDbError *>(&error);
    return db && db->isServerError() ? db : nullptr;
}

bool mentions(const TfyDbError &error, const QString &name)
{
    // An empty name never matches, so callers cannot match any constraint by passing "".
    return !name.isEmpty() && error.serverMessage().contains(name, Qt::CaseInsensitive);
}
} // namespace

bool IsConstraintError(const std::exception &error, const QString &constraintName)
{
    const TfyDbError *db = serverError(error);
    if (!db || !mentions(*db, constraintName))
        return false;
    const long code = db->errorCode();
    return code == FbCode::NoDup || code == FbCode::ForeignKey || code == FbCode::UniqueKey;
}

bool IsDatabaseException(const std::exception &error, const QString &exceptionName)
{
    const TfyDbError *db = serverError(error);
    return db && db->errorCode() == FbCode::Exception && mentions(*db, exceptionName);
}
