/*
 * Tests the options dialog, which gathers settings from several owners: the property object, the
 * three tree views, the market data module's own-address contact and the statistic module's power
 * cost. The fixture builds all of them on a database copy and hands references to
 * TfyOptionsContext, from which the dialog is created. Tests either set values on the owners, open
 * the dialog and check the widgets, or set widgets, accept and check the owners, the settings
 * list, the own address row and tank_power. Refused input must leave the settings list unchanged,
 * keep the dialog open with a balloon on the right page, and send no options-changed message.
 */
#include "../tanks/fy_TanksTestSupport.h"
#include "events/fy_EventTreeView.h"
#include "market/dm_Market.h"
#include "settings/FinnProperties.h"
#include "settings/frm_Options.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/fy_StockTreeView.h"
#include "tanks/fy_TankMath.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolTip>
#include <QTreeWidget>

#include <map>

namespace {
QString balloon()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

/// A database copy with the data modules, the options object and the three trees the dialog edits.
class OptionsDialogTest : public TanksTest
{
protected:
    void SetUp() override
    {
        TanksTest::SetUp();
        market = std::make_unique<TdmMarket>(*connection);
        // Session variable writes go into sessionVariables, so a test can see which names and
        // values the properties sent.
        props = std::make_unique<TFinnDBProperties>(
            Config(),
            [this](const QString &name, const QString &value) {
                sessionVariables[name] = value;
            },
            statistic->PowerCostReceiver());
        stockTree = std::make_unique<TfyStockTreeView>();
        eventTree = std::make_unique<TfyEventTreeView>();
        speciesTree = std::make_unique<TfySpeciesTreeView>();
        // The context holds references and pointers into the objects made above, which must
        // outlive it. The empty member is the tank id list, and the callback counts reloads of the
        // task list.
        context = std::make_unique<TfyOptionsContext>(TfyOptionsContext{*props,
                                                                        *statistic,
                                                                        *market,
                                                                        &stockTree->StockTreeProperties(),
                                                                        &eventTree->EventTreeOptions(),
                                                                        &speciesTree->SpeciesTreeOptions(),
                                                                        {},
                                                                        [this] {
                                                                            ++taskListReloads;
                                                                        }});
        // tank_power starts empty, so a row count reflects only power entries that the dialog
        // writes.
        runScript(QStringLiteral("delete from tank_power;"));
    }
    void TearDown() override
    {
        QToolTip::hideText();
        // The context goes first, then the objects it refers to, in reverse order of creation.
        context.reset();
        speciesTree.reset();
        eventTree.reset();
        stockTree.reset();
        props.reset();
        market.reset();
        TanksTest::TearDown();
    }

    std::unique_ptr<TfrmOptions> makeDialog()
    {
        TfrmOptions *form = TfyForm::Create<TfrmOptions>(*context);
        form->SetFreeOnClose(false);
        return std::unique_ptr<TfrmOptions>(form);
    }

    /// The options in the settings list, to see that nothing was written; the window's own
    /// placement is left out.
    std::vector<TfyConfig::Pair> settings()
    {
        std::vector<TfyConfig::Pair> pairs;
        for (const TfyConfig::Pair &p : Config().Pairs())
            if (!p.first.startsWith(QStringLiteral("frmOptions\\"), Qt::CaseInsensitive))
                pairs.push_back(p);
        return pairs;
    }

    std::unique_ptr<TdmMarket> market;
    std::unique_ptr<TFinnDBProperties> props;
    std::unique_ptr<TfyStockTreeView> stockTree;
    std::unique_ptr<TfyEventTreeView> eventTree;
    std::unique_ptr<TfySpeciesTreeView> speciesTree;
    std::unique_ptr<TfyOptionsContext> context;
    std::map<QString, QString> sessionVariables;
    int taskListReloads = 0;
};
} // namespace

TEST_F(OptionsDialogTest, ShowsThePagesAndTheStoredValues)
{
    props->species.photo.setMaxWidth(640);
    props->species.photo.setQuality(60);
    props->species.photo.setEnabled(false);
    props->task.setShowExpired(false);
    props->water.setSimpleWater(false);
    props->water.setParamColor(QStringLiteral("PH"), QColor(1, 2, 3));
    props->statistic.setPowerCost(31.5);
    props->stock.setCopyImagesFromSpecies(true);
    props->application.setAutoUpdate(true);
    eventTree->EventTreeOptions().SetArrangeType(atByEventType);
    speciesTree->SpeciesTreeOptions().SetShortName(false);
    stockTree->StockTreeProperties().SetShowHint(false);

    auto dialog = makeDialog();
    // There are two top-level pages. The second is expanded and has six children, and choosing
    // child 5 shows the water page; the dialog opens on the user page.
    ASSERT_EQ(dialog->tvOptions->topLevelItemCount(), 2);
    EXPECT_EQ(dialog->tvOptions->topLevelItem(0)->text(0), QStringLiteral("T661"));
    QTreeWidgetItem *application = dialog->tvOptions->topLevelItem(1);
    EXPECT_TRUE(application->isExpanded());
    QStringList children;
    for (int i = 0; i < application->childCount(); ++i)
        children << application->child(i)->text(0);
    EXPECT_EQ(children.join(QLatin1Char(',')), QStringLiteral("T663,T664,T665,T666,T667,T668"));
    EXPECT_EQ(dialog->pcOptions->currentWidget(), dialog->thUser);
    dialog->tvOptions->setCurrentItem(application->child(5));
    EXPECT_EQ(dialog->pcOptions->currentWidget(), dialog->thWater);

    EXPECT_EQ(dialog->spnFotoWidth->value(), 640);
    EXPECT_EQ(dialog->spnFotoQuality->value(), 60);
    EXPECT_FALSE(dialog->chkFotoEnabled->isChecked());
    // showExpired false shows as the current-month button and simpleWater false as advanced water.
    // A colour that was never set shows its default.
    EXPECT_TRUE(dialog->rbTaskCurrentMonth->isChecked());
    EXPECT_TRUE(dialog->rbAdvancedWater->isChecked());
    EXPECT_EQ(dialog->PickerColor(QStringLiteral("PH")), QColor(1, 2, 3));
    EXPECT_EQ(dialog->PickerColor(QStringLiteral("T")), QColor(0, 0, 255));
    EXPECT_EQ(dialog->edPowerCost->text(), FormatDecimal(31.5, 2));
    EXPECT_EQ(dialog->dpPowerDate->date(), QDate::currentDate());
    // The date of a power price becomes editable only once the price is to be applied to tanks.
    EXPECT_FALSE(dialog->dpPowerDate->isEnabled());
    dialog->chkApplyPowerCost->setChecked(true);
    EXPECT_TRUE(dialog->dpPowerDate->isEnabled());
    EXPECT_TRUE(dialog->chkCopyImages->isChecked());
    EXPECT_TRUE(dialog->chkAutoUpdate->isChecked());
    EXPECT_TRUE(dialog->rbSortByType->isChecked());
    EXPECT_TRUE(dialog->chkSpeciesFullName->isChecked());
    EXPECT_FALSE(dialog->chkStockShowHint->isChecked());
}

TEST_F(OptionsDialogTest, OkStoresEveryPageAndAnnouncesTheChangeOnce)
{
    TAppMsgRecorder recorder;
    auto dialog = makeDialog();
    // Checking the full-name box stores ShortName false.
    dialog->chkSpeciesFullName->setChecked(true);
    dialog->chkSpeciesShowHint->setChecked(false);
    dialog->chkFotoEnabled->setChecked(false);
    dialog->spnFotoWidth->setValue(200);
    dialog->spnFotoQuality->setValue(100);
    dialog->chkAutoUpdate->setChecked(true);
    dialog->chkStockShowHint->setChecked(false);
    dialog->chkCopyImages->setChecked(true);
    dialog->rbSortByType->setChecked(true);
    dialog->rbTaskCurrentMonth->setChecked(true);
    dialog->edPowerCost->setText(FormatDecimal(22.4, 2));
    dialog->rbAdvancedWater->setChecked(true);
    dialog->SetPickerColor(QStringLiteral("REDOX"), QColor(10, 20, 30));

    dialog->accept();
    EXPECT_EQ(dialog->result(), int(mrOk));
    EXPECT_TRUE(texts->shown.empty()) << texts->texts().join(QLatin1Char('\n')).toStdString();

    EXPECT_FALSE(speciesTree->SpeciesTreeOptions().ShortName());
    EXPECT_FALSE(speciesTree->SpeciesTreeOptions().ShowHint());
    EXPECT_FALSE(props->species.photo.enabled());
    EXPECT_EQ(props->species.photo.maxWidth(), 200);
    EXPECT_EQ(props->species.photo.quality(), 100);
    EXPECT_TRUE(props->application.autoUpdate());
    EXPECT_FALSE(stockTree->StockTreeProperties().ShowHint());
    EXPECT_TRUE(props->stock.copyImagesFromSpecies());
    // The copy-images option is also sent as a session variable with value "1".
    EXPECT_EQ(sessionVariables[QStringLiteral("CopyImagesFromSpecies")], QStringLiteral("1"));
    EXPECT_EQ(eventTree->EventTreeOptions().ArrangeType(), atByEventType);
    EXPECT_FALSE(props->task.showExpired());
    // The task list reload callback runs once on OK.
    EXPECT_EQ(taskListReloads, 1);
    // The price is stored as "22.40", with two decimals and a point, whatever the dialog text
    // uses.
    EXPECT_EQ(Config().ReadSetting(QStringLiteral("KeyPowerCost"), QString()), QStringLiteral("22.40"));
    EXPECT_FALSE(props->water.simpleWater());
    EXPECT_EQ(props->water.paramColor(QStringLiteral("REDOX")), QColor(10, 20, 30));
    // With the apply box unchecked, no tank_power rows are written.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power")), 0); // apply box not set

    // Exactly one options-changed message is sent for all pages together.
    EXPECT_EQ(recorder.of(FYM_OPTIONS_CHANGED).size(), 1u);
}

TEST_F(OptionsDialogTest, RefusesBadValuesAtTheFieldAndStoresNothing)
{
    struct Case
    {
        const char *what;
        int width;
        int quality;
        QString price;
        const char *field;
        QString text;
        QWidget *TfrmOptions::*page;
    };
    const QString price = FormatDecimal(20, 2);
    // Each case makes one field bad and keeps the others valid (width 800, quality 75, price 20).
    // Width 199 and quality 0 or 101 are refused on the species page; an empty price, one that is
    // no number or one below zero is refused on the statistic page.
    const Case cases[] = {
        {"width 199", 199, 75, price, "spnFotoWidth", QStringLiteral("T171"), &TfrmOptions::thSpecies},
        {"quality 0", 800, 0, price, "spnFotoQuality", QStringLiteral("T172"), &TfrmOptions::thSpecies},
        {"quality 101", 800, 101, price, "spnFotoQuality", QStringLiteral("T172"), &TfrmOptions::thSpecies},
        {"price no number",
         800,
         75,
         QStringLiteral("teuer"),
         "edPowerCost",
         QStringLiteral("T418:T677"),
         &TfrmOptions::thStatistic},
        {"price empty",
         800,
         75,
         QString(),
         "edPowerCost",
         QStringLiteral("T418:T677"),
         &TfrmOptions::thStatistic},
        {"price below 0",
         800,
         75,
         QStringLiteral("-1"),
         "edPowerCost",
         QStringLiteral("T418:T677"),
         &TfrmOptions::thStatistic},
    };
    TAppMsgRecorder recorder;
    auto dialog = makeDialog();
    const auto before = settings();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QToolTip::hideText();
        dialog->spnFotoWidth->setValue(c.width);
        dialog->spnFotoQuality->setValue(c.quality);
        dialog->edPowerCost->setText(c.price);
        // Auto update and the city are changed too, to show that a refused OK stores none of the
        // valid changes either.
        dialog->chkAutoUpdate->setChecked(true);
        dialog->edtCity->setText(QStringLiteral("Anderswo"));
        dialog->accept();
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_TRUE(balloon().contains(c.text)) << balloon().toStdString();
        // The member pointer picks the page that must be current, and focus must move to the bad
        // field.
        EXPECT_EQ(dialog->pcOptions->currentWidget(), (*dialog).*c.page);
        EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QWidget *>(QLatin1String(c.field)));
        EXPECT_TRUE(settings() == before);
    }
    TContact own;
    ASSERT_TRUE(market->GetContact(TdmMarket::kOwnAddressId, own));
    // The own address city stays empty and no options message was sent after all refused attempts.
    EXPECT_TRUE(own.City.isEmpty());
    EXPECT_TRUE(recorder.of(FYM_OPTIONS_CHANGED).empty());
}

TEST_F(OptionsDialogTest, AnUnreadableStoredPriceIsNotOfferedAsZero)
{
    Config().WriteSetting(QStringLiteral("KeyPowerCost"), QStringLiteral("abc"));
    auto dialog = makeDialog();
    // An unreadable stored price gives an empty field, not 0, so accepting it unchanged is refused
    // with text 418.
    EXPECT_TRUE(dialog->edPowerCost->text().isEmpty());
    dialog->accept();
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(balloon().contains(QStringLiteral("T418")));
}

TEST_F(OptionsDialogTest, AbortAndAColourResetFollowedByAbortStoreNothing)
{
    TAppMsgRecorder recorder;
    auto dialog = makeDialog();
    const auto before = settings();
    dialog->SetPickerColor(QStringLiteral("T"), QColor(9, 9, 9));
    // ResetColors asks first (text 253). Cancel keeps the picked colour, and the second call,
    // answered OK by the empty queue, restores the default blue.
    texts->answers = {mrCancel};
    dialog->ResetColors();
    EXPECT_EQ(dialog->PickerColor(QStringLiteral("T")), QColor(9, 9, 9));
    dialog->ResetColors(); // OK this time
    EXPECT_EQ(dialog->PickerColor(QStringLiteral("T")), QColor(0, 0, 255));
    ASSERT_EQ(texts->shown.size(), 2u);
    EXPECT_EQ(texts->shown[0].text, QStringLiteral("T253"));

    dialog->spnFotoWidth->setValue(1024);
    dialog->edtLastName->setText(QStringLiteral("Fisch"));
    dialog->chkApplyPowerCost->setChecked(true);
    // Abort closes with Cancel and asks nothing, even with an edited address and a checked apply
    // box. Nothing is stored, no tank_power rows are written and no message is sent.
    dialog->btnAbort->click();
    EXPECT_EQ(dialog->result(), int(mrCancel));
    EXPECT_EQ(texts->shown.size(), 2u); // Abort does not ask
    EXPECT_TRUE(settings() == before);
    TContact own;
    ASSERT_TRUE(market->GetContact(TdmMarket::kOwnAddressId, own));
    EXPECT_TRUE(own.LastName.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power")), 0);
    EXPECT_TRUE(recorder.of(FYM_OPTIONS_CHANGED).empty());
}

TEST_F(OptionsDialogTest, ClosingWithAnEditedAddressAsksFirst)
{
    auto dialog = makeDialog();
    dialog->edtFirstName->setText(QStringLiteral("Nemo"));
    texts->answers = {mrNo};
    // Closing with an edited address asks text 47 with No as default. No keeps the dialog open
    // (result 0), while Yes closes with Cancel and stores nothing.
    dialog->reject();
    EXPECT_EQ(dialog->result(), 0);
    ASSERT_EQ(texts->shown.size(), 1u);
    EXPECT_EQ(texts->shown[0].text, QStringLiteral("T47"));
    EXPECT_EQ(texts->shown[0].defaultButton, mbNo);
    texts->answers = {mrYes};
    dialog->reject();
    EXPECT_EQ(dialog->result(), int(mrCancel));
    TContact own;
    ASSERT_TRUE(market->GetContact(TdmMarket::kOwnAddressId, own));
    EXPECT_TRUE(own.FirstName.isEmpty());
}

TEST_F(OptionsDialogTest, TheOwnAddressRoundTripsAndKeepsTheSecondPhone)
{
    // phone2 is set directly on the own row; the dialog has no field for it, and OK must keep it.
    runScript(QStringLiteral("update client set phone2 = '0815' where client_id = 1;"));
    {
        // The inner block destroys the first dialog before the stored row is read.
        auto dialog = makeDialog();
        dialog->edtFirma->setText(QStringLiteral("Aquaristik Müller"));
        dialog->edtFirstName->setText(QStringLiteral("Anna"));
        dialog->edtLastName->setText(QStringLiteral("Müller"));
        dialog->edtZip->setText(QStringLiteral("12345"));
        dialog->edtEMail->setText(QStringLiteral("anna@example.org"));
        dialog->accept();
        ASSERT_EQ(dialog->result(), int(mrOk));
    }
    EXPECT_FALSE(market->trClient.active());
    TContact own;
    ASSERT_TRUE(market->GetContact(TdmMarket::kOwnAddressId, own));
    EXPECT_EQ(own.Firma, QStringLiteral("Aquaristik Müller"));
    EXPECT_EQ(own.LastName, QStringLiteral("Müller"));
    EXPECT_EQ(own.Phone2, QStringLiteral("0815"));

    auto dialog = makeDialog();
    EXPECT_EQ(dialog->edtFirstName->text(), QStringLiteral("Anna"));
    EXPECT_EQ(dialog->edtZip->text(), QStringLiteral("12345"));
    EXPECT_EQ(dialog->edtEMail->text(), QStringLiteral("anna@example.org"));
    // A fresh dialog on the stored address counts as unchanged.
    EXPECT_FALSE(dialog->AddressChanged());
}

TEST_F(OptionsDialogTest, ANewPriceAppliedToAllTanksGivesEachAnEntryFromTheChosenDay)
{
    const int first = newTank(QStringLiteral("Eins"));
    const int second = newTank(QStringLiteral("Zwei"));
    runScript(QStringLiteral("delete from tank_power;"));
    // The dialog applies the price to the tanks listed in the context, and the table is emptied
    // again after the tanks are made so only the dialog's rows are counted.
    context->tankIds = {first, second};
    const QDate day(2024, 6, 1);

    auto dialog = makeDialog();
    dialog->edPowerCost->setText(FormatDecimal(42.5, 2));
    dialog->chkApplyPowerCost->setChecked(true);
    dialog->dpPowerDate->setDate(day);
    dialog->accept();
    ASSERT_EQ(dialog->result(), int(mrOk));

    // Each tank gets exactly one row dated on the chosen day with cost 42.5, and the power
    // transaction is closed afterwards.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power")), 2);
    for (int tank : {first, second}) {
        SCOPED_TRACE(tank);
        EXPECT_EQ(
            count(QStringLiteral("select count(*) from tank_power where tank_id = %1 and created = '%2'")
                      .arg(tank)
                      .arg(day.toString(Qt::ISODate))),
            1);
        EXPECT_DOUBLE_EQ(
            scalar(QStringLiteral("select cost from tank_power where tank_id = %1").arg(tank)).toDouble(),
            42.5);
    }
    EXPECT_FALSE(statistic->trPower.active());
}
