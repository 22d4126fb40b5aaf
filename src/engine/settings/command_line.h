// The words the program understands on its command line. A parameter matches a word when it
// equals the word or the word after "-", "--", "/" or "\", in any letter case.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quintela {

struct TCommandLine {
    bool Restart = false;       // wait for the previous instance to end
    bool LoadOnly = false;      // download new draws and end
    bool FullRecreate = false;  // rebuild every full-set prefetch file and end
    bool FullRefresh = false;   // refresh the full-set prefetch files and end
    bool NoLanguage = false;    // Russian as the default interface language
    bool operator==(const TCommandLine&) const = default;
};

bool ParamMatches(std::string_view param, std::string_view word);
// args without the program name.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace quintela
