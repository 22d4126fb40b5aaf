// The results page reader and the text-marker routines under any input: a page either gives
// draws with possible numbers and the requested date, or fails with the program's error;
// the marker routines never cut more than the text holds.
#include "app/draws_page.h"
#include "core/dates.h"
#include "core/errors.h"
#include "core/game.h"
#include "fuzz_support.h"
#include "net/text_markers.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

void CheckPage(const std::string& page) {
    std::vector<TDrawRec> draws;
    try {
        draws = ParseDrawsPage(page, 20040213, 7);
    } catch (const EQuintelaError&) {
        return;
    }
    for (size_t i = 0; i < draws.size(); ++i) {
        const TDrawRec& d = draws[i];
        if (d.Number != 7 + static_cast<int>(i)) Fail("draws are not numbered in page order");
        if (DrawDateText(d) != "13/02/2004") Fail("a draw does not carry the requested day");
        for (int k = 0; k < NumsInDraw; ++k)
            if (d.Nums[k] < 1 || d.Nums[k] > MaxNumber) Fail("a main number outside 1..50 was taken");
        for (int k = 0; k < ExtrasInDraw; ++k)
            if (d.Extras[k] > MaxExtra) Fail("an extra number above 12 was taken");
    }
}

// Markers taken from the input's first bytes, so the fuzzer can match them.
void CheckMarkers(const std::string& input) {
    if (input.size() < 4) return;
    const std::string start = input.substr(0, 2), end = input.substr(2, 2);
    std::string text = input.substr(4);
    for (int mode = 0; mode <= 3; ++mode) {
        try {
            const std::string found = ExtractBetween(text, start, end, mode);
            if (found.size() > text.size()) Fail("ExtractBetween gave more than the text");
            std::string cut = text;
            CutBetween(cut, start, end, mode);
            if (cut.size() > text.size()) Fail("CutBetween grew the text");
            ExtractNested(text, start, end, mode, start, end);
        } catch (const EQuintelaError&) {
            if (mode != MarkerRaise) Fail("only mode 0 may raise");
        }
    }
    std::string rest = text;
    while (!rest.empty()) {
        const size_t before = rest.size();
        CutUntilNext(rest, start);
        if (rest.size() >= before) break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(InputText(data, size));
    CheckPage(text);
    CheckMarkers(text);
    return 0;
}
