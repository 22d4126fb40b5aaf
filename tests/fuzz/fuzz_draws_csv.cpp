// Draws CSV import: every line through the line reader (a draw read from a line must read
// back the same from its written form), then the whole input as a CSV file imported into an
// empty archive, whose saved file must load back to the same draws.
#include <cstring>

#include "archive/draws_archive.h"
#include "archive/draws_csv.h"
#include "core/errors.h"
#include "core/text_encoding.h"
#include "fuzz_support.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

bool SameRecord(const TDrawRec& a, const TDrawRec& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckLines(std::string_view text) {
    for (const std::string& line : SplitLines(Cp1251ToUtf8(text))) {
        SplitDelimitedText(line);
        const auto draw = CsvLineToDraw(line, 7);
        if (!draw) continue;
        const auto again = CsvLineToDraw(DrawToCsvLine(*draw), 0);
        if (!again || !SameRecord(*draw, *again)) Fail("a draw does not read back from its CSV line");
    }
}

void CheckImport(std::string_view text) {
    TQuietPort quiet;
    const std::filesystem::path drawsFile = ScratchDir() / "Quintela_5r50.ldr";
    std::filesystem::remove(drawsFile);
    const std::filesystem::path csv = WriteScratchFile("import.csv", text);
    TDrawsArchive archive(drawsFile, quiet.Busy, quiet.Port);
    try {
        ImportDrawsCsv(archive, csv);
    } catch (const EQuintelaError&) {
        return;
    }
    TDrawsArchive reloaded(drawsFile, quiet.Busy, quiet.Port);
    if (!reloaded.LoadDrawsFile() || reloaded.Count() != archive.Count())
        Fail("the saved archive does not load back whole");
    for (int i = 0; i < archive.Count(); ++i)
        if (!SameRecord(archive.At(i), reloaded.At(i))) Fail("a saved draw differs after loading");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = InputText(data, size);
    CheckLines(text);
    CheckImport(text);
    return 0;
}
