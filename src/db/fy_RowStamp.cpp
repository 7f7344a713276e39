/*
 * Remembers, for each watched row, a query for its record version and the version read when Watch
 * ran, so that ChangedSince can read every row again and compare. Each read runs in a short
 * transaction of its own. ChangedSince uses the connection of the latest successful Watch and
 * reads nothing while no row is watched; Clear forgets both. AskBeforeWritingOver turns a detected
 * change into the keeper's choice.
 */
#include "fy_RowStamp.h"

#include "core/fy_ProgramMessage.h"
#include "fy_Connection.h"
#include "fy_Query.h"
#include "fy_Transaction.h"
#include "texts/fy_ProgramTexts.h"

#include <QStringList>

void TfyRowStamp::Clear()
{
    m_rows.clear();
    m_connection = nullptr;
}

QVariant TfyRowStamp::readVersion(TfyConnection &connection, const QString &sql, const QVariantList &key)
{
    TfyTransaction tr(connection);
    tr.start();
    TfyQuery q(connection, tr);
    q.setSql(sql);
    for (int i = 0; i < key.size(); ++i)
        q.setParam(QStringLiteral("k%1").arg(i), key.at(i));
    q.open();
    // A deleted row reads as a null version, which differs from every stored one.
    const QVariant version = q.eof() ? QVariant() : q.field(0);
    q.close();
    tr.commit();
    return version;
}

void TfyRowStamp::Watch(TfyConnection &connection,
                        const char *table,
                        const char *keyColumn,
                        const QVariant &id)
{
    Watch(connection, table, {{keyColumn, id}});
}

void TfyRowStamp::Watch(TfyConnection &connection,
                        const char *table,
                        std::initializer_list<std::pair<const char *, QVariant>> key)
{
    QStringList conditions;
    QVariantList values;
    for (const auto &[column, value] : key) {
        // Any key column that is null, not a number, or 0 or below skips the whole row: with
        // {{"A", 5}, {"B", 0}} nothing is watched and the connection stays as it was.
        if (value.isNull() || value.toLongLong() <= 0)
            return;
        // Placeholders are numbered from k0 in key order, which are the same names readVersion
        // binds by index.
        conditions << QStringLiteral("%1 = :k%2").arg(QLatin1String(column)).arg(values.size());
        values << value;
    }
    m_connection = &connection;
    const QString sql = QStringLiteral("select rdb$record_version from %1 where %2")
                            .arg(QLatin1String(table), conditions.join(QStringLiteral(" and ")));
    m_rows.push_back({sql, values, readVersion(connection, sql, values)});
}

bool TfyRowStamp::ChangedSince() const
{
    for (const Row &row : m_rows)
        if (readVersion(*m_connection, row.sql, row.key) != row.version)
            return true;
    return false;
}

TfyRowConflict AskBeforeWritingOver(const TfyRowStamp &stamp, const QString &recordName)
{
    if (stamp.empty() || !stamp.ChangedSince())
        return TfyRowConflict::Write;
    switch (ShowProgramMessage(
        FormatProgramText(854, recordName), mtConfirmation, {mbYes, mbNo, mbCancel}, mbCancel, 0)) {
    case mrYes:
        return TfyRowConflict::Write;
    case mrNo:
        return TfyRowConflict::TakeTheirs;
    default:
        return TfyRowConflict::Stay;
    }
}
