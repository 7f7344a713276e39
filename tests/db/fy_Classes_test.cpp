/*
 * Covers two helpers. TStrSequence joins added items with its separator placed only between items,
 * and counts empty items too. FitPictureSize keeps a picture's own size when it fits the area;
 * otherwise it scales the picture down, keeping its aspect ratio, to the largest size inside the
 * area. It gives an empty size when either input is empty.
 */
#include "db/fy_Classes.h"

#include <gtest/gtest.h>

TEST(StrSequence, JoinsWithoutLeadingSeparator)
{
    TStrSequence list(QStringLiteral(", "));
    EXPECT_EQ(list.Text(), QString());
    list.Add(QStringLiteral("Guppy"));
    EXPECT_EQ(list.Text(), QStringLiteral("Guppy"));
    list.Add(QString()); // an empty item still counts as one
    list.Add(QStringLiteral("Molly"));
    EXPECT_EQ(list.Text(), QStringLiteral("Guppy, , Molly"));
    TStrSequence alternatives(QStringLiteral(" or "));
    alternatives.Add(QStringLiteral("a"));
    alternatives.Add(QStringLiteral("b"));
    EXPECT_EQ(alternatives.Text(), QStringLiteral("a or b"));
}

TEST(FitPictureSize, OwnSizeWhenItFitsElseScaledIntoTheArea)
{
    struct Case
    {
        const char *what;
        QSize picture, area, expected;
    };
    // For 2000×1800, scaling to width 1280 would give height 1152, more than 900, so height
    // decides: 2000·900/1800 = 1000. For 1900×2000: 1900·900/2000 = 855.
    const Case cases[] = {
        {"smaller than the area", {640, 480}, {1280, 900}, {640, 480}},
        {"twice as wide", {2560, 900}, {1280, 900}, {1280, 450}},
        {"wide but too high when scaled", {2000, 1800}, {1280, 900}, {1000, 900}},
        {"tall", {900, 2700}, {1280, 900}, {300, 900}},
        {"tall, nearly square", {1900, 2000}, {1280, 900}, {855, 900}},
        {"exactly the area's width", {1280, 400}, {1280, 900}, {1280, 400}},
        {"no picture", {0, 0}, {1280, 900}, {}},
        {"no area", {640, 480}, {0, 900}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitPictureSize(c.picture, c.area), c.expected);
    }
}
