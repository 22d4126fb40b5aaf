// The stand-in results server (tools/results_server.py) with its own test authority, started
// for one test and ended with it. The server's request log is read back by the tests.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "test_support.h"

namespace quintela::test {

// A fresh authority and a server certificate for 127.0.0.1 in folder (ca.pem, server.pem, server.key).
inline void MakeTestAuthority(const std::filesystem::path& folder) {
    const std::string command = "sh '" QUINTELA_TOOLS_DIR "/make_test_ca.sh' '" + folder.string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl failed: " + command);
}

class TResultsServer {
  public:
    // table: the JSON draws table (see the script). proxyUser: the user the proxy wants; an
    // empty one makes it an open proxy, like the free ones of the proxy list.
    TResultsServer(const std::filesystem::path& folder, const std::string& table,
                   const std::string& proxyUser = "tester")
        : FFolder(folder) {
        MakeTestAuthority(folder / "ca");
        WriteFileBytes(folder / "table.json", table);
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        FPid = fork();
        if (FPid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string tableArg = (folder / "table.json").string(), cert = (folder / "ca/server.pem").string(),
                              key = (folder / "ca/server.key").string(), log = LogPath().string();
            execlp("python3", "python3", QUINTELA_TOOLS_DIR "/results_server.py", "--table", tableArg.c_str(), "--cert",
                   cert.c_str(), "--key", key.c_str(), "--log", log.c_str(), "--slow-seconds", "4", "--proxy-user", proxyUser.c_str(), nullptr);
            _exit(127);
        }
        close(out[1]);
        FILE* stream = fdopen(out[0], "r");
        int results = 0, proxy = 0;
        const bool read = stream && std::fscanf(stream, "results=%d proxy=%d", &results, &proxy) == 2;
        if (stream) std::fclose(stream);
        if (!read) {
            Stop();
            throw std::runtime_error("the results server did not start");
        }
        FResultsPort = results;
        FProxyPort = proxy;
    }
    ~TResultsServer() { Stop(); }
    TResultsServer(const TResultsServer&) = delete;
    TResultsServer& operator=(const TResultsServer&) = delete;

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(FResultsPort); }
    int ProxyPort() const { return FProxyPort; }
    std::filesystem::path CaFile() const { return FFolder / "ca/ca.pem"; }
    std::filesystem::path LogPath() const { return FFolder / "requests.log"; }
    std::string Log() const { return std::filesystem::exists(LogPath()) ? ReadFileBytes(LogPath()) : ""; }

  private:
    void Stop() {
        if (FPid <= 0) return;
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
        FPid = -1;
    }

    std::filesystem::path FFolder;
    pid_t FPid = -1;
    int FResultsPort = 0;
    int FProxyPort = 0;
};

}  // namespace quintela::test
