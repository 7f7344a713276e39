#include "fy_UpdateTestSupport.h"

namespace {
class UpdateModuleTest : public ::testing::Test
{
protected:
    TfyOldDatabase old;
};

TEST_F(UpdateModuleTest, ReadsTheVersionFromTheFirstRowOfFinndbinfo)
{
    const TfyDatabaseVersion version = old.update->GetDatabaseVersion();
    EXPECT_EQ(version.versionText(), QStringLiteral("1.9"));
    EXPECT_EQ(version.statusText(), QStringLiteral("1.9 ( Finnory Standard )"));
}

TEST_F(UpdateModuleTest, VersionsCompareAsText)
{
    EXPECT_EQ(CompareDatabaseVersion(QStringLiteral("2.0"), QStringLiteral("2.0")), TfyVersionOrder::Same);
    EXPECT_EQ(CompareDatabaseVersion(QStringLiteral("1.9"), QStringLiteral("2.0")), TfyVersionOrder::Older);
    EXPECT_EQ(CompareDatabaseVersion(QStringLiteral("10.0"), QStringLiteral("2.0")), TfyVersionOrder::Older);
    EXPECT_EQ(CompareDatabaseVersion(QStringLiteral("2.1"), QStringLiteral("2.0")), TfyVersionOrder::Newer);
}

TEST_F(UpdateModuleTest, ScriptRunsWholeOrNotAtAll)
{
    // A syntax error is found before the first statement runs.
    EXPECT_FALSE(old.update->RunUpdateScript({QStringLiteral("update finndbinfo set min_version = 5;"),
                                              QStringLiteral("selec 1 from rdb$database;")}));
    // An error while running takes back everything since the last commit.
    EXPECT_FALSE(
        old.update->RunUpdateScript({QStringLiteral("update finndbinfo set min_version = 6;"),
                                     QStringLiteral("insert into finndbinfo (max_version) values (null);")}));
    EXPECT_FALSE(old.update->trUpdate.active());
    EXPECT_EQ(old.version(), QStringLiteral("1.9"));

    EXPECT_TRUE(old.update->RunUpdateScript(
        {QStringLiteral("update finndbinfo"), QStringLiteral("   set max_version = 2, min_version = 0;")}));
    EXPECT_FALSE(old.update->trUpdate.active());
    EXPECT_EQ(old.version(), QStringLiteral("2.0"));
}

TEST_F(UpdateModuleTest, ReconnectsAfterClosing)
{
    old.update->CloseDatabase();
    EXPECT_FALSE(old.finnDB->dbFinn.connected());
    old.update->ReconnectDatabase();
    EXPECT_EQ(old.finnDB->SessionVariable(QStringLiteral("InsertMasterData")), QStringLiteral("0"));
    EXPECT_EQ(old.update->GetDatabaseVersion().versionText(), QStringLiteral("1.9"));
}
} // namespace

namespace {
TEST(UpdateModuleDamage, AVersionTableThatCannotBeReadSaysTheDatabaseCouldNotBeOpened)
{
    TfyOldDatabase old;
    TfyTestTexts texts; // after the data module, which brings providers of its own
    const qint64 pageSize = old.scalar(QStringLiteral("select mon$page_size from mon$database")).toLongLong();
    const qint64 page =
        old.scalar(QStringLiteral("select p.rdb$page_number from rdb$pages p join rdb$relations r "
                                  "on p.rdb$relation_id = r.rdb$relation_id "
                                  "where r.rdb$relation_name = 'FINNDBINFO' and p.rdb$page_type = 4"))
            .toLongLong();
    old.update->CloseDatabase();
    {
        // The header is whole, the table's pages are gone: the file opens, its first read fails.
        QFile file(old.file.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(page * pageSize));
        ASSERT_EQ(file.write(QByteArray(pageSize, '\0')), pageSize);
    }
    old.update->ReconnectDatabase();
    try {
        old.update->GetDatabaseVersion();
        ADD_FAILURE() << "read";
    } catch (const TfyError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("T839:") + old.file.path() + u','))
            << e.text().toStdString();
        EXPECT_GT(e.text().size(), QStringLiteral("T839:").size() + old.file.path().size() + 1);
    }
}
} // namespace
