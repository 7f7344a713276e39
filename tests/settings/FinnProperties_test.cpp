/*
 * Checks how TFinnDBProperties turns a loaded TfyConfig list into typed options: absent names get
 * their defaults and are written back, stored texts are parsed leniently, and setters write
 * through to the list at once. Two values leave the object through callbacks, once at construction
 * and again on each change. The PropertiesTest fixture records every hand-over, so tests assert on
 * the list and the recordings together. Each fixture test loads the section before create(),
 * because an unloaded list reads every name as empty. A last fixture checks that the session
 * variable arrives in a connected test database.
 */
#include "core/fy_ProgramMessage.h"
#include "db/dm_FinnDB.h"
#include "fy_SettingsStore.h"
#include "fy_TestDatabase.h"
#include "settings/FinnProperties.h"

#include <cmath>
#include <vector>

namespace {
// The section every test loads and saves.
const QString Section = QStringLiteral("2.0");

/// Options over a loaded list, recording what they hand to the database and the statistics.
class PropertiesTest : public SettingsTest
{
protected:
    // The first callback receives each session-variable name and text, the second each power cost;
    // constructing the object fires each of them once, which the fresh-store test counts exactly.
    std::unique_ptr<TFinnDBProperties> create()
    {
        return std::make_unique<TFinnDBProperties>(
            config,
            [this](const QString &name, const QString &value) {
                sessionVariables.emplace_back(name, value);
            },
            [this](double cost) {
                powerCosts.push_back(cost);
            });
    }

    // Kept in call order, so a test can compare the whole sequence or only the latest hand-over
    // with back().
    std::vector<std::pair<QString, QString>> sessionVariables;
    std::vector<double> powerCosts;
};
} // namespace

TEST_F(PropertiesTest, FreshStoreGivesDefaultsAndStoresThem)
{
    config.LoadSettings(Section);
    const auto props = create();
    // FinnDBProperties() returns the instance just constructed; once that instance is destroyed it
    // returns null, as the next test checks.
    EXPECT_EQ(FinnDBProperties(), props.get());
    // The session gets the boolean as "0" or "1", while the list stores it as FALSE or TRUE, as
    // the expected table below shows.
    EXPECT_EQ(sessionVariables, (std::vector<std::pair<QString, QString>>{{"CopyImagesFromSpecies", "0"}}));
    EXPECT_EQ(powerCosts, std::vector<double>{13.75});

    EXPECT_TRUE(props->species.photo.enabled());
    EXPECT_EQ(props->species.photo.maxWidth(), 800);
    EXPECT_EQ(props->species.photo.quality(), 75);
    EXPECT_TRUE(props->water.simpleWater());
    EXPECT_TRUE(props->task.showExpired());
    EXPECT_FALSE(props->application.autoUpdate());
    EXPECT_EQ(props->statistic.powerCost(), 13.75);
    EXPECT_FALSE(props->stock.copyImagesFromSpecies());
    EXPECT_EQ(props->water.paramColor(QStringLiteral("PH")), QColor(0, 128, 128));
    EXPECT_FALSE(props->databasePassword().isEmpty());
    // stored() reads the file, so the defaults added by the reads above show up there only after
    // this save.
    ASSERT_TRUE(config.SaveSettings(Section));

    const std::pair<const char *, const char *> expected[] = {
        {"KeyFotoEnabled", "TRUE"},
        {"KeyFotoMaxWidth", "800"},
        {"KeyFotoQuality", "75"},
        {"KeySimpleWater", "TRUE"},
        {"KeyTaskShowExpired", "TRUE"},
        {"KeyAppAutoUpdate", "FALSE"},
        {"KeyPowerCost", "13.75"},
        {"CopyImagesFromSpecies", "FALSE"},
        {"KeyWaterParamPH", "clTeal"},
    };
    for (const auto &[name, text] : expected)
        EXPECT_EQ(stored(QString::fromUtf8(name)), QString::fromUtf8(text)) << name;
    // The password's default is never written into the settings file.
    EXPECT_EQ(stored(QStringLiteral("KeyDatabasePassword")), QStringLiteral("<absent>"));
}

TEST_F(PropertiesTest, StoredTextsAndWritesGoThroughTheList)
{
    // The stored text is not an integer, so the quality reads as 0 rather than the default 75.
    store(QStringLiteral("KeyFotoQuality"), QStringLiteral("abc"));
    // The lower-case spelling is still found, since names compare without case.
    store(QStringLiteral("keyfotomaxwidth"), QStringLiteral("1024"));
    store(QStringLiteral("KeyFotoEnabled"), QStringLiteral(" true "));
    store(QStringLiteral("CopyImagesFromSpecies"), QStringLiteral("TRUE"));
    store(QStringLiteral("KeyPowerCost"), QStringLiteral("21,5")); // an older version's decimal comma
    store(QStringLiteral("KeyDatabasePassword"), QStringLiteral("server secret"));
    config.LoadSettings(Section);
    auto props = create();
    EXPECT_EQ(props->species.photo.quality(), 0);
    EXPECT_EQ(props->species.photo.maxWidth(), 1024);
    EXPECT_TRUE(props->species.photo.enabled());
    EXPECT_EQ(sessionVariables, (std::vector<std::pair<QString, QString>>{{"CopyImagesFromSpecies", "1"}}));
    EXPECT_EQ(powerCosts, std::vector<double>{21.5});
    EXPECT_EQ(props->databasePassword(), QStringLiteral("server secret"));
    // ReadDatabasePassword gets the same stored text when given only the config.
    EXPECT_EQ(ReadDatabasePassword(config), QStringLiteral("server secret"));

    // Setters write through immediately: the checks below read the list without any save in
    // between.
    props->species.photo.setQuality(90);
    props->species.photo.setEnabled(false);
    props->task.setShowExpired(false);
    props->application.setAutoUpdate(true);
    props->water.setSimpleWater(false);
    props->stock.setCopyImagesFromSpecies(false);
    EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyFotoQuality"), QString()), QStringLiteral("90"));
    EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyFotoEnabled"), QString()), QStringLiteral("FALSE"));
    EXPECT_FALSE(props->task.showExpired());
    EXPECT_TRUE(props->application.autoUpdate());
    EXPECT_FALSE(props->water.simpleWater());
    // Changing the option hands the new value on at once, as "0".
    EXPECT_EQ(sessionVariables.back(), (std::pair<QString, QString>{"CopyImagesFromSpecies", "0"}));

    // Destroying the object clears what FinnDBProperties() returns.
    props.reset();
    EXPECT_EQ(FinnDBProperties(), nullptr);
}

TEST_F(PropertiesTest, UnreadablePowerCostIsReportedAndTheDefaultHandedOn)
{
    std::vector<int> errors;
    // The replacement handler records each message kind and answers mrOk; the previous handler is
    // put back straight after construction, so later code sees the usual one.
    const TfyMessageHandler previous =
        SetProgramMessageHandler([&](const QString &, TMsgDlgType kind, TfyMsgDlgButtons, TfyMsgDlgBtn, int) {
            errors.push_back(kind);
            return int(mrOk);
        });
    store(QStringLiteral("KeyPowerCost"), QStringLiteral("cheap"));
    config.LoadSettings(Section);
    const auto props = create();
    SetProgramMessageHandler(previous);
    EXPECT_EQ(errors, std::vector<int>{mtError});
    // The callback still gets the default 13.75, while the getter below reports the failure as 0.0
    // with ok cleared.
    EXPECT_EQ(powerCosts, std::vector<double>{13.75});
    bool ok = true;
    EXPECT_EQ(props->statistic.powerCost(&ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(stored(QStringLiteral("KeyPowerCost")), QStringLiteral("cheap")); // nothing lost
}

TEST_F(PropertiesTest, PowerCostIsStoredRoundedAndHandedOnUnrounded)
{
    struct Case
    {
        double price;
        const char *text;
    };
    // Stored text has two decimals and at most four significant digits: 1234.5 becomes "1235.00"
    // and 12345.0 becomes "12350.00". Halves as written round up, so 13.755 and 0.125 give "13.76"
    // and "0.13".
    const Case cases[] = {
        {13.756, "13.76"},
        {0.123456, "0.12"},
        {0.125, "0.13"},
        {1234.5, "1235.00"},
        {12345.0, "12350.00"},
        {13.755, "13.76"},
        {29.99, "29.99"},
        {0.0, "0.00"},
    };
    config.LoadSettings(Section);
    const auto props = create();
    // Construction already handed on one cost; clearing the record makes the final count equal the
    // number of setPowerCost calls.
    powerCosts.clear();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        props->statistic.setPowerCost(c.price);
        EXPECT_EQ(config.ReadSetting(QStringLiteral("KeyPowerCost"), QString()), QString::fromUtf8(c.text));
        // The getter returns the rounded stored value, while the callback gets the exact price
        // passed in.
        EXPECT_EQ(props->statistic.powerCost(), QString::fromUtf8(c.text).toDouble());
        ASSERT_FALSE(powerCosts.empty());
        EXPECT_EQ(powerCosts.back(), c.price);
    }
    EXPECT_EQ(powerCosts.size(), std::size(cases));
}

TEST(Colors, TextFormsBothWays)
{
    struct Case
    {
        QColor color;
        const char *text;
    };
    // Known colours use their cl names; others use "$00" followed by blue, green and red in hex,
    // so QColor(1, 2, 3) becomes "$00030201". An invalid colour is "clNone".
    const Case cases[] = {
        {QColor(0, 0, 255), "clBlue"},
        {QColor(0, 128, 128), "clTeal"},
        {QColor(0, 255, 255), "clAqua"},
        {QColor(128, 128, 128), "clGray"},
        {QColor(166, 202, 240), "clSkyBlue"},
        {QColor(192, 220, 192), "clMoneyGreen"},
        {QColor(1, 2, 3), "$00030201"},
        {QColor(255, 128, 0), "$000080FF"},
        {QColor(), "clNone"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorToString(c.color), QString::fromUtf8(c.text));
        EXPECT_EQ(StringToColor(QString::fromUtf8(c.text)), c.color);
    }

    // Reading is more lenient than writing. Names ignore case and surrounding spaces, "$" may have
    // fewer digits, and "0x" and plain decimal are accepted. A top byte of 02 is ignored, and
    // three of these texts read as an invalid colour.
    const std::pair<const char *, QColor> readable[] = {
        {"CLTEAL", QColor(0, 128, 128)},
        {" clRed ", QColor(255, 0, 0)},
        {"$0000FF", QColor(255, 0, 0)},
        {"$00f0caa6", QColor(166, 202, 240)},
        {"0x00FF00", QColor(0, 255, 0)},
        {"255", QColor(255, 0, 0)},
        {"$020000FF", QColor(255, 0, 0)},
        {"clDefault", QColor()},
        {"$1FFFFFFF", QColor()},
        {"536870911", QColor()},
    };
    for (const auto &[text, color] : readable)
        EXPECT_EQ(StringToColor(QString::fromUtf8(text)), color) << text;

    // All of these throw TfyConvertError instead of giving a colour: empty text, unknown names,
    // "$" without digits or with bad digits, a minus sign, nine digits, embedded spaces and a top
    // byte of FF.
    for (const char *malformed :
         {"", "blue", "clBtnFace", "$", "$GG", "$-1", "$100000000", "12 34", "$FF00000F"}) {
        SCOPED_TRACE(malformed);
        EXPECT_THROW(StringToColor(QString::fromUtf8(malformed)), TfyConvertError);
    }
}

TEST(Colors, WaterParameterDefaults)
{
    // The table order matches WaterParamNames(), and each lookup is repeated in lower case.
    const std::pair<const char *, QColor> defaults[] = {
        {"T", QColor(0, 0, 255)},
        {"PH", QColor(0, 128, 128)},
        {"GH", QColor(0, 128, 0)},
        {"KH", QColor(128, 0, 0)},
        {"NO2", QColor(128, 0, 128)},
        {"NO3", QColor(255, 0, 0)},
        {"CL", QColor(0, 255, 255)},
        {"FE", QColor(128, 128, 0)},
        {"CU", QColor(166, 202, 240)},
        {"PO4", QColor(192, 220, 192)},
        {"NH3", QColor(255, 0, 255)},
        {"SIO2", QColor(0, 255, 0)},
        {"O2", QColor(0, 0, 128)},
        {"CO2", QColor(192, 192, 192)},
        {"CO2CALC", QColor(128, 128, 128)},
        {"CONDUCTANCE", QColor(255, 255, 0)},
        {"REDOX", QColor(0, 0, 0)},
    };
    // Checking the count first keeps at(i++) in range for every row.
    ASSERT_EQ(WaterParamNames().size(), qsizetype(std::size(defaults)));
    int i = 0;
    for (const auto &[param, color] : defaults) {
        SCOPED_TRACE(param);
        EXPECT_EQ(WaterParamNames().at(i++), QString::fromUtf8(param));
        EXPECT_EQ(DefaultWaterParamColor(QString::fromUtf8(param)), color);
        EXPECT_EQ(DefaultWaterParamColor(QString::fromUtf8(param).toLower()), color);
    }
    // A name outside the list has no default: it gives an invalid colour rather than an exception.
    EXPECT_FALSE(DefaultWaterParamColor(QStringLiteral("MG")).isValid());
    // Setting names do not simply upper-case the parameter: conductance gives ...Conductance while
    // co2calc gives ...CO2CALC.
    EXPECT_EQ(WaterParamSettingName(QStringLiteral("conductance")),
              QStringLiteral("KeyWaterParamConductance"));
    EXPECT_EQ(WaterParamSettingName(QStringLiteral("co2calc")), QStringLiteral("KeyWaterParamCO2CALC"));
}

TEST_F(PropertiesTest, WaterColoursReadAndWriteTheirSettings)
{
    store(QStringLiteral("KeyWaterParamCU"), QStringLiteral("$00030201"));
    store(QStringLiteral("KeyWaterParamNO3"), QStringLiteral("reddish"));
    config.LoadSettings(Section);
    const auto props = create();
    // Stored colours are parsed when read, not at construction, so the bad NO3 text throws only
    // from paramColor.
    EXPECT_EQ(props->water.paramColor(QStringLiteral("cu")), QColor(1, 2, 3));
    EXPECT_THROW(props->water.paramColor(QStringLiteral("NO3")), TfyConvertError);
    // Reading an absent parameter adds its default to the list, which is why the save below writes
    // "clBlack" for Redox although it was never set.
    EXPECT_EQ(props->water.paramColor(QStringLiteral("Redox")), QColor(0, 0, 0));
    EXPECT_FALSE(props->water.paramColor(QStringLiteral("MG")).isValid());

    props->water.setParamColor(QStringLiteral("NO3"), QColor(255, 0, 0));
    props->water.setParamColor(QStringLiteral("T"), QColor(10, 20, 30));
    EXPECT_EQ(props->water.paramColor(QStringLiteral("NO3")), QColor(255, 0, 0));
    ASSERT_TRUE(config.SaveSettings(Section));
    EXPECT_EQ(stored(QStringLiteral("KeyWaterParamNO3")), QStringLiteral("clRed"));
    // QColor(10, 20, 30) is written blue first: 30, 20 and 10 are 1E, 14 and 0A.
    EXPECT_EQ(stored(QStringLiteral("KeyWaterParamT")), QStringLiteral("$001E140A"));
    EXPECT_EQ(stored(QStringLiteral("KeyWaterParamRedox")), QStringLiteral("clBlack"));
}

/// The hand-over reaches the database session for real.
class PropertiesDatabaseTest : public DatabaseTest
{
protected:
    // Points the store at a fresh temporary folder before setting the root, so the test reads and
    // writes only its own file, then loads the section.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ASSERT_TRUE(storeDir.isValid());
        TfyConfig::SetStoreFolder(storeDir.path());
        config.SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        config.LoadSettings(Section);
    }

    QTemporaryDir storeDir;
    TfyConfig config;
};

TEST_F(PropertiesDatabaseTest, CopyImagesFromSpeciesReachesTheSession)
{
    TdmFinnDB dm(db->params());
    dm.Connect();
    // The option is stored as true before construction, so the constructor's hand-over must set
    // "1" in the session.
    config.WriteSetting(QStringLiteral("CopyImagesFromSpecies"), true);
    double handed = -1;
    // This overload takes the database object in place of the session-variable callback; only the
    // power cost still comes through a lambda.
    TFinnDBProperties props(config, dm, [&](double cost) {
        handed = cost;
    });
    EXPECT_EQ(dm.SessionVariable(QStringLiteral("CopyImagesFromSpecies")), QStringLiteral("1"));
    EXPECT_EQ(handed, 13.75);
    // The setter reaches the session at once.
    props.stock.setCopyImagesFromSpecies(false);
    EXPECT_EQ(dm.SessionVariable(QStringLiteral("CopyImagesFromSpecies")), QStringLiteral("0"));
}
