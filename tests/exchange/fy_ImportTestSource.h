#pragma once

// What the import tests share: the builder's database copied as a source, a fresh target with its
// data pump, and rows read back in a form that compares whole tables.

#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "db/fy_Transaction.h"
#include "exchange/dm_DataPump.h"
#include "fy_TestDatabase.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

/// The rows the query gives, each as its fields joined by "|" (a null as "<null>"), sorted: two
/// tables compare equal whatever order the engine read them in.
inline QStringList SortedRows(TfyConnection &connection, const QString &sql)
{
    TfyTransaction t(connection);
    TfyQuery q(connection, t);
    q.setSql(sql);
    QStringList list;
    for (q.open(); !q.eof(); q.next()) {
        QStringList fields;
        for (int i = 0; i < q.fieldCount(); ++i)
            fields << (q.field(i).isNull() ? QStringLiteral("<null>") : q.field(i).toString());
        list << fields.join(QLatin1Char('|'));
    }
    list.sort();
    return list;
}

inline QStringList SortedRowsIn(const QString &path, const QString &sql)
{
    TfyConnectionParams p;
    p.database = path;
    TfyConnection connection(p);
    connection.connect();
    return SortedRows(connection, sql);
}

/// A writable copy of the builder's database (without the demonstration) named name in folder;
/// empty when it cannot be made.
inline QString CopyBuilderDatabase(const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    if (!QFile::copy(QStringLiteral(FY_DB_SHIPPED), path))
        return {};
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

/// A fresh target from the template for each test, connected, with the data pump that imports
/// into it; they go in reverse order, the file last.
class ImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        connection = std::make_unique<TfyConnection>(target.params());
        connection->connect();
        pump = std::make_unique<TdmDataPump>(*connection);
    }

    TfyTestDatabase target;
    std::unique_ptr<TfyConnection> connection;
    std::unique_ptr<TdmDataPump> pump;
};
