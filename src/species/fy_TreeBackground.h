#pragma once

#include <QPixmap>
#include <QString>

class QAbstractItemView;

/// The pictures the lexicon's trees show behind their nodes, by name: "FISH", "PLANT", "STAR"
/// (the kingdoms) and "GLOB_A", "GLOB_D" (the biotope filter on and off). Null for other names.
QPixmap TreeBackground(const QString &name);

/// Draws the picture at the top right of the view's viewport; the view repaints all of its viewport
/// when it scrolls, so the picture stays in place.
void PaintTreeBackground(QAbstractItemView &view, const QPixmap &picture);
