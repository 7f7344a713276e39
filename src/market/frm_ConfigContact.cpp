/*
 * Edits one contact in a modal form. SetContact loads a stored row into the twelve line edits, or
 * starts them empty for a new contact, and records the row's stamp. accept then checks the fields,
 * compares the stamp with the stored row, and inserts or updates through the data module.
 * SetContact has to run before the dialog is shown, because accept relies on the m_isNew,
 * m_contact and m_stamp it fills.
 */
#include "frm_ConfigContact.h"

#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_RowConflict.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kMaxText = 255; // the width of every text column of a contact

// Gives the firm when it has text, else first and last name joined by a blank and trimmed. A
// contact with only the last name "Smith" gives "Smith", not " Smith".
QString contactName(const TContact &c)
{
    const QString person = QStringList{c.FirstName, c.LastName}.join(QLatin1Char(' ')).trimmed();
    return c.Firma.trimmed().isEmpty() ? person : c.Firma.trimmed();
}
} // namespace

TfrmConfigContact::TfrmConfigContact(TdmMarket &dm, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmConfigContact"))
    , m_dm(dm)
{
    SetSizeable(false);
    BindProgramText(this, "windowTitle", 574);
    auto *form = new QFormLayout;
    // Each call builds one labelled line edit capped at the column width and adds it as the next
    // form row. The order of the calls below is therefore the row order and, since widgets are
    // created in it, the default tab order.
    auto field = [this, form](const char *name, int label) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(kMaxText);
        edit->setMinimumWidth(260);
        AddProgramTextRow(form, label, edit);
        return edit;
    };
    edtFirma = field("edtFirma", 562);
    edtFirstName = field("edtFirstName", 563);
    edtLastName = field("edtLastName", 564);
    edtAddress = field("edtAddress", 565);
    edtZip = field("edtZip", 566);
    edtCity = field("edtCity", 567);
    edtCountry = field("edtCountry", 568);
    edtPhone = field("edtPhone", 569);
    edtMobil = field("edtMobil", 570);
    edtEMail = field("edtEMail", 571);
    edtWww = field("edtWww", 572);
    edtComment = field("edtComment", 573);

    QDialogButtonBox *buttons = AddDialogButtons(this, btnOk, btnAbort, &btnHelp, kHelpContext);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmConfigContact::SetContact(int clientId)
{
    // Any id of 0 or below counts as a new contact.
    m_isNew = clientId <= 0;
    m_contact = TContact();
    // When the stored row cannot be read, the fields start empty but keep the id, so OK goes
    // through UpdateContact for that id rather than adding a contact.
    if (!m_isNew && !m_dm.GetContact(clientId, m_contact)) {
        m_contact = TContact();
        m_contact.ClientId = clientId;
    }
    m_stamp.Clear();
    // Only a stored contact has a row to compare with; for a new one the stamp stays cleared.
    if (!m_isNew)
        m_stamp.Watch(m_dm.trClient.connection(), "client", "client_id", clientId);
    edtFirma->setText(m_contact.Firma);
    edtFirstName->setText(m_contact.FirstName);
    edtLastName->setText(m_contact.LastName);
    edtAddress->setText(m_contact.Address);
    edtZip->setText(m_contact.Zip);
    edtCity->setText(m_contact.City);
    edtCountry->setText(m_contact.Country);
    edtPhone->setText(m_contact.Phone);
    edtMobil->setText(m_contact.Mobil);
    edtEMail->setText(m_contact.EMail);
    edtWww->setText(m_contact.Www);
    edtComment->setText(m_contact.Comment);
}

void TfrmConfigContact::accept()
{
    // At least one of firm, first name or last name must hold more than blanks; otherwise a
    // balloon points at the firm field and the dialog stays open.
    if (edtFirma->text().trimmed().isEmpty() && edtLastName->text().trimmed().isEmpty()
        && edtFirstName->text().trimmed().isEmpty()) {
        TfyBalloon::show(edtFirma, GetProgramText(54), GetProgramText(162));
        return;
    }
    // When MayWriteRow returns false, nothing is written and the dialog stays open.
    if (!m_isNew && !MayWriteRow(*this, m_stamp, contactName(m_contact)))
        return;
    TContact c = m_contact; // the second telephone has no field and stays as stored
    c.Firma = edtFirma->text();
    c.FirstName = edtFirstName->text();
    c.LastName = edtLastName->text();
    c.Address = edtAddress->text();
    c.Zip = edtZip->text();
    c.City = edtCity->text();
    c.Country = edtCountry->text();
    c.Phone = edtPhone->text();
    c.Mobil = edtMobil->text();
    c.EMail = edtEMail->text();
    c.Www = edtWww->text();
    c.Comment = edtComment->text();
    // A new contact takes the id NewContact returns, so Contact() afterwards names the stored row.
    if (m_isNew)
        c.ClientId = m_dm.NewContact(c);
    else
        m_dm.UpdateContact(c);
    m_contact = c;
    TfyForm::accept();
}
