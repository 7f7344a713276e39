#include "fy_TestServer.h"

#include "core/fy_Error.h"
#include "db/fy_ServiceBackup.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
/// NAME=value lines of the file the start script writes.
QString envValue(const QByteArray &text, const QByteArray &name)
{
    for (const QByteArray &line : text.split('\n'))
        if (line.startsWith(name + '='))
            return QString::fromUtf8(line.mid(name.size() + 1).trimmed());
    return {};
}
} // namespace

std::optional<TfyTestServer> TfyTestServer::Find(QString *why)
{
    TfyTestServer server;
    server.m_address = qEnvironmentVariable("FY_TEST_SERVER");
    server.m_password = qEnvironmentVariable("FY_TEST_SERVER_PASSWORD");
    if (server.m_address.isEmpty()) {
        QFile env(QStringLiteral(FY_TEST_SERVER_ENV));
        if (!env.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("no Firebird test server: FY_TEST_SERVER is not set and %1 is missing "
                                  "(start one with: bash tools/test_server.sh start)")
                       .arg(env.fileName());
            return std::nullopt;
        }
        const QByteArray text = env.readAll();
        server.m_address = envValue(text, "FY_TEST_SERVER");
        server.m_password = envValue(text, "FY_TEST_SERVER_PASSWORD");
    }
    // Asking the services manager for nothing proves that the server answers and takes the password.
    try {
        TfyConnectionParams params = server.params(QStringLiteral("/"));
        TfyServiceBackup(params).Backup(QString());
    } catch (const TfyError &e) {
        // A refused backup of "/" is an answer; only no answer at all means there is no server.
        const QString text = e.text();
        if (text.contains(QLatin1String("network"), Qt::CaseInsensitive)
            || text.contains(QLatin1String("password"), Qt::CaseInsensitive)) {
            *why = QStringLiteral("the Firebird test server at %1 does not answer: %2")
                       .arg(server.m_address, text);
            return std::nullopt;
        }
    }
    return server;
}

TfyConnectionParams TfyTestServer::params(const QString &file) const
{
    TfyConnectionParams params;
    params.database = m_address + QLatin1Char(':') + file;
    params.password = m_password;
    return params;
}
