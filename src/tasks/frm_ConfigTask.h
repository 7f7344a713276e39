#pragma once

#include "db/fy_RowStamp.h"
#include "tasks/dm_Tasks.h"
#include "ui/fy_FormBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

/// One task with its recurrence rule. Ok writes the rule and the task in trTask and commits; a
/// failed write is rolled back and raised, and the window stays open.
class TfrmConfigTask : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1036;

    /// task.TaskId -1 or less: a new task of tankId. caption is the window's title (the command's).
    TfrmConfigTask(
        TdmTasks &dm, int tankId, const TTaskRec &task, const QString &caption, QWidget *parent = nullptr);
    ~TfrmConfigTask() override;

    /// Day names follow the language shown.
    void Translate(int oldLanguage, int newLanguage) override;

    /// The task as written (with its new id and rule), valid after Ok.
    const TTaskRec &Task() const { return m_task; }
    bool IsNewTask() const { return m_isNew; }

    QLineEdit *edSubject;
    QPlainTextEdit *memComment;
    QDateEdit *dpDate;
    QCheckBox *chbFinished;
    QCheckBox *chbRecurrent;
    QRadioButton *rbDays;
    QSpinBox *edDay;
    QRadioButton *rbWeek;
    QSpinBox *edWeek;
    QComboBox *cmbDays1;
    QRadioButton *rbMonat1;
    QSpinBox *edMonat;
    QSpinBox *edDays2;
    QRadioButton *rbMonat2;
    QSpinBox *edCount;
    QComboBox *cmbDays2;
    QLineEdit *edNextMaturity;
    QLabel *lbSubject;
    QLabel *lbComment;
    QLabel *lbDue;
    QLabel *lbDay2;
    QLabel *lbWeek;
    QLabel *lbDayInMonth;
    QLabel *lbDays2;
    QLabel *lbInMonth;
    QLabel *lnNextMaturity;
    QPushButton *btnOk;
    QPushButton *btnAbort;

public slots:
    void accept() override;

private:
    /// The rule the controls describe.
    TRecurrenceRec rule() const;
    /// The date the task is due on: the date itself, or the first date of its rule from it on.
    QDate dueDate() const;
    void updateRecurrenceControls();
    void updateNextMaturity();
    bool validate();
    void save();

    TdmTasks &m_dm;
    int m_tankId;
    TTaskRec m_task;
    TfyRowStamp m_stamp; // the stored task and rule the fields started from
    bool m_isNew;
};
