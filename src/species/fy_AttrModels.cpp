/*
 * Two table models over TdmAttr. TfyAttrCategoryModel keeps its own lists of the categories and
 * attribute types, which Reload reads, and shows each category's title, comment, type title and
 * kingdom; it is empty until Reload is called. TfySpecAttrModel keeps one species' attribute rows,
 * which SetSpecies reads in trAttr, and shows category title and value. It writes an edited value
 * through EditSpecAttr into trAttr, signalling Posted on success and Refused when the data module
 * raises a TfyError.
 */
#include "species/fy_AttrModels.h"

#include "core/fy_Error.h"
#include "core/fy_ProgramMessage.h"
#include "texts/fy_ProgramTexts.h"

namespace {

constexpr int TxtComment = 64;
constexpr int TxtCategory = 882;
constexpr int TxtValue = 883;
constexpr int TxtValidFor = 884;
constexpr int TxtType = 891;
constexpr int TxtDelivered = 886;

} // namespace

TfyAttrCategoryModel::TfyAttrCategoryModel(TdmAttr &dm, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dm(dm)
{
}

void TfyAttrCategoryModel::Reload()
{
    // Both lists are replaced inside one reset, so views never see categories paired with an older
    // type list.
    beginResetModel();
    m_rows = m_dm.GetCategories();
    m_types = m_dm.GetAttrTypes();
    endResetModel();
}

int TfyAttrCategoryModel::RowOf(int id) const
{
    // A linear search by id that returns -1 when the id is not loaded, for example before the
    // first Reload.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].Id == id)
            return int(i);
    return -1;
}

int TfyAttrCategoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TfyAttrCategoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TfyAttrCategoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const rAttrCategory &c = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case colTitle:
            return AttrCategoryTitle(c.Title);
        case colComment:
            return c.Comment;
        case colAttrTyp:
            // The type title is looked up in m_types; a type that is missing, or whose title id is
            // not above 0, shows empty text.
            for (const rAttrChoice &t : m_types)
                if (t.Id == c.TypeId && t.TitleId > 0)
                    return GetProgramText(t.TitleId);
            return QString();
        case colKingdom:
            return AttrKingdomText(c.KingdomId);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        // Ids of 5000 or below get the TxtDelivered tooltip; all others get none.
        return c.Id <= 5000 ? QVariant(GetProgramText(TxtDelivered)) : QVariant();
    // IdRole and AttrTypeRole ignore the column, so any cell of a row gives the row's id and type.
    case IdRole:
        return c.Id;
    case AttrTypeRole:
        return c.TypeId;
    default:
        return {};
    }
}

QVariant TfyAttrCategoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The header texts are in column order; sections outside 0 to colCount-1 get no header.
    static const int texts[colCount] = {TxtCategory, TxtComment, TxtType, TxtValidFor};
    return section >= 0 && section < colCount ? QVariant(GetProgramText(texts[section])) : QVariant();
}

TfySpecAttrModel::TfySpecAttrModel(TdmAttr &dm, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dm(dm)
{
}

void TfySpecAttrModel::SetSpecies(int kingdomId, int familyId, int genusId, int speciesId)
{
    beginResetModel();
    // The keys are kept for setData, which passes them on to EditSpecAttr.
    m_kingdomId = kingdomId;
    m_familyId = familyId;
    m_genusId = genusId;
    m_speciesId = speciesId;
    // Read in trAttr, so that the values pending there are what the grid shows.
    m_rows = TdmAttr::ReadSpecAttr(m_dm.dbFinn, m_dm.trAttr, kingdomId, familyId, genusId, speciesId);
    endResetModel();
}

int TfySpecAttrModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TfySpecAttrModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TfySpecAttrModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const rSpecAttr &a = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // Display shows the value formatted for its type; the edit role gives the raw stored value
        // so the editor starts from it.
        return index.column() == NxColTitle ? AttrCategoryTitle(a.Title) : AttrValueText(a.TypeId, a.Value);
    case Qt::EditRole:
        return index.column() == NxColTitle ? AttrCategoryTitle(a.Title) : a.Value;
    case AttrTypeRole:
        return a.TypeId;
    default:
        return {};
    }
}

QVariant TfySpecAttrModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Any section other than the title column gets the value header.
    return GetProgramText(section == NxColTitle ? TxtCategory : TxtValue);
}

Qt::ItemFlags TfySpecAttrModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == NxColAttr)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TfySpecAttrModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() != NxColAttr || index.row() >= rowCount())
        return false;
    rSpecAttr &a = m_rows[size_t(index.row())];
    const QString text = value.toString().trimmed();
    // Both sides are compared after trimming: for example, " 12 " against a stored "12" counts as
    // unchanged and writes nothing.
    if (text == a.Value.trimmed())
        return true;
    try {
        // The returned id replaces a.AttrId, so later edits of this row pass the id the data
        // module gave back.
        a.AttrId = m_dm.EditSpecAttr(
            m_kingdomId, m_genusId, m_dm.trAttr, text, a.AttrId, a.CategoryId, m_speciesId, m_familyId);
    } catch (const TfyError &e) {
        // The refused value was not written; the cell keeps the stored one.
        ShowProgramMessage(e.text(), mtError, {mbOK}, mbOK, 0);
        emit Refused();
        return false;
    }
    // The row keeps the trimmed text, and views are told that both display and edit roles changed.
    a.Value = text;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    // Posted follows dataChanged; TfrmSpecAttr uses it to mark itself modified.
    emit Posted();
    return true;
}
