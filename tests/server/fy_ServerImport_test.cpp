// Taking over a local database file into a database on the Firebird test server: the server reads
// the other file itself, so everything must come over as it does between two local files; the
// server's own file is still recognised as the keeper's own, and a file the server holds open for
// someone else can still be read.

#include "../exchange/fy_ImportTestSource.h"
#include "db/fy_Connection.h"
#include "exchange/dm_DataPump.h"
#include "fy_TestDatabase.h"
#include "fy_TestServer.h"

#include <gtest/gtest.h>

namespace {
// The rows an import brings, each read the same way from source and target.
// clang-format off
const char *const kTakenOver[] = {
    "select title_id_txt, volume from tanks",
    "select t.title_id_txt, e.event_type_id, e.created, e.title, e.comment from events e join tanks t on t.tank_id = e.tank_id",
    "select t.title_id_txt, x.txt_upper, f.words from event_search x join event_search_forms f on f.event_id = x.event_id join tanks t on t.tank_id = x.tank_id",
    "select t.title_id_txt, s.latin, k.cnt from stock k join tanks t on t.tank_id = k.tank_id join species s on s.species_id = k.species_id",
    "select lastname, firstname from client",
    "select latin from species",
};
// clang-format on
} // namespace

TEST(ServerImport, ALocalFileIsTakenOverIntoAServerDatabase)
{
    FY_REQUIRE_TEST_SERVER(server);
    QTemporaryDir folder;
    const QString source = CopyBuilderDatabase(folder, QStringLiteral("ANDERE.FDB"));
    ASSERT_FALSE(source.isEmpty());
    {
        TfyConnectionParams p;
        p.database = source;
        TfyConnection connection(p);
        connection.connect();
        TdmDataPump pump(connection);
        ASSERT_TRUE(pump.ImportDemoData(true));
    }

    TfyTestDatabase target;
    const TfyConnectionParams params = server->params(target.path());
    {
        // The server holding the source open for another attachment does not stop the import.
        TfyConnection other(server->params(source));
        other.connect();
        TfyConnection connection(params);
        connection.connect();
        TdmDataPump pump(connection);
        const TSourceVersion version = pump.CheckSourceVersion(source, params.database);
        ASSERT_EQ(version.Result, 1);
        EXPECT_EQ(version.Major, 2);
        EXPECT_EQ(pump.CheckSourceVersion(target.path(), params.database).Result, 7);
        pump.ImportDatabase(source, 31, version.Major);
    }

    TfyConnection reader(params);
    reader.connect();
    for (const char *sql : kTakenOver) {
        SCOPED_TRACE(sql);
        const QStringList taken = SortedRows(reader, QString::fromLatin1(sql));
        const QStringList original = SortedRowsIn(source, QString::fromLatin1(sql));
        EXPECT_FALSE(original.isEmpty());
        for (const QString &row : original)
            EXPECT_TRUE(taken.contains(row)) << row.toStdString();
    }
}
