// The shredding formulas: the first byte chooses the decimal places, the rest is the formula.
// A formula that does not parse names a position inside it (or just after it) and a reason;
// one that parses gives values below 10^places, and the values of combinations asked in
// blocks (the lanes, vector and plain) and one after another (the stages the sets share) are
// those of each combination valued alone.
#include <string>
#include <vector>

#include "core/vector_kernels.h"
#include "fuzz_support.h"
#include "stats/shredding/shredder.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

// Combinations that take every path: runs sharing n1..n4 as in the full list, repeated and
// zero numbers, numbers above 50 and the largest byte.
const std::vector<TCombRec>& Combinations() {
    static const std::vector<TCombRec> combs = [] {
        std::vector<TCombRec> out;
        for (uint8_t n5 = 5; n5 <= 50; ++n5) out.push_back({{1, 2, 3, 4, n5}});
        for (uint8_t n4 = 4; n4 <= 20; ++n4) out.push_back({{1, 2, 3, n4, 50}});
        uint32_t seed = 12345;
        for (int i = 0; i < 60; ++i) {
            TCombRec comb;
            for (uint8_t& n : comb.Nums) {
                seed = seed * 1103515245u + 12345u;
                n = static_cast<uint8_t>(i % 3 == 0 ? seed >> 24 : (seed >> 24) % 8);
            }
            out.push_back(comb);
        }
        out.push_back({{0, 0, 0, 0, 0}});
        out.push_back({{255, 255, 255, 255, 255}});
        return out;
    }();
    return combs;
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void CheckError(std::string_view text) {
    try {
        CompileFormula(text);
    } catch (const EFormulaError& e) {
        if (e.Position() < 1 || static_cast<size_t>(e.Position()) > CharacterCount(text) + 1)
            Fail("an error position outside the formula");
        if (e.Reason().empty()) Fail("an error without a reason");
        if (FormulaSyntaxError(text) != std::string(e.what())) Fail("the syntax check tells another message");
        return;
    }
    if (FormulaSyntaxError(text)) Fail("the syntax check refuses a formula that compiles");
}

void CheckValues(const TShredder& shredder, const uint8_t* p, const uint8_t* t) {
    const std::vector<TCombRec>& combs = Combinations();
    std::vector<uint32_t> alone(combs.size());
    for (size_t i = 0; i < combs.size(); ++i) {
        alone[i] = shredder.Value(combs[i].Nums, p, t);
        if (alone[i] >= shredder.ValueLimit()) Fail("a value beyond the places");
    }
    TShredderRun oneByOne(shredder, p, t);
    for (size_t i = 0; i < combs.size(); ++i)
        if (oneByOne.Value(combs[i].Nums) != alone[i]) Fail("a value one after another differs from alone");
    for (bool vector : {true, false}) {
        AllowVectorKernels(vector);
        TShredderRun blocks(shredder, p, t);
        std::vector<uint32_t> values(combs.size());
        for (size_t begin = 0, n = 16; begin < combs.size(); begin += n, n = n == 16 ? 7 : 16) {
            n = std::min(n, combs.size() - begin);
            blocks.Values(combs.data() + begin, n, values.data() + begin);
        }
        if (values != alone) Fail("a value in a block differs from alone");
    }
    AllowVectorKernels(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int places = (data[0] - '0') & 7;  // seeds start with a digit
    const std::string_view text = InputText(data + 1, size - 1);
    CheckError(text);
    const TShredder shredder(text, places);
    if (!shredder.Parsed()) return 0;
    static const uint8_t none[NumsInDraw] = {}, before[NumsInDraw] = {12, 30, 7, 44, 2},
                         twoBefore[NumsInDraw] = {5, 6, 7, 8, 9};
    CheckValues(shredder, none, none);
    CheckValues(shredder, before, twoBefore);
    return 0;
}
