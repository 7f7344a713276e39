// Finnory: one instance per user, the data modules in their fixed order, then the main window.

#include "app/frm_Main.h"
#include "app/fy_AppPaths.h"
#include "app/fy_BackupCommands.h"
#include "app/fy_DataModules.h"
#include "app/fy_SingleInstance.h"
#include "core/fy_AppMsg.h"
#include "texts/fy_Translator.h"
#include "ui/frm_Message.h"
#include "ui/fy_Application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QLocale>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // Chromium refuses its sandbox to root; only then do the info pages run without it.
    if (::getuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TfyApplication app(argc, argv);
    // The interface speaks German (the language pack); dates and numbers shown follow it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TfyApplication::InstallQtTranslations(QLocale(QLocale::German, QLocale::Germany));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption databaseOption(
        QStringList{QStringLiteral("d"), QStringLiteral("database")},
        QStringLiteral("Database file, or host:path of a Firebird server."),
        QStringLiteral("database"));
    parser.addOption(databaseOption);
    // Ends the program in order once the window is shown with its database: for smoke tests.
    const QCommandLineOption quitOption(QStringLiteral("quit-after-start"),
                                        QStringLiteral("Quit as soon as the main window is shown."));
    parser.addOption(quitOption);
    parser.process(app);

    // A second start ends at once: no message, no window, nothing written.
    TfySingleInstance instance;
    if (!instance.acquire())
        return 0;

    try {
        const QString databaseOverride = parser.value(databaseOption);
        SetAppPaths(ComputeAppPaths(QCoreApplication::applicationDirPath(), databaseOverride));
        SetLanguagePackFile(AppPaths().languagePack);
        EnsureUserDatabase(AppPaths());

        TfyDataModules modules(AppPaths());
        InstallMessageDialog(*modules.dmMessages);
        auto mainWindow = std::make_unique<TfrmMain>(modules, databaseOverride);
        // SIGTERM (a session ending) closes the window like the keeper would: settings are kept.
        TfyConnection::SetTerminationHandler([window = mainWindow.get()] {
            TerminateApplication();
            // A message shown meanwhile (also during start-up) runs a loop of its own: it goes first.
            while (QWidget *modal = QApplication::activeModalWidget()) {
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
                if (QApplication::activeModalWidget() == modal)
                    break;
            }
            window->close();
        });
        if (!mainWindow->Startup()) {
            QCoreApplication::processEvents();
            return 1;
        }
        if (ApplicationTerminated()) {
            mainWindow.reset();
            return 0;
        }
        mainWindow->show();
        if (parser.isSet(quitOption))
            QTimer::singleShot(0, mainWindow.get(), &QWidget::close);
        const int rc = TfyApplication::exec();
        mainWindow.reset(); // writes the settings
        // A checked restore goes in place now that nothing holds the database; then start again.
        if (backup::FinishRestore()) {
            instance.release();
            QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                    QCoreApplication::arguments().mid(1));
        }
        return rc;
    } catch (const std::exception &e) {
        TfyApplication::ShowException(e);
        return 1;
    }
}
