// Save paths that the command-line tool has no command for, run in a loop so that the crash
// trials can kill them at any moment: draw edits, the settings file, the layout file, the
// working scenario, a saved scenario file, the rating, the spreadsheet export's parameters
// (a section of the program's INI file and a parameter file), an installed update and a file
// downloaded over HTTP. Each path alternates between known contents.
//
//   crash_writer PATH DIR setup            lays out the starting files of the path in DIR
//   crash_writer PATH DIR run N [RECORD]   N saves (0 = until killed); with RECORD, a copy of
//                                          the file after each save goes to RECORD/<n>
//   crash_writer list                      the paths and the file each one writes
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/engine.h"
#include "core/dates.h"
#include "core/errors.h"
#include "export/export_fields.h"
#include "loopback_http.h"
#include "net/http_client.h"
#include "scenario/scenario_store.h"
#include "settings/window_placement.h"
#include "support/atomic_file.h"
#include "update/program_run.h"
#include "update/update_service.h"
#include "update_signing.h"

using namespace quintela;
namespace fs = std::filesystem;

namespace {

// Big enough that a save takes a while: 2000 draws are 48 KB.
constexpr int ArchiveDraws = 2000;

TDrawRec MakeDraw(int number) {
    TDrawRec draw;
    draw.Number = number;
    for (int i = 0; i < NumsInDraw; ++i) draw.Nums[i] = static_cast<uint8_t>((number * 7 + i * 11) % MaxNumber + 1);
    draw.Extras[0] = static_cast<uint8_t>(number % MaxExtra + 1);
    draw.Extras[1] = static_cast<uint8_t>((number + 5) % MaxExtra + 1);
    SetDrawDateText(draw, DateToDrawText(NumToDate(IncNumDate(FirstDrawDateNum, 7 * (number % 3000)))));
    return draw;
}

std::vector<std::string> ScenarioLines(int variant) {
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i)
        lines.push_back("EXCL:" + std::to_string(variant * 10 + i % 7) + "#FIRST|TMD1#NUMS:" + std::to_string(20 + i) +
                        "#CLV:2#SF:1| | | | | | |line " + std::to_string(i));
    return lines;
}

struct TPath {
    const char* Name;
    const char* File;
    std::function<void(TEngine&)> Setup;
    std::function<void(TEngine&, long step)> Save;  // throws on a failed save
};

void Check(bool saved, const char* what) {
    if (!saved) throw EQuintelaError(what);
}

// Add a draw, change it, change it back, delete it: four saves (each command saves), three
// contents.
void SaveDrawEdit(TEngine& engine, long step) {
    TDrawsArchive& archive = engine.Archive();
    switch (step % 4) {
        case 0:
            archive.AddDraw(MakeDraw(ArchiveDraws + 1));
            break;
        case 1:
            archive.EditDrawOfRow(0, MakeDraw(ArchiveDraws + 2));
            break;
        case 2:
            archive.EditDrawOfRow(0, MakeDraw(ArchiveDraws + 1));
            break;
        default:
            archive.DeleteDrawsOfRows({0});
            break;
    }
}

void SaveSettings(TEngine& engine, long step) {
    TConfigData& config = engine.Settings().Config();
    const bool odd = step % 2 != 0;
    config.MatrixCols = odd ? 7 : 10;
    config.ChannelSize = odd ? 3 : 5;
    config.Profits.clear();
    for (int k = 2; k <= 5; ++k) config.Profits.push_back({static_cast<uint8_t>(k), (odd ? 1000 : 2500) * k * MoneyScale});
    Check(engine.Settings().SaveConfigSettings(), "settings not saved");
}

// One save per step (the placement is written in one go), alternating two placements.
void SaveLayout(TEngine& engine, long step) {
    TWindowPlacement placement;
    placement.NormPos = step % 2 != 0 ? TPlacementRect{10, 20, 810, 620} : TPlacementRect{30, 40, 1230, 940};
    SaveWindowPlacement(engine.Layout(), "TFormMain", placement, {1920, 1080, 96}, false);
}

void SaveWorkingScenario(TEngine& engine, long step) { engine.Scenario().ReplaceAll(ScenarioLines(step % 2)); }

void SaveScenarioFile(TEngine& engine, long step) {
    WriteScenarioFile(engine.ProgramDir() / "saved.lsc", ScenarioLines(step % 2 + 2));
}

// 3000 rating lines (888 KB) with averages 0 ... 5.
void SetupRatings(TEngine& engine) {
    TNumberSet numbers;
    numbers.Count = NumsInDraw;
    for (int i = 0; i < NumsInDraw; ++i) numbers.Nums[i] = static_cast<uint8_t>(i + 1);
    for (int line = 0; line < 3000; ++line) {
        TStakeRecord stake =
            MakeStakeRecord(StakeKindScenario, 1, numbers, 0, 0, "01." + std::to_string(line) + ": @ FULL#RAND");
        stake.Checked = 1;
        stake.Matched.Count = line % (NumsInDraw + 1);
        engine.Ratings().AddStake(stake);
    }
    Check(engine.Ratings().SortByCurrent(), "rating not saved");
}

// Every sort saves: descending and ascending by "Среднее" give the two contents.
// Two signed updates published in DIR/published/<k>, each replacing "notes.txt" (400 KB, so
// that a swap takes a while) by its own contents; installs alternate between them.
fs::path PublishedUpdate(const TEngine& engine, long k) { return engine.ProgramDir() / "published" / std::to_string(k); }

std::string UpdateNotes(long k) { return std::string(400 * 1024, static_cast<char>('a' + k)); }

void SetupUpdates(TEngine& engine) {
    const quintela::test::TTestSigningKey key;
    for (long k = 0; k < 2; ++k) {
        const fs::path folder = PublishedUpdate(engine, k);
        fs::create_directories(folder / "staging");
        WriteFileAtomically(folder / "staging" / "notes.txt", UpdateNotes(k));
        RunProgramAndWait({"tar", "-czf", "../p.tar.gz", "notes.txt"}, folder / "staging", std::chrono::seconds(60));
        fs::remove_all(folder / "staging");
        const std::string package = ReadWholeFile(folder / "p.tar.gz");
        const std::string config = "[Quintela_5r50]\r\nVerId=1.0.0." + std::to_string(k + 2) + "\r\nDownloadUrl=" +
                                   (folder / "p.tar.gz").string() + "\r\nOriginalFileName=p.tar.gz\r\nSignature=" +
                                   key.Sign(package) + "\r\n";
        WriteFileAtomically(folder / "cfg", config);
        WriteFileAtomically(folder / "cfg.sig", key.Sign(config));
    }
    WriteFileAtomically(engine.ProgramDir() / "published" / "key", key.PublicHex());
    WriteFileAtomically(engine.ProgramDir() / "notes.txt", UpdateNotes(1));
}

void InstallUpdate(TEngine& engine, long step) {
    TUpdateSettings settings;
    settings.ConfigLocation = (PublishedUpdate(engine, step % 2) / "cfg").string();
    settings.PublicKey = ReadWholeFile(engine.ProgramDir() / "published" / "key");
    settings.ProgramFolder = engine.ProgramDir();
    settings.ProgramFileName = "Quintela_5r50";
    settings.RunningVersion = "1.0.0.1";
    TUpdateService service(settings, nullptr, engine.Port(), nullptr);
    service.Install(service.FetchRecord());
}

void SaveRatings(TEngine& engine, long step) {
    Check(engine.Ratings().Sort(RatingDefaultSortColumn, step % 2 == 0), "rating not saved");
}

// The export parameters of a 40-column list, its fields in one order or the reverse.
TExportParams ExportParams(long step) {
    std::vector<TExportColumn> columns;
    for (int i = 0; i < 40; ++i) columns.push_back({"Столбец " + std::to_string(i), 64 + i, TExportAlign::Left});
    const TRowsExportTable table(columns, 0, [](int64_t) { return std::vector<std::string>(); });
    TExportParams params = PrepareExportParams(table, ListExportRequest("Архив тиражей"));
    if (step % 2 != 0) std::reverse(params.Fields.begin(), params.Fields.end());
    return params;
}

constexpr const char* ExportSection = "EXPORT_EXCEL_TFORMMAIN.LVDRAWS";

void SaveExportSection(TEngine& engine, long step) {
    SaveExportParams(ExportIniPath(engine.ProgramDir()), ExportSection, ExportParams(step));
}

void SaveExportFile(TEngine& engine, long step) {
    SaveExportParamFile(engine.ProgramDir() / "saved.exp", ExportSection, ExportParams(step));
}

// Two 1 MB bodies served on loopback; the downloads alternate between them.
std::string DownloadBody(long k) { return std::string(1024 * 1024, static_cast<char>('0' + k)); }

void DownloadIntoFile(TEngine& engine, long step) {
    static const quintela::test::TLoopbackHttp server({DownloadBody(0), DownloadBody(1)});
    HttpGetToFile(server.Url(static_cast<size_t>(step % 2)), engine.ProgramDir() / "fetched.bin");
}

const std::vector<TPath>& Paths() {
    static const std::vector<TPath> paths = {
        {"draws-edit", "Quintela_5r50.ldr",
         [](TEngine& e) {
             for (int n = 1; n <= ArchiveDraws; ++n) e.Archive().AppendDraw(MakeDraw(n));
             Check(e.Archive().SaveDrawsFile(), "draws file not saved");
         },
         SaveDrawEdit},
        {"settings", "Quintela_5r50.ini",
         [](TEngine& e) {
             TIniFile ini(e.DataFile(".ini"));
             ini.WriteString("OTHER", "Kept", "a key the program does not know");
             ini.Save();
         },
         SaveSettings},
        {"layout", "Quintela_5r50.frm",
         [](TEngine& e) { e.Layout().WriteLayoutString("TFormOther", "Kept", "another window"); }, SaveLayout},
        {"scenario-working", "Quintela_5r50.lss", [](TEngine& e) { e.Scenario().ReplaceAll(ScenarioLines(5)); },
         SaveWorkingScenario},
        {"scenario-file", "saved.lsc",
         [](TEngine& e) { WriteScenarioFile(e.ProgramDir() / "saved.lsc", ScenarioLines(6)); }, SaveScenarioFile},
        {"ratings-save", "Quintela_5r50.lrt", SetupRatings, SaveRatings},
        {"export-section", "Quintela_5r50.ini", [](TEngine& e) { SaveExportSection(e, 2); }, SaveExportSection},
        {"export-file", "saved.exp", [](TEngine& e) { SaveExportFile(e, 2); }, SaveExportFile},
        {"update-install", "notes.txt", SetupUpdates, InstallUpdate},
        {"http-get-file", "fetched.bin",
         [](TEngine& e) { WriteFileAtomically(e.ProgramDir() / "fetched.bin", DownloadBody(1)); }, DownloadIntoFile},
    };
    return paths;
}

const TPath* FindPath(const std::string& name) {
    for (const TPath& path : Paths())
        if (name == path.Name) return &path;
    return nullptr;
}

// Opens the folder as the program does before a save: settings, layout, draws, rating (whose
// load sorts and saves it as it was), scenario.
void Open(TEngine& engine) {
    engine.Settings().LoadSettings();
    engine.Layout().Load();
    engine.Archive().LoadDrawsFile();
    Check(engine.Ratings().Load(), "rating not loaded");
    engine.Scenario().LoadWorking();
}

int Usage() {
    std::fprintf(stderr, "usage: crash_writer list | PATH DIR setup | PATH DIR run N [RECORD]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "list") {
        for (const TPath& path : Paths()) std::printf("%s\t%s\n", path.Name, path.File);
        return 0;
    }
    if (argc < 4) return Usage();
    const TPath* path = FindPath(argv[1]);
    const std::string action = argv[3];
    if (!path || (action != "setup" && action != "run") || (action == "run" && argc < 5)) return Usage();
    try {
        TEngine engine(argv[2]);
        Open(engine);
        if (action == "setup") {
            path->Setup(engine);
            return 0;
        }
        const long count = std::atol(argv[4]);
        const fs::path record = argc > 5 ? fs::path(argv[5]) : fs::path();
        for (long step = 0; count == 0 || step < count; ++step) {
            path->Save(engine, step);
            if (!record.empty())
                fs::copy_file(engine.ProgramDir() / path->File, record / std::to_string(step),
                              fs::copy_options::overwrite_existing);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crash_writer: %s\n", e.what());
        return 1;
    }
    return 0;
}
