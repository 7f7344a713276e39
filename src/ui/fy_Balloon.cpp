#include "fy_Balloon.h"

#include <QToolTip>
#include <QWidget>

namespace TfyBalloon {
void show(QWidget *field, const QString &header, const QString &text, int durationMs)
{
    if (!field)
        return;
    field->setFocus(Qt::OtherFocusReason);
    // The texts may quote what the user typed: escaped, never taken as markup.
    const QString html = QStringLiteral("<b>%1</b><br>%2").arg(header.toHtmlEscaped(), text.toHtmlEscaped());
    const QPoint below = field->mapToGlobal(QPoint(0, field->height()));
    QToolTip::showText(below, html, field, QRect(), durationMs);
}
} // namespace TfyBalloon
