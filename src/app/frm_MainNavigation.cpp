// The navigation pane: its items and pages, the views they switch, the trees and the range
// buttons of statistics and expenses.

#include "app/dm_Actions.h"
#include "app/frm_MainViews.h"
#include "app/fy_DataModules.h"
#include "app/fy_MainWidgets.h"
#include "db/dm_FinnDB.h"
#include "events/fy_EventTreeView.h"
#include "frm_Main.h"
#include "market/fra_Contact.h"
#include "market/fra_Expenses.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/fy_StockTreeView.h"
#include "tasks/fra_Task.h"
#include "water/fra_Statistic.h"

#include <QAction>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace mainwindow;

// Builds the main window's left pane: a stack of navigation pages, one shown per view, with
// radio-button filter groups, the stock, event and lexicon trees, and a pane of item buttons that
// switch views. buildNavigation creates the pages, panels and groups. buildTrees then finds those
// pages and panels by object name to place the trees, so it must run after buildNavigation, and
// attachTrees gives the trees the database and transaction. Filter toggles go to the detail frames
// whenever those frames exist, while tree selections and caption renewals act only for the view
// that is current. SwitchView flips the navigation, detail and edit stacks by page names taken
// from viewDefs and shows the tree's first or focused node.
QWidget *TfrmMain::navigationPage(const QString &name)
{
    // The page is parented to the stack; its zero-margin vertical layout is what the panel and
    // fill helpers in buildNavigation cast back to.
    auto *page = new QWidget(FNavNotebook);
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Pages stack in call order, but later code finds them by object name, so each name must be
    // unique within the stack.
    FNavNotebook->addWidget(page);
    return page;
}

// Each pair becomes one radio button whose group id is the pair's value, so checkedId and
// idToggled report that value rather than the button's position.
QButtonGroup *TfrmMain::radioGroup(QVBoxLayout *layout,
                                   const QString &groupName,
                                   const std::vector<std::pair<QString, int>> &buttons)
{
    auto *group = new QButtonGroup(this);
    group->setObjectName(groupName);
    for (const auto &[name, value] : buttons) {
        // The string serves as both the object name and the initial text.
        auto *radio = new QRadioButton(name, layout->parentWidget());
        radio->setObjectName(name);
        group->addButton(radio, value);
        layout->addWidget(radio);
    }
    // The first button is checked before any caller connects to idToggled, so this default fires
    // no handler; an empty list would leave constFirst with nothing to return.
    group->buttons().constFirst()->setChecked(true);
    return group;
}

// Creates the LFP panel with the page stack above the navigation pane, adding pages in the order
// Stock, Events, Task, Statistic, Species, Contact, Expenses.
void TfrmMain::buildNavigation()
{
    LFP = new TfyHeaderPanel(QStringLiteral("LFP"), QString(), this);
    LFP->body()->setContentsMargins(0, 0, 0, 0);
    FNavNotebook = new QStackedWidget(LFP);
    FNavNotebook->setObjectName(QStringLiteral("FNavNotebook"));
    LFP->body()->addWidget(FNavNotebook, 1);

    // Relies on the page's layout being the QVBoxLayout made by navigationPage.
    auto panel = [](QWidget *page, const QString &name, const QString &caption) {
        auto *hp = new TfyHeaderPanel(name, caption, page);
        static_cast<QVBoxLayout *>(page->layout())->addWidget(hp);
        return hp;
    };
    // The trailing stretch keeps the panels at the top of the page instead of spreading them over
    // its height.
    auto fill = [](QWidget *page) {
        static_cast<QVBoxLayout *>(page->layout())->addStretch(1);
    };

    // These two pages stay empty here; buildTrees adds the stock and event trees to them by name.
    navigationPage(QStringLiteral("FPPStock"));
    navigationPage(QStringLiteral("FPPEvents"));
    QWidget *task = navigationPage(QStringLiteral("FPPTask"));
    TfyHeaderPanel *hpCalender = panel(task, QStringLiteral("hpCalender"), QStringLiteral("Calender"));
    FCalendarPanel = new QCalendarWidget(hpCalender);
    FCalendarPanel->setObjectName(QStringLiteral("FCalendarPanel"));
    FCalendarPanel->setProperty("helpContext", 1036);
    FCalendarPanel->setLocale(QLocale(QLocale::German));
    FCalendarPanel->setGridVisible(false);
    FCalendarPanel->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    hpCalender->body()->addWidget(FCalendarPanel);
    // currentPageChanged fires only when the shown month changes, so the month visible at start is
    // not handed to the task frame here.
    connect(FCalendarPanel, &QCalendarWidget::currentPageChanged, this, &TfrmMain::calendarMonthChanged);
    TfyHeaderPanel *hpTask = panel(task, QStringLiteral("hpTask"), QStringLiteral("Task"));
    // Ids are 2 for all tasks, 1 for unfinished and 0 for finished only; "all" is checked first.
    QButtonGroup *taskState = radioGroup(hpTask->body(),
                                         QStringLiteral("bgTaskState"),
                                         {{QStringLiteral("rbShowAllTask"), 2},
                                          {QStringLiteral("rbShowNotFinished"), 1},
                                          {QStringLiteral("rbShowFinishedOnly"), 0}});
    // idToggled fires for the button being unchecked and for the one being checked; only the
    // checked call is forwarded, and only once the task frame exists.
    connect(taskState, &QButtonGroup::idToggled, this, [this](int state, bool checked) {
        if (checked && fraTask)
            fraTask->SetStateFilter(state);
    });
    fill(task);

    QWidget *statistic = navigationPage(QStringLiteral("FPPStatistic"));
    TfyHeaderPanel *hpStatistic =
        panel(statistic, QStringLiteral("hpStatistic"), QStringLiteral("Statistik"));
    // The kind ids are 2, 1 and 3, so the first button checked is id 2, not 1; the shared handler
    // below ignores the id and calls handStatisticChoices.
    QButtonGroup *kind = radioGroup(hpStatistic->body(),
                                    QStringLiteral("bgStatisticKind"),
                                    {{QStringLiteral("rbWaterMeasuringStatistic"), 2},
                                     {QStringLiteral("rbWaterChangingStatistic"), 1},
                                     {QStringLiteral("rbPowerStatistic"), 3}});
    TfyHeaderPanel *hpStatisticTime =
        panel(statistic, QStringLiteral("hpStatisticTime"), QStringLiteral("Zeitraum"));
    // The ids are what StatisticTimeRange returns and StatisticRange hands to GetMonthRange: 0, 3,
    // 6, 12, and -1 for the last button.
    m_statisticTime = radioGroup(hpStatisticTime->body(),
                                 QStringLiteral("bgStatisticTime"),
                                 {{QStringLiteral("rbStatisticMonth"), 0},
                                  {QStringLiteral("rbStatisticLast3Month"), 3},
                                  {QStringLiteral("rbStatisticLast6Month"), 6},
                                  {QStringLiteral("rbStatisticLast12Month"), 12},
                                  {QStringLiteral("rbStatisticNoFilter"), -1}});
    fill(statistic);

    QWidget *species = navigationPage(QStringLiteral("FPPSpecies"));
    // The biotope panel goes in first and sits above the species panel; buildTrees finds both
    // panels by their names hpBiotop and hpSpecies.
    auto *splSpeciesBiotop = new QSplitter(Qt::Vertical, species);
    splSpeciesBiotop->setObjectName(QStringLiteral("splSpeciesBiotop"));
    splSpeciesBiotop->addWidget(
        new TfyHeaderPanel(QStringLiteral("hpBiotop"), QStringLiteral("Biotope"), splSpeciesBiotop));
    splSpeciesBiotop->addWidget(
        new TfyHeaderPanel(QStringLiteral("hpSpecies"), QStringLiteral("Species"), splSpeciesBiotop));
    // The lexicon is the page's main tree: the biotope filter above it gets a quarter.
    splSpeciesBiotop->setStretchFactor(0, 1);
    splSpeciesBiotop->setStretchFactor(1, 3);
    // With stretch 1 the splitter takes the whole page height, which is why this page gets no fill
    // call.
    static_cast<QVBoxLayout *>(species->layout())->addWidget(splSpeciesBiotop, 1);

    QWidget *contact = navigationPage(QStringLiteral("FPPContact"));
    // The contact panel has no caption, and its caption label is hidden so that only the radio
    // buttons show.
    auto *contactBox = new TfyHeaderPanel(QStringLiteral("hpContact"), QString(), contact);
    contactBox->captionLabel()->hide();
    static_cast<QVBoxLayout *>(contact->layout())->addWidget(contactBox);
    // Ids 0, 1 and 2 pick slide, telephone report or web report and are passed unchanged to
    // SetView.
    QButtonGroup *contactStyle = radioGroup(contactBox->body(),
                                            QStringLiteral("bgContactStyle"),
                                            {{QStringLiteral("rbContactAsSlide"), 0},
                                             {QStringLiteral("rbContctAsTelReport"), 1},
                                             {QStringLiteral("rbContactAsWebReport"), 2}});
    connect(contactStyle, &QButtonGroup::idToggled, this, [this](int style, bool checked) {
        if (checked && fraContact)
            fraContact->SetView(style);
    });
    fill(contact);

    QWidget *expenses = navigationPage(QStringLiteral("FPPExpenses"));
    TfyHeaderPanel *hpExpensesFilter =
        panel(expenses, QStringLiteral("hpExpensesFilter"), QStringLiteral("Statistik"));
    // Ids 2 for all, 0 for plus and 1 for minus are cast to TAccountingState in the handler below;
    // "all" is checked first.
    m_expensesFilter = radioGroup(hpExpensesFilter->body(),
                                  QStringLiteral("bgExpensesFilter"),
                                  {{QStringLiteral("rbExpensesAll"), 2},
                                   {QStringLiteral("rbExpensesFilterPlus"), 0},
                                   {QStringLiteral("rbExpensesFilterMinus"), 1}});
    TfyHeaderPanel *hpExpensesTimeRange =
        panel(expenses, QStringLiteral("hpExpensesTimeRange"), QStringLiteral("Zeitraum"));
    m_expensesTime = radioGroup(hpExpensesTimeRange->body(),
                                QStringLiteral("bgExpensesTime"),
                                {{QStringLiteral("rbExpensesMonth"), 0},
                                 {QStringLiteral("rbExpenses3Month"), 3},
                                 {QStringLiteral("rbExpenses6Month"), 6},
                                 {QStringLiteral("rbExpenses12Month"), 12},
                                 {QStringLiteral("rbExpensesNoFilter"), -1}});
    fill(expenses);

    // A filter acts only for the button that became checked.
    for (QButtonGroup *group : {kind, m_statisticTime})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (!checked)
                return;
            handStatisticChoices();
            // The caption is renewed only while the statistic view is showing; otherwise
            // SwitchView renews it later.
            if (m_currentView == apStatistic)
                renewDetailCaption();
        });
    connect(m_expensesFilter, &QButtonGroup::idToggled, this, [this](int filter, bool checked) {
        if (!checked)
            return;
        if (fraExpenses)
            fraExpenses->SetKind(TAccountingState(filter));
        if (m_currentView == apExpenses)
            renewDetailCaption();
    });
    connect(m_expensesTime, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        if (fraExpenses) {
            // By the time the checked signal arrives, checkedId already reports the new button, so
            // ExpensesRange yields the newly chosen range.
            const TfyMonthRange range = ExpensesRange();
            fraExpenses->SetRange(range.from, range.to);
        }
        if (m_currentView == apExpenses)
            renewDetailCaption();
    });

    // Below the page stack, large item buttons are stacked vertically and small ones share one
    // row.
    FNavigationPane = new QWidget(LFP);
    FNavigationPane->setObjectName(QStringLiteral("FNavigationPane"));
    auto *paneLayout = new QVBoxLayout(FNavigationPane);
    paneLayout->setContentsMargins(2, 2, 2, 2);
    paneLayout->setSpacing(1);
    m_largeItems = new QVBoxLayout;
    m_largeItems->setSpacing(1);
    paneLayout->addLayout(m_largeItems);
    auto *smallRow = new QHBoxLayout;
    smallRow->setSpacing(1);
    // The stretch stays last in the row; layoutNavigationItems inserts small buttons before it so
    // they sit packed on the left.
    smallRow->addStretch(1);
    m_smallItems = smallRow;
    paneLayout->addLayout(smallRow);
    auto *items = new QButtonGroup(this);
    items->setObjectName(QStringLiteral("bgNavigationItems"));
    // kItemView maps an item index to its view, and kViewActions maps that view to the name of the
    // action whose text and icon the button copies; the button's group id and its place in
    // m_navItems are both the item index.
    for (int item = 0; item < kNavItemCount; ++item) {
        QAction *viewAction =
            m_actions->Action(QString::fromLatin1(kViewActions[kItemView[std::size_t(item)]]));
        auto *button = new QToolButton(FNavigationPane);
        button->setObjectName(QString::fromLatin1(kItemNames[item]));
        button->setProperty("fyRole", QStringLiteral("navItem"));
        button->setText(viewAction->text());
        button->setIcon(viewAction->icon());
        // Checkable buttons in an exclusive group keep exactly one item marked; SwitchView checks
        // the item of the current view.
        button->setCheckable(true);
        button->setAutoRaise(true);
        items->addButton(button, item);
        m_navItems.push_back(button);
    }
    // idClicked fires only for user clicks, not for setChecked, so SwitchView checking an item
    // does not call back into chooseNavigationItem.
    connect(items, &QButtonGroup::idClicked, this, &TfrmMain::chooseNavigationItem);
    // Right-clicking the pane shows its own actions, the more and fewer entries added below.
    FNavigationPane->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *more = new QAction(FNavigationPane);
    more->setObjectName(QStringLiteral("actMoreNavigationItems"));
    auto *fewer = new QAction(FNavigationPane);
    fewer->setObjectName(QStringLiteral("actFewerNavigationItems"));
    connect(more, &QAction::triggered, this, [this] {
        // SetLargeNavigationItems clamps the count, so pressing more at the top or fewer at zero
        // leaves the layout unchanged.
        SetLargeNavigationItems(m_largeNavItems + 1);
    });
    connect(fewer, &QAction::triggered, this, [this] {
        SetLargeNavigationItems(m_largeNavItems - 1);
    });
    FNavigationPane->addAction(more);
    FNavigationPane->addAction(fewer);
    // The first layout uses the current value of m_largeNavItems.
    layoutNavigationItems();
    LFP->body()->addWidget(FNavigationPane);
}

// Puts the first m_largeNavItems buttons in the vertical list with text beside 24-pixel icons, and
// the rest in the row as 16-pixel icons only. For example, with a count of 3, items 0 to 2 are
// large and every later item is small.
void TfrmMain::layoutNavigationItems()
{
    for (int item = 0; item < kNavItemCount; ++item) {
        QToolButton *button = m_navItems[std::size_t(item)];
        // Removing from both layouts works whichever one holds the button, since removeWidget does
        // nothing for a widget that layout does not manage.
        m_largeItems->removeWidget(button);
        m_smallItems->removeWidget(button);
        const bool large = item < m_largeNavItems;
        button->setToolButtonStyle(large ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        button->setIconSize(large ? QSize(24, 24) : QSize(16, 16));
        button->setSizePolicy(large ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Small buttons hide their text, so the text moves to the tooltip; large ones clear it.
        button->setToolTip(large ? QString() : button->text());
        // Each small button is inserted just before the trailing stretch, so the small buttons
        // keep their item order from left to right.
        if (large)
            m_largeItems->addWidget(button);
        else
            static_cast<QHBoxLayout *>(m_smallItems)->insertWidget(m_smallItems->count() - 1, button);
    }
}

// Out-of-range counts are pulled to the limits: -1 becomes 0, and anything above kNavItemCount
// becomes kNavItemCount.
void TfrmMain::SetLargeNavigationItems(int count)
{
    m_largeNavItems = std::clamp(count, 0, kNavItemCount);
    layoutNavigationItems();
}

// Ids outside the item range are ignored. The caption is set here as well, because SwitchView
// returns early when the view is already current.
void TfrmMain::chooseNavigationItem(int item)
{
    if (item < 0 || item >= kNavItemCount)
        return;
    LFP->setCaption(m_navItems[std::size_t(item)]->text());
    SwitchView(kItemView[std::size_t(item)]);
}

// Must run after buildNavigation, because it finds the pages and header panels by object name to
// place the trees.
void TfrmMain::buildTrees()
{
    vtStock = new TfyStockTreeView(FNavNotebook);
    vtStock->setObjectName(QStringLiteral("vtStock"));
    vtStock->setProperty("helpContext", 1018);
    vtEvent = new TfyEventTreeView(FNavNotebook);
    vtEvent->setObjectName(QStringLiteral("vtEvent"));
    vtEvent->setProperty("helpContext", 1028);
    const std::pair<TFinnDBTreeView *, const char *> trees[] = {{vtStock, "FPPStock"},
                                                                {vtEvent, "FPPEvents"}};
    for (const auto &[tree, pageName] : trees) {
        QWidget *page = FNavNotebook->findChild<QWidget *>(QString::fromLatin1(pageName));
        static_cast<QVBoxLayout *>(page->layout())->addWidget(tree, 1);
        tree->SetQryCacheCount(3);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        // The window's eventFilter turns a Delete key release on these trees into their delete
        // action.
        tree->installEventFilter(this);
        // The binding is copied into the capture because structured bindings cannot be captured
        // directly before C++20.
        connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, tree = tree] {
            treeSelectionChanged(tree);
        });
    }
    connect(vtStock, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        openContextMenu(vtStock, pmStock, pos);
    });
    connect(vtEvent, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        openContextMenu(vtEvent, pmEvent, pos);
    });
    // An entry opens in its event dialog; groups expand, and stock events change through the stock.
    connect(vtEvent, &QAbstractItemView::doubleClicked, this, [this] {
        QAction *edit = m_actions->Action(QStringLiteral("aEventEdit"));
        // Refreshing the actions first makes the enabled state match the node just double-clicked.
        m_actions->UpdateActions();
        if (edit->isEnabled())
            edit->trigger();
    });
    m_stockPage = std::make_unique<rStockData>();
    m_eventPage = std::make_unique<rEventData>();

    // The lexicon: biotopes above, whose checked entries filter the species below.
    vtBiotop = new TfyBiotopTreeView(this);
    vtBiotop->setObjectName(QStringLiteral("vtBiotop"));
    vtSpeciesTree = new TfySpeciesTreeView(this);
    vtSpeciesTree->setObjectName(QStringLiteral("vtSpeciesTree"));
    const std::pair<TFinnDBTreeView *, const char *> lexicon[] = {{vtBiotop, "hpBiotop"},
                                                                  {vtSpeciesTree, "hpSpecies"}};
    for (const auto &[tree, panelName] : lexicon) {
        auto *panel = FNavNotebook->findChild<TfyHeaderPanel *>(QString::fromLatin1(panelName));
        panel->body()->setContentsMargins(0, 0, 0, 0);
        panel->body()->addWidget(tree, 1);
        tree->setProperty("helpContext", 1012);
        tree->SetQryCacheCount(3);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        // The biotope tree gets the same Delete filter, but eventFilter maps no action to it, so
        // its key events pass on.
        tree->installEventFilter(this);
    }
    // The species tree is linked to the biotope tree that filters it.
    vtSpeciesTree->SetBiotopTreeView(vtBiotop);
    // Only species selections are forwarded; selecting a biotope does not change the detail page.
    connect(vtSpeciesTree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        treeSelectionChanged(vtSpeciesTree);
    });
    connect(vtSpeciesTree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        openContextMenu(vtSpeciesTree, pmSpecies, pos);
    });
    connect(vtBiotop, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        openContextMenu(vtBiotop, pmBiotope, pos);
    });
    // A checked or unchecked biotope node is handed to BiotopeCheckChanged together with the
    // species data module and the species tree.
    connect(vtBiotop, &TfyBiotopTreeView::Checked, this, [this](TfyVtNode *node) {
        vtBiotop->BiotopeCheckChanged(node, *m_modules.dmSpecies, vtSpeciesTree);
    });
    m_speciesPage = std::make_unique<rSpeciesData>();
}

// Gives all four trees the same database and transaction and sets their options' registry path to
// kSection; only the biotope tree is made active here.
void TfrmMain::attachTrees()
{
    TdmFinnDB &db = *m_modules.dmFinnDB;
    for (TFinnDBTreeView *tree :
         {static_cast<TFinnDBTreeView *>(vtStock), static_cast<TFinnDBTreeView *>(vtEvent)}) {
        tree->SetDB(&db.dbFinn);
        tree->SetTR(&db.trFinn);
    }
    vtStock->StockTreeProperties().SetRegistryPath(kSection);
    vtEvent->EventTreeOptions().SetRegistryPath(kSection);
    for (TFinnDBTreeView *tree :
         {static_cast<TFinnDBTreeView *>(vtBiotop), static_cast<TFinnDBTreeView *>(vtSpeciesTree)}) {
        tree->SetDB(&db.dbFinn);
        tree->SetTR(&db.trFinn);
    }
    vtSpeciesTree->SpeciesTreeOptions().SetRegistryPath(kSection);
    vtBiotop->SetActive(true);
}

void TfrmMain::handToTrees(int tankId)
{
    if (!vtStock->DB())
        return; // the database is not open yet
    // Ids of zero or below become 0 for the trees and the task frame, while the statistic frame
    // gets -1 instead. For example, tankId -5 gives tank 0 and statistic -1, while tankId 7 gives
    // 7 to both.
    const int tank = std::max(tankId, 0);
    if (fraTask)
        fraTask->SetTank(tank);
    if (fraStatistic)
        fraStatistic->SetTank(tankId > 0 ? tankId : -1);
    // The stock tree reloads only when the tank really changes; tank 0 also clears the stock page.
    if (tank != vtStock->TankId()) {
        vtStock->SetTank(tank);
        if (tank == 0)
            showStockPage({});
        if (m_currentView == apStock)
            showFirstNode(vtStock);
    }
    // The diary tree loads when its view is first shown (SwitchView); from then on it follows.
    if (tank != vtEvent->TankId() && (vtEvent->Active() || m_currentView == apEvent)) {
        // Tank 0 clears the event page, and the first node is shown only while the event view is
        // current.
        vtEvent->SetTank(tank);
        if (tank == 0)
            showEventPage({});
        if (m_currentView == apEvent)
            showFirstNode(vtEvent);
    }
}

// If the tree is active and has nodes, selects the first one when nothing is selected, then shows
// the focused node on the matching page. With no nodes, or an inactive tree, it shows an empty
// page. Any tree other than vtStock is treated as the event tree.
void TfrmMain::showFirstNode(TFinnDBTreeView *tree)
{
    TfyVtNode *first = tree->Active() ? tree->GetFirst() : nullptr;
    if (first && tree->SelectedNodes().empty())
        tree->SelectNode(first);
    TfyVtNode *shown = first ? tree->FocusedNode() : nullptr;
    if (tree == vtStock) {
        if (shown)
            showStockNode(shown);
        else
            showStockPage({});
    } else {
        if (shown)
            showEventNode(shown);
        else
            showEventPage({});
    }
}

// Only the first selected node is shown, and only when the tree belongs to the current view; an
// empty selection leaves the page as it is.
void TfrmMain::treeSelectionChanged(TFinnDBTreeView *tree)
{
    const std::vector<TfyVtNode *> selected = tree->SelectedNodes();
    if (selected.empty())
        return;
    if (tree == vtStock && m_currentView == apStock)
        showStockNode(selected.front());
    else if (tree == vtEvent && m_currentView == apEvent)
        showEventNode(selected.front());
    else if (tree == vtSpeciesTree && m_currentView == apSpecies)
        showSpeciesNode(selected.front());
}

void TfrmMain::openContextMenu(TFinnDBTreeView *tree, QMenu *menu, const QPoint &pos)
{
    // The menu acts on the node under the mouse: select it first, as a left click would.
    TfyVtNode *node = tree->NodeOf(tree->indexAt(pos));
    // A click on empty space selects nothing, and a node that is already selected keeps any
    // multi-selection intact.
    if (node && !tree->Selected(node))
        tree->SelectNode(node);
    // Updating the actions before the popup makes the menu entries reflect the new selection.
    m_actions->UpdateActions();
    // customContextMenuRequested on a scroll area reports viewport coordinates, so the position is
    // mapped from the viewport, not from the tree widget.
    menu->popup(tree->viewport()->mapToGlobal(pos));
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Reacting to the release and skipping auto-repeats gives one delete per key press, however
    // long the key is held.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete
        && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        QAction *command = nullptr;
        if (watched == vtStock)
            command = m_actions->Action(QStringLiteral("aDeleteStock"));
        else if (watched == vtEvent)
            command = m_actions->Action(QStringLiteral("aEventDelete"));
        else if (watched == vtSpeciesTree)
            command = m_actions->Action(QStringLiteral("aDeleteSpeciesTree"));
        if (command) {
            m_actions->UpdateActions();
            if (command->isEnabled())
                command->trigger();
            // Delete is consumed on these three trees even when their action is disabled.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::calendarMonthChanged()
{
    // The period runs from the first day of the shown month to one day before the first day of the
    // next month. For example, month 2 of a leap year gives the 1st to the 29th.
    const QDate first(FCalendarPanel->yearShown(), FCalendarPanel->monthShown(), 1);
    if (fraTask)
        fraTask->SetPeriod(first, first.addMonths(1).addDays(-1));
    if (m_currentView == apTask)
        renewDetailCaption();
}

// Ignores the current view and ids outside apSpecies to apExpenses; viewDefs is indexed by the
// view id, so the view constants are expected to be contiguous.
void TfrmMain::SwitchView(int view)
{
    if (view == m_currentView || view < apSpecies || view > apExpenses)
        return;
    m_currentView = view;
    const TfyViewDef &def = viewDefs()[std::size_t(view)];
    FNavigationPane->setProperty("helpContext", def.helpContext);
    QToolButton *item = m_navItems[std::size_t(def.navItem)];
    // Checking the item unchecks the others through the exclusive group without emitting
    // idClicked.
    item->setChecked(true);
    LFP->setCaption(item->text());
    // The navigation, detail and edit pages are found by the names stored in the view definition.
    FNavNotebook->setCurrentWidget(FNavNotebook->findChild<QWidget *>(QString::fromLatin1(def.navPage)));
    PCDetails->setCurrentWidget(PCDetails->findChild<QWidget *>(QString::fromLatin1(def.detailPage)));
    // A window not shown yet gives its frames no show event to catch up on.
    for (TfyFrame *frame : PCDetails->currentWidget()->findChildren<TfyFrame *>())
        frame->CatchUp();
    PCEdit->setCurrentWidget(PCEdit->findChild<QWidget *>(QString::fromLatin1(def.editPage)));
    // The visibility of the aquarium and kingdom toolbars is set on their parent containers, as
    // each view definition specifies.
    findChild<QToolBar *>(QStringLiteral("BarAquarium"))->parentWidget()->setVisible(def.aquarium);
    findChild<QToolBar *>(QStringLiteral("BarKingdom"))->parentWidget()->setVisible(def.kingdom);
    if (view == apStock) {
        showFirstNode(vtStock);
    } else if (view == apEvent) {
        // This is the deferred first load of the event tree: once it has a database, it takes the
        // stock tree's tank.
        if (vtEvent->DB() && vtEvent->TankId() != vtStock->TankId())
            vtEvent->SetTank(vtStock->TankId());
        showFirstNode(vtEvent);
    } else if (view == apSpecies) {
        // A kingdom id of 0 or below leaves the species tree as it is.
        if (m_kingdomId > 0 && vtSpeciesTree->DB())
            vtSpeciesTree->SetKingdom(m_kingdomId);
        TfyVtNode *focused = vtSpeciesTree->Active() ? vtSpeciesTree->FocusedNode() : nullptr;
        if (focused)
            showSpeciesNode(focused);
        else
            showSpeciesPage({}, QString());
    }
    // Every real switch renews the detail caption and rebuilds the new-item menu.
    renewDetailCaption();
    rebuildNewMenu();
}

// Joins the checked filter's text and the checked range's text with " , "; a group with nothing
// checked adds an empty part.
QString TfrmMain::ExpensesCaption() const
{
    const QAbstractButton *filter = m_expensesFilter->checkedButton();
    const QAbstractButton *range = m_expensesTime->checkedButton();
    return (filter ? filter->text() : QString()) + QStringLiteral(" , ")
           + (range ? range->text() : QString());
}

// Returns the id of the checked range button, which is the value GetMonthRange receives in
// StatisticRange.
int TfrmMain::StatisticTimeRange() const
{
    return m_statisticTime->checkedId();
}

int TfrmMain::ExpensesTimeRange() const
{
    return m_expensesTime->checkedId();
}

TfyMonthRange TfrmMain::StatisticRange() const
{
    return GetMonthRange(StatisticTimeRange());
}

// Converts the checked expenses range into the from and to bounds that the expenses time handler
// passes to SetRange.
TfyMonthRange TfrmMain::ExpensesRange() const
{
    return GetMonthRange(ExpensesTimeRange());
}
