// The one object that owns everything the program keeps for a whole run. The main window
// holds one; the command-line tool and the tests drive the same object without a window.
#pragma once
#include <filesystem>
#include <random>
#include <string>

#include "archive/draws_archive.h"
#include "combs/comb_store.h"
#include "fullset/norm_files.h"
#include "graphs/draws_graph.h"
#include "net/proxy_settings.h"
#include "scenario/scenario_store.h"
#include "scenario/script_log.h"
#include "settings/layout_file.h"
#include "settings/settings_file.h"
#include "settings/stakes_file_handle.h"
#include "stakes/ratings.h"
#include "stakes/regular_tables.h"
#include "stakes/stakes_file.h"
#include "stats/stat_list.h"
#include "stats/stats_view.h"
#include "support/busy_counter.h"
#include "support/clock.h"
#include "support/user_port.h"

namespace quintela {

class TEngine {
public:
    explicit TEngine(std::filesystem::path programDir, IUserPort* port = nullptr);
    ~TEngine();
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;

    const std::filesystem::path& ProgramDir() const { return FProgramDir; }
    // A data file of the program's folder: "Quintela_5r50" + extension (".ldr", ".ini", ...).
    std::filesystem::path DataFile(const std::string& extension) const;
    // The registry's favourite marks, list options and own method names.
    std::filesystem::path NamesFile() const { return DataFile(".flt"); }

    IUserPort& Port() { return *FPort; }
    void SetPort(IUserPort* port) { FPort = port ? port : &SilentUserPort(); }
    TBusyCounter& Busy() { return FBusy; }
    // The local time of stamps in logs; tests set their own.
    const IClock& Clock() const { return *FClock; }
    void SetClock(const IClock& clock) { FClock = &clock; }
    // The program's random generator, seeded once at start; a fixed seed makes random stakes
    // repeatable (tests, and the same run in the window and in the command-line tool).
    std::mt19937& Random() { return FRandom; }
    void SeedRandom(uint32_t seed) { FRandom.seed(seed); }

    // Subsystems register their members below, one line each.
    TDrawsArchive& Archive() { return FArchive; }
    TSettingsFile& Settings() { return FSettings; }
    // The proxy record, loaded at start-up, kept for the whole run.
    TProxy& Proxy() { return FProxy; }
    TLayoutFile& Layout() { return FLayout; }
    TStakesFileHandle& StakesFile() { return FStakesFile; }
    TStakesFile& Stakes() { return FStakes; }
    // The regulars, loaded while their page is shown.
    TRegularTables& Regulars() { return FRegulars; }
    TRatings& Ratings() { return FRatings; }
    TCombStore& Combs() { return FCombs; }
    TStatList& Stats() { return FStats; }
    TStatsView& StatsView() { return FStatsView; }
    TDrawsGraph& DrawsGraph() { return FDrawsGraph; }
    TNormFiles& NormFiles() { return FNormFiles; }
    TScenarioStore& Scenario() { return FScenario; }
    TScriptLog& ScriptLog() { return FScriptLog; }

private:
    std::filesystem::path FProgramDir;
    IUserPort* FPort;
    const IClock* FClock = &SystemClock();
    std::mt19937 FRandom{std::random_device{}()};
    TBusyCounter FBusy{FPort};
    TDrawsArchive FArchive{DataFile(".ldr"), FBusy, FPort};
    TSettingsFile FSettings{DataFile(".ini"), DataFile(".private"), FBusy, FPort};
    TProxy FProxy;
    TLayoutFile FLayout{DataFile(".frm")};
    TStakesFileHandle FStakesFile;
    TStakesFile FStakes{FStakesFile, FBusy, FPort};
    TRegularTables FRegulars{DataFile(".ltb"), FBusy, FPort};
    TRatings FRatings{DataFile(".lrt"), FBusy, FPort};
    TCombStore FCombs{FBusy, FPort};
    TStatList FStats{FSettings, FPort, FArchive.Draws()};
    TStatsView FStatsView{FStats, FBusy, FPort};
    TDrawsGraph FDrawsGraph{FStats, FBusy, FPort};
    TNormFiles FNormFiles{FProgramDir, FStats, FCombs, FStatsView, FBusy, FPort};
    TScenarioStore FScenario{DataFile(".lss")};
    TScriptLog FScriptLog{FProgramDir, FPort};
};

}  // namespace quintela
