#include "cli_session.h"

#include "core/errors.h"

namespace quintela::cli {

std::string ConsoleText(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\r') c = '\n';
    return out;
}

int TakeOffsetOption(TCliContext& ctx) {
    const int offset = ctx.TakeIntOption("--offset").value_or(0);
    if (offset < 0) throw TUsageError("--offset must not be negative");
    return offset;
}

void TCliUserPort::ShowMessage(TMessageKind kind, const std::string& text) {
    if (kind == TMessageKind::Error) ++FErrors;
    FErr << ConsoleText(text) << "\n";
}

TCliSession::TCliSession(TCliContext& ctx)
    : FPort(ctx.Err), FEngine(std::make_unique<TEngine>(ctx.Dir, &FPort)) {
    try {
        FEngine->Stakes().Open(FEngine->DataFile(".lsk"));
    } catch (const EQuintelaError& e) {
        throw EQuintelaError(ConsoleText(e.what()));
    }
    FEngine->Stakes().LoadAtStartup();
    FEngine->Layout().Load();
    FEngine->Settings().LoadSettings();
    FEngine->Archive().LoadDrawsFile();
    // Checking adds to the rating and saves it: it must start from the file, as in the window.
    FEngine->Ratings().Load();
    FOpenErrors = FPort.ErrorCount();
}

TCliSession::~TCliSession() { FEngine->Stakes().Close(); }

void TCliSession::RequireCleanOpen() const {
    if (FOpenErrors > 0)
        throw EQuintelaError(
            "Файлы данных прочитаны с ошибками; команда не выполнена, чтобы не потерять данные.");
}

}  // namespace quintela::cli
