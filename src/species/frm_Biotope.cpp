/*
 * Edits an existing biotope of a continent or creates a new one, and shows the result in the
 * biotope tree. Mode and fields are taken from the tree's first selected node when the dialog is
 * first shown or at Ok, whichever comes first. SetBiotope supplies a record that is used when no
 * node is usable, and it makes the next show or Ok read the tree again. accept checks title and
 * comment, writes through the data module and updates m_rec. It then repaints the edited node, or
 * reloads the continent and selects the new biotope. The tree is held through a QPointer, so these
 * tree steps are skipped once the tree is gone.
 */
#include "frm_Biotope.h"

#include "core/fy_ProgramMessage.h"
#include "core/fy_WaitCursor.h"
#include "db/fy_DbError.h"
#include "species/fy_BiotopTreeView.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int TxtInputError = 54;
constexpr int TxtTitleMissing = 46;
constexpr int TxtCreatedAt = 4;
constexpr int TxtLabelTitle = 254;
constexpr int TxtLabelComment = 64;
constexpr int TxtNewBiotope = 434;
constexpr int TxtEditBiotope = 435;
} // namespace

TfrmBiotope::TfrmBiotope(TdmSpecies &dm, TfyBiotopTreeView &biotopTree, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmBiotope"))
    , m_dm(dm)
    , m_tree(&biotopTree)
{
    SetSizeable(false);
    setProperty("helpContext", kHelpContext);
    // Gives m_rec a defined starting value for takeSelectedNode to fall back on when SetBiotope is
    // never called.
    InitBiotopeData(m_rec);

    gbBiotope = new QGroupBox(this);
    gbBiotope->setObjectName(QStringLiteral("gbBiotope"));
    edTitle = new QLineEdit(gbBiotope);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    edTitle->setMaxLength(TdmSpecies::MaxTitleLength);
    edTitle->setMinimumWidth(300);
    memComment = new QPlainTextEdit(gbBiotope);
    memComment->setObjectName(QStringLiteral("memComment"));
    memComment->setTabChangesFocus(true);
    memComment->setFixedHeight(100);
    lblTitle = new QLabel(GetProgramText(TxtLabelTitle), gbBiotope);
    BindProgramText(lblTitle, "text", TxtLabelTitle);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setBuddy(edTitle);
    lblComment = new QLabel(GetProgramText(TxtLabelComment), gbBiotope);
    BindProgramText(lblComment, "text", TxtLabelComment);
    lblComment->setObjectName(QStringLiteral("lblComment"));
    lblComment->setBuddy(memComment);
    auto *form = new QFormLayout(gbBiotope);
    form->addRow(lblTitle, edTitle);
    form->addRow(lblComment, memComment);

    auto *buttons = new QDialogButtonBox(this);
    btnOK = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmBiotope::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmBiotope::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbBiotope);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmBiotope::SetBiotope(const rBiotopeData &rec)
{
    m_rec = rec;
    // Clearing the flag makes the next show or Ok take the tree's selection again, and that can
    // replace this record.
    m_prepared = false;
}

void TfrmBiotope::showEvent(QShowEvent *event)
{
    // The selection is read at show time rather than at construction, so a dialog made ahead of
    // time uses whatever is selected when it opens.
    if (!m_prepared)
        takeSelectedNode();
    TfyForm::showEvent(event);
}

void TfrmBiotope::takeSelectedNode()
{
    m_prepared = true;
    TfyVtNode *node = nullptr;
    if (m_tree) {
        const std::vector<TfyVtNode *> selected = m_tree->SelectedNodes();
        // Only the first selected node counts, and only when it carries data.
        if (!selected.empty() && selected.front()->Data())
            node = selected.front();
    }
    if (node) {
        m_rec = TfyBiotopTreeView::RecOf(node);
        // A top-level node (Level 0) starts a new biotope under it; a deeper node is edited.
        m_mode = node->Level() == 0 ? kModeNew : kModeEdit;
    } else {
        // Without a usable node, the record from SetBiotope decides: a positive BiotopeId edits
        // it, anything else makes a new one.
        m_mode = m_rec.BiotopeId > 0 ? kModeEdit : kModeNew;
    }
    if (m_mode == kModeNew) {
        edTitle->clear();
        // A new biotope's comment starts with the created-at text, filled in with the current date
        // and time in the locale's short format.
        memComment->setPlainText(FormatProgramText(
            TxtCreatedAt, QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)));
    } else {
        edTitle->setText(m_rec.Title);
        memComment->setPlainText(m_rec.Comment);
    }
    const int caption = m_mode == kModeNew ? TxtNewBiotope : TxtEditBiotope;
    BindProgramText(this, "windowTitle", caption);
    BindProgramText(gbBiotope, "title", caption);
}

void TfrmBiotope::accept()
{
    // An Ok reached before the first show still takes the selection, so mode and record are never
    // left unset.
    if (!m_prepared)
        takeSelectedNode();
    const QString title = edTitle->text();
    if (title.trimmed().isEmpty()) {
        TfyBalloon::show(edTitle, GetProgramText(TxtInputError), GetProgramText(TxtTitleMissing));
        return;
    }
    const QString comment = memComment->toPlainText();
    // The comment's length is checked untrimmed. The title is only checked for emptiness here,
    // because its length is bounded by setMaxLength.
    if (comment.size() > TdmSpecies::MaxCommentLength) {
        TfyBalloon::show(
            memComment, GetProgramText(TxtInputError), FormatProgramText(432, TdmSpecies::MaxCommentLength));
        return;
    }
    try {
        // The wait cursor lives only inside the try block, so it is destroyed while the exception
        // unwinds, before any message box below appears.
        TfyWaitCursor wait;
        if (m_mode == kModeEdit) {
            m_dm.UpdateBiotope(m_rec.ContinentId, m_rec.BiotopeId, title, comment);
            // The data module gets the untrimmed title, while the record keeps MasterDataTitle of
            // the trimmed one.
            m_rec.Title = MasterDataTitle(title.trimmed());
            m_rec.Comment = comment;
            if (m_tree) {
                // A bookmark built from the updated record finds the tree node. The node is
                // refreshed only when found, but the viewport is repainted either way.
                TfyBiotopeNodeData mark;
                mark.Rec = m_rec;
                if (TfyVtNode *node = m_tree->FindNodeByBookmark(mark))
                    m_tree->RefreshNode(node);
                m_tree->viewport()->update();
            }
        } else {
            // NewBiotope returns the new id, which the record needs for the bookmark search in
            // showNewBiotope.
            m_rec.BiotopeId = m_dm.NewBiotope(m_rec.ContinentId, title, comment, m_dm.trBiotop, true);
            m_rec.Title = MasterDataTitle(title.trimmed());
            m_rec.Comment = comment;
            if (m_tree)
                showNewBiotope();
        }
    } catch (const TfyDbError &e) {
        // A title another biotope has: told, and the typed text stays for correction. Any other
        // failure keeps the dialog open too and goes on to the application's handler.
        if (!IsConstraintError(e, QStringLiteral("XAK1BIOTOPE")))
            throw;
        ShowProgramMessage(e.text(), mtError, {mbOK}, NotInList, 0);
        edTitle->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Reached only after the write succeeded, so Cancel or a refused title never closes the dialog
    // as accepted.
    TfyForm::accept();
}

void TfrmBiotope::showNewBiotope()
{
    TfyVtNode *continent = nullptr;
    // Only top-level siblings are searched for the record's continent; when none matches, the new
    // biotope is not shown.
    for (TfyVtNode *node = m_tree->GetFirst(); node; node = m_tree->GetNextSibling(node)) {
        if (m_tree->GetContinentId(node) == m_rec.ContinentId) {
            continent = node;
            break;
        }
    }
    if (!continent)
        return;
    // The continent's layer is invalidated first so that the bookmark search below can find the
    // new child.
    m_tree->InvalidateLayer(continent);
    m_tree->viewport()->update();
    TfyBiotopeNodeData mark;
    mark.Rec = m_rec;
    TfyVtNode *node = m_tree->FindNodeByBookmark(mark);
    if (!node)
        return;
    m_tree->SelectAndShowNode(node, QAbstractItemView::PositionAtCenter);
}
