/*
 * Checks that the contact and expense dialogs notice when their row was changed and committed on
 * another connection after they opened, and ask before writing over it. Each case opens both
 * dialogs, changes the same rows elsewhere, and answers both questions (text 854 with the name or
 * title as argument) the same way. kAnswers lists what each answer must leave in the table and as
 * the dialog's result. A final case leaves the row untouched elsewhere and expects no question.
 */
#include "db/fy_Query.h"
#include "fy_MarketTestSupport.h"
#include "market/frm_ConfigContact.h"
#include "market/frm_ConfigExpenses.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
template <typename T> std::unique_ptr<T> makeDialog(TdmMarket &dm)
{
    T *form = TfyForm::Create<T>(dm);
    form->SetFreeOnClose(false);
    return std::unique_ptr<T>(form);
}

/// Another program's change of a row, committed on a connection of its own.
void changeElsewhere(const TfyConnectionParams &params, const QString &sql)
{
    // A connection and transaction of its own, committed before returning, make the change visible
    // to dm's connection as if another program had made it.
    TfyConnection other(params);
    other.connect();
    TfyTransaction tr(other);
    TfyQuery q(other, tr);
    q.setSql(sql);
    q.execute();
    tr.commit();
}

struct TAnswerCase
{
    const char *what;
    int answer;
    bool mineStored;
    int result; // of the dialog after OK; 0 while it stays open
};
// Yes writes the dialog's value and closes with OK. No leaves the other value and closes with
// Cancel. Cancel also leaves the other value but keeps the dialog open.
const TAnswerCase kAnswers[] = {
    {"keep mine", mrYes, true, mrOk},
    {"take theirs", mrNo, false, mrCancel},
    {"think again", mrCancel, false, 0},
};
} // namespace

TEST_F(MarketTest, AContactOrExpenseChangedElsewhereSinceTheDialogOpenedIsNotWrittenOverUnasked)
{
    for (const TAnswerCase &c : kAnswers) {
        SCOPED_TRACE(c.what);
        TContact contact;
        contact.LastName = QStringLiteral("Fink");
        const int clientId = dm->NewContact(contact);
        auto contactDialog = makeDialog<TfrmConfigContact>(*dm);
        contactDialog->SetContact(clientId);
        contactDialog->edtCity->setText(QStringLiteral("Meins"));

        const int sellingId = dm->NewExpenses(QDate(2024, 3, 1), QStringLiteral("Futter"), 10);
        auto expenseDialog = makeDialog<TfrmConfigExpenses>(*dm);
        TExpenseEntry entry;
        entry.SellingId = sellingId;
        entry.Created = QDate(2024, 3, 1);
        entry.Title = QStringLiteral("Futter");
        entry.Amount = 10;
        expenseDialog->SetEntry(entry);
        expenseDialog->memTitle->setPlainText(QStringLiteral("Meins"));

        changeElsewhere(
            db->params(),
            QStringLiteral("update client set city = 'Theirs' where client_id = %1").arg(clientId));
        changeElsewhere(
            db->params(),
            QStringLiteral("update selling set cmt_id_txt = 'Theirs' where selling_id = %1").arg(sellingId));
        texts->shown.clear();
        // One queued answer for each dialog, taken contact first, as the expected order of shown
        // texts confirms.
        texts->answers = {c.answer, c.answer};
        contactDialog->accept();
        expenseDialog->accept();
        EXPECT_EQ(texts->shown, (QStringList{QStringLiteral("T854:Fink"), QStringLiteral("T854:Futter")}));
        EXPECT_EQ(contactDialog->result(), c.result);
        EXPECT_EQ(expenseDialog->result(), c.result);
        const QString expected = QString::fromLatin1(c.mineStored ? "Meins" : "Theirs");
        EXPECT_EQ(
            scalar(QStringLiteral("select city from client where client_id = %1").arg(clientId)).toString(),
            expected);
        EXPECT_EQ(
            scalar(QStringLiteral("select cmt_id_txt from selling where selling_id = %1").arg(sellingId))
                .toString(),
            expected);
    }

    // Unchanged elsewhere: no question.
    TContact contact;
    contact.LastName = QStringLiteral("Ahorn");
    const int quiet = dm->NewContact(contact);
    auto dialog = makeDialog<TfrmConfigContact>(*dm);
    dialog->SetContact(quiet);
    dialog->edtCity->setText(QStringLiteral("Ulm"));
    texts->shown.clear();
    dialog->accept();
    EXPECT_TRUE(texts->shown.isEmpty());
    EXPECT_EQ(dialog->result(), mrOk);
}
