#include "fy_ThemeIcon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStyle>

/// Icons come from the freedesktop icon theme; without a desktop session Qt knows no theme, so
/// the installed Adwaita theme is named, and the style's own icons stand in for missing ones.
QIcon ThemeIcon(const char *name, int fallback)
{
    static const bool themeReady = [] {
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        QStringList paths = QIcon::themeSearchPaths();
        const QStringList system = QStandardPaths::locateAll(
            QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory);
        for (const QString &path : system)
            if (!paths.contains(path))
                paths << path;
        QIcon::setThemeSearchPaths(paths);
        return true;
    }();
    Q_UNUSED(themeReady);
    const QIcon fallbackIcon = fallback >= 0 && qApp
                                   ? QApplication::style()->standardIcon(QStyle::StandardPixmap(fallback))
                                   : QIcon();
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(name), fallbackIcon);
    // Theme icons of one nominal size differ in their real size; square canvases keep the ribbon's
    // captions on one line.
    QIcon square;
    for (const int size : {16, 24, 32}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        if (pixmap.isNull())
            continue;
        QPixmap canvas(size, size);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize fitted = pixmap.size().scaled(size, size, Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(QPoint((size - fitted.width()) / 2, (size - fitted.height()) / 2), fitted),
                           pixmap);
        painter.end();
        square.addPixmap(canvas);
    }
    return square.isNull() ? icon : square;
}
