#pragma once

#include <QString>

#include <functional>

class QWidget;
class TdmDataPump;
struct TSourceVersion;

/// "Datenbank importieren": the checks of a file offered for import and the dialog that takes
/// its rows over. generation is 1 for the command of 1.1 databases, 2 for the current one.
namespace dbimport {

/// The program text that refuses the file, or 0 when the import dialog may open.
int RefusalText(const TSourceVersion &version, int generation);

/// Checks the file and, when it can be imported, runs the import dialog. Every refusal shows its
/// text and changes nothing. Answers the flags that were imported (0: nothing).
int ImportFile(
    QWidget *parent, TdmDataPump &pump, const QString &ownDatabase, const QString &file, int generation);

/// Asks for the file (starting in startFolder), then ImportFile. For generation 1 a running
/// older program (its lock "Finnory.lock") is refused first.
int ImportDatabase(QWidget *parent,
                   TdmDataPump &pump,
                   const QString &ownDatabase,
                   const QString &startFolder,
                   int generation);

} // namespace dbimport
