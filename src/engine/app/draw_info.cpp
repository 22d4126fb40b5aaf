#include "app/draw_info.h"

#include "app/engine.h"
#include "combs/comb_filter.h"
#include "core/dates.h"
#include "stats/families/number_family.h"
#include "stats/stat_passes.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr const char* NoValue = "-";

// The extra numbers belong to a draw: the method gives the extras of the draw it is evaluated
// at, and a combination has none of its own.
bool ReadsDrawExtras(const TStatList& list, int entry) { return &list.ClassOf(entry) == &TstPosExt::Class; }

}  // namespace

std::vector<TDrawInfoRow> DrawInfoRows(TEngine& engine, int archiveIndex) {
    TBusyScope busy(engine.Busy(), engine.Port());
    const TDrawRec& draw = engine.Archive().At(archiveIndex);
    std::vector<TDrawInfoRow> rows{
        {Tx("Номер тиража:"), std::to_string(draw.Number)},
        {Tx("Дата тиража:"), DrawDateText(draw)},
    };
    for (TDrawInfoStatRow& stat :
         DrawInfoStatRows(engine.Stats(), archiveIndex, engine.Archive().SortedDraws()))
        rows.push_back({std::move(stat.Caption), std::move(stat.Value)});
    return rows;
}

std::vector<TDrawInfoRow> CombInfoRows(TEngine& engine, const TCombRec& comb) {
    TBusyScope busy(engine.Busy(), engine.Port());
    const TDrawsArchive& archive = engine.Archive();
    const TStatList& list = engine.Stats();
    std::vector<TDrawInfoStatRow> stats =
        CombInfoStatRows(list, comb, FilterLastIndex(archive), archive.SortedDraws());
    // The statistic rows follow the listed graph methods in registry order.
    std::vector<TDrawInfoRow> rows;
    size_t next = 0;
    for (int entry = 0; entry < list.Count() && next < stats.size(); ++entry) {
        if (!list.IsListed(entry) || !list.IsGraph(entry)) continue;
        TDrawInfoStatRow& stat = stats[next++];
        rows.push_back(
            {std::move(stat.Caption), ReadsDrawExtras(list, entry) ? NoValue : std::move(stat.Value)});
    }
    return rows;
}

}  // namespace quintela
