// Keys of the main window's section of the layout file, with their defaults. Sizes whose
// default is the window's own designed value carry no default here.
#pragma once
#include "settings/layout_file.h"

namespace quintela::main_window_keys {

// Section name shared by every Read and Write below.
inline constexpr const char* Section = "TFormMain";

// Pairs a key name with its default, so Read needs no separate default argument.
struct TIntKey {
    const char* Name;
    int Default;
};
// Same as TIntKey for on/off keys, which are read and written as booleans.
struct TBoolKey {
    const char* Name;
    bool Default;
};

// The overload is picked by key type, so an int key is read with ReadLayoutInt and its own
// default.
inline int Read(const TLayoutFile& file, TIntKey key) {
    return file.ReadLayoutInt(Section, key.Name, key.Default);
}
inline bool Read(const TLayoutFile& file, TBoolKey key) {
    return file.ReadLayoutBool(Section, key.Name, key.Default);
}
// Each write goes straight to disk through the layout file and throws if the file cannot be saved.
inline void Write(TLayoutFile& file, TIntKey key, int value) {
    file.WriteLayoutInt(Section, key.Name, value);
}
inline void Write(TLayoutFile& file, TBoolKey key, bool value) {
    file.WriteLayoutBool(Section, key.Name, value);
}

// Designed sizes: the window supplies the default.
inline constexpr const char* LeftPanelWidth = "LeftPanelWidth";
inline constexpr const char* DrawsStatHeight = "DrawsStatHeight";
inline constexpr const char* FiltersHeight = "FiltersHeight";
inline constexpr const char* LayoutCompareHeight = "LayoutCompareHeight";
inline constexpr const char* WeekHeight = "WeekHeight";
inline constexpr const char* ScriptLibraryHeight = "ScriptLibraryHeight";

// Each key below carries its own default. Changing a default here changes what every Read through
// that key returns when the key is absent; values already saved in the file stay.
inline constexpr TIntKey DrawsExclude{"DrawsExclude", 0};
inline constexpr TIntKey DrawsStatLen{"DrawsStatLen", 1000};
inline constexpr TIntKey DrawsGraphLen{"DrawsGraphLen", 100};
inline constexpr TIntKey LayoutLen{"LayoutLen", 100};
// Five keys in one array, numbered from 1 in their names, so index 0 is "LayoutCompareLen1".
inline constexpr TIntKey LayoutCompareLen[5] = {{"LayoutCompareLen1", 50},
                                                {"LayoutCompareLen2", 100},
                                                {"LayoutCompareLen3", 200},
                                                {"LayoutCompareLen4", 300},
                                                {"LayoutCompareLen5", 400}};
inline constexpr TIntKey WeekLen{"WeekLen", 1000};
inline constexpr TIntKey WeekChartMode{"WeekChartMode", 0};
inline constexpr TBoolKey WeekChartType{"WeekChartType", false};
inline constexpr TBoolKey AutoUpdates{"AutoUpdates", true};
// Stored as an int key, not a bool, unlike the on/off keys around it.
inline constexpr TIntKey DownloadDrawsOnStart{"DownloadDrawsOnStart", 0};
inline constexpr TBoolKey ScriptLogEnabled{"ScriptLogEnabled", false};
inline constexpr TBoolKey StakesLogEnabled{"StakesLogEnabled", false};
inline constexpr TBoolKey StakesScrollEnabled{"StakesScrollEnabled", true};
inline constexpr TBoolKey StakesCheckOnLine{"StakesCheckOnLine", true};
inline constexpr TBoolKey ColorDraws{"ColorDraws", true};
inline constexpr TBoolKey ColorCombs{"ColorCombs", true};
inline constexpr TBoolKey ColorCard{"ColorCard", true};
inline constexpr TBoolKey ColorCardSequences{"ColorCardSequences", true};
inline constexpr TBoolKey LayoutGradient{"LayoutGradient", true};
inline constexpr TBoolKey SortedDraws{"SortedDraws", false};
inline constexpr TBoolKey PrefetchsEnabled{"PrefetchsEnabled", false};
inline constexpr TBoolKey PrefetchsInit{"PrefetchsInit", false};
inline constexpr TBoolKey ShowTotalLine{"ShowTotalLine", true};
inline constexpr TIntKey RatingsEffMode{"RatingsEffMode", 1};
inline constexpr TBoolKey ScriptLibraryOn{"ScriptLibraryOn", true};
inline constexpr TIntKey ScriptLibraryFilter{"ScriptLibraryFilter", 2};
inline constexpr TBoolKey TabTables{"TabTables", true};
inline constexpr TBoolKey TabGraphs{"TabGraphs", true};
inline constexpr TBoolKey TabCard{"TabCard", true};
inline constexpr TBoolKey TabLayout{"TabLayout", true};
inline constexpr TBoolKey TabWeek{"TabWeek", true};
inline constexpr TBoolKey SystemsEnabled{"SystemsEnabled", true};
// Only a name, with no default: the default depends on the start-up parameter and comes from
// LanguageDefault.
inline constexpr const char* Language = "Language";
// The two language values are stored as plain ints under the Language key.
inline constexpr int LanguageEnglish = 1033;
inline constexpr int LanguageRussian = 1049;
// The parameter no-language makes Russian the default interface language.
constexpr int LanguageDefault(bool noLanguage) { return noLanguage ? LanguageRussian : LanguageEnglish; }
inline constexpr TBoolKey FirstRun{"FirstRun", false};

// Lists and the grid whose column layouts the main window keeps.
inline constexpr const char* SortableLists[] = {"lvDraws",     "lvCombs",   "lvFilters",
                                                "lvDrawsStat", "lvRatings", "lvTables",
                                                "lvSystems",   "lvScript",  "lvOnlineScripts"};
// The stakes grid's column widths are kept like the lists' widths, but the grid is not among
// SortableLists.
inline constexpr const char* StakesGrid = "sgStakes";

}  // namespace quintela::main_window_keys
