// The quick search of the ribbon and the way from a search result to its record.

#include "core/fy_ProgramMessage.h"
#include "core/fy_WaitCursor.h"
#include "events/fy_EventTreeView.h"
#include "frm_Main.h"
#include "market/fra_Contact.h"
#include "market/fra_Expenses.h"
#include "search/FinnSearchEngine.h"
#include "search/frm_SearchResult.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/fy_StockTreeView.h"
#include "tasks/fra_Task.h"
#include "texts/fy_ProgramTexts.h"

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>

void TfrmMain::quickSearch()
{
    // Only a pattern with some non-blank character is searched, and only when an engine is
    // attached; the untrimmed text, spaces included, is what gets searched.
    const QString text = dxbbSearch->text();
    if (text.trimmed().isEmpty() || !m_search)
        return;
    TfySearchRequest request;
    request.Pattern = text;
    // Each toggle is found by its object name on every call; a missing action counts as not
    // pressed, which leaves that option off.
    const auto down = [this](const char *name) {
        const auto *toggle = findChild<QAction *>(QString::fromLatin1(name));
        return toggle && toggle->isChecked();
    };
    // Both toggles pressed give CaseSensitive | WholeWords; neither gives 0.
    request.SearchParam = (down("dxbbSerachCaseSensetiv") ? TfySearchFlag::CaseSensitive : 0)
                          | (down("dxbbSearchWoleWords") ? TfySearchFlag::WholeWords : 0);
    RunSearch(m_currentView, request);
}

void TfrmMain::RunSearch(int view, const TfySearchRequest &request)
{
    if (!m_search)
        return;
    std::vector<TfySearchResult> results;
    {
        // The wait cursor lives only for this block, so it is gone before any message or choice
        // dialog appears.
        const TfyWaitCursor wait;
        // The engine takes the filters the views use now, so its hits match what the views show;
        // without a task frame the task state passed is 2.
        m_search->SetSpeciesFiltered(vtBiotop->LookUpActive());
        m_search->SetTaskState(fraTask ? fraTask->StateFilter() : 2);
        m_search->SetEventArrangement(vtEvent->EventTreeOptions().ArrangeType());
        const TfyMonthRange range = ExpensesRange();
        m_search->SetExpensesRange(range.from, range.to);
        m_search->SetExpensesState(TAccountingState(m_expensesFilter->checkedId()));
        results = m_search->Search(view, request);
    }
    if (results.empty()) {
        ShowProgramMessage(GetProgramText(163), mtInformation, {mbOK}, NotInList, 0);
        return;
    }
    // A single hit opens at once; with more, ShowSearchResults lets the user pick one into chosen,
    // and a false return stops the search there.
    TfySearchResult chosen = results.front();
    if (results.size() > 1 && !ShowSearchResults(results, request.Pattern, this, chosen))
        return;
    GoToSearchResult(chosen);
}

void TfrmMain::GoToSearchResult(const TfySearchResult &result)
{
    // Contact, task and expense hits need their frame to exist, and event and stock hits need an
    // active tree; otherwise nothing happens.
    switch (result.Kind) {
    case TfySearchKind::Contact:
        if (fraContact)
            fraContact->SelectContact(result.ContactId);
        break;
    case TfySearchKind::Task:
        if (fraTask)
            fraTask->SelectTask(result.TaskId);
        break;
    case TfySearchKind::Expenses:
        if (fraExpenses)
            fraExpenses->SelectEntry(result.SellingId);
        break;
    case TfySearchKind::Species: {
        rSpeciesData entry;
        entry.KingdomId = result.KingdomId;
        entry.FamilyId = result.FamilyId;
        entry.GenusId = result.GenusId;
        entry.SpeciesId = result.SpeciesId;
        entry.ParentSpeciesId = result.ParentSpeciesId;
        // The species is found by its full id chain; when no node matches and ShowImageOnly is set
        // in the tree options, program text 317 is shown as a warning, otherwise nothing is shown.
        if (TfyVtNode *node = vtSpeciesTree->FindSpeciesNode(entry))
            vtSpeciesTree->ShowNode(node);
        else if (vtSpeciesTree->SpeciesTreeOptions().ShowImageOnly())
            ShowProgramMessage(GetProgramText(317), mtWarning, {mbOK}, NotInList, 0);
        break;
    }
    case TfySearchKind::Event: {
        TfyEventNodeData mark;
        mark.Rec.EventId = result.EventId;
        mark.Rec.EventTypeId = result.EventTypeId;
        mark.Rec.Created = result.Date.startOfDay();
        mark.Rec.TankId = result.TankId;
        // The bookmark matches event id, type, tank and, as creation time, the start of the
        // result's day; focus moves to the tree before the node is selected.
        if (TfyVtNode *node = vtEvent->Active() ? vtEvent->FindNodeByBookmark(mark) : nullptr) {
            vtEvent->setFocus();
            vtEvent->SelectAndShowNode(node);
        }
        break;
    }
    case TfySearchKind::Stock: {
        TfyStockNodeData mark;
        mark.Rec.StockId = result.StockId;
        mark.Rec.TankId = result.TankId;
        mark.Rec.KingdomId = result.KingdomId;
        mark.Rec.FamilyId = result.FamilyId;
        mark.Rec.GenusId = result.GenusId;
        mark.Rec.SpeciesId = result.SpeciesId;
        if (TfyVtNode *node = vtStock->Active() ? vtStock->FindNodeByBookmark(mark) : nullptr) {
            vtStock->setFocus();
            vtStock->SelectAndShowNode(node);
        }
        break;
    }
    }
}
