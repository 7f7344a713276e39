/*
 * Writes a small two-language pack into a temporary folder once per process and points the program
 * at it, and records program messages by swapping in a handler that answers with a fixed result.
 * UseTestLanguagePack builds the file lazily through function-local statics, so every call returns
 * the same path and sets it again. TfyMessageRecorder installs its handler on construction and
 * puts the previous one back on destruction, so recorders nest when they end in reverse order.
 */
#include "fy_AppTestSupport.h"

#include "texts/fy_LanguagePack.h"
#include "texts/fy_Translator.h"

#include <QFile>
#include <QTemporaryDir>

QString UseTestLanguagePack()
{
    // Static, so the folder and the pack inside it stay for the whole process and go only at exit.
    static QTemporaryDir dir;
    // An immediately invoked lambda initialising a static: the file is written on the first call
    // only, and later calls reuse the path.
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("language.pack"));
        // Each program text is its number, a space and the text, ended by CRLF; %s and %d mark the
        // places of arguments.
        const QByteArray programTexts = "9 %s loeschen?\r\n"
                                        "56 Biotopfilter einschalten\r\n"
                                        "57 Biotopfilter ausschalten\r\n"
                                        "124 Ereignis loeschen?\r\n"
                                        "166 Hilfe %s fehlt\r\n"
                                        "210 Datenbank %s\r\n"
                                        "216 Datenbank zu neu\r\n"
                                        "243 Gruppe oder Eintrag waehlen\r\n"
                                        "261 Becken mit allem\r\n"
                                        "265 F1 fuer Hilfe\r\n"
                                        "400 gesperrt\r\n"
                                        "405 Datenbank %s zu alt, gebraucht %s\r\n"
                                        "851 Einstellungen %s beschaedigt, Kopie %s\r\n"
                                        "852 Einstellungen %s unlesbar, Kopie %s\r\n"
                                        "908 Datei %s unlesbar\r\n"
                                        "915 Datei %s nicht geschrieben: %s\r\n"
                                        "943 Besatz nicht in %s: %s\r\n"
                                        "944 Besatz in %s\r\n"
                                        "945 Datei %s nicht uebernommen: %s\r\n"
                                        "946 Besatz aus %s\r\n"
                                        "947 Alle Becken\r\n"
                                        "1053 %d Bilder fehlen\r\n"
                                        "1054 Ein Bild fehlt\r\n";
        // Window translations are lines of window, widget or action, property, "=" and the value;
        // one value carries a second, quoted part after a comma.
        const QByteArray translations = "frmProbe.lblName.text=Name des Beckens\r\n"
                                        "frmProbe.aSave=Speichern,\"Speichert das Becken\"\r\n"
                                        "frmMain.windowTitle=Finnory Aquaristik\r\n";
        QFile out(file);
        // If the file cannot be opened nothing is written, yet the path is still returned and set
        // below. The German sections hold every text above, the English ones a single entry each.
        if (out.open(QIODevice::WriteOnly))
            out.write(BuildLanguagePack({{"GUITrans_DE", translations},
                                         {"ProgramText_DE", programTexts},
                                         {"GUITrans_EN", "frmProbe.lblName.text=Tank name\r\n"},
                                         {"ProgramText_EN", "210 Database %s\r\n"}}));
        return file;
    }();
    // Runs on every call, not only the first, so a test that pointed elsewhere gets the pack back.
    SetLanguagePackFile(path);
    return path;
}

TfyMessageRecorder::TfyMessageRecorder(int answer)
{
    // The handler it replaces is kept so the destructor can restore it.
    m_previous = SetProgramMessageHandler(
        [this, answer](const QString &text, TMsgDlgType kind, TfyMsgDlgButtons, TfyMsgDlgBtn, int) {
            // Buttons, default button and the last argument are ignored; every message is stored
            // in order and answered with the same value.
            shown.push_back({text, kind});
            return answer;
        });
}

TfyMessageRecorder::~TfyMessageRecorder()
{
    // Restores whatever was installed before, which may itself be another recorder.
    SetProgramMessageHandler(m_previous);
}
