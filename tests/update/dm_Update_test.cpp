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
