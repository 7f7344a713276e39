// Any bytes as a stock inventory file: the reader either yields a document or raises its error
// with a text, and every value the import asks of a read document comes back or raises the same way.

#include "core/fy_Error.h"
#include "exchange/fy_StockXml.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void readValues(const TInventoryNode &node, int depth)
{
    if (depth > kMaxInventoryDepth + 1)
        std::abort(); // the reader promised to refuse deeper documents
    for (auto it = node.attributes.constBegin(); it != node.attributes.constEnd(); ++it) {
        TStockInventoryXml::Text(node, it.key());
        try {
            TStockInventoryXml::Int(node, it.key());
        } catch (const TfyError &) {
        }
        try {
            TStockInventoryXml::Decimal(node, it.key());
        } catch (const TfyError &) {
        }
    }
    TStockInventoryXml::Description(node);
    for (const QString &name : {QStringLiteral("species"), QStringLiteral("stock"), QStringLiteral("event")})
        TStockInventoryXml::Children(node, name);
    for (const auto &child : node.children) {
        if (child->parent != &node)
            std::abort();
        readValues(*child, depth + 1);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TStockInventoryXml xml;
    try {
        xml.LoadFromText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const TfyError &) {
        if (xml.Root())
            std::abort(); // a refused document leaves nothing behind
        return 0;
    }
    if (!xml.Root())
        std::abort();
    readValues(*xml.Root(), 1);
    xml.Contacts();
    xml.Tanks();
    return 0;
}
