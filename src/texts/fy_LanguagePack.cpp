/*
 * Reads and writes the language pack: a 32-bit little-endian record count, then per record a
 * length-prefixed name, the uncompressed length and one zlib stream. TfyPackReader walks that
 * layout with a cursor and turns every overrun, negative length or inflate error into a TfyError
 * naming the pack. extractRaw reads the records in file order, inflating each stream just to find
 * where the next record starts, and keeps only the output of records whose name contains the kind
 * and, when asked, matches the language. BuildLanguagePack writes the same layout; SplitPackLines
 * breaks decoded text into lines.
 */
#include "fy_LanguagePack.h"

#include "core/fy_Error.h"
#include "fy_Languages.h"
#include "fy_Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <limits>
#include <zlib.h>

namespace {
/// Reads the pack front to back; every read past the end is a truncated pack.
class TfyPackReader
{
public:
    // Keeps a reference to where, so the reader must not outlive the caller's string.
    TfyPackReader(QByteArrayView pack, const QString &where)
        : m_pack(pack)
        , m_where(where)
    {
    }

    qint32 readInt()
    {
        need(4);
        const auto value = qFromLittleEndian<qint32>(m_pack.data() + m_pos);
        m_pos += 4;
        return value;
    }

    // A negative length, such as a damaged name length, counts as a truncated pack.
    QByteArrayView readBytes(qint32 length)
    {
        if (length < 0)
            truncated();
        need(length);
        const QByteArrayView bytes = m_pack.sliced(m_pos, length);
        m_pos += length;
        return bytes;
    }

    /// Inflates the zlib stream at the current position, keeps its first `length` bytes in
    /// `out` when wanted, and moves past the stream's end.
    void inflateRecord(qint32 length, QByteArray *out)
    {
        if (length < 0)
            truncated();
        // The compressed size is not stored, so inflate gets everything left in the pack and the
        // position then advances by total_in, the bytes the stream really used.
        z_stream zs{};
        if (inflateInit(&zs) != Z_OK)
            fail(QStringLiteral("zlib"));
        const qsizetype available = m_pack.size() - m_pos;
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_pack.data() + m_pos));
        // avail_in is capped at the largest uInt, so a larger remainder is offered only up to that
        // size.
        zs.avail_in = uInt(std::min<qsizetype>(available, std::numeric_limits<uInt>::max()));

        std::array<Bytef, 64 * 1024> chunk{};
        qint64 produced = 0;
        int rc = Z_OK;
        while (rc != Z_STREAM_END) {
            zs.next_out = chunk.data();
            zs.avail_out = uInt(chunk.size());
            rc = inflate(&zs, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END) {
                // Z_BUF_ERROR: the input ended inside the stream.
                const QString reason = rc == Z_BUF_ERROR ? QString()
                                       : zs.msg          ? QString::fromLatin1(zs.msg)
                                                         : QStringLiteral("data error");
                inflateEnd(&zs);
                if (reason.isEmpty())
                    truncated();
                fail(reason);
            }
            const qint64 got = qint64(chunk.size() - zs.avail_out);
            // Only the first length bytes are kept: with length 10 and a stream of 15 bytes, 10
            // are kept and the stream is still read to its end.
            if (out && produced < length) {
                const qint64 take = std::min<qint64>(got, length - produced);
                out->append(reinterpret_cast<const char *>(chunk.data()), qsizetype(take));
            }
            produced += got;
        }
        m_pos += qsizetype(zs.total_in);
        inflateEnd(&zs);
        // A stream shorter than the length in its header is a truncated record.
        if (produced < length)
            truncated();
    }

private:
    void need(qsizetype count) const
    {
        // Written as a difference so that m_pos + count cannot overflow.
        if (count > m_pack.size() - m_pos)
            truncated();
    }

    [[noreturn]] void truncated() const { fail(QStringLiteral("Stream read error")); }

    [[noreturn]] void fail(const QString &reason) const
    {
        throw TfyError(m_where + QStringLiteral(" - ") + reason);
    }

    QByteArrayView m_pack;
    const QString &m_where;
    qsizetype m_pos = 0;
};

void appendInt(QByteArray &out, qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
} // namespace

TfyLanguagePack::TfyLanguagePack(QString fileName)
    : m_fileName(std::move(fileName))
{
}

bool TfyLanguagePack::exists() const
{
    return QFileInfo(m_fileName).isFile();
}

// Reads the whole file each call; an open failure throws with the file name and the system's
// reason.
QByteArray TfyLanguagePack::read() const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TfyError(m_fileName + QStringLiteral(" - ") + file.errorString());
    return file.readAll();
}

QString TfyLanguagePack::extract(QByteArrayView kind, int language) const
{
    // The pack's bytes are Windows-1252 and are decoded only after the records are joined.
    return DecodeWindows1252(extractRaw(read(), kind, m_fileName, language));
}

bool TfyLanguagePack::hasRecords(QByteArrayView kind, int language) const
{
    bool found = false;
    // Walks the pack as extract does; found is set as soon as a matching record header is seen.
    extractRaw(read(), kind, m_fileName, language, &found);
    return found;
}

QByteArray TfyLanguagePack::extractRaw(
    QByteArrayView pack, QByteArrayView kind, const QString &where, int language, bool *found)
{
    TfyPackReader reader(pack, where);
    QByteArray result;
    bool took = false;
    // A count of zero or less gives an empty result without reading further.
    const qint32 count = reader.readInt();
    for (qint32 i = 0; i < count; ++i) {
        bool wanted = false;
        try {
            const QByteArrayView name = reader.readBytes(reader.readInt());
            const qint32 length = reader.readInt();
            // kAnyLanguage takes every record of the kind whatever its language.
            wanted =
                name.contains(kind) && (language == kAnyLanguage || RecordLanguage(name, kind) == language);
            took = took || wanted;
            if (found)
                *found = took;
            // Records of one kind continue each other line by line, even when one lacks a final break.
            if (wanted && !result.isEmpty() && !result.endsWith('\n') && !result.endsWith('\r'))
                result.append("\r\n");
            // Unwanted records are still inflated, only to reach the next record.
            reader.inflateRecord(length, wanted ? &result : nullptr);
        } catch (const TfyError &) {
            // A damaged record of another language hides the records behind it; the language's
            // own records before it still serve, which is all a pack built language by language
            // needs.
            if (wanted || language == kAnyLanguage || !took)
                throw;
            return result;
        }
    }
    return result;
}

QByteArray BuildLanguagePack(const QList<TfyPackRecord> &records)
{
    QByteArray pack;
    appendInt(pack, qint32(records.size()));
    for (const TfyPackRecord &record : records) {
        appendInt(pack, qint32(record.name.size()));
        pack.append(record.name);
        // The uncompressed size is stored, not the compressed one; the reader finds each stream's
        // end by inflating it.
        appendInt(pack, qint32(record.data.size()));
        // compressBound is the worst-case size; compress2 lowers size to the bytes it wrote, and
        // only those are appended.
        uLongf size = compressBound(uLong(record.data.size()));
        QByteArray compressed(qsizetype(size), Qt::Uninitialized);
        const int rc = compress2(reinterpret_cast<Bytef *>(compressed.data()),
                                 &size,
                                 reinterpret_cast<const Bytef *>(record.data.constData()),
                                 uLong(record.data.size()),
                                 Z_BEST_COMPRESSION);
        if (rc != Z_OK)
            throw TfyError(QString::fromLatin1(record.name) + QStringLiteral(" - ")
                           + QString::fromLatin1(zError(rc)));
        pack.append(compressed.constData(), qsizetype(size));
    }
    return pack;
}

// CR LF counts as one break, so "a\r\nb\rc\n" gives a, b, c; empty lines between breaks stay, so
// "a\n\nb" gives a, an empty line, b.
QStringList SplitPackLines(const QString &content)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(content.sliced(start, i - start));
        if (c == u'\r' && i + 1 < content.size() && content[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < content.size())
        lines.append(content.sliced(start));
    return lines;
}
