#pragma once

class QDialogButtonBox;
class QPushButton;
class TfyForm;

/// The buttons under a form: Ok (the default, accepts), Abort (rejects) and, when help is given,
/// Help for the help context; named btnOk, btnAbort and btnHelp, captioned by the program texts.
QDialogButtonBox *AddDialogButtons(
    TfyForm *form, QPushButton *&ok, QPushButton *&abort, QPushButton **help = nullptr, int helpContext = 0);
