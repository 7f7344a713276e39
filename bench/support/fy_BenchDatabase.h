#pragma once

#include "db/fy_Connection.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

/// A writable copy of the database file source as BENCH.FDB in dir, for one benchmark run.
inline QString CopyBenchDatabase(const QTemporaryDir &dir, const QString &source)
{
    const QString path = dir.filePath(QStringLiteral("BENCH.FDB"));
    if (!dir.isValid() || !QFile::copy(source, path))
        throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

/// A copy of source in dir, connected.
inline std::unique_ptr<TfyConnection> ConnectBenchCopy(const QTemporaryDir &dir, const QString &source)
{
    TfyConnectionParams params;
    params.database = CopyBenchDatabase(dir, source);
    auto connection = std::make_unique<TfyConnection>(params);
    connection->connect();
    return connection;
}
