// Look-ups in a lexicon of 20,000 species: a Latin name typed in any letter case (as the stock
// increase and the demonstration import look names up), and the children of one genus as the
// species tree reads them. The plan of the look-up is printed first: it must name the index on
// the upper-cased Latin name, never a full scan of the species.

#include "db/fy_Connection.h"
#include "db/fy_Query.h"
#include "db/fy_Script.h"
#include "db/fy_Transaction.h"
#include "fy_BenchDatabase.h"
#include "species/dm_Attr.h"
#include "species/dm_Species.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <firebird/Interface.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// These must match the literals 20000, 50 and 1000 in kFillScript, which does not use the
// constants.
constexpr int kSpecies = 20000;
constexpr int kPerGenus = 50;
constexpr int kPerFamily = 1000;

// Example for i = 57: genus Benchgenus50 (57 - 57 mod 50), Latin name 'Benchgenus50 species57',
// category 1 as '18,5' / 18.5, category 20 as 0 since 57 mod 3 = 0, category 18 as 25. The script
// opens a new family every 1000 species and a new genus every 50.
const char *const kFillScript = R"(set term ^ ;
execute block as
declare variable f integer;
declare variable g integer;
declare variable i integer = 0;
declare variable s integer;
begin
    while (i < 20000) do
    begin
        if (mod(i, 1000) = 0) then
            insert into family (kingdom_id, latin) values (1, 'Benchidae' || :i) returning family_id into :f;
        if (mod(i, 50) = 0) then
            insert into genus (kingdom_id, family_id, latin) values (1, :f, 'Benchgenus' || :i)
            returning genus_id into :g;
        insert into species (kingdom_id, family_id, genus_id, latin)
        values (1, :f, :g, 'Benchgenus' || (:i - mod(:i, 50)) || ' species' || :i)
        returning species_id into :s;
        /* size 1 to 20.5 cm, two in three peaceful, temperature from 18 to 27 */
        insert into speciesattr (kingdom_id, family_id, genus_id, species_id, specattrcat_id, val, num_val)
        values (1, :f, :g, :s, 1, (1 + mod(:i, 20)) || ',5', 1.5 + mod(:i, 20));
        insert into speciesattr (kingdom_id, family_id, genus_id, species_id, specattrcat_id, val, num_val)
        values (1, :f, :g, :s, 20, iif(mod(:i, 3) = 0, '0', '1'), iif(mod(:i, 3) = 0, 0, 1));
        insert into speciesattr (kingdom_id, family_id, genus_id, species_id, specattrcat_id, val, num_val)
        values (1, :f, :g, :s, 18, 18 + mod(:i, 10), 18 + mod(:i, 10));
        i = i + 1;
    end
end^
set term ; ^
commit;)";

// Written in upper case while the script stores mixed case, so every look-up has to match
// regardless of letter case. Example: i = 123 gives "BENCHGENUS100 SPECIES123".
QString latinOf(int i)
{
    return QStringLiteral("BENCHGENUS%1 SPECIES%2").arg(i - i % kPerGenus).arg(i);
}

struct BenchSetup
{
    QTemporaryDir dir; // first in, last out
    std::unique_ptr<TfyConnection> db;
    std::unique_ptr<TfyTransaction> trFinn;
    std::unique_ptr<TdmSpecies> dm;

    BenchSetup()
    {
        // The temporary directory is declared before the connection, so the copy it holds outlives
        // everything opened on it.
        db = ConnectBenchCopy(dir, QStringLiteral(FY_DB_TEMPLATE));
        trFinn = std::make_unique<TfyTransaction>(*db, QStringLiteral("trFinn"));
        TfyScript script(*db, *trFinn);
        script.setText(QString::fromUtf8(kFillScript));
        script.execute();
        trFinn->commit();
        // Built only after the fill is committed, over the complete lexicon.
        dm = std::make_unique<TdmSpecies>(*db, *trFinn);
    }

    /// The plan the server chooses for a statement, as it reports it.
    QString plan(const QString &sql)
    {
        using namespace Firebird;
        ThrowStatusWrapper status(fb_get_master_interface()->getStatus());
        // Prepared in a transaction of its own on the raw attachment and rolled back afterwards,
        // so trFinn is left untouched.
        ITransaction *tr = db->attachment()->startTransaction(&status, 0, nullptr);
        IStatement *statement = db->attachment()->prepare(&status,
                                                          tr,
                                                          0,
                                                          sql.toUtf8().constData(),
                                                          SQL_DIALECT_V6,
                                                          IStatement::PREPARE_PREFETCH_DETAILED_PLAN);
        const QString text = QString::fromUtf8(statement->getPlan(&status, true));
        statement->free(&status);
        tr->rollback(&status);
        status.dispose();
        return text;
    }
};

// The benchmark functions receive only their State, so they reach the set-up through this pointer.
// main points it at a stack object and clears it before that object goes out of scope.
BenchSetup *setup = nullptr;

void lookup(benchmark::State &state)
{
    int i = 0;
    int found = 0;
    for (auto _ : state) {
        found += setup->dm->FindSpeciesByLatin(latinOf(i), *setup->trFinn).SpeciesId > 0 ? 1 : 0;
        // 7919 shares no factor with 20000 = 2^5·5^4, so the steps visit all 20,000 names before
        // any repeats: 0, 7919, 15838, 3757, …
        i = (i + 7919) % kSpecies; // spread over the whole lexicon
    }
    // Every iteration must have found its species; a single miss marks the whole benchmark as
    // failed.
    if (found != state.iterations())
        state.SkipWithError("a name was not found");
    state.SetItemsProcessed(state.iterations());
}

void genusChildren(benchmark::State &state)
{
    // The genus created at i = 10000 holds species 10000 to 10049, which is why kPerGenus rows are
    // expected.
    const rSpeciesData genus = setup->dm->FindGenusByLatin(QStringLiteral("Benchgenus10000"), *setup->trFinn);
    TfyQuery query(*setup->db, *setup->trFinn);
    // Prepared and bound once outside the loop, so each iteration times only opening, reading and
    // closing.
    query.setSql(
        QStringLiteral("select * from sp_getspeciestree(:in_kingdom_id, :in_family_id, :in_genus_id, "
                       "null, 0, 0)"));
    query.setParam(QStringLiteral("in_kingdom_id"), genus.KingdomId);
    query.setParam(QStringLiteral("in_family_id"), genus.FamilyId);
    query.setParam(QStringLiteral("in_genus_id"), genus.GenusId);
    for (auto _ : state) {
        int rows = 0;
        for (query.open(); !query.eof(); query.next())
            rows += query.field(QStringLiteral("LATIN")).toString().isEmpty() ? 0 : 1;
        query.close();
        // Only rows with a non-empty LATIN count toward the expected 50.
        if (rows != kPerGenus)
            state.SkipWithError("the genus did not list all its species");
    }
    state.SetItemsProcessed(state.iterations() * kPerGenus);
}

// Size <= 4,5 cm, peaceful, from at least 24 degrees: what a keeper of a small warm tank asks.
const std::vector<rAttrCondition> kConditions = {{1, QStringLiteral("<="), QStringLiteral("4,5")},
                                                 {20, QStringLiteral("="), QStringLiteral("1")},
                                                 {18, QStringLiteral(">="), QStringLiteral("24")}};

// The three conditions from kConditions, one EXISTS each, tested on num_val, with the text '4,5'
// written as the number 4.5. Only the row count is compared with attrSearch.
const char *const kByHandSql = R"(select s.kingdom_id, s.family_id, s.genus_id, s.species_id, s.latin
  from species s
 where exists (select 1 from speciesattr a
                where a.kingdom_id = s.kingdom_id and a.family_id = s.family_id and a.genus_id = s.genus_id
                  and a.species_id = s.species_id and a.specattrcat_id = 1 and a.num_val <= 4.5)
   and exists (select 1 from speciesattr a
                where a.kingdom_id = s.kingdom_id and a.family_id = s.family_id and a.genus_id = s.genus_id
                  and a.species_id = s.species_id and a.specattrcat_id = 20 and a.num_val = 1)
   and exists (select 1 from speciesattr a
                where a.kingdom_id = s.kingdom_id and a.family_id = s.family_id and a.genus_id = s.genus_id
                  and a.species_id = s.species_id and a.specattrcat_id = 18 and a.num_val >= 24)
 order by upper(s.latin), s.kingdom_id, s.family_id, s.genus_id, s.species_id)";

// Closing at the end lets the same prepared query be opened again in the next iteration.
int readAll(TfyQuery &query)
{
    int rows = 0;
    for (query.open(); !query.eof(); query.next())
        rows += query.field(QStringLiteral("LATIN")).toString().isEmpty() ? 0 : 1;
    query.close();
    return rows;
}

// -1 means attrByHand has not run yet. main registers it before attrSearch, so the comparison
// applies unless a filter leaves attrByHand out.
int g_byHandRows = -1;

// As the species search runs it: conditions written as parameters, then sp_searchspecies.
void attrSearch(benchmark::State &state)
{
    TfyTransaction &tr = *setup->trFinn;
    TfyQuery query(*setup->db, tr);
    query.setSql(QStringLiteral("select s.kingdom_id, s.family_id, s.genus_id, s.species_id, s.latin "
                                "from sp_searchspecies(:pattern, 0, 0) s"));
    int rows = 0;
    for (auto _ : state) {
        TfyReadGuard scope(tr);
        // The conditions are written and cleared inside the timed loop, so their cost counts.
        // Clearing after each read leaves none behind for the next iteration to find.
        TdmAttr::WriteSearchConditions(*setup->db, tr, kConditions);
        // No name pattern is given; the attribute conditions are the only criterion this benchmark
        // sets.
        query.setParam(QStringLiteral("pattern"), QString());
        rows = readAll(query);
        TdmAttr::ClearSearchConditions(*setup->db, tr);
    }
    // The row count from the last iteration is compared with the one attrByHand recorded.
    if (g_byHandRows >= 0 && rows != g_byHandRows)
        state.SkipWithError("the search and the hand-written SQL disagree");
    state.counters["rows"] = rows;
}

void attrByHand(benchmark::State &state)
{
    TfyTransaction &tr = *setup->trFinn;
    TfyQuery query(*setup->db, tr);
    query.setSql(QString::fromUtf8(kByHandSql));
    int rows = 0;
    for (auto _ : state) {
        TfyReadGuard scope(tr);
        rows = readAll(query);
    }
    // Recorded after its loop, for attrSearch to check against.
    g_byHandRows = rows;
    state.counters["rows"] = rows;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir lockDir;
    // Set before any Firebird call, so the lock files go into lockDir, which is declared first and
    // removed last.
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unknown arguments end the program before the database is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Lives until main returns; `setup` is reset at the end, before it is destroyed.
    BenchSetup bench;
    setup = &bench;
    QString lookupPlan;
    try {
        // The raw API takes positional parameters only.
        QString sql = bench.dm->sqlSpeciesByLatin.sql();
        // The server gets positional markers: each named parameter, such as ":name", becomes "?".
        sql.replace(QRegularExpression(QStringLiteral(":[A-Za-z_]+")), QStringLiteral("?"));
        lookupPlan = bench.plan(sql);
    } catch (const Firebird::FbException &e) {
        char text[1024];
        // The status text is written into the fixed buffer; a longer message is cut to fit.
        Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(
            text, sizeof text, e.getStatus());
        std::fprintf(stderr, "no plan: %s\n", text);
        return 1;
    }
    std::printf("species: %d generated (%d per genus, %d per family) and the delivered lexicon\n",
                kSpecies,
                kPerGenus,
                kPerFamily);
    std::printf("plan of the look-up by Latin name:\n%s\n\n", lookupPlan.toUtf8().constData());
    // The index name is searched case-insensitively anywhere in the plan. If it is absent, the
    // benchmarks still run but the exit code is 1.
    const bool usesIndex = lookupPlan.contains(QLatin1String("XAKSPECIESLATIN"), Qt::CaseInsensitive);
    std::printf("look-up uses the index XAKSPECIESLATIN: %s\n\n", usesIndex ? "yes" : "NO");

    // attrByHand is registered before attrSearch so that g_byHandRows is set when attrSearch
    // checks its rows.
    benchmark::RegisterBenchmark("lookup/latin", lookup)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("tree/genus_children", genusChildren)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("search/attributes3_by_hand", attrByHand)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("search/attributes3", attrSearch)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setup = nullptr;
    return usesIndex ? 0 : 1;
}
