/*
 * Shows the equipment of one kind assigned to the current tank in a grid with a one-row footer of
 * sums, and edits one piece together with its catalogue entry in a second dialog. The list dialog
 * keeps trTank open: each delete, and each save of the item dialog, writes into it at once, Ok
 * commits and posts FYM_TANK_CHANGED, and closing after changes asks and then rolls back. DoNew
 * and DoEdit create the item dialog with the list as parent; it fills a completion list from the
 * catalogue while the name is typed. On Ok it writes the catalogue entry, removes the old
 * assignment and adds the new one under a savepoint, then updates the list's model, selection and
 * footers through SelectRow and AssignmentSaved. s_active holds the list dialog built last.
 */
#include "frm_ConfigTankTechnics.h"

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "db/fy_Connection.h"
#include "db/fy_DbError.h"
#include "db/fy_Query.h"
#include "tanks/fy_TankMath.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/frm_Message.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_GridLook.h"
#include "ui/fy_RowConflict.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <climits>

namespace {
// QPointer clears itself when the dialog is destroyed, so Active() returns nullptr once the list
// dialog built last is gone; each new list dialog overwrites it.
QPointer<TfyConfigTankTechnics> s_active;

// Prefers the program's own error text when the exception is a TfyError, otherwise uses what()
// read as UTF-8.
QString errorText(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const TfyError *>(&error))
        return e->text();
    return QString::fromUtf8(error.what());
}

// Right-aligned field that accepts only non-negative input: with decimals up to 1e15 with two
// places and no exponent form, otherwise whole numbers from 0 to INT_MAX. The validator is
// parented to the edit, so it is deleted with it.
QLineEdit *numberEdit(QWidget *parent, const char *name, bool decimals)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    if (decimals) {
        auto *validator = new QDoubleValidator(0, 1e15, 2, edit);
        validator->setNotation(QDoubleValidator::StandardNotation);
        edit->setValidator(validator);
    } else {
        edit->setValidator(new QIntValidator(0, INT_MAX, edit));
    }
    return edit;
}

// The buddy lets the label's mnemonic move focus to its field.
QLabel *label(QWidget *parent, const char *name, const QString &caption, QWidget *buddy)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setBuddy(buddy);
    return l;
}

/// The remove and add of one change are all or nothing inside the visit's transaction.
class TSavepoint
{
public:
    // The savepoint is set as soon as the object exists, on the given connection and transaction,
    // so every later statement of the change lies after it.
    TSavepoint(TfyConnection &connection, TfyTransaction &transaction)
        : m_statement(connection, transaction, QStringLiteral("sqlEquipmentSavepoint"))
    {
        run(QStringLiteral("savepoint fy_equipment"));
    }
    // When release() was not reached, the destructor rolls back to the savepoint, undoing this
    // change only and keeping the earlier writes of the transaction. Errors are swallowed because
    // throwing here while an exception unwinds would terminate the program.
    ~TSavepoint()
    {
        if (m_done)
            return;
        try {
            run(QStringLiteral("rollback to savepoint fy_equipment"));
        } catch (...) {
        }
    }
    TSavepoint(const TSavepoint &) = delete;
    TSavepoint &operator=(const TSavepoint &) = delete;

    // m_done is set only after the release statement succeeded, so a failing release still leads
    // to the rollback in the destructor.
    void release()
    {
        run(QStringLiteral("release savepoint fy_equipment only"));
        m_done = true;
    }

private:
    // One query object is reused for every statement: set, run, then closed before the next.
    void run(const QString &sql)
    {
        m_statement.setSql(sql);
        m_statement.execute();
        m_statement.close();
    }

    TfyQuery m_statement;
    bool m_done = false;
};
} // namespace

// List dialog -----------------------------------------------------------------------------------

TfyConfigTankTechnics::TfyConfigTankTechnics(TdmTanks &dm, int kind, QWidget *parent)
    : TfyForm(parent, QLatin1String(EquipmentKind(kind).listForm))
    , m_dm(dm)
    , m_kindIndex(kind)
    , m_kind(EquipmentKind(kind))
    , m_model(new TfyEquipmentGridModel(m_kind.filterFields, this))
    , m_footer(new QStandardItemModel(1, m_model->columnCount(), this))
{
    // The help context and object name come from the kind's table entry, so one class serves every
    // equipment kind.
    setProperty("helpContext", m_kind.listHelpContext);
    resize(620, 360);

    // The three local actions carry program texts 410 to 412 and run the list's own commands;
    // BindCommands may later replace them on the bar and menu.
    aNew = new QAction(GetProgramText(410), this);
    BindProgramText(aNew, "text", 410);
    aNew->setObjectName(QStringLiteral("aNew"));
    aEdit = new QAction(GetProgramText(411), this);
    BindProgramText(aEdit, "text", 411);
    aEdit->setObjectName(QStringLiteral("aEdit"));
    aDelete = new QAction(GetProgramText(412), this);
    BindProgramText(aDelete, "text", 412);
    aDelete->setObjectName(QStringLiteral("aDelete"));
    connect(aNew, &QAction::triggered, this, &TfyConfigTankTechnics::DoNew);
    connect(aEdit, &QAction::triggered, this, &TfyConfigTankTechnics::DoEdit);
    connect(aDelete, &QAction::triggered, this, &TfyConfigTankTechnics::DoDelete);

    barTechnics = new QToolBar(this);
    barTechnics->setObjectName(QStringLiteral("barTechnics"));
    barTechnics->setToolButtonStyle(Qt::ToolButtonTextOnly);
    popTechnics = new QMenu(this);
    popTechnics->setObjectName(QStringLiteral("popTechnics"));
    // The bar and context menu start with the local actions.
    setCommands(aNew, aEdit, aDelete);

    Grid = new QTableView(this);
    Grid->setObjectName(QLatin1String(m_kind.listGrid));
    Grid->setModel(m_model);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The custom context menu policy makes the grid emit customContextMenuRequested, which pops up
    // popTechnics below.
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    Grid->horizontalHeader()->setSectionsMovable(false);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->hide();
    Grid->setColumnWidth(0, 200);
    KeepTextColourInSelection(Grid);
    // Key presses reach the grid itself, double-clicks reach its viewport, so both are filtered;
    // see eventFilter.
    Grid->installEventFilter(this);
    Grid->viewport()->installEventFilter(this);

    // The footer is a one-row table of sums without headers, selection, focus or scroll bars; its
    // height is one row plus 2 pixels.
    GridFooter = new QTableView(this);
    GridFooter->setObjectName(QLatin1String(m_kind.listGrid) + QStringLiteral("Footer"));
    GridFooter->setModel(m_footer);
    GridFooter->horizontalHeader()->hide();
    GridFooter->verticalHeader()->hide();
    GridFooter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridFooter->setSelectionMode(QAbstractItemView::NoSelection);
    GridFooter->setFocusPolicy(Qt::NoFocus);
    GridFooter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridFooter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridFooter->setFixedHeight(GridFooter->verticalHeader()->defaultSectionSize() + 2);
    // Copies every column width of the grid to the footer, once now and again on each resize of a
    // grid column, so the sums stay under their columns.
    auto syncFooter = [this] {
        for (int c = 0; c < m_model->columnCount(); ++c)
            GridFooter->setColumnWidth(c, Grid->columnWidth(c));
    };
    syncFooter();
    connect(Grid->horizontalHeader(), &QHeaderView::sectionResized, this, syncFooter);

    auto *buttons = new QDialogButtonBox(this);
    btnOk = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnHelp = AddProgramTextButton(buttons, 20, QDialogButtonBox::HelpRole);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfyConfigTankTechnics::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfyConfigTankTechnics::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
        ShowHelpTopic(m_kind.listHelpContext);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(barTechnics);
    layout->addWidget(Grid, 1);
    layout->addWidget(GridFooter);
    layout->setSpacing(0);
    layout->addSpacing(8);
    layout->addWidget(buttons);

    // Double-click edits only when a row is selected; on an empty grid eventFilter consumes the
    // viewport double-click first and starts a new piece.
    connect(Grid, &QTableView::doubleClicked, this, [this] {
        if (CanEdit())
            DoEdit();
    });
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        popTechnics->popup(Grid->viewport()->mapToGlobal(pos));
    });
    connect(Grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        updateActions();
    });

    // Records whether this dialog opened trTank, so that CanClose ends a read-only transaction
    // only when it was its own.
    m_startedTransaction = !m_dm.trTank.active();
    m_dm.trTank.start();
    // With m_tankId still -1 the grid is empty and CanNew is false until SetTank.
    recalcFooters();
    updateActions();
    s_active = this;
}

TfyConfigTankTechnics::~TfyConfigTankTechnics() = default;

TfyConfigTankTechnics *TfyConfigTankTechnics::Active()
{
    return s_active.data();
}

// Both containers are cleared first, so repeated calls never show an action twice; the bar
// separates every action, the menu groups New and Edit before Delete.
void TfyConfigTankTechnics::setCommands(QAction *newCommand, QAction *editCommand, QAction *deleteCommand)
{
    barTechnics->clear();
    barTechnics->addAction(newCommand);
    barTechnics->addSeparator();
    barTechnics->addAction(editCommand);
    barTechnics->addSeparator();
    barTechnics->addAction(deleteCommand);
    popTechnics->clear();
    popTechnics->addAction(newCommand);
    popTechnics->addAction(editCommand);
    popTechnics->addSeparator();
    popTechnics->addAction(deleteCommand);
}

// Nothing changes unless all three actions are given. The member pointers are replaced, so
// updateActions from now on enables the program's actions; the local ones stay connected but are
// no longer shown.
void TfyConfigTankTechnics::BindCommands(QAction *aNewCommand, QAction *aEditCommand, QAction *aDeleteCommand)
{
    if (!aNewCommand || !aEditCommand || !aDeleteCommand)
        return;
    setCommands(aNewCommand, aEditCommand, aDeleteCommand);
    // The program's actions run the commands only while this dialog lives.
    connect(aNewCommand, &QAction::triggered, this, &TfyConfigTankTechnics::DoNew);
    connect(aEditCommand, &QAction::triggered, this, &TfyConfigTankTechnics::DoEdit);
    connect(aDeleteCommand, &QAction::triggered, this, &TfyConfigTankTechnics::DoDelete);
    aNew = aNewCommand;
    aEdit = aEditCommand;
    aDelete = aDeleteCommand;
    updateActions();
}

// Scans the tank list for the current id, and the last match wins; with no match, for example
// while m_tankId is -1, the caption text is formatted with an empty title.
QString TfyConfigTankTechnics::GetCaptionText() const
{
    QString title;
    for (const TdmTanks::TItem &tank : m_dm.GetTankList(false))
        if (tank.id == m_tankId)
            title = tank.text;
    return FormatProgramText(m_kind.listCaptionText, title);
}

// The same id returns early, so grid, selection and title stay as they are; otherwise title and
// grid are reloaded.
void TfyConfigTankTechnics::SetTank(int tankId)
{
    if (tankId == m_tankId)
        return;
    m_tankId = tankId;
    setWindowTitle(GetCaptionText());
    FillGrid();
}

void TfyConfigTankTechnics::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    // Before a tank is set the title is left as it is.
    if (m_tankId > 0)
        setWindowTitle(GetCaptionText());
    recalcFooters(); // sums in the language's form
}

// Rows are read inside trTank; SelectRow(0) selects the first row, or clears the selection when no
// row came back.
void TfyConfigTankTechnics::FillGrid()
{
    m_dm.trTank.start();
    m_model->setRows(EquipmentOps::Read(m_dm, m_kind.category, m_tankId));
    recalcFooters();
    SelectRow(0);
}

// Builds a new item for each column on every call, replacing the previous ones. Column 0 is
// left-aligned, the others right-aligned; only the count, circulation and power columns get sums,
// power with two decimals, the rest stay empty.
void TfyConfigTankTechnics::recalcFooters()
{
    for (int c = 0; c < m_model->columnCount(); ++c) {
        auto *item = new QStandardItem;
        item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        const auto column = m_model->columnAt(c);
        if (column == TfyEquipmentGridModel::colCount)
            item->setText(QString::number(m_model->totalCount()));
        else if (column == TfyEquipmentGridModel::colCirculation)
            item->setText(QString::number(m_model->totalCirculation()));
        else if (column == TfyEquipmentGridModel::colPower)
            item->setText(FormatDecimal(m_model->totalPower(), 2));
        m_footer->setItem(0, c, item);
    }
}

void TfyConfigTankTechnics::SelectRow(int row)
{
    // Any row out of range, -1 included, clears both selection and current index.
    if (row < 0 || row >= m_model->rowCount()) {
        Grid->clearSelection();
        Grid->setCurrentIndex({});
    } else {
        Grid->selectRow(row);
        Grid->setCurrentIndex(m_model->index(row, 0));
    }
    updateActions();
}

// Returns -1 unless exactly one row is selected; single selection mode makes one the usual case.
int TfyConfigTankTechnics::SelectedRow() const
{
    const QModelIndexList rows = Grid->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.first().row() : -1;
}

int TfyConfigTankTechnics::FindRowOfEntry(int entryId) const
{
    return m_model->findEntry(entryId);
}

void TfyConfigTankTechnics::updateActions()
{
    aNew->setEnabled(CanNew());
    aEdit->setEnabled(CanEdit());
    aDelete->setEnabled(CanDelete());
}

bool TfyConfigTankTechnics::CanNew() const
{
    // Ids above zero only, so nothing can be added before SetTank gave a tank.
    return m_tankId > 0;
}

bool TfyConfigTankTechnics::CanEdit() const
{
    return m_model->rowCount() > 0 && SelectedRow() >= 0;
}

bool TfyConfigTankTechnics::CanDelete() const
{
    return CanEdit();
}

// Called by the item dialog after it changed the model; the flag makes CanClose ask before
// discarding.
void TfyConfigTankTechnics::AssignmentSaved()
{
    recalcFooters();
    m_changed = true;
    updateActions();
}

// Without LoadAssignment the item dialog keeps entry id -1 and saves a new assignment; it updates
// this list itself, so nothing follows exec here.
void TfyConfigTankTechnics::DoNew()
{
    if (!CanNew())
        return;
    QPointer<TfrmConfigTankTechnic> dialog = TfyForm::Create<TfrmConfigTankTechnic>(*this);
    TitleByCommand(dialog, aNew);
    dialog->exec();
}

void TfyConfigTankTechnics::DoEdit()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    QPointer<TfrmConfigTankTechnic> dialog = TfyForm::Create<TfrmConfigTankTechnic>(*this);
    TitleByCommand(dialog, aEdit);
    // The item dialog is loaded by the catalogue entry id of the selected row, not by the row
    // number.
    dialog->LoadAssignment(m_model->equipmentRow(row).entryId);
    dialog->exec();
}

// Any answer but OK to confirmation text 9 cancels. The removal goes into trTank at once; the
// selection then moves up one row, for example deleting row 3 selects row 2, deleting row 0
// selects the new row 0, and an empty grid clears it.
void TfyConfigTankTechnics::DoDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const TEquipmentRow entry = m_model->equipmentRow(row);
    if (ShowProgramMessage(FormatProgramText(9, entry.name), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0)
        != mrOk)
        return;
    EquipmentOps::Remove(m_dm, m_kind.category, m_tankId, entry.entryId, m_dm.trTank);
    m_model->removeEquipmentRow(row);
    recalcFooters();
    SelectRow(m_model->rowCount() == 0 ? -1 : std::max(0, row - 1));
    m_changed = true;
}

// Does nothing when no transaction is open. Commit errors propagate to the caller, rollback errors
// are swallowed so that closing goes on.
void TfyConfigTankTechnics::endTransaction(bool commit)
{
    if (!m_dm.trTank.active())
        return;
    if (commit) {
        m_dm.trTank.commit();
        return;
    }
    try {
        m_dm.trTank.rollback();
    } catch (...) {
    }
}

// A failed commit keeps the dialog open. On success the tank id is posted and pending events are
// processed, so receivers handle the message before the dialog closes; m_accepted lets CanClose
// pass without asking.
void TfyConfigTankTechnics::accept()
{
    if (m_dm.trTank.active()) {
        try {
            m_dm.trTank.commit();
        } catch (const std::exception &e) {
            // Nothing is lost: the transaction stays as it was and the keeper may try again.
            ShowProgramMessage(errorText(e), mtError, {mbOK}, NotInList, 0);
            return;
        }
        PostAppMsg(FYM_TANK_CHANGED, m_tankId, 0);
        QCoreApplication::processEvents(); // the stock page and the statistics refresh first
    }
    m_accepted = true;
    TfyForm::accept();
}

// Order matters: after Ok, or without an open transaction, the dialog closes at once. Without
// changes it commits only a transaction it began. With changes, any answer but OK to text 47 keeps
// it open, and OK rolls back every write of this dialog, even in a transaction it did not begin.
bool TfyConfigTankTechnics::CanClose()
{
    if (m_accepted || !m_dm.trTank.active())
        return true;
    if (!m_changed) {
        // Only reads ran in a transaction this dialog began; it ends with the dialog.
        if (m_startedTransaction)
            endTransaction(true);
        return true;
    }
    if (ShowProgramMessage(GetProgramText(47), mtConfirmation, {mbOK, mbAbort}, NotInList, 0) != mrOk)
        return false;
    endTransaction(false);
    return true;
}

// Delete on the grid is always consumed, even when nothing can be deleted; a double-click on an
// empty grid starts a new piece when a tank is set.
bool TfyConfigTankTechnics::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (CanDelete())
            DoDelete();
        return true;
    }
    if (watched == Grid->viewport() && event->type() == QEvent::MouseButtonDblClick
        && m_model->rowCount() == 0) {
        if (CanNew())
            DoNew();
        return true;
    }
    return TfyForm::eventFilter(watched, event);
}

// Item dialog -----------------------------------------------------------------------------------

TfrmConfigTankTechnic::TfrmConfigTankTechnic(TfyConfigTankTechnics &list)
    : TfyForm(&list, QLatin1String(list.Kind().itemForm))
    , m_list(list)
    , m_dm(list.dmTanks())
    , m_kind(list.Kind())
    , m_completionTitles(new QStringListModel(this))
{
    // Only kinds with filterFields get type, circulation and volume fields; otherwise these
    // pointers and labels stay nullptr and every later use checks them.
    SetSizeable(false);
    const bool filter = m_kind.filterFields;

    gbFilter = new QGroupBox(this);
    gbFilter->setObjectName(QStringLiteral("gbFilter"));
    gbTankFilter = new QGroupBox(this);
    gbTankFilter->setObjectName(QStringLiteral("gbTankFilter"));

    edName = new QLineEdit(gbFilter);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(255);
    // Completion offers the titles of m_completion, case-insensitive, in a popup.
    acFilter = new QCompleter(m_completionTitles, this);
    acFilter->setObjectName(QLatin1String(m_kind.completer));
    acFilter->setCaseSensitivity(Qt::CaseInsensitive);
    acFilter->setCompletionMode(QCompleter::PopupCompletion);
    edName->setCompleter(acFilter);
    cmbType = nullptr;
    edCirculation = nullptr;
    edVolume = nullptr;
    lbType = lbCirculation = lbVolume = nullptr;
    if (filter) {
        cmbType = new QComboBox(gbFilter);
        cmbType->setObjectName(QStringLiteral("cmbType"));
        edCirculation = numberEdit(gbFilter, "edCirculation", false);
        edVolume = numberEdit(gbFilter, "edVolume", true);
    }
    cmbManufacture = new QComboBox(gbFilter);
    cmbManufacture->setObjectName(QStringLiteral("cmbManufacture"));
    edTank = numberEdit(gbFilter, "edTank", false);
    edPower = numberEdit(gbFilter, "edPower", true);
    memComment = new QPlainTextEdit(gbFilter);
    memComment->setObjectName(QStringLiteral("memComment"));
    memComment->setTabChangesFocus(true);
    memComment->setFixedHeight(60);

    // Count runs from 1 to INT_MAX and starts at 1; active time runs from 0 to 24 hours with two
    // decimals and starts at 24.
    edCount = new QSpinBox(gbTankFilter);
    edCount->setObjectName(QStringLiteral("edCount"));
    edCount->setRange(1, INT_MAX);
    edCount->setValue(1);
    edActive = new QDoubleSpinBox(gbTankFilter);
    edActive->setObjectName(QStringLiteral("edActive"));
    edActive->setDecimals(2);
    edActive->setRange(0, 24);
    edActive->setValue(24);

    auto *entry = new QFormLayout(gbFilter);
    lbName = label(gbFilter, "lbName", QStringLiteral("Name"), edName);
    entry->addRow(lbName, edName);
    if (filter) {
        lbType = label(gbFilter, "lbType", QStringLiteral("Typ"), cmbType);
        entry->addRow(lbType, cmbType);
    }
    lbManufacture = label(gbFilter, "lbManufacture", QStringLiteral("Hersteller"), cmbManufacture);
    entry->addRow(lbManufacture, cmbManufacture);
    lbTank = NewProgramTextLabel(gbFilter, 428, QStringLiteral("lbTank"), edTank);
    entry->addRow(lbTank, edTank);
    if (filter) {
        lbCirculation = NewProgramTextLabel(gbFilter, 427, QStringLiteral("lbCirculation"), edCirculation);
        entry->addRow(lbCirculation, edCirculation);
    }
    lbPower = label(gbFilter, "lbPower", QStringLiteral("Verbrauch (Watt)"), edPower);
    entry->addRow(lbPower, edPower);
    if (filter) {
        lbVolume = NewProgramTextLabel(gbFilter, 429, QStringLiteral("lbVolume"), edVolume);
        entry->addRow(lbVolume, edVolume);
    }
    lbComment = label(gbFilter, "lbComment", QStringLiteral("Kommentar"), memComment);
    entry->addRow(lbComment, memComment);
    auto *assignment = new QFormLayout(gbTankFilter);
    lbCount = label(gbTankFilter, "lbCount", QStringLiteral("Anzahl"), edCount);
    assignment->addRow(lbCount, edCount);
    lbActive = label(gbTankFilter, "lbActive", QStringLiteral("Aktiv (Std)"), edActive);
    assignment->addRow(lbActive, edActive);

    auto *buttons = new QDialogButtonBox(this);
    btnOk = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnHelp = AddProgramTextButton(buttons, 20, QDialogButtonBox::HelpRole);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmConfigTankTechnic::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmConfigTankTechnic::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
        ShowHelpTopic(m_kind.listHelpContext);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbFilter);
    layout->addWidget(gbTankFilter);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The first manufacturer is chosen, or none (-1) when the category has none; types are filled
    // only for kinds with a type field.
    for (const TdmTanks::TItem &item : m_dm.GetManufacturers(m_kind.category))
        cmbManufacture->addItem(item.text, item.id);
    cmbManufacture->setCurrentIndex(cmbManufacture->count() > 0 ? 0 : -1);
    if (cmbType) {
        for (const TdmTanks::TItem &item : m_dm.GetFilterTypes())
            AddProgramTextItem(cmbType, item.textNumber, item.id);
        cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
    }

    // textEdited fires only for user edits, so setText in LoadAssignment and applyCompletion runs
    // no catalogue query.
    connect(edName, &QLineEdit::textEdited, this, &TfrmConfigTankTechnic::edNameTextEdited);
    connect(edName, &QLineEdit::editingFinished, this, [this] {
        applyCompletion();
    });
    // The filter on edName catches Return and Enter before the line edit sees them.
    edName->installEventFilter(this);
}

// Titles keep the order of m_completion.
void TfrmConfigTankTechnic::refreshCompleter()
{
    QStringList titles;
    for (const TEquipmentEntry &entry : m_completion)
        titles << entry.title;
    m_completionTitles->setStringList(titles);
}

// An empty name empties the list. At exactly one character, for example "E" or " E" after
// trimming, the catalogue is queried and new entries are merged by id without duplicates; longer
// text queries nothing and the completer filters what is loaded.
void TfrmConfigTankTechnic::edNameTextEdited(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        m_completion.clear();
        refreshCompleter();
    } else if (trimmed.size() == 1) {
        std::vector<TEquipmentEntry> found;
        EquipmentOps::List(m_dm, m_kind.category, trimmed, found);
        for (TEquipmentEntry &entry : found) {
            const bool known = std::any_of(m_completion.begin(), m_completion.end(), [&](const auto &e) {
                return e.id == entry.id;
            });
            if (!known)
                m_completion.push_back(std::move(entry));
        }
        refreshCompleter();
    }
}

// Returns the first entry whose title matches in any letter case; the pointer points into
// m_completion and becomes invalid once the vector grows.
const TEquipmentEntry *TfrmConfigTankTechnic::findInCompletion(const QString &name) const
{
    // The catalogue compares upper-cased titles; so does the look-up, so that both agree.
    const QString wanted = name.toUpper();
    for (const TEquipmentEntry &entry : m_completion)
        if (entry.title.toUpper() == wanted)
            return &entry;
    return nullptr;
}

// An unknown manufacturer falls back to the first item; an unknown type leaves the current one.
// Tank size, power, circulation, volume and comment are always overwritten.
bool TfrmConfigTankTechnic::applyCompletion()
{
    const TEquipmentEntry *entry = findInCompletion(edName->text());
    if (!entry)
        return false;
    const int maker = cmbManufacture->findData(entry->manufacturerId);
    cmbManufacture->setCurrentIndex(maker >= 0 ? maker : 0);
    if (cmbType) {
        const int type = cmbType->findData(entry->typeId);
        if (type >= 0)
            cmbType->setCurrentIndex(type);
    }
    edTank->setText(QString::number(entry->tankMax));
    edPower->setText(FormatDecimal(entry->power, 2));
    if (edCirculation)
        edCirculation->setText(QString::number(entry->circulation));
    if (edVolume)
        edVolume->setText(FormatDecimal(entry->volume, 2));
    memComment->setPlainText(entry->comment);
    return true;
}

// The entry id is stored before the lookup; when the entry is not in the grid nothing is filled
// and no rows are watched, so accept skips the stamp check.
void TfrmConfigTankTechnic::LoadAssignment(int entryId)
{
    m_entryId = entryId;
    const int row = m_list.FindRowOfEntry(entryId);
    if (row < 0)
        return;
    const TEquipmentRow &assigned = m_list.model().equipmentRow(row);
    watchStoredRows(entryId);
    edName->setText(assigned.name);
    // Loads catalogue matches for the full stored name, so applyCompletion below finds the entry
    // and fills its fields.
    EquipmentOps::List(m_dm, m_kind.category, assigned.name, m_completion);
    refreshCompleter();
    edCount->setValue(assigned.count);
    edActive->setValue(assigned.hours);
    applyCompletion();
}

// Picks the table pair whose key equals the kind's idField in any letter case, and watches the
// assigned row by tank and entry and the catalogue row by its key; with no matching pair the stamp
// stays empty.
void TfrmConfigTankTechnic::watchStoredRows(int entryId)
{
    // The tank's piece and the catalogue entry it names, by kind.
    struct Tables
    {
        const char *assigned;
        const char *catalogue;
        const char *key;
    };
    static const Tables tables[] = {{"tank_filters", "filters", "filter_id"},
                                    {"tank_heater", "heater", "heater_id"},
                                    {"tank_lamps", "lamp", "lamp_id"},
                                    {"tank_misc", "miscellaneous", "misc_id"}};
    m_stamp.Clear();
    for (const Tables &t : tables) {
        if (QString::fromLatin1(t.key).compare(QLatin1String(m_kind.idField), Qt::CaseInsensitive) != 0)
            continue;
        TfyConnection &connection = m_dm.trTank.connection();
        m_stamp.Watch(connection, t.assigned, {{"tank_id", m_list.TankId()}, {t.key, entryId}});
        m_stamp.Watch(connection, t.catalogue, t.key, entryId);
    }
}

// Return and Enter are always consumed; with a match focus moves to the count, otherwise nothing
// happens.
bool TfrmConfigTankTechnic::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the name takes the catalogue's values; it does not close the dialog.
    if (watched == edName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (applyCompletion())
                edCount->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return TfyForm::eventFilter(watched, event);
}

// A blank name shows balloon texts 54 and 46 and keeps the dialog open.
void TfrmConfigTankTechnic::accept()
{
    if (edName->text().trimmed().isEmpty()) {
        TfyBalloon::show(edName, GetProgramText(54), GetProgramText(46));
        return;
    }
    // The stored rows are checked only when editing; the message names the stored row's name when
    // it is still in the grid, otherwise the typed name.
    if (!m_stamp.empty()) {
        const int row = m_list.FindRowOfEntry(m_entryId);
        if (!MayWriteRow(*this, m_stamp, row >= 0 ? m_list.model().equipmentRow(row).name : edName->text()))
            return;
    }
    if (!save())
        return;
    TfyForm::accept();
}

bool TfrmConfigTankTechnic::save()
{
    // A name typed or pasted past the completion (or in other letter case) still finds its
    // entry, so that it is changed and never doubled.
    if (!findInCompletion(edName->text())) {
        // Entries found for the full name are added unless a title with the same letters is
        // already listed; applyCompletion then overwrites the fields with that entry's values.
        std::vector<TEquipmentEntry> found;
        EquipmentOps::List(m_dm, m_kind.category, edName->text(), found);
        for (TEquipmentEntry &entry : found)
            if (!findInCompletion(entry.title))
                m_completion.push_back(std::move(entry));
        refreshCompleter();
        applyCompletion();
    }
    TEquipmentEntry entry;
    if (const TEquipmentEntry *found = findInCompletion(edName->text()))
        entry = *found; // id and key stay
    entry.title = edName->text();
    entry.comment = memComment->toPlainText();
    // Manufacturer 0 when none is chosen; unparsable numbers become 0. Without a type combo the
    // type stays as copied or default.
    entry.manufacturerId = cmbManufacture->currentIndex() >= 0 ? cmbManufacture->currentData().toInt() : 0;
    if (cmbType && cmbType->currentIndex() >= 0)
        entry.typeId = cmbType->currentData().toInt();
    entry.tankMax = int(ParseWholeNumber(edTank->text()).value_or(0));
    entry.power = ParseDecimal(edPower->text()).value_or(0);
    if (edCirculation)
        entry.circulation = int(ParseWholeNumber(edCirculation->text()).value_or(0));
    if (edVolume)
        entry.volume = ParseDecimal(edVolume->text()).value_or(0);

    // The grid row takes its name and sums from the entry and its count and hours from the
    // assignment fields.
    TEquipmentRow row;
    row.name = entry.title;
    row.circulation = entry.circulation;
    row.power = entry.power;
    row.count = edCount->value();
    row.hours = edActive->value();

    const int tankId = m_list.TankId();
    const int category = m_kind.category;
    TfyTransaction &tr = m_dm.trTank;
    // The savepoint is set after start, inside trTank, so a failed change is undone without losing
    // earlier writes of the list dialog.
    tr.start();
    TSavepoint savepoint(m_dm.qryTank.connection(), tr);
    int gridRow = -1;
    try {
        row.entryId = EquipmentOps::Save(m_dm, category, tr, entry);
        const QDate today = QDate::currentDate();
        // A new piece whose catalogue entry is already assigned to the tank replaces that
        // assignment and its grid row instead of doubling it. When editing, the old entry's
        // assignment is removed even if the name now leads to another entry, for example entry 7
        // renamed to the title of entry 9: 7 is removed, 9 added, 7's grid row replaced.
        if (m_entryId < 0) {
            gridRow = m_list.FindRowOfEntry(row.entryId);
            if (gridRow >= 0)
                EquipmentOps::Remove(m_dm, category, tankId, row.entryId, tr);
        } else {
            gridRow = m_list.FindRowOfEntry(m_entryId);
            EquipmentOps::Remove(m_dm, category, tankId, m_entryId, tr);
        }
        EquipmentOps::Add(m_dm, category, tankId, row.entryId, tr, today, row.hours, row.count);
        savepoint.release();
    } catch (const std::exception &e) {
        if (!IsConstraintError(e, EquipmentOps::UniqueNameConstraint(category)))
            throw;
        ShowProgramMessage(FormatProgramText(231, entry.title), mtError, {mbOK}, NotInList, 0);
        return false;
    }
    // The grid is updated only after the database write succeeded; a new row goes last and is
    // selected.
    if (gridRow >= 0) {
        m_list.model().replaceRow(gridRow, row);
    } else {
        m_list.model().appendRow(row);
        gridRow = m_list.model().rowCount() - 1;
    }
    m_list.SelectRow(gridRow);
    m_list.AssignmentSaved();
    return true;
}
