/*
 * Hosts the frame for one stock change kind. The constructor loads the record into the frame and
 * sets a row stamp on the entry's stock row. On Ok the frame validates, MayWriteRow checks the
 * stamp, and the frame saves; any exception from these steps is shown and the dialog stays open.
 * RunStockDialog rejects a correction of a move before anything is built, then packs the data
 * modules and callbacks into a context that the frame holds by reference while the modal dialog
 * runs.
 */
#include "stock/frm_ConfigStockFrm.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "stock/fra_ConfigStockDecrease.h"
#include "stock/fra_ConfigStockDecreaseCorrection.h"
#include "stock/fra_ConfigStockIncrease.h"
#include "stock/fra_ConfigStockIncreaseCorrection.h"
#include "stock/fra_ConfigStockMigrate.h"
#include "stock/fra_ConfigStockRestore.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/frm_Message.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_RowConflict.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
/// The text of a failed save: the program's wording for a refusal of the stock procedures, else
/// the error's own message.
QString errorText(const std::exception &e)
{
    // The checks run in order: a text id other than 0 from a stock procedure refusal wins, then a
    // TfyError's own text, and otherwise what() decoded with the local 8-bit encoding.
    if (const int textId = TdmStock::StockErrorTextId(e); textId != 0)
        return GetProgramText(textId);
    if (const auto *own = dynamic_cast<const TfyError *>(&e))
        return own->text();
    return QString::fromLocal8Bit(e.what());
}

/// A move has a partner in another tank; correcting one half alone would count animals twice.
bool IsMoveEvent(const TStockEventRec &event)
{
    return event.ChangeId == kMoveReasonId;
}
} // namespace

TfrmConfigStockFrm::TfrmConfigStockFrm(
    TStockDialogContext &ctx, const rStockData &rec, int changeKind, int helpContext, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmConfigStockFrm"))
    , m_helpContext(helpContext)
{
    SetSizeable(false);
    setProperty("helpContext", helpContext);

    // This can throw TfyError for kind 2 when the entry has no stock event, in which case the
    // constructor throws before any buttons exist.
    m_frame = CreateFrame(ctx, rec, changeKind, this);

    auto *buttons = new QDialogButtonBox(this);
    btnOK = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = AddProgramTextButton(buttons, 20, QDialogButtonBox::HelpRole);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmConfigStockFrm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmConfigStockFrm::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &TfrmConfigStockFrm::btnHelpClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame, 1);
    layout->addWidget(buttons);
    // A fixed size constraint makes the dialog follow the frame's size hint, so the window cannot
    // be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_frame, buttons);

    // LoadData has to come before the title, because a frame may choose its title text while
    // loading (the restore frame sets it in LoadData).
    m_frame->LoadData(rec);
    setWindowTitle(m_frame->Title());
    // Every change of an entry's count writes its row (a new version links from it).
    m_stamp.Watch(ctx.stock.trStock.connection(), "stock", "stock_id", rec.StockId);
}

void TfrmConfigStockFrm::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    // Guards against a missing frame, so retranslation does not dereference null.
    if (m_frame)
        setWindowTitle(m_frame->Title());
}

TfraConfigStockBase *TfrmConfigStockFrm::CreateFrame(TStockDialogContext &ctx,
                                                     const rStockData &rec,
                                                     int changeKind,
                                                     QWidget *parent)
{
    // Any kind not listed, including 4 and any out-of-range value, gets the restore frame.
    switch (changeKind) {
    case skIncrease:
        return new TfraConfigStockIncrease(ctx, parent);
    case skDecrease:
        return new TfraConfigStockDecrease(ctx, parent);
    case skCorrect: {
        TStockEventRec event;
        if (!ctx.events.GetStockEvent(0, rec.TankId, rec.StockId, event))
            throw TfyError(GetProgramText(592));
        const std::vector<TStockEventDetailRec> details = ctx.events.GetStockEventDetails(event.EventId);
        // Only events of type etStockIncrease get the increase correction; every other event type
        // gets the decrease correction.
        if (event.TypeId == etStockIncrease)
            return new TfraConfigStockIncreaseCorrection(ctx, event, details, parent);
        return new TfraConfigStockDecreaseCorrection(ctx, event, details, parent);
    }
    case skMigrate:
        return new TfraConfigStockMigrate(ctx, parent);
    default:
        return new TfraConfigStockRestore(ctx, parent);
    }
}

// Each early return leaves the dialog open. The stamp check names the entry by its Title, or by
// its Latin name when the Title is empty. TfyForm::accept is reached only after SaveData returns
// without throwing.
void TfrmConfigStockFrm::accept()
{
    try {
        if (!m_frame->Validate())
            return;
        const rStockData &rec = m_frame->Record();
        if (!MayWriteRow(*this, m_stamp, rec.Title.isEmpty() ? rec.Latin : rec.Title))
            return;
        m_frame->SaveData();
    } catch (const std::exception &e) {
        ShowProgramMessage(errorText(e), mtError, {mbOK}, NotInList, 0);
        return;
    }
    TfyForm::accept();
}

void TfrmConfigStockFrm::btnHelpClick()
{
    ShowHelpTopic(m_helpContext);
}

int RunStockDialog(TdmStock &stock,
                   TdmEvent &events,
                   TdmSpecies &species,
                   TdmTanks &tanks,
                   const rStockData &rec,
                   int changeKind,
                   int helpContext,
                   TfyStockNotify showStock,
                   TfyStockEventNotify showEvent,
                   std::function<void()> refreshSpecies,
                   TfyBiotopTreeView *mainBiotopes,
                   QWidget *parent)
{
    // If no event is found here, the check passes. CreateFrame then throws for the missing event
    // while the dialog is being built.
    if (changeKind == skCorrect) {
        TStockEventRec event;
        if (events.GetStockEvent(0, rec.TankId, rec.StockId, event) && IsMoveEvent(event)) {
            ShowProgramMessage(GetProgramText(591), mtError, {mbOK}, NotInList, 0);
            return mrCancel;
        }
    }
    // The context is a local variable that the dialog and frame hold by reference, so it has to
    // outlive exec below. The callbacks are moved into it.
    TStockDialogContext ctx{stock,
                            events,
                            species,
                            tanks,
                            mainBiotopes,
                            std::move(showStock),
                            std::move(showEvent),
                            std::move(refreshSpecies)};
    auto *dialog = TfyForm::Create<TfrmConfigStockFrm>(ctx, rec, changeKind, helpContext, parent);
    return dialog->exec();
}
