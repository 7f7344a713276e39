/*
 * Holds one process-wide pair of callbacks that serve program texts by number. Registering
 * replaces both callbacks and unregistering empties them. Without a callback, or for a number of 0
 * or less, each lookup returns an empty text.
 */
#include "fy_ProgramTexts.h"

namespace {
struct Providers
{
    TfyTextProvider text;
    TfyFormatProvider format;
};

Providers &providers()
{
    static Providers instance;
    return instance;
}
} // namespace

void RegisterProgramTextProviders(TfyTextProvider text, TfyFormatProvider format)
{
    providers() = {std::move(text), std::move(format)};
}

void UnregisterProgramTextProviders()
{
    providers() = {};
}

QString GetProgramText(int number)
{
    if (number <= 0 || !providers().text)
        return {};
    return providers().text(number);
}

QString FormatProgramText(int number, const QVariantList &args)
{
    if (number <= 0 || !providers().format)
        return {};
    return providers().format(number, args);
}
