// The program's HTTP client, the only place that speaks to the network. Each call makes
// its own connection, used once and closed. HTTPS certificates are always verified; there
// is no fall-back to plain HTTP, and an https request is never redirected to plain http.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/ui_texts.h"

namespace quintela {

// Accept and User-Agent headers every request carries.
inline constexpr const char* HttpAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
inline constexpr const char* HttpAcceptEncoding = "gzip, deflate, sdch";
inline constexpr const char* HttpUserAgent =
    "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/47.0.2526.80 "
    "Safari/537.36";

struct THttpProxy {
    std::string Host;  // empty: no proxy
    int Port = 80;
    std::string Username;
    std::string Password;
};

struct THttpOptions {
    bool FollowRedirects = true;
    bool Cookies = false;          // cookies set by the server are sent back (across redirects)
    long ConnectTimeoutMs = 5000;
    // The answer may stall this long before the request fails; counted in whole seconds
    // (rounded up) as a minimum transfer speed of one byte per second.
    long ReadTimeoutMs = 10000;
    THttpProxy Proxy;
    // A PEM file of authorities trusted besides the system's (a private server's own).
    std::filesystem::path CaFile;
    // Asked while the request runs; true stops it with EHttpCancelled.
    std::function<bool()> Cancelled;
};

// A failed request: the reason as the client reports it, and the HTTP status when the
// server answered with an error status (0 for network, TLS and time-out failures).
class EHttpError : public EQuintelaError {
  public:
    EHttpError(const std::string& text, int status) : EQuintelaError(text), FStatus(status) {}
    int Status() const { return FStatus; }
    bool NotFound() const { return FStatus == 404; }

  private:
    int FStatus;
};

class EHttpCancelled : public EHttpError {
  public:
    EHttpCancelled() : EHttpError(Tx("Операция прервана пользователем"), 0) {}
};

// GET; the body as bytes, decoded from gzip/deflate when the server compressed it.
std::string HttpGetText(const std::string& url, const THttpOptions& options);
std::string HttpGetText(const std::string& url, bool followRedirects);
// POST of "name=value" lines as an URL-encoded HTML form; the reply body.
std::string HttpPostForm(const std::string& url, const std::vector<std::string>& lines, const THttpOptions& options);
std::string HttpPostForm(const std::string& url, const std::vector<std::string>& lines, bool followRedirects);
// GET with redirects followed into a file: written beside it and renamed over it when whole,
// so a failed or interrupted download leaves the old file (or none).
void HttpGetToFile(const std::string& url, const std::filesystem::path& file, THttpOptions options = {});

// Starts with "https://", letter case ignored.
bool IsHttpsUrl(const std::string& url);
// The URL up to and including its last "/".
std::string UrlDirectory(const std::string& url);
// a & b when both are given, else whichever is not empty.
std::string JoinQuery(const std::string& a, const std::string& b);
// A query value encoded the way the client sends it (RFC 3986 unreserved kept, rest %XX).
std::string UrlEncode(const std::string& value);

}  // namespace quintela
