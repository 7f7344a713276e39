// The main window over real tanks, diary and stock: the trees follow the tank box, the detail header
// follows the shown node, the commands that act on the trees and tanks, and a tree that cannot be
// read.

#include "app/fy_MainWidgets.h"
#include "core/fy_AppMsg.h"
#include "db/dm_FinnDB.h"
#include "db/fy_GlobalVars.h"
#include "events/fra_ConfigEvents.h"
#include "events/frm_ConfigEventFrm.h"
#include "events/fy_EventTreeView.h"
#include "fy_MainWindowTest.h"
#include "market/dm_Market.h"
#include "market/fra_Contact.h"
#include "market/fra_Expenses.h"
#include "market/fy_ExpensesModel.h"
#include "pages/fy_InfoPages.h"
#include "pages/fy_PageHtml.h"
#include "species/frm_ConfigSpecies.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/fy_StockTreeView.h"
#include "tasks/fra_Task.h"
#include "tasks/fy_TaskGridModel.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/frm_Help.h"
#include "ui/frm_Message.h"
#include "water/fra_Statistic.h"
#include "water/fra_StatisticEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Two fixed times a week apart, so events written at them fall on two different day nodes of the
// diary.
const QDateTime kDay1(QDate(2024, 5, 2), QTime(8, 0));
const QDateTime kDay2(QDate(2024, 5, 9), QTime(9, 30));

/// What the screenshot mode selects in the main window before the first command.
enum TShotSelection
{
    ssNone,
    ssTank,    // the tank node of the stock tree
    ssEntry,   // the deepest stock node (an animal)
    ssSpecies, // the first species of the species tree
    ssBiotope, // the root of the biotope tree
};

/// A dialog the screenshot mode knows: the name to ask for, the window grabbed (its object name),
/// the view, what is selected, and the commands that open it: the first one of the main window,
/// each further one (an action or button by object name) of the window the one before opened.
struct TfyDialogShot
{
    const char *name;
    const char *window;
    int view;
    TShotSelection selection;
    // Never empty: openDialog runs front() without a check.
    std::vector<const char *> commands;
};

// clang-format off
const TfyDialogShot kDialogShots[] = {
    {"frmAbout", "frmAbout", apStock, ssNone, {"aAbout"}},
    {"frmOptions", "frmOptions", apStock, ssNone, {"aShowOptionsDialog"}},
    {"frmSearchFrm", "frmSearchFrm", apStock, ssNone, {"aAdvancedSearch"}},
    {"frmConfigTank2", "frmConfigTank2", apStock, ssNone, {"aNewTank"}},
    {"frmConfigTank2:edit", "frmConfigTank2", apStock, ssNone, {"aEditTank"}},
    {"frmConfigTanks", "frmConfigTanks", apStock, ssNone, {"aShowConfigTank"}},
    {"frmConfigTank", "frmConfigTank", apStock, ssNone, {"aShowConfigTank", "aNew"}},
    {"frmConfigTankFilters", "frmConfigTankFilters", apStock, ssTank, {"aConfigTankFilters"}},
    {"frmConfigTankFilter", "frmConfigTankFilter", apStock, ssTank, {"aConfigTankFilters", "aNewTankFilter"}},
    {"frmConfigTankHeaters", "frmConfigTankHeaters", apStock, ssTank, {"aConfigTankHeaters"}},
    {"frmConfigTankHeater", "frmConfigTankHeater", apStock, ssTank, {"aConfigTankHeaters", "aNewTankHeater"}},
    {"frmConfigTankLamps", "frmConfigTankLamps", apStock, ssTank, {"aConfigTankLamps"}},
    {"frmConfigTankLamp", "frmConfigTankLamp", apStock, ssTank, {"aConfigTankLamps", "aNewTankLamp"}},
    {"frmConfigTankMiscs", "frmConfigTankMiscs", apStock, ssTank, {"aConfigTankMiscs"}},
    {"frmConfigTankMisc", "frmConfigTankMisc", apStock, ssTank, {"aConfigTankMiscs", "aNewTankMisc"}},
    {"frmFilter", "frmFilter", apStock, ssNone, {"aShowFilterDialog"}},
    {"frmFilterDetail", "frmFilterDetail", apStock, ssNone, {"aShowFilterDialog", "aNew"}},
    {"frmHeater", "frmHeater", apStock, ssNone, {"aShowHeaterDialog"}},
    {"frmTechnicDetail:heater", "frmTechnicDetail", apStock, ssNone, {"aShowHeaterDialog", "aNew"}},
    {"frmLamp", "frmLamp", apStock, ssNone, {"aShowLampDialog"}},
    {"frmTechnicDetail:lamp", "frmTechnicDetail", apStock, ssNone, {"aShowLampDialog", "aNew"}},
    {"frmMisc", "frmMisc", apStock, ssNone, {"aShowMiscDialog"}},
    {"frmTechnicDetail:misc", "frmTechnicDetail", apStock, ssNone, {"aShowMiscDialog", "aNew"}},
    {"frmConfigStockFrm", "frmConfigStockFrm", apStock, ssTank, {"aIncreaseStock"}},
    {"frmGetSpecies", "frmGetSpecies", apStock, ssTank, {"aIncreaseStock", "btnOpenSpecies"}},
    {"frmConfigStockFrm:decrease", "frmConfigStockFrm", apStock, ssEntry, {"aDecreaseStock"}},
    {"frmConfigStockFrm:correct", "frmConfigStockFrm", apStock, ssEntry, {"aCorrectStock"}},
    {"frmConfigStockFrm:move", "frmConfigStockFrm", apStock, ssEntry, {"aMigrateStock"}},
    {"frmStockEvents", "frmStockEvents", apStock, ssEntry, {"aShowStockEvents"}},
    {"frmSelectPicture", "frmSelectPicture", apStock, ssEntry, {"aStockSelectPicture"}},
    {"frmHtmlEditor", "frmHtmlEditor", apSpecies, ssSpecies, {"aShowSpecContentEditor"}},
    {"frmConfigEventFrm", "frmConfigEventFrm", apEvent, ssNone, {"aNewEventWaterMeasuring"}},
    {"frmConfigEventFrm:waterchange", "frmConfigEventFrm", apEvent, ssNone, {"aNewEventWaterChanging"}},
    {"frmConfigEventFrm:filter", "frmConfigEventFrm", apEvent, ssNone, {"aNewEventFilterCleaning"}},
    {"frmConfigEventFrm:disease", "frmConfigEventFrm", apEvent, ssNone, {"aNewEventDiseaseOutbreaking"}},
    {"frmConfigEventFrm:addition", "frmConfigEventFrm", apEvent, ssNone, {"aNewEventWaterAddition"}},
    {"frmConfigUserEventTypes", "frmConfigUserEventTypes", apEvent, ssNone, {"aConfigUserEvents"}},
    {"frmConfigUserEventType", "frmConfigUserEventType", apEvent, ssNone, {"aConfigUserEvents", "aNewEvent"}},
    {"frmConfigTask", "frmConfigTask", apTask, ssNone, {"aNewTask"}},
    {"frmConfigContact", "frmConfigContact", apContact, ssNone, {"aNewContact"}},
    {"frmConfigExpenses", "frmConfigExpenses", apExpenses, ssNone, {"aNewExpenses"}},
    {"frmConfigExpenses:income", "frmConfigExpenses", apExpenses, ssNone, {"aNewIncome"}},
    {"frmConfigPower", "frmConfigPower", apStatistic, ssNone, {"aNewPowerStatistic"}},
    {"frmConfigSpecies", "frmConfigSpecies", apSpecies, ssSpecies, {"aEditSpeciesTree"}},
    {"frmConfigSpecies:family", "frmConfigSpecies", apSpecies, ssNone, {"aNewFamily"}},
    {"frmSynonym", "frmSynonym", apSpecies, ssSpecies, {"aEditSpecSynonyme"}},
    {"frmSpeciesBiotope", "frmSpeciesBiotope", apSpecies, ssSpecies, {"aEditSpecBiotope"}},
    {"frmBiotope", "frmBiotope", apSpecies, ssBiotope, {"aNewBiotope"}},
    {"frmWater", "frmWater", apSpecies, ssNone, {"aConfigWater"}},
    {"frmWater:species", "frmWater", apSpecies, ssSpecies, {"aEditSpecWater"}},
    {"frmWaterDetail", "frmWaterDetail", apSpecies, ssNone, {"aConfigWater", "aNew"}},
    {"frmAttr", "frmAttr", apSpecies, ssNone, {"aAttrDef"}},
    {"frmAttrDetail", "frmAttrDetail", apSpecies, ssNone, {"aAttrDef", "aNew"}},
    {"frmSpecAttr", "frmSpecAttr", apSpecies, ssSpecies, {"aSpecAttrEdit"}},
    {"frmSearchFrm:species", "frmSearchFrm", apSpecies, ssNone, {"aAdvancedSearch"}},
};
// clang-format on

/// Runs a command by object name: an action or a button of the window, else of its children.
bool runCommand(QWidget &in, const QString &name, TdmActions *actions)
{
    // Main window actions are looked up first; UpdateActions runs before the enabled check so the
    // state matches the current view and selection. A disabled action only prints a note to stderr
    // and is triggered anyway.
    if (actions)
        if (QAction *a = actions->Action(name)) {
            actions->UpdateActions();
            if (!a->isEnabled())
                std::fprintf(stderr, "%s is disabled\n", qPrintable(name));
            a->trigger();
            return true;
        }
    // A button by that name comes before a plain action of the same name, and it may sit anywhere
    // below the window.
    if (auto *button = in.findChild<QAbstractButton *>(name)) {
        button->click();
        return true;
    }
    if (auto *a = in.findChild<QAction *>(name)) {
        if (!a->isEnabled())
            std::fprintf(stderr, "%s is disabled\n", qPrintable(name));
        a->trigger();
        return true;
    }
    // False when neither an action nor a button nor a child action has that object name.
    return false;
}

/// The window the next command belongs to: the modal one, else the dialog shown last.
QWidget *topWindow(const QWidget &main)
{
    // A modal dialog runs its own loop and takes the next command; otherwise the last visible
    // top-level QDialog in the list wins.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *top = nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->isVisible() && w != &main && qobject_cast<QDialog *>(w))
            top = w;
    // Null when only the main window is visible.
    return top;
}

QWidget *shownWindow(const QString &name)
{
    // Matched by object name, so all the shots of one window name (several open frmConfigStockFrm)
    // find the first visible one.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}

/// Opens a dialog through its commands, hands it to shown once its late fills are in and closes
/// every window it opened; false when it did not open or shown said so.
bool openDialog(TfrmMain &main, const TfyDialogShot &shot, const std::function<bool(QWidget &)> &shown)
{
    // saved carries the callback's result out of the timer chain; done stops further ticks once
    // the work has ended or failed.
    bool saved = false;
    bool done = false;
    // The first command runs directly below, so the ticks start with the second one.
    std::size_t next = 1;
    int ticks = 0;
    int seen = 0;
    // The test waits in this local loop; modal dialogs opened meanwhile run their own loops nested
    // inside.
    QEventLoop wait;
    // Hides up to ten windows, each time the one topWindow names, so the modal one goes first;
    // hiding ends its exec without a result.
    const auto closeAll = [&main] {
        for (int i = 0; i < 10; ++i) {
            QWidget *top = topWindow(main);
            if (!top)
                return;
            top->hide(); // ends its exec without asking
        }
    };
    std::function<void()> tick = [&] {
        if (done)
            return;
        QWidget *target = shownWindow(QString::fromLatin1(shot.window));
        // The window must be seen on two ticks, at least 100 ms apart, before the callback runs,
        // so fills queued after it appeared are done.
        if (target && ++seen >= 2) { // once more round the loop: late fills are in
            saved = shown(*target);
        } else if (++ticks > 60) {
            std::fprintf(stderr, "%s did not open\n", shot.name);
        } else {
            // The next tick is armed before the next command runs, because that command may open a
            // modal dialog whose exec does not return until it is closed; the timer still fires
            // inside that loop.
            QTimer::singleShot(100, &main, tick);
            // Further commands run only while the target window is not yet up, one per tick, each
            // in the window the one before opened.
            if (!target && next < shot.commands.size()) {
                QWidget *top = topWindow(main);
                // A list window may run the main window's command (its toolbar shows that one).
                const QString command = QString::fromLatin1(shot.commands[next++]);
                // The top window is tried first, then the main window with its actions; a missing
                // command is reported but the ticks go on until the timeout.
                if (top && !runCommand(*top, command, nullptr) && !runCommand(main, command, &main.Actions()))
                    std::fprintf(stderr, "%s: no %s\n", shot.name, shot.commands[next - 1]);
            }
            return;
        }
        // Reached after the callback ran or after the timeout: every opened window is closed and
        // the waiting loop ends.
        done = true;
        closeAll();
        wait.quit();
    };
    // Armed before the first command for the same reason: that command may block in a modal exec
    // until closeAll hides its dialog.
    QTimer::singleShot(100, &main, tick);
    // When the first command opened a modal dialog, this call returns only after the ticks have
    // finished, so done is already true and the wait below is skipped.
    if (!runCommand(main, QString::fromLatin1(shot.commands.front()), &main.Actions())) {
        done = true;
        return false;
    }
    if (!done)
        wait.exec();
    return saved;
}

/// Opens a dialog through its commands, saves its picture and closes every window it opened.
bool shootDialog(TfrmMain &main, const TfyDialogShot &shot, const QString &file)
{
    return openDialog(main, shot, [&file](QWidget &target) {
        // grab renders the window into a pixmap; save chooses the image format from the file's
        // suffix, and its result becomes openDialog's result.
        return target.grab().save(file);
    });
}

/// Every text a keeper reads in a window, each tagged with its widget: the title, labels, buttons,
/// group boxes, tabs, column headers, the items of lists to choose from and the hints of empty fields;
/// those of pages not shown yet too.
QStringList shownTexts(QWidget &window)
{
    // The title comes first, then each child in findChildren order, so two lists line up entry by
    // entry only when both windows hold the same widgets in the same order.
    QStringList texts{QStringLiteral("title: ") + window.windowTitle()};
    const auto widgets = window.findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Unnamed widgets are tagged by class name, so their texts can still be told apart between
        // two reads of the same window.
        const QString tag =
            (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
            + QStringLiteral(": ");
        // The else-if chain gives each widget the texts of its first matching kind only; a check
        // box, for instance, counts as a button.
        if (const auto *label = qobject_cast<QLabel *>(w)) {
            texts << tag + label->text();
        } else if (const auto *button = qobject_cast<QAbstractButton *>(w)) {
            texts << tag + button->text();
        } else if (const auto *box = qobject_cast<QGroupBox *>(w)) {
            texts << tag + box->title();
        } else if (const auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tag + tabs->tabText(i);
        } else if (const auto *view = qobject_cast<QAbstractItemView *>(w);
                   view && view->model() && !qobject_cast<const QHeaderView *>(view)) {
            const QHeaderView *header = nullptr;
            if (const auto *table = qobject_cast<const QTableView *>(view))
                header = table->horizontalHeader();
            else if (const auto *tree = qobject_cast<const QTreeView *>(view))
                header = tree->header();
            // A hidden header gives no texts, so a header row switched off cannot fail a
            // comparison.
            if (header && !header->isHidden())
                for (int c = 0; c < view->model()->columnCount(view->rootIndex()); ++c)
                    texts << tag + view->model()->headerData(c, Qt::Horizontal).toString();
            // The cells of the first rows: master data and the values of the language shown.
            const QAbstractItemModel *model = view->model();
            // At most forty rows of each view are read, which keeps the lists short for large
            // tables.
            for (int r = 0; r < std::min(model->rowCount(view->rootIndex()), 40); ++r)
                for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
                    texts << tag + model->index(r, c, view->rootIndex()).data().toString();
            // For a QTreeWidget every item's first column is added as well, nested items included,
            // on top of the root rows read above.
            if (const auto *tree = qobject_cast<const QTreeWidget *>(view))
                for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
                    texts << tag + (*it)->text(0);
        } else if (const auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << tag + combo->itemText(i);
        } else if (const auto *edit = qobject_cast<QLineEdit *>(w);
                   edit && !edit->placeholderText().isEmpty()) {
            texts << tag + edit->placeholderText();
        }
    }
    return texts;
}
} // namespace

class MainTreesTest : public MainWindowTest
{
protected:
    TfyConnection &connection() const { return modules->dmFinnDB->dbFinn; }

    // Runs one query in its own transaction and returns the first field of the first row, or an
    // invalid QVariant when there is no row.
    QVariant scalar(const QString &sql) const
    {
        TfyTransaction tr(connection());
        tr.start();
        TfyQuery q(connection(), tr);
        q.setSql(sql);
        q.open();
        const QVariant value = q.eof() ? QVariant() : q.field(0);
        q.close();
        tr.commit();
        return value;
    }

    int addTank(const QString &title)
    {
        // Committed before returning, so the window's reads after FYM_TANK_CHANGED see the new
        // tank.
        TdmTanks &tanks = *modules->dmTanks;
        TfyTransactionGuard guard(tanks.trTank);
        const int id = tanks.NewTank(title, QString(), tanks.trTank, 40, 40, 80, 1);
        guard.commit();
        return id;
    }

    int addEvent(int tank, int type, const QDateTime &when)
    {
        TdmEvent &events = *modules->dmEvent;
        TfyTransactionGuard guard(events.trEvent);
        // Every event gets the same note text; only tank, type and time differ.
        const int id = events.NewEvent(events.trEvent, tank, type, when, QStringLiteral("Notiz"), QString());
        guard.commit();
        return id;
    }

    /// Animals into the tank, three males of the first fish species unless told: an entry and its
    /// stock event. counts: sex id and count.
    TNewStock addStock(int tank,
                       const QDateTime &when = kDay1,
                       const rSpeciesData *species = nullptr,
                       const std::vector<std::pair<int, int>> &counts = {{1, 3}})
    {
        // Without a species the ids come from one SQL string split at commas; when no fish species
        // exists the list is short and ids.value gives empty strings, which read as 0 below.
        const QStringList ids =
            species ? QStringList{QString::number(species->KingdomId),
                                  QString::number(species->FamilyId),
                                  QString::number(species->GenusId),
                                  QString::number(species->SpeciesId)}
                    : scalar(QStringLiteral("select first 1 kingdom_id || ',' || family_id || ',' || "
                                            "genus_id || ',' || species_id from species where "
                                            "kingdom_id = 1 order by family_id, genus_id, species_id"))
                          .toString()
                          .split(QLatin1Char(','));
        TdmStock &stock = *modules->dmStock;
        TfyTransactionGuard guard(stock.trStock);
        const TNewStock made = stock.NewStock(stock.trStock,
                                              tank,
                                              etStockIncrease,
                                              ids.value(0).toInt(),
                                              ids.value(1).toInt(),
                                              ids.value(2).toInt(),
                                              ids.value(3).toInt(),
                                              0,
                                              1,
                                              when,
                                              0,
                                              QString(),
                                              QString());
        // One detail row per pair, so the default {{1, 3}} writes three animals of sex 1 and {{1,
        // 7}, {2, 5}} writes twelve animals in two rows.
        for (const auto &[sex, count] : counts)
            stock.InsertStockDetail(stock.trStock, made.StockId, tank, made.EventId, sex, count, 3, 1);
        guard.commit();
        return made;
    }

    /// A water measurement with the values a keeper's test kit gives.
    int addMeasurement(int tank, const QDateTime &when, double ph)
    {
        TdmEvent &events = *modules->dmEvent;
        TfyTransactionGuard guard(events.trEvent);
        // Only pH changes between calls; the other values stay fixed, so measurements differ just
        // in that.
        const int id = events.InsertWaterMeasurement(tank,
                                                     when,
                                                     QStringLiteral("Nach dem Filterputzen"),
                                                     {{QStringLiteral("PH"), ph},
                                                      {QStringLiteral("GH"), 8},
                                                      {QStringLiteral("KH"), 5},
                                                      {QStringLiteral("T"), 25.5},
                                                      {QStringLiteral("NO2"), 0.05},
                                                      {QStringLiteral("NO3"), 25},
                                                      {QStringLiteral("CONDUCTANCE"), 420}});
        guard.commit();
        return id;
    }

    rSpeciesData findSpecies(const QString &latin)
    {
        TdmSpecies &species = *modules->dmSpecies;
        TfyTransaction tr(connection());
        TfyTransactionGuard guard(tr);
        const rSpeciesData found = species.FindSpeciesByLatin(latin, tr);
        guard.commit();
        return found;
    }

    /// The species' node of the lexicon, selected and scrolled into view.
    TfyVtNode *showSpecies(const QString &latin)
    {
        // Looked up in its own committed transaction; the tree is then searched for the record
        // found.
        const rSpeciesData wanted = findSpecies(latin);
        TfyVtNode *node = window->vtSpeciesTree->FindSpeciesNode(wanted);
        // When the species is not in the tree nothing is selected and null is returned.
        if (node) {
            window->vtSpeciesTree->ShowNode(node);
            idle();
        }
        return node;
    }

    /// The stock tree's first node at a depth (0 the tank, 1 a kingdom, 2 an entry), expanded to it.
    TfyVtNode *stockNode(int depth, const QString &latin = QString())
    {
        // Each node on the way is expanded before its first child is read; the result is null when
        // the tree is shallower than depth.
        TfyVtNode *node = window->vtStock->GetFirst();
        for (int level = 0; node && level < depth; ++level) {
            window->vtStock->SetExpanded(node, true);
            node = window->vtStock->GetFirstChild(node);
        }
        // With a Latin name the siblings at that depth are searched too; null when none matches.
        while (node && !latin.isEmpty() && TfyStockTreeView::RecOf(node).Latin != latin)
            node = window->vtStock->GetNextSibling(node);
        return node;
    }

    /// The newest diary event of a type, its day expanded.
    TfyVtNode *newestEvent(int type)
    {
        // Days are walked in tree order and each is expanded; the first event of the type found is
        // returned.
        for (TfyVtNode *day = window->vtEvent->GetFirst(); day; day = window->vtEvent->GetNextSibling(day)) {
            window->vtEvent->SetExpanded(day, true);
            for (TfyVtNode *n = window->vtEvent->GetFirstChild(day); n;
                 n = window->vtEvent->GetNextSibling(n))
                if (TfyEventTreeView::RecOf(n).EventTypeId == type)
                    return n;
        }
        return nullptr;
    }

    /// Selects what the screenshot mode is asked for: tank, kingdom, entry, measurement, or a
    /// species by its Latin name.
    /// The screenshots' database: one tank, a little stock, a week of diary and a dealer.
    void fillShotData()
    {
        // The second tank gives the stock somewhere to move to, which the move command needs.
        const int tank = addTank(QStringLiteral("Amazonas 240 l"));
        addTank(QStringLiteral("Quarantäne 60 l")); // somewhere to move animals to
        const QDate today = QDate::currentDate();
        // Times count back from today, so the shots always show recent days.
        addStock(tank, QDateTime(today.addDays(-10), QTime(10, 0)));
        const rSpeciesData neon = findSpecies(QStringLiteral("Paracheirodon innesi"));
        addStock(tank, QDateTime(today.addDays(-9), QTime(10, 0)), &neon, {{1, 7}, {2, 5}});
        // Seven days from six days ago to today: days 6, 3 and 0 get a water change, the others a
        // measurement with pH 6.6 + day / 10, e.g. 7.1 on day 5.
        for (int day = 6; day >= 0; --day) {
            const QDateTime when(today.addDays(-day), QTime(19, 0));
            if (day % 3 == 0)
                addEvent(tank, etWaterChange, when);
            else
                addMeasurement(tank, when, 6.6 + day / 10.0);
        }
        TContact dealer;
        dealer.FirstName = QStringLiteral("Jürgen");
        dealer.LastName = QStringLiteral("Schwarzenberger");
        dealer.Firma = QStringLiteral("Zierfischzentrum Müller & Söhne GmbH");
        dealer.Address = QStringLiteral("Hauptstraße 12");
        dealer.Zip = QStringLiteral("80331");
        dealer.City = QStringLiteral("München");
        dealer.Country = QStringLiteral("Deutschland");
        dealer.Phone = QStringLiteral("089 1234567");
        dealer.EMail = QStringLiteral("info@zierfischzentrum-mueller.de");
        dealer.Www = QStringLiteral("https://www.zierfischzentrum-mueller.de");
        // ASSERT in a void helper returns from the helper only; the caller goes on without the
        // contact list being refreshed.
        ASSERT_GT(modules->dmMarket->NewContact(dealer), 0);
        // The contact frame is refreshed by hand; the message then has the window read the tanks.
        window->fraContact->RefreshContacts();
        PostAppMsg(FYM_TANK_CHANGED, 0, 0);
        idle();
    }

    /// The main window shown with the view and the selection a dialog shot opens from.
    void prepareShot(const TfyDialogShot &shot)
    {
        // A fixed size keeps the pictures of different runs comparable.
        window->resize(1280, 800);
        window->show();
        // The view is switched before selecting, since a tree reads nothing until its view is
        // first shown.
        window->SwitchView(shot.view);
        idle();
        TfyVtNode *node = nullptr;
        switch (shot.selection) {
        case ssNone:
            break;
        case ssTank:
            select(window->vtStock, window->vtStock->GetFirst());
            break;
        case ssEntry:
            // Follows first children down to the deepest node, expanding each on the way; node
            // ends as the last one reached.
            for (TfyVtNode *n = window->vtStock->GetFirst(); n; n = window->vtStock->GetFirstChild(n)) {
                window->vtStock->SetExpanded(n, true);
                node = n;
            }
            select(window->vtStock, node);
            break;
        case ssSpecies:
            for (TfyVtNode *n = window->vtSpeciesTree->GetFirst(); n;
                 n = window->vtSpeciesTree->GetFirstChild(n)) {
                window->vtSpeciesTree->SetExpanded(n, true);
                // Unlike the stock tree, the lexicon is given an idle pass after each expansion
                // before its first child is read.
                idle();
                node = n;
            }
            select(window->vtSpeciesTree, node);
            break;
        case ssBiotope:
            select(window->vtBiotop, window->vtBiotop->GetFirst());
            break;
        }
        idle();
    }

    void selectShotNode(const QString &what)
    {
        if (what == QLatin1String("tank") || what == QLatin1String("kingdom")
            || what == QLatin1String("entry")) {
            window->SwitchView(apStock);
            // tank is depth 0, kingdom 1 and entry 2; the entry is looked for by the neon's Latin
            // name, a species fillShotData stocks.
            const int depth = what == QLatin1String("tank") ? 0 : what == QLatin1String("kingdom") ? 1 : 2;
            select(window->vtStock,
                   stockNode(depth, depth == 2 ? QStringLiteral("Paracheirodon innesi") : QString()));
        } else if (what == QLatin1String("measurement")) {
            window->SwitchView(apEvent);
            select(window->vtEvent, newestEvent(etWaterMeasurement));
        } else {
            window->SwitchView(apSpecies);
            // Any other word is taken as a species' Latin name; ASSERT ends just this helper when
            // it is not found.
            ASSERT_NE(showSpecies(what), nullptr) << what.toStdString();
        }
    }

    /// Waits until the page has loaded its document and the engine has drawn it.
    static bool pageSettled(TFinnDHTMLEdit *page)
    {
        // Polls Busy every 20 ms for up to 30 s, then waits 500 ms more for drawing; true only
        // when the page is no longer busy.
        if (!page)
            return false;
        QElapsedTimer clock;
        clock.start();
        while (page->Busy() && clock.elapsed() < 30000)
            QTest::qWait(20);
        QTest::qWait(500);
        return !page->Busy();
    }

    /// Starts the window after the tanks exist and lets it fill its boxes.
    void startWithData()
    {
        start();
        PostAppMsg(FYM_TANK_CHANGED, 0, 0);
        idle();
    }

    // The tank id kept in the global variables; the tests expect -1 while no tank is chosen.
    static int currentTank() { return GlobalVarNames().GetIdByName(TANK_ID); }

    void selectTank(int tank)
    {
        // findData gives -1 for a tank missing from the box, and index -1 empties the box's
        // choice.
        window->dxComboTank->setCurrentIndex(window->dxComboTank->findData(tank));
        idle();
    }

    void select(TFinnDBTreeView *tree, TfyVtNode *node)
    {
        ASSERT_NE(node, nullptr);
        // ClearAndSelect with Rows replaces any earlier selection and makes the node current, the
        // way a click does.
        tree->selectionModel()->setCurrentIndex(
            tree->IndexOf(node), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        idle();
    }

    /// The event node of an event id, its day expanded first.
    TfyVtNode *eventNode(int eventId)
    {
        // Like newestEvent, but matched by event id; null when no day holds that id.
        for (TfyVtNode *day = window->vtEvent->GetFirst(); day; day = window->vtEvent->GetNextSibling(day)) {
            window->vtEvent->SetExpanded(day, true);
            for (TfyVtNode *n = window->vtEvent->GetFirstChild(day); n;
                 n = window->vtEvent->GetNextSibling(n))
                if (TfyEventTreeView::RecOf(n).EventId == eventId)
                    return n;
        }
        return nullptr;
    }

    // Top-level rows of the tree's model: the days of the diary, for instance.
    int rootRows(TFinnDBTreeView *tree) const { return tree->DBModel()->rowCount(QModelIndex()); }
};

TEST_F(MainTreesTest, TreesFollowTheTankChosenInTheBox)
{
    start();
    const int amazonas = addTank(QStringLiteral("Amazonas"));
    const int malawi = addTank(QStringLiteral("Malawi"));
    // Malawi gets events on two days and Amazonas on one, so the diary's day counts tell the two
    // tanks apart.
    addEvent(amazonas, etWaterChange, kDay1);
    addEvent(malawi, etWaterMeasurement, kDay1);
    addEvent(malawi, etWaterMeasurement, kDay2);
    addStock(amazonas);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();

    ASSERT_EQ(window->dxComboTank->count(), 2);
    // The box chooses a tank on its own after the message; only that the stock tree agrees with it
    // is checked.
    const int first = currentTank();
    EXPECT_GT(first, 0);
    EXPECT_EQ(window->vtStock->TankId(), first);
    // The diary reads nothing until its view is first shown; from then on it follows the box.
    EXPECT_EQ(window->vtEvent->TankId(), 0);
    window->SwitchView(apEvent);
    EXPECT_EQ(window->vtEvent->TankId(), first);
    window->SwitchView(apStock);

    // selectTank gives an idle pass, so the box's change reaches both trees before they are
    // checked.
    selectTank(malawi);
    EXPECT_EQ(currentTank(), malawi);
    EXPECT_EQ(window->vtStock->TankId(), malawi);
    EXPECT_EQ(window->vtEvent->TankId(), malawi);
    // Malawi's two measurements fall on two days.
    EXPECT_EQ(rootRows(window->vtEvent), 2); // two days
    ASSERT_NE(window->vtStock->GetFirst(), nullptr);
    EXPECT_EQ(window->vtStock->NodeCaption(window->vtStock->GetFirst()), QStringLiteral("Malawi"));

    selectTank(amazonas);
    EXPECT_EQ(window->vtEvent->TankId(), amazonas);
    EXPECT_EQ(rootRows(window->vtEvent), 1); // the water change and the stock event share a day
    EXPECT_EQ(window->vtStock->NodeCaption(window->vtStock->GetFirst()), QStringLiteral("Amazonas"));

    // A new tank announced by message joins the box; the current tank stays.
    addTank(QStringLiteral("Zucht"));
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    EXPECT_EQ(window->dxComboTank->count(), 3);
    EXPECT_EQ(currentTank(), amazonas);
    EXPECT_EQ(window->vtStock->TankId(), amazonas);
}

TEST_F(MainTreesTest, TheTankChosenLastIsChosenAgainAfterARestart)
{
    start();
    addTank(QStringLiteral("Amazonas"));
    const int malawi = addTank(QStringLiteral("Malawi"));
    const int zucht = addTank(QStringLiteral("Zucht"));
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    selectTank(malawi);
    ASSERT_EQ(currentTank(), malawi);

    // A new process starts without a chosen tank.
    const auto restart = [this] {
        stop();
        GlobalVarNames().SetValueByName(TANK_ID, -1);
        idle();
        start();
        idle();
    };
    restart();
    EXPECT_EQ(currentTank(), malawi);
    EXPECT_EQ(window->dxComboTank->currentData().toInt(), malawi);
    EXPECT_EQ(window->vtStock->TankId(), malawi);
    window->SwitchView(apEvent);
    EXPECT_EQ(window->vtEvent->TankId(), malawi);

    // A stored tank that is gone meanwhile leaves the first tank of the box.
    selectTank(zucht);
    {
        TdmTanks &tanks = *modules->dmTanks;
        TfyTransactionGuard guard(tanks.trTank);
        tanks.DeleteTank(zucht, tanks.trTank);
        guard.commit();
    }
    restart();
    // With the stored tank gone, the box's first entry becomes the current tank.
    EXPECT_EQ(currentTank(), window->dxComboTank->itemData(0).toInt());
    EXPECT_NE(currentTank(), zucht);
}

TEST_F(MainTreesTest, WithoutTanksTheTreesAreEmptyAndTheFirstTankFillsThem)
{
    startWithData();
    EXPECT_EQ(window->dxComboTank->count(), 0);
    EXPECT_EQ(currentTank(), -1);
    EXPECT_FALSE(window->vtStock->Active());
    EXPECT_EQ(window->StockPageKind(), 3);
    EXPECT_EQ(window->DetailCaption(), QString());

    const int tank = addTank(QStringLiteral("Erstes Becken"));
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    EXPECT_EQ(currentTank(), tank);
    EXPECT_TRUE(window->vtStock->Active());
    EXPECT_EQ(window->StockPageKind(), 0); // the tank node, selected and shown
    EXPECT_EQ(window->DetailCaption(), QStringLiteral("Erstes Becken"));
}

TEST_F(MainTreesTest, DetailHeaderShowsTheSelectedNodeOfTheCurrentView)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    addStock(tank);
    addEvent(tank, etWaterChange, kDay2);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();

    EXPECT_EQ(window->CurrentView(), apStock);
    EXPECT_EQ(window->DetailCaption(), QStringLiteral("Amazonas"));
    TfyVtNode *tankNode = window->vtStock->GetFirst();
    window->vtStock->SetExpanded(tankNode, true);
    TfyVtNode *kingdom = window->vtStock->GetFirstChild(tankNode);
    ASSERT_NE(kingdom, nullptr);
    window->vtStock->SetExpanded(kingdom, true);
    TfyVtNode *entry = window->vtStock->GetFirstChild(kingdom);
    select(window->vtStock, entry);
    EXPECT_EQ(window->StockPageKind(), 2);
    EXPECT_EQ(window->DetailCaption(), window->vtStock->NodeCaption(entry));
    EXPECT_EQ(window->SelectedStockLevel(), 2);

    // Another view: the event tree's first node is selected and named.
    window->SwitchView(apEvent);
    ASSERT_NE(window->vtEvent->FocusedNode(), nullptr);
    EXPECT_EQ(window->DetailCaption(), window->vtEvent->NodeCaption(window->vtEvent->GetFirst()));
    // A selection in the hidden stock tree does not touch the header.
    select(window->vtStock, tankNode);
    EXPECT_EQ(window->DetailCaption(), window->vtEvent->NodeCaption(window->vtEvent->GetFirst()));

    // A record shown without the tree.
    rEventData shown;
    shown.EventId = 77;
    shown.EventTypeId = etWaterChange;
    shown.Title = QStringLiteral("Wasserwechsel am Abend");
    // Event 77 is not in the database; skShowOnly shows the record on the page without looking for
    // it in the tree.
    window->ShowEventRecord(shown, skShowOnly);
    EXPECT_EQ(window->DetailCaption(), shown.Title);
    EXPECT_EQ(window->EventPageRecord().EventId, 77);
}

TEST_F(MainTreesTest, ShownRecordsAreFoundInTheirTrees)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    addEvent(tank, etWaterChange, kDay1);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    window->SwitchView(apEvent);
    EXPECT_EQ(rootRows(window->vtEvent), 1);

    // An event written elsewhere: the tree reads its day's layer and selects it.
    rEventData added;
    added.EventId = addEvent(tank, etWaterMeasurement, kDay2);
    added.TankId = tank;
    added.EventTypeId = etWaterMeasurement;
    added.Created = kDay2;
    window->ShowEventRecord(added, skInserted);
    idle();
    window->ShowEventRecord(added, skInserted);
    EXPECT_EQ(rootRows(window->vtEvent), 2);
    ASSERT_NE(window->SelectedEvent(), nullptr);
    EXPECT_EQ(window->SelectedEvent()->EventId, added.EventId);
    EXPECT_EQ(window->EventPageRecord().EventId, added.EventId);

    // A stock change: the new entry appears below its kingdom.
    window->SwitchView(apStock);
    const TNewStock made = addStock(tank);
    rStockData rec;
    rec.StockId = made.StockId;
    rec.TankId = tank;
    rec.KingdomId = 1;
    // The entry's family, genus and species are read back from the stock table, since addStock
    // chose the species itself.
    const QStringList ids =
        scalar(QStringLiteral("select family_id || ',' || genus_id || ',' || species_id from stock "
                              "where stock_id = %1 and tank_id = %2")
                   .arg(made.StockId)
                   .arg(tank))
            .toString()
            .split(QLatin1Char(','));
    rec.FamilyId = ids.value(0).toInt();
    rec.GenusId = ids.value(1).toInt();
    rec.SpeciesId = ids.value(2).toInt();
    window->ShowStockRecord(rec, skInserted);
    idle();
    window->ShowStockRecord(rec, skInserted);
    EXPECT_EQ(window->SelectedStockLevel(), 2);
    EXPECT_EQ(window->StockPageRecord().StockId, made.StockId);
    // Three animals: addStock's default of three males.
    EXPECT_EQ(window->StockPageRecord().Count, 3);
}

TEST_F(MainTreesTest, ActionStatesFollowViewsAndSelections)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    const int change = addEvent(tank, etWaterChange, kDay1);
    const TNewStock stock = addStock(tank);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    window->SwitchView(apEvent);
    idle();

    struct Case
    {
        const char *what;
        int selectEvent; // event id to select; 0 the first day, -1 nothing
        const char *action;
        bool enabled;
    };
    const Case cases[] = {
        {"a day is no event", 0, "aEventDelete", false},
        {"a water change can go", change, "aEventDelete", true},
        {"a water change can be changed", change, "aEventEdit", true},
        {"a day is not changed", 0, "aEventEdit", false},
        {"a tank is chosen for new events", 0, "aNewEventWaterChanging", true},
        {"stock events belong to the stock", stock.EventId, "aEventDelete", false},
        {"arrangement in the diary", 0, "aEventSortByDate", true},
        {"the tank node takes a first increase of the kingdom box's kingdom", 0, "aIncreaseStock", true},
        {"but no other stock change", 0, "aDecreaseStock", false},
        {"the history needs the stock view", 0, "aShowStockEvents", false},
        {"a tank is chosen", 0, "aDeleteTank", true},
        {"the chosen tank can be edited", 0, "aEditTank", true},
        {"data is ready", 0, "aNewTank", true},
        {"the tank list", 0, "aShowConfigTank", true},
        {"a power entry for the chosen tank", 0, "aNewPowerStatistic", true},
        {"power entries are edited in the statistics", 0, "aEditPowerStatistic", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Only a positive id picks an event; 0 selects the first node, a day.
        select(window->vtEvent, c.selectEvent > 0 ? eventNode(c.selectEvent) : window->vtEvent->GetFirst());
        // Action states are recomputed only on UpdateActions, so each case calls it after
        // selecting.
        window->Actions().UpdateActions();
        EXPECT_EQ(action(c.action)->isEnabled(), c.enabled);
    }
    EXPECT_TRUE(action("aEventSortByDate")->isChecked());
    // Without a kingdom in the box the tank node cannot know where new animals belong.
    window->dxComboKingdom->setCurrentIndex(-1);
    window->Actions().UpdateActions();
    EXPECT_FALSE(action("aIncreaseStock")->isEnabled());
    // The disabled hint is the German text, the language the tests run in.
    EXPECT_EQ(action("aIncreaseStock")->toolTip(), QStringLiteral("Gruppe oder Eintrag waehlen"));
    window->dxComboKingdom->setCurrentIndex(0);

    // The arrangement toggles act on the diary only while it is shown.
    action("aEventSortByType")->trigger();
    // The toggle reached the diary, which is the shown view at this point.
    EXPECT_EQ(window->vtEvent->EventTreeOptions().ArrangeType(), atByEventType);
    window->SwitchView(apStock);
    window->Actions().UpdateActions();
    // Outside the diary the arrangement commands are off, but the chosen arrangement stays
    // checked.
    EXPECT_FALSE(action("aEventSortByDate")->isEnabled());
    EXPECT_TRUE(action("aEventSortByType")->isChecked());

    // The history follows the entry the stock page shows.
    EXPECT_FALSE(action("aShowStockEvents")->isEnabled()); // the tank is shown
    TfyVtNode *tankNode = window->vtStock->GetFirst();
    window->vtStock->SetExpanded(tankNode, true);
    TfyVtNode *kingdom = window->vtStock->GetFirstChild(tankNode);
    window->vtStock->SetExpanded(kingdom, true);
    select(window->vtStock, window->vtStock->GetFirstChild(kingdom));
    window->Actions().UpdateActions();
    EXPECT_TRUE(action("aShowStockEvents")->isEnabled());
    EXPECT_EQ(window->StockPageRecord().StockId, stock.StockId);
}

TEST_F(MainTreesTest, DeletingTheTankAsksAndTakesItsDiaryAndStockAlong)
{
    start();
    const int amazonas = addTank(QStringLiteral("Amazonas"));
    const int malawi = addTank(QStringLiteral("Malawi"));
    addEvent(amazonas, etWaterChange, kDay1);
    addStock(amazonas);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    selectTank(amazonas);

    {
        // Inside this block messages are answered with Cancel and recorded, so the question can be
        // checked and the tank stays.
        TfyMessageRecorder refuse(mrCancel);
        action("aDeleteTank")->trigger();
        ASSERT_EQ(refuse.shown.size(), 1u);
        EXPECT_EQ(refuse.shown.front().text, QStringLiteral("Becken mit allem loeschen?"));
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tanks")).toInt(), 2);

    // Without the refusing recorder the question is answered so that the delete goes ahead.
    action("aDeleteTank")->trigger();
    idle();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tanks")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from events where tank_id = %1").arg(amazonas)).toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from stock where tank_id = %1").arg(amazonas)).toInt(),
              0);
    EXPECT_EQ(window->dxComboTank->count(), 1);
    // Malawi, the one tank left, becomes current in the box and both trees.
    EXPECT_EQ(currentTank(), malawi);
    EXPECT_EQ(window->vtStock->TankId(), malawi);
    window->SwitchView(apEvent);
    EXPECT_EQ(window->vtEvent->TankId(), malawi);
}

TEST_F(MainTreesTest, DeleteKeyRemovesTheSelectedEventAfterAsking)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    const int change = addEvent(tank, etWaterChange, kDay1);
    const int disease = addEvent(tank, etDiseaseOutbreak, kDay2);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    window->SwitchView(apEvent);
    std::vector<std::pair<int, int>> posted;
    TfyApplicationEvents listener;
    // Keeps only FYM_EVENT_CHANGED messages with their first parameter.
    QObject::connect(&listener, &TfyApplicationEvents::OnAppMsg, [&posted](TfyAppMsg message, int w, int) {
        if (message == FYM_EVENT_CHANGED)
            posted.emplace_back(message, w);
    });
    auto pressDelete = [this] {
        // Only a key release is sent; that alone is enough for the delete to happen.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(window->vtEvent, &release);
        idle();
    };

    for (const int event : {change, disease}) {
        SCOPED_TRACE(event);
        posted.clear();
        select(window->vtEvent, eventNode(event));
        // Cleared each round so exactly one question is counted per delete.
        messages.shown.clear();
        pressDelete();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown.front().text, QStringLiteral("Ereignis loeschen?"));
        EXPECT_EQ(
            scalar(QStringLiteral("select count(*) from events where event_id = %1").arg(event)).toInt(), 0);
        EXPECT_EQ(eventNode(event), nullptr);
        // The water statistics hear of water changes, not of a disease.
        EXPECT_EQ(posted.size(), event == change ? 1u : 0u);
    }
    // Both days are gone: the page is blank.
    EXPECT_EQ(rootRows(window->vtEvent), 0);
    EXPECT_EQ(window->DetailCaption(), QString());
}

TEST_F(MainTreesTest, ADoubleClickOpensADiaryEntryInItsEventDialog)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    const int disease = addEvent(tank, etDiseaseOutbreak, kDay2);
    {
        TdmEvent &events = *modules->dmEvent;
        TfyTransactionGuard guard(events.trEvent);
        events.InsertDiseaseOutbreak(disease, QStringLiteral("Pünktchen"), events.trEvent);
        guard.commit();
    }
    const TNewStock stock = addStock(tank);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    window->SwitchView(apEvent);

    QString opened;
    const auto doubleClick = [this, &opened](TfyVtNode *node) {
        select(window->vtEvent, node);
        opened.clear();
        // The zero timer fires inside the dialog's modal loop, reads the disease name and rejects;
        // with no dialog it finds no modal widget and opened stays empty.
        QTimer::singleShot(0, [&opened] {
            if (auto *dialog = qobject_cast<TfrmConfigEventFrm *>(QApplication::activeModalWidget())) {
                if (auto *frame = qobject_cast<TfraConfigEventDiseaseOutbreaking *>(dialog->Frame()))
                    opened = frame->edName->text();
                dialog->reject();
            }
        });
        emit window->vtEvent->doubleClicked(window->vtEvent->IndexOf(node));
        idle();
    };
    doubleClick(eventNode(disease));
    EXPECT_EQ(opened, QStringLiteral("Pünktchen"));
    // A stock event changes through the stock, a day only opens: no dialog for either.
    doubleClick(eventNode(stock.EventId));
    EXPECT_EQ(opened, QString());
    doubleClick(window->vtEvent->GetFirst());
    EXPECT_EQ(opened, QString());
    // Both events remain, since every dialog was rejected.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from events where tank_id = %1").arg(tank)).toInt(), 2);
}

TEST_F(MainTreesTest, RightClickSelectsTheNodeAndOpensTheTreesMenu)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    addEvent(tank, etWaterChange, kDay1);
    addEvent(tank, etWaterChange, kDay2);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    window->SwitchView(apEvent);
    window->resize(1100, 720);
    window->show();
    idle();
    TfyVtNode *second = window->vtEvent->GetNextSibling(window->vtEvent->GetFirst());
    ASSERT_NE(second, nullptr);
    // The centre of the second day's row, in viewport coordinates as the signal expects.
    const QPoint where = window->vtEvent->visualRect(window->vtEvent->IndexOf(second)).center();
    // Emitting the signal runs the window's handler without a mouse event; it must select the node
    // under the point and pop up the menu.
    emit window->vtEvent->customContextMenuRequested(where);
    EXPECT_TRUE(window->vtEvent->Selected(second));
    EXPECT_TRUE(window->pmEvent->isVisible());
    // Closed at once so no popup is left open.
    window->pmEvent->close();
    // The stock tree's menu shares the same action object as the ribbon.
    EXPECT_TRUE(window->pmStock->actions().contains(action("aIncreaseStock")));
}

TEST_F(MainTreesTest, UserEventTypesFillTheirMenu)
{
    start();
    // The keeper's types submenu stays hidden while none exist.
    EXPECT_FALSE(window->dxsiUserEvent->menuAction()->isVisible());
    TEventTypeRec type;
    type.Title = QStringLiteral("Garnelen gefüttert");
    TdmEvent &events = *modules->dmEvent;
    TfyTransactionGuard guard(events.trEventType);
    const int id = events.NewUserEventType(type);
    guard.commit();
    PostAppMsg(FYM_USER_EVENTS_CHANGED, 0, 0);
    idle();
    EXPECT_TRUE(window->dxsiUserEvent->menuAction()->isVisible());
    ASSERT_EQ(window->dxsiUserEvent->actions().size(), 1);
    EXPECT_EQ(window->dxsiUserEvent->actions().front()->text(), type.Title);
    // The menu entry's data carries the type's id, which tells the dialog which type to open.
    EXPECT_EQ(window->dxsiUserEvent->actions().front()->data().toInt(), id);
}

TEST_F(MainTreesTest, NewEventsAreEnteredInTheirDialogAndAppearInTheDiary)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    window->SwitchView(apEvent);
    EXPECT_EQ(rootRows(window->vtEvent), 0);

    QString caption;
    // Runs inside the dialog's modal loop: enters a volume and accepts, which stores the event.
    QTimer::singleShot(0, [&caption] {
        auto *dialog = qobject_cast<TfrmConfigEventFrm *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *frame = qobject_cast<TfraConfigEventWaterChanging *>(dialog->Frame());
        ASSERT_NE(frame, nullptr);
        // Recorded as a fixed word when the titles match, so the check below does not depend on
        // the translated title.
        caption =
            dialog->windowTitle() == frame->Title() ? QStringLiteral("frame title") : dialog->windowTitle();
        frame->edVolume->setText(QStringLiteral("60"));
        dialog->accept();
    });
    action("aNewEventWaterChanging")->trigger();
    idle();
    EXPECT_EQ(caption, QStringLiteral("frame title")); // the dialog opened, titled by its frame
    EXPECT_EQ(
        scalar(
            QStringLiteral("select count(*) from events where tank_id = %1 and event_type_id = 5").arg(tank))
            .toInt(),
        1);
    EXPECT_EQ(rootRows(window->vtEvent), 1);
    ASSERT_NE(window->SelectedEvent(), nullptr);
    EXPECT_EQ(window->SelectedEvent()->EventTypeId, etWaterChange);

    // A keeper's type from the menu opens the dialog with the type's frame; Cancel stores nothing.
    TEventTypeRec type;
    type.Title = QStringLiteral("Fütterung");
    TdmEvent &events = *modules->dmEvent;
    {
        TfyTransactionGuard guard(events.trEventType);
        events.NewUserEventType(type);
        guard.commit();
    }
    PostAppMsg(FYM_USER_EVENTS_CHANGED, 0, 0);
    idle();
    ASSERT_EQ(window->dxsiUserEvent->actions().size(), 1);
    bool opened = false;
    // Reject stores nothing, so the tank keeps its one event.
    QTimer::singleShot(0, [&opened] {
        auto *dialog = qobject_cast<TfrmConfigEventFrm *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        opened = qobject_cast<TfraConfigEventUser *>(dialog->Frame()) != nullptr;
        dialog->reject();
    });
    window->dxsiUserEvent->actions().front()->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from events where tank_id = %1").arg(tank)).toInt(), 1);
}

TEST_F(MainTreesTest, ScreenTipsCarryTheHelpFooterWhereTheyHaveOne)
{
    start();
    idle(); // the texts of the language
    auto *tips = window->findChild<TfyScreenTips *>();
    ASSERT_NE(tips, nullptr);
    // The help footer is added only to tips that have one; the stock increase tip carries its
    // disabled hint instead.
    EXPECT_TRUE(tips->TipFor(action("aNewTank")).contains(QStringLiteral("F1 fuer Hilfe")));
    const QString increase = tips->TipFor(action("aIncreaseStock"));
    EXPECT_FALSE(increase.contains(QStringLiteral("F1 fuer Hilfe")));
    EXPECT_TRUE(increase.contains(QStringLiteral("Gruppe oder Eintrag waehlen"))); // its disabled hint
}

TEST_F(MainTreesTest, ATreeThatCannotBeReadShowsOneMessageAndTheWindowGoesOn)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    // The stock tree's procedure fails from now on.
    {
        TfyTransaction tr(connection());
        tr.start();
        TfyQuery q(connection(), tr);
        // The exception's text is what the error message must carry below.
        q.setSql(QStringLiteral("create exception fy_test_broken 'Besatz kaputt'"));
        q.execute();
        tr.commit();
        tr.start();
        // Same parameters and returns as before, only the body now raises the exception, so every
        // read of the stock tree fails.
        q.setSql(QStringLiteral(
            "alter procedure sp_getstocktree (tank_id integer, kingdom_id integer) "
            "returns (stock_id integer, prev_stock_id integer, inout_kingdom_id integer, family_id integer, "
            "genus_id integer, species_id integer, article_id integer, species_latin varchar(255), "
            "species_title varchar(255), species_comment varchar(2000), cnt integer, childcount integer, "
            "root_childcount integer) as begin exception fy_test_broken; suspend; end"));
        q.execute();
        tr.commit();
    }
    messages.shown.clear();
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    // Two idle passes, so reads queued after the first one run too and still only one message
    // appears.
    idle();
    idle();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown.front().kind, mtError);
    EXPECT_TRUE(messages.shown.front().text.contains(QStringLiteral("Besatz kaputt")));
    EXPECT_EQ(currentTank(), tank);
    // The rest of the window works.
    window->SwitchView(apEvent);
    EXPECT_EQ(window->CurrentView(), apEvent);
    EXPECT_EQ(window->vtEvent->TankId(), tank);
    // Switching view and reading the diary brings no second message.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(MainTreesTest, TheLexiconFollowsTheKingdomBoxAndNamesTheChosenEntry)
{
    start();
    idle();
    // At least two kingdoms, so index 1 exists below.
    ASSERT_GE(window->dxComboKingdom->count(), 2);
    // The lexicon reads nothing until its view is first shown; from then on it follows the box.
    EXPECT_EQ(window->vtSpeciesTree->Kingdom(), 0);
    window->SwitchView(apSpecies);
    EXPECT_EQ(window->vtSpeciesTree->Kingdom(), window->CurrentKingdomId());
    window->dxComboKingdom->setCurrentIndex(1);
    idle();
    const int second = window->dxComboKingdom->itemData(1).toInt();
    EXPECT_EQ(window->vtSpeciesTree->Kingdom(), second);
    // The species data module follows the box too.
    EXPECT_EQ(modules->dmSpecies->CurrentKingdomId(), second);

    // A new lexicon has no checked biotope: the filter holds nothing back.
    window->SwitchView(apSpecies);
    TfyVtNode *family = window->vtSpeciesTree->GetFirst();
    ASSERT_NE(family, nullptr);
    select(window->vtSpeciesTree, family);
    EXPECT_EQ(window->DetailCaption(), window->vtSpeciesTree->NodeCaption(family));
    EXPECT_EQ(window->SpeciesPageRecord().FamilyId, TfySpeciesTreeView::RecOf(family).FamilyId);
}

TEST_F(MainTreesTest, LexiconCommandsDeleteEntriesAndSwitchTheBiotopeFilter)
{
    start();
    idle();
    const int kingdom = window->CurrentKingdomId();
    TdmSpecies &species = *modules->dmSpecies;
    const int family =
        species.NewFamily(kingdom, QStringLiteral("Aaaaidae"), QString(), QString(), species.trSpecies, true);
    window->vtSpeciesTree->Reload();
    window->SwitchView(apSpecies);
    rSpeciesData entry;
    entry.KingdomId = kingdom;
    entry.FamilyId = family;
    TfyVtNode *node = window->vtSpeciesTree->FindSpeciesNode(entry);
    ASSERT_NE(node, nullptr);
    TfyVtNode *before = window->vtSpeciesTree->GetFirst();
    select(window->vtSpeciesTree, node);
    window->Actions().UpdateActions();
    ASSERT_TRUE(action("aDeleteSpeciesTree")->isEnabled());

    {
        // Abort answers the question, so the family stays.
        TfyMessageRecorder refuse(mrAbort);
        action("aDeleteSpeciesTree")->trigger();
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from family where family_id = %1").arg(family)).toInt(),
              1);
    // Outside the recorder the question is answered so that the delete goes ahead.
    action("aDeleteSpeciesTree")->trigger();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from family where family_id = %1").arg(family)).toInt(),
              0);
    // The layer is read again without it; the first family takes over the page.
    EXPECT_EQ(window->vtSpeciesTree->FindSpeciesNode(entry), nullptr);
    ASSERT_NE(window->vtSpeciesTree->GetFirst(), nullptr);
    EXPECT_NE(before, nullptr);
    EXPECT_EQ(window->DetailCaption(), window->vtSpeciesTree->NodeCaption(window->vtSpeciesTree->GetFirst()));

    // A biotope ticked in the window's tree is stored; switching the filter off puts the boxes out
    // of reach.
    TfyVtNode *continent = window->vtBiotop->GetFirst();
    ASSERT_NE(continent, nullptr);
    window->vtBiotop->SetExpanded(continent, true);
    TfyVtNode *biotope = window->vtBiotop->GetFirstChild(continent);
    ASSERT_NE(biotope, nullptr);
    // Ticking the node writes the check straight into the biotope table, as the query below reads.
    ASSERT_TRUE(window->vtBiotop->ChangeCheckState(biotope, csCheckedNormal));
    EXPECT_EQ(scalar(QStringLiteral("select checked from biotope where continent_id = %1 and biotope_id = %2")
                         .arg(window->vtBiotop->GetContinentId(biotope))
                         .arg(window->vtBiotop->GetBiotopeId(biotope)))
                  .toInt(),
              1);
    ASSERT_TRUE(window->vtBiotop->LookUpActive());
    window->Actions().UpdateActions();
    // The command's text follows the filter's state, saying what a trigger would do.
    EXPECT_EQ(action("aToggleLookUpBiotope")->text(), QStringLiteral("Biotopfilter ausschalten"));
    action("aToggleLookUpBiotope")->trigger();
    EXPECT_FALSE(window->vtBiotop->LookUpActive());
    window->Actions().UpdateActions();
    EXPECT_EQ(action("aToggleLookUpBiotope")->text(), QStringLiteral("Biotopfilter einschalten"));
}

TEST_F(MainTreesTest, LexiconEntriesAreMadeThroughTheirDialogsAndTheCommandsFollowTheSelection)
{
    start();
    idle();
    window->SwitchView(apSpecies);
    window->Actions().UpdateActions();
    ASSERT_TRUE(action("aNewFamily")->isEnabled());
    // Runs inside the family dialog's modal loop: a Latin name is typed and the dialog accepted.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<TfrmConfigSpecies *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->edLatin->Edit()->setText(QStringLiteral("Aaaaidae"));
        dialog->accept();
    });
    action("aNewFamily")->trigger();
    idle();
    // The new family's id is read back by its Latin name.
    const int family =
        scalar(QStringLiteral("select family_id from family where latin = 'Aaaaidae'")).toInt();
    ASSERT_GT(family, 0);
    // The new family is selected and shown.
    TfyVtNode *node = window->vtSpeciesTree->FocusedNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(TfySpeciesTreeView::RecOf(node).FamilyId, family);
    EXPECT_EQ(window->SpeciesPageRecord().FamilyId, family);

    struct Case
    {
        const char *action;
        bool enabled;
    };
    const Case onFamily[] = {{"aNewSpeciesTree", true},
                             {"aEditSpeciesTree", true},
                             {"aDeleteSpeciesTree", true},
                             {"aEditSpecBiotope", true},
                             {"aEditSpecSynonyme", false}, // synonyms and water belong to species
                             {"aEditSpecWater", false},
                             {"aConfigWater", true}};
    window->Actions().UpdateActions();
    for (const Case &c : onFamily)
        EXPECT_EQ(action(c.action)->isEnabled(), c.enabled) << c.action;

    // A continent of the biotope tree takes new biotopes, a biotope is edited.
    TfyVtNode *continent = window->vtBiotop->GetFirst();
    ASSERT_NE(continent, nullptr);
    select(window->vtBiotop, continent);
    window->Actions().UpdateActions();
    // A continent takes new biotopes but cannot be edited; a biotope is the reverse, and can also
    // be deleted.
    EXPECT_TRUE(action("aNewBiotope")->isEnabled());
    EXPECT_FALSE(action("aEditBiotope")->isEnabled());
    window->vtBiotop->SetExpanded(continent, true);
    select(window->vtBiotop, window->vtBiotop->GetFirstChild(continent));
    window->Actions().UpdateActions();
    EXPECT_FALSE(action("aNewBiotope")->isEnabled());
    EXPECT_TRUE(action("aEditBiotope")->isEnabled());
    EXPECT_TRUE(action("aDeleteBiotope")->isEnabled());
}

TEST_F(MainTreesTest, TheTaskListFollowsTankCalendarAndStateButtons)
{
    start();
    const int amazonas = addTank(QStringLiteral("Amazonas"));
    const int malawi = addTank(QStringLiteral("Malawi"));
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    ASSERT_NE(window->fraTask, nullptr);
    selectTank(malawi);
    EXPECT_EQ(window->fraTask->TankId(), malawi);
    selectTank(amazonas);
    EXPECT_EQ(window->fraTask->TankId(), amazonas);
    EXPECT_EQ(window->fraTask->PopupMenu(), window->pmTask);

    window->SwitchView(apTask);
    // Turning the calendar to a month sets the task period to its first and last day.
    window->FCalendarPanel->setCurrentPage(2024, 2);
    EXPECT_EQ(window->fraTask->PeriodFrom(), QDate(2024, 2, 1));
    EXPECT_EQ(window->fraTask->PeriodTo(), QDate(2024, 2, 29));
    EXPECT_EQ(window->DetailCaption(), QStringLiteral("Februar 2024"));
    child<QRadioButton>(QStringLiteral("rbShowFinishedOnly"))->setChecked(true);
    EXPECT_EQ(window->fraTask->StateFilter(), 0);

    window->Actions().UpdateActions();
    EXPECT_TRUE(action("aNewTask")->isEnabled());
    // Stays off because the task list is empty.
    EXPECT_FALSE(action("aPrint")->isEnabled()); // nothing to print
    window->SwitchView(apStock);
    window->Actions().UpdateActions();
    EXPECT_FALSE(action("aNewTask")->isEnabled());
}

TEST_F(MainTreesTest, ContactsAndExpensesFollowTheirFilterButtons)
{
    start();
    idle();
    ASSERT_NE(window->fraContact, nullptr);
    ASSERT_NE(window->fraExpenses, nullptr);
    EXPECT_EQ(window->fraContact->parentWidget()->objectName(), QStringLiteral("thContactDetail"));

    child<QRadioButton>(QStringLiteral("rbContactAsWebReport"))->setChecked(true);
    EXPECT_EQ(window->fraContact->View(), 2);
    window->SwitchView(apContact);
    window->Actions().UpdateActions();
    EXPECT_TRUE(action("aNewContact")->isEnabled());
    EXPECT_FALSE(action("aUpdateContact")->isEnabled()); // no contact yet
    EXPECT_FALSE(action("aNewIncome")->isEnabled());

    // All entries of the stored range to start with; the buttons narrow kind and range.
    EXPECT_EQ(window->fraExpenses->Kind(), asAll);
    child<QRadioButton>(QStringLiteral("rbExpensesFilterMinus"))->setChecked(true);
    EXPECT_EQ(window->fraExpenses->Kind(), asExpenses);
    child<QRadioButton>(QStringLiteral("rbExpensesNoFilter"))->setChecked(true);
    EXPECT_EQ(window->fraExpenses->RangeFrom(), ZeroDate());
    child<QRadioButton>(QStringLiteral("rbExpenses12Month"))->setChecked(true);
    // GetMonthRange(12) gives the same start the button sets.
    EXPECT_EQ(window->fraExpenses->RangeFrom(), GetMonthRange(12).from);
    window->SwitchView(apExpenses);
    EXPECT_EQ(window->DetailCaption(), window->ExpensesCaption());
    window->Actions().UpdateActions();
    EXPECT_TRUE(action("aNewIncome")->isEnabled());
    EXPECT_TRUE(action("aNewExpenses")->isEnabled());
    EXPECT_FALSE(action("aUpdateExpensesOrIncome")->isEnabled());
}

TEST_F(MainTreesTest, StockChangesFollowTheLevelOfTheSelectedNode)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    addStock(tank);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    TfyVtNode *tankNode = window->vtStock->GetFirst();
    window->vtStock->SetExpanded(tankNode, true);
    TfyVtNode *kingdom = window->vtStock->GetFirstChild(tankNode);
    window->vtStock->SetExpanded(kingdom, true);
    TfyVtNode *entry = window->vtStock->GetFirstChild(kingdom);

    struct Case
    {
        const char *what;
        TfyVtNode *node;
        bool increase, decrease, correct, migrate, restore;
    };
    const Case cases[] = {
        {"the tank takes animals of the kingdom box's kingdom", tankNode, true, false, false, false, false},
        {"a kingdom takes new animals", kingdom, true, false, false, false, false},
        {"an entry; one tank only, so no move", entry, true, true, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        select(window->vtStock, c.node);
        window->Actions().UpdateActions();
        EXPECT_EQ(action("aIncreaseStock")->isEnabled(), c.increase);
        EXPECT_EQ(action("aDecreaseStock")->isEnabled(), c.decrease);
        EXPECT_EQ(action("aCorrectStock")->isEnabled(), c.correct);
        EXPECT_EQ(action("aMigrateStock")->isEnabled(), c.migrate);
        EXPECT_EQ(action("aDeleteStock")->isEnabled(), c.restore);
    }

    addTank(QStringLiteral("Quarantäne"));
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    // The tank message rebuilds the tree, so the entry is found again by its bookmark data instead
    // of reusing the old node.
    select(window->vtStock, window->vtStock->FindNodeByBookmark(*entry->Data()));
    window->Actions().UpdateActions();
    EXPECT_TRUE(action("aMigrateStock")->isEnabled());
}

TEST_F(MainTreesTest, QuickSearchJumpsToASingleHitAndSaysWhenThereIsNone)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    addStock(tank);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    // The Latin name of a stocked species, so the search has exactly one hit.
    const QString latin =
        scalar(QStringLiteral("select first 1 s.latin from species s join stock t on "
                              "t.kingdom_id = s.kingdom_id and t.family_id = s.family_id and "
                              "t.genus_id = s.genus_id and t.species_id = s.species_id"))
            .toString();
    ASSERT_FALSE(latin.isEmpty());
    EXPECT_EQ(window->SelectedStockLevel(), 0);

    messages.shown.clear();
    // Blank text leads to no search and no message.
    window->dxbbSearch->setText(QStringLiteral("   "));
    emit window->dxbbSearch->returnPressed();
    EXPECT_TRUE(messages.shown.empty()); // blanks only: nothing happens

    window->dxbbSearch->setText(latin);
    emit window->dxbbSearch->returnPressed();
    idle();
    EXPECT_TRUE(messages.shown.empty());
    // The single hit is jumped to: the entry at level 2 is selected.
    EXPECT_EQ(window->SelectedStockLevel(), 2);

    window->dxbbSearch->setText(QStringLiteral("Keine solche Art"));
    emit window->dxbbSearch->returnPressed();
    // No hit gives one information message.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown.front().kind, mtInformation);
}

TEST_F(MainTreesTest, EquipmentCommandsNeedTheTankShownInTheStockView)
{
    start();
    const int tank = addTank(QStringLiteral("Amazonas"));
    addStock(tank);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    window->Actions().UpdateActions();
    EXPECT_EQ(window->StockPageKind(), 0);
    for (const char *name : {"aConfigTankFilters",
                             "aConfigTankHeaters",
                             "aConfigTankLamps",
                             "aConfigTankMiscs",
                             "aShowFilterDialog",
                             "aShowMiscDialog"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    // The list's own commands work only while the list is open.
    EXPECT_FALSE(action("aNewTankFilter")->isEnabled());

    TfyVtNode *tankNode = window->vtStock->GetFirst();
    window->vtStock->SetExpanded(tankNode, true);
    select(window->vtStock, window->vtStock->GetFirstChild(tankNode)); // a kingdom
    window->Actions().UpdateActions();
    EXPECT_FALSE(action("aConfigTankFilters")->isEnabled());
    window->SwitchView(apEvent);
    // The stock tree's tank is selected while the diary is shown, and the equipment commands stay
    // off.
    select(window->vtStock, tankNode);
    window->Actions().UpdateActions();
    EXPECT_FALSE(action("aConfigTankLamps")->isEnabled());
}

// One window for all cases: each main window starts three HTML views, which is what costs here.
TEST_F(MainTreesTest, InfoPagesShowTheSelectedRecordAndPrintOnlyThen)
{
    start();
    ASSERT_NE(window->FStockEditor, nullptr);
    ASSERT_NE(window->FEventEditor, nullptr);
    ASSERT_NE(window->FSpeciesEditor, nullptr);
    // Switches the view and refreshes the states before reading aPrint.
    const auto printable = [this](int view) {
        window->SwitchView(view);
        window->Actions().UpdateActions();
        return action("aPrint")->isEnabled();
    };
    EXPECT_FALSE(printable(apStock)) << "no tank yet";

    // The angle brackets check that the page escapes the tank's title, as the expected "&lt;" and
    // "&gt;" show.
    const int tank = addTank(QStringLiteral("Amazonas <240 l>"));
    const rSpeciesData neon = findSpecies(QStringLiteral("Paracheirodon innesi"));
    ASSERT_GT(neon.SpeciesId, 0);
    addStock(tank, kDay1, &neon, {{1, 7}, {2, 5}});
    const int measurement = addMeasurement(tank, kDay2, 7.2);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();

    // Reads the HTML handed to the page, not what the engine drew; the end of this test checks the
    // engine itself.
    const auto shown = [](TFinnDHTMLEdit *page, const char *id) {
        return TfyPageDocument(page->ShownHtml()).InnerHtml(QString::fromLatin1(id));
    };
    struct StockCase
    {
        const char *what;
        int depth;
        int kind;
        const char *element;
        QString text;
    };
    const StockCase stockCases[] = {
        {"the tank node", 0, spkTank, "TankValue", QStringLiteral("Amazonas &lt;240 l&gt;")},
        {"a kingdom", 1, spkKingdom, "TankValue", QStringLiteral("Amazonas &lt;240 l&gt;")},
        {"an entry", 2, spkStock, "StockValue", QStringLiteral("Paracheirodon innesi")},
    };
    for (const StockCase &c : stockCases) {
        SCOPED_TRACE(c.what);
        window->SwitchView(apStock);
        select(window->vtStock, stockNode(c.depth));
        EXPECT_EQ(window->FStockEditor->GetPageKind(), c.kind);
        EXPECT_EQ(window->FStockEditor->Record().TankId, tank);
        EXPECT_EQ(shown(window->FStockEditor, c.element), c.text);
        EXPECT_TRUE(printable(apStock));
    }
    // The entry's counts per sex: 7 and 5 of the 12 animals.
    const QString summary = shown(window->FStockEditor, "SummaryValue");
    EXPECT_TRUE(summary.contains(QStringLiteral("<td>7</td>"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("<td>5</td>"))) << summary.toStdString();

    // The diary's water measurement shows its values; a day without a chosen event prints nothing.
    window->SwitchView(apEvent);
    select(window->vtEvent, eventNode(measurement));
    EXPECT_EQ(window->FEventEditor->Record().EventId, measurement);
    // The day and the pH come out in the German format, the language the tests run in.
    EXPECT_TRUE(shown(window->FEventEditor, "EventsValue").contains(QStringLiteral("09.05.2024")));
    EXPECT_TRUE(shown(window->FEventEditor, "SummaryValue").contains(QStringLiteral("<td>7,2</td>")));
    EXPECT_TRUE(printable(apEvent));
    // With nothing selected there is nothing to print.
    window->vtEvent->clearSelection();
    EXPECT_FALSE(printable(apEvent));

    // The lexicon shows the species with its German name.
    window->SwitchView(apSpecies);
    ASSERT_NE(showSpecies(QStringLiteral("Paracheirodon innesi")), nullptr);
    EXPECT_EQ(window->FSpeciesEditor->Record().SpeciesId, neon.SpeciesId);
    EXPECT_EQ(shown(window->FSpeciesEditor, "LatinValue"), QStringLiteral("Paracheirodon innesi"));
    EXPECT_EQ(shown(window->FSpeciesEditor, "LocalValue"), QStringLiteral("Neonsalmler"));
    EXPECT_TRUE(printable(apSpecies));
    window->vtSpeciesTree->clearSelection();
    EXPECT_FALSE(printable(apSpecies));

    // The views hold real documents: the last page the lexicon was given is the one it loaded.
    ASSERT_TRUE(pageSettled(window->FSpeciesEditor));
    QString latin;
    QEventLoop loop;
    // The answer comes back asynchronously through the callback; the loop waits for it, and the 10
    // s timer ends the wait if no answer comes.
    window->FSpeciesEditor->FindElementById(QStringLiteral("LatinValue"), [&](const QVariantMap &element) {
        latin = element.value(QStringLiteral("innerHTML")).toString();
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(latin, QStringLiteral("Paracheirodon innesi"));
}

// Not a check: FY_SCREENSHOT=<file.png> renders the main window over the shipped database with one
// tank, a little stock and a week of diary (FY_SCREENSHOT_PACK: the language pack, FY_SCREENSHOT_VIEW:
// the view code, FY_SCREENSHOT_SCHEME: Blue, Silver or Black, FY_SCREENSHOT_NODE: the node whose info
// page is shown: tank, kingdom, entry, measurement or a species' Latin name).
// FY_SCREENSHOT_VIEW=dialog:<name> renders a dialog of kDialogShots instead, opened through its commands;
// "dialogs" writes their names into the file. tools/screenshot.sh runs it.
TEST_F(MainTreesTest, Screenshot)
{
    // Without FY_SCREENSHOT the test is skipped, so ordinary runs do nothing here.
    const QString file = qEnvironmentVariable("FY_SCREENSHOT");
    if (file.isEmpty())
        GTEST_SKIP();
    if (!qEnvironmentVariableIsEmpty("FY_SCREENSHOT_PACK"))
        SetLanguagePackFile(qEnvironmentVariable("FY_SCREENSHOT_PACK"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // as the program sets it
    start();
    // FY_SCREENSHOT_LANGUAGE=2 shows the window in English.
    if (const int language = qEnvironmentVariableIntValue("FY_SCREENSHOT_LANGUAGE"); language > 0) {
        modules->dmFinnDB->SetLanguage(language);
        idle();
    }
    fillShotData();
    const QString scheme = qEnvironmentVariable("FY_SCREENSHOT_SCHEME");
    if (!scheme.isEmpty())
        window->ApplyColorScheme(scheme);
    const QString asked = qEnvironmentVariable("FY_SCREENSHOT_VIEW");
    // "dialogs" writes the shot names one per line and stops without rendering.
    if (asked == QLatin1String("dialogs")) {
        QFile list(file);
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Text));
        for (const TfyDialogShot &shot : kDialogShots)
            list.write(QByteArray(shot.name) + '\n');
        return;
    }
    if (asked.startsWith(QLatin1String("dialog:"))) {
        // mid(7) drops the seven characters of "dialog:".
        const QString name = asked.mid(7);
        const auto shot = std::find_if(std::begin(kDialogShots), std::end(kDialogShots), [&](const auto &s) {
            return name == QLatin1String(s.name);
        });
        ASSERT_NE(shot, std::end(kDialogShots)) << "no dialog " << name.toStdString();
        prepareShot(*shot);
        EXPECT_TRUE(shootDialog(*window, *shot, file)) << shot->name;
        return;
    }
    // A view code that is not a number reads as 0.
    const int view = asked.isEmpty() ? apStock : asked.toInt();
    window->SwitchView(view);
    // The stock tree's chain of first children and the diary's first day are expanded, so the
    // picture shows content.
    for (TfyVtNode *n = window->vtStock->GetFirst(); n; n = window->vtStock->GetFirstChild(n))
        window->vtStock->SetExpanded(n, true);
    if (TfyVtNode *day = window->vtEvent->GetFirst())
        window->vtEvent->SetExpanded(day, true);
    window->resize(1280, 800);
    window->show();
    idle();
    const QString node = qEnvironmentVariable("FY_SCREENSHOT_NODE");
    if (!node.isEmpty()) {
        selectShotNode(node);
        // ASSERT ends the test before the grab when the info page does not settle.
        ASSERT_TRUE(pageSettled(window->CurrentInfoPage())) << "no page for " << node.toStdString();
    }
    EXPECT_TRUE(window->grab().save(file));
}

// Every dialog the ribbon opens, open while the language changes, reads as the same dialog opened
// in the new language.
TEST_F(MainTreesTest, DialogsOpenDuringALanguageChangeSpeakTheNewLanguage)
{
    SetLanguagePackFile(QStringLiteral(FY_LANGUAGE_PACK));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    start();
    messages.shown.clear(); // the tests have no help folder beside the program
    fillShotData();
    const auto switchTo = [this](int language) {
        modules->dmFinnDB->SetLanguage(language);
        idle();
    };
    // For each dialog: open it in German, read its texts, switch to English while it is open and
    // read again, then open it anew in English and compare the two English reads.
    for (const TfyDialogShot &shot : kDialogShots) {
        SCOPED_TRACE(shot.name);
        // Each round must begin in German; the switch back at the end of each round keeps it so.
        ASSERT_EQ(modules->dmFinnDB->GetLanguage(), kLanguageGerman);
        prepareShot(shot);
        QStringList german;
        QStringList switched;
        if (!openDialog(*window, shot, [&](QWidget &dialog) {
                // The switch happens inside the callback, so the dialog is still open while the
                // language changes.
                german = shownTexts(dialog);
                switchTo(kLanguageEnglish);
                switched = shownTexts(dialog);
                return true;
            })) {
            ADD_FAILURE() << "did not open";
            switchTo(kLanguageGerman);
            continue;
        }
        // Prepared again, since the first openDialog closed every window it opened and the
        // language has changed.
        prepareShot(shot);
        QStringList english;
        EXPECT_TRUE(openDialog(*window, shot, [&](QWidget &dialog) {
            english = shownTexts(dialog);
            return true;
        }));
        // German and English reads must differ, or the comparison below would prove nothing.
        EXPECT_NE(german, english) << "the dialog has no English";
        // Same count first, then each entry index by index; a mismatch also prints the German text
        // at that index.
        EXPECT_EQ(switched.size(), english.size());
        for (qsizetype i = 0; i < std::min(switched.size(), english.size()); ++i)
            EXPECT_EQ(switched[i].toStdString(), english[i].toStdString())
                << "German: " << german.value(i).toStdString();
        // Back to German for the next dialog; the second open above ran in English.
        switchTo(kLanguageGerman);
    }
    // Every message shown during the run counts as a failure.
    for (const auto &m : messages.shown)
        ADD_FAILURE() << m.text.toStdString();
}

TEST_F(MainTreesTest, ChoosingALanguageTranslatesWhatIsOpenAtOnceAndIsKeptForTheNextStart)
{
    SetLanguagePackFile(QStringLiteral(FY_LANGUAGE_PACK));
    start();
    messages.shown.clear(); // the tests have no help folder beside the program
    ASSERT_EQ(modules->dmFinnDB->GetLanguage(), kLanguageGerman); // the tests' system speaks German
    const int tank = addTank(QStringLiteral("Amazonas"));
    addStock(tank);
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    window->SwitchView(apStock);
    select(window->vtStock, stockNode(0));
    // Help is opened before the switch so its title and page folder can be checked to follow the
    // language.
    TfrmHelp *help = TfrmHelp::ShowTopic(QStringLiteral(FY_HELP_FOLDER), 0);
    ASSERT_NE(help, nullptr);
    idle();
    // A new message dialog each call; its buttons are sorted left to right so the order does not
    // depend on findChildren.
    const auto messageButtons = [this] {
        TfrmMessage message(*modules->dmMessages);
        message.fill(QStringLiteral("?"), mtConfirmation, {mbYes, mbNo, mbCancel}, mbYes, 0);
        QList<QPushButton *> buttons = message.findChildren<QPushButton *>();
        std::sort(buttons.begin(), buttons.end(), [](QWidget *a, QWidget *b) {
            return a->x() < b->x();
        });
        QStringList texts;
        for (const QPushButton *button : buttons)
            texts << button->text();
        return texts;
    };
    // Texts from different parts: ribbon tab, action, menu, tree caption, info page label, help
    // title, help page folder and a button of the window.
    const auto shown = [this] {
        EXPECT_TRUE(pageSettled(window->FStockEditor));
        // Expanded so stockNode(1) finds the kingdom node.
        window->vtStock->SetExpanded(stockNode(0), true);
        return QStringList{
            window->MainRibbon->tabText(0),
            action("aIncreaseStock")->text(),
            child<QAction>(QStringLiteral("miLanguage"))->text(),
            window->vtStock->NodeCaption(stockNode(1)),
            TfyPageDocument(window->FStockEditor->ShownHtml()).InnerHtml(QStringLiteral("TankLabel")),
            TfrmHelp::Instance()->windowTitle(),
            QFileInfo(TfrmHelp::Instance()->htmlView->source().toLocalFile()).dir().dirName(),
            child<QPushButton>(QStringLiteral("btnAddEntry"))->text(),
        };
    };
    const QStringList german = {QStringLiteral("&Start"),
                                QStringLiteral("Besatz aufstocken"),
                                QStringLiteral("Sprachen"),
                                QStringLiteral("Fische"),
                                QStringLiteral("Becken"),
                                QStringLiteral("Finnory – Hilfe"),
                                QStringLiteral("de"), // the help's pages
                                QStringLiteral("Buchung hinzufügen")};
    const QStringList english = {QStringLiteral("&Home"),
                                 QStringLiteral("Add livestock"),
                                 QStringLiteral("Languages"),
                                 QStringLiteral("Fish"),
                                 QStringLiteral("Tank"),
                                 QStringLiteral("Finnory – Help"),
                                 QStringLiteral("en"),
                                 QStringLiteral("Add booking")};
    EXPECT_EQ(shown(), german);
    EXPECT_EQ(messageButtons(),
              (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")}));

    // Chosen from the menu: everything open speaks English at once, numbers and dates too.
    child<QAction>(QStringLiteral("miLanguageEnglish"))->trigger();
    idle();
    EXPECT_EQ(modules->dmFinnDB->GetLanguage(), kLanguageEnglish);
    EXPECT_TRUE(child<QAction>(QStringLiteral("miLanguageEnglish"))->isChecked());
    EXPECT_FALSE(child<QAction>(QStringLiteral("miLanguageGerman"))->isChecked());
    EXPECT_EQ(shown(), english);
    EXPECT_EQ(messageButtons(),
              (QStringList{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")}));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    // The same amount comes out with the decimal mark of the new language.
    EXPECT_EQ(FormatProgramText(177, 4.5), QStringLiteral("4.50 €"));
    for (const auto &m : messages.shown)
        ADD_FAILURE() << m.text.toStdString();

    // Kept for the next start, and back again.
    help->close();
    stop();
    start();
    // The language chosen from the menu is read again at start.
    EXPECT_EQ(modules->dmFinnDB->GetLanguage(), kLanguageEnglish);
    EXPECT_EQ(window->MainRibbon->tabText(0), QStringLiteral("&Home"));
    EXPECT_TRUE(child<QAction>(QStringLiteral("miLanguageEnglish"))->isChecked());
    child<QAction>(QStringLiteral("miLanguageGerman"))->trigger();
    idle();
    EXPECT_EQ(window->MainRibbon->tabText(0), QStringLiteral("&Start"));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(FormatProgramText(177, 4.5), QStringLiteral("4,50 €"));
}

TEST_F(MainTreesTest, F1InEnglishOpensTheEnglishPageOfTheViewShown)
{
    SetLanguagePackFile(QStringLiteral(FY_LANGUAGE_PACK));
    start();
    messages.shown.clear(); // the tests have no help folder beside the program
    child<QAction>(QStringLiteral("miLanguageEnglish"))->trigger();
    idle();
    ASSERT_EQ(modules->dmFinnDB->GetLanguage(), kLanguageEnglish);
    // Help requests are routed to ShowTopic with the test's help folder, so F1 opens real pages.
    SetMessageHelpHandler([](int context) {
        TfrmHelp::ShowTopic(QStringLiteral(FY_HELP_FOLDER), context);
    });
    window->show();
    struct Case
    {
        int view;
        QWidget *focus;
        const char *page;
        const char *title;
    };
    const Case cases[] = {
        {apStock, window->vtStock, "topic-1018.html", "Stock"},
        {apEvent, window->vtEvent, "topic-1028.html", "Diary"},
        {apTask, window->FCalendarPanel, "topic-1036.html", "Tasks"},
        {apSpecies, window->vtSpeciesTree, "topic-1012.html", "Species library"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        window->SwitchView(c.view);
        // The window is made active so the key click reaches the focused widget.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        c.focus->setFocus();
        idle();
        QTest::keyClick(c.focus, Qt::Key_F1);
        TfrmHelp *help = TfrmHelp::Instance();
        ASSERT_NE(help, nullptr);
        // Each view opens its own page, taken from the en folder.
        EXPECT_EQ(help->CurrentPage(), QString::fromLatin1(c.page));
        EXPECT_EQ(QFileInfo(help->htmlView->source().toLocalFile()).dir().dirName(), QStringLiteral("en"));
        ASSERT_NE(help->lstContents->currentItem(), nullptr);
        EXPECT_EQ(help->lstContents->currentItem()->text(), QString::fromLatin1(c.title));
    }
    for (const auto &m : messages.shown)
        ADD_FAILURE() << m.text.toStdString();
}

// The stock page of the node shown while the language changes keeps its values, and so do the
// pages of the nodes chosen after it (the tree reads them again).
TEST_F(MainTreesTest, StockPagesKeepTheirValuesAcrossALanguageChange)
{
    SetLanguagePackFile(QStringLiteral(FY_LANGUAGE_PACK));
    start();
    messages.shown.clear(); // the tests have no help folder beside the program
    const int tank = addTank(QStringLiteral("Amazonas"));
    const rSpeciesData neon = findSpecies(QStringLiteral("Paracheirodon innesi"));
    addStock(tank, kDay1, &neon, {{1, 7}});
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    window->SwitchView(apStock);
    // Each read first waits for the page to settle.
    const auto shown = [this](const char *id) {
        EXPECT_TRUE(pageSettled(window->FStockEditor));
        return TfyPageDocument(window->FStockEditor->ShownHtml()).InnerHtml(QString::fromLatin1(id));
    };
    struct Case
    {
        const char *what;
        int depth;
        const char *label, *value;
        QString german, english, name;
    };
    const Case cases[] = {
        {"the tank",
         0,
         "TankLabel",
         "TankValue",
         QStringLiteral("Becken"),
         QStringLiteral("Tank"),
         QStringLiteral("Amazonas")},
        {"a kingdom",
         1,
         "TankLabel",
         "TankValue",
         QStringLiteral("Becken"),
         QStringLiteral("Tank"),
         QStringLiteral("Amazonas")},
        {"an entry",
         2,
         "StockLabel",
         "StockValue",
         QStringLiteral("Besatz"),
         QStringLiteral("Stock"),
         neon.Latin},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(modules->dmFinnDB->GetLanguage(), kLanguageGerman);
        select(window->vtStock, stockNode(c.depth));
        EXPECT_EQ(shown(c.label), c.german);
        EXPECT_EQ(shown(c.value), c.name);
        // The language changes while the node is still selected.
        modules->dmFinnDB->SetLanguage(kLanguageEnglish);
        idle();
        EXPECT_EQ(shown(c.label), c.english);
        EXPECT_EQ(shown(c.value), c.name) << "the page shown lost its values";
        // Every node is selected once after the switch; its page must still show its value.
        for (const Case &other : cases) {
            select(window->vtStock, stockNode(other.depth));
            EXPECT_EQ(shown(other.value), other.name) << other.what;
        }
        // Back to German, which the next case asserts.
        modules->dmFinnDB->SetLanguage(kLanguageGerman);
        idle();
    }
}

TEST_F(MainTreesTest, FramesOfTheMainWindowSpeakTheLanguageChosenWhileTheyAreOpen)
{
    SetLanguagePackFile(QStringLiteral(FY_LANGUAGE_PACK));
    start();
    messages.shown.clear(); // the tests have no help folder beside the program
    const int tank = addTank(QStringLiteral("Amazonas"));
    PostAppMsg(FYM_TANK_CHANGED, 0, 0);
    idle();
    window->SwitchView(apTask);
    idle();
    ASSERT_EQ(GlobalVarNames().GetIdByName(GUILANG_ID), kLanguageGerman);
    ASSERT_GT(tank, 0);

    struct Place
    {
        const char *name;
        std::function<QString()> shown;
        QString german;
        QString english;
    };
    const auto header = [](QTableView *view, int column) {
        return view->model()->headerData(column, Qt::Horizontal).toString();
    };
    const std::vector<Place> places = {
        {"task list, due column",
         [&] {
             return header(window->fraTask->FTaskGrid, TfyTaskGridModel::FTgColDate);
         },
         QStringLiteral("Fällig am"),
         QStringLiteral("Due on")},
        {"task printout",
         [&] {
             // Split at "<th>", section 3 is the text after the third "<th>", cut at "</th>": in
             // "<tr><th>A</th><th>B</th><th>C</th>" that gives "C", the third header cell.
             return window->fraTask->TasksAsHtml()
                 .section(QStringLiteral("<th>"), 3, 3)
                 .section(QStringLiteral("</th>"), 0, 0);
         },
         QStringLiteral("Fällig am"),
         QStringLiteral("Due on")},
        {"expenses, title column",
         [&] {
             return header(window->fraExpenses->grdExpenses, TfyExpensesModel::NxColTitle);
         },
         QStringLiteral("Titel"),
         QStringLiteral("Title")},
        {"expenses, amount column",
         [&] {
             return header(window->fraExpenses->grdExpenses, TfyExpensesModel::NxColSum);
         },
         QStringLiteral("Betrag"),
         QStringLiteral("Amount")},
        {"expenses, sum",
         [&] {
             // The label's text before the colon.
             return window->fraExpenses->lblSum->text().section(QLatin1Char(':'), 0, 0);
         },
         QStringLiteral("Summe"),
         QStringLiteral("Total")},
        {"expenses, date of a new booking",
         [&] {
             // The first QDateEdit in the frame; its display format follows the language.
             return window->fraExpenses->findChild<QDateEdit *>()->displayFormat();
         },
         QStringLiteral("dd.MM.yyyy"),
         QStringLiteral("dd/MM/yyyy")},
        {"statistics, chart title",
         [&] {
             return window->fraStatistic->WaterChangingDBChart->chart()->title();
         },
         QStringLiteral("Wasserwechsel"),
         QStringLiteral("Water change")},
        {"statistics, numbers of the chart",
         [&] {
             return window->fraStatistic->WaterChangingDBChart->chart()->locale().decimalPoint();
         },
         QStringLiteral(","),
         QStringLiteral(".")},
        {"statistics, parameter list",
         [&] {
             // The check box is named after its column, T.
             return window->fraStatisticEdit->findChild<QCheckBox *>(QStringLiteral("T"))->text();
         },
         QStringLiteral("Temperatur (°C)"),
         QStringLiteral("Temperature (°C)")},
        {"statistics, parameter as the chart names it",
         [&] {
             return window->fraStatisticEdit->GetParamLabel(QStringLiteral("CONDUCTANCE"));
         },
         QStringLiteral("Leitwert (µS/cm)"),
         QStringLiteral("Conductivity (µS/cm)")},
    };
    for (const Place &place : places)
        EXPECT_EQ(place.shown(), place.german) << place.name;

    child<QAction>(QStringLiteral("miLanguageEnglish"))->trigger();
    idle();
    ASSERT_EQ(modules->dmFinnDB->GetLanguage(), kLanguageEnglish);
    for (const Place &place : places)
        EXPECT_EQ(place.shown(), place.english) << place.name;

    child<QAction>(QStringLiteral("miLanguageGerman"))->trigger();
    idle();
    for (const Place &place : places)
        EXPECT_EQ(place.shown(), place.german) << place.name;
    for (const auto &m : messages.shown)
        ADD_FAILURE() << m.text.toStdString();
}
