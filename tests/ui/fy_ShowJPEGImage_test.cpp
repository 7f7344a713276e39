#include "core/fy_Error.h"
#include "ui/fy_ShowJPEGImage.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

TEST(ShowJPEGImage, SizeFollowsTheScreenLessFrameAndTaskBar)
{
    const QSize screen(1920, 1080), frame(10, 30);
    EXPECT_EQ(TShowJPEGImage::ClientSize({800, 600}, screen, frame), QSize(800, 600));
    // Twice as wide as the screen: the screen's width, the height scaled.
    EXPECT_EQ(TShowJPEGImage::ClientSize({3820, 900}, screen, frame), QSize(1910, 450));
    EXPECT_EQ(TShowJPEGImage::ClientSize({0, 0}, screen, frame), QSize());
}

TEST(ShowJPEGImage, ShowsAPictureAndRefusesWhatIsNone)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));

    TShowJPEGImage show;
    show.Caption = QStringLiteral("Neon");
    QSize shown;
    QTimer::singleShot(0, [&] {
        if (auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            shown = window->size();
            window->reject();
        }
    });
    show.Show(jpeg);
    EXPECT_EQ(shown, QSize(64, 48));
    EXPECT_THROW(show.Show(QByteArray("not a picture")), TfyError);
}
