/*
 * Reads tanks, their keyed equipment and their current stock from the database and renders them as
 * an indented XML inventory string. Write opens the tank query once. For each tank row it reuses
 * the equipment and stock queries with that tank's id and closes them before the next tank. Stock
 * rows are folded into nested maps, so each species gets one species element, one stock element
 * per quality and one empty element per sex. Nothing is written to the database.
 */
#include "fy_StockInventoryWriter.h"

#include "db/fy_Query.h"
#include "db/fy_Transaction.h"

#include <QXmlStreamWriter>

#include <map>

namespace {
// Indexed by sex_id minus one; sex ids outside 1 to 4 have no name here and are skipped when
// writing.
const char *const kSexNames[] = {"male", "female", "young", "unknown"};
}

TStockInventoryWriter::TStockInventoryWriter(TfyConnection &connection, TfyTransaction &transaction)
    : m_connection(connection)
    , m_transaction(transaction)
{
}

QString TStockInventoryWriter::Write(int tankId)
{
    // Holds the read transaction for the whole method, so all three queries read the same state;
    // the guard ends it when Write returns or throws.
    TfyReadGuard reading(m_transaction);
    TfyQuery qryTanks(m_connection, m_transaction, QStringLiteral("qryTanks"));
    // The condition :tank_id < 0 selects every tank, so -1 exports all of them; ordering by id
    // keeps the output stable from run to run.
    qryTanks.setSql(QStringLiteral(R"(select t.tank_id, t.title_id_txt, t.cmt_id_txt, t.tanktype_id,
       t.tank_length, t.tank_width, t.tank_height
  from tanks t
 where :tank_id < 0 or t.tank_id = :tank_id
 order by t.tank_id)"));
    TfyQuery qryEquipment(m_connection, m_transaction, QStringLiteral("qryEquipment"));
    // The four equipment tables are merged into one result whose first column is the element name
    // to write; each branch filters on the same tank parameter.
    qryEquipment.setSql(QStringLiteral(R"(select 'filter' as tag, f.keystr, tf.cnt from tank_filters tf
  join filters f on f.filter_id = tf.filter_id where tf.tank_id = :tank_id
union all
select 'heater', h.keystr, th.cnt from tank_heater th
  join heater h on h.heater_id = th.heater_id where th.tank_id = :tank_id
union all
select 'lamp', l.keystr, tl.cnt from tank_lamps tl
  join lamp l on l.lamp_id = tl.lamp_id where tl.tank_id = :tank_id
union all
select 'misc', m.keystr, tm.cnt from tank_misc tm
  join miscellaneous m on m.misc_id = tm.misc_id where tm.tank_id = :tank_id)"));
    TfyQuery qryStock(m_connection, m_transaction, QStringLiteral("qryStock"));
    // Only stock rows without a successor (next_stock_id null) and with a positive count are
    // summed, grouped per species, quality and sex.
    qryStock.setSql(QStringLiteral(R"(select sp.latin, c.quality_id, c.sex_id, sum(c.cnt) as cnt
  from stock s
  join stock_count c on c.tank_id = s.tank_id and c.stock_id = s.stock_id
  join species sp on sp.kingdom_id = s.kingdom_id and sp.family_id = s.family_id
                 and sp.genus_id = s.genus_id and sp.species_id = s.species_id
 where s.tank_id = :tank_id
   and s.next_stock_id is null
   and c.cnt > 0
 group by sp.latin, c.quality_id, c.sex_id
 order by sp.latin, c.quality_id, c.sex_id)"));

    QString xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("inventory"));
    qryTanks.setParam(QStringLiteral("tank_id"), tankId);
    // Closes the tank query on every exit, including an exception thrown inside the loop.
    TfyCloseGuard tanksCloser(qryTanks);
    for (qryTanks.open(); !qryTanks.eof(); qryTanks.next()) {
        const int id = qryTanks.fieldAsInt(QStringLiteral("TANK_ID"));
        w.writeStartElement(QStringLiteral("tank"));
        w.writeAttribute(QStringLiteral("title"), qryTanks.fieldAsString(QStringLiteral("TITLE_ID_TXT")));
        w.writeAttribute(QStringLiteral("comment"), qryTanks.fieldAsString(QStringLiteral("CMT_ID_TXT")));
        w.writeAttribute(QStringLiteral("type"), qryTanks.fieldAsString(QStringLiteral("TANKTYPE_ID")));
        w.writeAttribute(QStringLiteral("length"), qryTanks.fieldAsString(QStringLiteral("TANK_LENGTH")));
        w.writeAttribute(QStringLiteral("width"), qryTanks.fieldAsString(QStringLiteral("TANK_WIDTH")));
        w.writeAttribute(QStringLiteral("height"), qryTanks.fieldAsString(QStringLiteral("TANK_HEIGHT")));
        {
            // Set again for each tank; the guard closes the query at the end of this block, so the
            // next tank can reopen it with its own id.
            qryEquipment.setParam(QStringLiteral("tank_id"), id);
            TfyCloseGuard closer(qryEquipment);
            // Only catalogue entries with a key can be found again in another database.
            for (qryEquipment.open(); !qryEquipment.eof(); qryEquipment.next()) {
                const QString key = qryEquipment.field(1).toString().trimmed();
                if (key.isEmpty())
                    continue;
                // The element name comes from the tag column: filter, heater, lamp or misc.
                w.writeEmptyElement(qryEquipment.field(0).toString().trimmed());
                w.writeAttribute(QStringLiteral("key"), key);
                w.writeAttribute(QStringLiteral("date"), QStringLiteral("0"));
                // A count of 0 or below, or a null that toInt reads as 0, is written as 1.
                w.writeAttribute(QStringLiteral("count"),
                                 QString::number(qMax(1, qryEquipment.field(2).toInt())));
            }
        }
        // latin -> quality -> sex -> count, so each species becomes one element.
        std::map<QString, std::map<int, std::map<int, int>>> counts;
        // Set before the guarded block, so the query is open only inside it and closed again
        // before the elements are written.
        qryStock.setParam(QStringLiteral("tank_id"), id);
        {
            TfyCloseGuard closer(qryStock);
            // The query already groups by these keys, so += normally adds to a fresh zero;
            // std::map keeps latin, quality and sex in ascending order.
            for (qryStock.open(); !qryStock.eof(); qryStock.next())
                counts[qryStock.field(0).toString()][qryStock.field(1).toInt()][qryStock.field(2).toInt()] +=
                    qryStock.field(3).toInt();
        }
        // Example: rows (A, 1, 1, 3), (A, 1, 2, 2) and (A, 2, 1, 1) give one species A with two
        // stock elements: quality 1 holding male 3 and female 2, and quality 2 holding male 1.
        for (const auto &[latin, qualities] : counts) {
            w.writeStartElement(QStringLiteral("species"));
            w.writeAttribute(QStringLiteral("latin"), latin);
            for (const auto &[quality, sexes] : qualities) {
                w.writeStartElement(QStringLiteral("stock"));
                w.writeAttribute(QStringLiteral("date"), QStringLiteral("0"));
                w.writeAttribute(QStringLiteral("action"), QStringLiteral("3"));
                for (const auto &[sex, count] : sexes) {
                    // A sex id with no name is dropped, so a stock element can end up with no
                    // children.
                    if (sex < 1 || sex > 4)
                        continue;
                    w.writeEmptyElement(QLatin1String(kSexNames[sex - 1]));
                    w.writeAttribute(QStringLiteral("count"), QString::number(count));
                    w.writeAttribute(QStringLiteral("quality"), QString::number(quality));
                }
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    // Closes the root element; with auto-formatting on, the returned text is indented.
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}
