/*
 * Compares each of the newest Length draws with up to LookBack draws before it, grouping the
 * earlier draws into rows by how many numbers they share. RepeatsGraph turns the rows into one
 * series per match count, and RunRepeatsAnalysis runs both stages in that order under one busy
 * scope, each stage with its own progress window. RepeatsRowCells and EarlierText format a row for
 * the list.
 */
#include "views/repeats_analysis.h"

#include <algorithm>

#include "core/draw_routines.h"
#include "support/busy_counter.h"
#include "support/progress_scope.h"
#include "support/user_port.h"
#include "core/ui_texts.h"

namespace quintela {

std::string TRepeatsRow::EarlierText() const {
    std::string text;
    for (const int32_t number : Earlier) {
        if (!text.empty()) text += ' ';
        text += std::to_string(number);
    }
    return text;
}

std::vector<std::string> RepeatsRowCells(const TRepeatsRow& row) {
    return {std::to_string(row.Draw), std::to_string(row.Matches), std::to_string(row.Repeats()),
            row.EarlierText()};
}

TRepeatsResult AnalyzeRepeats(const TDrawsArray& draws, const TRepeatsParams& params, IUserPort& port) {
    TRepeatsResult result;
    const int last = static_cast<int>(draws.size()) - 1;
    if (last < 0) return result;
    // A Length below 1 counts as 1. With 500 draws and Length 100, last is 499 and first is 400.
    const int first = static_cast<int>(std::max<int64_t>(0, int64_t{last} - std::max(params.Length, 1) + 1));
    const int lookBack = std::max(params.LookBack, 1);
    TProgressScope progress(port, Tx(RepeatsCollectText), last - first + 1);
    for (int p = last; p >= first; --p) {
        const size_t rowsBefore = result.Rows.size();
        // Goes from p - 1 back to p - lookBack, never below index 0, so Earlier lists draws newest
        // first; index 0 has nothing before it and makes no rows.
        for (int q = p - 1; q >= std::max(0, p - lookBack); --q) {
            const int matches = CountDrawMatches(draws[p], draws[q]);
            // MaxMatches takes every comparison into account, but only comparisons with at least
            // one shared number make rows.
            result.MaxMatches = std::max(result.MaxMatches, matches);
            if (matches == 0) continue;
            // The search covers only the rows made for this p, because rows of newer draws may
            // hold the same match count.
            const auto begin = result.Rows.begin() + static_cast<std::ptrdiff_t>(rowsBefore);
            auto row = std::find_if(begin, result.Rows.end(),
                                    [matches](const TRepeatsRow& r) { return r.Matches == matches; });
            // The insert at end returns an iterator to the new row, which the next line fills.
            if (row == result.Rows.end()) row = result.Rows.insert(row, TRepeatsRow{draws[p].Number, matches, {}});
            row->Earlier.push_back(draws[q].Number);
        }
        progress.Step();
    }
    return result;
}

TGraphModel RepeatsGraph(const TRepeatsResult& result, const std::function<TRgb()>& randomColour, IUserPort& port) {
    TProgressScope progress(port, Tx(RepeatsChartText), static_cast<int>(result.Rows.size()));
    TGraphModel graph;
    // Series are added for 1 … MaxMatches, so the series index Matches - 1 of each row already
    // exists; colours are drawn line first, then outline.
    for (int matches = 1; matches <= result.MaxMatches; ++matches) {
        TGraphSeriesStyle style;
        style.Colour = randomColour();
        style.PointSize = 2;
        style.PointOutline = randomColour();
        graph.AddSeries(Tx("Совпадений: ") + std::to_string(matches), style, false);
    }
    // Rows are stored newest first, so reverse iteration adds points from oldest to newest.
    for (auto row = result.Rows.rbegin(); row != result.Rows.rend(); ++row) {
        graph.AddPoint(row->Matches - 1, TGraphPoint{row->Draw, static_cast<double>(row->Repeats()),
                                                     std::to_string(row->Draw)});
        progress.Step();
    }
    return graph;
}

TRepeatsReport RunRepeatsAnalysis(const TDrawsArray& draws, const TRepeatsParams& params, TBusyCounter& busy,
                                  IUserPort& port, const std::function<TRgb()>& randomColour) {
    TBusyScope busyScope(busy, port);
    TRepeatsReport report;
    report.Result = AnalyzeRepeats(draws, params, port);
    report.Graph = RepeatsGraph(report.Result, randomColour, port);
    return report;
}

}  // namespace quintela
