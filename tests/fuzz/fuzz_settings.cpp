// The INI reader and everything read through it: the settings file (every section, the
// proxy keys), the layout file (window placement, list columns, main window keys) and the
// statistic names file, all from the same bytes. A file written back from what was read
// must read back to the same text.
#include "core/errors.h"
#include "core/matrix_geometry.h"
#include "core/text_forms.h"
#include "fuzz_stats.h"
#include "settings/ini_file.h"
#include "settings/layout_file.h"
#include "settings/main_window_keys.h"
#include "settings/window_placement.h"
#include "support/atomic_file.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

void ReadSettings(const std::filesystem::path& file) {
    TQuietPort quiet;
    TSettingsFile settings(file, ScratchDir() / "private", quiet.Busy, quiet.Port);
    settings.LoadSettings();
    TProxyKeys proxy;
    settings.LoadProxySettings(proxy);
    const TConfigData& config = settings.Config();
    for (int number = 0; number <= MaxNumber + 1; ++number) {
        ChannelColor(number, config.ChannelSize);
        if (number >= 1 && number <= MaxNumber) MatrixCell(number, config.MatrixCols);
    }
    SegmentsToText(config.Segments);
}

void ReadLayout(const std::filesystem::path& file) {
    TLayoutFile layout(file);
    try {
        layout.Load();
    } catch (const EQuintelaError&) {
        return;
    }
    std::vector<std::string> windows = layout.Ini().Sections();
    windows.push_back(main_window_keys::Section);
    const TScreenInfo screen{1920, 1080, 96};
    for (const std::string& window : windows) {
        RestoreWindowPlacement(layout, window, screen, {10, 10, 400, 300}, true);
        RestoreWindowPlacement(layout, window, screen, {10, 10, 400, 300}, false);
        for (const std::string& key : layout.Ini().SectionKeys(window)) {
            const auto dot = key.find('.');
            if (dot != std::string::npos) RestoreListLayout(layout, window, key.substr(0, dot), 12);
        }
    }
    main_window_keys::Read(layout, main_window_keys::DrawsExclude);
}

void ReadNames(const std::filesystem::path& file) {
    static TFuzzStats stats;
    TStatList& list = stats.List();
    list.SetAllFavourites();
    list.LoadNames(file, true);
    for (int i = 0; i < list.Count(); ++i) list.DisplayName(i, true);
    list.MethodList(false);
}

// Load, save, load, save: the second file must hold the same bytes as the first (the first
// save may change the text: characters without a Windows-1251 form become "?").
void CheckRewrite(const std::filesystem::path& file) {
    TIniFile original(file);
    try {
        original.Load();
    } catch (const EQuintelaError&) {
        return;
    }
    TIniFile first(ScratchDir() / "first.ini");
    first.FromText(original.ToText());
    first.Save();
    TIniFile second(ScratchDir() / "second.ini");
    TIniFile reread(first.Path());
    reread.Load();
    second.FromText(reread.ToText());
    second.Save();
    if (ReadWholeFile(first.Path()) != ReadWholeFile(second.Path()))
        Fail("an INI file reads back differently after a rewrite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = WriteScratchFile("Quintela_5r50.ini", InputText(data, size));
    ReadSettings(file);
    ReadLayout(file);
    ReadNames(file);
    CheckRewrite(file);
    return 0;
}
