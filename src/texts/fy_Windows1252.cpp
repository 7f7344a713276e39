/*
 * Converts between the language pack's 8-bit code page and QString, one character per byte. Codes
 * below 0x80 and from 0xA0 to 0xFF map to themselves. Bytes 0x80-0x9F go through the table, and
 * encoding looks a character up there, failing at the first character that has no byte.
 */
#include "fy_Windows1252.h"

#include <array>

namespace {
// 0x80-0x9F; 0 marks the five bytes the code page does not define.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t decodeByte(unsigned char byte)
{
    // A zero slot in the table falls through, so that byte decodes to the control character of its
    // own value.
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
        return kHighControls[byte - 0x80];
    return byte;
}

int encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == c)
            return int(0x80 + i);
    }
    return -1;
}
} // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(decodeByte(static_cast<unsigned char>(bytes[i])));
    return text;
}

bool EncodeWindows1252(QStringView text, QByteArray &out, qsizetype *badIndex)
{
    out.clear();
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = encodeChar(text[i].unicode());
        // On failure the output is emptied, so no partial encoding is left behind.
        if (byte < 0) {
            if (badIndex)
                *badIndex = i;
            out.clear();
            return false;
        }
        out.append(char(byte));
    }
    return true;
}
