/*
 * Builds the editor for an attribute value according to its type and connects it to a grid model.
 * CreateAttrValueEditor returns one of three editors: a yes/no combo box, a number line edit
 * guarded by TfyAttrNumberValidator, or a text line with a length limit. TfyAttrValueDelegate
 * picks the editor from the cell's AttrTypeRole and fills it from the edit role. It writes back
 * only text the editor's validator accepts, or an empty text. Yes and no travel as the strings "1"
 * and "0" in both directions.
 */
#include "species/fy_AttrValueEdit.h"

#include "species/dm_Attr.h"
#include "texts/fy_ProgramTexts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

constexpr int TxtYes = 48;
constexpr int TxtNo = 49;
constexpr int kMaxTextLength = 1000;

} // namespace

TfyAttrNumberValidator::TfyAttrNumberValidator(bool decimal, QObject *parent)
    : QValidator(parent)
    , m_decimal(decimal)
{
}

// The "E" test runs on an upper-cased copy, so "1e5" and "1E5" both turn the whole input into "0"
// with the cursor after it. Text that breaks the pattern, such as ten integer digits, is Invalid,
// so that keystroke is refused. Text that fits but has no digit yet, such as "", "-" or "+,", is
// Intermediate, so typing can go on. "-12,5" in a decimal field is Acceptable.
QValidator::State TfyAttrNumberValidator::validate(QString &input, int &pos) const
{
    if (m_decimal && input.toUpper().contains(QLatin1Char('E'))) {
        input = QStringLiteral("0");
        pos = 1;
        return Acceptable;
    }
    // The same forms the database reads: 9 digits for an integer, 15 before and after the separator.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]{0,9}$"));
    // The patterns are static, so each is compiled once and shared by every validator instance.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]{0,15}([.,][0-9]{0,15})?$"));
    if (!(m_decimal ? decimal : integer).match(input).hasMatch())
        return Invalid;
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    return input.contains(digit) ? Acceptable : Intermediate;
}

QWidget *CreateAttrValueEditor(int typeId, QWidget *parent)
{
    if (typeId == TfyAttrType::YesNo) {
        auto *box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("FBooleanEdit"));
        box->setFrame(false);
        // Each item's data holds the stored value (1 for the yes text, 0 for the no text), and
        // setEditorData and setModelData look items up by that data.
        box->addItem(GetProgramText(TxtYes), 1);
        box->addItem(GetProgramText(TxtNo), 0);
        return box;
    }
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (typeId == TfyAttrType::Integer || typeId == TfyAttrType::Decimal) {
        const bool decimal = typeId == TfyAttrType::Decimal;
        edit->setObjectName(QLatin1String(decimal ? "FFloatEdit" : "FIntegerEdit"));
        // The validator is parented to the line edit, so it is deleted with the editor.
        edit->setValidator(new TfyAttrNumberValidator(decimal, edit));
    } else {
        edit->setMaxLength(kMaxTextLength);
    }
    return edit;
}

QWidget *TfyAttrValueDelegate::createEditor(QWidget *parent,
                                            const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    return CreateAttrValueEditor(index.data(AttrTypeRole).toInt(), parent);
}

void TfyAttrValueDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int type = index.data(AttrTypeRole).toInt();
    QString value = index.data(Qt::EditRole).toString().trimmed();
    // An empty number starts from 0, so that the field holds a number from the first key.
    if (value.isEmpty() && (type == TfyAttrType::Integer || type == TfyAttrType::Decimal))
        value = QStringLiteral("0");
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // A stored "1" or "0" selects the matching item. Any other text looks for -1, which
        // findData does not find, so the index is -1 and the box shows no choice.
        box->setCurrentIndex(box->findData(value == QLatin1String("1")   ? 1
                                           : value == QLatin1String("0") ? 0
                                                                         : -1));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(value);
}

void TfyAttrValueDelegate::setModelData(QWidget *editor,
                                        QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // With no item chosen, nothing is written and the cell keeps its value.
        if (box->currentIndex() >= 0)
            model->setData(index, QString::number(box->currentData().toInt()), Qt::EditRole);
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        QString text = edit->text();
        // A number left half typed ("-" or ",") is no number: the field is not taken.
        if (const QValidator *v = edit->validator()) {
            int pos = 0;
            // The validator runs again on the final text, on a copy. A half-typed "-" is
            // Intermediate and is dropped, but an empty or blank text passes and is written, which
            // clears the value.
            if (v->validate(text, pos) != QValidator::Acceptable && !text.trimmed().isEmpty())
                return;
        }
        model->setData(index, text, Qt::EditRole);
    }
}
