#pragma once

#include "events/dm_Event.h"
#include "trees/FinnDBTreeView.h"

#include <QDate>

#include <memory>

/// The record of an event tree node: the event (or the group) it shows.
struct TfyEventNodeData : TfyVtNodeData
{
    rEventData Rec;

    std::unique_ptr<TfyVtNodeData> Clone() const override;
};

enum TArrangeType
{
    atByEventType = 0,
    atByEventDate = 1
};

class TfyEventTreeView;

/// The event tree's options. RegistryPath is a settings section below Config()'s root ("2.0");
/// the options live in its sub-section "EventTrees" and are saved when the options go.
class TEventTreeOptions : public TfyTreeOptions
{
public:
    explicit TEventTreeOptions(TfyEventTreeView &tree);
    ~TEventTreeOptions() override;

    TArrangeType ArrangeType() const { return m_arrangeType; }
    /// A change reads the tree again from its root.
    void SetArrangeType(TArrangeType Value);

    static QString ArrangeTypeName(TArrangeType Value);

protected:
    void Load(const QSettings &store) override;
    void Store(QSettings &store) const override;

private:
    TfyEventTreeView &m_tree;
    TArrangeType m_arrangeType = atByEventDate;
};

/// The diary of one tank: groups (event types or days) with their events below.
class TfyEventTreeView : public TFinnDBTreeView
{
    Q_OBJECT

public:
    explicit TfyEventTreeView(QWidget *parent = nullptr);
    ~TfyEventTreeView() override;

    TEventTreeOptions &EventTreeOptions() { return *m_options; }
    int TankId() const { return m_tankId; }
    /// Shows the tank's diary; 0 empties the tree.
    void SetTank(int TankId);

    /// The first top-level node of the type, or none.
    TfyVtNode *FindTypeGroup(int TypeId);
    /// The first top-level node of the day, or none.
    TfyVtNode *FindDateGroup(const QDate &Date);

    TBookmark GetNodeBookmark(TfyVtNode *Node) override;
    TfyVtNode *FindNodeByBookmark(const TfyVtNodeData &Bookmark) override;
    /// The event tree shows no hints.
    void UpdateNodeHint(TfyVtNode *Node) override;
    /// Data is a TfyEventNodeData of an event added, moved or deleted.
    bool NodeInserted(TfyVtNodeData *&Data) override;
    bool NodeChanged(TfyVtNodeData *&Data) override;

    static rEventData &RecOf(TfyVtNode *Node);
    /// The pictures of the diary, by image index (the img_id of the event types).
    static QList<QIcon> EventImages();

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
    bool byType() const { return m_options->ArrangeType() == atByEventType; }
    QString titleOf(TfyQuery &Query, int eventId, int typeId, const QDate &created) const;
    bool selectedOrSelect(TfyVtNode *node, TfyVtNodeData *&Data);

    int m_tankId = 0;
    std::unique_ptr<TEventTreeOptions> m_options;
};
