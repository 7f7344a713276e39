#pragma once

#include "stock/dm_Stock.h"
#include "trees/FinnDBTreeView.h"

#include <memory>

class TfyQuery;

/// The record of a stock tree node: the tank, a kingdom or a stock entry.
struct TfyStockNodeData : TfyVtNodeData
{
    rStockData Rec;

    std::unique_ptr<TfyVtNodeData> Clone() const override;
};

class TfyStockTreeView;

/// The stock tree's options. RegistryPath is a settings section below Config()'s root ("2.0");
/// the options live in its sub-section "StockTrees" and are saved when the options go.
class TStockTreeProperties : public TfyTreeOptions
{
public:
    explicit TStockTreeProperties(TfyStockTreeView &tree);
    ~TStockTreeProperties() override;

    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool Value);

protected:
    void Load(const QSettings &store) override;
    void Store(QSettings &store) const override;

private:
    TfyStockTreeView &m_tree;
    bool m_showHint = true;
};

/// The living stock of one tank: the tank, its kingdoms, and the entries with a count above 0.
class TfyStockTreeView : public TFinnDBTreeView
{
    Q_OBJECT

public:
    explicit TfyStockTreeView(QWidget *parent = nullptr);
    ~TfyStockTreeView() override;

    TStockTreeProperties &StockTreeProperties() { return *m_properties; }
    int TankId() const { return m_tankId; }
    /// Shows the tank's stock with the tank node expanded; 0 empties the tree.
    void SetTank(int TankId);
    /// Whether nodes show hints (the options switch it).
    bool HintsShown() const { return m_hintsShown; }
    void SetHintsShown(bool Value);

    TBookmark GetNodeBookmark(TfyVtNode *Node) override;
    TfyVtNode *FindNodeByBookmark(const TfyVtNodeData &Bookmark) override;
    /// Entries show their count and when they last changed.
    void UpdateNodeHint(TfyVtNode *Node) override;
    /// Data is a TfyStockNodeData of the entry a stock change wrote.
    bool NodeInserted(TfyVtNodeData *&Data) override;
    bool NodeChanged(TfyVtNodeData *&Data) override;

    static rStockData &RecOf(TfyVtNode *Node);

protected:
    std::unique_ptr<TfyVtNodeData> NewNodeData() override;
    QString DoGetNodeLayerSQL(TfyVtNode *ParentNode) override;
    void DoInitNodeLayerParams(TfyVtNode *ParentNode, TfyQuery &Query) override;
    void DoInitNodeRowData(TfyVtNode *Node, TfyQuery &Query) override;
    QString DoGetRefreshSQL(TfyVtNode *Node) override;
    void DoInitRefreshSQLParams(TfyVtNode *Node, TfyQuery &Query) override;
    void DoRefreshNodeData(TfyVtNode *Node, TfyVtNodeData *NodeData, TfyQuery &Query) override;
    QString GetNodeText(TfyVtNode *Node, int Column) override;
    int GetNodeImageIndex(TfyVtNode *Node) override;

private:
    TfyVtNode *findKingdom(int kingdomId);

    int m_tankId = 0;
    bool m_hintsShown = true;
    std::unique_ptr<TStockTreeProperties> m_properties;
    std::unique_ptr<TfyQuery> m_hintQuery; // made on first use, on the tree's connection
};
