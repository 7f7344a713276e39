/*
 * Tests how TdmFinnDB loads program texts from a language pack file. Packs are built in a
 * temporary folder with BuildLanguagePack and chosen with SetLanguagePackFile. SetLanguage loads
 * the texts and hands the chosen language to the callback given to RegisterLanguageValue, which
 * the tests record. A missing or damaged pack shows one error and sets the application-terminated
 * flag. A pack without whole English records keeps German and shows a warning. Language choice and
 * the terminated flag are global, so the fixture resets them around each test.
 */
#include "core/fy_AppMsg.h"
#include "db/dm_FinnDB.h"
#include "db/fy_GlobalVars.h"
#include "fy_AppTestSupport.h"
#include "texts/fy_LanguagePack.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class LanguageStartTest : public ::testing::Test
{
protected:
    // The terminated flag is global and may be left set by an earlier test.
    void SetUp() override { ResetApplicationTerminated(); }
    void TearDown() override
    {
        // Removes the stored language and restores the test pack, so the next test starts from no
        // language and the usual texts.
        GlobalVarNames().Remove(GUILANG_ID);
        UseTestLanguagePack();
        ResetApplicationTerminated();
    }

    TfyConnectionParams params;
    QTemporaryDir dir;
};

TEST_F(LanguageStartTest, SettingTheLanguageLoadsTheTextsOnceAndStoresIt)
{
    UseTestLanguagePack();
    TdmFinnDB dm(params);
    std::vector<int> stored;
    dm.RegisterLanguageValue([&](int language) {
        stored.push_back(language);
    });
    // Before any SetLanguage the language is -1 and no program texts are loaded.
    EXPECT_EQ(dm.GetLanguage(), -1);
    EXPECT_TRUE(GetProgramText(210).isEmpty());
    dm.SetLanguage(1);
    // Repeating the same language must neither reload texts nor call the stored-value callback
    // again.
    dm.SetLanguage(1); // unchanged: nothing reloaded, nothing stored
    EXPECT_EQ(stored, std::vector<int>{1});
    // Text 210 of the test pack has a %s placeholder that FormatProgramText fills; "2.0" gives
    // "Datenbank 2.0".
    EXPECT_EQ(FormatProgramText(210, QStringLiteral("2.0")), QStringLiteral("Datenbank 2.0"));
    EXPECT_FALSE(ApplicationTerminated());
}

TEST_F(LanguageStartTest, MissingOrDamagedPackIsNamedAndEndsTheProgram)
{
    // The Languages subfolder is never created, so this pack cannot be opened.
    const QString missing = dir.filePath(QStringLiteral("Languages/language.pack"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.pack"));
    QFile broken(damaged);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The German program texts, the last record, cut short.
    broken.write(
        BuildLanguagePack({{"GUITrans_DE", "frmMain.windowTitle=Finnory"}, {"ProgramText_DE", "10 Ja"}})
            .chopped(3));
    broken.close();

    // Each path runs with a fresh TdmFinnDB and recorder, and the flag is reset, so one case
    // cannot satisfy the other.
    for (const QString &path : {missing, damaged}) {
        SCOPED_TRACE(path.toStdString());
        ResetApplicationTerminated();
        TfyMessageRecorder messages;
        SetLanguagePackFile(path);
        TdmFinnDB dm(params);
        EXPECT_FALSE(dm.LoadProgramTexts(1));
        EXPECT_TRUE(ApplicationTerminated());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, mtError);
        EXPECT_TRUE(messages.shown[0].text.contains(path)) << messages.shown[0].text.toStdString();
        // Only the missing file has a fixed text; the damaged pack just has to be named.
        if (path == missing) {
            EXPECT_EQ(messages.shown[0].text,
                      QStringLiteral("Finnory Systemfile %1 could not be opened").arg(path));
        }
    }
}

TEST_F(LanguageStartTest, EnglishTakesItsOwnTextsAndGermanWhereItHasNone)
{
    const QString path = dir.filePath(QStringLiteral("language.pack"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The records here use the dotted names. English has no text 11, so that one must come from
    // German.
    file.write(BuildLanguagePack({{"GUITrans.de", "frmMain.windowTitle=Finnory"},
                                  {"ProgramText.de", "10 Ja\r\n11 Nein\r\n210 Datenbank %s"},
                                  {"GUITrans.en", "frmMain.windowTitle=Finnory"},
                                  {"ProgramText.en", "10 Yes\r\n210 Database %s"}}));
    file.close();
    SetLanguagePackFile(path);
    TfyMessageRecorder messages;
    TdmFinnDB dm(params);
    std::vector<int> stored;
    dm.RegisterLanguageValue([&](int language) {
        stored.push_back(language);
    });
    dm.SetLanguage(kLanguageEnglish);
    EXPECT_EQ(dm.GetLanguage(), kLanguageEnglish);
    // 10 and 210 come from the English record and 11 from German.
    EXPECT_EQ(GetProgramText(10), QStringLiteral("Yes"));
    EXPECT_EQ(GetProgramText(11), QStringLiteral("Nein"));
    EXPECT_EQ(FormatProgramText(210, QStringLiteral("2.0")), QStringLiteral("Database 2.0"));
    dm.SetLanguage(kLanguageGerman);
    EXPECT_EQ(GetProgramText(10), QStringLiteral("Ja"));
    // Both real changes reached the callback, in order.
    EXPECT_EQ(stored, (std::vector<int>{kLanguageEnglish, kLanguageGerman}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LanguageStartTest, APackWithoutWholeEnglishRecordsKeepsGermanAndSaysWhy)
{
    // German texts 1112 and 1113 supply the warning's wording, so each case's message can start
    // with "Sprachpaket " and the path.
    const QByteArray german = "1112 Sprachpaket %s ohne Englisch: %s\r\n1113 keine englischen Texte\r\n10 Ja";
    const QByteArray withEnglish = BuildLanguagePack({{"GUITrans_DE", "frmMain.windowTitle=Finnory"},
                                                      {"ProgramText_DE", german},
                                                      {"ProgramText.en", "10 Yes"},
                                                      {"GUITrans.en", "frmMain.windowTitle=Finnory"}});
    struct Case
    {
        const char *what;
        QByteArray pack;
        const char *reason;
    };
    // There are three ways English can be incomplete: no English records, program texts without
    // window translations, and the last English record cut short. In the last case the reason is
    // the read error rather than text 1113.
    const Case cases[] = {
        {"German alone, as the packs before English",
         BuildLanguagePack({{"GUITrans_DE", "frmMain.windowTitle=Finnory"}, {"ProgramText_DE", german}}),
         "keine englischen Texte"},
        {"English texts without window translations",
         BuildLanguagePack({{"GUITrans_DE", "frmMain.windowTitle=Finnory"},
                            {"ProgramText_DE", german},
                            {"ProgramText.en", "10 Yes"}}),
         "keine englischen Texte"},
        {"the last English record cut short", withEnglish.chopped(5), "Stream read error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("language.pack"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.pack);
        file.close();
        SetLanguagePackFile(path);
        ResetApplicationTerminated();
        TfyMessageRecorder messages;
        TdmFinnDB dm(params);
        std::vector<int> stored;
        dm.RegisterLanguageValue([&](int language) {
            stored.push_back(language);
        });
        // English is reported unavailable before any attempt to switch.
        EXPECT_FALSE(dm.LanguageAvailable(kLanguageEnglish));
        dm.SetLanguage(kLanguageEnglish);
        // The request for English ends with German in use.
        EXPECT_EQ(dm.GetLanguage(), kLanguageGerman);
        EXPECT_EQ(GetProgramText(10), QStringLiteral("Ja"));
        EXPECT_TRUE(stored.empty()); // the keeper's choice stays for a mended pack
        EXPECT_FALSE(ApplicationTerminated());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, mtWarning);
        EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Sprachpaket ") + path))
            << messages.shown[0].text.toStdString();
        EXPECT_TRUE(messages.shown[0].text.contains(QLatin1String(c.reason)))
            << messages.shown[0].text.toStdString();
        // Clears the stored language so the next case starts without it.
        GlobalVarNames().Remove(GUILANG_ID);
    }
}
