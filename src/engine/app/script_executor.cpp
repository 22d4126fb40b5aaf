#include "app/script_executor.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <random>

#include "app/engine.h"
#include "app/stake_flows.h"
#include "app/stakes_check.h"
#include "app/system_stakes.h"
#include "combs/comb_exclusions.h"
#include "combs/comb_filter.h"
#include "combs/comb_generate.h"
#include "core/draw_routines.h"
#include "core/errors.h"
#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "scenario/filter_item.h"
#include "scenario/row_test.h"
#include "scenario/script_codes.h"
#include "scenario/script_line.h"
#include "scenario/script_log_lines.h"
#include "scenario/stat_list_methods.h"
#include "scenario/text_words.h"
#include "scenario/variant_sets.h"
#include "settings/main_window_keys.h"
#include "stats/custom_stat.h"
#include "systems/system_folder.h"
#include "systems/system_play.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

constexpr const char* RunningText = TX_NOOP("Выполнение сценария...");
constexpr const char* FinishedText = TX_NOOP("Сценарий завершен!");
constexpr const char* CreatingSetsText = "Создание всех вариантов фильтров...";

std::string RowText(const TStatValues& v) {
    return FormatText("< [%s] кол-во: %s (%s %%), отклонение: %s (%s %%), глубина: %s (%s %%), вес: %s >",
                      v.Value.c_str(), v.Count.c_str(), v.CountPct.c_str(), v.Deviation.c_str(),
                      v.DeviationPct.c_str(), v.Level.c_str(), v.LevelPct.c_str(), v.Weight.c_str());
}

// The stop conditions of a walk on the visited row's counts (modes 4 and 5).
bool CountStopReached(const TFilterPart& part, const TStatValues& row) {
    if (part.StopMode == 4) {
        const int count = ParseIntOrZero(row.Count);
        return part.BottomUp ? count >= part.StopValue : count <= part.StopValue;
    }
    if (part.StopMode == 5) {
        const long double pct = TryReadReal(row.CountPct).value_or(0);
        return part.BottomUp ? pct >= part.StopValue : pct <= part.StopValue;
    }
    return false;
}

}  // namespace

// Steps 2-3 and 7 of both commands: the run state, the locked window, the remembered sort,
// the views held while the offset moves, and everything given back on every way out.
class TScriptExecutor::TRunScope {
  public:
    TRunScope(TScriptExecutor& executor, int firstCycle)
        : FExecutor(executor),
          FEngine(executor.FEngine),
          FBusy(FEngine.Busy(), FEngine.Port(), Tx(RunningText)),
          FSortColumn(FEngine.StatsView().SortColumn()),
          FSortDescending(FEngine.StatsView().SortDescending()),
          FOffset(FEngine.Archive().DrawsOffset()) {
        FEngine.ScriptLog().Start();
        executor.Log(LogStartLine);
        executor.FRunning = true;
        executor.FStopRequested = false;
        executor.FSummary = {};
        executor.FTallyFrom = FEngine.Stakes().IsOpen() ? FEngine.Stakes().RecordCount() : 0;
        executor.FPanels = {firstCycle, 0, 0, Tx(RunningText)};
        executor.ShowPanels();
        FEngine.Archive().HoldViews();
        // The checks after every line write the stakes and the rating each time; they reach
        // the disk once, at the end of the run (each write is still all or nothing).
        FEngine.Stakes().DeferSyncs(true);
        FEngine.Ratings().DeferSyncs(true);
        executor.FView.LockInterface(true);
    }
    ~TRunScope() {
        TScriptExecutor& e = FExecutor;
        e.FPanels.Cycle = 0;
        e.FRunning = false;
        e.FStopRequested = false;
        e.ShowPanels();
        TStatsView& view = FEngine.StatsView();
        view.SetSort(FSortColumn, FSortDescending);
        e.FView.StatsViewChanged(e.FStatsMethod, e.FStatsLength);
        FEngine.Archive().ReleaseViews();
        // The views follow an offset the test left elsewhere (after a stop).
        if (FEngine.Archive().DrawsOffset() != FOffset) FEngine.Archive().RecalculateViews(false);
        FEngine.Stakes().DeferSyncs(false);
        FEngine.Ratings().DeferSyncs(false);
        e.FView.LockInterface(false);
        e.Log(LogEndLine);
        FEngine.ScriptLog().Finish();
        try {
            if (FEngine.Stakes().IsOpen()) TallyScenarioStakes(FEngine.Stakes(), e.FTallyFrom, e.FSummary);
        } catch (const std::exception& error) {
            FEngine.Port().ShowMessage(TMessageKind::Error, error.what());
        }
        FEngine.Port().SetStatusText("");
    }
    TRunScope(const TRunScope&) = delete;
    TRunScope& operator=(const TRunScope&) = delete;

  private:
    TScriptExecutor& FExecutor;
    TEngine& FEngine;
    TBusyScope FBusy;
    int FSortColumn;
    bool FSortDescending;
    int FOffset;
};

TScriptExecutor::TScriptExecutor(TEngine& engine, IScriptRunView& view) : FEngine(engine), FView(view) {}

// ---- commands -------------------------------------------------------------------------------

void TScriptExecutor::Run(const std::vector<std::string>& lines) {
    TRunScope scope(*this, 1);
    OffsetBanner(FEngine.Archive().DrawsOffset());
    RunPass(lines);
    if (!FStopRequested) SetPanelText(Tx(FinishedText));
}

void TScriptExecutor::Test(const std::vector<std::string>& lines, int tests) {
    if (tests <= 0) return;
    TDrawsArchive& archive = FEngine.Archive();
    const int savedOffset = archive.DrawsOffset();
    {
        TRunScope scope(*this, 0);
        for (int offset = tests; offset >= 1; --offset) {
            ++FPanels.Cycle;
            SetPanelText(Tx(RunningText));
            if (Check()) break;
            archive.SetDrawsOffset(offset);
            if (Check()) break;
            OffsetBanner(offset);
            if (Check()) break;
            RunPass(lines);
        }
        if (!FStopRequested) archive.SetDrawsOffset(savedOffset);
        SetPanelText(Tx(FinishedText));
    }
}

void TScriptExecutor::RequestStop() {
    Log(LogStoppedLine);
    FStopRequested = true;
}

// ---- helpers --------------------------------------------------------------------------------

bool TScriptExecutor::Check() {
    FView.ProcessEvents();
    return FStopRequested;
}

void TScriptExecutor::Log(const std::string& text) { FEngine.ScriptLog().Write(text); }

void TScriptExecutor::ShowPanels() {
    FView.ShowPanels(FPanels);
    FView.ProcessEvents();
}

void TScriptExecutor::SetPanelText(const std::string& text) {
    FPanels.Text = text;
    ShowPanels();
}

void TScriptExecutor::OffsetBanner(int offset) {
    Log(LogEqualsLine);
    Log(FormatText(LogOffsetBanner, offset));
    Log(LogEqualsLine);
}

// ---- one pass over the lines ------------------------------------------------------------------

void TScriptExecutor::RunPass(const std::vector<std::string>& lines) {
    if (FEngine.Stakes().IsOpen()) FEngine.Stakes().AppendSeparatorIfNeeded();
    TCombStore& combs = FEngine.Combs();
    TStatList& stats = FEngine.Stats();
    combs.InvalidateBuffer();
    stats.SaveDefaultCDL();
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (Check()) break;
        const std::string& text = lines[i];
        if (Trim(text).empty()) continue;
        FView.SelectScenarioLine(i);
        Log(LogDashLine);
        Log(FormatText("Выполнение строки %.3d: \"%s\"", i + 1, text.c_str()));
        Log(LogDashLine);
        RunLine(i, text);
        FPanels.Line = 0;
        ShowPanels();
        FView.SelectScenarioLine(-1);
        if (Check()) break;
    }
    if (!main_window_keys::Read(FEngine.Layout(), main_window_keys::StakesCheckOnLine)) {
        CheckAllStakes(FEngine);
        FView.StakesChanged(false);
    }
    stats.RestoreDefaultCDL();
    combs.InvalidateBuffer();
}

void TScriptExecutor::RunLine(int index, const std::string& text) {
    try {
        RunLineUnit(index, text);
    } catch (const std::bad_alloc& e) {
        FStopRequested = true;
        FEngine.Port().ShowMessage(TMessageKind::Error, TooManyVariantsText(e.what()));
    } catch (const std::exception& e) {
        FStopRequested = true;
        FEngine.Port().ShowMessage(TMessageKind::Error, e.what());
    }
    FEngine.Combs().DropUndo();
}

void TScriptExecutor::RunLineUnit(int index, const std::string& text) {
    TCombStore& combs = FEngine.Combs();
    combs.DropUndo();
    const int lineNumber = index + 1;
    const TScriptOptions options = TextToScriptOptions(ScriptLineWord(text, OptionsWord));
    if (Check()) return;
    std::vector<TFilterItem> filters;
    const TStatListMethods methods(FEngine.Stats());
    for (int slot = 1; slot <= FiltersPerLine; ++slot) {
        if (Check()) return;
        const std::string word = ScriptLineWord(text, FilterWord(slot));
        if (!word.empty()) filters.push_back(TextToFilterItem(word, methods));
    }
    if (Check()) return;
    const std::string comment = ScriptLineWord(text, CommentWord);

    Log(CreatingSetsText);
    FPanels.Line = lineNumber;
    SetPanelText(CreatingSetsText);
    std::optional<TVariantSets> sets;
    if (!filters.empty()) {
        sets.emplace(filters);
        Log(FormatText("Создано %d вариантов фильтров.", sets->Count()));
    }
    if (Check()) return;

    if (sets) {
        for (int32_t k = 1; k <= sets->Count(); ++k) {
            if (Check()) return;
            const TFilterRec set = sets->At(k - 1);
            try {
                RunVariantSet(lineNumber, options, comment, k, sets->Count(), set);
            } catch (...) {
                CheckStakesAfterLine();
                throw;
            }
            CheckStakesAfterLine();
        }
        return;
    }

    Log("{ERROR} Фильтры не применялись!");
    Log("");
    FPanels.Line = lineNumber;
    SetPanelText(ScriptOptionsTag(options));
    try {
        ++FSummary.VariantSets;
        Log("Создание начального списка комбинаций...");
        BuildStartingList(options);
        Log(FormatText("Количество комбинаций в списке: %d", static_cast<int>(combs.CombsCount())));
        if (!Check())
            MakeStakes(options.ResultCombsMode,
                       {lineNumber, 0, comment, StakeFiltersText(ScriptOptionsTag(options), ""), options.NewOnly});
    } catch (...) {
        CheckStakesAfterLine();
        throw;
    }
    CheckStakesAfterLine();
}

void TScriptExecutor::RunVariantSet(int lineNumber, const TScriptOptions& options, const std::string& comment,
                                    int number, int total, const TFilterRec& set) {
    TCombStore& combs = FEngine.Combs();
    const std::string setText = FilterRecToText(set);
    ++FSummary.VariantSets;
    Log("");
    Log(LogDashLine);
    Log(FormatText("Применение набора фильтров %.3d: \"%s\"", number, setText.c_str()));
    Log(LogDashLine);
    FPanels.Line = lineNumber;
    SetPanelText(FormatText(Tx("Фильтр %d из %d: %s").c_str(), number, total, setText.c_str()));

    Log("Создание начального списка комбинаций...");
    BuildStartingList(options);
    Log(FormatText("Количество комбинаций в списке: %d", static_cast<int>(combs.CombsCount())));
    if (Check()) return;

    for (const TFilterPart& part : set) {
        if (part.Active && combs.CombsCount() > 1) ApplyVariant(part);
        if (Check()) return;
    }
    MakeStakes(options.ResultCombsMode, {lineNumber, number, comment,
                                         StakeFiltersText(ScriptOptionsTag(options), setText), options.NewOnly});
    if (Check()) return;
    Log(LogDashLine);
}

void TScriptExecutor::CheckStakesAfterLine() {
    if (!main_window_keys::Read(FEngine.Layout(), main_window_keys::StakesCheckOnLine)) return;
    CheckAllStakes(FEngine);
    FView.StakesChanged(false);
}

// ---- the starting list ----------------------------------------------------------------------

void TScriptExecutor::BuildStartingList(const TScriptOptions& options) {
    TCombStore& combs = FEngine.Combs();
    const int offset = FEngine.Archive().DrawsOffset();
    const int exclude = options.DrawsExclude;
    const bool fromBuffer = options.StartCombsType == sctExclude && exclude > 0;
    // A list the buffer holds for this (offset, N) is the generated list without those draws:
    // generating it first would only be overwritten.
    if (fromBuffer && combs.LoadBuffer(offset, exclude)) {
        combs.ClearHistory();
    } else if (options.StartCombsType == sctFull || options.StartCombsType == sctExclude) {
        GenerateCombs(combs, false, FEngine.Settings().Generate());
        combs.ClearHistory();
        if (Check()) return;
        if (fromBuffer) {
            combs.SaveUndo(false);
            ExcludeLastDraws(combs, FEngine.Archive().Draws(), offset, exclude);
            combs.StoreBuffer(offset, exclude);
        }
    }
    FView.CombsChanged();
    if (Check()) return;
    if (options.ClearStakes) ClearAllStakes();
}

void TScriptExecutor::ClearAllStakes() {
    TStakesFile& stakes = FEngine.Stakes();
    if (!stakes.IsOpen()) return;
    // Their results still count for the run, checked or not, before they go.
    TallyScenarioStakes(stakes, FTallyFrom, FSummary);
    stakes.Clear();
    stakes.Reopen();
    FTallyFrom = 0;
    FView.StakesChanged(true);
}

// ---- one variant ----------------------------------------------------------------------------

void TScriptExecutor::ApplyVariant(const TFilterPart& part) {
    TStatsView& view = FEngine.StatsView();
    TStatList& stats = FEngine.Stats();
    view.ClearSelection();
    const int method = part.Method.Entry;
    const std::vector<int> offered = stats.MethodList(false);
    if (method < 0 || method >= stats.Count() || std::find(offered.begin(), offered.end(), method) == offered.end())
        throw EQuintelaError(MethodNotFoundText(part.Method.Code, method >= 0 && method < stats.Count()
                                                                      ? stats.MethodName(method)
                                                                      : std::string()));
    view.SetSort(part.SortColumn, true);
    FStatsMethod = method;
    FStatsLength = part.DrawsLen;
    Log(FormatText("Анализ тиражей и расчет статистики \"%s\" для выборки в %d тиражей...",
                   stats.DisplayName(method, true).c_str(), part.DrawsLen));
    stats.ApplyCDL(part.Weights.CDLOverride, WeightsCoefficients(part.Weights));
    const TDrawsArchive& archive = FEngine.Archive();
    view.Calculate({archive.DrawsOffset(), std::max(part.DrawsLen, 1), method, archive.SortedDraws()}, false);
    FView.StatsViewChanged(method, part.DrawsLen);
    if (Check()) return;
    if (FEngine.ScriptLog().Enabled())
        for (int row = 0; row < view.RowCount(); ++row) Log(LoggedRow(row));
    if (Check()) return;

    const std::unique_ptr<TCustomStat> stat = stats.CreateStat(method);
    FilterBySelection(part, *stat, method);
}

std::string TScriptExecutor::LoggedRow(int row) const { return RowText(FEngine.StatsView().RowValues(row)); }

void TScriptExecutor::FilterBySelection(const TFilterPart& part, TCustomStat& stat, int method) {
    TStatsView& view = FEngine.StatsView();
    TStatList& stats = FEngine.Stats();
    TCombStore& combs = FEngine.Combs();
    const bool logging = FEngine.ScriptLog().Enabled();
    const char* applyText = part.KeepSelected ? "Оставляем выделенные значения..." : "Удаляем выделенные значения...";

    // One filtering step over the selected rows; an emptied list is rolled back. True when the
    // list kept some combinations.
    const auto applySelection = [&]() {
        Log(applyText);
        ++FSummary.Filterings;
        // With no row selected the filter changes nothing; otherwise it rebuilds the whole
        // list from the undo copy, so the list moves there rather than being copied.
        if (view.SelectedCount() > 0) {
            combs.MoveToUndo();
            try {
                FilterByStatRows(combs, view, stats, method, &stat, FEngine.Archive(), !part.KeepSelected);
            } catch (...) {
                if (combs.CombsCount() == 0) combs.RestoreUndo(false);
                view.ClearSelection();
                FView.CombsChanged();
                throw;
            }
        }
        Log(FormatText("Количество комбинаций в списке: %d", static_cast<int>(combs.CombsCount())));
        view.ClearSelection();
        const bool kept = combs.CombsCount() > 0;
        if (!kept) {
            Log("{UNDO} Откат изменений...");
            combs.RestoreUndo(false);
            combs.AddUndoHistory();
        }
        FView.CombsChanged();
        FView.StatsViewChanged(method, part.DrawsLen);
        return kept;
    };

    const int rows = view.RowCount();
    int steps = 0;
    for (int visited = 0; visited < rows; ++visited) {
        const int row = part.BottomUp ? rows - 1 - visited : visited;
        if (Check()) return;
        TStatValues values = view.RowValues(row);
        values.ValueKey = stat.TextToValue(values.Value);
        if (part.MultiSelect) {
            if (CountStopReached(part, values) || (part.StopMode == 3 && steps >= part.StopValue)) break;
            if (RowMatches(part, values)) {
                view.SetSelected(row, true);
                if (logging) Log(FormatText("Шаг %.3d. Выделение строки: ", steps + 1) + RowText(values));
            }
            ++steps;
            continue;
        }
        if (part.StopMode == 1 && static_cast<int64_t>(combs.CombsCount()) <= part.StopValue) break;
        if (CountStopReached(part, values) || (part.StopMode == 3 && steps >= part.StopValue)) break;
        if (Check()) return;
        if (!RowMatches(part, values)) continue;
        view.SelectOnly(row);
        if (logging) Log(FormatText("Шаг %.3d. Выделение строки: ", steps + 1) + RowText(values));
        if (applySelection())
            ++steps;
        else if (part.StopMode == 2)
            break;
    }
    if (!part.MultiSelect) return;
    if (Check()) {
        view.ClearSelection();
        return;
    }
    applySelection();
}

// ---- stakes ---------------------------------------------------------------------------------

void TScriptExecutor::MakeStakes(uint8_t action, const TStakeTarget& target) {
    const TCombStore& combs = FEngine.Combs();
    Log(FormatText("{*} Добавление ставки, режим: \"%s\"", ResultCombsLogCaption(action).c_str()));
    const size_t count = combs.CombsCount();
    if (count == 0 || action == rcmNone) return;
    const std::string stakeComment =
        StakeCommentText(target.LineNumber, target.VariantNumber, target.Comment, target.FiltersText);
    if (count > 1 && action == rcmStop) {
        FStopRequested = true;
        Log("{!} Сценарий остановлен!");
        FEngine.Port().ShowMessage(TMessageKind::Warning,
                                   FormatText(Tx("Выполнение сценария прервано, т.к. после применения всех фильтров "
                                              "в списке комбинаций их осталось более одной: %d!\r\rФильтры: %s").c_str(),
                                              static_cast<int>(count), stakeComment.c_str()));
        return;
    }
    if (count > 1 && action == rcmSkip) {
        Log("{-} Ставка игнорирована!");
        return;
    }
    if (FStopRequested || !FEngine.Stakes().IsOpen()) return;
    FEngine.Port().SetStatusText(Tx("Создание ставок..."));
    FLastStakePanel = {};
    const TDrawsArchive& archive = FEngine.Archive();
    const TNewStakes stakes{stakeComment, static_cast<int32_t>(archive.NextDrawNumber(archive.DrawsOffset())),
                            target.NewOnly,
                            main_window_keys::Read(FEngine.Layout(), main_window_keys::StakesScrollEnabled)};
    if (count == 1) {
        AddScenarioStake(combs.Comb(0), stakes, false);
    } else if (action == rcmFirst) {
        AddScenarioStake(combs.Comb(0), stakes, false);
    } else if (action == rcmLast) {
        AddScenarioStake(combs.Comb(count - 1), stakes, false);
    } else if (action == rcmAll) {
        TStakesFile::TBatch batch(FEngine.Stakes());
        for (size_t i = 0; i < count; ++i) {
            if (Check()) break;
            AddScenarioStake(combs.Comb(i), stakes, true);
        }
    } else if (action == rcmSystemAll || action == rcmSystemCombs) {
        PlaySystemAction(action, stakes);
    } else {
        std::uniform_int_distribution<size_t> position(0, count - 1);
        AddScenarioStake(combs.Comb(position(FEngine.Random())), stakes, false);
    }
    FEngine.Stakes().Flush();
    FView.StakesChanged(true);
}

void TScriptExecutor::AddScenarioStake(const TCombRec& comb, const TNewStakes& stakes, bool throttled) {
    const TNumberSet numbers = CombToNumberSet(comb);
    const TStakeRecord stake = PrepareStake(FEngine, StakeKindScenario, stakes.Draw, numbers, stakes.Comment);
    if (stakes.NewOnly && FEngine.Stakes().FindStake(stakes.Draw, numbers)) {
        Log(FormatText("{-} Ставка на тираж %d не добавлена, так как уже имеется в списке ставок: [%s]", stakes.Draw,
                       NumberSetToText(numbers, ";").c_str()));
    } else if (AddBulkStake(FEngine, stake, 1)) {
        if (!throttled || stakes.ScrollToNew) FView.StakesChanged(true);
        if (FEngine.ScriptLog().Enabled())
            Log(FormatText("{+} Ставка на тираж %d добавлена в список ставок: [%s]", stakes.Draw,
                           NumberSetToText(numbers, ";").c_str()));
        ++FPanels.StakesMade;
        ++FSummary.StakesMade;
    }
    const auto now = std::chrono::steady_clock::now();
    if (throttled && now - FLastStakePanel < std::chrono::milliseconds(101)) return;
    FLastStakePanel = now;
    ShowPanels();
}

void TScriptExecutor::PlaySystemAction(uint8_t action, const TNewStakes& stakes) {
    TSystemPlayKind kind = action == rcmSystemAll ? TSystemPlayKind::WholeSystem : TSystemPlayKind::InWorkingList;
    const TByteArray numbers = UniqueNumbers(FEngine.Combs().Combs().Entries());
    const int count = static_cast<int>(numbers.size());
    const TSystemForPlay system =
        LoadSystemForPlay(SystemsFolder(FEngine.ProgramDir()), numbers, FEngine.Port());
    if (!system.Success) {
        Log(FormatText("{#} Системная игра для %d чисел [ОШИБКА]: \"%s\"", count, system.FileName.c_str()));
        return;
    }
    const std::string stem = std::filesystem::path(system.FileName).stem().string();
    Log(FormatText(kind == TSystemPlayKind::WholeSystem
                       ? "{#} Системная игра для %d чисел [все система]: загружен файл \"%s\""
                       : "{#} Системная игра для %d чисел [система * комбинации]: загружен файл \"%s\"",
                   count, stem.c_str()));
    TStakesFile::TBatch batch(FEngine.Stakes());
    for (const TCombRec& comb : SystemStakeCombs(kind, system.Combs, FEngine.Combs()))
        AddScenarioStake(comb, stakes, true);
}

}  // namespace quintela
