/*
 * Entry points that open a tank's equipment list or a kind's catalogue as modal dialogs and return
 * their exec result. The Can functions tell whether the currently active equipment list is of the
 * given kind and allows the command.
 */
#include "fy_TankEquipment.h"

#include "tanks/frm_ConfigTankTechnics.h"
#include "tanks/frm_EquipmentCatalogue.h"

#include <QPointer>

int ShowTankEquipment(TdmTanks &dm,
                      int kind,
                      QWidget *parent,
                      QAction *aNewCommand,
                      QAction *aEditCommand,
                      QAction *aDeleteCommand)
{
    // The list is bound to the given commands and to the current tank before its modal loop
    // starts.
    QPointer<TfyConfigTankTechnics> dialog = TfyForm::Create<TfyConfigTankTechnics>(dm, kind, parent);
    dialog->BindCommands(aNewCommand, aEditCommand, aDeleteCommand);
    dialog->SetTank(TdmTanks::GetCurrentTankId());
    return dialog->exec();
}

TfyConfigTankTechnics *OpenTankEquipment()
{
    return TfyConfigTankTechnics::Active();
}

namespace {
// An active list of a different kind counts as none, so commands for the other kinds stay
// disabled.
const TfyConfigTankTechnics *openOfKind(int kind)
{
    const TfyConfigTankTechnics *list = TfyConfigTankTechnics::Active();
    return list && list->KindIndex() == kind ? list : nullptr;
}
} // namespace

bool CanNewTankEquipment(int kind)
{
    const TfyConfigTankTechnics *list = openOfKind(kind);
    return list && list->CanNew();
}

bool CanEditTankEquipment(int kind)
{
    const TfyConfigTankTechnics *list = openOfKind(kind);
    return list && list->CanEdit();
}

bool CanDeleteTankEquipment(int kind)
{
    const TfyConfigTankTechnics *list = openOfKind(kind);
    return list && list->CanDelete();
}

int ShowEquipmentCatalogue(TdmTanks &dm, int kind, QWidget *parent)
{
    QPointer<TfrmEquipmentCatalogue> window = TfyForm::Create<TfrmEquipmentCatalogue>(dm, kind, parent);
    return window->exec();
}
