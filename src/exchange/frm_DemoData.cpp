/*
 * Runs the pump's demonstration-data import and mirrors its progress callback in an
 * application-modal progress dialog that repaints between steps. A TfyError thrown by the import
 * is shown as an error message, and the function then returns false.
 */
#include "frm_DemoData.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "dm_DataPump.h"
#include "texts/fy_ProgramTexts.h"

#include <QApplication>
#include <QProgressDialog>

#include <memory>

bool LoadDemoDataWithProgress(TdmDataPump &pump, QWidget *parent)
{
    // Made on the first step only: a database without demonstration data shows no window at all.
    std::unique_ptr<QProgressDialog> progress;
    try {
        return pump.ImportDemoData(true, [&](int done, int total) {
            if (!progress) {
                progress =
                    std::make_unique<QProgressDialog>(GetProgramText(910), QString(), 0, total, parent);
                progress->setObjectName(QStringLiteral("frmDemoData"));
                progress->setWindowTitle(QStringLiteral("Finnory"));
                progress->setWindowModality(Qt::ApplicationModal);
                progress->setMinimumDuration(0);
                progress->setMinimumWidth(360);
            }
            progress->setValue(done);
            // Lets the dialog repaint during the synchronous import while user input stays
            // unprocessed.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const TfyError &e) {
        ShowProgramMessage(e.text(), mtError, {mbOK}, NotInList, 0);
    }
    // Reached only after a caught TfyError; other exceptions leave the function.
    return false;
}
