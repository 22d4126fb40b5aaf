#include "app/stakes_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/engine.h"
#include "core/draw_routines.h"
#include "core/errors.h"
#include "settings/main_window_keys.h"
#include "stakes/profit_by_draw.h"
#include "stakes/stake_log.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// StakeProfit for each (number count, match count) asked, worked out once per check run.
class TProfitTable {
  public:
    explicit TProfitTable(const TStatList& stats) : FStats(stats) {}
    int64_t Of(int numbers, int matches) {
        const size_t n = static_cast<size_t>(std::clamp(numbers, 0, 8));
        const size_t m = static_cast<size_t>(std::clamp(matches, -1, 8) + 1);
        if (FValues.empty()) FValues.assign(9 * 10, std::nullopt);
        std::optional<int64_t>& value = FValues[n * 10 + m];
        if (!value) value = static_cast<int64_t>(FStats.StakeProfit(static_cast<int>(n), static_cast<int>(m) - 1));
        return *value;
    }

  private:
    const TStatList& FStats;
    std::vector<std::optional<int64_t>> FValues;
};

// "Проверка результатов ставок ( завершено 42 % )..." every hundredth of the records that
// follow the first stake to check.
class TCheckProgress {
  public:
    explicit TCheckProgress(IUserPort& port, int64_t records) : FPort(port), FRecords(records) {}
    void AfterRecord(int64_t position, bool candidate) {
        if (candidate && !FStarted) {
            FStarted = true;
            FStart = position;
            FRemaining = FRecords - position;
            FStep = std::max<int64_t>(1, FRemaining / 100);
        }
        if (!FStarted) return;
        const int64_t progress = position - FStart;
        if (FRemaining > 0 && progress > 0 && progress % FStep == 0) {
            char text[96];
            std::snprintf(text, sizeof text, "%.0f",
                          100.0 * static_cast<double>(progress) / static_cast<double>(FRemaining));
            FPort.SetStatusText(std::string(Tx("Проверка результатов ставок ( завершено ")) + text + " % )...");
        }
    }

  private:
    IUserPort& FPort;
    int64_t FRecords;
    bool FStarted = false;
    int64_t FStart = 0;
    int64_t FRemaining = 0;
    int64_t FStep = 1;
};

// Archive positions by draw number, made once per run: stakes come in any order of draws.
class TDrawPositions {
  public:
    explicit TDrawPositions(const TDrawsArray& draws) {
        for (size_t i = 0; i < draws.size(); ++i) FPositions.emplace(draws[i].Number, i);
    }
    const TDrawRec* Find(const TDrawsArray& draws, int32_t number) const {
        const auto at = FPositions.find(number);
        return at == FPositions.end() ? nullptr : &draws[at->second];
    }

  private:
    std::unordered_map<int32_t, size_t> FPositions;
};

bool IsCheckCandidate(const TStakeRecord& record) {
    return record.Checked == 0 && record.Draw > 0 && NumberSetCount(record.Numbers) >= NumsInDraw;
}

}  // namespace

bool CheckAllStakes(TEngine& engine) {
    IUserPort& port = engine.Port();
    TBusyScope scope(engine.Busy(), port, Tx("Проверка результатов ставок..."));
    TStakesFile& stakes = engine.Stakes();
    if (!stakes.HasRecords()) return false;

    const bool logs = main_window_keys::Read(engine.Layout(), main_window_keys::StakesLogEnabled);
    const TDrawsArray& draws = engine.Archive().Draws();
    const TDrawPositions positions(draws);
    TProfitTable profits(engine.Stats());
    TCheckProgress progress(port, stakes.RecordCount());
    bool checkedAny = false;
    try {
        stakes.UpdateEachRecord([&](int64_t index, TStakeRecord& record) {
            const bool candidate = IsCheckCandidate(record);
            bool changed = false;
            if (candidate) {
                if (const TDrawRec* found = positions.Find(draws, record.Draw)) {
                    const TDrawRec& draw = *found;
                    record.Checked = 1;
                    std::copy(std::begin(draw.Nums), std::end(draw.Nums), record.DrawNums);
                    record.Matched = IntersectDrawSet(draw, record.Numbers);
                    record.Profit = profits.Of(NumberSetCount(record.Numbers), record.Matched.Count);
                    checkedAny = changed = true;
                    engine.Ratings().AddStake(record);
                    if (logs) WriteStakeLog(engine.ProgramDir(), record, engine.Clock(), port);
                }
            }
            progress.AfterRecord(index + 1, candidate);
            return changed;
        });
    } catch (const std::exception& e) {
        port.ShowMessage(TMessageKind::Error, FormatFailure(Tx("Ошибка проверки ставок!\r\r%s"), e.what()));
    }
    if (checkedAny) {
        stakes.Reopen();
        engine.Ratings().SortByCurrent();
    }
    return checkedAny;
}

TGraphModel BuildProfitByDrawGraph(TEngine& engine) {
    TBusyScope scope(engine.Busy(), engine.Port(), Tx("Создание графиков..."));
    return ProfitByDrawGraph(ProfitByDraw(engine.Stakes()));
}

void DeleteStakeLogs(TEngine& engine, TFileOperations& operations) {
    DeleteLogFiles(engine.ProgramDir(), StakeLogMask(), operations, engine.Busy(), engine.Port());
}

}  // namespace quintela
