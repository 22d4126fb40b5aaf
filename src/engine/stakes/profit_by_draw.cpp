#include "stakes/profit_by_draw.h"

#include "core/errors.h"
#include "stakes/stakes_file.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr double MoneyScale = 10000.0;
const char* const NothingToDraw =
    TX_NOOP("Для построения графиков необходимо, чтобы в выделенном диапазоне данных было более одного тиража!");

}  // namespace

void TProfitDrawArray::Add(int32_t draw, int64_t amount) {
    const auto [at, added] = FPositions.try_emplace(draw, FItems.size());
    if (added)
        FItems.push_back({draw, amount});
    else
        FItems[at->second].Amount += amount;
}

TProfitDrawArray ProfitByDraw(TStakesFile& stakes) {
    TProfitDrawArray profits;
    stakes.ForEachRecord([&](int64_t, const TStakeRecord& record) {
        if (record.Draw >= 0) profits.Add(record.Draw, record.Profit);
    });
    return profits;
}

TGraphModel ProfitByDrawGraph(const TProfitDrawArray& profits) {
    if (profits.Empty()) throw EQuintelaError(Tx(NothingToDraw));
    int64_t total = 0;
    for (const TProfitDraw& item : profits.Items()) total += item.Amount;
    const double mean = static_cast<double>(total) / static_cast<double>(profits.Items().size()) / MoneyScale;

    TGraphModel graph;
    int64_t cumulative = 0;
    for (const TProfitDraw& item : profits.Items()) {
        cumulative += item.Amount;
        graph.AddPoint(item.Draw, Tx("Суммарный профит ставок по тиражу"), static_cast<double>(item.Amount) / MoneyScale,
                       true, true, TRgb{0, 128, 0});
        graph.AddPoint(item.Draw, Tx("Среднее значение"), mean, false, false, TRgb{0, 0, 255});
        graph.AddPoint(item.Draw, Tx("Накопленное значение"), static_cast<double>(cumulative) / MoneyScale, true, true,
                       TRgb{255, 0, 0});
    }
    return graph;
}

}  // namespace quintela
