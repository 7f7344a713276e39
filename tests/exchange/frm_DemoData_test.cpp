/*
 * Checks through the started main window that the first start loads the demonstration the database
 * holds and that a second start adds no tanks. shipDemo writes the demonstration file into the
 * demo table of the test database before start() runs, and the test then reads tanks, stock and
 * events through the window's data modules.
 */
#include "../app/fy_MainWindowTest.h"
#include "db/fy_Query.h"
#include "stock/dm_Stock.h"

namespace {
class DemoStartTest : public MainWindowTest
{
protected:
    // The shipped file's demo row, in this test's copy of the database.
    void shipDemo()
    {
        QFile file(QStringLiteral(FY_DB_DEMO));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        TfyConnection conn(db.params());
        conn.connect();
        TfyTransaction t(conn);
        TfyQuery q(conn, t);
        // The update has no where clause, so every demo row gets the file text and a cleared
        // created value.
        q.setSql(QStringLiteral("update demo set source = :source, created = null"));
        q.setParam(QStringLiteral("source"), QString::fromUtf8(file.readAll()));
        q.execute();
        t.commit();
    }
};
} // namespace

TEST_F(DemoStartTest, FirstStartShowsTheDemonstrationAndASecondStartAddsNothing)
{
    shipDemo();
    start();
    TdmTanks &tanks = *modules->dmTanks;
    ASSERT_EQ(tanks.GetTankCount(), 3);
    int entries = 0;
    // Every demonstration tank must show at least one species in its stock list and exactly 53
    // events of type 6.
    for (const TdmTanks::TItem &tank : tanks.GetTankList(false)) {
        const auto species = modules->dmStock->GetSpecList(tank.id, -1);
        EXPECT_FALSE(species.empty()) << tank.text.toStdString();
        entries += int(species.size());
        EXPECT_EQ(modules->dmEvent->GetEvents(tank.id, 6, {}, 1000).size(), 53u) << tank.text.toStdString();
    }
    EXPECT_GT(entries, 0);
    stop();

    // After stop(), a second start on the same database must still count three tanks.
    start();
    EXPECT_EQ(modules->dmTanks->GetTankCount(), 3);
}
