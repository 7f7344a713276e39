// The ribbon: its tabs and groups, the application menu, quick-access bar, tank and kingdom
// boxes, the "New" menu and the popup menus of the views.

#include "app/dm_Actions.h"
#include "app/frm_MainViews.h"
#include "app/fy_DataModules.h"
#include "app/fy_MainWidgets.h"
#include "db/dm_FinnDB.h"
#include "db/fy_GlobalVars.h"
#include "frm_Main.h"
#include "species/dm_Species.h"
#include "species/fy_SpeciesTreeView.h"
#include "texts/fy_Languages.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace mainwindow;

namespace {
// Creates a label with the caption and makes field its buddy, so the label's shortcut moves focus
// to the field. The label is not placed in any layout here; callers add it above the field.
QLabel *captionOver(QWidget *field, const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->setBuddy(field);
    return label;
}
} // namespace

// The group is exclusive, and each entry stores its language code in its data. Triggering an entry
// sets the language in dmFinnDB and then checks whichever entry matches the language dmFinnDB
// reports. So the check mark follows the stored language, not the entry that was clicked.
void TfrmMain::buildLanguageMenu(QMenu *menu)
{
    m_languageActions = new QActionGroup(menu);
    m_languageActions->setObjectName(QStringLiteral("agLanguage"));
    m_languageActions->setExclusive(true);
    // Named by the window texts once the program texts are there.
    const std::pair<const char *, int> languages[] = {{"miLanguageGerman", kLanguageGerman},
                                                      {"miLanguageEnglish", kLanguageEnglish}};
    for (const auto &[name, language] : languages) {
        // The entries start with empty text.
        QAction *entry = menu->addAction(QString());
        entry->setObjectName(QString::fromLatin1(name));
        entry->setData(language);
        entry->setCheckable(true);
        m_languageActions->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, language] {
            m_modules.dmFinnDB->SetLanguage(language);
            showLanguage(m_modules.dmFinnDB->GetLanguage());
        });
    }
}

void TfrmMain::showLanguage(int language)
{
    // Each entry is checked exactly when its data equals the given language code.
    for (QAction *entry : m_languageActions->actions())
        entry->setChecked(entry->data().toInt() == language);
}

// Builds a container whose vertical layout holds the quick-access bar and the ribbon tabs, and
// finally installs it as the window's menu widget. The ribbon's context menu and the quick-access
// placement are set up at the end, once all their widgets exist.
void TfrmMain::buildRibbon()
{
    TdmActions &acts = *m_actions;
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("ribbonContainer"));
    m_ribbonLayout = new QVBoxLayout(container);
    m_ribbonLayout->setContentsMargins(4, 2, 4, 2);
    m_ribbonLayout->setSpacing(2);

    BarQuickAcc = new QToolBar(container);
    BarQuickAcc->setObjectName(QStringLiteral("BarQuickAcc"));
    BarQuickAcc->setIconSize(QSize(16, 16));
    BarQuickAcc->setMovable(false);
    BarQuickAcc->setFloatable(false);
    BarQuickAcc->addAction(acts.aAbout);
    // widgetForAction returns the button only after addAction, so the naming follows it.
    BarQuickAcc->widgetForAction(acts.aAbout)->setObjectName(QStringLiteral("dxbbInfo"));
    auto *languages = new QMenu(QStringLiteral("Sprachen"), BarQuickAcc);
    languages->setObjectName(QStringLiteral("miLanguageMenu"));
    QAction *miLanguage = languages->menuAction();
    miLanguage->setObjectName(QStringLiteral("miLanguage"));
    BarQuickAcc->addAction(miLanguage);
    // InstantPopup opens the language menu on a plain click.
    if (auto *button = qobject_cast<QToolButton *>(BarQuickAcc->widgetForAction(miLanguage)))
        button->setPopupMode(QToolButton::InstantPopup);
    buildLanguageMenu(languages);
    m_ribbonLayout->addWidget(BarQuickAcc);

    MainRibbon = new QTabWidget(container);
    MainRibbon->setObjectName(QStringLiteral("MainRibbon"));
    MainRibbon->setDocumentMode(false);
    m_ribbonLayout->addWidget(MainRibbon);

    // The application menu sits left of the tabs, as its own button.
    auto *appButton = new QToolButton(MainRibbon);
    appButton->setObjectName(QStringLiteral("dxbApplicationButton"));
    appButton->setText(QStringLiteral("Finnory"));
    appButton->setPopupMode(QToolButton::InstantPopup);
    MaindxBarApplicationMenu = new QMenu(appButton);
    MaindxBarApplicationMenu->setObjectName(QStringLiteral("MaindxBarApplicationMenu"));
    // The import submenu borrows the icon of aImportDatabase.
    auto *importMenu = MaindxBarApplicationMenu->addMenu(QStringLiteral("Datenbank importieren"));
    importMenu->setObjectName(QStringLiteral("dxsuImportMenu"));
    importMenu->menuAction()->setObjectName(QStringLiteral("dxsuImport"));
    importMenu->setIcon(acts.Action(QStringLiteral("aImportDatabase"))->icon());
    importMenu->addAction(acts.Action(QStringLiteral("aImportDatabase2")));
    importMenu->addAction(acts.Action(QStringLiteral("aImportDatabase")));
    MaindxBarApplicationMenu->addAction(acts.aCalcIndexes);
    MaindxBarApplicationMenu->addAction(acts.Action(QStringLiteral("aBackupDatabase")));
    MaindxBarApplicationMenu->addAction(acts.Action(QStringLiteral("aRestoreDatabase")));
    MaindxBarApplicationMenu->addSeparator();
    for (const char *name : {"aExportStock", "aExportAllStock", "aImportStock"})
        MaindxBarApplicationMenu->addAction(acts.Action(QString::fromLatin1(name)));
    MaindxBarApplicationMenu->addSeparator();
    MaindxBarApplicationMenu->addAction(acts.Action(QStringLiteral("aShowOptionsDialog")));
    MaindxBarApplicationMenu->addSeparator();
    MaindxBarApplicationMenu->addAction(acts.aAbout);
    MaindxBarApplicationMenu->addAction(acts.aCloseMainForm);
    appButton->setMenu(MaindxBarApplicationMenu);
    MainRibbon->setCornerWidget(appButton, Qt::TopLeftCorner);

    // newTab adds a page with a horizontal layout to the ribbon. It starts the page title as the
    // tab caption.
    auto newTab = [this](const QString &name, const QString &caption) {
        auto *page = new QWidget(MainRibbon);
        page->setObjectName(name);
        auto *layout = new QHBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 0);
        layout->setSpacing(2);
        page->setWindowTitle(caption);
        MainRibbon->addTab(page, caption);
        // The page's title is the tab's caption, so that translating the page renames the tab.
        connect(page, &QWidget::windowTitleChanged, this, [this, page](const QString &title) {
            MainRibbon->setTabText(MainRibbon->indexOf(page), title);
        });
        return page;
    };
    // newGroup returns the group's toolbar. The cast relies on newTab having given the tab a
    // QHBoxLayout.
    auto newGroup = [](QWidget *tab, const QString &bar, const QString &caption) {
        auto *group = new TfyRibbonGroup(bar, caption, tab);
        static_cast<QHBoxLayout *>(tab->layout())->addWidget(group);
        return group->bar();
    };
    // large puts the named action on the bar and names the button that shows it.
    auto large = [&acts](QToolBar *bar, const QString &name, const QString &action) {
        QAction *a = acts.Action(action);
        bar->addAction(a);
        bar->widgetForAction(a)->setObjectName(name);
    };
    // small makes a standalone auto-raise tool button for the action, with its text beside a
    // 16-pixel icon. The caller places it.
    auto small = [](QWidget *parent, const QString &name, QAction *a) {
        auto *button = new QToolButton(parent);
        button->setObjectName(name);
        button->setDefaultAction(a);
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        return button;
    };
    // column adds a widget to the bar with a vertical layout, so that a caption, a box and buttons
    // can be stacked in one group.
    auto column = [](QToolBar *bar) {
        auto *box = new QWidget(bar);
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(4, 0, 4, 0);
        layout->setSpacing(1);
        bar->addWidget(box);
        return layout;
    };

    QWidget *rtHome = newTab(QStringLiteral("rtHome"), QStringLiteral("Home"));
    QToolBar *barAction = newGroup(rtHome, QStringLiteral("BarAction"), QStringLiteral("Action"));
    // The New button's menu is filled by rebuildNewMenu according to the current view.
    dxNewItem = new QToolButton(barAction);
    dxNewItem->setObjectName(QStringLiteral("dxNewItem"));
    dxNewItem->setText(QStringLiteral("New"));
    dxNewItem->setIcon(acts.Action(QStringLiteral("aNewTank"))->icon());
    dxNewItem->setIconSize(QSize(32, 32));
    dxNewItem->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    dxNewItem->setPopupMode(QToolButton::InstantPopup);
    m_newMenu = new QMenu(dxNewItem);
    m_newMenu->setObjectName(QStringLiteral("dxNewItemMenu"));
    dxNewItem->setMenu(m_newMenu);
    barAction->addWidget(dxNewItem);
    // The user-event submenu is shared by the New menu and pmEvent, and starts hidden;
    // RebuildUserEventMenu shows it when there are types. It is parented to the window, so
    // m_newMenu->clear() does not delete it.
    dxsiUserEvent = new QMenu(QStringLiteral("dxsiUserEvent"), this);
    dxsiUserEvent->setObjectName(QStringLiteral("dxsiUserEventMenu"));
    dxsiUserEvent->menuAction()->setObjectName(QStringLiteral("dxsiUserEvent"));
    dxsiUserEvent->menuAction()->setVisible(false);
    barAction->addSeparator();
    large(barAction, QStringLiteral("dxlbPrint"), QStringLiteral("aPrint"));

    QToolBar *barKingdom = newGroup(rtHome, QStringLiteral("BarKingdom"), QStringLiteral("Kingdom"));
    QVBoxLayout *kingdomColumn = column(barKingdom);
    dxComboKingdom = new QComboBox(barKingdom);
    dxComboKingdom->setObjectName(QStringLiteral("dxComboKingdom"));
    dxComboKingdom->setMinimumWidth(150);
    kingdomColumn->addWidget(captionOver(
        dxComboKingdom, QStringLiteral("lblComboKingdom"), QStringLiteral("Tierreich"), barKingdom));
    kingdomColumn->addWidget(dxComboKingdom);
    kingdomColumn->addStretch(1);
    // RefreshKingdomBox fills this box with its signals blocked and then calls kingdomBoxChanged
    // itself. So this connection fires only on later changes.
    connect(dxComboKingdom, &QComboBox::currentIndexChanged, this, &TfrmMain::kingdomBoxChanged);

    QToolBar *barAquarium = newGroup(rtHome, QStringLiteral("BarAquarium"), QStringLiteral("Aquarium"));
    QVBoxLayout *tankColumn = column(barAquarium);
    dxComboTank = new QComboBox(barAquarium);
    dxComboTank->setObjectName(QStringLiteral("dxComboTank"));
    dxComboTank->setMinimumWidth(170);
    tankColumn->addWidget(
        captionOver(dxComboTank, QStringLiteral("lblComboTank"), QStringLiteral("Becken"), barAquarium));
    tankColumn->addWidget(dxComboTank);
    // The new-tank and delete-tank buttons sit in a row under the tank box.
    auto *tankButtons = new QHBoxLayout;
    tankButtons->setSpacing(2);
    tankButtons->addWidget(
        small(barAquarium, QStringLiteral("dxbbNewTank"), acts.Action(QStringLiteral("aNewTank"))));
    tankButtons->addWidget(
        small(barAquarium, QStringLiteral("dxbbDeleteTank"), acts.Action(QStringLiteral("aDeleteTank"))));
    tankButtons->addStretch(1);
    tankColumn->addLayout(tankButtons);
    connect(dxComboTank, &QComboBox::currentIndexChanged, this, &TfrmMain::tankBoxChanged);
    barAquarium->addSeparator();
    large(barAquarium, QStringLiteral("dxlbConfigTank"), QStringLiteral("aShowConfigTank"));

    // The quick search: the text, then the case and whole-word toggles.
    QToolBar *barSearch = newGroup(rtHome, QStringLiteral("BarSearch"), QStringLiteral("Suche"));
    QVBoxLayout *searchColumn = column(barSearch);
    dxbbSearch = new QLineEdit(barSearch);
    dxbbSearch->setObjectName(QStringLiteral("dxbbSearch"));
    dxbbSearch->setMaxLength(64);
    dxbbSearch->setPlaceholderText(QStringLiteral("Suchen"));
    dxbbSearch->setMinimumWidth(170);
    searchColumn->addWidget(dxbbSearch);
    // Pressing Return in the search text starts quickSearch.
    connect(dxbbSearch, &QLineEdit::returnPressed, this, &TfrmMain::quickSearch);
    auto *searchToggles = new QHBoxLayout;
    // The two toggles are actions owned by the window and are not part of m_actions, so they can
    // be found only by object name. Each button's name is the action's name plus "Button".
    for (const char *name : {"dxbbSerachCaseSensetiv", "dxbbSearchWoleWords"}) {
        auto *toggle = new QAction(QString::fromLatin1(name), this);
        toggle->setObjectName(QString::fromLatin1(name));
        toggle->setCheckable(true);
        searchToggles->addWidget(
            small(barSearch, QString::fromLatin1(name) + QStringLiteral("Button"), toggle));
    }
    searchToggles->addStretch(1);
    searchColumn->addLayout(searchToggles);
    searchColumn->addStretch(1);
    barSearch->addSeparator();
    large(barSearch, QStringLiteral("dxlbSearch"), QStringLiteral("aAdvancedSearch"));

    QToolBar *barOptions = newGroup(rtHome, QStringLiteral("BarOptions"), QStringLiteral("Options"));
    large(barOptions, QStringLiteral("dxlbOptions"), QStringLiteral("aShowOptionsDialog"));
    large(barOptions, QStringLiteral("dxlbMainHelp"), QStringLiteral("aMainHelp"));
    // The trailing stretch keeps the groups to the left of the tab.
    static_cast<QHBoxLayout *>(rtHome->layout())->addStretch(1);

    QWidget *rtData = newTab(QStringLiteral("rtData"), QStringLiteral("Data"));
    large(newGroup(rtData, QStringLiteral("BarEvent"), QStringLiteral("Eventtype")),
          QStringLiteral("dxlbConfigEventType"),
          QStringLiteral("aConfigUserEvents"));
    QToolBar *barSpecies = newGroup(rtData, QStringLiteral("BarSpeciesLib"), QStringLiteral("Artenteil"));
    large(barSpecies, QStringLiteral("dxlbAttrDef"), QStringLiteral("aAttrDef"));
    large(barSpecies, QStringLiteral("dxlbConfigWater"), QStringLiteral("aConfigWater"));
    QToolBar *barTechnic = newGroup(rtData, QStringLiteral("BarTechnic"), QStringLiteral("Technik"));
    large(barTechnic, QStringLiteral("dxlbConfigFilter"), QStringLiteral("aShowFilterDialog"));
    large(barTechnic, QStringLiteral("dxlConfigbHeater"), QStringLiteral("aShowHeaterDialog"));
    large(barTechnic, QStringLiteral("dxlbConfigLamp"), QStringLiteral("aShowLampDialog"));
    large(barTechnic, QStringLiteral("dxlpConfigMisc"), QStringLiteral("aShowMiscDialog"));
    static_cast<QHBoxLayout *>(rtData->layout())->addStretch(1);

    QWidget *rtView = newTab(QStringLiteral("rtView"), QStringLiteral("View"));
    large(newGroup(rtView, QStringLiteral("BarApplication"), QStringLiteral("Application")),
          QStringLiteral("dxlbShowEditPanel"),
          QStringLiteral("aShowEditPanel"));
    QToolBar *barView = newGroup(rtView, QStringLiteral("BarView"), QStringLiteral("View"));
    // Each pair is a button's object name and the name of the action it shows.
    const char *const viewItems[][2] = {{"dxlbShowTank", "aShowTanksTree"},
                                        {"dxlbShowEvents", "aShowEventTree"},
                                        {"dxlbShowTask", "aShowTaskGrid"},
                                        {"dxlbShowExpenses", "aShowExpenses"},
                                        {"dxlbShowStatistic", "aShowStatistic"},
                                        {"dxlbShowSpecies", "aShowSpecTree"},
                                        {"dxlbShowContact", "aShowContact"}};
    // The view buttons appear in the order of this list.
    for (const auto &item : viewItems)
        large(barView, QString::fromLatin1(item[0]), QString::fromLatin1(item[1]));
    QToolBar *barColor = newGroup(rtView, QStringLiteral("BarColor"), QStringLiteral("Color"));
    large(barColor, QStringLiteral("dxlbColorBlue"), QStringLiteral("aColorBlue"));
    large(barColor, QStringLiteral("dxlbColorBlack"), QStringLiteral("aColorBlack"));
    large(barColor, QStringLiteral("dxlbColorSilver"), QStringLiteral("aColorSilver"));
    static_cast<QHBoxLayout *>(rtView->layout())->addStretch(1);

    // The ribbon's own menu: where the quick-access bar sits, and a ribbon folded to its tabs.
    pmRibbon = new QMenu(this);
    pmRibbon->setObjectName(QStringLiteral("pmRibbon"));
    // These entries get no text here.
    m_qatBelow = pmRibbon->addAction(QString());
    m_qatBelow->setObjectName(QStringLiteral("actQuickAccessBelow"));
    m_qatAbove = pmRibbon->addAction(QString());
    m_qatAbove->setObjectName(QStringLiteral("actQuickAccessAbove"));
    m_minimizeRibbon = pmRibbon->addAction(QString());
    m_minimizeRibbon->setObjectName(QStringLiteral("actMinimizeRibbon"));
    m_minimizeRibbon->setCheckable(true);
    pmRibbon->addSeparator();
    m_customizeQat = pmRibbon->addAction(QString());
    m_customizeQat->setObjectName(QStringLiteral("actCustomizeQuickAccess"));
    m_customizeQat->setEnabled(false); // the bars are fixed
    connect(m_qatBelow, &QAction::triggered, this, [this] {
        setQuickAccessBelow(true);
    });
    connect(m_qatAbove, &QAction::triggered, this, [this] {
        setQuickAccessBelow(false);
    });
    connect(m_minimizeRibbon, &QAction::triggered, this, &TfrmMain::setRibbonMinimized);
    // A right click on the tab bar opens pmRibbon at the cursor.
    MainRibbon->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MainRibbon->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        pmRibbon->popup(MainRibbon->tabBar()->mapToGlobal(pos));
    });
    // A double click on a tab toggles the folded state, using the check mark as the current state.
    connect(MainRibbon->tabBar(), &QTabBar::tabBarDoubleClicked, this, [this] {
        setRibbonMinimized(!m_minimizeRibbon->isChecked());
    });
    // The quick-access bar starts above the tabs. The call also sets which of the two placement
    // entries is visible.
    setQuickAccessBelow(false);
    setMenuWidget(container);
}

// The bar is removed before it is reinserted, so count() is taken without it. With the bar and the
// ribbon in the layout, removing leaves count 1, and inserting at 1 puts the bar below the ribbon.
// Only the entry that would move the bar to the other place stays visible.
void TfrmMain::setQuickAccessBelow(bool below)
{
    m_quickAccessBelow = below;
    m_ribbonLayout->removeWidget(BarQuickAcc);
    m_ribbonLayout->insertWidget(below ? m_ribbonLayout->count() : 0, BarQuickAcc);
    m_qatBelow->setVisible(!below);
    m_qatAbove->setVisible(below);
}

void TfrmMain::setRibbonMinimized(bool minimized)
{
    // The check mark is set here too, so it matches also when the call comes from a double click.
    m_minimizeRibbon->setChecked(minimized);
    for (int i = 0; i < MainRibbon->count(); ++i)
        MainRibbon->widget(i)->setMaximumHeight(minimized ? 0 : QWIDGETSIZE_MAX);
    // Folded, every page gets maximum height 0 and the ribbon is capped at the tab bar's hint
    // height plus 2. Unfolding lifts both limits again.
    MainRibbon->setMaximumHeight(minimized ? MainRibbon->tabBar()->sizeHint().height() + 2 : QWIDGETSIZE_MAX);
}

// In each item, a leading '+' adds a separator before the action. For example, "+aDeleteTask"
// gives a separator and then aDeleteTask. The name dxsiUserEvent stands for the shared user-event
// submenu. Names that m_actions does not return an action for are skipped, though a separator
// asked for before them is still added.
QMenu *TfrmMain::buildMenu(const QString &name, const QStringList &items)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(name);
    for (const QString &item : items) {
        QString actionName = item;
        if (actionName.startsWith(QLatin1Char('+'))) {
            menu->addSeparator();
            actionName.remove(0, 1);
        }
        if (actionName == QLatin1String("dxsiUserEvent"))
            menu->addAction(dxsiUserEvent->menuAction());
        else if (QAction *a = m_actions->Action(actionName))
            menu->addAction(a);
    }
    return menu;
}

void TfrmMain::buildPopupMenus()
{
    // Context menus of the trees and pages; their owners attach them when they arrive.
    pmStock = buildMenu(QStringLiteral("pmStock"),
                        {QStringLiteral("aIncreaseStock"),
                         QStringLiteral("aDecreaseStock"),
                         QStringLiteral("+aMigrateStock"),
                         QStringLiteral("+aCorrectStock"),
                         QStringLiteral("aDeleteStock"),
                         QStringLiteral("+aShowStockEvents")});
    pmEvent = buildMenu(QStringLiteral("pmEvent"),
                        {QStringLiteral("aNewEventFilterCleaning"),
                         QStringLiteral("aNewEventWaterChanging"),
                         QStringLiteral("aNewEventWaterMeasuring"),
                         QStringLiteral("aNewEventDiseaseOutbreaking"),
                         QStringLiteral("aNewEventWaterAddition"),
                         QStringLiteral("+dxsiUserEvent"),
                         QStringLiteral("+aEventEdit"),
                         QStringLiteral("+aEventDelete")});
    // After the list, pmEvent gets a sorting submenu with the sort-by-date and sort-by-type
    // actions.
    pmEvent->addSeparator();
    QMenu *arrange = pmEvent->addMenu(QStringLiteral("Sortieren"));
    arrange->setObjectName(QStringLiteral("dxbbChangeArrangeTypeMenu"));
    arrange->menuAction()->setObjectName(QStringLiteral("dxbbChangeArrangeType"));
    arrange->addAction(m_actions->Action(QStringLiteral("aEventSortByDate")));
    arrange->addAction(m_actions->Action(QStringLiteral("aEventSortByType")));
    pmTask =
        buildMenu(QStringLiteral("pmTask"),
                  {QStringLiteral("aNewTask"), QStringLiteral("aEditTask"), QStringLiteral("+aDeleteTask")});
    pmSpecies = buildMenu(QStringLiteral("pmSpecies"),
                          {QStringLiteral("aSpecShowImageOnly"),
                           QStringLiteral("+aNewFamily"),
                           QStringLiteral("aNewSpeciesTree"),
                           QStringLiteral("+aEditSpeciesTree"),
                           QStringLiteral("+aDeleteSpeciesTree")});
    pmBiotope = buildMenu(QStringLiteral("pmBiotope"),
                          {QStringLiteral("aToggleLookUpBiotope"),
                           QStringLiteral("+aNewBiotope"),
                           QStringLiteral("aEditBiotope"),
                           QStringLiteral("+aDeleteBiotope")});
    // The three editor menus are not kept in members. They can be found as children of the window
    // by object name.
    buildMenu(QStringLiteral("pmStockEditor"),
              {QStringLiteral("aConfigTankFilters"),
               QStringLiteral("aConfigTankHeaters"),
               QStringLiteral("aConfigTankLamps"),
               QStringLiteral("aConfigTankMiscs"),
               QStringLiteral("+aShowStockContentEditor"),
               QStringLiteral("aStockSelectPicture")});
    buildMenu(QStringLiteral("pmEventEditor"),
              {QStringLiteral("aShowEventContentEditor"), QStringLiteral("aEventSelectPicture")});
    buildMenu(QStringLiteral("pmSpeciesEditor"),
              {QStringLiteral("aEditSpecSynonyme"),
               QStringLiteral("aEditSpecBiotope"),
               QStringLiteral("aSpecAttrEdit"),
               QStringLiteral("aEditSpecWater"),
               QStringLiteral("aShowSpecContentEditor"),
               QStringLiteral("aSpecSelectPicture")});
}

void TfrmMain::rebuildNewMenu()
{
    // The button is disabled first, so a view outside the range apSpecies to apExpenses leaves it
    // empty and disabled.
    m_newMenu->clear();
    dxNewItem->setEnabled(false);
    if (m_currentView < apSpecies || m_currentView > apExpenses)
        return;
    // The current view's value is the index into viewDefs. Entries use the same '+' and
    // dxsiUserEvent conventions as buildMenu.
    for (const char *entry : viewDefs()[std::size_t(m_currentView)].newItems) {
        QString name = QString::fromLatin1(entry);
        if (name.startsWith(QLatin1Char('+'))) {
            m_newMenu->addSeparator();
            name.remove(0, 1);
        }
        if (name == QLatin1String("dxsiUserEvent"))
            m_newMenu->addAction(dxsiUserEvent->menuAction());
        else
            m_newMenu->addAction(m_actions->Action(name));
    }
    // The button is enabled only when at least one entry or separator was added.
    dxNewItem->setEnabled(!m_newMenu->isEmpty());
}

void TfrmMain::RebuildUserEventMenu()
{
    // clear() drops the previous type entries along with their connections.
    dxsiUserEvent->clear();
    // Without a provider the list is empty, and the submenu stays hidden.
    const std::vector<TfyBoxItem> types =
        m_userEventProvider ? m_userEventProvider() : std::vector<TfyBoxItem>{};
    dxsiUserEvent->menuAction()->setVisible(!types.empty());
    for (const TfyBoxItem &type : types) {
        QAction *button = dxsiUserEvent->addAction(type.title);
        button->setData(type.id);
        // The type id is kept in the entry's data and read back when the entry is triggered.
        connect(button, &QAction::triggered, this, [this, button] {
            m_actions->NewEventOfType(button->data().toInt(), 1000, button->text());
        });
    }
}

void TfrmMain::SetKingdomProvider(TfyBoxProvider provider, std::function<void(int)> kingdomChosen)
{
    // RefreshKingdomBox reads the provider, and kingdomBoxChanged reports every choice through the
    // callback.
    m_kingdomProvider = std::move(provider);
    m_kingdomChosen = std::move(kingdomChosen);
}

void TfrmMain::RefreshKingdomBox()
{
    // The box is refilled with its signals blocked. The same kingdom id is then selected again, or
    // the first item when that id is gone, or nothing in an empty box. If id 4 is no longer among
    // three items, index 0 is chosen. kingdomBoxChanged then runs once, whether or not the index
    // moved.
    const int keep = m_kingdomId;
    {
        const QSignalBlocker block(dxComboKingdom);
        dxComboKingdom->clear();
        if (m_kingdomProvider)
            for (const TfyBoxItem &item : m_kingdomProvider())
                dxComboKingdom->addItem(item.title, item.id);
        const int index = dxComboKingdom->findData(keep);
        dxComboKingdom->setCurrentIndex(index >= 0 ? index : (dxComboKingdom->count() > 0 ? 0 : -1));
    }
    kingdomBoxChanged(dxComboKingdom->currentIndex());
}

void TfrmMain::kingdomBoxChanged(int index)
{
    // An empty box gives -1, which is still passed to the callback.
    m_kingdomId = index >= 0 ? dxComboKingdom->itemData(index).toInt() : -1;
    if (m_kingdomChosen)
        m_kingdomChosen(m_kingdomId);
    // The lexicon loads when its view is first shown (SwitchView); from then on it follows.
    if (m_kingdomId > 0 && vtSpeciesTree->DB() && (vtSpeciesTree->Active() || m_currentView == apSpecies)) {
        // Only positive kingdom ids reach the tree.
        vtSpeciesTree->SetKingdom(m_kingdomId);
        // The tree chose the new kingdom's first node: its page, not a blank one the keeper cannot
        // leave by clicking the node already chosen.
        if (m_currentView == apSpecies)
            ShowSpeciesNodeOrBlank(vtSpeciesTree->FocusedNode());
    }
}

// With refill false the items stay and only the selection is redone. The current tank comes from
// the global variable TANK_ID when that name exists, else -1. The index falls back to the first
// item or to none, as in RefreshKingdomBox. tankBoxChanged then runs once, since the box's own
// signals were blocked.
void TfrmMain::RefreshTankBox(bool refill)
{
    {
        const QSignalBlocker block(dxComboTank);
        if (refill) {
            dxComboTank->clear();
            if (m_tankProvider)
                for (const TfyBoxItem &item : m_tankProvider())
                    dxComboTank->addItem(item.title, item.id);
            // Set only after a refill, even when the provider is missing and the box stays empty.
            m_tankBoxFilled = true;
        }
        const int current = GlobalVarNames().NameExists(TANK_ID) ? GlobalVarNames().GetIdByName(TANK_ID) : -1;
        const int index = dxComboTank->findData(current);
        dxComboTank->setCurrentIndex(index >= 0 ? index : (dxComboTank->count() > 0 ? 0 : -1));
    }
    tankBoxChanged(dxComboTank->currentIndex());
}

void TfrmMain::tankBoxChanged(int index)
{
    // An empty box gives tank -1.
    const int tank = index >= 0 ? dxComboTank->itemData(index).toInt() : -1;
    // The global variable is written only when its name already exists.
    if (GlobalVarNames().NameExists(TANK_ID))
        GlobalVarNames().SetValueByName(TANK_ID, tank);
    // The trees follow the box even when the current tank did not change (first fill).
    handToTrees(tank);
}
