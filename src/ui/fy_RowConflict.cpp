/*
 * Turns the answer of AskBeforeWritingOver into a write permission. Taking the other values
 * rejects the dialog.
 */
#include "fy_RowConflict.h"

#include <QDialog>

bool MayWriteRow(QDialog &dialog, const TfyRowStamp &stamp, const QString &recordName)
{
    switch (AskBeforeWritingOver(stamp, recordName)) {
    case TfyRowConflict::Write:
        return true;
    case TfyRowConflict::TakeTheirs:
        dialog.reject();
        return false;
    case TfyRowConflict::Stay:
        break;
    }
    return false;
}
