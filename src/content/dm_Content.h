#pragma once

#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "db/fy_Transaction.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class TfyConnection;

/// One thumbnail of an article as the picture dialog shows it.
struct TImageInfo
{
    int ImageId = 0;       // the thumbnail
    int ParentImageId = 0; // its full-size picture
    int ArticleId = 0;
    QString Title;
    QString Comment;
    QString Author;
    QString Contact;
    bool IsDefault = false;
    QImage Bitmap;
};

/// A stored picture with its JPEG data.
struct TStoredImage
{
    TImageInfo Info;
    QString Path;
    QByteArray Jpeg;
};

/// Articles (the HTML text of a species, stock entry, tank or event) and their pictures.
///
/// Transactions: reads of single articles and pictures run in the session's trFinn, started when
/// idle and ended after the read. Pictures are added, changed and deleted in trContent, which the
/// picture dialog commits or rolls back; the article editor saves in trContent and commits.
class TdmContent : public QObject
{
    Q_OBJECT

public:
    TdmContent(TfyConnection &dbFinn, TfyTransaction &trFinn, QObject *parent = nullptr);
    ~TdmContent() override;

    /// The stored HTML of an article; empty when it has none.
    QString GetArticleContent(int articleId);
    /// Stores the article's HTML, cleaned of scripts, event handlers and remote addresses;
    /// starts transaction when idle and commits it when commit is set.
    void UpdateArticle(int articleId, const QString &content, bool commit, TfyTransaction &transaction);
    /// Stores one picture in transaction (started when idle, not committed); the new image id.
    int NewArticleImage(const QString &title,
                        const QString &comment,
                        TfyTransaction &transaction,
                        const QByteArray &jpeg,
                        bool isDefault,
                        int parentImageId,
                        int articleId,
                        const QString &path,
                        const QString &contact,
                        const QString &author);
    /// Removes a picture and its thumbnail in trContent (not committed).
    void DeleteArticleImage(int imageId);
    /// Writes title, comment, author and contact of a thumbnail and its full-size picture in
    /// trContent (not committed).
    void UpdateImageInfo(const TImageInfo &info);
    /// Makes the picture the article's only default picture in trContent (not committed).
    void SetDefaultImage(int articleId, int imageId);

    /// A stored picture; none for an unknown id. With pending, read in trContent, so that a picture
    /// added in the picture dialog shows before it is committed.
    std::optional<TStoredImage> GetImage(int imageId, bool pending = false);
    /// The thumbnails of an article in trContent, so that pending changes show; Bitmap decoded.
    std::vector<TStoredImage> GetThumbImages(int articleId);

    /// The HTML of the article's thumbnails for an info page, each written out as a file into
    /// imagesFolder (emptied of pictures first, created when missing). A thumbnail without a title
    /// is called title. Stored file names that would leave the folder are skipped. relativeFolder
    /// is what the page puts before a file name ("Images/").
    QString BuildImagesBlock(int articleId,
                             const QString &title,
                             const QString &imagesFolder,
                             const QString &relativeFolder = QStringLiteral("Images/"));

    /// A savepoint in transaction (started when idle): one picture is stored whole or not at all,
    /// without undoing the other changes pending there.
    void SetSavepoint(TfyTransaction &transaction);
    void RollbackToSavepoint(TfyTransaction &transaction);

    /// Whether a stored file name is a plain picture name inside its folder.
    static bool IsSafeImageFileName(const QString &name);

    TfyTransaction trContent;

private:
    void runIn(TfyTransaction &transaction, const QString &sql);

    TfyConnection &m_db;
    TfyTransaction &trFinn;
    TfyQuery qryGetArticle;
    TfyStoredProc spUpdateArticle;
    TfyStoredProc spInsertImage;
    TfyStoredProc spDeleteImage;
    TfyQuery qryGetImage;
    TfyQuery qryGetPendingImage;
    TfyQuery qryGetThumbImages;
    TfyQuery qryGetPageThumbs; // the committed pictures, for the info pages
    TfyQuery qryUpdateImageInfo;
    TfyQuery qryClearDefault;
    TfyQuery qrySetDefault;
};
