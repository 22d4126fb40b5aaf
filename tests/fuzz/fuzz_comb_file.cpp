// Combination files: every line through the line reader, then the whole input read as a
// file into the working list, shown as list rows, run through the full-set pass of every
// method, written back and read again (it must give the same list).
#include <algorithm>
#include <cstring>

#include "combs/comb_file.h"
#include "fuzz_stats.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

// The list rows and the statistics look at this many entries at most.
constexpr size_t MaxCombsRead = 256;

std::vector<TCombRec> Entries(const TCombStore& store) {
    const auto entries = store.Combs().Entries();
    return {entries.begin(), entries.end()};
}

bool SameCombs(const std::vector<TCombRec>& a, const std::vector<TCombRec>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = InputText(data, size);
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        ParseCombsFileLine(text.substr(start, end - start));
        start = end + 1;
    }

    TQuietPort quiet;
    TCombStore store(quiet.Busy, quiet.Port);
    const std::filesystem::path file = WriteScratchFile("combs.lcv", text);
    if (!OpenCombsFile(store, file)) Fail("a readable combination file was refused");
    const std::vector<TCombRec> read = Entries(store);
    const size_t shown = std::min(read.size(), MaxCombsRead);
    for (size_t row = 0; row < shown; ++row) {
        store.RowCells(row);
        for (int column = 0; column < CombsListColumns; ++column) TCombStore::CellColor(read[row], column, 5);
    }
    static TFuzzStats stats;
    stats.SetDraws(SampleDraws());
    stats.FullSetAll(std::span(read.data(), shown));

    const std::filesystem::path copy = ScratchDir() / "copy.lcv";
    if (!SaveCombsFile(store, copy)) Fail("a combination file could not be written");
    TCombStore again(quiet.Busy, quiet.Port);
    if (!OpenCombsFile(again, copy) || !SameCombs(read, Entries(again)))
        Fail("a combination file reads back differently after a save");
    return 0;
}
