// A small update service for trying database updates on this machine: it answers Finnory's
// requests from a folder, on 127.0.0.1 only.
//
//   fy_updateservice FOLDER [PORT]     PORT 0 or none: any free port
//
// It prints "Listening on http://127.0.0.1:PORT/" once it is ready and then one line per request.
// What it answers:
//   /dbupdate?step=1&from=F&to=T       the file FOLDER/update-F-T.sql, or the error code "1" when
//                                      there is none; "2" for a request it cannot read
//   the same address + ".sig"          FOLDER/update-F-T.sql.sig (made with fy_signscript)
//   /NAME.xml                          the file FOLDER/NAME.xml (version.xml, for the version check)
// Everything else gets 404, whatever else lies in the folder: a private key left there by mistake
// is never handed out. Every answer carries its Content-Length and closes the connection.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>

namespace {
constexpr qsizetype kMaxRequestBytes = 16 * 1024;

void print(FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
    std::fflush(to);
}

struct Answer
{
    int status = 404;
    QByteArray body;
    QByteArray contentType = "text/plain; charset=utf-8";
};

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 405:
        return "Method Not Allowed";
    default:
        return "Not Found";
    }
}

Answer fileAnswer(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    Answer answer{200, file.readAll()};
    if (path.endsWith(QLatin1String(".xml")))
        answer.contentType = "application/xml";
    return answer;
}

Answer scriptAnswer(const QDir &folder, QString query)
{
    const bool signature = query.endsWith(QLatin1String(".sig"));
    if (signature)
        query.chop(4);
    const QUrlQuery items(query);
    static const QRegularExpression version(QStringLiteral(R"(^\d{1,4}\.\d{1,4}$)"));
    const QString from = items.queryItemValue(QStringLiteral("from"));
    const QString to = items.queryItemValue(QStringLiteral("to"));
    if (items.queryItemValue(QStringLiteral("step")) != QLatin1String("1") || !version.match(from).hasMatch()
        || !version.match(to).hasMatch())
        return signature ? Answer{} : Answer{200, "2"};
    const QString script = folder.filePath(QStringLiteral("update-%1-%2.sql").arg(from, to));
    if (signature)
        return fileAnswer(script + QStringLiteral(".sig"));
    if (!QFileInfo(script).isFile())
        return {200, "1"};
    return fileAnswer(script);
}

Answer answerFor(const QDir &folder, const QByteArray &method, const QByteArray &target)
{
    if (method != "GET")
        return {405, {}};
    const QUrl url = QUrl::fromEncoded(QByteArray("http://127.0.0.1") + target, QUrl::StrictMode);
    if (!url.isValid())
        return {400, {}};
    if (url.path() == QLatin1String("/dbupdate"))
        return scriptAnswer(folder, url.query(QUrl::FullyDecoded));
    // One plain file name of a version document: nothing outside the folder can be reached.
    static const QRegularExpression name(QStringLiteral(R"(^/([A-Za-z0-9][A-Za-z0-9_-]*\.xml)$)"));
    const QRegularExpressionMatch match = name.match(url.path());
    if (!match.hasMatch() || url.hasQuery())
        return {};
    return fileAnswer(folder.filePath(match.captured(1)));
}

void respond(QTcpSocket *socket, const QDir &folder)
{
    const QByteArray request = socket->property("request").toByteArray();
    const QByteArray requestLine = request.left(request.indexOf("\r\n"));
    const QList<QByteArray> parts = requestLine.split(' ');
    const Answer answer = parts.size() == 3 && parts[2].startsWith("HTTP/1.")
                              ? answerFor(folder, parts[0], parts[1])
                              : Answer{400, {}};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + answer.body);
    socket->disconnectFromHost();
    print(stdout,
          QStringLiteral("%1 -> %2 (%3 bytes)")
              .arg(QString::fromLatin1(requestLine))
              .arg(answer.status)
              .arg(answer.body.size()));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    bool portOk = true;
    const int port = args.size() == 2 ? args[1].toInt(&portOk) : 0;
    if (args.isEmpty() || args.size() > 2 || !portOk || port < 0 || port > 65535
        || !QFileInfo(args[0]).isDir()) {
        print(stderr, QStringLiteral("usage: fy_updateservice FOLDER [PORT]"));
        return 2;
    }
    const QDir folder(args[0]);

    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, quint16(port))) {
        print(stderr,
              QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(server.errorString()));
        return 1;
    }
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, folder] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, folder] {
                if (socket->property("answered").toBool())
                    return;
                const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
                socket->setProperty("request", request);
                if (request.contains("\r\n\r\n")) {
                    socket->setProperty("answered", true);
                    respond(socket, folder);
                } else if (request.size() > kMaxRequestBytes) {
                    socket->abort();
                }
            });
        }
    });
    print(stdout, QStringLiteral("Listening on http://127.0.0.1:%1/").arg(server.serverPort()));
    return QCoreApplication::exec();
}
