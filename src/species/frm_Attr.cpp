/*
 * Shows the attribute categories of TdmAttr in a grid, through a model that is reloaded after each
 * change, with New, Update and Delete actions shared by the toolbar, the context menu and the
 * grid's shortcuts. New and Update open a detail dialog, and Delete asks first and then deletes
 * through the data module. Any change sets m_modified. Ok commits trAttr and posts
 * FYM_ATTR_LIST_CHANGED. Closing after a change asks first and then rolls trAttr back, and the
 * destructor rolls back whatever trAttr still has open.
 */
#include "species/frm_Attr.h"

#include "core/fy_AppMsg.h"
#include "core/fy_ProgramMessage.h"
#include "species/frm_AttrDetail.h"
#include "species/fy_AttrModels.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_GridLook.h"
#include "ui/fy_ThemeIcon.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int TxtAskDelete = 9;
constexpr int TxtDiscard = 47;
constexpr int TxtCaption = 880;
constexpr int TxtAskDeleteInUse = 885;
constexpr int TxtNew = 895;
constexpr int TxtUpdate = 896;
constexpr int TxtDelete = 897;

// Gives the action its theme icon and program text, binds its "text" property to that program text
// number, and names it so it can be found by object name.
QAction *newAction(QObject *parent, const char *name, int text, const char *icon)
{
    auto *a = new QAction(ThemeIcon(icon), GetProgramText(text), parent);
    BindProgramText(a, "text", text);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

TfrmAttr::TfrmAttr(TdmAttr &dm, int currentKingdomId, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmAttr"))
    , m_dm(dm)
    , m_currentKingdomId(currentKingdomId)
{
    BindProgramText(this, "windowTitle", TxtCaption);
    setProperty("helpContext", kHelpContext);

    m_model = new TfyAttrCategoryModel(dm, this);
    m_model->Reload();

    AdvAttrGrid = new QTableView(this);
    AdvAttrGrid->setObjectName(QStringLiteral("AdvAttrGrid"));
    AdvAttrGrid->setModel(m_model);
    AdvAttrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    AdvAttrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    AdvAttrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AdvAttrGrid->verticalHeader()->hide();
    AdvAttrGrid->horizontalHeader()->setStretchLastSection(true);
    AdvAttrGrid->setColumnWidth(TfyAttrCategoryModel::colTitle, 200);
    AdvAttrGrid->setColumnWidth(TfyAttrCategoryModel::colComment, 200);
    AdvAttrGrid->setColumnWidth(TfyAttrCategoryModel::colAttrTyp, 120);
    AdvAttrGrid->setMinimumSize(700, 320);
    KeepTextColourInSelection(AdvAttrGrid);

    aNew = newAction(this, "aNew", TxtNew, "document-new");
    aNew->setShortcut(QKeySequence(Qt::Key_Insert));
    aUpdate = newAction(this, "aUpdate", TxtUpdate, "document-properties");
    aDelete = newAction(this, "aDelete", TxtDelete, "edit-delete");
    aDelete->setShortcut(QKeySequence::Delete);
    // The actions are added to the grid with WidgetWithChildrenShortcut, so Insert and Delete fire
    // only while the grid has focus and not from the toolbar or buttons.
    for (QAction *a : {aNew, aUpdate, aDelete}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        AdvAttrGrid->addAction(a);
    }
    connect(aNew, &QAction::triggered, this, &TfrmAttr::aNewTriggered);
    connect(aUpdate, &QAction::triggered, this, &TfrmAttr::aUpdateTriggered);
    connect(aDelete, &QAction::triggered, this, &TfrmAttr::aDeleteTriggered);
    // A double click goes through aUpdateTriggered, which checks the enabled state again, so
    // double-clicking a program category does nothing.
    connect(AdvAttrGrid, &QAbstractItemView::doubleClicked, this, &TfrmAttr::aUpdateTriggered);
    connect(AdvAttrGrid->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            &TfrmAttr::UpdateActions);

    tbAttr = new QToolBar(this);
    tbAttr->setObjectName(QStringLiteral("tbAttr"));
    tbAttr->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbAttr->addActions({aNew, aUpdate, aDelete});
    pmMenu = new QMenu(this);
    pmMenu->setObjectName(QStringLiteral("pmMenu"));
    pmMenu->addActions({aNew, aUpdate, aDelete});
    AdvAttrGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The enabled state is recomputed before the menu pops up, so the menu matches the row under
    // the current index.
    connect(AdvAttrGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        UpdateActions();
        pmMenu->popup(AdvAttrGrid->viewport()->mapToGlobal(pos));
    });

    QPushButton *help = nullptr;
    QDialogButtonBox *buttons = AddDialogButtons(this, btnOK, btnAbort, &help, kHelpContext);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tbAttr);
    layout->addWidget(AdvAttrGrid, 1);
    layout->addWidget(buttons);

    // Starts on the first row so that Update and Delete have a target; on an empty list CurrentId
    // is 0 and both stay disabled.
    if (m_model->rowCount() > 0)
        AdvAttrGrid->selectRow(0);
    UpdateActions();
}

TfrmAttr::~TfrmAttr()
{
    // Gone without Ok: nothing of it stays.
    try {
        // Errors are swallowed here because a destructor must not throw.
        if (m_dm.trAttr.active())
            m_dm.trAttr.rollback();
    } catch (...) {
    }
    AdvAttrGrid->setModel(nullptr);
}

// Gives 0 when there is no current row, which UpdateActions treats as not editable.
int TfrmAttr::CurrentId() const
{
    const QModelIndex current = AdvAttrGrid->currentIndex();
    return current.isValid() ? m_model->Category(current.row()).Id : 0;
}

// An id that is not in the list leaves the selection as it was.
void TfrmAttr::SelectCategory(int id)
{
    const int row = m_model->RowOf(id);
    if (row >= 0)
        AdvAttrGrid->selectRow(row);
    UpdateActions();
}

void TfrmAttr::UpdateActions()
{
    // The program's own categories (up to 5000) carry program texts as titles: they stay.
    const int id = CurrentId();
    // For example, id 5000 leaves both actions disabled, while id 5001 enables them.
    aUpdate->setEnabled(id > 5000);
    aDelete->setEnabled(id > 5000);
}

// Returns false on Cancel and leaves the model untouched. On Ok it marks the list modified,
// reloads it and selects the row of the id that the detail reports.
bool TfrmAttr::runDetail(const rAttrCategory &category, QAction *command)
{
    TfrmAttrDetail *detail = TfyForm::Create<TfrmAttrDetail>(m_dm, category, this);
    TitleByCommand(detail, command);
    if (detail->exec() != mrOk)
        return false;
    const int id = detail->Category().Id;
    m_modified = true;
    m_model->Reload();
    SelectCategory(id);
    return true;
}

void TfrmAttr::aNewTriggered()
{
    rAttrCategory category;
    // New categories start as text attributes of the kingdom that was handed to the form.
    category.TypeId = TfyAttrType::Text;
    category.KingdomId = m_currentKingdomId;
    runDetail(category, aNew);
}

void TfrmAttr::aUpdateTriggered()
{
    // Shortcuts and double clicks can arrive with a stale enabled state, so it is recomputed
    // before it guards the program's own categories.
    UpdateActions();
    const QModelIndex current = AdvAttrGrid->currentIndex();
    if (!aUpdate->isEnabled() || !current.isValid())
        return;
    runDetail(m_model->Category(current.row()), aUpdate);
}

void TfrmAttr::aDeleteTriggered()
{
    UpdateActions();
    const QModelIndex current = AdvAttrGrid->currentIndex();
    if (!aDelete->isEnabled() || !current.isValid())
        return;
    const rAttrCategory category = m_model->Category(current.row());
    const QString title = AttrCategoryTitle(category.Title);
    // A category that species hold takes their values with it: the question says how many.
    const int used = m_dm.CategoryUseCount(category.Id);
    const QString question = used > 0 ? FormatProgramText(TxtAskDeleteInUse, {title, used})
                                      : FormatProgramText(TxtAskDelete, {title});
    if (ShowProgramMessage(question, mtConfirmation, {mbOK, mbAbort}, mbAbort, 0) != mrOk)
        return;
    m_dm.DeleteCategory(category.Id, false);
    m_modified = true;
    // The row is taken before Reload so the selection stays in place. For example, with 5 rows,
    // deleting row 4 leaves 4 rows and selects min(4, 3) = 3.
    const int row = current.row();
    m_model->Reload();
    if (m_model->rowCount() > 0)
        AdvAttrGrid->selectRow(std::min(row, m_model->rowCount() - 1));
    UpdateActions();
}

// If commit throws, m_modified stays set and no message is posted.
void TfrmAttr::ApplyAttrChanges()
{
    // A failing commit keeps the list open; the error goes on to the application's handler.
    if (m_dm.trAttr.active())
        m_dm.trAttr.commit();
    m_modified = false;
    PostAppMsg(FYM_ATTR_LIST_CHANGED, 0, 0);
}

void TfrmAttr::accept()
{
    ApplyAttrChanges();
    // While the flag is set, CanClose lets the close through without asking, since the changes
    // have just been committed.
    m_accepting = true;
    TfyForm::accept();
    m_accepting = false;
}

// An unchanged list closes at once. After a change, No keeps the form open and Yes rolls trAttr
// back before closing.
bool TfrmAttr::CanClose()
{
    if (m_accepting || !m_modified)
        return true;
    if (ShowProgramMessage(GetProgramText(TxtDiscard), mtConfirmation, {mbYes, mbNo}, mbNo, 0) != mrYes)
        return false;
    if (m_dm.trAttr.active())
        m_dm.trAttr.rollback();
    m_modified = false;
    return true;
}

void ShowAttrDefinitions(TdmAttr &dm, int currentKingdomId, QWidget *parent)
{
    TfrmAttr *dialog = TfyForm::Create<TfrmAttr>(dm, currentKingdomId, parent);
    dialog->exec();
}
