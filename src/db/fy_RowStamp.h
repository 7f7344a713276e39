#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

class TfyConnection;

/// Which version of its rows a dialog loaded: for each row the transaction that last wrote it
/// (Firebird's RDB$RECORD_VERSION). Before the dialog writes, the rows as stored now are compared
/// with it, so that a change another connection committed meanwhile (typically while the save
/// met that connection's lock) is not written over unseen. Table and key names are the program's
/// own, never input.
class TfyRowStamp
{
public:
    /// Forgets what was loaded; a new row has nothing to compare.
    void Clear();
    /// Reads the version of one more row, in a transaction of its own; ids of 0 or below are new
    /// rows and are skipped.
    void Watch(TfyConnection &connection, const char *table, const char *keyColumn, const QVariant &id);
    /// The same for a row whose key has several columns; skipped when one of them is 0 or below.
    void Watch(TfyConnection &connection,
               const char *table,
               std::initializer_list<std::pair<const char *, QVariant>> key);
    /// Reads every watched row again: true when one of them was written or deleted since.
    bool ChangedSince() const;
    bool empty() const { return m_rows.empty(); }

private:
    struct Row
    {
        QString sql;
        QVariantList key;
        QVariant version;
    };
    static QVariant readVersion(TfyConnection &connection, const QString &sql, const QVariantList &key);

    TfyConnection *m_connection = nullptr;
    std::vector<Row> m_rows;
};

/// What the keeper chose when the rows a dialog is about to write were changed elsewhere.
enum class TfyRowConflict
{
    /// Nothing changed, or "Yes": write the dialog's values.
    Write,
    /// "No": the other values stay; the dialog writes nothing and closes.
    TakeTheirs,
    /// Cancel: the dialog stays open.
    Stay
};

/// Asks the keeper (text 854 naming the record) when the stamped rows changed since they were
/// loaded; Write without a question when they did not.
TfyRowConflict AskBeforeWritingOver(const TfyRowStamp &stamp, const QString &recordName);
