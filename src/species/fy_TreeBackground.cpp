/*
 * Draws the faint pictures shown behind the lexicon's trees, each painted with QPainter on its own
 * transparent square canvas, and picks one by name. PaintTreeBackground places a picture at the
 * top right of a view's viewport; the species tree calls it before its rows are painted.
 */
#include "species/fy_TreeBackground.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
// Side length in pixels of every picture; all shapes below are laid out inside this square.
constexpr int kSize = 112;
// Faint, so that the rows stay readable over the picture.
constexpr int kAlpha = 46;

QPixmap canvas()
{
    QPixmap pixmap(kSize, kSize);
    // The transparent fill means only the shape covers the rows' background.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap fish()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 110, 200, kAlpha));
    // The body is an ellipse. The tail triangle overlaps its right end, and a paler dot near the
    // left is drawn last so it shows over the body.
    painter.drawEllipse(QRectF(14, 34, 66, 40));
    QPainterPath tail;
    tail.moveTo(74, 54);
    tail.lineTo(104, 32);
    tail.lineTo(104, 76);
    tail.closeSubpath();
    painter.drawPath(tail);
    painter.setBrush(QColor(255, 255, 255, 120));
    painter.drawEllipse(QRectF(26, 46, 8, 8));
    return pixmap;
}

QPixmap plant()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 140, 60, kAlpha), 4));
    painter.drawLine(QPointF(56, 106), QPointF(56, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 160, 60, kAlpha));
    // Four leaves start on the stem at y 26, 46, 66 and 86. They rotate by -35 and 215 degrees in
    // turn, so they point right-up and left-up alternately.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 26 + i * 20;
        painter.save();
        painter.translate(56, y);
        painter.rotate(i % 2 == 0 ? -35 : 35 + 180);
        painter.drawEllipse(QRectF(0, -7, 40, 14));
        painter.restore();
    }
    return pixmap;
}

QPixmap star()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 110, 40, kAlpha));
    QPainterPath path;
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    // Ten points 36 degrees apart, starting straight up, alternate between outer radius 50 and
    // inner radius 18. Together they outline a five-pointed star centred on the canvas.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? 50.0 : 18.0;
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    painter.drawPath(path);
    return pixmap;
}

QPixmap globe(bool active)
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The active globe is green with alpha 66; the inactive one is grey with alpha 46.
    const QColor colour = active ? QColor(30, 140, 90, kAlpha + 20) : QColor(120, 120, 120, kAlpha);
    painter.setPen(QPen(colour, 3));
    painter.setBrush(Qt::NoBrush);
    const QRectF ball(10, 10, kSize - 20, kSize - 20);
    painter.drawEllipse(ball);
    // An inner ellipse, narrowed by a quarter of the width on each side, and the two centre lines
    // are drawn inside the 92-pixel circle.
    painter.drawEllipse(ball.adjusted(ball.width() / 4, 0, -ball.width() / 4, 0));
    painter.drawLine(QPointF(ball.center().x(), ball.top()), QPointF(ball.center().x(), ball.bottom()));
    painter.drawLine(QPointF(ball.left(), ball.center().y()), QPointF(ball.right(), ball.center().y()));
    return pixmap;
}
} // namespace

QPixmap TreeBackground(const QString &name)
{
    if (name == QLatin1String("FISH"))
        return fish();
    if (name == QLatin1String("PLANT"))
        return plant();
    if (name == QLatin1String("STAR"))
        return star();
    if (name == QLatin1String("GLOB_A"))
        return globe(true);
    if (name == QLatin1String("GLOB_D"))
        return globe(false);
    // Unknown names give a null pixmap, which PaintTreeBackground skips.
    return {};
}

void PaintTreeBackground(QAbstractItemView &view, const QPixmap &picture)
{
    if (picture.isNull())
        return;
    QWidget *viewport = view.viewport();
    QPainter painter(viewport);
    // x is the viewport width minus the picture width, for example 300 − 112 = 188. A viewport
    // narrower than the picture clips it at the left.
    painter.drawPixmap(viewport->width() - picture.width(), 0, picture);
}
