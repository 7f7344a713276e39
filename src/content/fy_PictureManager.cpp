/*
 * Turns a picture file into two JPEG images stored with an article. AddPicture loads the file into
 * the shared resizer, sets a savepoint, then calls store twice: first at the checked width and
 * quality for the full-size picture, then at the thumbnail width with the full-size id as parent.
 * Both stores run in one transaction, and a failure in either rolls back to the savepoint.
 */
#include "content/fy_PictureManager.h"

#include "core/fy_Error.h"
#include "settings/FinnProperties.h"
#include "texts/fy_ProgramTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <limits>

namespace {
// Program text numbers for the messages of LoadErrorText and store.
constexpr int TxtNotJpeg = 311;
constexpr int TxtEmpty = 1000;
constexpr int TxtDamaged = 1001;
constexpr int TxtTooLarge = 1002;
constexpr int TxtUnreadable = 1003;
constexpr int TxtNotStored = 1004;
} // namespace

TPictureOptions TPictureOptions::From(const TPhotoProperties &photo)
{
    return TPictureOptions{photo.enabled(), photo.maxWidth(), photo.quality()}.Checked();
}

TPictureOptions TPictureOptions::Checked() const
{
    TPictureOptions checked = *this;
    // A width of 150 falls back to 800, and a quality of 0 or 120 to 75, the struct's defaults.
    if (checked.MaxWidth < TfyPictureManager::ThumbnailWidth)
        checked.MaxWidth = TPictureOptions{}.MaxWidth;
    if (checked.Quality < 1 || checked.Quality > 100)
        checked.Quality = TPictureOptions{}.Quality;
    return checked;
}

TfyPictureManager::TfyPictureManager(TdmContent &content, QObject *parent)
    : QObject(parent)
    , m_content(content)
{
    setObjectName(QStringLiteral("PictureManager"));
    // The same values as the TPictureOptions defaults; AddPicture sets both again before every
    // store.
    m_resizer.MaxWidth = 800;
    m_resizer.Quality = 75;
}

QString TfyPictureManager::LoadErrorText(TJpegLoadError error, const QString &fileName, QSize size)
{
    const QString name = QDir::toNativeSeparators(fileName);
    switch (error) {
    case TJpegLoadError::Empty:
        return FormatProgramText(TxtEmpty, name);
    case TJpegLoadError::NotJpeg:
        return FormatProgramText(TxtNotJpeg, name);
    // Only this text takes the picture's width and height besides the file name.
    case TJpegLoadError::TooLarge:
        return FormatProgramText(TxtTooLarge, name, size.width(), size.height());
    case TJpegLoadError::Unreadable:
        return FormatProgramText(TxtUnreadable, name);
    case TJpegLoadError::Damaged:
    // Damaged, and None, which a failed load is not expected to give, share the damaged text.
    case TJpegLoadError::None:
        break;
    }
    return FormatProgramText(TxtDamaged, name);
}

int TfyPictureManager::store(int articleId, int parentId, bool isDefault, TfyTransaction &transaction)
{
    // Works on the source already loaded, with whatever MaxWidth and Quality the caller set.
    m_resizer.Resize();
    emit OnProgress(this);
    QByteArray jpeg;
    {
        QBuffer stream(&jpeg);
        stream.open(QIODevice::WriteOnly);
        // An encoding failure throws before anything is written to the database.
        if (!m_resizer.SaveToStream(stream))
            throw TfyError(GetProgramText(TxtNotStored));
    }
    emit OnProgress(this);
    // parentId 0 marks a full-size picture; a thumbnail gets its full-size picture's id.
    const int id = m_content.NewArticleImage(QString(),
                                             QString(),
                                             transaction,
                                             jpeg,
                                             isDefault,
                                             parentId,
                                             articleId,
                                             QString(),
                                             QString(),
                                             QString());
    emit OnProgress(this);
    return id;
}

TImageInfo TfyPictureManager::AddPicture(int articleId, const QString &fileName, bool isDefault)
{
    // A Transaction set by the caller takes priority over the data module's own.
    TfyTransaction &transaction = Transaction ? *Transaction : m_content.trContent;
    const TPictureOptions options = Options.Checked();
    // A successful call emits OnProgress nine times: here, after loading, three times in each
    // store and once at the end.
    emit OnProgress(this);
    // Decoding needs no more pixels than the widest picture that will be stored.
    const int decodeWidth = options.LimitEnabled ? options.MaxWidth : 0;
    if (!m_resizer.LoadFromFile(fileName, decodeWidth))
        throw TfyError(LoadErrorText(m_resizer.LastError(), fileName, m_resizer.FileSize()));
    emit OnProgress(this);

    // The savepoint lets both pictures be taken back together when the thumbnail fails after the
    // full-size picture was stored.
    m_content.SetSavepoint(transaction);
    int fullId = 0;
    int thumbId = 0;
    try {
        // With the limit off, the width cap is effectively removed and the quality set to 100.
        m_resizer.MaxWidth = options.LimitEnabled ? options.MaxWidth : std::numeric_limits<int>::max();
        m_resizer.Quality = options.LimitEnabled ? options.Quality : 100;
        fullId = store(articleId, 0, isDefault, transaction);

        m_resizer.MaxWidth = ThumbnailWidth;
        m_resizer.Quality = options.LimitEnabled ? options.Quality : 100;
        thumbId = store(articleId, fullId, isDefault, transaction);
    } catch (...) {
        // The source is released on failure too, then the error goes on to the caller.
        m_resizer.SetSource(QImage());
        m_content.RollbackToSavepoint(transaction);
        throw;
    }

    TImageInfo info;
    info.ImageId = thumbId;
    info.ParentImageId = fullId;
    info.ArticleId = articleId;
    info.IsDefault = isDefault;
    // Output is the last resize, the thumbnail's, so the info carries the small picture.
    info.Bitmap = m_resizer.Output().convertToFormat(QImage::Format_RGB32);
    m_resizer.SetSource(QImage()); // a large source picture is not kept between pictures
    emit OnProgress(this);
    return info;
}
