// The one object that owns everything the program keeps for a whole run. The main window
// holds one; the command-line tool and the tests drive the same object without a window.
#pragma once
#include <filesystem>
#include <string>

#include "support/busy_counter.h"
#include "support/user_port.h"

namespace quintela {

class TEngine {
public:
    explicit TEngine(std::filesystem::path programDir, IUserPort* port = nullptr);
    ~TEngine();
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;

    const std::filesystem::path& ProgramDir() const { return FProgramDir; }
    // A data file of the program's folder: "Quintela_5r50" + extension (".ldr", ".ini", ...).
    std::filesystem::path DataFile(const std::string& extension) const;

    IUserPort& Port() { return *FPort; }
    void SetPort(IUserPort* port) { FPort = port ? port : &SilentUserPort(); }
    TBusyCounter& Busy() { return FBusy; }

    // Subsystems register their members below, one line each.

private:
    std::filesystem::path FProgramDir;
    IUserPort* FPort;
    TBusyCounter FBusy{FPort};
};

}  // namespace quintela
