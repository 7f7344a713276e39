/*
 * Exercises the power-entry dialog against a test database. Each test builds the dialog over the
 * statistic data module with makeDialog, picks a mode with SetMode, fills the fields and calls
 * accept or reject. It then checks the dialog result, the balloon tooltip, the message texts
 * recorded in texts->shown and the rows in tank_power. Message boxes take their answers from
 * texts->answers in order. The fixture creates a tank, makes it current and empties tank_power, so
 * every row count starts at zero.
 */
#include "fy_TanksTestSupport.h"
#include "tanks/frm_ConfigPower.h"
#include "tanks/fy_TankMath.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QToolTip>

#include <cmath>

namespace {
// Free-on-close is switched off before the unique_ptr takes the form, so the returned pointer
// alone decides when the form is deleted.
std::unique_ptr<TfrmConfigPower> makeDialog(TdmStatistic &dm)
{
    TfrmConfigPower *form = TfyForm::Create<TfrmConfigPower>(dm);
    form->SetFreeOnClose(false);
    return std::unique_ptr<TfrmConfigPower>(form);
}

// Gives an empty string when no tooltip is visible, so a contains() check fails instead of
// matching nothing. Tests hide the tooltip before each accept so that a text left from the
// previous round cannot pass.
QString balloon()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

class PowerDialogTest : public TanksTest
{
protected:
    // The current tank must be set before a dialog is made, because a new dialog reads it (the
    // bare-tank case below switches it first for the same reason).
    void SetUp() override
    {
        TanksTest::SetUp();
        tank = newTank(QStringLiteral("Becken"));
        TdmTanks::SetCurrentTankId(tank);
        runScript(QStringLiteral("delete from tank_power;"));
    }
    void TearDown() override
    {
        QToolTip::hideText();
        TanksTest::TearDown();
    }
    int entries() { return count(QStringLiteral("select count(*) from tank_power")); }

    int tank = 0;
};
} // namespace

TEST_F(PowerDialogTest, RefusesAConsumptionThatIsNotAboveZeroAtTheField)
{
    auto dialog = makeDialog(*statistic);
    EXPECT_EQ(dialog->dpDate->date(), QDate::currentDate());
    EXPECT_EQ(dialog->edCost->text(), FormatDecimal(13.75, 2)); // no stored price
    dialog->SetMode(TfrmConfigPower::pmNew);

    // Zero, empty, negative and non-numeric kWh must each be refused at the field with the same
    // balloon, and the dialog must stay open (result 0).
    for (const QString &kwh :
         {QStringLiteral("0"), QString(), QStringLiteral("-1"), QStringLiteral("viel")}) {
        SCOPED_TRACE(kwh.toStdString());
        QToolTip::hideText();
        dialog->edKWh->setText(kwh);
        dialog->accept();
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_TRUE(balloon().contains(QStringLiteral("T58:T415"))) << balloon().toStdString();
    }
    // A valid kWh isolates the cost check. A negative cost is refused with its own balloon, and
    // neither a row nor a message box appears.
    dialog->edKWh->setText(FormatDecimal(0.5, 3));
    dialog->edCost->setText(QStringLiteral("-2"));
    dialog->accept();
    EXPECT_TRUE(balloon().contains(QStringLiteral("T418:T416")));
    EXPECT_EQ(entries(), 0);
    EXPECT_TRUE(texts->shown.empty());
}

TEST_F(PowerDialogTest, ANewEntryOnATakenDayAsksBeforeReplacing)
{
    const QDate day(2024, 3, 5);
    // InsertPowerEntry takes the cost before the kWh: this row holds cost 10 and 1 kWh, which is
    // why the question and the kwh check below see 1.
    statistic->InsertPowerEntry(tank, 10, 1, day);
    TAppMsgRecorder recorder;
    auto dialog = makeDialog(*statistic);
    dialog->SetMode(TfrmConfigPower::pmNew);
    dialog->dpDate->setDate(day);
    dialog->edKWh->setText(FormatDecimal(2.5, 3));
    dialog->edCost->setText(FormatDecimal(30, 2));

    // Abort on the replace question keeps the dialog open, leaves the old 1 kWh row and sends no
    // tank-changed message.
    texts->answers = {mrAbort};
    dialog->accept();
    EXPECT_EQ(dialog->result(), 0);
    ASSERT_EQ(texts->shown.size(), 1u);
    // The question joins the day in the locale's short format, the old kWh and the new kWh,
    // separated by '|', with both kWh values to three decimals.
    EXPECT_EQ(texts->shown[0].text,
              QStringLiteral("T409:") + QLocale().toString(day, QLocale::ShortFormat) + QLatin1Char('|')
                  + FormatDecimal(1, 3) + QLatin1Char('|') + FormatDecimal(2.5, 3))
        << "the question names the entry it would replace";
    EXPECT_EQ(texts->shown[0].defaultButton, mbAbort);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select kwh from tank_power")).toDouble(), 1);
    EXPECT_TRUE(recorder.of(FYM_TANK_CHANGED).empty());

    // With the answer queue used up, the second question resolves to OK. The day's row is then
    // replaced in place: still one row, now 2.5 kWh and cost 30, and the transaction is no longer
    // open.
    dialog->accept(); // OK this time
    EXPECT_EQ(dialog->result(), int(mrOk));
    EXPECT_EQ(entries(), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select kwh from tank_power")).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select cost from tank_power")).toDouble(), 30);
    EXPECT_EQ(recorder.of(FYM_TANK_CHANGED).size(), 1u);
    EXPECT_FALSE(statistic->trPower.active());
}

TEST_F(PowerDialogTest, ANewEntryProposesWhatTheEquipmentUsesAndNamesTheEntryOfTheTank)
{
    // A lamp of the catalogue, 2 of them 10 hours a day, assigned today as the tank dialog does:
    // that assignment itself records today's entry.
    const int lamp = tanks->FindLampByKey(QStringLiteral("LMP-JBL-SN22"));
    ASSERT_GT(lamp, 0);
    tanks->AddTankLamp(tank, lamp, tanks->trTank, QDate::currentDate(), 10, 2);
    tanks->trTank.commit();
    const double watts =
        scalar(QStringLiteral("select power from lamp where lamp_id = %1").arg(lamp)).toDouble();
    // Watts × 2 lamps × 10 hours gives watt-hours, which are rounded and divided by 1000 to give
    // kWh. For example, 24 W gives 480 Wh, proposed as 0.48.
    const double expected = std::round(watts * 2 * 10) / 1000;
    ASSERT_GT(expected, 0);
    // AddTankLamp already wrote today's entry, so today's day is taken before the dialog opens.
    ASSERT_EQ(entries(), 1);

    auto dialog = makeDialog(*statistic);
    dialog->SetMode(TfrmConfigPower::pmNew);
    EXPECT_EQ(dialog->edKWh->text(), FormatDecimal(expected, 3));
    EXPECT_FALSE(dialog->Changed()) << "a proposal is no change of the keeper's";

    // A value different from the proposal on the taken day triggers the replace question. After
    // Abort, the stored value stays the proposal.
    dialog->edKWh->setText(FormatDecimal(expected + 0.5, 3));
    texts->answers = {mrAbort};
    dialog->accept();
    EXPECT_EQ(dialog->result(), 0);
    ASSERT_EQ(texts->shown.size(), 1u);
    EXPECT_EQ(texts->shown[0].text,
              QStringLiteral("T409:") + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)
                  + QLatin1Char('|') + FormatDecimal(expected, 3) + QLatin1Char('|')
                  + FormatDecimal(expected + 0.5, 3));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select kwh from tank_power")).toDouble(), expected);

    // Without equipment the proposal is 0, which the dialog still refuses at the field.
    const int bare = newTank(QStringLiteral("Leer"));
    TdmTanks::SetCurrentTankId(bare);
    auto empty = makeDialog(*statistic);
    empty->SetMode(TfrmConfigPower::pmNew);
    EXPECT_EQ(empty->edKWh->text(), FormatDecimal(0, 3));
    QToolTip::hideText();
    empty->accept();
    EXPECT_EQ(empty->result(), 0);
    EXPECT_TRUE(balloon().contains(QStringLiteral("T58:T415"))) << balloon().toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power where tank_id = %1").arg(bare)), 0);
}

TEST_F(PowerDialogTest, ANewEntryWithoutPriceTakesThePriceInForce)
{
    // A cost of 0 on a new entry falls back to the price set here (27) without a question, and the
    // row is dated today.
    statistic->SetPowerCost(27);
    auto dialog = makeDialog(*statistic);
    dialog->SetMode(TfrmConfigPower::pmNew);
    dialog->edKWh->setText(FormatDecimal(1.25, 3));
    dialog->edCost->setText(FormatDecimal(0, 2));
    dialog->accept();
    EXPECT_EQ(dialog->result(), int(mrOk));
    EXPECT_TRUE(texts->shown.empty());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select cost from tank_power")).toDouble(), 27);
    EXPECT_EQ(scalar(QStringLiteral("select created from tank_power")).toDate(), QDate::currentDate());
}

TEST_F(PowerDialogTest, EditKeepsTheDayAndReplacesTheValues)
{
    const QDate day(2024, 3, 5);
    statistic->InsertPowerEntry(tank, 10, 1, day);
    auto dialog = makeDialog(*statistic);
    // In edit mode the third argument fills the kWh field (1) and the date picker is locked to the
    // given day.
    dialog->SetMode(TfrmConfigPower::pmEdit, day, 1, 10);
    EXPECT_FALSE(dialog->dpDate->isEnabled());
    EXPECT_EQ(dialog->dpDate->date(), day);
    EXPECT_EQ(dialog->edKWh->text(), FormatDecimal(1, 3));
    EXPECT_FALSE(dialog->Changed());
    // A second SetMode in the same mode is ignored, so the day stays the one set first.
    dialog->SetMode(TfrmConfigPower::pmEdit, QDate(2020, 1, 1), 9, 9); // same mode: nothing
    EXPECT_EQ(dialog->dpDate->date(), day);

    dialog->edKWh->setText(FormatDecimal(3, 3));
    dialog->accept();
    EXPECT_EQ(dialog->result(), int(mrOk));
    EXPECT_TRUE(texts->shown.empty()); // no question in edit mode
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select kwh from tank_power")).toDouble(), 3);
}

TEST_F(PowerDialogTest, ASaveThatFailsIsShownAndTheDialogStays)
{
    // The id names no tank, so saving fails. The test expects one error message, result 0, and
    // trPower not left open.
    TdmTanks::SetCurrentTankId(424242); // vanished meanwhile
    auto dialog = makeDialog(*statistic);
    dialog->SetMode(TfrmConfigPower::pmNew);
    dialog->edKWh->setText(FormatDecimal(1, 3));
    dialog->accept();
    EXPECT_EQ(dialog->result(), 0);
    ASSERT_EQ(texts->shown.size(), 1u);
    EXPECT_EQ(texts->shown[0].kind, mtError);
    EXPECT_FALSE(statistic->trPower.active());
}

TEST_F(PowerDialogTest, LeavingWithChangesAsksFirst)
{
    auto dialog = makeDialog(*statistic);
    dialog->SetMode(TfrmConfigPower::pmNew);
    // Nothing typed yet, so reject closes without any question.
    dialog->reject(); // nothing changed: closes at once
    EXPECT_EQ(dialog->result(), int(mrCancel));
    EXPECT_TRUE(texts->shown.empty());

    // This dialog never had SetMode called, yet a typed kWh still counts as a change. The first
    // reject shows question T47 with Abort as default and stays after Abort; the second reject,
    // with no answers queued, closes without writing a row.
    auto changed = makeDialog(*statistic);
    changed->edKWh->setText(QStringLiteral("1"));
    texts->answers = {mrAbort};
    changed->reject();
    EXPECT_EQ(changed->result(), 0);
    ASSERT_EQ(texts->shown.size(), 1u);
    EXPECT_EQ(texts->shown[0].text, QStringLiteral("T47"));
    EXPECT_EQ(texts->shown[0].defaultButton, mbAbort);
    changed->reject();
    EXPECT_EQ(changed->result(), int(mrCancel));
    EXPECT_EQ(entries(), 0);
}
