#pragma once

#include "db/fy_IBQueryModel.h"
#include "tanks/dm_Tanks.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QString>

#include <vector>

/// The kinds of equipment, in the order the entry points number them.
enum TEquipmentKindIndex
{
    ekFilter = 0,
    ekHeater = 1,
    ekLamp = 2,
    ekMisc = 3,
    ekCount
};

/// Everything in which the four kinds of equipment differ; the dialogs are one implementation
/// each and read their names, texts and fields from here.
struct TEquipmentKind
{
    int category; // TEquipmentCategory
    // Tank equipment list and item dialog
    const char *listForm;
    const char *itemForm;
    const char *listGrid;
    const char *completer;
    int listHelpContext;
    int listCaptionText; // program text, the tank's title as argument
    const char *newAction;
    const char *updateAction;
    const char *deleteAction;
    // Catalogue window and its detail dialog
    const char *catalogueForm;
    const char *catalogueGrid;
    const char *detailForm;
    int catalogueHelpContext;
    int catalogueTitleText; // program text
    int commentWidth;
    const char *idField; // the catalogue's key field
    // Only filters have a kind, a circulation and a volume of their own.
    bool filterFields;
};

const TEquipmentKind &EquipmentKind(int kind);

/// A catalogue entry as the dialogs edit it, whatever its kind.
struct TEquipmentEntry
{
    int id = 0; // 0: not in the catalogue yet
    int typeId = 1;
    int manufacturerId = 0; // 0: none
    QString title;
    QString comment;
    QString keyStr;
    int tankMax = 0;
    int circulation = 0;
    double power = 0;
    double volume = 0;
};

/// One piece of equipment of a tank: the catalogue entry with count and hours per day.
struct TEquipmentRow
{
    int entryId = 0;
    QString name;
    int circulation = 0;
    double power = 0;
    int count = 1;
    double hours = 24;
};

/// The operations of TdmTanks for one kind, chosen by its category.
namespace EquipmentOps {
/// Appends the entries whose title starts with the prefix, ignoring case (in trTank).
void List(TdmTanks &dm, int category, const QString &prefix, std::vector<TEquipmentEntry> &target);
/// Creates the entry (id 0, no key) or changes it keeping its key; returns its id. No commit.
int Save(TdmTanks &dm, int category, TfyTransaction &transaction, const TEquipmentEntry &entry);
void Add(TdmTanks &dm,
         int category,
         int tankId,
         int entryId,
         TfyTransaction &transaction,
         const QDate &date,
         double hours,
         int count);
void Remove(TdmTanks &dm, int category, int tankId, int entryId, TfyTransaction &transaction);
/// The tank's equipment of the kind, by title.
std::vector<TEquipmentRow> Read(TdmTanks &dm, int category, int tankId);
TfyTransaction &CatalogueTransaction(TdmTanks &dm, int category);
TfyIBQuery &CatalogueQuery(TdmTanks &dm, int category);
/// The unique-name constraint of the kind's catalogue.
QString UniqueNameConstraint(int category);
} // namespace EquipmentOps

/// The equipment grid of a tank: name, (circulation,) power, count, hours.
class TfyEquipmentGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        colName,
        colCirculation,
        colPower,
        colCount,
        colActive
    };
    enum Role
    {
        EntryIdRole = Qt::UserRole + 1
    };

    explicit TfyEquipmentGridModel(bool withCirculation, QObject *parent = nullptr);

    /// The column shown at a position.
    Column columnAt(int section) const { return m_columns.at(size_t(section)); }
    /// The position of a column, -1 when the kind does not show it.
    int sectionOf(Column column) const;
    static QString columnCaption(Column column);

    void setRows(std::vector<TEquipmentRow> rows);
    const std::vector<TEquipmentRow> &rows() const { return m_rows; }
    const TEquipmentRow &equipmentRow(int row) const { return m_rows.at(size_t(row)); }
    void appendRow(const TEquipmentRow &row);
    void replaceRow(int row, const TEquipmentRow &values);
    void removeEquipmentRow(int row);
    int findEntry(int entryId) const;
    qint64 totalCount() const;
    qint64 totalCirculation() const;
    /// Watts of every device of the tank: each row's power times its count.
    double totalPower() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Column> m_columns;
    std::vector<TEquipmentRow> m_rows;
};

/// A catalogue grid over its query: rows follow the query's signals, so inserts, posts and
/// deletes show at once.
class TfyCatalogueModel : public TfyIBQueryModel
{
    Q_OBJECT

public:
    enum Format
    {
        fmText,
        fmWhole,
        fmDecimal,
        fmProgramText // the cell holds a program-text number
    };
    struct TColumn
    {
        const char *objectName;
        const char *field;
        int caption; // a program text: the header follows the language shown
        Format format;
        int width;
        bool hidden;
    };

    TfyCatalogueModel(TfyIBQuery &query, std::vector<TColumn> columns, QObject *parent = nullptr);
    /// The columns of a kind's catalogue grid.
    static std::vector<TColumn> ColumnsOf(int kind);

    const std::vector<TColumn> &columns() const { return m_columns; }
    int sectionOf(const QString &objectName) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<TColumn> m_columns;
};
