/*
 * Turns the update configuration into a TUpdateRecord and applies the rules read from it. The
 * record's fields come from the section named after the program file, and the delete and exec
 * lists come from both GlobalOptions and that section. BuildNumber compares versions by their
 * fourth word only. CheckUpdateFileNames screens file names before anything is deleted or written
 * under the program folder.
 */
#include "update/update_record.h"

#include <charconv>

#include "core/text_encoding.h"
#include "scenario/text_words.h"
#include "settings/ini_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// The four values follow the field order of TUpdateFileLists; a missing key gives an empty list.
TUpdateFileLists ReadLists(const TIniFile& config, const std::string& section) {
    return {config.ReadString(section, "DeleteBefore", ""), config.ReadString(section, "DeleteAfter", ""),
            config.ReadString(section, "ExecBefore", ""), config.ReadString(section, "ExecAfter", "")};
}

}  // namespace

TUpdateRecord ReadUpdateRecord(const TIniFile& config, const std::string& programFileName,
                               const std::string& runningVersion) {
    TUpdateRecord record;
    // Defaulting to the running version makes a section without VerId give equal build numbers, so
    // no update is offered.
    record.VerId = config.ReadString(programFileName, "VerId", runningVersion);
    record.Description = config.ReadString(programFileName, "Description", "");
    record.DownloadUrl = Trim(config.ReadString(programFileName, "DownloadUrl", ""));
    record.OriginalFileName = Trim(config.ReadString(programFileName, "OriginalFileName", ""));
    record.ChecksumCRC32 = Trim(config.ReadString(programFileName, "ChecksumCRC32", ""));
    record.Signature = Trim(config.ReadString(programFileName, "Signature", ""));
    record.Global = ReadLists(config, UpdateGlobalSection);
    record.Program = ReadLists(config, programFileName);
    return record;
}

int BuildNumber(const std::string& versionText) {
    std::vector<std::string> words(1);
    for (const char c : versionText) {
        if (c == ',' || c == '.' || c == '_')
            words.emplace_back();
        else
            words.back() += c;
    }
    if (words.size() < 4) return 0;
    const std::string word = Trim(words[3]);
    int value = 0;
    // from_chars must consume the whole trimmed word: "45a" stops early and gives 0, as does a
    // value too large for int.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? value : 0;
}

bool UpdateAvailable(const std::string& runningVersion, const TUpdateRecord& record) {
    // Equal or older builds offer nothing, and so does a record without a download address. A
    // VerId with no numeric fourth word counts as build 0.
    return BuildNumber(runningVersion) < BuildNumber(record.VerId) && !record.DownloadUrl.empty();
}

std::vector<std::string> SplitUpdateList(const std::string& list) {
    std::vector<std::string> items;
    size_t start = 0;
    // The <= lets the loop run once more after the last ';' so the final item is read; npos from
    // find is clamped to size. Example: "a; ;b;" gives a and b, and the blank item and the empty
    // tail are dropped.
    while (start <= list.size()) {
        const size_t end = std::min(list.find(';', start), list.size());
        std::string item = Trim(list.substr(start, end - start));
        if (!item.empty()) items.push_back(std::move(item));
        start = end + 1;
    }
    return items;
}

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // A separator of either platform or a drive colon makes the name a path. Any "..", even inside
    // "a..b", is refused, and so is an embedded NUL.
    if (name.find_first_of("/\\:") != std::string::npos) return false;
    return name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

std::string CheckUpdateFileNames(const TUpdateRecord& record) {
    // The version text becomes part of local file names too.
    std::vector<std::string> names{"UpdDescr_" + record.VerId + ".txt"};
    // The package name is checked only when the record names one.
    if (!record.OriginalFileName.empty()) names.push_back(record.OriginalFileName);
    // The exec lists are not checked here: they hold command lines that run in the work folder,
    // not names in the program folder.
    for (const TUpdateFileLists* lists : {&record.Global, &record.Program})
        for (const std::string* list : {&lists->DeleteBefore, &lists->DeleteAfter})
            for (std::string& name : SplitUpdateList(*list)) names.push_back(std::move(name));
    // The first name that is not plain decides the reason returned; an empty result means every
    // name passed.
    for (const std::string& name : names)
        if (!IsPlainFileName(name))
            return FormatText(Tx("Имя файла \"%s\" в описании обновления не является простым именем файла").c_str(), name.c_str());
    return {};
}

}  // namespace quintela
