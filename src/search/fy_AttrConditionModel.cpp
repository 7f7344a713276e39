/*
 * A table model behind the species search's attribute grid, with one row per offered category
 * holding a switch, a comparison rule and a value. Edits go through setData. It lets only integer
 * and decimal rows take a rule other than "=", and it switches a row on when a value is typed into
 * it. Conditions collects the switched-on rows for the search and turns empty non-text values into
 * "0"; AttrSql renders those same conditions as display text. SetCategories replaces the rows but
 * keeps the state of categories that were listed before.
 */
#include "search/fy_AttrConditionModel.h"

#include "texts/fy_ProgramTexts.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

constexpr int TxtOnlyEquals = 259;
constexpr int TxtCategory = 882;
constexpr int TxtRule = 893;
constexpr int TxtSearchFor = 894;

} // namespace

TfyAttrConditionModel::TfyAttrConditionModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TfyAttrConditionModel::SetCategories(const std::vector<rAttrCategory> &categories)
{
    // A full reset is used because both the number and the order of rows may change.
    beginResetModel();
    std::vector<TRow> rows;
    for (const rAttrCategory &c : categories) {
        TRow row;
        row.category = c;
        // Rows match on Id and TypeId together, so a category whose type changed starts fresh; if
        // the old rows hold duplicates, the last match wins.
        for (const TRow &old : m_rows)
            if (old.category.Id == c.Id && old.category.TypeId == c.TypeId) {
                row.enabled = old.enabled;
                row.rule = old.rule;
                row.pattern = old.pattern;
            }
        rows.push_back(row);
    }
    m_rows = std::move(rows);
    endResetModel();
}

// A blank value in a non-text row is written back as "0" and the view is told, so the grid shows
// what is searched for; text rows keep their empty value.
void TfyAttrConditionModel::mendEmpty(int row)
{
    TRow &r = m_rows[size_t(row)];
    if (r.category.TypeId != TfyAttrType::Text && r.pattern.trimmed().isEmpty()) {
        r.pattern = QStringLiteral("0");
        const QModelIndex cell = index(row, NxColumnPattern);
        emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
    }
}

// Not const, because mendEmpty may change rows while they are collected.
std::vector<rAttrCondition> TfyAttrConditionModel::Conditions()
{
    std::vector<rAttrCondition> list;
    for (int i = 0; i < rowCount(); ++i) {
        if (!m_rows[size_t(i)].enabled)
            continue;
        mendEmpty(i);
        const TRow &r = m_rows[size_t(i)];
        // A non-number row always reports "=", whatever rule is stored for it.
        list.push_back(
            {r.category.Id, numberRules(r.category.TypeId) ? r.rule : QStringLiteral("="), r.pattern});
    }
    return list;
}

QString TfyAttrConditionModel::AttrSql()
{
    QStringList parts;
    for (const rAttrCondition &c : Conditions()) {
        int type = TfyAttrType::Text;
        // The type is looked up again by category id alone; with duplicates the last row's type is
        // used, and an unknown id counts as text.
        for (const TRow &r : m_rows)
            if (r.category.Id == c.CategoryId)
                type = r.category.TypeId;
        QString value = c.Value;
        // Text and decimal values are quoted with inner quotes doubled, e.g. it's becomes 'it''s';
        // integer and yes/no values go in bare.
        if (type == TfyAttrType::Text || type == TfyAttrType::Decimal)
            value =
                QLatin1Char('\'') + value.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
        // Example: category 5, rule <, decimal 2.5 gives (cat_id=5 and val <'2.5').
        parts << QStringLiteral("(cat_id=%1 and val %2%3)").arg(c.CategoryId).arg(c.Rule, value);
    }
    // The parts are joined with and and wrapped in parentheses; with no parts the result is empty.
    return parts.isEmpty() ? QString()
                           : QLatin1Char('(') + parts.join(QLatin1String(" and ")) + QLatin1Char(')');
}

int TfyAttrConditionModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TfyAttrConditionModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TfyAttrConditionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TRow &r = m_rows[size_t(index.row())];
    // AttrTypeRole answers for any column, so every cell can report its row's type.
    if (role == AttrTypeRole)
        return r.category.TypeId;
    switch (index.column()) {
    case NxColumnAttrName:
        return role == Qt::DisplayRole ? QVariant(AttrCategoryTitle(r.category.Title)) : QVariant();
    case NxColumnSearchEnabled:
        if (role == Qt::CheckStateRole)
            return r.enabled ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    case NxColumnSearchRule:
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // Non-number rows show "=" whatever rule is stored.
            return numberRules(r.category.TypeId) ? r.rule : QStringLiteral("=");
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::ToolTipRole:
            return numberRules(r.category.TypeId) ? QVariant() : QVariant(GetProgramText(TxtOnlyEquals));
        case Qt::BackgroundRole:
            // Fixed rule cells get the button colour, and the tooltip from TxtOnlyEquals marks
            // them.
            return numberRules(r.category.TypeId) ? QVariant()
                                                  : QVariant(QGuiApplication::palette().button());
        default:
            return {};
        }
    case NxColumnPattern:
        if (role == Qt::DisplayRole)
            return AttrValueText(r.category.TypeId, r.pattern);
        if (role == Qt::EditRole)
            return r.pattern;
        return {};
    default:
        return {};
    }
}

QVariant TfyAttrConditionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NxColumnAttrName:
        return GetProgramText(TxtCategory);
    case NxColumnSearchEnabled:
        return QStringLiteral("*");
    case NxColumnSearchRule:
        return GetProgramText(TxtRule);
    case NxColumnPattern:
        return GetProgramText(TxtSearchFor);
    default:
        return {};
    }
}

Qt::ItemFlags TfyAttrConditionModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int type = m_rows[size_t(index.row())].category.TypeId;
    if (index.column() == NxColumnSearchEnabled)
        f |= Qt::ItemIsUserCheckable;
    // The value is editable in every row; the rule only in integer and decimal rows.
    if (index.column() == NxColumnPattern || (index.column() == NxColumnSearchRule && numberRules(type)))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TfyAttrConditionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    TRow &r = m_rows[size_t(index.row())];
    if (index.column() == NxColumnSearchEnabled && role == Qt::CheckStateRole) {
        // Any check value other than Qt::Checked, e.g. Qt::PartiallyChecked, switches the row off.
        r.enabled = value.toInt() == Qt::Checked;
    } else if (index.column() == NxColumnSearchRule && role == Qt::EditRole) {
        // A rule is accepted only in a numeric row and only when AttrRuleId gives it a
        // non-negative id; it is then stored trimmed.
        if (!numberRules(r.category.TypeId) || AttrRuleId(value.toString()) < 0)
            return false;
        r.rule = value.toString().trimmed();
    } else if (index.column() == NxColumnPattern && role == Qt::EditRole) {
        r.pattern = value.toString();
        // Any typed value, even an empty one, switches the row on, and the check cell is refreshed
        // too.
        if (!r.enabled) {
            r.enabled = true;
            const QModelIndex check = this->index(index.row(), NxColumnSearchEnabled);
            emit dataChanged(check, check, {Qt::CheckStateRole});
        }
    } else {
        return false;
    }
    // The display role is always included, since the shown text follows the edit.
    emit dataChanged(index, index, {role, Qt::DisplayRole});
    return true;
}
