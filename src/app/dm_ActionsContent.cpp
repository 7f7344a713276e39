// The commands of the articles: the article editor and the picture dialog of the three pages.

#include "app/frm_Main.h"
#include "content/fy_ContentCommands.h"
#include "content/fy_PictureManager.h"
#include "core/fy_ProgramMessage.h"
#include "dm_Actions.h"
#include "events/dm_Event.h"
#include "pages/fy_InfoPages.h"
#include "settings/FinnProperties.h"
#include "species/dm_Species.h"
#include "species/fy_SpeciesTreeView.h"
#include "stock/dm_Stock.h"
#include "texts/fy_ProgramTexts.h"

#include <QAction>

namespace {
constexpr int TxtArticleCaption = 87;
constexpr int TxtPicturesCaption = 88;
const QString kArticleValue = QStringLiteral("ArticleValue");
const QString kArticleImages = QStringLiteral("ArticleImages");
} // namespace

// Binds the article editor and the picture dialog on the stock, event and species pages. Each pair
// gets an update rule that shows hint 241, 255, 240 or 239 while disabled. Each handler checks
// Content again, because triggering an action does not re-run its rule.
void TdmActions::bindContentCommands()
{
    TfrmMain &main = m_main;
    // Reads the helpContext property stored on the action; an action without that property yields
    // 0 from toInt.
    const auto help = [](QAction *a) {
        return a->property("helpContext").toInt();
    };
    // Evaluated on each trigger, so the dialog gets the current species photo settings. Without
    // Properties it falls back to default TPictureOptions.
    const auto pictureOptions = [&main] {
        return main.Properties() ? TPictureOptions::From(main.Properties()->species.photo)
                                 : TPictureOptions{};
    };

    // Stock page: the tank's or the entry's article.
    const auto stockShowsArticle = [&main] {
        // Only page kinds 0 and 2 carry an article, and only when the stock view is current and
        // ArticleId is positive. For example, kind 1 leaves both stock actions disabled with hint
        // 241.
        const int kind = main.StockPageKind();
        return main.Content() && main.CurrentView() == apStock && (kind == 0 || kind == 2)
               && main.StockPageRecord().ArticleId > 0;
    };
    // Caption name for the dialogs: kind 2 uses the record's Latin name, every other kind its
    // Title.
    const auto stockName = [&main] {
        const rStockData &rec = main.StockPageRecord();
        return main.StockPageKind() == 2 ? rec.Latin : rec.Title;
    };
    // Both stock actions share one rule, so they are always enabled or disabled together.
    for (const char *name : {"aShowStockContentEditor", "aStockSelectPicture"})
        SetUpdateRule(QString::fromLatin1(name), [stockShowsArticle](QAction *a) {
            SetEnabledWithHint(a, stockShowsArticle(), 241);
        });
    // The action pointer is captured so its help context is read again on every trigger.
    QAction *stockEditor = Action(QStringLiteral("aShowStockContentEditor"));
    connect(stockEditor, &QAction::triggered, this, [&main, stockEditor, stockName, help] {
        if (!main.Content())
            return;
        // The article element is refreshed only when OpenArticleEditor returns true and a stock
        // editor is open; otherwise the page keeps its old text.
        if (OpenArticleEditor(*main.Content(),
                              main.StockPageRecord().ArticleId,
                              TContentCaption{TxtArticleCaption, stockName()},
                              help(stockEditor),
                              &main)
            && main.FStockEditor)
            main.FStockEditor->RefreshElement(kArticleValue);
    });
    QAction *stockPictures = Action(QStringLiteral("aStockSelectPicture"));
    connect(
        stockPictures, &QAction::triggered, this, [&main, stockPictures, stockName, help, pictureOptions] {
            if (!main.Content())
                return;
            // Images are refreshed only when the dialog ends with mrOk.
            const int result = OpenPictureDialog(*main.Content(),
                                                 main.StockPageRecord().ArticleId,
                                                 TContentCaption{TxtPicturesCaption, stockName()},
                                                 help(stockPictures),
                                                 pictureOptions(),
                                                 &main);
            if (result == mrOk && main.FStockEditor)
                main.FStockEditor->RefreshElement(kArticleImages);
        });

    // Event page: a single event's article.
    const auto eventShowsArticle = [&main] {
        // An event article needs positive TankId, EventId and ArticleId together; any zero or
        // negative id keeps both event actions disabled with hint 255.
        const rEventData &rec = main.EventPageRecord();
        return main.Content() && main.CurrentView() == apEvent && rec.TankId > 0 && rec.EventId > 0
               && rec.ArticleId > 0;
    };
    for (const char *name : {"aShowEventContentEditor", "aEventSelectPicture"})
        SetUpdateRule(QString::fromLatin1(name), [eventShowsArticle](QAction *a) {
            SetEnabledWithHint(a, eventShowsArticle(), 255);
        });
    // This handler looks its action up by name on each trigger instead of capturing the pointer.
    connect(
        Action(QStringLiteral("aShowEventContentEditor")), &QAction::triggered, this, [&main, help, this] {
            if (!main.Content())
                return;
            const rEventData &rec = main.EventPageRecord();
            if (OpenArticleEditor(*main.Content(),
                                  rec.ArticleId,
                                  TContentCaption{TxtArticleCaption, rec.Title},
                                  help(Action(QStringLiteral("aShowEventContentEditor"))),
                                  &main)
                && main.FEventEditor)
                main.FEventEditor->RefreshElement(kArticleValue);
        });
    connect(
        Action(QStringLiteral("aEventSelectPicture")), &QAction::triggered, this, [&main, pictureOptions] {
            if (!main.Content())
                return;
            const rEventData &rec = main.EventPageRecord();
            // The dialog's result is not checked, so the event editor reloads its images after
            // every close.
            OpenPictureDialog(*main.Content(),
                              rec.ArticleId,
                              TContentCaption{TxtPicturesCaption, rec.Title},
                              1017,
                              pictureOptions(),
                              &main);
            if (main.FEventEditor)
                main.FEventEditor->RefreshElement(kArticleImages);
        });

    // Species page: any entry's text, a species' pictures.
    const auto showsEntry = [&main] {
        // Any entry with a kingdom, a family and an article can take a text; pictures also need
        // genus and species ids. For example, an entry with GenusId 0 enables the editor but
        // leaves aSpecSelectPicture disabled with hint 239.
        const rSpeciesData &r = main.SpeciesPageRecord();
        return main.Content() && main.CurrentView() == apSpecies && r.KingdomId >= 1 && r.FamilyId >= 1
               && r.ArticleId > 0;
    };
    const auto showsSpecies = [&main, showsEntry] {
        const rSpeciesData &r = main.SpeciesPageRecord();
        return showsEntry() && r.GenusId >= 1 && r.SpeciesId >= 1;
    };
    SetUpdateRule(QStringLiteral("aShowSpecContentEditor"), [showsEntry](QAction *a) {
        SetEnabledWithHint(a, showsEntry(), 240);
    });
    SetUpdateRule(QStringLiteral("aSpecSelectPicture"), [showsSpecies](QAction *a) {
        SetEnabledWithHint(a, showsSpecies(), 239);
    });
    QAction *speciesEditor = Action(QStringLiteral("aShowSpecContentEditor"));
    connect(speciesEditor, &QAction::triggered, this, [&main, speciesEditor, help] {
        if (!main.Content())
            return;
        const rSpeciesData &rec = main.SpeciesPageRecord();
        if (OpenArticleEditor(*main.Content(),
                              rec.ArticleId,
                              TContentCaption{TxtArticleCaption, rec.Latin},
                              help(speciesEditor),
                              &main)
            && main.FSpeciesEditor)
            main.FSpeciesEditor->RefreshElement(kArticleValue);
    });
    QAction *speciesPictures = Action(QStringLiteral("aSpecSelectPicture"));
    connect(speciesPictures, &QAction::triggered, this, [&main, speciesPictures, help, pictureOptions] {
        if (!main.Content())
            return;
        const rSpeciesData &rec = main.SpeciesPageRecord();
        // As on the event page, the result is ignored; the images and the filtered tree are
        // refreshed whatever the dialog answered.
        OpenPictureDialog(*main.Content(),
                          rec.ArticleId,
                          TContentCaption{TxtPicturesCaption, rec.Latin},
                          help(speciesPictures),
                          pictureOptions(),
                          &main);
        if (main.FSpeciesEditor)
            main.FSpeciesEditor->RefreshElement(kArticleImages);
        // A tree of only the species with pictures follows what was added or deleted.
        if (main.vtSpeciesTree && main.vtSpeciesTree->SpeciesTreeOptions().ShowImageOnly())
            main.vtSpeciesTree->Reload();
    });
}
