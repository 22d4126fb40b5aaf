#include "app/startup_sequence.h"

#include <chrono>
#include <thread>

#include "app/engine.h"
#include "app/prefetch_options.h"
#include "core/combinatorics.h"
#include "core/errors.h"
#include "core/game.h"
#include "settings/main_window_keys.h"
#include "stats/norm_masks.h"
#include "support/process_list.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

namespace keys = main_window_keys;

constexpr const char* LayoutLoadError = TX_NOOP("Ошибка загрузки параметров программы!\r\r%s");
constexpr const char* StartError = TX_NOOP("Ошибка запуска программы!\r\r%s");
constexpr const char* InitError = TX_NOOP("Ошибка инициализации программы!\r\r%s");

template <class THook, class... TArgs>
void Call(const THook& hook, TArgs&&... args) {
    if (hook) hook(std::forward<TArgs>(args)...);
}

}  // namespace

TStartupSequence::TStartupSequence(TEngine& engine, TCommandLine commandLine)
    : FEngine(engine), FCommandLine(commandLine) {
    Hooks.PrefetchMaintenance = [&engine](bool force, int changeMask) {
        engine.NormFiles().UpdateNormFiles(force, changeMask);
    };
}

void TStartupSequence::ShowError(const char* resource, const std::exception& e) {
    FEngine.Port().ShowMessage(TMessageKind::Error, FormatFailure(Tx(resource), e.what()));
}

bool TStartupSequence::WaitForPreviousInstance() {
    const auto running = Hooks.OtherInstanceRunning ? Hooks.OtherInstanceRunning : IsOtherInstanceRunning;
    for (int step = 0; step < RestartWaitSteps && running(); ++step) {
        if (Hooks.Sleep)
            Hooks.Sleep(RestartWaitStepMs);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(RestartWaitStepMs));
        FEngine.Port().ProcessEvents();
    }
    return !running();
}

// The options the engine itself acts on; the window reads the rest into its controls.
void TStartupSequence::ReadMainWindowOptions() {
    const TLayoutFile& layout = FEngine.Layout();
    FEngine.Archive().SetSortedDraws(keys::Read(layout, keys::SortedDraws));
    FEngine.Archive().SetColorDraws(keys::Read(layout, keys::ColorDraws));
    ReadPrefetchOptions(FEngine);
    FEngine.Ratings().SetEffMode(RatingEffModeFromInt(keys::Read(layout, keys::RatingsEffMode)));
}

TPhase1Result TStartupSequence::RunPhase1() {
    try {
        Call(Hooks.ClearProxy);
        Call(Hooks.SeedRandom);
        Call(Hooks.HideSystemsPage);
        Call(Hooks.ClearCombinationLists);
        if (FCommandLine.Restart && !WaitForPreviousInstance()) return TPhase1Result::EndProgram;
        Call(Hooks.SetupLanguage, FCommandLine.NoLanguage);
        Call(Hooks.ResetViewState);

        try {
            FEngine.Layout().Load();
            ReadMainWindowOptions();
            Call(Hooks.RestoreMainWindowLayout);
            TLayoutFile& layout = FEngine.Layout();
            if (!keys::Read(layout, keys::PrefetchsInit)) {
                const bool enabled = keys::Read(layout, keys::PrefetchsEnabled);
                layout.WriteMany([&](TIniFile& ini) {
                    ini.WriteBool(keys::Section, keys::PrefetchsInit.Name, true);
                    ini.WriteBool(keys::Section, keys::PrefetchsEnabled.Name, enabled);
                });
                Call(Hooks.ShowPrefetchComparison, enabled);
            }
        } catch (const std::exception& e) {
            ShowError(LayoutLoadError, e);
        }

        FEngine.Settings().LoadSettings();
        Call(Hooks.LoadProxySettings);
        Call(Hooks.BuildStatisticRegistry);
        return TPhase1Result::StartTimer;
    } catch (const std::exception& e) {
        ShowError(StartError, e);
        return TPhase1Result::Failed;
    }
}

TPhase2Result TStartupSequence::RunPhase2() {
    TBusyScope busy(FEngine.Busy(), FEngine.Port(), Tx("Инициализация..."));
    try {
        return RunPhase2Steps();
    } catch (const std::exception& e) {
        ShowError(InitError, e);
        return TPhase2Result::Interactive;
    }
}

TPhase2Result TStartupSequence::RunPhase2Steps() {
    static_assert(FullCombsCount == 2118760);
    if (Binomial(MaxNumber, NumsInDraw) != FullCombsCount) throw EQuintelaError("C(50, 5) != FullCombsCount");
    Call(Hooks.ReserveCombinationArrays);
    Call(Hooks.FillExpectedMatches);
    Call(Hooks.AppendToCaption, std::string(Tx(" версия ")) + QUINTELA_VERSION);
    FEngine.Archive().SetDrawsOffset(0);

    try {
        FEngine.Stakes().Open(FEngine.DataFile(".lsk"));
    } catch (const EQuintelaError& e) {
        FEngine.Port().ShowMessage(TMessageKind::Error, e.what());
        return TPhase2Result::EndProgram;
    }
    FEngine.Stakes().LoadAtStartup();

    FEngine.Archive().LoadDrawsFile();
    Call(Hooks.BuildCombinationList);
    Call(Hooks.RecalculateViews, true);
    FEngine.Ratings().Load();
    Call(Hooks.LoadRatings);
    Call(Hooks.LoadRegularTables);
    Call(Hooks.LoadScenarioStore);

    const TCommandLine& line = FCommandLine;
    const bool prefetchMode = line.FullRecreate || line.FullRefresh;
    if (!line.LoadOnly && !prefetchMode) Call(Hooks.SetupSystemsPage);
    if (line.LoadOnly) {
        Call(Hooks.DownloadDraws);
        if (!prefetchMode) return TPhase2Result::EndProgram;
    }

    const TLayoutFile& layout = FEngine.Layout();
    if (keys::Read(layout, keys::AutoUpdates) && Hooks.CheckForUpdates) {
        const int language =
            layout.ReadLayoutInt(keys::Section, keys::Language, keys::LanguageDefault(line.NoLanguage));
        if (Hooks.CheckForUpdates(1, language) == 1) {
            Call(Hooks.RestartProgram);
            return TPhase2Result::Restart;
        }
    }

    if (line.FullRecreate) {
        Call(Hooks.PrefetchMaintenance, true, NormMaskAll);
        return TPhase2Result::EndProgram;
    }
    Call(Hooks.PrefetchMaintenance, line.FullRefresh, NormMaskNone);
    if (line.FullRefresh) return TPhase2Result::EndProgram;

    switch (keys::Read(layout, keys::DownloadDrawsOnStart)) {
        case 0:
            // Offering a download that cannot run would answer Yes with nothing.
            if (Hooks.DownloadDraws && FEngine.Port().AskYesNo(Tx("Подтверждение"), Tx(DownloadQuestion), true))
                Call(Hooks.DownloadDraws);
            break;
        case 1:
            Call(Hooks.DownloadDraws);
            break;
        default:
            break;
    }

    if (keys::Read(FEngine.Layout(), keys::FirstRun) && Hooks.ShowIntroduction && Hooks.ShowIntroduction())
        keys::Write(FEngine.Layout(), keys::FirstRun, false);
    return TPhase2Result::Interactive;
}

void TStartupSequence::RunShutdown() {
    try {
        Call(Hooks.SaveWindowLayout);
    } catch (const std::exception& e) {
        // The layout is lost for this run only; the data files must still be released.
        FEngine.Port().ShowMessage(TMessageKind::Error, e.what());
    }
    Call(Hooks.FreeCombinationLists);
    FEngine.Archive().ClearDraws();
    FEngine.Stakes().SaveAtShutdown();
    FEngine.Ratings().Clear();
    Call(Hooks.ClearRatings);
    Call(Hooks.ClearRegularTables);
}

}  // namespace quintela
