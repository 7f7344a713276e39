// The search rows that the triggers keep: whatever was written, renamed or deleted, the diary and the
// species search find exactly what the field-by-field match (sp_searchmatch on every field) finds,
// for every combination of the case and whole-word flags.

#include "../tanks/fy_TanksTestSupport.h"
#include "db/fy_Query.h"
#include "events/dm_Event.h"

#include <vector>

namespace {

// Checks that sp_searchevent and sp_searchspecies, which read the search rows that triggers keep,
// return the same ids in the same order as reference queries running sp_searchmatch on every
// field. This holds for every pattern and flag combination, after events and species are written,
// after each source table changes and after deletes. ids() runs a query with parameters bound only
// where the SQL names them. The two expect helpers loop over the patterns and flags. The tests
// also check that event_search and event_search_day stay consistent with the events.
const int kAllFlags[] = {0, 1, 2, 3};

// Texts that tell the four flag combinations apart: case, umlauts, punctuation, word ends, digits.
const char *const kPatterns[] = {"pünktchen", "Pünktchen", "FROST",  "frost",     "futter", "Frostfutter",
                                 "notiz",     "40 l",      "l",      "2024",      "eheim",  "Ersatz",
                                 "Fütterung", "neu.",      "Filter", "Test-Text", "text",   "  text ",
                                 "a",         "%",         "_"};

// The diary search as it was: every field of every event through sp_searchmatch.
const char *const kEventsFieldByField = R"(select e.event_id
  from events e join event_type t on t.type_id = e.event_type_id
 where e.tank_id = :tank_id
   and (exists (select 1 from sp_searchmatch(e.title, :pattern, :search_param) m where m.hit = 1)
        or exists (select 1 from sp_searchmatch(e.comment, :pattern, :search_param) m where m.hit = 1)
        or exists (select 1
                     from sp_searchmatch((select c.caption from sp_geteventcaption(e.event_id) c), :pattern,
                                         :search_param) m
                    where m.hit = 1)
        or (e.event_type_id >= 5000
            and exists (select 1 from sp_searchmatch(t.title_id_txt, :pattern, :search_param) m where m.hit = 1)))
 order by e.created desc, e.event_id desc)";

// Restricted to one genus to keep the field-by-field run short. Synonyms count only when bit 4 of
// the flags is set. The order by upper latin and then by key has to match the procedure's order
// exactly.
const char *const kSpeciesFieldByField = R"(select s.species_id
  from species s
 where s.genus_id = :genus_id
   and (exists (select 1 from sp_searchmatch(s.latin, :pattern, :search_param) m where m.hit = 1)
        or exists (select 1 from sp_searchmatch(s.title, :pattern, :search_param) m where m.hit = 1)
        or exists (select 1 from sp_searchmatch(s.comment, :pattern, :search_param) m where m.hit = 1)
        or (bin_and(:search_param, 4) <> 0
            and exists (select 1
                          from species_synonym y
                         where y.kingdom_id = s.kingdom_id and y.family_id = s.family_id
                           and y.genus_id = s.genus_id and y.species_id = s.species_id
                           and exists (select 1 from sp_searchmatch(y.latin, :pattern, :search_param) m
                                        where m.hit = 1))))
 order by upper(s.latin), s.kingdom_id, s.family_id, s.genus_id, s.species_id)";

} // namespace

class SearchTextTest : public TanksTest
{
protected:
    // Each test gets a fresh tank, so the diary search sees only the events written here.
    void SetUp() override
    {
        TanksTest::SetUp();
        events = std::make_unique<TdmEvent>(*connection);
        tank = newTank(QStringLiteral("Becken"));
    }
    void TearDown() override
    {
        events.reset();
        TanksTest::TearDown();
    }

    // Each event is committed on its own, so the triggers have written its search rows before the
    // next search.
    int newEvent(int type, const QDate &day, const QString &comment, const QString &title = {})
    {
        TfyTransactionGuard guard(events->trEvent);
        const int id =
            events->NewEvent(events->trEvent, tank, type, QDateTime(day, QTime(0, 0)), comment, title);
        guard.commit();
        return id;
    }

    // The tank and genus parameters are bound only where the SQL names them, so one helper serves
    // both the reference queries and the procedure queries.
    std::vector<int> ids(const QString &sql, const QString &pattern, int flags)
    {
        TfyTransaction t(*connection);
        t.start();
        TfyQuery q(*connection, t);
        q.setSql(sql);
        if (sql.contains(QLatin1String(":tank_id")))
            q.setParam(QStringLiteral("tank_id"), tank);
        if (sql.contains(QLatin1String(":genus_id")))
            q.setParam(QStringLiteral("genus_id"), genus);
        q.setParam(QStringLiteral("pattern"), pattern);
        q.setParam(QStringLiteral("search_param"), flags);
        std::vector<int> out;
        for (q.open(); !q.eof(); q.next())
            out.push_back(q.field(0).toInt());
        return out;
    }

    /// The species search compared within one genus: the field-by-field match of the whole lexicon is slow.
    int genus = 0;

    /// Every pattern with every flag combination finds the same events, in the same order.
    void expectEventsAsFieldByField(const char *when)
    {
        SCOPED_TRACE(when);
        int found = 0;
        for (const char *pattern : kPatterns)
            for (int flags : kAllFlags) {
                const QString text = QString::fromUtf8(pattern);
                SCOPED_TRACE(std::string(pattern) + " flags " + std::to_string(flags));
                // The reference reads the caption through sp_geteventcaption and searches the
                // type's own title only for type ids of 5000 and above.
                const std::vector<int> expected = ids(QString::fromUtf8(kEventsFieldByField), text, flags);
                EXPECT_EQ(ids(QStringLiteral("select event_id from sp_searchevent(:pattern, :tank_id, "
                                             ":search_param)"),
                              text,
                              flags),
                          expected);
                found += int(expected.size());
            }
        EXPECT_GT(found, 0); // the cases must find something to compare
    }

    void expectSpeciesAsFieldByField(const char *when, const std::vector<const char *> &patterns)
    {
        SCOPED_TRACE(when);
        for (const char *pattern : patterns)
            for (int flags : {0, 1, 2, 3, 4, 5, 6, 7}) {
                const QString text = QString::fromUtf8(pattern);
                SCOPED_TRACE(std::string(pattern) + " flags " + std::to_string(flags));
                EXPECT_EQ(
                    ids(QStringLiteral("select species_id from sp_searchspecies(:pattern, 0, :search_param) "
                                       "where genus_id = :genus_id"),
                        text,
                        flags),
                    ids(QString::fromUtf8(kSpeciesFieldByField), text, flags));
            }
    }

    std::unique_ptr<TdmEvent> events;
    int tank = 0;
};

TEST_F(SearchTextTest, DiaryFindsWhatEveryFieldSaysAfterEveryChange)
{
    // A user event type, committed so that its title is available when events of this type are
    // searched.
    const int feeding = events->NewUserEventType({0, QStringLiteral("Fütterung"), QString(), 12});
    events->trEventType.commit();
    const int disease = newEvent(etDiseaseOutbreak, QDate(2024, 5, 2), QStringLiteral("Notiz: Test-Text"));
    events->InsertDiseaseOutbreak(disease, QStringLiteral("Pünktchen"), events->trEvent);
    const int change = newEvent(etWaterChange, QDate(2024, 5, 2), QStringLiteral("notiz"));
    // The volume 40 feeds the "40 l" pattern through the event caption.
    events->InsertWaterChange(change, 40, events->trEvent);
    const int addition = newEvent(etWaterAddition, QDate(2024, 5, 3), QString());
    events->InsertWaterAddition(addition, QStringLiteral("Ersatz (Dünger)"), events->trEvent);
    // The filter must exist in the delivered data. Its title later changes, and the cleaning
    // event's search row has to follow.
    const int filter = tanks->FindFilterByKey(QStringLiteral("FLT-EHEIM-2213"));
    ASSERT_GT(filter, 0);
    const int cleaning = newEvent(etFilterCleaning, QDate(2024, 5, 4), QStringLiteral("neu."));
    events->InsertFilterCleaning(cleaning, filter, events->trEvent);
    events->trEvent.commit();
    const int user =
        newEvent(feeding, QDate(2024, 5, 4), QStringLiteral("Frostfutter, viel"), QStringLiteral("Frost"));
    newEvent(etWaterChange, QDate(2024, 5, 5), QString()); // nothing but the date as caption
    // Stocks one fish into the tank through the database procedures. The species is renamed below,
    // and that change has to reach the search rows too.
    runScript(QStringLiteral(R"(set term ^ ;
execute block as
declare variable s integer;
declare variable e integer;
declare variable k integer;
declare variable f integer;
declare variable g integer;
declare variable p integer;
begin
  select first 1 kingdom_id, family_id, genus_id, species_id from species where kingdom_id = 1
    into :k, :f, :g, :p;
  execute procedure sp_newstock(%1, 1, :k, :f, :g, :p, null, 1, '2024-05-06 10:00', 0, null, null)
    returning_values :s, :e;
  execute procedure sp_insertstockdetail(:s, %1, :e, 1, 4, 0, 1);
end^
set term ; ^)")
                  .arg(tank));
    // A day whose texts are too long to join into one is still searched, event by event.
    for (int i = 0; i < 11; ++i)
        newEvent(etDiseaseOutbreak,
                 QDate(2024, 5, 7),
                 QString(240, QLatin1Char('k')) + (i == 5 ? QStringLiteral(" Pünktchen") : QString()),
                 QString(250, QLatin1Char('t')));
    // Eleven events of roughly 490 characters each on one day are too long to join, so exactly one
    // day row keeps a null text. The only match, in event 5, must still be found event by event.
    EXPECT_EQ(count(QStringLiteral("select count(*) from event_search_day where txt_upper is null")), 1);
    expectEventsAsFieldByField("written");

    // Every table the caption is read from changes; each search row follows.
    events->UpdateEvent(
        tank, disease, QDateTime(QDate(2024, 5, 1), QTime(0, 0)), QStringLiteral("Text"), QString());
    // The outbreak text, the water volume (40 to 400) and the addition text change in their own
    // tables, and each must reach the search rows.
    events->UpdateDiseaseOutbreak(disease, QStringLiteral("Weißpünktchen"));
    events->UpdateWaterChange(change, 400);
    events->UpdateWaterAddition(addition, QStringLiteral("Eisen-Dünger"));
    events->trEvent.commit();
    // Renames the filter, the user event type and the stocked species directly in the database, so
    // only the triggers can update the search rows.
    runScript(QStringLiteral("update filters set title_id_txt = 'Ersatzfilter 2024' where filter_id = %1;"
                             "update event_type set title_id_txt = 'Lebendfutter' where type_id = %2;"
                             "update species set latin = 'Testfutter frostii' where species_id = (select "
                             "first 1 s.species_id from stock s where s.tank_id = %3);")
                  .arg(filter)
                  .arg(feeding)
                  .arg(tank));
    expectEventsAsFieldByField("changed");
    // After the type is renamed, "lebendfutter" finds only the user event, since only user types
    // have their title searched.
    EXPECT_EQ(ids(QStringLiteral("select event_id from sp_searchevent(:pattern, :tank_id, :search_param)"),
                  QStringLiteral("lebendfutter"),
                  0),
              std::vector<int>{user});

    events->DeleteEvent(tank, user);
    events->DeleteEvent(tank, cleaning);
    expectEventsAsFieldByField("deleted");
    // No search row may remain for a deleted event.
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from event_search x where not exists (select 1 from events e "
                             "where e.event_id = x.event_id)")),
        0);
    // Every remaining event still has its search row.
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from events e where not exists (select 1 from event_search x "
                             "where x.event_id = e.event_id)")),
        0);
    // Every day row holds the text of each of its events, and no day is left without events.
    EXPECT_EQ(count(QStringLiteral(
                  "select count(*) from event_search x where not exists (select 1 from event_search_day d "
                  "where d.tank_id = x.tank_id and d.created = x.created and (d.txt_upper is null or "
                  "position(x.txt_upper in d.txt_upper) > 0))")),
              0);
    // No day row may remain for a day whose events are all gone.
    EXPECT_EQ(count(QStringLiteral("select count(*) from event_search_day d where not exists (select 1 from "
                                   "event_search x where x.tank_id = d.tank_id and x.created = d.created)")),
              0);
}

TEST_F(SearchTextTest, SpeciesFindWhatEveryFieldSaysAfterEveryChange)
{
    // The species id is not given here, so the database assigns it. The text mixes parentheses,
    // digits, umlauts and punctuation for the patterns.
    runScript(QStringLiteral(R"(insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
select first 1 g.kingdom_id, g.family_id, g.genus_id, 'Testus frostii', 'Frost-Salmler',
       'Schwarm (ab 10 Tieren); frisst Frostfutter. Pünktchen anfällig!'
  from genus g where g.kingdom_id = 1 order by g.genus_id;)"));
    // count() is used here to read a single value, the new species' id, not only to count rows.
    const int species =
        count(QStringLiteral("select species_id from species where latin = 'Testus frostii'"));
    // Setting genus makes both ids() queries look only at this species' genus.
    genus = count(QStringLiteral("select genus_id from species where species_id = %1").arg(species));
    const std::vector<const char *> patterns = {"frost",
                                                "Frost",
                                                "FROSTFUTTER",
                                                "frostfutter",
                                                "Tieren",
                                                "schwarm",
                                                "anfällig",
                                                "10",
                                                "testus f",
                                                "Ersatzname"};
    expectSpeciesAsFieldByField("written", patterns);

    // Clears the title, renames the species and adds the synonym "Frostus vetus", which is found
    // only with bit 4. "Ersatzname" matches only after this change, and "testus f" only before it.
    runScript(
        QStringLiteral("update species set comment = 'Ersatzname, sonst nichts', title = null, "
                       "latin = 'Testus novus' where species_id = %1;"
                       "insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin) "
                       "select kingdom_id, family_id, genus_id, species_id, 'Frostus vetus' from species "
                       "where species_id = %1;")
            .arg(species));
    expectSpeciesAsFieldByField("changed", patterns);

    runScript(QStringLiteral("delete from species where species_id = %1;").arg(species));
    // Deleting the species must remove its search row.
    EXPECT_EQ(count(QStringLiteral("select count(*) from species_search where species_id = %1").arg(species)),
              0);
    // Every remaining species in the lexicon still has its search row.
    EXPECT_EQ(count(QStringLiteral(
                  "select count(*) from species s where not exists (select 1 from species_search x "
                  "where x.kingdom_id = s.kingdom_id and x.family_id = s.family_id and x.genus_id "
                  "= s.genus_id and x.species_id = s.species_id)")),
              0);
}
