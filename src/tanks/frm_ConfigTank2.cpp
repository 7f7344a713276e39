/*
 * Ribbon tank dialog that works on the database directly through TdmTanks rather than through a
 * list. It loads the current tank with qryTank, checks new names against the tank list in upper
 * case, and saves inside a guarded transaction on trTank. After a save it posts FYM_TANK_CHANGED,
 * and a new tank becomes the current one.
 */
#include "frm_ConfigTank2.h"

#include "core/fy_AppMsg.h"
#include "frm_ConfigTanks.h"

#include <QComboBox>
#include <QCoreApplication>

TfrmConfigTank2::TfrmConfigTank2(TdmTanks &dm, QWidget *parent)
    : TfyConfigTankForm(parent, QStringLiteral("frmConfigTank2"))
    , m_dm(dm)
{
    setProperty("helpContext", TfrmConfigTanks::kHelpContext);
    fillTypes(m_dm.GetTankTypes());
}

void TfrmConfigTank2::LoadNew()
{
    // A new tank starts with the first listed type, or none when the list is empty.
    cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
}

void TfrmConfigTank2::LoadExisting()
{
    TfyQuery &q = m_dm.qryTank;
    const bool idle = !m_dm.trTank.active(); // a read alone does not keep trTank open
    q.setParam(QStringLiteral("in_tank_id"), TdmTanks::GetCurrentTankId());
    TTankInput values;
    bool found = false;
    try {
        q.open();
        found = !q.eof();
        if (found) {
            values.name = q.fieldAsString(QStringLiteral("TITLE_ID_TXT"));
            values.comment = q.fieldAsString(QStringLiteral("CMT_ID_TXT"));
            values.typeId = q.fieldAsInt(QStringLiteral("TANKTYPE_ID"));
            values.length = q.fieldAsInt(QStringLiteral("TANK_LENGTH"));
            values.width = q.fieldAsInt(QStringLiteral("TANK_WIDTH"));
            values.height = q.fieldAsInt(QStringLiteral("TANK_HEIGHT"));
        }
    } catch (...) {
        q.close();
        if (idle && m_dm.trTank.active())
            m_dm.trTank.rollback();
        throw;
    }
    q.close();
    // Only a transaction this read started is ended, by commit here or by rollback in the handler;
    // one already active is left to whoever opened it.
    if (idle)
        m_dm.trTank.commit();
    // With no row for the current tank the fields are left as they are.
    if (found)
        loadFields(values);
}

bool TfrmConfigTank2::IsNewName(const QString &name)
{
    // As the database compares: upper-cased.
    const QString wanted = name.toUpper();
    for (const TdmTanks::TItem &tank : m_dm.GetTankList(false))
        if (tank.text.toUpper() == wanted)
            return false;
    return true;
}

bool TfrmConfigTank2::Save(const TTankInput &input)
{
    // For a new tank id takes NewTank's result; current is used only when editing.
    const int current = EditMode() ? TdmTanks::GetCurrentTankId() : -1;
    int id = current;
    try {
        TfyTransactionGuard guard(m_dm.trTank);
        if (EditMode())
            m_dm.UpdateTank(current,
                            input.name,
                            m_dm.trTank,
                            input.height,
                            input.width,
                            input.length,
                            input.typeId,
                            input.comment);
        else
            id = m_dm.NewTank(input.name,
                              input.comment,
                              m_dm.trTank,
                              input.height,
                              input.width,
                              input.length,
                              input.typeId);
        guard.commit();
    } catch (const std::exception &e) {
        // Rolled back by the guard; a name another tank has is told in words, anything else
        // goes on to the application's handler while the dialog stays open.
        if (m_dm.qryTankPostError(e, input.name) == TfyDataAction::Abort)
            return false;
        throw;
    }
    // Kept only after the transaction committed, so a failed save leaves m_tankId untouched.
    m_tankId = id;
    // Posted without a tank id; an edit keeps the current tank, and a new one is made current
    // below.
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    if (!EditMode()) {
        QCoreApplication::processEvents(); // the main window lists the new tank first
        TdmTanks::SetCurrentTankId(id);
    }
    return true;
}
