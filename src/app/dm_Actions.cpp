/*
 * Creates the program's commands as QActions, connects them to the main window and keeps their
 * enabled, checked and caption state current. The constructor makes every action through add,
 * which records it in m_actions so that Action can later find it by object name. The bind
 * functions then attach handlers and enabling rules. Entries from kLaterActions wait in m_later,
 * disabled with a hint, until SetUpdateRule moves them into m_rules. An application-wide event
 * filter marks the state dirty, aboutToBlock then starts a zero-interval single-shot timer, and
 * that timer runs UpdateActions once the event queue has drained.
 */
#include "dm_Actions.h"

#include "app/frm_About.h"
#include "app/frm_Main.h"
#include "app/fy_BackupCommands.h"
#include "app/fy_DataModules.h"
#include "app/fy_DatabaseImportCommands.h"
#include "app/fy_InventoryCommands.h"
#include "db/dm_FinnDB.h"
#include "db/dm_Service.h"
#include "db/fy_GlobalVars.h"
#include "events/fy_EventTreeView.h"
#include "exchange/dm_DataPump.h"
#include "market/fra_Contact.h"
#include "market/fra_Expenses.h"
#include "search/frm_SearchFrm.h"
#include "settings/frm_Options.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/fy_StockTreeView.h"
#include "tanks/dm_Tanks.h"
#include "tasks/fra_Task.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_ThemeIcon.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QStyle>
#include <QTimer>

namespace {
/// A command whose window comes later: its name, the design's caption (or the name, which the
/// language pack replaces), icon, help context and the hint shown while it is disabled.
struct TfyLaterAction
{
    // Object name; Action finds the command by it, and it is the initial text when caption is
    // null.
    const char *name;
    const char *caption;
    // Theme icon name; every table entry is added with -1 as the fallback instead of a QStyle
    // standard pixmap.
    const char *icon;
    // Stored as the action's "helpContext" property only when above zero; 0 leaves the property
    // unset.
    int helpContext;
    // Program text number used as the tooltip while the action is disabled; 0 leaves the tooltip
    // untouched in SetEnabledWithHint.
    int hint;
};

// clang-format off
const TfyLaterAction kLaterActions[] = {
    {"aPrint", nullptr, "document-print", 0, 0},
    {"aAdvancedSearch", nullptr, "system-search", 0, 0},
    {"aShowOptionsDialog", "Einstellungen", "preferences-system", 0, 0},
    {"aImportDatabase", nullptr, "document-open", 0, 0},
    {"aImportDatabase2", nullptr, "document-open", 0, 0},
    {"aNewTank", nullptr, "list-add", 0, 0},
    {"aEditTank", nullptr, "document-properties", 0, 0},
    {"aDeleteTank", nullptr, "edit-delete", 0, 0},
    {"aShowConfigTank", "Becken konfigurieren", "preferences-desktop", 0, 0},
    {"aConfigTankFilters", nullptr, "emblem-system", 0, 242},
    {"aConfigTankHeaters", nullptr, "emblem-system", 0, 242},
    {"aConfigTankLamps", nullptr, "emblem-system", 0, 242},
    {"aConfigTankMiscs", nullptr, "emblem-system", 0, 242},
    {"aNewTankFilter", nullptr, "list-add", 0, 0},
    {"aUpdateTankFilter", nullptr, "document-properties", 0, 0},
    {"aDeleteTankFilter", nullptr, "edit-delete", 0, 0},
    {"aNewTankHeater", nullptr, "list-add", 0, 0},
    {"aUpdateTankHeater", nullptr, "document-properties", 0, 0},
    {"aDeleteTankHeater", nullptr, "edit-delete", 0, 0},
    {"aNewTankLamp", nullptr, "list-add", 0, 0},
    {"aUpdateTankLamp", nullptr, "document-properties", 0, 0},
    {"aDeleteTankLamp", nullptr, "edit-delete", 0, 0},
    {"aNewTankMisc", nullptr, "list-add", 0, 0},
    {"aUpdateTankMisc", nullptr, "document-properties", 0, 0},
    {"aDeleteTankMisc", nullptr, "edit-delete", 0, 0},
    {"aShowFilterDialog", "Filter", "drive-harddisk", 0, 0},
    {"aShowHeaterDialog", "Heizung", "preferences-desktop-theme", 0, 0},
    {"aShowLampDialog", "Beleuchtung", "preferences-desktop-display", 0, 0},
    {"aShowMiscDialog", "Sonstiges", "applications-science", 0, 0},
    {"aIncreaseStock", "Besatz aufstocken", "list-add", 1020, 243},
    {"aDecreaseStock", "Besatz verringern", "list-remove", 1021, 244},
    {"aCorrectStock", nullptr, "accessories-text-editor", 1019, 244},
    {"aMigrateStock", nullptr, "go-jump", 1022, 245},
    {"aDeleteStock", nullptr, "edit-delete", 1023, 244},
    {"aShowStockEvents", nullptr, "view-sort-ascending", 0, 244},
    {"aShowStockContentEditor", nullptr, "accessories-text-editor", 1025, 241},
    {"aStockSelectPicture", nullptr, "insert-image", 1026, 241},
    {"aNewEventDiseaseOutbreaking", nullptr, "dialog-warning", 1032, 0},
    {"aNewEventFilterCleaning", nullptr, "edit-clear", 1029, 0},
    {"aNewEventWaterChanging", nullptr, "view-refresh", 1030, 0},
    {"aNewEventWaterMeasuring", nullptr, "x-office-spreadsheet", 1031, 0},
    {"aNewEventWaterAddition", nullptr, "list-add", 1033, 0},
    {"aEventEdit", nullptr, "document-properties", 0, 0},
    {"aEventDelete", nullptr, "edit-delete", 0, 0},
    {"aEventSortByDate", nullptr, "x-office-calendar", 0, 0},
    {"aEventSortByType", nullptr, "view-sort-ascending", 0, 0},
    {"aConfigUserEvents", nullptr, "preferences-other", 0, 0},
    {"aShowEventContentEditor", nullptr, "accessories-text-editor", 0, 255},
    {"aEventSelectPicture", nullptr, "insert-image", 0, 255},
    {"aNewFamily", "Neue Familie", "folder-new", 0, 0},
    {"aNewSpeciesTree", nullptr, "list-add", 0, 0},
    {"aEditSpeciesTree", nullptr, "document-properties", 0, 0},
    {"aDeleteSpeciesTree", nullptr, "edit-delete", 0, 0},
    {"aNewBiotope", "Neues Biotop", "list-add", 0, 246},
    {"aEditBiotope", "Biotop bearbeiten", "document-properties", 0, 247},
    {"aDeleteBiotope", "Biotop l\u00f6schen", "edit-delete", 0, 247},
    {"aToggleLookUpBiotope", nullptr, "system-search", 0, 0},
    {"aToggleLookUpBiotopeStock", nullptr, "system-search", 0, 0},
    {"aSpecShowImageOnly", nullptr, "image-x-generic", 0, 0},
    {"aAttrDef", "Attribute definieren", "x-office-address-book", 0, 0},
    {"aSpecAttrEdit", nullptr, "document-properties", 0, 239},
    {"aEditSpecSynonyme", nullptr, "accessories-dictionary", 0, 239},
    {"aEditSpecBiotope", nullptr, "go-home", 0, 240},
    {"aEditSpecWater", nullptr, "x-office-spreadsheet", 0, 239},
    {"aConfigWater", nullptr, "x-office-spreadsheet", 0, 0},
    {"aShowSpecContentEditor", nullptr, "accessories-text-editor", 1016, 240},
    {"aSpecSelectPicture", nullptr, "insert-image", 1017, 239},
    {"aNewTask", nullptr, "appointment-new", 0, 0},
    {"aEditTask", nullptr, "document-properties", 0, 0},
    {"aDeleteTask", nullptr, "edit-delete", 0, 0},
    {"aNewContact", nullptr, "contact-new", 0, 0},
    {"aUpdateContact", nullptr, "document-properties", 0, 0},
    {"aDeleteContact", nullptr, "edit-delete", 0, 0},
    {"aNewIncome", nullptr, "list-add", 0, 0},
    {"aNewExpenses", nullptr, "list-remove", 0, 0},
    {"aUpdateExpensesOrIncome", nullptr, "document-properties", 0, 0},
    {"aDeleteExpensesOrIncome", nullptr, "edit-delete", 0, 0},
    {"aNewPowerStatistic", nullptr, "list-add", 0, 0},
    {"aEditPowerStatistic", nullptr, "document-properties", 0, 0},
    {"aDeletePowerStatistic", nullptr, "edit-delete", 0, 0},
};
// clang-format on

} // namespace

TdmActions::TdmActions(TfrmMain &main, TdmService *service, QObject *parent)
    : QObject(parent)
    , m_main(main)
    , m_service(service)
{
    setObjectName(QStringLiteral("dmActions"));

    aShowSpecTree =
        add("aShowSpecTree", "Artenteil", "accessories-dictionary", QStyle::SP_FileDialogDetailedView, 0);
    aShowTanksTree = add("aShowTanksTree", "Becken", "applications-science", QStyle::SP_DirHomeIcon, 0);
    aShowEventTree = add("aShowEventTree", nullptr, "x-office-calendar", QStyle::SP_FileDialogListView, 0);
    aShowTaskGrid = add("aShowTaskGrid", nullptr, "appointment-new", QStyle::SP_FileDialogContentsView, 0);
    aShowContact = add("aShowContact", nullptr, "x-office-address-book", QStyle::SP_DirIcon, 0);
    aShowStatistic =
        add("aShowStatistic", nullptr, "x-office-presentation", QStyle::SP_FileDialogInfoView, 0);
    aShowExpenses = add("aShowExpenses", nullptr, "x-office-spreadsheet", QStyle::SP_FileIcon, 0);
    // The order here fixes each view's number. bindCommands passes the index to SwitchView, and
    // UpdateActions checks the action whose index equals CurrentView; for example, aShowContact is
    // view 4.
    m_viewActions = {aShowSpecTree,
                     aShowTanksTree,
                     aShowEventTree,
                     aShowTaskGrid,
                     aShowContact,
                     aShowStatistic,
                     aShowExpenses};
    auto *views = new QActionGroup(this);
    views->setObjectName(QStringLiteral("agViews"));
    // ExclusiveOptional allows at most one checked view but also none, which happens when
    // CurrentView matches no index.
    views->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction *a : m_viewActions) {
        a->setCheckable(true);
        views->addAction(a);
    }

    aShowEditPanel = add("aShowEditPanel", nullptr, "view-restore", QStyle::SP_TitleBarShadeButton, 0);
    aShowEditPanel->setCheckable(true);
    aShowEditPanel->setShortcut(QKeySequence(Qt::Key_F11));
    // An application-wide shortcut makes F11 work from any window of the program, not only the one
    // holding the action.
    aShowEditPanel->setShortcutContext(Qt::ApplicationShortcut);

    // The colour actions pass -1 instead of a QStyle standard pixmap as the icon fallback.
    aColorBlue = add("aColorBlue", nullptr, "preferences-desktop-theme", -1, 0);
    aColorSilver = add("aColorSilver", nullptr, "preferences-desktop-theme", -1, 0);
    aColorBlack = add("aColorBlack", nullptr, "preferences-desktop-theme", -1, 0);
    auto *colours = new QActionGroup(this);
    colours->setObjectName(QStringLiteral("agColors"));
    colours->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction *a : {aColorBlue, aColorSilver, aColorBlack}) {
        a->setCheckable(true);
        colours->addAction(a);
    }

    aAbout = add("aAbout", "\u00dcber...", "help-about", QStyle::SP_MessageBoxInformation, 0);
    aMainHelp = add("aMainHelp", nullptr, "help-browser", QStyle::SP_DialogHelpButton, 1001);
    aCloseMainForm = add("aCloseMainForm", nullptr, "application-exit", QStyle::SP_DialogCloseButton, 0);
    aCalcIndexes = add("aCalcIndexes", nullptr, "system-run", QStyle::SP_BrowserReload, 0);
    // The return value is dropped; these actions are reached later by name through Action.
    add("aBackupDatabase", "Datensicherung erstellen", "document-save", QStyle::SP_DialogSaveButton, 0);
    add("aRestoreDatabase",
        "Datensicherung wiederherstellen",
        "document-revert",
        QStyle::SP_BrowserReload,
        0);

    add("aExportStock", "Besatz exportieren", "document-export", QStyle::SP_DialogSaveButton, 0);
    add("aExportAllStock",
        "Besatz aller Becken exportieren",
        "document-export",
        QStyle::SP_DialogSaveButton,
        0);
    add("aImportStock", "Besatz importieren", "document-import", QStyle::SP_DialogOpenButton, 0);

    // Every table entry gets an action plus a pair in m_later. Unless a bind function gives it an
    // update rule, each UpdateActions pass disables it and shows its hint.
    for (const TfyLaterAction &later : kLaterActions) {
        QAction *a = add(later.name, later.caption, later.icon, -1, later.helpContext);
        m_later.emplace_back(a, later.hint);
    }
    Action(QStringLiteral("aAdvancedSearch"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    Action(QStringLiteral("aAdvancedSearch"))->setShortcutContext(Qt::ApplicationShortcut);
    for (const char *toggle : {"aSpecShowImageOnly", "aEventSortByDate", "aEventSortByType"})
        Action(QString::fromLatin1(toggle))->setCheckable(true);
    // This group keeps the default Exclusive policy, so once one sort order is checked, exactly
    // one of the two stays checked.
    auto *arrangement = new QActionGroup(this);
    arrangement->setObjectName(QStringLiteral("agEventArrangement"));
    arrangement->addAction(Action(QStringLiteral("aEventSortByDate")));
    arrangement->addAction(Action(QStringLiteral("aEventSortByType")));

    // Must come after all add calls, because binding looks actions up by name and Action returns
    // nullptr for a name not yet created.
    bindCommands();

    aedmActions = new TfyApplicationEvents(this);
    aedmActions->setObjectName(QStringLiteral("aedmActions"));
    // Language changes reach Translate through this signal and AppMsg.
    connect(aedmActions, &TfyApplicationEvents::OnAppMsg, this, &TdmActions::AppMsg);

    m_idleTimer = new QTimer(this);
    m_idleTimer->setObjectName(QStringLiteral("tmrIdle"));
    // Single shot with interval 0: one UpdateActions run on the next pass of the event loop;
    // aboutToBlock avoids restarting it while it is pending.
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(0);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        // Cleared before the update, so an event arriving during or after UpdateActions marks the
        // state dirty again and earns another run.
        m_dirty = false;
        UpdateActions();
    });
    // Without an event dispatcher nothing connects aboutToBlock, and the idle timer is then never
    // started from there.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TdmActions::aboutToBlock);
    // Installed on qApp, so the filter sees events for every object in the program, not only this
    // one.
    qApp->installEventFilter(this);
}

int TdmActions::currentTank()
{
    // Gives -1 when no TANK_ID global variable exists; callers test for > 0, so both -1 and 0 mean
    // "no tank".
    return GlobalVarNames().NameExists(TANK_ID) ? TdmTanks::GetCurrentTankId() : -1;
}

TdmActions::~TdmActions()
{
    // Removes the application-wide filter so qApp no longer calls eventFilter on this object once
    // it is destroyed.
    qApp->removeEventFilter(this);
}

QAction *
TdmActions::add(const char *name, const char *caption, const char *icon, int fallback, int helpContext)
{
    // Parented to this object, so every action is deleted together with it.
    auto *a = new QAction(this);
    const QString actionName = QString::fromLatin1(name);
    a->setObjectName(actionName);
    a->setText(caption ? QString::fromUtf8(caption) : actionName);
    a->setIcon(ThemeIcon(icon, fallback));
    if (helpContext > 0)
        a->setProperty("helpContext", helpContext);
    // m_actions keeps creation order; Action returns the first match, so a duplicate name would
    // hide the later action.
    m_actions.push_back(a);
    return a;
}

QAction *TdmActions::Action(const QString &name) const
{
    // A linear scan over every action, repeated on each lookup by name, including the lookups in
    // UpdateActions.
    for (QAction *a : m_actions)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void TdmActions::bindCommands()
{
    // Each lambda captures its own copy of the index, so triggering aShowEventTree always calls
    // SwitchView(2).
    for (int view = 0; view < int(m_viewActions.size()); ++view)
        connect(m_viewActions[std::size_t(view)], &QAction::triggered, this, [this, view] {
            m_main.SwitchView(view);
        });
    connect(aShowEditPanel, &QAction::triggered, this, [this] {
        // Toggles from the window's actual visibility rather than the action's check state, which
        // UpdateActions then aligns.
        m_main.SetEditPanelVisible(!m_main.EditPanelVisible());
    });
    connect(aColorBlue, &QAction::triggered, this, [this] {
        m_main.ApplyColorScheme(QStringLiteral("Blue"));
    });
    connect(aColorSilver, &QAction::triggered, this, [this] {
        m_main.ApplyColorScheme(QStringLiteral("Silver"));
    });
    connect(aColorBlack, &QAction::triggered, this, [this] {
        m_main.ApplyColorScheme(QStringLiteral("Black"));
    });
    connect(aAbout, &QAction::triggered, this, [this] {
        TfrmAbout *about = TfyForm::Create<TfrmAbout>(&m_main);
        about->exec();
    });
    connect(aMainHelp, &QAction::triggered, this, [this] {
        // Reads the property stored by add, here 1001.
        m_main.ShowHelp(aMainHelp->property("helpContext").toInt());
    });
    connect(aCloseMainForm, &QAction::triggered, this, [this] {
        m_main.close();
    });
    connect(aCalcIndexes, &QAction::triggered, this, [this] {
        // m_service may be null; UpdateActions also keeps the action disabled in that case.
        if (m_service)
            m_service->ConfirmAndRecalculate();
    });
    // Giving these actions a rule through SetUpdateRule also removes them from m_later.
    for (const char *name : {"aBackupDatabase", "aRestoreDatabase"})
        SetUpdateRule(QString::fromLatin1(name), [this](QAction *a) {
            a->setEnabled(m_main.DataReady());
        });
    connect(Action(QStringLiteral("aBackupDatabase")), &QAction::triggered, this, [this] {
        backup::CreateBackup(&m_main, m_main.Modules().dmFinnDB->dbFinn.params());
    });
    // A checked restore replaces the database once the window has closed it; the program starts again.
    connect(Action(QStringLiteral("aRestoreDatabase")), &QAction::triggered, this, [this] {
        // The window closes only when PrepareRestore reports true.
        if (backup::PrepareRestore(
                &m_main, m_main.Modules().dmFinnDB->dbFinn.params(), TfrmMain::ProgramDatabaseVersion()))
            m_main.close();
    });
    bindInventoryCommands();
    bindTankCommands();
    bindEventCommands();
    bindUserEventTypes();
    bindStockCommands();
    bindEquipmentCommands();
    bindLexiconCommands();
    bindSpeciesDialogs();
    bindContentCommands();
    bindTaskCommands();
    bindMarketCommands();

    // Enabled only while Properties is non-null; the handler still checks again before
    // dereferencing it.
    SetUpdateRule(QStringLiteral("aShowOptionsDialog"), [this](QAction *a) {
        a->setEnabled(m_main.DataReady() && m_main.Properties());
    });
    connect(Action(QStringLiteral("aShowOptionsDialog")), &QAction::triggered, this, [this] {
        TfrmMain &main = m_main;
        if (!main.Properties())
            return;
        // The three null pointers are the tree option slots, filled in just below.
        TfyOptionsContext context{*main.Properties(),
                                  *main.Modules().dmStatistic,
                                  *main.Modules().dmMarket,
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  {},
                                  {}};
        context.stockTree = &main.vtStock->StockTreeProperties();
        context.eventTree = &main.vtEvent->EventTreeOptions();
        context.speciesTree = &main.vtSpeciesTree->SpeciesTreeOptions();
        // Tank ids are taken from the combo box's item data, in list order.
        for (int i = 0; i < main.dxComboTank->count(); ++i)
            context.tankIds.push_back(main.dxComboTank->itemData(i).toInt());
        // The callback reloads the task frame only when that frame exists at the time of the call.
        context.taskListChanged = [&main] {
            if (main.fraTask)
                main.fraTask->Reload();
        };
        ShowOptionsDialog(context, &main);
    });

    SetUpdateRule(QStringLiteral("aAdvancedSearch"), [this](QAction *a) {
        // Disabled in the statistic view and until data is ready.
        a->setEnabled(m_main.CurrentView() != apStatistic && m_main.DataReady());
    });
    connect(Action(QStringLiteral("aAdvancedSearch")), &QAction::triggered, this, [this] {
        TfySearchRequest request;
        if (RunAdvancedSearch(m_main.CurrentView(),
                              &m_main,
                              request,
                              m_main.Modules().dmAttr.get(),
                              m_main.CurrentKingdomId()))
            m_main.RunSearch(m_main.CurrentView(), request);
    });
}

void TdmActions::bindInventoryCommands()
{
    for (const char *name : {"aExportStock", "aExportAllStock"})
        SetUpdateRule(QString::fromLatin1(name), [this](QAction *a) {
            // Both export commands share this rule, so aExportAllStock also needs a current tank
            // with an id above 0, even though its handler passes -1.
            a->setEnabled(m_main.DataReady() && currentTank() > 0);
        });
    SetUpdateRule(QStringLiteral("aImportStock"), [this](QAction *a) {
        a->setEnabled(m_main.DataReady());
    });
    connect(Action(QStringLiteral("aExportStock")), &QAction::triggered, this, [this] {
        const int tank = currentTank();
        if (tank > 0)
            inventory::ExportStock(
                &m_main, *m_main.Modules().dmDataPump, tank, m_main.dxComboTank->currentText());
    });
    connect(Action(QStringLiteral("aExportAllStock")), &QAction::triggered, this, [this] {
        // Passes -1 instead of a tank id, with program text 947 as the name.
        inventory::ExportStock(&m_main, *m_main.Modules().dmDataPump, -1, GetProgramText(947));
    });
    connect(Action(QStringLiteral("aImportStock")), &QAction::triggered, this, [this] {
        if (inventory::ImportStock(&m_main, *m_main.Modules().dmDataPump))
            PostAppMsg(FYM_TANK_CHANGED, 0, 0); // new tanks join the tank box and the trees
    });

    // The generation, 1 or 2, is handed unchanged to ImportDatabase for the matching action.
    for (const auto &[name, generation] :
         {std::pair{"aImportDatabase", 1}, std::pair{"aImportDatabase2", 2}}) {
        SetUpdateRule(QString::fromLatin1(name), [this](QAction *a) {
            a->setEnabled(m_main.DataReady());
        });
        // The dialog starts beside the program's own database, where its copies usually lie.
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, [this, generation] {
            const QString own = m_main.Modules().dmFinnDB->dbFinn.params().database;
            const QFileInfo ownFile(own);
            // The returned flag bits say which parts changed, and afterDatabaseImport refreshes
            // exactly those parts.
            const int flags =
                dbimport::ImportDatabase(&m_main,
                                         *m_main.Modules().dmDataPump,
                                         own,
                                         ownFile.exists() ? ownFile.absolutePath() : QDir::homePath(),
                                         generation);
            afterDatabaseImport(flags);
        });
    }
}

// Each set bit refreshes its part only when the matching widget exists; with flags 0 nothing
// happens.
void TdmActions::afterDatabaseImport(int flags)
{
    if (flags & ifSpeciesLibrary && m_main.vtSpeciesTree)
        m_main.vtSpeciesTree->Reload();
    if (flags & ifContacts && m_main.fraContact)
        m_main.fraContact->RefreshContacts();
    if (flags & ifTanks) {
        PostAppMsg(FYM_TANK_CHANGED, 0, 0);
        // Lets pending events run, the posted tank message among them if it is queued, before the
        // stock tree is reactivated below.
        QApplication::processEvents();
    }
    if (flags & ifStock && currentTank() > 0 && m_main.vtStock) {
        // Switching the stock tree off and on makes it go through activation again, with the
        // imported stock.
        m_main.vtStock->SetActive(false);
        m_main.vtStock->SetActive(true);
    }
    if (flags & ifTasks && m_main.fraTask)
        m_main.fraTask->Reload();
    if (flags & ifExpenses && m_main.fraExpenses)
        m_main.fraExpenses->Reload();
}

void TdmActions::UpdateActions()
{
    const int view = m_main.CurrentView();
    for (int v = 0; v < int(m_viewActions.size()); ++v)
        m_viewActions[std::size_t(v)]->setChecked(view == v);
    aShowEditPanel->setChecked(m_main.EditPanelVisible());
    // Relies on the view constants from apSpecies to apStatistic being contiguous numbers.
    aShowEditPanel->setEnabled(view >= apSpecies && view <= apStatistic);
    const QString scheme = m_main.ColorSchemeName();
    aColorBlue->setChecked(scheme.compare(QLatin1String("Blue"), Qt::CaseInsensitive) == 0);
    aColorSilver->setChecked(scheme.compare(QLatin1String("Silver"), Qt::CaseInsensitive) == 0);
    aColorBlack->setChecked(scheme.compare(QLatin1String("Black"), Qt::CaseInsensitive) == 0);
    aCalcIndexes->setEnabled(m_service && m_main.DataReady());
    // Every command still waiting for a rule is disabled with its hint on each pass; actions with
    // rules are never in m_later, so the two loops do not overlap.
    for (const auto &[action, hint] : m_later)
        SetEnabledWithHint(action, false, hint);
    for (const auto &[action, rule] : m_rules)
        rule(action);
    // Captions that follow the state; the picker's biotope switch comes with the picker.
    if (QAction *family = Action(QStringLiteral("aNewFamily")); family && !GetProgramText(45).isEmpty())
        family->setText(GetProgramText(45));
    if (QAction *a = Action(QStringLiteral("aToggleLookUpBiotopeStock")); a && !GetProgramText(56).isEmpty())
        a->setText(GetProgramText(56));
}

// Returns false when no action has this name. Otherwise it replaces any earlier rule and removes
// the action from m_later, so the waiting hint stops applying.
bool TdmActions::SetUpdateRule(const QString &name, std::function<void(QAction *)> rule)
{
    QAction *action = Action(name);
    if (!action)
        return false;
    std::erase_if(m_later, [action](const auto &later) {
        return later.first == action;
    });
    std::erase_if(m_rules, [action](const auto &existing) {
        return existing.first == action;
    });
    m_rules.emplace_back(action, std::move(rule));
    return true;
}

void TdmActions::SetEnabledWithHint(QAction *action, bool enabled, int hint)
{
    action->setEnabled(enabled);
    // With hint 0 the tooltip is left as it was; enabling clears the tooltip, and disabling shows
    // the hint text.
    if (hint > 0)
        action->setToolTip(enabled ? QString() : GetProgramText(hint));
}

void TdmActions::Translate(int language)
{
    // Texts first, then UpdateActions, so the state-dependent captions (texts 45 and 56) override
    // the translated ones.
    TranslateComponent(language, this);
    UpdateActions();
}

// Every other message is ignored; lParm carries the language number.
void TdmActions::AppMsg(TfyAppMsg message, int, int lParm)
{
    if (message == FYM_GUI_LANGUAGE_CHANGED)
        Translate(lParm);
}

// Only watches events and never consumes one, returning the base result.
bool TdmActions::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::KeyPress:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::Show:
    case QEvent::MetaCall:
        m_dirty = true;
        break;
    default:
        // Events of QEvent::User and above also count.
        if (event->type() >= QEvent::User)
            m_dirty = true; // application messages and other posted notices
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TdmActions::aboutToBlock()
{
    // Only once the queue has drained, and only when something happened since the last run.
    if (m_dirty && !m_idleTimer->isActive())
        m_idleTimer->start();
}
