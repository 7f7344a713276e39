#pragma once

#include <QList>
#include <QPointF>

/// Thins a line's points, sorted by x, to at most two per bucket of equal x width: the lowest and
/// the highest of the bucket in their order. A chart cannot show more than its width in pixels, and
/// keeping both extremes keeps every peak and dip that a full drawing would show. Lines with no
/// more than 2 * buckets points come back as they are.
QList<QPointF> ThinChartPoints(const QList<QPointF> &points, int buckets);

/// Whether a line of this many points is drawn with markers: beyond one per few pixels they only
/// thicken the line and cost most of the drawing.
bool ChartMarkersFit(qsizetype points, int plotWidth);
