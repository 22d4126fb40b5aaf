// The rating file: any bytes loaded as at start-up (a file that is not whole records is
// copied aside first), then every cell of the list in each efficiency mode, a sort by every
// column both ways, look-ups through the comment index, stakes added to the lines read, the
// CSV export and the scenario line each comment gives.
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/ratings_to_script.h"
#include "core/text_encoding.h"
#include "fuzz_support.h"
#include "stakes/ratings.h"
#include "stakes/ratings_csv.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

// Cells and look-ups of this many lines: the point is the records, not the file size.
constexpr int MaxLines = 64;

size_t CsvFieldCount(const std::string& line) {
    size_t fields = 1;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) ++fields;
    }
    return fields;
}

std::vector<std::string> SortedKeys(const TRatingsArray& lines) {
    std::vector<std::string> keys;
    for (const TRatingRecord& line : lines) keys.push_back(RatingKey(RatingCommentBytes(line)));
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TQuietPort quiet;
    const std::filesystem::path file = WriteScratchFile("Quintela_5r50.lrt", InputText(data, size));
    const std::filesystem::path copy = ScratchDir() / "Quintela_5r50-old.lrt";
    std::filesystem::remove(copy);
    TRatings ratings(file, quiet.Busy, quiet.Port);
    const bool loaded = ratings.Load();
    const bool whole = size % RatingRecordSize == 0;
    if (loaded != whole) Fail("a load failed on whole records or passed a part record");
    if (static_cast<size_t>(ratings.Count()) != size / RatingRecordSize) Fail("whole records were lost");
    if (!whole && std::filesystem::file_size(copy) != size)
        Fail("a part-read file was not copied aside whole");
    std::filesystem::remove(copy);
    if (std::filesystem::file_size(file) != ratings.Lines().size() * RatingRecordSize)
        Fail("the saved file is not the lines");
    if (quiet.Busy.Value() != 0) Fail("the busy counter was left raised");

    const int shown = std::min(ratings.Count(), MaxLines);
    for (int mode = 0; mode <= 2; ++mode) {
        ratings.SetEffMode(RatingEffModeFromInt(mode));
        for (int row = 0; row < shown; ++row)
            for (int column = 0; column < RatingListColumnCount; ++column) ratings.CellText(row, column);
    }

    const std::vector<std::string> keys = SortedKeys(ratings.Lines());
    for (int column = -1; column <= RatingListColumnCount; ++column) {
        for (bool descending : {false, true}) {
            ratings.Sort(column, descending);
            if (SortedKeys(ratings.Lines()) != keys) Fail("a sort lost or doubled a line");
        }
    }
    for (int row = 0; row < shown; ++row) {
        // Looked up by its text: a byte without a character (0x98) has no UTF-8 name to ask for.
        const std::string comment = RatingComment(ratings.Line(row));
        const int found = ratings.Find(comment);
        if (Utf8ToCp1251(comment) == RatingCommentBytes(ratings.Line(row)) && (found < 0 || found > row))
            Fail("a line is not found through the index");
        const std::string line = RatingCommentToScriptLine(RatingComment(ratings.Line(row)));
        if (std::count(line.begin(), line.end(), '|') < 8) Fail("a scenario line has fewer than nine words");
    }

    const std::vector<std::string> csv = RatingsCsvLines(ratings.Lines());
    if (csv.size() != ratings.Lines().size() + 1 || CsvFieldCount(csv[0]) != RatingColumnCount)
        Fail("the CSV header or line count is wrong");
    for (size_t i = 1; i < csv.size() && i <= MaxLines; ++i)
        if (CsvFieldCount(csv[i]) != 12) Fail("a CSV line has not 12 fields");

    const int before = ratings.Count();
    for (int row = 0; row < shown; ++row) {
        TStakeRecord stake;
        stake.CommentLen = ratings.Line(row).CommentLen;
        std::memcpy(stake.Comment, ratings.Line(row).Comment, stake.CommentLen);
        stake.Checked = 1;
        stake.Matched.Count = row % 6;
        ratings.AddStake(stake);
    }
    if (ratings.Count() != before) Fail("a stake of an existing comment made a new line");
    return 0;
}
