/*
 * Tests the market module's contact handling on a database copy: the data module's listing,
 * storing and deleting of client rows, the contact frame's grid and card views, its selection and
 * deletion, the contact dialog's checks, and the function that turns web and mail fields into
 * links that can be opened. Tests build contacts with the contact helper and store them through
 * dm. They then open a TfraContact or a TfrmConfigContact on the same data module and check both
 * the widgets and the client table. Questions run through the texts recorder from MarketTest, so a
 * queued answer decides each one and the shown text ids can be compared. Modal dialogs are driven
 * by onModal, which must be set before the call that opens the dialog.
 */
#include "fy_MarketTestSupport.h"
#include "market/fra_Contact.h"
#include "market/frm_ConfigContact.h"
#include "market/fy_ContactModel.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPdfWriter>
#include <QTableView>
#include <QTemporaryDir>

namespace {
// Builds an unstored contact with only the name and firm fields set; ClientId keeps the TContact
// default, and the caller fills it from NewContact when it needs it.
TContact contact(const QString &first, const QString &last, const QString &firma = {})
{
    TContact c;
    c.FirstName = first;
    c.LastName = last;
    c.Firma = firma;
    return c;
}

// Free-on-close is switched off so the unique_ptr owns the dialog and the test can still read
// result() and Contact() after accept or reject. A negative id opens the dialog for a new contact.
std::unique_ptr<TfrmConfigContact> makeDialog(TdmMarket &dm, int id)
{
    TfrmConfigContact *form = TfyForm::Create<TfrmConfigContact>(dm);
    form->SetFreeOnClose(false);
    form->SetContact(id);
    return std::unique_ptr<TfrmConfigContact>(form);
}

class ContactTest : public MarketTest
{
protected:
    // Counts every client row, including the two delivered rows 0 and 1 that GetContacts leaves
    // out.
    int contacts() { return count(QStringLiteral("select count(*) from client")); }

    /// A committed stock increase of the first species of kingdom 1 with the contact as trader.
    void stockChangeWithTrader(int clientId)
    {
        // Adds a tank, then in one execute block takes the newest tank and the first species of
        // kingdom 1 in family, genus, species order, and calls sp_newstock with the given client
        // as trader. Both %1 places get clientId, so the tank is titled after the id and
        // vw_stock_events gains one event naming that client.
        runScript(QStringLiteral(R"(insert into vw_tanks (title_id_txt) values ('Becken %1');
set term ^ ;
execute block as
declare t integer; declare k integer; declare f integer; declare g integer; declare s integer;
declare sid integer; declare eid integer;
begin
    select max(tank_id) from tanks into :t;
    select first 1 kingdom_id, family_id, genus_id, species_id from species where kingdom_id = 1
     order by family_id, genus_id, species_id into :k, :f, :g, :s;
    execute procedure sp_newstock(:t, 1, :k, :f, :g, :s, %1, 1, timestamp '2024-01-05 10:00:00', 5, '', '')
        returning_values :sid, :eid;
end^
set term ; ^)")
                      .arg(clientId));
    }
};
} // namespace

TEST_F(ContactTest, TheDatabaseKeepsContactsApartFromTheDeliveredRows)
{
    // Rows 0 and 1 exist in a fresh database, yet the list starts empty; kOwnAddressId reads back
    // as client 1.
    EXPECT_TRUE(dm->GetContacts().empty()); // 0 and 1 are delivered but never listed
    TContact own;
    ASSERT_TRUE(dm->GetContact(TdmMarket::kOwnAddressId, own));
    EXPECT_EQ(own.ClientId, 1);

    TContact anna = contact(QStringLiteral("Anna"), QStringLiteral("Zander"));
    anna.Phone2 = QStringLiteral("0815");
    anna.Comment = QStringLiteral("Welse");
    // NewContact returns the new id, which must lie above the delivered ids.
    anna.ClientId = dm->NewContact(anna);
    EXPECT_GT(anna.ClientId, 1);
    const int bernd = dm->NewContact(contact(QStringLiteral("Bernd"), QStringLiteral("Adler")));
    std::vector<TContact> all = dm->GetContacts();
    ASSERT_EQ(all.size(), 2u);
    // The list is ordered by last name, so Adler comes first although it was stored second.
    EXPECT_EQ(all[0].ClientId, bernd); // by last name
    EXPECT_EQ(all[1], anna);

    anna.City = QStringLiteral("Kiel");
    dm->UpdateContact(anna);
    TContact read;
    ASSERT_TRUE(dm->GetContact(anna.ClientId, read));
    // The whole struct must match, so Phone2 and Comment survive an update of the city.
    EXPECT_EQ(read, anna);

    // The delivered rows cannot go, whatever asks.
    for (int id : {0, 1}) {
        SCOPED_TRACE(id);
        // Each delivered id must throw, and ContactErrorTextId maps the exception to text 561;
        // reaching ADD_FAILURE means the delete went through.
        try {
            dm->DeleteContact(id);
            ADD_FAILURE() << "deleted";
        } catch (const std::exception &e) {
            EXPECT_EQ(TdmMarket::ContactErrorTextId(e), 561);
        }
    }
    // After the refused deletes, the client transaction must not be left open.
    EXPECT_FALSE(dm->trClient.active());
    dm->DeleteContact(bernd);
    EXPECT_EQ(dm->GetContacts().size(), 1u);
    // Three rows remain: the delivered 0 and 1 plus Anna.
    EXPECT_EQ(contacts(), 3);
}

TEST_F(ContactTest, StockHistoryNamesTheTraderAndTheTraderCannotBeDeleted)
{
    const int firm =
        dm->NewContact(contact(QStringLiteral("Eva"), QStringLiteral("Berg"), QStringLiteral("Zoo Nord")));
    const int person = dm->NewContact(contact(QStringLiteral("Eva"), QStringLiteral("Berg")));
    // One event for the firm and one for the person. The event view names a trader by the firm
    // when one is set and by first and last name otherwise, giving "Zoo Nord/Eva Berg" in event
    // order.
    stockChangeWithTrader(firm);
    stockChangeWithTrader(person);
    EXPECT_EQ(scalar(QStringLiteral("select list(client_name, '/') from "
                                    "(select client_name from vw_stock_events order by event_id)"))
                  .toString(),
              QStringLiteral("Zoo Nord/Eva Berg"));

    TfraContact frame(*dm);
    ASSERT_EQ(frame.RowCount(), 2);
    frame.SelectContact(firm);
    // Deleting a trader first asks (text 161, answered OK by the empty queue) and then reports
    // text 560 with the firm as its argument. The row stays in the grid and in the table, where 0,
    // 1 and both contacts make 4, and the transaction is closed.
    frame.DeleteContacts();
    EXPECT_EQ(texts->shown, QStringList({QStringLiteral("T161"), QStringLiteral("T560:Zoo Nord")}));
    EXPECT_EQ(frame.RowCount(), 2);
    EXPECT_EQ(contacts(), 4);
    EXPECT_FALSE(dm->trClient.active());
}

TEST_F(ContactTest, TheDialogRefusesAContactWithoutFirmOrNameAndStoresNothing)
{
    auto dialog = makeDialog(*dm, -1);
    // A firm and a last name made only of blanks count as empty. With no first name the dialog
    // stays open (result 0), shows a balloon with texts 54 and 162, and the count stays at the two
    // delivered rows.
    dialog->edtFirma->setText(QStringLiteral("  "));
    dialog->edtLastName->setText(QStringLiteral(" "));
    dialog->edtCity->setText(QStringLiteral("Kiel"));
    dialog->accept();
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(balloon().contains(QStringLiteral("T54"))) << balloon().toStdString();
    EXPECT_TRUE(balloon().contains(QStringLiteral("T162")));
    EXPECT_EQ(contacts(), 2);

    // A first name alone is enough; the city typed before the refused attempt is kept and stored.
    dialog->edtFirstName->setText(QStringLiteral("Nur"));
    dialog->accept();
    EXPECT_EQ(dialog->result(), int(mrOk));
    TContact stored;
    ASSERT_TRUE(dm->GetContact(dialog->Contact().ClientId, stored));
    EXPECT_EQ(stored.FirstName, QStringLiteral("Nur"));
    EXPECT_EQ(stored.City, QStringLiteral("Kiel"));
}

TEST_F(ContactTest, EditingKeepsWhatTheDialogDoesNotShow)
{
    TContact c = contact(QStringLiteral("Ida"), QStringLiteral("Fink"));
    c.Phone2 = QStringLiteral("0431 2");
    c.Comment = QStringLiteral("Garnelen");
    c.ClientId = dm->NewContact(c);

    // Phone2 and Comment are set on the stored contact. After only the city is changed, the stored
    // record must equal c as a whole, so fields the dialog does not edit are not blanked.
    auto dialog = makeDialog(*dm, c.ClientId);
    EXPECT_EQ(dialog->edtComment->text(), QStringLiteral("Garnelen"));
    dialog->edtCity->setText(QStringLiteral("Bonn"));
    dialog->accept();
    TContact stored;
    ASSERT_TRUE(dm->GetContact(c.ClientId, stored));
    c.City = QStringLiteral("Bonn");
    EXPECT_EQ(stored, c);

    // Abort saves nothing.
    auto aborted = makeDialog(*dm, c.ClientId);
    aborted->edtCity->setText(QStringLiteral("Ulm"));
    // reject discards the typed city, so the stored row still reads Bonn.
    aborted->reject();
    ASSERT_TRUE(dm->GetContact(c.ClientId, stored));
    EXPECT_EQ(stored.City, QStringLiteral("Bonn"));
}

TEST_F(ContactTest, TheGridStylesShowTheirColumns)
{
    TContact c = contact(QStringLiteral("Ole"), QStringLiteral("Hahn"), QStringLiteral("Aqua AG"));
    c.City = QStringLiteral("Kiel");
    c.EMail = QStringLiteral("ole@aqua.de");
    c.Phone = QStringLiteral("0431");
    // Hahn fills firm, city, mail and phone; the second contact has only a first name and a city.
    const int hahnId = dm->NewContact(c);
    TContact onlyCity = contact(QStringLiteral("Uwe"), {});
    onlyCity.City = QStringLiteral("Ulm");
    dm->NewContact(onlyCity);

    TfraContact frame(*dm);
    // The tester fails the test at once on any breach of the item model rules while the frame
    // changes views and sorting.
    QAbstractItemModelTester tester(frame.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(frame.RowCount(), 2);
    const int hahn = frame.model()->rowOfId(hahnId);
    EXPECT_EQ(frame.model()->index(hahn, TfyContactModel::FCgColCity).data().toString(),
              QStringLiteral("Kiel"));
    // Zip is set only on the local copy after storing, to check cityText on its own: it puts the
    // zip before the city, giving "24103 Kiel".
    c.Zip = QStringLiteral("24103");
    // With two rows, 1 - hahn is the other row, Uwe's.
    EXPECT_EQ(frame.model()->index(1 - hahn, TfyContactModel::FCgColCity).data().toString(),
              QStringLiteral("Ulm"));
    EXPECT_EQ(TfyContactModel::cityText(c), QStringLiteral("24103 Kiel"));

    using M = TfyContactModel;
    struct Case
    {
        int style;
        QWidget *shown;
        std::vector<int> visible;
    };
    // Each style number picks the widget that must be visible and, for the grid, exactly which
    // columns stay unhidden. Style 1 shows the phone columns, style 2 mail and web, and style 0
    // the card list, whose columns are not checked.
    const Case cases[] = {
        {1,
         frame.grdContact,
         {M::FCgColFirstName, M::FCgColLastName, M::FCgColFirma, M::FCgColTel1, M::FCgColHandy}},
        {2,
         frame.grdContact,
         {M::FCgColFirstName, M::FCgColLastName, M::FCgColFirma, M::FCgColEMail, M::FCgColWWW}},
        {0, frame.lvContactCards, {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.style);
        frame.SetView(k.style);
        frame.show();
        EXPECT_TRUE(k.shown->isVisible());
        if (k.style == 0)
            continue;
        for (int col = 0; col < M::ColCount; ++col) {
            // A column is expected visible only if it is in the case's list; every other model
            // column must be hidden.
            const bool expected = std::find(k.visible.begin(), k.visible.end(), col) != k.visible.end();
            EXPECT_EQ(!frame.grdContact->isColumnHidden(col), expected) << col;
        }
    }
    // Cards show every contact as one row of the list.
    EXPECT_EQ(frame.lvContactCards->model()->rowCount(), 2);
    EXPECT_TRUE(frame.SelectContact(frame.model()->contactAt(1).ClientId));
    EXPECT_EQ(frame.SelectedCount(), 1);
    EXPECT_TRUE(frame.CanEdit(false));
    // An id that is not in the model cannot be selected, and SelectContact returns false.
    EXPECT_FALSE(frame.SelectContact(9999));

    // Rows keep the database's order until a header is clicked.
    EXPECT_EQ(frame.grdContact->model()->index(0, M::FCgColLastName).data().toString(), QString());
    frame.grdContact->sortByColumn(M::FCgColFirma, Qt::DescendingOrder);
    EXPECT_EQ(frame.grdContact->model()->index(0, M::FCgColFirma).data().toString(),
              QStringLiteral("Aqua AG"));

    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("contacts.pdf")));
    // Printing must write a non-empty file through the PDF writer.
    frame.PrintContacts(pdf);
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("contacts.pdf"))).size(), 0);
}

TEST_F(ContactTest, DeletingSeveralAsksOnceAndRemovesThem)
{
    for (const char *name : {"A", "B", "C", "D"})
        dm->NewContact(contact(QString::fromLatin1(name), QStringLiteral("X")));
    TfraContact frame(*dm);
    // All four rows are selected and row 3 is deselected, leaving three. Several rows allow
    // deleting but not editing.
    frame.grdContact->selectAll();
    frame.grdContact->selectionModel()->select(frame.grdContact->model()->index(3, 0),
                                               QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    ASSERT_EQ(frame.SelectedCount(), 3);
    EXPECT_TRUE(frame.CanDelete());
    EXPECT_FALSE(frame.CanEdit(false));

    // The first question is answered Abort, which must keep all four rows; the recorded default
    // button of that question is also Abort.
    texts->answers = {mrAbort};
    frame.DeleteContacts();
    EXPECT_EQ(frame.RowCount(), 4);
    EXPECT_EQ(texts->defaults.back(), mbAbort);

    // The queue is now empty, so this question is answered OK. One question covers all three rows,
    // which makes two in total, and the unselected contact is the one left in both the grid and
    // the table.
    frame.DeleteContacts();
    EXPECT_EQ(texts->shown.size(), 2);
    EXPECT_EQ(frame.RowCount(), 1);
    EXPECT_EQ(dm->GetContacts().size(), 1u);
    EXPECT_EQ(dm->GetContacts()[0].ClientId, frame.model()->contactAt(0).ClientId);
}

TEST_F(ContactTest, NewAndEditThroughTheFrameFollowInTheGrid)
{
    TfraContact frame(*dm);
    // onModal queues its work for the next turn of the event loop, so it runs inside EditContact's
    // modal loop. A firm alone is enough for the new contact to be accepted.
    onModal<TfrmConfigContact>([](TfrmConfigContact *d) {
        d->edtFirma->setText(QStringLiteral("Zoo"));
        d->accept();
    });
    EXPECT_EQ(frame.EditContact(true), int(mrOk));
    ASSERT_EQ(frame.RowCount(), 1);
    // The new contact becomes the single selected row, which EditContact(false) then opens.
    EXPECT_EQ(frame.SelectedCount(), 1);
    onModal<TfrmConfigContact>([](TfrmConfigContact *d) {
        EXPECT_EQ(d->edtFirma->text(), QStringLiteral("Zoo"));
        d->edtFirma->setText(QStringLiteral("Zoo Süd"));
        d->accept();
    });
    EXPECT_EQ(frame.EditContact(false), int(mrOk));
    // The change shows in the frame's model and in the stored list without reloading the frame.
    EXPECT_EQ(frame.model()->contactAt(0).Firma, QStringLiteral("Zoo Süd"));
    EXPECT_EQ(dm->GetContacts()[0].Firma, QStringLiteral("Zoo Süd"));
}

TEST(ContactLinks, OnlyWebAndPlainMailAddressesOpen)
{
    struct Case
    {
        const char *text;
        bool email;
        const char *url; // empty: refused
    };
    const Case cases[] = {
        {"www.aqua.de", false, "http://www.aqua.de"},
        {"https://aqua.de/x?y=1", false, "https://aqua.de/x?y=1"},
        {"file:///etc/passwd", false, ""},
        {"javascript:alert(1)", false, ""},
        {"ole@aqua.de", true, "mailto:ole@aqua.de"},
        {"ole@aqua.de?subject=x", true, ""},
        {"a@b.de, c@d.de", true, ""},
        {"kein", true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ContactLinkUrl(QString::fromLatin1(c.text), c.email).toString(),
                  QString::fromLatin1(c.url));
    }
}
