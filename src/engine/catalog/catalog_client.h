// The shared catalog service: who asks (the identity fields most requests carry), where the
// service is, and one form POST with its reply scanned into rows. Values are UTF-8 in memory
// and on the wire; the texts the service keeps as Base64 are decoded by the callers.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/errors.h"
#include "net/http_client.h"

namespace quintela {

inline constexpr const char* DefaultCatalogHost = "https://catalog.quintela-lotto.example";
// The program's application id, sent as appid and compared with a reply's app_guid.
inline constexpr const char* CatalogAppId = "{6F1C2A4E-5B3D-4C8A-9E71-2D0B8F4A6C15}";

struct TCatalogIdentity {
    std::string AppId = CatalogAppId;
    std::string AppName = "Quintela_5r50";  // the program's file name without extension
    std::string AppVersion;
    std::string MachineId;  // made once, kept in the settings
    std::string UserName;
    std::string UserMail;
    int Lcid = 1049;  // the current interface language
};

// Section CATALOG of the settings file: Host, MachineId, UserName, UserMail. Reading makes a
// machine identifier and writes it back when the file has none yet.
struct TCatalogSettings {
    std::string Host = DefaultCatalogHost;  // scheme and host, no path
    std::string MachineId;
    std::string UserName;
    std::string UserMail;
};
TCatalogSettings ReadCatalogSettings(const std::filesystem::path& settingsFile);
// This program's identity for the user of the settings: version of the build, machine id, name
// and mail; lcid is the current interface language's locale id.
TCatalogIdentity CatalogIdentityOf(const TCatalogSettings& settings, int lcid = 1049);
void WriteCatalogUser(const std::filesystem::path& settingsFile, const std::string& name,
                      const std::string& mail);

// A request refused by the service (a non-empty <error> element) or a reply that cannot be
// read: the text is what the user is shown in place of "%s".
class ECatalogError : public EQuintelaError {
  public:
    using EQuintelaError::EQuintelaError;
};

// One <row> of a reply: element name (lower case) to its raw text.
using TCatalogRow = std::map<std::string, std::string>;

class TCatalogClient {
  public:
    TCatalogClient(std::string host, TCatalogIdentity identity, THttpOptions options);

    const TCatalogIdentity& Identity() const { return FIdentity; }
    const THttpOptions& Options() const { return FOptions; }
    THttpOptions& Options() { return FOptions; }

    // POSTs the "name=value" lines to host + path and returns the reply's rows; throws
    // ECatalogError for a row with a non-empty <error>, EHttpError for transport failures.
    std::vector<TCatalogRow> Post(const std::string& path, const std::vector<std::string>& fields) const;

    // appid, appver, hwdid, cl_name (escaped), cl_mail (escaped), cl_lcid, in this order;
    // name and mail and language id given for requests that send the author's own.
    std::vector<std::string> IdentityFields() const;
    std::vector<std::string> IdentityFields(const std::string& name, const std::string& mail, int lcid) const;

  private:
    std::string FHost;
    TCatalogIdentity FIdentity;
    THttpOptions FOptions;
};

}  // namespace quintela
