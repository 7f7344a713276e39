#pragma once

#include "fy_DbError.h"
#include "fy_IBUpdateSQL.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TfyConnection;
class TfyQuery;
class TfyTransaction;

enum class TfyDataSetState
{
    Inactive,
    Browse,
    Edit,
    Insert
};

/// What OnAllowStateChange is asked about.
enum class TfyStateChangeKind
{
    Insert = 0,
    Edit = 1,
    Delete = 2
};

/// The answer of an error hook: let the error go on, or end the operation silently.
enum class TfyDataAction
{
    Fail,
    Abort
};

/// A dataset over one select whose rows are read in full when it opens and kept in memory. Rows are
/// browsed, edited, inserted and deleted here and written through the stored procedures of its
/// update object, inside the query's transaction.
///
/// Transactions: the query uses ExternalTransaction when one is set, otherwise a transaction of its
/// own named "itr_" + its object name, created on first need and freed with the query. Writes stay
/// open in that transaction until CommitChanges or RollbackChanges, or are committed (retaining)
/// one by one with AutoCommit. The external transaction and the procedures are borrowed; they
/// must outlive the query.
///
/// The signals follow the rows so that a table model can mirror them.
class TfyIBQuery : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool AutoCommit READ autoCommit WRITE setAutoCommit)
    Q_PROPERTY(QString RefreshSQL READ refreshSQL WRITE setRefreshSQL)

public:
    using Notify = std::function<void(TfyIBQuery &sender)>;
    using AllowStateChange = std::function<bool(TfyIBQuery &sender, TfyStateChangeKind kind)>;
    using ErrorHandler = std::function<TfyDataAction(TfyIBQuery &sender, const TfyError &error)>;

    TfyIBQuery(TfyConnection &connection,
               const QString &name,
               TfyTransaction *externalTransaction = nullptr,
               QObject *parent = nullptr);
    ~TfyIBQuery() override;

    TfyConnection &connection() const { return m_connection; }

    const QString &sql() const;
    /// Sets the select; the query must be closed.
    void setSql(const QString &sql);
    /// A parameter of the select, used by the next open or refresh.
    void setParam(const QString &name, const QVariant &value);

    bool autoCommit() const { return m_autoCommit; }
    void setAutoCommit(bool autoCommit) { m_autoCommit = autoCommit; }
    TfyTransaction *externalTransaction() const { return m_externalTransaction; }
    /// Switches to that transaction at once; nullptr returns to the query's own.
    void setExternalTransaction(TfyTransaction *transaction);
    /// The transaction reads and writes run in.
    TfyTransaction &transaction();
    const QString &refreshSQL() const { return m_updateSql.refreshSQL(); }
    void setRefreshSQL(const QString &sql) { m_updateSql.setRefreshSQL(sql); }
    TfyStoredProc *spInsert() const { return m_updateSql.spInsert(); }
    TfyStoredProc *spUpdate() const { return m_updateSql.spUpdate(); }
    TfyStoredProc *spDelete() const { return m_updateSql.spDelete(); }
    void setSPInsert(TfyStoredProc *procedure) { m_updateSql.setSPInsert(procedure); }
    void setSPUpdate(TfyStoredProc *procedure) { m_updateSql.setSPUpdate(procedure); }
    void setSPDelete(TfyStoredProc *procedure) { m_updateSql.setSPDelete(procedure); }
    TfyIBUpdateSQL &updateSQL() { return m_updateSql; }
    /// True once a procedure has written in the current transaction.
    bool changed() const { return m_changed; }

    /// Called before CommitChanges or RollbackChanges re-read the rows.
    Notify OnBeforeInternalRefresh;
    /// Answering false abandons the insert, edit or delete silently.
    AllowStateChange OnAllowStateChange;
    /// Called when posting or deleting fails; Abort ends the operation without raising and leaves
    /// the row as it was (an edited row stays in its editing state).
    ErrorHandler OnPostError;
    ErrorHandler OnDeleteError;

    // Reading and moving
    void open();
    void close();
    bool isOpen() const { return m_state != TfyDataSetState::Inactive; }
    /// Reads all rows again and stays on the same row where it can be found.
    void refresh();
    TfyDataSetState state() const { return m_state; }
    bool editing() const { return m_state == TfyDataSetState::Edit || m_state == TfyDataSetState::Insert; }
    /// True when a field of the edited row was set.
    bool modified() const { return m_modified; }
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    /// The current row, -1 when there is none.
    int rowIndex() const { return m_current; }
    /// Moves to a row; false when it is out of range or the edited row could not be posted.
    bool setRowIndex(int row);
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }

    // Fields
    int fieldCount() const { return int(m_fieldNames.size()); }
    QString fieldName(int column) const;
    int fieldIndex(const QString &name) const; // -1 when absent
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    /// The value of the current row (null without one); an unknown name is an error.
    QVariant fieldByName(const QString &name) const;
    /// Only while editing or inserting; an invalid QVariant stands for null.
    void setFieldByName(const QString &name, const QVariant &value);
    /// Any row's value, for views.
    QVariant value(int row, int column) const;

    // Changing
    /// Starts editing the current row (inserting when there is none); false when abandoned.
    bool edit();
    /// Starts a new row before the current one; false when abandoned.
    bool insert();
    /// Starts a new row at the end; false when abandoned.
    bool append();
    /// Writes the edited row; false when OnPostError aborted.
    bool post();
    void cancel();
    /// Deletes the current row; false when abandoned or OnDeleteError aborted.
    bool deleteRow();

    /// Posts a pending row (without AutoCommit), re-reads and commits retaining what procedures
    /// wrote. False when OnPostError aborted the post; nothing is committed then.
    bool CommitChanges();
    /// Cancels a pending row, rolls back retaining what procedures wrote and re-reads.
    void RollbackChanges();

signals:
    void rowsAboutToBeReset();
    void rowsReset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentRowChanged(int row);
    void stateChanged();

private:
    friend class TfyIBUpdateSQL;
    using Row = std::vector<QVariant>;

    void requireOpen() const;
    /// Leaves editing: posts a modified row, cancels an untouched one. False when the post aborted.
    bool checkBrowseMode();
    bool allow(TfyStateChangeKind kind);
    bool startInsert(bool atEnd);
    void setState(TfyDataSetState state);
    void moveTo(int row);
    void readRows(int keepRow);
    void internalRefresh();
    void rollbackChanges(bool keepEditedRow);
    // Used by the update object: a write succeeded, an output parameter arrived, a write failed.
    void setChanged() { m_changed = true; }
    void setCurrentValue(int column, const QVariant &value);
    void writeFailed();

    TfyConnection &m_connection;
    TfyTransaction *m_externalTransaction;
    std::unique_ptr<TfyTransaction> m_ownTransaction;
    std::unique_ptr<TfyQuery> m_select;
    TfyIBUpdateSQL m_updateSql;
    bool m_autoCommit = false;
    bool m_changed = false;

    TfyDataSetState m_state = TfyDataSetState::Inactive;
    QStringList m_fieldNames;
    QHash<QString, int> m_fieldIndex; // upper-case name -> first column of that name
    std::vector<Row> m_rows;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    bool m_modified = false;
    Row m_savedRow; // the edited row as it was
    int m_currentBeforeInsert = -1;
};
