#pragma once

#include "stock/dm_Stock.h"
#include "ui/fy_FormBase.h"

#include <QStandardItemModel>

#include <functional>

class QTreeView;
struct TStockEventDetailRec;

/// The changes of one stock entry, a line per stock event; an event line reads the counts it
/// changed per sex and quality when it is first expanded, and again while it has none.
class TfyStockHistoryModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum TColumn
    {
        colType,
        colCreated,
        colCount,
        colCost,
        colDetails,
        colClient,
        colComment,
        colCount_
    };
    enum TRole
    {
        EventIdRole = Qt::UserRole + 1,
        EventTypeRole,
        LoadedRole
    };
    using TDetailReader = std::function<std::vector<TStockEventDetailRec>(int eventId)>;

    TfyStockHistoryModel(TDetailReader readDetails, int kingdomId, QObject *parent = nullptr);

    void Load(const std::vector<TStockHistoryRec> &events);

    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    TDetailReader m_readDetails;
    int m_kingdomId;
};

/// The history window of a stock entry. It only reads.
class TfrmStockEvents : public TfyForm
{
    Q_OBJECT

public:
    TfrmStockEvents(TdmStock &dm, TfyStockHistoryModel::TDetailReader readDetails, QWidget *parent = nullptr);

    /// Reads the entry's changes and names the window after its species.
    void LoadHistory(const rStockData &Record);
    /// The history is read again: its titles, types, sexes and dates are worded when read.
    void Translate(int oldLanguage, int newLanguage) override;
    const rStockData &Record() const { return m_record; }
    TfyStockHistoryModel &Model() const { return *m_model; }

    QTreeView *vtHistory;

private:
    TdmStock &m_dm;
    TfyStockHistoryModel::TDetailReader m_readDetails;
    TfyStockHistoryModel *m_model = nullptr;
    rStockData m_record;
};
