/*
 * Dialog that records one power-consumption entry (day, kWh, cost) for the current tank, either
 * new or as an edit of a selected entry. The constructor builds the fields and pre-fills the cost
 * from the stored price. SetMode then fills the fields for edit or new, with m_loading keeping
 * those fills from setting the changed flag. accept validates kWh and cost and hands them to save,
 * which updates, inserts, or asks before replacing an entry already stored for that day, and then
 * posts FYM_TANK_CHANGED. CanClose asks for confirmation only when the user changed something and
 * the dialog was not accepted.
 */
#include "frm_ConfigPower.h"

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "settings/FinnProperties.h"
#include "settings/fy_Config.h"
#include "tanks/dm_Statistic.h"
#include "tanks/dm_Tanks.h"
#include "tanks/fy_TankMath.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Right-aligned edit whose validator takes plain decimal numbers from 0 to 1e9 with at most the
// given number of decimals; the validator is parented to the edit, so it is deleted with it.
QLineEdit *numberEdit(QWidget *parent, const QString &name, int decimals)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    auto *validator = new QDoubleValidator(0, 1e9, decimals, edit);
    validator->setNotation(QDoubleValidator::StandardNotation);
    edit->setValidator(validator);
    return edit;
}

// Prefers the text a TfyError carries; for any other exception what() is read as UTF-8.
QString errorText(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const TfyError *>(&error))
        return e->text();
    return QString::fromUtf8(error.what());
}
} // namespace

TfrmConfigPower::TfrmConfigPower(TdmStatistic &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmConfigPower"))
    , m_dm(dm)
{
    setProperty("helpContext", kHelpContext);
    SetSizeable(false);
    BindProgramText(this, "windowTitle", 414);

    dpDate = new QDateEdit(QDate::currentDate(), this);
    dpDate->setObjectName(QStringLiteral("dpDate"));
    dpDate->setCalendarPopup(true);
    dpDate->setMinimumWidth(180);
    edKWh = numberEdit(this, QStringLiteral("edKWh"), 3);
    edCost = numberEdit(this, QStringLiteral("edCost"), 2);
    lbDate = new QLabel(GetProgramText(109), this);
    BindProgramText(lbDate, "text", 109);
    lbDate->setObjectName(QStringLiteral("lbDate"));
    lbDate->setBuddy(dpDate);
    lbKWh = new QLabel(GetProgramText(415), this);
    BindProgramText(lbKWh, "text", 415);
    lbKWh->setObjectName(QStringLiteral("lbKWh"));
    lbKWh->setBuddy(edKWh);
    lbCost = new QLabel(GetProgramText(416), this);
    BindProgramText(lbCost, "text", 416);
    lbCost->setObjectName(QStringLiteral("lbCost"));
    lbCost->setBuddy(edCost);

    QDialogButtonBox *buttons = AddDialogButtons(this, btnOk, btnAbort);

    auto *form = new QFormLayout;
    form->addRow(lbDate, dpDate);
    form->addRow(lbKWh, edKWh);
    form->addRow(lbCost, edCost);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // A fixed-size constraint keeps the dialog at its layout's size hint, so the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The price the keeper set; one that cannot be read is not offered as 0, the field stays
    // empty and must be filled.
    m_loading = true;
    bool ok = true;
    const double price = TStatisticProperties(Config(), {}).powerCost(&ok);
    edCost->setText(ok ? FormatDecimal(price, 2) : QString());
    m_loading = false;

    // Connected only after the price is pre-filled; fills done later by SetMode rely on m_loading
    // instead.
    connect(dpDate, &QDateEdit::dateChanged, this, &TfrmConfigPower::markChanged);
    connect(edKWh, &QLineEdit::textChanged, this, &TfrmConfigPower::markChanged);
    connect(edCost, &QLineEdit::textChanged, this, &TfrmConfigPower::markChanged);
}

// Shared slot of all three fields: signals raised while m_loading is set are ignored, so only user
// edits count.
void TfrmConfigPower::markChanged()
{
    if (!m_loading)
        m_changed = true;
}

void TfrmConfigPower::SetMode(int mode, const QDate &date, double kwh, double cost)
{
    // A second call with the same mode does nothing, so a repeated SetMode(pmEdit, ...) with
    // another entry keeps the earlier values.
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_loading = true;
    if (mode == pmEdit) {
        dpDate->setDate(date);
        // In edit mode the day identifies the entry, so it is locked.
        dpDate->setEnabled(false);
        edKWh->setText(FormatDecimal(kwh, 3));
        edCost->setText(FormatDecimal(cost, 2));
    } else if (mode == pmNew) {
        // A new entry starts from what the tank's equipment uses, as the database would record it.
        const int tankId = TdmTanks::GetCurrentTankId();
        // Without a current tank (id 0 or below) the kWh field keeps its previous text.
        if (tankId > 0)
            edKWh->setText(FormatDecimal(m_dm.EquipmentKwh(tankId), 3));
    }
    m_loading = false;
    // Reset after filling, so closing straight away does not ask.
    m_changed = false;
}

void TfrmConfigPower::accept()
{
    const auto kwh = ParseDecimal(edKWh->text());
    // kWh must be above zero, while a cost of exactly 0 passes the check at 132; empty or
    // unparseable text fails both.
    if (!kwh || *kwh <= 0) {
        TfyBalloon::show(edKWh, GetProgramText(54), FormatProgramText(58, lbKWh->text()));
        return;
    }
    const auto cost = ParseDecimal(edCost->text());
    if (!cost || *cost < 0) {
        TfyBalloon::show(edCost, GetProgramText(54), FormatProgramText(418, lbCost->text()));
        return;
    }
    // The tank id is read at save time, not taken from when the dialog opened.
    const int tankId = TdmTanks::GetCurrentTankId();
    if (!save(tankId, *cost, *kwh, dpDate->date()))
        return;
    // Reached only after a successful save; m_accepted then lets CanClose pass without asking.
    PostAppMsg(FYM_TANK_CHANGED, tankId, 0);
    m_accepted = true;
    TfyForm::accept();
}

bool TfrmConfigPower::save(int tankId, double cost, double kwh, const QDate &date)
{
    try {
        // In edit mode the day cannot change, so the entry of that tank and day is updated
        // directly.
        if (m_mode == pmEdit) {
            m_dm.UpdatePowerEntry(tankId, cost, kwh, date);
            return true;
        }
        // A new entry for a day that already has one must be confirmed; Abort is the default and
        // returns false, so the dialog stays open.
        if (const std::optional<TPowerEntry> stored = m_dm.PowerEntry(tankId, date)) {
            // Name the entry that would go: it may be one the keeper never made by hand.
            const QString question = FormatProgramText(409,
                                                       QLocale().toString(date, QLocale::ShortFormat),
                                                       FormatDecimal(stored->kwh, 3),
                                                       FormatDecimal(kwh, 3));
            if (ShowProgramMessage(question, mtConfirmation, {mbOK, mbAbort}, mbAbort, 0) != mrOk)
                return false;
            m_dm.UpdatePowerEntry(tankId, cost, kwh, date);
            return true;
        }
        m_dm.InsertPowerEntry(tankId, cost, kwh, date);
        return true;
    } catch (const std::exception &e) {
        ShowProgramMessage(errorText(e), mtError, {mbOK}, NotInList, 0);
        return false;
    }
}

// Asks only about unsaved user edits; Abort is the default, so the dialog stays open unless OK is
// chosen.
bool TfrmConfigPower::CanClose()
{
    if (m_accepted || !m_changed)
        return true;
    return ShowProgramMessage(GetProgramText(47), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0) == mrOk;
}
