/*
 * Tests the data pump's one-time load of the demonstration inventory and its XML inventory import
 * and export. ShippedDatabaseTest works on a writable copy of the shipped database and drives
 * ImportDemoData, then checks the result with single-value queries through scalar. DataPumpTest
 * uses the connection that DatabaseTest supplies. It feeds faulty documents to ImportInventory,
 * then exports stock to a file and reads it into a second test database. countRows gathers seven
 * table counts into one TCounts, so a whole import can be checked against an earlier state with a
 * single equality.
 */
#include "core/fy_Error.h"
#include "exchange/dm_DataPump.h"
#include "exchange/fy_StockXml.h"
#include "fy_TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {
// The shipped database, whose demo row holds the inventory a first start loads.
class ShippedDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copy lives in the fixture's temporary folder, so no test ever writes to the shipped
        // file itself.
        path = dir.filePath(QStringLiteral("FINNDB2.FDB"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FY_DB_SHIPPED), path));
        // The permissions are set on the copy explicitly, so the connection can write to it
        // whatever permissions the copy came out with.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TfyConnectionParams p;
        p.database = path;
        connection = std::make_unique<TfyConnection>(p);
        connection->connect();
    }

    // Each call opens its own transaction and query. With no row it returns an invalid QVariant,
    // which toInt turns into 0.
    QVariant scalar(const QString &sql)
    {
        TfyTransaction t(*connection);
        TfyQuery q(*connection, t);
        q.setSql(sql);
        q.open();
        return q.eof() ? QVariant() : q.field(0);
    }

    // dir is declared before connection, so members are destroyed in reverse order: the connection
    // closes before the temporary folder and its database file are removed.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TfyConnection> connection;
};

// The defaulted operator== compares all seven fields member by member. An EXPECT_EQ on two TCounts
// therefore checks every table at once, and operator<< below lets the test framework print both
// sides when they differ.
struct TCounts
{
    int tanks, clients, stock, events, measurements, tasks, equipment;
    bool operator==(const TCounts &) const = default;
};

// Same as the fixture's scalar, but for any connection, so the helpers below can count rows in a
// second database too.
QVariant scalarOf(TfyConnection &conn, const QString &sql)
{
    TfyTransaction t(conn);
    TfyQuery q(conn, t);
    q.setSql(sql);
    q.open();
    return q.eof() ? QVariant() : q.field(0);
}

TCounts countRows(TfyConnection &conn)
{
    // Each count runs in its own transaction through scalarOf.
    auto count = [&conn](const char *sql) {
        return scalarOf(conn, QString::fromLatin1(sql)).toInt();
    };
    // The equipment figure adds the four tank equipment tables in one select from the one-row
    // rdb$database. For example, 4 filters, 3 heaters, 2 lamps and 1 other item give 10.
    return {
        count("select count(*) from tanks"),
        count("select count(*) from client"),
        count("select count(*) from stock"),
        count("select count(*) from events"),
        count("select count(*) from vw_water_measuring"),
        count("select count(*) from tasks"),
        count("select (select count(*) from tank_filters) + (select count(*) from tank_heater)"
              " + (select count(*) from tank_lamps) + (select count(*) from tank_misc) from rdb$database")};
}

// Lets the test framework print a TCounts when an EXPECT_EQ on two of them fails.
std::ostream &operator<<(std::ostream &os, const TCounts &c)
{
    return os << "tanks " << c.tanks << " clients " << c.clients << " stock " << c.stock << " events "
              << c.events << " measurements " << c.measurements << " tasks " << c.tasks << " equipment "
              << c.equipment;
}

// Reads the whole demonstration document from the FY_DB_DEMO path as UTF-8 text.
QString readDemo()
{
    QFile file(QStringLiteral(FY_DB_DEMO));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
} // namespace

TEST_F(ShippedDatabaseTest, FirstStartLoadsTheDemonstrationOnce)
{
    TdmDataPump pump(*connection);
    // A false argument asks for no demonstration, so the call reports false and the database stays
    // without tanks.
    EXPECT_FALSE(pump.ImportDemoData(false));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tanks")).toInt(), 0);

    // The progress callback must report a strictly rising done count. After the import, the last
    // done must equal the last total, so the bar ends full.
    int lastDone = 0, lastTotal = 0;
    EXPECT_TRUE(pump.ImportDemoData(true, [&](int done, int total) {
        EXPECT_GT(done, lastDone);
        lastDone = done;
        lastTotal = total;
    }));
    EXPECT_EQ(lastDone, lastTotal);
    const TCounts loaded = countRows(*connection);
    EXPECT_EQ(loaded.tanks, 3);
    // The three demonstration tanks carry 53 water measurements each.
    EXPECT_EQ(loaded.measurements, 3 * 53);
    EXPECT_EQ(loaded.equipment, 10);
    EXPECT_EQ(loaded.tasks, 9);
    // A stock row with no next_stock_id is the current end of its chain, so this counts the
    // current stock entries.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from stock where next_stock_id is null")).toInt(), 14);
    // Current counts as the stock tree sums them.
    EXPECT_EQ(
        scalar(QStringLiteral("select sum(c.cnt) from stock s join stock_count c on c.tank_id = s.tank_id "
                              "and c.stock_id = s.stock_id join tanks t on t.tank_id = s.tank_id "
                              "where s.next_stock_id is null and t.title_id_txt = 'Garnelen-Nano' "
                              "and s.species_id = (select species_id from species where latin = "
                              "'Neocaridina davidi')"))
            .toInt(),
        25);
    // Three of the nine demonstration tasks are loaded as finished.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tasks where finished = 1")).toInt(), 3);
    // The InsertMasterData session context variable must read "0" once the import is over.
    EXPECT_EQ(scalar(QStringLiteral("select session_value from (select rdb$get_context('USER_SESSION', "
                                    "'InsertMasterData') as session_value from rdb$database)"))
                  .toString(),
              QStringLiteral("0"));

    // A second pump on the same database still asks for the demonstration, yet returns false and
    // changes no count. The demonstration goes in only once per database.
    TdmDataPump again(*connection);
    EXPECT_FALSE(again.ImportDemoData(true));
    EXPECT_EQ(countRows(*connection), loaded);
}

// The import runs under a United States English default locale and the previous default is
// restored before checking. The cost reads back as 12.5 and every pH lies between 5.9 and 7.3, so
// the import's numbers come out the same in this locale.
TEST_F(ShippedDatabaseTest, MeasurementsAndCostsReadTheSameInEveryLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TdmDataPump pump(*connection);
    pump.ImportDemoData(true);
    QLocale::setDefault(before);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select max(es.money) from event_stock_changed es")).toDouble(),
                     12.5);
    EXPECT_GT(scalar(QStringLiteral("select min(ph) from vw_water_measuring")).toDouble(), 5.9);
    EXPECT_LT(scalar(QStringLiteral("select max(ph) from vw_water_measuring")).toDouble(), 7.3);
}

class DataPumpTest : public DatabaseTest
{
};

TEST_F(DataPumpTest, BadDocumentsAreRefusedWhole)
{
    // tankHead leaves inventory and tank open. Each case appends either a fault or the missing
    // closing tags, and the filter line gives the tank equipment that a later cleaning event can
    // name.
    const QString tankHead = QStringLiteral(R"(<inventory><contact key="a" lastname="Neu"/>
<tank title="Probe" type="1" length="60" width="30" height="30"><filter key="FLT-EHEIM-2211" date="-1" count="1"/>)");
    // The cost is written with a decimal comma. The last check reads it back as 1.5, while the
    // "cost no number" case shows that a thousands separator is refused.
    const QString good = QStringLiteral(
        R"(<species latin="Paracheirodon innesi"><stock date="-1" action="1" cost="1,50"><unknown count="10" quality="1"/></stock></species>)");
    struct Case
    {
        const char *what;
        QString xml;
    };
    // Each case either is no usable XML or breaks one rule of the inventory format: unknown names,
    // unparsable numbers, a species name with a path step, expanding or undeclared entities, or a
    // nesting depth of a million elements.
    const Case cases[] = {
        {"broken element",
         tankHead + good + QStringLiteral("<event type=\"5\" date=\"0\" value=\"20\"></tank>")},
        {"not XML", QStringLiteral("Dies ist keine XML-Datei.")},
        {"unknown species",
         tankHead + good
             + QStringLiteral(
                 R"(<species latin="Fantasia imaginaria"><stock><unknown count="1"/></stock></species></tank></inventory>)")},
        {"billion laughs", QStringLiteral(R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">
<!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;"><!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;">]>
<inventory><tank title="&lol3;"/></inventory>)")},
        {"undeclared entity", QStringLiteral("<inventory><tank title=\"&lol;\"/></inventory>")},
        {"folder leaves its folder",
         tankHead
             + QStringLiteral(
                 R"(<species latin="../Paracheirodon innesi"><stock><unknown count="1"/></stock></species></tank></inventory>)")},
        {"unknown equipment",
         QStringLiteral(R"(<inventory><tank title="X"><lamp key="LMP-NOWHERE"/></tank></inventory>)")},
        {"count no number",
         tankHead
             + QStringLiteral(
                 R"(<species latin="Paracheirodon innesi"><stock><unknown count="zehn"/></stock></species></tank></inventory>)")},
        {"cost no number",
         tankHead
             + QStringLiteral(
                 R"(<species latin="Paracheirodon innesi"><stock cost="1.000,50"><unknown count="1"/></stock></species></tank></inventory>)")},
        {"water values unreadable",
         tankHead + good + QStringLiteral(R"(<event type="6" date="0" value="T=warm"/></tank></inventory>)")},
        {"cleaning of a filter not in the tank",
         tankHead + good
             + QStringLiteral(R"(<event type="4" date="0" value="FLT-EHEIM-2213"/></tank></inventory>)")},
        // Deep enough to exhaust the stack of any reader that follows the nesting.
        {"nested a million deep",
         QStringLiteral("<inventory>") + QStringLiteral("<d>").repeated(1000000)
             + QStringLiteral("</d>").repeated(1000000) + QStringLiteral("</inventory>")},
    };
    TdmDataPump pump(*connection);
    const TCounts before = countRows(*connection);
    // Every faulty document must throw TfyError and leave all seven counts as they were, so no
    // part of a refused document stays in the database.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(pump.ImportInventory(c.xml), TfyError);
        EXPECT_EQ(countRows(*connection), before);
    }
    // The same document without its fault goes in.
    pump.ImportInventory(tankHead + good + QStringLiteral("</tank></inventory>"));
    EXPECT_EQ(countRows(*connection).tanks, before.tanks + 1);
    // The comma cost "1,50" arrives as 1.5 in event_stock_changed.money.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select max(money) from event_stock_changed")).toDouble(), 1.5);
}

TEST_F(DataPumpTest, ExportedStockReadsBackTheSame)
{
    // Fill this database from the demonstration document, then move every tank's stock to a new one.
    TdmDataPump pump(*connection);
    pump.ImportInventory(readDemo());
    // Current stock is summed by tank title, species name, sex and quality. Only names and codes
    // are selected, never ids, so two databases with different ids produce comparable rows.
    const QString stockSql = QStringLiteral(
        "select t.title_id_txt, sp.latin, c.sex_id, c.quality_id, sum(c.cnt) from stock s "
        "join stock_count c on c.tank_id = s.tank_id and c.stock_id = s.stock_id "
        "join tanks t on t.tank_id = s.tank_id join species sp on sp.kingdom_id = s.kingdom_id "
        "and sp.family_id = s.family_id and sp.genus_id = s.genus_id and sp.species_id = s.species_id "
        "where s.next_stock_id is null and c.cnt > 0 group by 1, 2, 3, 4 order by 1, 2, 3, 4");
    // Each row becomes one "title|latin|sex|quality|count" string, and the list keeps the query's
    // order.
    auto rows = [&](TfyConnection &conn) {
        QStringList list;
        TfyTransaction t(conn);
        TfyQuery q(conn, t);
        q.setSql(stockSql);
        for (q.open(); !q.eof(); q.next())
            list << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(q.field(0).toString(), q.field(1).toString())
                        .arg(q.field(2).toInt())
                        .arg(q.field(3).toInt())
                        .arg(q.field(4).toInt());
        return list;
    };
    const QStringList original = rows(*connection);
    // An empty list would make the round-trip comparison pass without testing anything.
    ASSERT_FALSE(original.isEmpty());

    const QString file = QDir(db->tempFolder()).filePath(QStringLiteral("besatz.xml"));
    // A tank id of -1 exports the stock of every tank into one file.
    pump.ExportInventoryToFile(-1, file);

    // A second, separate test database receives the file. Its own connection and pump have nothing
    // to do with the source database.
    TfyTestDatabase empty;
    TfyConnection other(empty.params());
    other.connect();
    TdmDataPump target(other);
    // Here ImportInventory gets a file path, whereas the test above hands it XML text. The current
    // stock read back must match the source row for row.
    target.ImportInventory(file);
    EXPECT_EQ(rows(other), original);

    // One tank alone carries only its own stock.
    const QString one = pump.ExportInventory(
        scalar(QStringLiteral("select tank_id from tanks where title_id_txt = 'Garnelen-Nano'")).toInt());
    EXPECT_TRUE(one.contains(QLatin1String("Neocaridina davidi")));
    EXPECT_FALSE(one.contains(QLatin1String("Paracheirodon innesi")));
}
