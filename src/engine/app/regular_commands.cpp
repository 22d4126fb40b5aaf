#include "app/regular_commands.h"

#include "app/engine.h"
#include "app/stake_flows.h"
#include "app/stakes_check.h"
#include "core/draw_routines.h"
#include "core/errors.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

TStakeRecord RegularStake(TEngine& engine, const TTableStakeRecord& regular, int64_t draw) {
    TCombRec comb;
    std::copy(std::begin(regular.Current), std::end(regular.Current), comb.Nums);
    return PrepareStake(engine, StakeKindRegular, static_cast<int32_t>(draw), CombToNumberSet(comb),
                        RegularComment(regular));
}

// Holds the views and brings the draw offset back on every path.
class TOffsetWalk {
  public:
    explicit TOffsetWalk(TDrawsArchive& archive) : FArchive(archive), FSaved(archive.DrawsOffset()) {
        FArchive.HoldViews();
    }
    ~TOffsetWalk() {
        FArchive.SetDrawsOffset(FSaved);
        FArchive.ReleaseViews();
    }
    TOffsetWalk(const TOffsetWalk&) = delete;
    TOffsetWalk& operator=(const TOffsetWalk&) = delete;

  private:
    TDrawsArchive& FArchive;
    int FSaved;
};

}  // namespace

TRegularStake PrepareRegularStake(TEngine& engine, int row) {
    TRegularStake made;
    made.Advanced = engine.Regulars().At(row);
    const int offset = engine.Archive().DrawsOffset();
    AdvanceRegularAt(made.Advanced, engine.Archive(), offset);
    made.Stake = RegularStake(engine, made.Advanced, engine.Archive().NextDrawNumber(offset));
    return made;
}

// The stake goes first: a failed append leaves the regular where it was, so that it is never
// advanced past a stake that was not made.
bool CommitRegularStake(TEngine& engine, int row, const TRegularStake& made, int draws) {
    if (!AddSingleStake(engine, made.Stake, draws)) return false;
    engine.Regulars().Replace(row, made.Advanced);
    engine.Regulars().Save();
    return true;
}

bool TestRegulars(TEngine& engine, const std::vector<int>& rows, int tests,
                  const std::function<void()>& afterAppend) {
    TDrawsArchive& archive = engine.Archive();
    if (tests < 1 || tests > archive.Count() - 1)
        throw EQuintelaError(Tx("Количество тестов должно быть от 1 до ") + std::to_string(archive.Count() - 1) + "!");
    TRegularTables& regulars = engine.Regulars();
    for (int row : rows) regulars.At(row);

    TBusyScope scope(engine.Busy(), engine.Port(), Tx("Создание ставок по регулярным табличным ставкам..."));
    bool appended = true;
    bool bulkStatusShown = false;  // the stakes' own status follows the first stake, once
    {
        TOffsetWalk walk(archive);
        TStakesFile::TBatch batch(engine.Stakes());
        for (int k = tests; k >= 1 && appended; --k) {
            archive.SetDrawsOffset(k);
            for (int row : rows) {
                TTableStakeRecord regular = regulars.At(row);
                AdvanceRegularAt(regular, archive, k);
                regulars.Replace(row, regular);
                appended = AddBulkStake(engine, RegularStake(engine, regular, archive.NextDrawNumber(k)), 1);
                if (!appended) break;
                if (!bulkStatusShown) engine.Port().SetStatusText(Tx("Создание ставок..."));
                bulkStatusShown = true;
                if (afterAppend) afterAppend();
            }
        }
        // Written here rather than by the batch's end, whose failure would go unseen.
        appended = engine.Stakes().Flush() && appended;
    }
    regulars.Save();
    if (appended) CheckAllStakes(engine);
    return appended;
}

}  // namespace quintela
