// The catalog of scenarios: listing, fetching a scenario's text, publishing, replacing,
// deleting, rating and reading the ratings.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/catalog_client.h"

namespace quintela {

struct TScriptInfo {
    int32_t Id = 0;
    std::string AuthorName;
    std::string AuthorMail;
    int32_t Language = 0;  // locale id
    std::string AppName;
    std::string AppVersion;
    bool Universal = false;
    bool Public = false;
    int64_t Created = 0;  // seconds since 1970; 0 none
    double RatingAverage = 0;
    int32_t RatingCount = 0;
    int32_t YourRating = 0;  // 1..5, 0 none, negative hidden
    int32_t Downloads = 0;
    int64_t LastDownload = 0;
    std::string Title;
    std::string Description;
    bool Mine = false;
    bool Editable = false;
    bool UsableHere = false;
};

struct TScriptData {
    int32_t Id = -1;
    std::string AuthorName;
    int32_t Language = 1049;
    bool Universal = false;
    bool Public = true;
    std::string Title;
    std::string Description;
};

struct TScriptRating {
    std::string Name;
    int32_t Rate = 0;
    int64_t Created = 0;
    std::string AppName;
    std::string AppVersion;
    std::string Notes;
};

// The filter box: its items in order; index i sends fltid = i - 1.
const std::vector<std::string>& ScriptCatalogFilterNames();
inline constexpr int DefaultScriptCatalogFilter = 2;

// A new entry as the publish dialog starts it.
TScriptData NewScriptData(const TCatalogIdentity& identity);
// The properties of a listed entry for the replace and view dialog.
TScriptData ScriptDataOf(const TScriptInfo& info);
// The row added at once after a successful publish or replace.
TScriptInfo PublishedScriptInfo(const TScriptData& data, int32_t id, const TCatalogIdentity& identity,
                                int64_t now);

class TScriptCatalog {
  public:
    explicit TScriptCatalog(const TCatalogClient& client) : FClient(client) {}
    // The client is kept by reference: a temporary one would be gone before the first call.
    explicit TScriptCatalog(const TCatalogClient&&) = delete;

    std::vector<TScriptInfo> List(int filterIndex) const;
    // The scenario text, lines joined by "\n"; "" when the service has none.
    std::string GetText(int32_t id) const;
    // value 1..5, 0 removes the own rating, -1 hides the entry.
    void Rate(int32_t id, int value, const std::string& notes) const;
    bool TitleIsFree(int32_t id, const std::string& title) const;
    // Publishes (data.Id -1) or replaces; the stored entry's id (> 0).
    int32_t Publish(const TScriptData& data, const std::string& scriptText) const;
    // True when the service reports the entry deleted.
    bool Delete(const TScriptInfo& info) const;
    std::vector<TScriptRating> Ratings(int32_t id) const;

  private:
    const TCatalogClient& FClient;
};

}  // namespace quintela
