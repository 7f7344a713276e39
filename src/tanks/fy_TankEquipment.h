#pragma once

class QAction;
class QWidget;
class TdmTanks;
class TfyConfigTankTechnics;

/// Opens the equipment list of a kind (0 filter, 1 heater, 2 lamp, 3 other device) for the
/// current tank, modal. With the program's commands given, they take the place of the list's own
/// on its bar and context menu. Returns the dialog's result (1 Ok, 2 Abort).
int ShowTankEquipment(TdmTanks &dm,
                      int kind,
                      QWidget *parent,
                      QAction *aNewCommand = nullptr,
                      QAction *aEditCommand = nullptr,
                      QAction *aDeleteCommand = nullptr);

/// The equipment list open now (for the enable rules: CanNew, CanEdit, CanDelete), or nullptr.
TfyConfigTankTechnics *OpenTankEquipment();

/// The enable rules of the program's new, edit and delete commands of a kind: true only while
/// the equipment list of that kind is open and allows the command.
bool CanNewTankEquipment(int kind);
bool CanEditTankEquipment(int kind);
bool CanDeleteTankEquipment(int kind);

/// Opens the catalogue window of a kind (0 filter, 1 heater, 2 lamp, 3 other device), modal.
int ShowEquipmentCatalogue(TdmTanks &dm, int kind, QWidget *parent);
