/*
 * Checks that TfyApplication::InstallQtTranslations loads Qt's own German translations, so texts
 * Qt supplies, such as its Cancel button, appear in German. The test is skipped where the system
 * has no qtbase_de.qm.
 */
#include "ui/fy_Application.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include <gtest/gtest.h>

TEST(QtTranslations, QtsOwnButtonsSpeakGermanWhereTheSystemHasTheTranslations)
{
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFileInfo::exists(file))
        GTEST_SKIP() << "no Qt translations installed";
    ASSERT_TRUE(TfyApplication::InstallQtTranslations(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // Installed again, it replaces itself; a language without translations changes nothing.
    EXPECT_TRUE(TfyApplication::InstallQtTranslations(QLocale(QLocale::German, QLocale::Germany)));
    // A language with no translation file returns false, and the German translation installed
    // before stays in effect.
    EXPECT_FALSE(TfyApplication::InstallQtTranslations(QLocale(QLocale::Esperanto)));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}
