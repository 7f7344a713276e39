#pragma once

// Shared by the update tests: an HTTP server on 127.0.0.1 whose answers a test chooses, program
// texts that name their number, a message recorder, and a database of the older version 1.9.

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "db/dm_FinnDB.h"
#include "db/fy_GlobalVars.h"
#include "db/fy_Query.h"
#include "fy_TestDatabase.h"
#include "settings/fy_Config.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_TextFormat.h"
#include "update/dm_Update.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

/// What the test server sends for one request target.
struct TfyTestAnswer
{
    QByteArray body;
    int status = 200;
    /// The Content-Length sent; -1: the body's true length.
    qint64 announced = -1;
    /// Sends half the body, then closes the connection.
    bool breakOff = false;
    /// Never answers.
    bool hang = false;
};

/// An HTTP/1.1 server on 127.0.0.1 with answers by request target ("/dbupdate?step=1&..."); other
/// targets get 404. Every answer closes its connection.
class TfyTestHttpServer
{
public:
    TfyTestHttpServer()
    {
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            throw std::runtime_error("test server cannot listen");
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    quint16 port() const { return m_server.serverPort(); }

    std::map<QByteArray, TfyTestAnswer> answers;
    std::vector<QByteArray> requests;

private:
    void serve(QTcpSocket *socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0 || socket->property("answered").toBool())
                return;
            socket->setProperty("answered", true);
            const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QByteArray target = line.size() > 1 ? line[1] : QByteArray();
            requests.push_back(target);
            const auto found = answers.find(target);
            const TfyTestAnswer answer = found != answers.end() ? found->second : TfyTestAnswer{"", 404};
            if (answer.hang)
                return;
            const qint64 length = answer.announced >= 0 ? answer.announced : answer.body.size();
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\nContent-Length: "
                               + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
            reply += answer.breakOff ? answer.body.left(answer.body.size() / 2) : answer.body;
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
};

/// Program texts that show their number ("T212", "T206:3"), except the addresses a test sets,
/// which are formatted for real.
class TfyTestTexts
{
public:
    explicit TfyTestTexts(QHash<int, QString> addresses = {})
        : m_addresses(std::move(addresses))
    {
        RegisterProgramTextProviders(
            [this](int number) {
                return m_addresses.value(number, QStringLiteral("T%1").arg(number));
            },
            [this](int number, const QVariantList &args) {
                if (m_addresses.contains(number))
                    return FormatText(m_addresses.value(number), args);
                QStringList parts;
                for (const QVariant &arg : args)
                    parts << arg.toString();
                return QStringLiteral("T%1").arg(number)
                       + (parts.isEmpty() ? QString() : QLatin1Char(':') + parts.join(QLatin1Char(',')));
            });
    }
    ~TfyTestTexts() { UnregisterProgramTextProviders(); }

    QHash<int, QString> &addresses() { return m_addresses; }

private:
    QHash<int, QString> m_addresses;
};

/// Answers every message with a fixed result and keeps what was shown.
class TfyTestMessages
{
public:
    explicit TfyTestMessages(int answer = mrOk)
    {
        m_previous = SetProgramMessageHandler(
            [this, answer](const QString &text, TMsgDlgType kind, TfyMsgDlgButtons, TfyMsgDlgBtn, int) {
                texts << text;
                kinds.push_back(kind);
                return answer;
            });
    }
    ~TfyTestMessages() { SetProgramMessageHandler(m_previous); }

    QStringList texts;
    std::vector<TMsgDlgType> kinds;

private:
    TfyMessageHandler m_previous;
};

/// Start-up's ground for windows and settings: the language value exists (translations stay off
/// at -1) and the settings list is loaded, so that settings can be written.
inline void PrepareUpdateTestProcess()
{
    if (!GlobalVarNames().NameExists(GUILANG_ID))
        GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
    if (!Config().Loaded()) {
        Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        Config().LoadSettings(QStringLiteral("2.0"));
    }
}

inline QByteArray ReadWholeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A copy of the template turned into a database of version 1.9, opened the way start-up opens it.
class TfyOldDatabase
{
public:
    TfyOldDatabase()
    {
        {
            TfyConnection connection(file.params());
            connection.connect();
            TfyTransaction tr(connection);
            TfyQuery q(connection, tr);
            q.setSql(QStringLiteral("update finndbinfo set max_version = 1, min_version = 9"));
            q.execute();
            tr.commit();
        }
        finnDB = std::make_unique<TdmFinnDB>(file.params());
        update = std::make_unique<TdmUpdate>(*finnDB);
        finnDB->Connect();
        finnDB->SetSessionVariable(QStringLiteral("InsertMasterData"), QStringLiteral("0"));
    }

    QString backupPath() const { return file.tempFolder() + QStringLiteral("/FINNDB2.BAK"); }

    /// A value from the database file as it is now, through a connection of its own.
    QVariant scalar(const QString &sql, const QString &param = {}) const
    {
        TfyConnection connection(file.params());
        connection.connect();
        TfyTransaction tr(connection);
        TfyQuery q(connection, tr);
        q.setSql(sql);
        if (!param.isNull())
            q.setParam(QStringLiteral("p"), param);
        q.open();
        return q.eof() ? QVariant() : q.field(0);
    }
    QString version() const
    {
        return scalar(QStringLiteral("select max_version || '.' || min_version from finndbinfo")).toString();
    }
    bool hasTable(const QString &name) const
    {
        return scalar(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = :p"),
                      name.toUpper())
                   .toInt()
               == 1;
    }

    TfyTestDatabase file;
    std::unique_ptr<TdmFinnDB> finnDB;
    std::unique_ptr<TdmUpdate> update;
};
