/*
 * Exercises three tank forms against a test database. TfrmConfigTank2 edits one tank and commits
 * through tanks->trTank itself. TfrmConfigTanks is a list that holds its changes in trTank until
 * its own OK or Cancel. TfrmConfigTank is the row dialog opened over the list. Tests type into
 * fields with fill, then call accept, reject or list actions, and check balloons, recorded message
 * texts, list rows and footers, committed rows, the current tank and FYM_TANK_CHANGED messages.
 * The last test uses a second connection holding a row lock to make a save throw, then checks the
 * conflict question.
 */
#include "db/fy_DbError.h"
#include "db/fy_Query.h"
#include "fy_FormTestSupport.h"
#include "fy_TanksTestSupport.h"
#include "tanks/frm_ConfigTank.h"
#include "tanks/frm_ConfigTank2.h"
#include "tanks/frm_ConfigTanks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

namespace {
QString balloon()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Only the name and the three dimensions are typed; the type combo and the comment keep whatever
// the dialog set.
void fill(TfyConfigTankForm &form, const QString &name, const QString &l, const QString &w, const QString &h)
{
    form.edName->setText(name);
    form.edLength->setText(l);
    form.edWidth->setText(w);
    form.edHeight->setText(h);
}

// The footer grid has its own model; row 0 of the given column holds that column's summary text.
QString footer(const TfrmConfigTanks &list, int column)
{
    return list.TankGridFooter->model()->index(0, column).data().toString();
}

class TankFormsTest : public TanksTest
{
protected:
    void TearDown() override
    {
        QToolTip::hideText();
        TanksTest::TearDown();
    }

    // Counts rows through the test's own query. Rows written in an open trTank are not counted,
    // which lets tests tell pending changes from committed ones.
    int committedTanks() { return count(QStringLiteral("select count(*) from tanks")); }
};
} // namespace

TEST_F(TankFormsTest, TankDialogRefusesAnEmptyOrTakenNameAndBadDimensionsAtTheField)
{
    newTank(QStringLiteral("Malawi"));
    auto dialog = makeForm<TfrmConfigTank2>(*tanks);
    dialog->SetEditMode(false);
    // A new tank starts with type data 1.
    EXPECT_EQ(dialog->cmbType->currentData().toInt(), 1);

    struct Case
    {
        const char *what;
        QString name, length;
        QString balloon;
    };
    // Each refusal balloon must also contain T54. The name check ignores case ("MALAWI" matches
    // "Malawi") and rejects blanks. A negative, non-numeric or empty length all give the same
    // balloon, which carries the limit 999999.
    const Case cases[] = {
        {"blank name", QStringLiteral("   "), QStringLiteral("60"), QStringLiteral("T46")},
        {"name in other case", QStringLiteral("MALAWI"), QStringLiteral("60"), QStringLiteral("T231:MALAWI")},
        {"negative length",
         QStringLiteral("Tanganjika"),
         QStringLiteral("-5"),
         QStringLiteral("T417:T1117|999999")},
        {"length no number",
         QStringLiteral("Tanganjika"),
         QStringLiteral("6x"),
         QStringLiteral("T417:T1117|999999")},
        {"length empty", QStringLiteral("Tanganjika"), QString(), QStringLiteral("T417:T1117|999999")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QToolTip::hideText();
        fill(*dialog, c.name, c.length, QStringLiteral("30"), QStringLiteral("35"));
        dialog->accept();
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_TRUE(balloon().contains(c.balloon)) << balloon().toStdString();
        EXPECT_TRUE(balloon().contains(QStringLiteral("T54")));
        // Only the Malawi tank is ever committed, whatever the case.
        EXPECT_EQ(committedTanks(), 1);
    }
    EXPECT_TRUE(texts->shown.empty());
}

TEST_F(TankFormsTest, TankDialogShowsTheLitresOfTheDimensionsAsTyped)
{
    const QLocale before;
    // The German locale groups thousands with '.', which the 1.050 case relies on. The scope guard
    // restores the previous default even when an expectation fails.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto keepLocale = qScopeGuard([before] {
        QLocale::setDefault(before);
    });
    const int current = newTank(QStringLiteral("Asien"), 80, 35, 40);
    TdmTanks::SetCurrentTankId(current);
    auto dialog = makeForm<TfrmConfigTank2>(*tanks);
    dialog->SetEditMode(true);
    // The litres are the product of the dimensions divided by 1000: 80×35×40 = 112000, shown as
    // 112.
    EXPECT_EQ(dialog->lbVolumeValue->text(), QStringLiteral("T422:112"));

    struct Case
    {
        const char *what;
        QString length, width, height;
        QString shown;
    };
    // 250×60×70 = 1050000 gives 1050, grouped as 1.050. 31×21×23 = 14973 rounds to 15. Any 0 gives
    // 0. A non-number, an empty field or a value above 999999 clears the label.
    const Case cases[] = {
        {"whole litres",
         QStringLiteral("100"),
         QStringLiteral("40"),
         QStringLiteral("50"),
         QStringLiteral("T422:200")},
        {"thousands grouped",
         QStringLiteral("250"),
         QStringLiteral("60"),
         QStringLiteral("70"),
         QStringLiteral("T422:1.050")},
        {"rounded",
         QStringLiteral("31"),
         QStringLiteral("21"),
         QStringLiteral("23"),
         QStringLiteral("T422:15")},
        {"a dimension 0",
         QStringLiteral("0"),
         QStringLiteral("40"),
         QStringLiteral("50"),
         QStringLiteral("T422:0")},
        {"no number", QStringLiteral("6x"), QStringLiteral("40"), QStringLiteral("50"), QString()},
        {"empty", QString(), QStringLiteral("40"), QStringLiteral("50"), QString()},
        {"too large", QStringLiteral("1000000"), QStringLiteral("40"), QStringLiteral("50"), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dialog->edLength->setText(c.length);
        dialog->edWidth->setText(c.width);
        dialog->edHeight->setText(c.height);
        EXPECT_EQ(dialog->lbVolumeValue->text(), c.shown);
    }
    // Showing the litres changes nothing stored: the refused length stays refused at the field.
    dialog->accept();
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(balloon().contains(QStringLiteral("T417")));
    EXPECT_EQ(count(QStringLiteral("select volume from tanks")), 112);
}

TEST_F(TankFormsTest, TankDialogCreatesCommitsAndChoosesTheNewTank)
{
    TAppMsgRecorder recorder;
    auto dialog = makeForm<TfrmConfigTank2>(*tanks);
    dialog->SetEditMode(false);
    // The surrounding spaces pass the blank check and are stored as typed. The volume is stored as
    // 100×40×50/1000 = 200.
    fill(*dialog,
         QStringLiteral(" Tanganjika "),
         QStringLiteral("100"),
         QStringLiteral("40"),
         QStringLiteral("50"));
    dialog->cmbType->setCurrentIndex(dialog->cmbType->findData(2));
    dialog->memComment->setPlainText(QStringLiteral("Buntbarsche"));
    dialog->accept();

    EXPECT_EQ(dialog->result(), int(mrOk));
    EXPECT_FALSE(tanks->trTank.active());
    EXPECT_EQ(scalar(QStringLiteral("select title_id_txt from tanks")).toString(),
              QStringLiteral(" Tanganjika "));
    EXPECT_EQ(count(QStringLiteral("select volume from tanks")), 200);
    EXPECT_EQ(count(QStringLiteral("select tanktype_id from tanks")), 2);
    // The newly created tank becomes current and exactly one tank-changed message goes out.
    EXPECT_EQ(TdmTanks::GetCurrentTankId(), dialog->TankId());
    EXPECT_EQ(recorder.of(FYM_TANK_CHANGED).size(), 1u);
}

TEST_F(TankFormsTest, TankDialogLeavesTheDatabaseAloneWhenAChangedNameIsTaken)
{
    newTank(QStringLiteral("Amazonas"));
    const int current = newTank(QStringLiteral("Asien"), 80, 35, 40);
    TdmTanks::SetCurrentTankId(current);
    auto dialog = makeForm<TfrmConfigTank2>(*tanks);
    dialog->SetEditMode(true);
    EXPECT_EQ(dialog->edName->text(), QStringLiteral("Asien"));
    EXPECT_EQ(dialog->edLength->text(), QStringLiteral("80"));
    EXPECT_FALSE(dialog->Changed());

    dialog->edName->setText(QStringLiteral("amazonas")); // not tested beforehand: the database refuses
    dialog->accept();
    EXPECT_EQ(dialog->result(), 0);
    // The database's refusal arrives as message T231 naming the typed name. The transaction is
    // closed and the stored title is still Asien.
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T231:amazonas")});
    EXPECT_FALSE(tanks->trTank.active());
    EXPECT_EQ(
        scalar(QStringLiteral("select title_id_txt from tanks where tank_id = %1").arg(current)).toString(),
        QStringLiteral("Asien"));

    // Leaving with changes asks first; only OK lets the dialog go.
    texts->answers = {mrAbort, mrOk};
    dialog->reject();
    EXPECT_EQ(dialog->result(), 0);
    dialog->reject();
    EXPECT_EQ(dialog->result(), int(mrCancel));
    // mid(1) skips the T231 message; both reject calls asked T47 again.
    EXPECT_EQ(texts->texts().mid(1), (QStringList{"T47", "T47"}));
}

TEST_F(TankFormsTest, ListOpensOnTheCurrentTankWithItsFooters)
{
    newTank(QStringLiteral("A"), 60, 30, 35);               // 63 l
    const int b = newTank(QStringLiteral("B"), 50, 50, 25); // 62 l
    newTank(QStringLiteral("C"), 60, 0, 35);                // 0 l
    {
        auto list = makeForm<TfrmConfigTanks>(*tanks);
        EXPECT_FALSE(tanks->trTank.active()); // reading the tanks keeps no transaction open
        // C holds 0 litres and is the third row. The volume footer sums 63 + 62 + 0 = 125, and the
        // type footer counts 3 tanks.
        EXPECT_EQ(list->SelectedRow(), 0);    // no current tank: the first row
        EXPECT_EQ(footer(*list, TfyTankGridModel::NxColType), QStringLiteral("T421:3"));
        EXPECT_EQ(footer(*list, TfyTankGridModel::NxColVolume), QStringLiteral("T422:125"));
        EXPECT_EQ(list->TankGrid->model()->index(2, TfyTankGridModel::NxColVolume).data().toString(),
                  QStringLiteral("0"));
        EXPECT_EQ(list->TankGrid->model()->index(0, TfyTankGridModel::NxColType).data().toString(),
                  QStringLiteral("T5141"));
    }
    TdmTanks::SetCurrentTankId(b);
    auto list = makeForm<TfrmConfigTanks>(*tanks);
    EXPECT_EQ(list->SelectedTankId(), b);
    // The name check ignores case, so "b" is taken by B.
    EXPECT_FALSE(list->IsNewTankName(QStringLiteral("b")));
    EXPECT_TRUE(list->IsNewTankName(QStringLiteral("D")));
}

TEST_F(TankFormsTest, ListGathersNewTanksUntilOkAndChoosesTheSelectedOne)
{
    newTank(QStringLiteral("Malawi"));
    TAppMsgRecorder recorder;
    auto list = makeForm<TfrmConfigTanks>(*tanks);

    // The row dialog is made over the list, so its names are checked against the list rows, and an
    // accepted row lands in the list's model rather than in a committed table.
    auto row = makeForm<TfrmConfigTank>(*list);
    row->SetEditMode(false);
    fill(*row, QStringLiteral("malawi"), QStringLiteral("60"), QStringLiteral("30"), QStringLiteral("30"));
    row->accept();
    // Unlike the edit case, a new row's taken name is refused at the field before any write, and
    // the list keeps its one row.
    EXPECT_TRUE(balloon().contains(QStringLiteral("T231:malawi")));
    EXPECT_EQ(list->model().rowCount(), 1);

    row->edName->setText(QStringLiteral("Tanganjika"));
    row->accept();
    EXPECT_EQ(row->result(), int(mrOk));
    ASSERT_EQ(list->model().rowCount(), 2);
    // The added row becomes the selected one, gets type 1 and marks the list changed; the type
    // footer now counts 2.
    EXPECT_EQ(list->SelectedRow(), 1);
    EXPECT_EQ(list->model().tankRow(1).typeId, 1);
    EXPECT_TRUE(list->Changed());
    EXPECT_EQ(footer(*list, TfyTankGridModel::NxColType), QStringLiteral("T421:2"));
    EXPECT_EQ(committedTanks(), 1); // still only in trTank

    // The list's OK commits the pending row, makes the selected row's tank current and sends one
    // tank-changed message.
    list->accept();
    EXPECT_EQ(list->result(), int(mrOk));
    EXPECT_EQ(committedTanks(), 2);
    EXPECT_EQ(TdmTanks::GetCurrentTankId(), list->model().tankRow(1).tankId);
    EXPECT_EQ(recorder.of(FYM_TANK_CHANGED).size(), 1u);
}

TEST_F(TankFormsTest, ListAbortAsksAndOkRemovesTheNewTanksAgain)
{
    auto list = makeForm<TfrmConfigTanks>(*tanks);
    // AddTank puts a pending tank into the list. Cancelling then asks T47: Abort keeps the list
    // open, and OK closes it with nothing committed and trTank closed.
    ASSERT_TRUE(list->AddTank({0, QStringLiteral("Neu"), QString(), 0, QString(), 40, 20, 25}));
    texts->answers = {mrAbort};
    list->reject();
    EXPECT_EQ(list->result(), 0);
    texts->answers = {mrOk};
    list->reject();
    EXPECT_EQ(list->result(), int(mrCancel));
    EXPECT_EQ(texts->texts(), (QStringList{"T47", "T47"}));
    EXPECT_EQ(committedTanks(), 0);
    EXPECT_FALSE(tanks->trTank.active());
}

TEST_F(TankFormsTest, ListChangesARowOnlyAfterTheDatabaseAcceptedIt)
{
    newTank(QStringLiteral("Asien"), 80, 35, 40);
    newTank(QStringLiteral("Afrika"), 60, 30, 35);
    auto list = makeForm<TfrmConfigTanks>(*tanks);
    ASSERT_EQ(list->model().tankRow(0).title, QStringLiteral("Afrika"));

    // The row dialog does not test a changed name; the database does, and the row stays.
    list->TankGrid->selectRow(0);
    auto row = makeForm<TfrmConfigTank>(*list);
    row->SetEditMode(true);
    EXPECT_EQ(row->edHeight->text(), QStringLiteral("35"));
    row->edName->setText(QStringLiteral("ASIEN"));
    row->accept();
    EXPECT_EQ(row->result(), 0);
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T231:ASIEN")});
    EXPECT_EQ(list->model().tankRow(0).title, QStringLiteral("Afrika"));

    // An edit in the grid writes first, then the row and its volume follow.
    QAbstractItemModel *grid = list->TankGrid->model();
    // A grid edit is written before the row changes: length 100 gives 100×30×35/1000 = 105 litres,
    // and the footer becomes 105 + 112 = 217. A blank name and a negative width are refused with
    // false and leave the row as it was.
    EXPECT_TRUE(grid->setData(grid->index(0, TfyTankGridModel::NxColLength), QStringLiteral("100")));
    EXPECT_EQ(grid->index(0, TfyTankGridModel::NxColVolume).data().toString(), QStringLiteral("105"));
    EXPECT_EQ(footer(*list, TfyTankGridModel::NxColVolume), QStringLiteral("T422:217"));
    EXPECT_FALSE(grid->setData(grid->index(0, TfyTankGridModel::NxColName), QStringLiteral("  ")));
    EXPECT_FALSE(grid->setData(grid->index(0, TfyTankGridModel::NxColWidth), QStringLiteral("-1")));
    EXPECT_EQ(list->model().tankRow(0).title, QStringLiteral("Afrika"));
    EXPECT_EQ(list->model().tankRow(0).width, 30);

    list->accept();
    EXPECT_EQ(count(QStringLiteral("select volume from tanks where title_id_txt = 'Afrika'")), 105);
}

TEST_F(TankFormsTest, ListDeletesAfterConfirmationAndSelectsTheRowAbove)
{
    newTank(QStringLiteral("A"));
    newTank(QStringLiteral("B"));
    auto list = makeForm<TfrmConfigTanks>(*tanks);

    // The delete question names the selected row's title. Abort keeps both rows.
    texts->answers = {mrAbort};
    list->aDeleteTriggered();
    EXPECT_EQ(list->model().rowCount(), 2);
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T9:A")});

    // Deleting the first row leaves row 0 selected. Deleting the last row leaves no selection
    // (-1), disables edit and delete, and zeroes the volume footer. The deletions reach the
    // database only on the list's OK.
    list->aDeleteTriggered(); // the first row
    ASSERT_EQ(list->model().rowCount(), 1);
    EXPECT_EQ(list->SelectedRow(), 0);
    EXPECT_EQ(list->model().tankRow(0).title, QStringLiteral("B"));
    list->aDeleteTriggered(); // the only row
    EXPECT_EQ(list->model().rowCount(), 0);
    EXPECT_EQ(list->SelectedRow(), -1);
    EXPECT_FALSE(list->aEdit->isEnabled());
    EXPECT_FALSE(list->aDelete->isEnabled());
    EXPECT_EQ(footer(*list, TfyTankGridModel::NxColVolume), QStringLiteral("T422:0"));
    EXPECT_EQ(committedTanks(), 2);
    list->accept();
    EXPECT_EQ(committedTanks(), 0);
}

TEST_F(TankFormsTest, ListOkWithoutChangesStillAnnouncesAndChoosesTheSelectedTank)
{
    newTank(QStringLiteral("A"));
    const int b = newTank(QStringLiteral("B"));
    TAppMsgRecorder recorder;
    auto list = makeForm<TfrmConfigTanks>(*tanks);
    // OK without edits still makes the selected tank current and announces it once, with no
    // question.
    list->TankGrid->selectRow(list->FindRowOfTank(b));
    list->accept();
    EXPECT_EQ(list->result(), int(mrOk));
    EXPECT_EQ(TdmTanks::GetCurrentTankId(), b);
    EXPECT_EQ(recorder.of(FYM_TANK_CHANGED).size(), 1u);
    EXPECT_TRUE(texts->shown.empty());
}

TEST_F(TankFormsTest, NewInTheListRunsTheRowDialogModally)
{
    auto list = makeForm<TfrmConfigTanks>(*tanks);
    bool seen = false;
    // The zero-delay timer runs inside the modal loop that aNewTriggered starts. If the modal
    // widget is not the row dialog, the timer closes it so the loop ends; otherwise it fills the
    // row and clicks OK.
    QTimer::singleShot(0, list.get(), [&] {
        auto *row = qobject_cast<TfrmConfigTank *>(QApplication::activeModalWidget());
        if (!row) {
            if (auto *w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        seen = true;
        fill(*row,
             QStringLiteral("Garnelen"),
             QStringLiteral("30"),
             QStringLiteral("30"),
             QStringLiteral("30"));
        row->btnOk->click();
    });
    QTimer::singleShot(5000, list.get(), [] { // a fault must not hang the run
        if (auto *w = QApplication::activeModalWidget())
            w->close();
    });
    list->aNewTriggered();
    EXPECT_TRUE(seen);
    ASSERT_EQ(list->model().rowCount(), 1);
    EXPECT_EQ(list->model().tankRow(0).title, QStringLiteral("Garnelen"));
    // 30×30×30 = 27000, giving 27 litres.
    EXPECT_EQ(list->model().tankRow(0).volume(), 27);
}

TEST_F(TankFormsTest, SaveAfterALockConflictAsksBeforeWritingOverAnotherConnectionsChange)
{
    const int id = newTank(QStringLiteral("Asien"), 80, 35, 40);
    struct Case
    {
        const char *what;
        int answer;
        const char *storedTitle; // after the list's OK
        int storedLength;
        bool dialogCloses;
    };
    const Case cases[] = {
        {"keep mine", mrYes, "Meins", 80, true},
        {"take theirs", mrNo, "Theirs", 90, true},
        {"think again", mrCancel, "Theirs", 90, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The row is reset first because the previous case's list OK may have written Meins or
        // Theirs.
        runScript(
            QStringLiteral("update tanks set title_id_txt = 'Asien', tank_length = 80 where tank_id = %1;")
                .arg(id));
        auto list = makeForm<TfrmConfigTanks>(*tanks);
        list->TankGrid->selectRow(0);
        auto row = makeForm<TfrmConfigTank>(*list);
        row->SetEditMode(true);
        row->edName->setText(QStringLiteral("Meins"));

        // Another connection holds the row: the save meets the lock.
        TfyConnection other(db->params());
        // A separate connection with its own transaction. Its uncommitted update holds the row, so
        // the row dialog's save throws TfyDbError and the dialog stays open.
        other.connect();
        TfyTransaction otherTr(other);
        TfyQuery update(other, otherTr);
        update.setSql(
            QStringLiteral("update tanks set title_id_txt = 'Theirs', tank_length = 90 where tank_id = :id"));
        update.setParam(QStringLiteral("id"), id);
        update.execute();
        EXPECT_THROW(row->accept(), TfyDbError);
        EXPECT_EQ(row->result(), 0);
        otherTr.commit();

        // OK again: the other change is not written over without a word.
        texts->shown.clear();
        // After the other side commits, the next OK asks T854, naming the other title. Yes writes
        // Meins but keeps length 80. No takes their values and closes. Cancel keeps the dialog
        // open, so their values stay after the list's OK.
        texts->answers = {c.answer};
        row->accept();
        ASSERT_EQ(texts->texts(), QStringList{QStringLiteral("T854:Theirs")});
        EXPECT_EQ(row->result() == QDialog::Accepted, c.dialogCloses);
        list->accept();
        EXPECT_EQ(
            scalar(QStringLiteral("select title_id_txt from tanks where tank_id = %1").arg(id)).toString(),
            QString::fromUtf8(c.storedTitle));
        EXPECT_EQ(count(QStringLiteral("select tank_length from tanks where tank_id = %1").arg(id)),
                  c.storedLength);
    }
}
