#include "graphs/draws_graph.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/errors.h"
#include "stats/stat_bases.h"
#include "stats/stat_list.h"
#include "core/ui_texts.h"

namespace quintela {

TValueSummary SummarizeValues(const std::vector<int32_t>& values) {
    // Counts in order of first occurrence, so that a tie goes to the value seen first.
    std::vector<std::pair<int32_t, int>> counts;
    std::unordered_map<int32_t, size_t> position;
    double sum = 0;
    for (int32_t v : values) {
        sum += v;
        const auto [it, added] = position.try_emplace(v, counts.size());
        if (added)
            counts.emplace_back(v, 1);
        else
            ++counts[it->second].second;
    }
    TValueSummary summary;
    if (values.empty()) return summary;
    summary.Mean = sum / static_cast<double>(values.size());
    int best = 0;
    for (const auto& [value, count] : counts)
        if (count > best) {
            best = count;
            summary.Mode = value;
        }
    return summary;
}

TDrawsGraph::TDrawsGraph(TStatList& list, TBusyCounter& busy, IUserPort*& port)
    : FList(list), FBusy(busy), FPort(port) {}

bool TDrawsGraph::Build(const TDrawsGraphInput& input, bool force) {
    const TCache cache{static_cast<int>(FList.Draws().size()), input.DrawsOffset, input.Length, input.Method};
    if (!force && cache == FCache) return false;
    FCache = cache;
    if (input.TypeListEmpty) return false;
    FGraph.Clear();
    if (input.Method < 0 || FList.Draws().empty()) return true;

    TBusyScope busy(FBusy, *FPort, Tx("Анализ тиражей и построение графиков..."));
    Fill(input);
    return true;
}

void TDrawsGraph::Fill(const TDrawsGraphInput& input) {
    const TDrawsArray& draws = FList.Draws();
    const int last = static_cast<int>(draws.size()) - 1 - input.DrawsOffset;
    if (last < 0) return;
    const int length = std::max(input.Length, MinLength);
    const int first = static_cast<int>(std::max<int64_t>(0, int64_t{last} - length + 1));

    TGraphSeriesStyle valuesStyle;
    valuesStyle.Colour = ValuesColour;
    valuesStyle.PointSize = 2;
    valuesStyle.PointOutline = ValuesPointOutline;
    valuesStyle.MarksShown = input.MarksShown;
    // The page's check box shows or hides these marks whatever they were at the build.
    const int valuesSeries = FGraph.AddSeries(FList.DisplayName(input.Method, true), valuesStyle, true);

    const std::unique_ptr<TCustomStat> stat = FList.CreateSelected(input.Method, TypeListName);
    auto* graphStat = dynamic_cast<TCustomGraphStat*>(stat.get());
    if (!graphStat) throw EQuintelaError(Tx("Метод \"") + FList.Code(input.Method) + Tx("\" не строит графиков"));

    std::vector<int32_t> values;
    values.reserve(static_cast<size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) {
        const int32_t v = graphStat->DrawValue(i, last, input.Sorted);
        FGraph.AddPoint(valuesSeries, TGraphPoint{draws[i].Number, static_cast<double>(v),
                                                  std::to_string(draws[i].Number)});
        values.push_back(v);
    }

    const TValueSummary summary = SummarizeValues(values);
    const auto flatSeries = [&](const std::string& title, TRgb colour, double y) {
        TGraphSeriesStyle style;
        style.Colour = colour;
        style.LineWidth = 1;
        style.PointsShown = false;
        const int series = FGraph.AddSeries(title, style, false);
        for (int i = first; i <= last; ++i)
            FGraph.AddPoint(series, TGraphPoint{draws[i].Number, y, std::to_string(draws[i].Number)});
    };
    flatSeries(Tx(MeanSeriesTitle), MeanColour, summary.Mean);
    flatSeries(Tx(ModeSeriesTitle), ModeColour, static_cast<double>(summary.Mode));
}

}  // namespace quintela
