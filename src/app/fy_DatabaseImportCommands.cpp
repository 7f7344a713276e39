/*
 * Decides whether a database file may be imported and, if so, runs the import dialog.
 * ImportDatabase first takes the older program's lock for generation 1, asks for a file and passes
 * it to ImportFile. ImportFile checks the source version through the data pump and maps the result
 * to a refusal text with RefusalText. Only on 0 does it open the dialog and then report the file
 * and any missing pictures. Every path returns 0 unless the dialog was confirmed.
 */
#include "fy_DatabaseImportCommands.h"

#include "core/fy_ProgramMessage.h"
#include "exchange/dm_DataPump.h"
#include "exchange/frm_ImportDatabase.h"
#include "texts/fy_ProgramTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QLockFile>
#include <QStandardPaths>

namespace dbimport {

namespace {
// Shows the program text with that number as an error with only an OK button.
void refuse(int text)
{
    ShowProgramMessage(GetProgramText(text), mtError, {mbOK}, NotInList, 0);
}

/// The older program's single-instance lock; held here for the length of the command.
std::unique_ptr<QLockFile> lockOlderProgram()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Falls back to the temp folder when the platform names no runtime location.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("Finnory.lock")));
    // Only a lock held by another live process refuses; any other failure, such as an unwritable
    // folder, still returns the lock object, so the command goes ahead.
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError)
        return nullptr;
    return lock;
}
} // namespace

int RefusalText(const TSourceVersion &version, int generation)
{
    // Result 1 with major 1 is refused for both generations; with another major it is refused only
    // for generation 1. Result 4 and any value not listed fall to text 304.
    switch (version.Result) {
    case 1:
        if (version.Major == 1)
            return generation == 1 ? 1080 : 315; // this program never had the 1.x structure
        if (generation == 1)
            return 303;
        return 0;
    case 2:
        return 301;
    case 3:
        return 302;
    case 5:
        return 1079;
    case 6:
        return generation == 1 ? 1080 : 315;
    case 7:
        return 221;
    default:
        return 304;
    }
}

int ImportFile(
    QWidget *parent, TdmDataPump &pump, const QString &ownDatabase, const QString &file, int generation)
{
    TSourceVersion version;
    try {
        version = pump.CheckSourceVersion(file, ownDatabase);
    } catch (const std::exception &) {
        // Result 4 has no case of its own, so RefusalText answers 304 for it.
        version.Result = 4; // the check itself failed: nothing is known of the file
    }
    if (const int text = RefusalText(version, generation)) {
        refuse(text);
        return 0;
    }
    auto *dialog = TfyForm::Create<TfrmImportDatabase>(pump, file, parent);
    dialog->SetImportMode(version.Major, version.Minor);
    // A cancelled dialog returns 0 and shows no message.
    if (dialog->exec() != mrOk)
        return 0;
    const int flags = dialog->Flags();
    QString done = FormatProgramText(1081, QDir::toNativeSeparators(file));
    // One missing picture uses text 1054; more use 1053 with the count, e.g. 3 gives
    // FormatProgramText(1053, 3).
    if (const int missing = dialog->Result().MissingPictures; missing > 0)
        done +=
            QStringLiteral("\n\n") + (missing == 1 ? GetProgramText(1054) : FormatProgramText(1053, missing));
    ShowProgramMessage(done, mtInformation, {mbOK}, NotInList, 0);
    return flags;
}

int ImportDatabase(QWidget *parent,
                   TdmDataPump &pump,
                   const QString &ownDatabase,
                   const QString &startFolder,
                   int generation)
{
    std::unique_ptr<QLockFile> older;
    // The lock stays in older until this function returns, so it is held through the file dialog
    // and the whole import.
    if (generation == 1) {
        older = lockOlderProgram();
        if (!older) {
            refuse(305);
            return 0;
        }
    }
    const QString file = QFileDialog::getOpenFileName(
        parent, GetProgramText(1070), startFolder, GetProgramText(generation == 1 ? 222 : 276));
    if (file.isEmpty())
        return 0;
    return ImportFile(parent, pump, ownDatabase, file, generation);
}

} // namespace dbimport
