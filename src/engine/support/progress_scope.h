// Opens the progress window and closes it again on every path.
#pragma once
#include <string>

#include "support/user_port.h"

namespace quintela {

class TProgressScope {
  public:
    TProgressScope(IUserPort& port, const std::string& text, int steps, bool cancellable = false)
        : FPort(port) {
        FPort.ProgressOpen(text, steps, cancellable);
    }
    ~TProgressScope() { FPort.ProgressClose(); }
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;

    void Step(int steps = 1) { FPort.ProgressStep(steps); }

  private:
    IUserPort& FPort;
};

}  // namespace quintela
