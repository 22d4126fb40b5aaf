#include "app/draw_info.h"

#include "app/engine.h"
#include "combs/comb_filter.h"
#include "core/dates.h"
#include "stats/stat_passes.h"

namespace quintela {

std::vector<TDrawInfoRow> DrawInfoRows(TEngine& engine, int archiveIndex) {
    TBusyScope busy(engine.Busy(), engine.Port());
    const TDrawRec& draw = engine.Archive().At(archiveIndex);
    std::vector<TDrawInfoRow> rows{
        {"Номер тиража:", std::to_string(draw.Number)},
        {"Дата тиража:", DrawDateText(draw)},
    };
    for (TDrawInfoStatRow& stat :
         DrawInfoStatRows(engine.Stats(), archiveIndex, engine.Archive().SortedDraws()))
        rows.push_back({std::move(stat.Caption), std::move(stat.Value)});
    return rows;
}

std::vector<TDrawInfoRow> CombInfoRows(TEngine& engine, const TCombRec& comb) {
    TBusyScope busy(engine.Busy(), engine.Port());
    const TDrawsArchive& archive = engine.Archive();
    std::vector<TDrawInfoRow> rows;
    for (TDrawInfoStatRow& stat : CombInfoStatRows(engine.Stats(), comb, FilterLastIndex(archive), archive.SortedDraws()))
        rows.push_back({std::move(stat.Caption), std::move(stat.Value)});
    return rows;
}

}  // namespace quintela
