// What the catalog commands share: the client made from the settings file and the options
// --host, --ca-file, --name and --mail, the printing of list rows, and failures printed with
// the window's text.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalog/catalog_client.h"
#include "cli_context.h"

namespace quintela::cli {

struct TCliCatalog {
    TCatalogClient Client;
    std::filesystem::path ProgramDir;
};

// Takes the options from ctx.Args; the rest stays for the action.
TCliCatalog MakeCliCatalog(TCliContext& ctx);

// One tab-separated line; tabs and line breaks inside a cell become blanks.
void PrintCells(std::ostream& out, const std::vector<std::string>& cells);

// The lists print the catalog id first, so that the other actions can name the entry.
std::vector<std::string> WithIdColumn(std::vector<std::string> columns);
std::vector<std::string> WithIdCell(int32_t id, std::vector<std::string> cells);

// Runs the action; a catalog, network or file failure is printed as the window shows it
// (failureText with the error in place of %s) and gives exit code 1.
int RunCatalogAction(TCliContext& ctx, const std::string& failureText, const std::function<int()>& action);

int CatalogSystems(TCliContext& ctx);
int CatalogSystemGet(TCliContext& ctx);

}  // namespace quintela::cli
