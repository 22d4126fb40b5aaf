// The stand-in update server (tools/update_server.py): a folder's files over HTTPS with a test
// authority of its own, started for one test and ended with it.
#pragma once
#include "results_server_fixture.h"

namespace quintela::test {

class TUpdateServer {
  public:
    TUpdateServer(const std::filesystem::path& folder, const std::filesystem::path& root) : FFolder(folder) {
        MakeTestAuthority(folder / "ca");
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        FPid = fork();
        if (FPid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string rootArg = root.string(), cert = (folder / "ca/server.pem").string(),
                              key = (folder / "ca/server.key").string(), log = (folder / "requests.log").string();
            execlp("python3", "python3", QUINTELA_TOOLS_DIR "/update_server.py", "--root", rootArg.c_str(), "--cert",
                   cert.c_str(), "--key", key.c_str(), "--log", log.c_str(), nullptr);
            _exit(127);
        }
        close(out[1]);
        FILE* stream = fdopen(out[0], "r");
        const bool read = stream && std::fscanf(stream, "port=%d", &FPort) == 1;
        if (stream) std::fclose(stream);
        if (!read) {
            Stop();
            throw std::runtime_error("the update server did not start");
        }
    }
    ~TUpdateServer() { Stop(); }
    TUpdateServer(const TUpdateServer&) = delete;
    TUpdateServer& operator=(const TUpdateServer&) = delete;

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(FPort); }
    std::filesystem::path CaFile() const { return FFolder / "ca/ca.pem"; }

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
