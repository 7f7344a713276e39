#pragma once

#include "market/dm_Market.h"
#include "search/fy_SearchTypes.h"

#include <QDate>

#include <vector>

class TdmSpecies;
class TdmStock;
class TdmEvent;
class TdmTasks;

/// Searches the data of one view through the data modules. The main window hands it the filter
/// state of its views before every search; the current tank comes from TdmTanks.
///
/// Every search reads in a short transaction of its module (or the session's default one for
/// species) and closes its query also when the database raises an error, which propagates.
class TFinnSearchEngine
{
public:
    TFinnSearchEngine(
        TdmSpecies &species, TdmStock &stock, TdmEvent &event, TdmTasks &tasks, TdmMarket &market);

    // Filter state of the views

    /// The biotope filter of the species tree is on.
    void SetSpeciesFiltered(bool filtered) { m_speciesFiltered = filtered; }
    bool SpeciesFiltered() const { return m_speciesFiltered; }
    /// The task list's state filter: 0 finished only, 1 open only, 2 all.
    void SetTaskState(int state) { m_taskState = state; }
    int TaskState() const { return m_taskState; }
    /// The event tree's arrangement; kept for the caller, the search does not use it.
    void SetEventArrangement(int arrangement) { m_eventArrangement = arrangement; }
    int EventArrangement() const { return m_eventArrangement; }
    /// The expenses view's range; an invalid from is the range without a start.
    void SetExpensesRange(const QDate &from, const QDate &to);
    QDate ExpensesFrom() const { return m_expensesFrom; }
    QDate ExpensesTo() const { return m_expensesTo; }
    void SetExpensesState(TAccountingState state) { m_expensesState = state; }
    TAccountingState ExpensesState() const { return m_expensesState; }

    /// The hits of a view in the order the database gives them; the statistics view and any
    /// unknown code give none.
    std::vector<TfySearchResult> Search(int view, const TfySearchRequest &request);

    void SearchSpecies(const TfySearchRequest &request, std::vector<TfySearchResult> &list);
    void SearchStock(const TfySearchRequest &request, std::vector<TfySearchResult> &list);
    void SearchEvents(const TfySearchRequest &request, std::vector<TfySearchResult> &list);
    /// Tasks due from 30 days before to 30 days after today, whatever period the task list shows.
    void SearchTasks(const TfySearchRequest &request, std::vector<TfySearchResult> &list);
    void SearchContacts(const TfySearchRequest &request, std::vector<TfySearchResult> &list);
    void SearchExpenses(const TfySearchRequest &request, std::vector<TfySearchResult> &list);

    /// The title of an event hit: a whole number of 5001 or more is a program-text number.
    static QString EventTitle(const QString &stored);

private:
    TdmSpecies &m_species;
    TdmStock &m_stock;
    TdmEvent &m_event;
    TdmTasks &m_tasks;
    TdmMarket &m_market;

    bool m_speciesFiltered = false;
    int m_taskState = 2;
    int m_eventArrangement = 0;
    QDate m_expensesFrom;
    QDate m_expensesTo;
    TAccountingState m_expensesState = asAll;
};
