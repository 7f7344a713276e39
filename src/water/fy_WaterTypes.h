#pragma once

#include "db/fy_IBQueryModel.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <optional>

class TfyIBQuery;

/// One water parameter of a water type: the column pair MIN_<name> / MAX_<name>.
struct TWaterTypeParam
{
    const char *name;  // PH, GH ...
    int headerCaption; // program text over the two grid columns
    int groupCaption;  // program text of the dialog's group box
    const char *unit;  // footer of both grid columns; empty for pH
    bool alwaysShown;  // also in the simple form
    bool whole;        // stored as a whole number
};

constexpr int kWaterTypeParamCount = 15;
constexpr int kMaxWaterTitleLength = 64;

/// The parameters in the order of the window and the dialog.
const std::array<TWaterTypeParam, kWaterTypeParamCount> &WaterTypeParams();
QString MinField(const TWaterTypeParam &param);
QString MaxField(const TWaterTypeParam &param);

/// Why a typed value was refused.
enum class TWaterValueError
{
    None,
    NotANumber,
    NotWhole,
    OutOfRange
};

/// A typed value read the same in every locale: "." or "," as the decimal separator, no group
/// separators, at most the column's range (decimal(9,2) or a whole number). Empty text is null.
struct TWaterValue
{
    std::optional<double> value;
    TWaterValueError error = TWaterValueError::None;
};
TWaterValue ParseWaterValue(const QString &text, bool whole);

/// A stored value as the dialog and the grid show it: without trailing zeros, with the user's
/// decimal separator; empty for null.
QString WaterValueText(const QVariant &value, bool whole);

/// The water type grid over qryWater: the check box column (ASSIGNED), the title and the
/// minimum and maximum of each parameter. Rows follow the data set's signals.
class TfyWaterTypeModel : public TfyIBQueryModel
{
    Q_OBJECT

public:
    enum Column
    {
        colAssigned = 0,
        colTitle = 1,
        colFirstParam = 2,
        colCount = colFirstParam + 2 * kWaterTypeParamCount
    };

    explicit TfyWaterTypeModel(TfyIBQuery &query, QObject *parent = nullptr);

    /// The column's object name (NxColCheckBox, NXColTitle, NxColMinPH, NxColMaxPH ...).
    static QString ColumnName(int column);
    /// The parameter of a minimum or maximum column, -1 for the check box and title columns.
    static int ParamOfColumn(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
};
