#pragma once

#include "species/dm_Attr.h"
#include "ui/fy_FormBase.h"

class QComboBox;
class QLineEdit;
class QPushButton;

/// One attribute category: title, comment, value type and the kingdom it is valid for. Type and
/// kingdom are chosen once, for a new category. Ok writes the category into the data module's
/// trAttr, where it waits for the category list's Ok, and keeps the dialog open when the title is
/// empty or taken.
class TfrmAttrDetail : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1027;

    TfrmAttrDetail(TdmAttr &dm, const rAttrCategory &category, QWidget *parent = nullptr);
    ~TfrmAttrDetail() override;

    /// The category as stored after Ok (its id too, for a new one).
    const rAttrCategory &Category() const { return m_category; }
    /// A type or kingdom was chosen since the dialog opened.
    bool Modified() const { return m_modified; }

    QLineEdit *edAttrTitle;
    QLineEdit *edAttrComment;
    QComboBox *cmbAttrTyp;
    QComboBox *cmbKingdom;
    QPushButton *btnOK;
    QPushButton *btnAbort;

public slots:
    void accept() override;

protected:
    bool CanClose() override;

private:
    void fillLists();

    TdmAttr &m_dm;
    rAttrCategory m_category;
    bool m_modified = false;
    bool m_accepting = false;
};
