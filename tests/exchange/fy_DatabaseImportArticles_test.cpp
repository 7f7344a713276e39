/*
 * Tests importing articles, pictures and expenses from another database file. Once per suite, a
 * source database is built from the builder file with its own species, a tank with stock, three
 * book entries and five pictures, one of them damaged. The tests import it into fresh or fixture
 * target databases under different flags. They compare picture, article and expense rows by values
 * rather than ids, check that a repeated import adds nothing, and check that a failing import
 * leaves no rows behind. The last test goes through the dialog command and checks the message
 * about left-out pictures.
 */
#include "app/fy_DatabaseImportCommands.h"
#include "db/fy_GlobalVars.h"
#include "db/fy_Query.h"
#include "db/fy_Script.h"
#include "db/fy_StoredProc.h"
#include "exchange/dm_DataPump.h"
#include "exchange/frm_ImportDatabase.h"
#include "fy_AppTestSupport.h"
#include "fy_ImportTestSource.h"
#include "fy_TestDatabase.h"
#include "texts/fy_ProgramTextList.h"
#include "texts/fy_ProgramTexts.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

/// A keeper's own species with an article that carries a script, a tank with its stock of that
/// species, and a book with two equal expenses and an income.
const char *const kSourceRows = R"SQL(
insert into family (kingdom_id, latin, title) values (1, 'Pictidae', 'Bildfische');
insert into genus (kingdom_id, family_id, latin) select kingdom_id, family_id, 'Pictus' from family where latin = 'Pictidae';
insert into species (kingdom_id, family_id, genus_id, latin, title) select kingdom_id, family_id, genus_id, 'Pictus pictus', 'Bildfisch' from genus where latin = 'Pictus';
update article set content = '<p onclick="alert(1)">Ein bunter Fisch</p><script>alert(2)</script>' where article_id = (select article_id from species where latin = 'Pictus pictus');
insert into tanks (title_id_txt, tank_length, tank_width, tank_height, volume) values ('Bildbecken', 60, 30, 30, 54);
set term ^ ;
execute block as
declare t integer; declare k integer; declare f integer; declare g integer; declare s integer;
declare st integer; declare e integer;
begin
  select tank_id from tanks where title_id_txt = 'Bildbecken' into :t;
  select kingdom_id, family_id, genus_id, species_id from species where latin = 'Pictus pictus' into :k, :f, :g, :s;
  execute procedure sp_newstock(:t, 1, :k, :f, :g, :s, null, 1, current_date - 3, 9.5, null, 'Kauf') returning_values :st, :e;
  execute procedure sp_insertstockdetail(:st, :t, :e, 1, 4, 2, 1);
  update article set content = '<p>Meine Bildfische</p>' where article_id = (select article_id from stock where stock_id = :st);
end^
set term ; ^
insert into selling (created, amount, cmt_id_txt) values ('2026-03-01', -12.50, 'Futter');
insert into selling (created, amount, cmt_id_txt) values ('2026-03-01', -12.50, 'Futter');
insert into selling (created, amount, cmt_id_txt) values ('2026-03-02', 40.00, 'Jungfische verkauft');
)SQL";

// Subqueries kept as SQL text are spliced into queries against either database, so no test needs
// to know the ids an article has in the source or the target.
const char *const kSpeciesArticle = "(select article_id from species where latin = 'Pictus pictus')";
const char *const kStockArticle = "(select first 1 k.article_id from stock k join tanks t on t.tank_id = "
                                  "k.tank_id where t.title_id_txt = 'Bildbecken')";

// Builds a single-colour JPEG whose height is three quarters of its width, for example 800×600 for
// a full picture and 200×150 for its thumbnail. Different colours give different data and so
// different hashes.
QByteArray jpeg(int width, QRgb colour)
{
    QImage image(width, width * 3 / 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Reads a one-column count as the first sorted row turned into a number, and 0 when the query
// returns no row.
int countIn(const QString &path, const QString &sql)
{
    const QStringList rows = SortedRowsIn(path, sql);
    return rows.isEmpty() ? 0 : rows.front().toInt();
}

/// The pictures of an article: kind, title, default flag and a hash of the data, without ids.
QString picturesSql(const char *article)
{
    // Full pictures and thumbnails are told apart by whether they have a parent image. The data is
    // compared through its hash, so rows from two databases are equal when only the ids differ.
    return QStringLiteral("select iif(i.parent_image_id is null, 'full', 'thumb'), i.title_id_txt, i.def, "
                          "hash(i.file_obj) from image i join article_image ai on ai.image_id = i.image_id "
                          "where ai.article_id = %1")
        .arg(QLatin1String(article));
}

/// How many rows the tables hold that an import of articles and expenses writes.
QStringList tableCounts(const QString &path)
{
    // Returns one row with the six counts, so two calls compare with a single equality.
    return SortedRowsIn(
        path,
        QStringLiteral("select (select count(*) from image), (select count(*) from article_image), "
                       "(select count(*) from selling), (select count(*) from species), "
                       "(select count(*) from article where content is not null), "
                       "(select count(*) from tanks) from rdb$database"));
}

} // namespace

/// A source database from the builder with the rows above and pictures: on the keeper's species a
/// picture whose data is damaged (and which was its default), one with a title and a plain one; one
/// on the stock entry; one on a delivered species that has no article text in either file.
class DatabaseImportArticlesTest : public ImportTest
{
protected:
    // Builds the source database once for the whole suite. The static members are allocated here
    // and freed in TearDownTestSuite, and every test only reads the source file.
    static void SetUpTestSuite()
    {
        sourceDir = new QTemporaryDir;
        sourcePath = new QString(CopyBuilderDatabase(*sourceDir, QStringLiteral("BILDER.FDB")));
        ASSERT_FALSE(sourcePath->isEmpty());
        TfyConnectionParams p;
        p.database = *sourcePath;
        TfyConnection connection(p);
        connection.connect();
        TfyTransaction t(connection);
        TfyScript script(connection, t);
        script.setText(QString::fromUtf8(kSourceRows));
        script.execute();

        TfyQuery q(connection, t);
        // Finds the delivered species used later: the first top-level species, by id, whose
        // article has no text.
        q.setSql(QStringLiteral("select first 1 s.latin, s.article_id from species s join article a on "
                                "a.article_id = s.article_id "
                                "where coalesce(trim(a.content), '') = '' and s.parent_species_id is null "
                                "order by s.species_id"));
        q.open();
        ASSERT_FALSE(q.eof());
        deliveredLatin = new QString(q.field(0).toString());
        const int deliveredArticle = q.field(1).toInt();
        q.close();
        // Evaluates one of the article subqueries above against the source database by selecting
        // it from rdb$database.
        auto article = [&](const char *sql) {
            TfyQuery a(connection, t);
            a.setSql(QStringLiteral("select %1 from rdb$database").arg(QLatin1String(sql)));
            a.open();
            return a.field(0).toInt();
        };
        const int species = article(kSpeciesArticle);
        const int stock = article(kStockArticle);
        // One stored procedure object is reused for every picture. Each call sets all its
        // parameters, so no value is carried over from the previous picture.
        TfyStoredProc sp(connection, t, QStringLiteral("SP_NEWARTICLEIMAGE"));
        auto add = [&sp](int articleId, int parent, const QByteArray &data, const char *title, int def) {
            sp.setParam(QStringLiteral("ARTICLE_ID"), articleId);
            // A parent id of 0 or below is passed as null, which makes the row a full picture
            // rather than a thumbnail.
            sp.setParam(QStringLiteral("PARENT_IMAGE_ID"), parent > 0 ? QVariant(parent) : QVariant());
            sp.setParam(QStringLiteral("PATH"), QVariant());
            sp.setParam(QStringLiteral("TITLE"), title ? QVariant(QString::fromUtf8(title)) : QVariant());
            sp.setParam(QStringLiteral("CMT"), QVariant());
            sp.setParam(QStringLiteral("AUTHOR"), QVariant());
            sp.setParam(QStringLiteral("CONTACT"), QVariant());
            sp.setParam(QStringLiteral("DEF"), def);
            sp.setParam(QStringLiteral("FILE_OBJ"), data);
            sp.execute();
            // The new image id is returned so that the thumbnail can name its full picture as
            // parent.
            return sp.output(QStringLiteral("IMAGE_ID")).toInt();
        };
        // Each picture is two image rows: an 800-wide full picture and a 200-wide thumbnail whose
        // parent is that full picture, both with the same title and default flag. For a damaged
        // picture only the full data is replaced with bytes that are no JPEG, and the thumbnail
        // stays intact.
        auto picture = [&add](int articleId, QRgb colour, const char *title, int def, bool damaged) {
            const int full =
                add(articleId, 0, damaged ? QByteArray("kaputt") : jpeg(800, colour), title, def);
            add(articleId, full, jpeg(200, colour), title, def);
        };
        // The species article gets three pictures, six image rows in all. Only the first, damaged
        // one has the default flag set.
        picture(species, qRgb(200, 0, 0), nullptr, 1, true);
        picture(species, qRgb(0, 200, 0), "Seitenansicht", 0, false);
        picture(species, qRgb(0, 0, 200), nullptr, 0, false);
        picture(stock, qRgb(200, 200, 0), "Im Becken", 1, false);
        picture(deliveredArticle, qRgb(0, 200, 200), "Wildfang", 1, false);
        // The rows and pictures are committed together, so the source file is complete before any
        // test reads it.
        t.commit();
    }

    static void TearDownTestSuite()
    {
        delete deliveredLatin;
        delete sourcePath;
        delete sourceDir;
    }

    // Names the delivered species by its Latin name, so the same subquery finds its article in
    // either database.
    static QString deliveredArticle()
    {
        return QStringLiteral("(select article_id from species where latin = '%1')").arg(*deliveredLatin);
    }

    static QTemporaryDir *sourceDir;
    static QString *sourcePath;
    static QString *deliveredLatin;
};

QTemporaryDir *DatabaseImportArticlesTest::sourceDir = nullptr;
QString *DatabaseImportArticlesTest::sourcePath = nullptr;
QString *DatabaseImportArticlesTest::deliveredLatin = nullptr;

TEST_F(DatabaseImportArticlesTest, ArticlesPicturesAndExpensesComeOverAsTicked)
{
    const QString speciesPictures = picturesSql(kSpeciesArticle);
    const QString stockPictures = picturesSql(kStockArticle);
    const QString deliveredPictures = picturesSql(deliveredArticle().toLatin1().constData());
    // The source's pictures less the damaged one, whose place as default the next one takes.
    QStringList expectedSpecies = SortedRowsIn(*sourcePath, speciesPictures);
    // Rows with "|1|" carry the default flag. On the species article these are only the damaged
    // picture and its thumbnail, so both are dropped and the 4 rows of the two intact pictures
    // remain.
    expectedSpecies.removeIf([](const QString &row) {
        return row.contains(QLatin1String("|1|"));
    });
    ASSERT_EQ(expectedSpecies.size(), 4);
    // The titled picture "Seitenansicht" is expected to become the new default, so its two rows
    // change their flag from 0 to 1.
    for (QString &row : expectedSpecies)
        if (row.contains(QLatin1String("Seitenansicht")))
            row.replace(QLatin1String("|0|"), QLatin1String("|1|"));
    const QStringList expenses =
        SortedRowsIn(*sourcePath, QStringLiteral("select created, amount, cmt_id_txt from selling"));
    ASSERT_EQ(expenses.size(), 3);

    struct Case
    {
        const char *what;
        int flags;
        bool
            library; ///< the keeper's species with its cleaned text and pictures, the delivered one's picture
        bool stock;  ///< the stock entry's text and picture
        bool expenses;
    };
    // Each case names the flag set it passes and which of the three groups must arrive. The others
    // must stay absent from the fresh database.
    const Case cases[] = {
        {"everything", 63, true, true, true},
        {"everything but expenses", 31, true, true, false},
        {"species library only", ifSpeciesLibrary, true, false, false},
        {"contacts and expenses", ifContacts | ifExpenses, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case imports into its own empty database. The inner scope closes the connection
        // before SortedRowsIn opens the file by its path.
        TfyTestDatabase fresh;
        TImportResult result;
        {
            TfyConnection other(fresh.params());
            other.connect();
            TdmDataPump into(other);
            result = into.ImportDatabase(*sourcePath, c.flags, 2);
        }
        // The one damaged picture is counted as missing only when the species library is imported.
        EXPECT_EQ(result.MissingPictures, c.library ? 1 : 0);
        EXPECT_EQ(SortedRowsIn(fresh.path(), speciesPictures), c.library ? expectedSpecies : QStringList());
        EXPECT_EQ(SortedRowsIn(fresh.path(), deliveredPictures),
                  c.library ? SortedRowsIn(*sourcePath, deliveredPictures) : QStringList());
        EXPECT_EQ(SortedRowsIn(fresh.path(), stockPictures),
                  c.stock ? SortedRowsIn(*sourcePath, stockPictures) : QStringList());
        // The species article arrives with its event attribute and script element removed, and
        // only the paragraph text is left.
        EXPECT_EQ(SortedRowsIn(fresh.path(),
                               QStringLiteral("select content from article where article_id = %1")
                                   .arg(QLatin1String(kSpeciesArticle))),
                  c.library ? QStringList{QStringLiteral("<p>Ein bunter Fisch</p>")} : QStringList());
        EXPECT_EQ(SortedRowsIn(fresh.path(),
                               QStringLiteral("select content from article where article_id = %1")
                                   .arg(QLatin1String(kStockArticle))),
                  c.stock ? QStringList{QStringLiteral("<p>Meine Bildfische</p>")} : QStringList());
        EXPECT_EQ(
            SortedRowsIn(fresh.path(), QStringLiteral("select created, amount, cmt_id_txt from selling")),
            c.expenses ? expenses : QStringList());
        // A picture's file name is made from its new id, never taken from the other file.
        EXPECT_EQ(
            countIn(
                fresh.path(),
                QStringLiteral(
                    "select count(*) from image where path is distinct from 'img' || image_id || '.jpg'")),
            0);
        // The import table must be empty after every case.
        EXPECT_EQ(countIn(fresh.path(), QStringLiteral("select count(*) from import")), 0);
    }
}

TEST_F(DatabaseImportArticlesTest, ASecondImportDoublesNoPictureAndNoExpense)
{
    {
        // The target already holds one of the source's two equal "Futter" expenses before the
        // import.
        TfyTransaction t(*connection);
        TfyScript script(*connection, t);
        script.setText(QStringLiteral(
            "insert into selling (created, amount, cmt_id_txt) values ('2026-03-01', -12.50, 'Futter');"));
        script.execute();
        t.commit();
    }
    // The first import leaves out the damaged picture and reports one missing picture.
    EXPECT_EQ(pump->ImportDatabase(*sourcePath, 63, 2).MissingPictures, 1);
    const QStringList once = tableCounts(target.path());
    // The entry that was here already counts as one of the source's two equal ones.
    EXPECT_EQ(
        countIn(target.path(), QStringLiteral("select count(*) from selling where cmt_id_txt = 'Futter'")),
        2);
    EXPECT_EQ(countIn(target.path(), QStringLiteral("select count(*) from selling")), 3);

    // The second import reports no missing picture and leaves all six counts as they were after
    // the first one.
    EXPECT_EQ(pump->ImportDatabase(*sourcePath, 63, 2).MissingPictures, 0);
    EXPECT_EQ(tableCounts(target.path()), once);
}

TEST_F(DatabaseImportArticlesTest, AFailureAfterThePicturesLeavesNothingBehind)
{
    {
        TfyTransaction t(*connection);
        TfyScript script(*connection, t);
        // The trigger raises an exception on every insert into selling, so the import fails when
        // it reaches the expenses.
        script.setText(QStringLiteral("set term ^ ;\ncreate exception exc_probe 'nein'^\n"
                                      "create trigger selling_probe for selling before insert as begin "
                                      "exception exc_probe; end^\nset term ; ^\n"));
        script.execute();
        t.commit();
    }
    const QStringList before = tableCounts(target.path());
    // The failing import must leave all six counts as they were and the import table empty, so the
    // pictures written before the failure are gone as well.
    EXPECT_THROW(pump->ImportDatabase(*sourcePath, 63, 2), std::exception);
    EXPECT_EQ(tableCounts(target.path()), before);
    EXPECT_EQ(countIn(target.path(), QStringLiteral("select count(*) from import")), 0);
}

TEST_F(DatabaseImportArticlesTest, TheKeeperIsToldHowManyPicturesWereLeftOut)
{
    UseTestLanguagePack();
    // Not a check: FY_IMPORT_DIALOG_PNG=<file.png> with FY_SCREENSHOT_PACK=<language.pack> renders the
    // dialog in the pack's German texts.
    TfyProgramTextList texts;
    // The screenshot pack is loaded and registered as the text provider only when
    // FY_SCREENSHOT_PACK is set.
    if (!qEnvironmentVariableIsEmpty("FY_SCREENSHOT_PACK")) {
        texts.loadFromPack(qEnvironmentVariable("FY_SCREENSHOT_PACK"));
        RegisterProgramTextProviders(
            [&texts](int number) {
                return texts.text(number);
            },
            [&texts](int number, const QVariantList &args) {
                return texts.format(number, args);
            });
    }
    // The language variable is registered only when it is missing, because the global variable
    // list can already hold it from an earlier test in the same process.
    if (!GlobalVarNames().NameExists(GUILANG_ID))
        GlobalVarNames().Add(std::make_unique<TIntGlobalVar>(GUILANG_ID, -1, FYM_GUI_LANGUAGE_CHANGED));
    TfyMessageRecorder messages;
    // A zero-delay timer fires only once the modal dialog's event loop runs. It then checks that
    // expenses are ticked, saves a picture of the dialog when FY_IMPORT_DIALOG_PNG names a file,
    // and presses OK.
    QTimer::singleShot(0, qApp, [] {
        auto *dialog = qobject_cast<TfrmImportDatabase *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->chbExpenses->isChecked());
        const QString picture = qEnvironmentVariable("FY_IMPORT_DIALOG_PNG");
        if (!picture.isEmpty())
            dialog->grab().save(picture);
        dialog->btnOk->click();
    });
    // The command returns the flags the dialog imported with. Afterwards exactly one information
    // message is shown, and it contains program text 1054.
    EXPECT_EQ(dbimport::ImportFile(nullptr, *pump, target.path(), *sourcePath, 2), 63);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown.front().kind, mtInformation);
    EXPECT_TRUE(messages.shown.front().text.contains(GetProgramText(1054)));
    EXPECT_EQ(countIn(target.path(), QStringLiteral("select count(*) from selling")), 3);
    // The providers are unregistered only when the pack loaded texts.
    if (texts.count() > 0)
        UnregisterProgramTextProviders();
}
