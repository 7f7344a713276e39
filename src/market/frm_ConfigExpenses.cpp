/*
 * Edits one income or expense entry. SetEntry fills the date, title and unsigned amount, and
 * SetKind picks income or expense and colours the amount. accept checks title and amount, rounds
 * to cents, applies the kind's sign, compares the stamp with the stored row, and then inserts or
 * updates through the data module. Entry() afterwards holds what was stored.
 */
#include "frm_ConfigExpenses.h"

#include "market/fy_ExpensesModel.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_RowConflict.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr double kMaxAmount = 2147483647.0;
} // namespace

TfrmConfigExpenses::TfrmConfigExpenses(TdmMarket &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmConfigExpenses"))
    , m_dm(dm)
{
    SetSizeable(false);
    dpDate = new QDateEdit(QDate::currentDate(), this);
    dpDate->setObjectName(QStringLiteral("dpDate"));
    dpDate->setCalendarPopup(true);
    memTitle = new QPlainTextEdit(this);
    memTitle->setObjectName(QStringLiteral("memTitle"));
    memTitle->setTabChangesFocus(true);
    memTitle->setFixedHeight(80);
    // The title column holds 255 characters: longer text is cut back as it is typed.
    connect(memTitle, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = memTitle->toPlainText();
        if (text.size() > kMaxTitle)
            memTitle->setPlainText(text.left(kMaxTitle));
    });
    edtAmount = new QLineEdit(this);
    edtAmount->setObjectName(QStringLiteral("edtAmount"));
    edtAmount->setAlignment(Qt::AlignRight);

    QDialogButtonBox *buttons = AddDialogButtons(this, btnOk, btnAbort, &btnHelp, kHelpContext);

    auto *form = new QFormLayout;
    AddProgramTextRow(form, 109, dpDate);
    AddProgramTextRow(form, 254, memTitle);
    AddProgramTextRow(form, 576, edtAmount);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Runs last because SetKind changes the palette of edtAmount, which must exist by then; a
    // fresh dialog starts as income.
    SetKind(0);
}

void TfrmConfigExpenses::SetEntry(const TExpenseEntry &entry)
{
    m_entry = entry;
    m_stamp.Clear();
    m_stamp.Watch(m_dm.trExpenses.connection(), "selling", "selling_id", entry.SellingId);
    // A SellingId of 0 or below is set to -1, so IsNew holds and accept calls NewExpenses.
    if (entry.SellingId <= 0) {
        m_entry.SellingId = -1;
        dpDate->setDate(QDate::currentDate());
        memTitle->clear();
        edtAmount->clear();
        return;
    }
    dpDate->setDate(entry.Created);
    memTitle->setPlainText(entry.Title);
    // An expense is stored negative, so the field shows the magnitude: -12.5 appears as 12.50 in
    // the user's notation.
    edtAmount->setText(TfyExpensesModel::amountText(std::fabs(entry.Amount)));
}

void TfrmConfigExpenses::SetKind(int kind)
{
    // Any value other than 1 counts as income.
    m_kind = kind == 1 ? 1 : 0;
    BindProgramText(this, "windowTitle", m_kind == 1 ? 250 : 251);
    QPalette palette = edtAmount->palette();
    palette.setColor(QPalette::Text, m_kind == 1 ? QColor(Qt::red) : QPalette().color(QPalette::WindowText));
    edtAmount->setPalette(palette);
}

void TfrmConfigExpenses::accept()
{
    const QString title = memTitle->toPlainText();
    if (title.trimmed().isEmpty()) {
        TfyBalloon::show(memTitle, GetProgramText(54), GetProgramText(46));
        return;
    }
    const double typed = TfyExpensesModel::parseAmount(edtAmount->text());
    // Refuses zero, which parseAmount also gives for text that is not a number, as well as
    // negative amounts and anything above kMaxAmount.
    if (!(typed > 0) || typed > kMaxAmount) {
        TfyBalloon::show(edtAmount, GetProgramText(54), GetProgramText(249));
        return;
    }
    // Example: a typed 12.3456 becomes 12.35, then -12.35 for an expense.
    double amount = std::round(typed * 100.0) / 100.0;
    if (m_kind == 1)
        amount = -amount;
    // A new entry has no stored row to compare with; for a changed entry, a false from MayWriteRow
    // keeps the dialog open without writing.
    if (!IsNew() && !MayWriteRow(*this, m_stamp, m_entry.Title))
        return;
    TExpenseEntry saved = m_entry;
    saved.Created = dpDate->date();
    saved.Title = title;
    saved.Amount = amount;
    if (IsNew())
        saved.SellingId = m_dm.NewExpenses(saved.Created, saved.Title, saved.Amount);
    else
        m_dm.UpdateExpenses(saved.SellingId, saved.Created, saved.Title, saved.Amount);
    m_entry = saved;
    TfyForm::accept();
}
