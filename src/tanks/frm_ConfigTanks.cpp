/*
 * Shows every tank in an editable grid with a one-row footer that counts the tanks and sums their
 * volume, and writes each new, changed or deleted tank to the database at once inside trTank. The
 * toolbar, the context menu, the Return and Delete keys and double clicks all lead to the same
 * three action handlers. In-grid edits reach ChangeTank through the model's edit handler. The
 * grid's rows change only after the database accepted the write, so the model mirrors what trTank
 * holds. Ok commits trTank and posts a tank-changed message; a confirmed close without Ok rolls
 * trTank back.
 */
#include "frm_ConfigTanks.h"

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "tanks/frm_ConfigTank.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/frm_Message.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_GridLook.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Starting widths in pixels, one per grid column in model column order; the constructor widens a
// column further when its header caption needs more room.
const int kColumnWidths[TfyTankGridModel::colCount] = {190, 150, 110, 60, 60, 60, 90};

} // namespace

// Builds the actions, toolbar, context menu, grid and footer, then loads all tanks and selects the
// current tank's row. When that tank is not in the list it selects row 0, or nothing when the list
// is empty, because selectRow clears out-of-range rows.
TfrmConfigTanks::TfrmConfigTanks(TdmTanks &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmConfigTanks"))
    , m_dm(dm)
    , m_model(new TfyTankGridModel(this))
    , m_footer(new QStandardItemModel(1, TfyTankGridModel::colCount, this))
{
    setProperty("helpContext", kHelpContext);
    BindProgramText(this, "windowTitle", 413);
    resize(840, 420);

    aNew = new QAction(GetProgramText(410), this);
    BindProgramText(aNew, "text", 410);
    aNew->setObjectName(QStringLiteral("aNew"));
    aEdit = new QAction(GetProgramText(411), this);
    BindProgramText(aEdit, "text", 411);
    aEdit->setObjectName(QStringLiteral("aEdit"));
    aDelete = new QAction(GetProgramText(412), this);
    BindProgramText(aDelete, "text", 412);
    aDelete->setObjectName(QStringLiteral("aDelete"));
    connect(aNew, &QAction::triggered, this, &TfrmConfigTanks::aNewTriggered);
    connect(aEdit, &QAction::triggered, this, &TfrmConfigTanks::aEditTriggered);
    connect(aDelete, &QAction::triggered, this, &TfrmConfigTanks::aDeleteTriggered);

    barTanks = new QToolBar(this);
    barTanks->setObjectName(QStringLiteral("barTanks"));
    barTanks->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barTanks->addAction(aNew);
    barTanks->addSeparator();
    barTanks->addAction(aEdit);
    barTanks->addSeparator();
    barTanks->addAction(aDelete);

    // The context menu shares the toolbar's actions, so updateActions enables or disables both at
    // once.
    popTanks = new QMenu(this);
    popTanks->setObjectName(QStringLiteral("popTanks"));
    popTanks->addAction(aNew);
    popTanks->addAction(aEdit);
    popTanks->addSeparator();
    popTanks->addAction(aDelete);

    TankGrid = new QTableView(this);
    TankGrid->setObjectName(QStringLiteral("TankGrid"));
    TankGrid->setModel(m_model);
    TankGrid->setItemDelegate(new TfyTankGridDelegate(TankGrid));
    TankGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TankGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing in place starts only from the edit key or by typing; double clicks are not an edit
    // trigger, so the doubleClicked handler below opens the row dialog instead.
    TankGrid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // The custom policy makes the grid emit customContextMenuRequested, which pops up popTanks
    // below.
    TankGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Columns cannot be reordered, so grid column c always lines up with footer column c in
    // syncFooterWidths.
    TankGrid->horizontalHeader()->setSectionsMovable(false);
    TankGrid->verticalHeader()->hide();
    KeepTextColourInSelection(TankGrid);
    // Example: a header hint of 120 for column 0 keeps 190; a hint of 70 for a column set to 60
    // widens it to 70.
    for (int c = 0; c < TfyTankGridModel::colCount; ++c)
        TankGrid->setColumnWidth(
            c, std::max(kColumnWidths[c], TankGrid->horizontalHeader()->sectionSizeHint(c)));
    // The grid's own keys (Return, Delete) and its viewport's double clicks go through eventFilter
    // first.
    TankGrid->installEventFilter(this);
    TankGrid->viewport()->installEventFilter(this);

    // A second, read-only table of one row sits under the grid as the totals line; it never takes
    // focus or scrolls and only follows the grid's column widths.
    TankGridFooter = new QTableView(this);
    TankGridFooter->setObjectName(QStringLiteral("TankGridFooter"));
    TankGridFooter->setModel(m_footer);
    TankGridFooter->horizontalHeader()->hide();
    TankGridFooter->verticalHeader()->hide();
    TankGridFooter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TankGridFooter->setSelectionMode(QAbstractItemView::NoSelection);
    TankGridFooter->setFocusPolicy(Qt::NoFocus);
    TankGridFooter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TankGridFooter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed to one row's default height plus two pixels, so the single footer row fills it.
    TankGridFooter->setFixedHeight(TankGridFooter->verticalHeader()->defaultSectionSize() + 2);
    syncFooterWidths();
    // Keeps each footer column under its grid column whenever a grid column is resized.
    connect(TankGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        syncFooterWidths();
    });

    auto *buttons = new QDialogButtonBox(this);
    btnOk = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnHelp = AddProgramTextButton(buttons, 20, QDialogButtonBox::HelpRole);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmConfigTanks::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmConfigTanks::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] {
        ShowHelpTopic(kHelpContext);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(barTanks);
    layout->addWidget(TankGrid, 1);
    layout->addWidget(TankGridFooter);
    // Spacing 0 keeps the footer flush under the grid; the explicit 8 pixels go only between the
    // footer and the button box.
    layout->setSpacing(0);
    layout->addSpacing(8);
    layout->addWidget(buttons);

    // Double clicking a row opens the row dialog; an empty grid is handled in eventFilter instead.
    connect(TankGrid, &QTableView::doubleClicked, this, [this] {
        if (SelectedRow() >= 0)
            aEditTriggered();
    });
    connect(TankGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        popTanks->popup(TankGrid->viewport()->mapToGlobal(pos));
    });
    connect(TankGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        updateActions();
    });
    // In-grid edits come through this handler, whose boolean result goes back to the model: a
    // blank title shows a balloon on the grid and gives false, anything else gives ChangeTank's
    // result.
    m_model->setEditHandler([this](int row, const TTankGridRow &changed) {
        if (changed.title.trimmed().isEmpty()) {
            TfyBalloon::show(TankGrid, GetProgramText(54), GetProgramText(46));
            return false;
        }
        return ChangeTank(row, changed);
    });

    // The type names must be in the model before loadTanks, since readTanks looks each row's type
    // name up there.
    m_model->setTankTypes(m_dm.GetTankTypes());
    loadTanks();
    const int current = FindRowOfTank(TdmTanks::GetCurrentTankId());
    selectRow(current >= 0 ? current : 0);
    updateActions();
}

TfrmConfigTanks::~TfrmConfigTanks() = default;

// Runs qryTank with the id as its parameter and copies each result row. The query is closed on
// every exit, and any exception is rethrown after closing. Type names come from the model, so
// setTankTypes must have run first.
std::vector<TTankGridRow> TfrmConfigTanks::readTanks(const QVariant &tankId)
{
    std::vector<TTankGridRow> rows;
    TfyQuery &q = m_dm.qryTank;
    q.setParam(QStringLiteral("in_tank_id"), tankId);
    try {
        for (q.open(); !q.eof(); q.next()) {
            TTankGridRow row;
            row.tankId = q.fieldAsInt(QStringLiteral("TANK_ID"));
            row.title = q.fieldAsString(QStringLiteral("TITLE_ID_TXT"));
            row.comment = q.fieldAsString(QStringLiteral("CMT_ID_TXT"));
            row.typeId = q.fieldAsInt(QStringLiteral("TANKTYPE_ID"));
            row.typeName = m_model->typeName(row.typeId);
            row.length = q.fieldAsInt(QStringLiteral("TANK_LENGTH"));
            row.width = q.fieldAsInt(QStringLiteral("TANK_WIDTH"));
            row.height = q.fieldAsInt(QStringLiteral("TANK_HEIGHT"));
            rows.push_back(std::move(row));
        }
    } catch (...) {
        q.close();
        throw;
    }
    q.close();
    return rows;
}

void TfrmConfigTanks::loadTanks()
{
    const bool idle = !m_dm.trTank.active(); // a read alone does not keep trTank open
    std::vector<TTankGridRow> rows;
    try {
        rows = readTanks(QVariant());
    } catch (...) {
        if (idle)
            rollbackTanks();
        throw;
    }
    // A read on an already active trTank leaves it open, so pending writes of this dialog are
    // neither committed nor lost here.
    if (idle)
        m_dm.trTank.commit();
    // Model and footer change only after the read succeeded; on an exception the grid keeps its
    // old rows.
    m_model->setRows(std::move(rows));
    recalcFooters();
}

void TfrmConfigTanks::Translate(int oldLanguage, int newLanguage)
{
    // The footer texts are built with FormatProgramText and the current numbers, so they are
    // rebuilt here to follow the new language.
    TfyForm::Translate(oldLanguage, newLanguage);
    recalcFooters();
}

// Rebuilds every footer cell with a fresh item; only the type column (tank count) and the volume
// column (the model's total volume) get text, all others stay empty. Example: 3 rows with a total
// volume of 350 put 3 and 350 into the two texts.
void TfrmConfigTanks::recalcFooters()
{
    for (int c = 0; c < TfyTankGridModel::colCount; ++c) {
        auto *item = new QStandardItem;
        item->setTextAlignment(c == TfyTankGridModel::NxColVolume ? Qt::AlignCenter
                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
        if (c == TfyTankGridModel::NxColType)
            item->setText(FormatProgramText(421, QString::number(m_model->rowCount())));
        else if (c == TfyTankGridModel::NxColVolume)
            item->setText(FormatProgramText(422, QString::number(m_model->totalVolume())));
        m_footer->setItem(0, c, item);
    }
}

void TfrmConfigTanks::syncFooterWidths()
{
    for (int c = 0; c < TfyTankGridModel::colCount; ++c)
        TankGridFooter->setColumnWidth(c, TankGrid->columnWidth(c));
}

// Out-of-range rows, including -1, clear both selection and current index, so SelectedRow then
// gives -1 and Edit and Delete are disabled.
void TfrmConfigTanks::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount()) {
        TankGrid->clearSelection();
        TankGrid->setCurrentIndex({});
        updateActions();
        return;
    }
    TankGrid->selectRow(row);
    TankGrid->setCurrentIndex(m_model->index(row, 0));
    updateActions();
}

void TfrmConfigTanks::updateActions()
{
    const bool selected = SelectedRow() >= 0;
    aEdit->setEnabled(selected);
    aDelete->setEnabled(selected);
}

int TfrmConfigTanks::SelectedRow() const
{
    // Single selection mode allows at most one selected row; the first one is returned.
    const QModelIndexList rows = TankGrid->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

int TfrmConfigTanks::SelectedTankId() const
{
    const int row = SelectedRow();
    return row < 0 ? -1 : m_model->tankRow(row).tankId;
}

int TfrmConfigTanks::FindRowOfTank(int tankId) const
{
    const auto &rows = m_model->rows();
    // Linear search; the first row with the id wins.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].tankId == tankId)
            return int(i);
    return -1;
}

bool TfrmConfigTanks::IsNewTankName(const QString &name) const
{
    // The database compares upper-cased titles; so does the list, so that both agree.
    const QString wanted = name.toUpper();
    // Every row is compared, including one being edited, so a tank keeping its own name gives
    // false.
    for (const TTankGridRow &row : m_model->rows())
        if (row.title.toUpper() == wanted)
            return false;
    return true;
}

// Type ids of zero or below fall back to type 1 before writing, and the row takes the id NewTank
// returns. A database error that qryTankPostError answers with Abort gives false and leaves the
// grid unchanged; any other answer rethrows.
bool TfrmConfigTanks::AddTank(const TTankGridRow &input)
{
    TTankGridRow row = input;
    if (row.typeId <= 0)
        row.typeId = 1;
    row.typeName = m_model->typeName(row.typeId);
    m_dm.trTank.start();
    try {
        row.tankId =
            m_dm.NewTank(row.title, row.comment, m_dm.trTank, row.height, row.width, row.length, row.typeId);
    } catch (const std::exception &e) {
        if (m_dm.qryTankPostError(e, row.title) == TfyDataAction::Abort)
            return false;
        throw;
    }
    // Only after a successful write is the row appended, counted in the footer and selected as the
    // last row.
    m_model->appendTankRow(row);
    recalcFooters();
    selectRow(m_model->rowCount() - 1);
    // m_changed makes CanClose ask before these writes are rolled back.
    m_changed = true;
    return true;
}

// Compares every editable value; the id and the type name are left out, the type name following
// from the type id.
bool TfrmConfigTanks::sameValues(const TTankGridRow &a, const TTankGridRow &b)
{
    return a.title == b.title && a.comment == b.comment && a.typeId == b.typeId && a.length == b.length
           && a.width == b.width && a.height == b.height;
}

// Before writing, the tank is read again on trTank and compared with the row the grid holds. If
// they differ, the keeper chooses: Yes writes the new values over the stored ones, No takes the
// stored values into the grid and gives true without writing, Cancel or any other answer gives
// false.
bool TfrmConfigTanks::ChangeTank(int row, const TTankGridRow &values)
{
    TTankGridRow changed = values;
    // The id always comes from the grid row, whatever the incoming values hold.
    changed.tankId = m_model->tankRow(row).tankId;
    if (changed.typeName.isEmpty())
        changed.typeName = m_model->typeName(changed.typeId);
    m_dm.trTank.start();
    // Another connection may have stored this tank since the dialog read it (typically while
    // this save met its lock): the keeper decides whose values stay.
    const TTankGridRow &loaded = m_model->tankRow(row);
    const std::vector<TTankGridRow> stored = readTanks(changed.tankId);
    // An empty read, when the tank is not found, skips the question and goes straight to the
    // update.
    if (!stored.empty() && !sameValues(stored.front(), loaded)) {
        switch (ShowProgramMessage(FormatProgramText(854, stored.front().title),
                                   mtConfirmation,
                                   {mbYes, mbNo, mbCancel},
                                   mbCancel,
                                   0)) {
        case mrYes:
            break;
        case mrNo:
            m_model->replaceRow(row, stored.front());
            recalcFooters();
            return true;
        default:
            return false;
        }
    }
    try {
        m_dm.UpdateTank(changed.tankId,
                        changed.title,
                        m_dm.trTank,
                        changed.height,
                        changed.width,
                        changed.length,
                        changed.typeId,
                        changed.comment);
    } catch (const std::exception &e) {
        // Same error rule as in AddTank: Abort gives false with the grid unchanged, anything else
        // rethrows.
        if (m_dm.qryTankPostError(e, changed.title) == TfyDataAction::Abort)
            return false;
        throw;
    }
    // The grid row takes the written values only after UpdateTank returned.
    m_model->replaceRow(row, changed);
    recalcFooters();
    m_changed = true;
    return true;
}

void TfrmConfigTanks::aNewTriggered()
{
    QPointer<TfrmConfigTank> dialog = TfyForm::Create<TfrmConfigTank>(*this);
    dialog->SetEditMode(false);
    dialog->exec();
    // A saved tank is in the grid already (AddTank); the dialog frees itself.
}

// Does nothing without a selection, so Return on a grid with rows but none selected opens nothing.
void TfrmConfigTanks::aEditTriggered()
{
    if (SelectedRow() < 0)
        return;
    QPointer<TfrmConfigTank> dialog = TfyForm::Create<TfrmConfigTank>(*this);
    dialog->SetEditMode(true);
    dialog->exec();
}

// Asks with the tank's title and goes on only on Ok. The row is removed only after DeleteTank
// returned, so an exception leaves the grid as it was. Afterwards the row above is selected, or
// nothing when the list is empty. Example: deleting row 3 of 5 selects row 2; deleting row 0 of 5
// selects the new row 0.
void TfrmConfigTanks::aDeleteTriggered()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const TTankGridRow tank = m_model->tankRow(row);
    if (ShowProgramMessage(FormatProgramText(9, tank.title), mtConfirmation, {mbOK, mbAbort}, NotInList, 0)
        != mrOk)
        return;
    m_dm.trTank.start();
    m_dm.DeleteTank(tank.tankId, m_dm.trTank);
    m_model->removeTankRow(row);
    recalcFooters();
    selectRow(m_model->rowCount() == 0 ? -1 : std::max(0, row - 1));
    m_changed = true;
}

// Rolls back only an active trTank and swallows any error of the rollback, so it can run inside
// catch blocks without replacing the exception in flight.
void TfrmConfigTanks::rollbackTanks()
{
    if (!m_dm.trTank.active())
        return;
    try {
        m_dm.trTank.rollback();
    } catch (...) {
    }
}

// Commits pending writes, posts FYM_TANK_CHANGED and makes the selected tank the current one. If
// any step throws, trTank is rolled back, the grid is reloaded from the database with the same
// tank reselected (row 0 when it is gone), the change flag is cleared and the exception is
// rethrown; TfyForm::accept is not reached, so the dialog stays open.
void TfrmConfigTanks::accept()
{
    try {
        if (m_dm.trTank.active())
            m_dm.trTank.commit();
        PostAppMsg(FYM_TANK_CHANGED, 0, 0);
        QCoreApplication::processEvents(); // the main window refills its tank box first
        const int tankId = SelectedTankId();
        // Ids of zero or below, such as -1 without a selection, leave the current tank unchanged.
        if (tankId > 0)
            TdmTanks::SetCurrentTankId(tankId);
    } catch (...) {
        // The grid shows again what the database holds, then the error goes on to be shown.
        rollbackTanks();
        const int tankId = SelectedTankId();
        loadTanks();
        selectRow(std::max(0, FindRowOfTank(tankId)));
        m_changed = false;
        throw;
    }
    // m_accepted lets CanClose pass without asking.
    m_accepted = true;
    TfyForm::accept();
}

bool TfrmConfigTanks::CanClose()
{
    // Closing without Ok after writes asks first; Abort keeps the dialog open, Ok rolls back every
    // write of this visit.
    if (m_accepted || !m_changed)
        return true;
    if (ShowProgramMessage(GetProgramText(47), mtConfirmation, {mbOK, mbAbort}, NotInList, 0) != mrOk)
        return false;
    rollbackTanks();
    return true;
}

bool TfrmConfigTanks::eventFilter(QObject *watched, QEvent *event)
{
    // Keys of an open cell editor go to the editor, not to the grid.
    if (watched == TankGrid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Return or Enter opens the row dialog for the selection, or the new-tank dialog when the
        // grid is empty. The key is consumed either way, even when rows exist but none is selected
        // and nothing opens.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (m_model->rowCount() > 0)
                aEditTriggered();
            else
                aNewTriggered();
            return true;
        }
        // Delete acts only while the action is enabled, that is with a selected row, and is
        // consumed either way so the grid never sees it.
        if (key->key() == Qt::Key_Delete) {
            if (aDelete->isEnabled())
                aDeleteTriggered();
            return true;
        }
    }
    // A double click anywhere on an empty grid's viewport starts a new tank; with rows present,
    // double clicks go on to the grid and its doubleClicked signal.
    if (watched == TankGrid->viewport() && event->type() == QEvent::MouseButtonDblClick
        && m_model->rowCount() == 0) {
        aNewTriggered();
        return true;
    }
    return TfyForm::eventFilter(watched, event);
}
