/*
 * Merges catalog entries with the local system files into the rows of one list, then derives each
 * row's cells, image and command states. MergeSystemRows sets InCatalog, Loaded and FileName, and
 * the other functions only read those flags. A row's display and whether it can be downloaded or
 * deleted therefore follow from the merge.
 */
#include "catalog/system_catalog_rows.h"

#include <algorithm>
#include <set>

#include "catalog/catalog_cells.h"

namespace quintela {

namespace {

// A row for a local file that no catalog entry named: loaded, outside the catalog, with the file
// name as its title.
TSystemRow LocalRow(const TLocalSystem& system) {
    TSystemRow row;
    row.Info.Id = system.Key.Id;
    row.Info.Numbers = system.Key.Numbers;
    row.Info.Block = system.Key.Block;
    row.Info.Combinations = system.Combinations;
    row.Info.Title = system.FileName;
    row.Info.Created = system.Created;
    row.Loaded = true;
    row.FileName = system.FileName;
    return row;
}

}  // namespace

std::vector<TSystemRow> MergeSystemRows(const std::vector<TSystemInfo>& catalog,
                                        const std::vector<TLocalSystem>& local) {
    // File names already matched to a catalog entry; the second loop skips these so no file is
    // listed twice.
    std::set<std::string> named;
    std::vector<TSystemRow> rows;
    for (const TSystemInfo& info : catalog) {
        TSystemRow row;
        row.Info = info;
        row.InCatalog = true;
        // Entries with Id <= 0 are never looked up on disk, so they stay unloaded. Each lookup
        // scans the whole local list.
        if (info.Id > 0) {
            const std::string name = LocalSystemFileName(info);
            const bool onDisk = std::any_of(local.begin(), local.end(), [&name](const TLocalSystem& system) {
                return system.FileName == name;
            });
            if (onDisk) {
                row.Loaded = true;
                row.FileName = name;
                named.insert(name);
            }
        }
        rows.push_back(row);
    }
    for (const TLocalSystem& system : local)
        if (!named.count(system.FileName)) rows.push_back(LocalRow(system));
    return rows;
}

std::vector<std::string> SystemRowCells(const TSystemRow& row) {
    std::vector<std::string> cells = SystemCatalogCells(row.Info, row.Loaded);
    // For a local row the first result is replaced: forcing Id to 1 and loaded to true makes the
    // file's own figures show as for a loaded entry.
    if (!row.InCatalog) {
        // A local row's id may be 0 (made here): its figures are still the file's.
        TSystemInfo shown = row.Info;
        shown.Id = 1;
        cells = SystemCatalogCells(shown, true);
        cells[7].clear();  // downloads are the catalog's
    }
    return cells;
}

int SystemRowImage(const TSystemRow& row, const std::string& userMail) {
    // Local rows never reach the catalog images, so IsOwnSystemRow is false for them and Del stays
    // off.
    if (!row.InCatalog) return 2;
    return SystemCatalogImage(row.Info, row.Loaded, userMail);
}

bool IsOwnSystemRow(const TSystemRow& row, const std::string& userMail) {
    const int image = SystemRowImage(row, userMail);
    return image == 39 || image == 47;
}

TSystemsCatalogStates SystemsCatalogCommandStates(const std::vector<const TSystemRow*>& selected,
                                                  const TSystemRow* focused, const std::string& userMail) {
    TSystemsCatalogStates states;
    // Null pointers are skipped; a single selected catalog row with a positive id is enough.
    states.Download = std::any_of(selected.begin(), selected.end(), [](const TSystemRow* row) {
        return row && row->InCatalog && row->Info.Id > 0;
    });
    states.Prop = focused != nullptr;
    states.Del = focused && IsOwnSystemRow(*focused, userMail);
    return states;
}

}  // namespace quintela
