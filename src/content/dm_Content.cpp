/*
 * Gives database access to article HTML and its pictures, and writes an article's thumbnails out
 * as files for info pages. The constructor binds each query or stored procedure to a transaction:
 * reads of committed data use the shared trFinn, and picture edits and pending reads use the owned
 * trContent. Methods set parameters on these members and execute them, and many start trContent
 * themselves without committing it. imageRow maps a result row of the image table into
 * TStoredImage for both single and thumbnail reads. BuildImagesBlock combines the thumbnail read
 * with file-name checks and JPEG checks before it writes files and HTML.
 */
#include "content/dm_Content.h"

#include "content/JpgResizer.h"
#include "content/fy_HtmlCleaner.h"
#include "core/fy_Error.h"
#include "texts/fy_ProgramTexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString escaped(const QString &text)
{
    // toHtmlEscaped also escapes double quotes, which keeps values safe inside the quoted
    // attributes that BuildImagesBlock writes.
    return text.toHtmlEscaped();
}

TStoredImage imageRow(const TfyQuery &query)
{
    TStoredImage row;
    row.Info.ImageId = query.fieldAsInt(QStringLiteral("IMAGE_ID"));
    row.Info.ParentImageId = query.fieldAsInt(QStringLiteral("PARENT_IMAGE_ID"));
    // Only the thumbnail queries join article_image; the single-image query reads the image table
    // alone and has no ARTICLE_ID, so ArticleId then stays 0.
    if (query.hasField(QStringLiteral("ARTICLE_ID")))
        row.Info.ArticleId = query.fieldAsInt(QStringLiteral("ARTICLE_ID"));
    row.Info.Title = query.fieldAsString(QStringLiteral("TITLE_ID_TXT"));
    row.Info.Comment = query.fieldAsString(QStringLiteral("CMT_ID_TXT"));
    row.Info.Author = query.fieldAsString(QStringLiteral("AUTHOR"));
    row.Info.Contact = query.fieldAsString(QStringLiteral("CONTACT"));
    // Only a stored 1 counts as default; 0, NULL or any other value reads as false.
    row.Info.IsDefault = query.fieldAsInt(QStringLiteral("DEF")) == 1;
    row.Path = query.fieldAsString(QStringLiteral("PATH"));
    row.Jpeg = query.field(QStringLiteral("FILE_OBJ")).toByteArray();
    return row;
}

bool isPictureFile(const QString &name)
{
    // The suffix is compared in lower case, so "Fish.JPG" counts as a picture.
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpe")
           || suffix == QLatin1String("jpeg");
}

/// Deletes the pictures below folder; links are neither followed nor deleted through.
void clearPictures(const QString &folder)
{
    // Hidden and system files are listed too, so no picture stays behind because of its
    // attributes.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only files with a picture suffix are removed; other files and the folders themselves
        // stay.
        if (isPictureFile(path))
            QFile::remove(path); // a link itself is removed, never its target
    }
}

} // namespace

// The transaction a query gets here is fixed. qryGetArticle, qryGetImage and qryGetPageThumbs read
// in trFinn; the stored procedures and the other queries work in trContent. spUpdateArticle and
// spInsertImage are re-bound to the caller's transaction on each use.
TdmContent::TdmContent(TfyConnection &dbFinn, TfyTransaction &trFinnRef, QObject *parent)
    : QObject(parent)
    , trContent(dbFinn, QStringLiteral("trContent"))
    , m_db(dbFinn)
    , trFinn(trFinnRef)
    , qryGetArticle(dbFinn, trFinnRef, QStringLiteral("qryGetArticle"))
    , spUpdateArticle(dbFinn, trContent, QStringLiteral("SP_UPDATEARTICLE"))
    , spInsertImage(dbFinn, trContent, QStringLiteral("SP_NEWARTICLEIMAGE"))
    , spDeleteImage(dbFinn, trContent, QStringLiteral("SP_DELETEARTICLEIMAGE"))
    , qryGetImage(dbFinn, trFinnRef, QStringLiteral("qryGetImage"))
    , qryGetPendingImage(dbFinn, trContent, QStringLiteral("qryGetPendingImage"))
    , qryGetThumbImages(dbFinn, trContent, QStringLiteral("qryGetThumbImages"))
    , qryGetPageThumbs(dbFinn, trFinnRef, QStringLiteral("qryGetPageThumbs"))
    , qryUpdateImageInfo(dbFinn, trContent, QStringLiteral("qryUpdateImageInfo"))
    , qryClearDefault(dbFinn, trContent, QStringLiteral("qryClearDefault"))
    , qrySetDefault(dbFinn, trContent, QStringLiteral("qrySetDefault"))
{
    setObjectName(QStringLiteral("dmContent"));
    qryGetArticle.setSql(QStringLiteral("select * from sp_getarticle(:article_id)"));
    qryGetImage.setSql(QStringLiteral("select *\n  from image i\n where i.image_id = :image_id"));
    // The same SQL as qryGetImage, run in trContent, so uncommitted pictures are visible to it.
    qryGetPendingImage.setSql(qryGetImage.sql());
    qryGetThumbImages.setSql(QStringLiteral(R"(select *
  from image i join article_image ai on i.image_id = ai.image_id
 where i.parent_image_id is not null
   and ai.article_id = :article_id
 order by i.parent_image_id)"));
    // The same SQL as qryGetThumbImages but in trFinn, so info pages only ever see committed
    // thumbnails.
    qryGetPageThumbs.setSql(qryGetThumbImages.sql());
    // One update covers both rows: the thumbnail by its own id and its full-size picture by
    // parent_image_id.
    qryUpdateImageInfo.setSql(QStringLiteral(R"(update image i
   set i.title_id_txt = :title, i.cmt_id_txt = :cmt, i.author = :author, i.contact = :contact
 where i.image_id = :image_id or i.image_id = :parent_image_id)"));
    // Clears every default flag among the pictures linked to the article, so that qrySetDefault
    // then leaves exactly one set.
    qryClearDefault.setSql(QStringLiteral(R"(update image i set i.def = 0
 where i.def <> 0
   and exists (select 1 from article_image ai where ai.image_id = i.image_id and ai.article_id = :article_id))"));
    // Marks the picture, its thumbnails, and the full-size picture it is a thumbnail of, as long
    // as each is linked to the article.
    qrySetDefault.setSql(QStringLiteral(R"(update image i set i.def = 1
 where (i.image_id = :image_id or i.parent_image_id = :image_id
        or i.image_id = (select t.parent_image_id from image t where t.image_id = :image_id))
   and exists (select 1 from article_image ai where ai.image_id = i.image_id and ai.article_id = :article_id))"));
}

TdmContent::~TdmContent() = default;

QString TdmContent::GetArticleContent(int articleId)
{
    // Ids of 0 or below never reach the database.
    if (articleId <= 0)
        return {};
    TfyReadGuard read(trFinn);
    TfyCloseGuard close(qryGetArticle);
    qryGetArticle.setParam(QStringLiteral("article_id"), articleId);
    qryGetArticle.open();
    // An article id without a row gives an empty string, the same as an article with no content.
    return qryGetArticle.eof() ? QString() : qryGetArticle.fieldAsString(QStringLiteral("CONTENT"));
}

void TdmContent::UpdateArticle(int articleId,
                               const QString &content,
                               bool commit,
                               TfyTransaction &transaction)
{
    // Records whether this call started the transaction, so the rollback below never ends one the
    // caller began.
    const bool started = !transaction.active();
    transaction.start();
    spUpdateArticle.setTransaction(transaction);
    spUpdateArticle.setParam(QStringLiteral("ARTICLE_ID"), articleId);
    // The HTML is cleaned here too, so every save stores cleaned content whatever the caller
    // passes.
    spUpdateArticle.setParam(QStringLiteral("CONTENT"), CleanArticleHtml(content));
    try {
        spUpdateArticle.execute();
        // Commits only when asked and the transaction is still active after execution.
        if (commit && transaction.active())
            transaction.commit();
    } catch (...) {
        // A save that commits is whole or nothing; a caller's own transaction stays its business.
        if (commit && started && transaction.active())
            transaction.rollback();
        // The error is always passed on after any rollback, so the caller sees the failure.
        throw;
    }
}

int TdmContent::NewArticleImage(const QString &title,
                                const QString &comment,
                                TfyTransaction &transaction,
                                const QByteArray &jpeg,
                                bool isDefault,
                                int parentImageId,
                                int articleId,
                                const QString &path,
                                const QString &contact,
                                const QString &author)
{
    // Starts the transaction when idle and never commits it; the caller decides the outcome.
    transaction.start();
    spInsertImage.setTransaction(transaction);
    spInsertImage.setParam(QStringLiteral("TITLE"), title);
    spInsertImage.setParam(QStringLiteral("CMT"), comment);
    spInsertImage.setParam(QStringLiteral("AUTHOR"), author);
    spInsertImage.setParam(QStringLiteral("CONTACT"), contact);
    spInsertImage.setParam(QStringLiteral("ARTICLE_ID"), articleId);
    // A parent id of 0 or below is stored as NULL, which makes the new row a full-size picture
    // rather than a thumbnail.
    spInsertImage.setParam(QStringLiteral("PARENT_IMAGE_ID"),
                           parentImageId > 0 ? QVariant(parentImageId) : QVariant());
    spInsertImage.setParam(QStringLiteral("PATH"), path);
    spInsertImage.setParam(QStringLiteral("DEF"), isDefault ? 1 : 0);
    spInsertImage.setParam(QStringLiteral("FILE_OBJ"), jpeg);
    spInsertImage.execute();
    // The new id comes from the procedure's IMAGE_ID output.
    return spInsertImage.output(QStringLiteral("IMAGE_ID")).toInt();
}

void TdmContent::DeleteArticleImage(int imageId)
{
    trContent.start();
    spDeleteImage.setParam(QStringLiteral("IMAGE_ID"), imageId);
    spDeleteImage.execute();
}

void TdmContent::UpdateImageInfo(const TImageInfo &info)
{
    trContent.start();
    // Blank or whitespace-only text is stored as NULL; other text is stored trimmed.
    const auto orNull = [](const QString &text) {
        return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
    };
    qryUpdateImageInfo.setParam(QStringLiteral("title"), orNull(info.Title));
    qryUpdateImageInfo.setParam(QStringLiteral("cmt"), orNull(info.Comment));
    qryUpdateImageInfo.setParam(QStringLiteral("author"), orNull(info.Author));
    qryUpdateImageInfo.setParam(QStringLiteral("contact"), orNull(info.Contact));
    qryUpdateImageInfo.setParam(QStringLiteral("image_id"), info.ImageId);
    qryUpdateImageInfo.setParam(QStringLiteral("parent_image_id"), info.ParentImageId);
    qryUpdateImageInfo.execute();
}

void TdmContent::SetDefaultImage(int articleId, int imageId)
{
    // The clear runs before the set in the same transaction; in the other order the clear would
    // undo the new default.
    trContent.start();
    qryClearDefault.setParam(QStringLiteral("article_id"), articleId);
    qryClearDefault.execute();
    qrySetDefault.setParam(QStringLiteral("article_id"), articleId);
    qrySetDefault.setParam(QStringLiteral("image_id"), imageId);
    qrySetDefault.execute();
}

std::optional<TStoredImage> TdmContent::GetImage(int imageId, bool pending)
{
    // pending selects both the query and, through it, the transaction the read runs in.
    TfyQuery &query = pending ? qryGetPendingImage : qryGetImage;
    TfyReadGuard read(query.transaction());
    TfyCloseGuard close(query);
    query.setParam(QStringLiteral("image_id"), imageId);
    query.open();
    // An unknown id gives no value rather than an empty row.
    if (query.eof())
        return std::nullopt;
    return imageRow(query);
}

std::vector<TStoredImage> TdmContent::GetThumbImages(int articleId)
{
    std::vector<TStoredImage> rows;
    trContent.start();
    TfyCloseGuard close(qryGetThumbImages);
    qryGetThumbImages.setParam(QStringLiteral("article_id"), articleId);
    for (qryGetThumbImages.open(); !qryGetThumbImages.eof(); qryGetThumbImages.next()) {
        TStoredImage row = imageRow(qryGetThumbImages);
        // A thumbnail whose data do not decode keeps a null Bitmap and is still returned.
        row.Info.Bitmap.loadFromData(row.Jpeg, "JPEG");
        rows.push_back(std::move(row));
    }
    return rows;
}

void TdmContent::runIn(TfyTransaction &transaction, const QString &sql)
{
    transaction.start();
    // A new query is built for each statement, so no prepared member query is disturbed.
    TfyQuery query(m_db, transaction, QStringLiteral("qrySavepoint"));
    query.setSql(sql);
    query.execute();
}

void TdmContent::SetSavepoint(TfyTransaction &transaction)
{
    runIn(transaction, QStringLiteral("savepoint fy_picture"));
}

void TdmContent::RollbackToSavepoint(TfyTransaction &transaction)
{
    // Without an active transaction there is no savepoint to return to, so nothing runs.
    if (transaction.active())
        runIn(transaction, QStringLiteral("rollback to savepoint fy_picture"));
}

bool TdmContent::IsSafeImageFileName(const QString &name)
{
    // Rejects empty or overlong names, path separators, "..", NUL, a leading dot and colons. For
    // example "fish.jpg" passes the checks, while "../fish.jpg", "C:fish.jpg" and ".fish.jpg" do
    // not.
    if (name.isEmpty() || name.size() > 200 || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")) || name.contains(QChar(0))
        || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char(':')))
        return false;
    return isPictureFile(name);
}

QString TdmContent::BuildImagesBlock(int articleId,
                                     const QString &title,
                                     const QString &imagesFolder,
                                     const QString &relativeFolder)
{
    const QFileInfo folderInfo(imagesFolder);
    // A link standing where the folder should be is removed, not followed, before the folder is
    // emptied or created.
    if (folderInfo.isSymLink())
        QFile::remove(imagesFolder); // a link in its place could lead anywhere
    if (QFileInfo(imagesFolder).isDir())
        clearPictures(imagesFolder);
    else if (!QDir().mkpath(imagesFolder))
        throw TfyError(FormatProgramText(1008, QDir::toNativeSeparators(imagesFolder)));

    std::vector<TStoredImage> thumbs;
    {
        // The rows are copied into the vector inside the read guard, so the files are written
        // after the read has ended.
        TfyReadGuard read(trFinn);
        TfyCloseGuard close(qryGetPageThumbs);
        qryGetPageThumbs.setParam(QStringLiteral("article_id"), articleId);
        for (qryGetPageThumbs.open(); !qryGetPageThumbs.eof(); qryGetPageThumbs.next())
            thumbs.push_back(imageRow(qryGetPageThumbs));
    }

    const QDir dir(imagesFolder);
    QString html;
    for (const TStoredImage &thumb : thumbs) {
        // A stored entry with a name unsafe for the folder or with incomplete JPEG data produces
        // neither a file nor HTML.
        if (!IsSafeImageFileName(thumb.Path) || !TJpegResizer::IsCompleteJpeg(thumb.Jpeg))
            continue;
        const QString file = dir.filePath(thumb.Path);
        QFile::remove(file); // never write through a link left there
        QFile out(file);
        // NewOnly fails if anything appeared at the path after the removal, and a short write also
        // skips the entry.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)
            || out.write(thumb.Jpeg) != thumb.Jpeg.size())
            continue;
        out.close();
        // Falls back to the article's title when the thumbnail has none; both go through escaping.
        const QString alt = thumb.Info.Title.isEmpty() ? title : thumb.Info.Title;
        // The first arg fills %1 and %2, the integer then fills %3, and the last fills both %4.
        // image_id carries the full-size picture's id, not the thumbnail's.
        html += QStringLiteral("<div class=\"defaultimage\"><img src=\"%1%2\" image_id=\"%3\" alt=\"%4\" "
                               "title=\"%4\" border=\"0\"></div>")
                    .arg(escaped(relativeFolder), escaped(thumb.Path))
                    .arg(thumb.Info.ParentImageId)
                    .arg(escaped(alt));
    }
    return html;
}
