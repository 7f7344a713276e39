/*
 * Sets the application's name, organisation and version, and turns any exception that escapes
 * event delivery into an error message, so the event loop keeps running. It also switches the
 * program's locale, Qt's default locale and Qt's own translations together when the interface
 * language changes.
 */
#include "fy_Application.h"

#include "core/fy_ProgramMessage.h"
#include "db/fy_DbError.h"
#include "texts/fy_Languages.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <memory>

TfyApplication::TfyApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Finnory"));
    setApplicationDisplayName(QStringLiteral("Finnory"));
    setOrganizationName(QStringLiteral("Veltrano"));
    setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(FY_VERSION_MAJOR).arg(FY_VERSION_MINOR).arg(FY_VERSION_PATCH));
}

void TfyApplication::ShowException(const std::exception &error)
{
    // A TfyError supplies its own text; any other exception gives what(), decoded from the local
    // 8-bit encoding. NotInList leaves no button focused, and help context 0 adds no Help button.
    const auto *own = dynamic_cast<const TfyError *>(&error);
    const QString text = own ? own->text() : QString::fromLocal8Bit(error.what());
    ShowProgramMessage(text, mtError, {mbOK}, NotInList, 0);
}

bool TfyApplication::notify(QObject *receiver, QEvent *event)
{
    // Catching here keeps the exception out of Qt's event loop; the event is then reported as not
    // handled (false).
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ShowException(e);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
    return false;
}

bool TfyApplication::InstallQtTranslations(const QLocale &language)
{
    // Holds the one translator this function installed. A new translator replaces it only after it
    // loads, so a failed load leaves the previous translation in place.
    static QTranslator *installed = nullptr;
    auto translator = std::make_unique<QTranslator>(qApp);
    if (!translator->load(language,
                          QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = translator.release();
    return QCoreApplication::installTranslator(installed);
}

void TfyApplication::ApplyLanguageLocale(int language)
{
    const QLocale locale = LanguageLocale(language);
    // The program texts' locale and Qt's default are set before the translations and window
    // updates, so windows that unset their locale pick up the new default.
    SetProgramLocale(locale);
    QLocale::setDefault(locale);
    InstallQtTranslations(locale);
    // Windows resolve their locale from the default only when asked to.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!window->testAttribute(Qt::WA_SetLocale))
            window->unsetLocale();
}
