// The list lvSystems as one list of the catalog's entries and the systems on this computer:
// every catalog entry in the service's order, marked loaded when its file is in the local
// folder, then each local file that no listed entry names (the systems made here, downloaded
// ones the catalog no longer lists, and all of them while the catalog has not been loaded or
// cannot be reached). The local rows stay usable for system play offline.
#pragma once
#include <string>
#include <vector>

#include "catalog/system_catalog.h"
#include "systems/local_systems.h"

namespace quintela {

struct TSystemRow {
    TSystemInfo Info;        // a local row: numbers, block, id and time from its file, its name as title
    bool InCatalog = false;  // listed by the service
    bool Loaded = false;     // its file is in the local folder
    std::string FileName;    // the local file's name; "" when not loaded
};

std::vector<TSystemRow> MergeSystemRows(const std::vector<TSystemInfo>& catalog,
                                        const std::vector<TLocalSystem>& local);

// The cells in the order of SystemCatalogColumns; a local row shows its file's figures, its
// status "Загружена" and no author.
std::vector<std::string> SystemRowCells(const TSystemRow& row);
// The catalog's images; a local row is a loaded system without author mail (2).
int SystemRowImage(const TSystemRow& row, const std::string& userMail);
// Own catalog entry (images 39 and 47): the user may change and delete it in the catalog.
bool IsOwnSystemRow(const TSystemRow& row, const std::string& userMail);

// The commands' rules besides the busy counter and the visible tab.
struct TSystemsCatalogStates {
    bool Download = false;  // a selected row is in the catalog
    bool Prop = false;      // a focused row
    bool Del = false;       // the focused row is an own catalog entry
};
TSystemsCatalogStates SystemsCatalogCommandStates(const std::vector<const TSystemRow*>& selected,
                                                  const TSystemRow* focused, const std::string& userMail);

}  // namespace quintela
