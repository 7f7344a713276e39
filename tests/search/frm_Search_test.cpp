// The advanced search dialog and the result window, driven through their component names.

#include "../tanks/fy_TanksTestSupport.h"
#include "search/fra_SearchBase.h"
#include "search/frm_SearchFrm.h"
#include "search/frm_SearchResult.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {

/// Runs the action on the modal window of type T once it is shown.
template <typename T> void onModal(std::function<void(T &)> action)
{
    // A zero-delay single shot is queued on the event loop, so it runs only after the call that
    // follows has opened the modal window and entered that window's own loop; registering the
    // action before that call is what lets it find the window.
    QTimer::singleShot(0, [action] {
        // qobject_cast yields null when the topmost modal widget is of another type, and the
        // assertion reports that rather than dereferencing it.
        auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
        // In a void lambda ASSERT_NE returns from the lambda only, so the action is skipped when
        // no window of type T is active.
        ASSERT_NE(window, nullptr);
        action(*window);
    });
}

// Builds a task result with the given id and title; every result made here gets image index 2.
TfySearchResult task(int id, const char *title)
{
    TfySearchResult r;
    r.Kind = TfySearchKind::Task;
    r.TaskId = id;
    r.Title = QString::fromUtf8(title);
    r.ImageIndex = 2;
    return r;
}

} // namespace

// Each test starts with an empty recent-text history for the stock and species views and both
// search checkboxes cleared, under a settings root of its own.
class SearchWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Added only when no variable of that name is registered yet, so later SetUp calls in the
        // same process keep the first registration.
        if (!GlobalVarNames().NameExists(GUILANG_ID))
            GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
        Config().SetRoot(QStringLiteral("Software\\Veltrano\\Finnory\\SearchTest\\"));
        Config().LoadSettings(QStringLiteral("2.0"));
        // Clears the recent lists of both views and the stored index of the stock view; the next
        // line then writes the index again as the int -1 over the empty string.
        for (const char *name : {"fraSearchBase\\cbSearchItem\\apStock",
                                 "fraSearchBase\\cbSearchItem\\apSpecies",
                                 "fraSearchBase\\cbSearchItemIndex\\apStock"})
            Config().WriteSetting(QString::fromLatin1(name), QString());
        Config().WriteSetting(QStringLiteral("fraSearchBase\\cbSearchItemIndex\\apStock"), -1);
        Config().WriteSetting(QStringLiteral("fraSearchBase\\chbCaseSensitive"), false);
        Config().WriteSetting(QStringLiteral("fraSearchBase\\chbWholeWord"), false);
    }

    // Reads the comma text stored as recent searches for one view's page name, such as apStock;
    // empty when nothing was stored.
    QString recent(const char *page)
    {
        return Config().ReadSetting(
            QStringLiteral("fraSearchBase\\cbSearchItem\\") + QString::fromLatin1(page), QString());
    }

    TTextsAndMessages texts;
};

// With three task results the first row starts selected; selecting row 1 and pressing OK returns
// the Filterwatte task (id 8). Abort makes ShowSearchResults return false.
TEST_F(SearchWindowTest, ResultWindowReturnsTheChosenResult)
{
    const std::vector<TfySearchResult> list = {task(7, "Filter"), task(8, "Filterwatte"), task(9, "Pumpe")};
    QString caption;
    // Starts true, so the later check passes only if the callback really ran and saw the date
    // column hidden.
    bool dateShown = true;
    onModal<TfrmSearchResult>([&](TfrmSearchResult &w) {
        caption = w.windowTitle();
        dateShown = !w.FResultGrid->isColumnHidden(TfrmSearchResult::colDate);
        EXPECT_EQ(w.FResultGrid->rowCount(), 3);
        // SelectedResult points into the caller's vector, so it is compared by address with
        // list[0], not by value.
        EXPECT_EQ(w.SelectedResult(), &list[0]) << "the first row is selected";
        w.FResultGrid->selectRow(1);
        w.btnOK->click();
    });
    TfySearchResult chosen;
    ASSERT_TRUE(ShowSearchResults(list, QStringLiteral("filt"), nullptr, chosen));
    EXPECT_EQ(chosen.TaskId, 8);
    // The caption is a text key followed by the search pattern.
    EXPECT_EQ(caption, QStringLiteral("T164:filt"));
    EXPECT_FALSE(dateShown);

    onModal<TfrmSearchResult>([](TfrmSearchResult &w) {
        w.btnAbort->click();
    });
    EXPECT_FALSE(ShowSearchResults(list, QStringLiteral("filt"), nullptr, chosen));
}

// The date column shows only for event and expense results, even though every result here carries
// a date.
TEST_F(SearchWindowTest, DateColumnOnlyForEventsAndExpenses)
{
    struct Case
    {
        TfySearchKind kind;
        bool shown;
    };
    for (const Case &c : {Case{TfySearchKind::Event, true},
                          Case{TfySearchKind::Expenses, true},
                          Case{TfySearchKind::Contact, false},
                          Case{TfySearchKind::Species, false}}) {
        TfySearchResult r;
        r.Kind = c.kind;
        r.Date = QDate(2024, 5, 2);
        const std::vector<TfySearchResult> list = {r};
        std::unique_ptr<TfrmSearchResult> w(TfyForm::Create<TfrmSearchResult>());
        // The unique_ptr owns the form, so freeing on close is switched off to leave deletion to
        // it alone.
        w->SetFreeOnClose(false);
        w->ShowResults(list);
        // int(c.kind) in the message names the case that failed.
        EXPECT_EQ(!w->FResultGrid->isColumnHidden(TfrmSearchResult::colDate), c.shown) << int(c.kind);
    }
}

// A pattern of spaces only counts as empty: OK leaves the dialog open, Abort then closes it,
// RunAdvancedSearch returns false and nothing is stored.
TEST_F(SearchWindowTest, EmptyTextKeepsTheDialogOpen)
{
    int attempts = 0;
    onModal<TfrmSearchFrm>([&](TfrmSearchFrm &d) {
        d.Frame()->cmbSearch->setEditText(QStringLiteral("   "));
        d.btnOK->click();
        // Checked right after the click, while the callback still runs inside the modal loop; a
        // visible dialog means OK was refused.
        attempts += d.isVisible() ? 1 : 0;
        d.btnAbort->click();
    });
    TfySearchRequest request;
    EXPECT_FALSE(RunAdvancedSearch(TfySearchView::Stock, nullptr, request));
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(recent("apStock"), QString()) << "an abandoned search stores nothing";
}

TEST_F(SearchWindowTest, OkGivesTheRequestAndKeepsRecentTextsPerView)
{
    struct Step
    {
        const char *text;
        const char *stored;
    };
    // Each OK puts the new text first, so after Guppy,Neon the text neon gives neon,Guppy, the old
    // Neon being dropped rather than kept beside it. The list holds four at most: rote Garnele
    // pushes Guppy out, and as it holds a space it is stored in quotes.
    const Step steps[] = {
        {"Neon", "Neon"},
        {"Guppy", "Guppy,Neon"},
        {"neon", "neon,Guppy"},
        {"Skalar", "Skalar,neon,Guppy"},
        {"Wels", "Wels,Skalar,neon,Guppy"},
        {"rote Garnele", "\"rote Garnele\",Wels,Skalar,neon"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.text);
        onModal<TfrmSearchFrm>([&](TfrmSearchFrm &d) {
            d.Frame()->cmbSearch->setEditText(QString::fromUtf8(s.text));
            d.Frame()->chbWholeWord->setChecked(true);
            d.btnOK->click();
        });
        TfySearchRequest request;
        ASSERT_TRUE(RunAdvancedSearch(TfySearchView::Stock, nullptr, request));
        EXPECT_EQ(request.Pattern, QString::fromUtf8(s.text));
        // Only the whole-word box is ticked and SetUp stored case sensitivity as false, so the
        // flags equal WholeWords alone.
        EXPECT_EQ(request.SearchParam, TfySearchFlag::WholeWords);
        EXPECT_EQ(recent("apStock"), QString::fromUtf8(s.stored));
    }
    // The species view's history stays empty, as recent texts are kept per view.
    EXPECT_EQ(recent("apSpecies"), QString());
    EXPECT_TRUE(Config().ReadSetting(QStringLiteral("fraSearchBase\\chbWholeWord"), false));

    QStringList items;
    // A fresh dialog shows the four stored texts, the newest as current text, and the whole-word
    // box as last left.
    onModal<TfrmSearchFrm>([&](TfrmSearchFrm &d) {
        for (int i = 0; i < d.Frame()->cmbSearch->count(); ++i)
            items << d.Frame()->cmbSearch->itemText(i);
        EXPECT_EQ(d.Frame()->cmbSearch->currentText(), QStringLiteral("rote Garnele"));
        EXPECT_TRUE(d.Frame()->chbWholeWord->isChecked());
        d.btnAbort->click();
    });
    TfySearchRequest request;
    EXPECT_FALSE(RunAdvancedSearch(TfySearchView::Stock, nullptr, request));
    EXPECT_EQ(items.join(QLatin1Char('|')), QStringLiteral("rote Garnele|Wels|Skalar|neon"));
}

// Each view opens its own frame, and each box gives exactly one flag. Object names such as
// chbSerachInternet and chbCaseSensetiv are looked up as they stand and must match the frames'
// names.
TEST_F(SearchWindowTest, FramesByViewSetTheirFlags)
{
    struct Case
    {
        int view;
        const char *frame;
        const char *box;
        int flags;
    };
    const Case cases[] = {
        {TfySearchView::Species, "fraSearchSpecies", "chbSearchSynonym", TfySearchFlag::Synonyms},
        {TfySearchView::Contact, "fraSearchContact", "chbSearchPhone", TfySearchFlag::Phone},
        {TfySearchView::Contact, "fraSearchContact", "chbSerachInternet", TfySearchFlag::Internet},
        {TfySearchView::Event, "fraSearchBase", "chbCaseSensetiv", TfySearchFlag::CaseSensitive},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        QString frame;
        onModal<TfrmSearchFrm>([&](TfrmSearchFrm &d) {
            frame = d.Frame()->objectName();
            d.Frame()->cmbSearch->setEditText(QStringLiteral("x"));
            for (QCheckBox *box : d.findChildren<QCheckBox *>())
                box->setChecked(false); // the earlier cases' choices were stored
            // Only this box is ticked, so SearchParam must equal its single flag.
            d.findChild<QCheckBox *>(QString::fromLatin1(c.box))->setChecked(true);
            d.btnOK->click();
        });
        TfySearchRequest request;
        ASSERT_TRUE(RunAdvancedSearch(c.view, nullptr, request));
        EXPECT_EQ(frame, QString::fromLatin1(c.frame));
        EXPECT_EQ(request.SearchParam, c.flags);
    }
}

TEST(SearchFlags, SetFlagBitAndCommaText)
{
    // Setting bit 4 in 0 gives 16; clearing bit 0 in 31 gives 30; bit 32 lies outside an int and
    // leaves 5 as it was; bit 31 gives the sign bit.
    EXPECT_EQ(SetFlagBit(0, true, 4), 16);
    EXPECT_EQ(SetFlagBit(31, false, 0), 30);
    EXPECT_EQ(SetFlagBit(5, true, 32), 5);
    EXPECT_EQ(SetFlagBit(0, true, 31), int(0x80000000u));
    // Items holding a space or a comma are quoted and inner quotes doubled, so x,"y" becomes
    // "x,""y""".
    EXPECT_EQ(ToCommaText({QStringLiteral("a"), QStringLiteral("b c"), QStringLiteral("x,\"y\"")}),
              QStringLiteral("a,\"b c\",\"x,\"\"y\"\"\""));
}
