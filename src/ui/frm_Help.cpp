/*
 * Runs a single help window that shows HTML pages of a help book loaded from a folder in the
 * current GUI language. ShowTopic creates the window on first use and reloads the book when the
 * folder or language has changed. It then opens the page for a context number and brings the
 * window forward, even beside a modal dialog. The contents and search lists store each page's file
 * name under Qt::UserRole and open it through OpenPage, which also highlights a search term.
 * linkClicked checks every link first: web addresses go to the desktop browser, other schemes are
 * refused, and file links must stay inside the book's folders. Translate reopens the same page in
 * the new language.
 */
#include "frm_Help.h"

#include "core/fy_ProgramMessage.h"
#include "db/fy_GlobalVars.h"
#include "fy_HelpTopics.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTexts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// Program texts of the help window.
constexpr int kTextCaption = 740;
constexpr int kTextContents = 741;
constexpr int kTextSearch = 742;
constexpr int kTextBack = 743;
constexpr int kTextForward = 744;
constexpr int kTextHome = 745;
constexpr int kTextNoHit = 746;
constexpr int kTextMissingPage = 747;
constexpr int kTextMissingFolder = 748;
constexpr int kTextRefusedAddress = 749;
constexpr int kTextHits = 750;
constexpr int kTextSearchHint = 751;

// The QPointer becomes null when the window is destroyed, so the next ShowTopic creates a new one.
QPointer<TfrmHelp> &instance()
{
    static QPointer<TfrmHelp> help;
    return help;
}

int shownLanguage()
{
    const int language = GlobalVarNames().GetIdByName(GUILANG_ID);
    // Any value that IsLanguage rejects falls back to German.
    return IsLanguage(language) ? language : kLanguageGerman;
}

void tell(int number, const QString &argument)
{
    // Every message of the window is an error with only an OK button.
    ShowProgramMessage(FormatProgramText(number, argument), mtError, {mbOK}, NotInList, 0);
}

// The buttons get their caption later, in applyTexts, so it can change with the language.
QToolButton *toolButton(QWidget *parent, const char *name, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}
} // namespace

QVariant TfyHelpBrowser::loadResource(int type, const QUrl &name)
{
    // Pages, style sheets and pictures come from the help folder; nothing is fetched.
    const QUrl url = source().resolved(name);
    // The name is resolved against the current page. Only local files, or names still relative
    // after resolving, are loaded; an http address, for example, gives an empty QVariant and is
    // never fetched.
    if (!url.isLocalFile() && !url.isRelative())
        return {};
    // The unresolved name is passed on, so the browser looks it up through the search paths that
    // SetFolder sets.
    return QTextBrowser::loadResource(type, name);
}

TfrmHelp::TfrmHelp(QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmHelp"))
{
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    btnBack = toolButton(this, "btnBack", QStyle::SP_ArrowBack);
    btnForward = toolButton(this, "btnForward", QStyle::SP_ArrowForward);
    btnHome = toolButton(this, "btnHome", QStyle::SP_DirHomeIcon);
    // Back and forward stay disabled until the browser reports history through backwardAvailable
    // and forwardAvailable.
    btnBack->setEnabled(false);
    btnForward->setEnabled(false);
    bar->addWidget(btnBack);
    bar->addWidget(btnForward);
    bar->addWidget(btnHome);
    bar->addStretch();
    layout->addLayout(bar);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splHelp"));
    splitter->setChildrenCollapsible(false);
    // Contents is tab 0 and search is tab 1; applyTexts, Search and Translate rely on these
    // positions.
    tabNavigation = new QTabWidget(splitter);
    tabNavigation->setObjectName(QStringLiteral("tabNavigation"));
    lstContents = new QListWidget(tabNavigation);
    lstContents->setObjectName(QStringLiteral("lstContents"));
    tabNavigation->addTab(lstContents, QString());

    auto *searchPage = new QWidget(tabNavigation);
    searchPage->setObjectName(QStringLiteral("tsSearch"));
    auto *searchLayout = new QVBoxLayout(searchPage);
    auto *searchLine = new QHBoxLayout;
    edtSearch = new QLineEdit(searchPage);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setClearButtonEnabled(true);
    btnSearch = new QPushButton(searchPage);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    searchLine->addWidget(edtSearch, 1);
    searchLine->addWidget(btnSearch);
    searchLayout->addLayout(searchLine);
    lblResults = new QLabel(searchPage);
    lblResults->setObjectName(QStringLiteral("lblResults"));
    lblResults->setTextFormat(Qt::PlainText);
    lblResults->setWordWrap(true);
    searchLayout->addWidget(lblResults);
    lstResults = new QListWidget(searchPage);
    lstResults->setObjectName(QStringLiteral("lstResults"));
    searchLayout->addWidget(lstResults, 1);
    tabNavigation->addTab(searchPage, QString());

    htmlView = new TfyHelpBrowser(splitter);
    htmlView->setObjectName(QStringLiteral("htmlView"));
    // The browser follows no link itself, so every click reaches linkClicked through anchorClicked
    // and passes its checks.
    htmlView->setOpenLinks(false);
    htmlView->setOpenExternalLinks(false);
    splitter->addWidget(tabNavigation);
    splitter->addWidget(htmlView);
    // Extra width goes to the page, not to the navigation tabs.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 660});
    layout->addWidget(splitter, 1);
    resize(920, 660);

    connect(btnBack, &QToolButton::clicked, htmlView, &QTextBrowser::backward);
    connect(btnForward, &QToolButton::clicked, htmlView, &QTextBrowser::forward);
    connect(btnHome, &QToolButton::clicked, this, [this] {
        OpenPage(QString::fromLatin1(kHelpIndexPage));
    });
    connect(htmlView, &QTextBrowser::backwardAvailable, btnBack, &QWidget::setEnabled);
    connect(htmlView, &QTextBrowser::forwardAvailable, btnForward, &QWidget::setEnabled);
    connect(htmlView, &QTextBrowser::anchorClicked, this, &TfrmHelp::linkClicked);
    connect(htmlView, &QTextBrowser::sourceChanged, this, &TfrmHelp::sourceChanged);
    // A page opens on activation as well as on a single click.
    connect(lstContents, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        openItem(item, {});
    });
    connect(lstContents, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        openItem(item, {});
    });
    // Results pass the last search term, so the opened page shows its hits marked.
    connect(lstResults, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        openItem(item, m_lastTerm);
    });
    connect(lstResults, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        openItem(item, m_lastTerm);
    });
    // Enter in the search box and the button share one handler.
    connect(edtSearch, &QLineEdit::returnPressed, btnSearch, &QPushButton::click);
    connect(btnSearch, &QPushButton::clicked, this, [this] {
        Search(edtSearch->text());
    });
    // Texts are applied once every widget they label exists.
    applyTexts();
}

TfrmHelp *TfrmHelp::Instance()
{
    return instance();
}

TfrmHelp *TfrmHelp::ShowTopic(const QString &folder, int context)
{
    TfrmHelp *help = instance();
    bool reloaded = false;
    // The book is loaded again when there is no window, when the folder differs (QDir compares the
    // cleaned paths), or when the GUI language has changed since the book was read.
    if (!help || QDir(help->Book().folder()) != QDir(folder) || help->Book().language() != shownLanguage()) {
        // A missing folder is reported and nothing is shown; an existing window keeps its old
        // book.
        if (!QFileInfo(folder).isDir()) {
            tell(kTextMissingFolder, QDir::toNativeSeparators(folder));
            return nullptr;
        }
        if (!help) {
            // The window is created only after the folder check, so a bad folder never opens an
            // empty window.
            help = TfyForm::Create<TfrmHelp>();
            instance() = help;
        }
        help->SetFolder(folder);
        reloaded = true;
    }
    // If the context's page cannot be opened, the index page is opened instead. This happens only
    // when the missing page is not the index itself and the book was just loaded or no page is
    // shown yet. Otherwise the page shown before stays.
    const QString page = HelpPageFor(context);
    // A page of the book read before is no stand-in for the missing one.
    if (!help->OpenPage(page) && page != QLatin1String(kHelpIndexPage)
        && (reloaded || help->CurrentPage().isEmpty()))
        help->OpenPage(QString::fromLatin1(kHelpIndexPage));
    // A modal dialog blocks every window that is not its own; help asked for from the dialog must
    // stay usable beside it.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != help) {
        // Asking for the window id creates the native window, so windowHandle() is not null when
        // the transient parent is set.
        help->winId();
        if (help->windowHandle() && modal->windowHandle())
            help->windowHandle()->setTransientParent(modal->windowHandle());
    }
    help->show();
    // show() alone leaves a minimised window minimised.
    if (help->isMinimized())
        help->showNormal();
    help->raise();
    help->activateWindow();
    return help;
}

bool TfrmHelp::SetFolder(const QString &folder)
{
    // On failure, the message names the German language folder, which is also the second search
    // path below. The contents are refilled anyway, so the list matches whatever the book now
    // holds.
    if (!m_book.load(folder, shownLanguage())) {
        tell(kTextMissingFolder,
             QDir::toNativeSeparators(TfyHelpBook::LanguageFolder(folder, kLanguageGerman)));
        fillContents();
        return false;
    }
    // The current language's folder is searched first and the German one second, so a picture or
    // page missing from a translation is found in German.
    htmlView->setSearchPaths({TfyHelpBook::LanguageFolder(m_book.folder(), m_book.language()),
                              TfyHelpBook::LanguageFolder(m_book.folder(), kLanguageGerman)});
    fillContents();
    return true;
}

bool TfrmHelp::OpenPage(const QString &page, const QString &term)
{
    // A page may carry an anchor: "intro.html#setup" gives the file "intro.html" and the anchor
    // "setup".
    const QString file = page.section(QLatin1Char('#'), 0, 0);
    const QString anchor = page.section(QLatin1Char('#'), 1);
    const TfyHelpPage *shown = m_book.page(file);
    // A page the book does not list, or whose file has since gone, is reported; the page shown
    // stays and the result is false.
    if (!shown || !QFileInfo::exists(shown->path)) {
        tell(kTextMissingPage, file);
        return false;
    }
    QUrl url = QUrl::fromLocalFile(shown->path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    // setSource emits sourceChanged, which clears the marks, so markTerm must run after it for the
    // new marks to survive.
    htmlView->setSource(url);
    markTerm(term);
    return true;
}

QString TfrmHelp::CurrentPage() const
{
    const QUrl source = htmlView->source();
    // Only the file name is returned, without folder or anchor, and it is empty before any page
    // has been shown.
    return source.isEmpty() ? QString() : QFileInfo(source.toLocalFile()).fileName();
}

void TfrmHelp::Search(const QString &term)
{
    // The box is rewritten only for a term from elsewhere, not for its own text.
    if (edtSearch->text() != term)
        edtSearch->setText(term);
    // Spaces are trimmed and collapsed, so "  tree   view " searches "tree view"; a term of only
    // spaces clears the results and the label and stops here.
    m_lastTerm = term.simplified();
    lstResults->clear();
    if (m_lastTerm.isEmpty()) {
        lblResults->clear();
        return;
    }
    const auto hits = m_book.search(m_lastTerm);
    for (const TfyHelpPage *p : hits) {
        auto *item = new QListWidgetItem(p->title, lstResults);
        item->setData(Qt::UserRole, p->file);
    }
    lblResults->setText(hits.empty() ? FormatProgramText(kTextNoHit, m_lastTerm)
                                     : FormatProgramText(kTextHits, static_cast<int>(hits.size())));
    // The search tab is shown even when there is no hit, so the message is seen.
    tabNavigation->setCurrentIndex(1);
}

void TfrmHelp::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    applyTexts();
    // There is nothing to reload when no book has been loaded or the language has not changed.
    if (m_book.folder().isEmpty() || m_book.language() == shownLanguage())
        return;
    // The same topic in the other language; the way back would lead into the old one.
    const QUrl source = htmlView->source();
    const QString page = CurrentPage();
    // If the new language cannot be loaded, the old page stays as it was.
    if (!SetFolder(m_book.folder()))
        return;
    // Clearing before and after opening leaves a history of only the reopened page.
    htmlView->clearHistory();
    if (!page.isEmpty()) {
        const QString fragment = source.fragment();
        OpenPage(fragment.isEmpty() ? page : page + QLatin1Char('#') + fragment);
        htmlView->clearHistory();
    }
    if (!m_lastTerm.isEmpty()) {
        // Search switches to its tab, so the tab in use is put back afterwards; the result titles
        // come from the new book.
        const int tab = tabNavigation->currentIndex();
        Search(m_lastTerm);
        tabNavigation->setCurrentIndex(tab);
    }
}

void TfrmHelp::applyTexts()
{
    setWindowTitle(GetProgramText(kTextCaption));
    tabNavigation->setTabText(0, GetProgramText(kTextContents));
    tabNavigation->setTabText(1, GetProgramText(kTextSearch));
    btnSearch->setText(GetProgramText(kTextSearch));
    btnBack->setText(GetProgramText(kTextBack));
    btnForward->setText(GetProgramText(kTextForward));
    btnHome->setText(GetProgramText(kTextHome));
    edtSearch->setPlaceholderText(GetProgramText(kTextSearchHint));
}

void TfrmHelp::fillContents()
{
    const QString current = CurrentPage();
    // Blocking the signals means no list signal fires while the list is emptied and refilled.
    const QSignalBlocker block(lstContents);
    lstContents->clear();
    for (const TfyHelpPage &p : m_book.pages()) {
        auto *item = new QListWidgetItem(p.title, lstContents);
        item->setData(Qt::UserRole, p.file);
        if (p.file == current)
            lstContents->setCurrentItem(item);
    }
}

void TfrmHelp::linkClicked(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // Web addresses always go to the desktop browser, never into the help view.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        QDesktopServices::openUrl(url);
        return;
    }
    // Any other named scheme, such as mailto, is refused; a link without a scheme is a page of the
    // book.
    if (!scheme.isEmpty() && scheme != QLatin1String("file")) {
        tell(kTextRefusedAddress, url.toDisplayString());
        return;
    }
    // Resolving against the current page turns "other.html" into the file beside it.
    const QUrl target = htmlView->source().resolved(url);
    const QFileInfo file(target.toLocalFile());
    // Links lead to pages beside this one; a path out of the help folder is no page of it.
    if (!m_book.holdsFolder(file.absolutePath())) {
        tell(kTextMissingPage, url.toDisplayString());
        return;
    }
    const QString fragment = target.fragment();
    // The page opens by file name, so OpenPage finds it through the book and not through the
    // link's path.
    OpenPage(fragment.isEmpty() ? file.fileName() : file.fileName() + QLatin1Char('#') + fragment);
}

void TfrmHelp::sourceChanged(const QUrl &url)
{
    // Marks are cleared on every page change; OpenPage marks its term again after setSource.
    markTerm({});
    // The first page's signal comes before source() tells it.
    const QString current = QFileInfo(url.toLocalFile()).fileName();
    const QSignalBlocker block(lstContents);
    lstContents->clearSelection();
    // The first entry with the page's file name is selected and scrolled to, while the list's
    // signals are blocked.
    for (int row = 0; row < lstContents->count(); ++row) {
        QListWidgetItem *item = lstContents->item(row);
        if (item->data(Qt::UserRole).toString() == current) {
            lstContents->setCurrentItem(item);
            lstContents->scrollToItem(item);
            break;
        }
    }
}

void TfrmHelp::markTerm(const QString &term)
{
    QList<QTextEdit::ExtraSelection> marks;
    if (!term.isEmpty()) {
        QTextCharFormat look;
        look.setBackground(QColor(0xff, 0xe0, 0x66));
        QTextDocument *doc = htmlView->document();
        // Each search starts at the previous hit's cursor, and the loop ends when find returns a
        // null cursor; without flags, the match ignores case.
        for (QTextCursor hit = doc->find(term); !hit.isNull(); hit = doc->find(term, hit))
            marks.append({hit, look});
        if (!marks.isEmpty()) {
            // A copy of the first hit with its selection cleared lets the view scroll to it
            // without selecting text.
            QTextCursor first = marks.first().cursor;
            first.clearSelection();
            htmlView->setTextCursor(first);
            htmlView->ensureCursorVisible();
        }
    }
    // An empty term leaves the list empty, which removes all marks.
    htmlView->setExtraSelections(marks);
}

void TfrmHelp::openItem(const QListWidgetItem *item, const QString &term)
{
    // A null item is ignored.
    if (item)
        OpenPage(item->data(Qt::UserRole).toString(), term);
}
