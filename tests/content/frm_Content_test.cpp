// The picture dialog and the article editor, driven as a keeper drives them, on a real database.

#include "content/dm_Content.h"
#include "content/frm_HtmlEditor.h"
#include "content/frm_SelectPicture.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_GlobalVars.h"
#include "db/fy_Query.h"
#include "fy_AppTestSupport.h"
#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

// Builds a JPEG in memory: a blue field with a yellow ellipse over the middle half of each side,
// saved at quality 85. For 640 by 480 the ellipse spans 320 by 240 from (160, 120).
QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    QPainter painter(&image);
    painter.setBrush(QColor(250, 200, 40));
    painter.drawEllipse(QRect(width / 4, height / 4, width / 2, height / 2));
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return data;
}

/// Saves the window as a picture beside the tests when FY_SHOTS names a folder.
void shoot(QWidget &window, const char *name)
{
    const QString folder = qEnvironmentVariable("FY_SHOTS");
    // An unset or empty variable means no picture is written.
    if (!folder.isEmpty())
        window.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

// Each test gets the test database from DatabaseTest, a TdmContent built on its connection and
// transaction, and the article id of the Betta splendens species.
class ContentFormsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The global is added only when its name is not yet registered, so SetUp running again for
        // the next test does not add it twice.
        if (!GlobalVarNames().NameExists(GUILANG_ID))
            GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
        content = std::make_unique<TdmContent>(*connection, *tr);
        article =
            scalar(QStringLiteral("select article_id from species where latin = 'Betta splendens'")).toInt();
        // Every test works on this article, so a species without one stops the test here.
        ASSERT_GT(article, 0);
    }
    void TearDown() override
    {
        // The data module is destroyed before the base tear-down, so it never outlives the
        // connection and transaction it was built on.
        content.reset();
        DatabaseTest::TearDown();
    }
    // Writes the bytes into the temporary folder and returns the full path. A failed open is
    // reported but the path is still returned.
    QString file(const QString &name, const QByteArray &data)
    {
        QFile out(files.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(data);
        return out.fileName();
    }
    // Counts the rows of the image table as seen by the fixture's own query; pending pictures do
    // not show up here.
    int images() { return scalar(QStringLiteral("select count(*) from image")).toInt(); }
    // Returns true when the window was destroyed or hidden by the close. It returns false when the
    // close was refused, such as a No answer to the unsaved-changes question.
    bool closes(QWidget &window)
    {
        QPointer<QWidget> alive(&window);
        window.close();
        // Runs the events queued by the close before the window is checked.
        QApplication::processEvents();
        return !alive || !window.isVisible();
    }

    // With texts in brackets, recorded messages carry their number, which lets the tests match
    // "T47" exactly and "T1001(" as a prefix.
    TfyNumberedTexts texts{TfyNumberedTexts::InBrackets};
    // Holds the picture files written by file(); the folder goes away with the fixture.
    QTemporaryDir files;
    std::unique_ptr<TdmContent> content;
    int article = 0;
};

TEST_F(ContentFormsTest, PicturesArePendingUntilOkAndAbortKeepsNothing)
{
    QPointer<TfrmSelectPicture> dialog = TfyForm::Create<TfrmSelectPicture>(*content);
    dialog->SetArticle(article);
    dialog->show();
    EXPECT_EQ(dialog->Pictures().size(), 0u);
    EXPECT_FALSE(dialog->aDelete->isEnabled());

    {
        TfyMessageRecorder refused;
        // Keeping only the first 900 bytes leaves a damaged JPEG. It must be refused with exactly
        // one error message, and the dialog stays unmodified.
        EXPECT_FALSE(dialog->AddPictureFile(file(QStringLiteral("kaputt.jpg"), jpeg(640, 480).left(900))));
        ASSERT_EQ(refused.shown.size(), 1u);
        EXPECT_TRUE(refused.shown[0].text.startsWith(QLatin1String("T1001(")));
        EXPECT_EQ(refused.shown[0].kind, mtError);
    }
    EXPECT_FALSE(dialog->Modified());
    ASSERT_TRUE(dialog->AddPictureFile(file(QStringLiteral("a.jpg"), jpeg(1600, 1200))));
    ASSERT_TRUE(dialog->AddPictureFile(file(QStringLiteral("b.jpg"), jpeg(640, 480))));
    ASSERT_EQ(dialog->Pictures().size(), 2u);
    // The first picture added becomes the default. The newest one is selected, so at index 1 of 2
    // only the backward commands are enabled.
    EXPECT_TRUE(dialog->Pictures()[0].IsDefault);
    EXPECT_FALSE(dialog->Pictures()[1].IsDefault);
    EXPECT_EQ(dialog->SelectedIndex(), 1);
    EXPECT_TRUE(dialog->aFirst->isEnabled());
    EXPECT_FALSE(dialog->aNext->isEnabled());
    EXPECT_FALSE(dialog->aLast->isEnabled());
    dialog->aFirst->trigger();
    EXPECT_EQ(dialog->SelectedIndex(), 0);
    EXPECT_FALSE(dialog->aPrev->isEnabled());
    EXPECT_TRUE(dialog->aNext->isEnabled());
    EXPECT_EQ(images(), 0); // nothing committed yet
    // A pending picture opens in full size all the same.
    QSize shown;
    // Showing the picture runs a modal window, so trigger() does not return until it closes. This
    // timer measures any modal window other than the dialog, then closes it so the test can go on.
    QTimer::singleShot(200, qApp, [&] {
        if (QWidget *window = QApplication::activeModalWidget(); window && window != dialog) {
            shown = window->size();
            window->close();
        }
    });
    dialog->setWindowTitle(QStringLiteral(" Bilder"));
    dialog->aShowPicture->trigger();
    EXPECT_FALSE(shown.isEmpty());
    shoot(*dialog, "frmSelectPicture.png");

    {
        // A No answer to T47 keeps the dialog open with both pending pictures.
        TfyMessageRecorder no(mrNo);
        EXPECT_FALSE(closes(*dialog));
        ASSERT_EQ(no.shown.size(), 1u);
        EXPECT_EQ(no.shown[0].text, QStringLiteral("T47"));
    }
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Pictures().size(), 2u);
    {
        // A Yes answer closes the dialog. No image row is written and the content transaction is
        // left inactive, so the pending pictures are discarded.
        TfyMessageRecorder yes(mrYes);
        EXPECT_TRUE(closes(*dialog));
        EXPECT_EQ(yes.shown.size(), 1u);
    }
    QApplication::processEvents();
    EXPECT_EQ(images(), 0);
    EXPECT_FALSE(content->trContent.active());
}

TEST_F(ContentFormsTest, OkStoresPicturesWithTheirDescriptionAndDefault)
{
    QPointer<TfrmSelectPicture> dialog = TfyForm::Create<TfrmSelectPicture>(*content);
    dialog->SetArticle(article);
    dialog->show();
    ASSERT_TRUE(dialog->AddPictureFile(file(QStringLiteral("a.jpg"), jpeg(800, 600))));
    ASSERT_TRUE(dialog->AddPictureFile(file(QStringLiteral("b.jpg"), jpeg(800, 600))));
    // Title and author are set on the second picture. editingFinished is emitted by hand because
    // setText does not emit it.
    dialog->SelectIndex(1);
    dialog->edtTitle->setText(QStringLiteral("Männchen"));
    emit dialog->edtTitle->editingFinished();
    dialog->edtAuthor->setText(QStringLiteral("Ich"));
    emit dialog->edtAuthor->editingFinished();
    // Checking the box moves the default from the first picture to the selected one, as the
    // thumbnails below show.
    dialog->chkDefault->setChecked(true);
    dialog->accept();
    QApplication::processEvents();
    EXPECT_FALSE(content->trContent.active());

    auto thumbs = content->GetThumbImages(article);
    ASSERT_EQ(thumbs.size(), 2u);
    EXPECT_FALSE(thumbs[0].Info.IsDefault);
    EXPECT_TRUE(thumbs[1].Info.IsDefault);
    EXPECT_EQ(thumbs[1].Info.Title, QStringLiteral("Männchen"));
    EXPECT_EQ(thumbs[1].Info.Author, QStringLiteral("Ich"));
    // The thumbnail's parent image carries the same title, so the description reaches both stored
    // images.
    EXPECT_EQ(content->GetImage(thumbs[1].Info.ParentImageId)->Info.Title, QStringLiteral("Männchen"));
    content->trContent.commit();

    // Deleting asks first; Apply commits without closing.
    dialog = TfyForm::Create<TfrmSelectPicture>(*content);
    dialog->SetArticle(article);
    dialog->show();
    ASSERT_EQ(dialog->Pictures().size(), 2u);
    {
        // Deleting asks with T89 first, and a No answer leaves both pictures.
        TfyMessageRecorder no(mrNo);
        dialog->aDelete->trigger();
        EXPECT_EQ(no.shown.size(), 1u);
        EXPECT_EQ(no.shown[0].text, QStringLiteral("T89"));
    }
    EXPECT_EQ(dialog->Pictures().size(), 2u);
    {
        TfyMessageRecorder yes(mrYes);
        dialog->aDelete->trigger();
    }
    EXPECT_EQ(dialog->Pictures().size(), 1u);
    EXPECT_TRUE(dialog->Modified());
    // Apply stores the deletion and clears Modified, and the dialog stays open. Two image rows
    // remain, and closing afterwards needs no answer.
    dialog->Apply();
    EXPECT_FALSE(dialog->Modified());
    EXPECT_EQ(images(), 2);
    EXPECT_TRUE(closes(*dialog));
}

TEST_F(ContentFormsTest, EditorCommandsShapeTheStoredArticle)
{
    // Stores a one-paragraph article in the content transaction as the editor's starting text.
    content->UpdateArticle(article, QStringLiteral("<p>Erster Absatz</p>"), true, content->trContent);
    QPointer<TfrmHtmlEditor> editor = TfyForm::Create<TfrmHtmlEditor>(*content);
    editor->SetArticle(article);
    editor->show();
    EXPECT_FALSE(editor->Modified());
    EXPECT_FALSE(editor->aSave->isEnabled());
    EXPECT_EQ(editor->HtmlEditor->toPlainText(), QStringLiteral("Erster Absatz"));

    QTextEdit *text = editor->HtmlEditor;
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral(" mehr"));
    EXPECT_TRUE(editor->Modified());
    EXPECT_TRUE(editor->aSave->isEnabled());
    // Everything is selected so that each command below formats the whole text and shows up in the
    // document HTML.
    text->selectAll();
    struct Case
    {
        QAction *action;
        const char *html;
    };
    // Each command with a fragment its output must contain. The commands pile up on the same
    // selection, and checkable ones must end up checked.
    const Case cases[] = {
        {editor->aBold, "font-weight:700"},
        {editor->aItalic, "font-style:italic"},
        {editor->aUnderline, "underline"},
        {editor->aStrikeOut, "line-through"},
        {editor->aSuperScript, "vertical-align:super"},
        {editor->aJustifyCenter, "align=\"center\""},
        {editor->aNumbering, "<ol"},
        {editor->aIncreaseIndentation, "-qt-list-indent: 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action->objectName().toStdString());
        c.action->trigger();
        EXPECT_TRUE(c.action->isChecked() || !c.action->isCheckable());
        EXPECT_TRUE(editor->DocumentHtml().contains(QLatin1String(c.html)))
            << editor->DocumentHtml().toStdString();
    }
    // Subscript and superscript exclude each other, so subscript clears the superscript check.
    editor->aSubScript->trigger();
    EXPECT_FALSE(editor->aSuperScript->isChecked());
    EXPECT_TRUE(editor->DocumentHtml().contains(QLatin1String("vertical-align:sub")));
    editor->aBullets->trigger();
    EXPECT_TRUE(editor->DocumentHtml().contains(QLatin1String("<ul")));
    editor->aBullets->trigger(); // off again: no list
    EXPECT_FALSE(editor->DocumentHtml().contains(QLatin1String("<ul")));
    // Undo brings back the list removed by the second bullets command and enables Redo.
    editor->aUndo->trigger();
    EXPECT_TRUE(editor->DocumentHtml().contains(QLatin1String("<ul")));
    EXPECT_TRUE(editor->aRedo->isEnabled());
    shoot(*editor, "frmHtmlEditor.png");

    {
        TfyMessageRecorder no(mrNo);
        EXPECT_FALSE(closes(*editor));
        ASSERT_EQ(no.shown.size(), 1u);
        EXPECT_EQ(no.shown[0].text, QStringLiteral("T47"));
    }
    ASSERT_TRUE(editor);
    // Ctrl+S saves. The stored article holds the typed text and the bold style as a fragment,
    // without a body element, and no transaction is left open.
    QTest::keyClick(text, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(editor->Modified());
    const QString stored = content->GetArticleContent(article);
    EXPECT_TRUE(stored.contains(QLatin1String("Erster Absatz mehr")));
    EXPECT_TRUE(stored.contains(QLatin1String("font-weight:700")));
    EXPECT_FALSE(stored.contains(QLatin1String("<body")));
    EXPECT_FALSE(content->trContent.active());
    {
        // After saving, closing asks nothing.
        TfyMessageRecorder none;
        EXPECT_TRUE(closes(*editor));
        EXPECT_TRUE(none.shown.empty());
    }
}

TEST_F(ContentFormsTest, EditorStartsNewDocumentsAndSurvivesDamagedText)
{
    // An empty article opens empty and saves as empty.
    runScript(QStringLiteral("update article set content = null where article_id = %1;").arg(article));
    QPointer<TfrmHtmlEditor> editor = TfyForm::Create<TfrmHtmlEditor>(*content);
    editor->SetArticle(article);
    EXPECT_TRUE(editor->HtmlEditor->toPlainText().isEmpty());
    QTest::keyClicks(editor->HtmlEditor, QStringLiteral("Text"));
    {
        // New asks because the text was typed in. An Abort answer keeps the text.
        TfyMessageRecorder abort(mrAbort);
        editor->aNew->trigger();
        EXPECT_EQ(abort.shown.size(), 1u);
    }
    EXPECT_EQ(editor->HtmlEditor->toPlainText(), QStringLiteral("Text"));
    {
        // An Ok answer to T85 empties the editor.
        TfyMessageRecorder ok(mrOk);
        editor->aNew->trigger();
        EXPECT_EQ(ok.shown.at(0).text, QStringLiteral("T85"));
    }
    EXPECT_TRUE(editor->HtmlEditor->toPlainText().isEmpty());
    // Saving the empty document stores content equal to an empty QString.
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(content->GetArticleContent(article), QString());
    EXPECT_TRUE(closes(*editor));

    // A NUL inside the text: the keeper is told, the article stays until saved.
    runScript(QStringLiteral("update article set content = '<p>Gut</p>' || ascii_char(0) || 'x' "
                             "where article_id = %1;")
                  .arg(article));
    const QString before = content->GetArticleContent(article);
    editor = TfyForm::Create<TfrmHtmlEditor>(*content);
    {
        TfyMessageRecorder told;
        // Loading text with a NUL shows T1005 exactly once. The text is still loaded, split at
        // that point, and the editor stays unmodified with the database row unchanged.
        editor->SetArticle(article);
        ASSERT_EQ(told.shown.size(), 1u);
        EXPECT_EQ(told.shown[0].text, QStringLiteral("T1005"));
    }
    EXPECT_EQ(editor->HtmlEditor->toPlainText(), QStringLiteral("Gut\nx"));
    EXPECT_FALSE(editor->Modified());
    EXPECT_EQ(content->GetArticleContent(article), before);
    EXPECT_TRUE(closes(*editor));
}
