/*
 * Fixes the behaviour of FormatText, a printf-like formatter. It writes numbers with a decimal
 * comma and point-grouped thousands, and it takes positional and star arguments. When a
 * placeholder and its argument do not fit, it throws TfyError. Each table row pairs a format and
 * arguments with the exact expected text, so a case is added by adding a row.
 */
#include "core/fy_Error.h"
#include "texts/fy_TextFormat.h"

#include <QChar>

#include <gtest/gtest.h>
#include <limits>

namespace {
// One row: the format, its arguments, and the text that FormatText must return.
struct FormatCase
{
    const char *format;
    QVariantList args;
    const char16_t *expected;
};

QString str(const char16_t *text)
{
    return QString::fromUtf16(text);
}
} // namespace

TEST(TextFormat, FillsPlaceholders)
{
    // %.3d pads the digits, not the sign: -7 gives -007. %u and %x take the width of the argument
    // type, so int -1 gives 4294967295 or FFFFFFFF, while qlonglong -1 gives twenty digits. Plain
    // %f shows two decimals and drops the minus sign when -0.001 rounds to zero. In %1:s %0:s %s,
    // the plain %s continues after the last index used, 0, and so takes b. %*d and %.*f read width
    // and precision from the arguments first.
    const FormatCase cases[] = {
        {"Becken %s hat %d Liter", {QStringLiteral("Süd"), 120}, u"Becken Süd hat 120 Liter"},
        {"%s", {QStringLiteral("100% %d")}, u"100% %d"},
        {"%s", {QString()}, u""},
        {"%s|%s", {QChar(u'x'), QByteArray("ä")}, u"x|ä"},
        {"%.2s|%8s|%-4s|",
         {QStringLiteral("abcdef"), QStringLiteral("ab"), QStringLiteral("ab")},
         u"ab|      ab|ab  |"},
        {"%d|%5d|%-5d|%.3d|%.3d", {-5, 42, 42, 7, -7}, u"-5|   42|42   |007|-007"},
        {"%d %d",
         {qlonglong(1) << 40, std::numeric_limits<qulonglong>::max()},
         u"1099511627776 18446744073709551615"},
        {"%D %U", {5, 6u}, u"5 6"},
        {"%u|%u", {-1, qlonglong(-1)}, u"4294967295|18446744073709551615"},
        {"%x|%.4x|%x", {255, 255, -1}, u"FF|00FF|FFFFFFFF"},
        {"%f|%.1f|%.0f|%.3f", {3.14159, 2.26, 2.6, 17.0213}, u"3,14|2,3|3|17,021"},
        {"%f|%.2f", {-0.001, -1234.5}, u"0,00|-1234,50"},
        {"%6.1f|%-6.1f|", {2.5f, 2.5}, u"   2,5|2,5   |"},
        {"%n|%.0n|%n", {1234567.891, 1234.0, -999.0}, u"1.234.567,89|1.234|-999,00"},
        {"%m|%m", {1234.5, -3.0}, u"1.234,50 €|-3,00 €"},
        {"%e|%.3e|%.2e", {1234.5, 0.000123, -9.999}, u"1,23450000000000E+003|1,23E-004|-1,0E+001"},
        {"%g|%g|%g|%g", {1234.5, 0.5, 100.0, 0.0}, u"1234,5|0,5|100|0"},
        {"%g|%g|%.3g|%g", {1e20, 0.000001, 1234.5, -0.00001}, u"1E20|1E-6|1,23E3|-0,00001"},
        {"%f|%f|%f",
         {std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()},
         u"NAN|INF|-INF"},
        {"100%% sicher, %s%%", {QStringLiteral("5")}, u"100% sicher, 5%"},
        {"%1:s %0:s %s", {QStringLiteral("a"), QStringLiteral("b")}, u"b a b"},
        {"%0:s-%s|%0:-3s|", {QStringLiteral("a"), QStringLiteral("b")}, u"a-b|a  |"},
        {"%*d|%.*f|%-*s|", {4, 7, 1, 2.26, 3, QStringLiteral("x")}, u"   7|2,3|x  |"},
        {"ohne Platzhalter", {1, QStringLiteral("zuviel")}, u"ohne Platzhalter"},
        {"", {}, u""},
    };
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatText(QString::fromUtf8(c.format), c.args), str(c.expected));
    }
}

TEST(TextFormat, MismatchesRaise)
{
    struct Bad
    {
        const char *format;
        QVariantList args;
    };
    // Types must match the letter exactly: %d refuses doubles, strings, bools and null, %f refuses
    // integers, and %s refuses numbers. Too few arguments, an index past the end, a negative or
    // non-numeric star argument, unknown letters, a format ending inside a placeholder and huge
    // widths or precisions all throw.
    const Bad cases[] = {
        {"%d", {2.5}},
        {"%d", {QStringLiteral("5")}},
        {"%d", {true}},
        {"%d", {QVariant()}},
        {"%x", {1.0}},
        {"%u", {QStringLiteral("1")}},
        {"%f", {2}},
        {"%.2f", {QStringLiteral("1,5")}},
        {"%e", {qlonglong(3)}},
        {"%g", {2u}},
        {"%m", {QStringLiteral("3")}},
        {"%s", {5}},
        {"%s", {1.5}},
        {"%d", {}},
        {"%s und %s", {QStringLiteral("a")}},
        {"%3:s", {QStringLiteral("a")}},
        {"%*d", {QStringLiteral("x"), 1}},
        {"%*d", {-3, 1}},
        {"%k", {1}},
        {"%p", {1}},
        {"abc %", {}},
        {"%5", {1}},
        {"%.", {1.0}},
        {"%-", {QStringLiteral("a")}},
        {"%:s", {QStringLiteral("a")}},
        {"%99999d", {1}},
        {"%.99999s", {QStringLiteral("a")}},
    };
    for (const Bad &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_THROW(FormatText(QString::fromUtf8(c.format), c.args), TfyError);
    }
    try {
        FormatText(QStringLiteral("Noch %d Tage"), {1.5});
        ADD_FAILURE() << "no error";
    } catch (const TfyError &e) {
        // The message quotes the whole format, not just the failing placeholder.
        EXPECT_EQ(e.text(), QStringLiteral("Format 'Noch %d Tage' invalid or incompatible with argument"));
    }
}
