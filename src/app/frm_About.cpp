/*
 * Builds a fixed-size, frameless About dialog that paints its own background and shows three
 * labels from the program texts: the program version, a rights line and a web link. The
 * constructor lays out these labels in white over the painted gradient. Activating the link goes
 * through OpenWebAddress, which opens only well-formed http or https addresses and reports any
 * other address with a message. RestorePlacement centres the dialog over the main window, and any
 * mouse or key release closes it with accept.
 */
#include "frm_About.h"

#include "core/fy_ProgramMessage.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <QVBoxLayout>

QString ProgramVersionText()
{
    // Major and minor are joined with a dot, each written as a plain decimal number.
    return QStringLiteral("%1.%2").arg(FY_VERSION_MAJOR).arg(FY_VERSION_MINOR);
}

TfrmAbout::TfrmAbout(QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmAbout"))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetSizeable(false);
    setFixedSize(420, 260);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->addStretch(1);
    lblVersion = new QLabel(this);
    // The version label gets text 184 with the version filled in; it has no other text set.
    BindFormattedProgramText(lblVersion, "text", 184, {ProgramVersionText()});
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblRights = new QLabel(GetProgramText(480), this);
    BindProgramText(lblRights, "text", 480);
    lblRights->setObjectName(QStringLiteral("lblRights"));
    // The address is trimmed and HTML-escaped before it goes into both the href and the visible
    // text, so characters such as < or & can't break the markup.
    const QString address = GetProgramText(193).trimmed();
    lblLink = new QLabel(this);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setTextFormat(Qt::RichText);
    lblLink->setText(
        QStringLiteral("<a href=\"%1\" style=\"color:#ffffff\">%1</a>").arg(address.toHtmlEscaped()));
    lblLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(lblLink, &QLabel::linkActivated, this, [](const QString &link) {
        OpenWebAddress(link);
    });
    for (QLabel *label : {lblVersion, lblRights, lblLink}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        layout->addWidget(label);
    }
    QFont big = lblVersion->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    lblVersion->setFont(big);
}

bool TfrmAbout::OpenWebAddress(const QString &address)
{
    // StrictMode parsing rejects malformed input. A parsed URL must still have a host and a
    // lowercase-compared http or https scheme, so "mailto:x" fails. A failure shows message 310
    // with the address and returns false.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        ShowProgramMessage(FormatProgramText(310, address), mtError, {mbOK}, NotInList, 0);
        return false;
    }
    // Returns whatever openUrl reports, which is false when the address could not be opened.
    return QDesktopServices::openUrl(url);
}

void TfrmAbout::RestorePlacement()
{
    // Always over the middle of the main window, never where it was last.
    if (const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect m = main->frameGeometry();
        // Moving by the frame's centre minus the dialog's local centre puts the dialog's middle on
        // the main window's middle; without a parent the dialog stays where it is.
        move(m.center() - rect().center());
    }
}

void TfrmAbout::paintEvent(QPaintEvent *)
{
    // The logo: water in a deep blue gradient with a stylised fish and rising bubbles.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QLinearGradient water(r.topLeft(), r.bottomLeft());
    water.setColorAt(0, QColor(0x2b, 0x7c, 0xc4));
    water.setColorAt(1, QColor(0x0b, 0x2a, 0x55));
    p.fillRect(r, water);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    // The bubbles sit at fixed pixel positions that match the 420 by 260 size set in the
    // constructor.
    for (const QPointF &bubble : {QPointF(330, 40), QPointF(345, 70), QPointF(318, 95), QPointF(60, 150)})
        p.drawEllipse(bubble, 6, 6);
    QPainterPath fish;
    const QPointF c(r.center().x(), 80);
    fish.moveTo(c.x() - 70, c.y());
    // Two cubic curves form the body, from 70 px left of c to 60 px right and back. A triangle
    // reaching from 55 to 95 px right, 28 px up and down, overlaps the body's end as the tail.
    fish.cubicTo(c.x() - 30, c.y() - 45, c.x() + 40, c.y() - 40, c.x() + 60, c.y());
    fish.cubicTo(c.x() + 40, c.y() + 40, c.x() - 30, c.y() + 45, c.x() - 70, c.y());
    fish.moveTo(c.x() + 55, c.y());
    fish.lineTo(c.x() + 95, c.y() - 28);
    fish.lineTo(c.x() + 95, c.y() + 28);
    fish.closeSubpath();
    QLinearGradient scales(c.x() - 70, c.y() - 40, c.x() + 60, c.y() + 40);
    scales.setColorAt(0, QColor(0xff, 0xb3, 0x47));
    scales.setColorAt(1, QColor(0xf0, 0x6a, 0x1a));
    p.setBrush(scales);
    p.drawPath(fish);
    p.setBrush(QColor(0x0b, 0x2a, 0x55));
    p.drawEllipse(QPointF(c.x() - 42, c.y() - 6), 5, 5);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    // The border is inset by half a pixel so the 1 px pen falls entirely inside the widget.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler runs first, then any mouse release closes the dialog as accepted, including
    // a click on the labels.
    TfyForm::mouseReleaseEvent(event);
    accept();
}

void TfrmAbout::keyReleaseEvent(QKeyEvent *event)
{
    TfyForm::keyReleaseEvent(event);
    // As with the mouse, the key is first passed to the base handler, and any released key then
    // closes the dialog as accepted.
    accept();
}
