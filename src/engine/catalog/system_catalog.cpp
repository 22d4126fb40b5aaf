/*
 * Talks to the system catalog. It lists systems of CombinationLength-number combinations over at
 * most MaxCatalogNumbers numbers, fetches a system's combination list, stores and deletes entries,
 * and saves a download as a local system file. Listing, storing and deleting send the client
 * identity fields. Storing escapes the combination list and then Base64-encodes it. DownloadSystem
 * checks the entry's numbers and the fetched line count before saving, and it turns other engine
 * errors into ECatalogError. SystemIsLoaded and SystemFileIsCurrent compare an entry with its
 * local file by name and by write time.
 */
#include "catalog/system_catalog.h"

#include <cstdio>
#include <system_error>

#include "catalog/catalog_reply.h"
#include "core/game.h"
#include "core/text_encoding.h"
#include "core/ui_texts.h"
#include "scenario/text_words.h"
#include "systems/local_systems.h"
#include "systems/system_text.h"

namespace quintela {

namespace {

constexpr const char* ListPath = "/scripts/sys_getlist.php";
constexpr const char* DataPath = "/scripts/sys_getdata.php";
constexpr const char* PutPath = "/scripts/sys_putdata.php";
// Every system of the catalog is one of five-number combinations over at most 50 numbers.
constexpr int CombinationLength = NumsInDraw;
constexpr int MaxCatalogNumbers = MaxNumber;

std::string Field(const char* name, int value) { return std::string(name) + "=" + std::to_string(value); }

// Missing numbers become 0, which HasLocalName then rejects; a malformed Base64 title or
// description throws ECatalogError.
TSystemInfo SystemInfoOf(const TCatalogRow& row) {
    TSystemInfo info;
    info.Id = RowInt(row, "id", 0);
    info.Numbers = RowInt(row, "nums", 0);
    info.Block = RowInt(row, "olap", 0);
    info.Combinations = RowInt(row, "csize", 0);
    info.Title = RowBase64Text(row, "title");
    info.Description = RowBase64Text(row, "descr");
    info.Author = RowText(row, "author");
    info.AuthorMail = RowText(row, "cl_mail");
    info.Link = RowText(row, "url");
    info.Created = RowUtcTime(row, "created");
    info.Downloads = RowInt(row, "downloads", 0);
    info.LastDownload = RowUtcTime(row, "last_download");
    return info;
}

// The entry can have a local file at all: its name is made from these numbers only.
bool HasLocalName(const TSystemInfo& info) {
    // The id must be positive, Numbers must lie between CombinationLength and MaxCatalogNumbers,
    // and Block between 0 and CombinationLength, all inclusive.
    return info.Id > 0 && info.Numbers >= CombinationLength && info.Numbers <= MaxCatalogNumbers &&
           info.Block >= 0 && info.Block <= CombinationLength;
}

std::vector<std::string> PutFields(const TSystemData& data, int deleteMode, const std::string& clist,
                                   const TCatalogClient& client) {
    // A non-positive id goes out as -1. The list comes already encoded, and the link is sent
    // unescaped, unlike the title and description.
    std::vector<std::string> fields = {Field("del_mode", deleteMode),
                                       Field("sys_id", data.Id > 0 ? data.Id : -1),
                                       Field("nums", data.Numbers),
                                       Field("clen", CombinationLength),
                                       Field("olap", data.Block),
                                       "title=" + CatalogEscape(data.Title),
                                       "descr=" + CatalogEscape(data.Description),
                                       Field("csize", data.Combinations),
                                       "clist=" + clist,
                                       "url=" + data.Link};
    // The identity uses the entry's author and mail but always the client's own locale id.
    const std::vector<std::string> identity =
        client.IdentityFields(data.Author, data.AuthorMail, client.Identity().Lcid);
    fields.insert(fields.end(), identity.begin(), identity.end());
    return fields;
}

std::string CountMismatchText(size_t lines, int32_t expected) {
    return FormatText(
        Tx("Количество скачанных комбинаций ( %zu ) отличается от ожидаемого значения ( %d )").c_str(), lines,
        expected);
}

}  // namespace

std::vector<TSystemInfo> TSystemCatalog::List() const {
    // The combination length and the number limit are sent with the identity fields on every
    // listing.
    std::vector<std::string> fields = {Field("comblen", CombinationLength),
                                       Field("maxnums", MaxCatalogNumbers)};
    const std::vector<std::string> identity = FClient.IdentityFields();
    fields.insert(fields.end(), identity.begin(), identity.end());
    std::vector<TSystemInfo> list;
    for (const TCatalogRow& row : FClient.Post(ListPath, fields)) list.push_back(SystemInfoOf(row));
    return list;
}

std::string TSystemCatalog::GetCombinations(int32_t id) const {
    // The first row with a non-empty decoded clist is returned as is, with no line handling.
    for (const TCatalogRow& row : FClient.Post(DataPath, {Field("sys_id", id)})) {
        std::string text = RowBase64Text(row, "clist");
        if (!text.empty()) return text;
    }
    return "";
}

int32_t TSystemCatalog::Put(const TSystemData& data) const {
    // Escaped first, then Base64-encoded, so the clist field carries only Base64 text.
    const std::string clist = Base64Encode(CatalogEscape(data.ListText));
    for (const TCatalogRow& row : FClient.Post(PutPath, PutFields(data, 0, clist, FClient))) {
        // An id of 0 counts as stored here; only rows with a negative or missing id_systems are
        // skipped.
        const int32_t id = RowInt(row, "id_systems", -1);
        if (id >= 0) return id;
    }
    throw ECatalogError(Tx("Сервер не сообщил номер сохранённой системы"));
}

bool TSystemCatalog::Delete(const TSystemInfo& info) const {
    // Sends no combination list. The first row with a non-negative id decides, only 0 means
    // deleted, and no such row gives false rather than an exception.
    for (const TCatalogRow& row : FClient.Post(PutPath, PutFields(info, 1, "", FClient))) {
        const int32_t id = RowInt(row, "id_systems", -1);
        if (id >= 0) return id == 0;
    }
    return false;
}

std::filesystem::path DownloadSystem(const TSystemCatalog& catalog, const TSystemInfo& info,
                                     const std::filesystem::path& folder) {
    // Entries without a local name or without combinations are refused before any request is made.
    if (!HasLocalName(info) || info.Combinations <= 0)
        throw ECatalogError(
            FormatText(Tx("Неверные параметры системы: чисел %d, блок %d, комбинаций %d").c_str(),
                       static_cast<int>(info.Numbers), static_cast<int>(info.Block),
                       static_cast<int>(info.Combinations)));
    // The saved file takes the listed properties plus the fetched list.
    TSystemData data = info;
    data.ListText = catalog.GetCombinations(info.Id);
    std::vector<std::string> lines = SplitLines(data.ListText);
    while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
    if (lines.size() != static_cast<size_t>(info.Combinations))
        throw ECatalogError(CountMismatchText(lines.size(), info.Combinations));
    try {
        // Blank lines inside the list would be skipped by the file and make it shorter.
        if (ParseSystemLines(lines, info.Numbers, LocalSystemFileName(info)).size() != lines.size())
            throw ECatalogError(Tx("Пустая строка в списке комбинаций системы"));
        return SaveLocalSystem(folder, data);
    } catch (const ECatalogError&) {
        throw;
    } catch (const EQuintelaError& e) {
        throw ECatalogError(e.what());
    }
}

bool SystemIsLoaded(const TSystemInfo& info, const std::filesystem::path& folder) {
    std::error_code error;
    // With the error_code overload, a missing or unreadable folder does not throw; any error reads
    // as not loaded.
    return HasLocalName(info) && std::filesystem::is_regular_file(folder / LocalSystemFileName(info), error);
}

bool SystemFileIsCurrent(const TSystemInfo& info, const std::filesystem::path& folder) {
    if (!SystemIsLoaded(info, folder)) return false;
    std::error_code error;
    const auto time = std::filesystem::last_write_time(folder / LocalSystemFileName(info), error);
    // Current means the file's write time, as FileTimeSeconds gives it, equals the entry's Created
    // time; a failed time read counts as not current.
    return !error && FileTimeSeconds(time) == info.Created;
}

}  // namespace quintela
