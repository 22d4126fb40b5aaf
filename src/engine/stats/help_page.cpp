/*
 * Builds what the description window shows for a registry entry. The entry's help link is split
 * into a help file and a page name. The page is then looked for as an HTML file of an unpacked
 * help. When the link cannot be parsed or the file is missing, a plain-text summary is built from
 * the registry instead.
 */
#include "stats/help_page.h"

#include "stats/method_text.h"
#include "stats/stat_groups.h"
#include "stats/stat_list.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Together with PageSeparator this gives the link shape "ms-its:<help file>::/<page>".
constexpr std::string_view LinkScheme = "ms-its:";
constexpr std::string_view PageSeparator = "::/";

std::string MethodSummary(const TStatList& list, int entry) {
    const uint8_t flags = list.ClassOf(entry).EffectiveFlags();
    std::string text = list.ShownCaption(entry) + "\n\n";
    text += Tx("Код: ") + list.Code(entry) + "\n";
    text += Tx("Группа: ") + GroupCaption(list.GroupIndex(entry)) + "\n";
    text += Tx("Особенности: ") + (flags != 0 ? FlagLetters(flags) : std::string(Tx("нет"))) + "\n";
    for (const std::string& meaning : FlagMeanings(flags)) text += "    " + meaning + "\n";
    text += Tx("\nОписание метода не установлено.");
    return text;
}

}  // namespace

std::optional<THelpPage> ParseHelpLink(std::string_view link) {
    if (!link.starts_with(LinkScheme)) return std::nullopt;
    link.remove_prefix(LinkScheme.size());
    // rfind takes the last separator, so a help path holding "::/" stays whole. A separator at 0
    // would leave an empty help path, so that link is refused.
    const size_t separator = link.rfind(PageSeparator);
    if (separator == std::string_view::npos || separator == 0) return std::nullopt;
    const std::string_view page = link.substr(separator + PageSeparator.size());
    if (page.empty()) return std::nullopt;
    return THelpPage{std::filesystem::path(std::string(link.substr(0, separator))), std::string(page)};
}

std::optional<std::filesystem::path> FindHelpPageFile(const THelpPage& page) {
    // The page name comes from a method code; a name that climbs out of the help is refused.
    const std::filesystem::path name(page.Page);
    // "/x.htm" has a root path and "../x.htm" has filename "x.htm" that differs from the name, so
    // both are refused.
    if (name.has_root_path() || name.filename() != name) return std::nullopt;
    std::filesystem::path unpacked = page.HelpFile;
    std::error_code error;
    // A help file that is no folder, such as "help.chm", becomes "help", the folder beside it. The
    // error_code overloads do not throw, and a failed check counts as false.
    if (!std::filesystem::is_directory(unpacked, error)) unpacked.replace_extension();
    const std::filesystem::path file = unpacked / name;
    if (std::filesystem::is_regular_file(file, error)) return file;
    return std::nullopt;
}

TMethodDescription DescribeMethod(const TStatList& list, int entry) {
    const std::string link = list.HelpLink(entry);
    const std::optional<THelpPage> page = ParseHelpLink(link);
    // Any failure, whether no link or no file, falls through to the registry summary.
    if (page)
        if (auto file = FindHelpPageFile(*page)) return {std::move(file), {}};
    std::string text = MethodSummary(list, entry);
    // A help that lacks the page: its name tells which page to install.
    if (page) text += Tx("\nСтраница справки не найдена: ") + page->Page;
    return {std::nullopt, std::move(text)};
}

}  // namespace quintela
