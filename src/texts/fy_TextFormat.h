#pragma once

#include <QString>
#include <QVariantList>

/// Fills the placeholders of a program text the way the platform's Format does:
/// %[index:][-][width][.precision]type with the types d, u, x (integers), e, f, g, n, m (floating
/// numbers, the decimal mark of the language shown (ProgramLocale); n and m group thousands, m adds the
/// currency), s (text) and %% for a percent sign; width, precision and index may be "*", taken from the
/// arguments. Each argument must suit its placeholder: an integer for d/u/x, a floating number for e/f/g/n/m,
/// a text for s. A mismatch, a missing argument or a malformed placeholder throws TfyError; arguments left
/// over are ignored. Program texts are formats, never the user's text.
QString FormatText(const QString &format, const QVariantList &args);
