/*
 * Resolves where update files come from: an https location goes to the injected fetch callback, a
 * plain http location is refused, and anything else is read as a local file and written atomically
 * to the target. LocationSubfolder builds sibling locations, such as the description folder beside
 * the configuration.
 */
#include "update/update_fetch.h"

#include "core/errors.h"
#include "scenario/text_words.h"
#include "support/atomic_file.h"
#include "core/ui_texts.h"

namespace quintela {

bool IsRemoteLocation(const std::string& location) {
    return StartsWithTextAscii(location, "http://") || StartsWithTextAscii(location, "https://");
}

void FetchUpdateFile(const std::string& location, const std::filesystem::path& target, const THttpsFetch& fetch) {
    // Plain http is tested before https, so an http address is never handed to fetch.
    if (StartsWithTextAscii(location, "http://"))
        throw EQuintelaError(Tx("Обновления загружаются только по защищенному протоколу https: ") + location);
    if (StartsWithTextAscii(location, "https://")) {
        if (!fetch) throw EQuintelaError(Tx("Загрузка по сети недоступна: ") + location);
        fetch(location, target);
        return;
    }
    // Any location without an http(s) prefix is a local path; its whole content is read, then
    // written through WriteFileAtomically.
    WriteFileAtomically(target, ReadWholeFile(location));
}

std::string LocationSubfolder(const std::string& location, const std::string& folder) {
    if (IsRemoteLocation(location)) return location.substr(0, location.rfind('/') + 1) + folder + "/";
    const std::filesystem::path parent = std::filesystem::path(location).parent_path();
    return (parent / folder).string() + "/";
}

}  // namespace quintela
