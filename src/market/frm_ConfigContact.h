#pragma once

#include "db/fy_RowStamp.h"
#include "market/dm_Market.h"
#include "ui/fy_FormBase.h"

class QLineEdit;
class QPushButton;

/// The dialog of one contact: new (id -1) or changed (an id above 0). OK saves and commits;
/// Abort and closing save nothing.
class TfrmConfigContact : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1044;

    explicit TfrmConfigContact(TdmMarket &dm, QWidget *parent = nullptr);

    /// -1 for a new contact; an id above 0 loads its texts into the fields.
    void SetContact(int clientId);
    /// The contact as saved by OK (its new id for a new contact).
    const TContact &Contact() const { return m_contact; }
    bool IsNew() const { return m_isNew; }

    QLineEdit *edtFirma;
    QLineEdit *edtFirstName;
    QLineEdit *edtLastName;
    QLineEdit *edtAddress;
    QLineEdit *edtZip;
    QLineEdit *edtCity;
    QLineEdit *edtCountry;
    QLineEdit *edtPhone;
    QLineEdit *edtMobil;
    QLineEdit *edtEMail;
    QLineEdit *edtWww;
    QLineEdit *edtComment;
    QPushButton *btnOk;
    QPushButton *btnAbort;
    QPushButton *btnHelp;

public slots:
    void accept() override;

private:
    TdmMarket &m_dm;
    TContact m_contact; // what the fields started from; keeps the second telephone
    bool m_isNew = true;
    TfyRowStamp m_stamp; // the stored row the fields started from
};
