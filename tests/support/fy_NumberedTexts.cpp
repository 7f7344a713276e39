/*
 * While an instance lives, text number n reads "T<n>" and a formatted one joins its arguments with
 * "|": text 231 with "a" and "b" gives "T231:a|b", or "T231(a|b)" in bracket form. The destructor
 * unregisters both providers.
 */
#include "fy_NumberedTexts.h"

#include "texts/fy_ProgramTexts.h"

#include <QStringList>

TfyNumberedTexts::TfyNumberedTexts(Form form)
{
    RegisterProgramTextProviders(
        [](int n) {
            return QStringLiteral("T%1").arg(n);
        },
        [form](int n, const QVariantList &args) {
            QStringList parts;
            for (const QVariant &a : args)
                parts << a.toString();
            const QString joined = parts.join(QLatin1Char('|'));
            return form == InBrackets ? QStringLiteral("T%1(%2)").arg(n).arg(joined)
                                      : QStringLiteral("T%1:%2").arg(n).arg(joined);
        });
}

TfyNumberedTexts::~TfyNumberedTexts()
{
    UnregisterProgramTextProviders();
}
