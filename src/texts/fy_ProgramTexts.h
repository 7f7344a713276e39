#pragma once

#include <QString>
#include <QVariant>

#include <functional>

/// The numbered program texts of the current language. The session module registers the
/// providers while it lives; without them every text is empty.
using TfyTextProvider = std::function<QString(int number)>;
using TfyFormatProvider = std::function<QString(int number, const QVariantList &args)>;

void RegisterProgramTextProviders(TfyTextProvider text, TfyFormatProvider format);
void UnregisterProgramTextProviders();

/// The text of a number; empty for 0, a negative number or a number the pack lacks.
QString GetProgramText(int number);
/// The text of a number formatted with the arguments (a user text is always an argument).
QString FormatProgramText(int number, const QVariantList &args = {});

template <typename... Args>
QString FormatProgramText(int number, const Args &...args)
    requires(sizeof...(Args) > 0 && !(std::is_same_v<Args, QVariantList> || ...))
{
    return FormatProgramText(number, QVariantList{QVariant::fromValue(args)...});
}
