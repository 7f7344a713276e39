#include "frm_Main.h"

#include "app/dm_Actions.h"
#include "app/frm_About.h"
#include "app/frm_MainViews.h"
#include "app/fy_AppPaths.h"
#include "app/fy_DataModules.h"
#include "app/fy_MainWidgets.h"
#include "content/dm_Content.h"
#include "core/fy_HeapTrim.h"
#include "core/fy_ProgramMessage.h"
#include "db/dm_FinnDB.h"
#include "db/fy_Connection.h"
#include "db/fy_GlobalVars.h"
#include "events/dm_Event.h"
#include "events/fy_EventTreeView.h"
#include "exchange/frm_DemoData.h"
#include "pages/dm_Pages.h"
#include "search/FinnSearchEngine.h"
#include "settings/FinnProperties.h"
#include "settings/fy_Config.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/fy_StockTreeView.h"
#include "tanks/dm_Tanks.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "trees/FinnDBTreeView.h"
#include "ui/frm_Help.h"
#include "ui/frm_Message.h"
#include "ui/fy_Application.h"
#include "ui/fy_FormBase.h"
#include "ui/fy_HelpKey.h"
#include "ui/fy_HelpTopics.h"
#include "update/dm_Update.h"
#include "update/frm_Update.h"
#include "update/fy_DatabaseUpdater.h"
#include "water/fra_StatisticEdit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

using namespace mainwindow;

namespace mainwindow {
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
} // namespace mainwindow

namespace {
const QString kSettingsRoot = QStringLiteral("Software\\Veltrano\\Finnory\\");
const QString kProgramDatabaseVersion = QStringLiteral("2.0");
const QString kPrefix = QStringLiteral("frmMain\\");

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
    // Carries the database's title: shown as it is, never as markup.
    lblStatusVersion->setTextFormat(Qt::PlainText);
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
    // F1 reaches help from every window, the modal dialogs included.
    m_helpKey = new TfyHelpKey(m_actions->aMainHelp->property("helpContext").toInt(), this);
    m_helpKey->setObjectName(QStringLiteral("scHelp"));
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
    return HelpContextOf(control, m_actions->aMainHelp->property("helpContext").toInt());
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
    // The help window would keep the program running after its main window is gone.
    if (TfrmHelp *help = TfrmHelp::Instance())
        help->close();
    if (m_started)
        TdmTanks::StoreCurrentTank(Config());
    Config().SaveSettings(kSection);
    SetMessageHelpHandler({});
}

QString TfrmMain::ProgramDatabaseVersion()
{
    return kProgramDatabaseVersion;
}

bool TfrmMain::Startup()
{
    TfyConfig &config = Config();
    config.SetRoot(kSettingsRoot);
    config.LoadSettings(kSection);
    // Which database opens must never change because a run could not read its path.
    config.KeepStoredValue(QStringLiteral("KeyDatabaseFile"));

    TdmTanks::RegisterTankIdVariable();
    TdmFinnDB &db = *m_modules.dmFinnDB;
    db.RegisterLanguageValue(
        [](int language) {
            Config().WriteSetting(QStringLiteral("GUILANG_ID"), language);
        },
        &TfyApplication::ApplyLanguageLocale);
    int language = StartLanguage(config);
    // A first start without the system's language in the pack quietly stays German.
    if (!config.Contains(QStringLiteral("GUILANG_ID")) && !db.LanguageAvailable(language))
        language = kLanguageGerman;
    db.SetLanguage(language);
    if (ApplicationTerminated())
        return false;
    showLanguage(db.GetLanguage());
    m_treesLanguage = db.GetLanguage();
    TranslateComponent(db.GetLanguage(), this);
    m_actions->Translate(db.GetLanguage());

    if (!ReportSettingsProblem() || !OpenDatabase() || !CheckDatabaseVersion())
        return false;
    LoadDemoDataWithProgress(*m_modules.dmDataPump, this);
    m_modules.dmTanks->RestoreCurrentTank(config);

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
    RequestHeapTrim(); // reading the language pack and building the window left much behind
    return true;
}

int TfrmMain::StartLanguage(TfyConfig &config)
{
    // Read without a default: asking must not store the first start's guess as a choice.
    const QString key = QStringLiteral("GUILANG_ID");
    if (config.Contains(key)) {
        const int stored = config.ReadSetting(key, 0);
        if (IsLanguage(stored))
            return stored;
    }
    return DefaultLanguage();
}

bool TfrmMain::ReportSettingsProblem()
{
    const TfyConfig::LoadProblem &problem = Config().Problem();
    switch (problem.kind) {
    case TfyConfig::LoadProblem::None:
        return true;
    case TfyConfig::LoadProblem::Repaired:
        ShowProgramMessage(
            FormatProgramText(851, problem.file, problem.copy), mtWarning, {mbOK}, NotInList, 0);
        return !ApplicationTerminated();
    case TfyConfig::LoadProblem::Unreadable:
        break;
    }
    // Without its stored path the program would open another database than the keeper's.
    const QString text = problem.copy.isEmpty() ? FormatProgramText(853, problem.file, problem.reason)
                                                : FormatProgramText(852, problem.file, problem.copy);
    ShowProgramMessage(text, mtError, {mbOK}, NotInList, 0);
    TerminateApplication();
    return false;
}

bool TfrmMain::OpenDatabase()
{
    TdmFinnDB &db = *m_modules.dmFinnDB;
    TfyConnectionParams params = db.dbFinn.params();
    // Asking must not add an empty path to the list.
    const QString stored = Config().Contains(QStringLiteral("KeyDatabaseFile"))
                               ? Config().ReadSetting(QStringLiteral("KeyDatabaseFile"), QString())
                               : QString();
    const QString chosen = m_databaseOverride.isEmpty() ? stored : m_databaseOverride;
    if (!chosen.trimmed().isEmpty())
        params.database = chosen.trimmed();
    params.password = ReadDatabasePassword(Config());
    db.dbFinn.setParams(params);
    // A half-updated database must not be opened, not even to read its version.
    if (!RecoverInterruptedUpdate(params)) {
        TerminateApplication();
        return false;
    }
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
        m_databaseVersion = version.statusText();
        lblStatusVersion->setText(FormatProgramText(210, m_databaseVersion));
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
    const QString folder = AppPaths().resourceFolder + QStringLiteral("help/");
    if (!QFileInfo(folder).isDir())
        ShowProgramMessage(
            FormatProgramText(748, QDir::toNativeSeparators(folder)), mtInformation, {mbOK}, NotInList, 0);
    else if (const QString index =
                 TfyHelpBook::LanguageFolder(folder, kLanguageGerman) + QLatin1String(kHelpIndexPage);
             !QFileInfo::exists(index))
        ShowProgramMessage(
            FormatProgramText(166, QDir::toNativeSeparators(index)), mtInformation, {mbOK}, NotInList, 0);
    // Help asked for later says again what is missing, rather than doing nothing.
    m_help = [folder](int context) {
        TfrmHelp::ShowTopic(folder, context);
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

void TfrmMain::ApplyColorScheme(const QString &name)
{
    const TfyColorScheme *scheme = &kSchemes[0];
    for (const TfyColorScheme &s : kSchemes)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            scheme = &s;
    // A style sheet set again polishes every widget of the window again: the start applies the
    // default before the layout names the stored scheme, which is mostly the same.
    if (m_colorScheme == QLatin1String(scheme->name) && !styleSheet().isEmpty())
        return;
    m_colorScheme = QString::fromLatin1(scheme->name);
    setStyleSheet(styleSheetFor(*scheme));
}

bool TfrmMain::DataReady() const
{
    return dxComboKingdom->count() > 0;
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
    if (!m_databaseVersion.isEmpty())
        lblStatusVersion->setText(FormatProgramText(210, m_databaseVersion));
    // Each language keeps its own name in every language.
    for (QAction *entry : m_languageActions->actions())
        entry->setText(GetProgramText(entry->data().toInt() == kLanguageGerman ? 1110 : 1111));
}

void TfrmMain::AppMsg(TfyAppMsg message, int, int lParm)
{
    switch (message) {
    case FYM_GUI_LANGUAGE_CHANGED:
        if (m_modules.dmFinnDB) {
            TranslateComponent(m_modules.dmFinnDB->GetLanguage(), this);
            showLanguage(m_modules.dmFinnDB->GetLanguage());
        }
        FCalendarPanel->setLocale(QLocale());
        RefreshKingdomBox();
        RefreshTankBox(!m_tankBoxFilled);
        for (QToolButton *item : m_navItems)
            if (item->isChecked())
                LFP->setCaption(item->text());
        layoutNavigationItems();
        // Read again only when the language differs from the one they were read in (not for the
        // message of the start); all of them, keeping what is open and chosen, so the pages stay.
        if (lParm != m_treesLanguage) {
            m_treesLanguage = lParm;
            for (TFinnDBTreeView *tree : {static_cast<TFinnDBTreeView *>(vtBiotop),
                                          static_cast<TFinnDBTreeView *>(vtStock),
                                          static_cast<TFinnDBTreeView *>(vtEvent),
                                          static_cast<TFinnDBTreeView *>(vtSpeciesTree)})
                if (tree->Active())
                    tree->RefreshTree(true);
        }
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
    if (fraStatisticEdit)
        fraStatisticEdit->SaveChoices();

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
