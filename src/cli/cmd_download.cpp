/*
 * Downloads new draws from the results site without any interaction. The network settings come
 * from the data .ini file and are then overridden by the command's options. The session must be
 * open clean, and the password is held only for this run. The engine's port is swapped for one
 * that declines every retry question, and each added day and then the total are printed. A
 * declined error makes the exit code 1.
 */
#include <cstdio>

#include "app/draws_download.h"
#include "cli_commands.h"
#include "cli_session.h"
#include "core/dates.h"
#include "net/proxy_settings.h"
#include "settings/password_store.h"

namespace quintela::cli {

namespace {

// Passes everything to the session's port but answers No to the retry question: a
// command-line run never waits for an answer.
class TNoRetryPort : public IUserPort {
  public:
    // Wraps the session's port; messages still reach it, and only the yes/no question is answered
    // here.
    explicit TNoRetryPort(IUserPort& inner) : FInner(inner) {}
    void ShowMessage(TMessageKind kind, const std::string& text) override { FInner.ShowMessage(kind, text); }
    bool AskYesNo(const std::string&, const std::string&, bool) override { return false; }

  private:
    IUserPort& FInner;
};

// Puts the session's port back however the command ends.
class TPortSwap {
  public:
    // The old port is remembered before the new one is installed, and the destructor restores it
    // on return or on an exception.
    TPortSwap(TEngine& engine, IUserPort& port) : FEngine(engine), FOld(&engine.Port()) { engine.SetPort(&port); }
    ~TPortSwap() { FEngine.SetPort(FOld); }
    TPortSwap(const TPortSwap&) = delete;
    TPortSwap& operator=(const TPortSwap&) = delete;

  private:
    TEngine& FEngine;
    IUserPort* FOld;
};

int ParseDay(const std::string& text) {
    const int day = ParseIntArg(text, "--until");
    // The number is checked by converting it to a date, so a text such as 20241399 is rejected.
    if (!IsValidDate(NumToDate(day))) throw TUsageError("--until expects a date YYYYMMDD");
    return day;
}

}  // namespace

// Only the options that were given replace the values from the settings file.
void ApplyNetOptions(TCliContext& ctx, TNetSettings& net) {
    if (auto host = ctx.TakeOption("--host")) net.ResultsHost = *host;
    if (auto ca = ctx.TakeOption("--ca-file")) net.CaFile = *ca;
}

int CmdDownload(TCliContext& ctx) {
    TCliSession session(ctx);
    TEngine& engine = session.Engine();
    TDownloadOptions options;
    options.Net = ReadNetSettings(engine.DataFile(".ini"));
    ApplyNetOptions(ctx, options.Net);
    if (auto until = ctx.TakeOption("--until")) options.LastDay = ParseDay(*until);
    // This runs after ApplyNetOptions, so the timeout option always overrides the .ini value.
    if (auto timeout = ctx.TakeIntOption("--read-timeout")) options.Net.ReadTimeoutMs = *timeout;
    // Every option must be taken before this check, or it would count as an unexpected argument.
    ctx.ExpectNoMoreArgs();
    session.RequireCleanOpen();

    // The password lives for this run only; an older settings file may still hold it.
    TSessionPasswordStore passwords;
    engine.Settings().SetPasswordStore(&passwords);
    LoadProxySettings(engine.Settings(), engine.Proxy());
    options.OnDayAdded = [&ctx](int day, int added) {
        ctx.Out << DateToDrawText(NumToDate(day)) << "\t" << added << "\n";
    };
    TNoRetryPort port(engine.Port());
    TPortSwap swap(engine, port);
    const TDownloadResult result = DrawsDownload(engine, engine.Proxy(), options);
    // The store pointer is cleared once the download returns, before passwords goes out of scope.
    engine.Settings().SetPasswordStore(nullptr);
    ctx.Out << "Всего\t" << result.Added << "\n";
    // The total is printed even when the download stopped with a declined error, which then sets
    // exit code 1.
    if (!result.DeclinedError.empty()) {
        ctx.Err << ConsoleText("Ошибка загрузки архива тиражей с сайта: \"" + result.DeclinedError + "\"") << "\n";
        return 1;
    }
    return session.ExitCode();
}

}  // namespace quintela::cli
