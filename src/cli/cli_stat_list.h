// The statistic registry of a command's session, built as the program builds it at start:
// entries under the folder's settings, then the folder's names file.
#pragma once
#include "cli_session.h"
#include "stats/stat_list.h"

namespace quintela::cli {

TStatList& OpenStatList(TCliSession& session);

// Writes cells joined by tabs and ends the line.
template <class TCells>
void PrintTabbed(std::ostream& out, const TCells& cells) {
    bool first = true;
    for (const auto& cell : cells) {
        out << (first ? "" : "\t") << cell;
        first = false;
    }
    out << "\n";
}

}  // namespace quintela::cli
