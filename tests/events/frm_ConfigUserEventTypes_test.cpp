// The windows of the keeper's own event types over a real database: a visit is committed as a whole
// by Ok and discarded by Abort, titles are required and unique, a type the diary uses stays.

#include "../tanks/fy_TanksTestSupport.h"
#include "db/fy_Query.h"
#include "events/dm_Event.h"
#include "events/frm_ConfigUserEventType.h"
#include "events/frm_ConfigUserEventTypes.h"
#include "events/fy_EventTreeView.h"
#include "fy_FormTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace {
/// Runs fill on the single-type window that the next command opens modally.
void whenTypeWindowOpens(std::function<void(TfrmConfigUserEventType &)> fill)
{
    // A zero-delay single shot runs only once control is back in an event loop, which is the modal
    // loop the next command starts, so activeModalWidget finds the single-type window then; run
    // earlier, the lookup would come back empty. A failing ASSERT_NE here leaves only the lambda,
    // not the test.
    QTimer::singleShot(0, [fill = std::move(fill)] {
        auto *window = qobject_cast<TfrmConfigUserEventType *>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        fill(*window);
    });
}

// setText alone does not emit textEdited in Qt, so the signal is raised by hand to make the window
// react as if the title had been typed. The default icon 12 is the ImageIndex the list tests check
// afterwards.
void enter(TfrmConfigUserEventType &window, const QString &title, int icon = 12)
{
    window.edName->setText(title);
    emit window.edName->textEdited(title);
    window.memCMT->setPlainText(QStringLiteral("eigene Art"));
    window.cmbIcon->setCurrentIndex(icon);
    // accept goes through the window's own checks, which the tests rely on to refuse a blank or
    // duplicate title and keep the window open.
    window.accept();
}
} // namespace

class UserEventTypesTest : public TanksTest
{
protected:
    void SetUp() override
    {
        TanksTest::SetUp();
        // Each test gets its own event data module over the fixture's connection.
        events = std::make_unique<TdmEvent>(*connection);
    }
    void TearDown() override
    {
        // The module is released before the base tear-down, the reverse of SetUp, so it does not
        // outlive what TanksTest tears down.
        events.reset();
        TanksTest::TearDown();
    }

    // Counts event_type rows with type_id 5000 or above as another query sees them; the tests read
    // it before and after Ok to tell committed rows from those still pending in the list's
    // transaction.
    int stored() { return count(QStringLiteral("select count(*) from event_type where type_id >= 5000")); }

    /// A new type through the list's command, its window filled and confirmed.
    void addThroughList(TfrmConfigUserEventTypes &list, const QString &title)
    {
        // The handler must be queued before NewType, because NewType opens the window modally and
        // only returns once it is closed.
        whenTypeWindowOpens([title](TfrmConfigUserEventType &window) {
            enter(window, title);
        });
        list.NewType();
    }

    std::unique_ptr<TdmEvent> events;
};

TEST_F(UserEventTypesTest, OkCommitsTheVisitAndTellsTheProgram)
{
    TAppMsgRecorder posted;
    auto list = makeForm<TfrmConfigUserEventTypes>(*events);
    // An empty list has no selection, so change and delete start disabled.
    EXPECT_FALSE(list->aUpdateEvent->isEnabled()); // nothing to change or delete yet
    EXPECT_FALSE(list->aDeleteEvent->isEnabled());

    addThroughList(*list, QStringLiteral("Garnelen gefüttert"));
    addThroughList(*list, QStringLiteral("Pflanzen gedüngt"));
    ASSERT_EQ(list->Types().size(), 2u);
    EXPECT_TRUE(list->aDeleteEvent->isEnabled());
    EXPECT_GE(list->Types().front().TypeId, kFirstUserEventType);
    EXPECT_EQ(list->Types().front().ImageIndex, 12);
    // Both types are in the list and have ids, yet another reader sees none of them.
    EXPECT_EQ(stored(), 0) << "nothing is committed before Ok";

    list->accept();
    EXPECT_EQ(list->result(), mrOk);
    EXPECT_EQ(stored(), 2);
    // Two added types still give a single change message for the whole visit.
    EXPECT_EQ(posted.of(FYM_USER_EVENTS_CHANGED).size(), 1u);
}

TEST_F(UserEventTypesTest, AbortAsksAndDiscardsEveryChangeOfTheVisit)
{
    auto list = makeForm<TfrmConfigUserEventTypes>(*events);
    addThroughList(*list, QStringLiteral("Garnelen gefüttert"));

    // The recorder hands out queued answers to the questions shown; No to the abort question must
    // leave the visit open.
    texts->answers = {mrNo};
    list->reject();
    // The check holds whether or not the form was ever shown: either it is still visible or it did
    // not end with mrCancel.
    EXPECT_TRUE(list->isVisible() || list->result() != mrCancel) << "No keeps the window";
    EXPECT_EQ(texts->texts().back(), QStringLiteral("T47"));

    texts->answers = {mrYes};
    list->reject();
    EXPECT_EQ(list->result(), mrCancel);
    EXPECT_EQ(stored(), 0);
    // After Yes nothing was written and the event-type transaction is no longer running.
    EXPECT_FALSE(events->trEventType.active());
}

TEST_F(UserEventTypesTest, TitlesAreRequiredAndUnique)
{
    {
        // The block scope destroys this single window before the list is made, so
        // activeModalWidget cannot pick it up later.
        auto window = makeForm<TfrmConfigUserEventType>(*events, TEventTypeRec{});
        window->show();
        enter(*window, QStringLiteral("   "));
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("T46")));
        EXPECT_NE(window->result(), mrOk);
        // The tooltip is hidden so it cannot carry over into later checks.
        QToolTip::hideText();
    }
    auto list = makeForm<TfrmConfigUserEventTypes>(*events);
    addThroughList(*list, QStringLiteral("Fütterung"));
    // The same title in other letters: refused with 231, the window stays, nothing more is stored.
    whenTypeWindowOpens([this](TfrmConfigUserEventType &window) {
        enter(window, QStringLiteral("FÜTTERUNG"));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(texts->texts().back(), QStringLiteral("T231:FÜTTERUNG"));
        // With Yes queued as the recorder's answer, reject closes the window, so NewType returns
        // having added nothing.
        texts->answers = {mrYes};
        window.reject();
    });
    list->NewType();
    EXPECT_EQ(list->Types().size(), 1u);
}

TEST_F(UserEventTypesTest, ChangingAndDeletingWorkOnTheSelectedType)
{
    auto list = makeForm<TfrmConfigUserEventTypes>(*events);
    addThroughList(*list, QStringLiteral("Fütterung"));
    // The selected row is the type that ChangeType and DeleteType act on.
    list->SelectRow(0);
    whenTypeWindowOpens([](TfrmConfigUserEventType &window) {
        EXPECT_EQ(window.edName->text(), QStringLiteral("Fütterung"));
        EXPECT_EQ(window.cmbIcon->currentIndex(), 12);
        // Every symbol of the diary, as a picture without a number.
        ASSERT_EQ(window.cmbIcon->count(), TfyEventTreeView::EventImages().size());
        for (int i = 0; i < window.cmbIcon->count(); ++i) {
            EXPECT_TRUE(window.cmbIcon->itemText(i).isEmpty()) << i;
            EXPECT_FALSE(window.cmbIcon->itemIcon(i).isNull()) << i;
        }
        enter(window, QStringLiteral("Lebendfutter"), 20);
    });
    list->ChangeType();
    ASSERT_EQ(list->Types().size(), 1u);
    EXPECT_EQ(list->Types().front().Title, QStringLiteral("Lebendfutter"));
    EXPECT_EQ(list->Types().front().ImageIndex, 20);

    // Abort to the delete question keeps the type; the question names the type's current title.
    texts->answers = {mrAbort};
    list->DeleteType();
    EXPECT_EQ(list->Types().size(), 1u);
    EXPECT_EQ(texts->texts().back(), QStringLiteral("T9:Lebendfutter"));
    list->DeleteType(); // answered Ok
    EXPECT_TRUE(list->Types().empty());
    // A type added and deleted within one visit leaves nothing to commit.
    list->accept();
    EXPECT_EQ(stored(), 0);
}

TEST_F(UserEventTypesTest, ATypeTheDiaryUsesIsNotDeleted)
{
    TEventTypeRec type;
    type.Title = QStringLiteral("Fütterung");
    // The type and an event using it are committed straight through the data module, before the
    // list window opens.
    const int id = events->NewUserEventType(type);
    events->trEventType.commit();
    const int tank = newTank(QStringLiteral("Becken"));
    {
        TfyTransactionGuard guard(events->trEvent);
        events->NewEvent(events->trEvent, tank, id, QDateTime(QDate(2024, 5, 2), QTime(8, 0)), {}, {});
        guard.commit();
    }
    auto list = makeForm<TfrmConfigUserEventTypes>(*events);
    list->SelectRow(0);
    list->DeleteType();
    // The refusal names the type, and the type stays in the list and in the table after Ok.
    EXPECT_EQ(texts->texts().back(), QStringLiteral("T504:Fütterung"));
    EXPECT_EQ(list->Types().size(), 1u);
    list->accept();
    EXPECT_EQ(stored(), 1);
}

TEST_F(UserEventTypesTest, ATypeChangedElsewhereSinceItsWindowOpenedIsNotWrittenOverUnasked)
{
    TEventTypeRec rec;
    rec.Title = QStringLiteral("Fütterung");
    rec.TypeId = events->NewUserEventType(rec);
    events->trEventType.commit();
    // The loop runs the same conflict twice, first declined and then accepted. rec keeps its
    // original title, so in both rounds the window compares against that title while the table
    // holds the other connection's one, and the conflict is found each time.
    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer);
        auto window = makeForm<TfrmConfigUserEventType>(*events, rec);
        window->edName->setText(QStringLiteral("Meins"));
        emit window->edName->textEdited(QStringLiteral("Meins"));
        // A second connection with its own transaction changes and commits the title, so the row
        // differs from what the window was opened with.
        TfyConnection other(db->params());
        other.connect();
        TfyTransaction otherTr(other);
        TfyQuery change(other, otherTr);
        change.setSql(QStringLiteral("update event_type set title_id_txt = 'Theirs' where type_id = %1")
                          .arg(rec.TypeId));
        change.execute();
        otherTr.commit();

        // Cleared so that texts() holds only this round's messages.
        texts->shown.clear();
        texts->answers = {answer};
        window->accept();
        // Taking theirs drops the typed title without asking a second time.
        EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T854:Fütterung")});
        EXPECT_EQ(window->result(), answer == mrYes ? int(mrOk) : int(mrCancel));
        // On Yes the window's write stays in trEventType; it is committed here so the query below
        // can read it.
        if (answer == mrYes)
            events->trEventType.commit();
        EXPECT_EQ(
            scalar(QStringLiteral("select title_id_txt from event_type where type_id = %1").arg(rec.TypeId))
                .toString(),
            QString::fromLatin1(answer == mrYes ? "Meins" : "Theirs"));
    }
}
