#pragma once

#include "fy_FormBase.h"
#include "fy_HelpBook.h"

#include <QTextBrowser>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QToolButton;

/// The HTML view of the help window: it loads local pages of the help folder and nothing else.
class TfyHelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override;
};

/// The program's one help window: the pages of the help folder in the language shown, with their
/// contents, back and forward, and a search over their text. A topic asked for while the window is
/// open reuses it; a change of language shows the same page in the new one.
class TfrmHelp : public TfyForm
{
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget *parent = nullptr);

    /// Shows the page of the help context in the help window, brings the window to the front and
    /// returns it. A missing folder is told in a message and gives null; a missing page is told
    /// and the index shows instead.
    static TfrmHelp *ShowTopic(const QString &folder, int context);
    /// The open help window; null when there is none.
    static TfrmHelp *Instance();

    /// Reads the pages of the help folder in the language shown; false, with a message naming the
    /// folder of the German pages, when that does not exist.
    bool SetFolder(const QString &folder);
    const TfyHelpBook &Book() const { return m_book; }
    /// Opens a page of the folder (a file name, optionally with "#anchor") and marks every place
    /// of the term in it. A page that is not there is told in a message; the view stays as it was.
    bool OpenPage(const QString &page, const QString &term = {});
    /// The file name of the page shown; empty before the first.
    QString CurrentPage() const;
    /// Lists the pages holding the term on the search tab.
    void Search(const QString &term);

    QToolButton *btnBack;
    QToolButton *btnForward;
    QToolButton *btnHome;
    QTabWidget *tabNavigation;
    QListWidget *lstContents;
    QLineEdit *edtSearch;
    QPushButton *btnSearch;
    QLabel *lblResults;
    QListWidget *lstResults;
    TfyHelpBrowser *htmlView;

protected:
    void Translate(int oldLanguage, int newLanguage) override;

private:
    void applyTexts();
    void fillContents();
    void linkClicked(const QUrl &url);
    void sourceChanged(const QUrl &url);
    void markTerm(const QString &term);
    void openItem(const QListWidgetItem *item, const QString &term);

    TfyHelpBook m_book;
    QString m_lastTerm;
};
