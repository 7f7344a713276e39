/*
 * Holds a grid's contacts as a flat vector, one row each, and maps columns and roles to their
 * texts. ContactLinkUrl turns an e-mail or home page cell into the URL a click may open. Rows
 * change only through setContacts, appendContact, updateContact and removeRowAt. Each of these
 * wraps its change in the matching model signals, so attached views stay in step.
 */
#include "fy_ContactModel.h"

#include "texts/fy_ProgramTexts.h"

#include <QFont>
#include <QRegularExpression>

TfyContactModel::TfyContactModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int TfyContactModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: no index has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TfyContactModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QString TfyContactModel::cityText(const TContact &contact)
{
    // "12345" and "Town" give "12345 Town"; with no postal code the leading blank is trimmed,
    // leaving "Town".
    return (contact.Zip + QLatin1Char(' ') + contact.City).trimmed();
}

QString TfyContactModel::contactName(const TContact &contact)
{
    // The test trims, but the firm is returned as stored.
    if (!contact.Firma.trimmed().isEmpty())
        return contact.Firma;
    return (contact.FirstName + QLatin1Char(' ') + contact.LastName).trimmed();
}

QString TfyContactModel::cellText(const TContact &c, int column)
{
    switch (column) {
    case FCgColFirstName:
        return c.FirstName;
    case FCgColLastName:
        return c.LastName;
    case FCgColFirma:
        return c.Firma;
    case FCgColStreet:
        return c.Address;
    case FCgColCity:
        return cityText(c);
    case FCgColContry:
        return c.Country;
    case FCgColTel1:
        return c.Phone;
    case FCgColTel2:
        return c.Phone2;
    case FCgColHandy:
        return c.Mobil;
    case FCgColEMail:
        return c.EMail;
    case FCgColWWW:
        return c.Www;
    case FCgColId:
        // For display, data gives the id as a number instead and uses cellText only for the other
        // columns.
        return QString::number(c.ClientId);
    default:
        return {};
    }
}

QVariant TfyContactModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TContact &c = m_rows[std::size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // Returned as a number, so a sort on this column orders by value rather than as text.
        if (column == FCgColId)
            return c.ClientId;
        return cellText(c, column);
    case IdRole:
        return c.ClientId;
    case Qt::FontRole:
        // Both link columns are underlined in every row, even when the cell is empty.
        if (column == FCgColEMail || column == FCgColWWW) {
            QFont font;
            font.setUnderline(true);
            return font;
        }
        return {};
    case LinkRole:
        if (column == FCgColEMail && !c.EMail.trimmed().isEmpty())
            return c.EMail.trimmed();
        if (column == FCgColWWW && !c.Www.trimmed().isEmpty())
            return c.Www.trimmed();
        return QString();
    default:
        return {};
    }
}

QVariant TfyContactModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // One program text number per column, in Column order; a 0 means no header, which is what the
    // id column gets.
    static const int texts[ColCount] = {563, 564, 562, 565, 567, 568, 569, 575, 570, 571, 572, 0};
    if (section < 0 || section >= ColCount || texts[section] == 0)
        return {};
    return GetProgramText(texts[section]);
}

void TfyContactModel::setContacts(std::vector<TContact> contacts)
{
    beginResetModel();
    m_rows = std::move(contacts);
    endResetModel();
}

void TfyContactModel::clear()
{
    setContacts({});
}

void TfyContactModel::appendContact(const TContact &contact)
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.push_back(contact);
    endInsertRows();
}

void TfyContactModel::updateContact(const TContact &contact)
{
    // There is no break, so every row with the id is rewritten and reported.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].ClientId != contact.ClientId)
            continue;
        m_rows[i] = contact;
        emit dataChanged(index(int(i), 0), index(int(i), ColCount - 1));
    }
}

void TfyContactModel::removeRowAt(int row)
{
    // A row outside the range is ignored.
    if (row < 0 || row >= int(m_rows.size()))
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

int TfyContactModel::rowOfId(int clientId) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].ClientId == clientId)
            return int(i);
    return -1;
}

QUrl ContactLinkUrl(const QString &text, bool email)
{
    const QString address = text.trimmed();
    if (address.isEmpty())
        return {};
    if (email) {
        // One plain address: no blanks, no second address, no header fields smuggled in.
        static const QRegularExpression plain(QStringLiteral(R"(^[^\s@?&,;:<>"/\\]+@[^\s@?&,;:<>"/\\]+$)"));
        if (!plain.match(address).hasMatch())
            return {};
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(address);
        return url.isValid() ? url : QUrl();
    }
    QString withScheme = address;
    if (!address.contains(QStringLiteral("://")))
        withScheme = QStringLiteral("http://") + address;
    const QUrl url(withScheme, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return {};
    return url;
}
