/*
 * Builds the HTML fragments of the info pages from the reads of TdmPages and of the stock, event
 * and species data modules. Each fragment names a template element by id and carries inner HTML
 * and a display state. Each Build picks a page kind and its template, holds one read guard over
 * its reads and returns a TPageContent. FillPage merges fragments into template text before the
 * view loads it, and each Element regenerates one id for an update in place. Values are escaped
 * with HtmlEscape or HtmlCell, numbers and dates follow the program locale, and labels are program
 * texts by number.
 */
#include "pages/fy_PageBuilder.h"

#include "pages/dm_Pages.h"
#include "pages/fy_PageTemplates.h"
#include "species/dm_Attr.h"
#include "texts/fy_Languages.h"
#include "texts/fy_ProgramTexts.h"

#include <QLocale>
#include <QMetaType>
#include <QRegularExpression>

#include <map>
#include <utility>

namespace {

QString text(int number)
{
    return GetProgramText(number);
}

QString th(int number)
{
    // A header cell whose program text is escaped, so label texts always go in as plain text.
    return QStringLiteral("<th>") + HtmlEscape(text(number)) + QStringLiteral("</th>");
}

QString td(const QString &escaped)
{
    // Expects HTML that is already escaped: callers escape values, and kEmptyCell passes through
    // as an entity.
    return QStringLiteral("<td>") + escaped + QStringLiteral("</td>");
}

QString field(const QVariantMap &row, const char *name)
{
    const QVariant v = row.value(QString::fromLatin1(name));
    // Strings pass unchanged and unescaped, dates go through PageDate, and every other type goes
    // through PageNumber. A missing column has no type, falls to PageNumber and gives an empty
    // string. Callers escape the result.
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return PageDate(v);
    default:
        return PageNumber(v);
    }
}

/// A stored title that is a program-text number from minimum on is shown as that text.
QString numberedTitle(const QString &stored, int minimum)
{
    bool ok = false;
    // Example: a stored " 5120 " with minimum 0 trims to 5120 and shows that program text. A
    // stored "Reed belt" does not parse and stays as stored.
    const int n = stored.trimmed().toInt(&ok);
    return ok && n >= minimum ? text(n) : stored;
}

// The filler of empty table cells, inserted as markup and never escaped.
const QString kEmptyCell = QStringLiteral("&nbsp;");

/// The water parameters a measurement and a water type share, with the label texts of the water
/// table.
const std::vector<std::pair<QString, int>> &waterParams()
{
    // Each name is a measurement column and, with MIN_ or MAX_ in front, a bound of a water type.
    // The number is the program text that labels the row. The list is built once, on first use.
    static const std::vector<std::pair<QString, int>> params = {
        {QStringLiteral("PH"), 133},
        {QStringLiteral("GH"), 134},
        {QStringLiteral("KH"), 135},
        {QStringLiteral("T"), 136},
        {QStringLiteral("NO2"), 137},
        {QStringLiteral("NO3"), 138},
        {QStringLiteral("CO2"), 139},
        {QStringLiteral("FE"), 140},
        {QStringLiteral("CU"), 141},
        {QStringLiteral("CL"), 142},
        {QStringLiteral("NH3"), 143},
        {QStringLiteral("PO4"), 144},
        {QStringLiteral("O2"), 145},
        {QStringLiteral("SIO2"), 146},
        {QStringLiteral("CONDUCTANCE"), 252},
    };
    return params;
}

TSpeciesKey keyOf(const rSpeciesData &rec)
{
    // The key parts in lexicon order: kingdom, family, genus, species.
    return {rec.KingdomId, rec.FamilyId, rec.GenusId, rec.SpeciesId};
}

} // namespace

QString FillPage(const QString &templateHtml, const TPageFragments &fragments)
{
    // The template is parsed once and each fragment is applied in order. Unlike applyFragments in
    // the view, the display state is passed on even when it is Keep.
    TfyPageDocument doc(templateHtml);
    for (const TPageFragment &f : fragments) {
        // A fragment with setsHtml false changes only the element's display.
        if (f.setsHtml)
            doc.SetInnerHtml(f.id, f.html);
        doc.SetDisplay(f.id, f.display);
    }
    return doc.Html();
}

QString PageNumber(const QVariant &value)
{
    // A null or missing value gives an empty string, which Water treats as an open bound.
    if (!value.isValid() || value.isNull())
        return {};
    const QLocale &shown = ProgramLocale();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Floating values use the shortest form that reads back, so 7.5 stays 7.5 and not
        // 7.500000; the locale sets the decimal sign.
        return shown.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Integer types are formatted by the program locale, which decides any grouping of digits.
        return shown.toString(value.toLongLong());
    default:
        // Strings, decimals and any other type keep their own text form.
        return value.toString();
    }
}

QString PageDate(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Only the date part is formatted, so a date-time value loses its time.
    return FormatDate(value.toDate(), ProgramLocale());
}

// ---- Stock pages ----------------------------------------------------------------------------

TfyStockPages::TfyStockPages(TdmPages &pages, TdmStock &stock)
    : m_pages(pages)
    , m_stock(stock)
{
}

int TfyStockPages::Kind(const rStockData &rec)
{
    // A positive KingdomId means a kingdom or stock node; otherwise a positive TankId gives the
    // tank page. Example: TankId 4 and KingdomId 0 give spkTank; KingdomId 1 with StockId 0 gives
    // spkKingdom; StockId 9 gives spkStock.
    if (rec.KingdomId <= 0)
        return rec.TankId > 0 ? spkTank : spkBlank;
    return rec.StockId > 0 ? spkStock : spkKingdom;
}

QString TfyStockPages::TemplateName(int kind)
{
    // Any other kind, spkBlank among them, falls back to the blank template.
    switch (kind) {
    case spkTank:
        return QStringLiteral("tank.html");
    case spkKingdom:
        return QStringLiteral("kingdom.html");
    case spkStock:
        return QStringLiteral("stock.html");
    default:
        return QStringLiteral("blank.html");
    }
}

TPageFragments TfyStockPages::Labels() const
{
    // The label fragments of the stock templates. Element also answers a single label id from this
    // list.
    return {{QStringLiteral("TankLabel"), HtmlEscape(text(150))},
            {QStringLiteral("StockLabel"), HtmlEscape(text(115))},
            {QStringLiteral("ArticleLabel"), HtmlEscape(text(151))},
            {QStringLiteral("WaterCheckLabel"), HtmlEscape(text(780))}};
}

TPageContent TfyStockPages::Build(const rStockData &rec)
{
    TPageContent page;
    page.kind = Kind(rec);
    page.templateName = TemplateName(page.kind);
    page.title = rec.Title;
    // The blank page needs no reads and returns without fragments, so its template is shown as
    // stored.
    if (page.kind == spkBlank)
        return page;
    // One read transaction spans every read of the page, so all its parts show the same committed
    // state. It ends when the guard leaves scope at the return.
    const TfyReadGuard reading = m_pages.ReadPage();
    page.fragments = Labels();
    // Appends a helper's fragments in their order.
    auto add = [&page](TPageFragments more) {
        for (TPageFragment &f : more)
            page.fragments.push_back(std::move(f));
    };
    switch (page.kind) {
    case spkTank:
        page.fragments.push_back({QStringLiteral("TankValue"), HtmlEscape(rec.Title)});
        // Adds the size line and the four equipment tables of the tank.
        add(TankDetails(rec.TankId));
        page.fragments.push_back({QStringLiteral("WaterCheckValue"), WaterCheck(rec.TankId)});
        page.fragments.push_back({QStringLiteral("ArticleImages"), stockImages(rec)});
        // Article HTML is inserted as stored, without escaping.
        page.fragments.push_back({QStringLiteral("ArticleValue"), m_pages.GetArticleContent(rec.ArticleId)});
        break;
    case spkKingdom:
        add(KingdomPage(rec));
        break;
    case spkStock:
        // A stock page is titled by its Latin name, which also names its pictures in stockImages.
        page.title = rec.Latin;
        page.fragments.push_back({QStringLiteral("StockValue"), HtmlEscape(rec.Latin)});
        page.fragments.push_back({QStringLiteral("SummaryValue"), StockSummary(rec)});
        page.fragments.push_back({QStringLiteral("ArticleValue"), m_pages.GetArticleContent(rec.ArticleId)});
        page.fragments.push_back({QStringLiteral("ArticleImages"), stockImages(rec)});
        break;
    default:
        break;
    }
    return page;
}

QString TfyStockPages::stockImages(const rStockData &rec)
{
    // Pictures of a stock page are called by the Latin name and others by the title. The result is
    // empty while no image source is set on TdmPages.
    return m_pages.GetArticleImages(
        rec.ArticleId, Kind(rec) == spkStock ? rec.Latin : rec.Title, QString::fromLatin1(kStockPages));
}

TPageFragments TfyStockPages::Element(const rStockData &rec, const QString &id)
{
    // Each value id yields what Build gives it, so one element can be renewed in place. An unknown
    // id gives no fragment and changes nothing.
    const int kind = Kind(rec);
    if (id == QLatin1String("ArticleValue"))
        return {{id, m_pages.GetArticleContent(rec.ArticleId)}};
    // Kingdom and blank pages have no picture block, so nothing is sent for them.
    if (id == QLatin1String("ArticleImages"))
        return kind == spkTank || kind == spkStock ? TPageFragments{{id, stockImages(rec)}}
                                                   : TPageFragments{};
    if (id == QLatin1String("StockValue"))
        return {{id, HtmlEscape(rec.Latin)}};
    if (id == QLatin1String("SummaryValue"))
        return {{id, StockSummary(rec)}};
    if (id == QLatin1String("TankValue")) {
        // The tank name comes with all tank details, because they read the same tank.
        TPageFragments result{{id, HtmlEscape(rec.Title)}};
        for (TPageFragment &f : TankDetails(rec.TankId))
            result.push_back(std::move(f));
        return result;
    }
    if (id == QLatin1String("WaterCheckValue"))
        return {{id, WaterCheck(rec.TankId)}};
    // A label id returns its label; this scan runs only after every value id has been tested.
    for (const TPageFragment &label : Labels())
        if (label.id == id)
            return {label};
    return {};
}

TPageFragments TfyStockPages::TankDetails(int tankId)
{
    TPageFragments result;
    // An unknown tank gives an empty row, so every field of it is empty.
    const QVariantMap tank = m_pages.GetTank(tankId);
    // The size line is program text 91 filled with length, width, height and volume, in that
    // order.
    result.push_back({QStringLiteral("SizeValue"),
                      HtmlEscape(FormatProgramText(91,
                                                   QVariantList{field(tank, "TANK_LENGTH"),
                                                                field(tank, "TANK_WIDTH"),
                                                                field(tank, "TANK_HEIGHT"),
                                                                field(tank, "VOLUME")}))});

    // Five header cells, matching the five cells of each row below.
    QString filters = QStringLiteral("<table class=\"StdTab\"><tr>") + th(92) + th(93) + th(94) + th(95)
                      + th(61) + QStringLiteral("</tr>");
    const auto filterRows = m_pages.GetTankEquipment(teFilter, tankId);
    // Without filters, one row of five empty cells keeps the table's shape.
    if (filterRows.empty())
        filters += QStringLiteral("<tr>") + td(kEmptyCell).repeated(5) + QStringLiteral("</tr>");
    // TYPE_TITLE is a program-text number shown as that text. Circulation and volume are each
    // followed by a non-breaking space.
    for (const QVariantMap &row : filterRows)
        filters += QStringLiteral("<tr>") + td(HtmlEscape(field(row, "TITLE_ID_TXT")))
                   + QStringLiteral("<td><nobr>")
                   + HtmlEscape(text(row.value(QStringLiteral("TYPE_TITLE")).toInt()))
                   + QStringLiteral("</nobr></td>") + td(HtmlEscape(field(row, "CIRCULATION")) + kEmptyCell)
                   + td(HtmlEscape(field(row, "VOLUME")) + kEmptyCell) + QStringLiteral("<td>")
                   + HtmlEscape(field(row, "CNT")) + QStringLiteral(" </td></tr>");
    filters += QStringLiteral("</table>");
    result.push_back({QStringLiteral("FilterValue"), filters});

    // Heater, lamp and other equipment share one three-column layout; only the list read and the
    // first header text differ.
    const std::pair<const char *, std::pair<TTankEquipment, int>> devices[] = {
        {"HeaterValue", {teHeater, 96}}, {"LampValue", {teLamp, 98}}, {"MiscValue", {teMisc, 99}}};
    for (const auto &[id, what] : devices) {
        QString html = QStringLiteral("<table class=\"StdTab\"><tr>") + th(what.second) + th(97) + th(61)
                       + QStringLiteral("</tr>");
        const auto deviceRows = m_pages.GetTankEquipment(what.first, tankId);
        if (deviceRows.empty())
            html += QStringLiteral("<tr>") + td(kEmptyCell).repeated(3) + QStringLiteral("</tr>");
        for (const QVariantMap &row : deviceRows)
            html += QStringLiteral("<tr>") + td(HtmlEscape(field(row, "TITLE_ID_TXT")))
                    + td(HtmlEscape(field(row, "POWER"))) + td(HtmlEscape(field(row, "CNT")))
                    + QStringLiteral("</tr>");
        html += QStringLiteral("</table>");
        result.push_back({QString::fromLatin1(id), html});
    }
    return result;
}

TPageFragments TfyStockPages::KingdomPage(const rStockData &rec)
{
    const QVariantMap tank = m_pages.GetTank(rec.TankId);
    // A missing or null volume reads as 0.
    const qint64 volume = tank.value(QStringLiteral("VOLUME")).toLongLong();
    QString summary =
        QStringLiteral("<table class=\"StdTab\"><tr>") + th(102) + th(61) + QStringLiteral("</tr>");
    int rows = 0;
    qint64 sum = 0;
    // One row per species entry of the kingdom in this tank, counting the rows and summing the
    // individuals.
    for (const rStockData &entry : m_stock.GetSpecList(rec.TankId, rec.KingdomId)) {
        summary += QStringLiteral("<tr>") + td(HtmlEscape(entry.Latin)) + td(QString::number(entry.Count))
                   + QStringLiteral("</tr>");
        ++rows;
        sum += entry.Count;
    }
    // An empty kingdom gets one row of empty cells.
    if (rows == 0)
        summary += QStringLiteral("<tr>") + td(kEmptyCell) + td(kEmptyCell) + QStringLiteral("</tr>");
    summary += QStringLiteral("</table>");

    const QLocale &shown = ProgramLocale();
    // The statistic table holds the number of entries and the total count; the header of the total
    // depends on whether KingdomId is 2.
    QString statistic = QStringLiteral("<table class=\"StdTab\"><tr>") + th(103) + td(shown.toString(rows))
                        + QStringLiteral("</tr><tr>") + th(rec.KingdomId == 2 ? 105 : 104)
                        + td(shown.toString(sum)) + QStringLiteral("</tr>");
    // Plants get no volume per individual.
    if (rec.KingdomId != 2) {
        // Volume per individual, 0 when nothing is stocked, so there is no division by zero.
        // Example: volume 240 with 16 individuals gives 15.00.
        const double ratio = sum == 0 ? 0.0 : double(volume) / double(sum);
        statistic +=
            QStringLiteral("<tr>") + th(106) + td(shown.toString(ratio, 'f', 2)) + QStringLiteral("</tr>");
    }
    statistic += QStringLiteral("</table>");
    // The kingdom page names the tank by the title column of the tank read, not by the record's
    // title.
    return {{QStringLiteral("TankValue"), HtmlEscape(field(tank, "TITLE_ID_TXT"))},
            {QStringLiteral("SummaryValue"), summary},
            {QStringLiteral("StatisticValue"), statistic}};
}

QString TfyStockPages::StockSummary(const rStockData &rec)
{
    // Counts keyed by sex and quality; a repeated pair keeps the last count read.
    std::map<std::pair<int, int>, int> counts;
    for (const TStockCount &c : m_stock.GetStockCounts(rec.TankId, rec.StockId, 0))
        counts[{c.SexId, c.QualityId}] = c.Count;
    const TStockItemList qualities = m_stock.GetQualityList();
    QString html = QStringLiteral("<table class=\"StdTab\">");
    // One row per sex from the summary: its total, then each quality that has a count, in the
    // order of the quality list. Example: a total of 5 with counts 3 and 2 for two qualities gives
    // 5 and "( 3 …, 2 … )".
    for (const TStockSummary &sex : m_stock.GetStockSummary(rec.TankId, rec.StockId)) {
        QStringList parts;
        for (const TStockItem &quality : qualities) {
            const auto it = counts.find({sex.SexId, quality.id});
            if (it != counts.end())
                parts << QString::number(it->second) + QLatin1Char(' ') + HtmlEscape(quality.text);
        }
        // sex.TitleId is a program-text number, used as the row's header.
        html += QStringLiteral("<tr>") + th(sex.TitleId) + td(QString::number(sex.Count))
                + QStringLiteral("<td><nobr>( ") + parts.join(QStringLiteral(", "))
                + QStringLiteral(" )</nobr></td></tr>");
    }
    html += QStringLiteral("</table>");
    return html;
}

QString TfyStockPages::WaterCheck(int tankId)
{
    // Without any measurement, the block is the single note of program text 781.
    const QVariantMap measured = m_pages.GetLastMeasurement(tankId);
    if (measured.isEmpty())
        return HtmlEscape(text(781));
    QString rows;
    std::vector<rStockData> entries;
    // The entries read with kingdom 0 serve as kingdoms, and each one is expanded into its own
    // entries.
    for (const rStockData &kingdom : m_stock.GetSpecList(tankId, 0))
        for (const rStockData &entry : m_stock.GetSpecList(tankId, kingdom.KingdomId))
            entries.push_back(entry);
    for (const rStockData &entry : entries) {
        // Entries without a positive species id have no water type to test.
        if (entry.SpeciesId <= 0)
            continue;
        const QVariantMap water =
            m_pages.GetSpeciesWater({entry.KingdomId, entry.FamilyId, entry.GenusId, entry.SpeciesId});
        if (water.isEmpty())
            continue;
        for (const auto &[name, label] : waterParams()) {
            const QVariant value = measured.value(name);
            const QVariant low = water.value(QStringLiteral("MIN_") + name);
            const QVariant high = water.value(QStringLiteral("MAX_") + name);
            // A parameter is tested only when it was measured and the water type bounds it on at
            // least one side.
            if (value.isNull() || (low.isNull() && high.isNull()))
                continue;
            const double v = value.toDouble();
            // A value inside the bounds or on them fits, and a missing bound is open. Example: pH
            // 8.1 against 6.0 to 7.5 is out and gives a row; GH 10 with MIN_GH 5 and no MAX_GH
            // fits.
            if ((low.isNull() || v >= low.toDouble()) && (high.isNull() || v <= high.toDouble()))
                continue;
            // Each row lists the species, the parameter, its allowed range and the measured value;
            // an open bound shows as empty on its side of the range.
            rows += QStringLiteral("<tr>") + td(HtmlEscape(entry.Latin)) + th(label)
                    + td(QStringLiteral("<nobr>") + HtmlEscape(PageNumber(low)) + QStringLiteral(" – ")
                         + HtmlEscape(PageNumber(high)) + QStringLiteral("</nobr>"))
                    + td(HtmlEscape(PageNumber(value))) + QStringLiteral("</tr>");
        }
    }
    const QString date = HtmlEscape(PageDate(measured.value(QStringLiteral("CREATED"))));
    // The measurement date goes into program text 782 when every tested species fits, and
    // otherwise into 783 above the table of misfits.
    if (rows.isEmpty())
        return HtmlEscape(FormatProgramText(782, QVariantList{date}));
    return HtmlEscape(FormatProgramText(783, QVariantList{date}))
           + QStringLiteral("<table class=\"StdTab\"><tr>") + th(102) + th(258) + th(784) + th(785)
           + QStringLiteral("</tr>") + rows + QStringLiteral("</table>");
}

// ---- Event pages ----------------------------------------------------------------------------

TfyEventPages::TfyEventPages(TdmPages &pages, TdmEvent &events)
    : m_pages(pages)
    , m_events(events)
{
}

int TfyEventPages::Kind(const rEventData &rec, bool byDate)
{
    if (!byDate) {
        // In the type tree, a type node has EventId 0 and a positive type, and an event needs both
        // ids positive.
        if (rec.EventId == 0 && rec.EventTypeId > 0)
            return epkEventType;
        if (rec.EventId > 0 && rec.EventTypeId > 0)
            return epkEvent;
        return epkBlank;
    }
    // By date, a date node has neither event nor type but a valid Created date, and an event needs
    // a date as well. Example: EventId 0 and EventTypeId 3 in the date arrangement give a blank
    // page.
    const bool dated = rec.Created.isValid();
    if (rec.EventId == 0 && rec.EventTypeId == 0 && dated)
        return epkEventDate;
    if (rec.EventId > 0 && rec.EventTypeId > 0 && dated)
        return epkEvent;
    return epkBlank;
}

QString TfyEventPages::TemplateName(int kind)
{
    return kind == epkBlank ? QStringLiteral("blank.html") : QStringLiteral("event.html");
}

QString TfyEventPages::EventTypeTitle(int typeId, const QString &storedTitle)
{
    // Types below kFirstUserEventType store a program-text number as their title and show that
    // text, and a stored title that does not parse stays as it is. User types always keep their
    // own text.
    if (typeId < kFirstUserEventType) {
        bool ok = false;
        const int n = storedTitle.trimmed().toInt(&ok);
        return ok ? text(n) : storedTitle;
    }
    return storedTitle;
}

TPageContent TfyEventPages::Build(const rEventData &rec, bool byDate, int tankId)
{
    TPageContent page;
    page.kind = Kind(rec, byDate);
    page.templateName = TemplateName(page.kind);
    page.title = rec.Title;
    // The guard is taken for every kind, the blank one included.
    const TfyReadGuard reading = m_pages.ReadPage();
    switch (page.kind) {
    case epkEventType:
        // The type list; it keeps the article and summary blocks hidden.
        page.fragments = eventList(rec, tankId, true);
        break;
    case epkEventDate:
        page.fragments = eventList(rec, tankId, false);
        break;
    case epkEvent:
        // eventDetails may replace page.title with the type title, and the pictures below are then
        // named by it.
        eventDetails(rec, tankId, page);
        page.fragments.push_back({QStringLiteral("ArticleValue"), m_pages.GetArticleContent(rec.ArticleId)});
        page.fragments.push_back({QStringLiteral("ArticleLabel"), HtmlEscape(text(151))});
        page.fragments.push_back({QStringLiteral("ArticleImages"), eventImages(rec, page.title)});
        break;
    default:
        break;
    }
    return page;
}

QString TfyEventPages::eventImages(const rEventData &rec, const QString &title)
{
    return m_pages.GetArticleImages(rec.ArticleId, title, QString::fromLatin1(kEventPages));
}

TPageFragments TfyEventPages::Element(const rEventData &rec, const QString &id)
{
    if (id == QLatin1String("ArticleValue"))
        return {{id, m_pages.GetArticleContent(rec.ArticleId)}};
    // A single renewal names the pictures by the record's title, not by the type title that Build
    // may have used.
    if (id == QLatin1String("ArticleImages"))
        return {{id, eventImages(rec, rec.Title)}};
    if (id == QLatin1String("ArticleLabel"))
        return {{id, HtmlEscape(text(151))}};
    return {};
}

TPageFragments TfyEventPages::eventList(const rEventData &rec, int tankId, bool byType)
{
    // At most five events: of this type at any date, or of any type on the record's day.
    const auto events = byType ? m_pages.GetEvents(tankId, rec.EventTypeId, QDate(), 5)
                               : m_pages.GetEvents(tankId, 0, rec.Created.date(), 5);
    QString html =
        QStringLiteral("<table class=\"StdTab\"><tr>") + th(107) + th(109) + QStringLiteral("</tr>");
    // Only the type list gets a filler row; an empty date list shows just its headers.
    if (events.empty() && byType)
        html += QStringLiteral("<tr>") + td(kEmptyCell) + td(kEmptyCell) + QStringLiteral("</tr>");
    for (const QVariantMap &row : events)
        html += QStringLiteral("<tr>")
                + td(HtmlCell(EventTypeTitle(row.value(QStringLiteral("EVENT_TYPE_ID")).toInt(),
                                             field(row, "EVENT_TYPE_TITLE"))))
                + td(HtmlCell(field(row, "CREATED"))) + QStringLiteral("</tr>");
    html += QStringLiteral("</table>");
    // The list pages hide the summary and article blocks without touching their HTML (setsHtml
    // false).
    TPageFragment summary{QStringLiteral("SummaryValue"), QString(), TPageDisplay::Hide, false};
    TPageFragment article{QStringLiteral("Article"), QString(), TPageDisplay::Hide, false};
    return {{QStringLiteral("EventsValue"), html}, summary, article};
}

QString TfyEventPages::WaterTable(const QVariantMap &row)
{
    auto header = [](std::initializer_list<int> numbers) {
        // Every header row starts with the header cell of text 258.
        QString h = QStringLiteral("<tr>") + th(258);
        for (int n : numbers)
            h += th(n);
        return h + QStringLiteral("</tr>");
    };
    auto values = [&row](std::initializer_list<const char *> names) {
        // Every value row starts with the cell of text 257.
        QString v = QStringLiteral("<tr>") + td(HtmlEscape(text(257)));
        for (const char *name : names)
            v += td(HtmlCell(field(row, name)));
        return v + QStringLiteral("</tr>");
    };
    // Three pairs of rows: six parameters, six more, then CO2, SIO2, CONDUCTANCE and REDOX, the
    // last one spanning three columns.
    return QStringLiteral("<table class=\"StdTab\">") + header({136, 133, 134, 135, 137, 138})
           + values({"T", "PH", "GH", "KH", "NO2", "NO3"}) + header({140, 141, 142, 143, 144, 145})
           + values({"FE", "CU", "CL", "NH3", "PO4", "O2"}) + QStringLiteral("<tr>") + th(258) + th(139)
           + th(146) + th(252) + QStringLiteral("<th colspan=\"3\">") + HtmlEscape(text(256))
           + QStringLiteral("</th></tr>") + QStringLiteral("<tr>") + td(HtmlEscape(text(257)))
           + td(HtmlCell(field(row, "CO2"))) + td(HtmlCell(field(row, "SIO2")))
           + td(HtmlCell(field(row, "CONDUCTANCE"))) + QStringLiteral("<td colspan=\"3\">")
           + HtmlCell(field(row, "REDOX")) + QStringLiteral("</td></tr>") + QStringLiteral("</table>");
}

void TfyEventPages::eventDetails(const rEventData &rec, int tankId, TPageContent &page)
{
    QString events = QStringLiteral("<table class=\"StdTab\">");
    auto addRow = [&events](int label, const QString &escapedValue) {
        events += QStringLiteral("<tr>") + th(label) + td(escapedValue) + QStringLiteral("</tr>");
    };
    QString summary;
    bool showSummary = false;
    const int type = rec.EventTypeId;
    // Each table is closed also when reading fails; the error then goes on to the caller.
    struct Closer
    {
        QString &html;
        ~Closer() { html += QStringLiteral("</table>"); }
    };
    {
        // The closing tag is appended when the inner block ends, which is before the events table
        // is pushed as a fragment below.
        Closer closer{events};
        if (type == etStockIncrease || type == etStockDecrease) {
            TStockEventRec stockEvent;
            // Fills stockEvent for this event and tank.
            m_events.GetStockEvent(rec.EventId, tankId, 0, stockEvent);
            page.title = EventTypeTitle(type, stockEvent.Title);
            addRow(107, HtmlCell(page.title));
            // A ChangeTitle at or above kFirstUserEventType is looked up as program text; below
            // it, the bare number is shown.
            addRow(108,
                   HtmlCell(stockEvent.ChangeTitle >= kFirstUserEventType
                                ? text(stockEvent.ChangeTitle)
                                : QString::number(stockEvent.ChangeTitle)));
            addRow(102, HtmlCell(m_events.GetEventSpeciesLatin(rec.EventId)));
            addRow(109, HtmlCell(PageDate(stockEvent.Created)));
            addRow(64, HtmlCell(stockEvent.Comment));
            // The money header is program text 110, filled with the German locale's currency
            // symbol whatever the program locale is.
            events +=
                QStringLiteral("<tr><th>")
                + HtmlEscape(FormatProgramText(110, QVariantList{QLocale(QLocale::German).currencySymbol()}))
                + QStringLiteral("</th>") + td(HtmlCell(PageNumber(stockEvent.Money)))
                + QStringLiteral("</tr>");
            // The client row's label depends on whether the event is an increase or a decrease.
            addRow(type == etStockIncrease ? 71 : 72, HtmlCell(stockEvent.ClientName));
            summary = QStringLiteral("<table class=\"StdTab\"><tr>") + th(62) + th(61) + th(111) + th(63)
                      + QStringLiteral("</tr>");
            // One summary row per detail: sex text, count, quality and average size. The quality
            // follows the same threshold as ChangeTitle.
            for (const TStockEventDetailRec &d : m_events.GetStockEventDetails(rec.EventId))
                summary +=
                    QStringLiteral("<tr>") + td(HtmlCell(text(d.SexTitle))) + td(QString::number(d.Count))
                    + td(HtmlCell(d.QualityTitle >= kFirstUserEventType ? text(d.QualityTitle)
                                                                        : QString::number(d.QualityTitle)))
                    + td(QString::number(d.AverageSize)) + QStringLiteral("</tr>");
            summary += QStringLiteral("</table>");
            showSummary = true;
        } else {
            // Other events read the type's own row, with columns that depend on the type.
            const QVariantMap row = m_events.GetEventRow(tankId, rec.EventId, type);
            // The views of filter cleanings and measurements carry no type title; the program's
            // types are titled by their program texts (5100 + type).
            const QString typeTitle = field(row, "EVENT_TYPE_TITLE");
            page.title = !typeTitle.isEmpty()         ? EventTypeTitle(type, typeTitle)
                         : type < kFirstUserEventType ? text(5100 + type)
                                                      : rec.Title;
            // User types show the TITLE column. The program's own types show a column that depends
            // on the type, or none.
            if (type >= kFirstUserEventType) {
                addRow(107, HtmlCell(page.title));
                addRow(109, HtmlCell(field(row, "CREATED")));
                addRow(254, HtmlCell(field(row, "TITLE")));
            } else {
                addRow(107, HtmlCell(page.title));
                addRow(109, HtmlCell(field(row, "CREATED")));
                if (type == etDiseaseOutbreak)
                    addRow(132, HtmlCell(field(row, "NAME")));
                else if (type == etWaterChange)
                    addRow(95, HtmlCell(field(row, "VOLUME")));
                else if (type == etWaterAddition)
                    addRow(147, HtmlCell(field(row, "NAME")));
            }
            addRow(64, HtmlCell(field(row, "COMMENT")));
            // The filter summary reads the filter the event names; its type name is shown as
            // program text when it parses as a number from kFirstUserEventType on.
            if (type == etFilterCleaning) {
                const QVariantMap filter = m_pages.GetFilterCleaning(rec.EventId);
                summary = QStringLiteral("<table class=\"StdTab\"><tr>") + th(92) + th(93) + th(95) + th(97)
                          + th(94) + QStringLiteral("</tr><tr>") + td(HtmlCell(field(filter, "FILTER_NAME")))
                          + QStringLiteral("<td nowrap>")
                          + HtmlCell(numberedTitle(field(filter, "FILTER_TYPE_NAME"), kFirstUserEventType))
                          + QStringLiteral("</td>") + td(HtmlCell(field(filter, "VOLUME")))
                          + td(HtmlCell(field(filter, "POWER"))) + td(HtmlCell(field(filter, "CIRCULATION")))
                          + QStringLiteral("</tr></table>");
                showSummary = true;
            } else if (type == etWaterMeasurement) {
                summary = WaterTable(row);
                showSummary = true;
            }
        }
    }
    // The events table comes first. The summary is shown with its HTML or hidden untouched, and
    // the article block is always shown on an event page.
    page.fragments.push_back({QStringLiteral("EventsValue"), events});
    if (showSummary)
        page.fragments.push_back({QStringLiteral("SummaryValue"), summary, TPageDisplay::Show});
    else
        page.fragments.push_back({QStringLiteral("SummaryValue"), QString(), TPageDisplay::Hide, false});
    page.fragments.push_back({QStringLiteral("Article"), QString(), TPageDisplay::Show, false});
}

// ---- Species pages --------------------------------------------------------------------------

TfySpeciesPages::TfySpeciesPages(TdmPages &pages, TdmSpecies &species)
    : m_pages(pages)
    , m_species(species)
{
}

QString TfySpeciesPages::TemplateName(int level)
{
    // Species and subspecies share one template; an invalid level gets the blank page.
    switch (level) {
    case sdlFamily:
        return QStringLiteral("family.html");
    case sdlGenus:
        return QStringLiteral("genus.html");
    case sdlSpecies:
    case sdlSubSpecies:
        return QStringLiteral("species.html");
    default:
        return QStringLiteral("blank.html");
    }
}

TPageFragments TfySpeciesPages::Labels() const
{
    return {{QStringLiteral("LatinLabel"), HtmlEscape(text(152))},
            {QStringLiteral("LocalLabel"), HtmlEscape(text(153))},
            {QStringLiteral("AreaLabel"), HtmlEscape(text(155))},
            {QStringLiteral("ArticleLabel"), HtmlEscape(text(151))},
            {QStringLiteral("SynonymeLabel"), HtmlEscape(text(154))},
            {QStringLiteral("WaterLabel"), HtmlEscape(text(156))}};
}

TPageContent TfySpeciesPages::Build(const rSpeciesData &rec)
{
    TPageContent page;
    // The record's level is the page kind and picks the template.
    page.kind = GetSpeciesDataLevel(rec);
    page.templateName = TemplateName(page.kind);
    page.title = rec.Latin;
    // An invalid record gets the blank page without any reads.
    if (page.kind == sdlInvalid)
        return page;
    const TfyReadGuard reading = m_pages.ReadPage();
    page.fragments = Labels();
    page.fragments.push_back({QStringLiteral("LatinValue"), HtmlEscape(rec.Latin)});
    page.fragments.push_back({QStringLiteral("LocalValue"), HtmlCell(rec.Title)});
    // Synonyms, attributes, water and pictures are added only from species level on; family and
    // genus pages get names, area and article.
    if (page.kind >= sdlSpecies)
        page.fragments.push_back({QStringLiteral("SynonymeValue"), Synonyms(rec)});
    page.fragments.push_back({QStringLiteral("AreaValue"), Area(rec)});
    if (page.kind >= sdlSpecies) {
        page.fragments.push_back({QStringLiteral("Attribute"), Attributes(rec)});
        page.fragments.push_back({QStringLiteral("WaterValue"), Water(rec)});
    }
    page.fragments.push_back({QStringLiteral("ArticleValue"), m_pages.GetArticleContent(rec.ArticleId)});
    if (page.kind >= sdlSpecies)
        page.fragments.push_back({QStringLiteral("ArticleImages"), speciesImages(rec)});
    return page;
}

QString TfySpeciesPages::StoredName(const rSpeciesData &rec, const QString &column)
{
    // Reads the names as they are stored now, not the record's copy, so a single renewal shows a
    // renamed entry. A missing entry gives an empty value to HtmlCell.
    const QString value =
        m_pages.GetSpeciesNames(GetSpeciesDataLevel(rec), keyOf(rec)).value(column).toString();
    return HtmlCell(value);
}

QString TfySpeciesPages::Synonyms(const rSpeciesData &rec)
{
    const QString synonyms =
        m_species.GetSynonyms(rec.KingdomId, rec.FamilyId, rec.GenusId, rec.SpeciesId, QStringLiteral(", "));
    // Without synonyms, program text 52 is shown instead.
    return HtmlEscape(synonyms.isEmpty() ? text(52) : synonyms);
}

QString TfySpeciesPages::Area(const rSpeciesData &rec)
{
    QStringList titles;
    for (const QString &title : m_pages.GetBiotopeTitles(keyOf(rec)))
        titles << HtmlEscape(numberedTitle(title, 0));
    return titles.join(QStringLiteral(", "));
}

QString TfySpeciesPages::Attributes(const rSpeciesData &rec)
{
    QString html = QStringLiteral("<table class=\"StdTab\">");
    // Attributes are read through the species module's connection and transaction, not the page
    // transaction held by Build.
    for (const rSpecAttr &a : TdmAttr::ReadSpecAttr(
             m_species.dbFinn, m_species.trFinn, rec.KingdomId, rec.FamilyId, rec.GenusId, rec.SpeciesId)) {
        const QString value = AttrValueText(a.TypeId, a.Value);
        // An attribute whose value is blank after trimming shows a non-breaking space, so its row
        // keeps its height.
        html += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>")
                    .arg(HtmlEscape(AttrCategoryTitle(a.Title)),
                         value.trimmed().isEmpty() ? QStringLiteral("&nbsp;") : HtmlEscape(value));
    }
    return html + QStringLiteral("</table>");
}

QString TfySpeciesPages::Water(const rSpeciesData &rec)
{
    const QVariantMap water = m_pages.GetSpeciesWater(keyOf(rec));
    // Without an assigned water type, the block is empty.
    if (water.isEmpty())
        return {};
    // A parameter the water type leaves open gets a mark, so that its row can be dropped: a row
    // that says only "– mg/l" tells the keeper nothing.
    const QString open(QChar(1));
    QVariantList args;
    // Twenty-eight arguments, the minimum and then the maximum for each of fourteen parameters, in
    // this order, which the layout text must follow.
    for (const char *name :
         {"PH", "GH", "KH", "T", "NO3", "NO2", "CO2", "O2", "CL", "NH3", "CU", "FE", "PO4", "SIO2"})
        for (const char *side : {"MIN_", "MAX_"}) {
            const QString value =
                PageNumber(water.value(QString::fromLatin1(side) + QString::fromLatin1(name)));
            // Each empty bound becomes one \x01 mark.
            args << (value.isEmpty() ? open : HtmlEscape(value));
        }
    // The program text is the block's layout (markup of the language pack).
    QString html = FormatProgramText(86, args);
    // Matches a table row that holds two or more marks without crossing into the next row.
    // Example: a row whose MIN_NO2 and MAX_NO2 are both open is removed, while a pH row with 6.0
    // and an open maximum stays.
    static const QRegularExpression openRow(
        QStringLiteral("<tr[\\s>](?:(?!</tr>).)*\\x01(?:(?!</tr>).)*\\x01(?:(?!</tr>).)*</tr>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    html.remove(openRow);
    // The marks left over, the open sides of kept rows, are removed, so that side shows empty.
    return html.remove(open);
}

QString TfySpeciesPages::speciesImages(const rSpeciesData &rec)
{
    return m_pages.GetArticleImages(rec.ArticleId, rec.Latin, QString::fromLatin1(kSpeciesPages));
}

TPageFragments TfySpeciesPages::Element(const rSpeciesData &rec, const QString &id)
{
    const int level = GetSpeciesDataLevel(rec);
    // An invalid record renews nothing.
    if (level == sdlInvalid)
        return {};
    if (id == QLatin1String("LatinValue"))
        return {{id, StoredName(rec, QStringLiteral("LATIN"))}};
    if (id == QLatin1String("LocalValue"))
        return {{id, StoredName(rec, QStringLiteral("TITLE"))}};
    if (id == QLatin1String("SynonymeValue"))
        return {{id, Synonyms(rec)}};
    if (id == QLatin1String("AreaValue"))
        return {{id, Area(rec)}};
    if (id == QLatin1String("Attribute"))
        return {{id, Attributes(rec)}};
    if (id == QLatin1String("WaterValue"))
        return {{id, Water(rec)}};
    if (id == QLatin1String("ArticleValue"))
        return {{id, m_pages.GetArticleContent(rec.ArticleId)}};
    if (id == QLatin1String("ArticleImages"))
        return {{id, speciesImages(rec)}};
    // A label id returns its label from the same list Build uses.
    for (const TPageFragment &label : Labels())
        if (label.id == id)
            return {label};
    return {};
}
