// What the scenario dialogs take from other pages of the main window: the number of newest
// draws the combination page excludes (edCombsExclude), and the statistics page's method
// choice (cbDrawsStatType) and window length (edDrawsStatLen). The pages share these
// controls through the host; while a page is not there, the values the layout file keeps for
// it are used.
#pragma once

namespace quintela::gui {

class TPageHost;

struct TStatsPageChoice {
    int MethodIndex = 0;  // position in the statistics page's method list
    int DrawsLen = 1000;
};

int CombsExcludePreset(TPageHost& host);
TStatsPageChoice StatsPageChoice(TPageHost& host);

}  // namespace quintela::gui
