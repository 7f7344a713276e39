// The quick search of the diary and of the species lexicon as the main window runs it (the search
// engine with default flags), against the bare SQL that finds the same rows: one select over the
// tables themselves, the texts compared with CONTAINING. Both must return the same rows. The two
// sides run by turns in one process, so that other work on the machine hits both alike.

#include "core/fy_AppMsg.h"
#include "db/fy_Connection.h"
#include "db/fy_GlobalVars.h"
#include "db/fy_Query.h"
#include "db/fy_Script.h"
#include "db/fy_Transaction.h"
#include "events/dm_Event.h"
#include "fy_BenchDatabase.h"
#include "market/dm_Market.h"
#include "search/FinnSearchEngine.h"
#include "species/dm_Species.h"
#include "stock/dm_Stock.h"
#include "tanks/dm_Tanks.h"
#include "tasks/dm_Tasks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <firebird/Interface.h>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The goal is compared with the ratio of the two median wall times. A search median of 9 ms
// against a bare median of 4 ms gives 2.25 and fails; 8 ms gives exactly 2.0 and passes, because
// runCase tests ratio <= kGoal.
constexpr double kGoal = 2.0;          // the search at most twice the bare SQL
// Checked only for cases marked interactive, and against the search's median wall time alone, not
// against the ratio.
constexpr double kInteractionMs = 100; // no search a keeper waits for longer

// One tank's diary: by turns water changes, additions, diseases, filter cleanings, the keeper's
// feedings with a title, and plain notes; a disease "Pünktchen" every 500th event, so a search
// finds a handful among many.
const char *const kDiaryScript = R"(set term ^ ;
execute block as
declare variable tank integer;
declare variable feeding integer;
declare variable flt integer;
declare variable e integer;
declare variable i integer = 0;
declare variable kind integer;
declare variable d date;
begin
    insert into tanks (title_id_txt) values ('%1') returning tank_id into :tank;
    select t.type_id from event_type t where t.title_id_txt = 'Fütterung' into :feeding;
    if (feeding is null) then
        insert into event_type (title_id_txt, img_id) values ('Fütterung', 12) returning type_id into :feeding;
    select first 1 f.filter_id from filters f order by f.filter_id into :flt;
    while (i < %2) do
    begin
        d = dateadd(day, -(:i / 10), current_date);
        kind = mod(i, 6);
        if (mod(i, 500) = 250) then
            kind = 2;
        else if (kind = 2) then
            kind = 5;
        if (kind = 0) then
        begin
            insert into events (tank_id, event_type_id, comment, created) values (:tank, 5, 'Teilwechsel', :d)
            returning event_id into :e;
            insert into event_water_changed (event_id, volume) values (:e, 20 + mod(:i, 40));
        end
        else if (kind = 1) then
        begin
            insert into events (tank_id, event_type_id, created) values (:tank, 7, :d) returning event_id into :e;
            insert into event_water_additions (event_id, name) values (:e, 'Eisendünger');
        end
        else if (kind = 2) then
        begin
            insert into events (tank_id, event_type_id, comment, created)
            values (:tank, 3, 'Salzbad begonnen, Temperatur erhöht', :d) returning event_id into :e;
            insert into event_disease_outbreak (event_id, name) values (:e, 'Pünktchen');
        end
        else if (kind = 3) then
        begin
            insert into events (tank_id, event_type_id, created) values (:tank, 4, :d) returning event_id into :e;
            insert into event_filter_cleaning (event_id, filter_id) values (:e, :flt);
        end
        else if (kind = 4) then
            insert into events (tank_id, event_type_id, title, comment, created)
            values (:tank, :feeding, 'Frostfutter', 'Mückenlarven, rot', :d);
        else
            insert into events (tank_id, event_type_id, comment, created)
            values (:tank, 6, 'Werte gemessen, alles im Rahmen', :d);
        i = i + 1;
    end
end^
set term ; ^
commit;)";

// The caption as the diary shows it, written out: what the bare SQL compares besides title and comment.
const char *const kDiaryBareSql = R"(select e.event_id, e.event_type_id, e.created,
       coalesce(nullif(trim(e.title), ''), t.title_id_txt) as title, e.comment
  from events e
  join event_type t on t.type_id = e.event_type_id
  left join event_stock_changed es on es.event_id = e.event_id
  left join stock s on s.tank_id = es.tank_id and s.stock_id = es.stock_id
  left join species sp on sp.kingdom_id = s.kingdom_id and sp.family_id = s.family_id
                      and sp.genus_id = s.genus_id and sp.species_id = s.species_id
  left join event_disease_outbreak d on d.event_id = e.event_id
  left join event_water_additions a on a.event_id = e.event_id
  left join event_filter_cleaning fc on fc.event_id = e.event_id
  left join filters f on f.filter_id = fc.filter_id
  left join event_water_changed c on c.event_id = e.event_id
 where e.tank_id = :tank_id
   and (e.title containing :pattern
        or e.comment containing :pattern
        or coalesce(sp.latin, nullif(trim(e.title), ''), d.name, a.name, f.title_id_txt,
                    cast(c.volume as varchar(20)) || ' l', cast(e.created as varchar(10))) containing :pattern
        or (e.event_type_id >= 5000 and t.title_id_txt containing :pattern))
 order by e.created desc, e.event_id desc)";

// Species beside the delivered lexicon, 50 to a genus, with a German name and a comment of a few sentences
// each.
const char *const kSpeciesScript = R"(set term ^ ;
execute block as
declare variable f integer;
declare variable g integer;
declare variable i integer = 0;
begin
    while (i < %1) do
    begin
        if (mod(i, 1000) = 0) then
            insert into family (kingdom_id, latin) values (1, 'Benchidae' || :i) returning family_id into :f;
        if (mod(i, 50) = 0) then
            insert into genus (kingdom_id, family_id, latin) values (1, :f, 'Benchgenus' || :i)
            returning genus_id into :g;
        insert into species (kingdom_id, family_id, genus_id, latin, title, comment)
        values (1, :f, :g, 'Benchgenus' || (:i - mod(:i, 50)) || ' species' || :i, 'Bank-Salmler ' || :i,
                'Friedlicher Schwarmfisch aus Südamerika; hält sich in der mittleren Wasserschicht auf. '
                || 'Weiches, leicht saures Wasser und dichte Bepflanzung. Nummer ' || :i || '.');
        i = i + 1;
    end
end^
set term ; ^
commit;)";

// Only SPECIES_ID is taken from each row, and runCase compares the ids as multisets, so the order
// by adds to the measured cost but not to the row check. The statement has no tank parameter, so
// main passes tankId 0 and bare never sets one.
const char *const kSpeciesBareSql = R"(select s.kingdom_id, s.family_id, s.genus_id, s.species_id,
       coalesce(s.parent_species_id, 0) as parent_species_id, s.latin, s.title, s.comment
  from species s
 where s.latin containing :pattern or s.title containing :pattern or s.comment containing :pattern
 order by upper(s.latin), s.kingdom_id, s.family_id, s.genus_id, s.species_id)";

/// Forced writes off for the copy: filling it writes 110,000 events in one transaction, and the
/// synchronous page writes would only make the set-up wait for the disk. The searches only read.
void withoutForcedWrites(const QString &file)
{
    using namespace Firebird;
    // The attachment exists only to carry the DPB. Detaching right after leaves the copy with
    // forced writes off before TDatabase opens its own connection to it.
    IMaster *master = fb_get_master_interface();
    ThrowStatusWrapper status(master->getStatus());
    // Only the user name and the forced-writes flag go into the parameter block; the builder is
    // disposed after the attachment is released.
    IXpbBuilder *dpb = master->getUtilInterface()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&status, isc_dpb_user_name, "SYSDBA");
    dpb->insertInt(&status, isc_dpb_force_write, 0);
    IProvider *provider = master->getDispatcher();
    // ThrowStatusWrapper turns a failed call here into an exception, so the set-up stops before
    // any connection is made.
    IAttachment *attachment = provider->attachDatabase(
        &status, QFile::encodeName(file).constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
    attachment->detach(&status);
    attachment->release();
    provider->release();
    dpb->dispose();
    status.dispose();
}

// Counts only CPU used by the calling thread, so time spent waiting for the server or the disk is
// left out. That is why runCase prints it beside the wall time. Example: 2 s and 500,000,000 ns
// give 2500 ms.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Takes the vector by value so sorting leaves the caller's samples in run order. For an even count
// it returns the upper middle, so {1, 2, 3, 4} gives 3; an empty vector gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One per side in runCase; each run appends one wall and one CPU sample in milliseconds, so both
// vectors end with `runs` entries.
struct TSide
{
    std::vector<double> wall, cpu;
};

/// The search and the bare SQL by turns; each call returns the ids it found, which must agree.
struct TCase
{
    // Kept as a pointer only, so the text must outlive the runCase call; the species loop in main
    // keeps it in a std::string for that reason.
    const char *name;
    // Each call returns ids. Only the ids from the last run of each side are compared.
    std::function<std::vector<int>()> search, bare;
    // Left out by the species cases' three-member initialisers, so they are never held to
    // kInteractionMs.
    bool interactive = false; // the 100 ms goal holds for it
};

// Members are destroyed in reverse order: the engine goes before the data modules it was built
// from, then the transaction, and the connection last.
struct TDatabase
{
    std::unique_ptr<TfyConnection> db;
    std::unique_ptr<TfyTransaction> tr;
    std::unique_ptr<TdmSpecies> species;
    std::unique_ptr<TdmStock> stock;
    std::unique_ptr<TdmEvent> event;
    std::unique_ptr<TdmTasks> tasks;
    std::unique_ptr<TdmMarket> market;
    std::unique_ptr<TFinnSearchEngine> engine;

    // The steps run in this order: copy the template, switch forced writes off while nothing else
    // is attached, connect, run the fill in trFinn, then build the modules and the engine.
    // Building them last means they are created over the filled data. An empty fill skips the
    // script.
    TDatabase(const QTemporaryDir &dir, const QString &fill)
    {
        TfyConnectionParams params;
        params.database = CopyBenchDatabase(dir, QStringLiteral(FY_DB_TEMPLATE));
        withoutForcedWrites(params.database);
        db = std::make_unique<TfyConnection>(params);
        db->connect();
        tr = std::make_unique<TfyTransaction>(*db, QStringLiteral("trFinn"));
        if (!fill.isEmpty()) {
            TfyScript script(*db, *tr);
            script.setText(fill);
            script.execute();
            // Both fill scripts end with their own commit, so the transaction may already be
            // closed; it is committed only if still active.
            if (tr->active())
                tr->commit();
        }
        // Only TdmSpecies shares the transaction tr; the other modules get only the connection.
        species = std::make_unique<TdmSpecies>(*db, *tr);
        stock = std::make_unique<TdmStock>(*db);
        event = std::make_unique<TdmEvent>(*db);
        tasks = std::make_unique<TdmTasks>(*db);
        market = std::make_unique<TdmMarket>(*db);
        engine = std::make_unique<TFinnSearchEngine>(*species, *stock, *event, *tasks, *market);
    }

    // Returns the first column of the first row as an int, read under a TfyReadGuard on tr held
    // until return.
    int scalar(const QString &sql)
    {
        TfyReadGuard scope(*tr);
        TfyQuery q(*db, *tr);
        q.setSql(sql);
        q.open();
        return q.field(0).toInt();
    }

    // Only the pattern is set on the request, so the engine runs with its default flags. The id
    // taken from each result is EventId for the event view and SpeciesId for any other view, in
    // the order the engine returns the results.
    std::vector<int> search(int view, const QString &pattern)
    {
        TfySearchRequest request;
        request.Pattern = pattern;
        std::vector<int> ids;
        for (const TfySearchResult &r : engine->Search(view, request))
            ids.push_back(view == TfySearchView::Event ? r.EventId : r.SpeciesId);
        return ids;
    }

    /// The bare SQL, read as the engine reads its rows: every column of every row.
    std::vector<int> bare(const char *sql, const QString &pattern, int tankId, const char *idColumn)
    {
        TfyReadGuard scope(*tr);
        TfyQuery q(*db, *tr);
        q.setSql(QString::fromUtf8(sql));
        // One named parameter stands for every CONTAINING in the statement, so all columns are
        // tested with the same text.
        q.setParam(QStringLiteral("pattern"), pattern);
        // Zero means the species statement, which has no :tank_id to bind.
        if (tankId > 0)
            q.setParam(QStringLiteral("tank_id"), tankId);
        std::vector<int> ids;
        QString sink;
        for (q.open(); !q.eof(); q.next()) {
            // Every field is converted to text even though only the id is kept. This stops the
            // bare side from looking cheaper by skipping columns; sink is only overwritten and
            // never read.
            for (int i = 0; i < q.fieldCount(); ++i)
                sink = q.field(i).toString();
            // The column name is given in upper case, as the server reports unquoted names.
            ids.push_back(q.field(QString::fromLatin1(idColumn)).toInt());
        }
        return ids;
    }
};

// Returns true only if the rows agree, the wall-time ratio is within kGoal and an interactive
// case's search median stays under kInteractionMs; the line is printed either way.
bool runCase(const TCase &c, int runs)
{
    TSide search, bare;
    std::vector<int> lastSearch, lastBare;
    // CPU is read before the wall timer starts and after it stops, so each sample covers exactly
    // one call. `out` is overwritten on every run, so only the last run's ids remain.
    auto time = [](const std::function<std::vector<int>()> &f, TSide &side, std::vector<int> &out) {
        const double cpu0 = threadCpuMs();
        QElapsedTimer wall;
        wall.start();
        out = f();
        side.wall.push_back(double(wall.nsecsElapsed()) / 1e6);
        side.cpu.push_back(threadCpuMs() - cpu0);
    };
    // With 15 runs the search goes first in runs 0, 2, …, 14 (8 times) and the bare SQL first 7
    // times.
    for (int i = 0; i < runs; ++i) {
        // Which side goes first alternates, so neither always finds the cache warmed by the other.
        if (i % 2 == 0) {
            time(c.search, search, lastSearch);
            time(c.bare, bare, lastBare);
        } else {
            time(c.bare, bare, lastBare);
            time(c.search, search, lastSearch);
        }
    }
    // Multisets ignore order but count duplicates, so an id found twice by one side and once by
    // the other marks the rows as different.
    const bool same = std::multiset<int>(lastSearch.begin(), lastSearch.end())
                      == std::multiset<int>(lastBare.begin(), lastBare.end());
    // Medians, not means, so one run slowed by other load on the machine barely moves the ratio.
    const double ratio = median(search.wall) / median(bare.wall);
    const double cpuRatio = median(search.cpu) / median(bare.cpu);
    const bool slow = c.interactive && median(search.wall) > kInteractionMs;
    // The min and max elements need at least one sample, which holds because runs is always
    // positive. The printed row count is the search's.
    std::printf("%-34s %6zu rows  search %8.2f ms [%7.2f..%7.2f] (cpu %7.2f)  bare %8.2f ms [%7.2f..%7.2f] "
                "(cpu %7.2f)  ratio %5.2f (cpu %5.2f)%s%s%s\n",
                c.name,
                lastSearch.size(),
                median(search.wall),
                *std::min_element(search.wall.begin(), search.wall.end()),
                *std::max_element(search.wall.begin(), search.wall.end()),
                median(search.cpu),
                median(bare.wall),
                *std::min_element(bare.wall.begin(), bare.wall.end()),
                *std::max_element(bare.wall.begin(), bare.wall.end()),
                median(bare.cpu),
                ratio,
                cpuRatio,
                ratio > kGoal ? "  OVER THE GOAL" : "",
                slow ? "  OVER 100 MS" : "",
                same ? "" : "  ROWS DIFFER");
    // Flushed so each line appears as its case finishes, even when stdout is piped.
    std::fflush(stdout);
    return same && ratio <= kGoal && !slow;
}

} // namespace

int main(int argc, char **argv)
{
    // FIREBIRD_LOCK is set before the first Firebird call, so the engine's lock files go to a
    // temporary directory. lockDir is declared first, so it is removed last.
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));
    QCoreApplication app(argc, argv);
    // Registered once for the process, before any data module or search engine is created.
    GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
    TdmTanks::RegisterTankIdVariable();
    // An unset, non-numeric, zero or negative value yields 15, since qEnvironmentVariableIntValue
    // returns 0 when it cannot parse.
    const int runs = qEnvironmentVariableIntValue("FY_BENCH_SEARCH_RUNS") > 0
                         ? qEnvironmentVariableIntValue("FY_BENCH_SEARCH_RUNS")
                         : 15;
    // FY_BENCH_SEARCH_PART=diary or species runs one half only.
    const QString part = qEnvironmentVariable("FY_BENCH_SEARCH_PART");
    // Collects the result of every case; any case that fails makes the process exit with 1.
    bool ok = true;
    try {
        std::printf("search: median of %d runs each, wall time [fastest..slowest], CPU of the thread\n\n",
                    runs);
        // An empty FY_BENCH_SEARCH_PART runs both halves; any value other than diary skips this
        // block.
        if (part.isEmpty() || part == QLatin1String("diary")) {
            QTemporaryDir dir;
            QElapsedTimer filling;
            filling.start();
            // Two copies of the script joined by a newline fill two tanks in one run: %1 becomes
            // the tank title and %2 the number of events, 10,000 and 100,000.
            TDatabase d(
                dir,
                QString::fromUtf8(kDiaryScript).arg(QStringLiteral("Zehntausend")).arg(10000)
                    + QLatin1Char('\n')
                    + QString::fromUtf8(kDiaryScript).arg(QStringLiteral("Hunderttausend")).arg(100000));
            std::printf("diary: 110,000 events written with their search rows in %.1f s\n",
                        double(filling.elapsed()) / 1e3);
            // The tank title picks which of the two diaries a case searches.
            for (const auto &[name, title, pattern] :
                 {std::tuple{"diary/10k 'pünktchen'", "Zehntausend", "pünktchen"},
                  std::tuple{"diary/100k 'pünktchen'", "Hunderttausend", "pünktchen"},
                  std::tuple{"diary/100k 'frostfutter'", "Hunderttausend", "frostfutter"}}) {
                const int tank =
                    d.scalar(QStringLiteral("select tank_id from tanks where title_id_txt = '%1'")
                                 .arg(QString::fromUtf8(title)));
                // The search side gets its tank only through this call, while the bare side gets
                // it as the tank_id parameter, so both must name the same tank.
                TdmTanks::SetCurrentTankId(tank);
                const QString text = QString::fromUtf8(pattern);
                // runCase comes before `&& ok` so every case still runs and prints after an
                // earlier one has failed.
                ok = runCase({name,
                              [&] {
                                  return d.search(TfySearchView::Event, text);
                              },
                              [&] {
                                  return d.bare(kDiaryBareSql, text, tank, "EVENT_ID");
                              },
                              true},
                             runs)
                     && ok;
            }
        }
        // The generated counts are added to the species already in the template copy; the count
        // printed below includes both.
        for (const auto &[name, generated, patterns] :
             {std::tuple{"species/3,400", 3000, std::vector<const char *>{"neon", "bank-salmler 12"}},
              std::tuple{"species/23,000", 22600, std::vector<const char *>{"neon", "bank-salmler 12"}}}) {
            // `break` rather than `continue`, because the check does not depend on the case: when
            // only the diary half is asked for, both species cases are skipped.
            if (!part.isEmpty() && part != QLatin1String("species"))
                break;
            // Each species size gets its own copy of the database in its own temporary directory,
            // removed at the end of the iteration.
            QTemporaryDir dir;
            TDatabase d(dir, QString::fromUtf8(kSpeciesScript).arg(generated));
            std::printf("%s: %d species\n", name, d.scalar(QStringLiteral("select count(*) from species")));
            for (const char *pattern : patterns) {
                const QString text = QString::fromUtf8(pattern);
                // Held in a std::string for the whole runCase call, because TCase keeps only the
                // pointer from c_str().
                const std::string label = std::string(name) + " '" + pattern + "'";
                ok = runCase({label.c_str(),
                              [&] {
                                  return d.search(TfySearchView::Species, text);
                              },
                              [&] {
                                  return d.bare(kSpeciesBareSql, text, 0, "SPECIES_ID");
                              }},
                             runs)
                     && ok;
            }
        }
    } catch (const std::exception &e) {
        // An exception from the set-up or a case ends the run with exit code 1, and the remaining
        // cases do not run.
        std::fprintf(stderr, "bench_search: %s\n", e.what());
        return 1;
    }
    return ok ? 0 : 1;
}
