// Where the program's network requests go and how long they may take: section DOWNLOAD
// of the settings file. Only read; a user with a private mirror or a test server edits it.
#pragma once
#include <filesystem>
#include <string>

#include "net/http_client.h"

namespace quintela {

inline constexpr const char* DefaultResultsHost = "https://resultados.quintela-lotto.example";
inline constexpr const char* DefaultProxyListHost = "https://proxylist.quintela-lotto.example";

struct TNetSettings {
    std::string ResultsHost = DefaultResultsHost;      // ResultsHost, scheme and host, no path
    std::string ProxyListHost = DefaultProxyListHost;  // ProxyListHost
    std::filesystem::path CaFile;                      // CaFile: authorities trusted besides the system's
    long ConnectTimeoutMs = 5000;                      // ConnectTimeout
    long ReadTimeoutMs = 10000;                        // ReadTimeout
};

// Missing keys keep the defaults; an unreadable file throws EQuintelaError.
TNetSettings ReadNetSettings(const std::filesystem::path& iniPath);

// Client options carrying the CA file and the time-outs.
THttpOptions NetOptions(const TNetSettings& settings);

}  // namespace quintela
