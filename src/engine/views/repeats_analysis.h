// The repeats analysis "Количество повторов в зависимости от тиража": for each of the newest
// draws of the whole archive, how many of the draws before it (within a look-back) shared
// 1, 2, … main numbers with it, and which ones; and the chart of those counts per match count.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/colors.h"
#include "core/records.h"
#include "graphs/graph_model.h"
#include "core/ui_texts.h"

namespace quintela {

class IUserPort;
class TBusyCounter;

// One list row: the draw, a match count, how many earlier draws had that many numbers in
// common with it, and their draw numbers, newest first.
struct TRepeatsRow {
    int32_t Draw = 0;
    int Matches = 0;
    std::vector<int32_t> Earlier;

    int Repeats() const { return static_cast<int>(Earlier.size()); }
    // "Список тиражей": the draw numbers separated by a blank.
    std::string EarlierText() const;
    bool operator==(const TRepeatsRow&) const = default;
};

struct TRepeatsResult {
    std::vector<TRepeatsRow> Rows;  // newest draw first; per draw, in order of first match
    int MaxMatches = 0;
};

struct TRepeatsParams {
    int Length = 100;    // draws analysed (edDrawsLen)
    int LookBack = 100;  // earlier draws compared with each (edDeep)
};

inline constexpr const char* RepeatsCollectText = TX_NOOP("Идет сбор статистики....");
inline constexpr const char* RepeatsChartText = TX_NOOP("Создание графиков...");

// The rows over the whole archive (the draw offset does not apply); the progress window
// advances one step per analysed draw. Nothing stops the run midway.
TRepeatsResult AnalyzeRepeats(const TDrawsArray& draws, const TRepeatsParams& params, IUserPort& port);

// The list's cells in column order: Тираж, Совпадений, Кол-во повторов, Список тиражей.
std::vector<std::string> RepeatsRowCells(const TRepeatsRow& row);

// One line series "Совпадений: %d" per match count 1 … the largest, each point (draw number,
// repeats) added from the oldest row to the newest; colours come from randomColour (line,
// then point outline, series by series). The progress window advances one step per row.
TGraphModel RepeatsGraph(const TRepeatsResult& result, const std::function<TRgb()>& randomColour, IUserPort& port);

// The whole command under the busy counter: the rows, then the chart, each stage with its own
// progress window text and steps.
struct TRepeatsReport {
    TRepeatsResult Result;
    TGraphModel Graph;
};
TRepeatsReport RunRepeatsAnalysis(const TDrawsArray& draws, const TRepeatsParams& params, TBusyCounter& busy,
                                  IUserPort& port, const std::function<TRgb()>& randomColour);

}  // namespace quintela
