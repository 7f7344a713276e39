/*
 * Tests TfyProgramTextList, which reads numbered text lines from plain text or from the
 * ProgramText records of a language pack. It also tests the process-wide providers that
 * FormatProgramText and GetProgramText call. LineRules fixes how each line splits into a number
 * and a text. The loading tests show that a failed load keeps the texts already held, and the last
 * test reads the pack shipped with the program.
 */
#include "core/fy_Error.h"
#include "texts/fy_LanguagePack.h"
#include "texts/fy_ProgramTextList.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// FY_LANGUAGE_PACK, when defined at build time, names the shipped pack; otherwise the pack is
// looked up in bin/Languages, one level above the test folder.
QString realPack()
{
#ifdef FY_LANGUAGE_PACK
    return QStringLiteral(FY_LANGUAGE_PACK);
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Languages/language.pack");
#endif
}

// Builds a pack with one GUI record and one ProgramText_DE record holding the given text in the
// code page.
QString writePack(const QTemporaryDir &dir, const QString &programTexts)
{
    QByteArray bytes;
    EXPECT_TRUE(EncodeWindows1252(programTexts, bytes));
    const QString path = dir.filePath(QStringLiteral("language.pack"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        BuildLanguagePack({{"GUITrans_DE", "frmMain.windowTitle=Finnory"}, {"ProgramText_DE", bytes}}));
    return path;
}
} // namespace

TEST(ProgramTextList, LineRules)
{
    TfyProgramTextList list;
    list.loadFromText(QStringLiteral("   00042 Mit führenden Nullen  \r\n"
                                     "// 43 auskommentiert\r\n"
                                     "  // 44 auch eingerückt auskommentiert\n"
                                     "45\n"
                                     "46\tmit Tabulator statt Blank\n"
                                     "zahl47 kein Wort aus Ziffern\n"
                                     "4x8 auch keins\n"
                                     "\n"
                                     "50 zuerst\n"
                                     "50 danach\r"
                                     "51 Zwei\\nZeilen und\\Nnoch eine\n"
                                     "52 Text  mit  Blanks \t\n"
                                     "53  ein Blank bleibt vorne\n"
                                     "-54 negativ\n"
                                     "0 null\n"
                                     "+55 mit Vorzeichen\n"
                                     "99999999999 zu groß\n"
                                     "\x01"
                                     "56 nach Steuerzeichen"));
    struct Case
    {
        int number;
        const char16_t *text;
    };
    // Leading blanks and zeros before the number are dropped, as are trailing blanks and tabs.
    // Only the single blank after the number is removed, so 53 keeps a second one. Comment lines,
    // a bare number, a tab instead of the blank and digits mixed with letters yield empty text.
    // The first of two lines for 50 wins, and a lone CR still ends a line. \n and \N in a text
    // become line breaks, a leading + is allowed, and a leading control character is passed over.
    const Case cases[] = {
        {42, u"Mit führenden Nullen"},
        {43, u""},
        {44, u""},
        {45, u""},
        {46, u""},
        {47, u""},
        {48, u""},
        {50, u"zuerst"},
        {51, u"Zwei\nZeilen und\nnoch eine"},
        {52, u"Text  mit  Blanks"},
        {53, u" ein Blank bleibt vorne"},
        {55, u"mit Vorzeichen"},
        {56, u"nach Steuerzeichen"},
        {0, u""},
        {-54, u""},
        {1000, u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(list.text(c.number), QString::fromUtf16(c.text));
    }
    // contains answers true for -54 even though text(-54) gave an empty string above.
    EXPECT_TRUE(list.contains(-54)); // read, but never looked up
    // The count is of entries held, not of lines in the text.
    EXPECT_EQ(list.count(), 9);
}

TEST(ProgramTextList, LoadsFromPackAndKeepsTextsOnFailure)
{
    QTemporaryDir dir;
    TfyProgramTextList list;
    // The pack holds the texts as Windows-1252, and they come back as the original characters.
    ASSERT_TRUE(list.loadFromPack(writePack(dir, QStringLiteral("10 Ja\r\n11 Größe %d cm\r\n"))));
    EXPECT_EQ(list.text(10), QStringLiteral("Ja"));
    // format fills printf-like placeholders from the argument list: %d takes 60.
    EXPECT_EQ(list.format(11, {60}), QStringLiteral("Größe 60 cm"));

    // A missing pack is reported by false, not by an exception, and the list keeps its texts.
    EXPECT_FALSE(list.loadFromPack(dir.filePath(QStringLiteral("missing.pack"))));
    EXPECT_EQ(list.text(10), QStringLiteral("Ja"));

    const QString damaged = dir.filePath(QStringLiteral("damaged.pack"));
    QFile::copy(dir.filePath(QStringLiteral("language.pack")), damaged);
    // Cutting three bytes damages the pack, which throws rather than returning false; the earlier
    // texts survive this too.
    QFile::resize(damaged, QFileInfo(damaged).size() - 3);
    EXPECT_THROW(list.loadFromPack(damaged), TfyError);
    EXPECT_EQ(list.text(10), QStringLiteral("Ja"));
}

TEST(ProgramTextList, ProvidersFormatWithChecks)
{
    TfyProgramTextList list;
    list.loadFromText(QStringLiteral("20 Becken %s: %d Liter\n21 %.1f °dH"));
    // The providers capture list by reference, so they must be unregistered before list goes out
    // of scope.
    RegisterProgramTextProviders(
        [&list](int n) {
            return list.text(n);
        },
        [&list](int n, const QVariantList &args) {
            return list.format(n, args);
        });
    // The string argument fills %s as it stands: its own %d is not read as a placeholder.
    EXPECT_EQ(FormatProgramText(20, QStringLiteral("%d Süd"), 120),
              QStringLiteral("Becken %d Süd: 120 Liter"));
    // %.1f rounds 7.26 to one decimal and writes a decimal comma.
    EXPECT_EQ(FormatProgramText(21, 7.26), QStringLiteral("7,3 °dH"));
    // Swapped arguments put a number into %s, which throws.
    EXPECT_THROW(FormatProgramText(20, 120, QStringLiteral("Süd")), TfyError);
    // Numbers the list holds no text for, such as -1 or 99, yield an empty string, with or without
    // arguments.
    EXPECT_EQ(FormatProgramText(-1, 1), QString());
    EXPECT_EQ(FormatProgramText(99), QString());
    UnregisterProgramTextProviders();
    // With no providers registered, the lookup gives an empty string instead of failing.
    EXPECT_EQ(GetProgramText(20), QString());
}

TEST(ProgramTextList, ShippedPackHasTheDialogTexts)
{
    TfyProgramTextList list;
    ASSERT_TRUE(list.loadFromPack(realPack())) << realPack().toStdString();
    // Numbers 10 to 31 and 400 must all have text in the shipped pack, and its GUI record must
    // parse.
    for (int number = 10; number <= 31; ++number)
        EXPECT_FALSE(list.text(number).isEmpty()) << number;
    EXPECT_FALSE(list.text(400).isEmpty());
    EXPECT_NO_THROW(TfyLanguagePack(realPack()).extract(kGuiTransKind));
}
