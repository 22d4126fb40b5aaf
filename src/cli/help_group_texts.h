// The hand-written words of the generated help pages: what each method group measures and
// the pages' fixed labels, in Russian and in English.
#pragma once
#include <string>

#include "help_pages.h"

namespace quintela::cli {

struct THelpLabels {
    const char* HtmlLanguage;  // the lang attribute
    const char* Contents;      // the link back to the contents
    const char* Groups;        // the list of groups
    const char* Group;
    const char* Code;
    const char* Flags;
    const char* NoFlags;
    const char* Methods;       // heading of a group's method list
    const char* FlagMeanings[5];
};

const THelpLabels& HelpLabels(THelpLanguage language);
// The group's caption in the language (the program's own captions are Russian).
std::string HelpGroupName(int group, THelpLanguage language);
// A short paragraph on what the methods of the group measure.
std::string HelpGroupText(int group, THelpLanguage language);

}  // namespace quintela::cli
