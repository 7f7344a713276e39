#include "dm_Actions.h"

#include "app/frm_About.h"
#include "app/frm_Main.h"
#include "app/fy_DataModules.h"
#include "app/fy_ProgramMessage.h"
#include "app/fy_ThemeIcon.h"
#include "app/fy_WaitCursor.h"
#include "db/dm_Service.h"
#include "db/fy_GlobalVars.h"
#include "events/frm_ConfigEventFrm.h"
#include "events/frm_ConfigUserEventTypes.h"
#include "events/fy_EventTreeView.h"
#include "market/fra_Contact.h"
#include "market/fra_Expenses.h"
#include "search/frm_SearchFrm.h"
#include "settings/frm_Options.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesCommands.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/frm_ConfigStockFrm.h"
#include "stock/frm_StockEvents.h"
#include "stock/fy_StockTreeView.h"
#include "tanks/frm_ConfigPower.h"
#include "tanks/frm_ConfigTank2.h"
#include "tanks/frm_ConfigTanks.h"
#include "tanks/fy_TankEquipment.h"
#include "tasks/fra_Task.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "water/frm_Water.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>

namespace {
/// A command whose window comes later: its name, the design's caption (or the name, which the
/// language pack replaces), icon, help context and the hint shown while it is disabled.
struct TfyLaterAction
{
    const char *name;
    const char *caption;
    const char *icon;
    int helpContext;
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

/// The current tank; -1 until the tanks have registered it.
int currentTank()
{
    return GlobalVarNames().NameExists(TANK_ID) ? TdmTanks::GetCurrentTankId() : -1;
}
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
    m_viewActions = {aShowSpecTree,
                     aShowTanksTree,
                     aShowEventTree,
                     aShowTaskGrid,
                     aShowContact,
                     aShowStatistic,
                     aShowExpenses};
    auto *views = new QActionGroup(this);
    views->setObjectName(QStringLiteral("agViews"));
    views->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction *a : m_viewActions) {
        a->setCheckable(true);
        views->addAction(a);
    }

    aShowEditPanel = add("aShowEditPanel", nullptr, "view-restore", QStyle::SP_TitleBarShadeButton, 0);
    aShowEditPanel->setCheckable(true);
    aShowEditPanel->setShortcut(QKeySequence(Qt::Key_F11));
    aShowEditPanel->setShortcutContext(Qt::ApplicationShortcut);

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

    for (const TfyLaterAction &later : kLaterActions) {
        QAction *a = add(later.name, later.caption, later.icon, -1, later.helpContext);
        m_later.emplace_back(a, later.hint);
    }
    Action(QStringLiteral("aAdvancedSearch"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    Action(QStringLiteral("aAdvancedSearch"))->setShortcutContext(Qt::ApplicationShortcut);
    for (const char *toggle : {"aSpecShowImageOnly", "aEventSortByDate", "aEventSortByType"})
        Action(QString::fromLatin1(toggle))->setCheckable(true);
    auto *arrangement = new QActionGroup(this);
    arrangement->setObjectName(QStringLiteral("agEventArrangement"));
    arrangement->addAction(Action(QStringLiteral("aEventSortByDate")));
    arrangement->addAction(Action(QStringLiteral("aEventSortByType")));

    bindCommands();

    aedmActions = new TfyApplicationEvents(this);
    aedmActions->setObjectName(QStringLiteral("aedmActions"));
    connect(aedmActions, &TfyApplicationEvents::OnAppMsg, this, &TdmActions::AppMsg);

    m_idleTimer = new QTimer(this);
    m_idleTimer->setObjectName(QStringLiteral("tmrIdle"));
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(0);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        m_dirty = false;
        UpdateActions();
    });
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TdmActions::aboutToBlock);
    qApp->installEventFilter(this);
}

TdmActions::~TdmActions()
{
    qApp->removeEventFilter(this);
}

QAction *
TdmActions::add(const char *name, const char *caption, const char *icon, int fallback, int helpContext)
{
    auto *a = new QAction(this);
    const QString actionName = QString::fromLatin1(name);
    a->setObjectName(actionName);
    a->setText(caption ? QString::fromUtf8(caption) : actionName);
    a->setIcon(ThemeIcon(icon, fallback));
    if (helpContext > 0)
        a->setProperty("helpContext", helpContext);
    m_actions.push_back(a);
    return a;
}

QAction *TdmActions::Action(const QString &name) const
{
    for (QAction *a : m_actions)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void TdmActions::bindCommands()
{
    for (int view = 0; view < int(m_viewActions.size()); ++view)
        connect(m_viewActions[std::size_t(view)], &QAction::triggered, this, [this, view] {
            m_main.SwitchView(view);
        });
    connect(aShowEditPanel, &QAction::triggered, this, [this] {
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
        m_main.ShowHelp(aMainHelp->property("helpContext").toInt());
    });
    connect(aCloseMainForm, &QAction::triggered, this, [this] {
        m_main.close();
    });
    connect(aCalcIndexes, &QAction::triggered, this, [this] {
        if (m_service)
            m_service->ConfirmAndRecalculate();
    });
    bindTankCommands();
    bindEventCommands();
    bindUserEventTypes();
    bindStockCommands();
    bindEquipmentCommands();
    bindLexiconCommands();
    bindSpeciesDialogs();
    bindTaskCommands();
    bindMarketCommands();

    SetUpdateRule(QStringLiteral("aShowOptionsDialog"), [this](QAction *a) {
        a->setEnabled(m_main.DataReady() && m_main.Properties());
    });
    connect(Action(QStringLiteral("aShowOptionsDialog")), &QAction::triggered, this, [this] {
        TfrmMain &main = m_main;
        if (!main.Properties())
            return;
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
        for (int i = 0; i < main.dxComboTank->count(); ++i)
            context.tankIds.push_back(main.dxComboTank->itemData(i).toInt());
        context.taskListChanged = [&main] {
            if (main.fraTask)
                main.fraTask->Reload();
        };
        ShowOptionsDialog(context, &main);
    });

    SetUpdateRule(QStringLiteral("aAdvancedSearch"), [this](QAction *a) {
        a->setEnabled(m_main.CurrentView() != apStatistic && m_main.DataReady());
    });
    connect(Action(QStringLiteral("aAdvancedSearch")), &QAction::triggered, this, [this] {
        TfySearchRequest request;
        if (RunAdvancedSearch(m_main.CurrentView(), &m_main, request))
            m_main.RunSearch(m_main.CurrentView(), request);
    });
}

void TdmActions::bindTaskCommands()
{
    // The task list's commands, while the tasks of a chosen tank are shown.
    const auto taskRule = [this](bool (*allowed)(const TfraTask &)) {
        return [this, allowed](QAction *a) {
            const TfraTask *tasks = m_main.fraTask;
            a->setEnabled(tasks && m_main.CurrentView() == apTask && currentTank() > 0 && allowed(*tasks));
        };
    };
    SetUpdateRule(QStringLiteral("aNewTask"), taskRule([](const TfraTask &t) {
                      return t.CanNewTask();
                  }));
    SetUpdateRule(QStringLiteral("aEditTask"), taskRule([](const TfraTask &t) {
                      return t.CanEditTask(false);
                  }));
    SetUpdateRule(QStringLiteral("aDeleteTask"), taskRule([](const TfraTask &t) {
                      return t.CanDeleteTask();
                  }));
    connect(Action(QStringLiteral("aNewTask")), &QAction::triggered, this, [this] {
        if (m_main.fraTask)
            m_main.fraTask->OpenTaskDialog(true, Action(QStringLiteral("aNewTask"))->text());
    });
    connect(Action(QStringLiteral("aEditTask")), &QAction::triggered, this, [this] {
        if (m_main.fraTask)
            m_main.fraTask->OpenTaskDialog(false, Action(QStringLiteral("aEditTask"))->text());
    });
    connect(Action(QStringLiteral("aDeleteTask")), &QAction::triggered, this, [this] {
        if (m_main.fraTask)
            m_main.fraTask->DeleteSelectedTasks();
    });

    // Printing: the task and contact lists; the info pages print once they are there.
    SetUpdateRule(QStringLiteral("aPrint"), [this](QAction *a) {
        const int view = m_main.CurrentView();
        a->setEnabled((view == apTask && m_main.fraTask && m_main.fraTask->RowCount() > 0)
                      || (view == apContact && m_main.fraContact && m_main.fraContact->RowCount() > 0));
    });
    connect(Action(QStringLiteral("aPrint")), &QAction::triggered, this, [this] {
        if (m_main.CurrentView() == apTask && m_main.fraTask) {
            m_main.fraTask->PrintTasks();
        } else if (m_main.CurrentView() == apContact && m_main.fraContact) {
            QPrinter printer;
            QPrintDialog dialog(&printer, &m_main);
            if (dialog.exec() == QDialog::Accepted)
                m_main.fraContact->PrintContacts(printer);
        }
    });
}

void TdmActions::bindMarketCommands()
{
    TfrmMain &main = m_main;
    const auto contactRule = [&main](bool (*allowed)(const TfraContact &)) {
        return [&main, allowed](QAction *a) {
            a->setEnabled(main.fraContact && main.CurrentView() == apContact && allowed(*main.fraContact));
        };
    };
    SetUpdateRule(QStringLiteral("aNewContact"), [&main](QAction *a) {
        a->setEnabled(main.fraContact && main.CurrentView() == apContact && main.fraContact->CanNew()
                      && main.DataReady());
    });
    SetUpdateRule(QStringLiteral("aUpdateContact"), contactRule([](const TfraContact &c) {
                      return c.CanEdit(false);
                  }));
    SetUpdateRule(QStringLiteral("aDeleteContact"), contactRule([](const TfraContact &c) {
                      return c.CanDelete();
                  }));
    connect(Action(QStringLiteral("aNewContact")), &QAction::triggered, this, [&main] {
        if (main.fraContact)
            main.fraContact->EditContact(true);
    });
    connect(Action(QStringLiteral("aUpdateContact")), &QAction::triggered, this, [&main] {
        if (main.fraContact)
            main.fraContact->EditContact(false);
    });
    connect(Action(QStringLiteral("aDeleteContact")), &QAction::triggered, this, [&main] {
        if (main.fraContact)
            main.fraContact->DeleteContacts();
    });

    const std::pair<const char *, int> newEntries[] = {{"aNewIncome", 0}, {"aNewExpenses", 1}};
    for (const auto &[name, kind] : newEntries) {
        SetUpdateRule(QString::fromLatin1(name), [&main](QAction *a) {
            a->setEnabled(main.fraExpenses && main.CurrentView() == apExpenses && main.DataReady());
        });
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, [&main, kind = kind] {
            if (main.fraExpenses)
                main.fraExpenses->ShowExpenseDialog(-1, kind);
        });
    }
    SetUpdateRule(QStringLiteral("aUpdateExpensesOrIncome"), [&main](QAction *a) {
        a->setEnabled(main.fraExpenses && main.CurrentView() == apExpenses
                      && main.fraExpenses->SelectedCount() == 1);
    });
    connect(Action(QStringLiteral("aUpdateExpensesOrIncome")), &QAction::triggered, this, [&main] {
        if (main.fraExpenses)
            main.fraExpenses->EditSelected();
    });
    SetUpdateRule(QStringLiteral("aDeleteExpensesOrIncome"), [&main](QAction *a) {
        a->setEnabled(main.fraExpenses && main.fraExpenses->CanDelete());
    });
    connect(Action(QStringLiteral("aDeleteExpensesOrIncome")), &QAction::triggered, this, [&main] {
        if (main.fraExpenses)
            main.fraExpenses->DeleteEntries();
    });
}

void TdmActions::bindTankCommands()
{
    const auto dataReady = [this](QAction *a) {
        a->setEnabled(m_main.DataReady());
    };
    const auto tankChosen = [](QAction *a) {
        a->setEnabled(currentTank() > 0);
    };
    SetUpdateRule(QStringLiteral("aNewTank"), dataReady);
    SetUpdateRule(QStringLiteral("aShowConfigTank"), dataReady);
    SetUpdateRule(QStringLiteral("aEditTank"), [this](QAction *a) {
        a->setEnabled(currentTank() > 0 && m_main.dxComboTank->count() > 0);
    });
    SetUpdateRule(QStringLiteral("aDeleteTank"), tankChosen);

    const auto openTankDialog = [this](bool edit) {
        TfrmConfigTank2 *dialog = TfyForm::Create<TfrmConfigTank2>(*m_main.Modules().dmTanks, &m_main);
        dialog->SetEditMode(edit);
        dialog->exec();
    };
    connect(Action(QStringLiteral("aNewTank")), &QAction::triggered, this, [openTankDialog] {
        openTankDialog(false);
    });
    connect(Action(QStringLiteral("aEditTank")), &QAction::triggered, this, [openTankDialog] {
        openTankDialog(true);
    });
    connect(Action(QStringLiteral("aShowConfigTank")), &QAction::triggered, this, [this] {
        TfrmConfigTanks *list = TfyForm::Create<TfrmConfigTanks>(*m_main.Modules().dmTanks, &m_main);
        list->exec();
    });
    connect(Action(QStringLiteral("aDeleteTank")), &QAction::triggered, this, &TdmActions::deleteTank);

    // A new consumption entry of the current tank; editing and deleting work on the statistics'
    // selected row.
    SetUpdateRule(QStringLiteral("aNewPowerStatistic"), tankChosen);
    connect(Action(QStringLiteral("aNewPowerStatistic")), &QAction::triggered, this, [this] {
        TfrmConfigPower *dialog = TfyForm::Create<TfrmConfigPower>(*m_main.Modules().dmStatistic, &m_main);
        dialog->SetMode(TfrmConfigPower::pmNew);
        dialog->exec();
    });
}

void TdmActions::deleteTank()
{
    const int tank = currentTank();
    if (tank <= 0)
        return;
    if (ShowProgramMessage(
            FormatProgramText(9, GetProgramText(261)), mtConfirmation, {mbOK, mbCancel}, mbCancel, 0)
        != mrOk)
        return;
    TdmTanks &tanks = *m_main.Modules().dmTanks;
    {
        TfyTransactionGuard guard(tanks.trTank);
        tanks.DeleteTank(tank, tanks.trTank);
        guard.commit();
    }
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    // The window refills its tank box and picks another tank before the keeper goes on.
    QCoreApplication::processEvents();
}

int TdmActions::NewEventOfType(int eventTypeId, int helpContext, const QString &title)
{
    rEventData rec;
    rec.EventTypeId = eventTypeId;
    rec.Title = title;
    return runEventDialog(rec, helpContext);
}

int TdmActions::runEventDialog(const rEventData &rec, int helpContext)
{
    TfrmMain &main = m_main;
    return RunEventDialog(
        *main.Modules().dmEvent,
        *main.Modules().dmTanks,
        rec,
        helpContext,
        [&main](const rEventData &saved, int kind) {
            main.ShowEventRecord(saved, kind);
        },
        [&main] {
            return main.vtEvent->EventTreeOptions().ArrangeType() == atByEventDate;
        },
        &main);
}

void TdmActions::bindEventCommands()
{
    struct TNewEvent
    {
        const char *action;
        int type;
    };
    static const TNewEvent kinds[] = {{"aNewEventDiseaseOutbreaking", etDiseaseOutbreak},
                                      {"aNewEventFilterCleaning", etFilterCleaning},
                                      {"aNewEventWaterChanging", etWaterChange},
                                      {"aNewEventWaterMeasuring", etWaterMeasurement},
                                      {"aNewEventWaterAddition", etWaterAddition}};
    for (const TNewEvent &kind : kinds) {
        QAction *a = Action(QString::fromLatin1(kind.action));
        SetUpdateRule(a->objectName(), [](QAction *action) {
            action->setEnabled(currentTank() > 0);
        });
        connect(a, &QAction::triggered, this, [this, a, type = kind.type] {
            NewEventOfType(type, a->property("helpContext").toInt(), QString());
        });
    }

    const auto deletable = [this](QAction *a) {
        const rEventData *rec = m_main.SelectedEvent();
        a->setEnabled(rec && rec->EventTypeId > 2 && rec->EventId > 0);
    };
    SetUpdateRule(QStringLiteral("aEventEdit"), deletable);
    connect(Action(QStringLiteral("aEventEdit")), &QAction::triggered, this, [this] {
        const rEventData *selected = m_main.SelectedEvent();
        if (!selected || selected->EventTypeId <= 2 || selected->EventId <= 0)
            return;
        const rEventData rec = *selected; // the node may be read again while the dialog is open
        runEventDialog(rec, Action(QStringLiteral("aEventEdit"))->property("helpContext").toInt());
    });
    SetUpdateRule(QStringLiteral("aEventDelete"), deletable);
    connect(Action(QStringLiteral("aEventDelete")), &QAction::triggered, this, &TdmActions::deleteEvent);

    const std::pair<const char *, TArrangeType> arrangements[] = {{"aEventSortByDate", atByEventDate},
                                                                  {"aEventSortByType", atByEventType}};
    for (const auto &[name, arrangement] : arrangements) {
        SetUpdateRule(QString::fromLatin1(name), [this, arrangement = arrangement](QAction *a) {
            a->setChecked(m_main.vtEvent->EventTreeOptions().ArrangeType() == arrangement);
            a->setEnabled(m_main.CurrentView() == apEvent);
        });
        connect(
            Action(QString::fromLatin1(name)), &QAction::triggered, this, [this, arrangement = arrangement] {
                m_main.vtEvent->EventTreeOptions().SetArrangeType(arrangement);
            });
    }
}

void TdmActions::bindUserEventTypes()
{
    SetUpdateRule(QStringLiteral("aConfigUserEvents"), [this](QAction *a) {
        a->setEnabled(!m_userEventTypesOpen && m_main.DataReady());
    });
    connect(Action(QStringLiteral("aConfigUserEvents")), &QAction::triggered, this, [this] {
        if (m_userEventTypesOpen)
            return;
        m_userEventTypesOpen = true;
        const auto closed = qScopeGuard([this] {
            m_userEventTypesOpen = false;
        });
        TfyForm::Create<TfrmConfigUserEventTypes>(*m_main.Modules().dmEvent, &m_main)->exec();
    });
}

void TdmActions::bindStockCommands()
{
    // The stock change window for the record of the stock tree's selected node.
    struct TChange
    {
        const char *action;
        int kind;
        int minLevel;
        int hint;
    };
    static const TChange changes[] = {{"aIncreaseStock", skIncrease, 1, 243},
                                      {"aDecreaseStock", skDecrease, 2, 244},
                                      {"aCorrectStock", skCorrect, 2, 244},
                                      {"aMigrateStock", skMigrate, 2, 245},
                                      {"aDeleteStock", skRestore, 2, 244}};
    for (const TChange &change : changes) {
        QAction *a = Action(QString::fromLatin1(change.action));
        SetUpdateRule(a->objectName(), [this, change](QAction *action) {
            const int level = m_main.SelectedStockLevel();
            bool enabled = level >= change.minLevel && level <= 2;
            if (change.kind == skMigrate)
                enabled = enabled && m_main.dxComboTank->count() > 1;
            SetEnabledWithHint(action, enabled, change.hint);
        });
        connect(a, &QAction::triggered, this, [this, a, kind = change.kind] {
            const std::vector<TfyVtNode *> selected = m_main.vtStock->SelectedNodes();
            if (selected.empty() || !selected.front()->Data())
                return;
            const rStockData rec = TfyStockTreeView::RecOf(selected.front());
            TfrmMain &main = m_main;
            RunStockDialog(
                *main.Modules().dmStock,
                *main.Modules().dmEvent,
                *main.Modules().dmSpecies,
                *main.Modules().dmTanks,
                rec,
                kind,
                a->property("helpContext").toInt(),
                [&main](const rStockData &stock, int showKind) {
                    main.ShowStockRecord(stock, showKind);
                },
                [&main](const rEventData &event, int showKind) {
                    main.ShowEventRecord(event, showKind);
                },
                [&main] {
                    if (main.vtSpeciesTree->Active())
                        main.vtSpeciesTree->RefreshTree(true);
                },
                main.vtBiotop,
                &main);
        });
    }

    SetUpdateRule(QStringLiteral("aShowStockEvents"), [this](QAction *a) {
        SetEnabledWithHint(a, m_main.CurrentView() == apStock && m_main.StockPageRecord().StockId > 0, 244);
    });
    connect(Action(QStringLiteral("aShowStockEvents")), &QAction::triggered, this, [this] {
        const rStockData record = m_main.StockPageRecord();
        if (record.StockId <= 0)
            return;
        TdmEvent &events = *m_main.Modules().dmEvent;
        auto *history = TfyForm::Create<TfrmStockEvents>(
            *m_main.Modules().dmStock,
            [&events](int eventId) {
                return events.GetStockEventDetails(eventId);
            },
            &m_main);
        history->LoadHistory(record);
        history->exec();
    });
}

void TdmActions::bindEquipmentCommands()
{
    struct TKind
    {
        const char *list;
        const char *catalogue;
        const char *commands[3];
    };
    static const TKind kinds[] = {
        {"aConfigTankFilters",
         "aShowFilterDialog",
         {"aNewTankFilter", "aUpdateTankFilter", "aDeleteTankFilter"}},
        {"aConfigTankHeaters",
         "aShowHeaterDialog",
         {"aNewTankHeater", "aUpdateTankHeater", "aDeleteTankHeater"}},
        {"aConfigTankLamps", "aShowLampDialog", {"aNewTankLamp", "aUpdateTankLamp", "aDeleteTankLamp"}},
        {"aConfigTankMiscs", "aShowMiscDialog", {"aNewTankMisc", "aUpdateTankMisc", "aDeleteTankMisc"}},
    };
    for (int kind = 0; kind < 4; ++kind) {
        const TKind &k = kinds[kind];
        // The equipment belongs to the tank the stock page shows.
        SetUpdateRule(QString::fromLatin1(k.list), [this](QAction *a) {
            SetEnabledWithHint(a, m_main.CurrentView() == apStock && m_main.StockPageKind() == 0, 242);
        });
        QAction *commands[3];
        for (int c = 0; c < 3; ++c)
            commands[c] = Action(QString::fromLatin1(k.commands[c]));
        connect(Action(QString::fromLatin1(k.list)), &QAction::triggered, this, [this, kind, commands] {
            ShowTankEquipment(
                *m_main.Modules().dmTanks, kind, &m_main, commands[0], commands[1], commands[2]);
        });
        SetUpdateRule(QString::fromLatin1(k.commands[0]), [kind](QAction *a) {
            a->setEnabled(CanNewTankEquipment(kind));
        });
        SetUpdateRule(QString::fromLatin1(k.commands[1]), [kind](QAction *a) {
            a->setEnabled(CanEditTankEquipment(kind));
        });
        SetUpdateRule(QString::fromLatin1(k.commands[2]), [kind](QAction *a) {
            a->setEnabled(CanDeleteTankEquipment(kind));
        });
        SetUpdateRule(QString::fromLatin1(k.catalogue), [this](QAction *a) {
            a->setEnabled(m_main.DataReady());
        });
        connect(Action(QString::fromLatin1(k.catalogue)), &QAction::triggered, this, [this, kind] {
            ShowEquipmentCatalogue(*m_main.Modules().dmTanks, kind, &m_main);
        });
    }
}

void TdmActions::bindLexiconCommands()
{
    QAction *imagesOnly = Action(QStringLiteral("aSpecShowImageOnly"));
    SetUpdateRule(imagesOnly->objectName(), [this](QAction *a) {
        a->setEnabled(true);
        a->setChecked(m_main.vtSpeciesTree->SpeciesTreeOptions().ShowImageOnly());
    });
    connect(imagesOnly, &QAction::triggered, this, [this] {
        TSpeciesTreeOptions &options = m_main.vtSpeciesTree->SpeciesTreeOptions();
        options.SetShowImageOnly(!options.ShowImageOnly());
    });

    SetUpdateRule(QStringLiteral("aToggleLookUpBiotope"), [this](QAction *a) {
        const int caption = m_main.vtBiotop->LookUpActive() ? 57 : 56;
        if (!GetProgramText(caption).isEmpty())
            a->setText(GetProgramText(caption));
        a->setEnabled(m_main.DataReady());
    });
    connect(Action(QStringLiteral("aToggleLookUpBiotope")), &QAction::triggered, this, [this] {
        m_main.vtBiotop->SetLookUpActive(!m_main.vtBiotop->LookUpActive());
        m_main.vtSpeciesTree->Reload();
    });

    SetUpdateRule(QStringLiteral("aDeleteSpeciesTree"), [this](QAction *a) {
        const std::vector<TfyVtNode *> selected = m_main.vtSpeciesTree->SelectedNodes();
        const bool one = selected.size() == 1;
        if (one) {
            static const int captions[] = {41, 42, 43, 44};
            const int level = std::clamp(m_main.vtSpeciesTree->GetSpeciesNodeLevel(selected.front()), 0, 3);
            if (!GetProgramText(captions[level]).isEmpty())
                a->setText(GetProgramText(captions[level]));
        }
        a->setEnabled(m_main.CurrentView() == apSpecies && one);
    });
    connect(Action(QStringLiteral("aDeleteSpeciesTree")),
            &QAction::triggered,
            this,
            &TdmActions::deleteSpeciesEntry);

    SetUpdateRule(QStringLiteral("aDeleteBiotope"), [this](QAction *a) {
        const std::vector<TfyVtNode *> selected = m_main.vtBiotop->SelectedNodes();
        const bool biotope = selected.size() == 1 && selected.front()->Level() == 1;
        SetEnabledWithHint(a, m_main.CurrentView() == apSpecies && biotope && m_main.DataReady(), 247);
    });
    connect(Action(QStringLiteral("aDeleteBiotope")), &QAction::triggered, this, &TdmActions::deleteBiotope);
}

void TdmActions::bindSpeciesDialogs()
{
    TfrmMain &main = m_main;
    const auto selectedSpecies = [&main]() -> TfyVtNode * {
        const std::vector<TfyVtNode *> selected = main.vtSpeciesTree->SelectedNodes();
        return selected.size() == 1 ? selected.front() : nullptr;
    };
    const auto selectedBiotopeLevel = [&main]() {
        const std::vector<TfyVtNode *> selected = main.vtBiotop->SelectedNodes();
        return selected.size() == 1 ? selected.front()->Level() : -1;
    };
    const auto caption = [](QAction *a, int text) {
        if (!GetProgramText(text).isEmpty())
            a->setText(GetProgramText(text));
    };

    SetUpdateRule(QStringLiteral("aNewFamily"), [this](QAction *a) {
        a->setEnabled(m_main.CurrentView() == apSpecies && m_main.DataReady());
    });
    connect(Action(QStringLiteral("aNewFamily")), &QAction::triggered, this, [this] {
        if (NewSpeciesEntry(*m_main.Modules().dmSpecies,
                            *m_main.vtSpeciesTree,
                            nullptr,
                            m_main.CurrentKingdomId(),
                            &m_main))
            m_main.ShowSpeciesNodeOrBlank(m_main.vtSpeciesTree->FocusedNode());
    });

    SetUpdateRule(QStringLiteral("aNewSpeciesTree"), [this, selectedSpecies, caption](QAction *a) {
        TfyVtNode *node = selectedSpecies();
        const int level = node ? m_main.vtSpeciesTree->GetSpeciesNodeLevel(node) : -1;
        static const int captions[] = {39, 40, 38, 38};
        if (level >= 0 && level <= 3)
            caption(a, captions[level]);
        a->setEnabled(m_main.CurrentView() == apSpecies && node && level != 3);
    });
    connect(Action(QStringLiteral("aNewSpeciesTree")), &QAction::triggered, this, [this, selectedSpecies] {
        TfyVtNode *node = selectedSpecies();
        if (!node)
            return;
        if (NewSpeciesEntry(
                *m_main.Modules().dmSpecies, *m_main.vtSpeciesTree, node, m_main.CurrentKingdomId(), &m_main))
            m_main.ShowSpeciesNodeOrBlank(m_main.vtSpeciesTree->FocusedNode());
    });

    SetUpdateRule(QStringLiteral("aEditSpeciesTree"), [this, selectedSpecies, caption](QAction *a) {
        TfyVtNode *node = selectedSpecies();
        const int level = node ? m_main.vtSpeciesTree->GetSpeciesNodeLevel(node) : -1;
        if (level >= 0 && level <= 3)
            caption(a, 5 + level);
        a->setEnabled(m_main.CurrentView() == apSpecies && node
                      && m_main.vtSpeciesTree->GetNodeLatin(node) != QLatin1String("?"));
    });
    connect(Action(QStringLiteral("aEditSpeciesTree")), &QAction::triggered, this, [this, selectedSpecies] {
        TfyVtNode *node = selectedSpecies();
        if (!node)
            return;
        const int level = m_main.vtSpeciesTree->GetSpeciesNodeLevel(node);
        rSpeciesData changed;
        if (!EditSpeciesEntry(*m_main.Modules().dmSpecies, *m_main.vtSpeciesTree, node, &m_main, &changed))
            return;
        // The stock and the diary show the species by its name: their nodes are read again.
        if (level >= 2) {
            rStockData stock;
            rEventData event;
            FindStockAndEventForSpecies(changed, stock, event);
            if (stock.StockId > 0)
                m_main.ShowStockRecord(stock, skChanged);
            if (event.EventId > 0)
                m_main.ShowEventRecord(event, skChanged);
        }
        m_main.ShowSpeciesNodeOrBlank(m_main.vtSpeciesTree->FocusedNode());
    });

    SetUpdateRule(QStringLiteral("aNewBiotope"), [this, selectedBiotopeLevel](QAction *a) {
        SetEnabledWithHint(
            a, m_main.CurrentView() == apSpecies && m_main.DataReady() && selectedBiotopeLevel() == 0, 246);
    });
    SetUpdateRule(QStringLiteral("aEditBiotope"), [this, selectedBiotopeLevel](QAction *a) {
        SetEnabledWithHint(
            a, m_main.CurrentView() == apSpecies && m_main.DataReady() && selectedBiotopeLevel() == 1, 247);
    });
    for (const char *name : {"aNewBiotope", "aEditBiotope"})
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, [this] {
            EditBiotope(*m_main.Modules().dmSpecies, *m_main.vtBiotop, &m_main);
        });

    // The species page's entry: a species for its synonyms, any entry for its range.
    const auto showsSpecies = [&main] {
        const rSpeciesData &r = main.SpeciesPageRecord();
        return r.KingdomId >= 1 && r.FamilyId >= 1 && r.GenusId >= 1 && r.SpeciesId >= 1;
    };
    const auto showsEntry = [&main] {
        const rSpeciesData &r = main.SpeciesPageRecord();
        return r.KingdomId >= 1 && r.FamilyId >= 1;
    };
    SetUpdateRule(QStringLiteral("aEditSpecSynonyme"), [this, showsSpecies](QAction *a) {
        SetEnabledWithHint(a, m_main.CurrentView() == apSpecies && showsSpecies(), 239);
    });
    connect(Action(QStringLiteral("aEditSpecSynonyme")), &QAction::triggered, this, [this, selectedSpecies] {
        if (!EditSpeciesSynonyms(*m_main.Modules().dmSpecies, m_main.SpeciesPageRecord(), &m_main))
            return;
        if (TfyVtNode *node = selectedSpecies())
            m_main.vtSpeciesTree->RefreshNode(node);
    });
    SetUpdateRule(QStringLiteral("aEditSpecWater"), [this, showsSpecies](QAction *a) {
        SetEnabledWithHint(a, m_main.CurrentView() == apSpecies && showsSpecies(), 239);
    });
    connect(Action(QStringLiteral("aEditSpecWater")), &QAction::triggered, this, [this] {
        AssignSpeciesWater(*m_main.Modules().dmSpecies, m_main.SpeciesPageRecord(), &m_main);
    });
    SetUpdateRule(QStringLiteral("aConfigWater"), [this](QAction *a) {
        a->setEnabled(m_main.DataReady());
    });
    connect(Action(QStringLiteral("aConfigWater")), &QAction::triggered, this, [this] {
        ShowWaterTypes(*m_main.Modules().dmSpecies, &m_main);
    });
    SetUpdateRule(QStringLiteral("aEditSpecBiotope"), [this, showsEntry](QAction *a) {
        SetEnabledWithHint(a, m_main.CurrentView() == apSpecies && showsEntry(), 240);
    });
    connect(Action(QStringLiteral("aEditSpecBiotope")), &QAction::triggered, this, [this] {
        EditSpeciesBiotopes(*m_main.Modules().dmSpecies, m_main.SpeciesPageRecord(), &m_main);
    });
}

void TdmActions::FindStockAndEventForSpecies(const rSpeciesData &species,
                                             rStockData &stock,
                                             rEventData &event)
{
    stock = {};
    event = {};
    const int tank = currentTank();
    TStockEventKey key;
    if (tank <= 0
        || !m_main.Modules().dmStock->FindStockForSpecies(
            tank, species.KingdomId, species.FamilyId, species.GenusId, species.SpeciesId, stock, &key))
        return;
    stock.Latin = species.Latin;
    event.EventId = key.EventId;
    event.TankId = tank;
    event.Created = key.Created.startOfDay();
    event.EventTypeId = key.EventTypeId;
}

void TdmActions::deleteSpeciesEntry()
{
    TfySpeciesTreeView &tree = *m_main.vtSpeciesTree;
    const std::vector<TfyVtNode *> selected = tree.SelectedNodes();
    if (selected.size() != 1 || !selected.front()->Data())
        return;
    TfyVtNode *node = selected.front();
    if (ShowProgramMessage(
            FormatProgramText(9, tree.NodeCaption(node)), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0)
        != mrOk)
        return;
    const rSpeciesData rec = TfySpeciesTreeView::RecOf(node);
    TdmSpecies &species = *m_main.Modules().dmSpecies;
    switch (tree.GetSpeciesNodeLevel(node)) {
    case 0:
        species.DeleteFamily(rec.KingdomId, rec.FamilyId);
        break;
    case 1:
        species.DeleteGenus(rec.KingdomId, rec.FamilyId, rec.GenusId);
        break;
    default:
        species.DeleteSpecies(rec.KingdomId, rec.FamilyId, rec.GenusId, rec.SpeciesId);
        break;
    }
    // The layer that held the entry is read again; its parent, or the first family, takes over.
    TfyVtNode *parent = node->Parent();
    const bool topLevel = !parent || parent->IsRoot();
    TfySpeciesNodeData parentMark;
    if (!topLevel)
        parentMark = *parent->DataAs<TfySpeciesNodeData>();
    tree.InvalidateLayer(topLevel ? nullptr : parent);
    TfyVtNode *next = topLevel ? tree.GetFirst() : tree.FindNodeByBookmark(parentMark);
    if (next)
        tree.ShowNode(next);
    m_main.ShowSpeciesNodeOrBlank(next);
}

void TdmActions::deleteBiotope()
{
    TfyBiotopTreeView &tree = *m_main.vtBiotop;
    const std::vector<TfyVtNode *> selected = tree.SelectedNodes();
    if (selected.size() != 1 || selected.front()->Level() != 1)
        return;
    TfyVtNode *node = selected.front();
    if (ShowProgramMessage(GetProgramText(2), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0) != mrOk)
        return;
    const TfyWaitCursor wait;
    m_main.Modules().dmSpecies->DeleteBiotope(tree.GetContinentId(node), tree.GetBiotopeId(node));
    tree.InvalidateLayer(node->Parent());
    tree.viewport()->update();
}

void TdmActions::deleteEvent()
{
    const rEventData *selected = m_main.SelectedEvent();
    if (!selected || selected->EventTypeId <= 2 || selected->EventId <= 0)
        return;
    const rEventData rec = *selected; // the node goes with the delete
    if (ShowProgramMessage(GetProgramText(124), mtConfirmation, {mbOK, mbCancel, mbHelp}, NotInList, 0)
        != mrOk)
        return;
    m_main.Modules().dmEvent->DeleteEvent(rec.TankId, rec.EventId);
    // The water statistics are built from water changes and measurements.
    if (rec.EventTypeId == etWaterChange || rec.EventTypeId == etWaterMeasurement)
        PostAppMsg(FYM_EVENT_CHANGED, rec.EventTypeId, 0);
    m_main.ShowEventRecord(rec, skInserted);
}

void TdmActions::UpdateActions()
{
    const int view = m_main.CurrentView();
    for (int v = 0; v < int(m_viewActions.size()); ++v)
        m_viewActions[std::size_t(v)]->setChecked(view == v);
    aShowEditPanel->setChecked(m_main.EditPanelVisible());
    aShowEditPanel->setEnabled(view >= apSpecies && view <= apStatistic);
    const QString scheme = m_main.ColorSchemeName();
    aColorBlue->setChecked(scheme.compare(QLatin1String("Blue"), Qt::CaseInsensitive) == 0);
    aColorSilver->setChecked(scheme.compare(QLatin1String("Silver"), Qt::CaseInsensitive) == 0);
    aColorBlack->setChecked(scheme.compare(QLatin1String("Black"), Qt::CaseInsensitive) == 0);
    aCalcIndexes->setEnabled(m_service && m_main.DataReady());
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
    if (hint > 0)
        action->setToolTip(enabled ? QString() : GetProgramText(hint));
}

void TdmActions::Translate(int language)
{
    TranslateComponent(language, this);
    UpdateActions();
}

void TdmActions::AppMsg(TfyAppMsg message, int, int lParm)
{
    if (message == FYM_GUI_LANGUAGE_CHANGED)
        Translate(lParm);
}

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
