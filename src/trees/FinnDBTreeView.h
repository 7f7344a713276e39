#pragma once

#include "trees/fy_VtDBTreeView.h"

#include <QIcon>
#include <QList>

class QMouseEvent;
class QSettings;

/// Options of a tree kept in the settings, in the tree's own section below RegistryPath: a new,
/// non-empty path loads them; Save writes them, and so does going when a path was set.
class TfyTreeOptions
{
public:
    explicit TfyTreeOptions(QString section);
    virtual ~TfyTreeOptions();
    TfyTreeOptions(const TfyTreeOptions &) = delete;
    TfyTreeOptions &operator=(const TfyTreeOptions &) = delete;

    const QString &RegistryPath() const { return m_registryPath; }
    void SetRegistryPath(const QString &Path);
    void Save() const;

protected:
    /// Takes over the values the store holds (each only when present).
    virtual void Load(const QSettings &store) = 0;
    virtual void Store(QSettings &store) const = 0;
    /// For the destructors of subclasses, whose values are still there.
    void SaveWhenPathSet() const;

private:
    QString m_section;
    QString m_registryPath;
};

/// The common base of the program's trees: blended selection with the normal text colour, node
/// hints that follow the mouse, a full or partial refresh, and the operations through which the
/// main window reports an inserted or changed record.
class TFinnDBTreeView : public TfyVtDBTreeView
{
    Q_OBJECT

public:
    explicit TFinnDBTreeView(QWidget *parent = nullptr);
    ~TFinnDBTreeView() override;

    /// Becoming active selects and focuses the first node, when there is one and nothing is
    /// selected; reading that node opens the root layer.
    void SetActive(bool Value) override;

    /// Full: reads every layer again and restores expansion and selection. Partial: invalidates
    /// each open layer and refreshes every other node that has been read.
    void RefreshTree(bool Full);
    /// Renews the hint when the mouse (in viewport coordinates) has reached another node.
    void TrackHintNode(int X, int Y);
    /// The node whose hint was renewed last, or none.
    TfyVtNode *HintNode() const;

    /// Makes the node the current and only selected one; nothing for none.
    void SelectNode(TfyVtNode *Node);
    /// The same, and scrolls the node into view.
    void SelectAndShowNode(TfyVtNode *Node, ScrollHint Hint = EnsureVisible);

    /// The pictures nodes show, by image index.
    void SetImages(const QList<QIcon> &Images) { m_images = Images; }
    const QList<QIcon> &Images() const { return m_images; }

    /// Sets the view's hint text for the node under the mouse.
    virtual void UpdateNodeHint(TfyVtNode *Node) = 0;
    /// Data identifies a record just inserted: the tree reads the affected layer again and selects
    /// the new node. True, with Data pointing at the node's own record, when it is selected.
    virtual bool NodeInserted(TfyVtNodeData *&Data) = 0;
    /// The same for a changed record: the tree reads its node again.
    virtual bool NodeChanged(TfyVtNodeData *&Data) = 0;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    /// The index of the node's picture in Images(); -1 for none.
    virtual int GetNodeImageIndex(TfyVtNode *Node);
    QVariant GetNodeData(TfyVtNode *Node, int Column, int Role) override;

private:
    QList<QIcon> m_images;
    quint64 m_hintNodeId = 0; // by id: the node may be gone when the mouse moves next
};
