/*
 * Keeps the catalog section of the settings file and builds the client that talks to the service.
 * ReadCatalogSettings creates and saves a machine id the first time, so every later read returns
 * the same one. CatalogIdentityOf copies the settings into the identity. TCatalogClient joins its
 * host with each request path and scans the reply into rows.
 */
#include "catalog/catalog_client.h"

#include <cstdio>
#include <random>

#include "catalog/catalog_reply.h"
#include "settings/ini_file.h"

namespace quintela {

namespace {

constexpr const char* Section = "CATALOG";

// 32 hex digits from the system's random source: the service tells machines apart by it.
std::string NewMachineId() {
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        // Each part is one value of the random device, printed as 8 zero-padded upper-case hex
        // digits; four parts make 32.
        std::snprintf(part, sizeof part, "%08X", static_cast<unsigned>(random()));
        id += part;
    }
    return id;
}

// Trailing slashes are stripped so that host + path gives a single slash when the path starts with
// one.
std::string WithoutTrailingSlash(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

}  // namespace

TCatalogSettings ReadCatalogSettings(const std::filesystem::path& settingsFile) {
    TIniFile ini(settingsFile);
    ini.Load();
    TCatalogSettings settings;
    // An absent Host key keeps the default host; the other keys default to empty.
    settings.Host = ini.ReadString(Section, "Host", settings.Host);
    settings.MachineId = ini.ReadString(Section, "MachineId", "");
    settings.UserName = ini.ReadString(Section, "UserName", "");
    settings.UserMail = ini.ReadString(Section, "UserMail", "");
    // The file is written only when a new id was made; an id already stored is never replaced.
    if (settings.MachineId.empty()) {
        settings.MachineId = NewMachineId();
        ini.WriteString(Section, "MachineId", settings.MachineId);
        ini.Save();
    }
    return settings;
}

TCatalogIdentity CatalogIdentityOf(const TCatalogSettings& settings, int lcid) {
    TCatalogIdentity identity;
    // The version comes from the build macro, not from the settings.
    identity.AppVersion = QUINTELA_VERSION;
    identity.MachineId = settings.MachineId;
    identity.UserName = settings.UserName;
    identity.UserMail = settings.UserMail;
    identity.Lcid = lcid;
    return identity;
}

void WriteCatalogUser(const std::filesystem::path& settingsFile, const std::string& name,
                      const std::string& mail) {
    // Loads the file first so that its other keys survive; only the two user keys are rewritten.
    TIniFile ini(settingsFile);
    ini.Load();
    ini.WriteString(Section, "UserName", name);
    ini.WriteString(Section, "UserMail", mail);
    ini.Save();
}

TCatalogClient::TCatalogClient(std::string host, TCatalogIdentity identity, THttpOptions options)
    : FHost(WithoutTrailingSlash(std::move(host))),
      FIdentity(std::move(identity)),
      FOptions(std::move(options)) {}

std::vector<TCatalogRow> TCatalogClient::Post(const std::string& path,
                                              const std::vector<std::string>& fields) const {
    // Each field is a "name=value" string; identity fields are not added here, so callers include
    // them.
    return ScanCatalogReply(HttpPostForm(FHost + path, fields, FOptions));
}

std::vector<std::string> TCatalogClient::IdentityFields() const {
    return IdentityFields(FIdentity.UserName, FIdentity.UserMail, FIdentity.Lcid);
}

std::vector<std::string> TCatalogClient::IdentityFields(const std::string& name, const std::string& mail,
                                                        int lcid) const {
    // Only name and mail pass through CatalogEscape; the application id, version and machine id
    // are sent as they are.
    return {"appid=" + FIdentity.AppId,       "appver=" + FIdentity.AppVersion,
            "hwdid=" + FIdentity.MachineId,   "cl_name=" + CatalogEscape(name),
            "cl_mail=" + CatalogEscape(mail), "cl_lcid=" + std::to_string(lcid)};
}

}  // namespace quintela
