// The thumbnails of an article on a real info page, and a click on one opening its picture.

#include "content/dm_Content.h"
#include "content/fy_ContentCommands.h"
#include "content/fy_PictureManager.h"
#include "db/fy_Query.h"
#include "fy_TestDatabase.h"
#include "pages/dm_Pages.h"
#include "pages/fy_InfoPages.h"
#include "species/dm_Species.h"
#include "texts/fy_ProgramTexts.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// Runs a script in the editor's page and blocks until its result arrives, by spinning a local
// event loop that the result callback quits.
QVariant evaluate(TfyProfDHTMLEdit &view, const QString &script)
{
    QVariant value;
    QEventLoop loop;
    view.page()->runJavaScript(script, [&](const QVariant &result) {
        value = result;
        loop.quit();
    });
    // Without this 10-second timeout, a script that never answers would block the test forever. On
    // timeout the returned QVariant stays invalid.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return value;
}

} // namespace

class ContentPagesTest : public DatabaseTest
{
protected:
    // Program text n reads "T" followed by n. The three modules are then built on the test
    // connection. The ArticleImages hook hands image blocks to the content module, using the
    // folder "<work>/<subFolder>/Images" inside the temporary directory.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        RegisterProgramTextProviders(
            [](int n) {
                return QStringLiteral("T%1").arg(n);
            },
            [](int n, const QVariantList &) {
                return QStringLiteral("T%1").arg(n);
            });
        pages = std::make_unique<TdmPages>(*connection);
        species = std::make_unique<TdmSpecies>(*connection, *tr);
        content = std::make_unique<TdmContent>(*connection, *tr);
        pages->ArticleImages = [this](int articleId, const QString &title, const QString &subFolder) {
            return content->BuildImagesBlock(
                articleId, title, QDir(work.path()).filePath(subFolder + "/Images"));
        };
    }
    // Releases the modules in reverse order of creation, before the text providers and the
    // database go, so each is gone before what it was built from.
    void TearDown() override
    {
        content.reset();
        species.reset();
        pages.reset();
        UnregisterProgramTextProviders();
        DatabaseTest::TearDown();
    }

    // Holds the test picture and the page's folders, and is removed together with the fixture.
    QTemporaryDir work;
    std::unique_ptr<TdmPages> pages;
    std::unique_ptr<TdmSpecies> species;
    std::unique_ptr<TdmContent> content;
};

TEST_F(ContentPagesTest, ThumbnailsShowOnThePageAndAClickOpensThePicture)
{
    // Reads the ids and Latin name of a species the test database must hold. The ASSERT stops the
    // test if that row is missing.
    rSpeciesData rec;
    {
        TfyTransaction read(*connection);
        read.start();
        TfyQuery q(*connection, read);
        q.setSql(QStringLiteral("select * from species where latin = 'Betta splendens'"));
        q.open();
        ASSERT_FALSE(q.eof());
        rec.KingdomId = q.field(QStringLiteral("KINGDOM_ID")).toInt();
        rec.FamilyId = q.field(QStringLiteral("FAMILY_ID")).toInt();
        rec.GenusId = q.field(QStringLiteral("GENUS_ID")).toInt();
        rec.SpeciesId = q.field(QStringLiteral("SPECIES_ID")).toInt();
        rec.ArticleId = q.field(QStringLiteral("ARTICLE_ID")).toInt();
        rec.Latin = q.field(QStringLiteral("LATIN")).toString();
        q.close();
        read.commit();
    }
    // A single-colour 1200×900 JPEG gives the picture manager a real file. The thumbnail check
    // below expects a 200-pixel-wide image from it.
    QImage picture(1200, 900, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const QString file = QDir(work.path()).filePath(QStringLiteral("kampffisch.jpg"));
    ASSERT_TRUE(picture.save(file, "JPEG"));
    TfyPictureManager manager(*content);
    // The returned ParentImageId is what the thumbnail's image_id attribute and the click must
    // carry. The addition is committed before the page is built.
    const TImageInfo info = manager.AddPicture(rec.ArticleId, file, true);
    content->trContent.commit();

    TfySpeciesEditor editor(*pages, *species, work.path());
    std::vector<std::pair<int, QString>> opened;
    // Records each open request instead of opening a window, so the click can be checked by id and
    // title.
    editor.OnOpenImage = [&](int imageId, const QString &title) {
        opened.emplace_back(imageId, title);
    };
    editor.resize(900, 700);
    editor.show();
    // The spy is attached before ShowSpecies, so a load signal emitted during that call is already
    // counted. Otherwise the test waits up to 30 seconds for one.
    QSignalSpy loaded(&editor, &TfyProfDHTMLEdit::OnLoadFromFile);
    editor.ShowSpecies(rec);
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(30000));

    // Selects the first img inside the element with id ArticleImages. Each check below appends a
    // property or call to this selector.
    const QString query = QStringLiteral("document.querySelector('#ArticleImages img')");
    ASSERT_EQ(evaluate(editor, query + QStringLiteral(".getAttribute('image_id')")).toString(),
              QString::number(info.ParentImageId));
    EXPECT_EQ(evaluate(editor, query + QStringLiteral(".alt")).toString(), rec.Latin);
    // naturalWidth is 0 until the image has decoded, so the comparison is retried for up to 10
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(editor, query + QStringLiteral(".naturalWidth")).toInt(), 200, 10000);

    // A screenshot is saved only when FY_SHOTS names a directory.
    if (const QString shots = qEnvironmentVariable("FY_SHOTS"); !shots.isEmpty()) {
        evaluate(editor, query + QStringLiteral(".scrollIntoView()"));
        QTest::qWait(500);
        editor.grab().save(shots + QStringLiteral("/speciesPage.png"));
    }

    // The element's place, scrolled into view, is where the keeper clicks.
    const QVariantList box = evaluate(editor,
                                      QStringLiteral("(function(){var e=%1;e.scrollIntoView();"
                                                     "var r=e.getBoundingClientRect();"
                                                     "return [r.left+r.width/2,r.top+r.height/2];})()")
                                          .arg(query))
                                 .toList();
    // The script returns the image's centre [x, y] in viewport coordinates. Any other shape means
    // the element or the script failed.
    ASSERT_EQ(box.size(), 2);
    const QPoint centre(box[0].toInt(), box[1].toInt());
    // A click at that centre, with the page's title, must call OnOpenImage exactly once with the
    // parent image id and the species' Latin name.
    editor.OpenImageAt(centre, editor.PageTitle());
    QTRY_COMPARE_WITH_TIMEOUT(int(opened.size()), 1, 10000);
    EXPECT_EQ(opened[0].first, info.ParentImageId);
    EXPECT_EQ(opened[0].second, rec.Latin);

    // The picture opens in its own window, called by the page when it has no title of its own.
    QString caption;
    QSize shown;
    // ShowArticleImage runs a modal window. This timer fires inside that window's event loop,
    // records its title and size, and closes it so the call returns.
    QTimer::singleShot(200, qApp, [&] {
        if (QWidget *window = QApplication::activeModalWidget()) {
            caption = window->windowTitle();
            shown = window->size();
            window->close();
        }
    });
    ShowArticleImage(*content, opened[0].first, opened[0].second, nullptr);
    // The caption is the title with a leading space, here " Betta splendens".
    EXPECT_EQ(caption, QLatin1Char(' ') + rec.Latin);
    EXPECT_FALSE(shown.isEmpty());
    // An unknown id must return without opening a window. The timer has already fired, so nothing
    // would close one and the test would hang.
    ShowArticleImage(*content, 999999, QStringLiteral("nichts"), nullptr); // unknown: nothing opens
}
