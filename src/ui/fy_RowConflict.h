#pragma once

#include "db/fy_RowStamp.h"

class QDialog;

/// Before a record dialog writes the rows it loaded: when another connection stored them since,
/// the keeper chooses whose values stay. True when the dialog may write; "take theirs" closes the
/// dialog without writing (as Cancel does), Cancel leaves it open.
bool MayWriteRow(QDialog &dialog, const TfyRowStamp &stamp, const QString &recordName);
