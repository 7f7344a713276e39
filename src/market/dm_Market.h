#pragma once

#include "db/fy_Query.h"
#include "db/fy_StoredProc.h"
#include "db/fy_Transaction.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <exception>
#include <vector>

class TfyConnection;

/// One contact of the address book (table client).
struct TContact
{
    int ClientId = -1;
    QString FirstName;
    QString LastName;
    QString Firma;
    QString Address;
    QString Zip;
    QString City;
    QString Country;
    QString Phone;
    QString Phone2;
    QString Mobil;
    QString EMail;
    QString Www;
    QString Comment;

    bool operator==(const TContact &) const = default;
};

/// Which entries of the book are shown.
enum TAccountingState
{
    asIncome = 0,
    asExpenses = 1,
    asAll = 2
};

/// The name under which the database knows a kind ("asIncome", "asExpenses", "asAll").
QString AccountingStateName(TAccountingState state);

/// One entry of the book of income (positive) and expenses (negative).
struct TExpenseEntry
{
    int SellingId = 0;
    QDate Created;
    double Amount = 0;
    QString Title;
};

/// A hit of the contact or expenses search.
struct TMarketSearchHit
{
    int Id = 0;
    QString Title;
    QString Comment;
    QDate Created;
    double Amount = 0;
};

/// Contacts and the book of income and expenses.
///
/// Transactions: trClient carries the contact writes, trExpenses the entries; every write starts
/// its transaction when idle and commits, or rolls back and raises the error. Reads run in a short
/// transaction of their own.
class TdmMarket : public QObject
{
    Q_OBJECT

public:
    /// The contact of no one and the keeper's own address: delivered, never listed.
    static constexpr int kNoContactId = 0;
    static constexpr int kOwnAddressId = 1;

    explicit TdmMarket(TfyConnection &dbFinn, QObject *parent = nullptr);
    ~TdmMarket() override;

    /// Every contact (without the own address), in the database's order.
    std::vector<TContact> GetContacts();
    /// One contact, the own address (1) included; false when there is none with that id.
    bool GetContact(int clientId, TContact &contact);
    /// Creates a contact and commits; returns its id.
    int NewContact(const TContact &contact);
    /// Replaces all texts of the contact and commits.
    void UpdateContact(const TContact &contact);
    /// Removes the contact and commits. A trader of a stock change is refused (EXCCLIENTINUSE).
    void DeleteContact(int clientId);
    /// The program text that answers a refused contact delete; 0 for other errors.
    static int ContactErrorTextId(const std::exception &error);

    /// Entries of a kind dated within [from, to].
    std::vector<TExpenseEntry> GetExpenses(TAccountingState state, const QDate &from, const QDate &to);
    /// Creates an entry and commits; returns its id. The amount is stored with two decimals.
    int NewExpenses(const QDate &created, const QString &title, double amount);
    void UpdateExpenses(int sellingId, const QDate &created, const QString &title, double amount);
    /// Removes the entries and commits once.
    void DeleteExpenses(const std::vector<int> &sellingIds);

    /// Contacts matching a search; flags as sp_searchcontact takes them.
    std::vector<TMarketSearchHit> SearchContacts(const QString &pattern, int searchParam);
    /// Entries in a range matching a search; state 1 income, 2 expenses, 3 all.
    std::vector<TMarketSearchHit>
    SearchExpenses(const QString &pattern, int searchParam, const QDate &from, const QDate &to, int state);

    TfyTransaction trClient;
    TfyTransaction trExpenses;

private:
    void setContactParams(TfyStoredProc &proc, const TContact &contact);

    TfyTransaction trRead;
    TfyQuery qryGetCustomer;
    TfyStoredProc spNewClient;
    TfyStoredProc spUpdateClient;
    TfyStoredProc spDeleteClient;
    TfyQuery qryGetExpenses;
    TfyStoredProc spNewExpenses;
    TfyStoredProc spUpdateExpenses;
    TfyQuery sqlDeleteExpenses;
    TfyQuery qrySearchContact;
    TfyQuery qrySearchExpenses;
};
