#pragma once

#include "content/JpgResizer.h"
#include "content/dm_Content.h"

#include <QObject>
#include <QString>

class TfyTransaction;
class TPhotoProperties;

/// The photo settings as adding a picture uses them.
struct TPictureOptions
{
    bool LimitEnabled = true; // off: full-size pictures keep their width, quality 100
    int MaxWidth = 800;
    int Quality = 75;

    static TPictureOptions From(const TPhotoProperties &photo);
    /// A width below the thumbnail's or a quality outside 1..100 (a hand-edited setting) falls
    /// back to the default, so that no picture is stored 0 pixels wide or unreadable.
    TPictureOptions Checked() const;
};

/// Stores picture files with an article: each as a full-size picture and a 200 pixels wide
/// thumbnail, both JPEG, in Transaction (not committed).
class TfyPictureManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int ThumbnailWidth = 200;

    explicit TfyPictureManager(TdmContent &content, QObject *parent = nullptr);

    TfyTransaction *Transaction = nullptr; // trContent of the data module when null
    TPictureOptions Options;

    /// Stores the file's picture; the returned info names the thumbnail, its full-size picture
    /// and holds the thumbnail's picture. Raises TfyError with a German text naming the file when
    /// it is no whole JPEG picture, too large or cannot be read or stored; nothing is stored then.
    TImageInfo AddPicture(int articleId, const QString &fileName, bool isDefault);

    /// The German text of a picture file that was not taken.
    static QString LoadErrorText(TJpegLoadError error, const QString &fileName, QSize size);

signals:
    void OnProgress(TfyPictureManager *sender);

private:
    int store(int articleId, int parentId, bool isDefault, TfyTransaction &transaction);

    TdmContent &m_content;
    TJpegResizer m_resizer;
};
