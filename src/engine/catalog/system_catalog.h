// The catalog of wheeling systems (combination length 5 over at most 50 numbers): listing,
// fetching a system's combinations into the local systems folder, storing and deleting.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/catalog_client.h"
#include "systems/system_data.h"

namespace quintela {

// A catalog entry uses TSystemData without its list; Id <= 0 marks a placeholder row.
using TSystemInfo = TSystemData;

class TSystemCatalog {
  public:
    explicit TSystemCatalog(const TCatalogClient& client) : FClient(client) {}
    // The client is kept by reference: a temporary one would be gone before the first call.
    explicit TSystemCatalog(const TCatalogClient&&) = delete;

    std::vector<TSystemInfo> List() const;
    // The combination text of the entry, one combination a line.
    std::string GetCombinations(int32_t id) const;
    // Stores (new when data.Id <= 0) and returns the id the service gives (>= 0).
    int32_t Put(const TSystemData& data) const;
    // True when the service reports the entry deleted (id 0).
    bool Delete(const TSystemInfo& info) const;

  private:
    const TCatalogClient& FClient;
};

// Fetches the entry's combinations, checks them (exactly the entry's count of lines, each five
// distinct positions in 1..numbers) and writes the local system file with the entry's created
// time. Throws ECatalogError naming the entry; nothing is written on a failure.
std::filesystem::path DownloadSystem(const TSystemCatalog& catalog, const TSystemInfo& info,
                                     const std::filesystem::path& folder);

// The local file of an entry exists, and whether its time equals the entry's created time.
bool SystemIsLoaded(const TSystemInfo& info, const std::filesystem::path& folder);
bool SystemFileIsCurrent(const TSystemInfo& info, const std::filesystem::path& folder);

}  // namespace quintela
