#include "cli_stat_list.h"

namespace quintela::cli {

TStatList& OpenStatList(TCliSession& session) {
    TEngine& engine = session.Engine();
    TStatList& list = engine.Stats();
    list.Build();
    list.LoadNames(engine.NamesFile(), true);
    return list;
}

}  // namespace quintela::cli
