/*
 * Reads and writes contacts and entries of income and expenses through stored procedures and
 * queries, each bound at construction to one of three transactions. Reads take a read guard on
 * trRead and close their query when done. Writes start a guard on trClient or trExpenses, set
 * parameters, execute and commit, so an exception before the commit leaves the guard to roll the
 * write back. The same query or procedure objects are reused by every call, so each call sets all
 * of their parameters before executing.
 */
#include "dm_Market.h"

#include "db/fy_DbError.h"

#include <cmath>

namespace {
// Program text ids that ContactErrorTextId returns for the two recognised database exceptions.
constexpr int kClientInUseText = 560;
constexpr int kCannotDeleteText = 561;

// Every contact text passes through here on its way into a QVariant parameter, so a change to how
// texts are bound is made in one place.
QVariant text(const QString &value)
{
    return value;
}

// Rounds to two decimals, halves away from zero: 0.125 becomes 12.5 cents, rounds to 13 and gives
// 0.13; -0.125 gives -0.13.
double cents(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

// Maps one row of sp_getcustomer into a TContact; GetContacts and GetContact both use it.
TContact readContact(const TfyQuery &query)
{
    TContact c;
    c.ClientId = query.fieldAsInt(QStringLiteral("CLIENT_ID"));
    c.FirstName = query.fieldAsString(QStringLiteral("FIRSTNAME"));
    c.LastName = query.fieldAsString(QStringLiteral("LASTNAME"));
    c.Firma = query.fieldAsString(QStringLiteral("FIRMA"));
    c.Address = query.fieldAsString(QStringLiteral("ADDRESS"));
    c.Zip = query.fieldAsString(QStringLiteral("ZIP"));
    c.City = query.fieldAsString(QStringLiteral("CITY"));
    c.Country = query.fieldAsString(QStringLiteral("COUNTRY"));
    c.Phone = query.fieldAsString(QStringLiteral("PHONE"));
    c.Phone2 = query.fieldAsString(QStringLiteral("PHONE2"));
    c.Mobil = query.fieldAsString(QStringLiteral("MOBIL"));
    c.EMail = query.fieldAsString(QStringLiteral("EMAIL"));
    c.Www = query.fieldAsString(QStringLiteral("WWW"));
    c.Comment = query.fieldAsString(QStringLiteral("COMMENT"));
    return c;
}
} // namespace

QString AccountingStateName(TAccountingState state)
{
    // These strings are what sp_getexpenses receives as accountingstate; an enum value outside the
    // three cases also falls through to "asAll".
    switch (state) {
    case asIncome:
        return QStringLiteral("asIncome");
    case asExpenses:
        return QStringLiteral("asExpenses");
    case asAll:
        break;
    }
    return QStringLiteral("asAll");
}

TdmMarket::TdmMarket(TfyConnection &dbFinn, QObject *parent)
    : QObject(parent)
    , trClient(dbFinn, QStringLiteral("trClient"))
    , trExpenses(dbFinn, QStringLiteral("trExpenses"))
    , trRead(dbFinn, QStringLiteral("trMarketRead"))
    , qryGetCustomer(dbFinn, trRead, QStringLiteral("qryGetCustomer"))
    , spNewClient(dbFinn, trClient, QStringLiteral("SP_NEWCLIENT"))
    , spUpdateClient(dbFinn, trClient, QStringLiteral("SP_UPDATECLIENT"))
    , spDeleteClient(dbFinn, trClient, QStringLiteral("SP_DELETECLIENT"))
    , qryGetExpenses(dbFinn, trRead, QStringLiteral("qryGetExpenses"))
    , spNewExpenses(dbFinn, trExpenses, QStringLiteral("SP_NEWEXPENSES"))
    , spUpdateExpenses(dbFinn, trExpenses, QStringLiteral("SP_UPDATEEXPENSES"))
    , sqlDeleteExpenses(dbFinn, trExpenses, QStringLiteral("sqlDeleteExpenses"))
    , qrySearchContact(dbFinn, trRead, QStringLiteral("qrySearchContact"))
    , qrySearchExpenses(dbFinn, trRead, QStringLiteral("qrySearchExpenses"))
{
    setObjectName(QStringLiteral("dmMarket"));
    // Both contact reads share this query: a null id lists every contact, and a number asks for
    // that one.
    qryGetCustomer.setSql(QStringLiteral("select * from sp_getcustomer(:in_client_id)"));
    qryGetExpenses.setSql(
        QStringLiteral("select * from sp_getexpenses(:accountingstate, :from_date, :to_date)"));
    sqlDeleteExpenses.setSql(QStringLiteral("delete from selling s where s.selling_id = :selling_id"));
    qrySearchContact.setSql(QStringLiteral("select * from sp_searchcontact(:pattern, :search_param)"));
    qrySearchExpenses.setSql(QStringLiteral(
        "select * from sp_searchexpenses(:pattern, :search_param, :from_date, :to_date, :state)"));
}

TdmMarket::~TdmMarket() = default;

std::vector<TContact> TdmMarket::GetContacts()
{
    // The read guard is declared before the close guard, so the query is closed before the read
    // transaction ends.
    TfyReadGuard scope(trRead);
    TfyCloseGuard closer(qryGetCustomer);
    // A null id asks the procedure for every contact.
    qryGetCustomer.setParam(QStringLiteral("in_client_id"), QVariant());
    std::vector<TContact> contacts;
    for (qryGetCustomer.open(); !qryGetCustomer.eof(); qryGetCustomer.next())
        contacts.push_back(readContact(qryGetCustomer));
    return contacts;
}

bool TdmMarket::GetContact(int clientId, TContact &contact)
{
    TfyReadGuard scope(trRead);
    TfyCloseGuard closer(qryGetCustomer);
    qryGetCustomer.setParam(QStringLiteral("in_client_id"), clientId);
    qryGetCustomer.open();
    // Only the first row is read; eof right after open means there is no contact with that id.
    if (qryGetCustomer.eof())
        return false;
    contact = readContact(qryGetCustomer);
    return true;
}

// Sets the thirteen text parameters shared by SP_NEWCLIENT and SP_UPDATECLIENT; CLIENT_ID is not
// among them, so UpdateContact sets it itself.
void TdmMarket::setContactParams(TfyStoredProc &proc, const TContact &contact)
{
    proc.setParam(QStringLiteral("FIRSTNAME"), text(contact.FirstName));
    proc.setParam(QStringLiteral("LASTNAME"), text(contact.LastName));
    proc.setParam(QStringLiteral("FIRMA"), text(contact.Firma));
    proc.setParam(QStringLiteral("ADDRESS"), text(contact.Address));
    proc.setParam(QStringLiteral("ZIP"), text(contact.Zip));
    proc.setParam(QStringLiteral("CITY"), text(contact.City));
    proc.setParam(QStringLiteral("COUNTRY"), text(contact.Country));
    proc.setParam(QStringLiteral("PHONE"), text(contact.Phone));
    proc.setParam(QStringLiteral("PHONE2"), text(contact.Phone2));
    proc.setParam(QStringLiteral("MOBIL"), text(contact.Mobil));
    proc.setParam(QStringLiteral("EMAIL"), text(contact.EMail));
    proc.setParam(QStringLiteral("WWW"), text(contact.Www));
    proc.setParam(QStringLiteral("COMMENT"), text(contact.Comment));
}

int TdmMarket::NewContact(const TContact &contact)
{
    // If execute throws, the commit is never reached and the guard rolls trClient back.
    TfyTransactionGuard guard(trClient);
    setContactParams(spNewClient, contact);
    spNewClient.execute();
    // The new id is taken from the procedure's CLIENT_ID output before the commit.
    const int id = spNewClient.output(QStringLiteral("CLIENT_ID")).toInt();
    guard.commit();
    return id;
}

void TdmMarket::UpdateContact(const TContact &contact)
{
    TfyTransactionGuard guard(trClient);
    spUpdateClient.setParam(QStringLiteral("CLIENT_ID"), contact.ClientId);
    setContactParams(spUpdateClient, contact);
    spUpdateClient.execute();
    guard.commit();
}

void TdmMarket::DeleteContact(int clientId)
{
    TfyTransactionGuard guard(trClient);
    // A database exception such as EXCCLIENTINUSE propagates from execute, and callers turn it
    // into a message with ContactErrorTextId.
    spDeleteClient.setParam(QStringLiteral("CLIENT_ID"), clientId);
    spDeleteClient.execute();
    guard.commit();
}

int TdmMarket::ContactErrorTextId(const std::exception &error)
{
    // Matches on the exception's name; anything else gives 0, so the caller knows to rethrow it.
    if (IsDatabaseException(error, QStringLiteral("EXCCLIENTINUSE")))
        return kClientInUseText;
    if (IsDatabaseException(error, QStringLiteral("EXCCANNOTDELETEMASTERDATA")))
        return kCannotDeleteText;
    return 0;
}

std::vector<TExpenseEntry> TdmMarket::GetExpenses(TAccountingState state, const QDate &from, const QDate &to)
{
    TfyReadGuard scope(trRead);
    TfyCloseGuard closer(qryGetExpenses);
    // The kind is passed by its name, not by its enum number.
    qryGetExpenses.setParam(QStringLiteral("accountingstate"), AccountingStateName(state));
    qryGetExpenses.setParam(QStringLiteral("from_date"), from);
    qryGetExpenses.setParam(QStringLiteral("to_date"), to);
    std::vector<TExpenseEntry> entries;
    for (qryGetExpenses.open(); !qryGetExpenses.eof(); qryGetExpenses.next()) {
        TExpenseEntry e;
        e.SellingId = qryGetExpenses.fieldAsInt(QStringLiteral("SELLING_ID"));
        e.Created = qryGetExpenses.fieldAsDate(QStringLiteral("CREATED"));
        e.Amount = qryGetExpenses.fieldAsDouble(QStringLiteral("AMOUNT"));
        e.Title = qryGetExpenses.fieldAsString(QStringLiteral("CMT_ID_TXT"));
        entries.push_back(e);
    }
    return entries;
}

int TdmMarket::NewExpenses(const QDate &created, const QString &title, double amount)
{
    TfyTransactionGuard guard(trExpenses);
    spNewExpenses.setParam(QStringLiteral("CREATED"), created);
    spNewExpenses.setParam(QStringLiteral("TITLE"), title);
    // Stored rounded to cents: 0.125 is stored as 0.13.
    spNewExpenses.setParam(QStringLiteral("AMOUNT"), cents(amount));
    spNewExpenses.execute();
    const int id = spNewExpenses.output(QStringLiteral("SELLING_ID")).toInt();
    guard.commit();
    return id;
}

void TdmMarket::UpdateExpenses(int sellingId, const QDate &created, const QString &title, double amount)
{
    TfyTransactionGuard guard(trExpenses);
    spUpdateExpenses.setParam(QStringLiteral("SELLING_ID"), sellingId);
    spUpdateExpenses.setParam(QStringLiteral("CREATED"), created);
    spUpdateExpenses.setParam(QStringLiteral("TITLE"), title);
    spUpdateExpenses.setParam(QStringLiteral("AMOUNT"), cents(amount));
    spUpdateExpenses.execute();
    guard.commit();
}

void TdmMarket::DeleteExpenses(const std::vector<int> &sellingIds)
{
    // All deletes share one transaction, so if any execute fails none of the ids is removed; an
    // empty list just opens and commits.
    TfyTransactionGuard guard(trExpenses);
    for (int id : sellingIds) {
        sqlDeleteExpenses.setParam(QStringLiteral("selling_id"), id);
        sqlDeleteExpenses.execute();
    }
    guard.commit();
}

std::vector<TMarketSearchHit> TdmMarket::SearchContacts(const QString &pattern, int searchParam)
{
    TfyReadGuard scope(trRead);
    TfyCloseGuard closer(qrySearchContact);
    qrySearchContact.setParam(QStringLiteral("pattern"), pattern);
    qrySearchContact.setParam(QStringLiteral("search_param"), searchParam);
    std::vector<TMarketSearchHit> hits;
    for (qrySearchContact.open(); !qrySearchContact.eof(); qrySearchContact.next()) {
        TMarketSearchHit h;
        h.Id = qrySearchContact.fieldAsInt(QStringLiteral("CLIENT_ID"));
        h.Title = qrySearchContact.fieldAsString(QStringLiteral("TITLE"));
        h.Comment = qrySearchContact.fieldAsString(QStringLiteral("COMMENT"));
        hits.push_back(h);
    }
    return hits;
}

std::vector<TMarketSearchHit> TdmMarket::SearchExpenses(
    const QString &pattern, int searchParam, const QDate &from, const QDate &to, int state)
{
    TfyReadGuard scope(trRead);
    TfyCloseGuard closer(qrySearchExpenses);
    qrySearchExpenses.setParam(QStringLiteral("pattern"), pattern);
    qrySearchExpenses.setParam(QStringLiteral("search_param"), searchParam);
    // The range is passed as the start of each day as a timestamp, whereas GetExpenses passes
    // plain dates.
    qrySearchExpenses.setParam(QStringLiteral("from_date"), from.startOfDay());
    qrySearchExpenses.setParam(QStringLiteral("to_date"), to.startOfDay());
    // Passed as given; its numbering from 1 differs from TAccountingState's numbering from 0, so
    // an enum value cannot simply be cast into it.
    qrySearchExpenses.setParam(QStringLiteral("state"), state);
    std::vector<TMarketSearchHit> hits;
    for (qrySearchExpenses.open(); !qrySearchExpenses.eof(); qrySearchExpenses.next()) {
        TMarketSearchHit h;
        h.Id = qrySearchExpenses.fieldAsInt(QStringLiteral("SELLING_ID"));
        h.Title = qrySearchExpenses.fieldAsString(QStringLiteral("TITLE"));
        h.Amount = qrySearchExpenses.fieldAsDouble(QStringLiteral("AMOUNT"));
        // Comment carries the amount as text with two decimals: 12.5 becomes "12.50".
        h.Comment = QString::number(h.Amount, 'f', 2);
        h.Created = qrySearchExpenses.fieldAsDate(QStringLiteral("CREATED"));
        hits.push_back(h);
    }
    return hits;
}
