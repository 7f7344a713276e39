/*
 * Tests the species data module against a database holding the delivered lexicon, plus a few
 * record helpers that need no database. SpeciesTest builds a TdmSpecies on the base fixture's
 * connection and transaction and keeps a TfyNumberedTexts alive, so every program text comes out
 * as T, its number and any arguments in brackets, which is what the expected strings compare.
 * errorText turns a thrown TfyError into that text, MessageRecorder captures what the module would
 * show in a dialog, and scalar queries check what actually reached the tables. SpeciesTreeTest
 * walks the tree procedures layer by layer so each ChildCount can be checked against the rows one
 * layer down.
 */
#include "core/fy_ProgramMessage.h"
#include "db/fy_DbError.h"
#include "db/fy_Query.h"
#include "fy_NumberedTexts.h"
#include "fy_TestDatabase.h"
#include "species/dm_Species.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// Replaces the program's message handler for as long as it lives, recording each text and its kind
// and answering mrOk so no dialog waits for input. The handler lambda holds this, so the recorder
// must stay where it was built; a copy would leave the handler writing into the original.
struct MessageRecorder
{
    MessageRecorder()
    {
        // The handler in place before is kept so the destructor can put it back and later tests
        // see the program's own handler.
        previous = SetProgramMessageHandler(
            [this](const QString &text, TMsgDlgType kind, TfyMsgDlgButtons, TfyMsgDlgBtn, int) {
                shown.push_back(text);
                kinds.push_back(kind);
                // Every message gets the same answer, so a call that asks a question always goes
                // on as if confirmed.
                return int(mrOk);
            });
    }
    ~MessageRecorder() { SetProgramMessageHandler(previous); }
    TfyMessageHandler previous;
    QStringList shown;
    std::vector<TMsgDlgType> kinds;
};

// Positional braces fill the ids from the kingdom down, so {kingdom, family} leaves genus and
// species 0; the tree walk uses that to address a parent layer.
struct Key
{
    int kingdom = 0, family = 0, genus = 0, species = 0;
};

/// The text a failing call raised; empty when it did not fail with a TfyError.
QString errorText(const std::function<void()> &call)
{
    // Only TfyError is caught: any other exception escapes and fails the test, and a call that
    // does not throw yields an empty string, which no expected text equals.
    try {
        call();
    } catch (const TfyError &e) {
        // text() is the message as formatted through the numbered texts, e.g. "T430(255)", which
        // is the form the cases list.
        return e.text();
    }
    return {};
}
} // namespace

// Each test gets a TdmSpecies over the base fixture's connection and transaction; the base resets
// the database between tests, so emptying the lexicon in one test does not reach another.
class SpeciesTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Made after the base set-up, since the connection and transaction it is built on exist
        // only from there.
        dm = std::make_unique<TdmSpecies>(*connection, *tr);
    }

    void TearDown() override
    {
        // Released before the base tear-down so the data module never outlives its connection.
        dm.reset();
        DatabaseTest::TearDown();
    }

    /// Drops the delivered lexicon (cascading to everything below the families).
    void emptyLexicon() { runScript(QStringLiteral("delete from family; commit;")); }

    // Returns the first column of a one-row query as an int; the tests also use it to read single
    // ids, where a missing row gives 0.
    int count(const QString &sql) { return scalar(sql).toInt(); }

    // Looks the species up through the data module in a short transaction of its own; an unknown
    // name gives a record with SpeciesId 0, as the lookup test below shows.
    Key speciesKey(const QString &latin)
    {
        TfyTransaction t(*connection);
        const rSpeciesData s = dm->FindSpeciesByLatin(latin, t);
        return {s.KingdomId, s.FamilyId, s.GenusId, s.SpeciesId};
    }

    /// A stand-in for the stock table: its key to the species is STOCK_SPECIES, without cascade.
    void addStockStandIn()
    {
        // Finds which table holds the constraint named STOCK_SPECIES by reading the
        // rdb$relation_constraints system table, and drops it there so the table created next can
        // take that name.
        const QString owner =
            scalar(QStringLiteral("select trim(rdb$relation_name) from rdb$relation_constraints "
                                  "where rdb$constraint_name = 'STOCK_SPECIES'"))
                .toString();
        if (!owner.isEmpty())
            runScript(QStringLiteral("alter table %1 drop constraint stock_species; commit;").arg(owner));
        // Its foreign key to species has no cascade rule, so deleting a referenced species, or a
        // genus or family above it, fails in the database; the delete test relies on that failure.
        runScript(QStringLiteral(R"(
            create table stock_stand_in (
                stock_id integer not null primary key,
                kingdom_id integer not null, family_id integer not null,
                genus_id integer not null, species_id integer not null,
                constraint stock_species foreign key (kingdom_id, family_id, genus_id, species_id)
                    references species (kingdom_id, family_id, genus_id, species_id));
            commit;)"));
    }

    void addStock(int stockId, const Key &k)
    {
        // Committed at once, so the row is visible to the data module's own transactions.
        runScript(QStringLiteral("insert into stock_stand_in values (%1, %2, %3, %4, %5); commit;")
                      .arg(stockId)
                      .arg(k.kingdom)
                      .arg(k.family)
                      .arg(k.genus)
                      .arg(k.species));
    }

    // While this object lives, program texts come out as "T" plus number and bracketed arguments,
    // giving the tests exact strings to compare.
    TfyNumberedTexts texts{TfyNumberedTexts::InBrackets};
    std::unique_ptr<TdmSpecies> dm;
};

// The level depends only on which ids are set: a species needs kingdom, family and genus, and a
// parent is allowed only on a species row. A negative id counts as unset, so the last case, with
// genus, species and parent all -1, is still a family.
TEST(SpeciesRecords, LevelFollowsTheIds)
{
    struct Case
    {
        const char *what;
        int kingdom, family, genus, species, parent, level;
    };
    const Case cases[] = {
        {"empty record", 0, 0, 0, 0, 0, sdlInvalid},
        {"family", 1, 4, 0, 0, 0, sdlFamily},
        {"genus", 1, 4, 7, 0, 0, sdlGenus},
        {"species", 1, 4, 7, 9, 0, sdlSpecies},
        {"sub-species", 1, 4, 7, 10, 9, sdlSubSpecies},
        {"no kingdom", 0, 4, 7, 9, 0, sdlInvalid},
        {"species without genus", 1, 4, 0, 9, 0, sdlInvalid},
        {"genus with a parent", 1, 4, 7, 0, 9, sdlInvalid},
        {"negative ids read as none", 1, 4, -1, -1, -1, sdlFamily},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rSpeciesData d;
        d.KingdomId = c.kingdom;
        d.FamilyId = c.family;
        d.GenusId = c.genus;
        d.SpeciesId = c.species;
        d.ParentSpeciesId = c.parent;
        EXPECT_EQ(GetSpeciesDataLevel(d), c.level);
    }

    // InitSpeciesData resets everything, not just the ids: it puts ImageIndex back to -1 and
    // clears the name and the layer cursor.
    rSpeciesData d;
    d.SpeciesId = 5;
    d.Latin = QStringLiteral("x");
    InitSpeciesData(d);
    EXPECT_EQ(d.SpeciesId, 0);
    EXPECT_EQ(d.ImageIndex, -1);
    EXPECT_TRUE(d.Latin.isEmpty());
    EXPECT_EQ(d.LayerCursor, nullptr);
}

// Words are split at any run of spaces or tabs. A single word has no FirstWord and is its own
// binomial; with four words the binomial keeps the first two and the full name rejoins all four
// with single spaces.
TEST(SpeciesRecords, LatinNamesSplitAtRunsOfWhiteSpace)
{
    struct Case
    {
        QString text;
        int words;
        QString first, binomial, full;
    };
    const Case cases[] = {
        {"", 0, "", "", ""},
        {"Betta", 1, "", "Betta", "Betta"},
        {"Betta  \t splendens", 2, "Betta", "Betta splendens", "Betta splendens"},
        {" Anubias barteri  var.\tnana ", 4, "Anubias", "Anubias barteri", "Anubias barteri var. nana"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const TLatinName n = SplitLatinName(c.text);
        EXPECT_EQ(n.WordCount, c.words);
        EXPECT_EQ(n.FirstWord, c.first);
        EXPECT_EQ(n.Binomial, c.binomial);
        EXPECT_EQ(n.FullName, c.full);
    }
}

TEST(SpeciesRecords, MasterDataTitlesFromTheNumberOn)
{
    // Needed here too: MasterDataTitle goes through the program texts, and the expected "T5012" is
    // their bracketed form.
    TfyNumberedTexts texts(TfyNumberedTexts::InBrackets);
    // A number such as 5012 becomes its program text, while 5000, a word, and a number too large
    // for an int are returned as given.
    EXPECT_EQ(MasterDataTitle(QStringLiteral("5012")), QStringLiteral("T5012"));
    EXPECT_EQ(MasterDataTitle(QStringLiteral("5000")), QStringLiteral("5000"));
    EXPECT_EQ(MasterDataTitle(QStringLiteral("Bachlauf")), QStringLiteral("Bachlauf"));
    EXPECT_EQ(MasterDataTitle(QStringLiteral("99999999999")), QStringLiteral("99999999999"));
}

TEST_F(SpeciesTest, FindOrCreateBuildsWhatIsMissing)
{
    // Starting from an empty lexicon makes the counts of "?" placeholders exact.
    emptyLexicon();
    const QString unknownFamilies = QStringLiteral("select count(*) from family where latin = '?'");
    const QString unknownGenera = QStringLiteral("select count(*) from genus where latin = '?'");

    // One word: below the unknown family and genus of the kingdom, made the first time.
    const rSpeciesData one = dm->FindOrCreateSpecies(1, dm->trSpecies, true, QStringLiteral("Zwergwels"));
    // A one-word name has no genus to look for, so it lands below the kingdom's "?" family and
    // genus, created now, and has no parent.
    EXPECT_GT(one.SpeciesId, 0);
    EXPECT_EQ(one.KingdomId, 1);
    EXPECT_EQ(one.ParentSpeciesId, 0);
    EXPECT_EQ(count(unknownFamilies), 1);
    EXPECT_EQ(count(unknownGenera), 1);
    EXPECT_EQ(scalar(QStringLiteral("select g.latin from genus g where g.genus_id = %1").arg(one.GenusId)),
              QStringLiteral("?"));
    // A second one-word name in the same kingdom reuses those placeholders instead of making new
    // ones.
    const rSpeciesData again = dm->FindOrCreateSpecies(1, dm->trSpecies, true, QStringLiteral("Glaswels"));
    EXPECT_EQ(again.GenusId, one.GenusId);
    EXPECT_EQ(count(unknownFamilies), 1);
    // Another kingdom has placeholders of its own.
    const rSpeciesData plant = dm->FindOrCreateSpecies(2, dm->trSpecies, true, QStringLiteral("Mooskugel"));
    EXPECT_NE(plant.GenusId, one.GenusId);
    // The count rises to 2 only because kingdom 2 had no placeholder family yet.
    EXPECT_EQ(count(unknownFamilies), 2);

    // Two words of a known genus: its family, genus and kingdom, whatever kingdom was chosen.
    const int family = dm->NewFamily(2, QStringLiteral("Araceae"), {}, {}, dm->trSpecies, true);
    // Placed in kingdom 2 so the next call, made with kingdom 1, shows that a found genus decides
    // the kingdom.
    const int genus = dm->NewGenus(2, family, QStringLiteral("Anubias"), {}, {}, dm->trSpecies, true);
    const rSpeciesData two =
        dm->FindOrCreateSpecies(1, dm->trSpecies, true, QStringLiteral("anubias  barteri"));
    // The genus is found despite its lower-case spelling and lies in kingdom 2, so the kingdom
    // passed to the call is overruled.
    EXPECT_EQ(two.KingdomId, 2);
    EXPECT_EQ(two.FamilyId, family);
    EXPECT_EQ(two.GenusId, genus);
    // The name keeps its letter case but its double space is reduced to one.
    EXPECT_EQ(two.Latin, QStringLiteral("anubias barteri"));

    // Two words of an unknown genus: the unknown genus of the chosen kingdom.
    const rSpeciesData loose =
        dm->FindOrCreateSpecies(3, dm->trSpecies, true, QStringLiteral("Caridina sp."));
    // Caridina matches no genus, so the chosen kingdom 3 is kept and the species goes below that
    // kingdom's "?" genus.
    EXPECT_EQ(loose.KingdomId, 3);
    EXPECT_EQ(scalar(QStringLiteral("select g.latin from genus g where g.genus_id = %1").arg(loose.GenusId)),
              QStringLiteral("?"));

    // Three words of a known species (other letter case): only the sub-species, below it.
    const rSpeciesData sub =
        dm->FindOrCreateSpecies(1, dm->trSpecies, true, QStringLiteral("ANUBIAS BARTERI var. nana"));
    // The binomial matches the species made above despite upper case, so only the sub-species row
    // is added, with that species as its parent and its kingdom and genus.
    EXPECT_EQ(sub.ParentSpeciesId, two.SpeciesId);
    EXPECT_EQ(sub.KingdomId, 2);
    EXPECT_EQ(sub.GenusId, genus);
    EXPECT_EQ(count(QStringLiteral("select count(*) from species where genus_id = %1").arg(genus)), 2);

    // Three words of an unknown species: the species (binomial) and the sub-species.
    const rSpeciesData both =
        dm->FindOrCreateSpecies(2, dm->trSpecies, true, QStringLiteral("Anubias gracilis forma x"));
    // Here no species matches the binomial, so two rows are made: the species named by the first
    // two words and the sub-species below it.
    ASSERT_GT(both.ParentSpeciesId, 0);
    EXPECT_EQ(
        scalar(QStringLiteral("select latin from species where species_id = %1").arg(both.ParentSpeciesId)),
        QStringLiteral("Anubias gracilis"));
    EXPECT_EQ(scalar(QStringLiteral("select latin from species where species_id = %1").arg(both.SpeciesId)),
              QStringLiteral("Anubias gracilis forma x"));
    // Four rows in the genus now: barteri, its sub-species, gracilis and its sub-species.
    EXPECT_EQ(count(QStringLiteral("select count(*) from species where genus_id = %1").arg(genus)), 4);

    // A name typed in another case is found.
    TfyTransaction t(*connection);
    // Exact-name search ignores letter case; "Anubias nana" matches no row and gives SpeciesId 0
    // rather than an error.
    EXPECT_EQ(dm->FindSpeciesByLatin(QStringLiteral("ANUBIAS barteri"), t).SpeciesId, two.SpeciesId);
    EXPECT_EQ(dm->FindSpeciesByLatin(QStringLiteral("Anubias nana"), t).SpeciesId, 0);
    EXPECT_EQ(dm->FindGenusByLatin(QStringLiteral("anubias"), t).GenusId, genus);
}

TEST_F(SpeciesTest, RolledBackCreationLeavesNoTaxonomy)
{
    // The lexicon is emptied first, so after the rollback the three tables must be entirely empty.
    emptyLexicon();
    TfyTransaction stock(*connection, QStringLiteral("trStock"));
    // Passed false, the call writes in the caller's transaction and leaves it open, as active()
    // shows, so family, genus, placeholders and species all depend on the caller's rollback.
    const rSpeciesData s = dm->FindOrCreateSpecies(1, stock, false, QStringLiteral("Betta splendens var. x"));
    EXPECT_GT(s.SpeciesId, 0);
    EXPECT_TRUE(stock.active());
    stock.rollback();
    EXPECT_EQ(count(QStringLiteral("select count(*) from family")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from genus")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from species")), 0);

    // A failing creation in the stock transaction takes the placeholders made before it along.
    dm->FindOrCreateSpecies(1, dm->trSpecies, true, QStringLiteral("Zwergwels"));
    // Counted after a creation made and committed in trSpecies, so the count includes that
    // kingdom's placeholders.
    const int families = count(QStringLiteral("select count(*) from family"));
    // This creation fails with a database error in the stock transaction. The failure ends that
    // transaction, and the unchanged family count shows that kingdom 3's placeholders, written in
    // it before the failure, went too.
    EXPECT_THROW(dm->FindOrCreateSpecies(3, stock, false, QStringLiteral("ZWERGWELS")), TfyDbError);
    EXPECT_FALSE(stock.active());
    EXPECT_EQ(count(QStringLiteral("select count(*) from family")), families);
}

TEST_F(SpeciesTest, BadLatinNamesAreRefusedBeforeAnyWrite)
{
    // Taken from the delivered lexicon before any attempt; it must be the same at the end.
    const int before = count(QStringLiteral("select count(*) from species"));
    // One character over the limit; longest, below, is exactly the limit and has two words so it
    // passes as a binomial.
    const QString tooLong = QString(TdmSpecies::MaxLatinLength + 1, QLatin1Char('a'));
    const QString longest = QStringLiteral("Aa ") + QString(TdmSpecies::MaxLatinLength - 3, QLatin1Char('b'));
    struct Case
    {
        QString latin;
        QString text;
    };
    // Blank text and the bare "?" placeholder name are refused with the same text; the length
    // error carries the limit as its argument.
    const Case cases[] = {
        {"", "T191"},
        {"   \t", "T191"},
        {"?", "T191"},
        {" ? ", "T191"},
        {tooLong, "T430(255)"},
    };
    // Each bad name is tried through creation, a new family and an update, and each must give the
    // same text without opening a transaction.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.latin.left(20).toStdString());
        EXPECT_EQ(errorText([&] {
                      dm->FindOrCreateSpecies(1, dm->trSpecies, true, c.latin);
                  }),
                  c.text);
        EXPECT_EQ(errorText([&] {
                      dm->NewFamily(1, c.latin, {}, {}, dm->trSpecies, true);
                  }),
                  c.text);
        EXPECT_EQ(errorText([&] {
                      dm->UpdateSpecies(1, 1, 1, 1, c.latin, {}, {}, dm->trSpecies, true);
                  }),
                  c.text);
        EXPECT_FALSE(dm->trSpecies.active());
    }
    // None of the refused calls wrote a row, not even a placeholder family.
    EXPECT_EQ(count(QStringLiteral("select count(*) from species")), before);
    EXPECT_EQ(count(QStringLiteral("select count(*) from family where latin = '?'")), 0);

    const Key neon = speciesKey(QStringLiteral("Paracheirodon innesi"));
    // The title has a limit of its own, checked on update with a name that is otherwise valid.
    EXPECT_EQ(errorText([&] {
                  dm->UpdateSpecies(neon.kingdom,
                                    neon.family,
                                    neon.genus,
                                    neon.species,
                                    QStringLiteral("Paracheirodon innesi"),
                                    QString(TdmSpecies::MaxTitleLength + 1, QLatin1Char('x')),
                                    {},
                                    dm->trSpecies,
                                    true);
              }),
              QStringLiteral("T431(255)"));
    // A blank biotope title has a text of its own, separate from the blank Latin name.
    EXPECT_EQ(errorText([&] {
                  dm->NewBiotope(1, QStringLiteral("  "), {}, dm->trBiotop, true);
              }),
              QStringLiteral("T46"));

    // The longest name that fits is stored whole.
    const rSpeciesData s = dm->FindOrCreateSpecies(1, dm->trSpecies, true, longest);
    // The name is stored whole, not cut short, when it is exactly MaxLatinLength long.
    EXPECT_EQ(
        scalar(
            QStringLiteral("select char_length(latin) from species where species_id = %1").arg(s.SpeciesId))
            .toInt(),
        TdmSpecies::MaxLatinLength);
}

TEST_F(SpeciesTest, ConstraintsBecomeTheirTexts)
{
    // A real delivered species is the base for the duplicates; ASSERT stops the test if the
    // lexicon lacks it.
    const Key neon = speciesKey(QStringLiteral("Paracheirodon innesi"));
    ASSERT_GT(neon.species, 0);
    const int familyCount = count(QStringLiteral("select count(*) from family"));

    // Duplicates in another letter case name the typed name.
    EXPECT_EQ(errorText([&] {
                  // Uniqueness ignores letter case: the family is refused even in another kingdom,
                  // and the error names the text as typed, not the stored spelling.
                  dm->NewFamily(2, QStringLiteral("CHARACIDAE"), {}, {}, dm->trSpecies, true);
              }),
              QStringLiteral("T168(CHARACIDAE)"));
    EXPECT_EQ(
        errorText([&] {
            dm->NewGenus(
                neon.kingdom, neon.family, QStringLiteral("paracheirodon"), {}, {}, dm->trSpecies, true);
        }),
        QStringLiteral("T169(paracheirodon)"));
    EXPECT_EQ(errorText([&] {
                  dm->NewSpecies(neon.kingdom,
                                 neon.family,
                                 neon.genus,
                                 0,
                                 QStringLiteral("paracheirodon INNESI"),
                                 {},
                                 {},
                                 dm->trSpecies,
                                 true);
              }),
              QStringLiteral("T170(paracheirodon INNESI)"));
    // Each refused insert closes trSpecies, and the family count shows nothing was left behind.
    EXPECT_FALSE(dm->trSpecies.active());
    EXPECT_EQ(count(QStringLiteral("select count(*) from family")), familyCount);

    const Key cardinal = speciesKey(QStringLiteral("Paracheirodon axelrodi"));
    EXPECT_EQ(errorText([&] {
                  // Renaming another species to an existing name in other letter case is refused
                  // with the same text as an insert.
                  dm->UpdateSpecies(cardinal.kingdom,
                                    cardinal.family,
                                    cardinal.genus,
                                    cardinal.species,
                                    QStringLiteral("Paracheirodon Innesi"),
                                    {},
                                    {},
                                    dm->trSpecies,
                                    true);
              }),
              QStringLiteral("T170(Paracheirodon Innesi)"));
    // count reads the family id here; UpdateFamily must refuse the other family's new name, which
    // clashes with Characidae.
    const int otherFamily = count(QStringLiteral("select family_id from family where latin = 'Cichlidae'"));
    EXPECT_EQ(errorText([&] {
                  dm->UpdateFamily(1, otherFamily, QStringLiteral("characidae"), {}, {});
              }),
              QStringLiteral("T168(characidae)"));
    const int otherGenus = count(QStringLiteral("select genus_id from genus where latin = 'Betta'"));
    // The genus id and its family id are read from the same row, so UpdateGenus addresses the
    // right key.
    const int bettaFamily = count(QStringLiteral("select family_id from genus where latin = 'Betta'"));
    EXPECT_EQ(errorText([&] {
                  dm->UpdateGenus(1, bettaFamily, otherGenus, QStringLiteral("PTEROPHYLLUM"), {}, {});
              }),
              QStringLiteral("T169(PTEROPHYLLUM)"));
    EXPECT_FALSE(dm->trSpecies.active());

    // Biotope titles: unique without regard to case.
    const int riverId = dm->NewBiotope(4, QStringLiteral("Bachlauf"), {}, dm->trBiotop, true);
    EXPECT_EQ(errorText([&] {
                  dm->NewBiotope(5, QStringLiteral("BACHLAUF"), {}, dm->trBiotop, true);
              }),
              QStringLiteral("T231(BACHLAUF)"));
    EXPECT_FALSE(dm->trBiotop.active());
    EXPECT_EQ(errorText([&] {
                  // A delivered biotope stores its title as a program-text number, so an update to
                  // "5012" clashes with it and the error shows the number as typed.
                  dm->UpdateBiotope(4, riverId, QStringLiteral("5012"), {});
              }),
              QStringLiteral("T231(5012)"));

    // A biotope that species live in stays.
    const int malawi = count(QStringLiteral("select biotope_id from biotope where title_id_txt = '5012'"));
    // count reads the biotope id. Species live in this biotope, so the delete is refused with text
    // 189 and the row stays.
    EXPECT_EQ(errorText([&] {
                  dm->DeleteBiotope(1, malawi);
              }),
              QStringLiteral("T189"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from biotope where biotope_id = %1").arg(malawi)), 1);
    // A biotope no species uses can be deleted.
    dm->DeleteBiotope(4, riverId);
    EXPECT_EQ(count(QStringLiteral("select count(*) from biotope where biotope_id = %1").arg(riverId)), 0);

    // Any other failure keeps the server's words.
    const QString raw = errorText([&] {
        // Family 999999 does not exist; this foreign-key failure has no numbered text, so the
        // server's message, naming the constraint, comes through unchanged.
        dm->NewGenus(1, 999999, QStringLiteral("Nirgendwo"), {}, {}, dm->trSpecies, true);
    });
    EXPECT_TRUE(raw.contains(QStringLiteral("GENUS_FAMILY"))) << raw.toStdString();
    EXPECT_FALSE(dm->trSpecies.active());
}

TEST_F(SpeciesTest, DeletingWhatStockUsesIsRefused)
{
    // Only the neon is stocked; the cardinal is in the same genus and family, so the genus and
    // family deletes would reach it through cascades.
    addStockStandIn();
    const Key neon = speciesKey(QStringLiteral("Paracheirodon innesi"));
    const Key cardinal = speciesKey(QStringLiteral("Paracheirodon axelrodi"));
    addStock(1, neon);
    const QString speciesLeft = QStringLiteral("select count(*) from species where species_id = %1");
    // Synonyms of the species involved must survive the refused deletes as well.
    const int synonymsBefore = count(QStringLiteral("select count(*) from vw_synonym"));

    struct Case
    {
        const char *what;
        std::function<void()> call;
        QString text;
    };
    const Case cases[] = {
        {"species",
         [&] {
             dm->DeleteSpecies(neon.kingdom, neon.family, neon.genus, neon.species);
         },
         "T186"},
        {"genus",
         [&] {
             dm->DeleteGenus(neon.kingdom, neon.family, neon.genus);
         },
         "T187"},
        {"family",
         [&] {
             dm->DeleteFamily(neon.kingdom, neon.family);
         },
         "T188"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each level has its own text: 186 for a species, 187 for a genus, 188 for a family.
        EXPECT_EQ(errorText(c.call), c.text);
        EXPECT_FALSE(dm->trSpecies.active());
        EXPECT_EQ(count(speciesLeft.arg(neon.species)), 1);
        // Neither species is gone after a refused delete of the genus or family, so all cascading
        // work was undone with the refusal.
        EXPECT_EQ(count(speciesLeft.arg(cardinal.species)), 1); // the cascade was undone too
        EXPECT_EQ(count(QStringLiteral("select count(*) from stock_stand_in")), 1);
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from vw_synonym")), synonymsBefore);

    // Without stock the species goes with everything that hangs on it.
    const QString articles = QStringLiteral("select count(*) from article");
    // Counted before the sub-species is added: creating it adds an article, so the count rises by
    // one.
    const int articlesBefore = count(articles);
    const int sub = dm->NewSpecies(cardinal.kingdom,
                                   cardinal.family,
                                   cardinal.genus,
                                   cardinal.species,
                                   QStringLiteral("Paracheirodon axelrodi x"),
                                   {},
                                   {},
                                   dm->trSpecies,
                                   true);
    EXPECT_EQ(count(articles), articlesBefore + 1);
    // Deleting the unstocked cardinal takes its sub-species with it.
    dm->DeleteSpecies(cardinal.kingdom, cardinal.family, cardinal.genus, cardinal.species);
    EXPECT_EQ(count(speciesLeft.arg(cardinal.species)), 0);
    EXPECT_EQ(count(speciesLeft.arg(sub)), 0);
    // Both articles go: one more before, two fewer now, so articlesBefore + 1 - 2 = articlesBefore
    // - 1.
    EXPECT_EQ(count(articles), articlesBefore - 1);
    const QString byKey = QStringLiteral("select count(*) from %1 where species_id = %2");
    // Nothing keyed by the deleted species remains in its biotope, water and synonym links.
    for (const char *table : {"species_biotope", "water_species", "species_synonym"})
        EXPECT_EQ(count(byKey.arg(QLatin1String(table)).arg(cardinal.species)), 0) << table;
}

TEST_F(SpeciesTest, BiotopeTreeCountsMatchItsRows)
{
    // A continent with a biotope of the user's among the delivered ones, one with none at all.
    dm->NewBiotope(
        7, QStringLiteral("Bachlauf im Garten"), QStringLiteral("selbst angelegt"), dm->trBiotop, true);
    // Continent 3 loses all its biotopes, so the tree must report a continent with ChildCount 0.
    runScript(QStringLiteral("delete from species_biotope where continent_id = 3; "
                             "delete from biotope where continent_id = 3; commit;"));

    // One query object is reused for every layer; rows() closes it after reading so the next layer
    // can set its parameter.
    TfyQuery layer(*connection, *tr);
    layer.setSql(QStringLiteral("SELECT * FROM SP_GETBIOTOPETREE(:IN_CONTINENT_ID)"));
    // Layer 0 lists continents keyed by CONTINENT_ID; any other value lists that continent's
    // biotopes keyed by BIOTOPE_ID.
    auto rows = [&](int continent) {
        std::vector<std::pair<int, int>> result; // (id, ChildCount)
        layer.setParam(QStringLiteral("IN_CONTINENT_ID"), continent);
        int root = -1;
        for (layer.open(); !layer.eof(); layer.next()) {
            const int id =
                layer.field(continent == 0 ? QStringLiteral("CONTINENT_ID") : QStringLiteral("BIOTOPE_ID"))
                    .toInt();
            result.emplace_back(id, layer.field(QStringLiteral("ChildCount")).toInt());
            // Each row repeats the size of its own layer; only the last value is kept, and it must
            // equal the number of rows read.
            root = layer.field(QStringLiteral("ROOT_CHILDCOUNT")).toInt();
        }
        layer.close();
        // An empty layer has no row to carry ROOT_CHILDCOUNT, so nothing is checked then.
        if (!result.empty()) {
            EXPECT_EQ(root, int(result.size())) << "layer " << continent;
        }
        return result;
    };
    const auto continents = rows(0);
    ASSERT_EQ(continents.size(), 7u);
    int biotopes = 0;
    for (const auto &[continent, childCount] : continents) {
        SCOPED_TRACE(continent);
        const auto children = rows(continent);
        // Each continent's ChildCount matches its biotope rows, and biotopes themselves report no
        // children.
        EXPECT_EQ(childCount, int(children.size()));
        for (const auto &child : children)
            EXPECT_EQ(child.second, 0);
        biotopes += int(children.size());
    }
    // The third continent row must show the continent emptied above.
    EXPECT_EQ(continents[2].second, 0);
    // The biotopes found under the continents add up to every row in the table, the user's new one
    // included.
    EXPECT_EQ(biotopes, count(QStringLiteral("select count(*) from biotope")));

    // The continent's title is its program-text number, a biotope's title as stored.
    layer.setParam(QStringLiteral("IN_CONTINENT_ID"), 7);
    // Only the first row is read for continent 7, and its TITLE is the number text as stored.
    layer.open();
    EXPECT_EQ(layer.field(QStringLiteral("TITLE")).toString(), QStringLiteral("5041"));
    layer.close();
}

namespace {
struct TreeRow
{
    int family = 0, genus = 0, species = 0, parent = 0, childCount = 0;
    QString latin;
};
} // namespace

// Queries sp_getspeciestree one layer at a time, so every ChildCount can be compared with the rows
// of the layer below it.
class SpeciesTreeTest : public SpeciesTest
{
protected:
    // level picks the layer: -1 lists families, 0 the genera of a family, 1 the species of a
    // genus, 2 the sub-species of a species. Ids below the chosen layer are passed as null; order
    // by latin keeps the rows stable.
    std::vector<TreeRow> layer(int kingdom, const Key &parent, int level, int filtered, int images)
    {
        TfyQuery q(*connection, *tr);
        q.setSql(
            QStringLiteral("select * from sp_getspeciestree(:in_kingdom_id, :in_family_id, :in_genus_id, "
                           ":in_species_id, :filtered, :images_only ) order by latin"));
        q.setParam(QStringLiteral("in_kingdom_id"), kingdom);
        q.setParam(QStringLiteral("in_family_id"), level >= 0 ? QVariant(parent.family) : QVariant());
        q.setParam(QStringLiteral("in_genus_id"), level >= 1 ? QVariant(parent.genus) : QVariant());
        q.setParam(QStringLiteral("in_species_id"), level >= 2 ? QVariant(parent.species) : QVariant());
        q.setParam(QStringLiteral("filtered"), filtered);
        q.setParam(QStringLiteral("images_only"), images);
        std::vector<TreeRow> rows;
        int root = -1;
        for (q.open(); !q.eof(); q.next()) {
            rows.push_back({q.field(QStringLiteral("FAMILY_ID")).toInt(),
                            q.field(QStringLiteral("GENUS_ID")).toInt(),
                            q.field(QStringLiteral("SPECIES_ID")).toInt(),
                            q.field(QStringLiteral("PARENT_SPECIES_ID")).toInt(),
                            q.field(QStringLiteral("ChildCount")).toInt(),
                            q.field(QStringLiteral("LATIN")).toString()});
            root = q.field(QStringLiteral("ROOT_CHILDCOUNT")).toInt();
        }
        if (!rows.empty()) {
            // Every row carries its layer's size in ROOT_CHILDCOUNT; the last one seen must match
            // the number of rows.
            EXPECT_EQ(root, int(rows.size()));
        }
        return rows;
    }

    /// Walks a whole kingdom and checks every ChildCount against the layer below; returns the
    /// number of species rows seen.
    int checkKingdom(int kingdom, int filtered, int images)
    {
        // Counts each species row once and each sub-species once, so with no filter the total
        // should equal the kingdom's rows in species.
        int species = 0;
        for (const TreeRow &f : layer(kingdom, {}, -1, filtered, images)) {
            const auto genera = layer(kingdom, {kingdom, f.family}, 0, filtered, images);
            EXPECT_EQ(f.childCount, int(genera.size())) << f.latin.toStdString();
            for (const TreeRow &g : genera) {
                const auto members = layer(kingdom, {kingdom, f.family, g.genus}, 1, filtered, images);
                EXPECT_EQ(g.childCount, int(members.size())) << g.latin.toStdString();
                for (const TreeRow &s : members) {
                    // The species layer holds only rows without a parent; sub-species appear only
                    // one layer further down.
                    EXPECT_EQ(s.parent, 0);
                    const auto subs =
                        layer(kingdom, {kingdom, f.family, g.genus, s.species}, 2, filtered, images);
                    EXPECT_EQ(s.childCount, int(subs.size())) << s.latin.toStdString();
                    for (const TreeRow &t : subs) {
                        EXPECT_EQ(t.childCount, 0);
                        EXPECT_EQ(t.parent, s.species);
                    }
                    // The species itself plus its sub-species: a species with two sub-species adds
                    // 3.
                    species += 1 + int(subs.size());
                }
            }
        }
        return species;
    }
};

TEST_F(SpeciesTreeTest, ChildCountsMatchTheLayersBelow)
{
    for (int kingdom = 1; kingdom <= 3; ++kingdom) {
        SCOPED_TRACE(kingdom);
        // Unfiltered, the walk must reach every species row of each of the three kingdoms.
        EXPECT_EQ(checkKingdom(kingdom, 0, 0),
                  count(QStringLiteral("select count(*) from species where kingdom_id = %1").arg(kingdom)));
    }
    TfyQuery kingdoms(*connection, *tr);
    kingdoms.setSql(QStringLiteral("select * from SP_GETKINGDOM"));
    int rows = 0;
    for (kingdoms.open(); !kingdoms.eof(); kingdoms.next(), ++rows) {
        const int kingdom = kingdoms.field(QStringLiteral("KINGDOM_ID")).toInt();
        // Each kingdom's ChildCount equals the number of families in its first layer, and each row
        // repeats that there are 3 kingdoms.
        EXPECT_EQ(kingdoms.field(QStringLiteral("ChildCount")).toInt(),
                  int(layer(kingdom, {}, -1, 0, 0).size()));
        EXPECT_EQ(kingdoms.field(QStringLiteral("ROOT_CHILDCOUNT")).toInt(), 3);
    }
    EXPECT_EQ(rows, 3);

    // With the biotope filter: only what lives in checked biotopes, counts still exact. A
    // sub-species counts through its parent's biotopes.
    runScript(QStringLiteral("update biotope set checked = 0; commit;"));
    // Nothing checked: the filter holds nothing back.
    EXPECT_EQ(checkKingdom(1, 1, 0),
              count(QStringLiteral("select count(*) from species where kingdom_id = 1")));
    // count reads each biotope id; the two are checked below in different continents, 1 and 7.
    const int malawi = count(QStringLiteral("select biotope_id from biotope where title_id_txt = '5012'"));
    const int amazon = count(QStringLiteral("select biotope_id from biotope where title_id_txt = '5041'"));
    dm->CheckBiotope(1, malawi, true);
    dm->CheckBiotope(7, amazon, true);
    // trBiotop is not left open after the checks.
    EXPECT_FALSE(dm->trBiotop.active());
    // Shown: an entry living there itself or through its parent, and a species with such a
    // sub-species.
    const QString lives =
        QStringLiteral("exists (select 1 from species_biotope sb where sb.species_id in "
                       "(%1.species_id, %1.parent_species_id) and sb.biotope_id in (%2, %3))");
    // The expected count in SQL: an entry counts if it or its parent lives in a checked biotope,
    // or if it has a sub-species that does.
    const int inChecked =
        count(QStringLiteral("select count(*) from species s where s.kingdom_id = 1 and (%1 or "
                             "exists (select 1 from species t where t.parent_species_id = "
                             "s.species_id and %2))")
                  .arg(lives.arg(QStringLiteral("s")).arg(malawi).arg(amazon),
                       lives.arg(QStringLiteral("t")).arg(malawi).arg(amazon)));
    // Guards against a filter case that would pass with nothing to show.
    ASSERT_GT(inChecked, 0);
    // With the filter on, the walk sees exactly those entries and each ChildCount still matches
    // the layer below.
    EXPECT_EQ(checkKingdom(1, 1, 0), inChecked);
    // An unfiltered walk still shows everything.
    EXPECT_EQ(checkKingdom(1, 0, 0),
              count(QStringLiteral("select count(*) from species where kingdom_id = 1")));
    // Without any pictures nothing passes the images switch.
    EXPECT_EQ(checkKingdom(1, 0, 1), 0);
}

TEST_F(SpeciesTreeTest, ImagesOnlyCountsMatchTheLayersBelow)
{
    // Pictures belong to the articles; a stand-in says which articles have some. It replaces the
    // function before the tree is first read, since a compiled procedure keeps the body it saw.
    runScript(QStringLiteral("set term ^ ;\n"
                             "alter function fn_articlehasimages (article_id integer) returns smallint as\n"
                             "begin return iif(mod(article_id, 3) = 0, 1, 0); end^\n"
                             "set term ; ^\ncommit;"));
    // Here articles whose id is divisible by 3 report images, so some but not all species pass the
    // switch.
    const int withImages = checkKingdom(1, 0, 1);
    EXPECT_GT(withImages, 0);
    EXPECT_LT(withImages, count(QStringLiteral("select count(*) from species where kingdom_id = 1")));
    // Both switches at once; only the count checks inside the walk matter here, the total is not
    // compared.
    checkKingdom(1, 1, 1);
}

TEST_F(SpeciesTest, ListsAndLookups)
{
    // Kingdoms come as pairs of title text and id.
    const auto kingdoms = dm->GetKingdoms();
    ASSERT_EQ(kingdoms.size(), 3u);
    EXPECT_EQ(kingdoms[0], std::make_pair(QStringLiteral("T5008"), 1));
    EXPECT_EQ(kingdoms[2], std::make_pair(QStringLiteral("T5010"), 3));

    // Prefix search ignores case and takes % and _ literally.
    const auto corydoras = dm->LookupSpecies(1, QStringLiteral("corydoras a"));
    // An empty result would let the loop check nothing, so it must hold at least one row.
    ASSERT_FALSE(corydoras.empty());
    for (const auto &[latin, id] : corydoras) {
        EXPECT_TRUE(latin.startsWith(QStringLiteral("Corydoras a"))) << latin.toStdString();
        EXPECT_GT(id, 0);
    }
    // Pairs compare by Latin name first, so this checks the list is in name order.
    EXPECT_TRUE(std::is_sorted(corydoras.begin(), corydoras.end()));
    // No name contains % or _, so treating them as wildcards would match rows and make these
    // non-empty.
    EXPECT_TRUE(dm->LookupSpecies(1, QStringLiteral("Corydoras%")).empty());
    EXPECT_TRUE(dm->LookupSpecies(1, QStringLiteral("C_rydoras")).empty());
    // The search stays in the kingdom asked for, and no Corydoras is filed under kingdom 2.
    EXPECT_TRUE(dm->LookupSpecies(2, QStringLiteral("Corydoras")).empty());

    // Synonyms in Latin order, the separator only between neighbours.
    emptyLexicon();
    const rSpeciesData s =
        dm->FindOrCreateSpecies(1, dm->trSpecies, true, QStringLiteral("Puntigrus tetrazona"));
    // A species without synonyms gives an empty string, not a bare separator.
    EXPECT_EQ(dm->GetSynonyms(1, s.FamilyId, s.GenusId, s.SpeciesId, QStringLiteral(", ")), QString());
    // The module's synonym query is edited directly, as a dialog would, within its own uncommitted
    // work.
    TfyIBQuery &q = *dm->qrySynonym;
    q.setParam(QStringLiteral("kingdom_id"), 1);
    q.setParam(QStringLiteral("family_id"), s.FamilyId);
    q.setParam(QStringLiteral("genus_id"), s.GenusId);
    q.setParam(QStringLiteral("species_id"), s.SpeciesId);
    q.open();
    // Appended out of Latin order so the sorted output below is a real check.
    for (const char *latin : {"Systomus tetrazona", "Barbus tetrazona", "Puntius tetrazona"}) {
        ASSERT_TRUE(q.append());
        q.setFieldByName(QStringLiteral("KINGDOM_ID"), 1);
        q.setFieldByName(QStringLiteral("FAMILY_ID"), s.FamilyId);
        q.setFieldByName(QStringLiteral("GENUS_ID"), s.GenusId);
        q.setFieldByName(QStringLiteral("SPECIES_ID"), s.SpeciesId);
        q.setFieldByName(QStringLiteral("LATIN"), QLatin1String(latin));
        ASSERT_TRUE(q.post());
        // The new row gets its id back at once after the post.
        EXPECT_GT(q.fieldByName(QStringLiteral("SYNONYM_ID")).toInt(), 0);
    }
    // Not yet committed: another transaction sees none.
    EXPECT_EQ(count(QStringLiteral("select count(*) from vw_synonym")), 0);
    // Only the commit makes the rows visible to GetSynonyms and to other transactions.
    ASSERT_TRUE(q.CommitChanges());
    q.close();
    // Listed in Latin order, with the separator only between neighbours.
    EXPECT_EQ(dm->GetSynonyms(1, s.FamilyId, s.GenusId, s.SpeciesId, QStringLiteral(", ")),
              QStringLiteral("Barbus tetrazona, Puntius tetrazona, Systomus tetrazona"));
    EXPECT_FALSE(q.isOpen());
}

TEST_F(SpeciesTest, WaterTypesOfSpecies)
{
    // Refused posts and deletes report through the message handler instead of throwing, so the
    // recorder collects them.
    MessageRecorder messages;
    const Key neon = speciesKey(QStringLiteral("Paracheirodon innesi"));
    TfyIBQuery &q = *dm->qryWater;
    // Reads the ASSIGNED column of the loaded rows and returns the ids of those set to 1.
    auto assigned = [&] {
        std::vector<int> ids;
        const int column = q.fieldIndex(QStringLiteral("ASSIGNED"));
        for (int row = 0; row < q.recordCount(); ++row)
            if (q.value(row, column).toInt() == 1)
                ids.push_back(q.value(row, q.fieldIndex(QStringLiteral("WATER_ID"))).toInt());
        return ids;
    };
    // Closed first so the new parameters take effect when the query is opened again.
    auto openFor = [&](const Key &k) {
        if (q.isOpen())
            q.close();
        q.setParam(QStringLiteral("kingdom_id"), k.kingdom);
        q.setParam(QStringLiteral("family_id"), k.family);
        q.setParam(QStringLiteral("genus_id"), k.genus);
        q.setParam(QStringLiteral("species_id"), k.species);
        q.open();
    };

    openFor(neon);
    EXPECT_EQ(q.recordCount(), 10); // the delivered water types
    const std::vector<int> delivered = assigned();
    // The neon has exactly one delivered water type assigned.
    ASSERT_EQ(delivered.size(), 1u);
    // count reads the water id of the row titled '5201'.
    const int soft = count(QStringLiteral("select water_id from vw_water where title = '5201'"));
    dm->SetSpeciesWater(neon.kingdom, neon.family, neon.genus, neon.species, soft, dm->trWater);
    openFor(neon);
    // SetSpeciesWater replaces the earlier assignment rather than adding a second one.
    EXPECT_EQ(assigned(), std::vector<int>{soft}); // the earlier assignment was replaced

    // A new water type: its id comes back; a title in use in other letter case is refused with
    // 227 and the row stays in editing.
    ASSERT_TRUE(q.append());
    q.setFieldByName(QStringLiteral("TITLE"), QStringLiteral("Amazonas"));
    q.setFieldByName(QStringLiteral("MIN_PH"), 5.5);
    q.setFieldByName(QStringLiteral("MAX_GH"), 8);
    // Only title, pH and hardness are set; the post must succeed and give the row its id.
    ASSERT_TRUE(q.post());
    const int amazonas = q.fieldByName(QStringLiteral("WATER_ID")).toInt();
    EXPECT_GT(amazonas, 0);
    EXPECT_EQ(q.fieldByName(QStringLiteral("MIN_PH")).toDouble(), 5.5);
    ASSERT_TRUE(q.append());
    q.setFieldByName(QStringLiteral("TITLE"), QStringLiteral("AMAZONAS "));
    // A trailing blank and other letter case do not make the title new: the post is refused with
    // text 227, naming the title as typed, shown as an error.
    EXPECT_FALSE(q.post());
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("T227(AMAZONAS )")});
    EXPECT_EQ(messages.kinds, std::vector<TMsgDlgType>{mtError});
    // The refused row stays in insert state for correcting, so it must be cancelled before moving
    // on.
    EXPECT_EQ(q.state(), TfyDataSetState::Insert);
    q.cancel();

    // Delivered and assigned water types stay (234); a free one of the user's goes.
    messages.shown.clear();
    ASSERT_TRUE(q.setRowIndex(0));
    // Row 0 is a delivered type, so the delete is refused with text 234.
    EXPECT_FALSE(q.deleteRow());
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("T234")});
    // The last row is the type just added; it is neither delivered nor assigned, so it may go.
    q.last();
    EXPECT_EQ(q.fieldByName(QStringLiteral("WATER_ID")).toInt(), amazonas);
    EXPECT_TRUE(q.deleteRow());

    // Everything of the visit is undone with trWater.
    dm->trWater.rollback();
    // Rolling back trWater undoes the insert, the delete and the assignment, leaving the 10
    // delivered types.
    EXPECT_EQ(count(QStringLiteral("select count(*) from vw_water")), 10);
    // The neon is back on its delivered water type, so SetSpeciesWater also wrote in trWater.
    EXPECT_EQ(
        count(QStringLiteral("select water_id from water_species where species_id = %1").arg(neon.species)),
        delivered[0]);
    q.close();
}

TEST_F(SpeciesTest, SpeciesBiotopesInTheDialogTransaction)
{
    emptyLexicon();
    const rSpeciesData s = dm->FindOrCreateSpecies(1, dm->trSpecies, true, QStringLiteral("Betta imbellis"));
    const int swamp = count(QStringLiteral("select biotope_id from biotope where title_id_txt = '5019'"));
    const int mekong = count(QStringLiteral("select biotope_id from biotope where title_id_txt = '5020'"));
    // Started by hand: all the biotope links below are written in this transaction and undone
    // together.
    dm->trSpeciesBiotope.start();
    dm->InsertSpeciesBiotope(1, s.FamilyId, s.GenusId, s.SpeciesId, 2, swamp, dm->trSpeciesBiotope);
    // Inserting the same link twice leaves one row instead of failing.
    dm->InsertSpeciesBiotope(1, s.FamilyId, s.GenusId, s.SpeciesId, 2, swamp, dm->trSpeciesBiotope);
    dm->InsertSpeciesBiotope(1, s.FamilyId, s.GenusId, s.SpeciesId, 2, mekong, dm->trSpeciesBiotope);
    // A link inserted and deleted within the same transaction leaves nothing.
    dm->DeleteSpeciesBiotope(1, s.FamilyId, s.GenusId, s.SpeciesId, 2, mekong);

    TfyIBQuery &q = *dm->qrySpeciesBiotope;
    q.setParam(QStringLiteral("kingdom_id"), 1);
    q.setParam(QStringLiteral("family_id"), s.FamilyId);
    q.setParam(QStringLiteral("genus_id"), s.GenusId);
    q.setParam(QStringLiteral("species_id"), s.SpeciesId);
    q.open();
    // Only the swamp link is left, read through the module's own query in the same transaction.
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("BIOTOPE_ID")).toInt(), swamp);
    q.close();
    dm->trSpeciesBiotope.rollback();
    // After the rollback the emptied lexicon has no links at all.
    EXPECT_EQ(count(QStringLiteral("select count(*) from species_biotope")), 0);
}

TEST_F(SpeciesTest, DeliveredLexiconIsComplete)
{
    // At least 300 species, with more than 10 in each of the three kingdoms.
    EXPECT_GE(count(QStringLiteral("select count(*) from species")), 300);
    for (int kingdom = 1; kingdom <= 3; ++kingdom)
        EXPECT_GT(count(QStringLiteral("select count(*) from species where kingdom_id = %1").arg(kingdom)),
                  10);
    // Every entry has its names, text, biotope, water type and article.
    EXPECT_EQ(count(QStringLiteral("select count(*) from species where title is null or comment is null")),
              0);
    // Every species lies in at least one biotope.
    EXPECT_EQ(count(QStringLiteral("select count(*) from species s where not exists (select 1 from "
                                   "species_biotope b where b.species_id = s.species_id)")),
              0);
    // Every species has a water row with type_id 0.
    EXPECT_EQ(count(QStringLiteral("select count(*) from species s where not exists (select 1 from "
                                   "water_species w where w.species_id = s.species_id and w.type_id = 0)")),
              0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from family where title is null or comment is null")), 0);
    // Each family, genus, species and biotope points to an article that exists.
    for (const char *table : {"family", "genus", "species", "biotope"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1 t where not exists (select 1 from article a "
                                       "where a.article_id = t.article_id)")
                            .arg(QLatin1String(table))),
                  0)
            << table;
    // Every biotope title is a number text inside this range, compared as strings.
    EXPECT_EQ(
        count(QStringLiteral("select count(*) from biotope where title_id_txt between '5012' and '5099'")),
        count(QStringLiteral("select count(*) from biotope")));
    // More than 30 synonyms and more than two sub-species rows.
    EXPECT_GT(count(QStringLiteral("select count(*) from vw_synonym")), 30);
    EXPECT_GT(count(QStringLiteral("select count(*) from species where parent_species_id is not null")), 2);

    // The species a demonstration tank names are all there.
    TfyTransaction t(*connection);
    // Found by exact name within one transaction, sub-species included.
    for (const char *latin : {"Paracheirodon innesi",
                              "Paracheirodon axelrodi",
                              "Pterophyllum scalare",
                              "Corydoras aeneus",
                              "Corydoras paleatus",
                              "Poecilia reticulata",
                              "Xiphophorus hellerii",
                              "Ancistrus sp.",
                              "Trigonostigma heteromorpha",
                              "Betta splendens",
                              "Anubias barteri",
                              "Anubias barteri var. nana",
                              "Cryptocoryne wendtii",
                              "Echinodorus grisebachii",
                              "Microsorum pteropus",
                              "Vallisneria spiralis",
                              "Neocaridina davidi",
                              "Caridina multidentata"})
        EXPECT_GT(dm->FindSpeciesByLatin(QLatin1String(latin), t).SpeciesId, 0) << latin;
    // Delivered water types and biotopes are titled by program-text numbers.
    for (const char *sql :
         {"select title from water where master_data = 1", "select title_id_txt from biotope"}) {
        TfyQuery titles(*connection, t);
        titles.setSql(QLatin1String(sql));
        for (titles.open(); !titles.eof(); titles.next()) {
            const QString title = titles.field(0).toString();
            // MasterDataTitle changing a title shows it is a program-text number, not a plain
            // name.
            EXPECT_NE(MasterDataTitle(title), title) << sql;
        }
    }

    // New rows get ids above the delivered ones.
    const rSpeciesData s = dm->FindOrCreateSpecies(1, dm->trSpecies, true, QStringLiteral("Novus testus"));
    // The new species gets the highest id in the table, so it is numbered above every delivered
    // entry.
    EXPECT_EQ(s.SpeciesId, count(QStringLiteral("select max(species_id) from species")));
}
