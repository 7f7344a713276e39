/*
 * Runs the text search for one view at a time. Search picks the view's routine by code, and each
 * routine asks its data module for matching rows. Every row becomes a TfySearchResult with a kind,
 * ids, a title and a comment, and for some views a date and an image index. The filter state set
 * on the engine (biotope filter, task state, expenses range and state) is read at search time. The
 * stock, event and task searches use the tank TdmTanks reports as current. Species are searched in
 * SQL after their attribute conditions are written to a table, which is cleared again afterwards.
 */
#include "search/FinnSearchEngine.h"

#include "core/fy_MonthRange.h"
#include "db/fy_Query.h"
#include "db/fy_Transaction.h"
#include "events/dm_Event.h"
#include "species/dm_Attr.h"
#include "species/dm_Species.h"
#include "stock/dm_Stock.h"
#include "tanks/dm_Tanks.h"
#include "tasks/dm_Tasks.h"
#include "texts/fy_ProgramTexts.h"

#include <cmath>

namespace {

// Stored event titles that are whole numbers from this value up are program-text numbers; see
// EventTitle.
constexpr int kFirstTextTitle = 5001;
// The task search covers from this many days before today to this many days after it.
constexpr int kTaskDays = 30;

// The pattern and the attribute conditions are values: sp_searchspecies reads the conditions from
// the transaction's condition table; the biotope filter is the species tree's.
const char *const kSpeciesSql =
    R"(select s.kingdom_id, s.family_id, s.genus_id, s.species_id, s.parent_species_id,
       s.latin, s.title, s.comment
  from sp_searchspecies(:pattern, :filtered, :search_param) s)";

} // namespace

TFinnSearchEngine::TFinnSearchEngine(
    TdmSpecies &species, TdmStock &stock, TdmEvent &event, TdmTasks &tasks, TdmMarket &market)
    : m_species(species)
    , m_stock(stock)
    , m_event(event)
    , m_tasks(tasks)
    , m_market(market)
{
    // The range starts as GetMonthRange(-1) until SetExpensesRange replaces it.
    const TfyMonthRange range = GetMonthRange(-1);
    m_expensesFrom = range.from;
    m_expensesTo = range.to;
}

void TFinnSearchEngine::SetExpensesRange(const QDate &from, const QDate &to)
{
    // An invalid from is stored as ZeroDate(), so the query always gets a lower bound. An invalid
    // to is kept here and replaced by GetMonthRange(0).to only when SearchExpenses runs.
    m_expensesFrom = from.isValid() ? from : ZeroDate();
    m_expensesTo = to;
}

std::vector<TfySearchResult> TFinnSearchEngine::Search(int view, const TfySearchRequest &request)
{
    std::vector<TfySearchResult> list;
    // An unknown view code leaves the list empty. Exceptions from the routines propagate to the
    // caller with the hits found so far discarded.
    switch (view) {
    case TfySearchView::Species:
        SearchSpecies(request, list);
        break;
    case TfySearchView::Stock:
        SearchStock(request, list);
        break;
    case TfySearchView::Event:
        SearchEvents(request, list);
        break;
    case TfySearchView::Task:
        SearchTasks(request, list);
        break;
    case TfySearchView::Contact:
        SearchContacts(request, list);
        break;
    case TfySearchView::Expenses:
        SearchExpenses(request, list);
        break;
    default:
        break;
    }
    return list;
}

void TFinnSearchEngine::SearchSpecies(const TfySearchRequest &request, std::vector<TfySearchResult> &list)
{
    TfyReadGuard scope(m_species.trFinn);
    // The conditions go to the table sp_searchspecies reads before the query opens. If this write
    // throws, the cleaner below is never built, so nothing is cleared.
    TdmAttr::WriteSearchConditions(m_species.dbFinn, m_species.trFinn, request.AttrConditions);
    // The conditions belong to this search only, also when the transaction stays open.
    struct TConditionsCleaner
    {
        TdmSpecies &species;
        ~TConditionsCleaner()
        {
            // A destructor may run while an exception is unwinding, so it must not throw; any
            // failure is swallowed.
            try {
                TdmAttr::ClearSearchConditions(species.dbFinn, species.trFinn);
            } catch (...) { // the transaction ends soon and takes the rows with it
            }
        }
    } cleaner{m_species};
    TfyQuery query(m_species.dbFinn, m_species.trFinn, QStringLiteral("qrySearchSpecies"));
    query.setSql(QString::fromUtf8(kSpeciesSql));
    // Locals are destroyed in reverse order, so the query closes first, then the conditions are
    // cleared, then the read guard ends. This also holds when open or next throws.
    TfyCloseGuard closer(query);
    query.setParam(QStringLiteral("pattern"), request.Pattern);
    query.setParam(QStringLiteral("search_param"), request.SearchParam);
    // The biotope filter goes to the procedure as 0 or 1.
    query.setParam(QStringLiteral("filtered"), m_speciesFiltered ? 1 : 0);
    for (query.open(); !query.eof(); query.next()) {
        TfySearchResult r;
        r.Kind = TfySearchKind::Species;
        r.KingdomId = query.fieldAsInt(QStringLiteral("KINGDOM_ID"));
        r.FamilyId = query.fieldAsInt(QStringLiteral("FAMILY_ID"));
        r.GenusId = query.fieldAsInt(QStringLiteral("GENUS_ID"));
        r.SpeciesId = query.fieldAsInt(QStringLiteral("SPECIES_ID"));
        r.ParentSpeciesId = query.fieldAsInt(QStringLiteral("PARENT_SPECIES_ID"));
        r.Title = query.fieldAsString(QStringLiteral("LATIN"));
        const QString local = query.fieldAsString(QStringLiteral("TITLE"));
        // The local title is used when it has any non-blank text. Otherwise the comment is shown;
        // for example, a title of only spaces falls back to COMMENT.
        r.Comment = local.trimmed().isEmpty() ? query.fieldAsString(QStringLiteral("COMMENT")) : local;
        list.push_back(r);
    }
}

void TFinnSearchEngine::SearchStock(const TfySearchRequest &request, std::vector<TfySearchResult> &list)
{
    // Read once, so every hit carries the tank it was searched in, even if the current tank
    // changes later.
    const int tankId = TdmTanks::GetCurrentTankId();
    for (const rStockData &row : m_stock.SearchStock(request.Pattern, tankId, request.SearchParam)) {
        TfySearchResult r;
        r.Kind = TfySearchKind::Stock;
        r.TankId = tankId;
        r.StockId = row.StockId;
        r.KingdomId = row.KingdomId;
        r.FamilyId = row.FamilyId;
        r.GenusId = row.GenusId;
        r.SpeciesId = row.SpeciesId;
        // The Latin name is the title and the local title the comment, as for species.
        r.Title = row.Latin;
        r.Comment = row.Title;
        list.push_back(r);
    }
}

QString TFinnSearchEngine::EventTitle(const QString &stored)
{
    bool ok = false;
    // Surrounding whitespace is ignored: " 5002 " becomes program text 5002. Both "42" and "5002a"
    // are shown as stored.
    const int number = stored.trimmed().toInt(&ok);
    if (ok && number >= kFirstTextTitle)
        return GetProgramText(number);
    return stored;
}

void TFinnSearchEngine::SearchEvents(const TfySearchRequest &request, std::vector<TfySearchResult> &list)
{
    const int tankId = TdmTanks::GetCurrentTankId();
    for (const rEventData &row : m_event.SearchEvents(request.Pattern, tankId, request.SearchParam)) {
        TfySearchResult r;
        r.Kind = TfySearchKind::Event;
        r.EventId = row.EventId;
        r.EventTypeId = row.EventTypeId;
        r.Date = row.Created.date();
        r.Title = EventTitle(row.Title);
        r.Comment = row.Comment;
        // Event types 1 to 7 map to image indexes 3 to 9. Other types keep the index
        // TfySearchResult starts with.
        if (row.EventTypeId >= 1 && row.EventTypeId <= 7)
            r.ImageIndex = row.EventTypeId + 2;
        list.push_back(r);
    }
}

void TFinnSearchEngine::SearchTasks(const TfySearchRequest &request, std::vector<TfySearchResult> &list)
{
    // The task list's state (0 finished, 1 open, 2 all) against the column (1 finished, 0 open).
    const int finished = m_taskState == 0 ? 1 : m_taskState == 1 ? 0 : -1;
    const QDate today = QDate::currentDate();
    // The window is measured from the current date at the time of the call, not from the task
    // list's period.
    const std::vector<TTaskRec> rows = m_tasks.SearchTasks(TdmTanks::GetCurrentTankId(),
                                                           request.Pattern,
                                                           finished,
                                                           today.addDays(-kTaskDays),
                                                           today.addDays(kTaskDays),
                                                           request.SearchParam);
    for (const TTaskRec &row : rows) {
        TfySearchResult r;
        r.Kind = TfySearchKind::Task;
        r.TaskId = row.TaskId;
        r.Title = row.Title;
        r.Comment = row.Comment;
        // Every task hit gets image 2.
        r.ImageIndex = 2;
        list.push_back(r);
    }
}

void TFinnSearchEngine::SearchContacts(const TfySearchRequest &request, std::vector<TfySearchResult> &list)
{
    for (const TMarketSearchHit &hit : m_market.SearchContacts(request.Pattern, request.SearchParam)) {
        TfySearchResult r;
        r.Kind = TfySearchKind::Contact;
        r.ContactId = hit.Id;
        r.Title = hit.Title;
        r.Comment = hit.Comment;
        r.ImageIndex = 1;
        list.push_back(r);
    }
}

void TFinnSearchEngine::SearchExpenses(const TfySearchRequest &request, std::vector<TfySearchResult> &list)
{
    // TAccountingState becomes the module's code: income 1, expenses 2, and anything else, such as
    // asAll, 3.
    const int state = m_expensesState == asIncome ? 1 : m_expensesState == asExpenses ? 2 : 3;
    const QDate to = m_expensesTo.isValid() ? m_expensesTo : GetMonthRange(0).to;
    const std::vector<TMarketSearchHit> hits =
        m_market.SearchExpenses(request.Pattern, request.SearchParam, m_expensesFrom, to, state);
    for (const TMarketSearchHit &hit : hits) {
        TfySearchResult r;
        r.Kind = TfySearchKind::Expenses;
        r.SellingId = hit.Id;
        r.Title = hit.Title;
        r.Comment = hit.Comment;
        r.Date = hit.Created;
        // trunc cuts toward zero, so amounts under 1 get image 10 and amounts of 1 or more image
        // 11. For example, 0.99 gives 0 and so 10, 1.5 gives 1 and so 11, and -5 gives 10.
        r.ImageIndex = std::trunc(hit.Amount) < 1 ? 10 : 11;
        list.push_back(r);
    }
}
