/*
 * Parses a stock inventory from a file or from text into an owned tree of TInventoryNode, and
 * offers lookups and typed attribute reads over that tree. LoadFromFile checks the file's size and
 * hands the UTF-8-decoded text to LoadFromText. LoadFromText walks the reader's tokens and builds
 * nodes with lowercased element and attribute names, each linked to its parent. m_root is replaced
 * only after the whole text has parsed without error, so a failed load keeps the previous
 * document. Contacts and Tanks search the whole tree, while Children and Child look only at direct
 * children.
 */
#include "fy_StockXml.h"

#include "core/fy_Error.h"
#include "texts/fy_ProgramTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

TStockInventoryXml::TStockInventoryXml() = default;
TStockInventoryXml::~TStockInventoryXml() = default;

void TStockInventoryXml::LoadFromFile(const QString &path)
{
    QFile file(path);
    // An unreadable file is reported with its path in the message.
    if (!file.open(QIODevice::ReadOnly))
        throw TfyError(FormatProgramText(908, path));
    // Larger than any inventory a keeper writes: a guard against feeding the program a disk image.
    constexpr qint64 kMaxBytes = 64 * 1024 * 1024;
    // Checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > kMaxBytes)
        throw TfyError(FormatProgramText(900, 1, 1));
    // The bytes are always decoded as UTF-8 before parsing.
    LoadFromText(QString::fromUtf8(file.readAll()));
}

void TStockInventoryXml::LoadFromText(const QString &xml)
{
    QXmlStreamReader reader(xml);
    // root owns the tree until the end; current points at the innermost open element, and depth
    // counts the open elements.
    std::unique_ptr<TInventoryNode> root;
    TInventoryNode *current = nullptr;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        // Refused as soon as the token appears, before any entity is expanded.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            throw TfyError(GetProgramText(901));
        case QXmlStreamReader::StartElement: {
            // Checked before the node is created: the 65th nested start element throws, so no
            // deeper node ever exists.
            if (++depth > kMaxInventoryDepth)
                throw TfyError(FormatProgramText(900, int(reader.lineNumber()), int(reader.columnNumber())));
            auto node = std::make_unique<TInventoryNode>();
            // Names are lowercased, so lookups such as "tank" match any case in the file;
            // attribute values keep their case.
            node->name = reader.name().toString().toLower();
            for (const QXmlStreamAttribute &a : reader.attributes())
                node->attributes.insert(a.name().toString().toLower(), a.value().toString());
            TInventoryNode *raw = node.get();
            // With no open element this node becomes the root; otherwise it is appended to the
            // open element's children, in document order.
            if (!current) {
                root = std::move(node);
            } else {
                node->parent = current;
                current->children.push_back(std::move(node));
            }
            // The raw pointer stays valid after the move because the node itself stays on the
            // heap.
            current = raw;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            // Steps back to the parent; after the root closes, current becomes null.
            current = current ? current->parent : nullptr;
            break;
        // Characters include CDATA and the whitespace between child elements, all appended to the
        // open element's text; Description trims it.
        case QXmlStreamReader::Characters:
            if (current)
                current->text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        // An undeclared entity is a parse error to the reader; it is the same attack as a DTD.
        if (reader.error() == QXmlStreamReader::NotWellFormedError
            && reader.errorString().contains(QLatin1String("ntity")))
            throw TfyError(GetProgramText(901));
        // Any other parse error reports the line and column where the reader stopped.
        throw TfyError(FormatProgramText(900, int(reader.lineNumber()), int(reader.columnNumber())));
    }
    // Text without any element has no root and is refused.
    if (!root)
        throw TfyError(FormatProgramText(900, 1, 1));
    m_root = std::move(root);
}

// Depth-first and pre-order: a match is added before its own descendants are searched, so a match
// nested inside another match is found too; recursion is bounded by kMaxInventoryDepth.
void TStockInventoryXml::collect(const TInventoryNode &node,
                                 const QString &name,
                                 TInventoryList &target) const
{
    for (const auto &child : node.children) {
        if (child->name == name)
            target.push_back(child.get());
        collect(*child, name, target);
    }
}

TContactList TStockInventoryXml::Contacts() const
{
    TContactList list;
    // Before any successful load, the list is empty.
    if (m_root)
        collect(*m_root, QStringLiteral("contact"), list);
    return list;
}

TTankList TStockInventoryXml::Tanks() const
{
    TTankList list;
    if (m_root)
        collect(*m_root, QStringLiteral("tank"), list);
    return list;
}

TInventoryList TStockInventoryXml::Children(const TInventoryNode &parent, const QString &name)
{
    TInventoryList list;
    for (const auto &child : parent.children)
        if (child->name == name)
            list.push_back(child.get());
    return list;
}

TInventoryNode *TStockInventoryXml::Child(const TInventoryNode &parent, const QString &name)
{
    for (const auto &child : parent.children)
        if (child->name == name)
            return child.get();
    return nullptr;
}

QString TStockInventoryXml::Text(const TInventoryNode &node, const QString &attribute)
{
    return node.attributes.value(attribute);
}

int TStockInventoryXml::Int(const TInventoryNode &node, const QString &attribute)
{
    const auto it = node.attributes.constFind(attribute);
    // Missing or blank gives -1; surrounding spaces are ignored, so " 12 " reads as 12, while
    // "12a" raises the error with the value, attribute and element name.
    if (it == node.attributes.constEnd() || it->trimmed().isEmpty())
        return -1;
    bool ok = false;
    const int value = it->trimmed().toInt(&ok); // QString::toInt ignores the locale
    if (!ok)
        throw TfyError(FormatProgramText(904, *it, attribute, node.name));
    return value;
}

bool TStockInventoryXml::ReadDecimal(const QString &text, double &value)
{
    // One optional sign, digits, and at most one separator followed by digits: "-3,25" passes,
    // while "1.000,5", ".5" and "1e3" fail.
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?\d+([.,]\d+)?$)"));
    const QString t = text.trimmed();
    if (!pattern.match(t).hasMatch())
        return false;
    bool ok = false;
    value = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

double TStockInventoryXml::Decimal(const TInventoryNode &node, const QString &attribute)
{
    const auto it = node.attributes.constFind(attribute);
    // Missing or blank gives 0, unlike the -1 of Int, so a missing decimal reads the same as a
    // written zero.
    if (it == node.attributes.constEnd() || it->trimmed().isEmpty())
        return 0;
    double value = 0;
    if (!ReadDecimal(*it, value))
        throw TfyError(FormatProgramText(904, *it, attribute, node.name));
    return value;
}

QString TStockInventoryXml::Description(const TInventoryNode &node)
{
    // Only the first direct child named description counts.
    const TInventoryNode *d = Child(node, QStringLiteral("description"));
    return d ? d->text.trimmed() : QString();
}
