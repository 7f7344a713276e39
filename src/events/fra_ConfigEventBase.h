#pragma once

#include "db/fy_RowStamp.h"
#include "events/dm_Event.h"
#include "ui/fy_FrameBase.h"

#include <QDate>

#include <functional>
#include <initializer_list>
#include <utility>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QFormLayout;

/// Told after an event was saved: kind 7 when the event tree must re-read the event's layer
/// (inserted or moved), 3 when a day the event left must be refreshed.
using TfyEventNotify = std::function<void(const rEventData &rec, int kind)>;
/// Whether the event tree is arranged by date at the moment of asking.
using TfyArrangedByDate = std::function<bool()>;

/// Base of the frames that edit one event of the current tank. Every frame has a date and a
/// comment; its own fields, its validation and its writes come from the derived frame.
///
/// The frame keeps its own copy of the record and the day the event had when it was loaded (for a
/// new event: the day it was first saved with), so that moving an event to another day can
/// refresh the day it left.
class TfraConfigEventBase : public TfyFrame
{
    Q_OBJECT

public:
    static constexpr int kMaxText = 255;

    TfraConfigEventBase(TdmEvent &dm, const QString &name, QWidget *parent = nullptr);

    virtual void LoadData(const rEventData &rec) = 0;
    /// Shows the first input error at its field and answers false.
    virtual bool Validate() = 0;
    /// Writes the event in trEvent and commits; rolls back and raises again on any error.
    virtual void SaveData() = 0;

    /// "Record <type>" or "Edit <type>", set by LoadData.
    /// The window's title in the language shown.
    QString Title() const;
    const rEventData &Record() const { return m_rec; }
    QDate LoadedDate() const { return m_loadedDate; }
    /// The stored event the fields started from; every save of an event writes its events row.
    const TfyRowStamp &Stamp() const { return m_stamp; }

    void SetNotify(TfyEventNotify notify) { m_notify = std::move(notify); }
    void SetArrangedByDate(TfyArrangedByDate arrangedByDate) { m_arrangedByDate = std::move(arrangedByDate); }

    QDateEdit *dpDate;
    QPlainTextEdit *memComment;
    QLabel *lbDate;
    QLabel *lbComment;

protected:
    /// The date, the own rows and the comment, one below the other.
    QFormLayout *buildForm(std::initializer_list<std::pair<QLabel *, QWidget *>> ownRows);
    QLabel *newLabel(int textId, const QString &name, QWidget *buddy);
    /// Takes the record, sets the title from the type name and, for a new event, today's date.
    void loadCommon(const rEventData &rec, const QString &typeName);
    /// The same for a type named by a program text.
    void loadCommon(const rEventData &rec, int typeText);
    /// Date, comment and loaded day from the event's row.
    void loadRow(const QVariantMap &row);
    bool IsNew() const { return m_rec.EventId < 1; }
    /// False (with the balloon) when the comment is too long.
    bool validateComment();
    void showError(QWidget *field, const QString &text);
    QDateTime chosenDate() const;
    QString comment() const;
    /// The record after a successful commit: its id, type and day.
    void takeSaved(int eventId, int typeId);
    /// Tells the event tree about the saved event, and about the day it left.
    void notifySaved();
    /// The common save of the frames with one own field: the event row with its detail row in
    /// trEvent, committed; then the record and the notification.
    void saveEvent(int typeId,
                   const QString &title,
                   const std::function<void(int eventId)> &insertOwn,
                   const std::function<void(int eventId)> &updateOwn);

    TdmEvent &m_dm;
    rEventData m_rec;
    TfyRowStamp m_stamp;
    QDate m_loadedDate;
    QString m_typeName;
    int m_typeText = 0; // the type's name as a program text, else m_typeName

private:
    TfyEventNotify m_notify;
    TfyArrangedByDate m_arrangedByDate;
};

/// Runs a write in trEvent: commits at the end, rolls back and raises again on any error.
template <typename Write> void RunEventWrite(TdmEvent &dm, Write &&write)
{
    try {
        if (!dm.trEvent.active())
            dm.trEvent.start();
        write();
        if (dm.trEvent.active())
            dm.trEvent.commit();
    } catch (...) {
        if (dm.trEvent.active())
            dm.trEvent.rollback();
        throw;
    }
}
