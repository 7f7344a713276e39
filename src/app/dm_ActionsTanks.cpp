// The commands of tanks, their equipment and electricity.

#include "app/frm_Main.h"
#include "app/fy_DataModules.h"
#include "core/fy_ProgramMessage.h"
#include "dm_Actions.h"
#include "tanks/frm_ConfigPower.h"
#include "tanks/frm_ConfigTank2.h"
#include "tanks/frm_ConfigTanks.h"
#include "tanks/fy_TankEquipment.h"
#include "texts/fy_ProgramTexts.h"
#include "water/fra_Statistic.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>

void TdmActions::bindTankCommands()
{
    // dataReady serves commands that only need loaded data, and tankChosen serves those needing a
    // tank id above 0.
    const auto dataReady = [this](QAction *a) {
        a->setEnabled(m_main.DataReady());
    };
    const auto tankChosen = [](QAction *a) {
        a->setEnabled(currentTank() > 0);
    };
    SetUpdateRule(QStringLiteral("aNewTank"), dataReady);
    SetUpdateRule(QStringLiteral("aShowConfigTank"), dataReady);
    SetUpdateRule(QStringLiteral("aEditTank"), [this](QAction *a) {
        // Editing also needs a non-empty tank box, which the delete rule doesn't ask for.
        a->setEnabled(currentTank() > 0 && m_main.dxComboTank->count() > 0);
    });
    SetUpdateRule(QStringLiteral("aDeleteTank"), tankChosen);

    // New and edit open the same dialog, told apart only by SetEditMode: false for aNewTank, true
    // for aEditTank. exec runs it modally.
    const auto openTankDialog = [this](bool edit) {
        TfrmConfigTank2 *dialog = TfyForm::Create<TfrmConfigTank2>(*m_main.Modules().dmTanks, &m_main);
        dialog->SetEditMode(edit);
        dialog->exec();
    };
    connect(Action(QStringLiteral("aNewTank")), &QAction::triggered, this, [openTankDialog] {
        openTankDialog(false);
    });
    connect(Action(QStringLiteral("aEditTank")), &QAction::triggered, this, [openTankDialog] {
        openTankDialog(true);
    });
    connect(Action(QStringLiteral("aShowConfigTank")), &QAction::triggered, this, [this] {
        TfrmConfigTanks *list = TfyForm::Create<TfrmConfigTanks>(*m_main.Modules().dmTanks, &m_main);
        list->exec();
    });
    connect(Action(QStringLiteral("aDeleteTank")), &QAction::triggered, this, &TdmActions::deleteTank);

    // A new consumption entry of the current tank; the electricity statistic lists the entries
    // to edit only without a range, so there a range forbids new ones too.
    SetUpdateRule(QStringLiteral("aNewPowerStatistic"), [this](QAction *a) {
        const TfraStatistic *statistic = m_main.fraStatistic;
        // The action is disabled only on the power statistic view when that view refuses new
        // entries; in any other view or statistic kind it just needs a tank.
        a->setEnabled(currentTank() > 0
                      && !(m_main.CurrentView() == apStatistic && statistic
                           && statistic->Kind() == TfraStatistic::skPower && !statistic->CanNewPowerEntry()));
    });
    connect(Action(QStringLiteral("aNewPowerStatistic")), &QAction::triggered, this, [this] {
        // In the statistic view, when new entries are allowed, the frame adds the entry itself.
        // Otherwise, including in every other view, the power dialog opens in pmNew mode.
        if (m_main.CurrentView() == apStatistic && m_main.fraStatistic
            && m_main.fraStatistic->CanNewPowerEntry()) {
            m_main.fraStatistic->NewPowerEntry();
            return;
        }
        TfrmConfigPower *dialog = TfyForm::Create<TfrmConfigPower>(*m_main.Modules().dmStatistic, &m_main);
        dialog->SetMode(TfrmConfigPower::pmNew);
        dialog->exec();
    });
    // Edit and delete share one rule: the statistic view must be current and the frame must report
    // an editable entry.
    const auto entryChosen = [this](QAction *a) {
        a->setEnabled(m_main.CurrentView() == apStatistic && m_main.fraStatistic
                      && m_main.fraStatistic->CanEditPowerEntry());
    };
    SetUpdateRule(QStringLiteral("aEditPowerStatistic"), entryChosen);
    SetUpdateRule(QStringLiteral("aDeletePowerStatistic"), entryChosen);
    connect(Action(QStringLiteral("aEditPowerStatistic")), &QAction::triggered, this, [this] {
        if (m_main.fraStatistic)
            m_main.fraStatistic->EditPowerEntry();
    });
    connect(Action(QStringLiteral("aDeletePowerStatistic")), &QAction::triggered, this, [this] {
        if (m_main.fraStatistic)
            m_main.fraStatistic->DeletePowerEntry();
    });
}

void TdmActions::deleteTank()
{
    // A tank id of 0 or less leaves nothing to delete.
    const int tank = currentTank();
    if (tank <= 0)
        return;
    // The confirmation is text 9 formatted with text 261, and anything other than mrOk cancels the
    // deletion.
    if (ShowProgramMessage(
            FormatProgramText(9, GetProgramText(261)), mtConfirmation, {mbOK, mbCancel}, mbCancel, 0)
        != mrOk)
        return;
    TdmTanks &tanks = *m_main.Modules().dmTanks;
    {
        // The guard is scoped to this block, and commit is reached only when DeleteTank returns
        // normally. The block therefore ends before the change notice is posted.
        TfyTransactionGuard guard(tanks.trTank);
        tanks.DeleteTank(tank, tanks.trTank);
        guard.commit();
    }
    // The tank-change notice carries no parameters; both are 0.
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    // The window refills its tank box and picks another tank before the keeper goes on.
    QCoreApplication::processEvents();
}

void TdmActions::bindEquipmentCommands()
{
    // Each equipment kind has a list command, a catalogue command, and its new, update and delete
    // commands in that order. ShowTankEquipment receives these last three as its final arguments.
    struct TKind
    {
        const char *list;
        const char *catalogue;
        const char *commands[3];
    };
    static const TKind kinds[] = {
        {"aConfigTankFilters",
         "aShowFilterDialog",
         {"aNewTankFilter", "aUpdateTankFilter", "aDeleteTankFilter"}},
        {"aConfigTankHeaters",
         "aShowHeaterDialog",
         {"aNewTankHeater", "aUpdateTankHeater", "aDeleteTankHeater"}},
        {"aConfigTankLamps", "aShowLampDialog", {"aNewTankLamp", "aUpdateTankLamp", "aDeleteTankLamp"}},
        {"aConfigTankMiscs", "aShowMiscDialog", {"aNewTankMisc", "aUpdateTankMisc", "aDeleteTankMisc"}},
    };
    // The loop index is both the row of kinds and the kind number handed to every equipment call,
    // from 0 to 3 in table order.
    for (int kind = 0; kind < 4; ++kind) {
        const TKind &k = kinds[kind];
        // The equipment belongs to the tank the stock page shows.
        SetUpdateRule(QString::fromLatin1(k.list), [this](QAction *a) {
            // Lists are enabled only on the stock view with StockPageKind 0; otherwise they show
            // hint 242.
            SetEnabledWithHint(a, m_main.CurrentView() == apStock && m_main.StockPageKind() == 0, 242);
        });
        QAction *commands[3];
        // The three actions are looked up once, and the array is copied into the closure, so the
        // trigger uses these pointers without looking them up again.
        for (int c = 0; c < 3; ++c)
            commands[c] = Action(QString::fromLatin1(k.commands[c]));
        connect(Action(QString::fromLatin1(k.list)), &QAction::triggered, this, [this, kind, commands] {
            ShowTankEquipment(
                *m_main.Modules().dmTanks, kind, &m_main, commands[0], commands[1], commands[2]);
        });
        // The new, update and delete rules ask only the equipment functions for this kind, with no
        // view check of their own.
        SetUpdateRule(QString::fromLatin1(k.commands[0]), [kind](QAction *a) {
            a->setEnabled(CanNewTankEquipment(kind));
        });
        SetUpdateRule(QString::fromLatin1(k.commands[1]), [kind](QAction *a) {
            a->setEnabled(CanEditTankEquipment(kind));
        });
        SetUpdateRule(QString::fromLatin1(k.commands[2]), [kind](QAction *a) {
            a->setEnabled(CanDeleteTankEquipment(kind));
        });
        SetUpdateRule(QString::fromLatin1(k.catalogue), [this](QAction *a) {
            a->setEnabled(m_main.DataReady());
        });
        connect(Action(QString::fromLatin1(k.catalogue)), &QAction::triggered, this, [this, kind] {
            ShowEquipmentCatalogue(*m_main.Modules().dmTanks, kind, &m_main);
        });
    }
}
