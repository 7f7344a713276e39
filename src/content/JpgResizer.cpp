/*
 * Checks, decodes, shrinks and re-encodes JPEG pictures. LoadFromFile reads the whole file and
 * checks its header and completeness with IsCompleteJpeg. It then decodes at the smallest
 * power-of-two reduction that stays at least decodeWidth wide, and keeps the result as an RGB888
 * source picture. Resize scales that source to TargetSize into the output picture. SaveToStream
 * encodes the output, so it needs Resize (or a prior output) first. MulDiv supplies the
 * overflow-free proportional height that TargetSize needs.
 */
#include "content/JpgResizer.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <limits>

int TJpegResizer::MulDiv(int a, int b, int c)
{
    // A zero divisor yields 0 instead of a division fault; TargetSize never passes one, because it
    // returns before dividing by a width of 0 or less.
    if (c == 0)
        return 0;
    // The product is taken in 64 bits, so two large ints cannot overflow before the division.
    const qint64 product = qint64(a) * qint64(b);
    // Rounds half away from zero by adding half the divisor, signed to match the quotient, before
    // truncating. For 3*1/2 this gives (6+2)/4 = 2, and for -3*1/2 it gives (-6-2)/4 = -2.
    qint64 result = (2 * product + (((product < 0) != (c < 0)) ? -qint64(c) : qint64(c))) / (2 * qint64(c));
    // A quotient beyond int range is clamped to the nearest int limit, never wrapped.
    result = std::clamp<qint64>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return int(result);
}

QSize TJpegResizer::TargetSize(QSize source, int maxWidth)
{
    // A null or empty source has no target: the empty QSize lets Resize keep the source as it is.
    if (source.width() <= 0 || source.height() <= 0)
        return {};
    // A maxWidth below 1 or not below the width leaves the size unchanged, so pictures are never
    // enlarged.
    if (maxWidth < 1 || maxWidth >= source.width())
        return source;
    // The height keeps the proportion and is at least 1. For 4000 x 3000 at maxWidth 200 the
    // result is 200 x 150; a 10000 x 10 strip gives MulDiv 0, so the result is 200 x 1.
    return {maxWidth, std::max(1, MulDiv(maxWidth, source.height(), source.width()))};
}

bool TJpegResizer::IsCompleteJpeg(const QByteArray &data)
{
    const auto byte = [&data](qsizetype i) {
        return static_cast<unsigned char>(data.at(i));
    };
    const qsizetype n = data.size();
    // At least four bytes are needed for a start and an end marker; the data must begin with the
    // start-of-image marker.
    if (n < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    qsizetype p = 2;
    // Segments up to the first scan; their lengths skip embedded thumbnails and their markers.
    while (true) {
        // Skips any bytes until the next marker prefix; this loop and the next treat repeated 0xFF
        // as fill before the marker code.
        while (p < n && byte(p) != 0xFF)
            ++p;
        while (p < n && byte(p) == 0xFF)
            ++p;
        if (p >= n)
            return false;
        const unsigned char marker = byte(p++);
        // An end-of-image marker before any scan means no picture data.
        if (marker == 0xD9)
            return false; // ends before any picture data
        // These markers stand alone without a length field, so scanning resumes right after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (p + 2 > n)
            return false;
        // The big-endian segment length counts its own two bytes, so p + length lands just past
        // the segment.
        const int length = (byte(p) << 8) | byte(p + 1);
        if (length < 2 || p + length > n)
            return false;
        p += length;
        // After the start-of-scan header the entropy-coded data begin and the loop stops; p then
        // points at the first data byte.
        if (marker == 0xDA)
            break;
    }
    // Entropy-coded data never hold 0xFF 0xD9: a 0xFF there is followed by 0x00 or a restart.
    const QByteArray eoi("\xFF\xD9", 2);
    // Any end-of-image marker after the scan header counts, so data cut short before it are
    // reported as incomplete.
    return data.indexOf(eoi, p) >= 0;
}

bool TJpegResizer::LoadFromFile(const QString &fileName, int decodeWidth)
{
    QFile file(fileName);
    // Each failure sets m_error and returns before m_source is touched, which keeps the source
    // picture of an earlier load.
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = TJpegLoadError::Unreadable;
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_error = TJpegLoadError::Unreadable;
        return false;
    }
    file.close();
    if (data.isEmpty()) {
        m_error = TJpegLoadError::Empty;
        return false;
    }
    // A JPEG starts with the start-of-image marker followed by the prefix of the next marker;
    // anything else is not taken as JPEG.
    if (data.size() < 3 || static_cast<unsigned char>(data.at(0)) != 0xFF
        || static_cast<unsigned char>(data.at(1)) != 0xD8 || static_cast<unsigned char>(data.at(2)) != 0xFF) {
        m_error = TJpegLoadError::NotJpeg;
        return false;
    }
    if (!IsCompleteJpeg(data)) {
        m_error = TJpegLoadError::Damaged;
        return false;
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    // The size comes from the header alone, before any pixel is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        m_error = TJpegLoadError::Damaged;
        return false;
    }
    // The file size is recorded before the size check, so FileSize also reports the dimensions of
    // a picture refused as TooLarge.
    m_fileSize = size;
    // Even the largest reduction divides the pixel count by 64 (an eighth in each direction), so a
    // picture beyond 64 times the limit cannot fit at any reduction.
    if (qint64(size.width()) * size.height() > MaxSourcePixels * 64) {
        m_error = TJpegLoadError::TooLarge; // beyond what even an eighth fits into
        return false;
    }
    // The decoder shrinks by powers of two while it decodes; only a size it reaches exactly is
    // asked for, so no second scaling pass of lesser quality follows inside the reader.
    const int shownWidth = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
                               ? size.height()
                               : size.width();
    // Each step halves the decoded size, up to three steps (an eighth). For a 4000-pixel-wide
    // picture and decodeWidth 200, the steps reach 2000, 1000 and 500, so shift is 3. For
    // decodeWidth 1500 the next step of 1000 is too narrow, so shift is 1.
    int shift = 0;
    if (decodeWidth > 0)
        while (shift < 3 && (shownWidth + (2 << shift) - 1) / (2 << shift) >= decodeWidth)
            ++shift;
    // Halving rounds up, so the size matches what the decoder produces: 4001 / 8 gives 501.
    const QSize decoded((size.width() + (1 << shift) - 1) >> shift,
                        (size.height() + (1 << shift) - 1) >> shift);
    if (qint64(decoded.width()) * decoded.height() > MaxSourcePixels) {
        m_error = TJpegLoadError::TooLarge;
        return false;
    }
    if (shift > 0)
        reader.setScaledSize(decoded);
    // The allocation limit is process-wide and given in megabytes. It is raised to fit
    // MaxSourcePixels at 4 bytes per pixel (382 MB) and restored right after the read.
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(std::max(previousLimit, int(MaxSourcePixels * 4 / (1024 * 1024)) + 1));
    QImage image = reader.read();
    QImageReader::setAllocationLimit(previousLimit);
    if (image.isNull()) {
        m_error = TJpegLoadError::Damaged;
        return false;
    }
    // Converting to RGB888 gives every source the same three-byte layout without alpha, whichever
    // format the decoder returned.
    m_source = image.convertToFormat(QImage::Format_RGB888);
    m_error = TJpegLoadError::None;
    return true;
}

void TJpegResizer::SetSource(const QImage &image)
{
    // The same conversion as after loading keeps the source format uniform, however the picture
    // came in.
    m_source = image.convertToFormat(QImage::Format_RGB888);
}

void TJpegResizer::Resize()
{
    const QSize target = TargetSize(m_source.size(), MaxWidth);
    // When no scaling is needed the output is the source itself; smooth scaling is used otherwise.
    if (target == m_source.size() || target.isEmpty())
        m_output = m_source;
    else
        m_output = m_source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // OnProgress is optional and is called once after each Resize, whichever branch ran.
    if (OnProgress)
        OnProgress();
}

bool TJpegResizer::SaveToStream(QIODevice &stream) const
{
    // Without a computed output nothing is written, and false is returned.
    if (m_output.isNull())
        return false;
    QImageWriter writer(&stream, "jpeg");
    // Quality is clamped into the range the writer accepts, so an out-of-range setting still
    // encodes.
    writer.setQuality(std::clamp(Quality, 1, 100));
    writer.setOptimizedWrite(false);
    return writer.write(m_output);
}
