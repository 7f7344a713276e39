/*
 * Builds the entry frames for five kinds of event on top of TfraConfigEventBase: a required name
 * shared by disease outbreaks, water additions and a keeper's own types, a filter choice for
 * cleanings and a litre count for water changes. Each constructor adds its field to the common
 * form and fixes the tab order. LoadData fills the common part through loadCommon and, for a
 * stored event, reads the row with GetEventRow into the frame's own field. Validate checks that
 * field before validateComment, and SaveData hands saveEvent the type, a title and callbacks that
 * write the type's own values.
 */
#include "fra_ConfigEvents.h"

#include "tanks/dm_Tanks.h"
#include "tanks/fy_TankMath.h"
#include "texts/fy_ProgramTexts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <limits>

TfraConfigEventNamed::TfraConfigEventNamed(TdmEvent &dm,
                                           const QString &name,
                                           int labelTextId,
                                           QWidget *parent)
    : TfraConfigEventBase(dm, name, parent)
{
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(kMaxText);
    edName->setMinimumWidth(280);
    lbName = newLabel(labelTextId, QStringLiteral("lbName"), edName);
    buildForm({{lbName, edName}});
    // The tab order runs date, name, comment; dpDate and memComment come from the base frame.
    setTabOrder(dpDate, edName);
    setTabOrder(edName, memComment);
}

bool TfraConfigEventNamed::Validate()
{
    // A name of only spaces counts as empty; the error text is formatted with the label's current
    // text.
    if (edName->text().trimmed().isEmpty()) {
        showError(edName, FormatProgramText(58, lbName->text()));
        return false;
    }
    return validateComment();
}

TfraConfigEventDiseaseOutbreaking::TfraConfigEventDiseaseOutbreaking(TdmEvent &dm, QWidget *parent)
    : TfraConfigEventNamed(dm, QStringLiteral("fraConfigEventDiseaseOutbreaking"), 132, parent)
{
    Loaded();
}

void TfraConfigEventDiseaseOutbreaking::LoadData(const rEventData &rec)
{
    loadCommon(rec, 129);
    if (IsNew())
        return;
    const QVariantMap row = m_dm.GetEventRow(rec.TankId, rec.EventId, etDiseaseOutbreak);
    loadRow(row);
    edName->setText(row.value(QStringLiteral("NAME")).toString());
}

void TfraConfigEventDiseaseOutbreaking::SaveData()
{
    // The name is read once into a local that both callbacks capture by reference; the insert
    // callback also passes trEvent, the update callback only the id and the name.
    const QString name = edName->text();
    saveEvent(
        etDiseaseOutbreak,
        QString(),
        [&](int eventId) {
            m_dm.InsertDiseaseOutbreak(eventId, name, m_dm.trEvent);
        },
        [&](int eventId) {
            m_dm.UpdateDiseaseOutbreak(eventId, name);
        });
}

TfraConfigEventWaterAdditing::TfraConfigEventWaterAdditing(TdmEvent &dm, QWidget *parent)
    : TfraConfigEventNamed(dm, QStringLiteral("fraConfigEventWaterAdditing"), 147, parent)
{
    Loaded();
}

void TfraConfigEventWaterAdditing::LoadData(const rEventData &rec)
{
    loadCommon(rec, 130);
    if (IsNew())
        return;
    const QVariantMap row = m_dm.GetEventRow(rec.TankId, rec.EventId, etWaterAddition);
    loadRow(row);
    edName->setText(row.value(QStringLiteral("NAME")).toString());
}

void TfraConfigEventWaterAdditing::SaveData()
{
    const QString name = edName->text();
    saveEvent(
        etWaterAddition,
        QString(),
        [&](int eventId) {
            m_dm.InsertWaterAddition(eventId, name, m_dm.trEvent);
        },
        [&](int eventId) {
            m_dm.UpdateWaterAddition(eventId, name);
        });
}

TfraConfigEventUser::TfraConfigEventUser(TdmEvent &dm, QWidget *parent)
    : TfraConfigEventNamed(dm, QStringLiteral("fraConfigEventUser"), 254, parent)
{
    Loaded();
}

void TfraConfigEventUser::LoadData(const rEventData &rec)
{
    // An EventId below 1 is a new event, whose title comes with the record. A stored event reads
    // its row by the record's own EventTypeId rather than a constant and takes its title from
    // EVENT_TYPE_TITLE.
    if (rec.EventId < 1) {
        loadCommon(rec, rec.Title);
        return;
    }
    const QVariantMap row = m_dm.GetEventRow(rec.TankId, rec.EventId, rec.EventTypeId);
    loadCommon(rec, row.value(QStringLiteral("EVENT_TYPE_TITLE")).toString());
    loadRow(row);
    edName->setText(row.value(QStringLiteral("TITLE")).toString());
}

void TfraConfigEventUser::SaveData()
{
    // Both callbacks are empty because this type has no row of its own; the typed name goes to
    // saveEvent as the title argument, under the record's type.
    saveEvent(m_rec.EventTypeId, edName->text(), {}, {});
}

TfraConfigEventFilterCleaning::TfraConfigEventFilterCleaning(TdmEvent &dm, TdmTanks &tanks, QWidget *parent)
    : TfraConfigEventBase(dm, QStringLiteral("fraConfigEventFilterCleaning"), parent)
    , m_tanks(tanks)
{
    cmbFilter = new QComboBox(this);
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    cmbFilter->setMinimumWidth(280);
    lbFilter = newLabel(92, QStringLiteral("lbFilter"), cmbFilter);
    buildForm({{lbFilter, cmbFilter}});
    setTabOrder(dpDate, cmbFilter);
    setTabOrder(cmbFilter, memComment);
    Loaded();
}

void TfraConfigEventFilterCleaning::LoadData(const rEventData &rec)
{
    loadCommon(rec, 123);
    int filterId = 0;
    if (!IsNew()) {
        const QVariantMap row = m_dm.GetEventRow(rec.TankId, rec.EventId, etFilterCleaning);
        loadRow(row);
        filterId = row.value(QStringLiteral("FILTER_ID")).toInt();
    }
    cmbFilter->clear();
    // The choices are the filters of the current tank; a new event's EventId below 1 is passed as
    // 0.
    const std::vector<TFilterChoice> filters =
        TdmEvent::GetCleaningFilters(m_tanks, TdmTanks::GetCurrentTankId(), std::max(rec.EventId, 0));
    for (const TFilterChoice &f : filters)
        cmbFilter->addItem(f.Title, f.FilterId);
    // A new event selects the first filter, or -1 when the tank has none. A stored event selects
    // the row's filter, or -1 when it is no longer among the choices, which Validate then refuses.
    cmbFilter->setCurrentIndex(IsNew() ? (cmbFilter->count() > 0 ? 0 : -1) : cmbFilter->findData(filterId));
}

bool TfraConfigEventFilterCleaning::Validate()
{
    // An empty list and a missing selection both fail, so a tank without filters cannot save a
    // cleaning.
    if (cmbFilter->count() == 0 || cmbFilter->currentIndex() < 0) {
        showError(cmbFilter, GetProgramText(120));
        return false;
    }
    return validateComment();
}

void TfraConfigEventFilterCleaning::SaveData()
{
    const int filterId = cmbFilter->currentData().toInt();
    saveEvent(
        etFilterCleaning,
        QString(),
        [&](int eventId) {
            m_dm.InsertFilterCleaning(eventId, filterId, m_dm.trEvent);
        },
        [&](int eventId) {
            m_dm.UpdateFilterCleaning(eventId, filterId);
        });
}

TfraConfigEventWaterChanging::TfraConfigEventWaterChanging(TdmEvent &dm, QWidget *parent)
    : TfraConfigEventBase(dm, QStringLiteral("fraConfigEventWaterChanging"), parent)
{
    edVolume = new QLineEdit(this);
    edVolume->setObjectName(QStringLiteral("edVolume"));
    edVolume->setAlignment(Qt::AlignRight);
    edVolume->setMaxLength(12);
    lbVolume = newLabel(520, QStringLiteral("lbVolume"), edVolume);
    buildForm({{lbVolume, edVolume}});
    setTabOrder(dpDate, edVolume);
    setTabOrder(edVolume, memComment);
    Loaded();
}

void TfraConfigEventWaterChanging::LoadData(const rEventData &rec)
{
    loadCommon(rec, 126);
    // The field is cleared before the IsNew return so that a new event starts with no volume.
    edVolume->clear();
    if (IsNew())
        return;
    const QVariantMap row = m_dm.GetEventRow(rec.TankId, rec.EventId, etWaterChange);
    loadRow(row);
    edVolume->setText(row.value(QStringLiteral("VOLUME")).toString());
}

int TfraConfigEventWaterChanging::volume() const
{
    const std::optional<qint64> value = ParseWholeNumber(edVolume->text());
    // Values outside int fold into 0, so Validate needs one test. For example, "12" gives 12,
    // "abc" gives 0, "3000000000" exceeds 2147483647 and gives 0, and "-5" gives -5; all but the
    // first are refused.
    if (!value || *value > std::numeric_limits<int>::max() || *value < std::numeric_limits<int>::min())
        return 0;
    return int(*value);
}

bool TfraConfigEventWaterChanging::Validate()
{
    if (volume() <= 0) {
        showError(edVolume, GetProgramText(125));
        return false;
    }
    return validateComment();
}

void TfraConfigEventWaterChanging::SaveData()
{
    const int litres = volume();
    saveEvent(
        etWaterChange,
        QString(),
        [&](int eventId) {
            m_dm.InsertWaterChange(eventId, litres, m_dm.trEvent);
        },
        [&](int eventId) {
            m_dm.UpdateWaterChange(eventId, litres);
        });
    // Of the frames here, only the water change posts FYM_EVENT_CHANGED, and only after saveEvent
    // returns, so a save that throws sends no message.
    PostAppMsg(FYM_EVENT_CHANGED, etWaterChange, TdmTanks::GetCurrentTankId());
}
