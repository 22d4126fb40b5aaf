// The order in which the program comes up and goes down. The window drives the three entry
// points (phase 1 when the main window is created, phase 2 from the one-shot timer, shut-down
// when the window is destroyed); the steps owned by other subsystems are hooks they fill.
// An empty hook is a step that is not there (yet): it is skipped.
#pragma once
#include <functional>
#include <string>

#include "settings/command_line.h"
#include "core/ui_texts.h"

namespace quintela {

class TEngine;

inline constexpr const char* DownloadQuestion =
    TX_NOOP("Обновить список тиражей?\r\rДля выполнения обновления необходимо действующее подключение к сети "
            "Интернет.");

struct TStartupHooks {
    // ---- phase 1 ----
    std::function<void()> ClearProxy;                    // clear the proxy record
    std::function<void()> SeedRandom;                    // the random stakes' generator, once
    std::function<void()> HideSystemsPage;               // until the systems page is set up
    std::function<void()> ClearCombinationLists;         // working list, undo copy, buffer
    std::function<void(bool noLanguage)> SetupLanguage;  // interface language and help file
    std::function<void()> ResetViewState;                // scenario flags, stakes grid, optional pages
    // Placement of the main window, its keys into the controls, the lists' column layouts.
    std::function<void()> RestoreMainWindowLayout;
    std::function<void(bool enabled)> ShowPrefetchComparison;  // statistics view columns
    std::function<void()> LoadProxySettings;                   // section PROXY
    // Registry: archive reference, Build, LoadNames, view selection reset, FillMethodLists.
    std::function<void()> BuildStatisticRegistry;
    // Waiting for a previous instance (parameter restart).
    std::function<bool()> OtherInstanceRunning;   // default: IsOtherInstanceRunning
    std::function<void(int milliseconds)> Sleep;  // default: the thread sleeps

    // ---- phase 2 ----
    std::function<void()> ReserveCombinationArrays;  // FullCombsCount entries each
    std::function<void()> FillExpectedMatches;       // ratings' table
    std::function<void(const std::string& suffix)> AppendToCaption;
    std::function<void()> BuildCombinationList;  // from the saved generation settings
    std::function<void(bool force)> RecalculateViews;
    std::function<void()> LoadRatings;  // after the engine loaded the rating: the list shows it
    std::function<void()> LoadRegularTables;
    std::function<void()> LoadScenarioStore;
    std::function<void()> SetupSystemsPage;
    std::function<void()> DownloadDraws;
    // The silent search (mode 1) at the configured location; returns 1 when an update was installed.
    std::function<int(int mode, int language)> CheckForUpdates;
    // Starts the program again with the single parameter restart, without waiting.
    std::function<void()> RestartProgram;
    std::function<void(bool force, int changeMask)> PrefetchMaintenance;
    // The introduction dialog; true when "Больше не показывать данный диалог" was ticked.
    std::function<bool()> ShowIntroduction;

    // ---- shut-down ----
    // Window placement, sizes and spin values, the lists' column layouts.
    std::function<void()> SaveWindowLayout;
    std::function<void()> FreeCombinationLists;
    std::function<void()> ClearRatings;  // after the engine emptied the rating
    std::function<void()> ClearRegularTables;
};

enum class TPhase1Result {
    StartTimer,  // go on: start the initialisation timer
    EndProgram,  // the previous instance did not end in time
    Failed,      // an error was shown; the timer is not started
};

enum class TPhase2Result {
    Interactive,  // hand over to the user (also after a shown error)
    EndProgram,   // a command-line mode finished, or no exclusive access
    Restart,      // an update was installed and a new instance started
};

class TStartupSequence {
  public:
    TStartupSequence(TEngine& engine, TCommandLine commandLine);

    TStartupHooks Hooks;
    const TCommandLine& CommandLine() const { return FCommandLine; }

    // Creating the main window.
    TPhase1Result RunPhase1();
    // The initialisation step, once, from the timer.
    TPhase2Result RunPhase2();
    // When the main window is destroyed.
    void RunShutdown();

    // How often and how long phase 1 waits for a previous instance.
    static constexpr int RestartWaitSteps = 601;
    static constexpr int RestartWaitStepMs = 100;

  private:
    bool WaitForPreviousInstance();
    void ReadMainWindowOptions();
    TPhase2Result RunPhase2Steps();
    void ShowError(const char* resource, const std::exception& e);

    TEngine& FEngine;
    TCommandLine FCommandLine;
};

}  // namespace quintela
