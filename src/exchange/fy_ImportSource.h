#pragma once

#include <QString>

/// What the program can tell about a file offered for the database import before the database
/// reads it: whether it is the program's own database, whether another process holds it, and
/// whether its first page is a Firebird database of a format this engine reads.
namespace importsource {

enum class TFileState
{
    Usable,      ///< a Firebird database file of the current format, not held by anyone else
    Missing,     ///< no such file, or it cannot be read
    OwnDatabase, ///< the program's own database file, by whatever path it was reached
    InUse,       ///< another process (or this one) holds the file open exclusively
    NotDatabase, ///< the first page is no Firebird database header
    OlderFormat  ///< a Firebird database of an older on-disk format (the 1.x generation)
};

/// The state of path, comparing it with ownDatabase by canonical path and by device and inode.
TFileState Inspect(const QString &path, const QString &ownDatabase);

/// True when the file's header page names the on-disk format of this engine (ODS 12); major
/// receives the format's major number, 0 for a file that is no Firebird database.
bool ReadHeader(const QString &path, int &major);

/// True when another open file description holds an exclusive lock on the file: the embedded
/// engine locks a database it has open that way.
bool HeldByAnother(const QString &path);

} // namespace importsource
