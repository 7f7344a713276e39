// Any bytes as a language pack: the reader either yields text or raises its error, and the
// program texts and translations read from that text behave.

#include "core/fy_Error.h"
#include "texts/fy_LanguagePack.h"
#include "texts/fy_ProgramTextList.h"
#include "texts/fy_Translator.h"
#include "texts/fy_Windows1252.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView pack(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *kind : {kProgramTextKind, kGuiTransKind}) {
        QByteArray raw;
        try {
            raw = TfyLanguagePack::extractRaw(pack, kind, QStringLiteral("fuzz.pack"));
        } catch (const TfyError &) {
            continue; // a damaged pack is refused with a text, as it should be
        }
        const QString text = DecodeWindows1252(raw);
        const QStringList lines = SplitPackLines(text);
        if (lines.size() > text.size() + 1)
            std::abort();
        TfyProgramTextList list;
        list.loadFromText(text);
        for (int number : {0, -1, 1, 42, 210})
            list.format(number, {QStringLiteral("a"), 1});
        for (const QString &line : lines)
            ParseCommaText(line);
    }
    return 0;
}
