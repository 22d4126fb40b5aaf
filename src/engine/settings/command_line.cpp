/*
 * Reads the program's switches from its arguments. Each flag is set when any argument matches its
 * word, so order, duplicates and unknown arguments make no difference.
 */
#include "settings/command_line.h"

#include <algorithm>
#include <cctype>

namespace quintela {

bool ParamMatches(std::string_view param, std::string_view word) {
    // Every prefix is tried, the empty one last, so "--Restart", "-restart", "/RESTART" and
    // "restart" all match "restart".
    for (std::string_view prefix : {"--", "-", "/", "\\", ""}) {
        if (!param.starts_with(prefix)) continue;
        const std::string_view rest = param.substr(prefix.size());
        if (rest.size() == word.size() &&
            std::equal(rest.begin(), rest.end(), word.begin(),
                       [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }))
            return true;
    }
    return false;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    TCommandLine line;
    auto any = [&](std::string_view word) {
        return std::any_of(args.begin(), args.end(),
                           [&](const std::string& a) { return ParamMatches(a, word); });
    };
    line.Restart = any("restart");
    line.LoadOnly = any("loadonly");
    line.FullRecreate = any("fullrecreate");
    line.FullRefresh = any("fullrefresh");
    line.NoLanguage = any("no-language");
    return line;
}

}  // namespace quintela
