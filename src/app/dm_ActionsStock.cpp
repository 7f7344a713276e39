// The commands of the stock: its changes, history and deletion.

#include "app/frm_Main.h"
#include "app/fy_DataModules.h"
#include "dm_Actions.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/frm_ConfigStockFrm.h"
#include "stock/frm_StockEvents.h"
#include "stock/fy_StockTreeView.h"

#include <QAction>
#include <QComboBox>

void TdmActions::bindStockCommands()
{
    // The stock change window for the record of the stock tree's selected node.
    struct TChange
    {
        const char *action;
        int kind;
        int minLevel;
        int hint;
    };
    // Increase accepts levels 1 and 2, the other commands only level 2, and any level above 2
    // disables all five. aDeleteStock runs with skRestore.
    static const TChange changes[] = {{"aIncreaseStock", skIncrease, 1, 243},
                                      {"aDecreaseStock", skDecrease, 2, 244},
                                      {"aCorrectStock", skCorrect, 2, 244},
                                      {"aMigrateStock", skMigrate, 2, 245},
                                      {"aDeleteStock", skRestore, 2, 244}};
    for (const TChange &change : changes) {
        QAction *a = Action(QString::fromLatin1(change.action));
        SetUpdateRule(a->objectName(), [this, change](QAction *action) {
            const int level = m_main.SelectedStockLevel();
            // With the tank node selected (level 0) and kingdom 3 in the box, increase is enabled
            // and the trigger sets rec.KingdomId to 3. A kingdom id of 0 or less keeps increase
            // disabled at level 0.
            bool enabled = level >= change.minLevel && level <= 2;
            // On the tank node a first increase goes to the kingdom of the kingdom box.
            if (change.kind == skIncrease && level == 0)
                enabled = m_main.CurrentKingdomId() > 0;
            if (change.kind == skMigrate)
                enabled = enabled && m_main.dxComboTank->count() > 1;
            SetEnabledWithHint(action, enabled, change.hint);
        });
        connect(a, &QAction::triggered, this, [this, a, kind = change.kind] {
            const std::vector<TfyVtNode *> selected = m_main.vtStock->SelectedNodes();
            // A trigger without a selected node holding data does nothing, and only the first
            // selected node is used.
            if (selected.empty() || !selected.front()->Data())
                return;
            rStockData rec = TfyStockTreeView::RecOf(selected.front());
            if (kind == skIncrease && m_main.SelectedStockLevel() == 0)
                rec.KingdomId = m_main.CurrentKingdomId();
            TfrmMain &main = m_main;
            RunStockDialog(
                *main.Modules().dmStock,
                *main.Modules().dmEvent,
                *main.Modules().dmSpecies,
                *main.Modules().dmTanks,
                rec,
                kind,
                a->property("helpContext").toInt(),
                [&main](const rStockData &stock, int showKind) {
                    main.ShowStockRecord(stock, showKind);
                },
                [&main](const rEventData &event, int showKind) {
                    main.ShowEventRecord(event, showKind);
                },
                [&main] {
                    // The species tree is refreshed only while it is active.
                    if (main.vtSpeciesTree->Active())
                        main.vtSpeciesTree->RefreshTree(true);
                },
                main.vtBiotop,
                &main);
        });
    }

    SetUpdateRule(QStringLiteral("aShowStockEvents"), [this](QAction *a) {
        SetEnabledWithHint(a, m_main.CurrentView() == apStock && m_main.StockPageRecord().StockId > 0, 244);
    });
    connect(Action(QStringLiteral("aShowStockEvents")), &QAction::triggered, this, [this] {
        // The page record is copied and checked again at trigger time, so a StockId of 0 or less
        // ends the command here.
        const rStockData record = m_main.StockPageRecord();
        if (record.StockId <= 0)
            return;
        TdmEvent &events = *m_main.Modules().dmEvent;
        // The history dialog gets the stock module plus a lookup of event details by id that calls
        // into the event module. exec runs it modally after LoadHistory has filled it.
        auto *history = TfyForm::Create<TfrmStockEvents>(
            *m_main.Modules().dmStock,
            [&events](int eventId) {
                return events.GetStockEventDetails(eventId);
            },
            &m_main);
        history->LoadHistory(record);
        history->exec();
    });
}
