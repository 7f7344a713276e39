#pragma once

#include "species/dm_Species.h"
#include "trees/FinnDBTreeView.h"

#include <QPixmap>
#include <QPointer>

#include <memory>

class TfyBiotopTreeView;
class TfyQuery;

/// The record of a species tree node: a family, genus, species or sub-species.
struct TfySpeciesNodeData : TfyVtNodeData
{
    rSpeciesData Rec;

    std::unique_ptr<TfyVtNodeData> Clone() const override;
};

class TfySpeciesTreeView;

/// The species tree's options. RegistryPath is a settings section below Config()'s root ("2.0");
/// the options live in its sub-section "SpecTrees" and are saved when the options go, but only
/// when a path was given.
class TSpeciesTreeOptions : public TfyTreeOptions
{
public:
    explicit TSpeciesTreeOptions(TfySpeciesTreeView &tree);
    ~TSpeciesTreeOptions() override;

    /// Sub-species are captioned without their species' name.
    bool ShortName() const { return m_shortName; }
    void SetShortName(bool Value);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool Value);
    /// Only entries with images; a change reads an active tree again.
    bool ShowImageOnly() const { return m_showImageOnly; }
    void SetShowImageOnly(bool Value);

protected:
    void Load(const QSettings &store) override;
    void Store(QSettings &store) const override;

private:
    TfySpeciesTreeView &m_tree;
    bool m_shortName = true;
    bool m_showHint = true;
    bool m_showImageOnly = false;
};

/// One kingdom of the lexicon: families, genera, species and sub-species, optionally only those
/// of the biotopes checked in the linked biotope tree, or only those with images.
class TfySpeciesTreeView : public TFinnDBTreeView
{
    Q_OBJECT

public:
    explicit TfySpeciesTreeView(QWidget *parent = nullptr);
    ~TfySpeciesTreeView() override;

    TSpeciesTreeOptions &SpeciesTreeOptions() { return *m_options; }
    /// The biotope tree whose filter switch this tree follows, or none; not owned.
    TfyBiotopTreeView *BiotopTreeView() const;
    void SetBiotopTreeView(TfyBiotopTreeView *Tree);

    int Kingdom() const { return m_kingdom; }
    /// Shows another kingdom, reading the tree again from its root.
    void SetKingdom(int KingdomId);
    /// Reads an active tree again from its root (an inactive one stays empty).
    void Reload();
    /// The name of the background picture ("FISH", "PLANT", "STAR"), empty for none.
    const QString &BackgroundName() const { return m_backgroundName; }

    /// 0 family, 1 genus, 2 species, 3 sub-species; 0 also without a node.
    int GetSpeciesNodeLevel(TfyVtNode *Node) const;
    /// The node's Latin name; Default without a node.
    QString GetNodeLatin(TfyVtNode *Node, const QString &Default = QString()) const;
    /// The node of the entry with these ids (a sub-species names its parent species), read on
    /// the way; none when the tree does not show it.
    TfyVtNode *FindSpeciesNode(const rSpeciesData &Entry);
    /// Clears the selection, selects and focuses the node and scrolls it into view.
    void ShowNode(TfyVtNode *Node);
    /// The hint text of a node (program texts 190 or 51), without regard to ShowHint.
    QString NodeHint(TfyVtNode *Node);
    /// The comment of a node's entry: families and genera keep theirs, the thousands of species of
    /// a genus do not, so theirs is read as stored now.
    QString NodeComment(const rSpeciesData &rec);

    TBookmark GetNodeBookmark(TfyVtNode *Node) override;
    TfyVtNode *FindNodeByBookmark(const TfyVtNodeData &Bookmark) override;
    void UpdateNodeHint(TfyVtNode *Node) override;
    /// Data is a TfySpeciesNodeData of a new entry: its parent's layer is read again and the
    /// entry selected.
    bool NodeInserted(TfyVtNodeData *&Data) override;
    bool NodeChanged(TfyVtNodeData *&Data) override;

    static rSpeciesData &RecOf(TfyVtNode *Node);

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
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class TSpeciesTreeOptions;

    int filtered() const;
    static void readRow(rSpeciesData &rec, TfyQuery &query);
    /// The query in slot, made on first use on the tree's connection, with rec's key bound.
    TfyQuery &speciesKeyQuery(std::unique_ptr<TfyQuery> &slot,
                              const QString &name,
                              const QString &sql,
                              const rSpeciesData &rec);
    TfyVtNode *findChild(TfyVtNode *parent, int familyId, int genusId, int speciesId);

    int m_kingdom = 0;
    std::unique_ptr<TSpeciesTreeOptions> m_options;
    QPointer<TfyBiotopTreeView> m_biotopTreeView;
    QString m_backgroundName;
    QPixmap m_background;
    std::unique_ptr<TfyQuery> m_synonymQuery; // made on first use, on the tree's connection
    std::unique_ptr<TfyQuery> m_commentQuery; // likewise
};
