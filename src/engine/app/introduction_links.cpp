#include "app/introduction_links.h"

#include "settings/ini_file.h"

namespace quintela {

TIntroductionLinks ReadIntroductionLinks(const std::filesystem::path& settingsFile) {
    TIntroductionLinks links;
    TIniFile ini(settingsFile);
    try {
        ini.Load();
    } catch (const std::exception&) {
        return links;
    }
    links.SiteUrl = ini.ReadString("INTRODUCTION", "SiteUrl", "");
    links.ForumUrl = ini.ReadString("INTRODUCTION", "ForumUrl", "");
    return links;
}

}  // namespace quintela
