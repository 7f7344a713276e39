#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

class TfyLayerQuery;

/// The record a tree keeps per node. Every tree derives its own record from it, adds the columns it
/// shows and overrides Clone(), which also makes the node's bookmark.
struct TfyVtNodeData
{
    TfyVtNodeData() = default;
    TfyVtNodeData(const TfyVtNodeData &) = default;
    TfyVtNodeData &operator=(const TfyVtNodeData &) = default;
    virtual ~TfyVtNodeData();

    virtual std::unique_ptr<TfyVtNodeData> Clone() const;

    /// The open layer query that lists this node's children, or none.
    TfyLayerQuery *childQuery = nullptr;
    /// The estimated number of children, from the row's ChildCount column.
    int childCount = 0;
};

/// What GetNodeBookmark hands out: a copy of the node's record.
using TBookmark = std::unique_ptr<TfyVtNodeData>;
/// Owns its bookmarks: removing one, or clearing the list, frees it.
using TBookmarkList = std::vector<TBookmark>;

/// One node of a layered tree. The model owns the nodes; a node keeps its identity (Id()) while it
/// lives, even when siblings before it go away, and ids are never reused.
class TfyVtNode
{
public:
    TfyVtNode(const TfyVtNode &) = delete;
    TfyVtNode &operator=(const TfyVtNode &) = delete;
    ~TfyVtNode();

    /// The parent; none for the (invisible) root.
    TfyVtNode *Parent() const { return m_parent; }
    bool IsRoot() const { return m_parent == nullptr; }
    /// -1 for the root, 0 for top-level nodes.
    int Level() const { return m_level; }
    /// The position among the siblings.
    int Index() const { return m_index; }
    quint64 Id() const { return m_id; }
    /// The children the tree has now (estimated ones included, read or not).
    int ChildCount() const { return int(m_children.size()); }

    /// The node's record; none for the root.
    TfyVtNodeData *Data() const { return m_data.get(); }
    template <typename T> T *DataAs() const { return static_cast<T *>(m_data.get()); }

    bool Initialized() const { return m_initialized; }
    /// The node received its row from a layer query.
    bool Loaded() const { return m_loaded; }
    /// Shows an expand button: the estimate said so, or it has children.
    bool HasChildren() const { return m_hasChildren || !m_children.empty(); }

private:
    friend class TfyVtDBTreeModel;

    enum class LayerEnd : quint8
    {
        None,     // not opened, or open
        Complete, // read to its end: children without a row lie beyond it
        Failed    // the layer query failed; nothing more is read until it is invalidated
    };

    TfyVtNode(TfyVtNode *parent, int index, quint64 id, std::unique_ptr<TfyVtNodeData> data);

    TfyVtNode *m_parent;
    int m_index;
    int m_level;
    quint64 m_id;
    bool m_initialized = false;
    bool m_loaded = false;
    bool m_hasChildren = false;
    LayerEnd m_layerEnd = LayerEnd::None;
    // One slot per child; a slot stays empty until something needs that child, so an estimate of
    // 100,000 children costs one pointer each.
    std::vector<std::unique_ptr<TfyVtNode>> m_children;
    std::unique_ptr<TfyVtNodeData> m_data;
};
