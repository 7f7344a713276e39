/*
 * Checks the language pack reader, the Windows-1252 converter and the external pack builder
 * against one another. BuildLanguagePack makes pack bytes in memory, and writeFile puts them on
 * disk for TfyLanguagePack. extractRaw also takes such bytes directly, sometimes cut or altered,
 * to show that damage raises TfyError. The builder tool runs as a separate process and its output
 * is read back through TfyLanguagePack. Record names decide both the kind of a record and, through
 * RecordLanguage, its language.
 */
#include "core/fy_Error.h"
#include "texts/fy_LanguagePack.h"
#include "texts/fy_Languages.h"
#include "texts/fy_Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Turns test text into the code page that pack records hold; a character the code page lacks fails
// the current test and names the text.
QByteArray cp1252(const QString &text)
{
    QByteArray out;
    EXPECT_TRUE(EncodeWindows1252(text, out)) << text.toStdString();
    return out;
}

// Writes the bytes under the temporary directory and returns the full path; the QFile closes at
// scope end, so the content is on disk before the caller opens it.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

// The builder tool is looked up relative to the test executable's folder, one level up and then in
// tools.
QString packBuilder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/fy_packbuild");
}
} // namespace

TEST(LanguagePack, ExtractsEachKindJoinedInFileOrder)
{
    const QByteArray pack = BuildLanguagePack({
        {"GUITrans_DE", cp1252(QStringLiteral("frmMain.windowTitle=Größe\r\nfrmMain.aQuit=Ende"))},
        {"Pictures", "not text at all"},
        {"ProgramText_DE", cp1252(QStringLiteral("10 Ja\r\n11 Preis in €\r\n"))},
        {"programtext_lower", "99 not this kind: names compare with case"},
        {"MoreProgramTextsHere", "12 OK"},
        {"GUITrans_Extra", {}},
    });
    QTemporaryDir dir;
    TfyLanguagePack file(writeFile(dir, QStringLiteral("language.pack"), pack));
    ASSERT_TRUE(file.exists());
    // The records named ProgramText_DE and MoreProgramTextsHere both count and programtext_lower
    // does not. ProgramText_DE already ends in a line break, so none is added before 12 OK, and
    // the last text gets no trailing break.
    EXPECT_EQ(file.extract(kProgramTextKind), QStringLiteral("10 Ja\r\n11 Preis in €\r\n12 OK"));
    // A record without a final line break still ends its last line before the next record's.
    EXPECT_EQ(file.extract(kGuiTransKind),
              QStringLiteral("frmMain.windowTitle=Größe\r\nfrmMain.aQuit=Ende\r\n"));
    // An unknown kind is not an error; it just yields an empty string.
    EXPECT_EQ(file.extract("Nothing"), QString());

    // A missing file shows only through exists(); extract on it throws instead of returning empty
    // text.
    EXPECT_FALSE(TfyLanguagePack(dir.filePath(QStringLiteral("missing.pack"))).exists());
    EXPECT_THROW(TfyLanguagePack(dir.filePath(QStringLiteral("missing.pack"))).extract(kGuiTransKind),
                 TfyError);
    // A pack with no records still parses to an empty result, unlike the zero-byte cut in the loop
    // below, which throws.
    EXPECT_EQ(TfyLanguagePack::extractRaw(BuildLanguagePack({}), kGuiTransKind, {}), QByteArray());
}

TEST(LanguagePack, DamagedPackRaises)
{
    const QByteArray pack = BuildLanguagePack({{"GUITrans", "a=b"}, {"ProgramText", "10 Ja\r\n11 Nein"}});
    // The whole pack parses, so each throw in the loop comes from the cut alone.
    ASSERT_NO_THROW(TfyLanguagePack::extractRaw(pack, kProgramTextKind, {}));
    // Every cut inside the pack is noticed, whichever kind is wanted.
    for (qsizetype size = 0; size < pack.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(TfyLanguagePack::extractRaw(pack.first(size), kProgramTextKind, {}), TfyError);
        EXPECT_THROW(TfyLanguagePack::extractRaw(pack.first(size), kGuiTransKind, {}), TfyError);
    }

    QByteArray corrupt = pack;
    // The length stays the same and only one byte near the end changes, so the reader must check
    // more than sizes to throw here.
    corrupt[corrupt.size() - 8] = char(corrupt[corrupt.size() - 8] ^ 0x5A);
    EXPECT_THROW(TfyLanguagePack::extractRaw(corrupt, kProgramTextKind, {}), TfyError);

    // A record announcing more content than its stream holds is truncated.
    QByteArray longer = BuildLanguagePack({{"ProgramText", "10 Ja"}});
    // The index is a fixed offset into the bytes BuildLanguagePack writes for this single record;
    // a change to that layout moves it.
    longer[4 + 4 + 11] = 100;
    EXPECT_THROW(TfyLanguagePack::extractRaw(longer, kProgramTextKind, {}), TfyError);

    try {
        // The third argument is only the path used in the message; the bytes are passed in, so the
        // path need not exist.
        TfyLanguagePack::extractRaw(pack.first(10), kProgramTextKind, QStringLiteral("/x/language.pack"));
        ADD_FAILURE() << "no error";
    } catch (const TfyError &e) {
        // The message must begin with that path so a user can tell which file is damaged.
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("/x/language.pack"))) << e.text().toStdString();
    }
}

TEST(LanguagePack, Windows1252BothWays)
{
    EXPECT_EQ(DecodeWindows1252("\x80\x84\x93\x94\x96\x9f\xa0\xe4\xdf"), QStringLiteral("€„“”–Ÿ\u00a0äß"));
    // Every single byte decodes to exactly one character, and encoding it back must give the same
    // byte, except for the five bytes listed below, which the encoder refuses.
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const QString decoded = DecodeWindows1252(QByteArray(1, char(byte)));
        ASSERT_EQ(decoded.size(), 1);
        QByteArray encoded;
        const bool undefined = byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        EXPECT_EQ(EncodeWindows1252(decoded, encoded), !undefined);
        if (!undefined) {
            EXPECT_EQ(encoded, QByteArray(1, char(byte)));
        }
    }
    QByteArray out;
    qsizetype bad = -1;
    // On failure, bad receives the index of the first character the code page lacks: Pfeil and the
    // blank take indexes 0 to 5, so the arrow is 6.
    EXPECT_FALSE(EncodeWindows1252(QStringLiteral("Pfeil → hier"), out, &bad));
    EXPECT_EQ(bad, 6);
    // A character beyond the basic plane also reports 6, the index of its first UTF-16 unit after
    // the six characters before it.
    EXPECT_FALSE(EncodeWindows1252(QStringLiteral("Fisch 🐟"), out, &bad));
    EXPECT_EQ(bad, 6);
}

TEST(PackBuilder, WritesRecordsAndRefusesWhatTheCodePageLacks)
{
    QTemporaryDir dir;
    const QString gui = writeFile(dir,
                                  QStringLiteral("guitrans.txt"),
                                  "\xEF\xBB\xBF"
                                  "frmMain.windowTitle=Übersicht\n");
    const QString texts =
        writeFile(dir, QStringLiteral("programtexts.txt"), "// Kommentar\r\n10 Ja\n11 Preis in €");
    const QString output = dir.filePath(QStringLiteral("Languages/language.pack"));
    QProcess builder;
    // The arguments are the output path, then one KIND=FILE pair per record; the Languages folder
    // does not exist yet, so the tool must create it.
    builder.start(packBuilder(),
                  {output, QStringLiteral("GUITrans_DE=") + gui, QStringLiteral("ProgramText_DE=") + texts});
    ASSERT_TRUE(builder.waitForFinished(30000)) << builder.errorString().toStdString();
    // On a failed run, the tool's standard error explains it.
    ASSERT_EQ(builder.exitCode(), 0) << builder.readAllStandardError().toStdString();
    const TfyLanguagePack pack(output);
    EXPECT_EQ(pack.extract(kGuiTransKind), QStringLiteral("frmMain.windowTitle=Übersicht\r\n"));
    // The comment line is kept as text, bare line feeds become CR LF, a final line break is added,
    // and the euro sign survives the code page.
    EXPECT_EQ(pack.extract(kProgramTextKind), QStringLiteral("// Kommentar\r\n10 Ja\r\n11 Preis in €\r\n"));

    // A character outside the code page names file and line, and the old pack stays.
    const QString bad = writeFile(dir, QStringLiteral("bad.txt"), "10 Ja\n11 Pfeil \xE2\x86\x92 hier\n");
    builder.start(packBuilder(), {output, QStringLiteral("ProgramText_DE=") + bad});
    ASSERT_TRUE(builder.waitForFinished(30000));
    EXPECT_EQ(builder.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(builder.readAllStandardError());
    EXPECT_TRUE(error.contains(bad + QStringLiteral(":2:10"))) << error.toStdString();
    // The refused character is also named by its code point.
    EXPECT_TRUE(error.contains(QStringLiteral("U+2192"))) << error.toStdString();
    EXPECT_EQ(pack.extract(kGuiTransKind), QStringLiteral("frmMain.windowTitle=Übersicht\r\n"));

    const QString broken = writeFile(dir, QStringLiteral("broken.txt"), "10 Ja\n11 \xC3(\n");
    builder.start(packBuilder(), {output, QStringLiteral("ProgramText_DE=") + broken});
    ASSERT_TRUE(builder.waitForFinished(30000));
    // Input that cannot be read as text also makes the tool fail, naming at least the file and
    // line.
    EXPECT_EQ(builder.exitCode(), 1);
    EXPECT_TRUE(
        QString::fromLocal8Bit(builder.readAllStandardError()).contains(broken + QStringLiteral(":2")));
}

TEST(LanguagePack, RecordsBelongToTheLanguageTheirNameTags)
{
    struct Case
    {
        const char *name;
        int language;
    };
    const Case cases[] = {
        {"ProgramText.en", kLanguageEnglish},
        {"ProgramText.EN.programtexts_app", kLanguageEnglish},
        {"ProgramText_DE_programtexts", kLanguageGerman},
        {"ProgramText.de", kLanguageGerman},
        // The packs of German alone named no language, or named their records freely.
        {"ProgramText", kLanguageGerman},
        {"MoreProgramTextsHere", kLanguageGerman},
        {"ProgramText_Extra", kLanguageGerman},
        // A language the program does not speak belongs to none.
        {"ProgramText.fr", 0},
    };
    // Language tags after a dot or underscore match regardless of case, as en and EN show. A name
    // with no tag counts as German, and an unknown tag gives 0.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecordLanguage(QByteArrayView(c.name), kProgramTextKind), c.language);
    }

    const QByteArray pack = BuildLanguagePack({
        {"ProgramText.de.a", "10 Ja"},
        {"ProgramText.en.a", "10 Yes"},
        {"ProgramText.de.b", "11 Nein"},
        {"ProgramText.en.b", "11 No"},
    });
    // Only the records of the requested language are joined, in file order, with CR LF between
    // them.
    EXPECT_EQ(TfyLanguagePack::extractRaw(pack, kProgramTextKind, {}, kLanguageGerman), "10 Ja\r\n11 Nein");
    EXPECT_EQ(TfyLanguagePack::extractRaw(pack, kProgramTextKind, {}, kLanguageEnglish), "10 Yes\r\n11 No");
    // Cut inside the last English record: German is whole, English is damaged.
    const QByteArray cut = pack.chopped(4);
    // The German records all lie before the cut, so their extraction still succeeds.
    EXPECT_EQ(TfyLanguagePack::extractRaw(cut, kProgramTextKind, {}, kLanguageGerman), "10 Ja\r\n11 Nein");
    EXPECT_THROW(TfyLanguagePack::extractRaw(cut, kProgramTextKind, {}, kLanguageEnglish), TfyError);
    // found starts true, so the test can tell that extractRaw wrote false for a language with no
    // records.
    bool found = true;
    TfyLanguagePack::extractRaw(
        BuildLanguagePack({{"ProgramText.de", "10 Ja"}}), kProgramTextKind, {}, kLanguageEnglish, &found);
    EXPECT_FALSE(found);
}
