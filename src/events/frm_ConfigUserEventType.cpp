/*
 * Edits one keeper-defined event type in a fixed-size dialog: a title, a comment and a symbol
 * picked from the event tree's images. The constructor fills the fields from the record and has
 * m_stamp watch the stored type row. accept checks the entries, asks about a row changed
 * elsewhere, then creates or updates the type through TdmEvent and keeps the written record.
 * CanClose asks before dropping edits that set m_modified.
 */
#include "frm_ConfigUserEventType.h"

#include "core/fy_ProgramMessage.h"
#include "events/fy_EventTreeView.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// This is the longest title the field takes and the longest trimmed comment accepted.
constexpr int kMaxText = 255;
constexpr int kSymbolSize = 24;
} // namespace

TfrmConfigUserEventType::TfrmConfigUserEventType(TdmEvent &dm, const TEventTypeRec &rec, QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmConfigUserEventType"))
    , m_dm(dm)
    , m_rec(rec)
{
    SetSizeable(false);
    BindProgramText(this, "windowTitle", 506);
    // The stamp follows the stored row of this type, and accept hands it to AskBeforeWritingOver
    // before writing over it.
    m_stamp.Watch(m_dm.trEventType.connection(), "event_type", "type_id", m_rec.TypeId);
    setProperty("helpContext", kHelpContext);

    edName = new QLineEdit(m_rec.Title, this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(kMaxText);
    edName->setMinimumWidth(280);
    memCMT = new QPlainTextEdit(m_rec.Comment, this);
    memCMT->setObjectName(QStringLiteral("memCMT"));
    memCMT->setTabChangesFocus(true);
    memCMT->setFixedHeight(80);
    cmbIcon = new QComboBox(this);
    cmbIcon->setObjectName(QStringLiteral("cmbIcon"));
    // The symbols as the diary draws them; their index means nothing to a keeper.
    const QList<QIcon> images = TfyEventTreeView::EventImages();
    cmbIcon->setIconSize(QSize(kSymbolSize, kSymbolSize));
    cmbIcon->setMaxVisibleItems(12);
    for (int i = 0; i < images.size(); ++i)
        cmbIcon->addItem(images.at(i), QString(), i);
    // Each item's data is its image index, and an index outside the list is clamped; for example,
    // 40 with 30 images selects 29, and -1 selects 0.
    cmbIcon->setCurrentIndex(std::clamp(m_rec.ImageIndex, 0, int(images.size()) - 1));
    lbName = new QLabel(GetProgramText(507), this);
    BindProgramText(lbName, "text", 507);
    lbName->setObjectName(QStringLiteral("lbName"));
    lbName->setBuddy(edName);
    lbCMT = new QLabel(GetProgramText(508), this);
    BindProgramText(lbCMT, "text", 508);
    lbCMT->setObjectName(QStringLiteral("lbCMT"));
    lbCMT->setBuddy(memCMT);
    lbIcon = new QLabel(GetProgramText(509), this);
    BindProgramText(lbIcon, "text", 509);
    lbIcon->setObjectName(QStringLiteral("lbIcon"));
    lbIcon->setBuddy(cmbIcon);

    QDialogButtonBox *buttons = AddDialogButtons(this, btnOk, btnAbort);

    auto *form = new QFormLayout;
    form->addRow(lbName, edName);
    form->addRow(lbCMT, memCMT);
    form->addRow(lbIcon, cmbIcon);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The title and the picture count as changes; the comment alone does not.
    connect(edName, &QLineEdit::textEdited, this, [this] {
        m_modified = true;
    });
    connect(cmbIcon, &QComboBox::activated, this, [this] {
        m_modified = true;
    });
}

void TfrmConfigUserEventType::accept()
{
    const QString title = edName->text().trimmed();
    if (title.isEmpty()) {
        TfyBalloon::show(edName, GetProgramText(54), GetProgramText(46));
        return;
    }
    const QString comment = memCMT->toPlainText().trimmed();
    // The length is measured after trimming: 300 characters are refused and 255 pass.
    if (comment.size() > kMaxText) {
        TfyBalloon::show(memCMT, GetProgramText(54), FormatProgramText(432, kMaxText));
        return;
    }
    TEventTypeRec rec = m_rec;
    rec.Title = title;
    rec.Comment = comment;
    rec.ImageIndex = cmbIcon->currentData().toInt();
    // A new type has no stored row to conflict with, so it is written without asking.
    switch (rec.TypeId == 0 ? TfyRowConflict::Write : AskBeforeWritingOver(m_stamp, m_rec.Title)) {
    case TfyRowConflict::Write:
        break;
    case TfyRowConflict::TakeTheirs:
        m_modified = false; // the keeper chose to drop them: no second question
        reject();
        return;
    case TfyRowConflict::Stay:
        return;
    }
    // A title another type has is answered with its text; the window stays open.
    if (rec.TypeId == 0) {
        // A TypeId of 0 from NewUserEventType, or false from UpdateUserEventType, means nothing
        // was written.
        rec.TypeId = m_dm.NewUserEventType(rec);
        if (rec.TypeId == 0)
            return;
    } else if (!m_dm.UpdateUserEventType(rec)) {
        return;
    }
    // m_rec takes the written record, with its new id, and m_accepted lets CanClose pass without a
    // question.
    m_rec = rec;
    m_accepted = true;
    TfyForm::accept();
}

bool TfrmConfigUserEventType::CanClose()
{
    // Closing without Ok asks only when the title or the picture was touched, and No keeps the
    // dialog open.
    if (m_accepted || !m_modified)
        return true;
    return ShowProgramMessage(GetProgramText(47), mtConfirmation, {mbYes, mbNo}, NotInList, 0) == mrYes;
}
