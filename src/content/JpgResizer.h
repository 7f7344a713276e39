#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QIODevice;

/// Why a picture file was not taken.
enum class TJpegLoadError
{
    None,
    Unreadable, // the file cannot be opened
    Empty,
    NotJpeg,
    Damaged, // cut short or not decodable
    TooLarge
};

/// Turns a JPEG file into a smaller JPEG: decodes it into the source picture, scales a copy to
/// at most MaxWidth pixels wide (never enlarging it, keeping its proportions) and encodes that
/// copy with Quality.
class TJpegResizer
{
public:
    /// Decoding a larger picture would take more memory than a keeper's machine should give.
    static constexpr qint64 MaxSourcePixels = 100'000'000;

    int Quality = 75; // 1 .. 100
    int MaxWidth = 200;
    std::function<void()> OnProgress;

    /// Decodes the file into the source picture. A picture wider than decodeWidth (when above 0)
    /// may be decoded at a half, quarter or eighth of its size, as long as it stays at least
    /// that wide: scaling later gives the same picture for far less work and memory. On failure
    /// the source picture stays as it was.
    bool LoadFromFile(const QString &fileName, int decodeWidth = 0);
    TJpegLoadError LastError() const { return m_error; }
    /// The pixel size of the picture in the file as it was read last.
    QSize FileSize() const { return m_fileSize; }

    /// Computes the output picture from the source picture.
    void Resize();
    /// Encodes the output picture as JPEG with Quality; false when nothing could be written.
    bool SaveToStream(QIODevice &stream) const;

    const QImage &Source() const { return m_source; }
    void SetSource(const QImage &image);
    const QImage &Output() const { return m_output; }

    /// The product a * b divided by c, rounded to the nearest integer, without overflow; 0 for c 0.
    static int MulDiv(int a, int b, int c);
    /// The size a picture of that size takes at most maxWidth pixels wide (at least 1 x 1).
    static QSize TargetSize(QSize source, int maxWidth);
    /// Whether the data are a whole JPEG: start of image, the segments before the first scan, and
    /// the end-of-image marker after it.
    static bool IsCompleteJpeg(const QByteArray &data);

private:
    QImage m_source;
    QImage m_output;
    QSize m_fileSize;
    TJpegLoadError m_error = TJpegLoadError::None;
};
