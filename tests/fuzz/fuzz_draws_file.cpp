// The binary draws file: any bytes loaded as the archive, then everything that reads the
// records: the list rows and colours at several offsets, the look-ups, the draw dialog,
// the CSV export and the statistics of every method over the archive.
#include <algorithm>

#include "archive/draws_archive.h"
#include "archive/draws_csv.h"
#include "core/errors.h"
#include "fuzz_stats.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

// Statistics run over small archives only: the point is the records, not the archive size.
constexpr int MaxDrawsForStats = 64;

void ReadRows(TDrawsArchive& archive) {
    const int rows = std::min(archive.Count(), 128);
    for (int row = 0; row < rows; ++row) {
        archive.RowCells(row);
        for (int column = 0; column < DrawsListColumns; ++column) archive.CellColor(row, column, 5);
        try {
            archive.DrawDateNumAt(row, 7);
        } catch (const EQuintelaError&) {
        }
        const TDrawRec& draw = archive.At(archive.BackToArchiveIndex(row));
        DrawDialogText(draw);
        try {
            DrawDialogDate(draw);
        } catch (const EQuintelaError&) {
        }
        const int found = archive.FindDrawIndex(draw.Number);
        if (found < 0 || archive.At(found).Number != draw.Number) Fail("a draw number is not found");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TQuietPort quiet;
    const std::filesystem::path file = WriteScratchFile("Quintela_5r50.ldr", InputText(data, size));
    TDrawsArchive archive(file, quiet.Busy, quiet.Port);
    archive.LoadDrawsFile();
    for (int offset : {0, 1, archive.Count() - 1, archive.Count(), archive.Count() + 3}) {
        archive.SetDrawsOffset(offset);
        archive.HiddenDrawText(offset);
        archive.NextDrawNumber(offset);
        archive.DrawCombAt(offset);
    }
    archive.SetDrawsOffset(0);
    ReadRows(archive);
    archive.SetSortedDraws(true);
    ReadRows(archive);
    ExportDrawsCsv(archive, ScratchDir() / "export.csv");

    if (archive.Count() <= MaxDrawsForStats) {
        static TFuzzStats stats;
        stats.SetDraws(archive.Draws());
        stats.CalculateAll(nullptr, false);
        stats.CalculateAll(nullptr, true);
    }
    return 0;
}
