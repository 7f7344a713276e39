// The info pages in a real HTML view: what the loaded document shows, what it may read, and that
// the node shown already is not loaded again.

#include "fy_TestDatabase.h"
#include "pages/dm_Pages.h"
#include "pages/fy_InfoPages.h"
#include "pages/fy_PageTemplates.h"
#include "species/dm_Species.h"
#include "texts/fy_ProgramTexts.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Drives a species editor, which shows info pages in an HTML view, against a test database in
// which every program text is stubbed as T plus its number. The tests then inspect the loaded page
// through the view's element lookup and through JavaScript. Because the view answers
// asynchronously, each helper spins a local event loop until the reply arrives or ten seconds
// pass. A signal spy on OnLoadFromFile counts the documents that really reach the view, and that
// count is how the tests tell a reload from a skipped one.
bool waitLoaded(TfyProfDHTMLEdit &view, QSignalSpy &spy, int timeoutMs = 30000)
{
    (void)view;
    // A load that fired before this call already counts, so the spy is only waited on when it has
    // recorded nothing; the result is false after the timeout.
    return spy.count() > 0 || spy.wait(timeoutMs);
}

QVariantMap element(TfyProfDHTMLEdit &view, const QString &id)
{
    // Stays an empty map when no element has the id or no reply comes within ten seconds.
    QVariantMap found;
    bool done = false;
    QEventLoop loop;
    view.FindElementById(id, [&](const QVariantMap &result) {
        found = result;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // The reply may arrive before the loop starts; done keeps exec from then sitting out the whole
    // timeout.
    if (!done)
        loop.exec();
    return found;
}

QVariant evaluate(TfyProfDHTMLEdit &view, const QString &script)
{
    QVariant value;
    QEventLoop loop;
    // On timeout the value stays invalid, which reads as an empty string or zero in the checks.
    view.page()->runJavaScript(script, [&](const QVariant &result) {
        value = result;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return value;
}

/// A species of the first genus, family and kingdom.
rSpeciesData speciesRecord(int speciesId, const QString &latin)
{
    // Only the ids and the Latin name are set; every other field keeps its default.
    rSpeciesData rec;
    rec.KingdomId = 1;
    rec.FamilyId = 1;
    rec.GenusId = 1;
    rec.SpeciesId = speciesId;
    rec.Latin = latin;
    return rec;
}

} // namespace

class InfoPagesTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Plain and formatted texts both render as T and the text number, with arguments dropped,
        // so an expected value such as T52 names which text the page chose.
        RegisterProgramTextProviders(
            [](int n) {
                return QStringLiteral("T%1").arg(n);
            },
            [](int n, const QVariantList &) {
                return QStringLiteral("T%1").arg(n);
            });
        pages = std::make_unique<TdmPages>(*connection);
        species = std::make_unique<TdmSpecies>(*connection, *tr);
    }
    void TearDown() override
    {
        // The data modules go before the text providers and the base connection they were built
        // on.
        species.reset();
        pages.reset();
        UnregisterProgramTextProviders();
        DatabaseTest::TearDown();
    }

    std::unique_ptr<TdmPages> pages;
    std::unique_ptr<TdmSpecies> species;
};

TEST_F(InfoPagesTest, SpeciesPageShowsItsRecordAndReadsNothingOutside)
{
    QTemporaryDir work;
    QTemporaryDir outside;
    TfySpeciesEditor editor(*pages, *species, work.path());
    editor.resize(800, 600);
    editor.show();

    // Markup in the Latin name and a script in the title must reach the page as text, never as
    // elements.
    rSpeciesData rec = speciesRecord(1, QStringLiteral("Testus <b>fett</b>"));
    rec.Title = QStringLiteral("<script>document.title='x'</script> & Co");

    // Pictures inside and outside the work folder, referenced by the keeper's template.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The relative src of In must resolve inside the work folder's Species subfolder for the check
    // below to pass; Out points by file URL into an unrelated folder.
    const QString inside = QDir(work.path()).filePath(QStringLiteral("Species/in.png"));
    QDir().mkpath(QFileInfo(inside).path());
    ASSERT_TRUE(picture.save(inside));
    const QString away = QDir(outside.path()).filePath(QStringLiteral("out.png"));
    ASSERT_TRUE(picture.save(away));
    QString html = DefaultPageTemplate(QStringLiteral("species.html"));
    html.replace(QStringLiteral("<body>"),
                 QStringLiteral("<body><img id=\"In\" src=\"in.png\"><img id=\"Out\" src=\"%1\">")
                     .arg(QUrl::fromLocalFile(away).toString()));
    {
        QFile file(editor.TemplatePath(QStringLiteral("species.html")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(html.toUtf8());
    }
    // The page has to load even with its stylesheet gone.
    QFile::remove(QDir(work.path()).filePath(QStringLiteral("Species/standard.css")));

    QSignalSpy loaded(&editor, &TfyProfDHTMLEdit::OnLoadFromFile);
    editor.ShowSpecies(rec);
    ASSERT_TRUE(waitLoaded(editor, loaded));

    EXPECT_EQ(element(editor, QStringLiteral("LatinValue")).value(QStringLiteral("innerHTML")).toString(),
              QStringLiteral("Testus &lt;b&gt;fett&lt;/b&gt;"));
    EXPECT_EQ(
        evaluate(editor, QStringLiteral("document.getElementById('LocalValue').textContent")).toString(),
        rec.Title);
    EXPECT_EQ(element(editor, QStringLiteral("SynonymeValue")).value(QStringLiteral("innerHTML")).toString(),
              QStringLiteral("T52"));
    EXPECT_TRUE(element(editor, QStringLiteral("NoSuchId")).isEmpty());
    // Had the script in the title run, it would have set the document title to x.
    EXPECT_NE(evaluate(editor, QStringLiteral("document.title")).toString(), QStringLiteral("x"));
    EXPECT_GT(evaluate(editor, QStringLiteral("document.getElementById('In').naturalWidth")).toInt(), 0);
    // A picture outside the work folder is not loaded, so its natural width stays zero.
    EXPECT_EQ(evaluate(editor, QStringLiteral("document.getElementById('Out').naturalWidth")).toInt(), 0);

    // The same node again does not load; another one does.
    editor.ShowSpecies(rec);
    // A load that must not happen can only be observed by waiting a fixed time.
    QTest::qWait(300);
    EXPECT_EQ(loaded.count(), 1);
    rSpeciesData other = rec;
    // A different species id alone makes it another node, so one more load follows.
    other.SpeciesId = 2;
    editor.ShowSpecies(other);
    ASSERT_TRUE(loaded.count() > 1 || loaded.wait(30000));
    EXPECT_EQ(loaded.count(), 2);

    // Printing into a PDF file.
    const QString pdf = QDir(work.path()).filePath(QStringLiteral("page.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    EXPECT_TRUE(editor.PrintTo(printer));
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // A template that is not HTML still shows.
    {
        // With only kingdom and family set, the record is shown through family.html, overwritten
        // here with control bytes and unbalanced brackets.
        QFile file(editor.TemplatePath(QStringLiteral("family.html")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\x01\x02 kein HTML <<<");
    }
    rSpeciesData family;
    family.KingdomId = 1;
    family.FamilyId = 1;
    family.Latin = QStringLiteral("Familie");
    editor.ShowSpecies(family);
    ASSERT_TRUE(loaded.count() > 2 || loaded.wait(30000));
    EXPECT_TRUE(evaluate(editor, QStringLiteral("document.body.textContent"))
                    .toString()
                    .contains(QStringLiteral("kein HTML")));
}

TEST_F(InfoPagesTest, AViewOnAHiddenPageLoadsOnlyItsLastPageWhenShownAndTheSameDocumentOnce)
{
    QTemporaryDir work;
    // The editor sits on back, which stays hidden while front, added first, is the current page.
    QStackedWidget stack;
    auto *front = new QWidget(&stack);
    auto *back = new QWidget(&stack);
    stack.addWidget(front);
    stack.addWidget(back);
    auto *editor = new TfySpeciesEditor(*pages, *species, work.path(), back);
    stack.resize(800, 600);
    stack.show();
    QSignalSpy loaded(editor, &TfyProfDHTMLEdit::OnLoadFromFile);

    const rSpeciesData first = speciesRecord(1, QStringLiteral("Betta splendens"));
    const rSpeciesData second = speciesRecord(2, QStringLiteral("Betta imbellis"));
    editor->ShowSpecies(first);
    editor->ShowSpecies(second);
    QTest::qWait(300);
    // While hidden, neither request loads and the editor is not left busy; it only keeps the HTML
    // of the latest request.
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_FALSE(editor->Busy());
    EXPECT_TRUE(editor->ShownHtml().contains(second.Latin));

    // Showing the page loads that latest document exactly once.
    stack.setCurrentWidget(back);
    ASSERT_TRUE(waitLoaded(*editor, loaded));
    EXPECT_EQ(element(*editor, QStringLiteral("LatinValue")).value(QStringLiteral("innerHTML")).toString(),
              second.Latin);
    QTest::qWait(300);
    EXPECT_EQ(loaded.count(), 1);

    // Built again without a change, the document is not loaded again.
    editor->RefreshPage(true);
    // RefreshPage(true) rebuilds the page, but identical HTML is not loaded again.
    QTest::qWait(300);
    EXPECT_EQ(loaded.count(), 1);
    editor->ShowSpecies(first);
    ASSERT_TRUE(loaded.count() > 1 || loaded.wait(30000));
    EXPECT_EQ(element(*editor, QStringLiteral("LatinValue")).value(QStringLiteral("innerHTML")).toString(),
              first.Latin);
}
