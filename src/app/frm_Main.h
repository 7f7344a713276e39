#pragma once

#include "core/fy_AppMsg.h"
#include "core/fy_MonthRange.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class TfyConfig;
class QActionGroup;
class QButtonGroup;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class TfyHelpKey;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TdmActions;
class TfyApplicationEvents;
class TfyDataModules;
class TfyBiotopTreeView;
class TfyEventTreeView;
class TFinnSearchEngine;
class TfraContact;
class TfraExpenses;
class TfraTask;
class TfraStatistic;
class TfraStatisticEdit;
class TFinnDHTMLEdit;
class TdmContent;
class TdmPages;
class TfyStockEditor;
class TfyEventEditor;
class TfySpeciesEditor;
class TfyHeaderPanel;
class TfyScreenTips;
class TfySpeciesTreeView;
class TfyStockTreeView;
class TfyVtNode;
class TFinnDBProperties;
class TFinnDBTreeView;
struct rEventData;
struct rSpeciesData;
struct TfySearchRequest;
struct TfySearchResult;
struct rStockData;

/// The views of the main window, in the codes every part of the program uses.
enum TActivePage
{
    apSpecies = 0,
    apStock,
    apEvent,
    apTask,
    apContact,
    apStatistic,
    apExpenses,
    apNone
};

/// How ShowStockRecord and ShowEventRecord treat the tree: show the record only, read its node
/// again, or read the layer of a record inserted or removed.
enum TfyShowKind
{
    skShowOnly = 2,
    skChanged = 3,
    skInserted = 7
};

/// One item of the tank box, the kingdom box or the user event menu: a title and its id.
struct TfyBoxItem
{
    QString title;
    int id = 0;
};
using TfyBoxProvider = std::function<std::vector<TfyBoxItem>()>;

/// The application's main window. Loading it brings the program up: settings, language and
/// texts, the database with its version check, the settings object; closing it stores the
/// layout, and destroying it writes the settings, the only moment they reach the store.
///
/// Seven views share the window: a ribbon on top, the navigation pane on the left with the
/// view's tree or filters, the detail area in the middle, the edit panel with the view's command
/// links on the right. The subsystems that fill trees, pages and boxes hand in their content
/// through the providers and the pages the window exposes.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    /// databaseOverride: a database named on the command line, which wins over the setting.
    TfrmMain(TfyDataModules &modules, const QString &databaseOverride = {}, QWidget *parent = nullptr);
    ~TfrmMain() override;

    /// The start-up steps; false when the application is to end (missing pack, a database that
    /// cannot be opened, a database of another version).
    bool Startup();
    /// The stored choice of language, else German when the system speaks German, else English.
    static int StartLanguage(TfyConfig &config);
    /// The database version this program works with ("2.0").
    static QString ProgramDatabaseVersion();

    virtual void AppMsg(TfyAppMsg message, int wParm, int lParm);
    virtual void RestorePlacement();
    virtual void SavePlacement();

    QString StatusText() const;

    /// The view shown (TActivePage); apNone before the first switch.
    int CurrentView() const { return m_currentView; }
    /// Shows the view's pages, groups and "New" menu; switching to the current view does nothing.
    void SwitchView(int view);
    /// "Blue", "Silver" or "Black", ignoring case; any other name is Blue.
    void ApplyColorScheme(const QString &name);
    QString ColorSchemeName() const { return m_colorScheme; }

    /// Refills the tank box when asked, then selects the current tank (or the first, or none);
    /// the selection becomes the current tank.
    void RefreshTankBox(bool refill);
    /// Refills the kingdom box, keeping the chosen kingdom where it is still there.
    void RefreshKingdomBox();
    void RebuildUserEventMenu();
    /// Searches the view with the window's filter state: nothing found is said, one result is
    /// shown at once, several are offered in the result window.
    void RunSearch(int view, const TfySearchRequest &request);
    /// Selects the record of a result in its tree or list; one that is gone is passed over.
    void GoToSearchResult(const TfySearchResult &result);
    /// Tells the stock tree about a record a stock change wrote (TfyShowKind) and shows it.
    void ShowStockRecord(const rStockData &rec, int kind);
    /// The same for the event tree; an empty tree leaves the event page blank.
    void ShowEventRecord(const rEventData &rec, int kind);
    /// The record the stock page shows; StockId 0 and KingdomId 0 with TankId 0 for nothing.
    const rStockData &StockPageRecord() const;
    const rEventData &EventPageRecord() const;
    /// What the stock page shows: 0 the tank, 1 a kingdom, 2 an entry, 3 nothing.
    int StockPageKind() const;
    /// Level of the stock tree's first selected node (0 tank, 1 kingdom, 2 entry), -1 for none.
    int SelectedStockLevel() const;
    /// The record of the event tree's first selected node, null for none.
    const rEventData *SelectedEvent() const;
    /// Shows a node of the species tree in the species page, or the blank page for none.
    void ShowSpeciesNodeOrBlank(TfyVtNode *node);
    /// The species entry the species page shows; all ids 0 for none.
    const rSpeciesData &SpeciesPageRecord() const;
    /// The info page of the view shown; null in views without one.
    TFinnDHTMLEdit *CurrentInfoPage() const;
    /// The info page of the current view shows a record (and so can be printed).
    bool InfoPageShowsRecord() const;
    void SetTankProvider(TfyBoxProvider provider) { m_tankProvider = std::move(provider); }
    /// kingdomChosen receives the id of the chosen kingdom, -1 for none.
    void SetKingdomProvider(TfyBoxProvider provider, std::function<void(int)> kingdomChosen = {});
    void SetUserEventProvider(TfyBoxProvider provider) { m_userEventProvider = std::move(provider); }
    int CurrentKingdomId() const { return m_kingdomId; }
    /// The database is open and its texts loaded: the kingdom box has items.
    bool DataReady() const;

    bool EditPanelVisible() const;
    void SetEditPanelVisible(bool visible);
    int NavigationPaneWidth() const { return m_navWidth; }
    void SetNavigationPaneWidth(int width);
    int EditPanelWidth() const { return m_editWidth; }
    void SetEditPanelWidth(int width);
    /// How many navigation items show as large buttons; the others sit as icons below them.
    int LargeNavigationItems() const { return m_largeNavItems; }
    void SetLargeNavigationItems(int count);

    /// Months of the checked range buttons: 0, 3, 6, 12, or -1 for no range.
    int StatisticTimeRange() const;
    int ExpensesTimeRange() const;
    TfyMonthRange StatisticRange() const;
    TfyMonthRange ExpensesRange() const;
    QString ExpensesCaption() const;
    QString DetailCaption() const;

    /// Opens help for a context; nothing when help is not set up.
    void ShowHelp(int context);
    /// The topic F1 opens for a control: its own or its panel's where that is more specific than
    /// the main help, the main help otherwise.
    int HelpContextFor(const QWidget *control) const;
    TdmActions &Actions() const { return *m_actions; }
    TfyDataModules &Modules() const { return m_modules; }
    /// The program's options once the database is open; null before.
    TFinnDBProperties *Properties() const { return m_properties.get(); }
    /// Articles and pictures; null until the info pages exist.
    TdmContent *Content() const { return m_content.get(); }

    QTabWidget *MainRibbon = nullptr;
    QToolBar *BarQuickAcc = nullptr;
    QMenu *MaindxBarApplicationMenu = nullptr;
    QToolButton *dxNewItem = nullptr;
    QMenu *dxsiUserEvent = nullptr;
    QComboBox *dxComboTank = nullptr;
    QComboBox *dxComboKingdom = nullptr;
    QLineEdit *dxbbSearch = nullptr;
    TfyHeaderPanel *LFP = nullptr;
    QWidget *FNavigationPane = nullptr;
    QStackedWidget *FNavNotebook = nullptr;
    QSplitter *NxSplitter1 = nullptr;
    QSplitter *RPSpliter = nullptr;
    TfyHeaderPanel *FNavPaneDetails = nullptr;
    QStackedWidget *PCDetails = nullptr;
    TfyHeaderPanel *FEditToolPanel = nullptr;
    QStackedWidget *PCEdit = nullptr;
    QCalendarWidget *FCalendarPanel = nullptr;
    TfyStockTreeView *vtStock = nullptr;
    TfyEventTreeView *vtEvent = nullptr;
    QMenu *pmStock = nullptr;
    QMenu *pmEvent = nullptr;
    TfySpeciesTreeView *vtSpeciesTree = nullptr;
    TfyBiotopTreeView *vtBiotop = nullptr;
    QMenu *pmSpecies = nullptr;
    QMenu *pmBiotope = nullptr;
    QMenu *pmTask = nullptr;
    QMenu *pmContact = nullptr;
    QMenu *pmExpensisEditor = nullptr;
    TfraContact *fraContact = nullptr;
    TfraExpenses *fraExpenses = nullptr;
    /// The task list of the current tank; made once the window is loaded.
    TfraTask *fraTask = nullptr;
    /// The statistics view and its choices in the edit panel; made once the window is loaded.
    TfraStatisticEdit *fraStatisticEdit = nullptr;
    TfraStatistic *fraStatistic = nullptr;
    // The info pages of the stock, diary and lexicon views; null until the frames are made.
    TfyStockEditor *FStockEditor = nullptr;
    TfyEventEditor *FEventEditor = nullptr;
    TfySpeciesEditor *FSpeciesEditor = nullptr;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool ReportSettingsProblem();
    bool OpenDatabase();
    bool CheckDatabaseVersion();
    void SetupHelp();

    void buildRibbon();
    void buildLanguageMenu(QMenu *menu);
    void showLanguage(int language);
    void buildNavigation();
    void buildDetails();
    void buildEditPanel();
    void buildPopupMenus();
    void buildTrees();
    void createFrames();
    void createInfoPages();
    void createStatisticFrames();
    void handStatisticChoices();
    void calendarMonthChanged();
    void quickSearch();
    void attachTrees();
    void handToTrees(int tankId);
    void treeSelectionChanged(TFinnDBTreeView *tree);
    void showStockNode(TfyVtNode *node);
    void showEventNode(TfyVtNode *node);
    void showStockPage(const rStockData &rec);
    void showEventPage(const rEventData &rec);
    void showSpeciesNode(TfyVtNode *node);
    void showSpeciesPage(const rSpeciesData &rec, const QString &title);
    void showFirstNode(TFinnDBTreeView *tree);
    void openContextMenu(TFinnDBTreeView *tree, QMenu *menu, const QPoint &pos);
    QMenu *buildMenu(const QString &name, const QStringList &items);
    QWidget *navigationPage(const QString &name);
    QButtonGroup *radioGroup(QVBoxLayout *layout,
                             const QString &groupName,
                             const std::vector<std::pair<QString, int>> &buttons);
    void chooseNavigationItem(int item);
    void layoutNavigationItems();
    void applySplitterSizes();
    void applyWindowTexts();
    void setDetailCaption(const QString &caption);
    void renewDetailCaption();
    void rebuildNewMenu();
    void tankBoxChanged(int index);
    void kingdomBoxChanged(int index);
    void setQuickAccessBelow(bool below);
    void setRibbonMinimized(bool minimized);
    void restoreLayout();
    void saveLayout();

    TfyDataModules &m_modules;
    QString m_databaseOverride;
    TfyApplicationEvents *aefrmMain = nullptr;
    QLabel *lblStatusVersion = nullptr;
    std::unique_ptr<TFinnDBProperties> m_properties;
    std::unique_ptr<TdmActions> m_actions;
    bool m_started = false;

    QVBoxLayout *m_ribbonLayout = nullptr;
    QMenu *m_newMenu = nullptr;
    QMenu *pmRibbon = nullptr;
    QAction *m_qatBelow = nullptr;
    /// The entries of the language menu, "Deutsch" and "English", by language id.
    QActionGroup *m_languageActions = nullptr;
    QAction *m_qatAbove = nullptr;
    QAction *m_minimizeRibbon = nullptr;
    QAction *m_customizeQat = nullptr;
    bool m_quickAccessBelow = false;
    std::vector<QToolButton *> m_navItems;
    QVBoxLayout *m_largeItems = nullptr;
    QLayout *m_smallItems = nullptr;
    QButtonGroup *m_statisticTime = nullptr;
    QButtonGroup *m_expensesFilter = nullptr;
    QButtonGroup *m_expensesTime = nullptr;

    int m_currentView = apNone;
    QString m_colorScheme;
    int m_navWidth = 240;
    int m_editWidth = 160;
    int m_largeNavItems = 7;
    bool m_tankBoxFilled = false;
    int m_treesLanguage = 0; // the language the trees' captions were read in
    /// The database's version and title for the status bar, worded again in each language.
    QString m_databaseVersion;
    int m_kingdomId = -1;
    TfyBoxProvider m_tankProvider;
    TfyBoxProvider m_kingdomProvider;
    TfyBoxProvider m_userEventProvider;
    std::function<void(int)> m_kingdomChosen;
    std::function<void(int)> m_help;
    TfyHelpKey *m_helpKey = nullptr;
    std::unique_ptr<rStockData> m_stockPage;
    std::unique_ptr<rEventData> m_eventPage;
    QString m_stockTitle;
    QString m_eventTitle;
    std::unique_ptr<rSpeciesData> m_speciesPage;
    QString m_speciesTitle;
    TfyScreenTips *m_screenTips = nullptr;
    std::unique_ptr<TFinnSearchEngine> m_search;
    std::unique_ptr<TdmContent> m_content; // outlives m_pages, whose thumbnails it writes
    std::unique_ptr<TdmPages> m_pages;
};
