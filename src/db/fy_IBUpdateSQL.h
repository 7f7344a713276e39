#pragma once

#include <QString>

#include <functional>
#include <memory>

class TfyIBQuery;
class TfyQuery;
class TfyStoredProc;

/// The kinds of change an update object writes.
enum class TfyUpdateKind
{
    Modify,
    Insert,
    Delete
};

/// The update object of one TfyIBQuery: writes the query's current row through stored procedures
/// and re-reads it with the refresh statement. The query owns it; the procedures are borrowed and
/// must outlive it (or be unset first).
class TfyIBUpdateSQL
{
public:
    using Event = std::function<void(TfyIBUpdateSQL &sender)>;

    explicit TfyIBUpdateSQL(TfyIBQuery &query);
    ~TfyIBUpdateSQL();
    TfyIBUpdateSQL(const TfyIBUpdateSQL &) = delete;
    TfyIBUpdateSQL &operator=(const TfyIBUpdateSQL &) = delete;

    TfyIBQuery &query() const { return m_query; }

    TfyStoredProc *spInsert() const { return m_spInsert; }
    TfyStoredProc *spUpdate() const { return m_spUpdate; }
    TfyStoredProc *spDelete() const { return m_spDelete; }
    void setSPInsert(TfyStoredProc *procedure) { m_spInsert = procedure; }
    void setSPUpdate(TfyStoredProc *procedure) { m_spUpdate = procedure; }
    void setSPDelete(TfyStoredProc *procedure) { m_spDelete = procedure; }

    const QString &refreshSQL() const { return m_refreshSQL; }
    void setRefreshSQL(const QString &sql);

    /// Writes the current row with the procedure of that kind; without one the database is left
    /// alone. Inputs come from a registered global value of the same name, else from the field of
    /// that name; outputs fill the field of their name with a leading "INOUT_" removed.
    void apply(TfyUpdateKind kind);
    /// Re-reads the current row with the refresh statement, its parameters taken from the fields
    /// of the same name. False when there is no refresh statement or it found no row.
    bool refreshRow();

    Event OnDoInsertEvent;
    Event OnDoUpdateEvent;
    Event OnDoDeleteEvent;

private:
    TfyStoredProc *procedure(TfyUpdateKind kind) const;
    void execute(TfyStoredProc &procedure);

    TfyIBQuery &m_query;
    TfyStoredProc *m_spInsert = nullptr;
    TfyStoredProc *m_spUpdate = nullptr;
    TfyStoredProc *m_spDelete = nullptr;
    QString m_refreshSQL;
    std::unique_ptr<TfyQuery> m_refresh; // prepared once, on first use
};
