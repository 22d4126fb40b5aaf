// Where the update configuration is published and the key its signatures are checked with:
// section UPDATES of the settings file, with the deployment's values as defaults.
#pragma once
#include <filesystem>
#include <string>

namespace quintela {

inline constexpr const char* UpdatesSection = "UPDATES";

struct TUpdateKeys {
    std::string ConfigLocation;  // https address or local file; empty: none published
    std::string PublicKey;       // Ed25519, hexadecimal; empty: nothing can be verified
};

// A missing or unreadable settings file gives the defaults.
TUpdateKeys ReadUpdateKeys(const std::filesystem::path& settingsFile);

}  // namespace quintela
