// The event dialog over a real database: each frame refuses bad input without writing, saves its
// event with the day only, tells the event tree (and the day an event left) and the statistics.

#include "../tanks/fy_TanksTestSupport.h"
#include "db/fy_Query.h"
#include "events/dm_Event.h"
#include "events/fra_ConfigEventWaterMeasuring.h"
#include "events/fra_ConfigEvents.h"
#include "events/frm_ConfigEventFrm.h"
#include "settings/FinnProperties.h"
#include "tanks/fy_TankMath.h"
#include "texts/fy_Languages.h"
#include "ui/fy_Application.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>

namespace {
// Two days a week apart, used to move an event from one day to the other.
const QDate kDay(2024, 5, 2);
const QDate kOtherDay(2024, 5, 9);

// Only the type and title are set; every other field keeps rEventData's defaults, which the dialog
// handles as a new event.
rEventData newRecord(int typeId, const QString &title = {})
{
    rEventData rec;
    rec.EventTypeId = typeId;
    rec.Title = title;
    return rec;
}

// One call of the dialog's notice callback; the defaulted equality lets whole vectors of notices
// be compared with EXPECT_EQ.
struct TNotice
{
    int eventId;
    int typeId;
    QDate day;
    int kind;
    bool operator==(const TNotice &) const = default;
};

// Lets gtest print a TNotice readably when a comparison fails.
void PrintTo(const TNotice &n, std::ostream *os)
{
    *os << "{event " << n.eventId << ", type " << n.typeId << ", "
        << n.day.toString(Qt::ISODate).toStdString() << ", kind " << n.kind << "}";
}
} // namespace

class EventDialogTest : public TanksTest
{
protected:
    void SetUp() override
    {
        TanksTest::SetUp();
        events = std::make_unique<TdmEvent>(*connection);
        tank = newTank(QStringLiteral("Becken"));
        // The dialog works on the current tank, so it is set to this test's tank.
        TdmTanks::SetCurrentTankId(tank);
    }
    void TearDown() override
    {
        // Hides any balloon left by a test, so it cannot show up in the next test's balloon().
        QToolTip::hideText();
        events.reset();
        TanksTest::TearDown();
    }

    std::unique_ptr<TfrmConfigEventFrm> open(const rEventData &rec)
    {
        // The first callback records every notice with the day of Created; the second answers
        // whether the tree is arranged by date, reading arrangedByDate at call time so a test can
        // change it between dialogs.
        auto *form = TfyForm::Create<TfrmConfigEventFrm>(
            *events,
            *tanks,
            rec,
            1030,
            [this](const rEventData &r, int kind) {
                notices.push_back({r.EventId, r.EventTypeId, r.Created.date(), kind});
            },
            [this] {
                return arrangedByDate;
            });
        // Turning off free-on-close keeps accept() from deleting the form, which the returned
        // unique_ptr owns.
        form->SetFreeOnClose(false);
        form->show();
        return std::unique_ptr<TfrmConfigEventFrm>(form);
    }

    template <typename T> T &frame(TfrmConfigEventFrm &form)
    {
        // The dialog's frame must be of the type the test names; a mismatch fails the test.
        auto *f = dynamic_cast<T *>(form.Frame());
        EXPECT_NE(f, nullptr);
        return *f;
    }

    /// Ok pressed: whether the dialog closed with Ok.
    bool pressOk(TfrmConfigEventFrm &form)
    {
        // Hiding the balloon first ensures balloon() afterwards reports only what this press
        // showed.
        QToolTip::hideText();
        form.accept();
        return form.result() == mrOk;
    }

    QString balloon() const { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

    // Counts only this tank's events, so rows written by other setup do not interfere.
    int stored() { return count(QStringLiteral("select count(*) from events where tank_id = %1").arg(tank)); }

    // Points at a stored event by id, tank and type only; the dialog fills the fields from the
    // database, as the edit tests check.
    rEventData existing(int eventId, int typeId) const
    {
        rEventData rec;
        rec.EventId = eventId;
        rec.TankId = tank;
        rec.EventTypeId = typeId;
        return rec;
    }

    int filter(const char *key)
    {
        const int id = tanks->FindFilterByKey(QString::fromLatin1(key));
        EXPECT_GT(id, 0) << key;
        return id;
    }

    std::unique_ptr<TdmEvent> events;
    int tank = 0;
    // Starts out arranged by date; the named-event test switches it per case.
    bool arrangedByDate = true;
    std::vector<TNotice> notices;
};

TEST_F(EventDialogTest, WaterChangeNeedsAWholeNumberOfLitresAndStoresTheDayOnly)
{
    TAppMsgRecorder posted;
    auto form = open(newRecord(etWaterChange));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("T121:T126"));
    auto &f = frame<TfraConfigEventWaterChanging>(*form);
    // Zero, a negative number, text, an empty field and a value too large for an int are each
    // refused with a balloon, and nothing reaches the database or the callback.
    for (const char *bad : {"0", "-3", "abc", "", "99999999999"}) {
        SCOPED_TRACE(bad);
        f.edVolume->setText(QString::fromLatin1(bad));
        EXPECT_FALSE(pressOk(*form));
        EXPECT_TRUE(balloon().contains(QStringLiteral("T125")));
    }
    EXPECT_EQ(stored(), 0);
    EXPECT_TRUE(notices.empty());

    // Surrounding spaces are accepted and the value is stored as 40.
    f.edVolume->setText(QStringLiteral(" 40 "));
    f.dpDate->setDate(kDay);
    f.memComment->setPlainText(QStringLiteral("mit Mulmabsaugung"));
    ASSERT_TRUE(pressOk(*form));
    const int id = f.Record().EventId;
    ASSERT_GT(id, 0);
    const QVariantMap row = events->GetEventRow(tank, id, etWaterChange);
    EXPECT_EQ(row.value(QStringLiteral("VOLUME")).toInt(), 40);
    EXPECT_EQ(row.value(QStringLiteral("COMMENT")).toString(), QStringLiteral("mit Mulmabsaugung"));
    EXPECT_EQ(scalar(QStringLiteral("select created from events where event_id = %1").arg(id)).toDate(),
              kDay);
    // A successful save sends exactly one notice for the new event's day and posts one
    // FYM_EVENT_CHANGED with 5 and the tank.
    EXPECT_EQ(notices, (std::vector<TNotice>{{id, etWaterChange, kDay, 7}}));
    EXPECT_EQ(posted.of(FYM_EVENT_CHANGED),
              (std::vector<TAppMsgRecorder::TMsg>{{FYM_EVENT_CHANGED, 5, tank}}));
    EXPECT_FALSE(events->trEvent.active());
}

TEST_F(EventDialogTest, ARefusedDateLeavesNothingAndTheDialogCanSaveAfterwards)
{
    auto form = open(newRecord(etWaterChange));
    auto &f = frame<TfraConfigEventWaterChanging>(*form);
    f.edVolume->setText(QStringLiteral("25"));
    f.dpDate->setDate(QDate::currentDate().addDays(1));
    EXPECT_FALSE(pressOk(*form));
    // Unlike the field checks, the database's refusal of a future date appears as message T67, and
    // the transaction is rolled back.
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T67")});
    EXPECT_EQ(stored(), 0);
    EXPECT_FALSE(events->trEvent.active());
    EXPECT_TRUE(notices.empty());

    // Still a new event: the second try inserts, it does not update a row that was rolled back.
    f.dpDate->setDate(kDay);
    ASSERT_TRUE(pressOk(*form));
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(
        events->GetEventRow(tank, f.Record().EventId, etWaterChange).value(QStringLiteral("VOLUME")).toInt(),
        25);
}

TEST_F(EventDialogTest, FilterCleaningOffersTheTankFiltersAndKeepsTheCleanedOne)
{
    {
        // A tank without filters leaves the combo box empty, and Ok is refused with balloon T120.
        auto form = open(newRecord(etFilterCleaning));
        auto &f = frame<TfraConfigEventFilterCleaning>(*form);
        EXPECT_EQ(f.cmbFilter->count(), 0);
        EXPECT_FALSE(pressOk(*form));
        EXPECT_TRUE(balloon().contains(QStringLiteral("T120")));
        EXPECT_EQ(stored(), 0);
    }
    const int small = filter("FLT-EHEIM-2211");
    const int large = filter("FLT-EHEIM-2217");
    {
        TfyTransactionGuard guard(tanks->trTank);
        tanks->AddTankFilter(tank, small, tanks->trTank, kDay, 24, 1);
        tanks->AddTankFilter(tank, large, tanks->trTank, kDay, 24, 1);
        guard.commit();
    }
    int id = 0;
    {
        auto form = open(newRecord(etFilterCleaning));
        auto &f = frame<TfraConfigEventFilterCleaning>(*form);
        ASSERT_EQ(f.cmbFilter->count(), 2);
        // With filters on the tank, the first one is preselected.
        EXPECT_EQ(f.cmbFilter->currentIndex(), 0);
        f.cmbFilter->setCurrentIndex(f.cmbFilter->findData(large));
        f.dpDate->setDate(kDay);
        ASSERT_TRUE(pressOk(*form));
        id = f.Record().EventId;
        EXPECT_EQ(events->GetEventRow(tank, id, etFilterCleaning).value(QStringLiteral("FILTER_ID")).toInt(),
                  large);
    }
    {
        TfyTransactionGuard guard(tanks->trTank);
        tanks->RemoveTankFilter(tank, large, tanks->trTank);
        guard.commit();
    }
    // The filter has left the tank; the event still names it and offers it.
    auto form = open(existing(id, etFilterCleaning));
    auto &f = frame<TfraConfigEventFilterCleaning>(*form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("T122:T123"));
    // The removed filter still appears because the event names it, next to the one still on the
    // tank, so the event keeps its value.
    EXPECT_EQ(f.cmbFilter->count(), 2);
    EXPECT_EQ(f.cmbFilter->currentData().toInt(), large);
    EXPECT_EQ(f.dpDate->date(), kDay);
    f.cmbFilter->setCurrentIndex(f.cmbFilter->findData(small));
    ASSERT_TRUE(pressOk(*form));
    EXPECT_EQ(events->GetEventRow(tank, id, etFilterCleaning).value(QStringLiteral("FILTER_ID")).toInt(),
              small);
    // Changing the filter updates the existing event; no second row appears.
    EXPECT_EQ(stored(), 1);
}

TEST_F(EventDialogTest, WaterMeasurementNeedsAValueAndStoresWhatWasTyped)
{
    TAppMsgRecorder posted;
    // The simple-water setting is read when the dialog opens, so it must be set first; the simple
    // page has no CU field.
    TWaterProperties(Config()).setSimpleWater(true);
    auto form = open(newRecord(etWaterMeasurement));
    auto &f = frame<TfraConfigEventWaterMeasuring>(*form);
    EXPECT_EQ(f.Page(), TfraConfigEventWaterMeasuring::wpSimple);
    EXPECT_EQ(f.cmbMode->currentIndex(), 0);
    EXPECT_EQ(f.ValueEdit(QStringLiteral("CU"), TfraConfigEventWaterMeasuring::wpSimple), nullptr);

    // With no value typed, the refusal is a message shown as an error, not a balloon.
    EXPECT_FALSE(pressOk(*form));
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T249")});
    EXPECT_EQ(texts->shown.back().kind, mtError);

    QLineEdit *ph = f.ValueEdit(QStringLiteral("PH"), TfraConfigEventWaterMeasuring::wpSimple);
    QLineEdit *kh = f.ValueEdit(QStringLiteral("KH"), TfraConfigEventWaterMeasuring::wpSimple);
    // KH takes whole degrees only, so 6.5 is refused with a balloon.
    kh->setText(QStringLiteral("6.5")); // whole degrees only
    EXPECT_FALSE(pressOk(*form));
    EXPECT_TRUE(balloon().contains(QStringLiteral("T523:T135")));
    EXPECT_EQ(stored(), 0);

    // Typed on the simple page, the value stands on the advanced one as well.
    ph->setText(QStringLiteral("7.2"));
    kh->setText(QStringLiteral("6"));
    // Switching to the advanced page carries the PH value typed on the simple page.
    f.cmbMode->setCurrentIndex(1);
    EXPECT_EQ(f.Page(), TfraConfigEventWaterMeasuring::wpAdvanced);
    EXPECT_EQ(f.ValueEdit(QStringLiteral("PH"), TfraConfigEventWaterMeasuring::wpAdvanced)->text(),
              QStringLiteral("7.2"));
    f.ValueEdit(QStringLiteral("CONDUCTANCE"), TfraConfigEventWaterMeasuring::wpAdvanced)
        ->setText(QStringLiteral("350.25"));
    f.dpDate->setDate(kDay);
    ASSERT_TRUE(pressOk(*form));
    const int id = f.Record().EventId;
    ASSERT_GT(id, 0);
    // The measurement sends one notice and posts FYM_EVENT_CHANGED with 6 and the tank.
    EXPECT_EQ(notices, (std::vector<TNotice>{{id, etWaterMeasurement, kDay, 7}}));
    EXPECT_EQ(posted.of(FYM_EVENT_CHANGED),
              (std::vector<TAppMsgRecorder::TMsg>{{FYM_EVENT_CHANGED, 6, tank}}));

    const QString row = QStringLiteral("select %1 from vw_water_measuring where event_id = %2");
    EXPECT_DOUBLE_EQ(scalar(row.arg(QStringLiteral("ph")).arg(id)).toDouble(), 7.2);
    EXPECT_EQ(scalar(row.arg(QStringLiteral("kh")).arg(id)).toInt(), 6);
    EXPECT_DOUBLE_EQ(scalar(row.arg(QStringLiteral("conductance")).arg(id)).toDouble(), 350.25);
    // GH was never typed, so its column reads back as null, not as zero.
    EXPECT_FALSE(scalar(row.arg(QStringLiteral("gh")).arg(id)).isValid());
    EXPECT_EQ(scalar(row.arg(QStringLiteral("created")).arg(id)).toDateTime(), QDateTime(kDay, QTime(0, 0)));
}

TEST_F(EventDialogTest, AnExistingMeasurementOpensOnTheAdvancedPageWhenSetSoAndIsChangedInPlace)
{
    // With the simple setting off, an existing measurement opens on the advanced page, mode index
    // 1.
    TWaterProperties(Config()).setSimpleWater(false);
    int id = 0;
    {
        TfyTransactionGuard guard(events->trEvent);
        id = events->InsertWaterMeasurement(
            tank, QDateTime(kDay, QTime(0, 0)), QStringLiteral("alt"), {{QStringLiteral("PH"), 7.5}});
        guard.commit();
    }
    auto form = open(existing(id, etWaterMeasurement));
    auto &f = frame<TfraConfigEventWaterMeasuring>(*form);
    EXPECT_EQ(f.Page(), TfraConfigEventWaterMeasuring::wpAdvanced);
    EXPECT_EQ(f.cmbMode->currentIndex(), 1);
    QLineEdit *ph = f.ValueEdit(QStringLiteral("PH"), TfraConfigEventWaterMeasuring::wpAdvanced);
    // The field shows the value in the locale's format, so it is parsed before being compared with
    // 7.5.
    EXPECT_EQ(ParseDecimal(ph->text()), 7.5);
    EXPECT_EQ(f.memComment->toPlainText(), QStringLiteral("alt"));
    f.ValueEdit(QStringLiteral("GH"), TfraConfigEventWaterMeasuring::wpAdvanced)
        ->setText(QStringLiteral("12"));
    ASSERT_TRUE(pressOk(*form));
    // Saving changes the existing measurement: one row, GH now 12, and PH kept as loaded.
    EXPECT_EQ(count(QStringLiteral("select count(*) from vw_water_measuring")), 1);
    EXPECT_EQ(count(QStringLiteral("select gh from vw_water_measuring where event_id = %1").arg(id)), 12);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select ph from vw_water_measuring where event_id = %1").arg(id)).toDouble(),
        7.5);
}

TEST_F(EventDialogTest, UserEventNeedsATitleAndKeepsItsType)
{
    const int type = events->NewUserEventType({0, QStringLiteral("Fütterung"), QString(), 12});
    events->trEventType.commit();
    auto form = open(newRecord(type, QStringLiteral("Fütterung")));
    // A new dialog's title pairs T121 with the user type's title; an opened event uses T122
    // instead.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("T121:Fütterung"));
    auto &f = frame<TfraConfigEventUser>(*form);
    // A name of spaces only counts as empty and is refused.
    f.edName->setText(QStringLiteral("   "));
    EXPECT_FALSE(pressOk(*form));
    EXPECT_TRUE(balloon().contains(QStringLiteral("T58:T254")));
    EXPECT_EQ(stored(), 0);

    f.edName->setText(QStringLiteral("Artemia"));
    ASSERT_TRUE(pressOk(*form));
    const QVariantMap row = events->GetEventRow(tank, f.Record().EventId, type);
    EXPECT_EQ(row.value(QStringLiteral("EVENT_TYPE_ID")).toInt(), type);
    EXPECT_EQ(row.value(QStringLiteral("TITLE")).toString(), QStringLiteral("Artemia"));

    auto again = open(existing(f.Record().EventId, type));
    EXPECT_EQ(again->windowTitle(), QStringLiteral("T122:Fütterung"));
    EXPECT_EQ(frame<TfraConfigEventUser>(*again).edName->text(), QStringLiteral("Artemia"));
}

TEST_F(EventDialogTest, NamedEventsAreEditedInPlaceAndAMovedDayIsRefreshed)
{
    struct Case
    {
        int type;
        int typeName;
        bool byDate;
    };
    // A disease outbreak with the tree arranged by date and a water addition with it arranged by
    // type, each with its type's text number for the window title.
    for (const Case &c : {Case{etDiseaseOutbreak, 129, true}, Case{etWaterAddition, 130, false}}) {
        SCOPED_TRACE(c.type);
        TAppMsgRecorder posted;
        arrangedByDate = c.byDate;
        notices.clear();
        auto form = open(newRecord(c.type));
        auto &f = frame<TfraConfigEventNamed>(*form);
        // Clearing the name is refused with a T58 balloon, whichever type it is.
        f.edName->clear();
        EXPECT_FALSE(pressOk(*form));
        EXPECT_TRUE(balloon().contains(QStringLiteral("T58:T")));
        f.edName->setText(QStringLiteral("Erstes"));
        f.dpDate->setDate(kDay);
        ASSERT_TRUE(pressOk(*form));
        const int id = f.Record().EventId;

        auto edit = open(existing(id, c.type));
        EXPECT_EQ(edit->windowTitle(), QStringLiteral("T122:T%1").arg(c.typeName));
        auto &e = frame<TfraConfigEventNamed>(*edit);
        EXPECT_EQ(e.edName->text(), QStringLiteral("Erstes"));
        EXPECT_EQ(e.dpDate->date(), kDay);
        e.edName->setText(QStringLiteral("Zweites"));
        e.dpDate->setDate(kOtherDay);
        e.memComment->setPlainText(QStringLiteral("verschoben"));
        ASSERT_TRUE(pressOk(*edit));

        const QVariantMap row = events->GetEventRow(tank, id, c.type);
        EXPECT_EQ(row.value(QStringLiteral("NAME")).toString(), QStringLiteral("Zweites"));
        EXPECT_EQ(row.value(QStringLiteral("COMMENT")).toString(), QStringLiteral("verschoben"));
        EXPECT_EQ(row.value(QStringLiteral("CREATED")).toDate(), kOtherDay);
        // The new save and the edit each send a notice for the event's day at that moment; only in
        // the by-date arrangement does a third notice, of kind 3, go to the day the event left.
        std::vector<TNotice> expected = {{id, c.type, kDay, 7}, {id, c.type, kOtherDay, 7}};
        if (c.byDate)
            expected.push_back({id, c.type, kDay, 3}); // the day the event left
        EXPECT_EQ(notices, expected);
        // Unlike water changes and measurements, these types post no FYM_EVENT_CHANGED.
        EXPECT_TRUE(posted.of(FYM_EVENT_CHANGED).empty());
    }
    // Each case stored one event and then edited it, so two rows remain.
    EXPECT_EQ(stored(), 2);
}

TEST_F(EventDialogTest, AValueTypedInEitherLanguageIsStoredAsTheSameNumber)
{
    TWaterProperties(Config()).setSimpleWater(true);
    struct Case
    {
        int language;
        const char *typed;
    };
    // The same value typed with each language's decimal mark must be stored as 4.5.
    const Case cases[] = {{kLanguageGerman, "4,5"}, {kLanguageEnglish, "4.5"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        TfyApplication::ApplyLanguageLocale(c.language);
        auto form = open(newRecord(etWaterMeasurement));
        auto &f = frame<TfraConfigEventWaterMeasuring>(*form);
        f.ValueEdit(QStringLiteral("PH"), TfraConfigEventWaterMeasuring::wpSimple)
            ->setText(QString::fromLatin1(c.typed));
        f.dpDate->setDate(kDay);
        ASSERT_TRUE(pressOk(*form));
        const QString ph = QStringLiteral("select ph from vw_water_measuring where event_id = %1");
        EXPECT_DOUBLE_EQ(scalar(ph.arg(f.Record().EventId)).toDouble(), 4.5);
    }
    // In English a comma is no decimal mark: refused, never read as 45.
    auto form = open(newRecord(etWaterMeasurement));
    auto &f = frame<TfraConfigEventWaterMeasuring>(*form);
    f.ValueEdit(QStringLiteral("PH"), TfraConfigEventWaterMeasuring::wpSimple)
        ->setText(QStringLiteral("4,5"));
    EXPECT_FALSE(pressOk(*form));
    // Still only the two events from the loop, so the refused value wrote nothing.
    EXPECT_EQ(stored(), 2);
    // German is restored so that later tests start from the same locale.
    TfyApplication::ApplyLanguageLocale(kLanguageGerman);
}

TEST_F(EventDialogTest, AnEventSavedElsewhereSinceTheDialogOpenedIsNotWrittenOverUnasked)
{
    // The title "Wechsel" is what the conflict question shows.
    auto form = open(newRecord(etWaterChange, QStringLiteral("Wechsel")));
    auto &f = frame<TfraConfigEventWaterChanging>(*form);
    f.edVolume->setText(QStringLiteral("40"));
    f.dpDate->setDate(kDay);
    ASSERT_TRUE(pressOk(*form));
    const int id = f.Record().EventId;

    // Each pass opens the saved event and changes the volume; a second connection then changes the
    // events row before Ok is pressed.
    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        rEventData rec = existing(id, etWaterChange);
        rec.Title = QStringLiteral("Wechsel");
        auto edit = open(rec);
        frame<TfraConfigEventWaterChanging>(*edit).edVolume->setText(QStringLiteral("55"));
        // Another program saved the event: every save writes the events row.
        TfyConnection other(db->params());
        other.connect();
        TfyTransaction otherTr(other);
        TfyQuery change(other, otherTr);
        change.setSql(QStringLiteral("update events set comment = 'Theirs' where event_id = %1").arg(id));
        change.execute();
        otherTr.commit();

        texts->shown.clear();
        // The recorded messages are cleared and the answer to the coming question is queued.
        texts->answers = {answer};
        // Ok asks T854 with the event's title; No keeps the dialog open and the stored volume at
        // 40, Yes overwrites it with 55.
        EXPECT_EQ(pressOk(*edit), answer == mrYes);
        EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T854:Wechsel")});
        EXPECT_EQ(events->GetEventRow(tank, id, etWaterChange).value(QStringLiteral("VOLUME")).toInt(),
                  answer == mrYes ? 55 : 40);
    }
}
