// The web pages the introduction dialog offers: the deployment's own, kept in section
// INTRODUCTION of the settings file (SiteUrl, ForumUrl). A missing or empty key offers none.
#pragma once
#include <filesystem>
#include <string>

namespace quintela {

struct TIntroductionLinks {
    std::string SiteUrl;
    std::string ForumUrl;
};

// An unreadable file offers no pages.
TIntroductionLinks ReadIntroductionLinks(const std::filesystem::path& settingsFile);

}  // namespace quintela
