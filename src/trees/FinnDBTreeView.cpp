/*
 * Keeps a tree's options in its own settings section below a registry path, and gives the
 * program's trees their shared behaviour on top of TfyVtDBTreeView: a translucent selection, hints
 * that follow the mouse, selection helpers and two kinds of refresh. A full refresh saves the tree
 * state, invalidates from the top with painting off, and restores the state. A partial refresh
 * works through node ids gathered before anything changes.
 */
#include "FinnDBTreeView.h"

#include "settings/fy_Config.h"

#include <QMouseEvent>
#include <QPalette>
#include <QSettings>
#include <QToolTip>

namespace {
constexpr int kSelectionBlendFactor = 64; // of 255
}

TfyTreeOptions::TfyTreeOptions(QString section)
    : m_section(std::move(section))
{
}

TfyTreeOptions::~TfyTreeOptions() = default;

void TfyTreeOptions::SetRegistryPath(const QString &Path)
{
    // The same path does not load again, so values changed since the last load survive a repeated
    // assignment.
    if (Path == m_registryPath)
        return;
    m_registryPath = Path;
    // Clearing the path loads nothing.
    if (!m_registryPath.isEmpty())
        Load(*Config().OpenStore(m_registryPath + m_section));
}

void TfyTreeOptions::Save() const
{
    // With an empty path this still writes, to the section name alone; SaveWhenPathSet is the
    // guarded form.
    Store(*Config().OpenStore(m_registryPath + m_section));
}

void TfyTreeOptions::SaveWhenPathSet() const
{
    if (!m_registryPath.isEmpty())
        Save();
}

TFinnDBTreeView::TFinnDBTreeView(QWidget *parent)
    : TfyVtDBTreeView(parent)
{
    // Blended selection: the row shines through, and its text keeps the normal colour.
    QPalette look = palette();
    // An alpha of 64 lets the row's own background show through. The highlighted text takes the
    // window text colour of the same group.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QColor highlight = look.color(group, QPalette::Highlight);
        highlight.setAlpha(kSelectionBlendFactor);
        look.setColor(group, QPalette::Highlight, highlight);
        look.setColor(group, QPalette::HighlightedText, look.color(group, QPalette::WindowText));
    }
    setPalette(look);
    setMouseTracking(true);
}

TFinnDBTreeView::~TFinnDBTreeView() = default;

void TFinnDBTreeView::SetActive(bool Value)
{
    // Read before the base call, since that call changes Active(). Only a switch from inactive to
    // active with nothing selected picks the first node.
    const bool wasActive = Active();
    TfyVtDBTreeView::SetActive(Value);
    if (!Value || wasActive || selectionModel()->hasSelection())
        return;
    SelectNode(GetFirst());
}

void TFinnDBTreeView::SelectNode(TfyVtNode *Node)
{
    if (Node && !Node->IsRoot())
        selectionModel()->setCurrentIndex(IndexOf(Node),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFinnDBTreeView::SelectAndShowNode(TfyVtNode *Node, ScrollHint Hint)
{
    if (!Node || Node->IsRoot())
        return;
    SelectNode(Node);
    scrollTo(IndexOf(Node), Hint);
}

void TFinnDBTreeView::RefreshTree(bool Full)
{
    if (Full) {
        // The state is saved before invalidating deletes the nodes it records. The earlier updates
        // setting comes back even when restoring throws.
        SaveTreeState(false);
        const bool updates = updatesEnabled();
        setUpdatesEnabled(false);
        try {
            InvalidateLayer(nullptr);
            RestoreTreeState();
        } catch (...) {
            setUpdatesEnabled(updates);
            throw;
        }
        setUpdatesEnabled(updates);
        QToolTip::hideText();
        // The old hint node may be gone, so a zero id makes the next mouse move renew the hint.
        m_hintNodeId = 0;
        return;
    }
    // By id: invalidating a layer deletes the nodes below it.
    std::vector<quint64> ids;
    for (TfyVtNode *node = GetNextInitialized(nullptr); node; node = GetNextInitialized(node))
        ids.push_back(node->Id());
    // A node with an open layer is read again together with that layer. Ids whose nodes an earlier
    // invalidation deleted are skipped.
    for (quint64 id : ids) {
        TfyVtNode *node = DBModel()->nodeById(id);
        if (!node)
            continue;
        if (HasOpenLayer(node))
            InvalidateLayer(node);
        else
            RefreshNode(node);
    }
    viewport()->update();
}

void TFinnDBTreeView::TrackHintNode(int X, int Y)
{
    const QModelIndex index = indexAt(QPoint(X, Y));
    TfyVtNode *node = index.isValid() ? NodeOf(index) : nullptr;
    if (!node) {
        QToolTip::hideText();
        m_hintNodeId = 0;
        return;
    }
    // Moving within the same node keeps the shown hint; only reaching another node hides it and
    // asks the subclass for a new one.
    if (node->Id() == m_hintNodeId)
        return;
    m_hintNodeId = node->Id();
    QToolTip::hideText();
    UpdateNodeHint(node);
}

TfyVtNode *TFinnDBTreeView::HintNode() const
{
    // A hint node removed since the last move yields null.
    return m_hintNodeId ? DBModel()->nodeById(m_hintNodeId) : nullptr;
}

void TFinnDBTreeView::mouseMoveEvent(QMouseEvent *event)
{
    TfyVtDBTreeView::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    TrackHintNode(at.x(), at.y());
}

int TFinnDBTreeView::GetNodeImageIndex(TfyVtNode *)
{
    return -1;
}

QVariant TFinnDBTreeView::GetNodeData(TfyVtNode *Node, int Column, int Role)
{
    if (Role == Qt::DecorationRole && Column == 0) {
        const int index = GetNodeImageIndex(Node);
        // An index outside Images() shows no picture. With the default GetNodeImageIndex returning
        // -1, no node has one.
        return index >= 0 && index < m_images.size() ? QVariant(m_images.at(index)) : QVariant();
    }
    return TfyVtDBTreeView::GetNodeData(Node, Column, Role);
}
