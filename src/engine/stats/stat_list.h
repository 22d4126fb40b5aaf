// TStatList: the registry of every statistic method in its fixed order, with the user's
// favourite marks and own method names (the names file, program name + ".flt"), the
// weight coefficients in use, and the archive and settings the methods read.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "settings/settings_file.h"
#include "stats/custom_stat.h"
#include "stats/stat_class.h"
#include "support/user_port.h"

namespace quintela {

// One registry entry: a method class with one of its indexes.
struct TStatMethod {
    const TStatClass* Class = nullptr;
    int32_t Index = 0;
    bool Favourite = true;
    std::string CustomName;  // empty = the default caption
    std::string Formula;     // shredding methods: formula Index (1..3) of the settings
};

class TStatList {
  public:
    // port: the engine's current user port, used for the names-file error messages.
    TStatList(TSettingsFile& settings, IUserPort*& port);
    TStatList(TSettingsFile& settings, IUserPort*& port, const TDrawsArray& draws)
        : TStatList(settings, port) {
        SetDraws(draws);
    }

    // ---- what the methods read ----------------------------------------------------------
    void SetDraws(const TDrawsArray& draws) { FDraws = &draws; }
    const TDrawsArray& Draws() const { return *FDraws; }
    TSettingsFile& Settings() { return FSettings; }
    const TConfigData& Config() const { return FSettings.Config(); }
    const TShreddingSettings& Shredding() const { return FSettings.Shredding(); }
    // The help file of the method descriptions (empty = none).
    void SetHelpFile(std::filesystem::path helpFile) { FHelpFile = std::move(helpFile); }
    const std::filesystem::path& HelpFile() const { return FHelpFile; }
    // Three-letter name of the interface language; its custom names live in "STRINGS_" + it.
    void SetLanguageName(std::string name) { FLanguageName = std::move(name); }
    const std::string& LanguageName() const { return FLanguageName; }

    // ---- entries ----------------------------------------------------------------------
    // Re-creates the entries from the class table under the current settings and resets the
    // list options (Ordered off, group names, flags and all favourites on).
    void Build();
    int Count() const { return static_cast<int>(FEntries.size()); }
    const TStatMethod& Entry(int i) const { return FEntries.at(i); }
    const TStatClass& ClassOf(int i) const { return *Entry(i).Class; }

    bool IsAvailable(int i) const { return ClassOf(i).IsAvailable(); }
    bool IsListed(int i) const { return ClassOf(i).IsListed(); }
    bool IsGraph(int i) const { return ClassOf(i).IsGraph(); }
    bool HasNorm(int i) const { return ClassOf(i).HasNorm(); }
    bool IsFavourite(int i) const { return FAllFavourites || Entry(i).Favourite; }
    int GroupIndex(int i) const { return ClassOf(i).GroupIndex(); }
    std::string Code(int i) const { return ClassOf(i).CodeOf(Entry(i).Index); }
    std::string DefaultCaption(int i) const { return ClassOf(i).CaptionOf(Entry(i).Index); }
    // The default caption in the interface language.
    std::string ShownCaption(int i) const { return ClassOf(i).ShownCaptionOf(Entry(i).Index); }
    // The custom name when set, else the default caption.
    std::string MethodName(int i) const;
    // The user's name, else the default caption in the interface language.
    std::string ShownName(int i) const;
    // The list text: name (shredding names with their formula), "{ grp } " in front when
    // ShowGroupName, " [ letters ]" after when asked and ShowMethodFlags.
    std::string DisplayName(int i, bool withFlags) const;
    std::string HelpLink(int i) const { return ClassOf(i).HelpLink(Entry(i).Index, FHelpFile); }

    std::unique_ptr<TCustomStat> CreateStat(int i) const { return ClassOf(i).Create(*this, Entry(i).Index); }
    // CreateStat of the entry a method list has selected; -1 (nothing selected) raises
    // "Не выбран метод расчета статистики (cb: <listName>)!".
    std::unique_ptr<TCustomStat> CreateSelected(int selectedEntry, std::string_view listName) const;
    // The first entry whose code equals (ignoring letter case) the text before its first
    // ":" (the whole text without one); -1 when none.
    int FindByCode(std::string_view text) const;

    // The entries a method list shows: available, listed and favourite (and graph-capable
    // for the graph list); sorted by their list text ignoring letter case when Ordered.
    std::vector<int> MethodList(bool graphOnly) const;

    // ---- favourites and names -------------------------------------------------------------
    bool Ordered() const { return FOrdered; }
    bool ShowGroupName() const { return FShowGroupName; }
    bool ShowMethodFlags() const { return FShowMethodFlags; }
    bool AllFavourites() const { return FAllFavourites; }
    void SetOrdered(bool on) { FOrdered = on; }
    void SetShowGroupName(bool on) { FShowGroupName = on; }
    void SetShowMethodFlags(bool on) { FShowMethodFlags = on; }
    void SetFavourite(int i, bool on) { FEntries.at(i).Favourite = on; }
    // The manager's rename: a name equal to the default caption (ignoring letter case), or
    // empty after trimming, clears the custom name.
    void SetMethodName(int i, std::string_view name);

    // Codes of the marked entries joined by "," in registry order; empty when AllFavourites.
    std::string FavouritesText() const;
    // Empty text: all favourites. Otherwise marks exactly the entries whose code equals one
    // of the comma-separated words (not trimmed, letter case ignored).
    void ParseFavourites(std::string_view text);
    void SetAllFavourites();
    // After the manager: all marks equal means all methods (nothing marked marks everything).
    void NormalizeFavourites();

    // Reads a names file (a missing file reads as empty). A failure is shown as
    // "Ошибка загрузки списка фильтров!\r\r%s" and gives false.
    bool LoadNames(const std::filesystem::path& file, bool withFavourites);
    // Writes the FILTERS keys (when asked) and the names section of the current language:
    // every method name, or only the custom ones. Other sections stay. A failure is shown
    // as "Ошибка сохранения списка фильтров!\r\r%s" and gives false.
    bool SaveNames(const std::filesystem::path& file, bool withFavourites, bool allNames) const;
    // Rebuild after a settings change that alters index ranges: the marks, options and names
    // go through the names file and come back on the new entries.
    void RebuildKeepingNames(const std::filesystem::path& namesFile);

    // ---- weight coefficients ------------------------------------------------------------
    const TCDLCoefficients& CDL() const { return FSettings.Config().CDL; }
    const TCDLCoefficients& DefaultCDL() const { return FDefaultCDL; }
    void SaveDefaultCDL() { FDefaultCDL = CDL(); }
    void RestoreDefaultCDL() { FSettings.Config().CDL = FDefaultCDL; }
    // A scenario line's weight block: its own coefficients when its flag is set, else the
    // default set comes back.
    void ApplyCDL(bool lineOverride, const TCDLCoefficients& lineCoefficients);

    // ---- money ----------------------------------------------------------------------------
    // Result of a stake of n numbers of which k matched, in 1/10000: minus the price of its
    // C(n, 5) combinations, plus the prize of the first prize entry for k matches (k >= 0).
    long double StakeProfit(int n, int k) const;

  private:
    std::string NamesSection() const { return "STRINGS_" + FLanguageName; }

    TSettingsFile& FSettings;
    IUserPort*& FPort;
    const TDrawsArray* FDraws;
    std::vector<TStatMethod> FEntries;
    bool FOrdered = false;
    bool FShowGroupName = true;
    bool FShowMethodFlags = true;
    bool FAllFavourites = true;
    TCDLCoefficients FDefaultCDL;
    std::filesystem::path FHelpFile;
    std::string FLanguageName = "RUS";
};

}  // namespace quintela
