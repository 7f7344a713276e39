#include "frm_Main.h"

#include "app/dm_Actions.h"
#include "app/frm_About.h"
#include "app/frm_Message.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "app/fy_FormBase.h"
#include "app/fy_MainWidgets.h"
#include "app/fy_ProgramMessage.h"
#include "app/fy_WaitCursor.h"
#include "db/fy_GlobalVars.h"
#include "events/fy_EventTreeView.h"
#include "market/fra_Contact.h"
#include "market/fra_Expenses.h"
#include "search/FinnSearchEngine.h"
#include "search/frm_SearchResult.h"
#include "settings/FinnProperties.h"
#include "settings/fy_Config.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/fy_StockTreeView.h"
#include "tasks/fra_Task.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "update/frm_Update.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {
const QString kSettingsRoot = QStringLiteral("Software\\Veltrano\\Finnory\\");
const QString kSection = QStringLiteral("2.0");
const QString kProgramDatabaseVersion = QStringLiteral("2.0");
const QString kPrefix = QStringLiteral("frmMain\\");
constexpr int kNavItemCount = 7;

/// What each view shows: navigation item, pages, help context, ribbon groups and the "New" menu
/// (a leading "+" starts a group).
struct TfyViewDef
{
    int navItem;
    const char *navPage;
    const char *detailPage;
    const char *editPage;
    int helpContext;
    bool aquarium;
    bool kingdom;
    std::vector<const char *> newItems;
};

const std::array<TfyViewDef, 7> &viewDefs()
{
    static const std::array<TfyViewDef, 7> defs = {{
        {5,
         "FPPSpecies",
         "thSpeciesDetails",
         "thEditSpecies",
         1012,
         false,
         true,
         {"aNewBiotope", "+aNewFamily", "aNewSpeciesTree"}},
        {0,
         "FPPStock",
         "thStockDetails",
         "thEditStock",
         1018,
         true,
         false,
         {"aIncreaseStock", "+aDecreaseStock", "+aMigrateStock", "+aCorrectStock", "+aDeleteStock"}},
        {1,
         "FPPEvents",
         "thEventsDetails",
         "thEditEvents",
         1028,
         true,
         false,
         {"aNewEventFilterCleaning",
          "aNewEventWaterChanging",
          "aNewEventWaterMeasuring",
          "aNewEventDiseaseOutbreaking",
          "aNewEventWaterAddition",
          "+dxsiUserEvent"}},
        {2, "FPPTask", "thTaskDetail", "thEditTask", 1036, true, false, {"aNewTask"}},
        {6, "FPPContact", "thContactDetail", "thEditContact", 1043, false, false, {"aNewContact"}},
        {4, "FPPStatistic", "thStatisticDetail", "thEditStatistic", 1039, true, false, {}},
        {3,
         "FPPExpenses",
         "thExpensesDetail",
         "thEditExpenses",
         1055,
         true,
         false,
         {"aNewIncome", "aNewExpenses"}},
    }};
    return defs;
}

/// Navigation items in the order of the pane, as views.
constexpr std::array<int, kNavItemCount> kItemView = {
    apStock, apEvent, apTask, apExpenses, apStatistic, apSpecies, apContact};
const char *const kItemNames[kNavItemCount] = {
    "nbiStock", "nbiEvents", "nbiTask", "nbiExpenses", "nbiStatistic", "nbiSpecies", "nbiContact"};
const char *const kViewActions[7] = {"aShowSpecTree",
                                     "aShowTanksTree",
                                     "aShowEventTree",
                                     "aShowTaskGrid",
                                     "aShowContact",
                                     "aShowStatistic",
                                     "aShowExpenses"};

struct TfyColorScheme
{
    const char *name;
    const char *window;    // behind the panels
    const char *ribbon;    // ribbon body
    const char *tab;       // selected tab and group area
    const char *text;      // text on ribbon and panels
    const char *headerTop; // header strips, gradient
    const char *headerBottom;
    const char *headerText;
    const char *panel;  // panel bodies
    const char *accent; // checked items, borders
    const char *hover;
    const char *disabled; // text of commands that are not available
};

const TfyColorScheme kSchemes[] = {
    {"Blue",
     "#c5d7ee",
     "#dbe7f6",
     "#f4f8fd",
     "#15345b",
     "#5b8fd0",
     "#3a6cae",
     "#ffffff",
     "#ffffff",
     "#f6c15b",
     "#fde9b6",
     "#8d9db3"},
    {"Silver",
     "#d6dbe1",
     "#e7eaee",
     "#f8f9fa",
     "#2b3137",
     "#9aa6b2",
     "#75818d",
     "#ffffff",
     "#ffffff",
     "#f3c766",
     "#fbe7b3",
     "#9aa0a7"},
    {"Black",
     "#1c1c1e",
     "#2f3033",
     "#3b3c40",
     "#eeeeee",
     "#4a4b50",
     "#26272a",
     "#f5f5f5",
     "#2a2b2e",
     "#e09a2f",
     "#5a4a30",
     "#75767b"},
};

QString styleSheetFor(const TfyColorScheme &s)
{
    return QStringLiteral(
               "QMainWindow, QSplitter { background: %1; }"
               "QWidget#ribbonContainer { background: %2; }"
               "QTabWidget#MainRibbon::pane { background: %3; border: 1px solid %5; border-radius: 3px; }"
               "QTabWidget#MainRibbon > QTabBar::tab { background: transparent; color: %4; padding: 5px 16px;"
               " border: 1px solid transparent; border-bottom: none; }"
               "QTabWidget#MainRibbon > QTabBar::tab:selected { background: %3; border-color: %5; "
               "border-top-left-radius: 3px; border-top-right-radius: 3px; }"
               "QTabWidget#MainRibbon > QTabBar::tab:hover:!selected { background: %11; color: #000; }"
               "QFrame[fyRole=\"group\"] { background: transparent; border-right: 1px solid %5; }"
               "QLabel[fyRole=\"groupCaption\"] { color: %4; font-size: 8pt; padding: 1px 4px; }"
               "QToolBar { background: transparent; border: none; spacing: 2px; }"
               "QToolButton { color: %4; border: 1px solid transparent; border-radius: 3px; padding: 2px; }"
               "QToolButton:hover { background: %11; border-color: %10; color: #000; }"
               "QToolButton:checked { background: %10; border-color: %10; color: #000; }"
               "QToolButton:disabled, QRadioButton:disabled { color: %12; }"
               "QToolBar::separator { background: %5; width: 1px; margin: 6px 4px; }"
               "QWidget#ribbonContainer QLabel { color: %4; }"
               "QToolButton#dxbApplicationButton { background: %6; color: %8; font-weight: bold; "
               "padding: 4px 14px; border-radius: 3px; }"
               "QLabel[fyRole=\"header\"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %6, "
               "stop:1 %7);"
               " color: %8; font-weight: bold; font-size: 10pt; padding: 3px 8px; }"
               "QFrame[fyRole=\"panel\"] { background: %9; border: 1px solid %5; }"
               "QFrame[fyRole=\"panel\"] QFrame[fyRole=\"panel\"] { border: none; }"
               "QWidget#FNavigationPane { background: %2; border-top: 1px solid %5; }"
               "QToolButton[fyRole=\"navItem\"] { text-align: left; padding: 5px 8px; font-weight: bold; }"
               "QStackedWidget, QStackedWidget > QWidget, QRadioButton, QLabel[fyRole=\"link\"] { "
               "background: %9; color: %4; }"
               "QLabel[fyRole=\"link\"]:disabled { color: %12; }"
               "QStatusBar { background: %2; color: %4; }"
               "QStatusBar QLabel { color: %4; }"
               "QComboBox, QLineEdit { min-height: 20px; }")
        .arg(QLatin1String(s.window),
             QLatin1String(s.ribbon),
             QLatin1String(s.tab),
             QLatin1String(s.text),
             QLatin1String(s.headerTop),
             QLatin1String(s.headerTop),
             QLatin1String(s.headerBottom),
             QLatin1String(s.headerText),
             QLatin1String(s.panel))
        .arg(QLatin1String(s.accent), QLatin1String(s.hover), QLatin1String(s.disabled));
}

QLabel *captionOver(QWidget *field, const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->setBuddy(field);
    return label;
}
} // namespace

TfrmMain::TfrmMain(TfyDataModules &modules, const QString &databaseOverride, QWidget *parent)
    : QMainWindow(parent)
    , m_modules(modules)
    , m_databaseOverride(databaseOverride)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Finnory"));
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("MainRibbonStatusBar"));
    setStatusBar(status);
    lblStatusVersion = new QLabel(status);
    lblStatusVersion->setObjectName(QStringLiteral("lblStatusVersion"));
    status->addWidget(lblStatusVersion);

    m_actions = std::make_unique<TdmActions>(*this, modules.dmService.get());
    buildRibbon();
    buildNavigation();
    buildDetails();
    buildEditPanel();
    buildPopupMenus();
    buildTrees();

    NxSplitter1 = new QSplitter(Qt::Horizontal, this);
    NxSplitter1->setObjectName(QStringLiteral("NxSplitter1"));
    NxSplitter1->setChildrenCollapsible(false);
    RPSpliter = new QSplitter(Qt::Horizontal, NxSplitter1);
    RPSpliter->setObjectName(QStringLiteral("RPSpliter"));
    RPSpliter->setChildrenCollapsible(false);
    NxSplitter1->addWidget(LFP);
    NxSplitter1->addWidget(RPSpliter);
    RPSpliter->addWidget(FNavPaneDetails);
    RPSpliter->addWidget(FEditToolPanel);
    // The side panels keep their width when the window grows; the detail area takes the rest.
    NxSplitter1->setStretchFactor(0, 0);
    NxSplitter1->setStretchFactor(1, 1);
    RPSpliter->setStretchFactor(0, 1);
    RPSpliter->setStretchFactor(1, 0);
    connect(NxSplitter1, &QSplitter::splitterMoved, this, [this] {
        m_navWidth = NxSplitter1->sizes().value(0, m_navWidth);
    });
    connect(RPSpliter, &QSplitter::splitterMoved, this, [this] {
        if (EditPanelVisible())
            m_editWidth = RPSpliter->sizes().value(1, m_editWidth);
    });
    setCentralWidget(NxSplitter1);
    resize(1100, 720);

    aefrmMain = new TfyApplicationEvents(this);
    aefrmMain->setObjectName(QStringLiteral("aefrmMain"));
    connect(aefrmMain, &TfyApplicationEvents::OnAppMsg, this, &TfrmMain::AppMsg);
    ApplyColorScheme(QStringLiteral("Blue"));
    applyWindowTexts();
    // The window carries every action, so that shortcuts work whichever ribbon tab is shown.
    for (QAction *a : m_actions->Actions())
        addAction(a);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setObjectName(QStringLiteral("scHelp"));
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        ShowHelp(HelpContextFor(QApplication::focusWidget()));
    });
    m_screenTips = new TfyScreenTips(this);
    const std::pair<const char *, bool> tippedButtons[] = {{"dxbbNewTank", true},
                                                           {"dxlbConfigTank", true},
                                                           {"dxlbConfigEventType", true},
                                                           {"dxlbAttrDef", true}};
    for (const auto &[name, footer] : tippedButtons)
        m_screenTips->Attach(findChild<QToolButton *>(QString::fromLatin1(name)), footer);
    const std::pair<const char *, bool> tippedEntries[] = {{"aImportDatabase", true},
                                                           {"aImportDatabase2", true},
                                                           {"aIncreaseStock", false},
                                                           {"aDecreaseStock", false},
                                                           {"aCorrectStock", false}};
    for (const auto &[name, footer] : tippedEntries)
        m_screenTips->Attach(m_actions->Action(QString::fromLatin1(name)), footer);
    for (QMenu *menu : findChildren<QMenu *>())
        m_screenTips->WatchMenu(menu);
    m_screenTips->SetFooter(GetProgramText(265));
    m_actions->UpdateActions();
}

int TfrmMain::HelpContextFor(const QWidget *control) const
{
    // A control, or one of the panels around it, may name its own topic.
    const int mainHelp = m_actions->aMainHelp->property("helpContext").toInt();
    for (const QWidget *w = control; w; w = w->parentWidget()) {
        const int context = w->property("helpContext").toInt();
        if (context > mainHelp)
            return context;
    }
    return mainHelp;
}

TfrmMain::~TfrmMain()
{
    // The trees store their options and give their statements back while the session is there.
    delete vtStock;
    vtStock = nullptr;
    delete vtEvent;
    vtEvent = nullptr;
    delete vtSpeciesTree;
    vtSpeciesTree = nullptr;
    delete vtBiotop;
    vtBiotop = nullptr;
    m_properties.reset();
    Config().SaveSettings(kSection);
    SetMessageHelpHandler({});
}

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
    BarQuickAcc->widgetForAction(acts.aAbout)->setObjectName(QStringLiteral("dxbbInfo"));
    auto *languages = new QMenu(QStringLiteral("Sprachen"), BarQuickAcc);
    languages->setObjectName(QStringLiteral("miLanguageMenu"));
    QAction *miLanguage = languages->menuAction();
    miLanguage->setObjectName(QStringLiteral("miLanguage"));
    BarQuickAcc->addAction(miLanguage);
    miLanguage->setVisible(false);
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
    auto *importMenu = MaindxBarApplicationMenu->addMenu(QStringLiteral("Datenbank importieren"));
    importMenu->setObjectName(QStringLiteral("dxsuImportMenu"));
    importMenu->menuAction()->setObjectName(QStringLiteral("dxsuImport"));
    importMenu->setIcon(acts.Action(QStringLiteral("aImportDatabase"))->icon());
    importMenu->addAction(acts.Action(QStringLiteral("aImportDatabase2")));
    importMenu->addAction(acts.Action(QStringLiteral("aImportDatabase")));
    MaindxBarApplicationMenu->addAction(acts.aCalcIndexes);
    MaindxBarApplicationMenu->addSeparator();
    MaindxBarApplicationMenu->addAction(acts.Action(QStringLiteral("aShowOptionsDialog")));
    MaindxBarApplicationMenu->addSeparator();
    MaindxBarApplicationMenu->addAction(acts.aAbout);
    MaindxBarApplicationMenu->addAction(acts.aCloseMainForm);
    appButton->setMenu(MaindxBarApplicationMenu);
    MainRibbon->setCornerWidget(appButton, Qt::TopLeftCorner);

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
    auto newGroup = [](QWidget *tab, const QString &bar, const QString &caption) {
        auto *group = new TfyRibbonGroup(bar, caption, tab);
        static_cast<QHBoxLayout *>(tab->layout())->addWidget(group);
        return group->bar();
    };
    auto large = [&acts](QToolBar *bar, const QString &name, const QString &action) {
        QAction *a = acts.Action(action);
        bar->addAction(a);
        bar->widgetForAction(a)->setObjectName(name);
    };
    auto small = [](QWidget *parent, const QString &name, QAction *a) {
        auto *button = new QToolButton(parent);
        button->setObjectName(name);
        button->setDefaultAction(a);
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        return button;
    };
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
    connect(dxComboKingdom, &QComboBox::currentIndexChanged, this, &TfrmMain::kingdomBoxChanged);

    QToolBar *barAquarium = newGroup(rtHome, QStringLiteral("BarAquarium"), QStringLiteral("Aquarium"));
    QVBoxLayout *tankColumn = column(barAquarium);
    dxComboTank = new QComboBox(barAquarium);
    dxComboTank->setObjectName(QStringLiteral("dxComboTank"));
    dxComboTank->setMinimumWidth(170);
    tankColumn->addWidget(
        captionOver(dxComboTank, QStringLiteral("lblComboTank"), QStringLiteral("Becken"), barAquarium));
    tankColumn->addWidget(dxComboTank);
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

    // The quick search waits for the search engine: shown, but not yet enabled.
    QToolBar *barSearch = newGroup(rtHome, QStringLiteral("BarSearch"), QStringLiteral("Suche"));
    QVBoxLayout *searchColumn = column(barSearch);
    dxbbSearch = new QLineEdit(barSearch);
    dxbbSearch->setObjectName(QStringLiteral("dxbbSearch"));
    dxbbSearch->setMaxLength(64);
    dxbbSearch->setPlaceholderText(QStringLiteral("Suchen"));
    dxbbSearch->setMinimumWidth(170);
    searchColumn->addWidget(dxbbSearch);
    connect(dxbbSearch, &QLineEdit::returnPressed, this, &TfrmMain::quickSearch);
    auto *searchToggles = new QHBoxLayout;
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
    const char *const viewItems[][2] = {{"dxlbShowTank", "aShowTanksTree"},
                                        {"dxlbShowEvents", "aShowEventTree"},
                                        {"dxlbShowTask", "aShowTaskGrid"},
                                        {"dxlbShowExpenses", "aShowExpenses"},
                                        {"dxlbShowStatistic", "aShowStatistic"},
                                        {"dxlbShowSpecies", "aShowSpecTree"},
                                        {"dxlbShowContact", "aShowContact"}};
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
    MainRibbon->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MainRibbon->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        pmRibbon->popup(MainRibbon->tabBar()->mapToGlobal(pos));
    });
    connect(MainRibbon->tabBar(), &QTabBar::tabBarDoubleClicked, this, [this] {
        setRibbonMinimized(!m_minimizeRibbon->isChecked());
    });
    setQuickAccessBelow(false);
    setMenuWidget(container);
}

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
    m_minimizeRibbon->setChecked(minimized);
    for (int i = 0; i < MainRibbon->count(); ++i)
        MainRibbon->widget(i)->setMaximumHeight(minimized ? 0 : QWIDGETSIZE_MAX);
    MainRibbon->setMaximumHeight(minimized ? MainRibbon->tabBar()->sizeHint().height() + 2 : QWIDGETSIZE_MAX);
}

QWidget *TfrmMain::navigationPage(const QString &name)
{
    auto *page = new QWidget(FNavNotebook);
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    FNavNotebook->addWidget(page);
    return page;
}

QButtonGroup *TfrmMain::radioGroup(QVBoxLayout *layout,
                                   const QString &groupName,
                                   const std::vector<std::pair<QString, int>> &buttons)
{
    auto *group = new QButtonGroup(this);
    group->setObjectName(groupName);
    for (const auto &[name, value] : buttons) {
        auto *radio = new QRadioButton(name, layout->parentWidget());
        radio->setObjectName(name);
        group->addButton(radio, value);
        layout->addWidget(radio);
    }
    group->buttons().constFirst()->setChecked(true);
    return group;
}

void TfrmMain::buildNavigation()
{
    LFP = new TfyHeaderPanel(QStringLiteral("LFP"), QString(), this);
    LFP->body()->setContentsMargins(0, 0, 0, 0);
    FNavNotebook = new QStackedWidget(LFP);
    FNavNotebook->setObjectName(QStringLiteral("FNavNotebook"));
    LFP->body()->addWidget(FNavNotebook, 1);

    auto panel = [](QWidget *page, const QString &name, const QString &caption) {
        auto *hp = new TfyHeaderPanel(name, caption, page);
        static_cast<QVBoxLayout *>(page->layout())->addWidget(hp);
        return hp;
    };
    auto fill = [](QWidget *page) {
        static_cast<QVBoxLayout *>(page->layout())->addStretch(1);
    };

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
    connect(FCalendarPanel, &QCalendarWidget::currentPageChanged, this, &TfrmMain::calendarMonthChanged);
    TfyHeaderPanel *hpTask = panel(task, QStringLiteral("hpTask"), QStringLiteral("Task"));
    QButtonGroup *taskState = radioGroup(hpTask->body(),
                                         QStringLiteral("bgTaskState"),
                                         {{QStringLiteral("rbShowAllTask"), 2},
                                          {QStringLiteral("rbShowNotFinished"), 1},
                                          {QStringLiteral("rbShowFinishedOnly"), 0}});
    connect(taskState, &QButtonGroup::idToggled, this, [this](int state, bool checked) {
        if (checked && fraTask)
            fraTask->SetStateFilter(state);
    });
    fill(task);

    QWidget *statistic = navigationPage(QStringLiteral("FPPStatistic"));
    TfyHeaderPanel *hpStatistic =
        panel(statistic, QStringLiteral("hpStatistic"), QStringLiteral("Statistik"));
    QButtonGroup *kind = radioGroup(hpStatistic->body(),
                                    QStringLiteral("bgStatisticKind"),
                                    {{QStringLiteral("rbWaterMeasuringStatistic"), 2},
                                     {QStringLiteral("rbWaterChangingStatistic"), 1},
                                     {QStringLiteral("rbPowerStatistic"), 3}});
    TfyHeaderPanel *hpStatisticTime =
        panel(statistic, QStringLiteral("hpStatisticTime"), QStringLiteral("Zeitraum"));
    m_statisticTime = radioGroup(hpStatisticTime->body(),
                                 QStringLiteral("bgStatisticTime"),
                                 {{QStringLiteral("rbStatisticMonth"), 0},
                                  {QStringLiteral("rbStatisticLast3Month"), 3},
                                  {QStringLiteral("rbStatisticLast6Month"), 6},
                                  {QStringLiteral("rbStatisticLast12Month"), 12},
                                  {QStringLiteral("rbStatisticNoFilter"), -1}});
    fill(statistic);

    QWidget *species = navigationPage(QStringLiteral("FPPSpecies"));
    auto *splSpeciesBiotop = new QSplitter(Qt::Vertical, species);
    splSpeciesBiotop->setObjectName(QStringLiteral("splSpeciesBiotop"));
    splSpeciesBiotop->addWidget(
        new TfyHeaderPanel(QStringLiteral("hpBiotop"), QStringLiteral("Biotope"), splSpeciesBiotop));
    splSpeciesBiotop->addWidget(
        new TfyHeaderPanel(QStringLiteral("hpSpecies"), QStringLiteral("Species"), splSpeciesBiotop));
    static_cast<QVBoxLayout *>(species->layout())->addWidget(splSpeciesBiotop, 1);

    QWidget *contact = navigationPage(QStringLiteral("FPPContact"));
    auto *contactBox = new TfyHeaderPanel(QStringLiteral("hpContact"), QString(), contact);
    contactBox->captionLabel()->hide();
    static_cast<QVBoxLayout *>(contact->layout())->addWidget(contactBox);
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
            if (checked && m_currentView == apStatistic)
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
            const TfyMonthRange range = ExpensesRange();
            fraExpenses->SetRange(range.from, range.to);
        }
        if (m_currentView == apExpenses)
            renewDetailCaption();
    });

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
    smallRow->addStretch(1);
    m_smallItems = smallRow;
    paneLayout->addLayout(smallRow);
    auto *items = new QButtonGroup(this);
    items->setObjectName(QStringLiteral("bgNavigationItems"));
    for (int item = 0; item < kNavItemCount; ++item) {
        QAction *viewAction =
            m_actions->Action(QString::fromLatin1(kViewActions[kItemView[std::size_t(item)]]));
        auto *button = new QToolButton(FNavigationPane);
        button->setObjectName(QString::fromLatin1(kItemNames[item]));
        button->setProperty("fyRole", QStringLiteral("navItem"));
        button->setText(viewAction->text());
        button->setIcon(viewAction->icon());
        button->setCheckable(true);
        button->setAutoRaise(true);
        items->addButton(button, item);
        m_navItems.push_back(button);
    }
    connect(items, &QButtonGroup::idClicked, this, &TfrmMain::chooseNavigationItem);
    FNavigationPane->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *more = new QAction(FNavigationPane);
    more->setObjectName(QStringLiteral("actMoreNavigationItems"));
    auto *fewer = new QAction(FNavigationPane);
    fewer->setObjectName(QStringLiteral("actFewerNavigationItems"));
    connect(more, &QAction::triggered, this, [this] {
        SetLargeNavigationItems(m_largeNavItems + 1);
    });
    connect(fewer, &QAction::triggered, this, [this] {
        SetLargeNavigationItems(m_largeNavItems - 1);
    });
    FNavigationPane->addAction(more);
    FNavigationPane->addAction(fewer);
    layoutNavigationItems();
    LFP->body()->addWidget(FNavigationPane);
}

void TfrmMain::layoutNavigationItems()
{
    for (int item = 0; item < kNavItemCount; ++item) {
        QToolButton *button = m_navItems[std::size_t(item)];
        m_largeItems->removeWidget(button);
        m_smallItems->removeWidget(button);
        const bool large = item < m_largeNavItems;
        button->setToolButtonStyle(large ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        button->setIconSize(large ? QSize(24, 24) : QSize(16, 16));
        button->setSizePolicy(large ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setToolTip(large ? QString() : button->text());
        if (large)
            m_largeItems->addWidget(button);
        else
            static_cast<QHBoxLayout *>(m_smallItems)->insertWidget(m_smallItems->count() - 1, button);
    }
}

void TfrmMain::SetLargeNavigationItems(int count)
{
    m_largeNavItems = std::clamp(count, 0, kNavItemCount);
    layoutNavigationItems();
}

void TfrmMain::chooseNavigationItem(int item)
{
    if (item < 0 || item >= kNavItemCount)
        return;
    LFP->setCaption(m_navItems[std::size_t(item)]->text());
    SwitchView(kItemView[std::size_t(item)]);
}

void TfrmMain::buildDetails()
{
    FNavPaneDetails = new TfyHeaderPanel(QStringLiteral("FNavPaneDetails"), QString(), this);
    FNavPaneDetails->body()->setContentsMargins(0, 0, 0, 0);
    PCDetails = new QStackedWidget(FNavPaneDetails);
    PCDetails->setObjectName(QStringLiteral("PCDetails"));
    for (const char *name : {"thStockDetails",
                             "thEventsDetails",
                             "thTaskDetail",
                             "thStatisticDetail",
                             "thSpeciesDetails",
                             "thContactDetail",
                             "thExpensesDetail"}) {
        auto *page = new QWidget(PCDetails);
        page->setObjectName(QString::fromLatin1(name));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        PCDetails->addWidget(page);
    }
    FNavPaneDetails->body()->addWidget(PCDetails, 1);
}

void TfrmMain::buildEditPanel()
{
    FEditToolPanel = new TfyHeaderPanel(QStringLiteral("FEditToolPanel"), QString(), this);
    FEditToolPanel->resize(200, FEditToolPanel->height());
    FEditToolPanel->body()->setContentsMargins(0, 0, 0, 0);
    PCEdit = new QStackedWidget(FEditToolPanel);
    PCEdit->setObjectName(QStringLiteral("PCEdit"));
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
        for (const auto &[label, action] : links)
            layout->addWidget(new TfyActionLink(
                QString::fromLatin1(label), m_actions->Action(QString::fromLatin1(action)), page));
        layout->addStretch(1);
        PCEdit->addWidget(page);
    }
    FEditToolPanel->body()->addWidget(PCEdit, 1);
}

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
        tree->installEventFilter(this);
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
        tree->installEventFilter(this);
    }
    vtSpeciesTree->SetBiotopTreeView(vtBiotop);
    connect(vtSpeciesTree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        treeSelectionChanged(vtSpeciesTree);
    });
    connect(vtSpeciesTree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        openContextMenu(vtSpeciesTree, pmSpecies, pos);
    });
    connect(vtBiotop, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        openContextMenu(vtBiotop, pmBiotope, pos);
    });
    connect(vtBiotop, &TfyBiotopTreeView::Checked, this, [this](TfyVtNode *node) {
        vtBiotop->BiotopeCheckChanged(node, *m_modules.dmSpecies, vtSpeciesTree);
    });
    m_speciesPage = std::make_unique<rSpeciesData>();
}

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
    const int tank = std::max(tankId, 0);
    if (fraTask)
        fraTask->SetTank(tank);
    if (tank != vtStock->TankId()) {
        vtStock->SetTank(tank);
        if (tank == 0)
            showStockPage({});
        if (m_currentView == apStock)
            showFirstNode(vtStock);
    }
    if (tank != vtEvent->TankId()) {
        vtEvent->SetTank(tank);
        if (tank == 0)
            showEventPage({});
        if (m_currentView == apEvent)
            showFirstNode(vtEvent);
    }
}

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

void TfrmMain::showSpeciesNode(TfyVtNode *node)
{
    if (!node || !node->Data() || !node->Loaded())
        return;
    showSpeciesPage(TfySpeciesTreeView::RecOf(node), vtSpeciesTree->NodeCaption(node));
}

void TfrmMain::showSpeciesPage(const rSpeciesData &rec, const QString &title)
{
    *m_speciesPage = rec;
    m_speciesPage->LayerCursor = nullptr;
    m_speciesTitle = title;
    if (m_currentView == apSpecies)
        renewDetailCaption();
}

void TfrmMain::ShowSpeciesNodeOrBlank(TfyVtNode *node)
{
    if (node)
        showSpeciesNode(node);
    else
        showSpeciesPage({}, QString());
}

const rSpeciesData &TfrmMain::SpeciesPageRecord() const
{
    return *m_speciesPage;
}

void TfrmMain::showStockNode(TfyVtNode *node)
{
    if (!node || !node->Data() || !node->Loaded())
        return;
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
    if (StockPageKind() == 3)
        m_stockTitle.clear();
    if (m_currentView == apStock)
        renewDetailCaption();
}

void TfrmMain::showEventPage(const rEventData &rec)
{
    *m_eventPage = rec;
    m_eventPage->LayerCursor = nullptr;
    if (rec.EventId == 0 && rec.EventTypeId == 0 && !rec.Created.isValid())
        m_eventTitle.clear();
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
    const std::vector<TfyVtNode *> selected = vtStock->SelectedNodes();
    return selected.empty() ? -1 : selected.front()->Level();
}

const rEventData *TfrmMain::SelectedEvent() const
{
    const std::vector<TfyVtNode *> selected = vtEvent->SelectedNodes();
    if (selected.empty() || !selected.front()->Data())
        return nullptr;
    return &TfyEventTreeView::RecOf(selected.front());
}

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
    if (!vtStock->Active())
        return;
    const bool selected = kind == skInserted ? vtStock->NodeInserted(data) : vtStock->NodeChanged(data);
    // A node the tree selected anew is shown through the selection; one that was selected already
    // shows its new record here.
    if (selected && m_currentView == apStock) {
        if (TfyVtNode *node = vtStock->FocusedNode())
            showStockNode(node);
    }
}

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
    if (!vtEvent->Active() || !vtEvent->GetFirst())
        showEventPage({});
}

void TfrmMain::openContextMenu(TFinnDBTreeView *tree, QMenu *menu, const QPoint &pos)
{
    // The menu acts on the node under the mouse: select it first, as a left click would.
    TfyVtNode *node = tree->NodeOf(tree->indexAt(pos));
    if (node && !tree->Selected(node))
        tree->SelectNode(node);
    m_actions->UpdateActions();
    menu->popup(tree->viewport()->mapToGlobal(pos));
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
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
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::createFrames()
{
    // The frames of the views that list records; each fills its page.
    QWidget *taskPage = PCDetails->findChild<QWidget *>(QStringLiteral("thTaskDetail"));
    fraTask = new TfraTask(*m_modules.dmTasks, taskPage);
    fraTask->setObjectName(QStringLiteral("fraTask"));
    taskPage->layout()->addWidget(fraTask);
    fraTask->SetPopupMenu(pmTask);
    if (auto *state = findChild<QButtonGroup *>(QStringLiteral("bgTaskState")))
        fraTask->SetStateFilter(state->checkedId());
    calendarMonthChanged();
    fraTask->SetTank(std::max(vtStock->TankId(), 0));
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
    connect(fraContact, &TfraContact::DeleteKeyPressed, this, [this] {
        m_actions->UpdateActions();
        if (QAction *remove = m_actions->Action(QStringLiteral("aDeleteContact")); remove->isEnabled())
            remove->trigger();
    });

    QWidget *expensesPage = PCDetails->findChild<QWidget *>(QStringLiteral("thExpensesDetail"));
    const TfyMonthRange range = ExpensesRange();
    fraExpenses = new TfraExpenses(*m_modules.dmMarket, range.from, range.to, expensesPage);
    fraExpenses->setObjectName(QStringLiteral("fraExpenses"));
    expensesPage->layout()->addWidget(fraExpenses);
    fraExpenses->SetKind(TAccountingState(m_expensesFilter->checkedId()));
    fraExpenses->SetContextMenu(pmExpensisEditor);

    m_search = std::make_unique<TFinnSearchEngine>(*m_modules.dmSpecies,
                                                   *m_modules.dmStock,
                                                   *m_modules.dmEvent,
                                                   *m_modules.dmTasks,
                                                   *m_modules.dmMarket);
}

void TfrmMain::quickSearch()
{
    const QString text = dxbbSearch->text();
    if (text.trimmed().isEmpty() || !m_search)
        return;
    TfySearchRequest request;
    request.Pattern = text;
    const auto down = [this](const char *name) {
        const auto *toggle = findChild<QAction *>(QString::fromLatin1(name));
        return toggle && toggle->isChecked();
    };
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
        const TfyWaitCursor wait;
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
    TfySearchResult chosen = results.front();
    if (results.size() > 1 && !ShowSearchResults(results, request.Pattern, this, chosen))
        return;
    GoToSearchResult(chosen);
}

void TfrmMain::GoToSearchResult(const TfySearchResult &result)
{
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

void TfrmMain::calendarMonthChanged()
{
    const QDate first(FCalendarPanel->yearShown(), FCalendarPanel->monthShown(), 1);
    if (fraTask)
        fraTask->SetPeriod(first, first.addMonths(1).addDays(-1));
    if (m_currentView == apTask)
        renewDetailCaption();
}

bool TfrmMain::Startup()
{
    TfyConfig &config = Config();
    config.SetRoot(kSettingsRoot);
    config.LoadSettings(kSection);

    TdmTanks::RegisterTankIdVariable();
    TdmFinnDB &db = *m_modules.dmFinnDB;
    db.RegisterLanguageValue([](int language) {
        Config().WriteSetting(QStringLiteral("GUILANG_ID"), language);
    });
    db.SetLanguage(1);
    if (ApplicationTerminated())
        return false;
    TranslateComponent(db.GetLanguage(), this);
    m_actions->Translate(db.GetLanguage());

    if (!OpenDatabase() || !CheckDatabaseVersion())
        return false;

    m_properties =
        std::make_unique<TFinnDBProperties>(config, db, m_modules.dmStatistic->PowerCostReceiver());
    attachTrees();
    SetUserEventProvider([this] {
        std::vector<TfyBoxItem> items;
        for (const TEventTypeRec &type : m_modules.dmEvent->GetUserEventTypes())
            items.push_back({type.Title, type.TypeId});
        return items;
    });
    SetTankProvider([this] {
        std::vector<TfyBoxItem> items;
        for (const TdmTanks::TItem &tank : m_modules.dmTanks->GetTankList(false))
            items.push_back({tank.text, tank.id});
        return items;
    });
    SetKingdomProvider(
        [this] {
            std::vector<TfyBoxItem> items;
            for (const auto &[title, id] : m_modules.dmSpecies->GetKingdoms())
                items.push_back({title, id});
            return items;
        },
        [this](int kingdomId) {
            m_modules.dmSpecies->SetCurrentKingdomId(kingdomId);
        });
    SetupHelp();
    RestorePlacement();
    createFrames();
    SwitchView(apStock);
    RebuildUserEventMenu();
    m_started = true;
    PostAppMsg(FYM_APPSTARTED, 0, 0);
    return true;
}

bool TfrmMain::OpenDatabase()
{
    TdmFinnDB &db = *m_modules.dmFinnDB;
    TfyConnectionParams params = db.dbFinn.params();
    const QString chosen = m_databaseOverride.isEmpty()
                               ? Config().ReadSetting(QStringLiteral("KeyDatabaseFile"), QString())
                               : m_databaseOverride;
    if (!chosen.trimmed().isEmpty())
        params.database = chosen.trimmed();
    params.password = ReadDatabasePassword(Config());
    db.dbFinn.setParams(params);
    try {
        db.Connect();
        db.SetSessionVariable(QStringLiteral("InsertMasterData"), QStringLiteral("0"));
    } catch (const TfyError &e) {
        ShowProgramMessage(e.text(), mtError, {mbOK}, NotInList, 0);
        TerminateApplication();
        return false;
    }
    return true;
}

bool TfrmMain::CheckDatabaseVersion()
{
    const TfyDatabaseVersion version = m_modules.dmUpdate->GetDatabaseVersion();
    switch (CompareDatabaseVersion(version.versionText(), kProgramDatabaseVersion)) {
    case TfyVersionOrder::Same:
        lblStatusVersion->setText(FormatProgramText(210, version.statusText()));
        return true;
    case TfyVersionOrder::Newer:
        ShowProgramMessage(GetProgramText(216), mtError, {mbOK}, NotInList, 0);
        break;
    case TfyVersionOrder::Older:
        // Whatever the update gives, this run ends: after a successful one the keeper starts again.
        RunDatabaseUpdate(*m_modules.dmUpdate, version.versionText(), kProgramDatabaseVersion, this);
        break;
    }
    TerminateApplication();
    return false;
}

void TfrmMain::SetupHelp()
{
    m_help = {};
    if (m_modules.dmFinnDB->GetLanguage() <= 0) {
        SetMessageHelpHandler({});
        return;
    }
    const QString index = ProgramFolder() + QStringLiteral("help/index.html");
    if (!QFileInfo::exists(index)) {
        ShowProgramMessage(FormatProgramText(166, index), mtInformation, {mbOK}, NotInList, 0);
        return;
    }
    // Topics are pages of their own where one exists, the contents otherwise.
    m_help = [](int context) {
        QString page = ProgramFolder() + QStringLiteral("help/topic-%1.html").arg(context);
        if (context <= 0 || !QFileInfo::exists(page))
            page = ProgramFolder() + QStringLiteral("help/index.html");
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
    };
    SetMessageHelpHandler(m_help);
}

void TfrmMain::ShowHelp(int context)
{
    if (m_help)
        m_help(context);
}

QString TfrmMain::StatusText() const
{
    return lblStatusVersion->text();
}

void TfrmMain::SwitchView(int view)
{
    if (view == m_currentView || view < apSpecies || view > apExpenses)
        return;
    m_currentView = view;
    const TfyViewDef &def = viewDefs()[std::size_t(view)];
    FNavigationPane->setProperty("helpContext", def.helpContext);
    QToolButton *item = m_navItems[std::size_t(def.navItem)];
    item->setChecked(true);
    LFP->setCaption(item->text());
    FNavNotebook->setCurrentWidget(FNavNotebook->findChild<QWidget *>(QString::fromLatin1(def.navPage)));
    PCDetails->setCurrentWidget(PCDetails->findChild<QWidget *>(QString::fromLatin1(def.detailPage)));
    PCEdit->setCurrentWidget(PCEdit->findChild<QWidget *>(QString::fromLatin1(def.editPage)));
    findChild<QToolBar *>(QStringLiteral("BarAquarium"))->parentWidget()->setVisible(def.aquarium);
    findChild<QToolBar *>(QStringLiteral("BarKingdom"))->parentWidget()->setVisible(def.kingdom);
    if (view == apStock) {
        showFirstNode(vtStock);
    } else if (view == apEvent) {
        showFirstNode(vtEvent);
    } else if (view == apSpecies) {
        TfyVtNode *focused = vtSpeciesTree->Active() ? vtSpeciesTree->FocusedNode() : nullptr;
        if (focused)
            showSpeciesNode(focused);
        else
            showSpeciesPage({}, QString());
    }
    renewDetailCaption();
    rebuildNewMenu();
}

void TfrmMain::rebuildNewMenu()
{
    m_newMenu->clear();
    dxNewItem->setEnabled(false);
    if (m_currentView < apSpecies || m_currentView > apExpenses)
        return;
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
    dxNewItem->setEnabled(!m_newMenu->isEmpty());
}

void TfrmMain::RebuildUserEventMenu()
{
    dxsiUserEvent->clear();
    const std::vector<TfyBoxItem> types =
        m_userEventProvider ? m_userEventProvider() : std::vector<TfyBoxItem>{};
    dxsiUserEvent->menuAction()->setVisible(!types.empty());
    for (const TfyBoxItem &type : types) {
        QAction *button = dxsiUserEvent->addAction(type.title);
        button->setData(type.id);
        connect(button, &QAction::triggered, this, [this, button] {
            m_actions->NewEventOfType(button->data().toInt(), 1000, button->text());
        });
    }
}

QString TfrmMain::ExpensesCaption() const
{
    const QAbstractButton *filter = m_expensesFilter->checkedButton();
    const QAbstractButton *range = m_expensesTime->checkedButton();
    return (filter ? filter->text() : QString()) + QStringLiteral(" , ")
           + (range ? range->text() : QString());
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
        setDetailCaption(TfraTask::PeriodCaption(
            *m_modules.dmTasks, QDate(FCalendarPanel->yearShown(), FCalendarPanel->monthShown(), 1)));
        break;
    case apExpenses:
        setDetailCaption(ExpensesCaption());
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

void TfrmMain::ApplyColorScheme(const QString &name)
{
    const TfyColorScheme *scheme = &kSchemes[0];
    for (const TfyColorScheme &s : kSchemes)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            scheme = &s;
    m_colorScheme = QString::fromLatin1(scheme->name);
    setStyleSheet(styleSheetFor(*scheme));
}

bool TfrmMain::DataReady() const
{
    return dxComboKingdom->count() > 0;
}

void TfrmMain::SetKingdomProvider(TfyBoxProvider provider, std::function<void(int)> kingdomChosen)
{
    m_kingdomProvider = std::move(provider);
    m_kingdomChosen = std::move(kingdomChosen);
}

void TfrmMain::RefreshKingdomBox()
{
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
    m_kingdomId = index >= 0 ? dxComboKingdom->itemData(index).toInt() : -1;
    if (m_kingdomChosen)
        m_kingdomChosen(m_kingdomId);
    if (m_kingdomId > 0 && vtSpeciesTree->DB()) {
        vtSpeciesTree->SetKingdom(m_kingdomId);
        if (m_currentView == apSpecies)
            showSpeciesPage({}, QString()); // until a node of the new kingdom is chosen
    }
}

void TfrmMain::RefreshTankBox(bool refill)
{
    {
        const QSignalBlocker block(dxComboTank);
        if (refill) {
            dxComboTank->clear();
            if (m_tankProvider)
                for (const TfyBoxItem &item : m_tankProvider())
                    dxComboTank->addItem(item.title, item.id);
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
    const int tank = index >= 0 ? dxComboTank->itemData(index).toInt() : -1;
    if (GlobalVarNames().NameExists(TANK_ID))
        GlobalVarNames().SetValueByName(TANK_ID, tank);
    // The trees follow the box even when the current tank did not change (first fill).
    handToTrees(tank);
}

bool TfrmMain::EditPanelVisible() const
{
    return !FEditToolPanel->isHidden();
}

void TfrmMain::SetEditPanelVisible(bool visible)
{
    // Hiding the panel hides the right splitter's handle with it.
    FEditToolPanel->setVisible(visible);
    if (visible)
        applySplitterSizes();
}

void TfrmMain::SetNavigationPaneWidth(int width)
{
    m_navWidth = std::max(width, 60);
    applySplitterSizes();
}

void TfrmMain::SetEditPanelWidth(int width)
{
    m_editWidth = std::max(width, 60);
    applySplitterSizes();
}

void TfrmMain::applySplitterSizes()
{
    const int outer = std::max(NxSplitter1->width(), m_navWidth + m_editWidth + 200);
    NxSplitter1->setSizes({m_navWidth, outer - m_navWidth});
    const int inner = std::max(RPSpliter->width(), m_editWidth + 200);
    if (EditPanelVisible())
        RPSpliter->setSizes({inner - m_editWidth, m_editWidth});
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    applySplitterSizes();
}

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

TfyMonthRange TfrmMain::ExpensesRange() const
{
    return GetMonthRange(ExpensesTimeRange());
}

void TfrmMain::applyWindowTexts()
{
    const QString caption = FormatProgramText(266, ProgramVersionText());
    if (!caption.isEmpty())
        setWindowTitle(caption);
    const std::pair<QAction *, int> ribbonMenu[] = {
        {m_qatBelow, 267}, {m_qatAbove, 268}, {m_minimizeRibbon, 269}, {m_customizeQat, 270}};
    for (const auto &[action, number] : ribbonMenu)
        action->setText(GetProgramText(number));
    const std::pair<const char *, int> paneMenu[] = {{"actMoreNavigationItems", 481},
                                                     {"actFewerNavigationItems", 482}};
    for (const auto &[name, number] : paneMenu)
        if (auto *a = FNavigationPane->findChild<QAction *>(QString::fromLatin1(name)))
            a->setText(GetProgramText(number));
    if (m_screenTips)
        m_screenTips->SetFooter(GetProgramText(265));
}

void TfrmMain::AppMsg(TfyAppMsg message, int, int lParm)
{
    switch (message) {
    case FYM_GUI_LANGUAGE_CHANGED:
        if (m_modules.dmFinnDB)
            TranslateComponent(m_modules.dmFinnDB->GetLanguage(), this);
        RefreshKingdomBox();
        RefreshTankBox(!m_tankBoxFilled);
        for (QToolButton *item : m_navItems)
            if (item->isChecked())
                LFP->setCaption(item->text());
        layoutNavigationItems();
        for (TFinnDBTreeView *tree : {static_cast<TFinnDBTreeView *>(vtBiotop),
                                      static_cast<TFinnDBTreeView *>(vtStock),
                                      static_cast<TFinnDBTreeView *>(vtEvent)})
            if (tree->Active())
                tree->RefreshTree(false);
        if (vtSpeciesTree->Active())
            vtSpeciesTree->RefreshTree(true);
        renewDetailCaption();
        applyWindowTexts();
        break;
    case FYM_TANK_SWITCHED:
        if (lParm > 0 || (lParm == -1 && dxComboTank->count() == 0)) {
            handToTrees(lParm);
            const int index = dxComboTank->findData(lParm);
            if (index >= 0 && index != dxComboTank->currentIndex()) {
                const QSignalBlocker block(dxComboTank);
                dxComboTank->setCurrentIndex(index);
            }
            if (m_currentView == apEvent)
                showFirstNode(vtEvent);
        }
        break;
    case FYM_TANK_CHANGED:
        RefreshTankBox(true);
        if (dxComboTank->currentIndex() < 0) {
            handToTrees(-1);
        } else if (vtStock->Active()) {
            // The tank node shows the tank's title: read it again.
            if (TfyVtNode *tankNode = vtStock->GetFirst()) {
                vtStock->RefreshNode(tankNode);
                if (vtStock->Selected(tankNode) && m_currentView == apStock)
                    showStockNode(tankNode);
            }
        }
        break;
    case FYM_USER_EVENTS_CHANGED:
        if (vtEvent->Active())
            vtEvent->RefreshTree(true);
        RebuildUserEventMenu();
        break;
    default:
        break;
    }
}

void TfrmMain::RestorePlacement()
{
    // Nothing stored: the whole work area of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    RestoreWindowPlacement(*this, kPrefix, true);
    restoreLayout();
}

void TfrmMain::SavePlacement()
{
    saveLayout();
    SaveWindowPlacement(*this, kPrefix, true);
}

void TfrmMain::restoreLayout()
{
    TfyConfig &config = Config();
    m_navWidth = std::max(config.ReadSetting(kPrefix + QStringLiteral("FJvNavigationPane"), 240), 60);
    m_editWidth = std::max(config.ReadSetting(kPrefix + QStringLiteral("C_REG_EditPanneWidth"), 160), 60);
    SetEditPanelVisible(config.ReadSetting(kPrefix + QStringLiteral("C_REG_EditPanneVisible"), true));
    ApplyColorScheme(
        config.ReadSetting(kPrefix + QStringLiteral("C_REG_ColorScheme"), QStringLiteral("Blue")));
    SetLargeNavigationItems(config.ReadSetting(kPrefix + QStringLiteral("FNavigationPane"), kNavItemCount));
    applySplitterSizes();
    // A value that is no choice of the group leaves the form's choice.
    const std::pair<QButtonGroup *, QString> ranges[] = {
        {m_statisticTime, QStringLiteral("StatisticTimeRange")},
        {m_expensesTime, QStringLiteral("ExpensesTimeRange")}};
    for (const auto &[group, name] : ranges)
        if (QAbstractButton *button = group->button(config.ReadSetting(kPrefix + name, 3)))
            button->setChecked(true);

    const std::unique_ptr<QSettings> bars = config.OpenStore(kSection + QStringLiteral("\\ToolBars"));
    restoreState(bars->value(QStringLiteral("State")).toByteArray());
    setQuickAccessBelow(bars->value(QStringLiteral("QuickAccessBelow"), false).toBool());
    setRibbonMinimized(bars->value(QStringLiteral("Minimized"), false).toBool());
    MainRibbon->setCurrentIndex(
        std::clamp(bars->value(QStringLiteral("ActiveTab"), 0).toInt(), 0, MainRibbon->count() - 1));
}

void TfrmMain::saveLayout()
{
    TfyConfig &config = Config();
    config.WriteSetting(kPrefix + QStringLiteral("FJvNavigationPane"), m_navWidth);
    config.WriteSetting(kPrefix + QStringLiteral("C_REG_EditPanneWidth"), m_editWidth);
    config.WriteSetting(kPrefix + QStringLiteral("C_REG_EditPanneVisible"), EditPanelVisible());
    config.WriteSetting(kPrefix + QStringLiteral("C_REG_ColorScheme"), m_colorScheme);
    config.WriteSetting(kPrefix + QStringLiteral("FNavigationPane"), m_largeNavItems);
    config.WriteSetting(kPrefix + QStringLiteral("StatisticTimeRange"), StatisticTimeRange());
    config.WriteSetting(kPrefix + QStringLiteral("ExpensesTimeRange"), ExpensesTimeRange());

    const std::unique_ptr<QSettings> bars = config.OpenStore(kSection + QStringLiteral("\\ToolBars"));
    bars->setValue(QStringLiteral("State"), saveState());
    bars->setValue(QStringLiteral("QuickAccessBelow"), m_quickAccessBelow);
    bars->setValue(QStringLiteral("Minimized"), m_minimizeRibbon->isChecked());
    bars->setValue(QStringLiteral("ActiveTab"), MainRibbon->currentIndex());
}

bool TfrmMain::event(QEvent *event)
{
    // The status bar shows the database version; hints appear as tool tips instead.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (m_started)
        SavePlacement();
    QMainWindow::closeEvent(event);
}
