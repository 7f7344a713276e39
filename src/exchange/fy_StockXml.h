#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

/// One element of a stock inventory: its attributes, its text (CDATA included) and its children.
/// id is the row the import created for it, 0 before.
struct TInventoryNode
{
    QString name;
    QHash<QString, QString> attributes;
    QString text;
    std::vector<std::unique_ptr<TInventoryNode>> children;
    TInventoryNode *parent = nullptr;
    int id = 0;
};

/// How deeply elements may nest. An inventory needs five levels; the limit keeps a hostile file
/// from exhausting the stack of the readers and of the document's own destruction.
inline constexpr int kMaxInventoryDepth = 64;

using TInventoryList = std::vector<TInventoryNode *>;
using TTankList = TInventoryList;
using TContactList = TInventoryList;
using TFilterList = TInventoryList;
using THeaterList = TInventoryList;
using TLampList = TInventoryList;
using TMiscList = TInventoryList;
using TTaskList = TInventoryList;
using TSpeciesList = TInventoryList;
using TStockList = TInventoryList;
using TEventList = TInventoryList;

/// A stock inventory read into memory. Documents with a DTD or entity references are refused
/// before anything is expanded, so a hostile file cannot blow up in memory. Lists do not own
/// their nodes; the document does. Errors are TfyError with a program text.
class TStockInventoryXml
{
public:
    TStockInventoryXml();
    ~TStockInventoryXml();

    void LoadFromText(const QString &xml);
    void LoadFromFile(const QString &path);

    const TInventoryNode *Root() const { return m_root.get(); }

    TContactList Contacts() const;
    TTankList Tanks() const;
    /// Direct children of a tank, species or stock with that element name, in document order.
    static TInventoryList Children(const TInventoryNode &parent, const QString &name);
    /// The first direct child of that name, nullptr when none.
    static TInventoryNode *Child(const TInventoryNode &parent, const QString &name);

    static QString Text(const TInventoryNode &node, const QString &attribute);
    /// A whole number; -1 when missing; an error when present but no whole number.
    static int Int(const TInventoryNode &node, const QString &attribute);
    /// A decimal with "." or "," whatever the locale; 0 when missing; an error when unreadable.
    static double Decimal(const TInventoryNode &node, const QString &attribute);
    /// The text of the child "description", empty when none.
    static QString Description(const TInventoryNode &node);

    /// Reads a decimal written with "." or ","; false when it is none.
    static bool ReadDecimal(const QString &text, double &value);

private:
    void collect(const TInventoryNode &node, const QString &name, TInventoryList &target) const;

    std::unique_ptr<TInventoryNode> m_root;
};
