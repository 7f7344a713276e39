// Thinning a long line for the chart: never more than the chart can show, every peak kept.

#include "water/fy_ChartPoints.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// A sine of amplitude 10 with a +50 spike at point 1234 and a −60 dip at point 2345, so those two
// are the only highest and lowest values of the line.
QList<QPointF> wave(int count)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(i, std::sin(i / 7.0) * 10 + (i == 1234 ? 50 : 0) - (i == 2345 ? 60 : 0)));
    return points;
}
} // namespace

TEST(ChartPoints, ShortLinesStayAsTheyAre)
{
    const QList<QPointF> points = wave(200);
    // 200 points lie within the 2 × 100 + 2 = 202 that a limit of 100 allows, so the line comes
    // back unchanged.
    EXPECT_EQ(ThinChartPoints(points, 100), points);
    EXPECT_EQ(ThinChartPoints({}, 100), QList<QPointF>{});
    // Every point on one day cannot be spread over buckets.
    const QList<QPointF> sameDay(500, QPointF(3, 4));
    EXPECT_EQ(ThinChartPoints(sameDay, 10), sameDay);
}

TEST(ChartPoints, LongLinesKeepEndsAndExtremesInOrder)
{
    const QList<QPointF> points = wave(3650);
    const QList<QPointF> thinned = ThinChartPoints(points, 500);
    // With a limit of 500, at most 2 × 500 + 2 = 1002 of the 3650 points may remain.
    EXPECT_LE(thinned.size(), 2 * 500 + 2);
    EXPECT_EQ(thinned.front(), points.front());
    EXPECT_EQ(thinned.back(), points.back());
    EXPECT_TRUE(std::is_sorted(thinned.begin(), thinned.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x();
    }));
    EXPECT_TRUE(thinned.contains(points[1234])) << "the highest value is kept";
    EXPECT_TRUE(thinned.contains(points[2345])) << "the lowest value is kept";
    for (const QPointF &point : thinned)
        EXPECT_TRUE(points.contains(point)) << "no point is invented";
}

TEST(ChartPoints, MarkersOnlyWhereThereIsRoomForThem)
{
    EXPECT_TRUE(ChartMarkersFit(100, 800));
    EXPECT_FALSE(ChartMarkersFit(3650, 800));
    // A chart of zero width has room for no markers at all, even for only 10 points.
    EXPECT_FALSE(ChartMarkersFit(10, 0));
}
