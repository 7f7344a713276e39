#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkReply;

/// Whether an address may be fetched or opened: http or https with a host, nothing else.
bool IsWebAddress(const QUrl &url);
/// The address of a program text as a URL when it is a web address; an invalid URL otherwise.
QUrl WebAddressFromText(const QString &text);

/// HTTP GET on the main thread: the caller waits in a local event loop, so windows keep painting
/// and a Cancel button can still call abort(). No read time-out; the keeper decides when to give up.
class TfyHttpClient : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        /// The answer counts only when its Content-Length header equals the bytes received.
        bool requireContentLength = true;
        /// Larger answers are broken off; nothing the service sends may fill the memory.
        qint64 maxBytes = 16 * 1024 * 1024;
    };

    explicit TfyHttpClient(QObject *parent = nullptr);
    ~TfyHttpClient() override;

    /// The body of a 2xx answer; nothing for an address that is not http or https, a refused
    /// connection, an error status, a transfer broken off or aborted, a body above maxBytes, and a
    /// body whose length differs from the one announced.
    std::optional<QByteArray> get(const QUrl &url, const Options &options);
    std::optional<QByteArray> get(const QUrl &url) { return get(url, Options()); }

    /// Ends the running transfer; get() then gives nothing and aborted() is true.
    void abort();
    bool aborted() const { return m_aborted; }
    bool busy() const { return !m_reply.isNull(); }

    /// Bytes received and announced (-1 while unknown), as the transfer goes on.
    std::function<void(qint64 received, qint64 total)> onProgress;

private:
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    bool m_aborted = false;
};
