#pragma once

#include "db/fy_Connection.h"
#include "db/fy_Script.h"
#include "db/fy_Transaction.h"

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

/// A copy of source in dir with the script run on it and committed; the attachment has ended when
/// the path comes back, so that another process may open the file.
inline QString FillBenchCopy(const QTemporaryDir &dir, const QString &source, const QString &script)
{
    const QString path = CopyBenchDatabase(dir, source);
    TfyConnectionParams params;
    params.database = path;
    TfyConnection connection(params);
    connection.connect();
    TfyTransaction tr(connection, QStringLiteral("trBench"));
    TfyScript run(connection, tr);
    run.setText(script);
    run.execute();
    tr.commit(); // nothing left to do when the script ended with its own COMMIT
    return path;
}
