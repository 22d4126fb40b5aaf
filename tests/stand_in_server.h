// A stand-in server script of tools/ run as a child process for one test and ended with it;
// the script prints its ports on its first line of stdout once it listens.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_support.h"

namespace quintela::test {

// A fresh authority and a server certificate for 127.0.0.1 in folder (ca.pem, server.pem, server.key).
inline void MakeTestAuthority(const std::filesystem::path& folder) {
    const std::string command = "sh '" QUINTELA_TOOLS_DIR "/make_test_ca.sh' '" + folder.string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl failed: " + command);
}

class TStandInProcess {
  public:
    // python3 tools/<script> args...; FirstLine() is what it printed first.
    TStandInProcess(const std::string& script, const std::vector<std::string>& args) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        FPid = fork();
        if (FPid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string path = std::string(QUINTELA_TOOLS_DIR) + "/" + script;
            std::vector<char*> argv = {const_cast<char*>("python3"), const_cast<char*>(path.c_str())};
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execvp("python3", argv.data());
            _exit(127);
        }
        close(out[1]);
        FILE* stream = fdopen(out[0], "r");
        char line[256] = {};
        const bool read = stream && std::fgets(line, sizeof line, stream);
        if (stream) std::fclose(stream);
        if (!read) {
            Stop();
            throw std::runtime_error(script + " did not start");
        }
        FFirstLine = line;
    }
    ~TStandInProcess() { Stop(); }
    TStandInProcess(const TStandInProcess&) = delete;
    TStandInProcess& operator=(const TStandInProcess&) = delete;

    const std::string& FirstLine() const { return FFirstLine; }

  private:
    void Stop() {
        if (FPid <= 0) return;
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
        FPid = -1;
    }

    pid_t FPid = -1;
    std::string FFirstLine;
};

// The port of a "port=N" first line; throws when there is none.
inline int PortOfLine(const std::string& line) {
    int port = 0;
    if (std::sscanf(line.c_str(), "port=%d", &port) != 1) throw std::runtime_error("no port in: " + line);
    return port;
}

}  // namespace quintela::test
