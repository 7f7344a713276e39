/*
 * Runs the edit dialog for one attribute category and writes the result into the data module. The
 * constructor lays out title, comment, type and kingdom fields and fills the two combo boxes from
 * the data module. Each later combo choice goes straight into the working copy m_category and sets
 * m_modified. accept trims and checks the title, then hands a copy to the data module as an update
 * or as a new category, and closes only when that call did not raise. m_accepting is set only
 * around the base accept, so a CanClose run during that call returns true without asking.
 */
#include "species/frm_AttrDetail.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int TxtInputError = 54;
constexpr int TxtTitleMissing = 46;
constexpr int TxtDiscard = 47;
constexpr int TxtComment = 64;
constexpr int TxtValidFor = 884;
constexpr int TxtType = 891;
constexpr int TxtTitle = 892;

// Makes a form label whose text property is bound to program text number text, named for lookup
// and tied to buddy for its mnemonic.
QLabel *newLabel(const char *name, int text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(GetProgramText(text), parent);
    BindProgramText(label, "text", text);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace

TfrmAttrDetail::TfrmAttrDetail(TdmAttr &dm, const rAttrCategory &category, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmAttrDetail"))
    , m_dm(dm)
    , m_category(category)
{
    SetSizeable(false);
    setProperty("helpContext", kHelpContext);

    edAttrTitle = new QLineEdit(AttrCategoryTitle(category.Title), this);
    edAttrTitle->setObjectName(QStringLiteral("edAttrTitle"));
    edAttrTitle->setMaxLength(TdmAttr::MaxTitleLength);
    edAttrComment = new QLineEdit(category.Comment, this);
    edAttrComment->setObjectName(QStringLiteral("edAttrComment"));
    edAttrComment->setMaxLength(TdmAttr::MaxTitleLength);
    cmbAttrTyp = new QComboBox(this);
    cmbAttrTyp->setObjectName(QStringLiteral("cmbAttrTyp"));
    cmbKingdom = new QComboBox(this);
    cmbKingdom->setObjectName(QStringLiteral("cmbKingdom"));

    auto *form = new QFormLayout;
    form->addRow(newLabel("lbAttrTitle", TxtTitle, edAttrTitle, this), edAttrTitle);
    form->addRow(newLabel("lbAttrComment", TxtComment, edAttrComment, this), edAttrComment);
    form->addRow(newLabel("lbAttrTyp", TxtType, cmbAttrTyp, this), cmbAttrTyp);
    form->addRow(newLabel("lbKingdom", TxtValidFor, cmbKingdom, this), cmbKingdom);
    edAttrTitle->setMinimumWidth(300);

    QDialogButtonBox *buttons = AddDialogButtons(this, btnOK, btnAbort);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(buttons);

    // Filled before the handlers below are connected, and with signals blocked, so the initial
    // selection does not count as a change and Modified stays false.
    fillLists();
    connect(cmbAttrTyp, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 comes from a cleared or empty combo; it is ignored, so the category keeps its
        // value and is not marked modified.
        if (index < 0)
            return;
        m_category.TypeId = cmbAttrTyp->itemData(index).toInt();
        m_modified = true;
    });
    connect(cmbKingdom, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        m_category.KingdomId = cmbKingdom->itemData(index).toInt();
        m_modified = true;
    });
    edAttrTitle->setFocus();
}

TfrmAttrDetail::~TfrmAttrDetail() = default;

void TfrmAttrDetail::fillLists()
{
    // clear and setCurrentIndex would otherwise emit currentIndexChanged, and a refill would then
    // look like a choice made by the user.
    const QSignalBlocker typeBlocker(cmbAttrTyp);
    const QSignalBlocker kingdomBlocker(cmbKingdom);
    cmbAttrTyp->clear();
    for (const rAttrChoice &t : m_dm.GetAttrTypes())
        AddProgramTextItem(cmbAttrTyp, t.TitleId, t.Id);
    // findData gives -1 for a TypeId not in the list, and setCurrentIndex(-1) then shows no type
    // at all.
    cmbAttrTyp->setCurrentIndex(cmbAttrTyp->findData(m_category.TypeId));
    cmbKingdom->clear();
    for (const rAttrChoice &k : m_dm.GetKingdomLookup())
        AddProgramTextItem(cmbKingdom, k.TitleId, k.Id);
    // A negative KingdomId is looked up as 0, and an id not in the list falls back to the first
    // row. For example, KingdomId -1 looks up 0; if 0 is missing, findData gives -1 and max turns
    // it into row 0. With signals blocked, m_category.KingdomId is not set to the shown row.
    cmbKingdom->setCurrentIndex(std::max(0, cmbKingdom->findData(std::max(0, m_category.KingdomId))));
    // What values a stored category holds depends on its type and kingdom: both stay.
    const bool isNew = m_category.Id <= 0;
    cmbAttrTyp->setEnabled(isNew);
    cmbKingdom->setEnabled(isNew);
}

void TfrmAttrDetail::accept()
{
    // An empty or blank-only title shows a balloon on the field; nothing is written and the dialog
    // stays open.
    if (edAttrTitle->text().trimmed().isEmpty()) {
        TfyBalloon::show(edAttrTitle, GetProgramText(TxtInputError), GetProgramText(TxtTitleMissing));
        return;
    }
    // Works on a copy, so m_category takes the trimmed texts and a new id only once the data
    // module accepted them; after a raise, a second Ok starts from the same state.
    rAttrCategory changed = m_category;
    changed.Title = edAttrTitle->text().trimmed();
    changed.Comment = edAttrComment->text().trimmed();
    try {
        // Pending in trAttr: the category list's Ok stores it, its discard drops it.
        if (changed.Id > 0)
            m_dm.UpdateCategory(changed, false);
        else
            changed.Id = m_dm.NewCategory(changed, false);
    } catch (const TfyError &e) {
        // A taken title: the keeper corrects it here.
        ShowProgramMessage(e.text(), mtError, {mbOK}, mbOK, 0);
        edAttrTitle->setFocus();
        return;
    }
    m_category = changed;
    // Lets the close done by the base accept pass CanClose without the discard question.
    m_accepting = true;
    TfyForm::accept();
    m_accepting = false;
}

bool TfrmAttrDetail::CanClose()
{
    // m_modified is set only by the two combo handlers, so a changed title or comment alone closes
    // without asking.
    if (m_accepting || !m_modified)
        return true;
    return ShowProgramMessage(GetProgramText(TxtDiscard), mtConfirmation, {mbYes, mbNo}, mbNo, 0) == mrYes;
}
