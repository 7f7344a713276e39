#pragma once

#include "species/dm_Attr.h"
#include "species/dm_Species.h"
#include "ui/fy_FormBase.h"

class QPushButton;
class QTableView;
class TfySpecAttrModel;

/// The attribute values of one species entry, each edited with its type's editor. Every changed
/// value is written at once into trAttr; Ok commits them all, closing otherwise asks before they
/// are rolled back.
class TfrmSpecAttr : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1027;

    explicit TfrmSpecAttr(TdmAttr &dm, QWidget *parent = nullptr);
    ~TfrmSpecAttr() override;

    /// Shows the categories of the entry's kingdom with the entry's values.
    void SetSpecies(const rSpeciesData &rec);
    bool Modified() const { return m_modified; }

    QTableView *AdvSpecAttrGrid;
    QPushButton *btnOK;
    QPushButton *btnAbort;

public slots:
    void accept() override;

protected:
    bool CanClose() override;

private:
    TdmAttr &m_dm;
    TfySpecAttrModel *m_model;
    bool m_modified = false;
    bool m_accepting = false;
    bool m_refused = false;
};

/// The values dialog for the entry, modal; true when it ended with Ok. Its Ok tells the species
/// page (FYM_ATTR_LIST_CHANGED).
bool EditSpeciesAttributes(TdmAttr &dm, const rSpeciesData &rec, QWidget *parent);
