/*
 * Holds the date and comment fields that every event-editing frame shares, and the order in which
 * those frames load and save. A derived frame calls loadCommon, then loadRow for a stored event,
 * and lays out its own rows through buildForm. To save, it runs saveEvent, or its own write inside
 * RunEventWrite followed by takeSaved and notifySaved. m_rec is replaced only after a commit
 * succeeds, and m_loadedDate lets notifySaved refresh the day a moved event left.
 */
#include "fra_ConfigEventBase.h"

#include "tanks/dm_Tanks.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>

TfraConfigEventBase::TfraConfigEventBase(TdmEvent &dm, const QString &name, QWidget *parent)
    : TfyFrame(parent, name)
    , m_dm(dm)
{
    dpDate = new QDateEdit(QDate::currentDate(), this);
    dpDate->setObjectName(QStringLiteral("dpDate"));
    dpDate->setCalendarPopup(true);
    dpDate->setMinimumWidth(180);
    memComment = new QPlainTextEdit(this);
    memComment->setObjectName(QStringLiteral("memComment"));
    memComment->setTabChangesFocus(true);
    memComment->setFixedHeight(80);
    lbDate = newLabel(109, QStringLiteral("lbDate"), dpDate);
    lbComment = newLabel(64, QStringLiteral("lbComment"), memComment);
}

QLabel *TfraConfigEventBase::newLabel(int textId, const QString &name, QWidget *buddy)
{
    auto *label = new QLabel(GetProgramText(textId), this);
    BindProgramText(label, "text", textId);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QFormLayout *TfraConfigEventBase::buildForm(std::initializer_list<std::pair<QLabel *, QWidget *>> ownRows)
{
    auto *form = new QFormLayout(this);
    form->addRow(lbDate, dpDate);
    for (const auto &[label, field] : ownRows)
        form->addRow(label, field);
    form->addRow(lbComment, memComment);
    return form;
}

QString TfraConfigEventBase::Title() const
{
    // A type named by a program text (m_typeText above 0) is looked up at each call; otherwise the
    // stored type name is used as it stands.
    return FormatProgramText(IsNew() ? 121 : 122, m_typeText > 0 ? GetProgramText(m_typeText) : m_typeName);
}

void TfraConfigEventBase::loadCommon(const rEventData &rec, int typeText)
{
    // The string overload resets m_typeText to 0, so it must run before the text id is stored.
    loadCommon(rec, QString());
    m_typeText = typeText;
}

void TfraConfigEventBase::loadCommon(const rEventData &rec, const QString &typeName)
{
    m_rec = rec;
    m_typeName = typeName;
    m_typeText = 0;
    m_stamp.Clear();
    // Only a stored event has an events row to watch; for a new one the stamp stays cleared.
    if (!IsNew())
        m_stamp.Watch(m_dm.trEvent.connection(), "events", "event_id", rec.EventId);
    // A stored event's date and comment are set later by loadRow. A new event's loaded day stays
    // invalid until takeSaved sets it on the first save.
    if (IsNew()) {
        dpDate->setDate(QDate::currentDate());
        memComment->clear();
        m_loadedDate = QDate();
    }
}

void TfraConfigEventBase::loadRow(const QVariantMap &row)
{
    const QDate created = row.value(QStringLiteral("CREATED")).toDate();
    dpDate->setDate(created);
    m_loadedDate = created;
    memComment->setPlainText(row.value(QStringLiteral("COMMENT")).toString());
}

bool TfraConfigEventBase::validateComment()
{
    // With kMaxText at 255, a comment of 255 characters passes and one of 256 shows the balloon at
    // the comment field.
    if (comment().size() <= kMaxText)
        return true;
    showError(memComment, FormatProgramText(432, kMaxText));
    return false;
}

void TfraConfigEventBase::showError(QWidget *field, const QString &text)
{
    TfyBalloon::show(field, GetProgramText(54), text);
}

QDateTime TfraConfigEventBase::chosenDate() const
{
    // Midnight of the chosen day; NewEvent stores only the date part anyway.
    return QDateTime(dpDate->date(), QTime(0, 0));
}

QString TfraConfigEventBase::comment() const
{
    return memComment->toPlainText();
}

void TfraConfigEventBase::takeSaved(int eventId, int typeId)
{
    // This is checked before EventId is overwritten, so only the first save of a new event records
    // its day as the loaded day.
    if (IsNew())
        m_loadedDate = dpDate->date();
    m_rec.EventId = eventId;
    m_rec.EventTypeId = typeId;
    m_rec.TankId = TdmTanks::GetCurrentTankId();
    m_rec.Created = chosenDate();
}

void TfraConfigEventBase::notifySaved()
{
    if (!m_notify)
        return;
    m_notify(m_rec, 7);
    // Example: an event loaded on 3 May and saved on 5 May in a tree arranged by date sends kind 7
    // with 5 May, then kind 3 with Created set back to 3 May. A first save never sends kind 3,
    // because takeSaved has just made both days equal.
    if (m_rec.EventId > 0 && m_rec.Created.date() != m_loadedDate && m_arrangedByDate && m_arrangedByDate()) {
        m_rec.Created = QDateTime(m_loadedDate, QTime(0, 0));
        m_notify(m_rec, 3);
    }
}

void TfraConfigEventBase::saveEvent(int typeId,
                                    const QString &title,
                                    const std::function<void(int eventId)> &insertOwn,
                                    const std::function<void(int eventId)> &updateOwn)
{
    const int tankId = TdmTanks::GetCurrentTankId();
    int eventId = m_rec.EventId;
    // The record takes the new id only after the commit: a failed first save stays a new event.
    RunEventWrite(m_dm, [&] {
        if (IsNew()) {
            eventId = m_dm.NewEvent(m_dm.trEvent, tankId, typeId, chosenDate(), comment(), title);
            if (insertOwn)
                insertOwn(eventId);
        } else {
            m_dm.UpdateEvent(tankId, eventId, chosenDate(), comment(), title);
            if (updateOwn)
                updateOwn(eventId);
        }
    });
    // Reached only when RunEventWrite did not raise, so after a failed write the record and the
    // notification stay untouched.
    takeSaved(eventId, typeId);
    notifySaved();
}
