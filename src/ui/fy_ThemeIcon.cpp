/*
 * Builds QIcons whose engine finds a freedesktop theme icon, or a style standard pixmap, only when
 * the icon is first drawn. The engine scales each pixmap to fit, centres it on a transparent
 * square and caches it by side, mode and state. prepareTheme runs once per process before the
 * first lookup and makes sure a theme name and the system icon folders are set.
 */
#include "fy_ThemeIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStyle>

#include <algorithm>

namespace {

/// Without a desktop session Qt knows no theme: the installed Adwaita theme is named.
void prepareTheme()
{
    // A static local initialised by a lambda runs the setup once, even if many icons are drawn.
    static const bool themeReady = [] {
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        // Existing search paths stay first; each system "icons" folder is appended only if it is
        // not already listed.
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
}

/// A theme icon drawn centred on a square canvas. Theme icons of one nominal size differ in their
/// real size; square canvases keep the ribbon's captions on one line. The theme is looked up and
/// each size drawn only when it is shown: the program has a hundred commands and shows a few.
class TSquareIconEngine : public QIconEngine
{
public:
    TSquareIconEngine(QString name, int fallback)
        : m_name(std::move(name))
        , m_fallback(fallback)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The side is the smaller dimension, at least 1, so a zero or negative request still gives
        // a 1x1 canvas. Example: 32x24 gives 24.
        const int side = std::max(1, std::min(size.width(), size.height()));
        // The side is shifted above bit 8, the mode fills bits 4 to 7 and the state bits 0 to 3.
        // QIcon's mode and state values are small enough not to overlap.
        const quint64 key = (quint64(side) << 8) | (quint64(mode) << 4) | quint64(state);
        if (const auto cached = m_pixmaps.constFind(key); cached != m_pixmaps.constEnd())
            return *cached;
        const QPixmap drawn = source().pixmap(QSize(side, side), mode, state);
        QPixmap canvas(side, side);
        canvas.fill(Qt::transparent);
        if (!drawn.isNull()) {
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // The theme may return a pixmap smaller than asked. Example: 20x24 at side 24 keeps
            // its ratio and is drawn 2 pixels in from the left.
            const QSize fitted = drawn.size().scaled(side, side, Qt::KeepAspectRatio);
            painter.drawPixmap(
                QRect(QPoint((side - fitted.width()) / 2, (side - fitted.height()) / 2), fitted), drawn);
        }
        // An empty canvas is cached too, so a missing icon is not looked up again for that key.
        m_pixmaps.insert(key, canvas);
        return canvas;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // Reports a square of the smaller side, like pixmap().
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    // A fixed list, whatever sizes the theme really has.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32)};
    }

    // Asking whether the icon is null triggers the theme lookup.
    bool isNull() override { return source().isNull(); }
    QString iconName() override { return m_name; }
    QString key() const override { return QStringLiteral("TSquareIconEngine"); }
    // Only the name and fallback are copied; the copy looks the theme up and fills its cache
    // afresh.
    QIconEngine *clone() const override { return new TSquareIconEngine(m_name, m_fallback); }

private:
    const QIcon &source()
    {
        // Looked up once, at the first draw or null check; later theme changes are not seen by
        // this engine.
        if (!m_looked) {
            m_looked = true;
            prepareTheme();
            const QIcon fallback =
                m_fallback >= 0 && qApp
                    ? QApplication::style()->standardIcon(QStyle::StandardPixmap(m_fallback))
                    : QIcon();
            m_source = QIcon::fromTheme(m_name, fallback);
        }
        return m_source;
    }

    QString m_name;
    int m_fallback;
    bool m_looked = false;
    QIcon m_source;
    QHash<quint64, QPixmap> m_pixmaps;
};

} // namespace

QIcon ThemeIcon(const char *name, int fallback)
{
    // QIcon takes ownership of the engine.
    return QIcon(new TSquareIconEngine(QString::fromLatin1(name), fallback));
}
