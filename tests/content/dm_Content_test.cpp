// Articles and pictures against a real database: what a picture file becomes, what is refused,
// the thumbnails written for the info pages and the HTML kept of an article.

#include "content/JpgResizer.h"
#include "content/dm_Content.h"
#include "content/fy_HtmlCleaner.h"
#include "content/fy_PictureManager.h"
#include "core/fy_Error.h"
#include "db/fy_Query.h"
#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace {

// A gradient with an ellipse gives the encoder real detail, so the sizes and quantisation tables
// checked later come from a genuine picture.
QByteArray jpegBytes(int width, int height, int quality = 90)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    painter.drawEllipse(image.rect().adjusted(width / 4, height / 4, -width / 4, -height / 4));
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return data;
}

/// Whether every value of the JPEG's quantisation tables is 1, as quality 100 writes them.
bool writtenWithQuality100(const QByteArray &jpeg)
{
    // A JPEG DQT segment stores a big-endian length after its marker that counts itself, then a
    // table id byte, then 64 values. With two 8-bit tables the length is 132 = 2 + 2 * (1 + 64),
    // so i runs from dqt+5 to dqt+133 and skips the second id at dqt+69.
    const qsizetype dqt = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
    if (dqt < 0)
        return false;
    const int length = (uchar(jpeg.at(dqt + 2)) << 8) | uchar(jpeg.at(dqt + 3));
    for (qsizetype i = dqt + 5; i < dqt + 2 + length; ++i) {
        if (i == dqt + 5 + 64) // the next table's id byte
            continue;
        if (uchar(jpeg.at(i)) != 1)
            return false;
    }
    return true;
}

// Decodes the picture; data that does not load gives an empty size.
QSize jpegSize(const QByteArray &jpeg)
{
    QImage image;
    image.loadFromData(jpeg, "JPEG");
    return image.size();
}

} // namespace

// Tests over a DatabaseTest connection. Each test gets a TdmContent over the fixture's connection
// and transaction, a picture manager over it, and the article of the first species by Latin name.
class ContentTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        content = std::make_unique<TdmContent>(*connection, *tr);
        manager = std::make_unique<TfyPictureManager>(*content);
        article = scalar(QStringLiteral("select first 1 article_id from species order by latin")).toInt();
        ASSERT_GT(article, 0);
    }
    void TearDown() override
    {
        // The manager is released before the content it was built over.
        manager.reset();
        content.reset();
        DatabaseTest::TearDown();
    }

    QString writeFile(const QString &name, const QByteArray &data)
    {
        // The QFile closes when it leaves scope, so the data is on disk before the path is used.
        const QString path = files.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(data);
        return path;
    }
    int count(const QString &sql) { return scalar(sql).toInt(); }
    int imageCount() { return count(QStringLiteral("select count(*) from image")); }
    // A missing image gives an empty array and therefore an empty size.
    QByteArray stored(int imageId)
    {
        const auto image = content->GetImage(imageId);
        return image ? image->Jpeg : QByteArray();
    }

    // The refusal cases match message prefixes such as "T311(".
    TfyNumberedTexts texts{TfyNumberedTexts::InBrackets};
    QTemporaryDir files;
    std::unique_ptr<TdmContent> content;
    std::unique_ptr<TfyPictureManager> manager;
    int article = 0;
};

TEST_F(ContentTest, PictureSizesFollowThePhotoSettings)
{
    struct Case
    {
        const char *what;
        QSize file;
        TPictureOptions options;
        QSize full;
        QSize thumb;
        bool quality100;
    };
    // With the limit on, pictures wider than 800 are scaled to 800: 1600x1200 becomes 800x600, and
    // 20000x100 becomes 800x4. Thumbnails are 200 wide, so 20000x100 gives 200x1, while a 120-wide
    // picture stays as it is. Width 0 acts as 800, and quality 0 still writes no quality-100
    // tables. With the limit off, both pictures are written at quality 100.
    const Case cases[] = {
        {"narrower than the limit", {640, 480}, {true, 800, 75}, {640, 480}, {200, 150}, false},
        {"twice the limit", {1600, 1200}, {true, 800, 75}, {800, 600}, {200, 150}, false},
        {"limit off", {1600, 1200}, {false, 800, 75}, {1600, 1200}, {200, 150}, true},
        {"width 0 in the settings", {1600, 1200}, {true, 0, 75}, {800, 600}, {200, 150}, false},
        {"quality 0 in the settings", {1000, 500}, {true, 800, 0}, {800, 400}, {200, 100}, false},
        {"20000 pixels wide", {20000, 100}, {true, 800, 75}, {800, 4}, {200, 1}, false},
        {"20000 pixels wide, limit off", {20000, 100}, {false, 800, 75}, {20000, 100}, {200, 1}, true},
        {"narrower than a thumbnail", {120, 90}, {true, 800, 75}, {120, 90}, {120, 90}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        manager->Options = c.options;
        const QString file = writeFile(QStringLiteral("p.jpg"), jpegBytes(c.file.width(), c.file.height()));
        // ParentImageId is the full-size row, ImageId the thumbnail row, and Bitmap the thumbnail
        // itself.
        const TImageInfo info = manager->AddPicture(article, file, true);
        content->trContent.commit();
        EXPECT_EQ(jpegSize(stored(info.ParentImageId)), c.full);
        EXPECT_EQ(jpegSize(stored(info.ImageId)), c.thumb);
        EXPECT_EQ(info.Bitmap.size(), c.thumb);
        EXPECT_EQ(writtenWithQuality100(stored(info.ParentImageId)), c.quality100);
        EXPECT_EQ(writtenWithQuality100(stored(info.ImageId)), c.quality100);
        // The thumbnail row points to its full-size row through parent_image_id.
        EXPECT_EQ(
            count(QStringLiteral("select parent_image_id from image where image_id = %1").arg(info.ImageId)),
            info.ParentImageId);
    }
}

TEST_F(ContentTest, OnlyTheFirstPictureOfAnArticleIsItsDefault)
{
    const QString file = writeFile(QStringLiteral("p.jpg"), jpegBytes(300, 200));
    const TImageInfo first = manager->AddPicture(article, file, true);
    const TImageInfo second = manager->AddPicture(article, file, false);
    content->trContent.commit();
    auto thumbs = content->GetThumbImages(article);
    ASSERT_EQ(thumbs.size(), 2u);
    EXPECT_TRUE(thumbs[0].Info.IsDefault);
    EXPECT_FALSE(thumbs[1].Info.IsDefault);
    // 300x200 scaled to 200 wide gives 200*200/300 = 133.3, kept as 133.
    EXPECT_EQ(thumbs[0].Info.Bitmap.size(), QSize(200, 133));

    // Deleting the default by its thumbnail takes the full-size picture along and hands the
    // default on.
    content->DeleteArticleImage(first.ImageId);
    content->trContent.commit();
    EXPECT_FALSE(content->GetImage(first.ParentImageId));
    thumbs = content->GetThumbImages(article);
    ASSERT_EQ(thumbs.size(), 1u);
    EXPECT_EQ(thumbs[0].Info.ImageId, second.ImageId);
    EXPECT_TRUE(thumbs[0].Info.IsDefault);
    // The def flag moved to the second picture's full-size row.
    EXPECT_EQ(count(QStringLiteral("select def from image where image_id = %1").arg(second.ParentImageId)),
              1);
}

TEST_F(ContentTest, FilesThatAreNoWholeJpegAreRefusedAndStoreNothing)
{
    const QByteArray good = jpegBytes(400, 300);
    QByteArray huge = jpegBytes(16, 16);
    // The frame header claims 60000 x 60000 pixels.
    const qsizetype sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    huge[sof + 5] = char(0xEA);
    huge[sof + 6] = char(0x60);
    huge[sof + 7] = char(0xEA);
    huge[sof + 8] = char(0x60);
    struct Case
    {
        const char *what;
        QByteArray data;
        bool limitOn;
        const char *message;
    };
    const Case cases[] = {
        {"a text file", QByteArray("Das ist kein Bild.\n"), true, "T311("},
        {"a PNG picture",
         [] {
             QByteArray png;
             QBuffer b(&png);
             b.open(QIODevice::WriteOnly);
             QImage(50, 50, QImage::Format_RGB32).save(&b, "PNG");
             return png;
         }(),
         true,
         "T311("},
        {"an empty file", QByteArray(), true, "T1000("},
        {"a JPEG cut in half", good.left(good.size() / 2), true, "T1001("},
        {"a JPEG without its picture data", good.left(200), true, "T1001("},
        {"a picture too large to load", huge, false, "T1002("},
    };
    // A picture added before stays pending; a refused one takes nothing else with it.
    const TImageInfo kept = manager->AddPicture(article, writeFile(QStringLiteral("ok.jpg"), good), true);
    // Each bad file is added with the limit as in its case, and the message must start with the
    // case's prefix.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        manager->Options = {c.limitOn, 800, 75};
        const QString file = writeFile(QStringLiteral("bad.jpg"), c.data);
        // AddPicture must throw a TfyError; ADD_FAILURE catches a call that returned instead.
        try {
            manager->AddPicture(article, file, false);
            ADD_FAILURE() << "taken";
        } catch (const TfyError &e) {
            EXPECT_TRUE(e.text().startsWith(QLatin1String(c.message))) << e.text().toStdString();
            // The message names the file with native separators.
            EXPECT_TRUE(e.text().contains(QDir::toNativeSeparators(file)));
        }
    }
    EXPECT_THROW(manager->AddPicture(article, files.filePath(QStringLiteral("missing.jpg")), false),
                 TfyError);
    content->trContent.commit();
    // Two rows means only the kept picture's full-size and thumbnail pair was stored.
    EXPECT_EQ(imageCount(), 2);
    EXPECT_TRUE(content->GetImage(kept.ImageId));
}

TEST_F(ContentTest, ImagesBlockWritesThumbnailsOnlyIntoItsFolder)
{
    const QString file = writeFile(QStringLiteral("p.jpg"), jpegBytes(400, 300));
    const TImageInfo untitled = manager->AddPicture(article, file, true);
    TImageInfo titled = manager->AddPicture(article, file, false);
    // The title carries characters that must be escaped in HTML attributes.
    titled.Title = QStringLiteral("Pärchen <im> \"Becken\"");
    content->UpdateImageInfo(titled);
    content->trContent.commit();

    QTemporaryDir work;
    const QString images = work.filePath(QStringLiteral("Species/Images"));
    QDir().mkpath(images + QStringLiteral("/old"));
    // The comma operator writes the source file, then copies it under each name. The three
    // JPEG-like names differ in case and extension, one sits in a subfolder, and a text file sits
    // beside them.
    for (const char *name : {"alt.JPG", "alt.jpe", "old/tief.Jpeg", "notiz.txt"})
        writeFile(QStringLiteral("x"), "x"),
            QFile::copy(files.filePath(QStringLiteral("x")), images + QLatin1Char('/') + QLatin1String(name));

    // The checks show that the call clears the JPEG-like files of any case, including the
    // subfolder, keeps other files and writes one thumbnail per picture.
    const QString html = content->BuildImagesBlock(article, QStringLiteral("Betta <splendens>"), images);
    const QStringList left = QDir(images).entryList(QDir::Files);
    EXPECT_TRUE(left.contains(QStringLiteral("notiz.txt")));
    EXPECT_FALSE(left.contains(QStringLiteral("alt.JPG")));
    EXPECT_FALSE(left.contains(QStringLiteral("alt.jpe")));
    EXPECT_FALSE(QFile::exists(images + QStringLiteral("/old/tief.Jpeg")));
    // Three files remain: notiz.txt and the two new thumbnails.
    EXPECT_EQ(left.size(), 3);
    const QString untitledPath =
        scalar(QStringLiteral("select path from image where image_id = %1").arg(untitled.ImageId)).toString();
    EXPECT_TRUE(QFile::exists(images + QLatin1Char('/') + untitledPath));
    // The default picture's src is relative under Images/, image_id carries the full-size id, and
    // alt is the escaped species name.
    EXPECT_TRUE(
        html.contains(QStringLiteral("<div class=\"defaultimage\"><img src=\"Images/%1\" image_id=\"%2\" "
                                     "alt=\"Betta &lt;splendens&gt;\"")
                          .arg(untitledPath)
                          .arg(untitled.ParentImageId)))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("alt=\"Pärchen &lt;im&gt; &quot;Becken&quot;\"")));

    // A name from a foreign or damaged database must not lead out of the folder, and a link
    // left in the folder is replaced, not written through.
    runScript(QStringLiteral("alter trigger image_bu inactive;"));
    // The untitled picture's stored path is set to a name two folders up, with image_bu switched
    // off for the update.
    runScript(QStringLiteral("update image set path = '../../evil.jpg' where image_id = %1;")
                  .arg(untitled.ImageId));
    const QString titledPath =
        scalar(QStringLiteral("select path from image where image_id = %1").arg(titled.ImageId)).toString();
    // A file outside the folder with known content, and the titled thumbnail replaced by a link to
    // it.
    const QString outside = work.filePath(QStringLiteral("outside.jpg"));
    writeFile(QStringLiteral("y"), "draussen");
    QFile::copy(files.filePath(QStringLiteral("y")), outside);
    QFile::remove(images + QLatin1Char('/') + titledPath);
    ASSERT_TRUE(QFile::link(outside, images + QStringLiteral("/") + titledPath));
    const QString second = content->BuildImagesBlock(article, QStringLiteral("T"), images);
    // Neither the HTML nor any folder near the work folder holds the climbing name.
    EXPECT_FALSE(second.contains(QStringLiteral("evil")));
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("evil.jpg"))));
    EXPECT_FALSE(QFile::exists(QDir(work.path()).absoluteFilePath(QStringLiteral("../evil.jpg"))));
    QFile check(outside);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    // The outside file keeps its content, so nothing was written through the link.
    EXPECT_EQ(check.readAll(), QByteArray("draussen"));
    EXPECT_FALSE(QFileInfo(images + QLatin1Char('/') + titledPath).isSymLink());
    // Only the titled thumbnail is a .jpg; the climbing name wrote nothing.
    EXPECT_EQ(QDir(images).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 1);
}

TEST_F(ContentTest, SpeciesTreeWithPicturesOnlyShowsExactlyThoseSpecies)
{
    const QString file = writeFile(QStringLiteral("p.jpg"), jpegBytes(300, 200));
    QSet<QString> withPictures;
    TfyTransaction read(*connection);
    read.start();
    TfyQuery pick(*connection, read);
    // Three species without a parent, after skipping the first five by Latin name, each get one
    // picture.
    pick.setSql(
        QStringLiteral("select first 3 skip 5 latin, article_id from species where parent_species_id is null "
                       "order by latin"));
    for (pick.open(); !pick.eof(); pick.next()) {
        withPictures << pick.field(QStringLiteral("LATIN")).toString();
        manager->AddPicture(pick.field(QStringLiteral("ARTICLE_ID")).toInt(), file, true);
    }
    pick.close();
    read.commit();
    content->trContent.commit();
    ASSERT_EQ(withPictures.size(), 3);

    QSet<QString> shown;
    // The key grows by one id per level: level 0 lists families, 1 genera and 2 species. Only
    // level 2 names are collected and not descended. value(i) past the key's end gives a null
    // parameter, so shallower calls pass nulls. The children are gathered and the query committed
    // before recursing, so one query is open at a time.
    std::function<void(const QVariantList &, int)> walk = [&](const QVariantList &key, int level) {
        TfyTransaction t(*connection);
        t.start();
        TfyQuery q(*connection, t);
        q.setSql(QStringLiteral("select * from sp_getspeciestree(:k, :f, :g, :s, 0, 1)"));
        q.setParam(QStringLiteral("k"), key.value(0));
        q.setParam(QStringLiteral("f"), key.value(1));
        q.setParam(QStringLiteral("g"), key.value(2));
        q.setParam(QStringLiteral("s"), key.value(3));
        std::vector<QVariantList> children;
        for (q.open(); !q.eof(); q.next()) {
            QVariantList child = key;
            const char *column[] = {"FAMILY_ID", "GENUS_ID", "SPECIES_ID"};
            child.append(q.field(QString::fromLatin1(column[std::min(level, 2)])));
            if (level >= 2)
                shown << q.field(QStringLiteral("LATIN")).toString();
            if (level < 2)
                children.push_back(child);
        }
        q.close();
        t.commit();
        for (const QVariantList &child : children)
            walk(child, level + 1);
    };
    // Kingdoms 1 to 3 are walked from their roots.
    for (const QVariant &kingdom : {QVariant(1), QVariant(2), QVariant(3)})
        walk({kingdom}, 0);
    // Set equality means no species was missed and none without a picture was shown.
    EXPECT_EQ(shown, withPictures);
}

TEST_F(ContentTest, StockKeepsItsArticleAcrossVersionsAndCanCopyTheSpeciesPictures)
{
    runScript(
        QStringLiteral("insert into vw_tanks (title_id_txt, tank_length, tank_width, tank_height, volume) "
                       "values ('Becken', 100, 40, 50, 200);"));
    // The tank just added through the view has the highest tank_id.
    const int tank = count(QStringLiteral("select max(tank_id) from tanks"));
    const int speciesArticle =
        count(QStringLiteral("select article_id from species where latin = 'Paracheirodon innesi'"));
    manager->AddPicture(speciesArticle, writeFile(QStringLiteral("p.jpg"), jpegBytes(300, 200)), true);
    content->trContent.commit();
    // Sets the session context CopyImagesFromSpecies to 1 or 0, then creates stock of the species
    // in the tank with one count. Successive arg calls fill %1 with the tank, %2 with the flag and
    // %3 with the day.
    const auto newStock = [&](bool copy, const char *day) {
        runScript(QStringLiteral(R"(set term ^ ;
execute block as
declare variable s integer;
declare variable e integer;
begin
  rdb$set_context('USER_SESSION', 'CopyImagesFromSpecies', '%2');
  execute procedure sp_newstock(%1, 1, (select kingdom_id from species where latin = 'Paracheirodon innesi'),
    (select family_id from species where latin = 'Paracheirodon innesi'),
    (select genus_id from species where latin = 'Paracheirodon innesi'),
    (select species_id from species where latin = 'Paracheirodon innesi'), null, 1, '%3', 0, null, null)
    returning_values :s, :e;
  execute procedure sp_insertstockdetail(:s, %1, :e, 1, 4, 0, 1);
end^
set term ; ^)")
                      .arg(tank)
                      .arg(copy ? 1 : 0)
                      .arg(QLatin1String(day)));
    };
    newStock(true, "2024-01-01");
    const int stockArticle =
        count(QStringLiteral("select min(article_id) from stock where tank_id = %1").arg(tank));
    // The species' picture was copied to the stock's article once.
    EXPECT_EQ(content->GetThumbImages(stockArticle).size(), 1u);
    content->trContent.commit();
    // The text stored here must survive the next version.
    content->UpdateArticle(stockArticle, QStringLiteral("<p>Eingewöhnt</p>"), true, content->trContent);

    newStock(true, "2024-02-01"); // a later version: the same article, no second copy
    EXPECT_EQ(
        count(QStringLiteral("select count(distinct article_id) from stock where tank_id = %1").arg(tank)),
        1);
    // The later version with copying on still shares one article and one thumbnail.
    EXPECT_EQ(content->GetThumbImages(stockArticle).size(), 1u);
    content->trContent.commit();
    EXPECT_EQ(content->GetArticleContent(stockArticle), QStringLiteral("<p>Eingewöhnt</p>"));
    // The copies belong to the stock entry: deleting them leaves the species' pictures.
    content->DeleteArticleImage(content->GetThumbImages(stockArticle).front().Info.ImageId);
    content->trContent.commit();
    // Deleting the copy leaves the species' own pair.
    EXPECT_EQ(content->GetThumbImages(speciesArticle).size(), 1u);

    runScript(QStringLiteral("delete from tanks where tank_id = %1;").arg(tank));
    // Deleting the tank removed the stock article's pictures.
    EXPECT_EQ(count(QStringLiteral("select count(*) from image")), 2); // the species' pair only
}

TEST_F(ContentTest, StoredArticlesAreCleanedOfScriptsHandlersAndRemoteAddresses)
{
    // Handlers, the script and the remote picture address are dropped, and the img tag stays
    // without src.
    content->UpdateArticle(
        article,
        QStringLiteral("<p onclick=\"alert(1)\" class=\"x\">Hallo <b>Welt</b></p>"
                       "<script>alert('weg')</script><img src=\"http://example.com/a.gif\">"),
        true,
        content->trContent);
    EXPECT_EQ(content->GetArticleContent(article),
              QStringLiteral("<p class=\"x\">Hallo <b>Welt</b></p><img>"));
    // With the flag true, the call leaves trContent inactive.
    EXPECT_FALSE(content->trContent.active());

    struct Case
    {
        const char *what;
        const char *html;
        const char *clean;
    };
    // A disguised javascript address is recognised once its entities are read, relative addresses
    // and plain styles stay, and an unclosed script drops all text after it.
    const Case cases[] = {
        {"upper-case script with attributes", "a<SCRIPT type=x>b</SCRIPT >c", "ac"},
        {"handlers in any case and quoting", "<div ONMOUSEOVER=x() onLoad='y'>t</div>", "<div>t</div>"},
        {"script address", "<a href=\"javascript:alert(1)\">x</a>", "<a>x</a>"},
        {"disguised script address", "<a href=\"jav&#x61;script&colon;alert(1)\">x</a>", "<a>x</a>"},
        {"web link kept",
         "<a href=\"https://www.example.org/\">x</a>",
         "<a href=\"https://www.example.org/\">x</a>"},
        {"remote address without scheme", "<img src=\"//example.com/x.png\">", "<img>"},
        {"relative picture kept",
         "<img src=\"Images/img1.jpg\" alt=\"a\">",
         "<img src=\"Images/img1.jpg\" alt=\"a\">"},
        {"remote style", "<p style=\"background:url(http://x/y)\">t</p>", "<p>t</p>"},
        {"plain style kept", "<p style=\"color:red\">t</p>", "<p style=\"color:red\">t</p>"},
        {"frames, objects, style sheets",
         "<iframe src=x></iframe><object>o</object><style>p{}</style>t",
         "t"},
        {"head and comments",
         "<html><head><title>x</title><link rel=stylesheet href=http://x></head>"
         "<body><!-- <script> -->t</body></html>",
         "t"},
        {"text stays escaped", "1 < 2 > 0 &amp; mehr", "1 &lt; 2 &gt; 0 &amp; mehr"},
        {"unclosed script swallows the rest", "t<script>alert(1)", "t"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CleanArticleHtml(QString::fromUtf8(c.html)), QString::fromUtf8(c.clean));
    }
    // An article id that does not exist makes the update throw.
    EXPECT_THROW(content->UpdateArticle(999999, QStringLiteral("x"), true, content->trContent),
                 std::exception);
}

TEST_F(ContentTest, DeliveredSpeciesCarryCleanGermanCareNotes)
{
    // At least six delivered species carry article text.
    EXPECT_GE(
        count(QStringLiteral("select count(*) from species s join article a on a.article_id = s.article_id "
                             "where a.content is not null")),
        6);
    const QString betta = content->GetArticleContent(
        count(QStringLiteral("select article_id from species where latin = 'Betta splendens'")));
    EXPECT_TRUE(betta.contains(QStringLiteral("Schaumnest")));
    // Running the delivered text through the cleaner changes nothing.
    EXPECT_EQ(CleanArticleHtml(betta), betta); // stored as the cleaner would keep it
    // The delivered database holds no pictures.
    EXPECT_EQ(count(QStringLiteral("select count(*) from image")), 0);
}
