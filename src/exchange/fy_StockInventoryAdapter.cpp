/*
 * Writes an inventory document of contacts and tanks, with each tank's equipment, tasks, species
 * stock and diary events, into the database through the data modules it owns and four prepared
 * statements, all inside the one transaction it was given. ImportInventory takes the source as a
 * file path or as XML text and passes it to ImportDocument. That method starts the transaction,
 * checks the whole document, counts the steps, then writes contacts before tanks. Database ids are
 * written back into the document's nodes as rows are created, and later steps read them from
 * there. Each finished step is reported to m_progress.
 */
#include "fy_StockInventoryAdapter.h"

#include "core/fy_Error.h"
#include "events/dm_Event.h"
#include "species/dm_Species.h"
#include "stock/dm_Stock.h"
#include "tanks/dm_Tanks.h"
#include "tasks/dm_Tasks.h"
#include "texts/fy_ProgramTexts.h"

#include <QDateTime>
#include <QFileInfo>

namespace {
// Child element names of a stock entry; the position plus one is the sex number stored by
// InsertStockDetail, and this order decides which child sets a stock's event type.
const QString kSexNames[] = {
    QStringLiteral("male"), QStringLiteral("female"), QStringLiteral("young"), QStringLiteral("unknown")};

QString attr(const TInventoryNode &node, const char *name)
{
    return TStockInventoryXml::Text(node, QLatin1String(name));
}

int number(const TInventoryNode &node, const char *name)
{
    return TStockInventoryXml::Int(node, QLatin1String(name));
}

// Blank attributes bind as SQL null rather than as an empty string.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}
} // namespace

// m_today is fixed here, so every relative date in the document counts from the day the adapter
// was built.
TStockInventoryAdapter::TStockInventoryAdapter(TfyConnection &connection, TfyTransaction &transaction)
    : m_connection(connection)
    , m_transaction(transaction)
    , m_tanks(std::make_unique<TdmTanks>(connection))
    , m_stock(std::make_unique<TdmStock>(connection))
    , m_event(std::make_unique<TdmEvent>(connection))
    , m_tasks(std::make_unique<TdmTasks>(connection))
    , m_species(std::make_unique<TdmSpecies>(connection, transaction))
    , sqlNewClient(connection, transaction, QStringLiteral("sqlNewClient"))
    , sqlStoreArticle(connection, transaction, QStringLiteral("sqlStoreArticle"))
    , sqlInsertWaterMeasuring(connection, transaction, QStringLiteral("sqlInsertWaterMeasuring"))
    , sqlFindTank(connection, transaction, QStringLiteral("sqlFindTank"))
    , m_today(QDate::currentDate())
{
    // Bound by name in importContact; the procedure's CLIENT_ID output becomes the contact's new
    // id.
    sqlNewClient.setSql(QStringLiteral(R"(execute procedure sp_newclient(:firstname, :lastname, :firma,
    :address, :zip, :city, :country, :phone, null, :mobil, :email, :www, :comment))"));
    sqlStoreArticle.setSql(QStringLiteral(R"(update article a
   set a.content = :content
 where a.article_id = :article_id)"));
    // The measurement's id comes from gen_water_id; values absent from the document bind as null.
    sqlInsertWaterMeasuring.setSql(QStringLiteral(
        R"(insert into vw_water_measuring (water_id, tank_id, title, created, comment, pH, GH, KH, T, NO3, NO2)
values (gen_id(gen_water_id, 1), :tank_id, null, :created, :comment, :pH, :GH, :KH, :T, :NO3, :NO2))"));
    // Titles match case-insensitively, and first 1 returns one tank when several share a title.
    sqlFindTank.setSql(QStringLiteral(R"(select first 1 t.tank_id
  from tanks t
 where upper(t.title_id_txt) = upper(:title))"));
}

TStockInventoryAdapter::~TStockInventoryAdapter() = default;

// Returns false for any name containing a slash, a backslash or '..', and for one that trims to a
// single dot. Example: 'Betta splendens' passes, while 'a/b' and 'x..y' fail.
bool TStockInventoryAdapter::IsSafeFolderName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && name.trimmed() != QLatin1String(".");
}

void TStockInventoryAdapter::ImportInventory(const QString &source)
{
    TStockInventoryXml document;
    QString folder;
    // A long XML text is no file name; asking the file system about it would only cost.
    const QFileInfo file(source.size() < 4096 && !source.trimmed().startsWith(QLatin1Char('<')) ? source
                                                                                                : QString());
    // Only a path that names an existing file is read from disk and gives a folder; anything else,
    // including a short path to no file, is parsed as XML text.
    if (!file.filePath().isEmpty() && file.isFile()) {
        document.LoadFromFile(file.absoluteFilePath());
        folder = file.absolutePath();
    } else {
        document.LoadFromText(source);
    }
    ImportDocument(document, folder);
}

void TStockInventoryAdapter::ImportDocument(TStockInventoryXml &document, const QString &baseFolder)
{
    Q_UNUSED(baseFolder)
    m_transaction.start();
    // The check reads species through m_transaction, so it has to follow start.
    checkDocument(document);
    const TContactList contacts = document.Contacts();
    const TTankList tanks = document.Tanks();
    m_done = 0;
    // One step per contact, per tank and per non-description child of a tank. Example: a tank with
    // a description, two filters and one species counts 1 + 3 = 4. An existing tank skips its
    // equipment, so the total can end above the steps reported.
    m_total = int(contacts.size());
    for (TInventoryNode *tank : tanks) {
        ++m_total;
        for (const auto &child : tank->children)
            m_total += child->name == QLatin1String("description") ? 0 : 1;
    }
    // Contacts go first so their new ids are in the nodes when importSpecies looks up traders.
    for (TInventoryNode *contact : contacts)
        importContact(*contact);
    for (TInventoryNode *tank : tanks)
        importTank(*tank, contacts);
}

// Everything the document names is looked up before the first row is written, so that a bad
// document is refused with the name it got wrong.
void TStockInventoryAdapter::checkDocument(TStockInventoryXml &document)
{
    for (TInventoryNode *tank : document.Tanks()) {
        // These values are read and discarded; only what the reader does with a bad value matters
        // here.
        for (const char *tag : {"type", "length", "width", "height"})
            number(*tank, tag);
        for (TInventoryNode *species : TStockInventoryXml::Children(*tank, QStringLiteral("species"))) {
            const QString latin = attr(*species, "latin");
            // The Latin name is checked as a folder name (905) before the species lookup; an
            // unknown name fails with 902.
            if (!IsSafeFolderName(latin))
                throw TfyError(FormatProgramText(905, latin));
            if (m_species->FindSpeciesByLatin(latin, m_transaction).SpeciesId <= 0)
                throw TfyError(FormatProgramText(902, latin));
            for (TInventoryNode *stock : TStockInventoryXml::Children(*species, QStringLiteral("stock"))) {
                // A stock entry with none of the four sex children fails with 909.
                bool anySex = false;
                for (const QString &sex : kSexNames)
                    if (const TInventoryNode *s = TStockInventoryXml::Child(*stock, sex)) {
                        anySex = true;
                        number(*s, "count");
                        number(*s, "quality");
                        number(*s, "size");
                    }
                if (!anySex)
                    throw TfyError(FormatProgramText(909, latin));
                TStockInventoryXml::Decimal(*stock, QStringLiteral("cost"));
                number(*stock, "date");
                number(*stock, "action");
            }
        }
        // Equipment kinds paired with the lookup that turns a key into an id.
        const std::pair<const char *, int (TdmTanks::*)(const QString &)> kinds[] = {
            {"filter", &TdmTanks::FindFilterByKey},
            {"heater", &TdmTanks::FindHeaterByKey},
            {"lamp", &TdmTanks::FindLampByKey},
            {"misc", &TdmTanks::FindMiscByKey}};
        for (const auto &[tag, find] : kinds)
            for (TInventoryNode *item : TStockInventoryXml::Children(*tank, QLatin1String(tag))) {
                // The found id is kept in the node for importEquipment and filter-cleaning events;
                // an id of 0 or less fails with 903. The lookups run even for a tank that already
                // exists.
                item->id = ((*m_tanks).*find)(attr(*item, "key"));
                if (item->id <= 0)
                    throw TfyError(FormatProgramText(903, attr(*item, "key")));
            }
        for (TInventoryNode *event : TStockInventoryXml::Children(*tank, QStringLiteral("event"))) {
            number(*event, "date");
            const int type = number(*event, "type");
            const QString value = attr(*event, "value");
            // Type 4 names a filter: its value must match a filter key of the same tank, ignoring
            // case (906). Type 5 needs a numeric value; type 6 is parsed as measurements.
            if (type == 4) {
                bool known = false;
                for (TInventoryNode *f : TStockInventoryXml::Children(*tank, QStringLiteral("filter")))
                    known = known || attr(*f, "key").compare(value, Qt::CaseInsensitive) == 0;
                if (!known)
                    throw TfyError(FormatProgramText(906, value, attr(*tank, "title")));
            } else if (type == 5) {
                number(*event, "value");
            } else if (type == 6) {
                importMeasurement(0, {}, {}, value); // reads the values only
            }
        }
    }
}

// Dates are day offsets from m_today; a date of -3 gives three days before it.
QDate TStockInventoryAdapter::day(const TInventoryNode &node) const
{
    return m_today.addDays(number(node, "date"));
}

void TStockInventoryAdapter::step()
{
    ++m_done;
    if (m_progress)
        m_progress(m_done, m_total);
}

void TStockInventoryAdapter::importContact(TInventoryNode &contact)
{
    // Statement parameter paired with the document attribute that feeds it; for example phone
    // reads telefon and www reads homepage.
    const std::pair<const char *, const char *> fields[] = {{"firstname", "firstname"},
                                                            {"lastname", "lastname"},
                                                            {"firma", "firma"},
                                                            {"address", "address"},
                                                            {"zip", "zip"},
                                                            {"city", "city"},
                                                            {"country", "country"},
                                                            {"phone", "telefon"},
                                                            {"mobil", "mobile"},
                                                            {"email", "email"},
                                                            {"www", "homepage"},
                                                            {"comment", "comment"}};
    for (const auto &[param, attribute] : fields)
        sqlNewClient.setParam(QLatin1String(param), textOrNull(attr(contact, attribute)));
    sqlNewClient.execute();
    // Read back by importSpecies to find a stock's trader.
    contact.id = sqlNewClient.fieldAsInt(QStringLiteral("CLIENT_ID"));
    // Closed so the statement can run again for the next contact.
    sqlNewClient.close();
    step();
}

int TStockInventoryAdapter::existingTank(const QString &title)
{
    TfyCloseGuard closer(sqlFindTank);
    sqlFindTank.setParam(QStringLiteral("title"), title.trimmed());
    sqlFindTank.open();
    // No row gives 0, which importTank takes as a new tank.
    return sqlFindTank.eof() ? 0 : sqlFindTank.field(0).toInt();
}

void TStockInventoryAdapter::importTank(TInventoryNode &tank, const TContactList &contacts)
{
    const QString title = attr(tank, "title").trimmed();
    // A tank of that name takes the stock and diary; it keeps its own equipment and article.
    tank.id = existingTank(title);
    const bool isNew = tank.id == 0;
    if (isNew) {
        // Negative sizes become 0 and a type of 0 or less becomes 1.
        tank.id = m_tanks->NewTank(title,
                                   attr(tank, "comment"),
                                   m_transaction,
                                   qMax(0, number(tank, "height")),
                                   qMax(0, number(tank, "width")),
                                   qMax(0, number(tank, "length")),
                                   number(tank, "type") > 0 ? number(tank, "type") : 1);
        const QString description = TStockInventoryXml::Description(tank);
        // The tank's article receives the description only when there is one; storeArticle skips
        // an article id of 0 or less.
        if (!description.isEmpty())
            storeArticle(m_tanks->GetTankArticleId(tank.id, m_transaction), description);
        // Equipment goes only onto new tanks; tasks, stock and events below are added to existing
        // tanks too.
        importEquipment(tank);
    }
    step();
    importTasks(tank);
    for (TInventoryNode *species : TStockInventoryXml::Children(tank, QStringLiteral("species")))
        importSpecies(tank, *species, contacts);
    for (TInventoryNode *event : TStockInventoryXml::Children(tank, QStringLiteral("event")))
        importEvent(tank, *event);
}

void TStockInventoryAdapter::importEquipment(TInventoryNode &tank)
{
    using TAdd = void (TdmTanks::*)(int, int, TfyTransaction &, const QDate &, double, int);
    // Each item is added with its day, an online value of at least 0 and a count of at least 1,
    // one step per item.
    const std::pair<const char *, TAdd> kinds[] = {{"filter", &TdmTanks::AddTankFilter},
                                                   {"heater", &TdmTanks::AddTankHeater},
                                                   {"lamp", &TdmTanks::AddTankLamp},
                                                   {"misc", &TdmTanks::AddTankMisc}};
    for (const auto &[tag, add] : kinds)
        for (TInventoryNode *item : TStockInventoryXml::Children(tank, QLatin1String(tag))) {
            ((*m_tanks).*add)(tank.id,
                              item->id,
                              m_transaction,
                              day(*item),
                              qMax(0, number(*item, "online")),
                              qMax(1, number(*item, "count")));
            step();
        }
}

void TStockInventoryAdapter::importTasks(TInventoryNode &tank)
{
    for (TInventoryNode *task : TStockInventoryXml::Children(tank, QStringLiteral("task"))) {
        const QDate due = day(*task);
        const QString title = attr(*task, "title");
        const QString comment = attr(*task, "comment");
        task->id = m_tasks->NewTask(tank.id, title, comment, due, 0, m_transaction, false);
        // A task due before m_today is saved once more through UpdateTask with its true argument;
        // one due today or later keeps what NewTask stored.
        if (due < m_today)
            m_tasks->UpdateTask(tank.id, task->id, title, comment, due, 0, true, m_transaction, false);
        step();
    }
}

void TStockInventoryAdapter::importSpecies(TInventoryNode &tank,
                                           TInventoryNode &species,
                                           const TContactList &contacts)
{
    // Looked up again by Latin name; checkDocument has already refused names without a species.
    const rSpeciesData key = m_species->FindSpeciesByLatin(attr(species, "latin"), m_transaction);
    bool first = true;
    for (TInventoryNode *stock : TStockInventoryXml::Children(species, QStringLiteral("stock"))) {
        int trader = 0;
        const QString contactKey = attr(*stock, "contact");
        // The stock's contact key is matched, ignoring case, against the contacts imported before;
        // an empty key or no match leaves the trader at 0.
        for (const TInventoryNode *c : contacts)
            if (!contactKey.isEmpty() && attr(*c, "key").compare(contactKey, Qt::CaseInsensitive) == 0) {
                trader = c->id;
                break;
            }
        int eventType = -1;
        // The first sex child present, in kSexNames order, decides: a positive count gives event
        // type 1, otherwise 2. Example: male count 0 before female count 5 gives 2.
        for (const QString &sex : kSexNames)
            if (const TInventoryNode *s = TStockInventoryXml::Child(*stock, sex)) {
                eventType = number(*s, "count") > 0 ? 1 : 2;
                break;
            }
        int reason = number(*stock, "action");
        if (reason <= 0)
            reason = 9; // "other": valid for increases and decreases alike
        const TNewStock created =
            m_stock->NewStock(m_transaction,
                              tank.id,
                              eventType,
                              key.KingdomId,
                              key.FamilyId,
                              key.GenusId,
                              key.SpeciesId,
                              trader,
                              reason,
                              QDateTime(day(*stock), QTime(0, 0)),
                              TStockInventoryXml::Decimal(*stock, QStringLiteral("cost")),
                              QString(),
                              attr(*stock, "comment"));
        stock->id = created.StockId;
        // Only the first stock entry of a species sets species.id and stores the species
        // description in that stock's article.
        if (first) {
            species.id = created.StockId;
            const QString description = TStockInventoryXml::Description(species);
            if (!description.isEmpty())
                storeArticle(m_stock->GetStockArticle(tank.id, created.StockId, m_transaction), description);
            first = false;
        }
        // One detail row per present sex child, numbered 1 to 4 by kSexNames order; size is raised
        // to at least 0 and a quality of 0 or less becomes 7.
        for (int sex = 1; sex <= 4; ++sex)
            if (const TInventoryNode *s = TStockInventoryXml::Child(*stock, kSexNames[sex - 1]))
                m_stock->InsertStockDetail(m_transaction,
                                           created.StockId,
                                           tank.id,
                                           created.EventId,
                                           sex,
                                           number(*s, "count"),
                                           qMax(0, number(*s, "size")),
                                           number(*s, "quality") > 0 ? number(*s, "quality") : 7);
    }
    // One step per species, however many stock entries it has, matching the single child counted
    // in ImportDocument.
    step();
}

void TStockInventoryAdapter::importEvent(TInventoryNode &tank, TInventoryNode &event)
{
    const int type = number(event, "type");
    const QDate created = day(event);
    const QString comment = attr(event, "comment");
    const QString value = attr(event, "value");
    // Measurements make no event row; they go straight to the water table as one step.
    if (type == 6) {
        importMeasurement(tank.id, created, comment, value);
        step();
        return;
    }
    event.id =
        m_event->NewEvent(m_transaction, tank.id, type, QDateTime(created, QTime(0, 0)), comment, QString());
    switch (type) {
    case 3:
        m_event->InsertDiseaseOutbreak(event.id, value, m_transaction);
        break;
    // Links the cleaning to the tank's filter whose key matches the value, ignoring case, using
    // the id checkDocument stored in that node.
    case 4:
        for (TInventoryNode *f : TStockInventoryXml::Children(tank, QStringLiteral("filter")))
            if (attr(*f, "key").compare(value, Qt::CaseInsensitive) == 0) {
                m_event->InsertFilterCleaning(event.id, f->id, m_transaction);
                break;
            }
        break;
    case 5:
        m_event->InsertWaterChange(event.id, number(event, "value"), m_transaction);
        break;
    case 7:
        m_event->InsertWaterAddition(event.id, value, m_transaction);
        break;
    // Other types keep just the event row.
    default:
        break;
    }
    step();
}

// With tankId 0 the values are only read, so the document check can use the same parsing.
void TStockInventoryAdapter::importMeasurement(int tankId,
                                               const QDate &created,
                                               const QString &comment,
                                               const QString &value)
{
    static const char *const kNames[] = {"T", "pH", "GH", "KH", "NO3", "NO2"};
    QHash<QString, QVariant> values;
    // Parses name=value pairs split by semicolons, with names trimmed and upper-cased. Example:
    // 'pH=7.2; T=25' gives PH 7.2 and T 25; a pair without '=' or with an unreadable number throws
    // 907. A repeated name keeps its last value.
    for (const QString &pair : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        const QString name = pair.left(eq).trimmed().toUpper();
        double number = 0;
        if (eq < 0 || !TStockInventoryXml::ReadDecimal(pair.mid(eq + 1), number))
            throw TfyError(FormatProgramText(907, value));
        values.insert(name, number);
    }
    if (tankId <= 0)
        return;
    TfyCloseGuard closer(sqlInsertWaterMeasuring);
    sqlInsertWaterMeasuring.setParam(QStringLiteral("tank_id"), tankId);
    sqlInsertWaterMeasuring.setParam(QStringLiteral("created"), QDateTime(created, QTime(0, 0)));
    sqlInsertWaterMeasuring.setParam(QStringLiteral("comment"), textOrNull(comment));
    // Names outside the six are ignored; each of the six that is missing binds as a null variant.
    for (const char *name : kNames)
        sqlInsertWaterMeasuring.setParam(QLatin1String(name),
                                         values.value(QString::fromLatin1(name).toUpper()));
    sqlInsertWaterMeasuring.execute();
}

void TStockInventoryAdapter::storeArticle(int articleId, const QString &html)
{
    // An article id of 0 or less means there is nothing to update.
    if (articleId <= 0)
        return;
    TfyCloseGuard closer(sqlStoreArticle);
    sqlStoreArticle.setParam(QStringLiteral("article_id"), articleId);
    sqlStoreArticle.setParam(QStringLiteral("content"), html);
    sqlStoreArticle.execute();
}
