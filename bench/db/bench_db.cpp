// The database layer against the bare Firebird OO API. Both sides do the same work on the same
// rows: 100,000 calls of an inserting stored procedure in one transaction, and one cursor over
// 100,000 rows reading every column. The layer binds and reads by name, each value as the type
// asked for (fieldAsInt() and its kin, as the program reads rows); the raw side fills and reads positional
// buffers at offsets it looked up once. Each side gets its input in the form it takes most cheaply
// (QString/QDate/double for the layer, UTF-8/ISC_DATE/ scaled integer for the raw API), so the ratio of the
// times is what the layer itself costs. Both read text into QString and days into QDate, as any reader that
// shows the rows must. read/layer-variant reads through field(name).toInt() and its kin, and read/raw-variant
// is the raw reader handing every value through a QVariant as field() does: the floor of any reader whose
// values come as QVariants.

#include "db/fy_Connection.h"
#include "db/fy_DbError.h"
#include "db/fy_Query.h"
#include "db/fy_Script.h"
#include "db/fy_StoredProc.h"
#include "db/fy_Transaction.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <firebird/Interface.h>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRows = 100000;
// Runs per case unless FY_BENCH_INSERT_RUNS / FY_BENCH_READ_RUNS say otherwise. Reads are short,
// so more of them even out the noise of other work on the machine.
constexpr int kInsertRuns = 5;
constexpr int kReadRuns = 15;
constexpr int kJulianDayOfIscEpoch = 2400001; // ISC_DATE counts days from 17 Nov 1858
constexpr double kReadGoal = 1.10;            // reading by name at most 10% over the raw API
constexpr double kGoal = 1.15;                // the layer may cost at most 15% over the raw API

const unsigned char kTpb[] = {
    isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};

/// One row, in the layer's input form and in the raw API's.
struct Row
{
    QString title;
    std::string titleUtf8;
    QDate created;
    ISC_DATE createdIsc = 0;
    double amount = 0; // the layer takes scaled decimals as double
    ISC_INT64 amountCents = 0;
    double weight = 0;
    std::optional<int> tankId;
};

/// What a pass over the rows adds up; equal sums show that every value arrived.
struct Checksum
{
    qint64 rows = 0;
    qint64 ids = 0;
    qint64 titleLength = 0; // UTF-16 units for the layer, bytes for the raw API
    qint64 days = 0;        // ISC_DATE values
    qint64 cents = 0;
    qint64 tankSum = 0;
    qint64 nulls = 0;
    double weight = 0;

    bool operator==(const Checksum &o) const
    {
        return rows == o.rows && ids == o.ids && titleLength == o.titleLength && days == o.days
               && cents == o.cents && tankSum == o.tankSum && nulls == o.nulls
               && std::fabs(weight - o.weight) <= 1e-9 * std::max(1.0, std::fabs(o.weight));
    }
};

std::vector<Row> makeRows()
{
    const QStringList subjects = {QStringLiteral("Neon tetra"),
                                  QStringLiteral("Panzerwels"),
                                  QStringLiteral("Amano-Garnele"),
                                  QStringLiteral("Javafarn auf Wurzel"),
                                  QStringLiteral("Wasserwechsel 30 %"),
                                  QStringLiteral("Düngung Eisen"),
                                  QStringLiteral("Cryptocoryne wendtii 'Brown'"),
                                  QStringLiteral("Grünalgen entfernt")};
    const QDate firstDay(2015, 1, 1);
    std::vector<Row> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        Row &r = rows[size_t(i)];
        r.title = QStringLiteral("%1 – Becken %2, Nr. %3")
                      .arg(subjects[i % subjects.size()])
                      .arg(i % 12 + 1)
                      .arg(i);
        r.titleUtf8 = r.title.toStdString();
        r.created = firstDay.addDays(i % 3650);
        r.createdIsc = ISC_DATE(r.created.toJulianDay() - kJulianDayOfIscEpoch);
        r.amountCents = (qint64(i) * 7919 % 1000000) * (i % 10 == 0 ? -1 : 1);
        r.amount = double(r.amountCents) / 100.0;
        r.weight = 0.5 + (i % 1000) * 0.125;
        if (i % 4 != 0)
            r.tankId = i % 50 + 1;
    }
    return rows;
}

/// The sums a full read of the rows must give; ids run from 1 in insertion order.
Checksum expectedChecksum(const std::vector<Row> &rows)
{
    Checksum sum;
    for (const Row &r : rows) {
        ++sum.rows;
        sum.ids += sum.rows;
        sum.titleLength += r.title.size();
        sum.days += r.createdIsc;
        sum.cents += r.amountCents;
        sum.weight += r.weight;
        if (r.tankId)
            sum.tankSum += *r.tankId;
        else
            ++sum.nulls;
    }
    return sum;
}

template <typename T> T readAs(const unsigned char *p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <typename T> void writeAs(unsigned char *p, T value)
{
    std::memcpy(p, &value, sizeof value);
}

// ---- The bare OO API -----------------------------------------------------------------------

Firebird::IMaster *master()
{
    static Firebird::IMaster *const instance = Firebird::fb_get_master_interface();
    return instance;
}

template <typename T> struct Releaser
{
    void operator()(T *p) const { p->release(); }
};
/// release() of the last reference frees a statement, closes a cursor and rolls back a
/// transaction, so error paths need no more than this.
template <typename T> using FbRef = std::unique_ptr<T, Releaser<T>>;

class RawStatus
{
public:
    RawStatus()
        : m_wrapper(master()->getStatus())
    {
    }
    ~RawStatus() { m_wrapper.dispose(); }
    RawStatus(const RawStatus &) = delete;
    RawStatus &operator=(const RawStatus &) = delete;

    Firebird::ThrowStatusWrapper *get() { return &m_wrapper; }

private:
    Firebird::ThrowStatusWrapper m_wrapper;
};

std::string fbMessage(const Firebird::FbException &e)
{
    char text[2048];
    master()->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
    return text;
}

/// Where a column or parameter lives in a message buffer.
struct Slot
{
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

Slot slotOf(Firebird::ThrowStatusWrapper *status,
            Firebird::IMessageMetadata *meta,
            unsigned index,
            unsigned expectedType,
            int expectedScale = 0)
{
    const unsigned type = meta->getType(status, index) & ~1u;
    if (type != expectedType || meta->getScale(status, index) != expectedScale)
        throw std::runtime_error("unexpected type of message field " + std::to_string(index));
    return {meta->getOffset(status, index), meta->getNullOffset(status, index)};
}

Firebird::IAttachment *rawAttach(const QString &file, bool forcedWrites)
{
    RawStatus status;
    Firebird::IXpbBuilder *dpb =
        master()->getUtilInterface()->getXpbBuilder(status.get(), Firebird::IXpbBuilder::DPB, nullptr, 0);
    try {
        dpb->insertString(status.get(), isc_dpb_user_name, "SYSDBA");
        dpb->insertString(status.get(), isc_dpb_lc_ctype, "UTF8");
        // Without forced writes the commit's page flush stays out of the figures, which are about
        // the cost per row; the setting lives in the database header and holds for the layer too.
        dpb->insertInt(status.get(), isc_dpb_force_write, forcedWrites ? 1 : 0);
        FbRef<Firebird::IProvider> provider(master()->getDispatcher());
        Firebird::IAttachment *attachment = provider->attachDatabase(status.get(),
                                                                     QFile::encodeName(file).constData(),
                                                                     dpb->getBufferLength(status.get()),
                                                                     dpb->getBuffer(status.get()));
        dpb->dispose();
        return attachment;
    } catch (...) {
        dpb->dispose();
        throw;
    }
}

/// Calls the procedure once per row in one transaction; returns the sum of the new ids.
qint64
insertRaw(Firebird::IAttachment *attachment, const std::string &procedure, const std::vector<Row> &rows)
{
    using namespace Firebird;
    RawStatus st;
    ThrowStatusWrapper *status = st.get();
    FbRef<ITransaction> tr(attachment->startTransaction(status, sizeof kTpb, kTpb));
    const std::string sql = "execute procedure " + procedure + "(?, ?, ?, ?, ?)";
    FbRef<IStatement> statement(attachment->prepare(
        status, tr.get(), 0, sql.c_str(), SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA));
    FbRef<IMessageMetadata> in(statement->getInputMetadata(status));
    FbRef<IMessageMetadata> out(statement->getOutputMetadata(status));
    const Slot title = slotOf(status, in.get(), 0, SQL_VARYING);
    const Slot created = slotOf(status, in.get(), 1, SQL_TYPE_DATE);
    const Slot amount = slotOf(status, in.get(), 2, SQL_INT64, -2);
    const Slot weight = slotOf(status, in.get(), 3, SQL_DOUBLE);
    const Slot tank = slotOf(status, in.get(), 4, SQL_LONG);
    const Slot newId = slotOf(status, out.get(), 0, SQL_LONG);
    const unsigned titleCapacity = in->getLength(status, 0);
    std::vector<unsigned char> inBuffer(in->getMessageLength(status));
    std::vector<unsigned char> outBuffer(out->getMessageLength(status));
    unsigned char *const ib = inBuffer.data();
    writeAs<short>(ib + title.nullOffset, 0);
    writeAs<short>(ib + created.nullOffset, 0);
    writeAs<short>(ib + amount.nullOffset, 0);
    writeAs<short>(ib + weight.nullOffset, 0);

    qint64 idSum = 0;
    for (const Row &r : rows) {
        if (r.titleUtf8.size() > titleCapacity)
            throw std::runtime_error("title longer than the column");
        writeAs<unsigned short>(ib + title.offset, static_cast<unsigned short>(r.titleUtf8.size()));
        std::memcpy(ib + title.offset + 2, r.titleUtf8.data(), r.titleUtf8.size());
        writeAs<ISC_DATE>(ib + created.offset, r.createdIsc);
        writeAs<ISC_INT64>(ib + amount.offset, r.amountCents);
        writeAs<double>(ib + weight.offset, r.weight);
        writeAs<short>(ib + tank.nullOffset, r.tankId ? 0 : -1);
        writeAs<ISC_LONG>(ib + tank.offset, r.tankId.value_or(0));
        statement->execute(status, tr.get(), in.get(), ib, out.get(), outBuffer.data());
        idSum += readAs<ISC_LONG>(outBuffer.data() + newId.offset);
    }
    statement.reset();
    tr->commit(status); // a successful commit releases the interface
    (void)tr.release();
    return idSum;
}

/// The text moved into the variant, as the layer does it (Qt 6.4's variant only copies a string).
QVariant textVariant(QString &&text)
{
    QVariant value{QMetaType::fromType<QString>()};
    *static_cast<QString *>(value.data()) = std::move(text);
    return value;
}

template <bool Variants> Checksum readRaw(Firebird::IAttachment *attachment, const std::string &table)
{
    using namespace Firebird;
    RawStatus st;
    ThrowStatusWrapper *status = st.get();
    FbRef<ITransaction> tr(attachment->startTransaction(status, sizeof kTpb, kTpb));
    const std::string sql = "select ID, TITLE, CREATED, AMOUNT, WEIGHT, TANK_ID from " + table;
    FbRef<IStatement> statement(attachment->prepare(
        status, tr.get(), 0, sql.c_str(), SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA));
    FbRef<IMessageMetadata> out(statement->getOutputMetadata(status));
    const Slot id = slotOf(status, out.get(), 0, SQL_LONG);
    const Slot title = slotOf(status, out.get(), 1, SQL_VARYING);
    const Slot created = slotOf(status, out.get(), 2, SQL_TYPE_DATE);
    const Slot amount = slotOf(status, out.get(), 3, SQL_INT64, -2);
    const Slot weight = slotOf(status, out.get(), 4, SQL_DOUBLE);
    const Slot tank = slotOf(status, out.get(), 5, SQL_LONG);
    std::vector<unsigned char> buffer(out->getMessageLength(status));
    const unsigned char *const b = buffer.data();

    Checksum sum;
    {
        FbRef<IResultSet> cursor(statement->openCursor(status, tr.get(), nullptr, nullptr, out.get(), 0));
        while (cursor->fetchNext(status, buffer.data()) == IStatus::RESULT_OK) {
            ++sum.rows;
            if constexpr (Variants) {
                sum.ids += QVariant(readAs<ISC_LONG>(b + id.offset)).toInt();
                sum.titleLength +=
                    textVariant(QString::fromUtf8(reinterpret_cast<const char *>(b + title.offset + 2),
                                                  readAs<unsigned short>(b + title.offset)))
                        .toString()
                        .size();
                sum.days += QVariant(QDate::fromJulianDay(readAs<ISC_DATE>(b + created.offset)
                                                          + kJulianDayOfIscEpoch))
                                .toDate()
                                .toJulianDay()
                            - kJulianDayOfIscEpoch;
                sum.cents += std::llround(
                    QVariant(double(readAs<ISC_INT64>(b + amount.offset)) / 100.0).toDouble() * 100.0);
                sum.weight += QVariant(readAs<double>(b + weight.offset)).toDouble();
                const QVariant tankId = readAs<short>(b + tank.nullOffset) != 0
                                            ? QVariant()
                                            : QVariant(readAs<ISC_LONG>(b + tank.offset));
                if (tankId.isNull())
                    ++sum.nulls;
                else
                    sum.tankSum += tankId.toInt();
                continue;
            }
            sum.ids += readAs<ISC_LONG>(b + id.offset);
            // Decoded as any reader that shows the rows must: UTF-8 into text, the day into a date.
            const QString text = QString::fromUtf8(reinterpret_cast<const char *>(b + title.offset + 2),
                                                   readAs<unsigned short>(b + title.offset));
            sum.titleLength += text.size();
            sum.days += QDate::fromJulianDay(readAs<ISC_DATE>(b + created.offset) + kJulianDayOfIscEpoch)
                            .toJulianDay()
                        - kJulianDayOfIscEpoch;
            sum.cents += readAs<ISC_INT64>(b + amount.offset);
            sum.weight += readAs<double>(b + weight.offset);
            if (readAs<short>(b + tank.nullOffset) != 0)
                ++sum.nulls;
            else
                sum.tankSum += readAs<ISC_LONG>(b + tank.offset);
        }
        cursor->close(status); // releases the interface
        (void)cursor.release();
    }
    statement.reset();
    tr->commit(status);
    (void)tr.release();
    return sum;
}

// ---- The layer -----------------------------------------------------------------------------

qint64 insertLayer(TfyConnection &connection, const QString &procedure, const std::vector<Row> &rows)
{
    TfyTransaction trBench(connection, QStringLiteral("trBench"));
    TfyStoredProc spAddRow(connection, trBench, procedure);
    TfyTransactionGuard guard(trBench);
    qint64 idSum = 0;
    for (const Row &r : rows) {
        spAddRow.setParam(QStringLiteral("TITLE"), r.title);
        spAddRow.setParam(QStringLiteral("CREATED"), r.created);
        spAddRow.setParam(QStringLiteral("AMOUNT"), r.amount);
        spAddRow.setParam(QStringLiteral("WEIGHT"), r.weight);
        spAddRow.setParam(QStringLiteral("TANK_ID"), r.tankId ? QVariant(*r.tankId) : QVariant());
        spAddRow.execute();
        idSum += spAddRow.output(QStringLiteral("NEW_ID")).toInt();
    }
    guard.commit();
    return idSum;
}

template <bool Variants> Checksum readLayer(TfyConnection &connection, const QString &table)
{
    TfyTransaction trBench(connection, QStringLiteral("trBench"));
    TfyQuery qryRows(connection, trBench, QStringLiteral("qryRows"));
    qryRows.setSql(QStringLiteral("select ID, TITLE, CREATED, AMOUNT, WEIGHT, TANK_ID from ") + table);
    Checksum sum;
    for (qryRows.open(); !qryRows.eof(); qryRows.next()) {
        ++sum.rows;
        if constexpr (!Variants) {
            sum.ids += qryRows.fieldAsInt(QStringLiteral("ID"));
            sum.titleLength += qryRows.fieldAsString(QStringLiteral("TITLE")).size();
            sum.days += qryRows.fieldAsDate(QStringLiteral("CREATED")).toJulianDay() - kJulianDayOfIscEpoch;
            sum.cents += std::llround(qryRows.fieldAsDouble(QStringLiteral("AMOUNT")) * 100.0);
            sum.weight += qryRows.fieldAsDouble(QStringLiteral("WEIGHT"));
            // A column that may be null is asked as a variant, as the program asks it.
            const QVariant tank = qryRows.field(QStringLiteral("TANK_ID"));
            if (tank.isNull())
                ++sum.nulls;
            else
                sum.tankSum += tank.toInt();
            continue;
        }
        sum.ids += qryRows.field(QStringLiteral("ID")).toInt();
        sum.titleLength += qryRows.field(QStringLiteral("TITLE")).toString().size();
        sum.days += qryRows.field(QStringLiteral("CREATED")).toDate().toJulianDay() - kJulianDayOfIscEpoch;
        sum.cents += std::llround(qryRows.field(QStringLiteral("AMOUNT")).toDouble() * 100.0);
        sum.weight += qryRows.field(QStringLiteral("WEIGHT")).toDouble();
        const QVariant tank = qryRows.field(QStringLiteral("TANK_ID"));
        if (tank.isNull())
            ++sum.nulls;
        else
            sum.tankSum += tank.toInt();
    }
    qryRows.close();
    trBench.commit();
    return sum;
}

// ---- The database both sides work on -------------------------------------------------------

/// A new database in a temporary folder, attached once through the layer and once bare. Every
/// insert run gets a table and procedure of its own, so every run starts alike. They stay until
/// the end: the bare attachment keeps a procedure it ran in its metadata cache, which blocks a drop.
class BenchDatabase
{
    QTemporaryDir m_dir; // first in, last out: the attachments close before the file goes
    int m_tables = 0;

public:
    BenchDatabase()
        : rows(makeRows())
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no temporary folder");
        const QString file = m_dir.filePath(QStringLiteral("BENCH.FDB"));
        TfyConnectionParams params;
        params.database = file;
        layer = std::make_unique<TfyConnection>(params);
        layer->createDatabase();
        bare.reset(rawAttach(file, qEnvironmentVariableIntValue("FY_BENCH_FORCED_WRITES") != 0));
        createRowTable(QStringLiteral("BENCH_READ"));
        insertLayer(*layer, QStringLiteral("BENCH_READ_ADD"), rows);
    }

    ~BenchDatabase()
    {
        try {
            RawStatus status;
            bare->detach(status.get());
            (void)bare.release();
        } catch (const Firebird::FbException &) {
            // The attachment goes with the process.
        }
        layer.reset();
    }

    /// A table of the benchmark's row shape and the procedure that fills it, "<table>_ADD".
    void createRowTable(const QString &table)
    {
        runScript(QStringLiteral(R"(
            create sequence %1_SEQ;
            create table %1 (
                ID integer not null primary key,
                TITLE varchar(60) not null,
                CREATED date not null,
                AMOUNT numeric(15,2) not null,
                WEIGHT double precision not null,
                TANK_ID integer);
            commit;
            set term ^ ;
            create procedure %1_ADD (TITLE varchar(60), CREATED date, AMOUNT numeric(15,2),
                                     WEIGHT double precision, TANK_ID integer)
            returns (NEW_ID integer)
            as
            begin
                NEW_ID = next value for %1_SEQ;
                insert into %1 (ID, TITLE, CREATED, AMOUNT, WEIGHT, TANK_ID)
                    values (:NEW_ID, :TITLE, :CREATED, :AMOUNT, :WEIGHT, :TANK_ID);
            end^
            set term ; ^
            commit;)")
                      .arg(table));
    }

    /// Empty when the table holds exactly the benchmark's rows and ids add up to idSum.
    std::string checkTable(const QString &table, qint64 idSum)
    {
        TfyTransaction trCheck(*layer);
        TfyQuery qryCheck(*layer, trCheck);
        qryCheck.setSql(QStringLiteral(R"(
            select count(*) as N, sum(ID) as IDS, sum(char_length(TITLE)) as CHARS,
                   sum(datediff(day from date '1858-11-17' to CREATED)) as DAYS,
                   sum(AMOUNT) as AMOUNT, sum(WEIGHT) as WEIGHT,
                   sum(TANK_ID) as TANKS, count(*) - count(TANK_ID) as NULLS
              from %1)")
                            .arg(table));
        qryCheck.open();
        Checksum got;
        got.rows = qryCheck.field(QStringLiteral("N")).toLongLong();
        got.ids = qryCheck.field(QStringLiteral("IDS")).toLongLong();
        got.titleLength = qryCheck.field(QStringLiteral("CHARS")).toLongLong();
        got.days = qryCheck.field(QStringLiteral("DAYS")).toLongLong();
        got.cents = std::llround(qryCheck.field(QStringLiteral("AMOUNT")).toDouble() * 100.0);
        got.weight = qryCheck.field(QStringLiteral("WEIGHT")).toDouble();
        got.tankSum = qryCheck.field(QStringLiteral("TANKS")).toLongLong();
        got.nulls = qryCheck.field(QStringLiteral("NULLS")).toLongLong();
        qryCheck.close();
        trCheck.commit();
        if (got.ids != idSum)
            return "the procedure's output ids do not match the table";
        // Every table has a fresh sequence, and all titles lie in the BMP: characters are units.
        return got == expectedChecksum(rows) ? std::string() : "the table does not hold the rows written";
    }

    QString nextTableName() { return QStringLiteral("BENCH_INS_%1").arg(++m_tables); }

    const std::vector<Row> rows;
    std::unique_ptr<TfyConnection> layer;
    FbRef<Firebird::IAttachment> bare;

private:
    void runScript(const QString &text)
    {
        TfyTransaction trScript(*layer);
        TfyScript script(*layer, trScript);
        script.setText(text);
        script.execute();
        trScript.commit();
    }
};

std::unique_ptr<BenchDatabase> g_database;

BenchDatabase &database()
{
    if (!g_database)
        g_database = std::make_unique<BenchDatabase>();
    return *g_database;
}

/// The measured part of one run: wall time, and the CPU time of the calling thread, which is
/// where the embedded engine does the work and which waiting for a core does not count.
struct Timing
{
    double wall = 0;
    double cpu = 0;
};

class Stopwatch
{
public:
    Stopwatch()
        : m_wall(std::chrono::steady_clock::now())
        , m_cpu(threadCpu())
    {
    }

    Timing elapsed() const
    {
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wall).count(),
                threadCpu() - m_cpu};
    }

private:
    static double threadCpu()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
    }

    std::chrono::steady_clock::time_point m_wall;
    double m_cpu;
};

/// Every run by case name, for the summary at the end.
std::map<std::string, std::vector<Timing>> g_runs;

enum class Side
{
    Layer,
    LayerVariant,
    Raw,
    RawVariant
};

const char *suffixOf(Side side)
{
    switch (side) {
    case Side::Layer:
        return "/layer";
    case Side::LayerVariant:
        return "/layer-variant";
    case Side::Raw:
        return "/raw";
    case Side::RawVariant:
        break;
    }
    return "/raw-variant";
}

template <typename F> void runCase(benchmark::State &state, const std::string &name, F &&body)
{
    for (auto _ : state) {
        std::string error;
        try {
            const Timing timing = body(database());
            state.SetIterationTime(timing.wall);
            g_runs[name].push_back(timing);
        } catch (const Firebird::FbException &e) {
            error = fbMessage(e);
        } catch (const TfyError &e) {
            error = e.text().toStdString();
        } catch (const std::exception &e) {
            error = e.what();
        }
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["rows/s"] =
        benchmark::Counter(double(kRows) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void insertCase(benchmark::State &state, Side side)
{
    runCase(state, side == Side::Layer ? "insert/layer" : "insert/raw", [side](BenchDatabase &db) {
        const QString table = db.nextTableName();
        db.createRowTable(table);
        const QString procedure = table + QStringLiteral("_ADD");
        const Stopwatch stopwatch;
        const qint64 idSum = side == Side::Layer ? insertLayer(*db.layer, procedure, db.rows)
                                                 : insertRaw(db.bare.get(), procedure.toStdString(), db.rows);
        const Timing timing = stopwatch.elapsed();
        const std::string error = db.checkTable(table, idSum);
        if (!error.empty())
            throw std::runtime_error(error);
        return timing;
    });
}

void readCase(benchmark::State &state, Side side)
{
    runCase(state, std::string("read") + suffixOf(side), [side](BenchDatabase &db) {
        const QString table = QStringLiteral("BENCH_READ");
        const Stopwatch stopwatch;
        const Checksum sum = side == Side::Layer          ? readLayer<false>(*db.layer, table)
                             : side == Side::LayerVariant ? readLayer<true>(*db.layer, table)
                             : side == Side::Raw          ? readRaw<false>(db.bare.get(), table.toStdString())
                                                          : readRaw<true>(db.bare.get(), table.toStdString());
        const Timing timing = stopwatch.elapsed();
        if (!(sum == expectedChecksum(db.rows)))
            throw std::runtime_error("the read did not see every value");
        return timing;
    });
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> walls(const std::vector<Timing> &runs)
{
    std::vector<double> result;
    for (const Timing &t : runs)
        result.push_back(t.wall);
    return result;
}

std::vector<double> cpus(const std::vector<Timing> &runs)
{
    std::vector<double> result;
    for (const Timing &t : runs)
        result.push_back(t.cpu);
    return result;
}

void printSummary()
{
    if (g_runs.empty())
        return;
    std::printf("\nrows per second of wall time, median (slowest .. fastest run); thread CPU median:\n");
    for (const auto &[name, runs] : g_runs) {
        const std::vector<double> wall = walls(runs);
        const auto [fastest, slowest] = std::minmax_element(wall.begin(), wall.end());
        std::printf("  %-13s %9.0f  (%.0f .. %.0f);  CPU %9.0f\n",
                    name.c_str(),
                    kRows / median(wall),
                    kRows / *slowest,
                    kRows / *fastest,
                    kRows / median(cpus(runs)));
    }
    std::printf("layer/raw time, goal at most %.2f for inserts, %.2f for reads:\n", kGoal, kReadGoal);
    struct TPair
    {
        const char *layer, *base;
        bool goal; // false: shown for comparison only
    };
    for (const TPair &pair : {TPair{"insert/layer", "insert/raw", true},
                              TPair{"read/layer", "read/raw", true},
                              TPair{"read/layer-variant", "read/raw-variant", false}}) {
        const auto layer = g_runs.find(pair.layer);
        const auto raw = g_runs.find(pair.base);
        if (layer == g_runs.end() || raw == g_runs.end())
            continue;
        const std::vector<double> layerWall = walls(layer->second);
        const std::vector<double> rawWall = walls(raw->second);
        const double wallRatio = median(layerWall) / median(rawWall);
        const double fastestRatio = *std::min_element(layerWall.begin(), layerWall.end())
                                    / *std::min_element(rawWall.begin(), rawWall.end());
        const double cpuRatio = median(cpus(layer->second)) / median(cpus(raw->second));
        const double goal = std::string(pair.layer).starts_with("read") ? kReadGoal : kGoal;
        std::printf("  %-18s : %-16s  wall %.3f (medians), %.3f (fastest runs);  thread CPU %.3f "
                    "(medians)%s\n",
                    pair.layer,
                    pair.base,
                    wallRatio,
                    fastestRatio,
                    cpuRatio,
                    !pair.goal                             ? "  (both through QVariants)"
                    : std::max(wallRatio, cpuRatio) > goal ? "  OVER THE GOAL"
                                                           : "");
    }
}

int runs(const char *variable, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(variable, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    // The embedded engine's lock files go to a folder of this run, before the first Firebird call.
    QTemporaryDir lockDir;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lockDir.path()));

    // Interleaved repetitions spread the noise of other work on the machine over both sides.
    std::vector<char *> args(argv, argv + argc);
    const bool interleaveGiven = std::any_of(args.begin() + 1, args.end(), [](const char *arg) {
        return std::strncmp(arg, "--benchmark_enable_random_interleaving", 38) == 0;
    });
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!interleaveGiven)
        args.push_back(interleave);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    for (const Side side : {Side::Layer, Side::LayerVariant, Side::Raw, Side::RawVariant}) {
        const char *suffix = suffixOf(side);
        if (side == Side::Layer || side == Side::Raw)
            benchmark::RegisterBenchmark((std::string("insert") + suffix).c_str(), insertCase, side)
                ->UseManualTime()
                ->Iterations(1)
                ->Repetitions(runs("FY_BENCH_INSERT_RUNS", kInsertRuns))
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("read") + suffix).c_str(), readCase, side)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(runs("FY_BENCH_READ_RUNS", kReadRuns))
            ->Unit(benchmark::kMillisecond);
    }
    int result = 0;
    try {
        benchmark::RunSpecifiedBenchmarks();
        printSummary();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        result = 1;
    }
    benchmark::Shutdown();
    g_database.reset();
    return result;
}
