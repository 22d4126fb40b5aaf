// The names file of the registry: favourite marks, list options and the user's method names.
#include <exception>

#include "core/errors.h"
#include "core/text_encoding.h"
#include "settings/ini_file.h"
#include "stats/stat_list.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Section of the favourites list and the three list options; the method names go into the
// per-language "STRINGS_" section.
constexpr const char* FiltersSection = "FILTERS";
constexpr const char* FavoritesKey = "Favorites";
constexpr const char* OrderedKey = "Ordered";
constexpr const char* ShowGroupNameKey = "ShowGroupName";
constexpr const char* ShowMethodFlagsKey = "ShowMethodFlags";

}  // namespace

// Every read uses the current value as its default, so keys missing from the file leave the
// favourites and options unchanged.
bool TStatList::LoadNames(const std::filesystem::path& file, bool withFavourites) {
    try {
        TIniFile ini(file);
        ini.Load();
        if (withFavourites) {
            ParseFavourites(ini.ReadString(FiltersSection, FavoritesKey, FavouritesText()));
            FOrdered = ini.ReadBool(FiltersSection, OrderedKey, FOrdered);
            FShowGroupName = ini.ReadBool(FiltersSection, ShowGroupNameKey, FShowGroupName);
            FShowMethodFlags = ini.ReadBool(FiltersSection, ShowMethodFlagsKey, FShowMethodFlags);
        }
        const std::string section = NamesSection();
        // Custom names are always replaced: a code with no key reads as "", which clears its name,
        // and entries sharing a code read the same name.
        for (int i = 0; i < Count(); ++i) FEntries[i].CustomName = Trim(ini.ReadString(section, Code(i), ""));
        return true;
    } catch (const std::exception& e) {
        FPort->ShowMessage(TMessageKind::Error,
                           FormatFailure(Tx("Ошибка загрузки списка фильтров!\r\r%s"), e.what()));
        return false;
    }
}

bool TStatList::SaveNames(const std::filesystem::path& file, bool withFavourites, bool allNames) const {
    try {
        TIniFile ini(file);
        ini.Load();  // other languages' names and unknown keys stay
        if (withFavourites) {
            ini.WriteString(FiltersSection, FavoritesKey, FavouritesText());
            ini.WriteBool(FiltersSection, OrderedKey, FOrdered);
            ini.WriteBool(FiltersSection, ShowGroupNameKey, FShowGroupName);
            ini.WriteBool(FiltersSection, ShowMethodFlagsKey, FShowMethodFlags);
        }
        const std::string section = NamesSection();
        // Erasing the section first drops keys of codes that are gone or no longer renamed. With
        // allNames, every entry is written through MethodName, default captions included.
        ini.EraseSection(section);
        for (int i = 0; i < Count(); ++i) {
            if (allNames)
                ini.WriteString(section, Code(i), MethodName(i));
            else if (!Entry(i).CustomName.empty())
                ini.WriteString(section, Code(i), Entry(i).CustomName);
        }
        ini.Save();
        return true;
    } catch (const std::exception& e) {
        FPort->ShowMessage(TMessageKind::Error,
                           FormatFailure(Tx("Ошибка сохранения списка фильтров!\r\r%s"), e.what()));
        return false;
    }
}

// Marks and custom names are saved before Build clears the entries, then read back by code onto
// the new entries. An entry whose code is gone loses its name, and a failed save is shown but the
// rebuild still goes on.
void TStatList::RebuildKeepingNames(const std::filesystem::path& namesFile) {
    SaveNames(namesFile, true, false);
    Build();
    SetAllFavourites();
    LoadNames(namesFile, true);
}

}  // namespace quintela
