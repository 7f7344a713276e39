/*
 * Three page views, for the stock tree, the diary and the lexicon, each keep the record they show
 * and pass it to their page builder, whose content goes to the base's showContent. ShowStock,
 * ShowEvent and ShowSpecies skip a record that names the entry shown already. ShowData or
 * showRecord store the record, mark the view as shown and build the whole page again.
 * RefreshElement sends the builder's fragments for one placeholder through applyFragments.
 * RefreshPage either rebuilds the page or only renews its labels, and does nothing while the view
 * is busy loading.
 */
#include "pages/fy_InfoPages.h"

#include "events/fy_EventTreeView.h"
#include "pages/fy_PageTemplates.h"

// ---- Stock ----------------------------------------------------------------------------------

TfyStockEditor::TfyStockEditor(TdmPages &pages, TdmStock &stock, const QString &workFolder, QWidget *parent)
    : TFinnDHTMLEdit(workFolder, QString::fromLatin1(kStockPages), parent)
    , m_builder(pages, stock)
{
    setObjectName(QStringLiteral("FStockEditor"));
}

void TfyStockEditor::ShowStock(const rStockData &rec)
{
    // The entry counts as already shown only when both records name the same tank and a real stock
    // entry (StockId > 0) and neither has KingdomId -1. Tank and kingdom nodes, whose StockId is
    // not positive, are rebuilt every time. Example: TankId 3, StockId 7, KingdomId 1 shown, and
    // the same record given again, returns at once.
    if (m_shown && rec.TankId == m_rec.TankId && rec.StockId == m_rec.StockId && rec.StockId > 0
        && m_rec.StockId > 0 && rec.KingdomId != -1 && m_rec.KingdomId != -1)
        return;
    ShowData(rec);
}

void TfyStockEditor::ShowData(const rStockData &rec)
{
    m_rec = rec;
    // The stored copy drops LayerCursor, so the view holds no cursor taken from the caller's
    // record.
    m_rec.LayerCursor = nullptr;
    m_shown = true;
    // Build reads and composes the complete page, and showContent skips the load when the path and
    // HTML equal what is shown already.
    showContent(m_builder.Build(m_rec));
}

void TfyStockEditor::ShowEmpty()
{
    // ShowEmpty goes through ShowData, so m_shown becomes true and a later RefreshPage with values
    // rebuilds this empty record.
    ShowData(rStockData{});
}

QString TfyStockEditor::GetPageTitle() const
{
    // Only a stock page is titled by its Latin name; tank and kingdom pages use the record's
    // title.
    return GetPageKind() == spkStock ? m_rec.Latin : m_rec.Title;
}

void TfyStockEditor::RefreshElement(const QString &id)
{
    applyFragments(m_builder.Element(m_rec, id));
}

void TfyStockEditor::RefreshPage(bool withValues)
{
    // Nothing happens while the view is loading; the base's language handler keeps its own call
    // for OnLoadFromFile.
    if (Busy())
        return;
    // With values, the stored record is rebuilt; without them, only the label fragments are
    // swapped into the shown document, and a blank page is left alone.
    if (withValues && m_shown)
        ShowData(m_rec);
    else if (GetPageKind() != spkBlank)
        applyFragments(m_builder.Labels());
}

// ---- Events ---------------------------------------------------------------------------------

TfyEventEditor::TfyEventEditor(TdmPages &pages, TdmEvent &events, const QString &workFolder, QWidget *parent)
    : TFinnDHTMLEdit(workFolder, QString::fromLatin1(kEventPages), parent)
    , m_builder(pages, events)
{
    setObjectName(QStringLiteral("FEventEditor"));
}

void TfyEventEditor::ShowEvent(const rEventData &rec)
{
    // An event is skipped only when it is a real event (EventId > 0) with the same id. Type and
    // date nodes, whose EventId is 0, are rebuilt each time.
    if (m_shown && rec.EventId > 0 && rec.EventId == m_rec.EventId)
        return;
    ShowData(rec);
}

void TfyEventEditor::ShowData(const rEventData &rec)
{
    m_rec = rec;
    m_rec.LayerCursor = nullptr;
    m_shown = true;
    // The diary's arrangement decides the page kind. When it is arranged by date, a node with
    // EventId 0 and a valid Created date is a date page; otherwise such a node is a type page.
    const bool byDate = EventTreeView && EventTreeView->EventTreeOptions().ArrangeType() == atByEventDate;
    // A positive tank id from the diary is used; without a diary, or with a diary tank of 0 or
    // less, the record's own TankId is used.
    const int tankId = EventTreeView ? EventTreeView->TankId() : m_rec.TankId;
    const TPageContent content = m_builder.Build(m_rec, byDate, tankId > 0 ? tankId : m_rec.TankId);
    // The builder may replace the title with the event's type title, and PageTitle hands that
    // title to picture windows.
    m_pageTitle = content.title;
    showContent(content);
}

void TfyEventEditor::ShowEmpty()
{
    ShowData(rEventData{});
}

void TfyEventEditor::RefreshElement(const QString &id)
{
    applyFragments(m_builder.Element(m_rec, id));
}

void TfyEventEditor::RefreshPage(bool withValues)
{
    if (Busy())
        return;
    // Without values, only the article label of a real event is renewed; type and date pages keep
    // their text.
    if (withValues && m_shown)
        ShowData(m_rec);
    else if (m_rec.EventId > 0)
        applyFragments(m_builder.Element(m_rec, QStringLiteral("ArticleLabel")));
}

// ---- Species --------------------------------------------------------------------------------

TfySpeciesEditor::TfySpeciesEditor(TdmPages &pages,
                                   TdmSpecies &species,
                                   const QString &workFolder,
                                   QWidget *parent)
    : TFinnDHTMLEdit(workFolder, QString::fromLatin1(kSpeciesPages), parent)
    , m_builder(pages, species)
{
    setObjectName(QStringLiteral("FSpeciesEditor"));
    // The record is initialised before any page is shown, so RefreshPage and appMsg can test its
    // level from the start.
    InitSpeciesData(m_rec);
}

void TfySpeciesEditor::ShowSpecies(const rSpeciesData &rec)
{
    // The entry counts as the same only when all four key parts are equal.
    if (m_shown && rec.KingdomId == m_rec.KingdomId && rec.FamilyId == m_rec.FamilyId
        && rec.GenusId == m_rec.GenusId && rec.SpeciesId == m_rec.SpeciesId)
        return;
    m_rec = rec;
    showRecord();
}

void TfySpeciesEditor::showRecord()
{
    m_shown = true;
    showContent(m_builder.Build(m_rec));
}

void TfySpeciesEditor::ShowEmpty()
{
    // ShowEmpty reinitialises the record and shows whatever page that level gives.
    InitSpeciesData(m_rec);
    showRecord();
}

void TfySpeciesEditor::RefreshElement(const QString &id)
{
    applyFragments(m_builder.Element(m_rec, id));
}

void TfySpeciesEditor::RefreshPage(bool withValues)
{
    if (Busy())
        return;
    if (withValues && m_shown)
        showRecord();
    else if (GetSpeciesDataLevel(m_rec) != sdlInvalid)
        applyFragments(m_builder.Labels());
}

void TfySpeciesEditor::appMsg(TfyAppMsg message, int wParm, int lParm)
{
    if (message == FYM_ATTR_LIST_CHANGED) {
        // Attribute lists are only on pages at species level or above and never for an invalid
        // record. This message stops here in either case and never reaches the base.
        if (GetSpeciesDataLevel(m_rec) >= sdlSpecies && GetSpeciesDataLevel(m_rec) != sdlInvalid)
            RefreshElement(QStringLiteral("Attribute"));
        return;
    }
    // Every other message, the language change among them, goes to the base handler.
    TFinnDHTMLEdit::appMsg(message, wParm, lParm);
}
