// The commands of tasks, contacts and expenses.

#include "app/frm_Main.h"
#include "dm_Actions.h"
#include "market/fra_Contact.h"
#include "market/fra_Expenses.h"
#include "pages/fy_FinnDHTMLEdit.h"
#include "tasks/fra_Task.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>

void TdmActions::bindTaskCommands()
{
    // The task list's commands, while the tasks of a chosen tank are shown.
    const auto taskRule = [this](bool (*allowed)(const TfraTask &)) {
        // taskRule turns a predicate on the task frame into an update rule. The frame pointer is
        // read again on every update rather than captured once, so a frame that appears or
        // disappears later is still seen. A null frame disables the action before the predicate is
        // ever called.
        return [this, allowed](QAction *a) {
            const TfraTask *tasks = m_main.fraTask;
            // The checks short-circuit left to right, so allowed() runs only with a frame, the
            // task view current and a tank id above zero. A tank id of zero or less disables all
            // three task commands.
            a->setEnabled(tasks && m_main.CurrentView() == apTask && currentTank() > 0 && allowed(*tasks));
        };
    };
    // The three task commands share taskRule and differ only in the predicate handed to it;
    // CanEditTask is asked with false.
    SetUpdateRule(QStringLiteral("aNewTask"), taskRule([](const TfraTask &t) {
                      return t.CanNewTask();
                  }));
    SetUpdateRule(QStringLiteral("aEditTask"), taskRule([](const TfraTask &t) {
                      return t.CanEditTask(false);
                  }));
    SetUpdateRule(QStringLiteral("aDeleteTask"), taskRule([](const TfraTask &t) {
                      return t.CanDeleteTask();
                  }));
    // Each handler checks the frame again because it reads the pointer at trigger time.
    // OpenTaskDialog gets true from aNewTask and false from aEditTask.
    connect(Action(QStringLiteral("aNewTask")), &QAction::triggered, this, [this] {
        if (m_main.fraTask)
            m_main.fraTask->OpenTaskDialog(true); // titled like the command, in the language shown
    });
    connect(Action(QStringLiteral("aEditTask")), &QAction::triggered, this, [this] {
        if (m_main.fraTask)
            m_main.fraTask->OpenTaskDialog(false);
    });
    connect(Action(QStringLiteral("aDeleteTask")), &QAction::triggered, this, [this] {
        if (m_main.fraTask)
            m_main.fraTask->DeleteSelectedTasks();
    });

    // Printing: the task and contact lists and the info pages of the stock, diary and lexicon.
    SetUpdateRule(QStringLiteral("aPrint"), [this](QAction *a) {
        const int view = m_main.CurrentView();
        // Print is enabled when an info page shows a record, or when the task or contact view is
        // current and its list has at least one row. An empty list alone leaves it disabled.
        a->setEnabled(m_main.InfoPageShowsRecord()
                      || (view == apTask && m_main.fraTask && m_main.fraTask->RowCount() > 0)
                      || (view == apContact && m_main.fraContact && m_main.fraContact->RowCount() > 0));
    });
    connect(Action(QStringLiteral("aPrint")), &QAction::triggered, this, [this] {
        // An info page returned by CurrentInfoPage takes precedence over the task and contact
        // lists, whatever the current view.
        if (TFinnDHTMLEdit *page = m_main.CurrentInfoPage()) {
            page->PrintDocument();
        } else if (m_main.CurrentView() == apTask && m_main.fraTask) {
            m_main.fraTask->PrintTasks();
        } else if (m_main.CurrentView() == apContact && m_main.fraContact) {
            // Only the contact branch asks for a printer here: the dialog fills the QPrinter, and
            // nothing is printed unless the dialog is accepted.
            QPrinter printer;
            QPrintDialog dialog(&printer, &m_main);
            if (dialog.exec() == QDialog::Accepted)
                m_main.fraContact->PrintContacts(printer);
        }
    });
}

void TdmActions::bindMarketCommands()
{
    TfrmMain &main = m_main;
    // contactRule works like taskRule in the task commands but has no tank check. A null contact
    // frame disables the action before the predicate runs.
    const auto contactRule = [&main](bool (*allowed)(const TfraContact &)) {
        return [&main, allowed](QAction *a) {
            a->setEnabled(main.fraContact && main.CurrentView() == apContact && allowed(*main.fraContact));
        };
    };
    // The new-contact rule is written out rather than built with contactRule because it also
    // requires DataReady, which the edit and delete rules don't ask.
    SetUpdateRule(QStringLiteral("aNewContact"), [&main](QAction *a) {
        a->setEnabled(main.fraContact && main.CurrentView() == apContact && main.fraContact->CanNew()
                      && main.DataReady());
    });
    SetUpdateRule(QStringLiteral("aUpdateContact"), contactRule([](const TfraContact &c) {
                      return c.CanEdit(false);
                  }));
    SetUpdateRule(QStringLiteral("aDeleteContact"), contactRule([](const TfraContact &c) {
                      return c.CanDelete();
                  }));
    connect(Action(QStringLiteral("aNewContact")), &QAction::triggered, this, [&main] {
        if (main.fraContact)
            main.fraContact->EditContact(true);
    });
    connect(Action(QStringLiteral("aUpdateContact")), &QAction::triggered, this, [&main] {
        if (main.fraContact)
            main.fraContact->EditContact(false);
    });
    connect(Action(QStringLiteral("aDeleteContact")), &QAction::triggered, this, [&main] {
        if (main.fraContact)
            main.fraContact->DeleteContacts();
    });

    // One loop binds both new-entry commands. Kind 0 belongs to aNewIncome and kind 1 to
    // aNewExpenses, and each kind is handed to ShowExpenseDialog with -1 as its first argument.
    const std::pair<const char *, int> newEntries[] = {{"aNewIncome", 0}, {"aNewExpenses", 1}};
    for (const auto &[name, kind] : newEntries) {
        SetUpdateRule(QString::fromLatin1(name), [&main](QAction *a) {
            a->setEnabled(main.fraExpenses && main.CurrentView() == apExpenses && main.DataReady());
        });
        // C++17 lambdas can't capture a structured binding directly, so kind = kind copies the
        // value into the closure. Each connection thereby keeps its own kind after the loop ends.
        connect(Action(QString::fromLatin1(name)), &QAction::triggered, this, [&main, kind = kind] {
            if (main.fraExpenses)
                main.fraExpenses->ShowExpenseDialog(-1, kind);
        });
    }
    SetUpdateRule(QStringLiteral("aUpdateExpensesOrIncome"), [&main](QAction *a) {
        // Editing needs exactly one selected entry; with none or several selected it is disabled.
        a->setEnabled(main.fraExpenses && main.CurrentView() == apExpenses
                      && main.fraExpenses->SelectedCount() == 1);
    });
    connect(Action(QStringLiteral("aUpdateExpensesOrIncome")), &QAction::triggered, this, [&main] {
        if (main.fraExpenses)
            main.fraExpenses->EditSelected();
    });
    SetUpdateRule(QStringLiteral("aDeleteExpensesOrIncome"), [&main](QAction *a) {
        // Apart from a null frame, the whole decision is left to CanDelete.
        a->setEnabled(main.fraExpenses && main.fraExpenses->CanDelete());
    });
    connect(Action(QStringLiteral("aDeleteExpensesOrIncome")), &QAction::triggered, this, [&main] {
        if (main.fraExpenses)
            main.fraExpenses->DeleteEntries();
    });
}
