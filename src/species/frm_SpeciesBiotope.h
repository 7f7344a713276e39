#pragma once

#include "species/dm_Species.h"
#include "ui/fy_FormBase.h"

class QPushButton;
class TfyBiotopTreeView;
class TfyVtNode;

/// The biotopes a species lives in, as check boxes of a biotope tree of its own. Every box the
/// user changes is written at once in trSpeciesBiotope, which Ok commits and any other close
/// rolls back.
class TfrmSpeciesBiotope : public TfyForm
{
    Q_OBJECT

public:
    static constexpr int kHelpContext = 1014;

    explicit TfrmSpeciesBiotope(TdmSpecies &dm, QWidget *parent = nullptr);
    ~TfrmSpeciesBiotope() override;
    /// Continents and delivered biotopes are program texts: the tree words them again.
    void Translate(int oldLanguage, int newLanguage) override;

    /// Opens the species' biotopes and shows the tree with their boxes checked.
    void SetSpecies(const rSpeciesData &rec);
    const rSpeciesData &Species() const { return m_species; }

    TfyBiotopTreeView *vtSpeciesBiotope;
    QPushButton *btnOK;
    QPushButton *btnAbort;

public slots:
    void accept() override;
    void done(int result) override;

private:
    void nodeChecked(TfyVtNode *node);
    bool livesIn(int continentId, int biotopeId) const;

    TdmSpecies &m_dm;
    rSpeciesData m_species;
};
