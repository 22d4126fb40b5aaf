// The scenario run: a forecast runs every line once at the current back offset and stakes on
// the next draw; a test runs the whole scenario once for each of the last K draws, each time
// seeing only the draws before that draw, and stakes on the draw that really followed. Each
// line's filters are expanded into variant sets; each set builds its starting list, applies
// its variants through the statistics view and stakes what is left by the line's action.
// The run happens on the caller's thread; the view is told of every step and handles the
// user's events at each check, where a stop request ends the current unit.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "app/script_run_summary.h"
#include "app/script_run_view.h"
#include "core/records.h"
#include "scenario/filter_part.h"
#include "scenario/script_options.h"

namespace quintela {

class TEngine;

class TScriptExecutor {
  public:
    TScriptExecutor(TEngine& engine, IScriptRunView& view);

    // ScriptRun over the given lines (the working scenario in the window).
    void Run(const std::vector<std::string>& lines);
    // ScriptTest for the last `tests` draws; nothing for tests <= 0.
    void Test(const std::vector<std::string>& lines, int tests);
    // ScriptStop after its question: logged, and the run ends at its next check.
    void RequestStop();

    bool Running() const { return FRunning; }
    bool StopRequested() const { return FStopRequested; }
    const TScriptPanels& Panels() const { return FPanels; }
    // Of the last run (kept until the next starts).
    const TScriptRunSummary& Summary() const { return FSummary; }

  private:
    class TRunScope;
    friend class TRunScope;

    // Lets the view handle events; true when the current unit must end.
    bool Check();
    void Log(const std::string& text);
    void ShowPanels();
    void SetPanelText(const std::string& text);
    void OffsetBanner(int offset);

    void RunPass(const std::vector<std::string>& lines);
    void RunLine(int index, const std::string& text);
    void RunLineUnit(int index, const std::string& text);
    void RunVariantSet(int lineNumber, const TScriptOptions& options, const std::string& comment, int number,
                       int total, const TFilterRec& set);
    void CheckStakesAfterLine();

    void BuildStartingList(const TScriptOptions& options);
    void ClearAllStakes();
    void ApplyVariant(const TFilterPart& part);
    void FilterBySelection(const TFilterPart& part, class TCustomStat& stat, int method);
    std::string LoggedRow(int row) const;

    struct TStakeTarget {
        int LineNumber = 0;
        int VariantNumber = 0;
        std::string Comment;
        std::string FiltersText;
        bool NewOnly = false;
    };
    // What every stake of one MakeStakes shares, worked out once rather than per stake.
    struct TNewStakes {
        std::string Comment;  // StakeCommentText of the target
        int32_t Draw = 0;     // the next draw at the current offset
        bool NewOnly = false;
        bool ScrollToNew = false;  // the StakesScroll option, for throttled stakes
    };
    void MakeStakes(uint8_t action, const TStakeTarget& target);
    void AddScenarioStake(const TCombRec& comb, const TNewStakes& stakes, bool throttled);
    void PlaySystemAction(uint8_t action, const TNewStakes& stakes);

    TEngine& FEngine;
    IScriptRunView& FView;
    bool FRunning = false;
    bool FStopRequested = false;
    TScriptPanels FPanels;
    TScriptRunSummary FSummary;
    int64_t FTallyFrom = 0;  // the first stake record of this run not yet counted
    int FStatsLength = 0;    // the window of the view's last calculation
    int FStatsMethod = -1;
    std::chrono::steady_clock::time_point FLastStakePanel;
};

}  // namespace quintela
