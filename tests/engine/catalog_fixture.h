// Clients of the stand-in catalog service for the end-to-end tests: users told apart by
// their mail and machine identifier.
#pragma once
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalog_client.h"
#include "catalog_server_fixture.h"

namespace quintela::test {

inline TCatalogClient CatalogClientFor(const TCatalogServer& server, const std::string& name,
                                       const std::string& mail, const std::string& machine) {
    TCatalogIdentity identity;
    identity.AppVersion = "2.1";
    identity.MachineId = machine;
    identity.UserName = name;
    identity.UserMail = mail;
    THttpOptions options;
    options.CaFile = server.CaFile();
    return TCatalogClient(server.Url(), identity, options);
}

// The logged requests to one path, their bodies in order.
inline std::vector<std::string> LoggedBodies(const TCatalogServer& server, const std::string& path) {
    std::vector<std::string> bodies;
    const std::string log = server.Log(), prefix = "POST " + path + " ";
    size_t pos = 0;
    while ((pos = log.find(prefix, pos)) != std::string::npos) {
        const size_t end = log.find('\n', pos);
        bodies.push_back(log.substr(pos + prefix.size(), end - pos - prefix.size()));
        pos = end;
    }
    return bodies;
}

// The text of the catalog error a call throws; "" when it throws none.
inline std::string CatalogErrorText(const std::function<void()>& call) {
    try {
        call();
    } catch (const ECatalogError& e) {
        return e.what();
    }
    return "";
}

// The field names of a form body in their order.
inline std::vector<std::string> FieldNames(const std::string& body) {
    std::vector<std::string> names;
    size_t pos = 0;
    while (pos <= body.size()) {
        const size_t amp = body.find('&', pos);
        const std::string field = body.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        names.push_back(field.substr(0, field.find('=')));
        if (amp == std::string::npos) break;
        pos = amp + 1;
    }
    return names;
}

// Sets the time zone for one test and puts the old one back.
class TScopedTimeZone {
  public:
    explicit TScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) FOld = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TScopedTimeZone() {
        if (FOld)
            setenv("TZ", FOld->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TScopedTimeZone(const TScopedTimeZone&) = delete;
    TScopedTimeZone& operator=(const TScopedTimeZone&) = delete;

  private:
    std::optional<std::string> FOld;
};

}  // namespace quintela::test
