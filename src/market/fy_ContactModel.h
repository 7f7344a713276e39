#pragma once

#include "market/dm_Market.h"

#include <QAbstractTableModel>
#include <QUrl>

#include <vector>

/// The rows of the contact grid: one per contact, in the order they were given or added.
class TfyContactModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        FCgColFirstName,
        FCgColLastName,
        FCgColFirma,
        FCgColStreet,
        FCgColCity,
        FCgColContry,
        FCgColTel1,
        FCgColTel2,
        FCgColHandy,
        FCgColEMail,
        FCgColWWW,
        FCgColId,
        ColCount
    };
    enum Role
    {
        IdRole = Qt::UserRole + 1,
        LinkRole, // the e-mail or home page text of a link column, empty when none
    };

    explicit TfyContactModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setContacts(std::vector<TContact> contacts);
    void clear();
    /// Adds the contact as the last row.
    void appendContact(const TContact &contact);
    /// Rewrites every row that carries the contact's id.
    void updateContact(const TContact &contact);
    void removeRowAt(int row);
    const TContact &contactAt(int row) const { return m_rows.at(std::size_t(row)); }
    /// The first row of the id, -1 when none.
    int rowOfId(int clientId) const;

    /// Postal code, a blank and city, trimmed.
    static QString cityText(const TContact &contact);
    /// What the grid shows in a column.
    static QString cellText(const TContact &contact, int column);
    /// The firm, else first and last name: how messages name a contact.
    static QString contactName(const TContact &contact);

private:
    std::vector<TContact> m_rows;
};

/// The address a click on a contact's e-mail or home page opens: a mailto URL with the address
/// encoded, or an http/https URL ("http://" is put in front of an address without a scheme).
/// Anything else gives an invalid URL and must not be opened.
QUrl ContactLinkUrl(const QString &text, bool email);
