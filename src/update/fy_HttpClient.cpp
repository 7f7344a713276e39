/*
 * Fetches http and https addresses while the caller waits. get() starts one request, runs a local
 * event loop until it finishes, and accepts the body only for a 2xx status, within maxBytes and
 * matching the announced length. m_reply holds the running reply, so abort() from an event handler
 * or the destructor can end it, and busy() refuses a second get() meanwhile.
 */
#include "fy_HttpClient.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>

bool IsWebAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QUrl WebAddressFromText(const QString &text)
{
    // StrictMode makes text with characters not allowed in a URL invalid, instead of accepting it.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return IsWebAddress(url) ? url : QUrl();
}

TfyHttpClient::TfyHttpClient(QObject *parent)
    : QObject(parent)
{
    // Never from https down to http on a redirect.
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

TfyHttpClient::~TfyHttpClient()
{
    abort();
}

std::optional<QByteArray> TfyHttpClient::get(const QUrl &url, const Options &options)
{
    // Reset first, so aborted() describes this call even when the call is refused.
    m_aborted = false;
    if (!IsWebAddress(url) || busy())
        return std::nullopt;
    QNetworkRequest request(url);
    // Compressed answers would be unpacked behind our back, and their length would no longer
    // match the announced one.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = m_manager.get(request);
    m_reply = reply;

    QByteArray body;
    bool tooLarge = false;
    QEventLoop loop;
    // The size is checked as data arrives, so a body with no announced length is still cut off
    // once it passes maxBytes.
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > options.maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        // An announced total above maxBytes aborts before the body comes in. total is -1 while
        // unknown, which never trips this check.
        if (total > options.maxBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
            return;
        }
        if (onProgress)
            onProgress(received, total);
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply may already be finished; waiting then would wait for a finished signal that was
    // already sent.
    if (!reply->isFinished())
        loop.exec();
    // Collects what arrived after the last readyRead.
    body += reply->readAll();

    const bool failed = reply->error() != QNetworkReply::NoError || tooLarge || m_aborted;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    m_reply = nullptr;
    reply->deleteLater();
    if (failed || status < 200 || status > 299)
        return std::nullopt;
    // With a Content-Length, the body must match it: announced 100 with 99 bytes received gives
    // nothing. Without one, requireContentLength decides.
    if (announced.isValid() ? announced.toLongLong() != body.size() : options.requireContentLength)
        return std::nullopt;
    return body;
}

void TfyHttpClient::abort()
{
    if (!m_reply)
        return;
    m_aborted = true;
    m_reply->abort();
}
