/*
 * Turns SQL script text into statements and runs them in the caller's connection and transaction.
 * split scans the text once, skipping comments and quoted literals, cutting at the current
 * terminator and recording the first line of each statement; kindOf sorts statements by their
 * leading words. execute first calls validate, which splits the text, rejects CREATE DATABASE and
 * CONNECT, and prepares the leading plain statements; it then splits again and runs each statement
 * in order. Script COMMITs and ROLLBACKs end the shared transaction and start a new one, and any
 * failure rolls back the current one.
 */
#include "fy_Script.h"

#include "fy_Connection.h"
#include "fy_Firebird.h"
#include "fy_Transaction.h"

#include <QRegularExpression>

#include <ibase.h>

using namespace Firebird;

// Keeps the cause's text, server message and both codes, and adds the line where the failing
// statement began and its SQL.
TfyScriptError::TfyScriptError(const TfyDbError &cause, int line, QString statement)
    : TfyDbError(cause.text(), cause.serverMessage(), cause.errorCode(), cause.sqlCode())
    , m_line(line)
    , m_statement(std::move(statement))
{
}

// For errors found while splitting, before any server is asked: the text is both message and
// server message, both codes are 0, and the statement stays empty.
TfyScriptError::TfyScriptError(QString text, int line)
    : TfyDbError(text, text, 0, 0)
    , m_line(line)
{
}

namespace {
enum class Kind
{
    Sql,
    Commit,
    Rollback,
    ClientSetting,
    Unsupported
};

QString firstWords(const QString &sql, int count)
{
    static const QRegularExpression comments(QStringLiteral(R"(--[^\n]*|/\*.*?\*/)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString plain = sql;
    plain.remove(comments);
    return plain.simplified().section(QLatin1Char(' '), 0, count - 1).toUpper();
}

Kind kindOf(const QString &sql)
{
    // Only the forms listed here count; "COMMIT RETAINING" falls through to Sql and is run as an
    // ordinary statement.
    const QString words = firstWords(sql, 3);
    if (words == QLatin1String("COMMIT") || words == QLatin1String("COMMIT WORK"))
        return Kind::Commit;
    if (words == QLatin1String("ROLLBACK") || words == QLatin1String("ROLLBACK WORK"))
        return Kind::Rollback;
    // Settings of the interactive client; the connection already has what they ask for.
    static const QStringList clientSettings = {QStringLiteral("SET AUTODDL"),
                                               QStringLiteral("SET SQL DIALECT"),
                                               QStringLiteral("SET NAMES"),
                                               QStringLiteral("SET ECHO"),
                                               QStringLiteral("SET BAIL"),
                                               QStringLiteral("SET LIST"),
                                               QStringLiteral("SET COUNT"),
                                               QStringLiteral("SET STATS"),
                                               QStringLiteral("SET HEADING"),
                                               QStringLiteral("SET WARNINGS"),
                                               QStringLiteral("SET PLAN"),
                                               QStringLiteral("SET TIME")};
    // A setting matches either as the whole text or as a prefix followed by a space, so "SET NAMES
    // UTF8" matches "SET NAMES" but "SET NAMESX" does not.
    for (const QString &setting : clientSettings)
        if (words == setting || words.startsWith(setting + QLatin1Char(' ')))
            return Kind::ClientSetting;
    // validate rejects these before anything runs.
    if (words.startsWith(QLatin1String("CREATE DATABASE")) || words.startsWith(QLatin1String("CONNECT "))
        || words == QLatin1String("CONNECT"))
        return Kind::Unsupported;
    return Kind::Sql;
}

// Only the first word counts: "ALTER TABLE" is a schema change, "INSERT" is not.
bool changesSchema(const QString &sql)
{
    static const QStringList ddl = {QStringLiteral("CREATE"),
                                    QStringLiteral("ALTER"),
                                    QStringLiteral("DROP"),
                                    QStringLiteral("RECREATE"),
                                    QStringLiteral("DECLARE"),
                                    QStringLiteral("COMMENT"),
                                    QStringLiteral("GRANT"),
                                    QStringLiteral("REVOKE")};
    return ddl.contains(firstWords(sql, 1));
}

// Runs the statement directly in the caller's transaction with no parameters and no result; the
// UTF-8 copy outlives the call.
void executeStatement(TfyConnection &connection, TfyTransaction &transaction, const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    fyfb::guarded([&] {
        fyfb::Status status;
        connection.attachment()->execute(&status,
                                         transaction.handle(),
                                         0,
                                         text.constData(),
                                         SQL_DIALECT_V6,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr);
    });
}

// Prepares and frees the statement at once, so the server checks it against the current schema
// without running it.
void prepareStatement(TfyConnection &connection, TfyTransaction &transaction, const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    fyfb::guarded([&] {
        fyfb::Status status;
        IStatement *statement = connection.attachment()->prepare(
            &status, transaction.handle(), 0, text.constData(), SQL_DIALECT_V6, 0);
        statement->free(&status);
    });
}
} // namespace

TfyScript::TfyScript(TfyConnection &connection, TfyTransaction &transaction)
    : m_connection(connection)
    , m_transaction(transaction)
{
}

std::vector<TfyScript::Statement> TfyScript::split(const QString &text)
{
    static const QRegularExpression setTerm(QStringLiteral(R"(^\s*SET\s+TERM\s+(\S+)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::vector<Statement> result;
    QString terminator = QStringLiteral(";");
    const int n = int(text.size());
    int line = 1;
    int start = 0;     // first significant character of the current statement
    int startLine = 0; // its line, 0 while none was seen
    int i = 0;
    auto lineBreaks = [&](int from, int to) {
        for (int k = from; k < to; ++k)
            if (text[k] == QLatin1Char('\n'))
                ++line;
    };
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {
            // The newline stays in place so that the branch below counts it.
            int j = int(text.indexOf(QLatin1Char('\n'), i));
            i = j < 0 ? n : j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            const int j = int(text.indexOf(QLatin1String("*/"), i + 2));
            if (j < 0)
                throw TfyScriptError(QStringLiteral("Comment not closed"), line);
            // Line breaks inside the comment still advance the count, so later statements report
            // their true line.
            lineBreaks(i, j);
            i = j + 2;
            continue;
        }
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Comments and blanks before a statement do not move its start, so its line is the line of
        // its first word.
        if (startLine == 0) {
            startLine = line;
            start = i;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            for (;;) {
                j = int(text.indexOf(c, j));
                if (j < 0)
                    throw TfyScriptError(QStringLiteral("Quote %1 not closed").arg(c), line);
                // A doubled quote, as in 'it''s', stands for the quote itself and does not end the
                // literal.
                if (j + 1 < n && text[j + 1] == c) {
                    j += 2;
                    continue;
                }
                break;
            }
            lineBreaks(i, j);
            i = j + 1;
            continue;
        }
        // This is reached only outside comments and literals, so the terminator in 'a;b' does not
        // cut the statement.
        if (QStringView(text).mid(i).startsWith(terminator)) {
            const QString sql = text.mid(start, i - start).trimmed();
            i += int(terminator.size());
            // For "SET TERM ^ ;" the text before the terminator is "SET TERM ^", so "^" ends
            // statements from here on, and "SET TERM ; ^" switches back. SET TERM itself is never
            // returned, and the empty statement between ";;" is dropped.
            const auto term = setTerm.match(sql);
            if (term.hasMatch())
                terminator = term.captured(1);
            else if (!sql.isEmpty())
                result.push_back({sql, startLine});
            startLine = 0;
            continue;
        }
        ++i;
    }
    // Text after the last terminator that is more than comments or blanks.
    if (startLine != 0)
        throw TfyScriptError(QStringLiteral("Statement not terminated with \"%1\"").arg(terminator),
                             startLine);
    return result;
}

void TfyScript::validate()
{
    const std::vector<Statement> statements = split(m_text);
    for (const Statement &statement : statements) {
        if (kindOf(statement.sql) == Kind::Unsupported)
            throw TfyScriptError(QStringLiteral("Statement not allowed in a script"), statement.line);
    }
    // Later statements may use what a schema change creates, which only exists once it ran.
    for (const Statement &statement : statements) {
        // Preparation stops at the first COMMIT, ROLLBACK or client setting, and after the first
        // schema change; for "CREATE TABLE T ...; INSERT INTO T ..." only the CREATE is prepared.
        if (kindOf(statement.sql) != Kind::Sql)
            break;
        try {
            prepareStatement(m_connection, m_transaction, statement.sql);
        } catch (const TfyDbError &e) {
            throw TfyScriptError(e, statement.line, statement.sql);
        }
        if (changesSchema(statement.sql))
            break;
    }
}

void TfyScript::execute()
{
    validate();
    // The statements from validate are not kept, so the text is split again; total also counts
    // COMMITs and skipped settings.
    const std::vector<Statement> statements = split(m_text);
    const int total = int(statements.size());
    m_transaction.start();
    int done = 0;
    try {
        for (const Statement &statement : statements) {
            try {
                switch (kindOf(statement.sql)) {
                // Work up to here becomes permanent, and the new transaction lets the remaining
                // statements run.
                case Kind::Commit:
                    m_transaction.commit();
                    m_transaction.start();
                    break;
                case Kind::Rollback:
                    m_transaction.rollback();
                    m_transaction.start();
                    break;
                case Kind::ClientSetting:
                case Kind::Unsupported:
                    break;
                case Kind::Sql:
                    executeStatement(m_connection, m_transaction, statement.sql);
                    break;
                }
            } catch (const TfyScriptError &) {
                // An error that already carries a line passes through unchanged; other database
                // errors get the statement's line and SQL.
                throw;
            } catch (const TfyDbError &e) {
                throw TfyScriptError(e, statement.line, statement.sql);
            }
            // Called after every statement, skipped ones included, with done running from 1 to
            // total.
            if (onProgress)
                onProgress(++done, total);
        }
    } catch (...) {
        // Only work since the script's last COMMIT is undone. Errors from validate occur before
        // start and never reach this handler.
        m_transaction.rollback();
        throw;
    }
}
