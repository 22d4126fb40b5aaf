#include "net/http_client.h"

#include <curl/curl.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>

#include "support/atomic_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TCurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// One request's state shared with curl's callbacks.
struct TTransfer {
    std::function<void(const char*, size_t)> Sink;
    const THttpOptions* Options = nullptr;
    bool Cancelled = false;
    std::string StatusLine;  // of the last answer (after redirects)
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<TTransfer*>(user);
    transfer->Sink(data, size * count);
    return size * count;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<TTransfer*>(user);
    std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        transfer->StatusLine = line;
    }
    return size * count;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<TTransfer*>(user);
    if (transfer->Options->Cancelled && transfer->Options->Cancelled()) {
        transfer->Cancelled = true;
        return 1;
    }
    return 0;
}

// The system's own authorities stay trusted next to a private CA file: the file goes to
// CAINFO and the system's certificate folder to CAPATH (OpenSSL consults both).
void SetTrust(CURL* curl, const THttpOptions& options) {
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (options.CaFile.empty()) return;
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    curl_easy_setopt(curl, CURLOPT_CAINFO, options.CaFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, info->capath ? info->capath : "/etc/ssl/certs");
}

void SetProxy(CURL* curl, const THttpProxy& proxy) {
    if (proxy.Host.empty()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");  // no proxy, whatever the environment says
        return;
    }
    const std::string address = "http://" + proxy.Host + ":" + std::to_string(proxy.Port);
    curl_easy_setopt(curl, CURLOPT_PROXY, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_BASIC);
    if (!proxy.Username.empty()) {
        curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.Username.c_str());
        curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.Password.c_str());
    }
}

// Runs one request; the body goes to sink. postFields null: GET.
void Perform(const std::string& url, const THttpOptions& options, const std::string* postFields,
             std::function<void(const char*, size_t)> sink) {
    InitCurlOnce();
    std::unique_ptr<CURL, TCurlDeleter> handle(curl_easy_init());
    if (!handle) throw EHttpError(Tx("Не удалось создать HTTP-клиент"), 0);
    CURL* curl = handle.get();
    TTransfer transfer;
    transfer.Sink = std::move(sink);
    transfer.Options = &options;
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const bool https = IsHttpsUrl(url);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, https ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, options.FollowRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    if (options.Cookies) curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, HttpAcceptEncoding);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, HttpUserAgent);
    std::unique_ptr<curl_slist, TCurlDeleter> headers(
        curl_slist_append(nullptr, (std::string("Accept: ") + HttpAccept).c_str()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.ConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, (options.ReadTimeoutMs + 999) / 1000));
    SetTrust(curl, options);
    SetProxy(curl, options.Proxy);
    if (postFields) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, postFields->c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postFields->size()));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    if (options.Cancelled) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode code = curl_easy_perform(curl);
    if (transfer.Cancelled) throw EHttpCancelled();
    if (code != CURLE_OK)
        throw EHttpError(errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code)), 0);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400)
        throw EHttpError(transfer.StatusLine.empty() ? "HTTP " + std::to_string(status) : transfer.StatusLine,
                         static_cast<int>(status));
    if (options.FollowRedirects || status < 300 || status >= 400) return;
    throw EHttpError(transfer.StatusLine, static_cast<int>(status));
}

std::string FormBody(const std::vector<std::string>& lines) {
    std::string body;
    for (const std::string& line : lines) {
        const size_t eq = line.find('=');
        const std::string name = eq == std::string::npos ? line : line.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : line.substr(eq + 1);
        body = JoinQuery(body, UrlEncode(name) + "=" + UrlEncode(value));
    }
    return body;
}

THttpOptions PlainOptions(bool followRedirects) {
    THttpOptions options;
    options.FollowRedirects = followRedirects;
    return options;
}

}  // namespace

std::string HttpGetText(const std::string& url, const THttpOptions& options) {
    std::string body;
    Perform(url, options, nullptr, [&](const char* data, size_t size) { body.append(data, size); });
    return body;
}

std::string HttpGetText(const std::string& url, bool followRedirects) {
    return HttpGetText(url, PlainOptions(followRedirects));
}

std::string HttpPostForm(const std::string& url, const std::vector<std::string>& lines, const THttpOptions& options) {
    const std::string fields = FormBody(lines);
    std::string body;
    Perform(url, options, &fields, [&](const char* data, size_t size) { body.append(data, size); });
    return body;
}

std::string HttpPostForm(const std::string& url, const std::vector<std::string>& lines, bool followRedirects) {
    return HttpPostForm(url, lines, PlainOptions(followRedirects));
}

void HttpGetToFile(const std::string& url, const std::filesystem::path& file, THttpOptions options) {
    options.FollowRedirects = true;
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) throw EQuintelaError(Tx("Не удалось создать файл ") + part.string());
        try {
            Perform(url, options, nullptr, [&](const char* data, size_t size) {
                out.write(data, static_cast<std::streamsize>(size));
            });
            out.flush();
            if (!out) throw EQuintelaError(Tx("Ошибка записи в файл ") + part.string());
        } catch (...) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            throw;
        }
    }
    try {
        SyncExistingFile(part);
        std::filesystem::rename(part, file);
    } catch (const std::exception& e) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        throw EQuintelaError(e.what());
    }
}

bool IsHttpsUrl(const std::string& url) {
    static constexpr std::string_view prefix = "https://";
    if (url.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
}

std::string UrlDirectory(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? std::string() : url.substr(0, slash + 1);
}

std::string JoinQuery(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "&" + b;
}

std::string UrlEncode(const std::string& value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace quintela
