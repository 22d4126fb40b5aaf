// The "Графики" page as an engine model: for the last draws up to the draw offset, the value
// of one graph-capable method per draw, with the mean and the most frequent value of those
// values as flat lines. It remembers what it last built and rebuilds only when that changes
// or when forced.
#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "graphs/graph_model.h"
#include "support/busy_counter.h"
#include "support/user_port.h"
#include "core/ui_texts.h"

namespace quintela {

class TStatList;

struct TDrawsGraphInput {
    int DrawsOffset = 0;    // back index of the current draw
    int Length = 100;       // draws in the graph (edDrawsGraphLen)
    int Method = -1;        // registry entry of the selected type; -1 = nothing selected
    bool TypeListEmpty = false;
    bool Sorted = false;    // SortedDraws
    bool MarksShown = false;  // "Отображать метки на графике"
};

// The mean of the values and the most frequent one (on a tie the one seen first).
struct TValueSummary {
    double Mean = 0;
    int32_t Mode = 0;
};
// values must not be empty.
TValueSummary SummarizeValues(const std::vector<int32_t>& values);

class TDrawsGraph {
  public:
    static constexpr const char* TypeListName = "cbDrawsGraphType";
    static constexpr const char* MeanSeriesTitle = TX_NOOP("Среднее значение");
    static constexpr const char* ModeSeriesTitle = TX_NOOP("Наиболее часто встречающееся значение");
    static constexpr int MinLength = 1;
    static constexpr int MaxLength = std::numeric_limits<int>::max();
    static constexpr int DefaultLength = 100;
    static constexpr TRgb ValuesColour{0, 128, 0};
    static constexpr TRgb ValuesPointOutline{255, 0, 255};  // fuchsia
    static constexpr TRgb MeanColour{0, 0, 255};
    static constexpr TRgb ModeColour{255, 0, 0};

    static bool IsValidLength(int64_t length) { return length >= MinLength && length <= MaxLength; }

    TDrawsGraph(TStatList& list, TBusyCounter& busy, IUserPort*& port);

    // Unless forced, nothing happens when the archive size, offset, length and method equal
    // those of the last build (returns false). Otherwise the series are rebuilt: none when
    // nothing is selected or the archive is empty, else the values, the mean and the most
    // frequent value. With an empty type list nothing changes (returns false). An error
    // leaves the points added so far and propagates to the command.
    bool Build(const TDrawsGraphInput& input, bool force);

    const TGraphModel& Graph() const { return FGraph; }
    // The page's marks check box: the marks of the values series.
    void SetMarksShown(bool on) { FGraph.SetMarksShown(on); }

  private:
    struct TCache {
        int DrawsCount = -1;
        int DrawsOffset = 0;
        int Length = 0;
        int Method = -1;
        bool operator==(const TCache&) const = default;
    };

    void Fill(const TDrawsGraphInput& input);

    TStatList& FList;
    TBusyCounter& FBusy;
    IUserPort*& FPort;
    TCache FCache;
    TGraphModel FGraph;
};

}  // namespace quintela
