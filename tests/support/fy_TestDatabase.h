#pragma once

#include "db/fy_Connection.h"
#include "db/fy_Transaction.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

/// A copy of the database built from database/*.sql, in a temporary folder of its own, so that
/// every test commits for real and starts from the same data.
class TfyTestDatabase
{
public:
    TfyTestDatabase();

    const QString &path() const { return m_path; }
    TfyConnectionParams params() const;
    QString tempFolder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

/// A test with its own database copy, connected, and a transaction on it.
class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs a script (";" terminators, SET TERM allowed) and commits.
    void runScript(const QString &sql);
    /// The first column of the first row of a select, in a fresh transaction.
    QVariant scalar(const QString &sql);

    std::unique_ptr<TfyTestDatabase> db;
    std::unique_ptr<TfyConnection> connection;
    std::unique_ptr<TfyTransaction> tr;
};
