#pragma once

#include "content/dm_Content.h"
#include "content/fy_PictureManager.h"
#include "ui/fy_FormBase.h"

#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolBar;

/// The pictures of one article: thumbnails in a viewer, the selected one's title, comment,
/// author, contact and default flag beside it. Pictures added, deleted or described are pending
/// in the data module's trContent until Ok or Apply commits them; closing otherwise asks before
/// they are rolled back.
class TfrmSelectPicture : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1017;

    explicit TfrmSelectPicture(TdmContent &dm, QWidget *parent = nullptr);
    ~TfrmSelectPicture() override;

    /// Remembers the article and shows its thumbnails.
    void SetArticle(int articleId);
    int ArticleId() const { return m_articleId; }
    /// The photo settings pictures are stored with.
    void SetPictureOptions(const TPictureOptions &options);
    /// Adds a picture file as aInsert does after its file dialog; false (with the German message
    /// shown) when the file was refused.
    bool AddPictureFile(const QString &fileName);
    /// Commits what is pending; raises when the commit fails, which leaves everything pending.
    bool Apply();
    bool Modified() const { return m_modified; }
    const std::vector<TImageInfo> &Pictures() const { return m_infos; }
    int SelectedIndex() const;
    void SelectIndex(int index);
    void UpdateActions();

    QListWidget *ImagesViewer;
    QToolBar *tbPictures;
    QProgressBar *ProgressBar;
    QMenu *pmMenu;
    QAction *aFirst;
    QAction *aPrev;
    QAction *aNext;
    QAction *aLast;
    QAction *aInsert;
    QAction *aDelete;
    QAction *aShowPicture;
    QLineEdit *edtTitle;
    QPlainTextEdit *edtComment;
    QLineEdit *edtAuthor;
    QLineEdit *edtContact;
    QCheckBox *chkDefault;
    QPushButton *btnOK;
    QPushButton *btnAbort;
    QPushButton *btnApply;

public slots:
    void accept() override;

protected:
    bool CanClose() override;

private:
    void appendItem(const TImageInfo &info);
    void showDetails();
    void detailsEdited();
    void chkDefaultToggled(bool checked);
    void aInsertTriggered();
    void aDeleteTriggered();
    void endTransaction();

    TdmContent &m_dm;
    TfyPictureManager *m_manager;
    std::vector<TImageInfo> m_infos;
    int m_articleId = 0;
    bool m_modified = false;
    bool m_accepting = false;
    bool m_showing = false;
};
