// The stand-in catalog service (tools/catalog_server.py) with a test authority of its own,
// started for one test and ended with it. Its request log ("POST /path body" a line, the body
// URL-encoded as it arrived) is read back by the tests.
#pragma once
#include "results_server_fixture.h"

namespace quintela::test {

class TCatalogServer {
  public:
    // seed: the JSON of the starting entries (see the script); "" starts empty.
    TCatalogServer(const std::filesystem::path& folder, const std::string& seed = "{}") : FFolder(folder) {
        MakeTestAuthority(folder / "ca");
        WriteFileBytes(folder / "seed.json", seed);
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        FPid = fork();
        if (FPid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string seedArg = (folder / "seed.json").string(),
                              cert = (folder / "ca/server.pem").string(),
                              key = (folder / "ca/server.key").string(), log = LogPath().string();
            execlp("python3", "python3", QUINTELA_TOOLS_DIR "/catalog_server.py", "--seed", seedArg.c_str(),
                   "--cert", cert.c_str(), "--key", key.c_str(), "--log", log.c_str(), nullptr);
            _exit(127);
        }
        close(out[1]);
        FILE* stream = fdopen(out[0], "r");
        const bool read = stream && std::fscanf(stream, "port=%d", &FPort) == 1;
        if (stream) std::fclose(stream);
        if (!read) {
            Stop();
            throw std::runtime_error("the catalog server did not start");
        }
    }
    ~TCatalogServer() { Stop(); }
    TCatalogServer(const TCatalogServer&) = delete;
    TCatalogServer& operator=(const TCatalogServer&) = delete;

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(FPort); }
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
    int FPort = 0;
};

}  // namespace quintela::test
