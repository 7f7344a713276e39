#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QWidget;

/// Shows a JPEG picture in a modal window of its own: centred on the desktop, titled with the
/// caption, closed with Escape, as large as the screen allows without distorting the picture.
class TShowJPEGImage
{
public:
    QString Caption;

    /// Raises TfyError (text 311) when the data is no readable picture; nothing is shown then.
    void Show(const QByteArray &jpeg, QWidget *parent = nullptr) const;

    /// The picture's size inside a window on a screen: the area left for the picture is the
    /// screen less the window's frame and 100 pixels for the task bar.
    static QSize ClientSize(QSize picture, QSize screen, QSize frame);
};
