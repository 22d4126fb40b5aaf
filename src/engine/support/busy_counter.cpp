#include "support/busy_counter.h"

namespace quintela {

IUserPort& SilentUserPort() {
    static IUserPort silent;
    return silent;
}

void TBusyCounter::Raise() {
    if (++FCount == 1 && FPort) FPort->BusyChanged(true);
}

void TBusyCounter::Lower() {
    if (FCount == 0) return;
    if (--FCount == 0 && FPort) FPort->BusyChanged(false);
}

TBusyScope::TBusyScope(TBusyCounter& counter, IUserPort& port, const std::string& status)
    : FCounter(counter), FPort(port), FHasStatus(!status.empty()) {
    FCounter.Raise();
    if (FHasStatus) FPort.SetStatusText(status);
}

TBusyScope::~TBusyScope() {
    if (FHasStatus) FPort.SetStatusText({});
    FCounter.Lower();
}

}  // namespace quintela
