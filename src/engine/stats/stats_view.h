// The statistics view ("Статистика") as an engine model: it runs the window pass of the
// chosen method, keeps one row per value with its twenty cell texts, sorts and selects rows,
// and gives the chart series. The GUI list is a view over it; the scenario executor drives
// it the same way (input, Calculate, SetSort, rows, selection).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stats/norm_source.h"
#include "stats/row_quantities.h"
#include "stats/stat_draw.h"
#include "stats/stat_values.h"
#include "stats/stats_view_columns.h"
#include "support/busy_counter.h"
#include "support/user_port.h"
#include "core/ui_texts.h"

namespace quintela {

class TStatList;

struct TStatsViewInput {
    int DrawsOffset = 0;  // back index of the current draw
    int Length = 1000;    // draws in the window (edDrawsStatLen), at least 1
    int Method = -1;      // registry entry; -1 = nothing selected
    bool Sorted = false;  // SortedDraws
};

struct TStatsViewRow {
    TStatDraw Data;         // the row's own copy of its value row
    TStatsViewCells Cells;  // Cells[0] is the caption (the value text)
};

struct TChartPoint {
    double X = 0;
    double Y = 0;
    std::string Label;
};

struct TStatsChart {
    bool HasActual = false;  // "Фактические данные": green line, width 2, fuchsia markers
    bool HasFullSet = false;  // "Все возможные комбинации": red line, width 1, no markers
    std::vector<TChartPoint> Actual;
    std::vector<TChartPoint> FullSet;
};

class TStatsView {
  public:
    static constexpr const char* ActualSeriesTitle = TX_NOOP("Фактические данные");
    static constexpr const char* FullSetSeriesTitle = TX_NOOP("Все возможные комбинации");
    static constexpr const char* MethodListName = "cbDrawsStatType";

    TStatsView(TStatList& list, TBusyCounter& busy, IUserPort*& port);

    // ---- options --------------------------------------------------------------------------
    bool PrefetchsEnabled() const { return FPrefetchsEnabled; }
    void SetPrefetchsEnabled(bool on) { FPrefetchsEnabled = on; }
    bool ShowTotalLine() const { return FShowTotalLine; }
    void SetShowTotalLine(bool on) { FShowTotalLine = on; }
    // The user's decimal separator for the formatted columns; "," (Russian) by default.
    char DecimalSeparator() const { return FDecimalSeparator; }
    void SetDecimalSeparator(char separator) { FDecimalSeparator = separator; }
    // Where full-set distributions come from; none = the view never uses the full set.
    void SetNormSource(INormSource* source) { FNormSource = source; }
    // Archive index of a draw number (-1 when absent), for the "Факт" column; by default
    // the archive is searched from the newest draw back.
    void SetDrawIndexLookup(std::function<int(int)> lookup) { FDrawIndexOf = std::move(lookup); }

    // ---- calculation ----------------------------------------------------------------------
    // Unless forced, nothing happens when the archive length, offset, window length and
    // method equal those of the last calculation (returns false); when only the weight
    // coefficients changed, the "Вес" cells are worked out again and the rows re-sorted
    // (returns true), so the weights are never stale. Otherwise the rows and the chart are
    // rebuilt and re-sorted by the current sort column. An error leaves the rows added so
    // far and propagates to the command.
    bool Calculate(const TStatsViewInput& input, bool force);
    // Empties the rows and the chart (the cache stays).
    void Clear();
    // Whether the last calculation compared with the full set.
    bool FullSetUsed() const { return FInfo.FullSetUsed; }
    const TStatPassInfo& PassInfo() const { return FInfo; }
    const TStatsChart& Chart() const { return FChart; }

    // ---- rows -----------------------------------------------------------------------------
    int RowCount() const { return static_cast<int>(FRows.size()); }
    const TStatsViewRow& Row(int i) const { return FRows.at(i); }
    // The texts a filter reads from row i; ValueKey is left 0 for the caller to fill.
    TStatValues RowValues(int i) const;

    // ---- sorting --------------------------------------------------------------------------
    int SortColumn() const { return FSortColumn; }
    bool SortDescending() const { return FSortDescending; }
    // A click on a column header: the same column reverses, another sorts ascending.
    void ClickColumn(int column);
    void SetSort(int column, bool descending);

    // ---- selection ------------------------------------------------------------------------
    bool IsSelected(int i) const { return FSelected.at(i); }
    void SetSelected(int i, bool on) { FSelected.at(i) = on; }
    void SelectOnly(int i);
    void ClearSelection();
    int SelectedCount() const;
    // The selected rows' value rows, in list order: what the filter takes.
    std::vector<TStatDraw> SelectedRecords() const;

  private:
    struct TCache {
        int DrawsCount = 0;
        int DrawsOffset = 0;
        int Length = 0;
        int Method = -1;
        bool operator==(const TCache&) const = default;
    };

    void Fill(const TStatsViewInput& input);
    void RefreshWeights();
    void Resort();
    int DrawIndexOf(int drawNumber) const;

    TStatList& FList;
    TBusyCounter& FBusy;
    IUserPort*& FPort;
    bool FPrefetchsEnabled = false;
    bool FShowTotalLine = true;
    char FDecimalSeparator = ',';
    INormSource* FNormSource = nullptr;
    std::function<int(int)> FDrawIndexOf;

    TCache FCache;
    TCDLCoefficients FCacheCDL;  // the coefficients the "Вес" cells were worked out with
    TStatPassInfo FInfo;
    std::vector<TStatsViewRow> FRows;
    std::vector<bool> FSelected;
    TStatsChart FChart;
    int FSortColumn = scCount;
    bool FSortDescending = false;
};

// The list's order of two cells: as numbers when both read as numbers ("," counts as the
// decimal point), else as texts ignoring letter case.
int CompareViewCells(const std::string& a, const std::string& b);

}  // namespace quintela
