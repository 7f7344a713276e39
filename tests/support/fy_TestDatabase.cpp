/*
 * Copies the template database into a temporary folder of its own and gives each test a connection
 * and a named transaction on that copy. TearDown frees transaction, connection and copy in that
 * order, the reverse of SetUp, so nothing outlives what it depends on.
 */
#include "fy_TestDatabase.h"

#include "db/fy_Query.h"
#include "db/fy_Script.h"

#include <QFile>

TfyTestDatabase::TfyTestDatabase()
{
    m_path = m_dir.filePath(QStringLiteral("FINNDB2.FDB"));
    // A failed copy throws, so a test cannot run on a missing or shared file.
    if (!QFile::copy(QStringLiteral(FY_DB_TEMPLATE), m_path))
        throw std::runtime_error("cannot copy the template database " FY_DB_TEMPLATE);
    // The copy may keep the template's read-only permissions; owner read and write lets the engine
    // change it.
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TfyConnectionParams TfyTestDatabase::params() const
{
    TfyConnectionParams p;
    p.database = m_path;
    return p;
}

void DatabaseTest::SetUp()
{
    db = std::make_unique<TfyTestDatabase>();
    connection = std::make_unique<TfyConnection>(db->params());
    connection->connect();
    tr = std::make_unique<TfyTransaction>(*connection, QStringLiteral("trTest"));
}

void DatabaseTest::TearDown()
{
    tr.reset();
    connection.reset();
    db.reset();
}

void DatabaseTest::runScript(const QString &sql)
{
    TfyScript script(*connection, *tr);
    script.setText(sql);
    script.execute();
    // Commits the shared transaction, so script changes are visible to scalar and later tests of
    // the same copy.
    tr->commit();
}

QVariant DatabaseTest::scalar(const QString &sql)
{
    // A transaction separate from tr, opened and freed for this one read.
    TfyTransaction t(*connection);
    TfyQuery q(*connection, t);
    q.setSql(sql);
    q.open();
    // A select without rows gives a null QVariant rather than an error.
    return q.eof() ? QVariant() : q.field(0);
}
