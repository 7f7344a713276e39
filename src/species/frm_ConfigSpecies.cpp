/*
 * Provides a line edit with a fixed prefix label in front of it, and the species dialog that uses
 * it for the Latin name. The caller sets Mode, and in edit mode LatinPrefix, before SetEntry.
 * SetEntry fills the fields and picks caption and prefix by the record's level. Every edit then
 * rebuilds m_entry through entryChanged. accept checks the Latin name and the lengths, asks
 * MayWriteRow about Stamp in edit mode, and then calls OnSave when one is set. A Latin-uniqueness
 * constraint error from OnSave keeps the dialog open; any other error is passed on.
 */
#include "frm_ConfigSpecies.h"

#include "core/fy_ProgramMessage.h"
#include "db/fy_DbError.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"
#include "ui/fy_RowConflict.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int TxtInputError = 54;
constexpr int TxtLatinMissing = 191;
constexpr int TxtLatinTooLong = 430;
constexpr int TxtNameTooLong = 431;
constexpr int TxtCommentTooLong = 432;
constexpr int TxtLabelLatin = 152;
constexpr int TxtLabelName = 433;
constexpr int TxtLabelComment = 64;
// The typed part "?" on its own counts as a missing Latin name, just like an empty one.
const QLatin1String kPlaceholder("?");
} // namespace

TfyPrefixEdit::TfyPrefixEdit(QWidget *parent)
    : QWidget(parent)
    , m_prefixLabel(new QLabel(this))
    , m_edit(new QLineEdit(this))
{
    m_prefixLabel->setObjectName(QStringLiteral("lblPrefix"));
    // The prefix label stays hidden until SetPrefix is given a non-empty text.
    m_prefixLabel->setVisible(false);
    m_prefixLabel->setTextFormat(Qt::PlainText);
    m_edit->setObjectName(QStringLiteral("edText"));
    // With the focus proxy, focusing the composite through a label buddy or setFocus lands in the
    // line edit.
    setFocusProxy(m_edit);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_prefixLabel);
    layout->addWidget(m_edit, 1);
    connect(m_edit, &QLineEdit::textChanged, this, &TfyPrefixEdit::Changed);
}

void TfyPrefixEdit::SetPrefix(const QString &prefix)
{
    m_prefix = prefix;
    m_prefixLabel->setText(prefix);
    m_prefixLabel->setVisible(!prefix.isEmpty());
    // Emitted even when only the prefix changed, so listeners rebuild a Latin name that includes
    // it.
    emit Changed();
}

QString TfyPrefixEdit::text() const
{
    return m_edit->text();
}

void TfyPrefixEdit::setText(const QString &text)
{
    m_edit->setText(text);
    m_edit->setCursorPosition(0); // a long name is shown from its start
}

TfrmConfigSpecies::TfrmConfigSpecies(QWidget *parent)
    : TfyForm(parent, QStringLiteral("frmConfigSpecies"))
{
    SetSizeable(false);
    setProperty("helpContext", kHelpContext);
    InitSpeciesData(m_entry);

    gbSpecies = new QGroupBox(this);
    gbSpecies->setObjectName(QStringLiteral("gbSpecies"));
    edLatin = new TfyPrefixEdit(gbSpecies);
    edLatin->setObjectName(QStringLiteral("edLatin"));
    edLatin->setMinimumWidth(320);
    edName = new QLineEdit(gbSpecies);
    edName->setObjectName(QStringLiteral("edName"));
    memComment = new QPlainTextEdit(gbSpecies);
    memComment->setObjectName(QStringLiteral("memComment"));
    memComment->setTabChangesFocus(true);
    memComment->setFixedHeight(100);
    lblLatin = new QLabel(GetProgramText(TxtLabelLatin), gbSpecies);
    BindProgramText(lblLatin, "text", TxtLabelLatin);
    lblLatin->setObjectName(QStringLiteral("lblLatin"));
    lblLatin->setBuddy(edLatin);
    lblName = new QLabel(GetProgramText(TxtLabelName), gbSpecies);
    BindProgramText(lblName, "text", TxtLabelName);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setBuddy(edName);
    lblComment = new QLabel(GetProgramText(TxtLabelComment), gbSpecies);
    BindProgramText(lblComment, "text", TxtLabelComment);
    lblComment->setObjectName(QStringLiteral("lblComment"));
    lblComment->setBuddy(memComment);
    auto *form = new QFormLayout(gbSpecies);
    form->addRow(lblLatin, edLatin);
    form->addRow(lblName, edName);
    form->addRow(lblComment, memComment);

    auto *buttons = new QDialogButtonBox(this);
    btnOK = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmConfigSpecies::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmConfigSpecies::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbSpecies);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each of the three fields rebuilds m_entry on every change, so Entry always matches what is
    // shown.
    connect(edLatin, &TfyPrefixEdit::Changed, this, &TfrmConfigSpecies::entryChanged);
    connect(edName, &QLineEdit::textChanged, this, &TfrmConfigSpecies::entryChanged);
    connect(memComment, &QPlainTextEdit::textChanged, this, &TfrmConfigSpecies::entryChanged);
}

void TfrmConfigSpecies::SetEntry(const rSpeciesData &rec)
{
    // Only Latin, Title and Comment are later overwritten from the fields; the record's other
    // members stay as given here.
    m_entry = rec;
    const int level = GetSpeciesDataLevel(rec);
    int caption = 0;
    QString prefix;
    if (Mode == kModeNew) {
        // In new mode the record is the parent, and its Latin plus a blank becomes the prefix, for
        // example "Abies" becomes "Abies ". A genus or species parent gets that prefix; a family
        // parent or an invalid record does not, so a genus or family is typed whole.
        LatinPrefix = rec.Latin + QLatin1Char(' ');
        m_entry.Title.clear();
        m_entry.Comment.clear();
        edName->clear();
        memComment->clear();
        edLatin->setText(QString());
        switch (level) {
        case sdlFamily:
            caption = 39;
            break;
        case sdlGenus:
            caption = 40;
            prefix = LatinPrefix;
            break;
        case sdlSpecies:
            caption = 38;
            prefix = LatinPrefix;
            break;
        case sdlInvalid:
            caption = 45;
            break;
        default:
            break; // the children of a sub-species are not offered
        }
    } else {
        edName->setText(rec.Title);
        memComment->setPlainText(rec.Comment);
        switch (level) {
        case sdlFamily:
            caption = 5;
            edLatin->setText(rec.Latin);
            break;
        case sdlGenus:
            caption = 6;
            edLatin->setText(rec.Latin);
            break;
        case sdlSpecies:
        case sdlSubSpecies: {
            caption = 7;
            QString latin = rec.Latin;
            // The first occurrence of LatinPrefix is cut from the stored name, so "Abies alba"
            // with the prefix "Abies " shows "alba". When the prefix is empty or not found, the
            // whole Latin name is shown behind it.
            const qsizetype at =
                LatinPrefix.isEmpty() ? -1 : latin.indexOf(LatinPrefix, 0, Qt::CaseSensitive);
            if (at >= 0)
                latin.remove(at, LatinPrefix.size());
            edLatin->setText(latin);
            prefix = LatinPrefix;
            break;
        }
        default:
            edLatin->setText(rec.Latin);
            break;
        }
    }
    // Caption 0, as for a sub-species parent in new mode, leaves both titles as they were.
    if (caption > 0) {
        BindProgramText(gbSpecies, "title", caption);
        BindProgramText(this, "windowTitle", caption);
    }
    // After the text, so that Entry's Latin is rebuilt from prefix and text at once.
    edLatin->SetPrefix(prefix);
}

void TfrmConfigSpecies::entryChanged()
{
    // Latin is the prefix plus the trimmed typed text; Title and Comment keep their untrimmed
    // text.
    m_entry.Latin = edLatin->Prefix() + edLatin->text().trimmed();
    m_entry.Title = edName->text();
    m_entry.Comment = memComment->toPlainText();
}

void TfrmConfigSpecies::accept()
{
    // Only the typed part is checked, so a bare prefix still counts as a missing name.
    const QString typed = edLatin->text().trimmed();
    if (typed.isEmpty() || typed == kPlaceholder) {
        TfyBalloon::show(edLatin->Edit(), GetProgramText(TxtInputError), GetProgramText(TxtLatinMissing));
        return;
    }
    // Rebuilt first so the checks see the current fields. The prefix counts toward the limit:
    // "Abies " (6) plus "alba" (4) is checked as 10.
    entryChanged();
    if (m_entry.Latin.size() > TdmSpecies::MaxLatinLength) {
        TfyBalloon::show(edLatin->Edit(),
                         GetProgramText(TxtInputError),
                         FormatProgramText(TxtLatinTooLong, TdmSpecies::MaxLatinLength));
        return;
    }
    // The title is trimmed for this check, but m_entry keeps it untrimmed.
    if (m_entry.Title.trimmed().size() > TdmSpecies::MaxTitleLength) {
        TfyBalloon::show(edName,
                         GetProgramText(TxtInputError),
                         FormatProgramText(TxtNameTooLong, TdmSpecies::MaxTitleLength));
        return;
    }
    if (m_entry.Comment.size() > TdmSpecies::MaxCommentLength) {
        TfyBalloon::show(memComment,
                         GetProgramText(TxtInputError),
                         FormatProgramText(TxtCommentTooLong, TdmSpecies::MaxCommentLength));
        return;
    }
    // A false answer leaves the dialog open with the typed entry, and OnSave is not called.
    if (Mode == kModeEdit && !MayWriteRow(*this, Stamp, m_entry.Latin))
        return;
    // Without OnSave, Ok only closes the dialog, and the caller reads Entry.
    if (OnSave) {
        try {
            OnSave(m_entry);
        } catch (const TfyDbError &e) {
            // A Latin name that exists already: told, and the typed entry stays for correction.
            if (!IsConstraintError(e, QStringLiteral("XAKFAMILYLATIN"))
                && !IsConstraintError(e, QStringLiteral("XAKGENUSLATIN"))
                && !IsConstraintError(e, QStringLiteral("XAKSPECIESLATIN")))
                throw;
            ShowProgramMessage(e.text(), mtError, {mbOK}, NotInList, 0);
            // edLatin's focus proxy moves the focus into its line edit for correction.
            edLatin->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    TfyForm::accept();
}
