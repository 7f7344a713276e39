#pragma once

#include "species/dm_Attr.h"
#include "ui/fy_FormBase.h"

class QAction;
class QMenu;
class QPushButton;
class QTableView;
class QToolBar;
class TfyAttrCategoryModel;

/// The attribute categories: new, edit, delete. The changes wait in the data module's trAttr: Ok
/// stores them all and tells the rest of the program (FYM_ATTR_LIST_CHANGED), so that the species
/// page and the search offer what is now defined; closing otherwise asks before they are dropped.
/// The program's own categories are listed but stay as they are.
class TfrmAttr : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1027;

    /// currentKingdomId: the kingdom a new category is bound to at first.
    TfrmAttr(TdmAttr &dm, int currentKingdomId, QWidget *parent = nullptr);
    ~TfrmAttr() override;

    /// Something was added, changed or deleted since the last Ok.
    bool Modified() const { return m_modified; }
    /// Stores the pending changes and tells the program (also when nothing changed).
    void ApplyAttrChanges();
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
    void accept() override;

protected:
    bool CanClose() override;

private:
    void aNewTriggered();
    void aUpdateTriggered();
    void aDeleteTriggered();
    /// Runs the detail dialog; true when it stored the category.
    bool runDetail(const rAttrCategory &category, QAction *command);

    TdmAttr &m_dm;
    TfyAttrCategoryModel *m_model;
    int m_currentKingdomId;
    bool m_modified = false;
    bool m_accepting = false;
};

/// The category list, modal.
void ShowAttrDefinitions(TdmAttr &dm, int currentKingdomId, QWidget *parent);
