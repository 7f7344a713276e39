#include "fy_NumberedTexts.h"

#include "texts/fy_ProgramTexts.h"

#include <QStringList>

TfyNumberedTexts::TfyNumberedTexts()
{
    RegisterProgramTextProviders(
        [](int n) {
            return QStringLiteral("T%1").arg(n);
        },
        [](int n, const QVariantList &args) {
            QStringList parts;
            for (const QVariant &a : args)
                parts << a.toString();
            return QStringLiteral("T%1:%2").arg(n).arg(parts.join(QLatin1Char('|')));
        });
}

TfyNumberedTexts::~TfyNumberedTexts()
{
    UnregisterProgramTextProviders();
}
