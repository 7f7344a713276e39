/*
 * Fills the placeholders of a format string from a list of QVariant arguments. FormatText hands
 * both to a TfyFormatter, whose run copies literal text and parses one placeholder at each '%'. A
 * placeholder has flags, a width, an optional index that moves the argument cursor, a precision
 * and a type. The type picks integer, floating or text conversion; each takes the next argument,
 * checks its kind and throws TfyError on a mismatch. Floating output is built from QString::number
 * and rewritten with ProgramLocale's decimal mark and group separator, while m always adds the
 * German currency symbol.
 */
#include "fy_TextFormat.h"

#include "core/fy_Error.h"
#include "fy_Languages.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Coarse class of a QVariant's type, used to check that an argument suits its placeholder.
enum class TfyArgKind
{
    Other,
    Signed,
    Unsigned,
    Float,
    Text
};

// Widths and precisions beyond this are taken for a broken text, not for a layout.
constexpr int kMaxWidth = 4096;
constexpr int kMaxFloatDigits = 18;
constexpr int kDefaultFloatDigits = 15;

TfyArgKind kindOf(const QVariant &arg)
{
    switch (arg.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::SChar:
        return TfyArgKind::Signed;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return TfyArgKind::Unsigned;
    case QMetaType::Double:
    case QMetaType::Float:
        return TfyArgKind::Float;
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::Char:
    case QMetaType::QByteArray:
        return TfyArgKind::Text;
    default:
        return TfyArgKind::Other;
    }
}

QString textOf(const QVariant &arg)
{
    switch (arg.metaType().id()) {
    case QMetaType::Char:
        // A char argument becomes a single Latin-1 character; a byte array is read as UTF-8.
        return QString(QLatin1Char(arg.value<char>()));
    case QMetaType::QByteArray:
        return QString::fromUtf8(arg.toByteArray());
    default:
        return arg.toString();
    }
}

const QLocale &german()
{
    // Only this locale's currency symbol is used, for the m type.
    static const QLocale locale(QLocale::German);
    return locale;
}

const QLocale &shown()
{
    return ProgramLocale();
}

/// Thousands grouped with the locale's separator.
QString grouped(const QString &digits)
{
    QString result;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes before each position whose remaining digit count is a multiple of
        // three: "1234567" becomes 1.234.567 with '.' as the separator.
        if (i > 0 && (n - i) % 3 == 0)
            result.append(shown().groupSeparator());
        result.append(digits[i]);
    }
    return result;
}

/// Fixed notation of a finite, non-negative value: integer digits and fraction digits.
QString fixed(double value, int decimals, bool group)
{
    // QString::number always writes '.', which is then swapped for the shown locale's mark. For
    // example, 1234.5 with 2 decimals and grouping gives "1.234,50" in German.
    const QString plain = QString::number(value, 'f', decimals);
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = point < 0 ? plain : plain.first(point);
    QString result = group ? grouped(whole) : whole;
    if (point >= 0)
        result += shown().decimalPoint() + plain.sliced(point + 1);
    return result;
}

/// The value rounded to `digits` significant digits: the digits and the decimal exponent of
/// the first one.
std::pair<QString, int> significant(double value, int digits)
{
    // Scientific form with digits-1 decimals: 1234.5 with 3 digits gives "1.23e+03", so the
    // mantissa is "123" and the exponent 3.
    const QString e = QString::number(value, 'e', digits - 1);
    const qsizetype mark = e.indexOf(u'e');
    QString mantissa = e.first(mark);
    mantissa.remove(u'.');
    return {mantissa, e.sliced(mark + 1).toInt()};
}

QString exponent(double value, int digits)
{
    const auto [mantissa, exp] = significant(value, digits);
    QString result = mantissa.first(1);
    if (mantissa.size() > 1)
        result += shown().decimalPoint() + mantissa.sliced(1);
    result += exp < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    // The exponent is zero-padded to three digits, so 1234.5 with 3 digits becomes "1,23E+003" in
    // German.
    result += QStringLiteral("%1").arg(std::abs(exp), 3, 10, QLatin1Char('0'));
    return result;
}

/// The shortest of fixed and scientific notation, trailing zeros removed.
QString general(double value, int digits)
{
    if (value == 0)
        return QStringLiteral("0");
    auto [mantissa, exp] = significant(value, digits);
    while (mantissa.size() > 1 && mantissa.endsWith(u'0'))
        mantissa.chop(1);
    // Fixed notation is used when every integer digit fits within the significant digits and the
    // value is at least 0.00001; otherwise scientific notation is used.
    if (exp + 1 <= digits && value >= 0.00001) {
        QString whole;
        QString fraction;
        if (exp >= 0) {
            // Example: 1200 with 15 digits has its mantissa trimmed to "12" with exp 3. The whole
            // part is "12" padded to "1200", and there is no fraction.
            whole =
                mantissa.first(std::min<qsizetype>(exp + 1, mantissa.size())).leftJustified(exp + 1, u'0');
            if (mantissa.size() > exp + 1)
                fraction = mantissa.sliced(exp + 1);
        } else {
            whole = QStringLiteral("0");
            // Example: 0.0012 has mantissa "12" and exp -3, so two zeros go before it, giving
            // "0,0012".
            fraction = QString(-exp - 1, u'0') + mantissa;
        }
        return fraction.isEmpty() ? whole : whole + shown().decimalPoint() + fraction;
    }
    QString result = mantissa.first(1);
    if (mantissa.size() > 1)
        result += shown().decimalPoint() + mantissa.sliced(1);
    // This scientific form has no padding and no plus sign: 1.5e20 with 15 digits gives "1,5E20".
    return result + u'E' + QString::number(exp);
}

class TfyFormatter
{
public:
    TfyFormatter(const QString &format, const QVariantList &args)
        : m_format(format)
        , m_args(args)
    {
    }

    QString run()
    {
        QString result;
        result.reserve(m_format.size() + 16);
        qsizetype i = 0;
        while (i < m_format.size()) {
            const qsizetype percent = m_format.indexOf(u'%', i);
            if (percent < 0) {
                result.append(QStringView(m_format).sliced(i));
                break;
            }
            result.append(QStringView(m_format).sliced(i, percent - i));
            // m_pos points just past the '%'. placeholder advances it past the type letter, and
            // scanning resumes there.
            m_pos = percent + 1;
            result.append(placeholder());
            i = m_pos;
        }
        return result;
    }

private:
    [[noreturn]] void invalid() const
    {
        throw TfyError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(m_format));
    }

    [[noreturn]] void missing() const
    {
        throw TfyError(QStringLiteral("No argument for format '%1'").arg(m_format));
    }

    // At the end this returns a null QChar, which matches none of the characters the parser tests
    // for.
    QChar peek() const { return m_pos < m_format.size() ? m_format[m_pos] : QChar(); }

    const QVariant &takeArg()
    {
        if (m_next >= m_args.size())
            missing();
        // m_next is one cursor shared by indexes, widths, precisions and values, so "*" consumes
        // an argument before the value it sizes.
        return m_args[m_next++];
    }

    /// Digits or "*" (an integer argument); nothing there gives nullopt.
    std::optional<int> number()
    {
        if (peek() == u'*') {
            ++m_pos;
            const QVariant &arg = takeArg();
            const TfyArgKind kind = kindOf(arg);
            if (kind != TfyArgKind::Signed && kind != TfyArgKind::Unsigned)
                invalid();
            bool ok = false;
            const qlonglong value = arg.toLongLong(&ok);
            // A "*" value outside 0..4096, or one that is not an integer, throws.
            if (!ok || value < 0 || value > kMaxWidth)
                invalid();
            return int(value);
        }
        if (peek() < u'0' || peek() > u'9')
            return std::nullopt;
        int value = 0;
        while (m_pos < m_format.size() && m_format[m_pos] >= u'0' && m_format[m_pos] <= u'9') {
            value = value * 10 + (m_format[m_pos].unicode() - u'0');
            // Literal digits throw as soon as the running value passes 4096.
            if (value > kMaxWidth)
                invalid();
            ++m_pos;
        }
        return value;
    }

    QString placeholder()
    {
        if (peek() == u'%') {
            ++m_pos;
            return QStringLiteral("%");
        }
        bool left = false;
        if (peek() == u'-') {
            left = true;
            ++m_pos;
        }
        std::optional<int> width = number();
        if (peek() == u':') {
            ++m_pos;
            // The number before ':' is an index, not a width. "%1:s" sets the cursor to argument
            // 1, counting from 0, and reads the width again. A "*" there takes the index from an
            // argument.
            if (!width)
                invalid();
            m_next = *width;
            if (peek() == u'-') {
                left = true;
                ++m_pos;
            }
            width = number();
        }
        std::optional<int> precision;
        if (peek() == u'.') {
            ++m_pos;
            // A '.' without digits means precision 0.
            precision = number().value_or(0);
        }
        if (m_pos >= m_format.size())
            invalid();
        // Type letters are case-insensitive.
        const char16_t type = m_format[m_pos++].toLower().unicode();
        QString text = convert(type, precision);
        const int pad = width.value_or(0);
        if (text.size() < pad)
            text = left ? text.leftJustified(pad) : text.rightJustified(pad);
        return text;
    }

    QString convert(char16_t type, std::optional<int> precision)
    {
        switch (type) {
        case u'd':
        case u'u':
        case u'x':
            // Without a precision, integers get no zero padding.
            return integer(type, takeArg(), precision.value_or(0));
        case u'e':
        case u'f':
        case u'g':
        case u'n':
        case u'm':
            return floating(type, takeArg(), precision);
        case u's': {
            const QVariant &arg = takeArg();
            if (kindOf(arg) != TfyArgKind::Text)
                invalid();
            const QString text = textOf(arg);
            // For s, the precision caps the length in UTF-16 code units.
            return precision && *precision < text.size() ? text.first(*precision) : text;
        }
        default:
            invalid();
        }
    }

    QString integer(char16_t type, const QVariant &arg, int minDigits) const
    {
        const TfyArgKind kind = kindOf(arg);
        if (kind != TfyArgKind::Signed && kind != TfyArgKind::Unsigned)
            invalid();
        bool negative = false;
        quint64 magnitude = 0;
        if (kind == TfyArgKind::Unsigned) {
            magnitude = arg.toULongLong();
        } else if (type == u'd') {
            const qlonglong value = arg.toLongLong();
            negative = value < 0;
            // Negating through quint64 gives the magnitude of the smallest long long without
            // signed overflow.
            magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
        } else {
            // Unsigned and hex show a negative value as its two's complement of the argument's width.
            const qlonglong value = arg.toLongLong();
            // Example: -1 stored as a 32-bit int gives FFFFFFFF under x, while a 64-bit -1 gives
            // FFFFFFFFFFFFFFFF. Hex digits are upper-cased.
            magnitude = arg.metaType().sizeOf() <= 4 ? quint64(quint32(qint32(value))) : quint64(value);
        }
        QString digits = QString::number(magnitude, type == u'x' ? 16 : 10).toUpper();
        if (digits.size() < minDigits)
            digits = digits.rightJustified(minDigits, u'0');
        return negative ? u'-' + digits : digits;
    }

    QString floating(char16_t type, const QVariant &arg, std::optional<int> precision) const
    {
        if (kindOf(arg) != TfyArgKind::Float)
            invalid();
        const double value = arg.toDouble();
        if (std::isnan(value))
            return QStringLiteral("NAN");
        if (std::isinf(value))
            return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
        // The helpers receive only the magnitude; the sign is put back at the end.
        const double magnitude = std::abs(value);
        QString text;
        switch (type) {
        case u'e':
        case u'g': {
            int digits = precision.value_or(kDefaultFloatDigits);
            if (digits < 1 || digits > kMaxFloatDigits)
                digits = kDefaultFloatDigits;
            text = type == u'e' ? exponent(magnitude, digits) : general(magnitude, digits);
            break;
        }
        case u'm':
            text = fixed(magnitude, std::min(precision.value_or(2), kMaxFloatDigits), true) + u' '
                   + german().currencySymbol(); // the amounts' currency, whatever the language
            break;
        default:
            // f and n default to two decimals; only n groups thousands.
            text = fixed(magnitude, std::min(precision.value_or(2), kMaxFloatDigits), type == u'n');
            break;
        }
        // No "-0,00": the sign only where a digit other than zero shows.
        const bool showsValue = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return c >= u'1' && c <= u'9';
        });
        // Example: -0.001 under %.2f gives "0,00" without a sign, while -0.01 gives "-0,01".
        return value < 0 && showsValue ? u'-' + text : text;
    }

    // The formatter keeps references to its inputs, so it must not outlive the FormatText call
    // that created it.
    const QString &m_format;
    const QVariantList &m_args;
    qsizetype m_pos = 0;
    qsizetype m_next = 0;
};
} // namespace

QString FormatText(const QString &format, const QVariantList &args)
{
    return TfyFormatter(format, args).run();
}
