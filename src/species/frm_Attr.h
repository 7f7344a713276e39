#pragma once

#include "species/dm_Attr.h"
#include "ui/fy_FormBase.h"

class QAction;
class QMenu;
class QPushButton;
class QTableView;
class QToolBar;
class TfyAttrCategoryModel;

/// The attribute categories: new, edit, delete. Each change is stored when its own step ends (the
/// detail dialog's Ok, the confirmed delete); closing the list tells the rest of the program
/// (FYM_ATTR_LIST_CHANGED), so that the species page and the search offer what is now defined.
/// The program's own categories are listed but stay as they are.
class TfrmAttr : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1027;

    /// currentKingdomId: the kingdom a new category is bound to at first.
    TfrmAttr(TdmAttr &dm, int currentKingdomId, QWidget *parent = nullptr);
    ~TfrmAttr() override;

    /// Something was added, changed or deleted.
    bool Modified() const { return m_modified; }
    /// The category id of the current row; 0 when none.
    int CurrentId() const;
    /// Selects the row of the category.
    void SelectCategory(int id);
    void UpdateActions();

    QToolBar *tbAttr;
    QTableView *AdvAttrGrid;
    QAction *aNew;
    QAction *aUpdate;
    QAction *aDelete;
    QMenu *pmMenu;
    QPushButton *btnOK;
    QPushButton *btnAbort;

public slots:
    void done(int result) override;

private:
    void aNewTriggered();
    void aUpdateTriggered();
    void aDeleteTriggered();
    /// Runs the detail dialog; true when it stored the category.
    bool runDetail(const rAttrCategory &category, const QString &caption);

    TdmAttr &m_dm;
    TfyAttrCategoryModel *m_model;
    int m_currentKingdomId;
    bool m_modified = false;
};

/// The category list, modal.
void ShowAttrDefinitions(TdmAttr &dm, int currentKingdomId, QWidget *parent);
