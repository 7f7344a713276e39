/*
 * Thins a sorted line to the lowest and highest point of each equal-width x bucket, keeping both
 * ends, and decides whether markers fit the plot width.
 */
#include "fy_ChartPoints.h"

#include <algorithm>

QList<QPointF> ThinChartPoints(const QList<QPointF> &points, int buckets)
{
    // Fewer than one bucket, or too few points to gain anything, returns the list unchanged.
    if (buckets < 1 || points.size() <= 2 * qsizetype(buckets))
        return points;
    const double first = points.front().x();
    const double width = points.back().x() - first;
    // The negated test also catches a NaN width, not only all-equal x values.
    if (!(width > 0))
        return points;
    QList<QPointF> thinned;
    thinned.reserve(2 * buckets + 2);
    qsizetype i = 0;
    while (i < points.size()) {
        // The last point gives exactly buckets and is clamped into the last bucket: with 4 buckets
        // over x 0 to 8, x = 8 gives 4, kept as 3.
        const int bucket = std::min(buckets - 1, int((points[i].x() - first) / width * buckets));
        qsizetype low = i;
        qsizetype high = i;
        qsizetype j = i + 1;
        for (; j < points.size()
               && std::min(buckets - 1, int((points[j].x() - first) / width * buckets)) == bucket;
             ++j) {
            if (points[j].y() < points[low].y())
                low = j;
            if (points[j].y() > points[high].y())
                high = j;
        }
        // Both extremes go in their original order, so x stays sorted.
        thinned.append(points[std::min(low, high)]);
        if (low != high)
            thinned.append(points[std::max(low, high)]);
        i = j;
    }
    // The line must still run from the first measurement to the last.
    if (thinned.front() != points.front())
        thinned.prepend(points.front());
    if (thinned.back() != points.back())
        thinned.append(points.back());
    return thinned;
}

bool ChartMarkersFit(qsizetype points, int plotWidth)
{
    // Each marker needs six pixels, so 100 points need a plot 600 wide; widths below 1 count as 1.
    return points * 6 <= qsizetype(std::max(plotWidth, 1));
}
