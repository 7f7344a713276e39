#include "core/fy_AppMsg.h"
#include "db/dm_FinnDB.h"
#include "db/fy_GlobalVars.h"
#include "fy_AppTestSupport.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class LanguageStartTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetApplicationTerminated(); }
    void TearDown() override
    {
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
    EXPECT_EQ(dm.GetLanguage(), -1);
    EXPECT_TRUE(GetProgramText(210).isEmpty());
    dm.SetLanguage(1);
    dm.SetLanguage(1); // unchanged: nothing reloaded, nothing stored
    EXPECT_EQ(stored, std::vector<int>{1});
    EXPECT_EQ(FormatProgramText(210, QStringLiteral("2.0")), QStringLiteral("Datenbank 2.0"));
    EXPECT_FALSE(ApplicationTerminated());
}

TEST_F(LanguageStartTest, MissingOrDamagedPackIsNamedAndEndsTheProgram)
{
    const QString missing = dir.filePath(QStringLiteral("Languages/language.pack"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.pack"));
    QFile original(UseTestLanguagePack());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QFile broken(damaged);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(original.readAll().chopped(7)); // the last record is cut short
    broken.close();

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
        if (path == missing) {
            EXPECT_EQ(messages.shown[0].text,
                      QStringLiteral("Finnory Systemfile %1 could not be opened").arg(path));
        }
    }
}
