#pragma once

#include "species/dm_Species.h"

class QWidget;
class TfyBiotopTreeView;
class TfySpeciesTreeView;
class TfyVtNode;

// The commands of the species lexicon that open its dialogs. Each runs its dialog modally and
// returns true when the dialog ended with Ok (and its change was stored).

/// A new family (no node; in currentKingdomId), genus (family node), species (genus node) or
/// sub-species (species node). The tree reads the affected layer again and selects the new entry.
/// A Latin name that exists already is told and the dialog stays open.
bool NewSpeciesEntry(
    TdmSpecies &dm, TfySpeciesTreeView &tree, TfyVtNode *node, int currentKingdomId, QWidget *parent);

/// Changes the node's entry; the placeholder "?" is refused (false). A changed Latin name of a
/// genus, species or sub-species reads the layer below the node again, otherwise the node alone
/// is read again. changed, when given, receives the entry as stored.
bool EditSpeciesEntry(TdmSpecies &dm,
                      TfySpeciesTreeView &tree,
                      TfyVtNode *node,
                      QWidget *parent,
                      rSpeciesData *changed = nullptr);

/// The synonyms of a species; the caller refreshes what shows them (the species tree node, the
/// species page). True when the dialog ended with Ok.
bool EditSpeciesSynonyms(TdmSpecies &dm, const rSpeciesData &species, QWidget *parent);

/// The biotopes of a species (committed on Ok, rolled back otherwise).
bool EditSpeciesBiotopes(TdmSpecies &dm, const rSpeciesData &species, QWidget *parent);

/// A new biotope (the tree's selected node is a continent) or a changed one (a biotope is
/// selected); the tree shows the result.
bool EditBiotope(TdmSpecies &dm, TfyBiotopTreeView &biotopTree, QWidget *parent);

/// Picks a species or sub-species of the kingdom; biotopTree is the main window's biotope tree
/// (its filter switch is restored afterwards), or none.
bool PickSpecies(
    TdmSpecies &dm, TfyBiotopTreeView *biotopTree, int kingdomId, QWidget *parent, rSpeciesData &picked);
