/*
 * Decodes JPEG bytes and shows them scaled in a modal dialog with no margins. Its client size
 * comes from ClientSize, and it is centred on the screen's available area. Undecodable data and a
 * picture that cannot fit both raise the same error before anything is shown.
 */
#include "fy_ShowJPEGImage.h"

#include "core/fy_Error.h"
#include "db/fy_Classes.h"
#include "texts/fy_ProgramTexts.h"

#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

QSize TShowJPEGImage::ClientSize(QSize picture, QSize screen, QSize frame)
{
    // Example: an area of 1920x1040 with a frame of 16x39 leaves 1904x901 for FitPictureSize.
    const QSize largest(screen.width() - frame.width(), screen.height() - frame.height() - 100);
    return FitPictureSize(picture, largest);
}

void TShowJPEGImage::Show(const QByteArray &jpeg, QWidget *parent) const
{
    QImage image;
    // A failed decode or a null image raises the error before any window is built.
    if (!image.loadFromData(jpeg, "JPEG") || image.isNull())
        throw TfyError(FormatProgramText(311, Caption));
    QDialog window(parent,
                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setObjectName(QStringLiteral("frmShowJPEGImage"));
    window.setWindowTitle(Caption);
    auto *picture = new QLabel(&window);
    picture->setObjectName(QStringLiteral("imgPicture"));
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap::fromImage(image));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);

    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without any screen a 1024x768 area is assumed.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    window.winId(); // the frame is known once the window exists
    // Frame thickness is the whole outer size minus the client size.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize client = ClientSize(image.size(), area.size(), frame);
    // The size is empty when the frame and the 100-pixel margin use up the screen; this is
    // reported as unreadable rather than opening an empty window.
    if (client.isEmpty())
        throw TfyError(FormatProgramText(311, Caption));
    window.setFixedSize(client);
    // Centres the client rectangle; the frame is not counted in the offset.
    window.move(area.center() - QPoint(client.width() / 2, client.height() / 2));
    window.exec(); // Escape closes a dialog
}
