/*
 * Gives typed access to program options kept in a TfyConfig, grouped into areas for photos, water,
 * tasks, the application, statistics and stock. Each getter reads its key with a default, and each
 * setter writes straight through. Colours are stored as text, either a name or a hex value in
 * $00BBGGRR form, converted by ColorToString and StringToColor. The stock area passes its
 * image-copy switch on as a session variable, and the statistics area passes the power price to a
 * handler; both do this at construction and again whenever the value is set. The most recently
 * constructed TFinnDBProperties can be reached through FinnDBProperties until it is destroyed.
 */
#include "FinnProperties.h"

#include "core/fy_ProgramMessage.h"
#include "db/dm_FinnDB.h"
#include "fy_Config.h"
#include "texts/fy_ProgramTexts.h"

#include <array>

namespace {

struct NamedColor
{
    const char *name;
    quint32 value; // $00BBGGRR
};

// The named colours in the order in which a value finds its name.
constexpr std::array<NamedColor, 22> namedColors{{
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},    {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},    {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},       {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF},   {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},   {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
    {"clNone", 0x1FFFFFFF},     {"clDefault", 0x20000000},
}};

// These are markers, not colours: both read back as an invalid QColor.
constexpr quint32 clNone = 0x1FFFFFFF;
constexpr quint32 clDefault = 0x20000000;

struct WaterParam
{
    const char *param;
    const char *settingName;
    quint32 color; // $00BBGGRR
};

constexpr std::array<WaterParam, 17> waterParams{{
    {"T", "KeyWaterParamT", 0xFF0000},
    {"PH", "KeyWaterParamPH", 0x808000},
    {"GH", "KeyWaterParamGH", 0x008000},
    {"KH", "KeyWaterParamKH", 0x000080},
    {"NO2", "KeyWaterParamNO2", 0x800080},
    {"NO3", "KeyWaterParamNO3", 0x0000FF},
    {"CL", "KeyWaterParamCL", 0xFFFF00},
    {"FE", "KeyWaterParamFE", 0x008080},
    {"CU", "KeyWaterParamCU", 0xF0CAA6},
    {"PO4", "KeyWaterParamPO4", 0xC0DCC0},
    {"NH3", "KeyWaterParamNH3", 0xFF00FF},
    {"SIO2", "KeyWaterParamSIO2", 0x00FF00},
    {"O2", "KeyWaterParamO2", 0x800000},
    {"CO2", "KeyWaterParamCO2", 0xC0C0C0},
    {"CO2CALC", "KeyWaterParamCO2CALC", 0x808080},
    {"CONDUCTANCE", "KeyWaterParamConductance", 0x00FFFF},
    {"REDOX", "KeyWaterParamRedox", 0x000000},
}};

// The match ignores case, so "ph" and "PH" find the same entry; an unknown name gives null.
const WaterParam *findWaterParam(const QString &param)
{
    for (const WaterParam &p : waterParams)
        if (param.compare(QLatin1String(p.param), Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

// Byte 0 is red, byte 1 green and byte 2 blue, and the top byte is ignored, e.g. 0x0000FF gives
// red 255, green 0, blue 0.
QColor colorFromValue(quint32 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

[[noreturn]] void invalidColor(const QString &text)
{
    // Throws, so a caller of StringToColor sees a conversion error that carries the text it gave.
    throw TfyConvertError(FormatProgramText(1146, text));
}

const QString KeyFotoEnabled = QStringLiteral("KeyFotoEnabled");
const QString KeyFotoMaxWidth = QStringLiteral("KeyFotoMaxWidth");
const QString KeyFotoQuality = QStringLiteral("KeyFotoQuality");
const QString KeySimpleWater = QStringLiteral("KeySimpleWater");
const QString KeyTaskShowExpired = QStringLiteral("KeyTaskShowExpired");
const QString KeyAppAutoUpdate = QStringLiteral("KeyAppAutoUpdate");
const QString KeyPowerCost = QStringLiteral("KeyPowerCost");
const QString CopyImagesFromSpecies = QStringLiteral("CopyImagesFromSpecies");
const QString KeyDatabasePassword = QStringLiteral("KeyDatabasePassword");

// Used when the stored price is missing, or when handOver finds it unreadable.
constexpr double DefaultPowerCost = 13.75;

// Set by each TFinnDBProperties constructor and cleared only by the destructor of that same
// instance.
TFinnDBProperties *currentProperties = nullptr;

} // namespace

QString ColorToString(const QColor &color)
{
    // An invalid colour is stored as clNone, which StringToColor turns back into an invalid
    // colour.
    if (!color.isValid())
        return QStringLiteral("clNone");
    // Packs the colour as $00BBGGRR and drops alpha, e.g. QColor(255,0,0) gives 0x0000FF and so
    // the name clRed.
    const quint32 value = quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
    for (const NamedColor &c : namedColors)
        if (c.value == value)
            return QLatin1String(c.name);
    // A value with no name is written as $ and eight upper-case hex digits, e.g. RGB 1,2,3 gives
    // $00030201.
    return QStringLiteral("$%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

QColor StringToColor(const QString &text)
{
    const QString t = text.trimmed();
    // Names are matched after trimming and ignoring case, before any number is parsed.
    for (const NamedColor &c : namedColors)
        if (t.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.value == clNone || c.value == clDefault ? QColor() : colorFromValue(c.value);

    // A colour is a 32-bit value: hex digits give it unsigned, decimal text signed.
    bool ok = false;
    quint32 value = 0;
    // Both $ and 0x mean hex; anything else is read as signed decimal, so -1 becomes 0xFFFFFFFF,
    // which the kind check below then rejects.
    const bool hex = t.startsWith(QLatin1Char('$')) || t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    if (hex) {
        const QString digits = t.mid(t.startsWith(QLatin1Char('$')) ? 1 : 2);
        const qulonglong number = digits.toULongLong(&ok, 16);
        // Also rejects digit strings that do not start with a letter or digit, such as a sign or a
        // blank, and values above 0xFFFFFFFF, e.g. $100000000.
        ok = ok && !digits.isEmpty() && digits.at(0).isLetterOrNumber() && number <= 0xFFFFFFFFu;
        value = quint32(number);
    } else {
        value = quint32(t.toInt(&ok, 10));
    }
    if (!ok)
        invalidColor(text);
    // clNone and clDefault given as numbers read back like their names, as an invalid colour.
    if (value == clNone || value == clDefault)
        return {};
    // Only plain RGB values (and palette-relative ones, $02BBGGRR) stand for a colour here; system
    // colour indexes have no meaning on this platform.
    const quint32 kind = value >> 24;
    if (kind != 0x00 && kind != 0x02)
        invalidColor(text);
    // For kind $02 only the low three bytes count, so $020000FF reads as red.
    return colorFromValue(value);
}

const QStringList &WaterParamNames()
{
    // Built once, on the first call, in table order.
    static const QStringList names = [] {
        QStringList list;
        for (const WaterParam &p : waterParams)
            list << QLatin1String(p.param);
        return list;
    }();
    return names;
}

QString WaterParamSettingName(const QString &param)
{
    const WaterParam *p = findWaterParam(param);
    // Table names use the table's spelling of the key whatever case was passed; an unknown
    // parameter still gets a key, e.g. XY gives KeyWaterParamXY.
    return p ? QLatin1String(p->settingName) : QStringLiteral("KeyWaterParam") + param;
}

QColor DefaultWaterParamColor(const QString &param)
{
    const WaterParam *p = findWaterParam(param);
    // An unknown parameter defaults to an invalid colour, which is stored as clNone.
    return p ? colorFromValue(p->color) : QColor();
}

QString FormatPowerCost(double centsPerKwh)
{
    // Rounds to four significant digits first, then shows two decimals: 13.754 gives 13.75 and
    // then "13.75", while 123.456 gives 123.5 and then "123.50".
    const double rounded = QString::number(centsPerKwh, 'g', 4).toDouble();
    return QString::number(rounded, 'f', 2);
}

// Once the key exists, its stored value is returned as it is, even when empty.
QString ReadDatabasePassword(TfyConfig &config)
{
    // Unlike other options the default is not stored back: a secret goes into the settings file
    // only when the keeper puts it there.
    if (!config.Contains(KeyDatabasePassword))
        return QStringLiteral("sandtrout");
    return config.ReadSetting(KeyDatabasePassword, QString());
}

TfyPropertiesArea::TfyPropertiesArea(TfyConfig &config)
    : m_config(config)
{
}

bool TPhotoProperties::enabled() const
{
    return m_config.ReadSetting(KeyFotoEnabled, true);
}

void TPhotoProperties::setEnabled(bool value)
{
    m_config.WriteSetting(KeyFotoEnabled, value);
}

int TPhotoProperties::maxWidth() const
{
    return m_config.ReadSetting(KeyFotoMaxWidth, 800);
}

void TPhotoProperties::setMaxWidth(int pixels)
{
    m_config.WriteSetting(KeyFotoMaxWidth, pixels);
}

int TPhotoProperties::quality() const
{
    return m_config.ReadSetting(KeyFotoQuality, 75);
}

void TPhotoProperties::setQuality(int value)
{
    m_config.WriteSetting(KeyFotoQuality, value);
}

TSpeciesProperties::TSpeciesProperties(TfyConfig &config)
    : TfyPropertiesArea(config)
    , photo(config)
{
}

bool TWaterProperties::simpleWater() const
{
    return m_config.ReadSetting(KeySimpleWater, true);
}

void TWaterProperties::setSimpleWater(bool value)
{
    m_config.WriteSetting(KeySimpleWater, value);
}

QColor TWaterProperties::paramColor(const QString &param) const
{
    // A colour never set reads as the parameter's table colour, converted to text and back so that
    // both cases go through StringToColor; stored text that does not parse makes StringToColor
    // throw here.
    const QString text =
        m_config.ReadSetting(WaterParamSettingName(param), ColorToString(DefaultWaterParamColor(param)));
    return StringToColor(text);
}

void TWaterProperties::setParamColor(const QString &param, const QColor &color)
{
    m_config.WriteSetting(WaterParamSettingName(param), ColorToString(color));
}

bool TTaskProperties::showExpired() const
{
    return m_config.ReadSetting(KeyTaskShowExpired, true);
}

void TTaskProperties::setShowExpired(bool value)
{
    m_config.WriteSetting(KeyTaskShowExpired, value);
}

bool TApplicationProperties::autoUpdate() const
{
    return m_config.ReadSetting(KeyAppAutoUpdate, false);
}

void TApplicationProperties::setAutoUpdate(bool value)
{
    m_config.WriteSetting(KeyAppAutoUpdate, value);
}

TStatisticProperties::TStatisticProperties(TfyConfig &config, TfyPowerCostHandler powerCostChanged)
    : TfyPropertiesArea(config)
    , m_powerCostChanged(std::move(powerCostChanged))
{
}

double TStatisticProperties::powerCost(bool *ok) const
{
    // ok is filled by ReadSetting, and handOver treats false as an unreadable price.
    return m_config.ReadSetting(KeyPowerCost, DefaultPowerCost, ok);
}

void TStatisticProperties::setPowerCost(double centsPerKwh)
{
    // The stored text is rounded by FormatPowerCost, but the handler gets the unrounded value.
    m_config.WriteSetting(KeyPowerCost, FormatPowerCost(centsPerKwh));
    if (m_powerCostChanged)
        m_powerCostChanged(centsPerKwh);
}

void TStatisticProperties::handOver() const
{
    bool ok = true;
    double cost = powerCost(&ok);
    if (!ok) {
        // An unreadable price would make every cost 0 without a word: say so, and work with the
        // default until the keeper enters a price again.
        ShowProgramMessage(FormatProgramText(406,
                                             m_config.ReadSetting(KeyPowerCost, QString()),
                                             FormatPowerCost(DefaultPowerCost)),
                           mtError,
                           {mbOK},
                           NotInList,
                           0);
        cost = DefaultPowerCost;
    }
    // The handler always gets a price, the default one when the stored one could not be read.
    if (m_powerCostChanged)
        m_powerCostChanged(cost);
}

TStockProperties::TStockProperties(TfyConfig &config, TfySessionVariableSetter setSessionVariable)
    : TfyPropertiesArea(config)
    , m_setSessionVariable(std::move(setSessionVariable))
{
}

bool TStockProperties::copyImagesFromSpecies() const
{
    return m_config.ReadSetting(CopyImagesFromSpecies, false);
}

void TStockProperties::setCopyImagesFromSpecies(bool value)
{
    m_config.WriteSetting(CopyImagesFromSpecies, value);
    // The session variable is updated right after each write, so the session follows the switch.
    handOver();
}

void TStockProperties::handOver() const
{
    if (m_setSessionVariable)
        m_setSessionVariable(CopyImagesFromSpecies,
                             copyImagesFromSpecies() ? QStringLiteral("1") : QStringLiteral("0"));
}

TFinnDBProperties::TFinnDBProperties(TfyConfig &config,
                                     TfySessionVariableSetter setSessionVariable,
                                     TfyPowerCostHandler powerCostChanged)
    : species(config)
    , water(config)
    , task(config)
    , statistic(config, std::move(powerCostChanged))
    , application(config)
    , stock(config, std::move(setSessionVariable))
    , m_config(config)
{
    // Both hand-overs run at construction, so the session variable and the power-cost handler
    // start from the stored settings; all member areas are already built at this point.
    stock.handOver();
    statistic.handOver();
    // The newest instance wins; an older instance stays alive but FinnDBProperties no longer
    // returns it.
    currentProperties = this;
}

TFinnDBProperties::TFinnDBProperties(TfyConfig &config, TdmFinnDB &db, TfyPowerCostHandler powerCostChanged)
    : TFinnDBProperties(
        config,
        [&db](const QString &name, const QString &value) {
            // The lambda keeps a reference to db, so db must outlive these properties.
            db.SetSessionVariable(name, value);
        },
        std::move(powerCostChanged))
{
}

TFinnDBProperties::~TFinnDBProperties()
{
    // Clears the pointer only when this instance is still the current one, so destroying an older
    // instance leaves a newer one in place.
    if (currentProperties == this)
        currentProperties = nullptr;
}

QString TFinnDBProperties::databasePassword() const
{
    return ReadDatabasePassword(m_config);
}

TFinnDBProperties *FinnDBProperties()
{
    // Null before any TFinnDBProperties is built and after the current one is destroyed.
    return currentProperties;
}
