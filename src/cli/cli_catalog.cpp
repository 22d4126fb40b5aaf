#include "cli_catalog.h"

#include <ostream>

#include "cli_session.h"
#include "core/errors.h"
#include "core/game.h"
#include "net/net_settings.h"

namespace quintela::cli {

TCliCatalog MakeCliCatalog(TCliContext& ctx) {
    const std::filesystem::path dir = ctx.Dir;
    const std::filesystem::path ini = dir / (std::string(ProgramName) + ".ini");
    TNetSettings net = ReadNetSettings(ini);
    TCatalogSettings settings = ReadCatalogSettings(ini);
    if (auto host = ctx.TakeOption("--host")) settings.Host = *host;
    if (auto ca = ctx.TakeOption("--ca-file")) net.CaFile = *ca;
    if (auto name = ctx.TakeOption("--name")) settings.UserName = *name;
    if (auto mail = ctx.TakeOption("--mail")) settings.UserMail = *mail;
    return {TCatalogClient(settings.Host, CatalogIdentityOf(settings), NetOptions(net)), dir};
}

void PrintCells(std::ostream& out, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        std::string cell = cells[i];
        for (char& c : cell)
            if (c == '\t' || c == '\r' || c == '\n') c = ' ';
        out << (i ? "\t" : "") << cell;
    }
    out << "\n";
}

std::vector<std::string> WithIdColumn(std::vector<std::string> columns) {
    columns.insert(columns.begin(), "Id");
    return columns;
}

std::vector<std::string> WithIdCell(int32_t id, std::vector<std::string> cells) {
    cells.insert(cells.begin(), std::to_string(id));
    return cells;
}

int RunCatalogAction(TCliContext& ctx, const std::string& failureText, const std::function<int()>& action) {
    try {
        return action();
    } catch (const EQuintelaError& e) {
        ctx.Err << ConsoleText(FormatFailure(failureText, e.what())) << "\n";
        return 1;
    }
}

}  // namespace quintela::cli
