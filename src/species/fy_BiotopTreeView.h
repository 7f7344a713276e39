#pragma once

#include "species/dm_Species.h"
#include "trees/FinnDBTreeView.h"

#include <QPixmap>

#include <memory>

class TdmSpecies;
class TfySpeciesTreeView;

/// The state of a biotope's check box. Unchecked-pressed marks a box that cannot be changed: the
/// biotope filter is off.
enum TCheckState
{
    csUncheckedNormal = 0,
    csUncheckedPressed = 1,
    csCheckedNormal = 2
};

/// The record of a biotope tree node: a continent or a biotope, with its box.
struct TfyBiotopeNodeData : TfyVtNodeData
{
    rBiotopeData Rec;
    TCheckState CheckState = csUncheckedNormal;
    bool HasCheckBox = false;

    std::unique_ptr<TfyVtNodeData> Clone() const override;
};

/// The continents and their biotopes. With check support, biotopes carry a check box: in the
/// main window it is the biotope filter of the species tree (stored at once), in the species'
/// biotope dialog the biotopes of one species.
class TfyBiotopTreeView : public TFinnDBTreeView
{
    Q_OBJECT

public:
    explicit TfyBiotopTreeView(QWidget *parent = nullptr);
    ~TfyBiotopTreeView() override;

    /// Whether the biotope filter is on (on from creation).
    bool LookUpActive() const { return m_lookUpActive; }
    /// Turns the filter on or off and sets the boxes of every read node accordingly.
    void SetLookUpActive(bool Value);
    /// Biotopes show check boxes (on unless switched off).
    bool CheckSupport() const { return m_checkSupport; }
    void SetCheckSupport(bool Value);
    /// "GLOB_A" while the filter is on, "GLOB_D" while it is off.
    const QString &BackgroundName() const { return m_backgroundName; }

    /// The node's biotope, or -1 without a node; 0 for a continent.
    int GetBiotopeId(TfyVtNode *Node) const;
    /// The node's continent, or -1 without a node.
    int GetContinentId(TfyVtNode *Node) const;

    TCheckState CheckState(TfyVtNode *Node) const;
    /// Sets a box as code does: no question, no signal.
    void SetCheckState(TfyVtNode *Node, TCheckState State);
    /// Changes a box as the user does: refused (false) for a node without a box or in the
    /// unchecked-pressed state; otherwise sets it and emits Checked.
    bool ChangeCheckState(TfyVtNode *Node, TCheckState State);

    /// What the main window does when its biotope tree reports a changed box: without the filter
    /// the box is put back and nothing is stored; with it the flag is stored (committed at once)
    /// and the species tree is read again keeping its expanded and selected nodes. A failing
    /// store puts the box back to the stored flag and is raised again.
    void BiotopeCheckChanged(TfyVtNode *Node, TdmSpecies &Species, TfySpeciesTreeView *SpeciesTree);

    TBookmark GetNodeBookmark(TfyVtNode *Node) override;
    /// Bookmark is a TfyBiotopeNodeData naming continent and biotope; the continent is expanded.
    TfyVtNode *FindNodeByBookmark(const TfyVtNodeData &Bookmark) override;
    /// The biotope tree shows no hints.
    void UpdateNodeHint(TfyVtNode *Node) override;
    /// Data is a TfyBiotopeNodeData of a new biotope: its continent is read again and it is selected.
    bool NodeInserted(TfyVtNodeData *&Data) override;
    bool NodeChanged(TfyVtNodeData *&Data) override;

    static rBiotopeData &RecOf(TfyVtNode *Node);
    static TfyBiotopeNodeData &NodeDataOf(TfyVtNode *Node);

signals:
    /// The user changed the node's box.
    void Checked(TfyVtNode *Node);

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
    QVariant GetNodeData(TfyVtNode *Node, int Column, int Role) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    static QString titleOf(const QString &title, int biotopeId);
    TCheckState filterState(const rBiotopeData &rec) const;
    void setBackground();

    bool m_lookUpActive = false;
    bool m_checkSupport = true;
    QString m_backgroundName;
    QPixmap m_background;
};
