/*
 * Tests importing a whole other database into the target, step by step under the import dialog's
 * flags, with the command's checks on the source file. A source is built once per suite from the
 * builder file, the demonstration and kKeeperRows. Databases are compared through fingerprints:
 * for each group in kGroups, the sorted rows of a query that selects names and values rather than
 * ids. kGroupsOfFlag ties each flag to its groups, so a test can expect each group to equal either
 * the source or the empty target. Further tests cover repeat imports, rollback on failure,
 * read-only and locked sources, refused files, the dialog's check boxes and a running older
 * program.
 */
#include "app/fy_DatabaseImportCommands.h"
#include "db/fy_GlobalVars.h"
#include "db/fy_Query.h"
#include "db/fy_Script.h"
#include "exchange/dm_DataPump.h"
#include "exchange/frm_ImportDatabase.h"
#include "exchange/fy_ImportSource.h"
#include "fy_AppTestSupport.h"
#include "fy_ImportTestSource.h"
#include "fy_TestDatabase.h"
#include "texts/fy_ProgramTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <unistd.h>

namespace {

/// Rows the tests add to a database the builder made and the demonstration filled: one of every
/// kind a keeper makes, among them a sub-species, a filter of a new maker, every kind of diary
/// event, a stock move between two tanks and a recurring task.
const char *const kKeeperRows = R"SQL(
insert into family (kingdom_id, latin, title) values (1, 'Probeidae', 'Probefische');
insert into genus (kingdom_id, family_id, latin) select kingdom_id, family_id, 'Probus' from family where latin = 'Probeidae';
insert into species (kingdom_id, family_id, genus_id, latin, title) select kingdom_id, family_id, genus_id, 'Probus primus', 'Erster Probefisch' from genus where latin = 'Probus';
insert into species (kingdom_id, family_id, genus_id, parent_species_id, latin) select kingdom_id, family_id, genus_id, species_id, 'Probus primus minor' from species where latin = 'Probus primus';
update article set content = '<p>Ein Probefisch</p>' where article_id = (select article_id from species where latin = 'Probus primus');
insert into species_synonym (kingdom_id, family_id, genus_id, species_id, latin) select kingdom_id, family_id, genus_id, species_id, 'Probus antiquus' from species where latin = 'Probus primus';
insert into biotope (continent_id, title_id_txt, comment) values (1, 'Probebach', 'klar und kühl');
insert into species_biotope (kingdom_id, family_id, genus_id, species_id, continent_id, biotope_id) select s.kingdom_id, s.family_id, s.genus_id, s.species_id, b.continent_id, b.biotope_id from species s, biotope b where s.latin = 'Probus primus' and b.title_id_txt = 'Probebach';
insert into water (type_id, title, min_ph, max_ph, min_gh, max_gh) values (0, 'Probewasser', 6.5, 7.5, 4, 12);
insert into water_species (kingdom_id, family_id, genus_id, species_id, type_id, water_id) select s.kingdom_id, s.family_id, s.genus_id, s.species_id, 0, w.water_id from species s, water w where s.latin = 'Probus primus' and w.title = 'Probewasser';
insert into speciesattrcat (attr_typ_id, title, comment) values (1, 'Probemerkmal', 'Verhalten');
insert into speciesattr (kingdom_id, family_id, genus_id, species_id, specattrcat_id, val) select s.kingdom_id, s.family_id, s.genus_id, s.species_id, c.id, 'ruhig' from species s, speciesattrcat c where s.latin = 'Probus primus' and c.title = 'Probemerkmal';
insert into event_type (title_id_txt, cmt_id_txt, img_id) values ('Pflanzen geschnitten', 'eigener Typ', 3);
insert into manufacturer (title) values ('Probetechnik');
insert into manufacturer_intersect (manufacturer_id, cat_id) select manufacturer_id, 1 from manufacturer where title = 'Probetechnik';
insert into filters (type_id, title_id_txt, circulation, manufacturer_id, power) select 1, 'Probefilter 100', 300, manufacturer_id, 5 from manufacturer where title = 'Probetechnik';
insert into tanks (title_id_txt, cmt_id_txt, tank_length, tank_width, tank_height, volume) values ('Probebecken', 'im Keller', 80, 35, 40, 112);
update article set content = '<p>Das Probebecken</p>' where article_id = (select article_id from tanks where title_id_txt = 'Probebecken');
insert into tank_filters (tank_id, filter_id, cnt, hours) select t.tank_id, f.filter_id, 1, 12 from tanks t, filters f where t.title_id_txt = 'Probebecken' and f.title_id_txt = 'Probefilter 100';
insert into tank_power (tank_id, created, kwh, cost) select tank_id, current_date - 10, 1.5, 0.45 from tanks where title_id_txt = 'Probebecken';
set term ^ ;
execute block as
declare t integer; declare nano integer; declare f integer; declare e integer; declare u integer;
declare k integer; declare fa integer; declare g integer; declare s integer; declare c integer;
declare st integer; declare r integer;
begin
  select tank_id from tanks where title_id_txt = 'Probebecken' into :t;
  select tank_id from tanks where title_id_txt = 'Garnelen-Nano' into :nano;
  select filter_id from filters where title_id_txt = 'Probefilter 100' into :f;
  select type_id from event_type where title_id_txt = 'Pflanzen geschnitten' into :u;
  select client_id from client where lastname = 'Brandt' into :c;
  insert into events (tank_id, event_type_id, comment, created) values (:t, 3, 'Punkte', current_date - 20) returning event_id into :e;
  insert into event_disease_outbreak (event_id, name) values (:e, 'Ichthyo');
  insert into events (tank_id, event_type_id, created) values (:t, 4, current_date - 19) returning event_id into :e;
  insert into event_filter_cleaning (event_id, filter_id) values (:e, :f);
  insert into events (tank_id, event_type_id, created) values (:t, 5, current_date - 18) returning event_id into :e;
  insert into event_water_changed (event_id, volume) values (:e, 30);
  insert into events (tank_id, event_type_id, created) values (:t, 7, current_date - 17) returning event_id into :e;
  insert into event_water_additions (event_id, name) values (:e, 'Dünger');
  insert into events (tank_id, event_type_id, title, created) values (:t, :u, 'Pflanzen geschnitten', current_date - 16) returning event_id into :e;
  insert into event_user (event_id) values (:e);
  update article set content = '<p>Viel Wasserpest</p>' where article_id = (select article_id from events where event_id = :e);
  insert into vw_water_measuring (tank_id, created, comment, ph, gh, kh, t, no3, no2) values (:t, current_date - 5, 'Probe', 6.8, 8, 5, 25.5, 10, 0.02);
  select kingdom_id, family_id, genus_id, species_id from species where latin = 'Probus primus' into :k, :fa, :g, :s;
  execute procedure sp_newstock(:t, 1, :k, :fa, :g, :s, :c, 1, current_date - 15, 12.5, null, 'Kauf') returning_values :st, :e;
  execute procedure sp_insertstockdetail(:st, :t, :e, 1, 3, 2, 1);
  execute procedure sp_insertstockdetail(:st, :t, :e, 2, 4, 2, 2);
  execute procedure sp_newstock(:t, 2, :k, :fa, :g, :s, null, 7, current_date - 4, null, null, 'Umzug') returning_values :st, :e;
  execute procedure sp_insertstockdetail(:st, :t, :e, 1, -2, 2, 1);
  execute procedure sp_newstock(:nano, 1, :k, :fa, :g, :s, null, 7, current_date - 4, null, null, 'Umzug') returning_values :st, :e;
  execute procedure sp_insertstockdetail(:st, :nano, :e, 1, 2, 2, 777);
  r = gen_id(gen_recurrence_id, 1);
  insert into recurrence (recurrence_id, type_id, rithm) values (:r, 1, 7);
  insert into tasks (tank_id, title, comment, due, recurrence_id) values (:t, 'Wasser wechseln', 'ein Drittel', current_date + 3, :r);
  insert into tasks (tank_id, title, due, finished) values (:t, 'Filter kaufen', current_date - 30, 1);
end^
set term ; ^
insert into client (firstname, lastname, firma, city) values ('Ole', 'Probst', null, 'Kiel');
)SQL";

/// What a database holds, by names and values instead of ids, group by group.
using TFingerprint = std::map<std::string, std::string>;

// clang-format off
const std::pair<const char *, const char *> kGroups[] = {
    {"contacts", "select firstname, lastname, firma, address, zip, city, country, phone, phone2, mobil, email, www, comment from client"},
    {"lexicon", "select f.kingdom_id, f.latin, f.title, g.latin, s.latin, p.latin, s.title, s.comment, a.content from species s join genus g on g.kingdom_id = s.kingdom_id and g.family_id = s.family_id and g.genus_id = s.genus_id join family f on f.kingdom_id = s.kingdom_id and f.family_id = s.family_id left join species p on p.kingdom_id = s.kingdom_id and p.family_id = s.family_id and p.genus_id = s.genus_id and p.species_id = s.parent_species_id left join article a on a.article_id = s.article_id"},
    {"families", "select f.kingdom_id, f.latin, f.title, f.comment from family f"},
    {"synonyms", "select s.latin, y.latin from species_synonym y join species s on s.species_id = y.species_id"},
    {"biotopes", "select continent_id, title_id_txt, comment, checked from biotope"},
    {"species biotopes", "select s.latin, b.title_id_txt from species_biotope x join species s on s.species_id = x.species_id join biotope b on b.biotope_id = x.biotope_id"},
    {"water types", "select title, master_data, min_ph, max_ph, min_gh, max_gh, min_t, max_t from water where type_id = 0"},
    {"species water", "select s.latin, x.type_id, w.title from water_species x join species s on s.species_id = x.species_id join water w on w.water_id = x.water_id"},
    {"attributes", "select attr_typ_id, title, comment, kingdom_id from speciesattrcat"},
    {"species attributes", "select s.latin, c.title, x.val, x.num_val from speciesattr x join species s on s.species_id = x.species_id join speciesattrcat c on c.id = x.specattrcat_id"},
    {"catalogue", "select 'F', title_id_txt, keystr, power, (select m.title from manufacturer m where m.manufacturer_id = e.manufacturer_id) from filters e union all select 'H', title_id_txt, keystr, power, (select m.title from manufacturer m where m.manufacturer_id = e.manufacturer_id) from heater e union all select 'L', title_id_txt, keystr, power, (select m.title from manufacturer m where m.manufacturer_id = e.manufacturer_id) from lamp e union all select 'M', title_id_txt, keystr, power, (select m.title from manufacturer m where m.manufacturer_id = e.manufacturer_id) from miscellaneous e"},
    {"makers", "select m.title, x.cat_id from manufacturer m left join manufacturer_intersect x on x.manufacturer_id = m.manufacturer_id"},
    {"event types", "select title_id_txt, cmt_id_txt, img_id from event_type"},
    {"tanks", "select t.title_id_txt, t.tanktype_id, t.cmt_id_txt, t.tank_length, t.tank_width, t.tank_height, t.volume, a.content from tanks t left join article a on a.article_id = t.article_id"},
    {"equipment", "select t.title_id_txt, e.title_id_txt, x.cnt, x.hours from tank_filters x join tanks t on t.tank_id = x.tank_id join filters e on e.filter_id = x.filter_id union all select t.title_id_txt, e.title_id_txt, x.cnt, x.hours from tank_heater x join tanks t on t.tank_id = x.tank_id join heater e on e.heater_id = x.heater_id union all select t.title_id_txt, e.title_id_txt, x.cnt, x.hours from tank_lamps x join tanks t on t.tank_id = x.tank_id join lamp e on e.lamp_id = x.lamp_id union all select t.title_id_txt, e.title_id_txt, x.cnt, x.hours from tank_misc x join tanks t on t.tank_id = x.tank_id join miscellaneous e on e.misc_id = x.misc_id"},
    {"power", "select t.title_id_txt, p.created, p.kwh, p.cost from tank_power p join tanks t on t.tank_id = p.tank_id"},
    {"diary", "select t.title_id_txt, y.title_id_txt, e.created, e.title, e.comment, a.content, d.name, f.title_id_txt, w.volume, x.name, iif(u.event_id is null, 0, 1), m.ph, m.gh, m.kh, m.t, m.no3, m.no2 from events e join tanks t on t.tank_id = e.tank_id join event_type y on y.type_id = e.event_type_id left join article a on a.article_id = e.article_id left join event_disease_outbreak d on d.event_id = e.event_id left join event_filter_cleaning c on c.event_id = e.event_id left join filters f on f.filter_id = c.filter_id left join event_water_changed w on w.event_id = e.event_id left join event_water_additions x on x.event_id = e.event_id left join event_user u on u.event_id = e.event_id left join event_water_measuring m on m.event_id = e.event_id where e.event_type_id not in (1, 2)"},
    {"diary search", "select t.title_id_txt, x.created, x.txt_upper, f.txt, f.words, f.words_upper from event_search x join event_search_forms f on f.event_id = x.event_id join events e on e.event_id = x.event_id join tanks t on t.tank_id = x.tank_id where e.event_type_id not in (1, 2)"},
    {"stock search", "select t.title_id_txt, x.created, x.txt_upper, f.txt, f.words, f.words_upper from event_search x join event_search_forms f on f.event_id = x.event_id join events e on e.event_id = x.event_id join tanks t on t.tank_id = x.tank_id where e.event_type_id in (1, 2)"},
    {"stock", "select t.title_id_txt, s.latin, e.event_type_id, e.created, e.title, e.comment, x.change_id, x.money, c.lastname, iif(x.move_event_id is null, 0, 1), k.cnt, iif(k.prev_stock_id is null, 0, 1), iif(k.next_stock_id is null, 0, 1), a.content from stock k join tanks t on t.tank_id = k.tank_id join species s on s.species_id = k.species_id join event_stock_changed x on x.tank_id = k.tank_id and x.stock_id = k.stock_id join events e on e.event_id = x.event_id left join client c on c.client_id = x.client_id left join article a on a.article_id = k.article_id"},
    {"stock details", "select t.title_id_txt, s.latin, e.created, e.comment, d.sex_id, d.quality_id, d.delta_cnt, d.average_size from stock_detail d join stock k on k.tank_id = d.tank_id and k.stock_id = d.stock_id join tanks t on t.tank_id = d.tank_id join species s on s.species_id = k.species_id join events e on e.event_id = d.event_id"},
    {"stock counts", "select t.title_id_txt, s.latin, e.created, e.comment, c.sex_id, c.quality_id, c.cnt from stock_count c join stock k on k.tank_id = c.tank_id and k.stock_id = c.stock_id join event_stock_changed x on x.tank_id = k.tank_id and x.stock_id = k.stock_id join events e on e.event_id = x.event_id join tanks t on t.tank_id = c.tank_id join species s on s.species_id = k.species_id"},
    {"tasks", "select t.title_id_txt, k.title, k.comment, k.due, k.finished, r.type_id, r.rithm, r.dayofweek, r.dayofmonth from tasks k join tanks t on t.tank_id = k.tank_id left join recurrence r on r.recurrence_id = k.recurrence_id"},
};
// clang-format on

/// The groups each check box takes over.
const std::map<int, std::vector<std::string>> kGroupsOfFlag = {
    {ifContacts, {"contacts"}},
    {ifSpeciesLibrary,
     {"lexicon",
      "families",
      "synonyms",
      "biotopes",
      "species biotopes",
      "water types",
      "species water",
      "attributes",
      "species attributes"}},
    {ifTanks, {"catalogue", "makers", "event types", "tanks", "equipment", "power", "diary", "diary search"}},
    {ifStock, {"stock", "stock details", "stock counts", "stock search"}},
    {ifTasks, {"tasks"}},
};

// Opens its own connection to the file at path, joins each group's sorted rows with newlines, and
// closes the connection on return. Two fingerprints are equal only if every group is.
TFingerprint fingerprint(const QString &path)
{
    TfyConnectionParams p;
    p.database = path;
    TfyConnection connection(p);
    connection.connect();
    TFingerprint print;
    for (const auto &[name, sql] : kGroups)
        print[name] = SortedRows(connection, QString::fromLatin1(sql)).join(QLatin1Char('\n')).toStdString();
    return print;
}

/// Day, type and tank counts and the search's day rows that disagree with the events they sum up;
/// empty when all agree.
QStringList wrongEventSummaries(const QString &path)
{
    TfyConnectionParams p;
    p.database = path;
    TfyConnection connection(p);
    connection.connect();
    return SortedRows(
        connection,
        QStringLiteral(
            "select 'day', e.tank_id, e.created from events e group by e.tank_id, e.created "
            "having count(*) <> coalesce((select c.cnt from event_day_count c where c.tank_id = "
            "e.tank_id and c.created = e.created), 0) "
            "union all select 'type', e.tank_id, e.event_type_id from events e group by e.tank_id, "
            "e.event_type_id having count(*) <> coalesce((select c.cnt from event_type_count c "
            "where c.tank_id = e.tank_id and c.type_id = e.event_type_id), 0) "
            "union all select 'stale', c.tank_id, c.created from event_day_count c where not exists "
            "(select 1 from events e where e.tank_id = c.tank_id and e.created = c.created) "
            "union all select 'tank', t.tank_id, 0 from tanks t where (select count(distinct "
            "e.created) from events e where e.tank_id = t.tank_id) is distinct from coalesce((select "
            "c.day_count from event_tank_count c where c.tank_id = t.tank_id), 0) or (select "
            "count(distinct e.event_type_id) from events e where e.tank_id = t.tank_id) is distinct "
            "from coalesce((select c.type_count from event_tank_count c where c.tank_id = t.tank_id), 0) "
            "union all select 'search day', x.tank_id, x.created from event_search x where not exists "
            "(select 1 from event_search_day d where d.tank_id = x.tank_id and d.created = x.created and "
            "(d.txt_upper is null or position(x.txt_upper in d.txt_upper) > 0)) "
            "union all select 'empty search day', d.tank_id, d.created from event_search_day d where not "
            "exists (select 1 from event_search x where x.tank_id = d.tank_id and x.created = d.created)"));
}

// Hashes the file's whole content with SHA-256, so a changed byte anywhere changes the result.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

/// A source database (the builder's file, filled with the demonstration and a keeper's rows)
/// made once for all tests, and a fresh target from the template for each.
class DatabaseImportTest : public ImportTest
{
protected:
    // The demonstration is imported before the keeper's rows, because those rows look up the
    // demonstration tank 'Garnelen-Nano' by title.
    static void SetUpTestSuite()
    {
        sourceDir = new QTemporaryDir;
        sourcePath = new QString(CopyBuilderDatabase(*sourceDir, QStringLiteral("ANDERE.FDB")));
        ASSERT_FALSE(sourcePath->isEmpty());
        TfyConnectionParams p;
        p.database = *sourcePath;
        TfyConnection connection(p);
        connection.connect();
        TdmDataPump pump(connection);
        ASSERT_TRUE(pump.ImportDemoData(true));
        TfyTransaction t(connection);
        TfyScript script(connection, t);
        script.setText(QString::fromUtf8(kKeeperRows));
        script.execute();
        t.commit();
        // The source fingerprint is taken once after the commit, and every test compares against
        // it.
        sourcePrint = new TFingerprint(fingerprint(*sourcePath));
    }

    static void TearDownTestSuite()
    {
        delete sourcePrint;
        delete sourcePath;
        delete sourceDir;
    }

    // Counts the rows of the import table in the target through the fixture's connection.
    int importRows()
    {
        TfyTransaction t(*connection);
        TfyQuery q(*connection, t);
        q.setSql(QStringLiteral("select count(*) from import"));
        q.open();
        return q.field(0).toInt();
    }

    static QTemporaryDir *sourceDir;
    static QString *sourcePath;
    static TFingerprint *sourcePrint;
};

QTemporaryDir *DatabaseImportTest::sourceDir = nullptr;
QString *DatabaseImportTest::sourcePath = nullptr;
TFingerprint *DatabaseImportTest::sourcePrint = nullptr;

TEST_F(DatabaseImportTest, EveryTickedKindIsCopiedAndNothingElse)
{
    // The fixture's untouched target stands for what a fresh database holds. Its tanks must differ
    // from the source's, or the "equals the source" checks could pass without any copying.
    const TFingerprint empty = fingerprint(target.path());
    ASSERT_NE(empty.at("tanks"), sourcePrint->at("tanks"));
    struct Case
    {
        const char *what;
        int flags;
        int taken; ///< the flags whose groups must equal the source afterwards
    };
    // Stock without the species library leaves stock out, and tasks without tanks leave tasks out.
    // In each case only the groups of the remaining flags are expected to change.
    const Case cases[] = {
        {"everything", 31, 31},
        {"contacts only", ifContacts, ifContacts},
        {"species library only", ifSpeciesLibrary, ifSpeciesLibrary},
        {"tanks only", ifTanks, ifTanks},
        {"tanks and tasks", ifTanks | ifTasks, ifTanks | ifTasks},
        {"stock without the species library", ifTanks | ifStock, ifTanks},
        {"tasks without tanks", ifContacts | ifTasks, ifContacts},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TfyTestDatabase fresh;
        {
            TfyConnection other(fresh.params());
            other.connect();
            TdmDataPump into(other);
            std::vector<int> labels;
            // The progress callback is called once per step of ImportSteps for these flags plus
            // once more.
            into.ImportDatabase(*sourcePath, c.flags, 2, [&labels](int label, int) {
                labels.push_back(label);
            });
            EXPECT_EQ(labels.size(), TdmDataPump::ImportSteps(c.flags, 2).size() + 1);
        }
        const TFingerprint after = fingerprint(fresh.path());
        // Every group in kGroups is listed under exactly one flag. So each group must equal the
        // source when its flag is in taken, and the empty target otherwise.
        for (const auto &[flag, groups] : kGroupsOfFlag)
            for (const std::string &group : groups) {
                SCOPED_TRACE(group);
                EXPECT_EQ(after.at(group), (c.taken & flag) ? sourcePrint->at(group) : empty.at(group));
            }
        // The summary tables must agree with the imported events after every flag combination.
        EXPECT_EQ(wrongEventSummaries(fresh.path()), QStringList());
    }
}

TEST_F(DatabaseImportTest, ASecondImportDoublesNothing)
{
    pump->ImportDatabase(*sourcePath, 31, 2);
    EXPECT_EQ(importRows(), 0); // the id map is cleared with the commit
    const TFingerprint once = fingerprint(target.path());
    // One import of every kind makes the target's fingerprint equal to the source's.
    EXPECT_EQ(once, *sourcePrint);

    // The same import again must change no group and keep the event summaries correct.
    pump->ImportDatabase(*sourcePath, 31, 2);
    EXPECT_EQ(fingerprint(target.path()), once);
    EXPECT_EQ(wrongEventSummaries(target.path()), QStringList());
}

TEST_F(DatabaseImportTest, AFailingStepLeavesTheDatabaseAsItWas)
{
    {
        TfyTransaction t(*connection);
        TfyScript script(*connection, t);
        // The trigger raises an exception on every insert into tasks, so the import fails once it
        // reaches the tasks.
        script.setText(QStringLiteral("set term ^ ;\ncreate exception exc_probe 'nein'^\n"
                                      "create trigger tasks_probe for tasks before insert as begin "
                                      "exception exc_probe; end^\nset term ; ^\n"));
        script.execute();
        t.commit();
    }
    const TFingerprint before = fingerprint(target.path());
    // The failure must leave every group as it was and the import table empty, including the
    // groups of steps that ran before the tasks.
    EXPECT_THROW(pump->ImportDatabase(*sourcePath, 31, 2), std::exception);
    EXPECT_EQ(fingerprint(target.path()), before);
    EXPECT_EQ(importRows(), 0);
}

TEST_F(DatabaseImportTest, AReadOnlySourceIsReadThroughACopyAndStaysUntouched)
{
    QTemporaryDir dir;
    const QString readOnly = dir.filePath(QStringLiteral("NURLESEN.FDB"));
    ASSERT_TRUE(QFile::copy(*sourcePath, readOnly));
    // The copy is made readable only by its owner, with no write permission.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QByteArray hash = fileHash(readOnly);

    const TSourceVersion version = pump->CheckSourceVersion(readOnly, target.path());
    // The check still accepts the file and reads major version 2. The import then copies the
    // contacts, and the hash shows the file unchanged byte for byte.
    EXPECT_EQ(version.Result, 1);
    EXPECT_EQ(version.Major, 2);
    pump->ImportDatabase(readOnly, ifContacts | ifSpeciesLibrary, 2);
    EXPECT_EQ(fingerprint(target.path()).at("contacts"), sourcePrint->at("contacts"));
    EXPECT_EQ(fileHash(readOnly), hash);
}

TEST_F(DatabaseImportTest, FilesThatCannotBeImportedAreRefusedWithTheirText)
{
    QTemporaryDir dir;
    // Writes raw bytes into a file in the test folder and returns its path.
    auto write = [&dir](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    };
    // A header page of the older format: page type 1, page size 4096, ODS 10 of Firebird 1.x/2.0.
    QByteArray older(4096, '\0');
    older[0] = 1;
    older[16] = 0x00;
    older[17] = 0x10;
    older[18] = 0x0A;
    older[19] = char(0x80);
    // Copies the template database, makes it writable and runs one statement on it, to produce a
    // database whose finndbinfo table is changed or missing.
    auto variant = [&dir](const char *name, const char *sql) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile::copy(QStringLiteral(FY_DB_TEMPLATE), path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TfyConnectionParams p;
        p.database = path;
        TfyConnection c(p);
        c.connect();
        TfyTransaction t(c);
        TfyScript script(c, t);
        script.setText(QString::fromLatin1(sql));
        script.execute();
        t.commit();
        return path;
    };
    const QString link = dir.filePath(QStringLiteral("verweis.fdb"));
    // A symbolic link and a POSIX hard link give the target file two more names.
    ASSERT_TRUE(QFile::link(target.path(), link));
    const QString hardLink = dir.filePath(QStringLiteral("zweitname.fdb"));
    ASSERT_EQ(::link(QFile::encodeName(target.path()).constData(), QFile::encodeName(hardLink).constData()),
              0);

    struct Case
    {
        const char *what;
        QString path;
        int result;
        int text1; ///< the refusal of the 1.1 command
        int text2; ///< the refusal of the current one
    };
    // For each file, the expected Result code of CheckSourceVersion and the refusal text numbers
    // for command versions 1 and 2. The target reached through either link is refused like the
    // target named directly, with code 7. A source with min_version 3 passes the check with code
    // 1, and only command version 1 refuses it.
    const Case cases[] = {
        {"missing file", dir.filePath(QStringLiteral("fehlt.fdb")), 2, 301, 301},
        {"not a database", write("text.fdb", "Dies ist keine Datenbank.\n"), 3, 302, 302},
        {"empty file", write("leer.fdb", QByteArray()), 3, 302, 302},
        {"older format", write("alt.gdb", older), 6, 1080, 315},
        {"own file", target.path(), 7, 221, 221},
        {"own file by a symbolic link", link, 7, 221, 221},
        {"own file by a hard link", hardLink, 7, 221, 221},
        {"another program's database", variant("fremd.fdb", "drop table finndbinfo;"), 3, 302, 302},
        {"version 1.1",
         variant("eins.fdb", "update finndbinfo set max_version = 1, min_version = 1;"),
         1,
         1080,
         315},
        {"no version", variant("ohne.fdb", "delete from finndbinfo;"), 4, 304, 304},
        {"version 2.3", variant("neu.fdb", "update finndbinfo set min_version = 3;"), 1, 303, 0},
    };
    // The target's fingerprint is taken before the checks, and compared after them, to show that
    // checking changes nothing in the target.
    const TFingerprint before = fingerprint(target.path());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const TSourceVersion version = pump->CheckSourceVersion(c.path, target.path());
        EXPECT_EQ(version.Result, c.result);
        EXPECT_EQ(dbimport::RefusalText(version, 1), c.text1);
        EXPECT_EQ(dbimport::RefusalText(version, 2), c.text2);
    }
    EXPECT_EQ(fingerprint(target.path()), before);
}

TEST_F(DatabaseImportTest, ASourceAnotherProcessHoldsIsRefusedAndFreeAfterwards)
{
    QTemporaryDir dir;
    const QString held = dir.filePath(QStringLiteral("OFFEN.FDB"));
    ASSERT_TRUE(QFile::copy(*sourcePath, held));
    QFile::setPermissions(held, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess holder;
    // The FY_HOLDDB helper opens the copy in another process. The test waits up to 30 s for its
    // first output before checking, and prints its error output when none arrives.
    holder.start(QStringLiteral(FY_HOLDDB), {held});
    ASSERT_TRUE(holder.waitForReadyRead(30000)) << holder.readAllStandardError().toStdString();
    // While the other process holds the file, the check returns code 5, and command version 2
    // turns that into text 1079.
    EXPECT_EQ(pump->CheckSourceVersion(held, target.path()).Result, 5);
    EXPECT_EQ(dbimport::RefusalText(pump->CheckSourceVersion(held, target.path()), 2), 1079);
    // Closing the helper's input and waiting up to 30 s for it to exit ends the other process's
    // hold.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));

    // The check lets go of the file: another process can open it right after.
    EXPECT_EQ(pump->CheckSourceVersion(held, target.path()).Result, 1);
    // A second helper must be able to open the file after the check, which shows the check did not
    // keep it open.
    QProcess after;
    after.start(QStringLiteral(FY_HOLDDB), {held});
    EXPECT_TRUE(after.waitForReadyRead(30000)) << after.readAllStandardError().toStdString();
    after.closeWriteChannel();
    after.waitForFinished(30000);
}

TEST_F(DatabaseImportTest, TheDialogKeepsItsBoxesConsistentAndImportsWhatIsTicked)
{
    UseTestLanguagePack();
    if (!GlobalVarNames().NameExists(GUILANG_ID))
        GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
    TfyMessageRecorder messages;
    // The owning unique_ptr deletes the dialog at the end of the test, since freeing on close is
    // turned off.
    auto *dialog = TfyForm::Create<TfrmImportDatabase>(*pump, *sourcePath);
    std::unique_ptr<TfrmImportDatabase> owner(dialog);
    dialog->SetFreeOnClose(false);
    // In mode 2 the language box is hidden and every box is ticked, so Flags() starts at 63.
    dialog->SetImportMode(2, 0);
    EXPECT_TRUE(dialog->cmbLanguage->isHidden());
    EXPECT_EQ(dialog->Flags(), 63);

    // Unticking tanks also unticks and disables stock and tasks. Ticking tanks again enables
    // stock.
    dialog->chbTanks->setChecked(false);
    EXPECT_FALSE(dialog->chbStock->isChecked());
    EXPECT_FALSE(dialog->chbStock->isEnabled());
    EXPECT_FALSE(dialog->chbTasks->isChecked());
    EXPECT_FALSE(dialog->chbTasks->isEnabled());
    dialog->chbTanks->setChecked(true);
    EXPECT_TRUE(dialog->chbStock->isEnabled());
    dialog->chbStock->setChecked(true);
    // Unticking the species library unticks and disables stock, while tasks stay enabled, as they
    // depend on tanks alone.
    dialog->chbSpeciesLibrary->setChecked(false);
    EXPECT_FALSE(dialog->chbStock->isChecked());
    EXPECT_FALSE(dialog->chbStock->isEnabled());
    EXPECT_TRUE(dialog->chbTasks->isEnabled());
    dialog->chbTanks->setChecked(false);
    // OK stays enabled while any box is ticked, and only unticking the expenses as well disables
    // it.
    EXPECT_TRUE(dialog->btnOk->isEnabled());
    dialog->chbContact->setChecked(false);
    EXPECT_TRUE(dialog->btnOk->isEnabled()); // expenses alone are enough
    dialog->chbExpenses->setChecked(false);
    EXPECT_FALSE(dialog->btnOk->isEnabled());

    // Mode 1 with language argument 1 shows the language box with two entries. Mode 2 hides it
    // again.
    dialog->SetImportMode(1, 1);
    EXPECT_FALSE(dialog->cmbLanguage->isHidden());
    EXPECT_EQ(dialog->cmbLanguage->count(), 2);
    dialog->SetImportMode(2, 0);

    // Only contacts: one procedure, a bar of 10.
    dialog->chbContact->setChecked(true);
    ASSERT_TRUE(dialog->btnOk->isEnabled());
    // The import runs on click. With only contacts the progress bar's maximum and value both end
    // at 10, only the contacts group changes, and no message is shown.
    dialog->btnOk->click();
    EXPECT_EQ(dialog->result(), mrOk);
    EXPECT_EQ(dialog->pgImport->maximum(), 10);
    EXPECT_EQ(dialog->pgImport->value(), 10);
    const TFingerprint after = fingerprint(target.path());
    EXPECT_EQ(after.at("contacts"), sourcePrint->at("contacts"));
    EXPECT_NE(after.at("tanks"), sourcePrint->at("tanks"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DatabaseImportTest, TheOlderProgramRunningStopsTheCommandOfItsDatabases)
{
    // The lock file goes in the runtime folder, or in the temporary folder when no runtime
    // location exists. That is the path at which the command looks for the lock of a running older
    // program.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    QLockFile older(QDir(folder).filePath(QStringLiteral("Finnory.lock")));
    // The lock is taken without waiting, so this process acts as the running older program for the
    // command.
    ASSERT_TRUE(older.tryLock(0));
    TfyMessageRecorder messages;
    // A file dialog must not open; should it, it is closed and the test fails.
    QTimer::singleShot(3000, qApp, [] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog opened: " << modal->metaObject()->className();
            modal->close();
        }
    });
    // The version 1 command returns 0 without opening a file dialog, and shows exactly one error
    // message with program text 305.
    EXPECT_EQ(dbimport::ImportDatabase(nullptr, *pump, target.path(), QDir::tempPath(), 1), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown.front().kind, mtError);
    EXPECT_EQ(messages.shown.front().text, GetProgramText(305));
}
