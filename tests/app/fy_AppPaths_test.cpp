/*
 * Checks how app paths are computed for an installed layout and for a build folder, and how
 * EnsureUserDatabase creates the user's database from the template. The fixture builds a fake
 * prefix with usr/bin, a language pack and a template database in a temporary folder. It points
 * XDG_DATA_HOME into that folder before any paths are computed and restores the old value in
 * TearDown. Failures are checked by the prefix of the thrown error's text and by the name it
 * contains.
 */
#include "app/fy_AppPaths.h"
#include "core/fy_Error.h"
#include "fy_NumberedTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
/// An installed program in a temporary prefix, with the user's data home beside it.
class InstalledPathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        previousDataHome = qgetenv("XDG_DATA_HOME");
        // The data home must be set before installed() is called, so the database path lands under
        // the temporary root.
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
        QDir(root.path()).mkpath(QStringLiteral("usr/bin"));
        QDir(root.path()).mkpath(QStringLiteral("usr/share/finnory/Languages"));
        QDir(root.path()).mkpath(QStringLiteral("usr/share/finnory/Database"));
        write(root.filePath(QStringLiteral("usr/share/finnory/Languages/language.pack")), "pack");
        write(templateFile(), "template database");
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", previousDataHome); }

    static void write(const QString &file, const QByteArray &content)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    static QByteArray read(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QString templateFile() const
    {
        return root.filePath(QStringLiteral("usr/share/finnory/Database/FINNDB2.FDB"));
    }
    // Paths are computed from usr/bin; the resources are then expected in usr/share/finnory, as
    // the first test asserts.
    TfyAppPaths installed() const { return ComputeAppPaths(root.filePath(QStringLiteral("usr/bin"))); }

    TfyNumberedTexts texts; // the messages read as numbers with their arguments
    QTemporaryDir root;
    QByteArray previousDataHome;
};
} // namespace

TEST_F(InstalledPathsTest, TheKeepersDatabaseIsACopyOfTheTemplateInTheDataHomeAndIsNeverReplaced)
{
    const TfyAppPaths paths = installed();
    EXPECT_TRUE(paths.installed);
    EXPECT_EQ(paths.resourceFolder,
              QDir::cleanPath(root.filePath(QStringLiteral("usr/share/finnory"))) + '/');
    EXPECT_EQ(paths.languagePack, paths.resourceFolder + QStringLiteral("Languages/language.pack"));
    EXPECT_EQ(paths.databaseFile, root.filePath(QStringLiteral("data/Veltrano/Finnory/FINNDB2.FDB")));

    EnsureUserDatabase(paths);
    // The copy matches the template, is not readable by group or others, and no ".part" file is
    // left behind.
    EXPECT_EQ(read(paths.databaseFile), QByteArray("template database"));
    EXPECT_EQ(QFileInfo(paths.databaseFile).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              0);
    EXPECT_FALSE(QFileInfo::exists(paths.databaseFile + QStringLiteral(".part")));

    write(paths.databaseFile, "the keeper's data");
    write(templateFile(), "a newer template");
    // A second call keeps the existing database even though the template has changed.
    EnsureUserDatabase(paths);
    EXPECT_EQ(read(paths.databaseFile), QByteArray("the keeper's data"));

    // A database chosen on the command line is left alone, copied nowhere.
    QFile::remove(paths.databaseFile);
    // A database given as the second argument is used as it stands, and nothing is copied to the
    // data home.
    const TfyAppPaths chosen =
        ComputeAppPaths(root.filePath(QStringLiteral("usr/bin")), QStringLiteral("server:/db.fdb"));
    EnsureUserDatabase(chosen);
    EXPECT_EQ(chosen.databaseFile, QStringLiteral("server:/db.fdb"));
    EXPECT_FALSE(QFileInfo::exists(paths.databaseFile));
}

TEST_F(InstalledPathsTest, AMissingTemplateOrAnUnwritableDataHomeIsNamedAndLeavesNothing)
{
    QFile::remove(templateFile());
    const TfyAppPaths paths = installed();
    try {
        EnsureUserDatabase(paths);
        ADD_FAILURE() << "a missing template passed";
    } catch (const TfyError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("T950:"))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("FINNDB2.FDB"))) << e.text().toStdString();
    }
    // After the failure no database file may exist.
    EXPECT_FALSE(QFileInfo::exists(paths.databaseFile));

    write(templateFile(), "template database");
    // A data home below a plain file cannot be created, whoever runs the test.
    write(root.filePath(QStringLiteral("file")), "x");
    // A data home inside a plain file cannot be created, so the copy fails with T951 and a text
    // naming the data folder.
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("file/data")).toLocal8Bit());
    const TfyAppPaths blocked = installed();
    try {
        EnsureUserDatabase(blocked);
        ADD_FAILURE() << "an unwritable data home passed";
    } catch (const TfyError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("T951:"))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("Veltrano"))) << e.text().toStdString();
    }
}

TEST(AppPaths, RunFromTheBuildTheDatabaseLiesBesideTheProgram)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Languages"));
    QFile pack(folder.filePath(QStringLiteral("Languages/language.pack")));
    ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
    pack.close();
    // With the language pack beside the program, the folder counts as a build: resources are the
    // program folder and the database lies in its Database subfolder.
    const TfyAppPaths paths = ComputeAppPaths(folder.path());
    EXPECT_FALSE(paths.installed);
    EXPECT_EQ(paths.resourceFolder, paths.programFolder);
    EXPECT_EQ(paths.databaseFile, paths.programFolder + QStringLiteral("Database/FINNDB2.FDB"));
    EnsureUserDatabase(paths); // nothing to do in a build
}
