/*
 * Provides a form for editing one article's HTML with a ribbon of formatting commands. The
 * constructor builds an editor that cleans pasted HTML and loads only inline data pictures, then
 * builds the actions, groups them into ribbon boxes and connects them. The editor stays read-only
 * until SetArticle loads and cleans the stored HTML. Save checks the size and stores it through
 * TdmContent, committing trContent. UpdateActions is the single place that sets each action's
 * enabled and checked state; editor, document and clipboard signals all call it.
 */
#include "content/frm_HtmlEditor.h"

#include "content/dm_Content.h"
#include "content/fy_HtmlCleaner.h"
#include "core/fy_ProgramMessage.h"
#include "core/fy_WaitCursor.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_ThemeIcon.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Keys for GetProgramText, FormatProgramText and BindProgramText; the language pack gives their
// wording.
constexpr int TxtDiscard = 47;
constexpr int TxtNewDocument = 85;
constexpr int TxtDamaged = 1005;
constexpr int TxtTooLarge = 1007;
constexpr int TxtGroupDocument = 1012;
constexpr int TxtGroupClipboard = 1013;
constexpr int TxtGroupAction = 1014;
constexpr int TxtGroupText = 1015;
constexpr int TxtInsert = 1016;
constexpr int TxtOverwrite = 1017;

/// Pasted HTML is cleaned before the editor sees it, so nothing foreign lives in the document.
class TfyArticleEdit : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    void insertFromMimeData(const QMimeData *source) override
    {
        // HTML takes precedence over plain text and is cut to its body content and cleaned before
        // insertion.
        if (source && source->hasHtml()) {
            textCursor().insertHtml(CleanArticleHtml(HtmlBodyContent(source->html())));
            ensureCursorVisible();
            return;
        }
        // Data with neither HTML nor text, such as a bare image, inserts nothing.
        if (source && source->hasText()) {
            textCursor().insertText(source->text());
            ensureCursorVisible();
        }
    }
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        // Matches what insertFromMimeData accepts, so paste and drop are only offered for data it
        // will insert.
        return source && (source->hasHtml() || source->hasText());
    }
    // Resources with any scheme other than data get an empty value, so the editor shows nothing
    // for them.
    QVariant loadResource(int type, const QUrl &name) override
    {
        // Pictures inside the text come only from the text itself, never from disk or network.
        if (name.scheme() == QLatin1String("data"))
            return QTextEdit::loadResource(type, name);
        return {};
    }
};

/// A drawn sign for a command the icon theme has no picture for.
QIcon glyphIcon(const char *name)
{
    // Built once on first use; a name without an entry draws "?".
    static const QHash<QString, QString> glyphs{{QStringLiteral("aSubScript"), QStringLiteral("x\u2082")},
                                                {QStringLiteral("aSuperScript"), QStringLiteral("x\u00b2")},
                                                {QStringLiteral("aShowDetails"), QStringLiteral("\u00b6")},
                                                {QStringLiteral("aFont"), QStringLiteral("Aa")},
                                                {QStringLiteral("aBold"), QStringLiteral("B")},
                                                {QStringLiteral("aItalic"), QStringLiteral("I")},
                                                {QStringLiteral("aUnderline"), QStringLiteral("U")},
                                                {QStringLiteral("aStrikeOut"), QStringLiteral("S")},
                                                {QStringLiteral("aNumbering"), QStringLiteral("1.")},
                                                {QStringLiteral("aBullets"), QStringLiteral("\u2022")}};
    const QString glyph = glyphs.value(QString::fromLatin1(name), QStringLiteral("?"));
    // A 24 x 24 transparent pixmap with the sign centred in a 15-pixel font.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setPixelSize(15);
    // The letter signs are drawn in the style they stand for, so B shows bold and S shows struck
    // out.
    font.setBold(glyph == QLatin1String("B"));
    font.setItalic(glyph == QLatin1String("I"));
    font.setUnderline(glyph == QLatin1String("U"));
    font.setStrikeOut(glyph == QLatin1String("S"));
    painter.setFont(font);
    // The pen takes the palette's text colour at the time the icon is drawn.
    painter.setPen(QApplication::palette().color(QPalette::WindowText));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

TfrmHtmlEditor::TfrmHtmlEditor(TdmContent &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmHtmlEditor"))
    , m_dm(dm)
{
    HtmlEditor = new TfyArticleEdit(this);
    HtmlEditor->setObjectName(QStringLiteral("HtmlEditor"));
    HtmlEditor->setAcceptRichText(true);
    HtmlEditor->setReadOnly(true); // browse mode until the article is loaded
    // The filter lets eventFilter handle Insert and F5 before the editor sees them.
    HtmlEditor->installEventFilter(this);
    HtmlEditor->setMinimumSize(720, 420);

    // The ribbon must exist before the layout adds FRibbon, and the commands need the actions it
    // creates.
    buildRibbon();
    bindCommands();

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    lblInsertMode = new QLabel(this);
    lblInsertMode->setObjectName(QStringLiteral("lblInsertMode"));
    StatusBar->addPermanentWidget(lblInsertMode);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(FRibbon);
    layout->addWidget(HtmlEditor, 1);
    layout->addWidget(StatusBar);
    resize(900, 620);
    // Runs last because it reads every action and lblInsertMode, which are all created above.
    UpdateActions();
}

TfrmHtmlEditor::~TfrmHtmlEditor() = default;

QAction *TfrmHtmlEditor::addAction(const char *name, const char *icon, int fallback, bool checkable)
{
    auto *a = new QAction(this);
    a->setObjectName(QString::fromLatin1(name));
    // The caption starts as the name without its leading character, "aBold" giving "Bold", until
    // the language pack replaces it.
    a->setText(QString::fromLatin1(name).mid(1)); // the language pack gives the caption
    QIcon themed = ThemeIcon(icon, fallback);
    // A glyph is drawn only when no theme icon results.
    a->setIcon(themed.isNull() ? glyphIcon(name) : themed);
    a->setCheckable(checkable);
    return a;
}

void TfrmHtmlEditor::buildRibbon()
{
    aNew = addAction("aNew", "document-new", QStyle::SP_FileIcon);
    aSave = addAction("aSave", "document-save", QStyle::SP_DialogSaveButton);
    aSave->setShortcut(QKeySequence::Save);
    // Window shortcuts work from anywhere in the form, not only while the editor has focus.
    aSave->setShortcutContext(Qt::WindowShortcut);
    aPaste = addAction("aPaste", "edit-paste", -1);
    aCut = addAction("aCut", "edit-cut", -1);
    aCopy = addAction("aCopy", "edit-copy", -1);
    aUndo = addAction("aUndo", "edit-undo", QStyle::SP_ArrowBack);
    aRedo = addAction("aRedo", "edit-redo", QStyle::SP_ArrowForward);
    aFont = addAction("aFont", "preferences-desktop-font", -1);
    aShowDetails = addAction("aShowDetails", "format-text-direction-ltr", -1, true);
    aSubScript = addAction("aSubScript", "format-text-subscript", -1, true);
    aSuperScript = addAction("aSuperScript", "format-text-superscript", -1, true);
    aBold = addAction("aBold", "format-text-bold", -1, true);
    aItalic = addAction("aItalic", "format-text-italic", -1, true);
    aUnderline = addAction("aUnderline", "format-text-underline", -1, true);
    aStrikeOut = addAction("aStrikeOut", "format-text-strikethrough", -1, true);
    aJustifyLeft = addAction("aJustifyLeft", "format-justify-left", -1, true);
    aJustifyCenter = addAction("aJustifyCenter", "format-justify-center", -1, true);
    aJustifyRight = addAction("aJustifyRight", "format-justify-right", -1, true);
    aJustifyFull = addAction("aJustifyFull", "format-justify-fill", -1, true);
    aNumbering = addAction("aNumbering", "format-list-ordered", -1, true);
    aBullets = addAction("aBullets", "format-list-unordered", -1, true);
    aIncreaseIndentation = addAction("aIncreaseIndentation", "format-indent-more", -1);
    aDecreaseIndentation = addAction("aDecreaseIndentation", "format-indent-less", -1);
    aBold->setShortcut(QKeySequence::Bold);
    aItalic->setShortcut(QKeySequence::Italic);
    aUnderline->setShortcut(QKeySequence::Underline);
    for (QAction *a : {aBold, aItalic, aUnderline})
        a->setShortcutContext(Qt::WindowShortcut);

    FRibbon = new QWidget(this);
    FRibbon->setObjectName(QStringLiteral("FRibbon"));
    auto *row = new QHBoxLayout(FRibbon);
    row->setContentsMargins(0, 0, 0, 0);
    const auto group = [this, row](const char *name, int caption, std::initializer_list<QAction *> actions) {
        auto *box = new QGroupBox(GetProgramText(caption), FRibbon);
        BindProgramText(box, "title", caption);
        box->setObjectName(QString::fromLatin1(name));
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setSpacing(1);
        // Two rows, as a ribbon group lays out its small buttons.
        const int columns = std::max<int>(1, int(actions.size() + 1) / 2);
        int i = 0;
        for (QAction *a : actions) {
            auto *button = new QToolButton(box);
            // Button names mirror the action names, "aBold" giving "btnBold".
            button->setObjectName(QStringLiteral("btn") + a->objectName().mid(1));
            button->setDefaultAction(a);
            button->setAutoRaise(true);
            button->setIconSize(QSize(20, 20));
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            grid->addWidget(button, i / columns, i % columns);
            ++i;
        }
        row->addWidget(box);
    };
    group("rgDocument", TxtGroupDocument, {aNew, aSave});
    group("rgClipboard", TxtGroupClipboard, {aPaste, aCut, aCopy});
    group("rgAction", TxtGroupAction, {aUndo, aRedo});
    group("rgText",
          TxtGroupText,
          {aFont,
           aShowDetails,
           aSubScript,
           aSuperScript,
           aBold,
           aItalic,
           aUnderline,
           aStrikeOut,
           aJustifyLeft,
           aJustifyCenter,
           aJustifyRight,
           aJustifyFull,
           aNumbering,
           aBullets,
           aIncreaseIndentation,
           aDecreaseIndentation});
    row->addStretch(1);
}

void TfrmHtmlEditor::bindCommands()
{
    connect(aNew, &QAction::triggered, this, [this] {
        // Only OK goes on; Abort is the default answer, so a stray Enter keeps the text.
        if (ShowProgramMessage(GetProgramText(TxtNewDocument), mtConfirmation, {mbOK, mbAbort}, mbAbort, 0)
            != mrOk)
            return;
        HtmlEditor->clear();
        // The emptied document counts as changed, so it can be saved; an empty document saves as
        // empty content.
        HtmlEditor->document()->setModified(true);
        HtmlEditor->setFocus();
    });
    connect(aSave, &QAction::triggered, this, [this] {
        // The form can also fire Save before an article is loaded, and no save happens then.
        if (!HtmlEditor->isReadOnly())
            Save();
    });
    connect(aPaste, &QAction::triggered, HtmlEditor, &QTextEdit::paste);
    connect(aCut, &QAction::triggered, HtmlEditor, &QTextEdit::cut);
    connect(aCopy, &QAction::triggered, HtmlEditor, &QTextEdit::copy);
    connect(aUndo, &QAction::triggered, HtmlEditor, &QTextEdit::undo);
    connect(aRedo, &QAction::triggered, HtmlEditor, &QTextEdit::redo);
    connect(aFont, &QAction::triggered, this, [this] {
        bool ok = false;
        // The dialog starts from the font at the cursor. Cancelling leaves the text unchanged, and
        // the chosen font is merged into the selection, or into the cursor's format when nothing
        // is selected.
        const QFont font = QFontDialog::getFont(&ok, HtmlEditor->currentFont(), this);
        if (!ok)
            return;
        QTextCharFormat format;
        format.setFont(font);
        HtmlEditor->mergeCurrentCharFormat(format);
    });
    connect(aShowDetails, &QAction::triggered, this, [this](bool on) {
        QTextOption option = HtmlEditor->document()->defaultTextOption();
        // On shows tabs, spaces and paragraph ends as signs; off clears all option flags.
        option.setFlags(on ? QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
                           : QTextOption::Flags());
        HtmlEditor->document()->setDefaultTextOption(option);
    });
    // Binds a checkable action to a character property: apply sets the property from the checked
    // state, the result is merged, and the buttons are refreshed.
    const auto charFormat = [this](QAction *a, auto apply) {
        connect(a, &QAction::triggered, this, [this, apply](bool on) {
            QTextCharFormat format;
            apply(format, on);
            HtmlEditor->mergeCurrentCharFormat(format);
            UpdateActions();
        });
    };
    charFormat(aBold, [](QTextCharFormat &f, bool on) {
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    });
    charFormat(aItalic, [](QTextCharFormat &f, bool on) {
        f.setFontItalic(on);
    });
    charFormat(aUnderline, [](QTextCharFormat &f, bool on) {
        f.setFontUnderline(on);
    });
    charFormat(aStrikeOut, [](QTextCharFormat &f, bool on) {
        f.setFontStrikeOut(on);
    });
    connect(aSubScript, &QAction::triggered, this, [this](bool on) {
        // Subscript and superscript share one property, so turning one on replaces the other and
        // turning either off returns to normal.
        setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
    });
    connect(aSuperScript, &QAction::triggered, this, [this](bool on) {
        setVerticalAlignment(on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
    });
    connect(aJustifyLeft, &QAction::triggered, this, [this] {
        // Absolute left and right stay on the same side in right-to-left text.
        setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    });
    connect(aJustifyCenter, &QAction::triggered, this, [this] {
        setAlignment(Qt::AlignHCenter);
    });
    connect(aJustifyRight, &QAction::triggered, this, [this] {
        setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    });
    connect(aJustifyFull, &QAction::triggered, this, [this] {
        setAlignment(Qt::AlignJustify);
    });
    connect(aNumbering, &QAction::triggered, this, [this](bool on) {
        // A style of 0 tells setList to take the paragraph out of its list.
        setList(on ? QTextListFormat::ListDecimal : 0);
    });
    connect(aBullets, &QAction::triggered, this, [this](bool on) {
        setList(on ? QTextListFormat::ListDisc : 0);
    });
    connect(aIncreaseIndentation, &QAction::triggered, this, [this] {
        indent(1);
    });
    connect(aDecreaseIndentation, &QAction::triggered, this, [this] {
        indent(-1);
    });

    // These signals keep the buttons in step with the cursor, the selection, undo and redo, the
    // modified flag and the clipboard.
    connect(HtmlEditor, &QTextEdit::currentCharFormatChanged, this, &TfrmHtmlEditor::UpdateActions);
    connect(HtmlEditor, &QTextEdit::cursorPositionChanged, this, &TfrmHtmlEditor::UpdateActions);
    connect(HtmlEditor, &QTextEdit::selectionChanged, this, &TfrmHtmlEditor::UpdateActions);
    connect(HtmlEditor, &QTextEdit::undoAvailable, this, &TfrmHtmlEditor::UpdateActions);
    connect(HtmlEditor, &QTextEdit::redoAvailable, this, &TfrmHtmlEditor::UpdateActions);
    connect(
        HtmlEditor->document(), &QTextDocument::modificationChanged, this, &TfrmHtmlEditor::UpdateActions);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TfrmHtmlEditor::UpdateActions);
}

void TfrmHtmlEditor::setVerticalAlignment(int alignment)
{
    QTextCharFormat format;
    format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(alignment));
    HtmlEditor->mergeCurrentCharFormat(format);
    UpdateActions();
}

void TfrmHtmlEditor::setAlignment(Qt::Alignment alignment)
{
    HtmlEditor->setAlignment(alignment);
    UpdateActions();
}

void TfrmHtmlEditor::setList(int style)
{
    QTextCursor cursor = HtmlEditor->textCursor();
    // Grouping the edit makes the whole change a single undo step.
    cursor.beginEditBlock();
    if (style == 0) {
        // Leaving the list: the paragraphs stay, without their marks.
        if (QTextList *list = cursor.currentList()) {
            QTextBlock block = cursor.block();
            // The block leaves the list but keeps its text, and its indent is reset to 0.
            list->remove(block);
            QTextBlockFormat format = cursor.blockFormat();
            format.setIndent(0);
            cursor.setBlockFormat(format);
        }
    } else {
        QTextListFormat format;
        // Inside a list only the style changes and the list's indent is kept; outside, the new
        // list sits one level deeper than the paragraph.
        if (QTextList *list = cursor.currentList())
            format = list->format();
        else
            format.setIndent(cursor.blockFormat().indent() + 1);
        format.setStyle(QTextListFormat::Style(style));
        cursor.createList(format);
    }
    cursor.endEditBlock();
    UpdateActions();
}

void TfrmHtmlEditor::indent(int delta)
{
    QTextCursor cursor = HtmlEditor->textCursor();
    cursor.beginEditBlock();
    if (QTextList *list = cursor.currentList()) {
        QTextListFormat format = list->format();
        // A list's indent stays at least 1 and a plain paragraph's at least 0. For example,
        // decreasing a paragraph at 0 leaves it at 0.
        format.setIndent(std::max(1, format.indent() + delta));
        list->setFormat(format);
    } else {
        QTextBlockFormat format = cursor.blockFormat();
        format.setIndent(std::max(0, format.indent() + delta));
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
    UpdateActions();
}

void TfrmHtmlEditor::SetArticle(int articleId)
{
    m_articleId = articleId;
    QString html = m_dm.GetArticleContent(articleId);
    // NUL or replacement characters in stored text are taken as damage: the user is warned, the
    // characters are removed, and the rest is loaded.
    if (html.contains(QChar(0)) || html.contains(QChar::ReplacementCharacter)) {
        ShowProgramMessage(GetProgramText(TxtDamaged), mtWarning, {mbOK}, mbOK, 0);
        html.remove(QChar(0));
        html.remove(QChar::ReplacementCharacter);
    }
    HtmlEditor->setHtml(CleanArticleHtml(html));
    // The load itself is neither undoable nor counted as a change.
    HtmlEditor->document()->clearUndoRedoStacks();
    HtmlEditor->document()->setModified(false);
    HtmlEditor->setReadOnly(false); // the source is set: editing starts
    HtmlEditor->moveCursor(QTextCursor::Start);
    HtmlEditor->setFocus();
    UpdateActions();
}

QString TfrmHtmlEditor::DocumentHtml() const
{
    // An empty document gives an empty string instead of the HTML skeleton toHtml would produce.
    if (HtmlEditor->document()->isEmpty())
        return {};
    return HtmlBodyContent(HtmlEditor->toHtml()).trimmed();
}

bool TfrmHtmlEditor::Modified() const
{
    return HtmlEditor->document()->isModified();
}

bool TfrmHtmlEditor::Save()
{
    TfyWaitCursor wait;
    const QString html = DocumentHtml();
    // The limit is measured in UTF-8 bytes of the HTML; the message states it in whole megabytes.
    if (html.toUtf8().size() > MaxArticleBytes) {
        ShowProgramMessage(
            FormatProgramText(TxtTooLarge, MaxArticleBytes / (1024 * 1024)), mtError, {mbOK}, mbOK, 0);
        return false;
    }
    // Save commits in trContent. If it throws, the exception leaves Save with the document still
    // marked as modified.
    m_dm.UpdateArticle(m_articleId, html, true, m_dm.trContent);
    HtmlEditor->document()->setModified(false);
    UpdateActions();
    return true;
}

void TfrmHtmlEditor::UpdateActions()
{
    const bool editing = !HtmlEditor->isReadOnly();
    const QTextCursor cursor = HtmlEditor->textCursor();
    const QTextCharFormat format = HtmlEditor->currentCharFormat();
    const bool selection = cursor.hasSelection();
    aSave->setEnabled(editing && Modified());
    aNew->setEnabled(editing);
    aCut->setEnabled(editing && selection);
    // Copy stays available while the editor is read-only; every command that changes the text
    // needs editing.
    aCopy->setEnabled(selection);
    aPaste->setEnabled(editing && HtmlEditor->canPaste());
    aUndo->setEnabled(editing && HtmlEditor->document()->isUndoAvailable());
    aRedo->setEnabled(editing && HtmlEditor->document()->isRedoAvailable());
    for (QAction *a : {aFont,
                       aSubScript,
                       aSuperScript,
                       aBold,
                       aItalic,
                       aUnderline,
                       aStrikeOut,
                       aJustifyLeft,
                       aJustifyCenter,
                       aJustifyRight,
                       aJustifyFull,
                       aNumbering,
                       aBullets,
                       aIncreaseIndentation,
                       aDecreaseIndentation})
        a->setEnabled(editing);
    aBold->setChecked(format.fontWeight() >= QFont::Bold);
    aItalic->setChecked(format.fontItalic());
    aUnderline->setChecked(format.fontUnderline());
    aStrikeOut->setChecked(format.fontStrikeOut());
    aSubScript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
    aSuperScript->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    // Only horizontal bits count. Left is checked whenever none of centre, justify or right is,
    // including plain or absolute left.
    const Qt::Alignment alignment = HtmlEditor->alignment() & Qt::AlignHorizontal_Mask;
    aJustifyCenter->setChecked(alignment.testFlag(Qt::AlignHCenter));
    aJustifyFull->setChecked(alignment.testFlag(Qt::AlignJustify));
    aJustifyRight->setChecked(alignment.testFlag(Qt::AlignRight));
    aJustifyLeft->setChecked(!aJustifyCenter->isChecked() && !aJustifyFull->isChecked()
                             && !aJustifyRight->isChecked());
    const QTextList *list = cursor.currentList();
    aNumbering->setChecked(list && list->format().style() == QTextListFormat::ListDecimal);
    aBullets->setChecked(list && list->format().style() == QTextListFormat::ListDisc);
    // Set after the loop above, overriding it: decreasing is only offered inside a list or on an
    // indented paragraph.
    aDecreaseIndentation->setEnabled(editing && (list || cursor.blockFormat().indent() > 0));
    // The label shows the overwrite or insert text for the editor's current mode.
    BindProgramText(lblInsertMode, "text", HtmlEditor->overwriteMode() ? TxtOverwrite : TxtInsert);
}

bool TfrmHtmlEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == HtmlEditor && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare Insert toggles overwrite mode, so Shift+Insert and Ctrl+Insert still reach
        // the editor.
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
            HtmlEditor->setOverwriteMode(!HtmlEditor->overwriteMode());
            UpdateActions();
            // Returning true consumes the key, so the editor does not also handle it.
            return true;
        }
        if (key->key() == Qt::Key_F5)
            return true; // would reload the document in a browser; here it does nothing
    }
    return TfyForm::eventFilter(watched, event);
}

bool TfrmHtmlEditor::CanClose()
{
    // Unchanged documents close without asking; otherwise only Yes closes, and No is the default
    // answer.
    if (!Modified())
        return true;
    return ShowProgramMessage(GetProgramText(TxtDiscard), mtConfirmation, {mbYes, mbNo}, mbNo, 0) == mrYes;
}
