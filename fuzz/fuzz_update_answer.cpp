// Everything the update reads from outside: the service's answer to a script request, the
// detached signature and a public key as the settings hold it, the version document, and the
// marker an interrupted update leaves beside the database. The input is split at the first two
// NUL bytes into answer, signature and key; each part also goes to every reader on its own.

#include "update/fy_DatabaseUpdater.h"
#include "update/fy_Signature.h"
#include "update/fy_UpdateMarker.h"
#include "update/fy_VersionCheck.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {
const QString kKey = QStringLiteral("CSqY6lALuSYnlweQNlxHNarr6WYGdzrPmYS9ecKHDlw=");

void readAll(const QByteArray &part)
{
    const TfyUpdateAnswer answer = ReadUpdateAnswer(part);
    if (answer.kind == TfyUpdateAnswer::ErrorCode && (answer.code < -1 || answer.code > 9))
        std::abort(); // one character is a digit or no number at all
    const TVersionCheck version(part);
    if (version.Major() < -1 || version.Minor() < -1)
        std::abort();
    if (const std::optional<TfyUpdateMarker> marker = TfyUpdateMarker::fromText(part)) {
        // What was read is written back the same way and reads again as the same marker.
        const std::optional<TfyUpdateMarker> again = TfyUpdateMarker::fromText(marker->toText());
        if (!again || again->backupFile != marker->backupFile || again->backupCrc != marker->backupCrc
            || again->fromVersion != marker->fromVersion || again->toVersion != marker->toVersion)
            std::abort();
    }
    IsEd25519PublicKey(QString::fromUtf8(part));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\0');
    const QByteArray answer = parts.value(0);
    const QByteArray signature = parts.value(1);
    const QString key = parts.size() > 2 ? QString::fromUtf8(parts.value(2)) : kKey;
    readAll(input);
    for (const QByteArray &part : parts)
        readAll(part);
    // No input of this size can carry a valid signature of the release key.
    if (VerifyEd25519Signature(answer, signature, kKey))
        std::abort();
    VerifyEd25519Signature(answer, signature, key);
    return 0;
}
