/*
 * Turns the statistic registry into static HTML help pages: one page per registry entry, one per
 * method group, and a list of all groups. Page wraps each body in the same document frame, with a
 * navigation line linking to index.htm and groups.htm. WriteMethodHelpPages walks the registry
 * once, writing each method page and collecting entry indices by group. It then writes every group
 * page from that collection, so a group with no entries still gets a page with an empty list.
 * Registry texts and group paragraphs pass through Escaped before they go into the markup.
 */
#include "help_pages.h"

#include <map>
#include <vector>

#include "core/errors.h"
#include "help_group_texts.h"
#include "stats/method_text.h"
#include "stats/stat_groups.h"
#include "stats/stat_list.h"
#include "support/atomic_file.h"

namespace quintela::cli {

namespace {

// Replaces only the four characters that could close a tag or a double-quoted attribute, so "a<b"
// becomes "a&lt;b". Every other byte is copied as it is; UTF-8 Cyrillic bytes never equal these
// ASCII characters, so the text stays valid UTF-8.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Both the target and the visible text are escaped, so a code or caption with markup characters
// cannot break the anchor.
std::string Link(std::string_view page, std::string_view text) {
    return "<a href=\"" + Escaped(page) + "\">" + Escaped(text) + "</a>";
}

// The body is appended unescaped, so callers must escape what they put into it. The title is
// escaped twice over, once for <title> and once for <h1>.
std::string Page(const THelpLabels& labels, std::string_view title, std::string_view body) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"" + std::string(labels.HtmlLanguage) + "\">\n<head>\n";
    html += "<meta charset=\"utf-8\">\n<title>" + Escaped(title) + "</title>\n</head>\n<body>\n";
    html += "<p>" + Link("index.htm", labels.Contents) + " | " + Link("groups.htm", labels.Groups) + "</p>\n";
    html += "<h1>" + Escaped(title) + "</h1>\n";
    html += body;
    html += "</body>\n</html>\n";
    return html;
}

// The program's own caption; a shredding method shows its formula in place of "%s".
std::string Caption(const TStatList& list, int entry) {
    const std::string caption = list.DefaultCaption(entry);
    return GroupCode(list.GroupIndex(entry)) == "shr" ? FormatName(caption, list.Entry(entry).Formula) : caption;
}

// A group whose code is X is shown as "{ X } " followed by its caption in the chosen language.
std::string GroupTitle(int group, THelpLanguage language) {
    return "{ " + GroupCode(group) + " } " + HelpGroupName(group, language);
}

// The flag list maps bit n to FlagMeanings[n] for bits 0 to 4. For example, flags 0b00101 show the
// letters and then the meanings at indices 0 and 2; a zero value shows the NoFlags label and no
// list.
std::string MethodBody(const TStatList& list, int entry, THelpLanguage language) {
    const THelpLabels& labels = HelpLabels(language);
    const int group = list.GroupIndex(entry);
    const uint8_t flags = list.ClassOf(entry).EffectiveFlags();
    std::string body = "<p>" + std::string(labels.Code) + ": <b>" + Escaped(list.Code(entry)) + "</b></p>\n";
    body += "<p>" + std::string(labels.Group) + ": " + Link(GroupPageName(group), GroupTitle(group, language)) + "</p>\n";
    body += "<p>" + Escaped(HelpGroupText(group, language)) + "</p>\n";
    body += "<p>" + std::string(labels.Flags) + ": " + (flags != 0 ? FlagLetters(flags) : labels.NoFlags) + "</p>\n";
    if (flags != 0) {
        body += "<ul>\n";
        for (int bit = 0; bit < 5; ++bit)
            if (flags & (1u << bit)) body += "<li>" + Escaped(labels.FlagMeanings[bit]) + "</li>\n";
        body += "</ul>\n";
    }
    return body;
}

// Entries arrive in ascending registry order, because WriteMethodHelpPages pushes them while
// counting up. Each item links the method page and adds the raw code in brackets.
std::string GroupBody(const TStatList& list, const std::vector<int>& entries, int group, THelpLanguage language) {
    std::string body = "<p>" + Escaped(HelpGroupText(group, language)) + "</p>\n";
    body += "<h2>" + std::string(HelpLabels(language).Methods) + "</h2>\n<ul>\n";
    for (int entry : entries)
        body += "<li>" + Link(MethodPageName(list.Code(entry)), Caption(list, entry)) + " (" +
                Escaped(list.Code(entry)) + ")</li>\n";
    body += "</ul>\n";
    return body;
}

// Lists every group index below StatGroupCount, whether or not the registry has entries in it.
std::string GroupsBody(THelpLanguage language) {
    std::string body = "<ul>\n";
    for (int group = 0; group < StatGroupCount; ++group)
        body += "<li>" + Link(GroupPageName(group), GroupTitle(group, language)) + "</li>\n";
    body += "</ul>\n";
    return body;
}

void Write(const std::filesystem::path& file, const std::string& html) {
    // Many small pages: one sync at the end of a build is enough for a generated help.
    WriteFileAtomically(file, html, TDurability::Deferred);
}

}  // namespace

// The match is exact and case-sensitive, so "RU" or " ru" gives nothing.
std::optional<THelpLanguage> ParseHelpLanguage(std::string_view word) {
    if (word == "ru") return THelpLanguage::Russian;
    if (word == "en") return THelpLanguage::English;
    return std::nullopt;
}

std::string MethodPageName(std::string_view code) { return "Filters_1049_" + std::string(code) + ".htm"; }

std::string GroupPageName(int group) { return "group_" + GroupCode(group) + ".htm"; }

// An existing folder is not an error for create_directories; only a real failure throws, with the
// system message attached.
int WriteMethodHelpPages(const TStatList& list, const std::filesystem::path& folder, THelpLanguage language) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw EQuintelaError("Не удалось создать папку \"" + folder.string() + "\": " + error.message());
    const THelpLabels& labels = HelpLabels(language);
    // Ordered by group index; group pages are written by index anyway, so the order only matters
    // for lookup.
    std::map<int, std::vector<int>> byGroup;
    int written = 0;
    for (int entry = 0; entry < list.Count(); ++entry) {
        byGroup[list.GroupIndex(entry)].push_back(entry);
        Write(folder / MethodPageName(list.Code(entry)),
              Page(labels, Caption(list, entry), MethodBody(list, entry, language)));
        ++written;
    }
    for (int group = 0; group < StatGroupCount; ++group) {
        Write(folder / GroupPageName(group),
              Page(labels, GroupTitle(group, language), GroupBody(list, byGroup[group], group, language)));
        ++written;
    }
    Write(folder / "groups.htm", Page(labels, labels.Groups, GroupsBody(language)));
    // The count adds one for groups.htm. For example, 10 entries and 4 groups give 10 + 4 + 1 =
    // 15.
    return written + 1;
}

}  // namespace quintela::cli
