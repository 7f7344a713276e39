/*
 * Edits the synonyms of one species. TfySynonymModel shows qrySynonym's LATIN column in a grid and
 * posts edited cells, while the form adds rows from an input line, deletes the current row on
 * request and commits through Apply or Ok. Changes stay in the query's transaction until
 * ApplySynonyms commits them; CanClose asks before rolling them back, and the destructor cancels
 * and rolls back what is left. SetSpecies has to come first, because AddSynonym refuses while the
 * query is closed and new rows take their keys from m_species. UpdateActions runs again after each
 * change so that deleting is offered only in a settled state.
 */
#include "frm_Synonym.h"

#include "core/fy_ProgramMessage.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_DialogButtons.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
constexpr int TxtCaption = 154;
constexpr int TxtDeleteEntry = 50;
constexpr int TxtApply = 36;
constexpr int TxtAskDelete = 9;
constexpr int TxtDiscard = 47;
// The field name is shared by the model, AddSynonym and the delete question, and it is also the
// column header.
const QString kLatin = QStringLiteral("LATIN");
} // namespace

TfySynonymModel::TfySynonymModel(TfyIBQuery &query, QObject *parent)
    : TfyIBQueryModel(query, parent)
{
}

int TfySynonymModel::rowCount(const QModelIndex &parent) const
{
    // There is one row per record the query holds, and rows have no children.
    return parent.isValid() ? 0 : m_query.recordCount();
}

int TfySynonymModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant TfySynonymModel::data(const QModelIndex &index, int role) const
{
    // Column 0 is the only column; rows past the query's record count give an empty value.
    if (!index.isValid() || index.row() >= rowCount() || index.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Display and edit give the same stored name, so a cell editor starts from the text as
        // stored.
        return m_query.value(index.row(), m_query.fieldIndex(kLatin));
    default:
        return {};
    }
}

QVariant TfySynonymModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return kLatin;
    return {};
}

Qt::ItemFlags TfySynonymModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool TfySynonymModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    const QString latin = value.toString().trimmed();
    // Blank or overlong text is refused and the cell keeps its value; for example, "  " trims to
    // empty. The limit matches the input line's maximum length.
    if (latin.isEmpty() || latin.size() > TdmSpecies::MaxLatinLength)
        return false;
    // An unchanged name counts as success without touching the query: there is no post and no
    // Posted signal.
    if (latin == m_query.value(index.row(), m_query.fieldIndex(kLatin)).toString())
        return true;
    // Moves the query to the edited row and puts it into edit mode; if either step fails, the
    // value is refused.
    if (!m_query.setRowIndex(index.row()) || !m_query.edit())
        return false;
    m_query.setFieldByName(kLatin, latin);
    try {
        if (!m_query.post())
            return false;
    } catch (...) {
        // A post that raises has its edit cancelled before the error goes on to the caller.
        m_query.cancel();
        throw;
    }
    emit Posted();
    return true;
}

TfrmSynonym::TfrmSynonym(TdmSpecies &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmSynonym"))
    , m_dm(dm)
{
    setProperty("helpContext", kHelpContext);
    BindProgramText(this, "windowTitle", TxtCaption);
    InitSpeciesData(m_species);

    m_model = new TfySynonymModel(*m_dm.qrySynonym, this);
    // A posted cell marks the dialog modified and rechecks aDelete.
    connect(m_model, &TfySynonymModel::Posted, this, [this] {
        m_modified = true;
        UpdateActions();
    });
    // Row counts change on reopen, append and delete; each of these rechecks whether there is a
    // row to delete.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TfrmSynonym::UpdateActions);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TfrmSynonym::UpdateActions);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &TfrmSynonym::UpdateActions);

    SynonymGrid = new QTableView(this);
    SynonymGrid->setObjectName(QStringLiteral("SynonymGrid"));
    SynonymGrid->setModel(m_model);
    SynonymGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    SynonymGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SynonymGrid->horizontalHeader()->setStretchLastSection(true);
    SynonymGrid->verticalHeader()->hide();
    SynonymGrid->setMinimumSize(320, 240);
    // Selected rows keep the window text colour.
    QPalette palette = SynonymGrid->palette();
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::WindowText));
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    SynonymGrid->setPalette(palette);

    edNewSynonym = new QLineEdit(this);
    edNewSynonym->setObjectName(QStringLiteral("edNewSynonym"));
    // This is the same limit setData applies, so the line cannot hold a name the model would
    // refuse for length.
    edNewSynonym->setMaxLength(TdmSpecies::MaxLatinLength);
    connect(edNewSynonym, &QLineEdit::returnPressed, this, [this] {
        // Return adds the typed name. The line is cleared only when a row was posted, so a refused
        // name stays there for correction.
        if (AddSynonym(edNewSynonym->text()))
            edNewSynonym->clear();
    });
    // Any text in the input line disables aDelete until the line is empty again.
    connect(edNewSynonym, &QLineEdit::textChanged, this, &TfrmSynonym::UpdateActions);

    aDelete = new QAction(GetProgramText(TxtDeleteEntry), this);
    BindProgramText(aDelete, "text", TxtDeleteEntry);
    aDelete->setObjectName(QStringLiteral("aDelete"));
    aDelete->setShortcut(QKeySequence::Delete);
    // The Delete shortcut fires only while the grid or one of its children has the focus.
    aDelete->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    SynonymGrid->addAction(aDelete);
    connect(aDelete, &QAction::triggered, this, &TfrmSynonym::aDeleteTriggered);
    tbSynonym = new QToolBar(this);
    tbSynonym->setObjectName(QStringLiteral("tbSynonym"));
    tbSynonym->addAction(aDelete);
    pmMenu = new QMenu(this);
    pmMenu->setObjectName(QStringLiteral("pmMenu"));
    pmMenu->addAction(aDelete);
    SynonymGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The enabled state is refreshed before the menu pops up, because focus and edit state may
    // have changed since the last update.
    connect(SynonymGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        UpdateActions();
        pmMenu->popup(SynonymGrid->viewport()->mapToGlobal(pos));
    });

    auto *buttons = new QDialogButtonBox(this);
    btnOK = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // None of the buttons take Return by default, so Return in the input line or a cell editor
    // does not end the dialog.
    btnOK->setAutoDefault(false);
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnAbort->setAutoDefault(false);
    btnApply = AddProgramTextButton(buttons, TxtApply, QDialogButtonBox::ApplyRole);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    btnApply->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSynonym::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmSynonym::reject);
    // Apply commits without closing the dialog; its result is not used here.
    connect(btnApply, &QPushButton::clicked, this, [this] {
        ApplySynonyms();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tbSynonym);
    layout->addWidget(SynonymGrid, 1);
    layout->addWidget(edNewSynonym);
    layout->addWidget(buttons);
    UpdateActions();
}

TfrmSynonym::~TfrmSynonym()
{
    TfyIBQuery &query = *m_dm.qrySynonym;
    // Gone without a close: what was not applied is not kept.
    try {
        // An unposted row is cancelled first, then posted changes are rolled back with
        // rollbackRetaining; errors are swallowed because a destructor must not throw.
        if (query.editing())
            query.cancel();
        if (query.changed() && query.transaction().active())
            query.transaction().rollbackRetaining();
    } catch (...) {
    }
    SynonymGrid->setModel(nullptr);
    query.close();
}

void TfrmSynonym::SetSpecies(const rSpeciesData &rec)
{
    m_species = rec;
    TfyIBQuery &query = *m_dm.qrySynonym;
    // The parameters are set before the close and reopen, so the reopened query shows only this
    // species' synonyms.
    query.setParam(QStringLiteral("kingdom_id"), rec.KingdomId);
    query.setParam(QStringLiteral("family_id"), rec.FamilyId);
    query.setParam(QStringLiteral("genus_id"), rec.GenusId);
    query.setParam(QStringLiteral("species_id"), rec.SpeciesId);
    if (query.isOpen())
        query.close();
    query.open();
    UpdateActions();
}

bool TfrmSynonym::AddSynonym(const QString &latin)
{
    const QString text = latin.trimmed();
    TfyIBQuery &query = *m_dm.qrySynonym;
    // Blank text or a closed query adds nothing; for example, "  " trims to empty.
    if (text.isEmpty() || !query.isOpen())
        return false;
    if (!query.append())
        return false;
    try {
        // The new row belongs to the dialog's species.
        query.setFieldByName(QStringLiteral("kingdom_id"), m_species.KingdomId);
        query.setFieldByName(QStringLiteral("family_id"), m_species.FamilyId);
        query.setFieldByName(QStringLiteral("genus_id"), m_species.GenusId);
        query.setFieldByName(QStringLiteral("species_id"), m_species.SpeciesId);
        query.setFieldByName(kLatin, text);
        // A refused post cancels the appended row so the query does not stay in insert mode.
        if (!query.post()) {
            query.cancel();
            return false;
        }
    } catch (...) {
        query.cancel();
        throw;
    }
    m_modified = true;
    UpdateActions();
    return true;
}

bool TfrmSynonym::ApplySynonyms()
{
    TfyIBQuery &query = *m_dm.qrySynonym;
    // A name still in the input line is added first so that Apply or Ok does not lose it; the line
    // is cleared only when the add succeeded.
    if (!edNewSynonym->text().trimmed().isEmpty() && AddSynonym(edNewSynonym->text()))
        edNewSynonym->clear();
    // A post its error hook abandoned leaves the row in edit mode and nothing committed.
    if (query.editing() && !query.post())
        return false;
    // On a successful commit nothing is left to discard, so m_modified is cleared below.
    if (!query.CommitChanges())
        return false;
    m_modified = false;
    UpdateActions();
    return true;
}

void TfrmSynonym::UpdateActions()
{
    const TfyIBQuery &query = *m_dm.qrySynonym;
    // A cell editor lives on the grid's viewport.
    const QWidget *focus = QApplication::focusWidget();
    // A focused widget whose parent is the grid's viewport counts as an open cell editor.
    const bool cellEdit = focus && focus->parentWidget() == SynonymGrid->viewport();
    // Deleting needs an open, non-empty query, an empty input line, no cell editor and no row in
    // edit mode.
    aDelete->setEnabled(query.isOpen() && !query.isEmpty() && edNewSynonym->text().isEmpty() && !cellEdit
                        && !query.editing());
}

void TfrmSynonym::aDeleteTriggered()
{
    // The state is checked again because the shortcut or the toolbar can fire without a fresh
    // UpdateActions.
    UpdateActions();
    if (!aDelete->isEnabled())
        return;
    TfyIBQuery &query = *m_dm.qrySynonym;
    const QModelIndex current = SynonymGrid->currentIndex();
    // Uses the grid's current row, or the query's own row when the grid has none; a row out of
    // range does nothing.
    const int row = current.isValid() ? current.row() : query.rowIndex();
    if (row < 0 || row >= query.recordCount() || !query.setRowIndex(row))
        return;
    const QString latin = query.fieldByName(kLatin).toString();
    // The question names the synonym, and only Ok deletes it.
    if (ShowProgramMessage(
            FormatProgramText(TxtAskDelete, latin), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0)
        != mrOk)
        return;
    // The deletion stays uncommitted, like the other changes, until Apply or Ok.
    if (query.deleteRow())
        m_modified = true;
    UpdateActions();
}

void TfrmSynonym::accept()
{
    // A failing step keeps the dialog open; the error goes on to the application's handler.
    if (!ApplySynonyms())
        return;
    // m_accepting lets CanClose pass without asking while the base accept closes the dialog.
    m_accepting = true;
    TfyForm::accept();
    m_accepting = false;
}

bool TfrmSynonym::CanClose()
{
    TfyIBQuery &query = *m_dm.qrySynonym;
    // The dialog closes without asking when nothing is pending or when the close comes from accept
    // after its commit.
    if (m_accepting || !(query.editing() || query.changed()))
        return true;
    if (ShowProgramMessage(GetProgramText(TxtDiscard), mtConfirmation, {mbYes, mbNo}, mbNo, 0) != mrYes)
        return false;
    // Drops everything since the last commit; for example, two added names and one deleted name
    // all return to their state before Apply.
    query.RollbackChanges();
    m_modified = false;
    return true;
}
