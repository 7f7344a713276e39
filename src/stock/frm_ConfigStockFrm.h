#pragma once

#include "db/fy_RowStamp.h"
#include "stock/fra_ConfigStock.h"
#include "ui/fy_FormBase.h"

class QPushButton;

/// The dialog of one stock change. It hosts the frame of the kind (0 increase, 1 decrease,
/// 2 correction of the entry's last change, 3 move to another tank, 4 restore); Ok validates and
/// saves through the frame, a failed save keeps it open with everything as it was.
class TfrmConfigStockFrm : public TfyForm
{
    Q_OBJECT

public:
    /// Kind 2 needs the stock event of rec's version; CreateFrame raises TfyError without one.
    TfrmConfigStockFrm(TStockDialogContext &ctx,
                       const rStockData &rec,
                       int changeKind,
                       int helpContext = 0,
                       QWidget *parent = nullptr);

    /// The frame of a kind; kind 2 reads the stock event of the record to choose the correction.
    static TfraConfigStockBase *
    CreateFrame(TStockDialogContext &ctx, const rStockData &rec, int changeKind, QWidget *parent);

    TfraConfigStockBase *Frame() const { return m_frame; }
    void Translate(int oldLanguage, int newLanguage) override;

    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnHelp;

public slots:
    /// btnOKClick: validate, save, close; any error is shown and the dialog stays open.
    void accept() override;

private:
    void btnHelpClick();

    TfraConfigStockBase *m_frame = nullptr;
    int m_helpContext = 0;
    TfyRowStamp m_stamp; // the stock entry the counts started from
};

/// The stock change kinds the dialog offers.
enum TStockChangeKind
{
    skIncrease = 0,
    skDecrease = 1,
    skCorrect = 2,
    skMigrate = 3,
    skRestore = 4
};

/// Opens the stock dialog modally for the entry (or kingdom node, for an increase) and answers
/// its result (mrOk after a save, mrCancel otherwise). A move cannot be corrected: kind 2 on a
/// move says so and opens nothing. showStock and showEvent receive the change (stock kind 7,
/// then event kind 3); refreshSpecies is called when an increase created a species.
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
                   QWidget *parent);
