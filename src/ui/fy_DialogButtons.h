#pragma once

#include <QDialogButtonBox>

class QAction;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QString;
class QVariant;
class QWidget;
class TfyForm;

/// The buttons under a form: Ok (the default, accepts), Abort (rejects) and, when help is given,
/// Help for the help context; named btnOk, btnAbort and btnHelp, captioned by the program texts.
QDialogButtonBox *AddDialogButtons(
    TfyForm *form, QPushButton *&ok, QPushButton *&abort, QPushButton **help = nullptr, int helpContext = 0);

/// A button of the box captioned by a program text, worded again when the language changes.
QPushButton *AddProgramTextButton(QDialogButtonBox *buttons, int number, QDialogButtonBox::ButtonRole role);

/// A label named name for buddy (may be null), captioned by a program text, worded again when the
/// language changes.
QLabel *NewProgramTextLabel(QWidget *parent, int number, const QString &name, QWidget *buddy);

/// A row of a form whose label is a program text, worded again when the language changes.
QLabel *AddProgramTextRow(QFormLayout *form, int number, QWidget *field);

/// An item of a choice list captioned by a program text, worded again when the language changes.
void AddProgramTextItem(QComboBox *combo, int number, const QVariant &data);

/// Titles a window by the command that opened it, and again whenever the command is worded anew.
void TitleByCommand(QWidget *window, QAction *command);
