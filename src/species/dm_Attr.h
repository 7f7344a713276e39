#pragma once

#include "db/fy_Connection.h"
#include "db/fy_Transaction.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <vector>

/// Value types of attribute categories, as the database numbers them.
namespace TfyAttrType {
constexpr int Text = 1;
constexpr int Integer = 2;
constexpr int YesNo = 3;
constexpr int Decimal = 4;
} // namespace TfyAttrType

/// Item role that carries a row's value type (TfyAttrType) in the attribute grids.
constexpr int AttrTypeRole = Qt::UserRole + 41;

/// One attribute category.
struct rAttrCategory
{
    int Id = 0;
    int TypeId = TfyAttrType::Text;
    QString Title; // as stored: a program-text number for delivered categories
    QString Comment;
    int KingdomId = 0; // 0: valid for all kingdoms
};

/// One category of a species entry with its stored value (empty when none).
struct rSpecAttr
{
    int AttrId = 0;
    int CategoryId = 0;
    int TypeId = TfyAttrType::Text;
    QString Title;
    QString Value;
};

/// One condition of the species search: the category, its comparison and the value as typed.
struct rAttrCondition
{
    int CategoryId = 0;
    QString Rule; // "=", "<", ">", "<=", ">=", "<>"
    QString Value;
};

/// The name of a category as shown: delivered titles are program-text numbers.
QString AttrCategoryTitle(const QString &title);
/// A stored value as shown: yes/no as program texts 48 and 49, everything else as stored.
QString AttrValueText(int typeId, const QString &value);
/// The rule's number in the search conditions (0 "=" ... 5 "<>"), -1 for anything else.
int AttrRuleId(const QString &rule);
/// The name of a kingdom binding: 1 to 3 their kingdoms, anything else "valid for all".
QString AttrKingdomText(int kingdomId);

/// A value type or a kingdom as the category dialog offers it: its id and the program-text
/// number of its name (kingdom id 0: valid for all kingdoms).
struct rAttrChoice
{
    int Id = 0;
    int TitleId = 0;
};

/// The attribute categories and the values of species entries.
class TdmAttr : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxTitleLength = 255;

    TdmAttr(TfyConnection &dbFinn, TfyTransaction &trFinn, QObject *parent = nullptr);

    TfyConnection &dbFinn;
    TfyTransaction &trFinn;
    TfyTransaction trAttr;

    /// Every category, the delivered ones first.
    std::vector<rAttrCategory> GetCategories();
    /// The categories offered for a kingdom: its own and those valid for all.
    std::vector<rAttrCategory> GetCategoriesForKingdom(int kingdomId);
    // The category changes below commit trAttr when commit is true. Without it they stay pending
    // in trAttr (started when idle) for the category list's Ok or discard; a refused change then
    // leaves the pending ones as they were.

    /// A keeper's category; its id (5001 or higher). A title that exists in any letter case is
    /// refused with program text 227.
    int NewCategory(const rAttrCategory &category, bool commit = true);
    /// Title and comment of a keeper's category; type and kingdom stay.
    void UpdateCategory(const rAttrCategory &category, bool commit = true);
    /// Deletes a keeper's category with every value of it.
    void DeleteCategory(int id, bool commit = true);
    /// How many species entries hold a value of the category.
    int CategoryUseCount(int id);
    /// The value types (qryAttrType).
    std::vector<rAttrChoice> GetAttrTypes();
    /// "Valid for all kingdoms" first, then every kingdom (qryKingdomLookup).
    std::vector<rAttrChoice> GetKingdomLookup();

    /// The categories of the entry's kingdom with their values (sp_getspecattr).
    static std::vector<rSpecAttr> ReadSpecAttr(
        TfyConnection &db, TfyTransaction &tr, int kingdomId, int familyId, int genusId, int speciesId);
    std::vector<rSpecAttr> GetSpecAttr(int kingdomId, int familyId, int genusId, int speciesId)
    {
        return ReadSpecAttr(dbFinn, trFinn, kingdomId, familyId, genusId, speciesId);
    }

    /// Stores one value in the transaction (started when idle, not committed); an empty value
    /// removes it. Returns the value's id (0 when removed). A value that does not fit its type is
    /// refused with program text 878 and nothing is written.
    int EditSpecAttr(int kingdomId,
                     int genusId,
                     TfyTransaction &transaction,
                     const QString &value,
                     int attrId,
                     int categoryId,
                     int speciesId,
                     int familyId);

    /// Writes the conditions of a species search into the transaction's condition table, each as
    /// parameters of one prepared insert. A value that does not fit its category's type is refused
    /// with program text 878; an unknown rule or category is refused too.
    static void WriteSearchConditions(TfyConnection &db,
                                      TfyTransaction &tr,
                                      const std::vector<rAttrCondition> &conditions);
    static void ClearSearchConditions(TfyConnection &db, TfyTransaction &tr);
};
