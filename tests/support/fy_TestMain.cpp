// The main of every test executable: an application object on the offscreen platform, a lock
// folder of its own for the embedded database engine, and a settings store in a temporary folder
// so that no test touches the user's own settings.

#include "settings/fy_Config.h"
#include "texts/fy_Languages.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));
    QTemporaryDir settingsDir;
    TfyConfig::SetStoreFolder(settingsDir.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Chromium refuses its sandbox to root; only then do the info pages run without it.
    if (::getuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // A first start picks its language from the system: the tests run as on a German one.
    SetSystemLocale(QLocale(QLocale::German, QLocale::Germany));
    return RUN_ALL_TESTS();
}
