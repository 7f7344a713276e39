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

/// Convenience form: FormatProgramText(231, title). A single QVariantList picks the overload above.
template <typename First, typename... Rest>
QString FormatProgramText(int number, const First &first, const Rest &...rest)
{
    return FormatProgramText(number, QVariantList{QVariant::fromValue(first), QVariant::fromValue(rest)...});
}
