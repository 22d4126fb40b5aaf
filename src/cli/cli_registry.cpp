#include "cli_registry.h"

#include "cli_commands.h"

namespace quintela::cli {

const std::vector<TCliCommand>& Commands() {
    static const std::vector<TCliCommand> commands = {
        // One line per command, in the order help lists them.
        {"import-csv", "import-csv FILE", CmdImportCsv},
        {"export-csv", "export-csv FILE", CmdExportCsv},
        {"draws", "draws [--offset N] [--sorted]", CmdDraws},
        {"status", "status [--offset N]", CmdStatus},
        {"methods", "methods [--help-pages DIR [--lang ru|en]]", CmdMethods},
        {"stats", "stats CODE [--len N] [--offset K] [--sorted] [--prefetch]", CmdStats},
        {"scenario", "scenario show|variants FILE | run FILE [--offset K] | test FILE --tests K; run and test take [--log FILE] [--seed N]", CmdScenario},
        {"combs",
         "combs [--gen MODE [--param TEXT]] [--offset K] [--sorted] [--exclude-draws N | --keep CODE LEN VALUES | "
         "--remove CODE LEN VALUES | --undo]... [--print] [--save FILE]",
         CmdCombs},
        {"bench", "bench [--runs N] [CASE... | fullset:CODE | filter:CODE | view:CODE]", CmdBench},
        {"norms", "norms [--force] [--mask M]", CmdNorms},
        {"stakes",
         "stakes list | add DRAW NUMBERS [--draws N] [--comment TEXT] | check | delete --rows A-B | "
         "delete --matches COND VALUE | clear",
         CmdStakes},
        {"tables",
         "tables list | add COMMENT (--start NUMBERS | --last-draw) [--step S] | delete A-B | "
         "stake ROW [--draws N] | test K [--rows A-B]",
         CmdTables},
        {"system",
         "system check FILE --numbers N --guarantee T --if M | "
         "make --numbers N --guarantee T [--if M] [--seconds S] [--seed K] [--save FILE] | "
         "play FILE (--numbers A,B,... | --combs FILE [--in-list]) [--draws K] [--comment TEXT] [--offset K]",
         CmdSystem},
        {"ratings",
         "ratings [--mode 0|1|2] (each line, then \"all\"; last columns: Случайно, Разница [95%], Вывод) | "
         "export FILE | refresh",
         CmdRatings},
        {"week", "week [--len L] [--offset K]", CmdWeek},
        {"repeats", "repeats [--len L] [--deep D]", CmdRepeats},
        {"sums", "sums", CmdSums},
        {"export", "export draws|stats --method CODE [--len N]|combs [--combs FILE]|stakes|ratings FILE.xlsx", CmdExport},
        {"card", "card [--rows N] (the newest N draws; header row, then one row per draw)", CmdCard},
        {"layout",
         "layout [--len L] [--offset K] [--cmp L1,L2,...] (the grid, then each comparison list after a blank "
         "line; depths default to the layout file's)",
         CmdLayout},
        {"download", "download [--until YYYYMMDD] [--host URL] [--ca-file PEM] [--read-timeout MS]", CmdDownload},
        {"catalog",
         "catalog scenarios [--filter 0..7] | get ID [--into FILE] | "
         "publish FILE --title T [--descr D] [--universal] [--private] | rate ID 1..5|0|-1 [--comment C] | "
         "ratings ID | delete ID | systems | system-get ID; each takes [--host URL] [--ca-file PEM] "
         "[--name NAME] [--mail MAIL]",
         CmdCatalog},
    };
    return commands;
}

}  // namespace quintela::cli
