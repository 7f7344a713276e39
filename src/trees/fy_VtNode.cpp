/*
 * Gives the base node record a copy-based Clone and builds nodes whose level is one more than the
 * parent's, so the root gets -1.
 */
#include "fy_VtNode.h"

TfyVtNodeData::~TfyVtNodeData() = default;

std::unique_ptr<TfyVtNodeData> TfyVtNodeData::Clone() const
{
    return std::make_unique<TfyVtNodeData>(*this);
}

TfyVtNode::TfyVtNode(TfyVtNode *parent, int index, quint64 id, std::unique_ptr<TfyVtNodeData> data)
    : m_parent(parent)
    , m_index(index)
    , m_level(parent ? parent->m_level + 1 : -1)
    , m_id(id)
    , m_data(std::move(data))
{
}

TfyVtNode::~TfyVtNode() = default;
