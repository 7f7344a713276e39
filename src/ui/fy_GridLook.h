#pragma once

class QAbstractItemView;

/// Selected rows of a grid keep the text colour, with or without the focus: the selection
/// marks the row, it does not recolour what it says.
void KeepTextColourInSelection(QAbstractItemView *view);
