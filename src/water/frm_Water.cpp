/*
 * Implements the water type window and its detail dialog over the module's water data set.
 * TfrmWater shows the data set's rows in a table framed by separate header and footer rows, which
 * group each parameter's min and max columns and follow horizontal scrolling. The grid selection
 * and the data set's current row follow each other, with m_syncing stopping the echo. New and
 * update put the row into append or edit and open TfrmWaterDetail, which checks the values and
 * posts them; the window's transaction is committed only by Ok and rolled back otherwise. In
 * assign mode a click in the first column links that row to the chosen species.
 */
#include "frm_Water.h"

#include "core/fy_ProgramMessage.h"
#include "db/fy_IBQuery.h"
#include "settings/FinnProperties.h"
#include "settings/fy_Config.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/frm_Message.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_GridLook.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int TxtWindowCaption = 640;
constexpr int TxtNew = 641;
constexpr int TxtUpdate = 642;
constexpr int TxtDelete = 643;
constexpr int TxtTitleTooLong = 644;
constexpr int TxtNotANumber = 645;
constexpr int TxtNotWhole = 646;
constexpr int TxtOutOfRange = 647;
constexpr int TxtMinAboveMax = 648;

// Pixel widths for the check column, the title column and each single min or max column; a
// parameter's caption spans two value columns.
constexpr int kCheckWidth = 32;
constexpr int kTitleWidth = 130;
constexpr int kValueWidth = 50;
// The least height of the detail dialog when only the always-shown parameters are offered.
constexpr int kSimpleDetailHeight = 260;
constexpr int kMaxWindowWidth = 1750;

QString errorText(const std::exception &error)
{
    // A TfyError supplies its own text; any other exception gives its what() read as UTF-8.
    if (const auto *e = dynamic_cast<const TfyError *>(&error))
        return e->text();
    return QString::fromUtf8(error.what());
}

bool paramShown(const TWaterTypeParam &param, bool showAll)
{
    // A parameter marked alwaysShown appears even in the simple view.
    return showAll || param.alwaysShown;
}

/// A header row of its own over the grid or under it; it scrolls with the grid.
QHeaderView *headerRow(QWidget *parent, const char *name, const QStringList &captions)
{
    // The model has no rows; only its header labels are used, and the number of captions sets the
    // number of sections.
    auto *model = new QStandardItemModel(0, int(captions.size()), parent);
    model->setHorizontalHeaderLabels(captions);
    auto *header = new QHeaderView(Qt::Horizontal, parent);
    header->setObjectName(QLatin1String(name));
    header->setModel(model);
    // Fixed sections change width only when the window's code sets them, so they stay aligned with
    // the grid columns.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setStretchLastSection(false);
    return header;
}
} // namespace

// Water type window ------------------------------------------------------------------------------

TfrmWater::TfrmWater(TdmSpecies &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmWater"))
    , m_dm(dm)
    , m_model(new TfyWaterTypeModel(*dm.qryWater, this))
{
    BindProgramText(this, "windowTitle", TxtWindowCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setMinimumSize(300, 200);
    const QScreen *screen = parent ? parent->screen() : nullptr;
    // The height is capped at the available height of the parent's screen; without a parent there
    // is no height cap.
    setMaximumSize(kMaxWindowWidth, screen ? screen->availableGeometry().height() : QWIDGETSIZE_MAX);
    resize(900, 420);

    aNew = new QAction(GetProgramText(TxtNew), this);
    BindProgramText(aNew, "text", TxtNew);
    aNew->setObjectName(QStringLiteral("aNew"));
    aUpdate = new QAction(GetProgramText(TxtUpdate), this);
    BindProgramText(aUpdate, "text", TxtUpdate);
    aUpdate->setObjectName(QStringLiteral("aUpdate"));
    aDelete = new QAction(GetProgramText(TxtDelete), this);
    BindProgramText(aDelete, "text", TxtDelete);
    aDelete->setObjectName(QStringLiteral("aDelete"));
    connect(aNew, &QAction::triggered, this, &TfrmWater::aNewTriggered);
    connect(aUpdate, &QAction::triggered, this, &TfrmWater::aUpdateTriggered);
    connect(aDelete, &QAction::triggered, this, &TfrmWater::aDeleteTriggered);

    barWater = new QToolBar(this);
    barWater->setObjectName(QStringLiteral("barWater"));
    barWater->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barWater->addAction(aNew);
    barWater->addSeparator();
    barWater->addAction(aUpdate);
    barWater->addSeparator();
    barWater->addAction(aDelete);

    popWater = new QMenu(this);
    popWater->setObjectName(QStringLiteral("popWater"));
    popWater->addAction(aNew);
    popWater->addAction(aUpdate);
    popWater->addSeparator();
    popWater->addAction(aDelete);

    // Two empty captions stand over the check and title columns. Groups then get one caption per
    // parameter, while units get one per min and one per max column, so the footer has exactly as
    // many sections as the grid has columns.
    QStringList groups{QString(), QString()};
    QStringList units{QString(), QString()};
    for (const TWaterTypeParam &param : WaterTypeParams()) {
        groups << GetProgramText(param.headerCaption);
        units << QString::fromUtf8(param.unit) << QString::fromUtf8(param.unit);
    }
    HeaderGrid = headerRow(this, "HeaderGrid", groups);
    HeaderGrid->resizeSection(0, kCheckWidth);
    HeaderGrid->resizeSection(1, kTitleWidth);
    // A first width of two value columns per group; the column loop below replaces it with the sum
    // of the pair.
    for (int i = 0; i < kWaterTypeParamCount; ++i)
        HeaderGrid->resizeSection(2 + i, 2 * kValueWidth);
    FooterGrid = headerRow(this, "FooterGrid", units);

    WaterGrid = new QTableView(this);
    WaterGrid->setObjectName(QStringLiteral("WaterGrid"));
    WaterGrid->setModel(m_model);
    WaterGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    WaterGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    WaterGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WaterGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    WaterGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    WaterGrid->verticalHeader()->hide();
    WaterGrid->horizontalHeader()->setSectionsMovable(false);
    WaterGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    WaterGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    KeepTextColourInSelection(WaterGrid);
    for (int c = 0; c < TfyWaterTypeModel::colCount; ++c) {
        int width = c == TfyWaterTypeModel::colAssigned ? kCheckWidth
                    : c == TfyWaterTypeModel::colTitle  ? kTitleWidth
                                                        : kValueWidth;
        // Never narrower than the header: a cut caption reads as another word.
        width = std::max(width, WaterGrid->horizontalHeader()->sectionSizeHint(c));
        // Columns 2 and 3 fall in group 2, columns 4 and 5 in group 3, and so on.
        if (c >= 2) { // a parameter's min and max share its caption above them
            const int group = 2 + (c - 2) / 2;
            // Each column of the pair takes at least half the caption's hint, rounded up: a hint
            // of 121 makes each column at least 61 wide.
            width = std::max(width, (HeaderGrid->sectionSizeHint(group) + 1) / 2);
            // The min column (even c) sets the group to its own width and the max column then adds
            // its own, so the group ends up exactly as wide as both columns together.
            HeaderGrid->resizeSection(group, (c % 2 == 0 ? 0 : HeaderGrid->sectionSize(group)) + width);
        }
        WaterGrid->setColumnWidth(c, width);
        // One footer section per grid column keeps each unit under its own column.
        FooterGrid->resizeSection(c, width);
    }
    for (QHeaderView *row : {HeaderGrid, FooterGrid}) {
        row->setFixedHeight(row->sizeHint().height());
        // The left margin equals the grid's frame width, so the sections line up with the cells
        // inside the frame.
        row->setContentsMargins(WaterGrid->frameWidth(), 0, 0, 0);
    }
    // The separate header rows are not part of the view, so on every horizontal scroll they are
    // shifted by the grid's own header offset.
    connect(WaterGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        const int offset = WaterGrid->horizontalHeader()->offset();
        HeaderGrid->setOffset(offset);
        FooterGrid->setOffset(offset);
    });

    auto *buttons = new QDialogButtonBox(this);
    btnOk = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmWater::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmWater::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(barWater);
    auto *grid = new QVBoxLayout;
    grid->setSpacing(0);
    grid->addWidget(HeaderGrid);
    grid->addWidget(WaterGrid, 1);
    grid->addWidget(FooterGrid);
    layout->addLayout(grid, 1);
    layout->addWidget(buttons);

    connect(WaterGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        // Only the check column assigns, and only in assign mode; AssignRow checks the rest.
        if (m_assign && index.column() == TfyWaterTypeModel::colAssigned)
            AssignRow(index.row());
    });
    connect(WaterGrid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        // A double click outside the check column edits, but only while aUpdate is enabled, that
        // is while the data set has rows.
        if (index.column() != TfyWaterTypeModel::colAssigned && aUpdate->isEnabled())
            aUpdateTriggered();
    });
    connect(WaterGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        popWater->popup(WaterGrid->viewport()->mapToGlobal(pos));
    });
    connect(WaterGrid->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            [this](const QModelIndex &index) {
                // m_syncing keeps the selection set by syncGridToQuery from feeding back, and
                // while a row is being edited the current row is not moved.
                if (!m_syncing && index.isValid() && !Query().editing())
                    Query().setRowIndex(index.row());
            });
    connect(&Query(), &TfyIBQuery::currentRowChanged, this, [this] {
        syncGridToQuery();
    });
    // After a reset the selection is restored from the data set's row and the actions are updated.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        syncGridToQuery();
        updateActions();
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        updateActions();
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        updateActions();
    });

    applyColumnVisibility();
    updateActions();
}

TfrmWater::~TfrmWater()
{
    // The data set belongs to the module and outlives the window: it is left closed, and a visit
    // that did not end with Ok leaves nothing behind.
    m_model->disconnect(this);
    Query().disconnect(this);
    if (Query().editing())
        Query().cancel();
    Query().close();
    // A commit in accept sets m_accepted, so only a visit that did not commit is rolled back here.
    if (!m_accepted && m_dm.trWater.active())
        m_dm.trWater.rollback();
}

void TfrmWater::SetWaterSpecies(const rSpeciesData &species)
{
    TfyIBQuery &query = Query();
    // The query is closed before its parameters are changed and then reopened in a newly started
    // transaction.
    query.close();
    m_species = species;
    query.setParam(QStringLiteral("kingdom_id"), species.KingdomId);
    query.setParam(QStringLiteral("family_id"), species.FamilyId);
    query.setParam(QStringLiteral("genus_id"), species.GenusId);
    query.setParam(QStringLiteral("species_id"), species.SpeciesId);
    m_dm.trWater.start();
    query.open();
    const int assigned = query.fieldIndex(QStringLiteral("ASSIGNED"));
    // The first row flagged ASSIGNED becomes current, so the species' present water type shows
    // selected; with no such row the position stays where open left it.
    for (int row = 0; row < query.recordCount(); ++row)
        if (query.value(row, assigned).toInt() == 1) {
            query.setRowIndex(row);
            break;
        }
    syncGridToQuery();
}

void TfrmWater::SetAssignMode(bool assign)
{
    m_assign = assign;
    applyColumnVisibility();
    // Turning assign mode on keeps the species query that SetWaterSpecies opened.
    if (assign)
        return;
    TfyIBQuery &query = Query();
    query.close();
    for (const char *name : {"kingdom_id", "family_id", "genus_id", "species_id"})
        query.setParam(QLatin1String(name), QVariant());
    m_dm.trWater.start();
    query.open();
    syncGridToQuery();
}

void TfrmWater::SetShowAllParameters(bool showAll)
{
    m_showAll = showAll;
    applyColumnVisibility();
}

void TfrmWater::applyColumnVisibility()
{
    WaterGrid->setColumnHidden(TfyWaterTypeModel::colAssigned, !m_assign);
    FooterGrid->setSectionHidden(TfyWaterTypeModel::colAssigned, !m_assign);
    // Header group 0 spans only the check column; each parameter's group sits at index 2 plus the
    // parameter.
    HeaderGrid->setSectionHidden(0, !m_assign);
    for (int c = TfyWaterTypeModel::colFirstParam; c < TfyWaterTypeModel::colCount; ++c) {
        const int param = TfyWaterTypeModel::ParamOfColumn(c);
        const bool shown = paramShown(WaterTypeParams()[size_t(param)], m_showAll);
        WaterGrid->setColumnHidden(c, !shown);
        FooterGrid->setSectionHidden(c, !shown);
        // Both columns of a parameter set the same visibility on its group, so the pair and its
        // caption are shown or hidden together.
        HeaderGrid->setSectionHidden(2 + param, !shown);
    }
}

void TfrmWater::updateActions()
{
    // Update and delete need an open data set with rows; new is never disabled here.
    const bool rows = Query().isOpen() && !Query().isEmpty();
    aUpdate->setEnabled(rows);
    aDelete->setEnabled(rows);
}

void TfrmWater::syncGridToQuery()
{
    m_syncing = true;
    const int row = Query().rowIndex();
    // A row outside the model, such as -1 on an empty data set, clears the selection instead.
    if (row >= 0 && row < m_model->rowCount()) {
        WaterGrid->selectRow(row);
        WaterGrid->setCurrentIndex(m_model->index(row, TfyWaterTypeModel::colTitle));
    } else {
        WaterGrid->clearSelection();
    }
    m_syncing = false;
}

QVariant TfrmWater::currentWaterId() const
{
    // Null when the data set has no current row.
    return Query().rowIndex() >= 0 ? Query().fieldByName(QStringLiteral("WATER_ID")) : QVariant();
}

void TfrmWater::locate(const QVariant &waterId)
{
    // A null or invalid id, or an id found in no row, leaves the position as it was; ids are
    // compared as integers.
    if (waterId.isNull() || !waterId.isValid())
        return;
    TfyIBQuery &query = Query();
    const int field = query.fieldIndex(QStringLiteral("WATER_ID"));
    for (int row = 0; row < query.recordCount(); ++row)
        if (query.value(row, field).toInt() == waterId.toInt()) {
            query.setRowIndex(row);
            return;
        }
}

void TfrmWater::afterPost()
{
    // Any post counts as a change that CanClose asks about.
    m_changed = true;
    // A new row whose id did not come back is found by reading the list anew.
    if (Query().fieldByName(QStringLiteral("WATER_ID")).isNull())
        Query().refresh();
}

void TfrmWater::AssignRow(int row)
{
    TfyIBQuery &query = Query();
    // Nothing is assigned outside assign mode, for a row outside the data set, or while a row is
    // being edited.
    if (!m_assign || row < 0 || row >= query.recordCount() || query.editing())
        return;
    // A row that is already assigned needs no new link.
    if (query.value(row, query.fieldIndex(QStringLiteral("ASSIGNED"))).toInt() == 1)
        return;
    const QVariant waterId = query.value(row, query.fieldIndex(QStringLiteral("WATER_ID")));
    // The link is written in the window's own transaction, so Ok commits it and any other ending
    // rolls it back with the rest of the visit.
    m_dm.SetSpeciesWater(m_species.KingdomId,
                         m_species.FamilyId,
                         m_species.GenusId,
                         m_species.SpeciesId,
                         waterId.toInt(),
                         m_dm.trWater);
    m_changed = true;
    // Reopening reads the ASSIGNED flags again; locate then returns to the row just assigned.
    query.close();
    query.open();
    locate(waterId);
    WaterGrid->viewport()->update();
}

void TfrmWater::aNewTriggered()
{
    TfyIBQuery &query = Query();
    // The current row's id is kept so that an aborted new row can return the selection to it.
    const QVariant remembered = currentWaterId();
    if (!query.append())
        return;
    QPointer<TfrmWaterDetail> detail = TfyForm::Create<TfrmWaterDetail>(*this, aNew->text());
    TitleByCommand(detail, aNew);
    const int result = detail->exec();
    // However the dialog ended, a row still in append is cancelled here, so the data set never
    // stays in editing after the dialog.
    if (query.editing())
        query.cancel();
    if (result == mrOk) {
        afterPost();
        // After Ok the last row of the data set becomes current.
        query.last();
    } else {
        locate(remembered);
    }
    WaterGrid->viewport()->update();
}

void TfrmWater::aUpdateTriggered()
{
    TfyIBQuery &query = Query();
    if (!query.isOpen() || query.isEmpty() || !query.edit())
        return;
    // A delivered type shows, and is stored under, its readable name once it is edited.
    const QVariant id = query.fieldByName(QStringLiteral("WATER_ID"));
    const QString title = query.fieldByName(QStringLiteral("TITLE")).toString();
    // Only rows with a positive id whose title MasterDataTitle changes are renamed; a null or
    // non-positive id keeps its title.
    if (!id.isNull() && id.toInt() > 0 && MasterDataTitle(title) != title)
        query.setFieldByName(QStringLiteral("TITLE"), MasterDataTitle(title));
    QPointer<TfrmWaterDetail> detail = TfyForm::Create<TfrmWaterDetail>(*this, aUpdate->text());
    TitleByCommand(detail, aUpdate);
    const int result = detail->exec();
    if (query.editing())
        query.cancel();
    if (result == mrOk)
        afterPost();
    WaterGrid->viewport()->update();
}

void TfrmWater::aDeleteTriggered()
{
    TfyIBQuery &query = Query();
    if (!query.isOpen() || query.isEmpty())
        return;
    const QString title = MasterDataTitle(query.fieldByName(QStringLiteral("TITLE")).toString());
    // The question defaults to Abort; any answer but Ok leaves the row untouched.
    if (ShowProgramMessage(FormatProgramText(9, title), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0) != mrOk)
        return;
    // A refused delete has been explained by the data set's delete error handler; the row stays.
    if (query.deleteRow())
        m_changed = true;
}

void TfrmWater::accept()
{
    TfyIBQuery &query = Query();
    // A pending edit is posted first; a refused post keeps the window open.
    if (query.editing() && !query.post())
        return;
    try {
        if (m_dm.trWater.active())
            m_dm.trWater.commit();
    } catch (const std::exception &e) {
        // The visit stays as it was; the keeper is told and may try again or abort.
        ShowProgramMessage(errorText(e), mtError, {mbOK}, NotInList, 0);
        return;
    }
    // m_accepted is set only after a successful commit, so the destructor and CanClose leave the
    // committed work alone.
    m_accepted = true;
    TfyForm::accept();
}

bool TfrmWater::CanClose()
{
    // Without changes, or after Ok, the window closes without asking.
    if (m_accepted || !m_changed)
        return true;
    // Answering No keeps the window open; Yes discards the visit: the pending edit is cancelled,
    // the data set closed and the transaction rolled back.
    if (ShowProgramMessage(GetProgramText(47), mtConfirmation, {mbYes, mbNo}, mbNo, 0) != mrYes)
        return false;
    if (Query().editing())
        Query().cancel();
    Query().close();
    if (m_dm.trWater.active())
        m_dm.trWater.rollback();
    // Cleared so that a second close does not ask again.
    m_changed = false;
    return true;
}

void TfrmWater::keyPressEvent(QKeyEvent *event)
{
    // F1 opens the help and is not passed on to the form's own key handling.
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(0);
        return;
    }
    TfyForm::keyPressEvent(event);
}

// Detail dialog ----------------------------------------------------------------------------------

TfrmWaterDetail::TfrmWaterDetail(TfrmWater &window, const QString &caption)
    : TfyForm(&window, QStringLiteral("frmWaterDetail"))
    , m_query(window.Query())
{
    // m_query is the window's data set, so the dialog works on the row that the window put into
    // append or edit.
    SetSizeable(false);
    setWindowTitle(caption);
    const bool showAll = window.ShowAllParameters();

    gbCaption = new QGroupBox(QStringLiteral("Titel"), this);
    gbCaption->setObjectName(QStringLiteral("gbCaption"));
    edTitle = new QLineEdit(gbCaption);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    edTitle->setMaxLength(kMaxWaterTitleLength);
    auto *titleLayout = new QHBoxLayout(gbCaption);
    titleLayout->addWidget(edTitle);

    auto *groups = new QGridLayout;
    // Hidden groups are still created, so edMin, edMax and gbParams are filled for every parameter
    // and load can fill all of them.
    int shown = 0;
    for (int i = 0; i < kWaterTypeParamCount; ++i) {
        const TWaterTypeParam &param = WaterTypeParams()[size_t(i)];
        auto *group = new QGroupBox(GetProgramText(param.groupCaption), this);
        BindProgramText(group, "title", param.groupCaption);
        group->setObjectName(QStringLiteral("gb") + QLatin1String(param.name));
        auto *groupLayout = new QHBoxLayout(group);
        const auto addEdit = [&](const QString &prefix, const QString &label) {
            auto *edit = new QLineEdit(group);
            edit->setObjectName(prefix + QLatin1String(param.name));
            edit->setAlignment(Qt::AlignRight);
            edit->setMaxLength(16);
            auto *lbl = new QLabel(label, group);
            lbl->setTextFormat(Qt::PlainText);
            lbl->setBuddy(edit);
            groupLayout->addWidget(lbl);
            groupLayout->addWidget(edit);
            connect(edit, &QLineEdit::textChanged, this, [this] {
                // m_loading keeps the texts set by load from counting as the keeper's changes.
                if (!m_loading)
                    m_changed = true;
            });
            return edit;
        };
        edMin[size_t(i)] = addEdit(QStringLiteral("edMin"), QStringLiteral("Min"));
        edMax[size_t(i)] = addEdit(QStringLiteral("edMax"), QStringLiteral("Max"));
        gbParams[size_t(i)] = group;
        const bool visible = paramShown(param, showAll);
        group->setVisible(visible);
        if (visible) {
            // Shown groups fill a grid three to a row in their order: the fifth shown group goes
            // to row 1, column 1.
            groups->addWidget(group, shown / 3, shown % 3);
            ++shown;
        }
    }
    connect(edTitle, &QLineEdit::textChanged, this, [this] {
        if (!m_loading)
            m_changed = true;
    });

    QDialogButtonBox *buttons = AddDialogButtons(this, btnOk, btnAbort);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbCaption);
    layout->addLayout(groups);
    layout->addStretch(1);
    layout->addWidget(buttons);

    load();
    const QSize hint = sizeHint();
    // The simple form keeps its familiar height unless the fonts need more room.
    setFixedSize(hint.width(),
                 showAll ? hint.height() : std::max(kSimpleDetailHeight, minimumSizeHint().height()));
}

void TfrmWaterDetail::load()
{
    m_loading = true;
    edTitle->setText(m_query.fieldByName(QStringLiteral("TITLE")).toString());
    for (int i = 0; i < kWaterTypeParamCount; ++i) {
        const TWaterTypeParam &param = WaterTypeParams()[size_t(i)];
        // Every parameter is loaded, including those whose groups are hidden.
        edMin[size_t(i)]->setText(WaterValueText(m_query.fieldByName(MinField(param)), param.whole));
        edMax[size_t(i)]->setText(WaterValueText(m_query.fieldByName(MaxField(param)), param.whole));
    }
    m_loading = false;
}

void TfrmWaterDetail::showEvent(QShowEvent *event)
{
    TfyForm::showEvent(event);
    // Anything set before the dialog appears counts as unchanged, so CanClose asks only about
    // edits made while it is shown.
    m_changed = false;
}

bool TfrmWaterDetail::readValues(std::array<QVariant, 2 * kWaterTypeParamCount> &values)
{
    const QString header = GetProgramText(54);
    for (int i = 0; i < kWaterTypeParamCount; ++i) {
        // Hidden parameters are skipped: their slots stay null, and accept does not write them
        // either.
        if (!gbParams[size_t(i)]->isVisibleTo(this))
            continue;
        const TWaterTypeParam &param = WaterTypeParams()[size_t(i)];
        const QString caption = GetProgramText(param.groupCaption);
        std::optional<double> read[2];
        for (int side = 0; side < 2; ++side) {
            QLineEdit *field = side == 0 ? edMin[size_t(i)] : edMax[size_t(i)];
            const QString name = FormatProgramText(side == 0 ? 1143 : 1144, caption);
            const TWaterValue value = ParseWaterValue(field->text(), param.whole);
            // The first field that fails gets a balloon naming it, and reading stops there; the
            // min field is checked before the max field of each parameter.
            switch (value.error) {
            case TWaterValueError::None:
                break;
            case TWaterValueError::NotANumber:
                TfyBalloon::show(field, header, FormatProgramText(TxtNotANumber, name));
                return false;
            case TWaterValueError::NotWhole:
                TfyBalloon::show(field, header, FormatProgramText(TxtNotWhole, name));
                return false;
            case TWaterValueError::OutOfRange:
                TfyBalloon::show(field, header, FormatProgramText(TxtOutOfRange, name));
                return false;
            }
            read[side] = value.value;
            QVariant stored;
            // A field without a value is stored as a null QVariant; a whole parameter is stored as
            // qint64, any other as double.
            if (value.value)
                stored = param.whole ? QVariant(qint64(*value.value)) : QVariant(*value.value);
            values[size_t(2 * i + side)] = stored;
        }
        // The order is checked only when both sides have a value: min 8 with max 7 is refused at
        // the min field, while min 8 with an empty max passes.
        if (read[0] && read[1] && *read[0] > *read[1]) {
            TfyBalloon::show(edMin[size_t(i)], header, FormatProgramText(TxtMinAboveMax, caption));
            return false;
        }
    }
    return true;
}

void TfrmWaterDetail::accept()
{
    const QString header = GetProgramText(54);
    const QString title = edTitle->text().trimmed();
    // The trimmed title is checked, so a title of spaces only counts as empty.
    if (title.isEmpty()) {
        TfyBalloon::show(edTitle, header, GetProgramText(46));
        return;
    }
    if (title.size() > kMaxWaterTitleLength) {
        TfyBalloon::show(edTitle, header, FormatProgramText(TxtTitleTooLong, kMaxWaterTitleLength));
        return;
    }
    std::array<QVariant, 2 * kWaterTypeParamCount> values;
    if (!readValues(values))
        return;
    // The row is put into editing only when it is not in editing already; if that fails the dialog
    // stays open.
    if (!m_query.editing() && !m_query.edit())
        return;
    m_query.setFieldByName(QStringLiteral("TITLE"), title);
    for (int i = 0; i < kWaterTypeParamCount; ++i) {
        if (!gbParams[size_t(i)]->isVisibleTo(this))
            continue;
        const TWaterTypeParam &param = WaterTypeParams()[size_t(i)];
        m_query.setFieldByName(MinField(param), values[size_t(2 * i)]);
        m_query.setFieldByName(MaxField(param), values[size_t(2 * i + 1)]);
    }
    // A refused post (a title in use) has been explained; the row stays in editing and the
    // dialog open.
    if (!m_query.post())
        return;
    // m_posted lets CanClose close the dialog without asking.
    m_posted = true;
    TfyForm::accept();
}

bool TfrmWaterDetail::CanClose()
{
    if (m_posted)
        return true;
    // An unposted dialog asks only when something was changed; No keeps it open, otherwise a
    // pending edit is cancelled.
    if (m_changed && ShowProgramMessage(GetProgramText(47), mtConfirmation, {mbYes, mbNo}, mbNo, 0) != mrYes)
        return false;
    if (m_query.editing())
        m_query.cancel();
    return true;
}

// Entry points -----------------------------------------------------------------------------------

int ShowWaterTypes(TdmSpecies &dm, QWidget *parent)
{
    QPointer<TfrmWater> window = TfyForm::Create<TfrmWater>(dm, parent);
    // The plain listing: no check column, and every parameter is shown unless the simple water
    // setting is on.
    window->SetAssignMode(false);
    window->SetShowAllParameters(!TWaterProperties(Config()).simpleWater());
    return window->exec();
}

int AssignSpeciesWater(TdmSpecies &dm, const rSpeciesData &species, QWidget *parent)
{
    QPointer<TfrmWater> window = TfyForm::Create<TfrmWater>(dm, parent);
    // The species query is opened first, so SetAssignMode(true) only shows the check column and
    // leaves that query in place.
    window->SetWaterSpecies(species);
    window->SetAssignMode(true);
    window->SetShowAllParameters(!TWaterProperties(Config()).simpleWater());
    return window->exec();
}
