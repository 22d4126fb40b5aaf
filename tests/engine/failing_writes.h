// Makes every file write in this process fail with "File too large" while the object lives
// (a file size limit, which binds even a superuser), so tests can check what a failed
// rewrite leaves behind.
#pragma once
#include <sys/resource.h>

#include <csignal>

namespace quintela::test {

class TFailingWrites {
  public:
    explicit TFailingWrites(rlim_t limitBytes = 4) {
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit small = FOld;
        small.rlim_cur = limitBytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~TFailingWrites() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    TFailingWrites(const TFailingWrites&) = delete;
    TFailingWrites& operator=(const TFailingWrites&) = delete;

  private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
};

}  // namespace quintela::test
