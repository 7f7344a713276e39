#pragma once

#include "settings/fy_Config.h"

#include <QColor>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for the values these tests compare.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor &color, std::ostream *os)
{
    *os << (color.isValid() ? color.name().toStdString() : std::string("(no colour)"));
}

/// A settings test: the store lives in a temporary folder of its own (never the user's
/// configuration) and the list has the program's root.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TfyConfig::SetStoreFolder(dir.path());
        config.SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
    }

    /// A value of section "2.0" as the file holds it, bypassing the list ("<absent>" when absent).
    QString stored(const QString &key) const
    {
        QSettings store(QSettings::IniFormat,
                        QSettings::UserScope,
                        QStringLiteral("Veltrano"),
                        QStringLiteral("Finnory"));
        const QVariant value = store.value(QStringLiteral("2.0/") + key);
        return value.isValid() ? value.toString() : QStringLiteral("<absent>");
    }

    void store(const QString &key, const QString &value) const
    {
        QSettings store(QSettings::IniFormat,
                        QSettings::UserScope,
                        QStringLiteral("Veltrano"),
                        QStringLiteral("Finnory"));
        store.setValue(QStringLiteral("2.0/") + key, value);
    }

    /// A list over the same store, loaded afresh: what the next run of the program sees.
    static void reload(TfyConfig &fresh)
    {
        fresh.SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        fresh.LoadSettings(QStringLiteral("2.0"));
    }

    QTemporaryDir dir;
    TfyConfig config;
};
