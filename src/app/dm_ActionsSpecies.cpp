// The commands of the lexicon: families, genera, species, synonyms and biotopes.

#include "app/frm_Main.h"
#include "app/fy_DataModules.h"
#include "core/fy_ProgramMessage.h"
#include "core/fy_WaitCursor.h"
#include "dm_Actions.h"
#include "events/dm_Event.h"
#include "species/frm_Attr.h"
#include "species/frm_SpecAttr.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesCommands.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/dm_Stock.h"
#include "texts/fy_ProgramTexts.h"
#include "water/frm_Water.h"

#include <QAction>

void TdmActions::bindLexiconCommands()
{
    // The image-only toggle is always enabled. Its check mark is re-read from the tree options on
    // each update, so a change made anywhere else shows on the next update.
    QAction *imagesOnly = Action(QStringLiteral("aSpecShowImageOnly"));
    SetUpdateRule(imagesOnly->objectName(), [this](QAction *a) {
        a->setEnabled(true);
        a->setChecked(m_main.vtSpeciesTree->SpeciesTreeOptions().ShowImageOnly());
    });
    connect(imagesOnly, &QAction::triggered, this, [this] {
        // A reference is taken so the flag is flipped on the tree's own options object, not on a
        // copy; the check mark then follows through the rule above.
        TSpeciesTreeOptions &options = m_main.vtSpeciesTree->SpeciesTreeOptions();
        options.SetShowImageOnly(!options.ShowImageOnly());
    });

    SetUpdateRule(QStringLiteral("aToggleLookUpBiotope"), [this](QAction *a) {
        // The caption follows the lookup state: text 57 while lookup is active, text 56 otherwise.
        // An empty program text keeps the current caption instead of blanking it.
        const int caption = m_main.vtBiotop->LookUpActive() ? 57 : 56;
        if (!GetProgramText(caption).isEmpty())
            a->setText(GetProgramText(caption));
        a->setEnabled(m_main.DataReady());
    });
    connect(Action(QStringLiteral("aToggleLookUpBiotope")), &QAction::triggered, this, [this] {
        m_main.vtBiotop->SetLookUpActive(!m_main.vtBiotop->LookUpActive());
        // The species tree is reloaded right after the flip, so it is rebuilt under the new lookup
        // state.
        m_main.vtSpeciesTree->Reload();
    });

    SetUpdateRule(QStringLiteral("aDeleteSpeciesTree"), [this](QAction *a) {
        const std::vector<TfyVtNode *> selected = m_main.vtSpeciesTree->SelectedNodes();
        // The caption is changed only when exactly one node is selected, but it is changed in any
        // view, while enabling also requires the species view.
        const bool one = selected.size() == 1;
        if (one) {
            static const int captions[] = {41, 42, 43, 44};
            // The level is clamped to 0..3 so the captions index stays inside the table. A level
            // of 5 uses index 3 (text 44), and a negative level uses index 0 (text 41).
            const int level = std::clamp(m_main.vtSpeciesTree->GetSpeciesNodeLevel(selected.front()), 0, 3);
            if (!GetProgramText(captions[level]).isEmpty())
                a->setText(GetProgramText(captions[level]));
        }
        a->setEnabled(m_main.CurrentView() == apSpecies && one);
    });
    connect(Action(QStringLiteral("aDeleteSpeciesTree")),
            &QAction::triggered,
            this,
            &TdmActions::deleteSpeciesEntry);

    SetUpdateRule(QStringLiteral("aDeleteBiotope"), [this](QAction *a) {
        const std::vector<TfyVtNode *> selected = m_main.vtBiotop->SelectedNodes();
        // Only a single node on level 1 counts as a biotope. A level 0 node, an empty selection or
        // several nodes disable deletion, with hint 247.
        const bool biotope = selected.size() == 1 && selected.front()->Level() == 1;
        SetEnabledWithHint(a, m_main.CurrentView() == apSpecies && biotope && m_main.DataReady(), 247);
    });
    connect(Action(QStringLiteral("aDeleteBiotope")), &QAction::triggered, this, &TdmActions::deleteBiotope);
}

void TdmActions::bindSpeciesDialogs()
{
    TfrmMain &main = m_main;
    // selectedSpecies yields the one selected node, or null for zero or several, so the commands
    // below act on a single node only.
    const auto selectedSpecies = [&main]() -> TfyVtNode * {
        const std::vector<TfyVtNode *> selected = main.vtSpeciesTree->SelectedNodes();
        return selected.size() == 1 ? selected.front() : nullptr;
    };
    // Returns -1 unless exactly one biotope node is selected, a value that neither the new rule
    // (level 0) nor the edit rule (level 1) accepts.
    const auto selectedBiotopeLevel = [&main]() {
        const std::vector<TfyVtNode *> selected = main.vtBiotop->SelectedNodes();
        return selected.size() == 1 ? selected.front()->Level() : -1;
    };
    // caption keeps the action's current text when the program text is empty.
    const auto caption = [](QAction *a, int text) {
        if (!GetProgramText(text).isEmpty())
            a->setText(GetProgramText(text));
    };

    SetUpdateRule(QStringLiteral("aNewFamily"), [this](QAction *a) {
        a->setEnabled(m_main.CurrentView() == apSpecies && m_main.DataReady());
    });
    connect(Action(QStringLiteral("aNewFamily")), &QAction::triggered, this, [this] {
        // The new-family command passes no parent node and uses the current kingdom. The species
        // page is refreshed only when NewSpeciesEntry returns true, showing whatever node the tree
        // focuses afterwards.
        if (NewSpeciesEntry(*m_main.Modules().dmSpecies,
                            *m_main.vtSpeciesTree,
                            nullptr,
                            m_main.CurrentKingdomId(),
                            &m_main))
            m_main.ShowSpeciesNodeOrBlank(m_main.vtSpeciesTree->FocusedNode());
    });

    SetUpdateRule(QStringLiteral("aNewSpeciesTree"), [this, selectedSpecies, caption](QAction *a) {
        TfyVtNode *node = selectedSpecies();
        const int level = node ? m_main.vtSpeciesTree->GetSpeciesNodeLevel(node) : -1;
        // Captions by the selected node's level: 39 for level 0, 40 for level 1, 38 for levels 2
        // and 3. Level 3 disables the action, while its caption is still set to 38.
        static const int captions[] = {39, 40, 38, 38};
        if (level >= 0 && level <= 3)
            caption(a, captions[level]);
        a->setEnabled(m_main.CurrentView() == apSpecies && node && level != 3);
    });
    connect(Action(QStringLiteral("aNewSpeciesTree")), &QAction::triggered, this, [this, selectedSpecies] {
        TfyVtNode *node = selectedSpecies();
        if (!node)
            return;
        if (NewSpeciesEntry(
                *m_main.Modules().dmSpecies, *m_main.vtSpeciesTree, node, m_main.CurrentKingdomId(), &m_main))
            m_main.ShowSpeciesNodeOrBlank(m_main.vtSpeciesTree->FocusedNode());
    });

    SetUpdateRule(QStringLiteral("aEditSpeciesTree"), [this, selectedSpecies, caption](QAction *a) {
        TfyVtNode *node = selectedSpecies();
        const int level = node ? m_main.vtSpeciesTree->GetSpeciesNodeLevel(node) : -1;
        // The edit captions are texts 5 to 8, one per level, so level 2 gives text 7. A node whose
        // Latin name is exactly "?" can't be edited.
        if (level >= 0 && level <= 3)
            caption(a, 5 + level);
        a->setEnabled(m_main.CurrentView() == apSpecies && node
                      && m_main.vtSpeciesTree->GetNodeLatin(node) != QLatin1String("?"));
    });
    connect(Action(QStringLiteral("aEditSpeciesTree")), &QAction::triggered, this, [this, selectedSpecies] {
        TfyVtNode *node = selectedSpecies();
        if (!node)
            return;
        // The level is taken before the dialog runs, and it alone decides afterwards whether the
        // stock and diary nodes are refreshed.
        const int level = m_main.vtSpeciesTree->GetSpeciesNodeLevel(node);
        rSpeciesData changed;
        if (!EditSpeciesEntry(*m_main.Modules().dmSpecies, *m_main.vtSpeciesTree, node, &m_main, &changed))
            return;
        // The stock and the diary show the species by its name: their nodes are read again.
        if (level >= 2) {
            rStockData stock;
            rEventData event;
            FindStockAndEventForSpecies(changed, stock, event);
            // A StockId or EventId of zero means nothing was found. The stock and the event are
            // each shown with skChanged independently of each other.
            if (stock.StockId > 0)
                m_main.ShowStockRecord(stock, skChanged);
            if (event.EventId > 0)
                m_main.ShowEventRecord(event, skChanged);
        }
        m_main.ShowSpeciesNodeOrBlank(m_main.vtSpeciesTree->FocusedNode());
    });

    SetUpdateRule(QStringLiteral("aNewBiotope"), [this, selectedBiotopeLevel](QAction *a) {
        // New biotope needs one selected level 0 node, with hint 246; edit biotope needs one
        // selected level 1 node, with hint 247.
        SetEnabledWithHint(
            a, m_main.CurrentView() == apSpecies && m_main.DataReady() && selectedBiotopeLevel() == 0, 246);
    });
    SetUpdateRule(QStringLiteral("aEditBiotope"), [this, selectedBiotopeLevel](QAction *a) {
        SetEnabledWithHint(
            a, m_main.CurrentView() == apSpecies && m_main.DataReady() && selectedBiotopeLevel() == 1, 247);
    });
    // Both commands trigger the same EditBiotope call with identical arguments; only their update
    // rules differ.
    for (const char *name : {"aNewBiotope", "aEditBiotope"})
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, [this] {
            EditBiotope(*m_main.Modules().dmSpecies, *m_main.vtBiotop, &m_main);
        });

    // The species page's entry: a species for its synonyms, any entry for its range.
    const auto showsSpecies = [&main] {
        const rSpeciesData &r = main.SpeciesPageRecord();
        // showsSpecies needs all four ids to be at least 1. showsEntry below asks only for kingdom
        // and family, so its command also accepts page records whose genus or species id is below
        // 1.
        return r.KingdomId >= 1 && r.FamilyId >= 1 && r.GenusId >= 1 && r.SpeciesId >= 1;
    };
    const auto showsEntry = [&main] {
        const rSpeciesData &r = main.SpeciesPageRecord();
        return r.KingdomId >= 1 && r.FamilyId >= 1;
    };
    SetUpdateRule(QStringLiteral("aEditSpecSynonyme"), [this, showsSpecies](QAction *a) {
        SetEnabledWithHint(a, m_main.CurrentView() == apSpecies && showsSpecies(), 239);
    });
    connect(Action(QStringLiteral("aEditSpecSynonyme")), &QAction::triggered, this, [this, selectedSpecies] {
        // The dialog edits the species page's record. After a successful edit, the tree node
        // refreshed is the one selected in the tree, and only if exactly one is selected.
        if (!EditSpeciesSynonyms(*m_main.Modules().dmSpecies, m_main.SpeciesPageRecord(), &m_main))
            return;
        if (TfyVtNode *node = selectedSpecies())
            m_main.vtSpeciesTree->RefreshNode(node);
    });
    SetUpdateRule(QStringLiteral("aAttrDef"), [this](QAction *a) {
        a->setEnabled(m_main.DataReady());
    });
    connect(Action(QStringLiteral("aAttrDef")), &QAction::triggered, this, [this] {
        ShowAttrDefinitions(*m_main.Modules().dmAttr, m_main.CurrentKingdomId(), &m_main);
    });
    // The values dialog's Ok tells the species page, which renews its attributes.
    SetUpdateRule(QStringLiteral("aSpecAttrEdit"), [this, showsSpecies](QAction *a) {
        // Attributes and water assignment use the same species check and hint 239 as synonyms;
        // biotopes use showsEntry with hint 240.
        SetEnabledWithHint(a, m_main.CurrentView() == apSpecies && showsSpecies(), 239);
    });
    connect(Action(QStringLiteral("aSpecAttrEdit")), &QAction::triggered, this, [this] {
        EditSpeciesAttributes(*m_main.Modules().dmAttr, m_main.SpeciesPageRecord(), &m_main);
    });
    SetUpdateRule(QStringLiteral("aEditSpecWater"), [this, showsSpecies](QAction *a) {
        SetEnabledWithHint(a, m_main.CurrentView() == apSpecies && showsSpecies(), 239);
    });
    connect(Action(QStringLiteral("aEditSpecWater")), &QAction::triggered, this, [this] {
        AssignSpeciesWater(*m_main.Modules().dmSpecies, m_main.SpeciesPageRecord(), &m_main);
    });
    SetUpdateRule(QStringLiteral("aConfigWater"), [this](QAction *a) {
        a->setEnabled(m_main.DataReady());
    });
    connect(Action(QStringLiteral("aConfigWater")), &QAction::triggered, this, [this] {
        ShowWaterTypes(*m_main.Modules().dmSpecies, &m_main);
    });
    SetUpdateRule(QStringLiteral("aEditSpecBiotope"), [this, showsEntry](QAction *a) {
        SetEnabledWithHint(a, m_main.CurrentView() == apSpecies && showsEntry(), 240);
    });
    connect(Action(QStringLiteral("aEditSpecBiotope")), &QAction::triggered, this, [this] {
        EditSpeciesBiotopes(*m_main.Modules().dmSpecies, m_main.SpeciesPageRecord(), &m_main);
    });
}

void TdmActions::FindStockAndEventForSpecies(const rSpeciesData &species,
                                             rStockData &stock,
                                             rEventData &event)
{
    // Both outputs are reset to their value-initialized state first. With no tank (id zero or
    // less) or no stock found, the caller gets these reset records back.
    stock = {};
    event = {};
    const int tank = currentTank();
    TStockEventKey key;
    if (tank <= 0
        || !m_main.Modules().dmStock->FindStockForSpecies(
            tank, species.KingdomId, species.FamilyId, species.GenusId, species.SpeciesId, stock, &key))
        return;
    // On success the stock record takes the species' Latin name, and the event record is built
    // from the key that FindStockForSpecies filled in.
    stock.Latin = species.Latin;
    event.EventId = key.EventId;
    event.TankId = tank;
    // The key's date becomes a date-time at the start of that day.
    event.Created = key.Created.startOfDay();
    event.EventTypeId = key.EventTypeId;
}

void TdmActions::deleteSpeciesEntry()
{
    TfySpeciesTreeView &tree = *m_main.vtSpeciesTree;
    const std::vector<TfyVtNode *> selected = tree.SelectedNodes();
    // Anything other than exactly one node holding data is ignored.
    if (selected.size() != 1 || !selected.front()->Data())
        return;
    TfyVtNode *node = selected.front();
    // Deletion goes ahead only on mrOk. Text 9 is formatted with the node's caption.
    if (ShowProgramMessage(
            FormatProgramText(9, tree.NodeCaption(node)), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0)
        != mrOk)
        return;
    const rSpeciesData rec = TfySpeciesTreeView::RecOf(node);
    TdmSpecies &species = *m_main.Modules().dmSpecies;
    // Level 0 deletes a family and level 1 a genus. Every other level, including a negative one,
    // deletes a species using all four ids.
    switch (tree.GetSpeciesNodeLevel(node)) {
    case 0:
        species.DeleteFamily(rec.KingdomId, rec.FamilyId);
        break;
    case 1:
        species.DeleteGenus(rec.KingdomId, rec.FamilyId, rec.GenusId);
        break;
    default:
        species.DeleteSpecies(rec.KingdomId, rec.FamilyId, rec.GenusId, rec.SpeciesId);
        break;
    }
    // The layer that held the entry is read again; its parent, or the first family, takes over.
    TfyVtNode *parent = node->Parent();
    // A missing parent or a root parent counts as top level. In that case the whole tree is
    // invalidated through null and the first node takes over.
    const bool topLevel = !parent || parent->IsRoot();
    TfySpeciesNodeData parentMark;
    // The parent's data is copied before InvalidateLayer, so the parent can be found again by
    // bookmark after its layer has been read anew.
    if (!topLevel)
        parentMark = *parent->DataAs<TfySpeciesNodeData>();
    tree.InvalidateLayer(topLevel ? nullptr : parent);
    TfyVtNode *next = topLevel ? tree.GetFirst() : tree.FindNodeByBookmark(parentMark);
    if (next)
        tree.ShowNode(next);
    // This call is also made with a null next when no node was found.
    m_main.ShowSpeciesNodeOrBlank(next);
}

void TdmActions::deleteBiotope()
{
    TfyBiotopTreeView &tree = *m_main.vtBiotop;
    const std::vector<TfyVtNode *> selected = tree.SelectedNodes();
    // The same selection rule as the update rule applies: exactly one node on level 1.
    if (selected.size() != 1 || selected.front()->Level() != 1)
        return;
    TfyVtNode *node = selected.front();
    if (ShowProgramMessage(GetProgramText(2), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0) != mrOk)
        return;
    // The wait cursor lasts until the function returns, covering both the deletion and the layer
    // invalidation.
    const TfyWaitCursor wait;
    m_main.Modules().dmSpecies->DeleteBiotope(tree.GetContinentId(node), tree.GetBiotopeId(node));
    // Only the deleted biotope's parent layer is invalidated, and the viewport is repainted
    // straight away.
    tree.InvalidateLayer(node->Parent());
    tree.viewport()->update();
}
