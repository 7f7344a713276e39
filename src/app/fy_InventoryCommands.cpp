/*
 * Exports and imports stock inventory files through the data pump. Each direction has a variant
 * with a file dialog and one without asking, and both share the same messages. Each writer and
 * reader catches any std::exception and reports it with the file name and a reason. ExportStock
 * suggests a name built from the tank title and today's date in the documents folder.
 */
#include "fy_InventoryCommands.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "exchange/dm_DataPump.h"
#include "texts/fy_ProgramTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <exception>

namespace inventory {

namespace {
QString reason(const std::exception &e)
{
    // A TfyError gives its own text; any other exception gives its what() string, read in the
    // local 8-bit encoding.
    if (const auto *error = dynamic_cast<const TfyError *>(&e))
        return error->text();
    return QString::fromLocal8Bit(e.what());
}

QString startFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder unless it is unknown or does not exist; otherwise the home folder.
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}
} // namespace

QString SuggestedFileName(const QString &tankTitle, const QDate &date)
{
    // A tank title is the keeper's free text; it must not lead the name into another folder.
    static const QRegularExpression unsafe(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f]+)"));
    QString title = tankTitle.trimmed();
    // Each run of such characters becomes one dash, e.g. "Riff: Süd" becomes "Riff- Süd"; a title
    // made only of them becomes "-", not empty.
    title.replace(unsafe, QStringLiteral("-"));
    // An empty or all-blank title falls back to "Becken".
    if (title.isEmpty())
        title = QStringLiteral("Becken");
    // The date is in ISO form, yyyy-MM-dd.
    return QStringLiteral("Besatz-%1-%2.xml").arg(title, date.toString(Qt::ISODate));
}

bool WriteStockFile(TdmDataPump &pump, int tankId, const QString &file)
{
    try {
        // A throw reports text 943 with the reason and returns false; success reports 944.
        pump.ExportInventoryToFile(tankId, file);
    } catch (const std::exception &e) {
        ShowProgramMessage(
            FormatProgramText(943, QDir::toNativeSeparators(file), reason(e)), mtError, {mbOK}, NotInList, 0);
        return false;
    }
    ShowProgramMessage(
        FormatProgramText(944, QDir::toNativeSeparators(file)), mtInformation, {mbOK}, NotInList, 0);
    return true;
}

bool ExportStock(QWidget *parent, TdmDataPump &pump, int tankId, const QString &tankTitle)
{
    const QString suggested =
        QDir(startFolder()).filePath(SuggestedFileName(tankTitle, QDate::currentDate()));
    const QString file =
        QFileDialog::getSaveFileName(parent, GetProgramText(940), suggested, GetProgramText(942));
    // A cancelled dialog answers an empty name: nothing is written and no message is shown.
    if (file.isEmpty())
        return false;
    return WriteStockFile(pump, tankId, file);
}

bool ReadStockFile(TdmDataPump &pump, const QString &file)
{
    try {
        // The reader takes any text that is no file for XML; a file that went away must not be.
        if (!QFileInfo(file).isFile())
            throw TfyError(FormatProgramText(908, QDir::toNativeSeparators(file)));
        // Any throw, including the missing-file one above, is reported with text 945.
        pump.ImportInventory(file);
    } catch (const std::exception &e) {
        ShowProgramMessage(
            FormatProgramText(945, QDir::toNativeSeparators(file), reason(e)), mtError, {mbOK}, NotInList, 0);
        return false;
    }
    ShowProgramMessage(
        FormatProgramText(946, QDir::toNativeSeparators(file)), mtInformation, {mbOK}, NotInList, 0);
    return true;
}

bool ImportStock(QWidget *parent, TdmDataPump &pump)
{
    const QString file =
        QFileDialog::getOpenFileName(parent, GetProgramText(941), startFolder(), GetProgramText(942));
    if (file.isEmpty())
        return false;
    return ReadStockFile(pump, file);
}

} // namespace inventory
