/*
 * Edits one task and, when it recurs, its rule, for a new task or a stored one. The constructor
 * builds the widgets, fills them from the stored task and rule, and then connects every rule and
 * date control to updateNextMaturity, which shows the due date the database computes for the rule.
 * On OK, accept validates the fields, checks for changes made elsewhere to a stored task, then
 * save writes the rule and then the task in trTask and commits. After a successful save m_task
 * holds the record as written, including new ids.
 */
#include "tasks/frm_ConfigTask.h"

#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_RowConflict.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Title length is enforced by the line edit's maximum; the comment limit is checked in validate,
// as the plain text edit has no maximum; the count is the largest interval a spin box takes.
constexpr int kMaxTitle = 255;
constexpr int kMaxComment = 2000;
constexpr int kMaxCount = 999;

template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The range starts at 0, so 0 means not filled in; validate refuses 0 for the chosen kind of rule.
QSpinBox *numberEdit(QWidget *parent, const char *name, int maximum)
{
    auto *edit = named(new QSpinBox(parent), name);
    edit->setRange(0, maximum);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setFixedWidth(48);
    return edit;
}

// Each item's data is the day number, so selection and renaming go by number, not by position;
// with no names the box has no current item.
QComboBox *dayBox(QWidget *parent, const char *name, const std::vector<TNamedNumber> &days)
{
    auto *box = named(new QComboBox(parent), name);
    for (const TNamedNumber &day : days)
        box->addItem(day.Name, day.Number);
    box->setCurrentIndex(days.empty() ? -1 : 0);
    return box;
}

void selectDay(QComboBox *box, int day)
{
    // A day number not in the box leaves the current item as it is.
    const int at = box->findData(day);
    if (at >= 0)
        box->setCurrentIndex(at);
}

QString caption(const QLabel *label)
{
    // Removes the & mnemonic markers so the label reads as plain text in the balloon message.
    return label->text().remove(QLatin1Char('&'));
}
} // namespace

TfrmConfigTask::TfrmConfigTask(
    TdmTasks &dm, int tankId, const TTaskRec &task, const QString &caption, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmConfigTask"))
    , m_dm(dm)
    , m_tankId(tankId)
    , m_task(task)
    , m_isNew(task.TaskId < 0)
{
    SetSizeable(false);
    setWindowTitle(caption);
    setProperty("helpContext", kHelpContext);

    edSubject = named(new QLineEdit(this), "edSubject");
    edSubject->setMaxLength(kMaxTitle);
    edSubject->setMinimumWidth(320);
    memComment = named(new QPlainTextEdit(this), "memComment");
    memComment->setTabChangesFocus(true);
    memComment->setFixedHeight(80);
    dpDate = named(new QDateEdit(QDate::currentDate(), this), "dpDate");
    dpDate->setCalendarPopup(true);
    chbFinished = named(new QCheckBox(this), "chbFinished");
    BindProgramText(chbFinished, "text", 544);
    chbRecurrent = named(new QCheckBox(QStringLiteral("Wiederkehrende Aufgabe"), this), "chbRecurrent");

    rbDays = named(new QRadioButton(QStringLiteral("Alle"), this), "rbDays");
    edDay = numberEdit(this, "edDay", kMaxCount);
    lbDay2 = named(new QLabel(QStringLiteral("Tage"), this), "lbDay2");
    rbWeek = named(new QRadioButton(QStringLiteral("Alle"), this), "rbWeek");
    edWeek = numberEdit(this, "edWeek", kMaxCount);
    lbWeek = named(new QLabel(QStringLiteral("Wochen am"), this), "lbWeek");
    cmbDays1 = dayBox(this, "cmbDays1", m_dm.DayNames());
    rbMonat1 = named(new QRadioButton(QStringLiteral("Jeden"), this), "rbMonat1");
    edMonat = numberEdit(this, "edMonat", kMaxCount);
    lbDayInMonth = named(new QLabel(QStringLiteral("Monat am"), this), "lbDayInMonth");
    edDays2 = numberEdit(this, "edDays2", 31);
    lbDays2 = named(new QLabel(QStringLiteral("Tag"), this), "lbDays2");
    rbMonat2 = named(new QRadioButton(QStringLiteral("Jeden"), this), "rbMonat2");
    // The count of the weekday in the month goes up to 4; the day of the month in edDays2 goes up
    // to 31.
    edCount = numberEdit(this, "edCount", 4);
    cmbDays2 = dayBox(this, "cmbDays2", m_dm.DayNames());
    lbInMonth = named(new QLabel(QStringLiteral("im Monat"), this), "lbInMonth");
    // The group makes the four kinds of rule exclusive; days is the kind shown for a task without
    // a rule.
    auto *kinds = new QButtonGroup(this);
    for (QRadioButton *rb : {rbDays, rbWeek, rbMonat1, rbMonat2})
        kinds->addButton(rb);
    rbDays->setChecked(true);

    edNextMaturity = named(new QLineEdit(this), "edNextMaturity");
    // The next due date is only shown; it is always computed and never typed.
    edNextMaturity->setReadOnly(true);
    edNextMaturity->setFocusPolicy(Qt::NoFocus);
    lnNextMaturity = named(new QLabel(QStringLiteral("Nächste Fälligkeit am"), this), "lnNextMaturity");
    lbSubject = named(new QLabel(this), "lbSubject");
    BindProgramText(lbSubject, "text", 542);
    lbSubject->setBuddy(edSubject);
    lbComment = named(new QLabel(this), "lbComment");
    BindProgramText(lbComment, "text", 543);
    lbComment->setBuddy(memComment);
    lbDue = named(new QLabel(QStringLiteral("Started am"), this), "lbDue");
    lbDue->setBuddy(dpDate);

    auto *buttons = new QDialogButtonBox(this);
    btnOk = named(AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole), "btnOk");
    btnOk->setDefault(true);
    btnAbort = named(AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole), "btnAbort");
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmConfigTask::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmConfigTask::reject);

    auto *top = new QGridLayout;
    top->addWidget(lbSubject, 0, 0);
    top->addWidget(edSubject, 0, 1, 1, 2);
    top->addWidget(lbComment, 1, 0, Qt::AlignTop);
    top->addWidget(memComment, 1, 1, 1, 2);
    top->addWidget(lbDue, 2, 0);
    top->addWidget(dpDate, 2, 1);
    top->addWidget(chbFinished, 2, 2);

    auto *rules = new QGridLayout;
    rules->addWidget(chbRecurrent, 0, 0, 1, 6);
    rules->addWidget(rbDays, 1, 0);
    rules->addWidget(edDay, 1, 1);
    rules->addWidget(lbDay2, 1, 2, 1, 4);
    rules->addWidget(rbWeek, 2, 0);
    rules->addWidget(edWeek, 2, 1);
    rules->addWidget(lbWeek, 2, 2);
    rules->addWidget(cmbDays1, 2, 3, 1, 3);
    rules->addWidget(rbMonat1, 3, 0);
    rules->addWidget(edMonat, 3, 1);
    rules->addWidget(lbDayInMonth, 3, 2);
    rules->addWidget(edDays2, 3, 3);
    rules->addWidget(lbDays2, 3, 4, 1, 2);
    rules->addWidget(rbMonat2, 4, 0);
    rules->addWidget(edCount, 4, 1);
    rules->addWidget(cmbDays2, 4, 2, 1, 2);
    rules->addWidget(lbInMonth, 4, 4, 1, 2);
    rules->setColumnStretch(5, 1);

    auto *next = new QHBoxLayout;
    next->addWidget(lnNextMaturity);
    next->addWidget(edNextMaturity, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(rules);
    layout->addLayout(next);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (!m_isNew) {
        // For a stored task the rows of the task and of its rule are watched, so that accept can
        // detect through MayWriteRow a change made elsewhere.
        m_stamp.Watch(m_dm.trTask.connection(), "tasks", "task_id", m_task.TaskId);
        m_stamp.Watch(m_dm.trTask.connection(), "recurrence", "recurrence_id", m_task.RecurrenceId);
        edSubject->setText(m_task.Title);
        memComment->setPlainText(m_task.Comment);
        // An invalid stored due date leaves the date edit on today.
        if (m_task.Due.isValid())
            dpDate->setDate(m_task.Due);
        chbFinished->setChecked(m_task.Finished);
        TRecurrenceRec rec;
        // A rule id that GetRecurrence does not find leaves the box unchecked, so saving drops the
        // link to the rule.
        if (m_task.RecurrenceId > 0 && m_dm.GetRecurrence(m_task.RecurrenceId, rec)) {
            chbRecurrent->setChecked(true);
            switch (rec.TypeId) {
            case rtDays:
                rbDays->setChecked(true);
                edDay->setValue(rec.Rithm);
                break;
            case rtWeeks:
                rbWeek->setChecked(true);
                edWeek->setValue(rec.Rithm);
                selectDay(cmbDays1, rec.DayOfWeek);
                break;
            case rtMonthDay:
                rbMonat1->setChecked(true);
                edMonat->setValue(rec.Rithm);
                edDays2->setValue(rec.DayOfMonth);
                break;
            case rtMonthWeekday:
                rbMonat2->setChecked(true);
                edCount->setValue(rec.Rithm);
                selectDay(cmbDays2, rec.DayOfWeek);
                break;
            default:
                break;
            }
        }
    }

    // The handlers are connected only after the controls are filled, so the setters above trigger
    // no computation; the two calls below then set the enabled states and the next due date once.
    connect(chbRecurrent, &QCheckBox::toggled, this, [this] {
        updateRecurrenceControls();
        updateNextMaturity();
    });
    connect(dpDate, &QDateEdit::dateChanged, this, &TfrmConfigTask::updateNextMaturity);
    for (QRadioButton *rb : {rbDays, rbWeek, rbMonat1, rbMonat2})
        connect(rb, &QRadioButton::toggled, this, &TfrmConfigTask::updateNextMaturity);
    for (QSpinBox *edit : {edDay, edWeek, edMonat, edDays2, edCount})
        connect(edit, &QSpinBox::valueChanged, this, &TfrmConfigTask::updateNextMaturity);
    for (QComboBox *box : {cmbDays1, cmbDays2})
        connect(box, &QComboBox::currentIndexChanged, this, &TfrmConfigTask::updateNextMaturity);
    updateRecurrenceControls();
    updateNextMaturity();
}

TfrmConfigTask::~TfrmConfigTask() = default;

void TfrmConfigTask::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    // The day names are read again in the new language and set on the items with the same day
    // number, keeping each box's selection.
    for (QComboBox *box : {cmbDays1, cmbDays2})
        for (const TNamedNumber &day : m_dm.DayNames())
            if (const int at = box->findData(day.Number); at >= 0)
                box->setItemText(at, day.Name);
}

void TfrmConfigTask::updateRecurrenceControls()
{
    const bool on = chbRecurrent->isChecked();
    // The rule controls are usable only while the box is checked; the labels stay enabled.
    for (QWidget *w : std::initializer_list<QWidget *>{rbDays,
                                                       edDay,
                                                       rbWeek,
                                                       edWeek,
                                                       cmbDays1,
                                                       rbMonat1,
                                                       edMonat,
                                                       edDays2,
                                                       rbMonat2,
                                                       edCount,
                                                       cmbDays2})
        w->setEnabled(on);
}

TRecurrenceRec TfrmConfigTask::rule() const
{
    // Days the chosen kind does not use stay 0, and the rule keeps the task's rule id, 0 for none.
    TRecurrenceRec rec;
    rec.RecurrenceId = m_task.RecurrenceId;
    if (rbDays->isChecked()) {
        rec.TypeId = rtDays;
        rec.Rithm = edDay->value();
    } else if (rbWeek->isChecked()) {
        rec.TypeId = rtWeeks;
        rec.Rithm = edWeek->value();
        rec.DayOfWeek = cmbDays1->currentData().toInt();
    } else if (rbMonat1->isChecked()) {
        rec.TypeId = rtMonthDay;
        rec.Rithm = edMonat->value();
        rec.DayOfMonth = edDays2->value();
    } else if (rbMonat2->isChecked()) {
        rec.TypeId = rtMonthWeekday;
        rec.Rithm = edCount->value();
        rec.DayOfWeek = cmbDays2->currentData().toInt();
    }
    return rec;
}

QDate TfrmConfigTask::dueDate() const
{
    const QDate date = dpDate->date();
    if (!chbRecurrent->isChecked())
        return date;
    const TRecurrenceRec r = rule();
    // A rule missing its interval or the day its kind needs leaves the start date as the due date,
    // so the database is not asked with values of 0: rtWeeks every 2 weeks with day of week 0 is
    // incomplete.
    const bool complete = r.Rithm > 0
                          && (r.TypeId == rtDays || (r.TypeId == rtMonthDay && r.DayOfMonth > 0)
                              || ((r.TypeId == rtWeeks || r.TypeId == rtMonthWeekday) && r.DayOfWeek > 0));
    if (!complete)
        return date;
    // A new series started in the past is next due from today on; a stored task keeps its place
    // in its series, overdue or not.
    const QDate notBefore = m_isNew ? std::max(date, QDate::currentDate()) : date;
    return m_dm.ComputeNextMaturity(r.TypeId, r.Rithm, r.DayOfMonth, r.DayOfWeek, date, notBefore);
}

void TfrmConfigTask::updateNextMaturity()
{
    // Runs on every change of the date, the checkbox, a kind, a number or a day, so the shown date
    // always matches what save would write.
    edNextMaturity->setText(QLocale().toString(dueDate(), QLocale::ShortFormat));
}

bool TfrmConfigTask::validate()
{
    auto refuse = [](QWidget *control, const QLabel *label) {
        // Names the field by its label's caption and shows the balloon for 5000 ms; false stops
        // accept.
        TfyBalloon::show(control, GetProgramText(54), FormatProgramText(58, caption(label)), 5000);
        return false;
    };
    if (edSubject->text().trimmed().isEmpty())
        return refuse(edSubject, lbSubject);
    // Counts the characters of the plain text against kMaxComment.
    if (memComment->toPlainText().size() > kMaxComment) {
        TfyBalloon::show(memComment, GetProgramText(54), FormatProgramText(545, kMaxComment), 5000);
        return false;
    }
    if (!chbRecurrent->isChecked())
        return true;
    // Each interval field of the chosen kind must be above 0; for day-of-month rules the day must
    // be too, while the week day comes from a box that always has a selection once filled.
    if (rbDays->isChecked() && edDay->value() == 0)
        return refuse(edDay, lbDay2);
    if (rbWeek->isChecked() && edWeek->value() == 0)
        return refuse(edWeek, lbWeek);
    if (rbMonat1->isChecked() && edMonat->value() == 0)
        return refuse(edMonat, lbDayInMonth);
    if (rbMonat1->isChecked() && edDays2->value() == 0)
        return refuse(edDays2, lbDays2);
    if (rbMonat2->isChecked() && edCount->value() == 0)
        return refuse(edCount, lbInMonth);
    return true;
}

void TfrmConfigTask::save()
{
    TTaskRec task = m_task;
    task.Title = edSubject->text().trimmed();
    task.Comment = memComment->toPlainText();
    task.Due = dueDate(); // what the dialog showed as the next due date
    task.Finished = chbFinished->isChecked();
    TfyTransaction &tr = m_dm.trTask;
    if (!chbRecurrent->isChecked()) {
        task.RecurrenceId = 0; // the rule itself stays stored
    } else {
        const TRecurrenceRec r = rule();
        try {
            // A rule that already has an id is rewritten in place; otherwise a new rule is written
            // and its id goes into the task; neither write commits.
            if (task.RecurrenceId > 0)
                m_dm.UpdateRecurrence(task.RecurrenceId, r.TypeId, r.Rithm, r.DayOfWeek, r.DayOfMonth, tr);
            else
                task.RecurrenceId = m_dm.NewRecurrence(r.TypeId, r.Rithm, r.DayOfWeek, r.DayOfMonth, tr);
        } catch (...) {
            // A failed rule write rolls back whatever trTask holds before the error is raised
            // again, so no half-written rule remains.
            if (tr.active())
                tr.rollback();
            throw;
        }
    }
    if (m_isNew) {
        // A new finished task is written without a commit and then finished in the same
        // transaction with a commit, so both writes are stored together and a recurring one gets
        // its successor from the database.
        task.TaskId =
            m_dm.NewTask(m_tankId, task.Title, task.Comment, task.Due, task.RecurrenceId, tr, !task.Finished);
        if (task.Finished)
            m_dm.UpdateTask(
                m_tankId, task.TaskId, task.Title, task.Comment, task.Due, task.RecurrenceId, true, tr, true);
    } else {
        m_dm.UpdateTask(m_tankId,
                        task.TaskId,
                        task.Title,
                        task.Comment,
                        task.Due,
                        task.RecurrenceId,
                        task.Finished,
                        tr,
                        true);
    }
    // Reached only when every write succeeded; an exception leaves m_task as it was.
    m_task = task;
}

void TfrmConfigTask::accept()
{
    if (!validate())
        return;
    // Only a stored task is checked for changes made elsewhere; refusing keeps the dialog open.
    if (!m_isNew && !MayWriteRow(*this, m_stamp, m_task.Title))
        return;
    // The dialog closes only after save returns; an exception from save leaves accept before
    // TfyForm::accept.
    save();
    TfyForm::accept();
}
