// What the favourites manager edits: a working copy of every available method's mark and
// name, grouped as the manager's tree shows them. The registry changes only on Apply (and
// for the names, during an import or export, as those commands say); Cancel undoes an
// import's names so that a cancelled manager leaves the registry as it found it.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quintela {

class TStatList;

struct TFavouriteNode {
    int Entry = 0;  // registry position
    bool Marked = false;
    std::string Name;  // the raw name (shredding names keep their "%s")
};

struct TFavouriteGroup {
    int Group = 0;  // 0..12
    std::vector<TFavouriteNode> Methods;
};

struct TListOptions {
    bool Ordered = false;
    bool ShowGroupName = true;
    bool ShowMethodFlags = true;
};

class TFavouritesEditor {
  public:
    explicit TFavouritesEditor(TStatList& list);

    // Re-reads marks, names and options from the registry (unsaved edits are dropped).
    void Reload();

    const std::vector<TFavouriteGroup>& Groups() const { return FGroups; }
    const TFavouriteNode& Node(int group, int method) const;
    bool Empty() const { return FGroups.empty(); }
    const TListOptions& Options() const { return FOptions; }
    void SetOptions(const TListOptions& options) { FOptions = options; }

    // ---- marks ----
    void Toggle(int group, int method);
    void MarkAll(bool marked);
    void MarkGroup(int group, bool marked);

    // ---- names ----
    // A name that is empty after trimming stands for the default caption.
    void Rename(int group, int method, const std::string& name);
    void ResetName(int group, int method);
    std::string DefaultCaption(int group, int method) const;

    // OK: marks and names into the registry (a name equal to the default caption stores no
    // custom name), favourites normalised (all or nothing marked = all methods), options set.
    void Apply();
    // Cancel: the registry's names as they were before an import of this session.
    void Cancel();

    // Reads the names of another names file into the registry (marks untouched) and shows
    // them; unsaved toggles are dropped. False when the file could not be read (shown).
    bool ImportNames(const std::filesystem::path& file);
    // Writes every method's name as edited to another names file; the registry's names
    // then return to those of the program's own names file. False when writing failed.
    bool ExportNames(const std::filesystem::path& file, const std::filesystem::path& ownNamesFile);

  private:
    TFavouriteNode& MutableNode(int group, int method);
    void CopyNamesToRegistry();

    TStatList& FList;
    std::vector<TFavouriteGroup> FGroups;
    TListOptions FOptions;
    // The registry's custom names when the manager opened, kept once an import changed them.
    std::optional<std::vector<std::string>> FNamesBeforeImport;
};

}  // namespace quintela
