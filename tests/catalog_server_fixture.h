// The stand-in catalog service (tools/catalog_server.py) with a test authority of its own,
// started for one test and ended with it. Its request log ("POST /path body" a line, the body
// URL-encoded as it arrived) is read back by the tests.
#pragma once
#include <memory>

#include "stand_in_server.h"

namespace quintela::test {

class TCatalogServer {
  public:
    // seed: the JSON of the starting entries (see the script).
    explicit TCatalogServer(const std::filesystem::path& folder, const std::string& seed = "{}")
        : FFolder(folder) {
        MakeTestAuthority(folder / "ca");
        WriteFileBytes(folder / "seed.json", seed);
        FProcess = std::make_unique<TStandInProcess>(
            "catalog_server.py",
            std::vector<std::string>{"--seed", (folder / "seed.json").string(), "--cert",
                                     (folder / "ca/server.pem").string(), "--key",
                                     (folder / "ca/server.key").string(), "--log", LogPath().string()});
        FPort = PortOfLine(FProcess->FirstLine());
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(FPort); }
    std::filesystem::path CaFile() const { return FFolder / "ca/ca.pem"; }
    std::filesystem::path LogPath() const { return FFolder / "requests.log"; }
    std::string Log() const { return std::filesystem::exists(LogPath()) ? ReadFileBytes(LogPath()) : ""; }

  private:
    std::filesystem::path FFolder;
    std::unique_ptr<TStandInProcess> FProcess;
    int FPort = 0;
};

}  // namespace quintela::test
