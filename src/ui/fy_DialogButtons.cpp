/*
 * Builds the captioned controls of the program's forms. Buttons, labels, form rows and choice
 * items each take their caption from a numbered program text and are bound to that number, so a
 * change of language words them again. AddDialogButtons builds the standard button box on
 * AddProgramTextButton and wires the box's signals to the form's virtual accept and reject.
 * TitleByCommand keeps a window's title in step with an action's text.
 */
#include "fy_DialogButtons.h"

#include "texts/fy_ProgramTexts.h"
#include "texts/fy_Translator.h"
#include "ui/frm_Message.h"
#include "ui/fy_FormBase.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

QPushButton *AddProgramTextButton(QDialogButtonBox *buttons, int number, QDialogButtonBox::ButtonRole role)
{
    QPushButton *button = buttons->addButton(GetProgramText(number), role);
    BindProgramText(button, "text", number);
    return button;
}

QDialogButtonBox *
AddDialogButtons(TfyForm *form, QPushButton *&ok, QPushButton *&abort, QPushButton **help, int helpContext)
{
    auto *buttons = new QDialogButtonBox(form);
    ok = AddProgramTextButton(buttons, 12, QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    abort = AddProgramTextButton(buttons, 13, QDialogButtonBox::RejectRole);
    abort->setObjectName(QStringLiteral("btnAbort"));
    // Only a positive context is stored on the form; the default 0 leaves the form without one.
    if (helpContext > 0)
        form->setProperty("helpContext", helpContext); // F1 opens the same topic as the button
    if (help) {
        *help = AddProgramTextButton(buttons, 20, QDialogButtonBox::HelpRole);
        (*help)->setObjectName(QStringLiteral("btnHelp"));
        // The context is captured by value, so the button opens the topic given here. The form is
        // the connection's context, so the connection ends when the form is destroyed.
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, form, [helpContext] {
            ShowHelpTopic(helpContext);
        });
    }
    // The forms' own accept and reject run: both are virtual.
    QObject::connect(buttons, &QDialogButtonBox::accepted, form, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, form, &QDialog::reject);
    return buttons;
}

QLabel *NewProgramTextLabel(QWidget *parent, int number, const QString &name, QWidget *buddy)
{
    auto *label = new QLabel(parent);
    BindProgramText(label, "text", number);
    label->setObjectName(name);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QLabel *AddProgramTextRow(QFormLayout *form, int number, QWidget *field)
{
    auto *label = new QLabel(GetProgramText(number));
    BindProgramText(label, "text", number);
    label->setBuddy(field);
    form->addRow(label, field);
    return label;
}

void AddProgramTextItem(QComboBox *combo, int number, const QVariant &data)
{
    combo->addItem(GetProgramText(number), data);
    // The new item is the last one, so its model row is count() - 1; for example, the third item
    // added to an empty combo is bound as row 2.
    BindItemProgramText(combo->model(), combo->count() - 1, number);
}

void TitleByCommand(QWidget *window, QAction *command)
{
    window->setWindowTitle(command->text());
    // QAction::changed fires for a change to any of the action's properties, not only its text.
    // The title is simply set again each time. The window is the connection's context, so the
    // connection ends when the window goes.
    QObject::connect(command, &QAction::changed, window, [window, command] {
        window->setWindowTitle(command->text());
    });
}
