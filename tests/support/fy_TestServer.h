#pragma once

#include "db/fy_Connection.h"

#include <QString>

#include <optional>

/// The Firebird server that tools/test_server.sh starts for the tests on 127.0.0.1. Address and
/// password come from FY_TEST_SERVER and FY_TEST_SERVER_PASSWORD, or from the server.env the
/// script writes into the build folder; no password is written into a test.
class TfyTestServer
{
public:
    /// The running server, or nothing with the reason in why.
    static std::optional<TfyTestServer> Find(QString *why);

    /// A local file as the server reaches it: "localhost/3057:/tmp/.../FINNDB2.FDB".
    TfyConnectionParams params(const QString &file) const;
    const QString &address() const { return m_address; }

private:
    QString m_address;
    QString m_password;
};

/// Skips the running test with the reason when the test server is not there.
#define FY_REQUIRE_TEST_SERVER(server)                                                                       \
    QString whyNoServer_;                                                                                    \
    const std::optional<TfyTestServer> server = TfyTestServer::Find(&whyNoServer_);                          \
    if (!server)                                                                                             \
    GTEST_SKIP() << whyNoServer_.toStdString()
