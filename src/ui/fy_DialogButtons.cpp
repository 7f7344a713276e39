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

QDialogButtonBox *
AddDialogButtons(TfyForm *form, QPushButton *&ok, QPushButton *&abort, QPushButton **help, int helpContext)
{
    auto *buttons = new QDialogButtonBox(form);
    ok = buttons->addButton(GetProgramText(12), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    BindProgramText(ok, "text", 12);
    ok->setDefault(true);
    abort = buttons->addButton(GetProgramText(13), QDialogButtonBox::RejectRole);
    abort->setObjectName(QStringLiteral("btnAbort"));
    BindProgramText(abort, "text", 13);
    if (helpContext > 0)
        form->setProperty("helpContext", helpContext); // F1 opens the same topic as the button
    if (help) {
        *help = buttons->addButton(GetProgramText(20), QDialogButtonBox::HelpRole);
        (*help)->setObjectName(QStringLiteral("btnHelp"));
        BindProgramText(*help, "text", 20);
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, form, [helpContext] {
            ShowHelpTopic(helpContext);
        });
    }
    // The forms' own accept and reject run: both are virtual.
    QObject::connect(buttons, &QDialogButtonBox::accepted, form, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, form, &QDialog::reject);
    return buttons;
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
    BindItemProgramText(combo->model(), combo->count() - 1, number);
}

void TitleByCommand(QWidget *window, QAction *command)
{
    window->setWindowTitle(command->text());
    QObject::connect(command, &QAction::changed, window, [window, command] {
        window->setWindowTitle(command->text());
    });
}
