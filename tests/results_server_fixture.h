// The stand-in results server (tools/results_server.py) with its own test authority, started
// for one test and ended with it. The server's request log is read back by the tests.
#pragma once
#include <memory>

#include "stand_in_server.h"

namespace quintela::test {

class TResultsServer {
  public:
    // table: the JSON draws table (see the script). proxyUser: the user the proxy wants; an
    // empty one makes it an open proxy, like the free ones of the proxy list.
    TResultsServer(const std::filesystem::path& folder, const std::string& table,
                   const std::string& proxyUser = "tester")
        : FFolder(folder) {
        MakeTestAuthority(folder / "ca");
        WriteFileBytes(folder / "table.json", table);
        FProcess = std::make_unique<TStandInProcess>(
            "results_server.py",
            std::vector<std::string>{"--table", (folder / "table.json").string(), "--cert",
                                     (folder / "ca/server.pem").string(), "--key",
                                     (folder / "ca/server.key").string(), "--log", LogPath().string(),
                                     "--slow-seconds", "4", "--proxy-user", proxyUser});
        if (std::sscanf(FProcess->FirstLine().c_str(), "results=%d proxy=%d", &FResultsPort, &FProxyPort) !=
            2)
            throw std::runtime_error("the results server did not start");
    }

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(FResultsPort); }
    int ProxyPort() const { return FProxyPort; }
    std::filesystem::path CaFile() const { return FFolder / "ca/ca.pem"; }
    std::filesystem::path LogPath() const { return FFolder / "requests.log"; }
    std::string Log() const { return std::filesystem::exists(LogPath()) ? ReadFileBytes(LogPath()) : ""; }

  private:
    std::filesystem::path FFolder;
    std::unique_ptr<TStandInProcess> FProcess;
    int FResultsPort = 0;
    int FProxyPort = 0;
};

}  // namespace quintela::test
