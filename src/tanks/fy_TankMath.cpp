/*
 * Converts tank sizes to litres, and reads and writes numbers in the form users type them. Volumes
 * are computed in integers with overflow checks. Whole numbers are read in C form; decimals are
 * read in the user's format, with C form as a fallback.
 */
#include "fy_TankMath.h"

#include <QLocale>

#include <cmath>

std::optional<qint64> TankVolumeLitres(qint64 length, qint64 width, qint64 height)
{
    if (length < 0 || width < 0 || height < 0)
        return std::nullopt;
    if (length == 0 || width == 0 || height == 0)
        return 0;
    qint64 area = 0;
    qint64 product = 0;
    // Each multiplication is checked, because the first product can fit while the second
    // overflows.
    if (__builtin_mul_overflow(length, width, &area) || __builtin_mul_overflow(area, height, &product))
        return std::nullopt;
    // Integer halves decide the tie exactly, which a division in floating point cannot for
    // products beyond 2^53.
    const qint64 litres = product / 1000;
    const qint64 rest = product % 1000;
    // Worked: a product of 2500 gives 2 rest 500, and 2 is even, so 2 litres. 3500 gives 3 rest
    // 500, and 3 is odd, so 4. 2501 gives 3.
    if (rest > 500 || (rest == 500 && litres % 2 != 0))
        return litres + 1;
    return litres;
}

bool TankDimensionsValid(qint64 length, qint64 width, qint64 height)
{
    auto valid = [](qint64 v) {
        return v >= 0 && v <= kMaxTankDimension;
    };
    return valid(length) && valid(width) && valid(height);
}

std::optional<qint64> ParseWholeNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> ParseDecimal(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    // Input in C form, such as "2.5" under a locale with a decimal comma, is tried again with the
    // C locale.
    if (!ok) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        value = c.toDouble(trimmed, &ok);
    }
    // Infinite and NaN results are refused even when the text parsed.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatDecimal(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}
