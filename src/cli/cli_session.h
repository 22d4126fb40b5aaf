// Opening the program folder for a command: the exclusive lock on the stakes file (so the
// window or another command in the same folder is refused), the settings and the draws.
#pragma once
#include <memory>
#include <ostream>
#include <string>

#include "app/engine.h"
#include "cli_context.h"
#include "support/user_port.h"

namespace quintela::cli {

// Message boxes become stderr lines (their "\r" line breaks turned into newlines); questions
// take their default answer. Errors are counted so the command can end with exit code 1.
class TCliUserPort : public IUserPort {
  public:
    explicit TCliUserPort(std::ostream& err) : FErr(err) {}
    void ShowMessage(TMessageKind kind, const std::string& text) override;
    int ErrorCount() const { return FErrors; }

  private:
    std::ostream& FErr;
    int FErrors = 0;
};

// "--offset N" (default 0): the back offset of the draws; negative is a wrong call.
int TakeOffsetOption(TCliContext& ctx);

// "\r" line breaks of the program's messages as newlines.
std::string ConsoleText(const std::string& text);

class TCliSession {
  public:
    // Throws EQuintelaError with the exclusive-access message when the folder is in use.
    explicit TCliSession(TCliContext& ctx);
    ~TCliSession();
    TCliSession(const TCliSession&) = delete;
    TCliSession& operator=(const TCliSession&) = delete;

    TEngine& Engine() { return *FEngine; }
    TDrawsArchive& Archive() { return FEngine->Archive(); }

    // For commands that rewrite data files: throws when opening showed an error, so a file
    // read only in part is never written back shortened.
    void RequireCleanOpen() const;
    // 1 when any error was shown while the command ran, else 0.
    int ExitCode() const { return FPort.ErrorCount() > 0 ? 1 : 0; }

  private:
    TCliUserPort FPort;
    std::unique_ptr<TEngine> FEngine;
    int FOpenErrors = 0;
};

}  // namespace quintela::cli
