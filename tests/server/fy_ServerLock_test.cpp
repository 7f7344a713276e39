// Two connections on one row of a database on the Firebird test server: the save that meets the
// other's lock is told so (text 400); once the other has committed, OK again does not write over
// that change without asking whose values stay.

#include "../tanks/fy_TanksTestSupport.h"
#include "db/fy_DbError.h"
#include "db/fy_Query.h"
#include "fy_FormTestSupport.h"
#include "fy_TestServer.h"
#include "market/dm_Market.h"
#include "market/frm_ConfigContact.h"
#include "tanks/frm_ConfigTank.h"
#include "tanks/frm_ConfigTanks.h"

#include <QLineEdit>
#include <QTableView>

namespace {
/// A second program's connection that changes one row and holds it until commit.
class TOtherConnection
{
public:
    // Connects at once, so the other program's attachment exists before the form under test saves.
    explicit TOtherConnection(const TfyConnectionParams &params)
        : connection(params)
    {
        connection.connect();
    }
    // Runs the update with :id bound inside the open transaction without committing, so the row
    // stays locked against other connections until tr is committed.
    void change(const QString &sql, int id)
    {
        TfyQuery q(connection, tr);
        q.setSql(sql);
        q.setParam(QStringLiteral("id"), id);
        q.execute();
    }
    TfyConnection connection;
    // Built after connection, which is declared first; it stays open across change calls and holds
    // their row locks.
    TfyTransaction tr{connection};
};

class ServerLockTest : public ::testing::Test
{
protected:
    // Skips without a server. The GUI language variable is registered only once per process, while
    // the tank id variable is removed and registered anew for each test.
    void SetUp() override
    {
        found = TfyTestServer::Find(&whyNoServer);
        if (!found)
            GTEST_SKIP() << whyNoServer.toStdString();
        if (!GlobalVarNames().NameExists(GUILANG_ID))
            GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
        GlobalVarNames().Remove(TANK_ID);
        TdmTanks::RegisterTankIdVariable();
        Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\"));
        Config().LoadSettings(QStringLiteral("2.0"));
        params = found->params(db.path());
        connection = std::make_unique<TfyConnection>(params);
        connection->connect();
        texts = std::make_unique<TTextsAndMessages>();
    }
    // Releases texts and the connection, and removes the tank id variable so the next SetUp can
    // register it again.
    void TearDown() override
    {
        texts.reset();
        connection.reset();
        GlobalVarNames().Remove(TANK_ID);
    }

    // Reads through a new connection and transaction, so only committed values are seen.
    QVariant stored(const QString &sql, int id)
    {
        TfyConnection reader(params);
        reader.connect();
        TfyTransaction tr(reader);
        TfyQuery q(reader, tr);
        q.setSql(sql);
        q.setParam(QStringLiteral("id"), id);
        q.open();
        return q.eof() ? QVariant() : q.field(0);
    }

    QString whyNoServer;
    std::optional<TfyTestServer> found;
    TfyTestDatabase db;
    TfyConnectionParams params;
    std::unique_ptr<TfyConnection> connection;
    std::unique_ptr<TTextsAndMessages> texts;
};
} // namespace

// The form renames the tank to Meins while the other connection holds it renamed to Theirs: OK
// fails with T400. After the other commits, the next OK asks with the stored name; answering No
// keeps Theirs.
TEST_F(ServerLockTest, ATankSavedAfterTheOtherCommittedAsksFirst)
{
    TdmTanks tanks(*connection);
    int id = 0;
    {
        TfyTransactionGuard guard(tanks.trTank);
        id = tanks.NewTank(QStringLiteral("Asien"), QString(), tanks.trTank, 40, 35, 80, 1);
        guard.commit();
    }
    auto list = makeForm<TfrmConfigTanks>(tanks);
    list->TankGrid->selectRow(0);
    auto row = makeForm<TfrmConfigTank>(*list);
    row->SetEditMode(true);
    row->edName->setText(QStringLiteral("Meins"));

    TOtherConnection other(params);
    other.change(QStringLiteral("update tanks set title_id_txt = 'Theirs' where tank_id = :id"), id);
    try {
        row->accept();
        ADD_FAILURE() << "the save went past the other connection's lock";
    } catch (const TfyDbError &e) {
        EXPECT_EQ(e.text(), QStringLiteral("T400"));
    }
    other.tr.commit();

    texts->answers = {mrNo};
    row->accept();
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T854:Theirs")});
    list->accept();
    EXPECT_EQ(stored(QStringLiteral("select title_id_txt from tanks where tank_id = :id"), id).toString(),
              QStringLiteral("Theirs"));
}

// Yes keeps Meins and closes with Ok, No takes Theirs and closes with Cancel, Cancel leaves the
// dialog open with Theirs stored.
TEST_F(ServerLockTest, AContactSavedAfterTheOtherCommittedAsksWhoseValuesStay)
{
    TdmMarket market(*connection);
    struct Case
    {
        const char *what;
        int answer;
        const char *storedCity;
        int result; // of the dialog after the second OK; 0 while it stays open
    };
    const Case cases[] = {
        {"keep mine", mrYes, "Meins", mrOk},
        {"take theirs", mrNo, "Theirs", mrCancel},
        {"think again", mrCancel, "Theirs", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TContact contact;
        contact.LastName = QStringLiteral("Fink");
        contact.City = QStringLiteral("Kiel");
        const int id = market.NewContact(contact);
        TfrmConfigContact *form = TfyForm::Create<TfrmConfigContact>(market);
        // The unique_ptr owns the dialog, so it must not free itself on close.
        form->SetFreeOnClose(false);
        std::unique_ptr<TfrmConfigContact> dialog(form);
        dialog->SetContact(id);
        dialog->edtCity->setText(QStringLiteral("Meins"));

        TOtherConnection other(params);
        other.change(QStringLiteral("update client set city = 'Theirs' where client_id = :id"), id);
        try {
            dialog->accept();
            ADD_FAILURE() << "the save went past the other connection's lock";
        } catch (const TfyDbError &e) {
            EXPECT_EQ(e.text(), QStringLiteral("T400"));
        }
        // The lock error leaves the dialog open, with no result yet.
        EXPECT_EQ(dialog->result(), 0);
        other.tr.commit();

        // Cleared so only this case's question is compared.
        texts->shown.clear();
        texts->answers = {c.answer};
        dialog->accept();
        EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T854:Fink")});
        EXPECT_EQ(dialog->result(), c.result);
        EXPECT_EQ(stored(QStringLiteral("select city from client where client_id = :id"), id).toString(),
                  QString::fromUtf8(c.storedCity));
    }
}
