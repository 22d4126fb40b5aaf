/*
 * Keeps the proxy state that is applied before each request. In manual mode the typed server is
 * used as it stands. In automatic mode ApplyProxy fills Candidates from the public list on first
 * need and installs the first one; NextProxyCandidate drops it, so the next ApplyProxy installs
 * the following one and searches again once the list runs dry. Saved says whether Keys match the
 * settings file: loading and saving set it, and picking a candidate clears it.
 */
#include "net/proxy_settings.h"

#include <charconv>

#include "core/errors.h"
#include "net/text_markers.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr int ListPageRows = 15;
constexpr const char* WaitText = TX_NOOP("Загрузка архива тиражей...");

// Clears the whole server, user name and password included, and marks the keys unsaved because
// they no longer match the settings file.
void ForgetServer(TProxy& proxy) {
    proxy.Keys.Server.clear();
    proxy.Keys.Port = 0;
    proxy.Keys.Username.clear();
    proxy.Keys.Password.clear();
    proxy.Saved = false;
}

// Bit i of the mask selects values[i], one key=value pair each: a mask of 3 with the protocol list
// gives protocol=http&protocol=https.
void AddKeys(std::string& query, const char* key, int mask, const std::vector<std::string>& values) {
    for (size_t bit = 0; bit < values.size(); ++bit)
        if (mask & (1 << bit)) query = JoinQuery(query, std::string(key) + "=" + values[bit]);
}

// "host:port" into the proxy's server and port; throws for anything else.
void TakeCandidate(TProxy& proxy, const std::string& candidate) {
    const size_t colon = candidate.rfind(':');
    int port = 0;
    const char* first = candidate.data() + (colon == std::string::npos ? 0 : colon + 1);
    const char* last = candidate.data() + candidate.size();
    const auto [end, ec] = std::from_chars(first, last, port);
    if (colon == std::string::npos || colon == 0 || ec != std::errc() || end != last || port < 1 || port > 65535)
        throw EQuintelaError(Tx("Неверный адрес proxy-сервера: \"") + candidate + "\"");
    ForgetServer(proxy);
    proxy.Keys.Server = candidate.substr(0, colon);
    proxy.Keys.Port = port;
}

}  // namespace

bool LoadProxySettings(TSettingsFile& settings, TProxy& proxy) {
    const bool ok = settings.LoadProxySettings(proxy.Keys);
    // Saved is set whatever the load returns.
    proxy.Saved = true;
    return ok;
}

bool SaveProxySettings(TSettingsFile& settings, TProxy& proxy, bool showStatus) {
    if (!settings.SaveProxySettings(proxy.Keys, showStatus)) return false;
    proxy.Saved = true;
    return true;
}

bool NextProxyCandidate(TProxy& proxy) {
    if (EffectiveProxyMode(proxy) != ProxyAutomatic) return false;
    ForgetServer(proxy);
    // With the server cleared and the list emptied, the next ApplyProxy searches the list again.
    if (!proxy.Candidates.empty()) proxy.Candidates.erase(proxy.Candidates.begin());
    return !proxy.Candidates.empty();
}

std::string ProxyListQuery(const TProxySearch& search, int page) {
    std::string query;
    AddKeys(query, "protocol", search.Protocols, {"http", "https", "socks4", "socks5"});
    AddKeys(query, "anonlvl", search.Anonymity, {"1", "2", "3", "4"});
    for (const std::string& country : search.Countries) query = JoinQuery(query, "country=" + UrlEncode(country));
    if (search.MinUptime > 0) query = JoinQuery(query, "min_uptime=" + std::to_string(search.MinUptime));
    if (search.ResponseLimit > 0)
        query = JoinQuery(query, "max_response_time=" + std::to_string(search.ResponseLimit / 1000));
    // Rows are skipped fifteen per page: page 3 sends offset=30.
    if (page > 1) query = JoinQuery(query, "offset=" + std::to_string((page - 1) * ListPageRows));
    return query;
}

std::vector<std::string> ProxyListRows(const std::string& page) {
    // Host and port are the first two cells of each row. A page without the table body, or a row
    // or cell lacking its end tag, throws the marker error. The loop stops when CutBetween finds
    // no further row and returns empty.
    std::string table = ExtractBetween(page, "<tbody>", "</tbody>", MarkerRaise);
    std::vector<std::string> rows;
    for (;;) {
        std::string row = CutBetween(table, "<tr>", "</tr>", MarkerRaise);
        if (row.empty()) break;
        std::string host = CutBetween(row, "<td>", "</td>", MarkerRaise);
        std::string port = CutBetween(row, "<td>", "</td>", MarkerRaise);
        rows.push_back(host + ":" + port);
    }
    return rows;
}

std::vector<std::string> FindProxies(const TProxySearch& search, const std::string& listHost,
                                     const THttpOptions& options) {
    std::vector<std::string> found;
    for (int page = 1;; ++page) {
        const std::string query = ProxyListQuery(search, page);
        const std::string url = listHost + "/" + (query.empty() ? "" : "?" + query);
        const std::vector<std::string> rows = ProxyListRows(HttpGetText(url, options));
        for (const std::string& row : rows) {
            const std::string port = row.substr(row.rfind(':') + 1);
            if (search.Port == 0 || port == std::to_string(search.Port)) found.push_back(row);
        }
        // A whole page is kept, so more than Wanted can come back; a page shorter than fifteen
        // rows is taken as the last.
        if (static_cast<int>(found.size()) >= search.Wanted || static_cast<int>(rows.size()) < ListPageRows) break;
    }
    return found;
}

bool ApplyProxy(TProxy& proxy, const std::string& url, int attempt, const TNetSettings& net, THttpOptions& options,
                IUserPort& port) {
    const int mode = EffectiveProxyMode(proxy);
    // A search runs only when automatic mode has no server in use and no candidates left.
    if (mode == ProxyAutomatic && proxy.Keys.Server.empty()) {
        if (proxy.Candidates.empty()) {
            port.WaitText(Tx(WaitText) + Tx("\r\rПоиск proxy-серверов"));
            try {
                TProxySearch search;
                // Protocol bits 2 for an https URL (https only), 3 otherwise (http and https).
                search.Protocols = IsHttpsUrl(url) ? 2 : 3;
                search.ResponseLimit = 10;
                search.MinUptime = 75;
                proxy.Candidates = FindProxies(search, net.ProxyListHost, NetOptions(net));
                if (proxy.Candidates.empty())
                    throw EQuintelaError(Tx("Не найдено ни одного proxy-сервера с заданными параметрами"));
            } catch (const std::exception& e) {
                port.ShowMessage(TMessageKind::Error, FormatFailure(Tx("Ошибка получения списка proxy-серверов!\r\r%s"), e.what()));
                return false;
            }
        }
        try {
            TakeCandidate(proxy, proxy.Candidates.front());
        } catch (const std::exception& e) {
            port.ShowMessage(TMessageKind::Error, FormatFailure(Tx("Ошибка автоматического выбора proxy сервера!\r\r%s"), e.what()));
            return false;
        }
    }
    // Manual mode with no server typed runs without a proxy; the empty THttpProxy also replaces
    // any proxy left in the options by an earlier call.
    const bool useProxy = (mode == ProxyAutomatic || mode == ProxyManual) && !proxy.Keys.Server.empty();
    options.Proxy = useProxy ? THttpProxy{proxy.Keys.Server, proxy.Keys.Port, proxy.Keys.Username, proxy.Keys.Password}
                             : THttpProxy{};
    if (useProxy)
        port.WaitText(Tx(WaitText) + Tx("\r\rПопытка ") + std::to_string(attempt) + ", proxy " + proxy.Keys.Server +
                      " : " + std::to_string(proxy.Keys.Port));
    else
        port.WaitText(Tx(WaitText));
    return true;
}

}  // namespace quintela
