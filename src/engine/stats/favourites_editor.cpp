/*
 * Keeps a working copy of the registry's favourite marks and names, grouped by group index, and
 * writes it back only through Apply. Reload rebuilds the copy, so it drops unsaved edits.
 * ImportNames records the registry's names once, before its first import, so Cancel can restore
 * them; Apply forgets that record. Nodes are addressed by positions in FGroups, not by group
 * number or registry entry.
 */
#include "stats/favourites_editor.h"

#include <algorithm>

#include "core/text_encoding.h"
#include "stats/stat_list.h"

namespace quintela {

TFavouritesEditor::TFavouritesEditor(TStatList& list) : FList(list) { Reload(); }

void TFavouritesEditor::Reload() {
    FGroups.clear();
    // Only available entries get a node, and groups appear in the order of their first available
    // entry.
    for (int i = 0; i < FList.Count(); ++i) {
        if (!FList.IsAvailable(i)) continue;
        const int group = FList.GroupIndex(i);
        auto it = std::find_if(FGroups.begin(), FGroups.end(),
                               [group](const TFavouriteGroup& g) { return g.Group == group; });
        if (it == FGroups.end()) it = FGroups.insert(FGroups.end(), TFavouriteGroup{group, {}});
        it->Methods.push_back({i, FList.Entry(i).Favourite, FList.ShownName(i)});
    }
    FOptions = {FList.Ordered(), FList.ShowGroupName(), FList.ShowMethodFlags()};
}

const TFavouriteNode& TFavouritesEditor::Node(int group, int method) const {
    // at() throws std::out_of_range for a group or method position outside the copy.
    return FGroups.at(group).Methods.at(method);
}

TFavouriteNode& TFavouritesEditor::MutableNode(int group, int method) {
    return FGroups.at(group).Methods.at(method);
}

void TFavouritesEditor::Toggle(int group, int method) {
    TFavouriteNode& node = MutableNode(group, method);
    node.Marked = !node.Marked;
}

void TFavouritesEditor::MarkAll(bool marked) {
    for (TFavouriteGroup& g : FGroups)
        for (TFavouriteNode& node : g.Methods) node.Marked = marked;
}

void TFavouritesEditor::MarkGroup(int group, bool marked) {
    for (TFavouriteNode& node : FGroups.at(group).Methods) node.Marked = marked;
}

std::string TFavouritesEditor::DefaultCaption(int group, int method) const {
    return FList.ShownCaption(Node(group, method).Entry);
}

void TFavouritesEditor::Rename(int group, int method, const std::string& name) {
    const std::string trimmed = Trim(name);
    // A blank name falls back to the default caption, so Rename never leaves an empty name.
    MutableNode(group, method).Name = trimmed.empty() ? DefaultCaption(group, method) : trimmed;
}

void TFavouritesEditor::ResetName(int group, int method) {
    MutableNode(group, method).Name = DefaultCaption(group, method);
}

void TFavouritesEditor::CopyNamesToRegistry() {
    for (const TFavouriteGroup& g : FGroups)
        for (const TFavouriteNode& node : g.Methods) FList.SetMethodName(node.Entry, node.Name);
}

void TFavouritesEditor::Apply() {
    for (const TFavouriteGroup& g : FGroups)
        for (const TFavouriteNode& node : g.Methods) FList.SetFavourite(node.Entry, node.Marked);
    CopyNamesToRegistry();
    // Runs after every mark is written, so it sees the final marking.
    FList.NormalizeFavourites();
    FList.SetOrdered(FOptions.Ordered);
    FList.SetShowGroupName(FOptions.ShowGroupName);
    FList.SetShowMethodFlags(FOptions.ShowMethodFlags);
    // Once applied, Cancel has nothing left to undo.
    FNamesBeforeImport.reset();
}

void TFavouritesEditor::Cancel() {
    if (!FNamesBeforeImport) return;
    const std::vector<std::string>& names = *FNamesBeforeImport;
    // Restores only as many names as both the list and the record hold.
    for (int i = 0; i < FList.Count() && i < static_cast<int>(names.size()); ++i)
        FList.SetMethodName(i, names[static_cast<size_t>(i)]);
    FNamesBeforeImport.reset();
}

bool TFavouritesEditor::ImportNames(const std::filesystem::path& file) {
    if (!FNamesBeforeImport) {
        std::vector<std::string> names;
        for (int i = 0; i < FList.Count(); ++i) names.push_back(FList.MethodName(i));
        FNamesBeforeImport = std::move(names);
    }
    const TListOptions options = FOptions;
    const bool loaded = FList.LoadNames(file, false);
    Reload();
    FOptions = options;  // the check boxes are the dialog's, not the file's
    return loaded;
}

bool TFavouritesEditor::ExportNames(const std::filesystem::path& file,
                                    const std::filesystem::path& ownNamesFile) {
    CopyNamesToRegistry();
    const bool saved = FList.SaveNames(file, false, true);
    // Reloads the program's own names whatever SaveNames answered, so the exported edits leave the
    // registry.
    FList.LoadNames(ownNamesFile, false);
    return saved;
}

}  // namespace quintela
