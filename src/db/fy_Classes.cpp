/*
 * Joins strings with a separator, and fits a picture into an area while keeping its proportions.
 */
#include "fy_Classes.h"

#include <cmath>

TStrSequence::TStrSequence(QString separator)
    : m_separator(std::move(separator))
{
}

void TStrSequence::Add(const QString &item)
{
    // The separator goes only between items. An empty first item still counts, so with ", " adding
    // "" and then "b" gives ", b".
    if (!m_empty)
        m_text += m_separator;
    m_text += item;
    m_empty = false;
}

QSize FitPictureSize(QSize picture, QSize largest)
{
    const double w = picture.width();
    const double h = picture.height();
    const double maxW = largest.width();
    const double maxH = largest.height();
    if (w <= 0 || h <= 0 || maxW <= 0 || maxH <= 0)
        return {};
    // The picture must be strictly smaller on both sides; one exactly as wide as the area goes
    // through the scaling.
    if (w < maxW && h < maxH)
        return picture;
    const int heightAtMaxWidth = int(std::lround(h / (w / maxW)));
    const int widthAtMaxHeight = int(std::lround(w / (h / maxH)));
    // For example, 400×200 into 300×300 gives a height at full width of 150, which fits, so the
    // result is 300×150.
    if (h < w) {
        if (heightAtMaxWidth > maxH)
            return {widthAtMaxHeight, int(maxH)};
        return {int(maxW), heightAtMaxWidth};
    }
    // For example, 200×400 into 300×300 gives a width at full height of 150, so the result is
    // 150×300.
    if (widthAtMaxHeight > maxW)
        return {int(maxW), heightAtMaxWidth};
    return {widthAtMaxHeight, int(maxH)};
}
