// The fragments of the info pages against a real database, and the templates they fill.

#include "db/fy_Query.h"
#include "events/dm_Event.h"
#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"
#include "pages/dm_Pages.h"
#include "pages/fy_PageBuilder.h"
#include "pages/fy_PageTemplates.h"
#include "species/dm_Species.h"
#include "stock/dm_Stock.h"
#include "texts/fy_ProgramTexts.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace {

// Runs the page builders for tanks, stock, events and species against a real test database and
// checks the HTML that each element id receives, then tests the template files and the id-based
// HTML filler on their own. The fixture inserts one tank whose title carries markup, then creates
// stock, water types and measurements through the data modules or raw SQL. A numbered-texts member
// makes each program text appear as T plus its number, with formatted arguments in brackets
// separated by bars. Builders return a TPageContent whose fragments pair an id with HTML, and
// fragment fetches one by id, answering <missing> when none matches.
QString fragment(const TPageContent &page, const QString &id)
{
    for (const TPageFragment &f : page.fragments)
        if (f.id == id)
            return f.html;
    return QStringLiteral("<missing>");
}

} // namespace

class PageBuilderTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        pages = std::make_unique<TdmPages>(*connection);
        stock = std::make_unique<TdmStock>(*connection);
        events = std::make_unique<TdmEvent>(*connection);
        species = std::make_unique<TdmSpecies>(*connection, *tr);
        // The script and ampersand in the tank title let each check prove that the title comes out
        // escaped; the new tank's id is the highest one.
        runScript(QStringLiteral(
            "insert into vw_tanks (title_id_txt, tank_length, tank_width, tank_height, volume) "
            "values ('Becken <script>alert(1)</script> & Co', 100, 40, 50, 200);"));
        tank = scalar(QStringLiteral("select max(tank_id) from tanks")).toInt();
    }
    void TearDown() override
    {
        species.reset();
        events.reset();
        stock.reset();
        pages.reset();
        DatabaseTest::TearDown();
    }

    rSpeciesData speciesAt(int kingdom, int skip)
    {
        // Picks the skip-th top-level species of a kingdom in id order and fetches its four ids
        // joined by commas in one scalar; skip 0 and 1 give two different species of the same
        // kingdom.
        const QStringList p =
            scalar(QStringLiteral(
                       "select first 1 skip %1 kingdom_id || ',' || family_id || ',' || genus_id || ',' "
                       "|| species_id from species where kingdom_id = %2 and parent_species_id is null "
                       "order by family_id, genus_id, species_id")
                       .arg(skip)
                       .arg(kingdom))
                .toString()
                .split(QLatin1Char(','));
        rSpeciesData rec;
        rec.KingdomId = p.value(0).toInt();
        rec.FamilyId = p.value(1).toInt();
        rec.GenusId = p.value(2).toInt();
        rec.SpeciesId = p.value(3).toInt();
        rec.Latin =
            scalar(QStringLiteral("select latin from species where kingdom_id = %1 and family_id = %2 and "
                                  "genus_id = %3 and species_id = %4")
                       .arg(rec.KingdomId)
                       .arg(rec.FamilyId)
                       .arg(rec.GenusId)
                       .arg(rec.SpeciesId))
                .toString();
        return rec;
    }

    /// A committed increase of the species in the tank: (sex, quality, count) details.
    TNewStock increase(const rSpeciesData &s, const std::vector<std::tuple<int, int, int>> &details)
    {
        // The guard wraps the stock row and its details in one transaction on trStock, and only
        // commit makes them visible to the builders.
        TfyTransactionGuard guard(stock->trStock);
        const TNewStock made = stock->NewStock(stock->trStock,
                                               tank,
                                               etStockIncrease,
                                               s.KingdomId,
                                               s.FamilyId,
                                               s.GenusId,
                                               s.SpeciesId,
                                               0,
                                               1,
                                               QDateTime(QDate(2024, 3, 1), QTime(0, 0)),
                                               0,
                                               QString(),
                                               QString());
        // Each tuple adds one detail row of that count for a sex and quality; for example {1, 1,
        // 4} puts four of sex 1 and quality 1 into the tank.
        for (const auto &[sex, quality, count] : details)
            stock->InsertStockDetail(
                stock->trStock, made.StockId, tank, made.EventId, sex, count, 3, quality);
        guard.commit();
        return made;
    }

    void giveWater(const rSpeciesData &s, double minPh, double maxPh)
    {
        // Each call adds a new water row with the given pH range and GH fixed at 5 to 20, leaving
        // the other limits open.
        runScript(
            QStringLiteral("insert into water (water_id, type_id, title, min_ph, max_ph, min_gh, max_gh) "
                           "values (gen_id(gen_water_id, 1), 0, 'Typ %1', %2, %3, 5, 20);")
                .arg(s.SpeciesId)
                .arg(minPh)
                .arg(maxPh));
        // Matching on the species ids and type 0 keeps one water link per species, so a second
        // call points the species at the newest water row.
        runScript(QStringLiteral(
                      "update or insert into water_species (kingdom_id, family_id, genus_id, species_id, "
                      "type_id, water_id) values (%1, %2, %3, %4, 0, (select max(water_id) from water)) "
                      "matching (kingdom_id, family_id, genus_id, species_id, type_id);")
                      .arg(s.KingdomId)
                      .arg(s.FamilyId)
                      .arg(s.GenusId)
                      .arg(s.SpeciesId));
    }

    int measure(const QVariantMap &values)
    {
        // Every measurement gets the same creation time; the water-check test changes one
        // afterwards to make it the newest.
        const int id = events->InsertWaterMeasurement(
            tank, QDateTime(QDate(2024, 5, 2), QTime(0, 0)), QStringLiteral("Messung"), values);
        events->trEvent.commit();
        return id;
    }

    // Makes formatted texts come out as T, the number and the bracketed arguments, which is the
    // form the expected strings use.
    TfyNumberedTexts texts{TfyNumberedTexts::InBrackets};
    std::unique_ptr<TdmPages> pages;
    std::unique_ptr<TdmStock> stock;
    std::unique_ptr<TdmEvent> events;
    std::unique_ptr<TdmSpecies> species;
    int tank = 0;
};

TEST_F(PageBuilderTest, StockPagesShowTheirFragments)
{
    const rSpeciesData fish = speciesAt(1, 0);
    const rSpeciesData plant = speciesAt(2, 0);
    // Fish detail totals: sex 1 has 4 of quality 1 and 2 of quality 3, sex 2 has 6 of quality 1,
    // so 12 animals in all.
    const TNewStock fishStock = increase(fish, {{1, 1, 4}, {1, 3, 2}, {2, 1, 6}});
    increase(plant, {{4, 1, 3}});
    TfyStockPages builder(*pages, *stock);

    rStockData tankRec;
    tankRec.TankId = tank;
    // A kingdom id of -1 selects the tank page itself rather than a kingdom node.
    tankRec.KingdomId = -1;
    tankRec.Title = QStringLiteral("Becken <script>alert(1)</script> & Co");
    const TPageContent tankPage = builder.Build(tankRec);

    rStockData fishKingdom;
    fishKingdom.TankId = tank;
    fishKingdom.KingdomId = 1;
    rStockData plantKingdom = fishKingdom;
    plantKingdom.KingdomId = 2;
    rStockData entry = fishKingdom;
    entry.StockId = fishStock.StockId;
    entry.Latin = fish.Latin;

    struct Case
    {
        const char *what;
        TPageContent page;
        const char *id;
        QString expected;
    };
    // The size text gets length, width, height and volume as arguments; tables without rows still
    // show one row of nbsp cells under their headers.
    const Case cases[] = {
        {"tank name is text",
         tankPage,
         "TankValue",
         QStringLiteral("Becken &lt;script&gt;alert(1)&lt;/script&gt; &amp; Co")},
        {"tank size", tankPage, "SizeValue", QStringLiteral("T91(100|40|50|200)")},
        {"tank without filters",
         tankPage,
         "FilterValue",
         QStringLiteral(
             "<table class=\"StdTab\"><tr><th>T92</th><th>T93</th><th>T94</th><th>T95</th><th>T61</th></tr>"
             "<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr></table>")},
        {"tank without heater",
         tankPage,
         "HeaterValue",
         QStringLiteral("<table class=\"StdTab\"><tr><th>T96</th><th>T97</th><th>T61</th></tr>"
                        "<tr><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr></table>")},
        {"plants: two statistic rows",
         builder.Build(plantKingdom),
         "StatisticValue",
         QStringLiteral(
             "<table "
             "class=\"StdTab\"><tr><th>T103</th><td>1</td></tr><tr><th>T105</th><td>3</td></tr></table>")},
        {"animals: volume per animal",
         builder.Build(fishKingdom),
         "StatisticValue",
         QStringLiteral(
             "<table class=\"StdTab\"><tr><th>T103</th><td>1</td></tr><tr><th>T104</th><td>12</td></tr>"
             "<tr><th>T106</th><td>16,67</td></tr></table>")},
        {"stock summary: only qualities present",
         builder.Build(entry),
         "SummaryValue",
         QStringLiteral("<table class=\"StdTab\"><tr><th>T81</th><td>6</td><td><nobr>( 4 T5131, 2 T5133 "
                        ")</nobr></td></tr>"
                        "<tr><th>T82</th><td>6</td><td><nobr>( 6 T5131 )</nobr></td></tr></table>")},
        {"stock name", builder.Build(entry), "StockValue", fish.Latin.toHtmlEscaped()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fragment(c.page, QString::fromLatin1(c.id)), c.expected);
    }
    // A default record yields the blank template and no fragments at all.
    EXPECT_EQ(TfyStockPages::TemplateName(TfyStockPages::Kind(rStockData{})), QStringLiteral("blank.html"));
    EXPECT_TRUE(builder.Build(rStockData{}).fragments.empty());
}

TEST_F(PageBuilderTest, WaterCheckNamesOnlyTheSpeciesTheMeasurementMisses)
{
    const rSpeciesData soft = speciesAt(1, 0);
    const rSpeciesData hard = speciesAt(1, 1);
    increase(soft, {{1, 1, 2}});
    increase(hard, {{1, 1, 2}});
    TfyStockPages builder(*pages, *stock);
    // With no measurement in the tank, the check answers with text 781 alone.
    EXPECT_EQ(builder.WaterCheck(tank), QStringLiteral("T781"));

    giveWater(soft, 5.5, 6.5);
    giveWater(hard, 7.0, 8.0);
    // At pH 7.5, the soft species' range 5.5 to 6.5 is missed while the hard species' range 7.0 to
    // 8.0 fits; GH 10 lies inside 5 to 20 for both.
    measure({{QStringLiteral("PH"), 7.5}, {QStringLiteral("GH"), 10}});
    const QString check = builder.WaterCheck(tank);
    EXPECT_TRUE(check.contains(
        QStringLiteral("<tr><td>%1</td><th>T133</th><td><nobr>5,5 – 6,5</nobr></td><td>7,5</td></tr>")
            .arg(soft.Latin.toHtmlEscaped())))
        << check.toStdString();
    EXPECT_FALSE(check.contains(hard.Latin.toHtmlEscaped())) << check.toStdString();
    // The check opens with text 783 and the measurement's date as argument.
    EXPECT_TRUE(check.startsWith(QStringLiteral("T783(02.05.2024)")));

    measure({{QStringLiteral("PH"), 7.0}});
    // A newer measurement inside the first range, outside the second.
    runScript(
        QStringLiteral("update events set created = '2024-06-01' where event_id = (select max(event_id) from "
                       "event_water_measuring);"));
    // Moving the later measurement's date forward makes its pH 7.0 the newest: inside 7.0 to 8.0
    // but outside 5.5 to 6.5, so only the soft species stays listed.
    const QString later = builder.WaterCheck(tank);
    EXPECT_FALSE(later.contains(hard.Latin.toHtmlEscaped())) << later.toStdString();
    EXPECT_TRUE(later.contains(soft.Latin.toHtmlEscaped())) << later.toStdString();
}

TEST_F(PageBuilderTest, EventPagesShowListsAndMeasurements)
{
    TfyEventPages builder(*pages, *events);
    rEventData typeNode;
    typeNode.EventTypeId = etWaterMeasurement;
    // Before any measurement, the type list has its header and one row of nbsp cells.
    const TPageContent emptyType = builder.Build(typeNode, false, tank);
    EXPECT_EQ(fragment(emptyType, QStringLiteral("EventsValue")),
              QStringLiteral("<table class=\"StdTab\"><tr><th>T107</th><th>T109</th></tr>"
                             "<tr><td>&nbsp;</td><td>&nbsp;</td></tr></table>"));

    const int eventId = measure({{QStringLiteral("PH"), 6.8}, {QStringLiteral("REDOX"), 250}});
    for (int i = 0; i < 6; ++i)
        measure({{QStringLiteral("PH"), 7.0}});
    const TPageContent listed = builder.Build(typeNode, false, tank);
    // Seven measurements exist, yet the list counts six rows: the header and five entries.
    EXPECT_EQ(fragment(listed, QStringLiteral("EventsValue")).count(QStringLiteral("<tr>")), 6); // header + 5

    rEventData dateNode;
    dateNode.Created = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    // A date node with no events shows only the header row, without the nbsp row the empty type
    // list has.
    EXPECT_EQ(fragment(builder.Build(dateNode, true, tank), QStringLiteral("EventsValue")),
              QStringLiteral("<table class=\"StdTab\"><tr><th>T107</th><th>T109</th></tr></table>"));

    rEventData event;
    event.EventId = eventId;
    event.EventTypeId = etWaterMeasurement;
    event.TankId = tank;
    event.Created = QDateTime(QDate(2024, 5, 2), QTime(0, 0));
    const TPageContent page = builder.Build(event, false, tank);
    const QString water = fragment(page, QStringLiteral("SummaryValue"));
    // The pH row shows 6.8 as 6,8 between two empty cells; the redox value fills one cell spanning
    // three columns.
    EXPECT_TRUE(water.contains(QStringLiteral("<tr><td>T257</td><td>&nbsp;</td><td>6,8</td><td>&nbsp;</td>")))
        << water.toStdString();
    EXPECT_TRUE(water.contains(QStringLiteral("<td colspan=\"3\">250</td>"))) << water.toStdString();
    EXPECT_EQ(page.title, QStringLiteral("T5106"));
}

TEST_F(PageBuilderTest, SpeciesPagesEscapeAndFallBack)
{
    rSpeciesData fish = speciesAt(1, 0);
    fish.Title = QStringLiteral("<script>x()</script> & Salmler");
    runScript(
        QStringLiteral("delete from water_species where kingdom_id = %1 and family_id = %2 and genus_id = %3 "
                       "and species_id = %4;")
            .arg(fish.KingdomId)
            .arg(fish.FamilyId)
            .arg(fish.GenusId)
            .arg(fish.SpeciesId));
    TfySpeciesPages builder(*pages, *species);
    // The title's script and ampersand come out escaped; with no synonyms the page falls back to
    // text 52.
    const TPageContent page = builder.Build(fish);
    EXPECT_EQ(fragment(page, QStringLiteral("LocalValue")),
              QStringLiteral("&lt;script&gt;x()&lt;/script&gt; &amp; Salmler"));
    EXPECT_EQ(fragment(page, QStringLiteral("SynonymeValue")), QStringLiteral("T52"));
    // With the species' water link deleted, the water fragment is empty rather than missing.
    EXPECT_EQ(fragment(page, QStringLiteral("WaterValue")), QString());
    giveWater(fish, 6, 7.5);
    // Once linked, the water block is text 86 with the limits as arguments, pH first and then GH,
    // with 7.5 written as 7,5.
    EXPECT_TRUE(builder.Water(fish).startsWith(QStringLiteral("T86(6|7,5|5|20|")))
        << builder.Water(fish).toStdString();
}

TEST_F(PageBuilderTest, WaterBlockLeavesOutWhatTheWaterTypeLeavesOpen)
{
    // The German layout: one table row per parameter, minimum and maximum in one cell.
    RegisterProgramTextProviders(
        [](int n) {
            return QStringLiteral("T%1").arg(n);
        },
        [](int, const QVariantList &args) {
            QString html = QStringLiteral("<table>");
            for (int i = 0; i + 1 < args.size(); i += 2)
                html += QStringLiteral("<tr><th>P%1</th><td>%2 – %3</td></tr>")
                            .arg(i / 2)
                            .arg(args[i].toString(), args[i + 1].toString());
            return html + QStringLiteral("</table>");
        });
    const rSpeciesData fish = speciesAt(1, 0);
    // Only pH, GH and the maximum KH are set here, so exactly three rows appear; open parameters
    // are left out.
    giveWater(fish, 6, 7.5); // pH and GH set, everything else open
    runScript(
        QStringLiteral("update water set max_kh = 4 where water_id = (select max(water_id) from water);"));
    TfySpeciesPages builder(*pages, *species);
    EXPECT_EQ(builder.Water(fish),
              QStringLiteral("<table><tr><th>P0</th><td>6 – 7,5</td></tr><tr><th>P1</th><td>5 – 20</td></tr>"
                             "<tr><th>P2</th><td> – 4</td></tr></table>"));
}

TEST(PageTemplates, MissingTemplatesAreWrittenAndEditedOnesKept)
{
    QTemporaryDir work;
    const QString path =
        EnsurePageTemplate(work.path(), QStringLiteral("Species"), QStringLiteral("species.html"));
    // Writing a missing template also writes the folder's stylesheet.
    EXPECT_TRUE(QFile::exists(QDir(work.path()).filePath(QStringLiteral("Species/standard.css"))));
    EXPECT_TRUE(TfyPageDocument(ReadPageTemplate(path)).HasElement(QStringLiteral("WaterValue")));

    QFile::remove(path);
    EnsurePageTemplate(work.path(), QStringLiteral("Species"), QStringLiteral("species.html"));
    // A deleted template is written again with the default content.
    EXPECT_EQ(ReadPageTemplate(path), DefaultPageTemplate(QStringLiteral("species.html")));

    QString edited = ReadPageTemplate(path);
    edited.replace(QStringLiteral("<div class=\"value\" id=\"WaterValue\"></div>"), QString());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(edited.toUtf8());
    }
    // A template that already exists is kept as edited and not overwritten.
    EnsurePageTemplate(work.path(), QStringLiteral("Species"), QStringLiteral("species.html"));
    EXPECT_EQ(ReadPageTemplate(path), edited);
    // FillPage skips ids the template no longer has and fills the ones it finds.
    const QString filled = FillPage(edited,
                                    {{QStringLiteral("WaterValue"), QStringLiteral("<b>Wasser</b>")},
                                     {QStringLiteral("LatinValue"), QStringLiteral("Paracheirodon")}});
    EXPECT_FALSE(filled.contains(QStringLiteral("Wasser</b>")));
    EXPECT_TRUE(filled.contains(QStringLiteral("<span id=\"LatinValue\">Paracheirodon</span>")));
}

TEST(PageDocument, FillsByIdNestsAndSurvivesBadInput)
{
    struct Case
    {
        const char *what;
        QString html;
        QString id;
        QString expected;
    };
    // Nested tags with the same name are skipped when finding the end of A, ids must match
    // exactly, and the first of two equal ids wins; text without tags and an element that is never
    // closed stay unchanged.
    const Case cases[] = {
        {"nested same tags",
         QStringLiteral("<div id=\"A\"><div>x</div>y</div><div id=\"B\"></div>"),
         QStringLiteral("A"),
         QStringLiteral("<div id=\"A\">new</div><div id=\"B\"></div>")},
        {"first of two",
         QStringLiteral("<span id='A'>1</span><span id='A'>2</span>"),
         QStringLiteral("A"),
         QStringLiteral("<span id='A'>new</span><span id='A'>2</span>")},
        {"exact name only",
         QStringLiteral("<p id=\"AB\">1</p>"),
         QStringLiteral("A"),
         QStringLiteral("<p id=\"AB\">1</p>")},
        {"not html",
         QStringLiteral("just text, id=\"A\" <<>>"),
         QStringLiteral("A"),
         QStringLiteral("just text, id=\"A\" <<>>")},
        {"never closed",
         QStringLiteral("<div id=\"A\">open"),
         QStringLiteral("A"),
         QStringLiteral("<div id=\"A\">open")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TfyPageDocument doc(c.html);
        doc.SetInnerHtml(c.id, QStringLiteral("new"));
        EXPECT_EQ(doc.Html(), c.expected);
    }
    TfyPageDocument doc(QStringLiteral("<div id=\"S\" class=\"x\">a</div>"));
    doc.SetDisplay(QStringLiteral("S"), TPageDisplay::Hide);
    // Hiding adds a display:none style as the element's first attribute.
    EXPECT_EQ(doc.Html(), QStringLiteral("<div style=\"display:none;\" id=\"S\" class=\"x\">a</div>"));
    doc.SetDisplay(QStringLiteral("S"), TPageDisplay::Show);
    // Showing again leaves an empty style attribute in place rather than removing it.
    EXPECT_EQ(doc.Html(), QStringLiteral("<div style=\"\" id=\"S\" class=\"x\">a</div>"));
}
