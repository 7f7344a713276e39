#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

/// The 8-bit code page of the language pack. Bytes that the code page leaves undefined decode to
/// the control character of the same value, as the system itself does.
QString DecodeWindows1252(QByteArrayView bytes);

/// Encodes text for the language pack. Returns false when a character has no byte in the code
/// page (C1 control characters included, since they only ever come from a mistake); badIndex then
/// holds its position in the text.
bool EncodeWindows1252(QStringView text, QByteArray &out, qsizetype *badIndex = nullptr);
