#pragma once

#include "ui/fy_FormBase.h"

class QAction;
class QLabel;
class QStatusBar;
class QTextEdit;
class QWidget;
class TdmContent;

/// The editor of one article's HTML text: a rich-text surface with a ribbon of the editing
/// commands. Saving stores the cleaned HTML and commits at once; closing with unsaved changes
/// asks first.
class TfrmHtmlEditor : public TfyForm
{
    Q_OBJECT

public:
    /// Articles beyond this size are not stored (a pasted picture or document by mistake).
    static constexpr int MaxArticleBytes = 8 * 1024 * 1024;

    explicit TfrmHtmlEditor(TdmContent &dm, QWidget *parent = nullptr);
    ~TfrmHtmlEditor() override;

    /// Loads the article's stored HTML; a damaged text is reported and its readable part shown.
    void SetArticle(int articleId);
    int ArticleId() const { return m_articleId; }
    /// Stores the document; false when it was too large (reported). Database errors raise.
    bool Save();
    bool Modified() const;
    /// The document's HTML as it is stored: the body's content.
    QString DocumentHtml() const;
    void UpdateActions();

    QWidget *FRibbon;
    QTextEdit *HtmlEditor;
    QStatusBar *StatusBar;
    QLabel *lblInsertMode;
    QAction *aNew;
    QAction *aSave;
    QAction *aPaste;
    QAction *aCut;
    QAction *aCopy;
    QAction *aUndo;
    QAction *aRedo;
    QAction *aFont;
    QAction *aShowDetails;
    QAction *aSubScript;
    QAction *aSuperScript;
    QAction *aBold;
    QAction *aItalic;
    QAction *aUnderline;
    QAction *aStrikeOut;
    QAction *aJustifyLeft;
    QAction *aJustifyCenter;
    QAction *aJustifyRight;
    QAction *aJustifyFull;
    QAction *aNumbering;
    QAction *aBullets;
    QAction *aIncreaseIndentation;
    QAction *aDecreaseIndentation;

protected:
    bool CanClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addAction(const char *name, const char *icon, int fallback, bool checkable = false);
    void buildRibbon();
    void bindCommands();
    void setAlignment(Qt::Alignment alignment);
    void setList(int style);
    void indent(int delta);
    void setVerticalAlignment(int alignment);

    TdmContent &m_dm;
    int m_articleId = 0;
};
