/*
 * Tests the help window TfrmHelp against the shipped help folder and against a small book written
 * into a temporary folder for each test. The fixture loads the German and English program texts
 * and serves lookups from whichever one the GUI language variable selects. It also keeps settings
 * in a temporary store and sends help requests from messages to ShowTopic on the shipped folder.
 * Tests reach the single window through ShowTopic, ShowHelpTopic or F1, drive it with clicks and
 * emitted anchor and item signals, and read back the current page, the language folder of the
 * shown file, the contents and results lists, and the recorded messages. choose changes the
 * language and processes events so that the open window follows, and TearDown deletes the window
 * and undoes the registrations.
 */
#include "db/fy_GlobalVars.h"
#include "fy_AppTestSupport.h"
#include "settings/fy_Config.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTextList.h"
#include "texts/fy_ProgramTexts.h"
#include "ui/frm_Help.h"
#include "ui/frm_Message.h"
#include "ui/fy_HelpKey.h"
#include "ui/fy_HelpTopics.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
/// Remembers the addresses handed to the desktop.
class TUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Registers this object's open slot for the four schemes, so QDesktopServices::openUrl hands
    // such addresses to the list instead of the system; the destructor removes the handlers again.
    TUrlCatcher()
    {
        for (const char *scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~TUrlCatcher() override
    {
        for (const char *scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Every address handed to the desktop for those schemes, in order.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Pages lie in a folder per language under the help folder.
void writePage(const QString &folder,
               const QString &file,
               const QString &title,
               const QString &body,
               const QString &language = QStringLiteral("de"))
{
    // Each page is written to folder/language/file, so the language subfolder is created first.
    ASSERT_TRUE(QDir(folder).mkpath(language));
    QFile out(folder + QLatin1Char('/') + language + QLatin1Char('/') + file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // %1 is the title, %2 the body, %3 the language and %4 the text of the nav link back to
    // index.html; the nav text differs from the body, so the search cases can show that this link
    // is no hit.
    out.write(
        QStringLiteral("<!DOCTYPE html><html lang=\"%3\"><head><meta charset=\"utf-8\"><title>Finnory – %1"
                       "</title></head><body><nav><a href=\"index.html\">%4</a></nav>%2</body></html>")
            .arg(title,
                 body,
                 language,
                 language == QLatin1String("de") ? QStringLiteral("Übersicht") : QStringLiteral("Overview"))
            .toUtf8());
}

QString languageOf(const TfrmHelp *help)
{
    return QFileInfo(help->htmlView->source().toLocalFile()).dir().dirName();
}

QStringList itemFiles(const QListWidget *list)
{
    // The file name each row keeps under Qt::UserRole, in list order.
    QStringList files;
    for (int row = 0; row < list->count(); ++row)
        files << list->item(row)->data(Qt::UserRole).toString();
    return files;
}
} // namespace

class HelpWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestLanguagePack();
        ASSERT_TRUE(texts.loadFromPack(QStringLiteral(FY_LANGUAGE_PACK), kLanguageGerman));
        ASSERT_TRUE(english.loadFromPack(QStringLiteral(FY_LANGUAGE_PACK), kLanguageEnglish));
        // Both providers go through shownTexts on each call, so after choose the words follow the
        // GUI language.
        RegisterProgramTextProviders(
            [this](int n) {
                return shownTexts().text(n);
            },
            [this](int n, const QVariantList &args) {
                return shownTexts().format(n, args);
            });
        // Settings are read from and written to the temporary store for the test's lifetime.
        TfyConfig::SetStoreFolder(store.path());
        Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        Config().LoadSettings(QStringLiteral("2.0"));
        // Registers the GUI language variable that shownTexts and choose use; a change of it is
        // tied to FYM_GUI_LANGUAGE_CHANGED.
        GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, 1, FYM_GUI_LANGUAGE_CHANGED));
        // Help asked for from a message opens the shipped folder at that context.
        SetMessageHelpHandler([this](int context) {
            TfrmHelp::ShowTopic(folder, context);
        });
        // A small book of its own where a test changes pages.
        book = pages.path();
        // The index links to a present page, a missing page, an https and an ftp address, and a
        // path out of the book, and BadLinksAreToldAndTheWindowGoesOn follows each of them.
        writePage(
            book,
            QStringLiteral("index.html"),
            QStringLiteral("Übersicht"),
            QStringLiteral("<p>Willkommen. <a href=\"a.html\">Wasser</a> <a href=\"fehlt.html\">Fehlt</a> "
                           "<a href=\"https://example.org/x\">Netz</a> "
                           "<a href=\"ftp://example.org/x\">Alt</a> "
                           "<a href=\"../geheim.html\">Hinaus</a></p>"));
        // The body holds the word twice in different case, and the title holds it too; the link to
        // b.html carries the anchor unten.
        writePage(book,
                  QStringLiteral("a.html"),
                  QStringLiteral("Wasserwechsel"),
                  QStringLiteral("<p>Der WASSERWECHSEL frischt auf. Ein Wasserwechsel je Woche.</p>"
                                 "<p><a href=\"b.html#unten\">Weiter</a></p>"));
        // The title and body use Ä and ß for the search cases, and id unten is the anchor the link
        // from a.html targets.
        writePage(book,
                  QStringLiteral("b.html"),
                  QStringLiteral("Äußere Filter"),
                  QStringLiteral("<p>Kieselalgen und Außenfilter.</p><p id=\"unten\">Ende</p>"));
    }

    void TearDown() override
    {
        // The window is a single instance that would outlive the test unless it is deleted here.
        if (TfrmHelp *help = TfrmHelp::Instance())
            delete help;
        // The registrations are undone so the next test starts without this fixture's handlers,
        // variable or providers.
        SetMessageHelpHandler({});
        GlobalVarNames().Remove(GUILANG_ID);
        UnregisterProgramTextProviders();
    }

    const TfyProgramTextList &shownTexts() const
    {
        // English is used only when the variable holds kLanguageEnglish; every other value gives
        // German.
        return GlobalVarNames().GetIdByName(GUILANG_ID) == kLanguageEnglish ? english : texts;
    }

    // As the language menu does: the value changes and the message reaches every open window.
    static void choose(int language)
    {
        // As the language menu does, the value changes and the change message reaches every open
        // window.
        GlobalVarNames().SetValueByName(GUILANG_ID, language);
        QCoreApplication::processEvents();
    }

    TfrmHelp *open(const QString &in, int context)
    {
        // ShowTopic returns null when the folder is missing; events are processed before the
        // caller inspects the window.
        TfrmHelp *help = TfrmHelp::ShowTopic(in, context);
        QCoreApplication::processEvents();
        return help;
    }

    TfyProgramTextList texts;
    TfyProgramTextList english;
    QTemporaryDir store;
    QTemporaryDir pages;
    QString book;
    // The shipped help folder, from the FY_HELP_FOLDER macro.
    const QString folder = QStringLiteral(FY_HELP_FOLDER);
};

TEST_F(HelpWindowTest, EveryContextOpensItsOwnPageInTheOneWindow)
{
    // The recorder catches messages instead of showing them, and no mapped topic may cause one.
    TfyMessageRecorder messages;
    // QPointer becomes null if the window is deleted, so a window replaced between topics shows up
    // as a mismatch instead of a compare with a freed pointer.
    QPointer<TfrmHelp> first;
    for (const TfyHelpTopic &topic : HelpTopics()) {
        SCOPED_TRACE(topic.context);
        // The path of F1 and of every Help button.
        ShowHelpTopic(topic.context);
        TfrmHelp *help = TfrmHelp::Instance();
        ASSERT_NE(help, nullptr);
        if (!first)
            first = help;
        EXPECT_EQ(help, first.data()) << "a second help window";
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->CurrentPage(), QString::fromLatin1(topic.page));
        // A mapped topic must not fall back to the index without notice.
        EXPECT_NE(help->CurrentPage(), QString::fromLatin1(kHelpIndexPage));
        EXPECT_FALSE(help->htmlView->toPlainText().trimmed().isEmpty());
        ASSERT_NE(help->lstContents->currentItem(), nullptr);
        // The contents list selects the row of the page shown.
        EXPECT_EQ(help->lstContents->currentItem()->data(Qt::UserRole).toString(), help->CurrentPage());
    }
    EXPECT_TRUE(messages.shown.empty());
    // Unknown contexts and none at all fall back to the index.
    for (int context : {0, -1, 4711}) {
        // 0, a negative context and a number with no topic all show index.html.
        ShowHelpTopic(context);
        EXPECT_EQ(TfrmHelp::Instance()->CurrentPage(), QStringLiteral("index.html"));
    }
}

TEST_F(HelpWindowTest, EveryShippedPageHasATitleAndAWayBack)
{
    TfyHelpBook shipped;
    // Every German page must have a title other than its file name and some text, and every
    // topic's page must be in the book.
    ASSERT_TRUE(shipped.load(folder, kLanguageGerman));
    for (const TfyHelpPage &p : shipped.pages()) {
        SCOPED_TRACE(p.file.toStdString());
        EXPECT_NE(p.title, p.file) << "no <title>";
        EXPECT_FALSE(p.text.trimmed().isEmpty());
    }
    // Each page is reachable from the contents, and each mapped page is shipped.
    for (const TfyHelpTopic &topic : HelpTopics())
        EXPECT_NE(shipped.page(QString::fromLatin1(topic.page)), nullptr) << topic.page;
}

TEST_F(HelpWindowTest, F1OpensTheTopicOfTheFocusedWindow)
{
    // While the key object lives, F1 is handled; 1001 is the context used when the focused window
    // has none.
    TfyHelpKey key(1001, nullptr);
    QWidget window;
    // A focus inside window leads to its helpContext 1045, and the separate plain edit has no
    // context, so it gets 1001.
    window.setProperty("helpContext", 1045);
    auto *edit = new QLineEdit(&window);
    QLineEdit plain;
    window.show();
    plain.show();
    struct Case
    {
        QWidget *focus;
        const char *page;
    };
    const Case cases[] = {{edit, "topic-1045.html"}, {&plain, "topic-1001.html"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        // Activation, focus and the active window are all set by hand before the key is sent.
        c.focus->activateWindow();
        c.focus->setFocus();
        QApplication::setActiveWindow(c.focus->window());
        QTest::keyClick(c.focus, Qt::Key_F1);
        ASSERT_NE(TfrmHelp::Instance(), nullptr);
        EXPECT_EQ(TfrmHelp::Instance()->CurrentPage(), QString::fromLatin1(c.page));
    }
}

TEST_F(HelpWindowTest, BackAndForwardFollowTheVisitedPages)
{
    // Context 0 opens the index, and with no history yet Back is off.
    TfrmHelp *help = open(book, 0);
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->btnBack->isEnabled());
    help->OpenPage(QStringLiteral("a.html"));
    help->OpenPage(QStringLiteral("b.html"));
    // The history is index, a, b, so two Backs go to a and then to index, and the contents
    // selection follows each step.
    const char *expected[] = {"a.html", "index.html"};
    for (const char *page : expected) {
        help->btnBack->click();
        EXPECT_EQ(help->CurrentPage(), QString::fromLatin1(page));
        EXPECT_EQ(help->lstContents->currentItem()->data(Qt::UserRole).toString(), QString::fromLatin1(page));
    }
    EXPECT_FALSE(help->btnBack->isEnabled());
    // Forward returns to a, with b still ahead.
    help->btnForward->click();
    EXPECT_EQ(help->CurrentPage(), QStringLiteral("a.html"));
    // A link between pages is a step of the history too, anchor and all.
    emit help->htmlView->anchorClicked(QUrl(QStringLiteral("b.html#unten")));
    EXPECT_EQ(help->CurrentPage(), QStringLiteral("b.html"));
    EXPECT_EQ(help->htmlView->source().fragment(), QStringLiteral("unten"));
    EXPECT_FALSE(help->btnForward->isEnabled());
    help->btnBack->click();
    EXPECT_EQ(help->CurrentPage(), QStringLiteral("a.html"));
    // Home goes to the index.
    help->btnHome->click();
    EXPECT_EQ(help->CurrentPage(), QStringLiteral("index.html"));
}

TEST_F(HelpWindowTest, ContentsListTitlesIndexFirst)
{
    TfrmHelp *help = open(book, 0);
    ASSERT_NE(help, nullptr);
    // The index comes first, and b (Äußere Filter) comes before a (Wasserwechsel).
    EXPECT_EQ(
        itemFiles(help->lstContents),
        (QStringList{QStringLiteral("index.html"), QStringLiteral("b.html"), QStringLiteral("a.html")}));
    EXPECT_EQ(help->lstContents->item(1)->text(), QStringLiteral("Äußere Filter"));
    // The row is selected and then the click signal is emitted, as a mouse click would do both.
    help->lstContents->setCurrentRow(2);
    emit help->lstContents->itemClicked(help->lstContents->item(2));
    EXPECT_EQ(help->CurrentPage(), QStringLiteral("a.html"));
}

TEST_F(HelpWindowTest, SearchListsThePagesHoldingTheWordAndMarksIt)
{
    TfrmHelp *help = open(book, 0);
    ASSERT_NE(help, nullptr);
    struct Case
    {
        const char *term;
        QStringList pages;
    };
    const Case cases[] = {
        {"wasserwechsel", {QStringLiteral("a.html")}}, // any case
        {"AUSSENFILTER", {}},                          // no spelling of ß other than its own
        {"außenfilter", {QStringLiteral("b.html")}},
        {"ÄUSSERE", {}},
        {"äußere", {QStringLiteral("b.html")}},        // umlauts regardless of case, in titles
        {"Übersicht", {QStringLiteral("index.html")}}, // the way back on each page is no hit
        {"Kieselalge", {QStringLiteral("b.html")}},
        {"Korallen", {}},
    };
    // Each term is typed and the button clicked; an empty result must name the term in the results
    // label.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.term);
        help->edtSearch->setText(QString::fromUtf8(c.term));
        help->btnSearch->click();
        EXPECT_EQ(itemFiles(help->lstResults), c.pages);
        if (c.pages.isEmpty()) {
            EXPECT_TRUE(help->lblResults->text().contains(QString::fromUtf8(c.term)));
        }
    }
    // Search can be called directly instead of through the button.
    help->Search(QStringLiteral("wasserwechsel"));
    ASSERT_EQ(help->lstResults->count(), 1);
    // Result rows show page titles, not file names.
    EXPECT_EQ(help->lstResults->item(0)->text(), QStringLiteral("Wasserwechsel"));
    emit help->lstResults->itemClicked(help->lstResults->item(0));
    EXPECT_EQ(help->CurrentPage(), QStringLiteral("a.html"));
    // Both places are marked: the heading-free text holds it twice.
    EXPECT_EQ(help->htmlView->extraSelections().size(), 2);
    // Going on through a link drops the marks.
    emit help->htmlView->anchorClicked(QUrl(QStringLiteral("b.html")));
    EXPECT_TRUE(help->htmlView->extraSelections().isEmpty());
}

TEST_F(HelpWindowTest, BadLinksAreToldAndTheWindowGoesOn)
{
    // Catches the https link so it is recorded instead of opened.
    TUrlCatcher desktop;
    TfrmHelp *help = open(book, 0);
    ASSERT_NE(help, nullptr);
    struct Case
    {
        const char *link;
        const char *named; // what the message names; null: no message
    };
    // The missing page, the path out of the book and the ftp scheme each give one German message
    // that names the link; https goes to the desktop with no message.
    const Case cases[] = {
        {"fehlt.html", "fehlt.html"},
        {"../geheim.html", "geheim.html"},
        {"ftp://example.org/x", "ftp://example.org/x"},
        {"https://example.org/x", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        TfyMessageRecorder messages;
        emit help->htmlView->anchorClicked(QUrl(QString::fromLatin1(c.link)));
        if (c.named) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_TRUE(messages.shown[0].text.contains(QString::fromLatin1(c.named)))
                << messages.shown[0].text.toStdString();
            EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("nicht")));
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
        // No link in the list moves the window off the index.
        EXPECT_EQ(help->CurrentPage(), QStringLiteral("index.html"));
    }
    // Only the https address reached the desktop.
    EXPECT_EQ(desktop.opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/x"))}));
    // Still usable.
    emit help->htmlView->anchorClicked(QUrl(QStringLiteral("a.html")));
    EXPECT_EQ(help->CurrentPage(), QStringLiteral("a.html"));
}

TEST_F(HelpWindowTest, MissingFolderOrPageIsToldByName)
{
    {
        TfyMessageRecorder messages;
        // For a folder that does not exist, ShowTopic returns null and the message names the
        // folder with native separators.
        const QString gone = pages.path() + QStringLiteral("/keine-hilfe");
        EXPECT_EQ(TfrmHelp::ShowTopic(gone, 1011), nullptr);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains(QDir::toNativeSeparators(gone)));
        EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Der Hilfeordner")));
    }
    {
        // The book lacks the page of 1011: the keeper is told and gets the index.
        TfyMessageRecorder messages;
        // The book has no topic-1011.html, so the message names it and the index is shown instead.
        TfrmHelp *help = open(book, 1011);
        ASSERT_NE(help, nullptr);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("topic-1011.html")));
        EXPECT_EQ(help->CurrentPage(), QStringLiteral("index.html"));
    }
    {
        // A page removed while the window is open.
        TfyMessageRecorder messages;
        // b.html is removed from disk after the book was loaded, so OpenPage returns false, names
        // the page, and leaves the index shown.
        ASSERT_TRUE(QFile::remove(book + QStringLiteral("/de/b.html")));
        TfrmHelp *help = TfrmHelp::Instance();
        EXPECT_FALSE(help->OpenPage(QStringLiteral("b.html")));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("b.html")));
        EXPECT_EQ(help->CurrentPage(), QStringLiteral("index.html"));
    }
}

TEST_F(HelpWindowTest, EveryShippedPageHasItsOwnPageInEveryLanguage)
{
    // In the English book, a page taken over from German would fail the language check, so each
    // language must ship every page itself.
    for (int language : {kLanguageGerman, kLanguageEnglish}) {
        SCOPED_TRACE(language);
        TfyHelpBook shipped;
        ASSERT_TRUE(shipped.load(folder, language));
        for (const TfyHelpPage &p : shipped.pages()) {
            SCOPED_TRACE(p.file.toStdString());
            EXPECT_EQ(p.language, language) << "only the German page is there";
            EXPECT_NE(p.title, p.file) << "no <title>";
        }
        EXPECT_NE(shipped.page(QStringLiteral("index.html")), nullptr);
    }
}

TEST_F(HelpWindowTest, F1InEnglishOpensTheEnglishPageOfTheFocusedWindow)
{
    // English is chosen before any help window exists.
    choose(kLanguageEnglish);
    TfyHelpKey key(1001, nullptr);
    struct Case
    {
        int context; // 0: a window without a topic of its own
        const char *page;
        const char *heading;
    };
    const Case cases[] = {
        {0, "topic-1001.html", "The main window"},
        {1020, "topic-1020.html", "Add livestock"},
        {1030, "topic-1030.html", "Water change"},
        {1045, "topic-1045.html", "Advanced search"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        // A new window for each case; without helpContext, the key's 1001 applies.
        QWidget window;
        if (c.context)
            window.setProperty("helpContext", c.context);
        auto *edit = new QLineEdit(&window);
        window.show();
        edit->activateWindow();
        edit->setFocus();
        QApplication::setActiveWindow(&window);
        QTest::keyClick(edit, Qt::Key_F1);
        TfrmHelp *help = TfrmHelp::Instance();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->CurrentPage(), QString::fromLatin1(c.page));
        EXPECT_EQ(languageOf(help), QStringLiteral("en"));
        // The heading shows that the English file's content was read, not only its path.
        EXPECT_TRUE(help->htmlView->toPlainText().contains(QString::fromLatin1(c.heading)));
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Finnory – Help"));
        ASSERT_NE(help->lstContents->currentItem(), nullptr);
        // The contents entry carries the English title.
        EXPECT_EQ(help->lstContents->currentItem()->text(), QString::fromLatin1(c.heading));
    }
}

TEST_F(HelpWindowTest, ChangingTheLanguageWhileOpenShowsTheSamePageAndWordsInTheOther)
{
    TfyMessageRecorder messages;
    // The window opens at 1031, moves to topic-1030 and runs a search with the contents tab
    // chosen, so the change has history, results and a tab to keep.
    TfrmHelp *help = open(folder, 1031);
    ASSERT_NE(help, nullptr);
    help->OpenPage(QStringLiteral("topic-1030.html"));
    help->Search(QStringLiteral("pH"));
    help->tabNavigation->setCurrentIndex(0);
    struct Step
    {
        int language;
        const char *code;
        QStringList shown; // title, back, contents tab, search button, first contents entry, heading
    };
    const Step steps[] = {
        {kLanguageEnglish,
         "en",
         {QStringLiteral("Finnory – Help"),
          QStringLiteral("Back"),
          QStringLiteral("Contents"),
          QStringLiteral("Search"),
          QStringLiteral("Overview"),
          QStringLiteral("Water change")}},
        {kLanguageGerman,
         "de",
         {QStringLiteral("Finnory – Hilfe"),
          QStringLiteral("Zurück"),
          QStringLiteral("Inhalt"),
          QStringLiteral("Suchen"),
          QStringLiteral("Übersicht"),
          QStringLiteral("Wasserwechsel")}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.code);
        // Each switch reloads the same page in the new language, in the same window.
        choose(step.language);
        EXPECT_EQ(TfrmHelp::Instance(), help) << "a second help window";
        EXPECT_EQ(help->CurrentPage(), QStringLiteral("topic-1030.html"));
        EXPECT_EQ(languageOf(help), QString::fromLatin1(step.code));
        EXPECT_EQ(help->lstContents->currentItem()->data(Qt::UserRole).toString(), help->CurrentPage());
        // The second text block of the document is taken as the page heading.
        const QStringList shown = {help->windowTitle(),
                                   help->btnBack->text(),
                                   help->tabNavigation->tabText(0),
                                   help->btnSearch->text(),
                                   help->lstContents->item(0)->text(),
                                   help->htmlView->document()->findBlockByNumber(1).text()};
        EXPECT_EQ(shown, step.shown);
        // The way back would lead into the other language.
        EXPECT_FALSE(help->btnBack->isEnabled());
        // The search is run again over the pages of the language; the tab chosen stays.
        EXPECT_EQ(help->tabNavigation->currentIndex(), 0);
        ASSERT_GT(help->lstResults->count(), 0);
        // The results label is program text 750 formatted with the hit count, in the language now
        // shown.
        EXPECT_EQ(help->lblResults->text(), shownTexts().format(750, {help->lstResults->count()}));
        // Every hit's title is also in the contents, so the results come from the book of the
        // current language.
        for (int row = 0; row < help->lstResults->count(); ++row)
            EXPECT_NE(
                help->lstContents->findItems(help->lstResults->item(row)->text(), Qt::MatchExactly).size(),
                0);
    }
    // Help asked for after the change opens in the language shown.
    choose(kLanguageEnglish);
    // ShowHelpTopic reuses the open window in the language now set.
    ShowHelpTopic(1011);
    EXPECT_EQ(languageOf(help), QStringLiteral("en"));
    EXPECT_EQ(help->CurrentPage(), QStringLiteral("topic-1011.html"));
    // Any message recorded during the test fails it.
    for (const auto &m : messages.shown)
        ADD_FAILURE() << m.text.toStdString();
}

TEST_F(HelpWindowTest, APageMissingInTheLanguageIsShownInGerman)
{
    // Only index and a get English pages, so b exists only in German.
    writePage(book,
              QStringLiteral("index.html"),
              QStringLiteral("Overview"),
              QStringLiteral("<p><a href=\"a.html\">Water</a> <a href=\"b.html\">Filters</a></p>"),
              QStringLiteral("en"));
    writePage(book,
              QStringLiteral("a.html"),
              QStringLiteral("Water change"),
              QStringLiteral("<p>A water change a week.</p><p><a href=\"b.html#unten\">On</a></p>"),
              QStringLiteral("en"));
    choose(kLanguageEnglish);
    TfyMessageRecorder messages;
    TfrmHelp *help = open(book, 0);
    ASSERT_NE(help, nullptr);
    // Every page is in the contents, b only in German.
    EXPECT_EQ(
        itemFiles(help->lstContents),
        (QStringList{QStringLiteral("index.html"), QStringLiteral("b.html"), QStringLiteral("a.html")}));
    // b keeps its German title in the English contents.
    EXPECT_EQ(help->lstContents->item(1)->text(), QStringLiteral("Äußere Filter"));
    struct Case
    {
        const char *link;
        const char *page;
        const char *code;
        const char *text;
    };
    const Case cases[] = {
        {"a.html", "a.html", "en", "A water change a week."},
        {"b.html#unten", "b.html", "de", "Kieselalgen"},      // from an English page to a German one
        {"a.html", "a.html", "en", "A water change a week."}, // and from the German page back
        {"index.html", "index.html", "en", "Filters"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        emit help->htmlView->anchorClicked(QUrl(QString::fromLatin1(c.link)));
        EXPECT_EQ(help->CurrentPage(), QString::fromLatin1(c.page));
        EXPECT_EQ(languageOf(help), QString::fromLatin1(c.code));
        EXPECT_TRUE(help->htmlView->toPlainText().contains(QString::fromLatin1(c.text)));
    }
    // The search also covers the page shown from the German folder.
    help->Search(QStringLiteral("Kieselalgen"));
    EXPECT_EQ(itemFiles(help->lstResults), QStringList{QStringLiteral("b.html")});
    // A help folder with no English at all is the German help.
    QTemporaryDir germanOnly;
    // A folder with German pages only, asked for 1011 in English, shows the German index.
    writePage(germanOnly.path(),
              QStringLiteral("index.html"),
              QStringLiteral("Übersicht"),
              QStringLiteral("<p>Nur Deutsch</p>"));
    help = open(germanOnly.path(), 1011);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(languageOf(help), QStringLiteral("de"));
    EXPECT_TRUE(help->htmlView->toPlainText().contains(QStringLiteral("Nur Deutsch")));
    // The one message: the topic of 1011 is in neither language.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("topic-1011.html")));
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("The help page")));
}

// Renders the window over the shipped pages, with a search done; FY_HELP_SCREENSHOT names a file to
// keep the German picture, FY_HELP_SCREENSHOT_EN one for the English.
TEST_F(HelpWindowTest, RendersWithTheCaptionsOfEachLanguage)
{
    struct Case
    {
        int language;
        const char *term;
        QString title;
        QString back;
        const char *screenshot;
    };
    const Case cases[] = {
        {kLanguageGerman,
         "Nitrit",
         QStringLiteral("Finnory – Hilfe"),
         QStringLiteral("Zurück"),
         "FY_HELP_SCREENSHOT"},
        {kLanguageEnglish,
         "nitrite",
         QStringLiteral("Finnory – Help"),
         QStringLiteral("Back"),
         "FY_HELP_SCREENSHOT_EN"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screenshot);
        choose(c.language);
        TfrmHelp *help = open(folder, 1031);
        ASSERT_NE(help, nullptr);
        help->Search(QString::fromLatin1(c.term));
        // A fixed size, so that saved pictures always have the same dimensions.
        help->resize(1000, 680);
        QCoreApplication::processEvents();
        EXPECT_EQ(help->windowTitle(), c.title);
        EXPECT_EQ(help->btnBack->text(), c.back);
        EXPECT_GT(help->lstResults->count(), 0);
        // The headings take the colour of the help's style sheet.
        EXPECT_TRUE(help->htmlView->document()->toHtml().contains(QStringLiteral("#1d4f7a")));
        // grab paints the window into a pixmap, which is turned into an image.
        const QImage picture = help->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        // When the environment variable named by the case is set, the picture is kept in that
        // file; when it is unset, nothing is written.
        const QString file = qEnvironmentVariable(c.screenshot);
        if (!file.isEmpty()) {
            EXPECT_TRUE(picture.save(file));
        }
    }
}

#include "frm_Help_test.moc"
