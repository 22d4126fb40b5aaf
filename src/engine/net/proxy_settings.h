// The proxy the downloads go through: none, one the user typed in, or one picked from a
// public list of free proxies.
#pragma once
#include <string>
#include <vector>

#include "net/http_client.h"
#include "net/net_settings.h"
#include "settings/settings_file.h"
#include "support/user_port.h"

namespace quintela {

enum TProxyMode : int { ProxyNone = 0, ProxyAutomatic = 1, ProxyManual = 2 };

struct TProxy {
    TProxyKeys Keys;                      // mode, server, port, user name, password
    bool Saved = false;                   // the current values are in the settings file
    std::vector<std::string> Candidates;  // "host:port" found by the search, the first in use
};

// Modes above 2 behave as no proxy.
inline int EffectiveProxyMode(const TProxy& proxy) { return proxy.Keys.Mode > 2 ? ProxyNone : proxy.Keys.Mode; }

// Section PROXY; loading sets the saved flag, so does a successful save.
bool LoadProxySettings(TSettingsFile& settings, TProxy& proxy);
bool SaveProxySettings(TSettingsFile& settings, TProxy& proxy, bool showStatus);

// Automatic mode only: forgets the current server and drops the first candidate; true when
// another candidate remains to be tried.
bool NextProxyCandidate(TProxy& proxy);

struct TProxySearch {
    int Protocols = 0;  // bits: 1 http, 2 https, 4 socks4, 8 socks5
    int Anonymity = 0;  // bits: levels 1..4
    int Wanted = 30;
    int ResponseLimit = 0;  // sent divided by 1000
    int MinUptime = 0;
    int Port = 0;  // 0: any
    std::vector<std::string> Countries;
};

// The query of one page of the list (pages count from 1).
std::string ProxyListQuery(const TProxySearch& search, int page);
// "host:port" of every row of a list page's table.
std::vector<std::string> ProxyListRows(const std::string& page);
// Reads the list page by page until the wanted count or a short page.
std::vector<std::string> FindProxies(const TProxySearch& search, const std::string& listHost,
                                     const THttpOptions& options);

// Before every request: picks a candidate in automatic mode (searching when there is none),
// sets the client's proxy and the wait-window text. False when no proxy could be had; the
// reason was shown.
bool ApplyProxy(TProxy& proxy, const std::string& url, int attempt, const TNetSettings& net, THttpOptions& options,
                IUserPort& port);

}  // namespace quintela
