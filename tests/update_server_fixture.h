// The stand-in update server (tools/update_server.py): a folder's files over HTTPS with a test
// authority of its own, started for one test and ended with it.
#pragma once
#include <memory>

#include "stand_in_server.h"

namespace quintela::test {

class TUpdateServer {
  public:
    TUpdateServer(const std::filesystem::path& folder, const std::filesystem::path& root) : FFolder(folder) {
        MakeTestAuthority(folder / "ca");
        FProcess = std::make_unique<TStandInProcess>(
            "update_server.py",
            std::vector<std::string>{"--root", root.string(), "--cert", (folder / "ca/server.pem").string(),
                                     "--key", (folder / "ca/server.key").string(), "--log",
                                     (folder / "requests.log").string()});
        FPort = PortOfLine(FProcess->FirstLine());
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(FPort); }
    std::filesystem::path CaFile() const { return FFolder / "ca/ca.pem"; }

  private:
    std::filesystem::path FFolder;
    std::unique_ptr<TStandInProcess> FProcess;
    int FPort = 0;
};

}  // namespace quintela::test
