/*
 * Tests the tank math and the tank data module: volumes from inner sizes, numbers typed by the
 * user, tank writes and their range and uniqueness checks, the tank list and the current tank
 * variable, type and maker lists, catalogue writes and searches, catalogue grids that refuse
 * duplicates and entries in use, the consumption recorded with each assignment, all-or-nothing
 * equipment changes, deletion, lock conflicts and the delivered catalogue. Messages are checked as
 * numbered texts such as "T231:name", and count() here reads the single value of any select, not
 * only of a count.
 */
#include "db/fy_DbError.h"
#include "db/fy_Query.h"
#include "fy_TanksTestSupport.h"
#include "tanks/fy_TankMath.h"

#include <limits>

namespace {
// The day every assignment of these tests starts on.
const QDate kDay(2024, 3, 1);

// A catalogue id by key; a missing key gives 0 (see NO-SUCH-KEY below), which records a failure
// naming the key and is still returned.
int filterByKey(TdmTanks &dm, const char *key)
{
    const int id = dm.FindFilterByKey(QString::fromUtf8(key));
    EXPECT_GT(id, 0) << key;
    return id;
}
} // namespace

// The product of the three sizes divided by 1000, ties rounded to even: 60 x 30 x 35 is 63000, so
// 63; 63 x 32 x 37 is 74592, so 75; 50 x 50 x 25 is 62500, so 62, while 127 x 50 x 10 is 63500, so
// 64. A negative size or a product beyond 64 bits gives no value.
TEST(TankVolume, LitresFromInnerSizeRoundHalfToEven)
{
    struct Case
    {
        const char *what;
        qint64 length, width, height;
        std::optional<qint64> litres;
    };
    const Case cases[] = {
        {"ordinary", 60, 30, 35, 63},
        {"rounds up", 63, 32, 37, 75},
        {"tie to even below", 50, 50, 25, 62},
        {"tie to even above", 127, 50, 10, 64},
        {"exact", 70, 50, 20, 70},
        {"zero dimension", 60, 0, 35, 0},
        {"product beyond 32 bits", 2000, 2000, 1000, 4000000},
        {"largest stored dimensions", 999999, 999999, 999999, 999997000003000},
        {"negative", -60, 30, 35, std::nullopt},
        {"product beyond 64 bits", std::numeric_limits<qint64>::max(), 2, 1, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TankVolumeLitres(c.length, c.width, c.height), c.litres);
    }
}

TEST(TankInput, NumbersTypedByTheUser)
{
    // Surrounding spaces are trimmed; an empty string, a decimal comma or letters give no number.
    EXPECT_EQ(ParseWholeNumber(QStringLiteral(" 42 ")), 42);
    EXPECT_EQ(ParseWholeNumber(QStringLiteral("-3")), -3); // the caller refuses it, with the field named
    EXPECT_EQ(ParseWholeNumber(QString()), std::nullopt);
    EXPECT_EQ(ParseWholeNumber(QStringLiteral("4,5")), std::nullopt);
    EXPECT_EQ(ParseWholeNumber(QStringLiteral("zwölf")), std::nullopt);
    EXPECT_EQ(ParseDecimal(QStringLiteral("0.5")), 0.5);
    EXPECT_EQ(ParseDecimal(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(ParseDecimal(QStringLiteral("abc")), std::nullopt);
    // Infinity parses as a number for the C library but is refused here.
    EXPECT_EQ(ParseDecimal(QStringLiteral("inf")), std::nullopt);
}

TEST_F(TanksTest, NewTankStoresTheDerivedVolumeAndReadsBack)
{
    // 60 x 30 x 35 gives 63 litres; 2000 x 2000 x 1000 gives 4000000, beyond 32 bits.
    const int small = newTank(QStringLiteral("Wohnzimmer"), 60, 30, 35);
    const int big = newTank(QStringLiteral("Teich"), 2000, 2000, 1000);
    EXPECT_GT(small, 0);
    EXPECT_NE(small, big);

    tanks->qryTank.setParam(QStringLiteral("in_tank_id"), big);
    tanks->qryTank.open();
    ASSERT_FALSE(tanks->qryTank.eof());
    EXPECT_EQ(tanks->qryTank.field(QStringLiteral("TITLE_ID_TXT")).toString(), QStringLiteral("Teich"));
    EXPECT_EQ(tanks->qryTank.field(QStringLiteral("VOLUME")).toLongLong(), 4000000);
    // Computes from the open record, matching the stored volume.
    EXPECT_EQ(tanks->CalcTankVolume(), 4000000);
    tanks->qryTank.close();

    // Changing a dimension recomputes the volume; 0 gives 0.
    tanks->trTank.start();
    // One dimension of 0 makes the stored volume 0; the type is set to 2 in the same update.
    tanks->UpdateTank(
        small, QStringLiteral("Wohnzimmer"), tanks->trTank, 0, 30, 60, 2, QStringLiteral("neu"));
    tanks->trTank.commit();
    EXPECT_EQ(count(QStringLiteral("select volume from tanks where tank_id = %1").arg(small)), 0);
    EXPECT_EQ(count(QStringLiteral("select tanktype_id from tanks where tank_id = %1").arg(small)), 2);
}

TEST_F(TanksTest, DimensionsOutsideTheRangeAreRefusedBeforeTheDatabase)
{
    tanks->trTank.start();
    try {
        // 1000000 is above the largest stored dimension 999999; the error is raised before the
        // database is reached.
        tanks->NewTank(QStringLiteral("Riese"), QString(), tanks->trTank, 1000000, 10, 10, 1);
        FAIL() << "no error";
    } catch (const TfyError &e) {
        // Text 420 carries the other two sizes, the refused value and the limit.
        EXPECT_EQ(e.text(), QStringLiteral("T420:10|10|1000000|999999"));
    }
    tanks->trTank.rollback();
    // After the rollback nothing was stored.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tanks")), 0);
}

TEST_F(TanksTest, TankNamesAreUniqueWithoutRegardToCaseAndMapTo231)
{
    newTank(QStringLiteral("Südamerika"));
    tanks->trTank.start();
    try {
        // Differs from the stored name only in case; the database still refuses it.
        tanks->NewTank(QStringLiteral("SÜDAMERIKA"), QString(), tanks->trTank, 1, 1, 1, 1);
        FAIL() << "duplicate stored";
    } catch (const std::exception &e) {
        // The post error handler turns the refusal into Abort and shows text 231 with the name as
        // an error.
        EXPECT_EQ(tanks->qryTankPostError(e, QStringLiteral("SÜDAMERIKA")), TfyDataAction::Abort);
    }
    tanks->trTank.rollback();
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T231:SÜDAMERIKA")});
    EXPECT_EQ(texts->shown.at(0).kind, mtError);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tanks")), 1);

    // Any other error is not this handler's business.
    const TfyDbError other(QStringLiteral("x"), QStringLiteral("UNIQUE_TANK_NAME"), FbCode::Exception, -836);
    EXPECT_EQ(tanks->qryTankPostError(other, QStringLiteral("x")), TfyDataAction::Fail);
    EXPECT_EQ(texts->shown.size(), 1u);
}

TEST_F(TanksTest, TankListLeavesOutTheCurrentTankOnlyWhenAsked)
{
    // An empty table gives an empty list and a count of 0.
    EXPECT_TRUE(tanks->GetTankList(false).empty());
    EXPECT_EQ(tanks->GetTankCount(), 0);
    const int b = newTank(QStringLiteral("b-Becken"));
    const int a = newTank(QStringLiteral("A-Becken"));

    // The current tank is still -1, so leaving it out removes nothing; the list is ordered by
    // name.
    TdmTanks::TItemList all = tanks->GetTankList(true); // no current tank: every tank
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].text, QStringLiteral("A-Becken"));
    EXPECT_EQ(all[0].id, a);
    EXPECT_EQ(all[1].id, b);

    // The current tank is static, not per data module; with it set, the list leaves it out.
    TdmTanks::SetCurrentTankId(a);
    TdmTanks::TItemList others = tanks->GetTankList(true);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].id, b);
    EXPECT_EQ(tanks->GetTankCount(), 2);
}

TEST_F(TanksTest, CurrentTankPostsOneMessagePerRealChange)
{
    // Records the application messages posted from here on.
    TAppMsgRecorder recorder;
    EXPECT_EQ(TdmTanks::GetCurrentTankId(), -1);
    TdmTanks::SetCurrentTankId(3);
    // Registering again keeps the value 3, so setting 3 once more posts nothing; only -1 to 3 and
    // 3 to 5 are posted.
    TdmTanks::RegisterTankIdVariable(); // a second registration keeps the value
    TdmTanks::SetCurrentTankId(3);
    TdmTanks::SetCurrentTankId(5);
    EXPECT_EQ(TdmTanks::GetCurrentTankId(), 5);
    const std::vector<TAppMsgRecorder::TMsg> expected = {{FYM_TANK_SWITCHED, -1, 3},
                                                         {FYM_TANK_SWITCHED, 3, 5}};
    EXPECT_EQ(recorder.of(FYM_TANK_SWITCHED), expected);

    // Without the variable both reading and setting throw.
    GlobalVarNames().Remove(TANK_ID);
    EXPECT_THROW(TdmTanks::GetCurrentTankId(), std::exception);
    EXPECT_THROW(TdmTanks::SetCurrentTankId(1), std::exception);
}

TEST_F(TanksTest, TypesAndMakersAreListedWithTheirTexts)
{
    // Nine tank types, their names as numbered texts: type 1 reads text 5141, type 9 text 5149.
    const TdmTanks::TItemList types = tanks->GetTankTypes();
    ASSERT_EQ(types.size(), 9u);
    EXPECT_EQ(types.front().text, QStringLiteral("T5141"));
    EXPECT_EQ(types.front().id, 1);
    EXPECT_EQ(tanks->TankTypeName(9), QStringLiteral("T5149"));
    EXPECT_EQ(tanks->GetFilterTypes().at(1).text, QStringLiteral("T5112"));

    const TdmTanks::TItemList lampMakers = tanks->GetManufacturers(ecLamp);
    ASSERT_GT(lampMakers.size(), 2u);
    // The list opens with a placeholder "---" of id 0; the loop checks that the makers after it
    // are in ascending order of name.
    EXPECT_EQ(lampMakers.front().text, QStringLiteral("---"));
    EXPECT_EQ(lampMakers.front().id, 0);
    for (size_t i = 2; i < lampMakers.size(); ++i)
        EXPECT_LT(lampMakers[i - 1].text, lampMakers[i].text);

    // Without any maker offering category 4, the miscellaneous list holds only the placeholder.
    runScript(QStringLiteral("delete from manufacturer_intersect where cat_id = 4;"));
    const TdmTanks::TItemList none = tanks->GetManufacturers(ecMisc);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none.front().id, 0);
}

TEST_F(TanksTest, CatalogueWritesApplyTheNullRules)
{
    // A key of blanks only and a maker of 0 are both stored as null.
    const int a = tanks->NewHeater(
        0, 100, tanks->trHeater, QStringLiteral("   "), QString(), QStringLiteral("Heizstab 100"), 100);
    const int b = tanks->NewHeater(
        1, 0, tanks->trHeater, QStringLiteral(" K-1 "), QString(), QStringLiteral("heizkabel"), 20);
    tanks->trHeater.commit();
    EXPECT_TRUE(scalar(QStringLiteral("select keystr from heater where heater_id = %1").arg(a)).isNull());
    EXPECT_TRUE(
        scalar(QStringLiteral("select manufacturer_id from heater where heater_id = %1").arg(a)).isNull());
    // A key with text keeps its spaces; lookups compare it exactly, case included.
    EXPECT_EQ(scalar(QStringLiteral("select keystr from heater where heater_id = %1").arg(b)).toString(),
              QStringLiteral(" K-1 "));
    EXPECT_EQ(tanks->FindHeaterByKey(QStringLiteral(" K-1 ")), b);
    EXPECT_EQ(tanks->FindHeaterByKey(QStringLiteral(" k-1 ")), 0); // keys compare exactly

    // An empty key and maker 0 in an update turn both columns back to null.
    tanks->UpdateHeater(
        b, 0, tanks->trHeater, QString(), QStringLiteral("Boden"), QStringLiteral("Heizkabel"), 25, 80);
    tanks->trHeater.commit();
    EXPECT_TRUE(scalar(QStringLiteral("select keystr from heater where heater_id = %1").arg(b)).isNull());
    EXPECT_TRUE(
        scalar(QStringLiteral("select manufacturer_id from heater where heater_id = %1").arg(b)).isNull());

    const int f = tanks->NewFilter(
        3, 2, tanks->trFilter, QString(), QString(), QStringLiteral("Eigenbau"), 1.5, 4, 60, 300);
    tanks->trFilter.commit();
    EXPECT_EQ(scalar(QStringLiteral("select type_id from filters where filter_id = %1").arg(f)).toInt(), 3);
    // An unknown key finds 0, not an error.
    EXPECT_EQ(tanks->FindFilterByKey(QStringLiteral("NO-SUCH-KEY")), 0);
}

TEST_F(TanksTest, PrefixListsAppendAndTakeThePrefixLiterally)
{
    // All three are written in trTank and never committed; the rollback at the end removes them.
    tanks->NewHeater(0, 100, tanks->trTank, QString(), QString(), QStringLiteral("Heizstab 100"), 100);
    tanks->NewHeater(0, 100, tanks->trTank, QString(), QString(), QStringLiteral("heizkabel"), 20);
    tanks->NewHeater(0, 100, tanks->trTank, QString(), QString(), QStringLiteral("H%Test"), 20);

    // Starts with one record to show that listing appends rather than replaces.
    std::vector<THeaterRec> list(1);               // whatever the caller had stays
    tanks->ListHeaters(QStringLiteral("h"), list); // in trTank: sees its own uncommitted entries
    QStringList titles;
    for (const THeaterRec &r : list)
        titles << r.Title;
    // This count runs in its own transaction, so it sees only delivered titles, not the three new
    // ones; the list holds the old record, the three new ones and those.
    const int delivered =
        count(QStringLiteral("select count(*) from heater where title_id_txt starting with 'H'"));
    EXPECT_EQ(int(list.size()), 1 + 3 + delivered);
    EXPECT_TRUE(titles.contains(QStringLiteral("Heizstab 100")));
    EXPECT_TRUE(titles.contains(QStringLiteral("heizkabel")));

    std::vector<THeaterRec> percent;
    // "%" is taken as a character, not as a wildcard: only "H%Test" starts with "h%".
    tanks->ListHeaters(QStringLiteral("h%"), percent);
    ASSERT_EQ(percent.size(), 1u);
    EXPECT_EQ(percent[0].Title, QStringLiteral("H%Test"));

    std::vector<TFilterRec> filters;
    // A full title matches in any case, and the record carries key, circulation, power and type of
    // the delivered filter.
    tanks->ListFilters(QStringLiteral("eheim classic 250"), filters);
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].KeyStr, QStringLiteral("FLT-EHEIM-2213"));
    EXPECT_EQ(filters[0].Circulation, 440);
    EXPECT_EQ(filters[0].Power, 8.0);
    EXPECT_EQ(filters[0].TypeId, 2);
    tanks->trTank.rollback();
}

TEST_F(TanksTest, CatalogueGridListsTheMakersEntriesAndThoseWithoutMaker)
{
    // Maker 0 lists the whole catalogue.
    tanks->OpenCatalogue(ecHeater, 0);
    EXPECT_EQ(tanks->qryHeater->recordCount(), count(QStringLiteral("select count(*) from heater")));

    tanks->NewHeater(0, 50, tanks->trHeater, QString(), QString(), QStringLiteral("AAA ohne Hersteller"), 50);
    tanks->trHeater.commit();
    // A maker lists its own entries and those without a maker, ordered by title, so the new "AAA"
    // entry comes first.
    tanks->OpenCatalogue(ecHeater, 9); // Hydor
    QStringList titles;
    for (int r = 0; r < tanks->qryHeater->recordCount(); ++r)
        titles << tanks->qryHeater->value(r, tanks->qryHeater->fieldIndex(QStringLiteral("TITLE_ID_TXT")))
                      .toString();
    EXPECT_EQ(titles, (QStringList{"AAA ohne Hersteller", "Hydor ETH 200", "Hydor ETH 300"}));
    // A category outside the four catalogues throws.
    EXPECT_THROW(tanks->OpenCatalogue(7, 0), std::invalid_argument);
}

TEST_F(TanksTest, CatalogueGridRefusesDuplicatesAndEntriesInUseWithTexts)
{
    const int tank = newTank(QStringLiteral("Becken"));
    tanks->AddTankFilter(tank, filterByKey(*tanks, "FLT-EHEIM-2213"), tanks->trTank, kDay, 24, 1);
    tanks->trTank.commit();

    TfyIBQuery &grid = *tanks->qryFilter;
    tanks->OpenCatalogue(ecFilter, 0);
    const int before = grid.recordCount();
    ASSERT_TRUE(grid.append());
    // The delivered title in another case counts as a duplicate.
    grid.setFieldByName(QStringLiteral("TITLE_ID_TXT"), QStringLiteral("eheim CLASSIC 250 (2213)"));
    grid.setFieldByName(QStringLiteral("TYPE_ID"), 1);
    grid.setFieldByName(QStringLiteral("CIRCULATION"), 100);
    grid.setFieldByName(QStringLiteral("POWER"), 5);
    // The post fails with text 231, yet the row stays in editing so the title can be changed.
    EXPECT_FALSE(grid.post());
    EXPECT_TRUE(grid.editing()); // the keeper can mend the title
    EXPECT_EQ(texts->texts(), QStringList{QStringLiteral("T231:eheim CLASSIC 250 (2213)")});
    grid.setFieldByName(QStringLiteral("TITLE_ID_TXT"), QStringLiteral("Mein Filter"));
    // A unique title posts; the row then holds its new id and the name text of type 1, 5111.
    EXPECT_TRUE(grid.post());
    EXPECT_GT(grid.fieldByName(QStringLiteral("FILTER_ID")).toInt(), 0);
    EXPECT_EQ(grid.fieldByName(QStringLiteral("TYPE_TITLE_ID")).toInt(), 5111);
    // Only the commit makes the new row count in a separate transaction.
    grid.CommitChanges();
    EXPECT_EQ(count(QStringLiteral("select count(*) from filters")), before + 1);

    // The assigned filter stays, with a message instead of a database error.
    tanks->OpenCatalogue(ecFilter, 0);
    // Walks to the assigned filter; the loop has no end check and relies on the key being there.
    for (grid.first();
         grid.fieldByName(QStringLiteral("KEYSTR")).toString() != QStringLiteral("FLT-EHEIM-2213");)
        grid.next();
    // The assignment made above keeps the row: text 419 with its stored title instead of a
    // database error.
    EXPECT_FALSE(grid.deleteRow());
    EXPECT_EQ(texts->texts().last(), QStringLiteral("T419:EHEIM classic 250 (2213)"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from filters where keystr = 'FLT-EHEIM-2213'")), 1);
}

TEST_F(TanksTest, FilterNamedByACleaningEventMapsTo185)
{
    tanks->OpenCatalogue(ecFilter, 0);
    // A foreign key failure naming the cleaning event constraint: the delete handler answers Abort
    // and shows text 185 as information.
    const TfyDbError cleaning(
        QStringLiteral("violation"),
        QStringLiteral("violation of FOREIGN KEY constraint \"FILTER_EVENT_FILTER_CLEANING\" "
                       "on table \"EVENT_FILTER_CLEANING\""),
        FbCode::ForeignKey,
        -530);
    EXPECT_EQ(tanks->qryFilterDeleteError(*tanks->qryFilter, cleaning), TfyDataAction::Abort);
    ASSERT_EQ(texts->shown.size(), 1u);
    EXPECT_TRUE(texts->shown[0].text.startsWith(QStringLiteral("T185:")));
    EXPECT_EQ(texts->shown[0].kind, mtInformation);

    // Same code, other text: Fail and no message, so the handler goes by the constraint named in
    // the text.
    const TfyDbError unrelated(
        QStringLiteral("x"), QStringLiteral("some other failure"), FbCode::ForeignKey, -530);
    EXPECT_EQ(tanks->qryFilterDeleteError(*tanks->qryFilter, unrelated), TfyDataAction::Fail);
    EXPECT_EQ(texts->shown.size(), 1u);
}

TEST_F(TanksTest, AnAssignmentRecordsTheDaysConsumptionInTheCallersTransaction)
{
    const int tank = newTank(QStringLiteral("Becken"));
    const int filter = filterByKey(*tanks, "FLT-EHEIM-2213");              // 8 W
    const int lamp = tanks->FindLampByKey(QStringLiteral("LMP-JBL-SN22")); // 22 W
    const QString day =
        QStringLiteral("select kwh from tank_power where tank_id = %1 and created = '2024-03-01'").arg(tank);

    // The consumption of the day is written in the caller's transaction, so this rollback removes
    // both the assignment and the power entry.
    tanks->AddTankFilter(tank, filter, tanks->trTank, kDay, 24, 1);
    tanks->trTank.rollback(); // undoes the assignment and the consumption alike
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_filters")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power")), 0);

    tanks->AddTankFilter(tank, filter, tanks->trTank, kDay, 24, 1);
    // Ten hours for two lamps; the filter runs 24 hours, once.
    tanks->AddTankLamp(tank, lamp, tanks->trTank, kDay, 10, 2);
    tanks->trTank.commit();
    // 8 W x 24 h is 192 Wh, 22 W x 2 x 10 h is 440 Wh, together 0.632 kWh at the template price of
    // 13.75.
    EXPECT_DOUBLE_EQ(scalar(day).toDouble(), 0.632); // (8 x 24 + 22 x 2 x 10) / 1000
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select cost from tank_power")).toDouble(), 13.75);

    // A change of hours is remove and add; the day's consumption follows.
    tanks->RemoveTankLamp(tank, lamp, tanks->trTank);
    tanks->AddTankLamp(tank, lamp, tanks->trTank, kDay, 5, 2);
    tanks->trTank.commit();
    EXPECT_DOUBLE_EQ(scalar(day).toDouble(), 0.412);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power")), 1);
}

TEST_F(TanksTest, EquipmentChangesAreAllOrNothing)
{
    const int tank = newTank(QStringLiteral("Becken"));
    const int filter = filterByKey(*tanks, "FLT-EHEIM-2213");
    tanks->AddTankFilter(tank, filter, tanks->trTank, kDay, 24, 1);
    tanks->trTank.commit();

    // The same entry twice: the key refuses it, and the handler aborts silently.
    try {
        // The second assignment of the same filter on the same day breaks the key; the handler
        // aborts without a message.
        tanks->AddTankFilter(tank, filter, tanks->trTank, kDay, 12, 1);
        FAIL() << "second assignment stored";
    } catch (const std::exception &e) {
        EXPECT_EQ(tanks->qryTankFilterPostError(e), TfyDataAction::Abort);
    }
    tanks->trTank.rollback();
    EXPECT_TRUE(texts->shown.empty());

    // Remove, then an add that fails: nothing of the sequence remains.
    try {
        // The guard has not committed when the add throws, and unwinding undoes the removal too,
        // so the first assignment remains.
        TfyTransactionGuard guard(tanks->trTank);
        tanks->RemoveTankFilter(tank, filter, tanks->trTank);
        // No filter has this id, so the add fails in the database.
        tanks->AddTankFilter(tank, 999999, tanks->trTank, kDay, 24, 1);
        guard.commit();
        FAIL() << "unknown filter assigned";
    } catch (const TfyDbError &) {
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_filters where tank_id = %1").arg(tank)), 1);
}

TEST_F(TanksTest, DeletingATankTakesWhatBelongsOnlyToIt)
{
    const int keep = newTank(QStringLiteral("Bleibt"));
    const int gone = newTank(QStringLiteral("Geht"));
    const int heater = tanks->FindHeaterByKey(QStringLiteral("HTR-EHEIM-TC100"));
    // The same heater serves both tanks; deleting one must not remove the other's assignment or
    // the heater itself.
    tanks->AddTankHeater(keep, heater, tanks->trTank, kDay, 24, 1);
    tanks->AddTankHeater(gone, heater, tanks->trTank, kDay, 24, 1);
    tanks->AddTankMisc(
        gone, tanks->FindMiscByKey(QStringLiteral("MSC-EHEIM-AIR200")), tanks->trTank, kDay, 24, 1);
    tanks->trTank.commit();

    // Each tank has an article of its own, deleted along with the tank.
    const int goneArticle = tanks->GetTankArticleId(gone, tanks->trTank);
    EXPECT_GT(goneArticle, 0);
    tanks->DeleteTank(gone, tanks->trTank);
    tanks->trTank.commit();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tanks")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_heater")), 1);
    // The tank's assignments and power entries go as well, while the shared catalogue heater
    // stays.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_misc")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tank_power where tank_id = %1").arg(gone)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from heater where heater_id = %1").arg(heater)), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from article where article_id = %1").arg(goneArticle)),
              0);
    const int keptArticle = tanks->GetTankArticleId(keep, tanks->trTank);
    tanks->trTank.rollback();
    EXPECT_GT(keptArticle, 0);
    EXPECT_NE(keptArticle, goneArticle);
    EXPECT_EQ(count(QStringLiteral("select count(*) from article where article_id = %1").arg(keptArticle)),
              1);
    // An unknown tank has article id 0, not an error.
    EXPECT_EQ(tanks->GetTankArticleId(424242, tanks->trTank), 0);
    tanks->trTank.rollback();
}

TEST_F(TanksTest, EquipmentListsOfATank)
{
    const int tank = newTank(QStringLiteral("Becken"));
    // Two filters of the type with name text 5112 for 24 hours.
    tanks->AddTankFilter(tank, filterByKey(*tanks, "FLT-JBL-E702"), tanks->trTank, kDay, 24, 2);
    tanks->AddTankLamp(
        tank, tanks->FindLampByKey(QStringLiteral("LMP-JUWEL-HLS800")), tanks->trTank, kDay, 9.5, 1);
    tanks->trTank.commit();

    tanks->qryTankFilter.setParam(QStringLiteral("tank_id"), tank);
    tanks->qryTankFilter.open();
    ASSERT_FALSE(tanks->qryTankFilter.eof());
    EXPECT_EQ(tanks->qryTankFilter.field(QStringLiteral("CNT")).toInt(), 2);
    EXPECT_EQ(tanks->qryTankFilter.field(QStringLiteral("TYPE_TITLE")).toInt(), 5112);
    // Circulation and power come from the catalogue entry, not from the assignment.
    EXPECT_EQ(tanks->qryTankFilter.field(QStringLiteral("CIRCULATION")).toInt(), 700);
    tanks->qryTankFilter.close();

    tanks->qryTankLamp.setParam(QStringLiteral("tank_id"), tank);
    tanks->qryTankLamp.open();
    ASSERT_FALSE(tanks->qryTankLamp.eof());
    EXPECT_EQ(tanks->qryTankLamp.field(QStringLiteral("TITLE_ID_TXT")).toString(),
              QStringLiteral("JUWEL HeliaLux Spectrum 800"));
    EXPECT_DOUBLE_EQ(tanks->qryTankLamp.field(QStringLiteral("HOURS")).toDouble(), 9.5);
    EXPECT_DOUBLE_EQ(tanks->qryTankLamp.field(QStringLiteral("POWER")).toDouble(), 40);
    tanks->qryTankLamp.close();
    tanks->trTank.rollback();
}

TEST_F(TanksTest, AWriteMeetingALockReadsAsText400)
{
    const int tank = newTank(QStringLiteral("Becken"));
    tanks->trTank.start();
    // Left uncommitted, so the row stays locked for other transactions.
    tanks->UpdateTank(tank, QStringLiteral("Erste"), tanks->trTank, 35, 30, 60, 1, QString());

    // A second connection on the same copy, with a data module of its own.
    TfyConnection other(db->params());
    other.connect();
    TdmTanks second(other);
    second.trTank.start();
    try {
        second.UpdateTank(tank, QStringLiteral("Zweite"), second.trTank, 35, 30, 60, 1, QString());
        FAIL() << "no lock conflict";
    } catch (const TfyDbError &e) {
        // The conflict keeps its error code and reads as text 400.
        EXPECT_EQ(e.errorCode(), FbCode::LockConflict);
        EXPECT_EQ(e.text(), QStringLiteral("T400"));
    }
    second.trTank.rollback();
    // The first transaction commits once the second one has rolled back.
    tanks->trTank.commit();
}

TEST_F(TanksTest, TheDeliveredCatalogueHoldsRealEquipmentWithKeys)
{
    struct Catalogue
    {
        const char *table;
        int atLeast;
    };
    // Each delivered catalogue has at least the given number of entries, and each entry has a key
    // and a power.
    for (const Catalogue &c : {Catalogue{"filters", 30},
                               Catalogue{"heater", 25},
                               Catalogue{"lamp", 25},
                               Catalogue{"miscellaneous", 25}}) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromUtf8(c.table);
        EXPECT_GE(count(QStringLiteral("select count(*) from %1").arg(table)), c.atLeast);
        EXPECT_EQ(
            count(QStringLiteral("select count(*) from %1 where keystr is null or power is null").arg(table)),
            0);
        // Every maker of an entry offers that category.
        const int category = table == QLatin1String("filters")  ? 1
                             : table == QLatin1String("heater") ? 2
                             : table == QLatin1String("lamp")   ? 3
                                                                : 4;
        EXPECT_EQ(count(QStringLiteral(
                            "select count(*) from %1 e where e.manufacturer_id is not null and not exists "
                            "(select 1 from manufacturer_intersect mi where mi.manufacturer_id = "
                            "e.manufacturer_id and mi.cat_id = %2)")
                            .arg(table)
                            .arg(category)),
                  0);
    }
    // Entries of the keeper get ids after the delivered ones.
    const int id =
        tanks->NewMisc(0, 0, tanks->trMisc, QString(), QString(), QStringLiteral("Eigenes Gerät"), 1);
    tanks->trMisc.rollback();
    // count() reads max(misc_id) here; the new id must be above it.
    EXPECT_GT(id, count(QStringLiteral("select max(misc_id) from miscellaneous")));
}

TEST_F(TanksTest, EveryCatalogueGridMapsItsDuplicatesAndEntriesInUse)
{
    struct Case
    {
        int category;
        TfyIBQuery *grid;
        const char *key;
        const char *idField;
        // The assign function of the category; they share one signature, with hours before the
        // count.
        void (TdmTanks::*assign)(int, int, TfyTransaction &, const QDate &, double, int);
    };
    const int tank = newTank(QStringLiteral("Becken"));
    const Case cases[] = {
        {ecHeater, tanks->qryHeater, "HTR-JBL-S100", "HEATER_ID", &TdmTanks::AddTankHeater},
        {ecLamp, tanks->qryLamp, "LMP-FLUVAL-PLANT22", "LAMP_ID", &TdmTanks::AddTankLamp},
        {ecMisc, tanks->qryMisc, "MSC-TUNZE-6015", "MISC_ID", &TdmTanks::AddTankMisc},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // Cleared per catalogue so each case checks exactly its own two messages.
        texts->shown.clear();
        tanks->OpenCatalogue(c.category, 0);
        TfyIBQuery &grid = *c.grid;
        int row = 0;
        // Looks for the delivered key; if it is missing, row ends at recordCount and the
        // setRowIndex check below fails.
        while (row < grid.recordCount()
               && grid.value(row, grid.fieldIndex(QStringLiteral("KEYSTR"))).toString()
                      != QString::fromUtf8(c.key))
            ++row;
        ASSERT_TRUE(grid.setRowIndex(row));
        const QString title = grid.fieldByName(QStringLiteral("TITLE_ID_TXT")).toString();
        (tanks.get()->*c.assign)(
            tank, grid.fieldByName(QString::fromUtf8(c.idField)).toInt(), tanks->trTank, kDay, 12, 1);
        tanks->trTank.commit();

        ASSERT_TRUE(grid.append());
        // The same title in lower case counts as a duplicate, giving text 231.
        grid.setFieldByName(QStringLiteral("TITLE_ID_TXT"), title.toLower());
        grid.setFieldByName(QStringLiteral("POWER"), 10);
        EXPECT_FALSE(grid.post());
        // The failed append stays in editing, so it is cancelled before going back to the found
        // row.
        grid.cancel();
        ASSERT_TRUE(grid.setRowIndex(row));
        // The assigned entry cannot be deleted: text 419 with its stored title.
        EXPECT_FALSE(grid.deleteRow());
        // Undoes whatever the grid still holds before the next catalogue.
        grid.RollbackChanges();
        EXPECT_EQ(texts->texts(),
                  (QStringList{QStringLiteral("T231:") + title.toLower(), QStringLiteral("T419:") + title}));
    }
}
