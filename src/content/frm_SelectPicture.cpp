/*
 * Shows one article's pictures as thumbnails and edits the selected picture's details, writing
 * every change straight to the data module inside its trContent transaction. m_infos and the rows
 * of ImagesViewer are kept in step, so entry i describes row i; each add, delete or reload changes
 * both together. Each write sets m_modified. Apply and Ok commit the transaction. CanClose asks
 * before rolling back, and the destructor rolls back unapplied writes or commits when only reads
 * ran. m_showing marks the moments when showDetails fills the fields, so the change signals this
 * causes are not taken as user edits.
 */
#include "content/frm_SelectPicture.h"

#include "content/fy_ContentCommands.h"
#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "core/fy_WaitCursor.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_ThemeIcon.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Program text ids read through GetProgramText and AddProgramTextButton; the layout sizes below
// are in pixels.
constexpr int TxtAskDelete = 89;
constexpr int TxtDiscard = 47;
constexpr int TxtApply = 36;
constexpr int TxtChooseFile = 1010;
constexpr int TxtFileFilter = 1011;
constexpr int kItemWidth = 150;
constexpr int kPadding = 20;
constexpr int kSpacing = 8;
} // namespace

TfrmSelectPicture::TfrmSelectPicture(TdmContent &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmSelectPicture"))
    , m_dm(dm)
{
    setProperty("helpContext", kHelpContext);
    m_manager = new TfyPictureManager(m_dm, this);
    // The manager writes into the same transaction the form commits or rolls back, so an added
    // picture stays pending like every other change.
    m_manager->Transaction = &m_dm.trContent;

    ImagesViewer = new QListWidget(this);
    ImagesViewer->setObjectName(QStringLiteral("ImagesViewer"));
    ImagesViewer->setViewMode(QListView::IconMode);
    ImagesViewer->setMovement(QListView::Static);
    ImagesViewer->setResizeMode(QListView::Adjust);
    ImagesViewer->setWrapping(true);
    ImagesViewer->setSpacing(kSpacing);
    // Square icon of 150 - 2 * 20 / 2 = 130 pixels. The grid cell below is 158 wide and 150 + 16 +
    // 16 = 182 high, leaving room for the wrapped title.
    ImagesViewer->setIconSize(QSize(kItemWidth - 2 * kPadding / 2, kItemWidth - 2 * kPadding / 2));
    ImagesViewer->setGridSize(QSize(kItemWidth + kSpacing, kItemWidth + 2 * kSpacing + 16));
    ImagesViewer->setSelectionMode(QAbstractItemView::SingleSelection);
    ImagesViewer->setMouseTracking(true); // hot tracking
    ImagesViewer->setUniformItemSizes(true);
    ImagesViewer->setWordWrap(true);
    // Room for three grid columns plus margins, 3 * 158 + 16 = 490 wide, and two rows, 2 * 158 =
    // 316 high.
    ImagesViewer->setMinimumSize(3 * (kItemWidth + kSpacing) + 2 * kSpacing, 2 * (kItemWidth + kSpacing));
    // Every selection change, including the one clear() and takeItem cause, refreshes the detail
    // fields and the enabled state of the actions.
    connect(ImagesViewer, &QListWidget::currentRowChanged, this, [this] {
        showDetails();
        UpdateActions();
    });
    // Double click or Enter on a thumbnail runs the same path as the toolbar button, including its
    // check for a selection.
    connect(ImagesViewer, &QListWidget::itemActivated, this, [this] {
        aShowPicture->trigger();
    });

    // The text starts as the object name, like the labels and the check box further down.
    const auto action = [this](const char *name, const char *icon, QStyle::StandardPixmap fallback) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setText(QString::fromLatin1(name));
        a->setIcon(ThemeIcon(icon, fallback));
        return a;
    };
    aFirst = action("aFirst", "go-first", QStyle::SP_MediaSkipBackward);
    aPrev = action("aPrev", "go-previous", QStyle::SP_ArrowLeft);
    aNext = action("aNext", "go-next", QStyle::SP_ArrowRight);
    aLast = action("aLast", "go-last", QStyle::SP_MediaSkipForward);
    aInsert = action("aInsert", "list-add", QStyle::SP_FileDialogNewFolder);
    aDelete = action("aDelete", "edit-delete", QStyle::SP_TrashIcon);
    aShowPicture = action("aShowPicture", "zoom-original", QStyle::SP_FileDialogContentsView);
    aDelete->setShortcut(QKeySequence::Delete);
    // The Delete key only fires while focus is in the viewer, so Delete in the detail edits still
    // edits text.
    aDelete->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ImagesViewer->addAction(aDelete);
    // SelectIndex ignores out-of-range rows, so Prev on the first row, Next on the last row and
    // Last on an empty list do nothing.
    connect(aFirst, &QAction::triggered, this, [this] {
        SelectIndex(0);
    });
    connect(aPrev, &QAction::triggered, this, [this] {
        SelectIndex(SelectedIndex() - 1);
    });
    connect(aNext, &QAction::triggered, this, [this] {
        SelectIndex(SelectedIndex() + 1);
    });
    connect(aLast, &QAction::triggered, this, [this] {
        SelectIndex(int(m_infos.size()) - 1);
    });
    connect(aInsert, &QAction::triggered, this, &TfrmSelectPicture::aInsertTriggered);
    connect(aDelete, &QAction::triggered, this, &TfrmSelectPicture::aDeleteTriggered);
    connect(aShowPicture, &QAction::triggered, this, [this] {
        const int index = SelectedIndex();
        if (index >= 0)
            ShowArticleImage(
                m_dm, m_infos[std::size_t(index)].ParentImageId, windowTitle().trimmed(), this, true);
    });

    tbPictures = new QToolBar(this);
    tbPictures->setObjectName(QStringLiteral("tbPictures"));
    tbPictures->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction *a : {aFirst, aPrev, aNext, aLast})
        tbPictures->addAction(a);
    tbPictures->addSeparator();
    for (QAction *a : {aInsert, aDelete, aShowPicture})
        tbPictures->addAction(a);
    tbPictures->addSeparator();
    // Eight steps of the manager's OnProgress signal fill the bar. Extra steps are capped at the
    // maximum, and the bar is reset to 0 around each AddPicture.
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 8);
    ProgressBar->setValue(0);
    ProgressBar->setFormat(QStringLiteral("%p%"));
    ProgressBar->setTextVisible(true);
    ProgressBar->setMaximumWidth(160);
    tbPictures->addWidget(ProgressBar);
    connect(m_manager, &TfyPictureManager::OnProgress, this, [this] {
        ProgressBar->setValue(std::min(ProgressBar->value() + 1, ProgressBar->maximum()));
        // Repaints the bar during the add while keeping clicks and keys away from the form.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });

    pmMenu = new QMenu(this);
    pmMenu->setObjectName(QStringLiteral("pmMenu"));
    for (QAction *a : {aShowPicture, aFirst, aPrev, aNext, aLast, aInsert, aDelete})
        pmMenu->addAction(a);
    ImagesViewer->setContextMenuPolicy(Qt::CustomContextMenu);
    // The item under the cursor becomes current first, so the menu's actions work on the picture
    // that was clicked and show its enabled state.
    connect(ImagesViewer, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        if (QListWidgetItem *item = ImagesViewer->itemAt(pos)) // a right click selects
            ImagesViewer->setCurrentItem(item);
        UpdateActions();
        pmMenu->popup(ImagesViewer->viewport()->mapToGlobal(pos));
    });

    auto *details = new QWidget(this);
    details->setObjectName(QStringLiteral("pnlDetails"));
    auto *form = new QFormLayout(details);
    form->setContentsMargins(0, 0, 0, 0);
    const auto label = [details](const char *name) {
        auto *l = new QLabel(QString::fromLatin1(name), details);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    edtTitle = new QLineEdit(details);
    edtTitle->setObjectName(QStringLiteral("edtTitle"));
    edtTitle->setMaxLength(255);
    edtComment = new QPlainTextEdit(details);
    edtComment->setObjectName(QStringLiteral("edtComment"));
    edtComment->setTabChangesFocus(true);
    edtAuthor = new QLineEdit(details);
    edtAuthor->setObjectName(QStringLiteral("edtAuthor"));
    edtAuthor->setMaxLength(255);
    edtContact = new QLineEdit(details);
    edtContact->setObjectName(QStringLiteral("edtContact"));
    edtContact->setMaxLength(255);
    chkDefault = new QCheckBox(QStringLiteral("chkDefault"), details);
    chkDefault->setObjectName(QStringLiteral("chkDefault"));
    form->addRow(label("lblTitle"), edtTitle);
    form->addRow(label("lblComment"), edtComment);
    form->addRow(label("lblAuthor"), edtAuthor);
    form->addRow(label("lblContact"), edtContact);
    form->addRow(QString(), chkDefault);
    details->setMinimumWidth(260);
    // Line edits write back when editing ends; the comment writes back on every text change, and
    // detailsEdited skips the write when nothing differs.
    for (QLineEdit *edit : {edtTitle, edtAuthor, edtContact})
        connect(edit, &QLineEdit::editingFinished, this, &TfrmSelectPicture::detailsEdited);
    connect(edtComment, &QPlainTextEdit::textChanged, this, &TfrmSelectPicture::detailsEdited);
    connect(chkDefault, &QCheckBox::toggled, this, &TfrmSelectPicture::chkDefaultToggled);

    auto *buttons = new QDialogButtonBox(this);
    btnOK = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    btnApply = AddProgramTextButton(buttons, TxtApply, QDialogButtonBox::ApplyRole);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    // No button becomes the default just by taking focus.
    for (QPushButton *b : {btnOK, btnAbort, btnApply})
        b->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSelectPicture::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmSelectPicture::reject);
    connect(btnApply, &QPushButton::clicked, this, &TfrmSelectPicture::Apply);

    auto *body = new QHBoxLayout;
    body->addWidget(ImagesViewer, 1);
    body->addWidget(details);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tbPictures);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(860, 480);
    // With nothing selected yet, this clears the fields and disables them and every
    // selection-bound action.
    showDetails();
    UpdateActions();
}

// Destructors must not throw, so a failed commit or rollback here is dropped.
TfrmSelectPicture::~TfrmSelectPicture()
{
    // Gone without a close: what was not applied is not kept.
    try {
        endTransaction();
    } catch (...) {
    }
}

// Does nothing once the transaction has ended, for example after Apply or a rollback in CanClose.
void TfrmSelectPicture::endTransaction()
{
    if (!m_dm.trContent.active())
        return;
    if (m_modified)
        m_dm.trContent.rollback();
    else
        m_dm.trContent.commit(); // only reads ran
}

void TfrmSelectPicture::SetPictureOptions(const TPictureOptions &options)
{
    m_manager->Options = options;
}

// m_modified is left as it is; SelectIndex(0) triggers currentRowChanged, which fills the details.
void TfrmSelectPicture::SetArticle(int articleId)
{
    m_articleId = articleId;
    m_infos.clear();
    ImagesViewer->clear();
    for (TStoredImage &row : m_dm.GetThumbImages(articleId))
        appendItem(row.Info);
    if (!m_infos.empty())
        SelectIndex(0);
    UpdateActions();
}

// The viewer row is created with the entry, which keeps both lists parallel.
void TfrmSelectPicture::appendItem(const TImageInfo &info)
{
    m_infos.push_back(info);
    auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(info.Bitmap)), info.Title, ImagesViewer);
    item->setToolTip(info.Comment);
    item->setSizeHint(QSize(kItemWidth, kItemWidth + kSpacing));
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

int TfrmSelectPicture::SelectedIndex() const
{
    return ImagesViewer->currentRow();
}

void TfrmSelectPicture::SelectIndex(int index)
{
    if (index < 0 || index >= int(m_infos.size()))
        return;
    ImagesViewer->setCurrentRow(index);
    ImagesViewer->scrollToItem(ImagesViewer->item(index));
}

// Example: with 3 pictures and row 2 selected, First and Prev are on and Next and Last are off.
// With no selection (-1), only First is on among the navigation actions. Insert needs a stored
// article id above 0.
void TfrmSelectPicture::UpdateActions()
{
    const int index = SelectedIndex();
    const int count = int(m_infos.size());
    aFirst->setEnabled(count > 0 && index != 0);
    aPrev->setEnabled(index > 0);
    aNext->setEnabled(index >= 0 && index < count - 1);
    aLast->setEnabled(index >= 0 && index < count - 1);
    aDelete->setEnabled(index >= 0);
    aShowPicture->setEnabled(index >= 0);
    aInsert->setEnabled(m_articleId > 0);
    btnApply->setEnabled(m_modified);
    for (QWidget *w :
         std::initializer_list<QWidget *>{edtTitle, edtComment, edtAuthor, edtContact, chkDefault})
        w->setEnabled(index >= 0);
}

// When nothing is selected, a default TImageInfo empties the fields.
void TfrmSelectPicture::showDetails()
{
    m_showing = true;
    const int index = SelectedIndex();
    // Copied rather than referenced, so the value stays whole while the field setters fire
    // signals.
    const TImageInfo info = index >= 0 ? m_infos[std::size_t(index)] : TImageInfo{};
    edtTitle->setText(info.Title);
    edtComment->setPlainText(info.Comment);
    edtAuthor->setText(info.Author);
    edtContact->setText(info.Contact);
    chkDefault->setChecked(info.IsDefault);
    // The only default picture cannot be switched off: pick another one instead.
    chkDefault->setEnabled(index >= 0 && !info.IsDefault);
    m_showing = false;
}

void TfrmSelectPicture::detailsEdited()
{
    // Returns at once while showDetails fills the fields, or when no picture is selected.
    const int index = SelectedIndex();
    if (m_showing || index < 0)
        return;
    TImageInfo &info = m_infos[std::size_t(index)];
    // Only the first 2000 characters of the comment are kept. The other fields are compared and
    // stored trimmed, so whitespace-only changes are not written.
    const QString comment = edtComment->toPlainText().left(2000);
    if (info.Title == edtTitle->text().trimmed() && info.Comment == comment
        && info.Author == edtAuthor->text().trimmed() && info.Contact == edtContact->text().trimmed())
        return;
    TImageInfo changed = info;
    changed.Title = edtTitle->text().trimmed();
    changed.Comment = comment;
    changed.Author = edtAuthor->text().trimmed();
    changed.Contact = edtContact->text().trimmed();
    // The database is written before the cache and the item, so a raised error leaves the shown
    // values matching the cache.
    m_dm.UpdateImageInfo(changed);
    info = changed;
    ImagesViewer->item(index)->setText(info.Title);
    ImagesViewer->item(index)->setToolTip(info.Comment);
    m_modified = true;
    UpdateActions();
}

void TfrmSelectPicture::chkDefaultToggled(bool checked)
{
    const int index = SelectedIndex();
    // Only checking does anything; the box is disabled while its picture is the default, so it
    // cannot be unchecked.
    if (m_showing || index < 0 || !checked)
        return;
    m_dm.SetDefaultImage(m_articleId, m_infos[std::size_t(index)].ImageId);
    // Exactly one entry, the selected one, stays flagged as default.
    for (std::size_t i = 0; i < m_infos.size(); ++i)
        m_infos[i].IsDefault = int(i) == index;
    chkDefault->setEnabled(false);
    m_modified = true;
    UpdateActions();
}

bool TfrmSelectPicture::AddPictureFile(const QString &fileName)
{
    TfyWaitCursor wait;
    ProgressBar->setValue(0);
    try {
        // The third argument tells the manager whether the article has no pictures yet.
        const TImageInfo info = m_manager->AddPicture(m_articleId, fileName, m_infos.empty());
        appendItem(info);
    } catch (const TfyError &e) {
        ProgressBar->setValue(0);
        ShowProgramMessage(e.text(), mtError, {mbOK}, mbOK, 0);
        return false;
    } catch (...) {
        ProgressBar->setValue(0);
        throw;
    }
    ProgressBar->setValue(0);
    m_modified = true;
    // The new picture is the last row, and selecting it shows its details.
    SelectIndex(int(m_infos.size()) - 1);
    UpdateActions();
    return true;
}

void TfrmSelectPicture::aInsertTriggered()
{
    // An empty name means the dialog was cancelled.
    const QString file = QFileDialog::getOpenFileName(this,
                                                      GetProgramText(TxtChooseFile),
                                                      QString(),
                                                      GetProgramText(TxtFileFilter),
                                                      nullptr,
                                                      QFileDialog::ReadOnly);
    if (!file.isEmpty())
        AddPictureFile(file);
}

void TfrmSelectPicture::aDeleteTriggered()
{
    const int index = SelectedIndex();
    if (index < 0)
        return;
    // Default answer No; anything but Yes keeps the picture.
    if (ShowProgramMessage(GetProgramText(TxtAskDelete), mtConfirmation, {mbYes, mbNo}, mbNo, 0) != mrYes)
        return;
    // Removed from the database first; the cache and the row are removed at the same index only if
    // that call returns.
    m_dm.DeleteArticleImage(m_infos[std::size_t(index)].ImageId);
    const bool wasDefault = m_infos[std::size_t(index)].IsDefault;
    m_infos.erase(m_infos.begin() + index);
    delete ImagesViewer->takeItem(index);
    if (wasDefault && !m_infos.empty())
        m_infos.front().IsDefault = true; // as the database hands it on
    m_modified = true;
    if (!m_infos.empty())
        SelectIndex(0);
    // Also clears and disables the fields when the last picture was deleted.
    showDetails();
    UpdateActions();
}

// If the commit raises, m_modified stays set and Apply stays enabled.
bool TfrmSelectPicture::Apply()
{
    // A failed commit keeps everything pending; the error goes to the application's handler.
    if (m_dm.trContent.active())
        m_dm.trContent.commit();
    m_modified = false;
    UpdateActions();
    return true;
}

void TfrmSelectPicture::accept()
{
    // Stores a line-edit change whose editingFinished has not fired yet. If Apply raises, the
    // dialog stays open.
    detailsEdited();
    Apply();
    // Lets the close that follows pass CanClose without asking about changes.
    m_accepting = true;
    TfyForm::accept();
    m_accepting = false;
}

bool TfrmSelectPicture::CanClose()
{
    if (m_accepting)
        return true;
    // Stores pending field edits first, so they count as changes when deciding whether to ask.
    detailsEdited();
    if (m_modified) {
        if (ShowProgramMessage(GetProgramText(TxtDiscard), mtConfirmation, {mbYes, mbNo}, mbNo, 0) != mrYes)
            return false;
        if (m_dm.trContent.active())
            m_dm.trContent.rollback();
        m_modified = false;
        return true;
    }
    // Nothing was written, so the read-only transaction is committed.
    endTransaction();
    return true;
}
