#pragma once

#include "species/dm_Attr.h"

#include <QStyledItemDelegate>
#include <QValidator>

/// The typed field of an attribute value: an integer takes digits with an optional sign and
/// refuses letters; a decimal takes a comma or a point, and a text with an "E" in it (an exponent
/// the database does not read) is replaced by "0" as it is typed.
class TfyAttrNumberValidator : public QValidator
{
    Q_OBJECT

public:
    TfyAttrNumberValidator(bool decimal, QObject *parent);
    State validate(QString &input, int &pos) const override;

private:
    bool m_decimal;
};

/// The editor of one value by its type: FIntegerEdit, FFloatEdit (line edits with the validator
/// above), FBooleanEdit (program texts 48 = "1" and 49 = "0") or a plain line for text.
QWidget *CreateAttrValueEditor(int typeId, QWidget *parent);

/// Edits the cells of an attribute grid with the editor of the row's type (AttrTypeRole). The
/// model receives the value as stored: digits as typed, yes/no as "1" or "0"; an unchosen yes/no
/// list writes nothing.
class TfyAttrValueDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent,
                          const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
