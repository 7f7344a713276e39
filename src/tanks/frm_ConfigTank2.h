#pragma once

#include "tanks/frm_ConfigTank.h"

/// The tank dialog of the ribbon: creates a tank, or edits the current one, and commits at once.
class TfrmConfigTank2 : public TfyConfigTankForm
{
    Q_OBJECT

public:
    explicit TfrmConfigTank2(TdmTanks &dm, QWidget *parent = nullptr);

    /// The tank written by Ok (the new tank's id, or the current tank), -1 before.
    int TankId() const { return m_tankId; }

protected:
    void LoadNew() override;
    void LoadExisting() override;
    bool IsNewName(const QString &name) override;
    bool Save(const TTankInput &input) override;

private:
    TdmTanks &m_dm;
    int m_tankId = -1;
};
