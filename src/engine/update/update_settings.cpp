/*
 * Reads the update location and the public key from the UPDATES section of a settings file. The
 * starting values are fixed at build time through QUINTELA_UPDATE_CONFIG and
 * QUINTELA_UPDATE_PUBLIC_KEY, which are empty when not defined.
 */
#include "update/update_settings.h"

#include "settings/ini_file.h"

#ifndef QUINTELA_UPDATE_CONFIG
#define QUINTELA_UPDATE_CONFIG ""
#endif
#ifndef QUINTELA_UPDATE_PUBLIC_KEY
#define QUINTELA_UPDATE_PUBLIC_KEY ""
#endif

namespace quintela {

TUpdateKeys ReadUpdateKeys(const std::filesystem::path& settingsFile) {
    TUpdateKeys keys{QUINTELA_UPDATE_CONFIG, QUINTELA_UPDATE_PUBLIC_KEY};
    TIniFile ini(settingsFile);
    try {
        ini.Load();
    } catch (const std::exception&) {
        // A settings file that cannot be loaded leaves both build-time values unchanged.
        return keys;
    }
    // A key absent from the section keeps its build-time value as the default.
    keys.ConfigLocation = ini.ReadString(UpdatesSection, "ConfigLocation", keys.ConfigLocation);
    keys.PublicKey = ini.ReadString(UpdatesSection, "PublicKey", keys.PublicKey);
    return keys;
}

}  // namespace quintela
