// Entry points of the commands; one cmd_*.cpp each.
#pragma once
#include "cli_context.h"

namespace quintela {
struct TNetSettings;
}

namespace quintela::cli {

int CmdImportCsv(TCliContext& ctx);
int CmdExportCsv(TCliContext& ctx);
int CmdDraws(TCliContext& ctx);
int CmdStatus(TCliContext& ctx);
int CmdMethods(TCliContext& ctx);
int CmdStats(TCliContext& ctx);
int CmdScenario(TCliContext& ctx);
int CmdCombs(TCliContext& ctx);
int CmdBench(TCliContext& ctx);
int CmdNorms(TCliContext& ctx);
int CmdStakes(TCliContext& ctx);
int CmdTables(TCliContext& ctx);
int CmdSystem(TCliContext& ctx);
int CmdRatings(TCliContext& ctx);
int CmdWeek(TCliContext& ctx);
int CmdRepeats(TCliContext& ctx);
int CmdSums(TCliContext& ctx);
int CmdExport(TCliContext& ctx);
int CmdCard(TCliContext& ctx);
int CmdLayout(TCliContext& ctx);
int CmdDownload(TCliContext& ctx);
int CmdCatalog(TCliContext& ctx);

// "--host URL" and "--ca-file PEM" of the network commands.
void ApplyNetOptions(TCliContext& ctx, TNetSettings& net);

}  // namespace quintela::cli
