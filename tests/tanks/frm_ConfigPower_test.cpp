#include "fy_TanksTestSupport.h"
#include "tanks/frm_ConfigPower.h"
#include "tanks/fy_TankMath.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QToolTip>

namespace {
std::unique_ptr<TfrmConfigPower> makeDialog(TdmStatistic &dm)
{
    TfrmConfigPower *form = TfyForm::Create<TfrmConfigPower>(dm);
    form->SetFreeOnClose(false);
    return std::unique_ptr<TfrmConfigPower>(form);
}

QString balloon()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

class PowerDialogTest : public TanksTest
{
protected:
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

    for (const QString &kwh :
         {QStringLiteral("0"), QString(), QStringLiteral("-1"), QStringLiteral("viel")}) {
        SCOPED_TRACE(kwh.toStdString());
        QToolTip::hideText();
        dialog->edKWh->setText(kwh);
        dialog->accept();
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_TRUE(balloon().contains(QStringLiteral("T58:T415"))) << balloon().toStdString();
    }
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
    statistic->InsertPowerEntry(tank, 10, 1, day);
    TAppMsgRecorder recorder;
    auto dialog = makeDialog(*statistic);
    dialog->SetMode(TfrmConfigPower::pmNew);
    dialog->dpDate->setDate(day);
    dialog->edKWh->setText(FormatDecimal(2.5, 3));
    dialog->edCost->setText(FormatDecimal(30, 2));

    texts->answers = {mrAbort};
    dialog->accept();
    EXPECT_EQ(dialog->result(), 0);
    ASSERT_EQ(texts->shown.size(), 1u);
    EXPECT_EQ(texts->shown[0].text, QStringLiteral("T179:") + QLocale().toString(day, QLocale::ShortFormat));
    EXPECT_EQ(texts->shown[0].defaultButton, mbAbort);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select kwh from tank_power")).toDouble(), 1);
    EXPECT_TRUE(recorder.of(FYM_TANK_CHANGED).empty());

    dialog->accept(); // OK this time
    EXPECT_EQ(dialog->result(), int(mrOk));
    EXPECT_EQ(entries(), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select kwh from tank_power")).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select cost from tank_power")).toDouble(), 30);
    EXPECT_EQ(recorder.of(FYM_TANK_CHANGED).size(), 1u);
    EXPECT_FALSE(statistic->trPower.active());
}

TEST_F(PowerDialogTest, ANewEntryWithoutPriceTakesThePriceInForce)
{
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
    dialog->SetMode(TfrmConfigPower::pmEdit, day, 1, 10);
    EXPECT_FALSE(dialog->dpDate->isEnabled());
    EXPECT_EQ(dialog->dpDate->date(), day);
    EXPECT_EQ(dialog->edKWh->text(), FormatDecimal(1, 3));
    EXPECT_FALSE(dialog->Changed());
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
    dialog->reject(); // nothing changed: closes at once
    EXPECT_EQ(dialog->result(), int(mrCancel));
    EXPECT_TRUE(texts->shown.empty());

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
