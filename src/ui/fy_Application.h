#pragma once

#include <QApplication>
#include <QLocale>

/// The application object. Qt lets no exception cross its event loop, so every exception that
/// reaches it is shown through ShowProgramMessage and the program goes on.
class TfyApplication : public QApplication
{
    Q_OBJECT

public:
    TfyApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    /// What the handler does with an exception's text (shows it as an error with OK).
    static void ShowException(const std::exception &error);

    /// Qt's own words (file dialogs, standard buttons, context menus of edits) in the language
    /// of the interface, from the Qt translations installed with the system. False when there
    /// are none for it: Qt then speaks English, nothing else changes.
    static bool InstallQtTranslations(const QLocale &language);

    /// Numbers and dates shown and typed, and Qt's own words, in the language (fy_Languages.h):
    /// the default locale, the program texts' locale and the Qt translations change, and every
    /// window that keeps no locale of its own takes the new one at once. Stored values never
    /// depend on it.
    static void ApplyLanguageLocale(int language);
};
