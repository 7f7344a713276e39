/*
 * Shows one kind of equipment catalogue, chosen by the kind number, as a read-only grid over a
 * shared editable query, filtered by manufacturer, plus a detail dialog that edits the query's
 * current record. The grid selection and the query's current row follow each other both ways, with
 * m_syncing stopping the echo. New and Update put the query into append or edit mode, run the
 * detail dialog, which posts the record on Ok, and cancel any edit still open afterwards. All
 * changes stay inside the catalogue transaction: the constructor starts it, Ok commits it and a
 * confirmed close rolls it back retaining.
 */
#include "frm_EquipmentCatalogue.h"

#include "core/fy_ProgramMessage.h"
#include "db/fy_IBQuery.h"
#include "tanks/fy_TankMath.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_GridLook.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {
// Prefers the program's own error text when the exception is a TfyError, otherwise the UTF-8 text
// of what().
QString errorText(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const TfyError *>(&error))
        return e->text();
    return QString::fromUtf8(error.what());
}

// Ids of zero or below become a null value, so "no manufacturer" is stored as null rather than 0.
QVariant nullableId(int id)
{
    return id > 0 ? QVariant(id) : QVariant();
}

QLineEdit *edit(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// Right-aligned number field: with decimals it accepts 0 to 1e15 with up to two decimal places in
// plain notation, without them whole numbers from 0 to INT_MAX.
QLineEdit *numberEdit(QWidget *parent, const char *name, bool decimals)
{
    QLineEdit *e = edit(parent, name);
    e->setAlignment(Qt::AlignRight);
    if (decimals) {
        auto *validator = new QDoubleValidator(0, 1e15, 2, e);
        validator->setNotation(QDoubleValidator::StandardNotation);
        e->setValidator(validator);
    } else {
        e->setValidator(new QIntValidator(0, INT_MAX, e));
    }
    return e;
}

// The buddy lets the label's mnemonic move the focus to its field.
QLabel *label(QWidget *parent, const char *name, const QString &caption, QWidget *buddy)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setBuddy(buddy);
    return l;
}

// Null stays empty; any other value is rounded to the nearest whole number, so 12.6 shows as 13.
QString wholeText(const QVariant &value)
{
    return value.isNull() ? QString() : QString::number(qRound64(value.toDouble()));
}

// Null stays empty; any other value shows with two decimals through FormatDecimal.
QString decimalText(const QVariant &value)
{
    return value.isNull() ? QString() : FormatDecimal(value.toDouble(), 2);
}

// Text ParseWholeNumber cannot read gives a null value instead of a number.
QVariant wholeValue(const QLineEdit *field)
{
    const auto value = ParseWholeNumber(field->text());
    return value ? QVariant(qint64(*value)) : QVariant();
}

// Same as wholeValue, for decimals through ParseDecimal.
QVariant decimalValue(const QLineEdit *field)
{
    const auto value = ParseDecimal(field->text());
    return value ? QVariant(*value) : QVariant();
}

} // namespace

// Catalogue window ------------------------------------------------------------------------------

TfrmEquipmentCatalogue::TfrmEquipmentCatalogue(TdmTanks &dm, int kind, QWidget *parent)
    : TfyForm(parent, QLatin1String(EquipmentKind(kind).catalogueForm))
    , m_dm(dm)
    , m_kind(EquipmentKind(kind))
    , m_query(EquipmentOps::CatalogueQuery(dm, m_kind.category))
    , m_transaction(EquipmentOps::CatalogueTransaction(dm, m_kind.category))
    , m_model(new TfyCatalogueModel(m_query, TfyCatalogueModel::ColumnsOf(kind), this))
{
    // Every kind-specific setting comes from the kind record: form name, help context, title, grid
    // name and id field, and whether filter fields exist.
    setProperty("helpContext", m_kind.catalogueHelpContext);
    BindProgramText(this, "windowTitle", m_kind.catalogueTitleText);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(900, 420);

    aNew = new QAction(GetProgramText(410), this);
    BindProgramText(aNew, "text", 410);
    aNew->setObjectName(QStringLiteral("aNew"));
    aUpdate = new QAction(GetProgramText(411), this);
    BindProgramText(aUpdate, "text", 411);
    aUpdate->setObjectName(QStringLiteral("aUpdate"));
    aDelete = new QAction(GetProgramText(412), this);
    BindProgramText(aDelete, "text", 412);
    aDelete->setObjectName(QStringLiteral("aDelete"));
    connect(aNew, &QAction::triggered, this, &TfrmEquipmentCatalogue::aNewTriggered);
    connect(aUpdate, &QAction::triggered, this, &TfrmEquipmentCatalogue::aUpdateTriggered);
    connect(aDelete, &QAction::triggered, this, &TfrmEquipmentCatalogue::aDeleteTriggered);

    cmbManufacturer = new QComboBox(this);
    cmbManufacturer->setObjectName(QStringLiteral("cmbManufacturer"));
    cmbManufacturer->setMinimumWidth(160);
    lbManufacturer = label(this, "lbManufacturer", QStringLiteral("Hersteller"), cmbManufacturer);

    barCatalogue = new QToolBar(this);
    barCatalogue->setObjectName(QStringLiteral("barCatalogue"));
    barCatalogue->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barCatalogue->addAction(aNew);
    barCatalogue->addAction(aUpdate);
    barCatalogue->addSeparator();
    barCatalogue->addAction(aDelete);
    barCatalogue->addSeparator();
    // The manufacturer filter lives in the toolbar, after the actions.
    barCatalogue->addWidget(lbManufacturer);
    barCatalogue->addWidget(cmbManufacturer);

    popCatalogue = new QMenu(this);
    popCatalogue->setObjectName(QStringLiteral("popCatalogue"));
    popCatalogue->addAction(aNew);
    popCatalogue->addAction(aUpdate);
    popCatalogue->addSeparator();
    popCatalogue->addAction(aDelete);

    Grid = new QTableView(this);
    Grid->setObjectName(QLatin1String(m_kind.catalogueGrid));
    Grid->setModel(m_model);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is never edited in place; every change goes through the detail dialog on the
    // query's current record.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    Grid->verticalHeader()->hide();
    KeepTextColourInSelection(Grid);
    {
        // Without the focus the selection is not shown.
        QPalette palette = Grid->palette();
        palette.setColor(
            QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
        Grid->setPalette(palette);
    }
    const auto &columns = m_model->columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        // Never narrower than the header: a cut caption reads as another word.
        Grid->setColumnWidth(int(c),
                             std::max(columns[c].width, Grid->horizontalHeader()->sectionSizeHint(int(c))));
        Grid->setColumnHidden(int(c), columns[c].hidden);
    }
    // The comment column, found by its name, takes the remaining width.
    Grid->horizontalHeader()->setSectionResizeMode(m_model->sectionOf(QStringLiteral("NxColCmt")),
                                                   QHeaderView::Stretch);

    auto *buttons = new QDialogButtonBox(this);
    btnOk = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmEquipmentCatalogue::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmEquipmentCatalogue::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(barCatalogue);
    layout->addWidget(Grid, 1);
    layout->addWidget(buttons);

    // A double click edits only while Update is enabled, that is while the open query has records.
    connect(Grid, &QTableView::doubleClicked, this, [this] {
        if (aUpdate->isEnabled())
            aUpdateTriggered();
    });
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        popCatalogue->popup(Grid->viewport()->mapToGlobal(pos));
    });
    // A user's row change moves the query, except while syncGridToQuery itself moves the grid or
    // while the query is editing, so an open edit is never carried to another record.
    connect(
        Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
            if (!m_syncing && i.isValid() && !m_query.editing())
                m_query.setRowIndex(i.row());
        });
    // The other direction: a change of the query's row moves the grid selection.
    connect(&m_query, &TfyIBQuery::currentRowChanged, this, [this] {
        syncGridToQuery();
    });
    // After a model reset the selection is taken from the query again, and the actions follow
    // whether records exist.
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

    // The transaction starts before the first read, so the manufacturer list, the filter types and
    // the catalogue are all read within it.
    m_transaction.start();
    for (const TdmTanks::TItem &item : m_dm.GetManufacturers(m_kind.category))
        cmbManufacturer->addItem(item.text, item.id);
    // The first manufacturer is chosen when there are any, none otherwise; ChosenManufacturer then
    // gives 0.
    cmbManufacturer->setCurrentIndex(cmbManufacturer->count() > 0 ? 0 : -1);
    if (m_kind.filterFields)
        m_filterTypes = m_dm.GetFilterTypes();
    m_dm.OpenCatalogue(m_kind.category, 0);
    // The filter is connected only after the first open, so filling and preselecting the combo
    // above does not reopen the catalogue; after that, each choice reopens it with the chosen
    // manufacturer id.
    connect(cmbManufacturer, &QComboBox::currentIndexChanged, this, [this] {
        m_dm.OpenCatalogue(m_kind.category, ChosenManufacturer());
    });
    // The set-up reads above count as no change, so CanClose does not ask after them.
    m_changed = false;
    updateActions();
}

TfrmEquipmentCatalogue::~TfrmEquipmentCatalogue()
{
    // Leaves the query out of editing and closed when the window goes.
    if (m_query.editing())
        m_query.cancel();
    m_query.close();
}

int TfrmEquipmentCatalogue::ChosenManufacturer() const
{
    // 0 when no manufacturer is chosen, otherwise the id kept as the item's data.
    return cmbManufacturer->currentIndex() >= 0 ? cmbManufacturer->currentData().toInt() : 0;
}

void TfrmEquipmentCatalogue::syncGridToQuery()
{
    // m_syncing is set around the grid moves so the currentRowChanged handler does not write the
    // row back into the query.
    m_syncing = true;
    const int row = m_query.rowIndex();
    // A query row outside the model's rows, such as -1, clears the selection.
    if (row >= 0 && row < m_model->rowCount()) {
        Grid->selectRow(row);
        Grid->setCurrentIndex(m_model->index(row, 0));
    } else {
        Grid->clearSelection();
    }
    m_syncing = false;
}

void TfrmEquipmentCatalogue::updateActions()
{
    // Update and Delete need an open query with at least one record.
    const bool rows = m_query.isOpen() && !m_query.isEmpty();
    aUpdate->setEnabled(rows);
    aDelete->setEnabled(rows);
}

// Scans the loaded records for the id in the kind's id field and moves the query to the first
// match; a null id, or one not found, leaves the query row as it is.
void TfrmEquipmentCatalogue::locate(const QVariant &id)
{
    if (id.isNull())
        return;
    const int field = m_query.fieldIndex(QLatin1String(m_kind.idField));
    for (int row = 0; row < m_query.recordCount(); ++row)
        if (m_query.value(row, field) == id) {
            m_query.setRowIndex(row);
            return;
        }
}

void TfrmEquipmentCatalogue::queryPosted(bool inserted)
{
    // Marks the catalogue changed, so closing without Ok asks first.
    m_changed = true;
    // A new entry whose id did not come back is found again by reading the catalogue anew.
    if (inserted && m_query.fieldByName(QLatin1String(m_kind.idField)).isNull())
        m_query.refresh();
}

// Remembers the current record's id, appends a record pre-filled with the chosen manufacturer
// (null for none) and, for filter kinds, type 1, then runs the detail dialog on it. On Ok the
// query moves to its last record; otherwise it goes back to the remembered record.
void TfrmEquipmentCatalogue::aNewTriggered()
{
    const QVariant remembered =
        m_query.rowIndex() >= 0 ? m_query.fieldByName(QLatin1String(m_kind.idField)) : QVariant();
    // When the query refuses to append, nothing else happens.
    if (!m_query.append())
        return;
    m_query.setFieldByName(QStringLiteral("KEYSTR"), QVariant());
    m_query.setFieldByName(QStringLiteral("MANUFACTURER_ID"), nullableId(ChosenManufacturer()));
    if (m_kind.filterFields)
        m_query.setFieldByName(QStringLiteral("TYPE_ID"), 1);
    QPointer<TfrmEquipmentDetail> detail = TfyForm::Create<TfrmEquipmentDetail>(*this, aNew->text());
    TitleByCommand(detail, aNew);
    const int result = detail->exec();
    // An edit the dialog left open is cancelled, so the query never stays half-appended.
    if (m_query.editing())
        m_query.cancel();
    if (result == mrOk) {
        queryPosted(true);
        m_query.last();
    } else {
        locate(remembered);
    }
    // Repaints the grid so it shows the query's new state.
    Grid->viewport()->update();
}

// Creates the detail dialog, puts the current record into edit mode and runs the dialog; an edit
// left open afterwards is cancelled, and only Ok marks the catalogue changed.
void TfrmEquipmentCatalogue::aUpdateTriggered()
{
    if (m_query.isEmpty())
        return;
    QPointer<TfrmEquipmentDetail> detail = TfyForm::Create<TfrmEquipmentDetail>(*this, aUpdate->text());
    TitleByCommand(detail, aUpdate);
    if (!m_query.edit())
        return;
    const int result = detail->exec();
    if (m_query.editing())
        m_query.cancel();
    if (result == mrOk)
        queryPosted(false);
}

void TfrmEquipmentCatalogue::aDeleteTriggered()
{
    if (m_query.isEmpty())
        return;
    const QString title = m_query.fieldByName(QStringLiteral("TITLE_ID_TXT")).toString();
    // Asks with the entry's title, with Abort as the default button; only Ok goes on to the
    // delete.
    if (ShowProgramMessage(FormatProgramText(9, title), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0) != mrOk)
        return;
    // A refused delete has been explained by the query's delete error handler; the entry stays.
    if (m_query.deleteRow())
        m_changed = true;
}

// A pending edit is posted first, and a refused post keeps the window open. A failing commit is
// shown and also keeps the window open with the transaction as it was.
void TfrmEquipmentCatalogue::accept()
{
    if (m_query.editing() && !m_query.post())
        return;
    try {
        if (m_transaction.active())
            m_transaction.commit();
    } catch (const std::exception &e) {
        // The visit stays as it was; the keeper is told and may try again or abort.
        ShowProgramMessage(errorText(e), mtError, {mbOK}, NotInList, 0);
        return;
    }
    // After the commit nothing is pending, so CanClose lets the window go without asking.
    m_changed = false;
    m_accepted = true;
    TfyForm::accept();
}

// Closing with changes not yet committed asks first; only Yes closes, cancelling any open edit and
// rolling the transaction back retaining, so the transaction context stays usable.
bool TfrmEquipmentCatalogue::CanClose()
{
    if (m_accepted || !m_changed)
        return true;
    if (ShowProgramMessage(GetProgramText(47), mtConfirmation, {mbYes, mbNo}, mbNo, 0) != mrYes)
        return false;
    if (m_query.editing())
        m_query.cancel();
    if (m_transaction.active())
        m_transaction.rollbackRetaining();
    m_changed = false;
    return true;
}

// Detail dialog ---------------------------------------------------------------------------------

TfrmEquipmentDetail::TfrmEquipmentDetail(TfrmEquipmentCatalogue &window, const QString &caption)
    : TfyForm(&window, QLatin1String(window.Kind().detailForm))
    , m_window(window)
    , m_query(window.Query())
{
    // The dialog edits the catalogue's query directly. Its fields depend on the kind: filter kinds
    // add type, circulation and volume.
    SetSizeable(false);
    setWindowTitle(caption);
    const bool filter = window.Kind().filterFields;

    edName = edit(this, "edName");
    edName->setMaxLength(255);
    edComment = edit(this, "edComment");
    edComment->setMaxLength(255);
    edTankMaxValue = numberEdit(this, "edTankMaxValue", false);
    edPower = numberEdit(this, "edPower", true);
    cmbManufacture = new QComboBox(this);
    cmbManufacture->setObjectName(QStringLiteral("cmbManufacture"));
    // The filter-only widgets start null and are created together only for filter kinds; later
    // code tests one of them before using the group.
    edCirculation = edVolume = nullptr;
    cmbFilterType = nullptr;
    lbFiltertype = lbCirculation = lbVolume = nullptr;

    auto *form = new QFormLayout;
    lbName = label(this, "lbName", QStringLiteral("Name"), edName);
    form->addRow(lbName, edName);
    lbComment = label(this, "lbComment", QStringLiteral("Kommentar"), edComment);
    form->addRow(lbComment, edComment);
    if (filter) {
        cmbFilterType = new QComboBox(this);
        cmbFilterType->setObjectName(QStringLiteral("cmbFilterType"));
        lbFiltertype = label(this, "lbFiltertype", QStringLiteral("Typ"), cmbFilterType);
        form->addRow(lbFiltertype, cmbFilterType);
    }
    lbManufacture = label(this, "lbManufacture", QStringLiteral("Hersteller"), cmbManufacture);
    form->addRow(lbManufacture, cmbManufacture);
    lbTankMaxVal = NewProgramTextLabel(this, 428, QStringLiteral("lbTankMaxVal"), edTankMaxValue);
    form->addRow(lbTankMaxVal, edTankMaxValue);
    if (filter) {
        edCirculation = numberEdit(this, "edCirculation", false);
        lbCirculation = NewProgramTextLabel(this, 427, QStringLiteral("lbCirculation"), edCirculation);
        form->addRow(lbCirculation, edCirculation);
        edVolume = numberEdit(this, "edVolume", true);
        lbVolume = NewProgramTextLabel(this, 429, QStringLiteral("lbVolume"), edVolume);
        form->addRow(lbVolume, edVolume);
    }
    lbPower = label(this, "lbPower", QStringLiteral("Verbrauch (Watt)"), edPower);
    form->addRow(lbPower, edPower);

    QDialogButtonBox *buttons = AddDialogButtons(this, btnOk, btnAbort);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The dialog takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Combo changes go into the query at once while it is editing; m_loading keeps the filling in
    // load from writing.
    connect(cmbManufacture, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading && m_query.editing())
            m_query.setFieldByName(QStringLiteral("MANUFACTURER_ID"),
                                   nullableId(cmbManufacture->currentData().toInt()));
    });
    if (cmbFilterType)
        connect(cmbFilterType, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_loading && m_query.editing())
                m_query.setFieldByName(QStringLiteral("TYPE_ID"), cmbFilterType->currentData());
        });
    // load runs after the connections, which is why it guards itself with m_loading.
    load();
}

// Fills the combos and fields from the query's current record. A manufacturer or type id not in
// its list shows the first entry, while the field keeps its value; null numbers show as empty
// fields.
void TfrmEquipmentDetail::load()
{
    m_loading = true;
    for (const TdmTanks::TItem &item : m_window.dmTanks().GetManufacturers(m_window.Kind().category))
        cmbManufacture->addItem(item.text, item.id);
    const int maker =
        cmbManufacture->findData(m_query.fieldByName(QStringLiteral("MANUFACTURER_ID")).toInt());
    cmbManufacture->setCurrentIndex(maker >= 0 ? maker : 0);
    edName->setText(m_query.fieldByName(QStringLiteral("TITLE_ID_TXT")).toString());
    edComment->setText(m_query.fieldByName(QStringLiteral("CMT_ID_TXT")).toString());
    edTankMaxValue->setText(wholeText(m_query.fieldByName(QStringLiteral("TANK_MAX_VALUE"))));
    edPower->setText(decimalText(m_query.fieldByName(QStringLiteral("POWER"))));
    if (cmbFilterType) {
        for (const TdmTanks::TItem &item : m_window.FilterTypes())
            AddProgramTextItem(cmbFilterType, item.textNumber, item.id);
        const int type = cmbFilterType->findData(m_query.fieldByName(QStringLiteral("TYPE_ID")).toInt());
        cmbFilterType->setCurrentIndex(type >= 0 ? type : 0);
        edCirculation->setText(wholeText(m_query.fieldByName(QStringLiteral("CIRCULATION"))));
        edVolume->setText(decimalText(m_query.fieldByName(QStringLiteral("VOLUME"))));
    }
    m_loading = false;
}

// Checks name, circulation (filter kinds only) and power for blank text, showing a balloon on the
// first blank field and keeping the dialog open. Then it writes every field into the query and
// posts.
void TfrmEquipmentDetail::accept()
{
    const QString header = GetProgramText(54);
    if (edName->text().trimmed().isEmpty()) {
        TfyBalloon::show(edName, header, GetProgramText(46));
        return;
    }
    if (edCirculation && edCirculation->text().trimmed().isEmpty()) {
        TfyBalloon::show(edCirculation, header, FormatProgramText(58, lbCirculation->text()));
        return;
    }
    if (edPower->text().trimmed().isEmpty()) {
        TfyBalloon::show(edPower, header, FormatProgramText(58, lbPower->text()));
        return;
    }
    // A query that is not editing and cannot start editing keeps the dialog open.
    if (!m_query.editing() && !m_query.edit())
        return;
    m_query.setFieldByName(QStringLiteral("TITLE_ID_TXT"), edName->text());
    m_query.setFieldByName(QStringLiteral("CMT_ID_TXT"), edComment->text());
    // Tank maximum and volume are not checked for blank text; text that does not parse is stored
    // as null.
    m_query.setFieldByName(QStringLiteral("TANK_MAX_VALUE"), wholeValue(edTankMaxValue));
    m_query.setFieldByName(QStringLiteral("POWER"), decimalValue(edPower));
    if (edCirculation) {
        m_query.setFieldByName(QStringLiteral("CIRCULATION"), wholeValue(edCirculation));
        m_query.setFieldByName(QStringLiteral("VOLUME"), decimalValue(edVolume));
    }
    // A refused post (a title the catalogue has already) has been explained; the entry stays in
    // editing and the dialog open.
    if (!m_query.post())
        return;
    // m_posted tells CanClose that the record was stored and must not be cancelled.
    m_posted = true;
    TfyForm::accept();
}

bool TfrmEquipmentDetail::CanClose()
{
    // Any close without a successful post cancels the open edit, so the record goes back to its
    // stored values; the dialog never refuses to close.
    if (!m_posted && m_query.editing())
        m_query.cancel();
    return true;
}
