#pragma once

#include "db/fy_DbError.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class TdmFinnDB;
class TfyConfig;

/// A text that does not convert to the value asked for (a malformed colour).
class TfyConvertError : public TfyError
{
public:
    using TfyError::TfyError;
};

/// The stored form of a colour: the name of a colour constant (clBlue, clTeal, clNone for no
/// colour) or "$00BBGGRR", whose lowest byte is red.
QString ColorToString(const QColor &color);
/// Reads both forms (names without regard to case) and decimal numbers; anything else raises
/// TfyConvertError. clNone and clDefault give an invalid QColor.
QColor StringToColor(const QString &text);

/// The water parameters that have a curve colour, in the order of the statistics.
const QStringList &WaterParamNames();
/// The setting that holds a parameter's colour ("KeyWaterParamPH").
QString WaterParamSettingName(const QString &param);
/// A parameter's default colour, found without regard to case; invalid (no colour) for a name
/// that is not a water parameter.
QColor DefaultWaterParamColor(const QString &param);

/// The electricity price as stored: rounded to four significant digits, then written with two
/// decimals ("13.76").
QString FormatPowerCost(double centsPerKwh);

/// The password sent to a database server. Start-up reads it before the options exist; it goes
/// to the connection only and is never logged or shown.
QString ReadDatabasePassword(TfyConfig &config);

using TfySessionVariableSetter = std::function<void(const QString &name, const QString &value)>;
using TfyPowerCostHandler = std::function<void(double centsPerKwh)>;

/// Base of the option areas: they hold no values, every accessor reads or writes the settings
/// list at the moment of the call (a read of an absent option adds its default to the list).
class TfyPropertiesArea
{
public:
    explicit TfyPropertiesArea(TfyConfig &config);

protected:
    TfyConfig &m_config;
};

/// Size and quality of the pictures stored with articles.
class TPhotoProperties : public TfyPropertiesArea
{
public:
    using TfyPropertiesArea::TfyPropertiesArea;

    /// When false, pictures keep their width and are stored with quality 100.
    bool enabled() const;
    void setEnabled(bool value);
    int maxWidth() const;
    void setMaxWidth(int pixels);
    int quality() const;
    void setQuality(int value);
};

class TSpeciesProperties : public TfyPropertiesArea
{
public:
    explicit TSpeciesProperties(TfyConfig &config);

    TPhotoProperties photo;
};

class TWaterProperties : public TfyPropertiesArea
{
public:
    using TfyPropertiesArea::TfyPropertiesArea;

    /// Water values are edited in the simple form instead of the advanced one.
    bool simpleWater() const;
    void setSimpleWater(bool value);
    /// The colour of a parameter's curve; a malformed stored colour raises TfyConvertError.
    QColor paramColor(const QString &param) const;
    void setParamColor(const QString &param, const QColor &color);
};

class TTaskProperties : public TfyPropertiesArea
{
public:
    using TfyPropertiesArea::TfyPropertiesArea;

    bool showExpired() const;
    void setShowExpired(bool value);
};

class TApplicationProperties : public TfyPropertiesArea
{
public:
    using TfyPropertiesArea::TfyPropertiesArea;

    bool autoUpdate() const;
    void setAutoUpdate(bool value);
};

/// The electricity price in cents per kWh; every write is handed on to the power statistics.
class TStatisticProperties : public TfyPropertiesArea
{
public:
    TStatisticProperties(TfyConfig &config, TfyPowerCostHandler powerCostChanged);

    /// A stored text that is not a number reads as 0 (ok tells).
    double powerCost(bool *ok = nullptr) const;
    /// Stores the rounded price and hands the unrounded one on.
    void setPowerCost(double centsPerKwh);
    void handOver() const;

private:
    TfyPowerCostHandler m_powerCostChanged;
};

/// Whether a new stock entry gets copies of its species' pictures; the database's procedures read
/// it from the session variable of the same name.
class TStockProperties : public TfyPropertiesArea
{
public:
    TStockProperties(TfyConfig &config, TfySessionVariableSetter setSessionVariable);

    bool copyImagesFromSpecies() const;
    void setCopyImagesFromSpecies(bool value);
    void handOver() const;

private:
    TfySessionVariableSetter m_setSessionVariable;
};

/// Typed access to the program options. Created once the database is open; creating it hands
/// "CopyImagesFromSpecies" to the database session and the electricity price to the power
/// statistics. While it lives, FinnDBProperties() points to it.
class TFinnDBProperties
{
public:
    TFinnDBProperties(TfyConfig &config,
                      TfySessionVariableSetter setSessionVariable,
                      TfyPowerCostHandler powerCostChanged);
    TFinnDBProperties(TfyConfig &config, TdmFinnDB &db, TfyPowerCostHandler powerCostChanged);
    ~TFinnDBProperties();
    TFinnDBProperties(const TFinnDBProperties &) = delete;
    TFinnDBProperties &operator=(const TFinnDBProperties &) = delete;

    QString databasePassword() const;

    TSpeciesProperties species;
    TWaterProperties water;
    TTaskProperties task;
    TStatisticProperties statistic;
    TApplicationProperties application;
    TStockProperties stock;

private:
    TfyConfig &m_config;
};

/// The options object of the process; null before it is created and after it is destroyed.
TFinnDBProperties *FinnDBProperties();
