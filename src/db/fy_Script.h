#pragma once

#include "fy_DbError.h"

#include <QString>

#include <functional>
#include <vector>

class TfyConnection;
class TfyTransaction;

/// A failure while splitting or running a script; line() is the first line of the statement.
class TfyScriptError : public TfyDbError
{
public:
    TfyScriptError(const TfyDbError &cause, int line, QString statement);
    TfyScriptError(QString text, int line);

    int line() const { return m_line; }
    const QString &statement() const { return m_statement; }

private:
    int m_line;
    QString m_statement;
};

/// Runs SQL scripts: statements end at the terminator (";" unless SET TERM changes it),
/// comments and string literals are respected, and COMMIT inside the script commits, since DDL
/// must be committed before its objects are used. Everything runs in the given transaction and
/// is rolled back on the first error.
class TfyScript
{
public:
    struct Statement
    {
        QString sql;
        int line = 0;
    };

    TfyScript(TfyConnection &connection, TfyTransaction &transaction);

    void setText(const QString &text) { m_text = text; }
    const QString &text() const { return m_text; }

    /// Splits a script into its statements (SET TERM consumed). Unbalanced quotes, an open
    /// comment or a statement without its terminator raise TfyScriptError.
    static std::vector<Statement> split(const QString &text);

    /// Checks the whole script before anything runs: it must split into complete statements, and
    /// the statements up to the first one that changes the schema must prepare.
    void validate();
    /// Validates, then runs every statement. Progress is reported after each one.
    void execute();
    std::function<void(int done, int total)> onProgress;

private:
    TfyConnection &m_connection;
    TfyTransaction &m_transaction;
    QString m_text;
};
