#include "update/update_fetch.h"

#include "core/errors.h"
#include "stats/text_compare.h"
#include "support/atomic_file.h"

namespace quintela {

namespace {

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameTextNoCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

}  // namespace

bool IsRemoteLocation(const std::string& location) {
    return StartsWithNoCase(location, "http://") || StartsWithNoCase(location, "https://");
}

void FetchUpdateFile(const std::string& location, const std::filesystem::path& target, const THttpsFetch& fetch) {
    if (StartsWithNoCase(location, "http://"))
        throw EQuintelaError("Обновления загружаются только по защищенному протоколу https: " + location);
    if (StartsWithNoCase(location, "https://")) {
        if (!fetch) throw EQuintelaError("Загрузка по сети недоступна: " + location);
        fetch(location, target);
        return;
    }
    WriteFileAtomically(target, ReadWholeFile(location));
}

std::string LocationSubfolder(const std::string& location, const std::string& folder) {
    if (IsRemoteLocation(location)) return location.substr(0, location.rfind('/') + 1) + folder + "/";
    const std::filesystem::path parent = std::filesystem::path(location).parent_path();
    return (parent / folder).string() + "/";
}

}  // namespace quintela
