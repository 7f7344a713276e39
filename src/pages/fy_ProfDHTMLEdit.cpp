/*
 * Shows program documents read-only in a Qt WebEngine view whose pages all use one shared
 * off-the-record profile. The profile's interceptor lets through only data: URLs and local files
 * under the folders the views registered. LoadDocument sets the HTML with the file's URL as base.
 * The loadStarted and loadFinished handlers keep the busy flag and emit OnLoadFromFile. Element
 * lookups and edits run small JavaScript snippets in the page, with string arguments spliced in as
 * JSON literals, and answer asynchronously through callbacks. Printing blocks in a local event
 * loop until the engine reports completion or a minute passes.
 */
#include "pages/fy_ProfDHTMLEdit.h"

#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMouseEvent>
#include <QMutex>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace {

/// Runs on the engine's IO thread: only local files inside the allowed folders pass.
class TfyLocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Adds a root in canonical form, so it matches the canonical paths that allowed compares
    // against. A folder that does not exist has an empty canonical path and is ignored. Duplicates
    // are skipped, and roots are never removed. The interceptor is shared, so a folder given to
    // any view opens it to every view's documents.
    void allow(const QString &folder)
    {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        if (canonical.isEmpty())
            return;
        // The mutex guards m_roots because the GUI thread may add to it here while the IO thread
        // reads it in allowed.
        QMutexLocker lock(&m_mutex);
        if (!m_roots.contains(canonical))
            m_roots << canonical;
    }

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        // data: URLs pass without a path check. Every other scheme, http included, is blocked
        // unless it is a local file under a root.
        if (url.scheme() == QLatin1String("data"))
            return;
        if (url.isLocalFile() && allowed(url.toLocalFile()))
            return;
        info.block(true);
    }

private:
    bool allowed(const QString &path)
    {
        // Symbolic links and ".." are resolved first, so neither leads out of the folder.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        // canonicalFilePath is empty for a file that does not exist, so requests for missing files
        // are blocked.
        if (canonical.isEmpty())
            return false;
        QMutexLocker lock(&m_mutex);
        // The added slash keeps a root /a/work from admitting /a/work2/x. Only paths below a root
        // match, not the root itself.
        for (const QString &root : std::as_const(m_roots))
            if (canonical.startsWith(root + QLatin1Char('/')))
                return true;
        return false;
    }

    QMutex m_mutex;
    QStringList m_roots;
};

// Created on the first call and parented to the application, so it outlives every profile that
// uses it. All views share its one list of roots.
TfyLocalOnlyInterceptor *interceptor()
{
    static auto *filter = new TfyLocalOnlyInterceptor(qApp);
    return filter;
}

// Encodes text as a JavaScript string literal by serialising it as a one-element JSON array and
// cutting off the brackets. For example, a"b becomes ["a\"b"] and then "a\"b", quotes included, so
// ids and HTML can be spliced into a script as one argument.
QString jsString(const QString &text)
{
    return QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{text}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

} // namespace

QWebEngineProfile *TfyProfDHTMLEdit::SharedProfile()
{
    // Built once by the lambda. With no storage name, the cache and cookies live only in memory.
    // Local pages may load local files, which the interceptor then restricts to the roots, but may
    // not reach remote URLs.
    static QWebEngineProfile *profile = [] {
        auto *p = new QWebEngineProfile(qApp); // no storage name: off the record
        p->setUrlRequestInterceptor(interceptor());
        p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QWebEngineSettings *s = p->settings();
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        return p;
    }();
    return profile;
}

TfyProfDHTMLEdit::TfyProfDHTMLEdit(const QString &rootFolder, QWidget *parent)
    : QWebEngineView(parent)
{
    // The root is registered before the page exists, so the first load's requests already pass the
    // interceptor.
    interceptor()->allow(rootFolder);
    setPage(new QWebEnginePage(SharedProfile(), this));
    setContextMenuPolicy(Qt::NoContextMenu);
    // F5 would reload the document; the page is the program's, not the engine's.
    auto *swallow = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // No slot is connected; claiming F5 for the view and its children is enough to keep the key
    // from the engine.
    swallow->setContext(Qt::WidgetWithChildrenShortcut);
    // LoadDocument also sets m_busy, so Busy is already true between that call and the engine's
    // own loadStarted.
    connect(page(), &QWebEnginePage::loadStarted, this, [this] {
        m_busy = true;
    });
    connect(page(), &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_busy = false;
        emit OnLoadFromFile(this, ok);
    });
    // Watches the view itself for ChildAdded; see eventFilter.
    installEventFilter(this);
}

TfyProfDHTMLEdit::~TfyProfDHTMLEdit() = default;

bool TfyProfDHTMLEdit::eventFilter(QObject *watched, QEvent *event)
{
    // The engine draws into a child that it creates itself: watch its mouse releases too.
    if (watched == this && event->type() == QEvent::ChildAdded) {
        // Each widget child, such as the engine's render widget, gets this filter. Its left-button
        // releases are reported with a position in that child's coordinates. Events are always
        // handed on to the base filter, so none is consumed.
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
            child->installEventFilter(this);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            emit LeftButtonReleased(mouse->position().toPoint());
    }
    return QWebEngineView::eventFilter(watched, event);
}

void TfyProfDHTMLEdit::LoadDocument(const QString &fileName, const QString &html)
{
    // The base URL is the file's local URL, so relative links resolve against the file's folder
    // and then pass the interceptor.
    m_fileName = fileName;
    m_busy = true;
    setHtml(html, QUrl::fromLocalFile(fileName));
}

void TfyProfDHTMLEdit::FindElementById(const QString &name, std::function<void(const QVariantMap &)> done)
{
    // Document order over all elements, as the first match by an exact id.
    const QString script =
        QStringLiteral("(function(n){var all=document.getElementsByTagName('*');"
                       "for(var i=0;i<all.length;i++){if(all[i].getAttribute('id')===n)"
                       "return {tag:all[i].tagName,id:n,innerHTML:all[i].innerHTML};}return null;})(%1)")
            .arg(jsString(name));
    // The callback runs later, once the script has returned. A null result becomes an empty map.
    page()->runJavaScript(script, [done = std::move(done)](const QVariant &result) {
        done(result.toMap());
    });
}

void TfyProfDHTMLEdit::ImageElementAt(const QPoint &point, std::function<void(const QVariantMap &)> done)
{
    // The point is passed to elementFromPoint as given. The map holds tag plus every attribute by
    // its own name, such as src or alt.
    const QString script =
        QStringLiteral("(function(x,y){var e=document.elementFromPoint(x,y);"
                       "if(!e||e.tagName!=='IMG')return null;var r={tag:e.tagName};"
                       "for(var i=0;i<e.attributes.length;i++)r[e.attributes[i].name]=e.attributes[i].value;"
                       "return r;})(%1,%2)")
            .arg(point.x())
            .arg(point.y());
    page()->runJavaScript(script, [done = std::move(done)](const QVariant &result) {
        done(result.toMap());
    });
}

void TfyProfDHTMLEdit::SetElementHtml(const QString &id, const QString &html)
{
    page()->runJavaScript(
        QStringLiteral("(function(n,h){var e=document.getElementById(n);if(e)e.innerHTML=h;})(%1,%2)")
            .arg(jsString(id), jsString(html)));
}

void TfyProfDHTMLEdit::SetElementDisplay(const QString &id, bool hidden)
{
    // An empty display value clears the inline style, so the element falls back to its style
    // sheet's value rather than being forced visible.
    page()->runJavaScript(
        QStringLiteral("(function(n,d){var e=document.getElementById(n);if(e)e.style.display=d;})(%1,%2)")
            .arg(jsString(id), jsString(hidden ? QStringLiteral("none") : QString())));
}

bool TfyProfDHTMLEdit::PrintDocument()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // A cancelled dialog returns false without printing.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintTo(printer);
}

bool TfyProfDHTMLEdit::PrintTo(QPrinter &printer)
{
    // The engine prints without header and footer; the wait keeps the printer alive until it is done.
    bool result = false;
    QEventLoop loop;
    // Connected before print starts, so an early printFinished is not missed. The lambda captures
    // locals by reference, which is why it is disconnected before they go out of scope.
    auto finished = connect(this, &QWebEngineView::printFinished, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    print(&printer);
    // After 60 seconds the loop quits anyway and result stays false, even if the engine has not
    // finished.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(finished);
    return result;
}
