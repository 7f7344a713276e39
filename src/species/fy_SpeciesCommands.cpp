/*
 * Runs the species and biotope dialogs behind the species commands and brings the trees up to date
 * afterwards. Each command builds its dialog through makeDialog so the dialog can still be read
 * after exec. The dialog's OnSave callback writes through TdmSpecies, and after an OK result the
 * affected tree layer or node is read again. The new and edit commands decide what they act on
 * from GetSpeciesDataLevel of the node's record. Each function returns false when the dialog is
 * cancelled or the node does not allow the command.
 */
#include "fy_SpeciesCommands.h"

#include "core/fy_ProgramMessage.h"
#include "species/frm_Biotope.h"
#include "species/frm_ConfigSpecies.h"
#include "species/frm_GetSpecies.h"
#include "species/frm_SpeciesBiotope.h"
#include "species/frm_Synonym.h"
#include "species/fy_BiotopTreeView.h"
#include "species/fy_SpeciesTreeView.h"

#include <memory>

namespace {
// An entry whose trimmed Latin name equals this text, in any letter case, cannot be edited.
const QLatin1String kPlaceholder("?");

/// The commands read the dialog after exec, so they keep it themselves.
template <typename T, typename... Args> std::unique_ptr<T> makeDialog(Args &&...args)
{
    // SetFreeOnClose(false) keeps the form alive after it closes, so the unique_ptr owns it and
    // the caller can read it after exec.
    T *form = TfyForm::Create<T>(std::forward<Args>(args)...);
    form->SetFreeOnClose(false);
    return std::unique_ptr<T>(form);
}

bool hasRecord(TfyVtNode *node)
{
    // False for null, for the tree's root and for a node without data.
    return node && !node->IsRoot() && node->Data();
}
} // namespace

bool NewSpeciesEntry(
    TdmSpecies &dm, TfySpeciesTreeView &tree, TfyVtNode *node, int currentKingdomId, QWidget *parent)
{
    rSpeciesData parentRec;
    InitSpeciesData(parentRec);
    int level = sdlInvalid;
    if (hasRecord(node)) {
        parentRec = TfySpeciesTreeView::RecOf(node);
        // The copy must not carry the tree layer's cursor into the dialog.
        parentRec.LayerCursor = nullptr;
        // The parent's level decides what is created one level below it. A family parent gives a
        // genus, a genus parent gives a species, and a species parent gives a sub-species with
        // ParentSpeciesId set. A sub-species or an invalid record cannot have children.
        level = GetSpeciesDataLevel(parentRec);
        if (level == sdlSubSpecies || level == sdlInvalid)
            return false; // a sub-species has no children
    } else {
        // Without a record the new entry is a family in the current kingdom, and node is cleared
        // so InvalidateLayer reads the top layer.
        node = nullptr;
        parentRec.KingdomId = currentKingdomId;
    }

    auto dialog = makeDialog<TfrmConfigSpecies>(parent);
    dialog->Mode = TfrmConfigSpecies::kModeNew;
    dialog->SetEntry(parentRec);
    rSpeciesData created;
    // The callback captures by reference and runs inside exec. created is filled only when a save
    // succeeds.
    dialog->OnSave = [&](const rSpeciesData &entry) {
        rSpeciesData rec = entry;
        rec.LayerCursor = nullptr;
        rec.ChildCount = 0;
        rec.ArticleId = 0;
        switch (level) {
        case sdlFamily:
            rec.GenusId = dm.NewGenus(
                rec.KingdomId, rec.FamilyId, rec.Latin, rec.Title, rec.Comment, dm.trSpecies, true);
            rec.SpeciesId = 0;
            rec.ParentSpeciesId = 0;
            break;
        case sdlGenus:
            rec.SpeciesId = dm.NewSpecies(rec.KingdomId,
                                          rec.FamilyId,
                                          rec.GenusId,
                                          0,
                                          rec.Latin,
                                          rec.Title,
                                          rec.Comment,
                                          dm.trSpecies,
                                          true);
            rec.ParentSpeciesId = 0;
            break;
        case sdlSpecies:
            rec.ParentSpeciesId = parentRec.SpeciesId;
            rec.SpeciesId = dm.NewSpecies(rec.KingdomId,
                                          rec.FamilyId,
                                          rec.GenusId,
                                          parentRec.SpeciesId,
                                          rec.Latin,
                                          rec.Title,
                                          rec.Comment,
                                          dm.trSpecies,
                                          true);
            break;
        default:
            rec.FamilyId = dm.NewFamily(rec.KingdomId, rec.Latin, rec.Title, rec.Comment, dm.trSpecies, true);
            rec.GenusId = 0;
            rec.SpeciesId = 0;
            rec.ParentSpeciesId = 0;
            break;
        }
        // The icon index is one above the parent's level. A new family, created with no parent
        // (sdlInvalid), gets index 0.
        rec.ImageIndex = level == sdlInvalid ? 0 : level + 1;
        created = rec;
    };
    if (dialog->exec() != mrOk)
        return false;

    // The parent's layer (or the top layer) is read again, then the new entry is looked up and
    // shown. If it is not found, the command still returns true.
    tree.InvalidateLayer(node);
    if (TfyVtNode *found = tree.FindSpeciesNode(created))
        tree.ShowNode(found);
    return true;
}

bool EditSpeciesEntry(
    TdmSpecies &dm, TfySpeciesTreeView &tree, TfyVtNode *node, QWidget *parent, rSpeciesData *changed)
{
    if (!hasRecord(node))
        return false;
    rSpeciesData rec = TfySpeciesTreeView::RecOf(node);
    rec.LayerCursor = nullptr;
    // The placeholder family and genus hold species of unknown descent; they keep their name.
    if (rec.Latin.trimmed().compare(kPlaceholder, Qt::CaseInsensitive) == 0)
        return false;
    const int level = GetSpeciesDataLevel(rec);
    if (level == sdlInvalid)
        return false;
    rec.Comment = tree.NodeComment(rec); // the dialog saves what it shows

    auto dialog = makeDialog<TfrmConfigSpecies>(parent);
    dialog->Mode = TfrmConfigSpecies::kModeEdit;
    TfyVtNode *parentNode = node->Parent();
    dialog->LatinPrefix = hasRecord(parentNode) ? tree.NodeCaption(parentNode) + QLatin1Char(' ') : QString();
    dialog->SetEntry(rec);
    TfyConnection &connection = dm.trSpecies.connection();
    // The stamp watches the table and key of the entry's own level. A species or sub-species is
    // watched in the species table by its species id.
    switch (level) {
    case sdlFamily:
        dialog->Stamp.Watch(connection, "family", "family_id", rec.FamilyId);
        break;
    case sdlGenus:
        dialog->Stamp.Watch(connection, "genus", "genus_id", rec.GenusId);
        break;
    default:
        dialog->Stamp.Watch(connection, "species", "species_id", rec.SpeciesId);
        break;
    }
    // Only Latin, Title and Comment come from the dialog, and all ids come from the record read
    // before it opened. Only UpdateSpecies is given the trSpecies transaction and true.
    dialog->OnSave = [&](const rSpeciesData &entry) {
        switch (level) {
        case sdlFamily:
            dm.UpdateFamily(rec.KingdomId, rec.FamilyId, entry.Latin, entry.Title, entry.Comment);
            break;
        case sdlGenus:
            dm.UpdateGenus(rec.KingdomId, rec.FamilyId, rec.GenusId, entry.Latin, entry.Title, entry.Comment);
            break;
        default:
            dm.UpdateSpecies(rec.KingdomId,
                             rec.FamilyId,
                             rec.GenusId,
                             rec.SpeciesId,
                             entry.Latin,
                             entry.Title,
                             entry.Comment,
                             dm.trSpecies,
                             true);
            break;
        }
    };
    if (dialog->exec() != mrOk)
        return false;

    const rSpeciesData &entry = dialog->Entry();
    // A genus or species whose Latin name changed has its layer read again. A family, or an entry
    // with an unchanged Latin name, only has its node refreshed.
    if (level != sdlFamily && entry.Latin != rec.Latin)
        tree.InvalidateLayer(node);
    else
        tree.RefreshNode(node);
    tree.viewport()->update();
    // The caller's record gets the saved entry with the cursor cleared, and only when a pointer
    // was given.
    if (changed) {
        *changed = entry;
        changed->LayerCursor = nullptr;
    }
    return true;
}

bool EditSpeciesSynonyms(TdmSpecies &dm, const rSpeciesData &species, QWidget *parent)
{
    auto dialog = makeDialog<TfrmSynonym>(dm, parent);
    dialog->SetSpecies(species);
    // The result is true only when the dialog closed with OK, and the same holds for the biotope
    // dialog.
    return dialog->exec() == mrOk;
}

bool EditSpeciesBiotopes(TdmSpecies &dm, const rSpeciesData &species, QWidget *parent)
{
    auto dialog = makeDialog<TfrmSpeciesBiotope>(dm, parent);
    dialog->SetSpecies(species);
    return dialog->exec() == mrOk;
}

bool EditBiotope(TdmSpecies &dm, TfyBiotopTreeView &biotopTree, QWidget *parent)
{
    // Only the first selected node is edited; with no selection, or a first node without a record,
    // the command returns false.
    const std::vector<TfyVtNode *> selected = biotopTree.SelectedNodes();
    if (selected.empty() || !hasRecord(selected.front()))
        return false;
    auto dialog = makeDialog<TfrmBiotope>(dm, biotopTree, parent);
    dialog->SetBiotope(TfyBiotopTreeView::RecOf(selected.front()));
    return dialog->exec() == mrOk;
}

bool PickSpecies(
    TdmSpecies &dm, TfyBiotopTreeView *biotopTree, int kingdomId, QWidget *parent, rSpeciesData &picked)
{
    auto dialog = makeDialog<TfrmGetSpecies>(dm, biotopTree, parent);
    dialog->vtGetSpecies->SetKingdom(kingdomId);
    if (dialog->exec() != mrOk)
        return false;
    // picked is written only after OK; on cancel it keeps whatever it held.
    picked = dialog->Picked();
    return true;
}
