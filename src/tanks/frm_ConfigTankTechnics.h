#pragma once

#include "db/fy_RowStamp.h"
#include "tanks/dm_Tanks.h"
#include "tanks/fy_EquipmentKinds.h"
#include "ui/fy_FormBase.h"

#include <vector>

class QAction;
class QComboBox;
class QCompleter;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QStringListModel;
class QTableView;
class QToolBar;

/// The equipment of one kind of the current tank. Every new, changed and removed piece, and the
/// catalogue entries made or changed on the way, are written in trTank at once; Ok commits them,
/// a confirmed Abort rolls them back.
class TfyConfigTankTechnics : public TfyForm
{
    Q_OBJECT

public:
    TfyConfigTankTechnics(TdmTanks &dm, int kind, QWidget *parent = nullptr);
    ~TfyConfigTankTechnics() override;

    /// The list dialog open now, nullptr when none (for the enable rules of the program's actions).
    static TfyConfigTankTechnics *Active();

    TdmTanks &dmTanks() const { return m_dm; }
    const TEquipmentKind &Kind() const { return m_kind; }
    int KindIndex() const { return m_kindIndex; }
    TfyEquipmentGridModel &model() const { return *m_model; }

    /// Shows the tank's equipment; nothing when it is shown already.
    void SetTank(int tankId);
    void Translate(int oldLanguage, int newLanguage) override;
    int TankId() const { return m_tankId; }
    QString GetCaptionText() const;
    void FillGrid();

    /// Puts the program's commands on the bar and the context menu in place of the local ones.
    void BindCommands(QAction *aNewCommand, QAction *aEditCommand, QAction *aDeleteCommand);
    bool CanNew() const;
    bool CanEdit() const;
    bool CanDelete() const;
    void DoNew();
    void DoEdit();
    void DoDelete();

    int SelectedRow() const;
    int FindRowOfEntry(int entryId) const;
    void SelectRow(int row);
    /// After the item dialog saved: footers again, changed flag set.
    void AssignmentSaved();
    bool Changed() const { return m_changed; }

    QTableView *Grid;
    QTableView *GridFooter;
    QToolBar *barTechnics;
    QMenu *popTechnics;
    QAction *aNew;
    QAction *aEdit;
    QAction *aDelete;
    QPushButton *btnOk;
    QPushButton *btnAbort;
    QPushButton *btnHelp;

public slots:
    void accept() override;

protected:
    bool CanClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void recalcFooters();
    void updateActions();
    void setCommands(QAction *newCommand, QAction *editCommand, QAction *deleteCommand);
    void endTransaction(bool commit);

    TdmTanks &m_dm;
    int m_kindIndex;
    const TEquipmentKind &m_kind;
    TfyEquipmentGridModel *m_model;
    QStandardItemModel *m_footer;
    int m_tankId = -1;
    bool m_changed = false;
    bool m_accepted = false;
    bool m_startedTransaction = false;
};

/// One piece of equipment of the tank and, at the same time, its catalogue entry, with
/// completion over the catalogue.
class TfrmConfigTankTechnic : public TfyForm
{
    Q_OBJECT

public:
    explicit TfrmConfigTankTechnic(TfyConfigTankTechnics &list);

    /// Prepares the dialog for the row of that entry.
    void LoadAssignment(int entryId);
    int EntryId() const { return m_entryId; }
    const std::vector<TEquipmentEntry> &CompletionList() const { return m_completion; }

    QGroupBox *gbFilter;
    QGroupBox *gbTankFilter;
    QLineEdit *edName;
    QCompleter *acFilter;
    QComboBox *cmbType; // filters only
    QComboBox *cmbManufacture;
    QLineEdit *edTank;
    QLineEdit *edCirculation; // filters only
    QLineEdit *edPower;
    QLineEdit *edVolume; // filters only
    QPlainTextEdit *memComment;
    QSpinBox *edCount;
    QDoubleSpinBox *edActive;
    QLabel *lbName;
    QLabel *lbType;
    QLabel *lbManufacture;
    QLabel *lbTank;
    QLabel *lbCirculation;
    QLabel *lbPower;
    QLabel *lbVolume;
    QLabel *lbComment;
    QLabel *lbCount;
    QLabel *lbActive;
    QPushButton *btnOk;
    QPushButton *btnAbort;
    QPushButton *btnHelp;

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void edNameTextEdited(const QString &text);
    /// Fills the catalogue fields from the completion list; false when the name is not in it.
    bool applyCompletion();
    const TEquipmentEntry *findInCompletion(const QString &name) const;
    void refreshCompleter();
    bool save();
    void watchStoredRows(int entryId);

    TfyConfigTankTechnics &m_list;
    TdmTanks &m_dm;
    const TEquipmentKind &m_kind;
    int m_entryId = -1;
    TfyRowStamp m_stamp; // the stored piece and catalogue entry the fields started from
    std::vector<TEquipmentEntry> m_completion;
    QStringListModel *m_completionTitles;
};
