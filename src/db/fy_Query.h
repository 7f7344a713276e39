#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

class TfyConnection;
class TfyTransaction;

namespace fyfb {
class Status;
}
namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
} // namespace Firebird

/// Rewrites ":name" parameters to positional ones. Names inside string literals, quoted
/// identifiers and comments are left alone. names receives one upper-cased name per position.
QString RewriteNamedParams(const QString &sql, QStringList *names);

/// One SQL statement with ":name" parameters: a cursor for selects, a single execution for the
/// rest. A repeated name binds every place it stands. Columns are read by name; when a join
/// repeats a name the first column of that name wins.
///
/// Values: integers, scaled decimals (as double), doubles, QDate, QTime, QDateTime, QString
/// (text and text BLOBs), QByteArray (binary BLOBs and OCTETS), bool, and a null QVariant.
class TfyQuery
{
public:
    static constexpr qint64 kIscDateEpoch = 2400001; // the Julian day of ISC_DATE 0, 17 Nov 1858

    TfyQuery(TfyConnection &connection, TfyTransaction &transaction, QString name = {});
    ~TfyQuery();
    TfyQuery(const TfyQuery &) = delete;
    TfyQuery &operator=(const TfyQuery &) = delete;

    const QString &name() const { return m_name; }
    TfyConnection &connection() const { return m_connection; }
    TfyTransaction &transaction() const { return *m_transaction; }
    /// Switches to another transaction; an open cursor is closed first.
    void setTransaction(TfyTransaction &transaction);

    const QString &sql() const { return m_sql; }
    /// Sets the statement text; unprepares and forgets parameter values.
    void setSql(const QString &sql);
    /// With false, ":" is passed to the server untouched (EXECUTE BLOCK bodies).
    void setParamCheck(bool check);

    void prepare();
    void unprepare();
    bool prepared() const { return m_statement != nullptr; }

    /// Distinct parameter names (upper case) in the order they first appear.
    QStringList paramNames() const;
    bool hasParam(const QString &name) const;
    /// Sets every place of the named parameter; an invalid QVariant stands for null.
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;
    void clearParams();

    /// Opens the cursor of a select and reads its first row.
    void open();
    /// Runs a statement that returns no cursor; a singleton result (EXECUTE PROCEDURE,
    /// RETURNING) becomes the current row.
    void execute();
    void close();
    bool isOpen() const { return m_cursor != nullptr || m_hasRow; }
    bool eof() const { return m_eof; }
    /// Moves to the next row; false at the end.
    bool next();
    /// The rows changed by the last execute(). Asked of the server only when wanted: the
    /// question costs an engine call, which a loop of executions should not pay.
    qint64 rowsAffected() const;

    int fieldCount() const { return int(m_fields.size()); }
    QString fieldName(int index) const;
    int fieldIndex(const QString &name) const // -1 when absent
    {
        // Rows are read by literal names in the same order row after row: the name found at the
        // guessed column last time is known again by its address, here without a call.
        if (m_nameHint < int(m_fields.size())) {
            const Column &guess = m_fields[size_t(m_nameHint)];
            if (guess.literalName == name.constData() && guess.name.size() == name.size()) {
                const int index = m_nameHint;
                m_nameHint = index + 1 < int(m_fields.size()) ? index + 1 : 0;
                return index;
            }
        }
        return findFieldIndex(name);
    }
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    /// The value of the current row; an unknown name is an error.
    QVariant field(const QString &name) const;
    QVariant field(int index) const;
    bool isNull(int index) const;
    /// What field(name).toInt(), .toString(), .toDate() and .toDouble() give, read from the row
    /// without a QVariant between where the column already has that type: for readers of many rows.
    int fieldAsInt(const QString &name) const
    {
        const Column *c = valueColumn(name);
        return !c ? 0 : c->direct == Direct::Int32 ? load<qint32>(*c) : convertedInt(*c);
    }
    QString fieldAsString(const QString &name) const
    {
        const Column *c = valueColumn(name);
        if (!c)
            return {};
        if (c->direct != Direct::Utf8Varying)
            return convertedString(*c);
        const unsigned char *p = m_outBuffer.data() + c->offset;
        return QString::fromUtf8(reinterpret_cast<const char *>(p + 2), load<quint16>(*c));
    }
    QDate fieldAsDate(const QString &name) const
    {
        const Column *c = valueColumn(name);
        return !c                          ? QDate()
               : c->direct == Direct::Date ? QDate::fromJulianDay(qint64(load<qint32>(*c)) + kIscDateEpoch)
                                           : convertedDate(*c);
    }
    double fieldAsDouble(const QString &name) const
    {
        const Column *c = valueColumn(name);
        return !c ? 0 : c->direct == Direct::Double ? load<double>(*c) : convertedDouble(*c);
    }

private:
    /// Column types a typed read takes straight from the row.
    enum class Direct : unsigned char
    {
        None,
        Int32, // an integer without scale
        Utf8Varying,
        Date,
        Double
    };

    struct Column
    {
        QString name;
        unsigned type = 0;
        int subType = 0;
        unsigned length = 0;
        int scale = 0;
        unsigned charSet = 0;
        unsigned offset = 0;
        unsigned nullOffset = 0;
        bool firstOfName = true; // no column before it has the same name
        Direct direct = Direct::None;
        /// The text of a literal name (static, never changed) last found here: asked again, it
        /// matches by address.
        mutable const QChar *literalName = nullptr;
    };

    /// The named column of the current row; nullptr at the end or when null. An unknown name is an
    /// error.
    const Column *valueColumn(const QString &name) const
    {
        const int index = fieldIndex(name);
        if (index < 0)
            throwFieldNotFound(name);
        const Column &c = m_fields[size_t(index)];
        if (m_eof || loadAt<qint16>(c.nullOffset) != 0)
            return nullptr;
        return &c;
    }
    /// The value at an offset of the row, or at the column's place, read as T.
    template <typename T> T loadAt(unsigned offset) const
    {
        T value;
        std::memcpy(&value, m_outBuffer.data() + offset, sizeof value);
        return value;
    }
    template <typename T> T load(const Column &c) const { return loadAt<T>(c.offset); }
    [[noreturn]] void throwFieldNotFound(const QString &name) const;
    int convertedInt(const Column &c) const;
    QString convertedString(const Column &c) const;
    QDate convertedDate(const Column &c) const;
    double convertedDouble(const Column &c) const;
    int findFieldIndex(const QString &name) const;
    int paramSlot(const QString &name) const;
    void ensurePrepared();
    void dropDeadHandles();
    void describeOutput();
    void buildInput();
    void encodeParams();
    void fetch();
    QVariant decode(const Column &column, const unsigned char *buffer) const;
    void encode(const Column &column, const QVariant &value, unsigned char *buffer);
    QString statementError(const QString &what) const;

    TfyConnection &m_connection;
    TfyTransaction *m_transaction;
    QString m_name;
    QString m_sql;
    QString m_serverSql; // with "?" in place of the names
    bool m_paramCheck = true;

    QStringList m_positionNames;         // one per "?" of the rewritten statement
    QStringList m_paramNames;            // distinct, in order of first appearance
    std::vector<int> m_positionSlots;    // per "?": its name's index in m_paramNames
    std::vector<QVariant> m_paramValues; // per distinct name; invalid is null

    std::unique_ptr<fyfb::Status> m_status; // reused by the calls made per row
    Firebird::IStatement *m_statement = nullptr;
    quint64 m_generation = 0; // of the attachment the statement was prepared on
    Firebird::IResultSet *m_cursor = nullptr;
    Firebird::IMessageMetadata *m_inMeta = nullptr;
    Firebird::IMessageMetadata *m_outMeta = nullptr;
    unsigned m_statementType = 0;
    std::vector<Column> m_params;
    std::vector<Column> m_fields;
    std::vector<unsigned char> m_inBuffer;
    std::vector<unsigned char> m_outBuffer;
    bool m_eof = true;
    bool m_hasRow = false;
    mutable int m_nameHint = 0;                       // the column after the one last found by name
    mutable std::optional<qint64> m_rowsAffected = 0; // empty: not asked since the last execute()
};

/// Closes a query's cursor however its block is left.
class TfyCloseGuard
{
public:
    explicit TfyCloseGuard(TfyQuery &query)
        : m_query(query)
    {
    }
    ~TfyCloseGuard() { m_query.close(); }
    TfyCloseGuard(const TfyCloseGuard &) = delete;
    TfyCloseGuard &operator=(const TfyCloseGuard &) = delete;

private:
    TfyQuery &m_query;
};
