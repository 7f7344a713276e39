/*
 * Shared base of the tank dialogs and the tank list's row dialog. TfyConfigTankForm builds the
 * name, type, dimension and comment fields, shows the volume as dimensions are typed, and on
 * accept runs checkInput and then the subclass's Save, closing only when both pass. Subclasses
 * fill the type list, load a new or existing tank through SetEditMode, which calls LoadNew or
 * LoadExisting with m_loading set so those fills do not count as changes, and answer the name
 * check. TfrmConfigTank works on a TfrmConfigTanks list: it reads the list's selected model row
 * and hands adds and changes back to the list.
 */
#include "frm_ConfigTank.h"

#include "core/fy_ProgramMessage.h"
#include "tanks/frm_ConfigTanks.h"
#include "tanks/fy_TankMath.h"
#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/fy_Balloon.h"
#include "ui/fy_DialogButtons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Name limit applied through setMaxLength; the comment limit is enforced in the constructor's
// textChanged handler.
constexpr int kMaxNameLength = 254;
constexpr int kMaxCommentLength = 255;

// Integer edit for one dimension; the validator limits input to 0..kMaxTankDimension and the field
// starts at "0".
QLineEdit *dimensionEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(new QIntValidator(0, kMaxTankDimension, edit));
    edit->setAlignment(Qt::AlignRight);
    edit->setText(QStringLiteral("0"));
    return edit;
}

// The caption is bound by text number to the matching tank grid column's caption, so the dialog
// and the list use the same wording.
QLabel *label(QWidget *parent, const QString &name, int column, QWidget *buddy)
{
    auto *l = new QLabel(parent);
    BindProgramText(l, "text", TfyTankGridModel::columnCaptionText(column));
    l->setObjectName(name);
    l->setBuddy(buddy);
    return l;
}
} // namespace

TfyConfigTankForm::TfyConfigTankForm(QWidget *parent, const QString &name)
    : TfyForm(parent, name)
{
    SetSizeable(false);
    setWindowTitle(QStringLiteral("Becken konfigurieren"));

    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setMaxLength(kMaxNameLength);
    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    edLength = dimensionEdit(this, QStringLiteral("edLength"));
    edWidth = dimensionEdit(this, QStringLiteral("edWidth"));
    edHeight = dimensionEdit(this, QStringLiteral("edHeight"));
    memComment = new QPlainTextEdit(this);
    memComment->setObjectName(QStringLiteral("memComment"));
    memComment->setTabChangesFocus(true);
    memComment->setFixedHeight(80);

    lbName = label(this, QStringLiteral("lbName"), TfyTankGridModel::NxColName, edName);
    lbType = label(this, QStringLiteral("lbType"), TfyTankGridModel::NxColType, cmbType);
    lbLength = label(this, QStringLiteral("lbLength"), TfyTankGridModel::NxColLength, edLength);
    lbWidth = label(this, QStringLiteral("lbWidth"), TfyTankGridModel::NxColWidth, edWidth);
    lbHeight = label(this, QStringLiteral("lbHeight"), TfyTankGridModel::NxColHeight, edHeight);
    lbCMT = label(this, QStringLiteral("lbCMT"), TfyTankGridModel::NxColComment, memComment);
    lbVolume = new QLabel(QStringLiteral("Volumen"), this);
    lbVolume->setObjectName(QStringLiteral("lbVolume"));
    lbVolumeValue = new QLabel(this);
    lbVolumeValue->setObjectName(QStringLiteral("lbVolumeValue"));

    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("bbxButtons"));
    // Buttons use program texts 12 and 13; btnOk is the default button, so Enter in a line edit
    // triggers accept.
    btnOk = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnAbort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    btnAbort->setObjectName(QStringLiteral("btnAbort"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfyConfigTankForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfyConfigTankForm::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(lbName, 0, 0);
    grid->addWidget(edName, 0, 1, 1, 5);
    grid->addWidget(lbType, 1, 0);
    grid->addWidget(cmbType, 1, 1, 1, 5);
    grid->addWidget(lbLength, 2, 0);
    grid->addWidget(edLength, 2, 1);
    grid->addWidget(lbWidth, 2, 2);
    grid->addWidget(edWidth, 2, 3);
    grid->addWidget(lbHeight, 2, 4);
    grid->addWidget(edHeight, 2, 5);
    grid->addWidget(lbVolume, 3, 0);
    grid->addWidget(lbVolumeValue, 3, 1, 1, 5);
    grid->addWidget(lbCMT, 4, 0, Qt::AlignTop);
    grid->addWidget(memComment, 4, 1, 1, 5);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Every field marks the form changed, while only the three dimensions refresh the volume.
    for (QLineEdit *edit : {edName, edLength, edWidth, edHeight})
        connect(edit, &QLineEdit::textChanged, this, &TfyConfigTankForm::markChanged);
    for (QLineEdit *edit : {edLength, edWidth, edHeight})
        connect(edit, &QLineEdit::textChanged, this, &TfyConfigTankForm::showVolume);
    // Run once for the initial "0" values, before any edit happens.
    showVolume();
    connect(cmbType, &QComboBox::currentIndexChanged, this, &TfyConfigTankForm::markChanged);
    connect(memComment, &QPlainTextEdit::textChanged, this, [this] {
        // The comment column holds 255 characters: longer text is cut while typing, never
        // refused by the database later.
        const QString text = memComment->toPlainText();
        if (text.size() > kMaxCommentLength) {
            // setPlainText raises textChanged again; that second pass is within the limit and
            // calls markChanged, so the early return loses no change.
            memComment->setPlainText(text.left(kMaxCommentLength));
            memComment->moveCursor(QTextCursor::End);
            return;
        }
        markChanged();
    });
}

// Each item carries its type id as data. clear and the adds raise currentIndexChanged, which
// m_loading keeps from marking the form changed.
void TfyConfigTankForm::fillTypes(const TdmTanks::TItemList &types)
{
    m_loading = true;
    cmbType->clear();
    for (const TdmTanks::TItem &item : types)
        AddProgramTextItem(cmbType, item.textNumber, item.id);
    m_loading = false;
}

bool TfyConfigTankForm::selectType(int typeId)
{
    const int index = cmbType->findData(typeId);
    if (index < 0)
        return false;
    cmbType->setCurrentIndex(index);
    return true;
}

// Sets no m_loading of its own; calls from LoadExisting run inside SetEditMode, which has it set.
void TfyConfigTankForm::loadFields(const TTankInput &values)
{
    edName->setText(values.name);
    memComment->setPlainText(values.comment);
    // A type id missing from the list leaves no type selected rather than keeping the previous
    // one.
    if (!selectType(values.typeId))
        cmbType->setCurrentIndex(-1);
    edLength->setText(QString::number(values.length));
    edWidth->setText(QString::number(values.width));
    edHeight->setText(QString::number(values.height));
}

// If a load throws, m_loading is still cleared before rethrowing, so later user edits count;
// m_changed is reset only after a successful load.
void TfyConfigTankForm::SetEditMode(bool edit)
{
    m_editMode = edit;
    m_loading = true;
    try {
        if (edit)
            LoadExisting();
        else
            LoadNew();
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
    m_changed = false;
}

void TfyConfigTankForm::showVolume()
{
    const auto length = ParseWholeNumber(edLength->text());
    const auto width = ParseWholeNumber(edWidth->text());
    const auto height = ParseWholeNumber(edHeight->text());
    std::optional<qint64> litres;
    // An empty or unparseable dimension, or a set TankDimensionsValid rejects, leaves the label
    // empty instead of showing a wrong volume.
    if (length && width && height && TankDimensionsValid(*length, *width, *height))
        litres = TankVolumeLitres(*length, *width, *height);
    lbVolumeValue->setText(litres ? FormatProgramText(422, QLocale().toString(*litres)) : QString());
}

// The volume text is built from program text 422, so it is rebuilt after the base class
// translates.
void TfyConfigTankForm::Translate(int oldLanguage, int newLanguage)
{
    TfyForm::Translate(oldLanguage, newLanguage);
    showVolume();
}

void TfyConfigTankForm::markChanged()
{
    if (!m_loading)
        m_changed = true;
}

// The range is checked again because a line edit can still hold intermediate text such as an empty
// field; on failure text 417 names the caption and the maximum at the field.
std::optional<int> TfyConfigTankForm::checkDimension(QLineEdit *field, const QLabel *caption)
{
    const auto value = ParseWholeNumber(field->text());
    if (value && *value >= 0 && *value <= kMaxTankDimension)
        return int(*value);
    TfyBalloon::show(field, GetProgramText(54), FormatProgramText(417, caption->text(), kMaxTankDimension));
    return std::nullopt;
}

std::optional<TTankInput> TfyConfigTankForm::checkInput()
{
    TTankInput input;
    input.name = edName->text();
    // A name of only spaces counts as empty, but the name is kept untrimmed.
    if (input.name.trimmed().isEmpty()) {
        TfyBalloon::show(edName, GetProgramText(54), GetProgramText(46));
        return std::nullopt;
    }
    // The taken-name check runs for new tanks only.
    if (!m_editMode && !IsNewName(input.name)) {
        TfyBalloon::show(edName, GetProgramText(54), FormatProgramText(231, input.name));
        return std::nullopt;
    }
    // Checked in the order length, width, height; the first failure shows its balloon and stops
    // the check.
    const auto length = checkDimension(edLength, lbLength);
    if (!length)
        return std::nullopt;
    const auto width = checkDimension(edWidth, lbWidth);
    if (!width)
        return std::nullopt;
    const auto height = checkDimension(edHeight, lbHeight);
    if (!height)
        return std::nullopt;
    input.length = *length;
    input.width = *width;
    input.height = *height;
    input.comment = memComment->toPlainText();
    // With no type selected, typeId is 0 and currentText gives an empty type name.
    input.typeId = cmbType->currentIndex() >= 0 ? cmbType->currentData().toInt() : 0;
    input.typeName = cmbType->currentText();
    return input;
}

// Closes only when the input check and the subclass's Save both succeed; m_accepted then lets
// CanClose pass without asking.
void TfyConfigTankForm::accept()
{
    const std::optional<TTankInput> input = checkInput();
    if (!input)
        return;
    if (!Save(*input))
        return;
    m_accepted = true;
    TfyForm::accept();
}

bool TfyConfigTankForm::CanClose()
{
    if (m_accepted || !m_changed)
        return true;
    return ShowProgramMessage(GetProgramText(47), mtConfirmation, {mbOK, mbAbort}, NotInList, 0) == mrOk;
}

void TfyConfigTankForm::RestorePlacement()
{
    // Centred over the window that opened the dialog.
    adjustSize();
    // Without a parent the main window is the reference; the dialog is not moved relative to
    // itself.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : FindMainWindow();
    if (owner && owner != this)
        move(owner->frameGeometry().center() - rect().center());
}

TfrmConfigTank::TfrmConfigTank(TfrmConfigTanks &list)
    : TfyConfigTankForm(&list, QStringLiteral("frmConfigTank"))
    , m_list(list)
{
    // Types come from the list's model, so the combo offers the same types as the grid.
    fillTypes(list.model().tankTypes());
}

void TfrmConfigTank::LoadNew()
{
    // A new tank prefers type id 1, then the first entry, and otherwise no type.
    if (!selectType(1))
        cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
}

void TfrmConfigTank::LoadExisting()
{
    const int row = m_list.SelectedRow();
    // With no selected row nothing is loaded and the fields keep what they held.
    if (row < 0)
        return;
    const TTankGridRow &tank = m_list.model().tankRow(row);
    loadFields({tank.title, tank.comment, tank.typeId, tank.typeName, tank.length, tank.width, tank.height});
}

bool TfrmConfigTank::IsNewName(const QString &name)
{
    return m_list.IsNewTankName(name);
}

bool TfrmConfigTank::Save(const TTankInput &input)
{
    TTankGridRow row;
    row.title = input.name;
    row.comment = input.comment;
    row.typeId = input.typeId;
    row.typeName = input.typeName;
    row.length = input.length;
    row.width = input.width;
    row.height = input.height;
    // New tanks go to the list's AddTank; an edit needs the selected row, whose tank id is copied
    // so ChangeTank can address it.
    if (!EditMode())
        return m_list.AddTank(row);
    const int selected = m_list.SelectedRow();
    // Without a selection Save fails, so the dialog stays open.
    if (selected < 0)
        return false;
    row.tankId = m_list.model().tankRow(selected).tankId;
    return m_list.ChangeTank(selected, row);
}
