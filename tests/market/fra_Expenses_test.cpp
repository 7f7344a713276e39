/*
 * Tests the income and expense entries kept in the selling table: the frame that lists them for a
 * date range and a kind, its total and inline input line, the entry dialog's checks, and how a
 * typed amount gets its sign. SetUp stores four entries on known dates: an income of 100, an
 * expense of -12.5, a zero entry on 29 Feb 2024 and an income of 50 on 31 Dec 2023. The tests
 * compare the frame's row ids, Total() and the stored amounts against these four. A negative
 * amount is an expense, and the kind chosen in a view or dialog decides the sign that is stored.
 */
#include "core/fy_MonthRange.h"
#include "fy_MarketTestSupport.h"
#include "market/fra_Expenses.h"
#include "market/frm_ConfigExpenses.h"
#include "market/fy_ExpensesModel.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTableView>

namespace {
class ExpensesTest : public MarketTest
{
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        salary = dm->NewExpenses(QDate(2024, 1, 10), QStringLiteral("Verkauf Welse"), 100);
        food = dm->NewExpenses(QDate(2024, 2, 3), QStringLiteral("Futter"), -12.5);
        free = dm->NewExpenses(QDate(2024, 2, 29), QStringLiteral("Geschenk"), 0);
        old = dm->NewExpenses(QDate(2023, 12, 31), QStringLiteral("Altes"), 50);
    }
    // entries and stored read the table directly, so checks cover what was committed, not only
    // what the model holds.
    int entries() { return count(QStringLiteral("select count(*) from selling")); }
    double stored(int id)
    {
        return scalar(QStringLiteral("select amount from selling where selling_id = %1").arg(id)).toDouble();
    }

    int salary = 0, food = 0, free = 0, old = 0;
};

// Collects SellingIds in row order, so one comparison checks both which rows are shown and their
// order.
std::vector<int> ids(const TfraExpenses &frame)
{
    std::vector<int> list;
    for (int row = 0; row < frame.RowCount(); ++row)
        list.push_back(frame.model()->entryAt(row).SellingId);
    return list;
}
} // namespace

TEST_F(ExpensesTest, KindAndRangeChooseTheRowsAndTheirSum)
{
    TfraExpenses frame(*dm, QDate(2024, 1, 1), QDate(2024, 2, 29));
    QAbstractItemModelTester tester(frame.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    struct Case
    {
        TAccountingState kind;
        QDate from;
        std::vector<int> rows;
        double total;
    };
    // The zero entry counts as an expense, not as income. ZeroDate as the start removes the lower
    // bound and adds the 2023 entry, so the total is 50 + 100 - 12.5 + 0 = 137.5. Rows come in
    // date order.
    const Case cases[] = {
        {asIncome, QDate(2024, 1, 1), {salary}, 100},
        {asExpenses, QDate(2024, 1, 1), {food, free}, -12.5},
        {asAll, QDate(2024, 1, 1), {salary, food, free}, 87.5},
        {asAll, ZeroDate(), {old, salary, food, free}, 137.5},
        {asExpenses, ZeroDate(), {food, free}, -12.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(AccountingStateName(c.kind).toStdString() + " " + c.from.toString().toStdString());
        frame.SetKind(c.kind);
        frame.SetRange(c.from, QDate(2024, 2, 29));
        EXPECT_EQ(ids(frame), c.rows);
        EXPECT_DOUBLE_EQ(frame.Total(), c.total);
        // The sum label must end with the total formatted the same way the model formats amounts.
        EXPECT_TRUE(frame.lblSum->text().endsWith(TfyExpensesModel::amountText(c.total)));
    }
    // The range ends with its last day: an entry after it stays out.
    frame.SetKind(asAll);
    // The end date is inclusive: ending on 28 Feb keeps food (3 Feb) but drops the 29 Feb entry.
    frame.SetRange(ZeroDate(), QDate(2024, 2, 28));
    EXPECT_EQ(ids(frame), (std::vector<int>{old, salary, food}));

    // Expenses are red, income and zero (rounded) are not.
    frame.SetRange(ZeroDate(), QDate(2024, 2, 29));
    const QModelIndex foodSum =
        frame.model()->index(frame.model()->rowOfId(food), TfyExpensesModel::NxColSum);
    const QModelIndex freeSum =
        frame.model()->index(frame.model()->rowOfId(free), TfyExpensesModel::NxColSum);
    EXPECT_EQ(foodSum.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // The zero entry has no foreground role at all, while -12.5 is red; the cell text is the
    // model's amountText.
    EXPECT_FALSE(freeSum.data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(foodSum.data().toString(), TfyExpensesModel::amountText(-12.5));
}

TEST_F(ExpensesTest, TheDialogRefusesAMissingTitleOrAnAmountNotAboveZero)
{
    TfrmConfigExpenses *form = TfyForm::Create<TfrmConfigExpenses>(*dm);
    form->SetFreeOnClose(false);
    std::unique_ptr<TfrmConfigExpenses> dialog(form);
    // Id -1 opens the dialog for a new entry. Kind 1 gives title text 250, and the date starts at
    // today.
    dialog->SetEntry({-1, {}, 0, {}});
    dialog->SetKind(1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("T250"));
    EXPECT_EQ(dialog->dpDate->date(), QDate::currentDate());

    // A title made only of blanks is refused with text 46.
    dialog->memTitle->setPlainText(QStringLiteral("  "));
    dialog->edtAmount->setText(QStringLiteral("5"));
    dialog->accept();
    EXPECT_TRUE(balloon().contains(QStringLiteral("T46"))) << balloon().toStdString();

    dialog->memTitle->setPlainText(QStringLiteral("Pflanzen"));
    for (const QString &amount :
         {QStringLiteral("0"), QStringLiteral("-3"), QStringLiteral("viel"), QString()}) {
        SCOPED_TRACE(amount.toStdString());
        QToolTip::hideText();
        dialog->edtAmount->setText(amount);
        dialog->accept();
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_TRUE(balloon().contains(QStringLiteral("T54"))) << balloon().toStdString();
        EXPECT_TRUE(balloon().contains(QStringLiteral("T249")));
    }
    EXPECT_EQ(entries(), 4);

    // A positive amount is accepted, and with kind 1 it is stored negated: 12.5 becomes -12.5.
    dialog->edtAmount->setText(TfyExpensesModel::amountText(12.5));
    dialog->accept();
    EXPECT_EQ(dialog->result(), int(mrOk));
    EXPECT_DOUBLE_EQ(stored(dialog->Entry().SellingId), -12.5);
}

TEST_F(ExpensesTest, DialogEntriesFollowInTheGrid)
{
    const QDate today = QDate::currentDate();
    // The range runs from the first of the current month to a month ahead, so an entry dated today
    // falls inside it.
    TfraExpenses frame(*dm, QDate(today.year(), today.month(), 1), today.addMonths(1));
    frame.SetKind(asIncome);
    const int before = frame.RowCount();

    // A new expense shows up even though income is shown.
    onModal<TfrmConfigExpenses>([](TfrmConfigExpenses *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("T250"));
        d->memTitle->setPlainText(QStringLiteral("Heizer"));
        d->edtAmount->setText(TfyExpensesModel::amountText(12.5));
        d->accept();
    });
    // ShowExpenseDialog(-1, 1) opens a new expense. The frame shows it even though only income is
    // listed, selects it, and the entry carries -12.5.
    EXPECT_EQ(frame.ShowExpenseDialog(-1, 1), int(mrOk));
    ASSERT_EQ(frame.RowCount(), before + 1);
    const int heater = frame.SelectedSellingId();
    EXPECT_DOUBLE_EQ(frame.SelectedAmount(), -12.5);

    // Changing it keeps its cents and its sign; the dialog opens as an expense.
    onModal<TfrmConfigExpenses>([](TfrmConfigExpenses *d) {
        // The dialog shows the amount without its sign. Accepting it unchanged keeps the stored
        // -12.5 because the dialog opens as an expense for a negative entry.
        EXPECT_EQ(d->edtAmount->text(), TfyExpensesModel::amountText(12.5));
        d->memTitle->setPlainText(QStringLiteral("Heizer 100 W"));
        d->accept();
    });
    EXPECT_EQ(frame.EditSelected(), int(mrOk));
    EXPECT_DOUBLE_EQ(stored(heater), -12.5);
    EXPECT_EQ(frame.model()->entryAt(frame.model()->rowOfId(heater)).Title, QStringLiteral("Heizer 100 W"));
    // Total counts only the shown rows, here just the heater's -12.5.
    EXPECT_DOUBLE_EQ(frame.Total(), -12.5);
}

TEST_F(ExpensesTest, DeletingAsksOnceAndTheSumDrops)
{
    TfraExpenses frame(*dm, ZeroDate(), QDate(2024, 2, 29));
    frame.SetKind(asAll);
    // In date order, rows 0 and 2 are the 2023 entry and food. Several selected rows allow
    // deleting but not editing.
    frame.grdExpenses->selectionModel()->select(frame.grdExpenses->model()->index(0, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    frame.grdExpenses->selectionModel()->select(frame.grdExpenses->model()->index(2, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(frame.CanDelete());
    EXPECT_FALSE(frame.CanEdit());

    // Cancel is both the first answer and the question's default button, so nothing is removed.
    texts->answers = {mrCancel};
    frame.DeleteEntries();
    EXPECT_EQ(frame.RowCount(), 4);
    EXPECT_EQ(texts->defaults.back(), mbCancel);

    // The second call is answered OK by the empty queue. Both rows go with a single question, the
    // total drops to 100 + 0, and the removal is committed with the transaction closed.
    frame.DeleteEntries();
    EXPECT_EQ(texts->shown.size(), 2);
    EXPECT_EQ(ids(frame), (std::vector<int>{salary, free}));
    EXPECT_DOUBLE_EQ(frame.Total(), 100);
    EXPECT_EQ(entries(), 2); // committed
    EXPECT_FALSE(dm->trExpenses.active());
}

TEST_F(ExpensesTest, TheGridTakesNewAndChangedEntries)
{
    TfraExpenses frame(*dm, QDate(2024, 1, 1), QDate(2024, 2, 29));
    frame.SetKind(asAll);
    frame.dteNewDate->setDate(QDate(2024, 2, 10));

    frame.edtNewAmount->setText(QStringLiteral("5"));
    // AddInputLine needs both a title and some amount text, and each refusal stores nothing.
    EXPECT_FALSE(frame.AddInputLine()); // no title
    frame.edtNewTitle->setText(QStringLiteral("Netz"));
    frame.edtNewAmount->clear();
    EXPECT_FALSE(frame.AddInputLine()); // no amount
    EXPECT_EQ(entries(), 4);

    // Unlike in the dialog, text that is no number is accepted here and stored as 0.
    frame.edtNewAmount->setText(QStringLiteral("kein Betrag"));
    ASSERT_TRUE(frame.AddInputLine());
    const TExpenseEntry net = frame.model()->entryAt(frame.RowCount() - 1);
    EXPECT_EQ(frame.model()->index(frame.RowCount() - 1, TfyExpensesModel::NxColSum).data().toString(),
              TfyExpensesModel::amountText(0));
    EXPECT_DOUBLE_EQ(stored(net.SellingId), 0);

    // An edit that empties a cell is refused; an accepted one is stored and moves the sum.
    TfyExpensesModel &model = *frame.model();
    const int row = model.rowOfId(food);
    // A blank title is refused with false. Changing food to -20 is stored, and the total becomes
    // 100 - 20 + 0 + 0 = 80, counting the zero "Netz" entry.
    EXPECT_FALSE(model.setData(model.index(row, TfyExpensesModel::NxColTitle), QStringLiteral(" ")));
    EXPECT_TRUE(
        model.setData(model.index(row, TfyExpensesModel::NxColSum), TfyExpensesModel::amountText(-20)));
    EXPECT_DOUBLE_EQ(stored(food), -20);
    EXPECT_DOUBLE_EQ(frame.Total(), 80);
    EXPECT_TRUE(frame.lblSum->text().endsWith(TfyExpensesModel::amountText(80)));
}

TEST_F(ExpensesTest, ATypedAmountTakesTheKindOfTheViewItIsTypedIn)
{
    // Amounts are parsed with the default locale, so German is set here to read the comma in
    // "7,49". The destructor restores the saved default even when an assertion returns early.
    struct GermanNumbers // as the program runs
    {
        QLocale saved;
        GermanNumbers() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~GermanNumbers() { QLocale::setDefault(saved); }
    } german;
    TfraExpenses frame(*dm, QDate(2024, 1, 1), QDate(2024, 2, 29));
    frame.dteNewDate->setDate(QDate(2024, 2, 10));
    struct Case
    {
        const char *what;
        TAccountingState kind;
        const char *typed;
        double booked;
    };
    // The expenses view books any typed amount as negative and the income view as positive, while
    // the all view keeps the typed sign. Text that is no number books 0.
    const Case cases[] = {
        {"expenses view, no sign", asExpenses, "7,49", -7.49},
        {"expenses view, minus typed", asExpenses, "-7,49", -7.49},
        {"income view, no sign", asIncome, "7,49", 7.49},
        {"income view, minus typed", asIncome, "-7,49", 7.49},
        {"all view, no sign", asAll, "7,49", 7.49},
        {"all view, minus typed", asAll, "-7,49", -7.49},
        {"expenses view, not a number", asExpenses, "sieben", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        frame.SetKind(c.kind);
        frame.edtNewTitle->setText(QStringLiteral("Futter"));
        frame.edtNewAmount->setText(QLatin1String(c.typed));
        ASSERT_TRUE(frame.AddInputLine());
        const TExpenseEntry added = frame.model()->entryAt(frame.RowCount() - 1);
        EXPECT_DOUBLE_EQ(added.Amount, c.booked);
        EXPECT_DOUBLE_EQ(stored(added.SellingId), c.booked);
    }

    // Changing the amount of a row keeps the kind of the view as well.
    frame.SetKind(asExpenses);
    TfyExpensesModel &model = *frame.model();
    const int row = model.rowOfId(food);
    ASSERT_GE(row, 0);
    // In the expenses view, setData negates a plain "20" to -20.
    EXPECT_TRUE(model.setData(model.index(row, TfyExpensesModel::NxColSum), QStringLiteral("20")));
    EXPECT_DOUBLE_EQ(stored(food), -20);
}
