#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The note beside a database that an update has started and not finished: written, on the disk,
/// before the script's first statement and removed after the result is verified. Whoever finds it
/// knows that the database may be half updated and which verified backup holds it as it was.
struct TfyUpdateMarker
{
    QString backupFile;
    quint32 backupCrc = 0;
    QString fromVersion;
    QString toVersion;

    QByteArray toText() const;
    /// Nothing when the text is not a whole marker: every line present once, the CRC in hex.
    static std::optional<TfyUpdateMarker> fromText(const QByteArray &text);
};

/// The marker's place: the database file's name with ".update" appended; for a database on a
/// server a file beside the settings, named after the connection's database name.
QString UpdateMarkerFileName(const QString &databaseFile);

/// Writes the marker in one rename after it is on the disk; raises TfyError with the system's
/// reason when it cannot.
void WriteUpdateMarker(const QString &databaseFile, const TfyUpdateMarker &marker);

/// What start-up finds beside the database.
struct TfyUpdateMarkerState
{
    bool present = false;
    /// Set when the marker could be read.
    std::optional<TfyUpdateMarker> marker;
};
TfyUpdateMarkerState FindUpdateMarker(const QString &databaseFile);

/// Removes the marker; false with the file still there when it cannot.
bool RemoveUpdateMarker(const QString &databaseFile);
