// The detail pages and the edit panel: what a selected node shows, and the frames of the
// task, contact and expenses views.

#include "app/dm_Actions.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "app/fy_MainWidgets.h"
#include "content/dm_Content.h"
#include "content/fy_ContentCommands.h"
#include "events/fy_EventTreeView.h"
#include "frm_Main.h"
#include "market/fra_Contact.h"
#include "market/fra_Expenses.h"
#include "pages/dm_Pages.h"
#include "pages/fy_InfoPages.h"
#include "search/FinnSearchEngine.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/fy_StockTreeView.h"
#include "tasks/fra_Task.h"
#include "water/fra_Statistic.h"
#include "water/fra_StatisticEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDir>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

// Builds the details panel: a header panel whose body holds a stack of seven empty pages.
// createFrames and createInfoPages later look these pages up by object name and add their frames
// to them, so these names must match those lookups.
void TfrmMain::buildDetails()
{
    FNavPaneDetails = new TfyHeaderPanel(QStringLiteral("FNavPaneDetails"), QString(), this);
    FNavPaneDetails->body()->setContentsMargins(0, 0, 0, 0);
    PCDetails = new QStackedWidget(FNavPaneDetails);
    PCDetails->setObjectName(QStringLiteral("PCDetails"));
    // The order of this list sets each page's index in the stack. Code here finds the pages by
    // object name, not by index.
    for (const char *name : {"thStockDetails",
                             "thEventsDetails",
                             "thTaskDetail",
                             "thStatisticDetail",
                             "thSpeciesDetails",
                             "thContactDetail",
                             "thExpensesDetail"}) {
        auto *page = new QWidget(PCDetails);
        page->setObjectName(QString::fromLatin1(name));
        // Every page gets its layout now. The later `page->layout()->addWidget` calls rely on it
        // being there.
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        PCDetails->addWidget(page);
    }
    // Added with stretch 1, so the stack takes the spare height of the panel body.
    FNavPaneDetails->body()->addWidget(PCDetails, 1);
}

// Builds the edit panel: a stack with one page per view. Each page is a column of action links
// followed by a stretch. The task, contact and expenses pages get no links here. The panel starts
// 200 pixels wide and keeps its current height.
void TfrmMain::buildEditPanel()
{
    FEditToolPanel = new TfyHeaderPanel(QStringLiteral("FEditToolPanel"), QString(), this);
    FEditToolPanel->resize(200, FEditToolPanel->height());
    FEditToolPanel->body()->setContentsMargins(0, 0, 0, 0);
    PCEdit = new QStackedWidget(FEditToolPanel);
    PCEdit->setObjectName(QStringLiteral("PCEdit"));
    // Each entry is a page name plus its list of pairs. In each pair, the first string goes to
    // TfyActionLink as given. The second string names the action that m_actions looks up.
    const std::vector<std::pair<const char *, std::vector<std::pair<const char *, const char *>>>> pages = {
        {"thEditStock",
         {{"lbTankFilters", "aConfigTankFilters"},
          {"lbTankHeater", "aConfigTankHeaters"},
          {"lbTankLamp", "aConfigTankLamps"},
          {"lbTankMisc", "aConfigTankMiscs"},
          {"lbEditStockArticle", "aShowStockContentEditor"},
          {"lbEditStockFotos", "aStockSelectPicture"}}},
        {"thEditStatistic", {{"lbNewPowerStatistic", "aNewPowerStatistic"}}},
        {"thEditSpecies",
         {{"lbEditSynonyme", "aEditSpecSynonyme"},
          {"lbEditBiotope", "aEditSpecBiotope"},
          {"lbEditAttribut", "aSpecAttrEdit"},
          {"lbEditWater", "aEditSpecWater"},
          {"lbEditSpecContent", "aShowSpecContentEditor"},
          {"lbSpecImages", "aSpecSelectPicture"}}},
        {"thEditEvents",
         {{"lbShowEventContentEditor", "aShowEventContentEditor"},
          {"lbEventSelectPicture", "aEventSelectPicture"}}},
        {"thEditTask", {}},
        {"thEditContact", {}},
        {"thEditExpenses", {}},
    };
    for (const auto &[pageName, links] : pages) {
        auto *page = new QWidget(PCEdit);
        page->setObjectName(QString::fromLatin1(pageName));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(10, 10, 10, 10);
        layout->setSpacing(10);
        // Each link is bound to the action that m_actions returns for the name. An empty list
        // leaves the page with only its stretch.
        for (const auto &[label, action] : links)
            layout->addWidget(new TfyActionLink(
                QString::fromLatin1(label), m_actions->Action(QString::fromLatin1(action)), page));
        // The stretch must stay the last item. createStatisticFrames inserts its frame at count()
        // - 1. For the statistic page (one link plus the stretch, count 2), that is index 1: below
        // the link and above the stretch.
        layout->addStretch(1);
        PCEdit->addWidget(page);
    }
    FEditToolPanel->body()->addWidget(PCEdit, 1);
}

// A null node, a node without data, or a node not yet loaded is ignored. The page then keeps the
// record it showed before.
void TfrmMain::showSpeciesNode(TfyVtNode *node)
{
    if (!node || !node->Data() || !node->Loaded())
        return;
    showSpeciesPage(TfySpeciesTreeView::RecOf(node), vtSpeciesTree->NodeCaption(node));
}

// The record is copied into m_speciesPage, and the stored copy never carries the source's
// LayerCursor. The editor exists only after createInfoPages ran with a work folder, so it is
// checked first. The title is always stored, but the header is renewed only while the species view
// is current. Otherwise renewDetailCaption picks the title up later.
void TfrmMain::showSpeciesPage(const rSpeciesData &rec, const QString &title)
{
    *m_speciesPage = rec;
    m_speciesPage->LayerCursor = nullptr;
    m_speciesTitle = title;
    if (FSpeciesEditor) {
        if (GetSpeciesDataLevel(rec) == sdlInvalid)
            FSpeciesEditor->ShowEmpty();
        else
            FSpeciesEditor->ShowSpecies(*m_speciesPage);
    }
    if (m_currentView == apSpecies)
        renewDetailCaption();
}

// Unlike showSpeciesNode, which ignores a null node, a null node here blanks the page. It does so
// with an empty record and an empty title.
void TfrmMain::ShowSpeciesNodeOrBlank(TfyVtNode *node)
{
    if (node)
        showSpeciesNode(node);
    else
        showSpeciesPage({}, QString());
}

// Returns the stored copy itself. Its contents change with every later showSpeciesPage.
const rSpeciesData &TfrmMain::SpeciesPageRecord() const
{
    return *m_speciesPage;
}

void TfrmMain::showStockNode(TfyVtNode *node)
{
    if (!node || !node->Data() || !node->Loaded())
        return;
    // The title is set before showStockPage, so the caption it renews is already the new one.
    // showStockPage may still clear it for an empty record.
    m_stockTitle = vtStock->NodeCaption(node);
    showStockPage(TfyStockTreeView::RecOf(node));
}

void TfrmMain::showEventNode(TfyVtNode *node)
{
    if (!node || !node->Data() || !node->Loaded())
        return;
    m_eventTitle = vtEvent->NodeCaption(node);
    showEventPage(TfyEventTreeView::RecOf(node));
}

// Returns 2 for an entry, 1 for a kingdom node, 0 for a tank node and 3 when none of the three ids
// is positive. The checks run in this order, so StockId 0, KingdomId 5, TankId 3 gives 1. StockId
// 7 gives 2 whatever the other ids are.
int TfrmMain::StockPageKind() const
{
    // An entry has its version, a kingdom node its kingdom, the tank node only its tank.
    const rStockData &rec = *m_stockPage;
    if (rec.StockId > 0)
        return 2;
    if (rec.KingdomId > 0)
        return 1;
    return rec.TankId > 0 ? 0 : 3;
}

void TfrmMain::showStockPage(const rStockData &rec)
{
    *m_stockPage = rec;
    m_stockPage->LayerCursor = nullptr;
    // Kind 3 means nothing is shown, so the header title is cleared with it.
    if (StockPageKind() == 3)
        m_stockTitle.clear();
    if (FStockEditor)
        FStockEditor->ShowStock(*m_stockPage);
    if (m_currentView == apStock)
        renewDetailCaption();
}

void TfrmMain::showEventPage(const rEventData &rec)
{
    *m_eventPage = rec;
    m_eventPage->LayerCursor = nullptr;
    // A record with no event id, no event type and an invalid creation time counts as empty, so
    // the header title is cleared.
    if (rec.EventId == 0 && rec.EventTypeId == 0 && !rec.Created.isValid())
        m_eventTitle.clear();
    if (FEventEditor)
        FEventEditor->ShowEvent(*m_eventPage);
    if (m_currentView == apEvent)
        renewDetailCaption();
}

const rStockData &TfrmMain::StockPageRecord() const
{
    return *m_stockPage;
}

const rEventData &TfrmMain::EventPageRecord() const
{
    return *m_eventPage;
}

int TfrmMain::SelectedStockLevel() const
{
    // Only the first selected node counts. An empty selection gives -1.
    const std::vector<TfyVtNode *> selected = vtStock->SelectedNodes();
    return selected.empty() ? -1 : selected.front()->Level();
}

const rEventData *TfrmMain::SelectedEvent() const
{
    // The result points into the first selected node's data, not at a copy. It is null when
    // nothing is selected or that node has no data.
    const std::vector<TfyVtNode *> selected = vtEvent->SelectedNodes();
    if (selected.empty() || !selected.front()->Data())
        return nullptr;
    return &TfyEventTreeView::RecOf(selected.front());
}

// With skShowOnly the record goes straight to the page under its own Title, and the tree is
// untouched. Otherwise a temporary node data holding a copy of the record is handed to the tree as
// an insert or a change. mark lives only for this call.
void TfrmMain::ShowStockRecord(const rStockData &rec, int kind)
{
    TfyStockNodeData mark;
    mark.Rec = rec;
    mark.Rec.LayerCursor = nullptr;
    TfyVtNodeData *data = &mark;
    if (kind == skShowOnly) {
        m_stockTitle = rec.Title;
        showStockPage(rec);
        return;
    }
    // An inactive tree ignores inserts and changes, and the page stays as it was.
    if (!vtStock->Active())
        return;
    const bool selected = kind == skInserted ? vtStock->NodeInserted(data) : vtStock->NodeChanged(data);
    // A node the tree selected anew is shown through the selection; one that was selected already
    // shows its new record here.
    if (selected && m_currentView == apStock) {
        // FocusedNode may be null, in which case nothing is shown.
        if (TfyVtNode *node = vtStock->FocusedNode())
            showStockNode(node);
    }
}

// Works like ShowStockRecord, with one difference. After either branch, the page is blanked when
// the event tree is inactive or has no first node.
void TfrmMain::ShowEventRecord(const rEventData &rec, int kind)
{
    TfyEventNodeData mark;
    mark.Rec = rec;
    mark.Rec.LayerCursor = nullptr;
    TfyVtNodeData *data = &mark;
    if (kind == skShowOnly) {
        m_eventTitle = rec.Title;
        showEventPage(rec);
    } else if (vtEvent->Active()) {
        const bool selected = kind == skInserted ? vtEvent->NodeInserted(data) : vtEvent->NodeChanged(data);
        if (selected && m_currentView == apEvent) {
            if (TfyVtNode *node = vtEvent->FocusedNode())
                showEventNode(node);
        }
    }
    // This check also runs after skShowOnly, so with an inactive or empty tree the page ends up
    // blank.
    if (!vtEvent->Active() || !vtEvent->GetFirst())
        showEventPage({});
}

// Requires buildDetails and buildEditPanel to have run, since each frame's page is looked up by
// name and its layout used at once. The frames are created in this order: task, contact, expenses,
// statistics, then the info pages and finally the search engine.
void TfrmMain::createFrames()
{
    // The frames of the views that list records; each fills its page.
    QWidget *taskPage = PCDetails->findChild<QWidget *>(QStringLiteral("thTaskDetail"));
    fraTask = new TfraTask(*m_modules.dmTasks, taskPage);
    fraTask->setObjectName(QStringLiteral("fraTask"));
    taskPage->layout()->addWidget(fraTask);
    fraTask->SetPopupMenu(pmTask);
    fraTask->SetCalendar(FCalendarPanel);
    // The task state filter starts from the checked button of bgTaskState when that group exists.
    // Otherwise the frame keeps its own setting.
    if (auto *state = findChild<QButtonGroup *>(QStringLiteral("bgTaskState")))
        fraTask->SetStateFilter(state->checkedId());
    // Called only after fraTask exists and has its calendar.
    calendarMonthChanged();
    // A tank id below zero becomes 0 here (-1 gives 0). The statistics frame gets -1 instead.
    fraTask->SetTank(std::max(vtStock->TankId(), 0));
    // The alerts module can now switch the window to the task view.
    m_modules.dmAlerts->OnShowTaskGrid = [this] {
        SwitchView(apTask);
    };

    QWidget *contactPage = PCDetails->findChild<QWidget *>(QStringLiteral("thContactDetail"));
    fraContact = new TfraContact(*m_modules.dmMarket, contactPage);
    fraContact->setObjectName(QStringLiteral("fraContact"));
    contactPage->layout()->addWidget(fraContact);
    fraContact->SetContextMenu(pmContact);
    if (auto *style = findChild<QButtonGroup *>(QStringLiteral("bgContactStyle")))
        fraContact->SetView(style->checkedId());
    // The action states are updated first, so aDeleteContact's enabled state matches the current
    // contact. The action is triggered only when it is enabled.
    connect(fraContact, &TfraContact::DeleteKeyPressed, this, [this] {
        m_actions->UpdateActions();
        if (QAction *remove = m_actions->Action(QStringLiteral("aDeleteContact")); remove->isEnabled())
            remove->trigger();
    });

    QWidget *expensesPage = PCDetails->findChild<QWidget *>(QStringLiteral("thExpensesDetail"));
    // The expenses frame gets the range that ExpensesRange returns at creation time.
    const TfyMonthRange range = ExpensesRange();
    fraExpenses = new TfraExpenses(*m_modules.dmMarket, range.from, range.to, expensesPage);
    fraExpenses->setObjectName(QStringLiteral("fraExpenses"));
    expensesPage->layout()->addWidget(fraExpenses);
    // The checked id of m_expensesFilter is taken as a TAccountingState value.
    fraExpenses->SetKind(TAccountingState(m_expensesFilter->checkedId()));
    fraExpenses->SetContextMenu(pmExpensisEditor);

    createStatisticFrames();
    createInfoPages();

    // The search engine is created last and works over the same five data modules the frames use.
    m_search = std::make_unique<TFinnSearchEngine>(*m_modules.dmSpecies,
                                                   *m_modules.dmStock,
                                                   *m_modules.dmEvent,
                                                   *m_modules.dmTasks,
                                                   *m_modules.dmMarket);
}

void TfrmMain::createStatisticFrames()
{
    // The edit frame first: the statistics frame reads its choices.
    QWidget *editPage = PCEdit->findChild<QWidget *>(QStringLiteral("thEditStatistic"));
    fraStatisticEdit = new TfraStatisticEdit(editPage);
    // The cast relies on buildEditPanel having given every page a QVBoxLayout. Inserting at
    // count() - 1 places the frame above the trailing stretch.
    auto *editLayout = static_cast<QVBoxLayout *>(editPage->layout());
    editLayout->insertWidget(editLayout->count() - 1, fraStatisticEdit);
    QWidget *page = PCDetails->findChild<QWidget *>(QStringLiteral("thStatisticDetail"));
    fraStatistic =
        new TfraStatistic(*m_modules.dmStatistic, m_modules.dmFinnDB->dbFinn, *fraStatisticEdit, page);
    page->layout()->addWidget(fraStatistic);
    // The frame receives the new, edit and delete power actions from m_actions.
    fraStatistic->SetPowerActions(m_actions->Action(QStringLiteral("aNewPowerStatistic")),
                                  m_actions->Action(QStringLiteral("aEditPowerStatistic")),
                                  m_actions->Action(QStringLiteral("aDeletePowerStatistic")));
    connect(fraStatistic, &TfraStatistic::PowerMenuAboutToShow, this, [this] {
        // The actions are refreshed before the power menu opens, so its entries show the current
        // enabled state.
        m_actions->UpdateActions();
    });
    handStatisticChoices();
    // A tank id of 0 or less becomes -1.
    fraStatistic->SetTank(vtStock->TankId() > 0 ? vtStock->TankId() : -1);
}

// Does nothing before the statistics frame exists. The kind is passed on only when a button of
// bgStatisticKind is checked with a positive id; with nothing checked, checkedId() is -1. The
// range is always passed on.
void TfrmMain::handStatisticChoices()
{
    if (!fraStatistic)
        return;
    if (auto *kind = findChild<QButtonGroup *>(QStringLiteral("bgStatisticKind"));
        kind && kind->checkedId() > 0)
        fraStatistic->SetKind(kind->checkedId());
    const TfyMonthRange range = StatisticRange();
    fraStatistic->SetRange(range.from, range.to);
}

void TfrmMain::createInfoPages()
{
    // The pages write their templates into the keeper's work folder; without one they stay away.
    if (WorkFolder().isEmpty())
        return;
    m_pages = std::make_unique<TdmPages>(m_modules.dmFinnDB->dbFinn);
    m_content = std::make_unique<TdmContent>(m_modules.dmFinnDB->dbFinn, m_modules.dmFinnDB->trFinn);
    // The closure reads m_content when it is called. The images folder is the subfolder under the
    // work folder plus "/Images", so a subfolder Fish gives WorkFolder/Fish/Images.
    m_pages->ArticleImages = [this](int articleId, const QString &title, const QString &subFolder) {
        return m_content->BuildImagesBlock(
            articleId, title, QDir(WorkFolder()).filePath(subFolder + QStringLiteral("/Images")));
    };
    // The editors are created without a parent. place reparents each one to its details page and
    // adds it to that page's layout.
    auto place = [this](const char *pageName, QWidget *editor) {
        QWidget *page = PCDetails->findChild<QWidget *>(QString::fromLatin1(pageName));
        editor->setParent(page);
        page->layout()->addWidget(editor);
    };
    FStockEditor = new TfyStockEditor(*m_pages, *m_modules.dmStock, WorkFolder());
    place("thStockDetails", FStockEditor);
    FEventEditor = new TfyEventEditor(*m_pages, *m_modules.dmEvent, WorkFolder());
    FEventEditor->EventTreeView = vtEvent;
    place("thEventsDetails", FEventEditor);
    FSpeciesEditor = new TfySpeciesEditor(*m_pages, *m_modules.dmSpecies, WorkFolder());
    place("thSpeciesDetails", FSpeciesEditor);
    // In all three editors, opening an image goes through ShowArticleImage with m_content.
    for (TFinnDHTMLEdit *page :
         std::initializer_list<TFinnDHTMLEdit *>{FStockEditor, FEventEditor, FSpeciesEditor})
        page->OnOpenImage = [this](int imageId, const QString &title) {
            ShowArticleImage(*m_content, imageId, title, this);
        };
    // Records stored before the editors existed are shown now. The species editor uses the same
    // empty check as showSpeciesPage.
    FStockEditor->ShowStock(*m_stockPage);
    FEventEditor->ShowEvent(*m_eventPage);
    if (GetSpeciesDataLevel(*m_speciesPage) == sdlInvalid)
        FSpeciesEditor->ShowEmpty();
    else
        FSpeciesEditor->ShowSpecies(*m_speciesPage);
}

// True only when the data is ready and the current view has an info page that shows a record. For
// stock, that means any kind but 3; for events and species, a selected node in the tree. Every
// other view gives false.
bool TfrmMain::InfoPageShowsRecord() const
{
    if (!DataReady() || !CurrentInfoPage())
        return false;
    switch (m_currentView) {
    case apStock:
        return StockPageKind() != 3;
    case apEvent:
        return vtEvent && !vtEvent->SelectedNodes().empty();
    case apSpecies:
        return vtSpeciesTree && !vtSpeciesTree->SelectedNodes().empty();
    default:
        return false;
    }
}

// Null for views without an info page, and also when createInfoPages returned early.
TFinnDHTMLEdit *TfrmMain::CurrentInfoPage() const
{
    switch (m_currentView) {
    case apStock:
        return FStockEditor;
    case apEvent:
        return FEventEditor;
    case apSpecies:
        return FSpeciesEditor;
    default:
        return nullptr;
    }
}

QString TfrmMain::DetailCaption() const
{
    return FNavPaneDetails->caption();
}

void TfrmMain::setDetailCaption(const QString &caption)
{
    FNavPaneDetails->setCaption(caption);
}

void TfrmMain::renewDetailCaption()
{
    switch (m_currentView) {
    case apTask:
        // The task caption is built from day 1 of the month the calendar shows.
        setDetailCaption(TfraTask::PeriodCaption(
            *m_modules.dmTasks, QDate(FCalendarPanel->yearShown(), FCalendarPanel->monthShown(), 1)));
        break;
    case apExpenses:
        setDetailCaption(ExpensesCaption());
        break;
    case apStatistic:
        // Before the frame exists, the header keeps whatever caption it had. The kind text is that
        // of the checked button, or empty when nothing is checked.
        if (fraStatistic) {
            auto *kind = findChild<QButtonGroup *>(QStringLiteral("bgStatisticKind"));
            auto *noRange = findChild<QAbstractButton *>(QStringLiteral("rbStatisticNoFilter"));
            setDetailCaption(fraStatistic->GetCaption(
                kind && kind->checkedButton() ? kind->checkedButton()->text() : QString(),
                noRange ? noRange->text() : QString()));
        }
        break;
    case apStock:
        setDetailCaption(m_stockTitle);
        break;
    case apEvent:
        setDetailCaption(m_eventTitle);
        break;
    case apSpecies:
        setDetailCaption(m_speciesTitle);
        break;
    default:
        // Trees, info pages and the statistics frame name what they show; until they are
        // there the header stays empty.
        setDetailCaption(QString());
        break;
    }
}
