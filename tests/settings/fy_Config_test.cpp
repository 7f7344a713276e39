/*
 * Checks TfyConfig, a sorted in-memory list of name and text pairs for one section of an INI
 * store. LoadSettings fills the list from the file, ReadSetting and WriteSetting convert typed
 * values to and from text, and SaveSettings writes the list back. Reads and writes only count
 * after a load, and reading an absent name adds it with its default, so a later save stores that
 * default. Names compare without case, numbers ignore the user locale, and a save keeps whatever
 * the list does not hold. Damaged files are copied aside and repaired, an unreadable file is never
 * written over, and a value marked with KeepStoredValue is never emptied.
 */
#include "fy_SettingsStore.h"
#include "settings/fy_Config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QObject>

namespace {
// Same section name as the properties tests; the file check below looks for it as "[2.0]".
const QString Section = QStringLiteral("2.0");

// Returns the names in list order, so tests can check both the spelling kept and the sorting.
QStringList names(const TfyConfig &config)
{
    QStringList list;
    for (const auto &pair : config.Pairs())
        list << pair.first;
    return list;
}
} // namespace

TEST_F(SettingsTest, NotLoadedReadsEmptyAndLosesWrites)
{
    config.WriteSetting(QStringLiteral("KeyFotoMaxWidth"), 1024);
    // Before LoadSettings every read gives an empty or zero value, never the default: the string
    // read returns empty, the int read 0 and the bool read false.
    EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyFotoMaxWidth"), QStringLiteral("800")), QString());
    EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyFotoMaxWidth"), 800), 0);
    EXPECT_FALSE(config.ReadSetting(QStringLiteral("KeySimpleWater"), true));
    EXPECT_TRUE(config.Pairs().empty());
    // Saving an unloaded list fails and creates no file.
    EXPECT_FALSE(config.SaveSettings(Section));
    EXPECT_FALSE(QFile::exists(config.StoreFileName()));

    config.LoadSettings(Section); // no file yet: an empty section
    EXPECT_TRUE(config.Loaded());
    EXPECT_TRUE(config.Pairs().empty());
    EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyFotoMaxWidth"), 800), 800); // the early write is gone
}

TEST_F(SettingsTest, AbsentNameIsAddedWithItsDefaultAndSaved)
{
    config.LoadSettings(Section);
    // Each read of an absent name adds that name to the list with its default, and that default is
    // what the save then writes.
    EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyFotoMaxWidth"), 800), 800);
    EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyPowerCost"), 13.75), 13.75);
    EXPECT_EQ(config.ReadSetting(QStringLiteral("KeySimpleWater"), true), true);
    EXPECT_EQ(config.ReadSetting(QStringLiteral("C_REG_ColorScheme"), "Blue"), QStringLiteral("Blue"));
    ASSERT_TRUE(config.SaveSettings(Section));

    EXPECT_EQ(stored(QStringLiteral("KeyFotoMaxWidth")), QStringLiteral("800"));
    EXPECT_EQ(stored(QStringLiteral("KeyPowerCost")), QStringLiteral("13.75"));
    // Booleans are stored as TRUE or FALSE, and numbers as plain decimal text.
    EXPECT_EQ(stored(QStringLiteral("KeySimpleWater")), QStringLiteral("TRUE"));
    EXPECT_EQ(stored(QStringLiteral("C_REG_ColorScheme")), QStringLiteral("Blue"));
    // The store may hold the database password: only its owner reads it.
    EXPECT_EQ(QFile::permissions(config.StoreFileName()) & 0x0077, QFileDevice::Permissions());

    // A second list loaded by reload() reads what the save wrote, so the stored 800 wins over its
    // default 640.
    TfyConfig next;
    reload(next);
    EXPECT_EQ(next.ReadSetting(QStringLiteral("KeyFotoMaxWidth"), 640), 800); // stored value beats default
}

TEST_F(SettingsTest, TypedReadsOfStoredText)
{
    struct Case
    {
        const char *text;
        int asInt;
        bool asBool;
    };
    // Integer reads take the whole trimmed text or give 0, never the default. "1.5", "abc", an
    // empty text and "99999999999" all read as 0, while " -3 " gives -3. Boolean reads are true
    // only for "true" in any case, with or without spaces around it; "1" and "yes" read as false.
    const Case cases[] = {
        {"abc", 0, false},
        {"12", 12, false},
        {" -3 ", -3, false},
        {"1.5", 0, false},
        {"99999999999", 0, false},
        {"", 0, false},
        {"true", 0, true},
        {"  TRUE ", 0, true},
        {"True", 0, true},
        {"1", 1, false},
        {"yes", 0, false},
        {"TRUEX", 0, false},
    };
    int n = 0;
    for (const Case &c : cases)
        store(QStringLiteral("Value%1").arg(n++), QString::fromUtf8(c.text));
    config.LoadSettings(Section);
    n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString name = QStringLiteral("Value%1").arg(n++);
        EXPECT_EQ(config.ReadSetting(name, 75), c.asInt); // not the default
        // The default is the opposite of the expected value, so falling back to it cannot pass.
        EXPECT_EQ(config.ReadSetting(name, !c.asBool), c.asBool);
        // String reads return the stored text unchanged, spaces included.
        EXPECT_EQ(config.ReadSetting(name, QStringLiteral("default")), QString::fromUtf8(c.text));
    }

    config.WriteSetting(QStringLiteral("Flag"), false);
    config.WriteSetting(QStringLiteral("Count"), -42);
    // WriteSetting formats a bool as FALSE and an int as plain decimal.
    EXPECT_EQ(config.ReadSetting(QStringLiteral("Flag"), QString()), QStringLiteral("FALSE"));
    EXPECT_EQ(config.ReadSetting(QStringLiteral("Count"), QString()), QStringLiteral("-42"));
}

TEST_F(SettingsTest, NumbersIgnoreTheUserLocale)
{
    const QLocale before;
    // The German default locale uses a comma for decimals, and the reads and writes below must not
    // follow it. The old locale is restored at the end, which every run reaches because only
    // non-fatal checks come between.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case
    {
        const char *text;
        double value;
        bool ok;
    };
    // Either a point or a single comma is accepted as the decimal mark. Texts with more than one
    // separator, "inf", letters or nothing fail with ok false and give 0 rather than the default
    // 7.5.
    const Case cases[] = {
        {"13.75", 13.75, true},
        {"13,75", 13.75, true}, // written by an older version
        {" 0.5 ", 0.5, true},
        {"1e3", 1000, true},
        {"-2", -2, true},
        {"1.234,5", 0, false},
        {"1,234,5", 0, false},
        {"abc", 0, false},
        {"inf", 0, false},
        {"", 0, false},
    };
    int n = 0;
    for (const Case &c : cases)
        store(QStringLiteral("Number%1").arg(n++), QString::fromUtf8(c.text));
    config.LoadSettings(Section);
    n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Starting ok at the wrong answer proves ReadSetting assigns it in every case.
        bool ok = !c.ok;
        EXPECT_EQ(config.ReadSetting(QStringLiteral("Number%1").arg(n++), 7.5, &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }

    config.WriteSetting(QStringLiteral("Price"), 13.75);
    config.WriteSetting(QStringLiteral("Tiny"), 0.1);
    EXPECT_EQ(config.ReadSetting(QStringLiteral("Price"), QString()), QStringLiteral("13.75"));
    // Writes use a point despite the German locale, and 0.1 comes out as "0.1".
    EXPECT_EQ(config.ReadSetting(QStringLiteral("Tiny"), QString()), QStringLiteral("0.1"));
    QLocale::setDefault(before);
}

TEST_F(SettingsTest, NamesCompareWithoutCaseAndStaySorted)
{
    store(QStringLiteral("KeyTaskShowExpired"), QStringLiteral("FALSE"));
    store(QStringLiteral("b"), QStringLiteral("1"));
    config.LoadSettings(Section);
    // The stored name is found under a differently cased spelling.
    EXPECT_FALSE(config.ReadSetting(QStringLiteral("KEYTASKSHOWEXPIRED"), true));

    // Writing an existing name in another case replaces the entry and takes the new spelling, as
    // the names list below shows; "B" likewise replaces "b".
    config.WriteSetting(QStringLiteral("keytaskshowexpired"), true);
    config.WriteSetting(QStringLiteral("A"), 1);
    config.WriteSetting(QStringLiteral("c"), 1);
    config.WriteSetting(QStringLiteral("B"), 2);
    // Sorting ignores case: A, B, c, then k.
    EXPECT_EQ(names(config), (QStringList{"A", "B", "c", "keytaskshowexpired"}));
    EXPECT_TRUE(config.ReadSetting(QStringLiteral("KeyTaskShowExpired"), false));
    ASSERT_TRUE(config.SaveSettings(Section));

    // The old spellings are gone from the store, so the next run finds one value per name.
    EXPECT_EQ(stored(QStringLiteral("KeyTaskShowExpired")), QStringLiteral("<absent>"));
    EXPECT_EQ(stored(QStringLiteral("b")), QStringLiteral("<absent>"));
    TfyConfig next;
    reload(next);
    EXPECT_EQ(names(next), (QStringList{"A", "B", "c", "keytaskshowexpired"}));
    // Reading "b" finds the entry saved as "B".
    EXPECT_EQ(next.ReadSetting(QStringLiteral("b"), 0), 2);
}

TEST_F(SettingsTest, NamesWithSeparatorsRoundTrip)
{
    // Names holding backslashes, slashes, percent signs, non-ASCII letters and the characters = ;
    // , must come back unchanged after a save and reload.
    const QStringList odd = {"frmMain\\Left",
                             "fraSearchBase\\cbSearchItem\\Species",
                             "with/slash",
                             "100%",
                             "%2F literally",
                             "Größe = ; ,"};
    config.LoadSettings(Section);
    int n = 0;
    for (const QString &name : odd)
        config.WriteSetting(name, n++);
    ASSERT_TRUE(config.SaveSettings(Section));

    QFile file(config.StoreFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[2.0]")) << text.constData();
    // On disk a backslash in a name appears as %5C.
    EXPECT_TRUE(text.contains("frmMain%5CLeft=0")) << text.constData();

    TfyConfig next;
    reload(next);
    // Reloaded names come back in case-insensitive order, so "Größe" sorts after "frmMain".
    EXPECT_EQ(names(next),
              (QStringList{"%2F literally",
                           "100%",
                           "fraSearchBase\\cbSearchItem\\Species",
                           "frmMain\\Left",
                           "Größe = ; ,",
                           "with/slash"}));
    n = 0;
    for (const QString &name : odd)
        EXPECT_EQ(next.ReadSetting(name, -1), n++) << name.toStdString();
}

TEST_F(SettingsTest, SaveKeepsWhatTheListDoesNotHold)
{
    store(QStringLiteral("Kept"), QStringLiteral("x"));
    config.LoadSettings(Section);
    EXPECT_EQ(names(config), QStringList{"Kept"});
    {
        // Another writer of the same store: the toolbar layout in its own sub-section, and a value
        // that appeared after the list was loaded.
        const std::unique_ptr<QSettings> toolbars = config.OpenStore(QStringLiteral("2.0\\ToolBars"));
        // A QSettings from OpenStore writes straight to the file, outside the list, both into a
        // sub-section and into the section itself.
        toolbars->setValue(QStringLiteral("State"), QByteArray("\x01\x02", 2));
        store(QStringLiteral("Foreign"), QStringLiteral("y"));
    }
    // Only this name changes in the list; the save must not remove Foreign or the ToolBars
    // sub-section, which the list never loaded.
    config.WriteSetting(QStringLiteral("Kept"), "z");
    ASSERT_TRUE(config.SaveSettings(Section));

    EXPECT_EQ(stored(QStringLiteral("Kept")), QStringLiteral("z"));
    EXPECT_EQ(stored(QStringLiteral("Foreign")), QStringLiteral("y"));
    EXPECT_EQ(config.OpenStore(QStringLiteral("2.0\\ToolBars"))->value(QStringLiteral("State")).toByteArray(),
              QByteArray("\x01\x02", 2));

    // The sub-section is not part of the section's values.
    TfyConfig next;
    reload(next);
    EXPECT_EQ(names(next), (QStringList{"Foreign", "Kept"}));

    // Loading again empties the list first.
    config.WriteSetting(QStringLiteral("Unsaved"), 1);
    config.LoadSettings(Section);
    // The unsaved write is gone, so the read falls back to its default.
    EXPECT_EQ(config.ReadSetting(QStringLiteral("Unsaved"), 5), 5);
}

TEST_F(SettingsTest, FormBoundNamesCarryTheFormName)
{
    QObject main;
    main.setObjectName(QStringLiteral("frmMain"));
    QObject dialog;
    dialog.setObjectName(QStringLiteral("frmTankEdit"));
    config.LoadSettings(Section);

    // Passing a QObject prefixes the name with its objectName and a backslash, which keeps the two
    // Width values apart.
    config.WriteSetting(main, QStringLiteral("Width"), 1200);
    config.WriteSetting(dialog, QStringLiteral("Width"), 400);
    config.WriteSetting(main, QStringLiteral("C_REG_ColorScheme"), "Black");
    config.WriteSetting(main, QStringLiteral("C_REG_EditPanneVisible"), false);
    config.WriteSetting(main, QStringLiteral("Zoom"), 1.5);
    EXPECT_EQ(config.ReadSetting(QStringLiteral("frmMain\\Width"), 0), 1200);
    EXPECT_EQ(config.ReadSetting(dialog, QStringLiteral("Width"), 0), 400);
    EXPECT_EQ(config.ReadSetting(main, QStringLiteral("C_REG_ColorScheme"), "Blue"), QStringLiteral("Black"));
    EXPECT_FALSE(config.ReadSetting(main, QStringLiteral("C_REG_EditPanneVisible"), true));
    EXPECT_EQ(config.ReadSetting(main, QStringLiteral("Zoom"), 1.0), 1.5);
    // This absent form-bound read adds frmTankEdit\Left with its default, which is why that name
    // appears in the list below.
    EXPECT_EQ(config.ReadSetting(dialog, QStringLiteral("Left"), 17), 17);

    // A final false leaves the form name off, so GUILANG_ID is stored without a prefix.
    config.WriteSetting(main, QStringLiteral("GUILANG_ID"), 1, false);
    EXPECT_EQ(config.ReadSetting(main, QStringLiteral("GUILANG_ID"), 0, false), 1);
    EXPECT_EQ(names(config),
              (QStringList{"frmMain\\C_REG_ColorScheme",
                           "frmMain\\C_REG_EditPanneVisible",
                           "frmMain\\Width",
                           "frmMain\\Zoom",
                           "frmTankEdit\\Left",
                           "frmTankEdit\\Width",
                           "GUILANG_ID"}));
}

TEST_F(SettingsTest, RootPicksTheFile)
{
    // The last part of the root names the .ini file and the part before it names its folder, all
    // under the store folder in dir.
    EXPECT_TRUE(config.StoreFileName().endsWith(QStringLiteral("/Veltrano/Finnory.ini")))
        << config.StoreFileName().toStdString();
    EXPECT_TRUE(config.StoreFileName().startsWith(dir.path()));
    config.LoadSettings(Section);
    config.WriteSetting(QStringLiteral("Key"), 1);
    ASSERT_TRUE(config.SaveSettings(Section));

    TfyConfig other;
    other.SetRoot(QStringLiteral("Software\\Veltrano\\Other\\"));
    EXPECT_TRUE(other.StoreFileName().endsWith(QStringLiteral("/Veltrano/Other.ini")));
    other.LoadSettings(Section);
    // A different root means a different file, so the pair saved above is not seen here.
    EXPECT_TRUE(other.Pairs().empty());

    TfyConfig initial; // the root before start-up sets the program's own
    EXPECT_EQ(initial.Root(), QStringLiteral("Software\\Veltrano"));
    EXPECT_TRUE(initial.StoreFileName().endsWith(QStringLiteral("/Veltrano.ini")));
}

TEST_F(SettingsTest, UnwritableStoreReportsNotWritten)
{
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // SetStoreFolder is static, so it applies to every list; pointing it at a plain file makes the
    // save fail.
    TfyConfig::SetStoreFolder(blocker.fileName()); // a file where the folder should be
    config.LoadSettings(Section);
    config.WriteSetting(QStringLiteral("Key"), 1);
    EXPECT_FALSE(config.SaveSettings(Section));
    EXPECT_EQ(config.ReadSetting(QStringLiteral("Key"), 0), 1); // the list is kept
}

TEST_F(SettingsTest, DamagedStoreIsReadAsFarAsItGoes)
{
    QDir().mkpath(dir.filePath(QStringLiteral("Veltrano")));
    QFile file(dir.filePath(QStringLiteral("Veltrano/Finnory.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The pair before the invalid bytes and the broken section line is still read, and it is the
    // only value this test checks.
    file.write("[2.0]\nKeyFotoQuality=80\n\xff\xfe no pair here\n=\n[broken\nKeyFotoMaxWidth=640\n");
    file.close();
    config.LoadSettings(QStringLiteral("2.0"));
    EXPECT_TRUE(config.Loaded());
    EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyFotoQuality"), 75), 80);
}

TEST_F(SettingsTest, DamagedFileIsCopiedAndKeepsTheDatabasePath)
{
    struct Case
    {
        const char *what;
        QByteArray text;
    };
    // Each case puts the database path where a plain parser could lose it: after a broken section
    // line, under a broken first header, after a line with no value, or next to a name ending in a
    // slash.
    const Case cases[] = {
        {"broken section line before the path",
         "[2.0]\nGUILANG_ID=1\n[broken\nKeyDatabaseFile=/home/k/Becken.fdb\nKeyFotoQuality=60\n"},
        {"broken first section line", "[2.0\nKeyDatabaseFile=/home/k/Becken.fdb\nKeyFotoQuality=60\n"},
        {"line without a value",
         "[2.0]\nKeyFotoQuality=60\nGarbage line\nKeyDatabaseFile=/home/k/Becken.fdb\n"},
        {"name ending in a slash, which the store writes back unreadable",
         "[2.0\nKeyDatabaseFile=/home/k/Becken.fdb\nKaputt/=x\nKeyFotoQuality=60\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = config.StoreFileName();
        // The folder is cleared each round, so no file or copy from the previous case remains.
        QDir(QFileInfo(file).path()).removeRecursively();
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.text);
        out.close();

        config.LoadSettings(Section);
        // Repaired reports the damaged file and a copy that holds its bytes as they were, while
        // the list still gets the path and the quality.
        EXPECT_EQ(config.Problem().kind, TfyConfig::LoadProblem::Repaired);
        EXPECT_EQ(config.Problem().file, file);
        QFile copy(config.Problem().copy);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), c.text); // the damaged file as it was
        EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyDatabaseFile"), QString()),
                  QStringLiteral("/home/k/Becken.fdb"));
        EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyFotoQuality"), 75), 60);
        ASSERT_TRUE(config.SaveSettings(Section));
        EXPECT_EQ(stored(QStringLiteral("KeyDatabaseFile")), QStringLiteral("/home/k/Becken.fdb"));
        TfyConfig next; // the next start meets no damage
        reload(next);
        EXPECT_EQ(next.Problem().kind, TfyConfig::LoadProblem::None);
    }
}

TEST_F(SettingsTest, UnreadableStoreIsNeverWrittenOver)
{
    const QString file = config.StoreFileName();
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("[2.0]\nKeyDatabaseFile=/home/k/Becken.fdb\n");
    out.close();
    out.setPermissions(QFileDevice::WriteOwner); // cannot be read, so cannot be copied
    // If the process can still read the file, the case cannot be produced, so the test is skipped.
    if (QFile(file).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";

    config.LoadSettings(Section);
    // An unreadable store is reported with a reason, and the save is refused rather than writing
    // the list over the file.
    EXPECT_EQ(config.Problem().kind, TfyConfig::LoadProblem::Unreadable);
    EXPECT_FALSE(config.Problem().reason.isEmpty());
    config.WriteSetting(QStringLiteral("KeyDatabaseFile"), QString());
    EXPECT_FALSE(config.SaveSettings(Section));
    // Read rights are restored only so that stored() can show the original path survived.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(stored(QStringLiteral("KeyDatabaseFile")), QStringLiteral("/home/k/Becken.fdb"));
}

TEST_F(SettingsTest, KeptValueIsNeverEmptied)
{
    config.LoadSettings(Section);
    config.WriteSetting(QStringLiteral("KeyDatabaseFile"), QStringLiteral("/home/k/Becken.fdb"));
    ASSERT_TRUE(config.SaveSettings(Section));
    TfyConfig next;
    reload(next);
    // After KeepStoredValue, writing an empty text to that name does not empty the stored value at
    // save.
    next.KeepStoredValue(QStringLiteral("KeyDatabaseFile"));
    next.WriteSetting(QStringLiteral("KeyDatabaseFile"), QString());
    next.WriteSetting(QStringLiteral("KeyFotoQuality"), QString()); // other names may be emptied
    ASSERT_TRUE(next.SaveSettings(Section));
    EXPECT_EQ(stored(QStringLiteral("KeyDatabaseFile")), QStringLiteral("/home/k/Becken.fdb"));
    EXPECT_EQ(stored(QStringLiteral("KeyFotoQuality")), QString());

    // A hand-edited file that spells the name twice: the path used is the path kept.
    store(QStringLiteral("KeyDatabaseFIle"), QStringLiteral("/home/k/Anderes.fdb"));
    TfyConfig third;
    reload(third);
    // The file now spells the name twice in different case; whichever value the read returns is
    // the one that must survive the save.
    third.KeepStoredValue(QStringLiteral("KeyDatabaseFile"));
    const QString used = third.ReadSetting(QStringLiteral("KeyDatabaseFile"), QString());
    third.WriteSetting(QStringLiteral("KeyDatabaseFile"), QString());
    ASSERT_TRUE(third.SaveSettings(Section));
    TfyConfig fourth;
    reload(fourth);
    EXPECT_EQ(fourth.ReadSetting(QStringLiteral("KeyDatabaseFile"), QString()), used);
}

TEST_F(SettingsTest, AFileOfNothingButBrokenLinesIsRepairedAndWrittenWhole)
{
    const QString file = config.StoreFileName();
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromHex("5b3866620a17")); // "[8fb", a line with a control character
    out.close();
    config.LoadSettings(Section);
    // The file held no readable pairs, yet with the name kept and then emptied the save still
    // succeeds.
    config.KeepStoredValue(QStringLiteral("KeyDatabaseFile"));
    EXPECT_EQ(config.Problem().kind, TfyConfig::LoadProblem::Repaired);
    config.ReadSetting(QStringLiteral("KeyFotoQuality"), 75);
    config.WriteSetting(QStringLiteral("KeyDatabaseFile"), QString());
    EXPECT_TRUE(config.SaveSettings(Section));
    TfyConfig next;
    reload(next);
    // The next load finds no damage, so the repaired file replaced the broken one entirely.
    EXPECT_EQ(next.Problem().kind, TfyConfig::LoadProblem::None);
}

TEST_F(SettingsTest, ARepairAsLongAsTheDamageItReplacedIsNotTakenForIt)
{
    // The settings class keeps what it parsed until the file's size or millisecond changes; a
    // repair of the same size landing in the damaged file's millisecond was read as the damage.
    const QString file = config.StoreFileName();
    // Sixty rounds for each damaged text give many chances for a repair to land in the same
    // millisecond as the damage it replaces.
    for (const QByteArray &damage :
         {QByteArray::fromHex("5b3866620a17"), QByteArray::fromHex("ff0a5b39cb41")}) {
        for (int round = 0; round < 60; ++round) {
            SCOPED_TRACE(round);
            // Removing the folder first means each round starts from the damaged file alone.
            QDir(QFileInfo(file).path()).removeRecursively();
            QDir().mkpath(QFileInfo(file).path());
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(damage);
            out.close();
            TfyConfig list;
            reload(list);
            ASSERT_EQ(list.Problem().kind, TfyConfig::LoadProblem::Repaired);
            list.WriteSetting(QStringLiteral("KeyFotoQuality"), 60);
            ASSERT_TRUE(list.SaveSettings(Section));
            TfyConfig next;
            // A fresh list must read the repair, not the parse it kept from the damage.
            reload(next);
            ASSERT_EQ(next.Problem().kind, TfyConfig::LoadProblem::None);
            ASSERT_EQ(next.ReadSetting(QStringLiteral("KeyFotoQuality"), 75), 60);
        }
    }
}
