/*
 * Reads section DOWNLOAD into TNetSettings, each absent key falling back to the struct's own
 * default. It then copies the CA file and both time-outs into client options, leaving redirects,
 * cookies, proxy and cancelling at the client's defaults.
 */
#include "net/net_settings.h"

#include "settings/ini_file.h"

namespace quintela {

namespace {
constexpr const char* Section = "DOWNLOAD";
}

TNetSettings ReadNetSettings(const std::filesystem::path& iniPath) {
    TIniFile ini(iniPath);
    ini.Load();
    TNetSettings settings;
    settings.ResultsHost = ini.ReadString(Section, "ResultsHost", settings.ResultsHost);
    settings.ProxyListHost = ini.ReadString(Section, "ProxyListHost", settings.ProxyListHost);
    settings.CaFile = ini.ReadString(Section, "CaFile", "");
    // ReadInt works with int, so the long default is narrowed for the call and the result widened
    // back.
    settings.ConnectTimeoutMs = ini.ReadInt(Section, "ConnectTimeout", static_cast<int>(settings.ConnectTimeoutMs));
    settings.ReadTimeoutMs = ini.ReadInt(Section, "ReadTimeout", static_cast<int>(settings.ReadTimeoutMs));
    return settings;
}

THttpOptions NetOptions(const TNetSettings& settings) {
    THttpOptions options;
    options.CaFile = settings.CaFile;
    options.ConnectTimeoutMs = settings.ConnectTimeoutMs;
    options.ReadTimeoutMs = settings.ReadTimeoutMs;
    return options;
}

}  // namespace quintela
