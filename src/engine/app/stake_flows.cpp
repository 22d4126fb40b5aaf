#include "app/stake_flows.h"

#include "app/engine.h"
#include "app/stakes_check.h"
#include "core/draw_routines.h"
#include "core/ui_texts.h"

namespace quintela {

TStakeRecord PrepareStake(TEngine& engine, TStakeKind kind, int32_t draw, const TNumberSet& numbers,
                          const std::string& comment) {
    const auto cost = static_cast<int64_t>(-engine.Stats().StakeProfit(NumberSetCount(numbers), -1));
    return MakeStakeRecord(kind, draw, numbers, static_cast<int32_t>(engine.Combs().CombsCount()), cost,
                           comment);
}

bool AddSingleStake(TEngine& engine, const TStakeRecord& stake, int draws) {
    engine.Port().SetStatusText(Tx("Создание ставки..."));
    if (!engine.Stakes().AppendStake(stake, draws)) return false;
    CheckAllStakes(engine);
    return true;
}

bool AddBulkStake(TEngine& engine, const TStakeRecord& stake, int draws) {
    return engine.Stakes().AppendStake(stake, draws);
}

bool AddStakesForCombs(TEngine& engine, const TBulkStakes& bulk, size_t count,
                       const std::function<TCombRec(size_t)>& comb,
                       const std::function<void(size_t done)>& afterAppend) {
    engine.Port().SetStatusText(Tx("Создание ставок..."));
    bool appended = true;
    {
        TStakesFile::TBatch batch(engine.Stakes());
        for (size_t i = 0; i < count && appended; ++i) {
            TStakeRecord stake = PrepareStake(engine, bulk.Kind, bulk.Draw, CombToNumberSet(comb(i)), bulk.Comment);
            if (bulk.Selection >= 0) stake.Selection = bulk.Selection;
            appended = AddBulkStake(engine, stake, bulk.Draws);
            if (appended && afterAppend) afterAppend(i + 1);
        }
        // Written here rather than by the batch's end, whose failure would go unseen.
        appended = engine.Stakes().Flush() && appended;
    }
    if (appended) CheckAllStakes(engine);
    return appended;
}

}  // namespace quintela
