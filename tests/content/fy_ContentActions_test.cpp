// The article commands of the main window: when they may run, and that they open on the page's entry.

#include "../app/fy_MainWindowTest.h"
#include "content/dm_Content.h"
#include "content/frm_HtmlEditor.h"
#include "content/frm_SelectPicture.h"
#include "db/dm_FinnDB.h"
#include "species/dm_Species.h"
#include "species/fy_SpeciesTreeView.h"

#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// Uses the main-window fixture unchanged; messages, action(), idle() and start() come from it.
class ContentActionsTest : public MainWindowTest
{
};

TEST_F(ContentActionsTest, CommandsFollowThePageAndOpenOnItsEntry)
{
    start();
    window->SwitchView(apStock);
    window->Actions().UpdateActions();
    for (const char *name : {"aShowStockContentEditor", "aStockSelectPicture"}) {
        SCOPED_TRACE(name);
        // On the stock page without a tank, both stock content commands stay disabled.
        EXPECT_FALSE(action(name)->isEnabled()); // no tank, nothing on the page
    }

    window->SwitchView(apSpecies);
    idle();
    rSpeciesData betta;
    {
        // The species lookup runs in its own transaction, and the guard commits it.
        TfyTransaction tr(modules->dmFinnDB->dbFinn);
        TfyTransactionGuard guard(tr);
        betta = modules->dmSpecies->FindSpeciesByLatin(QStringLiteral("Betta splendens"), tr);
        guard.commit();
    }
    TfyVtNode *node = window->vtSpeciesTree->FindSpeciesNode(betta);
    ASSERT_NE(node, nullptr);
    // Showing the species node makes it the page's entry; idle() lets the page load before the
    // actions are updated.
    window->vtSpeciesTree->ShowNode(node);
    idle();
    window->Actions().UpdateActions();
    for (const char *name : {"aShowSpecContentEditor", "aSpecSelectPicture"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(action(name)->isEnabled());
    }
    ASSERT_NE(window->Content(), nullptr);

    // Each opens on the page's entry; closing without changes asks nothing.
    struct Case
    {
        const char *action;
        const char *window;
        int helpContext;
    };
    // For each command: the object name of the window it must open and that window's helpContext
    // value.
    const Case cases[] = {{"aShowSpecContentEditor", "frmHtmlEditor", 1016},
                          {"aSpecSelectPicture", "frmSelectPicture", 1017}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        QString caption;
        int help = 0;
        int article = 0;
        // The window opens modally, so this timer inspects it while trigger() waits. It records
        // caption, helpContext and article id, checks the editor text, and closes it. Any other
        // modal window is ignored.
        QTimer::singleShot(300, qApp, [&] {
            QWidget *open = QApplication::activeModalWidget();
            if (!open || open->objectName() != QLatin1String(c.window))
                return;
            caption = open->windowTitle();
            help = open->property("helpContext").toInt();
            if (auto *editor = qobject_cast<TfrmHtmlEditor *>(open)) {
                article = editor->ArticleId();
                EXPECT_TRUE(editor->HtmlEditor->toPlainText().contains(QStringLiteral("Schaumnest")));
            }
            if (auto *pictures = qobject_cast<TfrmSelectPicture *>(open))
                article = pictures->ArticleId();
            open->close();
        });
        // The message count is taken before the command, so the check afterwards shows that
        // closing an unchanged window asked nothing.
        const std::size_t asked = messages.shown.size();
        action(c.action)->trigger();
        EXPECT_TRUE(caption.startsWith(QLatin1Char(' '))) << caption.toStdString();
        EXPECT_EQ(help, c.helpContext);
        EXPECT_EQ(article, betta.ArticleId);
        EXPECT_EQ(messages.shown.size(), asked);
    }
    // Neither window leaves the content transaction open.
    EXPECT_FALSE(window->Content()->trContent.active());
}
