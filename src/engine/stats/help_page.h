// The method description pages. A help link names a page inside the help file
// ("ms-its:<help file>::/<page>"); this platform reads the pages as plain HTML files of an
// unpacked help: the help file itself may be that folder, or the folder may sit beside it
// under the help file's name without its extension.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quintela {

struct THelpPage {
    std::filesystem::path HelpFile;
    std::string Page;  // "Filters_1049_NUMS.htm"
};

// The parts of a help link; nothing for an empty link or a link of another form.
std::optional<THelpPage> ParseHelpLink(std::string_view link);

// The HTML file of the page, when an unpacked help holds it.
std::optional<std::filesystem::path> FindHelpPageFile(const THelpPage& page);

class TStatList;

// What the description window shows for a registry entry: the method's page of the
// installed help, or, while no page is installed, what the registry knows of the method
// (caption, code, group, flags) and the line "Описание метода не установлено.".
struct TMethodDescription {
    std::optional<std::filesystem::path> PageFile;
    std::string Text;  // plain text, when there is no page file
};
TMethodDescription DescribeMethod(const TStatList& list, int entry);

}  // namespace quintela
