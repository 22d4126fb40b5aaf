#include "app/form_main.h"

#include "app/help_commands.h"
#include "app/language_commands.h"
#include "archive/download_commands.h"
#include "archive/draws_page.h"
#include "catalog/script_catalog_commands.h"
#include "combs/combs_page.h"
#include "graphs/graphs_page.h"
#include "ratings/ratings_commands.h"
#include "ratings/ratings_page.h"
#include "scenario/scenario_page.h"
#include "scenario/script_run_commands.h"
#include "settings/settings_commands.h"
#include "stakes/stake_check_commands.h"
#include "stakes/stake_commands.h"
#include "stakes/stakes_page.h"
#include "stats/stats_page.h"
#include "systems/system_play_commands.h"
#include "systems/systems_page.h"
#include "tables/tables_page.h"
#include "update/update_commands.h"
#include "views/card_page.h"
#include "views/extended_stats_commands.h"
#include "views/layout_page.h"
#include "views/week_page.h"

namespace quintela::gui {

TFormMain::TFormMain(std::filesystem::path programDir, TCommandLine commandLine, TStartMode mode)
    : TTemplateMain(std::move(programDir), commandLine, mode) {
    // One line per part or page; pages take their place in the left or right page control
    // in this order, and their commands fill the menus in this order.
    AddPart(std::make_unique<TSettingsCommands>(*this));
    AddPart(std::make_unique<TUpdateCommands>(*this));
    AddPart(std::make_unique<TLanguageCommands>(*this));
    TDrawsPage& draws = AddPart(std::make_unique<TDrawsPage>(*this));
    AddPart(std::make_unique<TDownloadCommands>(*this));
    TStatsPage& stats = AddPart(std::make_unique<TStatsPage>(*this));
    AddPart(std::make_unique<TGraphsPage>(*this));
    AddPart(std::make_unique<TCardPage>(*this));
    AddPart(std::make_unique<TLayoutPage>(*this));
    AddPart(std::make_unique<TWeekPage>(*this));
    AddPart(std::make_unique<TExtendedStatsCommands>(*this));
    TCombsPage& combs = AddPart(std::make_unique<TCombsPage>(*this));
    TScenarioPage& scenario = AddPart(std::make_unique<TScenarioPage>(*this));
    AddPart(std::make_unique<TScriptCatalogCommands>(*this, scenario));
    AddPart(std::make_unique<TScriptRunCommands>(*this, TScriptRunPages{draws, stats, combs, scenario}));
    TStakesPage& stakesPage = AddPart(std::make_unique<TStakesPage>(*this));
    AddPart(std::make_unique<TStakeCommands>(*this, stakesPage));
    AddPart(std::make_unique<TStakeCheckCommands>(*this));
    TRatingsPage& ratings = AddPart(std::make_unique<TRatingsPage>(*this));
    AddPart(std::make_unique<TRatingsCommands>(*this, ratings, scenario));
    AddPart(std::make_unique<TTablesPage>(*this));
    TSystemsPage& systems = AddPart(std::make_unique<TSystemsPage>(*this));
    AddPart(std::make_unique<TSystemPlayCommands>(*this, systems));
    AddPart(std::make_unique<THelpCommands>(*this));
    Start();
}

}  // namespace quintela::gui
