/*
 * Runs one Firebird statement through the engine's object interface, translating between QVariant
 * values and the engine's fixed-layout message buffers. setSql() rewrites ':name' markers to '?'
 * and maps each position to a distinct name slot; prepare() compiles the text on the query's
 * transaction and builds input and output column descriptions with their buffer offsets. open()
 * encodes the parameter values into the input buffer and opens a cursor, or hands a non-select to
 * execute(). fetch() and next() refill the output buffer row by row, and field reads decode from
 * it. Handles prepared on an older connection generation are dropped, not freed, before the next
 * use.
 */
#include "fy_Query.h"

#include "fy_Connection.h"
#include "fy_Firebird.h"
#include "fy_Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ibase.h>
#include <limits>
#include <utility>

using namespace Firebird;

namespace {
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kNullParamLength = 32765; // a typeless parameter ("? is null") as text
constexpr long kStringTruncation = 335544321;

bool isIdentStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Callers pass the negated column scale, so a scale of -2 gives 100 here.
qint64 pow10(int exponent)
{
    qint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

/// The text moved into the variant: Qt 6.4's variant only copies a string, which costs two atomic
/// reference counts per value read.
QVariant textVariant(QString &&text)
{
    QVariant value{QMetaType::fromType<QString>()};
    *static_cast<QString *>(value.data()) = std::move(text);
    return value;
}

// memcpy reads the value from any offset of the message buffer, whatever its alignment.
template <typename T> T readAs(const unsigned char *p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <typename T> void writeAs(unsigned char *p, T value)
{
    std::memcpy(p, &value, sizeof value);
}

[[noreturn]] void conversionError(const QString &text)
{
    throw TfyDbError(text, text, 0, 0);
}
} // namespace

QString RewriteNamedParams(const QString &sql, QStringList *names)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A literal or quoted identifier; a doubled quote stays inside it.
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unterminated quote runs to the end of the text; min keeps the copied length
            // within the string.
            out += QStringView(sql).mid(i, std::min(j + 1, n) - i);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            // A line comment is copied up to its newline but not including it; the plain branch
            // then copies the newline.
            int j = int(sql.indexOf(QLatin1Char('\n'), i));
            j = j < 0 ? n : j;
            out += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            int j = int(sql.indexOf(QLatin1String("*/"), i + 2));
            j = j < 0 ? n : j + 2;
            out += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && isIdentStart(sql[i + 1])) {
            int j = i + 1;
            while (j < n && isIdentChar(sql[j]))
                ++j;
            if (names)
                names->append(sql.mid(i + 1, j - i - 1).toUpper());
            out += QLatin1Char('?');
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

TfyQuery::TfyQuery(TfyConnection &connection, TfyTransaction &transaction, QString name)
    : m_connection(connection)
    , m_transaction(&transaction)
    , m_name(std::move(name))
    , m_status(std::make_unique<fyfb::Status>())
{
}

TfyQuery::~TfyQuery()
{
    // unprepare() can throw from close() or from the engine, and a destructor must not let that
    // out.
    try {
        unprepare();
    } catch (...) {
        // Freed with the attachment in the worst case.
    }
}

void TfyQuery::setTransaction(TfyTransaction &transaction)
{
    // The same transaction keeps any open cursor open.
    if (&transaction == m_transaction)
        return;
    // The cursor belongs to the old transaction, so it is closed before the switch; the prepared
    // statement is kept.
    close();
    m_transaction = &transaction;
}

void TfyQuery::setSql(const QString &sql)
{
    unprepare();
    m_sql = sql;
    m_positionNames.clear();
    m_paramNames.clear();
    m_positionSlots.clear();
    // With parameter checking off, the text goes to the server unchanged and no names are
    // collected, so buildInput() then accepts only a statement without parameters.
    m_serverSql = m_paramCheck ? RewriteNamedParams(m_sql, &m_positionNames) : m_sql;
    // Example: names [A, B, A] give distinct names [A, B] and slots [0, 1, 0], so one value set
    // for A fills positions 0 and 2.
    for (const QString &name : std::as_const(m_positionNames)) {
        qsizetype slot = m_paramNames.indexOf(name);
        if (slot < 0) {
            slot = m_paramNames.size();
            m_paramNames.append(name);
        }
        m_positionSlots.push_back(int(slot));
    }
    m_paramValues.assign(size_t(m_paramNames.size()), QVariant());
}

void TfyQuery::setParamCheck(bool check)
{
    if (check == m_paramCheck)
        return;
    m_paramCheck = check;
    // Running setSql() again re-parses the same text under the new setting, which also unprepares
    // and resets every parameter value to null.
    setSql(QString(m_sql));
}

QStringList TfyQuery::paramNames() const
{
    return m_paramNames;
}

int TfyQuery::paramSlot(const QString &name) const
{
    // Called per row with the same few names: a scan is cheaper than hashing the name, and most
    // callers already write the name in upper case.
    for (qsizetype i = 0; i < m_paramNames.size(); ++i)
        if (m_paramNames[i] == name)
            return int(i);
    // Stored names are upper case, so this second pass finds a name written as 'id'.
    const QString upper = name.toUpper();
    for (qsizetype i = 0; i < m_paramNames.size(); ++i)
        if (m_paramNames[i] == upper)
            return int(i);
    return -1;
}

bool TfyQuery::hasParam(const QString &name) const
{
    return paramSlot(name) >= 0;
}

void TfyQuery::setParam(const QString &name, const QVariant &value)
{
    const int slot = paramSlot(name);
    // An unknown name is an error here, unlike param(), which returns null for it.
    if (slot < 0)
        throw TfyError(statementError(QStringLiteral("Parameter %1 not found").arg(name)));
    m_paramValues[size_t(slot)] = value;
}

QVariant TfyQuery::param(const QString &name) const
{
    const int slot = paramSlot(name);
    return slot < 0 ? QVariant() : m_paramValues[size_t(slot)];
}

void TfyQuery::clearParams()
{
    std::fill(m_paramValues.begin(), m_paramValues.end(), QVariant());
}

QString TfyQuery::statementError(const QString &what) const
{
    return m_name.isEmpty() ? what : m_name + QStringLiteral(": ") + what;
}

void TfyQuery::dropDeadHandles()
{
    // After a reconnect the old handles belong to an attachment that is gone: they can only be
    // let go, not freed on the server.
    if (!m_statement || m_generation == m_connection.generation())
        return;
    if (m_cursor) {
        m_transaction->cursorClosed(this);
        m_cursor->release();
        m_cursor = nullptr;
    }
    m_statement->release();
    m_statement = nullptr;
    m_eof = true;
    m_hasRow = false;
    // With the statement already nulled, unprepare() only releases the metadata and clears the
    // column lists.
    unprepare();
}

void TfyQuery::prepare()
{
    dropDeadHandles();
    // Already prepared on a live attachment: nothing to do.
    if (m_statement)
        return;
    const QByteArray text = m_serverSql.toUtf8();
    fyfb::guarded([&] {
        fyfb::Status status;
        m_statement = m_connection.attachment()->prepare(&status,
                                                         m_transaction->handle(),
                                                         0,
                                                         text.constData(),
                                                         SQL_DIALECT_V6,
                                                         IStatement::PREPARE_PREFETCH_METADATA);
        m_statementType = m_statement->getType(&status);
        // The generation is recorded so that dropDeadHandles() can tell a statement prepared
        // before a reconnect.
        m_generation = m_connection.generation();
    });
    try {
        buildInput();
        describeOutput();
    } catch (...) {
        // A failure while describing the messages leaves no half-built statement behind.
        unprepare();
        throw;
    }
}

void TfyQuery::ensurePrepared()
{
    dropDeadHandles();
    if (!m_statement)
        prepare();
}

void TfyQuery::buildInput()
{
    fyfb::guarded([&] {
        fyfb::Status status;
        IMessageMetadata *meta = m_statement->getInputMetadata(&status);
        const unsigned count = meta->getCount(&status);
        // Every position must come from a ':name'; a '?' written in the text has no name to bind.
        if (count != unsigned(m_positionNames.size())) {
            meta->release();
            throw TfyError(statementError(QStringLiteral("unnamed parameters are not supported")));
        }
        // Text goes in as VARCHAR so that nothing needs padding; a typeless parameter takes text.
        IMetadataBuilder *builder = meta->getBuilder(&status);
        for (unsigned i = 0; i < count; ++i) {
            const unsigned type = meta->getType(&status, i);
            if (type == SQL_TEXT) {
                builder->setType(&status, i, SQL_VARYING);
            } else if (type == SQL_NULL) {
                builder->setType(&status, i, SQL_VARYING);
                builder->setLength(&status, i, kNullParamLength);
                builder->setCharSet(&status, i, 4);
            }
        }
        meta->release();
        // The builder's metadata, not the server's, describes the buffer that encode() fills, so
        // offsets reflect the changed types.
        m_inMeta = builder->getMetadata(&status);
        builder->release();
        m_params.clear();
        for (unsigned i = 0; i < count; ++i) {
            Column c;
            c.name = m_positionNames[int(i)];
            // The low bit of a Firebird type marks a nullable column; clearing it leaves the plain
            // type that the switches test.
            c.type = m_inMeta->getType(&status, i) & ~1u;
            c.subType = m_inMeta->getSubType(&status, i);
            c.length = m_inMeta->getLength(&status, i);
            c.scale = m_inMeta->getScale(&status, i);
            c.charSet = m_inMeta->getCharSet(&status, i);
            c.offset = m_inMeta->getOffset(&status, i);
            c.nullOffset = m_inMeta->getNullOffset(&status, i);
            m_params.push_back(c);
        }
        // The buffer starts zero-filled; encode() writes each null indicator and value before
        // every execution.
        m_inBuffer.assign(m_inMeta->getMessageLength(&status), 0);
    });
}

void TfyQuery::describeOutput()
{
    fyfb::guarded([&] {
        fyfb::Status status;
        m_outMeta = m_statement->getOutputMetadata(&status);
        const unsigned count = m_outMeta->getCount(&status);
        m_fields.clear();
        for (unsigned i = 0; i < count; ++i) {
            Column c;
            // The alias names the column when there is one, otherwise the field name does; both
            // are upper-cased to match lookups.
            c.name = QString::fromUtf8(m_outMeta->getAlias(&status, i)).trimmed().toUpper();
            if (c.name.isEmpty())
                c.name = QString::fromUtf8(m_outMeta->getField(&status, i)).trimmed().toUpper();
            c.type = m_outMeta->getType(&status, i) & ~1u;
            c.subType = m_outMeta->getSubType(&status, i);
            c.length = m_outMeta->getLength(&status, i);
            c.scale = m_outMeta->getScale(&status, i);
            c.charSet = m_outMeta->getCharSet(&status, i);
            c.offset = m_outMeta->getOffset(&status, i);
            c.nullOffset = m_outMeta->getNullOffset(&status, i);
            // direct marks the four layouts that the fieldAs readers load straight from the
            // buffer; every other type goes through decode().
            if (c.type == SQL_LONG && c.scale == 0)
                c.direct = Direct::Int32;
            else if (c.type == SQL_VARYING && c.charSet != kCharsetOctets)
                c.direct = Direct::Utf8Varying;
            else if (c.type == SQL_TYPE_DATE)
                c.direct = Direct::Date;
            else if (c.type == SQL_DOUBLE)
                c.direct = Direct::Double;
            // For SELECT A.ID, B.ID both columns are named ID; only the first keeps firstOfName,
            // so a lookup by name never returns the second.
            c.firstOfName = std::none_of(m_fields.begin(), m_fields.end(), [&c](const Column &earlier) {
                return earlier.name == c.name;
            });
            m_fields.push_back(c);
        }
        m_outBuffer.assign(m_outMeta->getMessageLength(&status), 0);
        // New columns make the old guess meaningless, so lookups start again at column 0.
        m_nameHint = 0;
    });
}

void TfyQuery::unprepare()
{
    close();
    fyfb::Status status;
    // Each interface pointer is released and nulled, so unprepare() can run twice in a row.
    auto release = [](auto *&iface) {
        if (iface)
            iface->release();
        iface = nullptr;
    };
    release(m_inMeta);
    release(m_outMeta);
    if (m_statement) {
        try {
            m_statement->free(&status);
        } catch (const FbException &) {
            // If free() throws, release() still drops the local object.
            m_statement->release();
        }
        m_statement = nullptr;
    }
    m_params.clear();
    m_fields.clear();
    // Zero, not empty: with no statement to ask, rowsAffected() answers 0 without calling the
    // engine.
    m_rowsAffected = 0;
}

void TfyQuery::encodeParams()
{
    // Example: slots [0, 1, 0] encode value 0 into positions 0 and 2 and value 1 into position 1.
    for (size_t i = 0; i < m_params.size(); ++i)
        encode(m_params[i], m_paramValues[size_t(m_positionSlots[i])], m_inBuffer.data());
}

void TfyQuery::encode(const Column &c, const QVariant &value, unsigned char *buffer)
{
    unsigned char *p = buffer + c.offset;
    // An invalid or null variant sets the indicator to -1 and leaves the data bytes as they were.
    const bool null = !value.isValid() || value.isNull();
    writeAs<short>(buffer + c.nullOffset, null ? -1 : 0);
    if (null)
        return;
    auto badValue = [&] {
        conversionError(statementError(
            QStringLiteral("Parameter %1: cannot convert \"%2\"").arg(c.name, value.toString())));
    };
    bool ok = true;
    switch (c.type) {
    case SQL_VARYING: {
        // A QByteArray goes in as raw bytes and anything else as its UTF-8 text; c.length is the
        // VARYING capacity in bytes.
        const QByteArray bytes =
            value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
        if (unsigned(bytes.size()) > c.length)
            throw TfyDbError(
                statementError(QStringLiteral("Parameter %1: string right truncation").arg(c.name)),
                QStringLiteral("string right truncation"),
                kStringTruncation,
                -802);
        // The VARYING layout is a 2-byte length followed by the bytes.
        writeAs<unsigned short>(p, static_cast<unsigned short>(bytes.size()));
        std::memcpy(p + 2, bytes.constData(), size_t(bytes.size()));
        break;
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        qint64 scaled = 0;
        // A scaled column stores value times 10^-scale, rounded: 12.34 into scale -2 becomes 1234;
        // the 9.2e18 bound keeps the result within qint64.
        if (c.scale < 0) {
            const double d = value.toDouble(&ok);
            const double s = std::round(d * double(pow10(-c.scale)));
            if (!ok || !std::isfinite(s) || std::fabs(s) > 9.2e18)
                badValue();
            scaled = qint64(s);
        } else {
            scaled = value.toLongLong(&ok);
            if (!ok) {
                // "3.0" or a double holding a whole number
                const double d = value.toDouble(&ok);
                if (!ok || d != std::floor(d) || std::fabs(d) > 9.2e18)
                    badValue();
                scaled = qint64(d);
            }
        }
        // The 64-bit value is checked against the column width, so 40000 into a SMALLINT is a
        // conversion error, not a wrap.
        if (c.type == SQL_SHORT) {
            if (scaled < std::numeric_limits<short>::min() || scaled > std::numeric_limits<short>::max())
                badValue();
            writeAs<short>(p, short(scaled));
        } else if (c.type == SQL_LONG) {
            if (scaled < std::numeric_limits<int>::min() || scaled > std::numeric_limits<int>::max())
                badValue();
            writeAs<int>(p, int(scaled));
        } else {
            writeAs<qint64>(p, scaled);
        }
        break;
    }
    case SQL_FLOAT: {
        const double d = value.toDouble(&ok);
        if (!ok)
            badValue();
        writeAs<float>(p, float(d));
        break;
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        const double d = value.toDouble(&ok);
        if (!ok)
            badValue();
        writeAs<double>(p, d);
        break;
    }
    case SQL_BOOLEAN:
        *p = value.toBool() ? 1 : 0;
        break;
    case SQL_TYPE_DATE: {
        const QDate d = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        if (!d.isValid())
            badValue();
        // A date is stored as a day count from the ISC epoch: the Julian day minus kIscDateEpoch.
        writeAs<ISC_DATE>(p, ISC_DATE(d.toJulianDay() - TfyQuery::kIscDateEpoch));
        break;
    }
    case SQL_TYPE_TIME: {
        const QTime t = value.typeId() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime();
        if (!t.isValid())
            badValue();
        // Time is stored in tenths of a millisecond, so 00:00:01 becomes 1000 ms times 10 = 10000.
        writeAs<ISC_TIME>(p, ISC_TIME(t.msecsSinceStartOfDay()) * 10);
        break;
    }
    case SQL_TIMESTAMP: {
        // A plain QDate becomes midnight of that day.
        const QDateTime dt =
            value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
        if (!dt.isValid())
            badValue();
        ISC_TIMESTAMP ts;
        ts.timestamp_date = ISC_DATE(dt.date().toJulianDay() - TfyQuery::kIscDateEpoch);
        ts.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
        writeAs<ISC_TIMESTAMP>(p, ts);
        break;
    }
    case SQL_BLOB: {
        const QByteArray bytes =
            value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
        // The BLOB is written first on the query's transaction, and only its id goes into the
        // message.
        ISC_QUAD id{};
        fyfb::guarded([&] {
            fyfb::Status status;
            IBlob *blob =
                m_connection.attachment()->createBlob(&status, m_transaction->handle(), &id, 0, nullptr);
            try {
                // Sent in 32 KiB segments; an empty value writes no segment before close().
                constexpr qsizetype kSegment = 32 * 1024;
                for (qsizetype at = 0; at < bytes.size(); at += kSegment) {
                    const qsizetype len = std::min(kSegment, bytes.size() - at);
                    blob->putSegment(&status, unsigned(len), bytes.constData() + at);
                }
                blob->close(&status);
            } catch (...) {
                blob->release();
                throw;
            }
        });
        writeAs<ISC_QUAD>(p, id);
        break;
    }
    default:
        conversionError(
            statementError(QStringLiteral("Parameter %1: unsupported type %2").arg(c.name).arg(c.type)));
    }
}

QVariant TfyQuery::decode(const Column &c, const unsigned char *buffer) const
{
    // A nonzero null indicator is SQL null, returned as an invalid QVariant.
    if (readAs<short>(buffer + c.nullOffset) != 0)
        return {};
    const unsigned char *p = buffer + c.offset;
    switch (c.type) {
    case SQL_TEXT: {
        // Octets keep their full fixed width, padding included; CHAR text drops its trailing
        // spaces.
        if (c.charSet == kCharsetOctets)
            return QByteArray(reinterpret_cast<const char *>(p), int(c.length));
        int len = int(c.length);
        while (len > 0 && p[len - 1] == ' ')
            --len;
        return textVariant(QString::fromUtf8(reinterpret_cast<const char *>(p), len));
    }
    case SQL_VARYING: {
        const auto len = readAs<unsigned short>(p);
        if (c.charSet == kCharsetOctets)
            return QByteArray(reinterpret_cast<const char *>(p + 2), len);
        return textVariant(QString::fromUtf8(reinterpret_cast<const char *>(p + 2), len));
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 v = c.type == SQL_SHORT  ? readAs<short>(p)
                         : c.type == SQL_LONG ? readAs<int>(p)
                                              : readAs<qint64>(p);
        // An integer 1234 with scale -2 reads as double 12.34.
        if (c.scale < 0)
            return double(v) / double(pow10(-c.scale));
        // An unscaled INT64 stays qint64, while SHORT and LONG become int.
        if (c.type == SQL_INT64)
            return QVariant::fromValue<qint64>(v);
        return int(v);
    }
    case SQL_FLOAT:
        return double(readAs<float>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return readAs<double>(p);
    case SQL_BOOLEAN:
        return *p != 0;
    case SQL_TYPE_DATE:
        return QDate::fromJulianDay(qint64(readAs<ISC_DATE>(p)) + TfyQuery::kIscDateEpoch);
    case SQL_TYPE_TIME:
        // Divided by 10 back to milliseconds; the tenths of a millisecond are dropped.
        return QTime::fromMSecsSinceStartOfDay(int(readAs<ISC_TIME>(p) / 10));
    case SQL_TIMESTAMP: {
        const auto ts = readAs<ISC_TIMESTAMP>(p);
        return QDateTime(QDate::fromJulianDay(qint64(ts.timestamp_date) + TfyQuery::kIscDateEpoch),
                         QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / 10)));
    }
    case SQL_BLOB: {
        ISC_QUAD id = readAs<ISC_QUAD>(p);
        QByteArray bytes;
        fyfb::guarded([&] {
            fyfb::Status status;
            IBlob *blob =
                m_connection.attachment()->openBlob(&status, m_transaction->handle(), &id, 0, nullptr);
            try {
                char chunk[32 * 1024];
                for (;;) {
                    unsigned got = 0;
                    const int rc = blob->getSegment(&status, sizeof chunk, chunk, &got);
                    if (rc == IStatus::RESULT_NO_DATA)
                        break;
                    bytes.append(chunk, qsizetype(got));
                }
                blob->close(&status);
            } catch (...) {
                blob->release();
                throw;
            }
        });
        // Subtype 1 is a text BLOB and comes back as a QString; other subtypes stay bytes.
        if (c.subType == 1)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    default:
        // A type with no case here reads as an invalid QVariant, the same as null.
        return {};
    }
}

void TfyQuery::open()
{
    close();
    ensurePrepared();
    // A statement that is not a select has no cursor: execute() runs it, and any singleton output
    // becomes the row.
    if (m_statementType != isc_info_sql_stmt_select && m_statementType != isc_info_sql_stmt_select_for_upd) {
        execute();
        return;
    }
    encodeParams();
    fyfb::guarded([&] {
        fyfb::Status status;
        m_cursor = m_statement->openCursor(
            &status, m_transaction->handle(), m_inMeta, m_inBuffer.data(), m_outMeta, 0);
    });
    // The transaction is told of the cursor; close() reports its end through cursorClosed().
    m_transaction->cursorOpened(this);
    // The first row is fetched at once, so eof() is already true after open() on an empty result.
    fetch();
}

void TfyQuery::fetch()
{
    const int rc = fyfb::guarded([&] {
        // The shared status object is reused here because this call runs once per row.
        return m_cursor->fetchNext(&*m_status, m_outBuffer.data());
    });
    // Any result other than OK, including no data, ends the rows.
    m_eof = rc != IStatus::RESULT_OK;
}

bool TfyQuery::next()
{
    if (m_eof)
        return false;
    if (!m_cursor) {
        m_eof = true; // a singleton result has one row
        return false;
    }
    fetch();
    return !m_eof;
}

void TfyQuery::execute()
{
    close();
    ensurePrepared();
    encodeParams();
    const bool hasOutput = !m_fields.empty();
    const bool isSelect =
        m_statementType == isc_info_sql_stmt_select || m_statementType == isc_info_sql_stmt_select_for_upd;
    // A select is handed to open(), which opens a cursor instead of a single execution.
    if (isSelect) {
        open();
        return;
    }
    fyfb::guarded([&] {
        m_statement->execute(&*m_status,
                             m_transaction->handle(),
                             m_inMeta,
                             m_inBuffer.data(),
                             hasOutput ? m_outMeta : nullptr,
                             hasOutput ? m_outBuffer.data() : nullptr);
    });
    // The count is cleared, not read, so the engine is asked only if rowsAffected() is called.
    m_rowsAffected.reset();
    // With output, the returned values already sit in the output buffer as the one current row;
    // the next call to next() ends it.
    m_hasRow = hasOutput;
    m_eof = !hasOutput;
}

void TfyQuery::close()
{
    m_eof = true;
    m_hasRow = false;
    if (!m_cursor)
        return;
    IResultSet *cursor = m_cursor;
    // m_cursor is cleared before the engine call, so a throwing close() leaves no stale cursor for
    // the next close().
    m_cursor = nullptr;
    m_transaction->cursorClosed(this);
    try {
        fyfb::Status status;
        cursor->close(&status);
    } catch (const FbException &) {
        // If close() throws, release() still drops the local object.
        cursor->release();
    }
}

qint64 TfyQuery::rowsAffected() const
{
    if (!m_rowsAffected) {
        // Asked once per execute(); later calls return the cached number.
        m_rowsAffected = fyfb::guarded([&] {
            fyfb::Status status;
            return qint64(m_statement->getAffectedRecords(&status));
        });
    }
    return *m_rowsAffected;
}

QString TfyQuery::fieldName(int index) const
{
    return index >= 0 && index < int(m_fields.size()) ? m_fields[size_t(index)].name : QString();
}

namespace {
/// Equal names: a size test and one memory compare, without the ordering compare of QString's ==.
bool sameName(const QString &a, const QString &b)
{
    // Column names are a few characters: compared in place, not through a library call per field.
    const qsizetype size = a.size();
    if (size != b.size())
        return false;
    const QChar *x = a.constData();
    const QChar *y = b.constData();
    for (qsizetype i = 0; i < size; ++i)
        if (x[i] != y[i])
            return false;
    return true;
}
} // namespace

int TfyQuery::findFieldIndex(const QString &name) const
{
    // Asked per row and column, mostly in the same order row after row: the column after the last
    // one found is tried first, then a scan, which is cheaper than hashing the name. The first
    // column of a repeated name wins, so the guess counts only for the first of its name.
    const int count = int(m_fields.size());
    // Example: reading ID, NAME, DATE in every row, after ID is found at column 0 the hint is 1,
    // so NAME matches at once.
    if (m_nameHint < count) {
        const Column &guess = m_fields[size_t(m_nameHint)];
        if (guess.firstOfName) {
            // A name without a header of its own is literal text: it lives as long as the program.
            const bool literal = const_cast<QString &>(name).data_ptr().d_ptr() == nullptr && !name.isEmpty();
            // A literal found here before matches by its address; otherwise the characters are
            // compared.
            if ((literal && guess.literalName == name.constData() && guess.name.size() == name.size())
                || sameName(guess.name, name)) {
                if (literal)
                    guess.literalName = name.constData();
                // Returns the guessed index and moves the hint to the next column, wrapping to 0
                // after the last.
                return std::exchange(m_nameHint, m_nameHint + 1 < count ? m_nameHint + 1 : 0);
            }
        }
    }
    auto found = [this, count](int i) {
        m_nameHint = i + 1 < count ? i + 1 : 0;
        return i;
    };
    // The exact spelling is tried first, then the upper-case form, so 'id' still finds ID.
    for (int i = 0; i < count; ++i)
        if (sameName(m_fields[size_t(i)].name, name))
            return found(i);
    const QString upper = name.toUpper();
    for (int i = 0; i < count; ++i)
        if (sameName(m_fields[size_t(i)].name, upper))
            return found(i);
    return -1;
}

QVariant TfyQuery::field(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw TfyError(statementError(QStringLiteral("Field %1 not found").arg(name)));
    // Past the end, an existing column reads as null; an unknown name still throws first.
    if (m_eof)
        return {};
    return decode(m_fields[size_t(index)], m_outBuffer.data());
}

QVariant TfyQuery::field(int index) const
{
    if (index < 0 || index >= int(m_fields.size()))
        throw TfyError(statementError(QStringLiteral("Field index %1 out of range").arg(index)));
    if (m_eof)
        return {};
    return decode(m_fields[size_t(index)], m_outBuffer.data());
}

void TfyQuery::throwFieldNotFound(const QString &name) const
{
    throw TfyError(statementError(QStringLiteral("Field %1 not found").arg(name)));
}

int TfyQuery::convertedInt(const Column &c) const
{
    // Used when the column lacks the matching direct layout: decode() followed by the same
    // QVariant conversion that field() callers would apply.
    return decode(c, m_outBuffer.data()).toInt();
}

QString TfyQuery::convertedString(const Column &c) const
{
    return decode(c, m_outBuffer.data()).toString();
}

QDate TfyQuery::convertedDate(const Column &c) const
{
    return decode(c, m_outBuffer.data()).toDate();
}

double TfyQuery::convertedDouble(const Column &c) const
{
    return decode(c, m_outBuffer.data()).toDouble();
}

bool TfyQuery::isNull(int index) const
{
    // An index out of range or a read past the end counts as null, not as an error, unlike
    // field(index).
    if (m_eof || index < 0 || index >= int(m_fields.size()))
        return true;
    return readAs<short>(m_outBuffer.data() + m_fields[size_t(index)].nullOffset) != 0;
}
