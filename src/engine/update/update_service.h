// The update service: reads the signed update configuration, offers a newer build, and
// installs it into the program folder. Nothing downloaded is used unless its Ed25519
// signature holds under the configured public key.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "update/update_fetch.h"
#include "update/update_record.h"
#include "core/ui_texts.h"

namespace quintela {

class IUserPort;

struct TUpdateSettings {
    std::string ConfigLocation;  // https address or local file of the configuration
    std::string PublicKey;       // Ed25519 public key, hexadecimal
    std::filesystem::path ProgramFolder;
    std::string ProgramFileName;  // names the configuration's section
    std::string RunningVersion;
    std::chrono::milliseconds ProgramLimit{60000};  // for each program an update runs
};

struct TUpdateLanguage {
    std::string Abbreviation;  // "ENU"; empty: no language
    int Id = 0;
};

// What the "new version" dialog shows; it returns true for "Установить".
struct TUpdateOffer {
    std::string RunningVersion;
    std::string NewVersion;
    std::vector<std::string> Description;
};
using TUpdateOfferDialog = std::function<bool(const TUpdateOffer&)>;

inline constexpr const char* UpdateConfigCopyName = "SelfUpdates.inf";
inline constexpr const char* UpdateWorkFolderName = "SelfUpdate";
inline constexpr const char* NoUpdateDescription = TX_NOOP("< Описание обновления не доступно >");

enum TUpdateResult { urNone = 0, urInstalled = 1, urFailed = 2 };

class TUpdateService {
  public:
    TUpdateService(TUpdateSettings settings, THttpsFetch fetch, IUserPort& port, TUpdateOfferDialog offer);

    // Search, offer and installation; the result tells the caller whether to restart.
    int CheckAndInstall(bool silent, const TUpdateLanguage& language);

    // The steps on their own (tests): the record of the verified configuration, the
    // description lines, and the installation (throws EQuintelaError).
    TUpdateRecord FetchRecord();
    std::vector<std::string> FetchDescription(const TUpdateRecord& record, const TUpdateLanguage& language);
    void Install(const TUpdateRecord& record);

  private:
    std::filesystem::path ProgramPath(const std::string& name) const { return FSettings.ProgramFolder / name; }
    std::string VerifiedBytes(const std::filesystem::path& file, const std::string& signatureHex,
                              const std::string& what) const;
    void Unpack(const std::filesystem::path& work, const TUpdateRecord& record);
    void DeleteListed(const std::string& globalList, const std::string& programList);
    void RunListed(const std::string& globalList, const std::string& programList, const std::filesystem::path& work);
    void Step();

    TUpdateSettings FSettings;
    THttpsFetch FFetch;
    IUserPort& FPort;
    TUpdateOfferDialog FOffer;
};

}  // namespace quintela
