// Nesting counter of long operations; commands are disabled while it is above zero.
#pragma once
#include <string>

#include "support/user_port.h"

namespace quintela {

class TBusyCounter {
public:
    explicit TBusyCounter(IUserPort*& port) : FPort(port) {}
    void Raise();
    void Lower();
    int Value() const { return FCount; }
    bool IsBusy() const { return FCount > 0; }

private:
    IUserPort*& FPort;
    int FCount = 0;
};

// Raises the counter and sets a status text; restores both on every path.
class TBusyScope {
public:
    TBusyScope(TBusyCounter& counter, IUserPort& port, const std::string& status = {});
    ~TBusyScope();
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    TBusyCounter& FCounter;
    IUserPort& FPort;
    bool FHasStatus;
};

}  // namespace quintela
