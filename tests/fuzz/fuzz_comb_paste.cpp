// Pasted combination text: the input pasted into the working list; when it was taken, the
// list copied to text and pasted again must give the same list.
#include <cstring>
#include <numeric>

#include "combs/comb_clipboard.h"
#include "fuzz_support.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

std::vector<TCombRec> Entries(const TCombStore& store) {
    const auto entries = store.Combs().Entries();
    return {entries.begin(), entries.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TQuietPort quiet;
    TCombStore store(quiet.Busy, quiet.Port);
    if (!PasteCombsText(store, InputText(data, size))) {
        if (store.CombsCount() != 0) Fail("a refused paste changed the list");
        return 0;
    }
    const std::vector<TCombRec> pasted = Entries(store);
    std::vector<size_t> rows(pasted.size());
    std::iota(rows.begin(), rows.end(), size_t{0});
    const std::string copied = CopyCombsText(store, rows);

    TCombStore again(quiet.Busy, quiet.Port);
    if (!PasteCombsText(again, copied)) Fail("copied combinations do not paste");
    const std::vector<TCombRec> repasted = Entries(again);
    if (repasted.size() != pasted.size() ||
        (!pasted.empty() && std::memcmp(repasted.data(), pasted.data(), pasted.size() * sizeof pasted[0]) != 0))
        Fail("copied combinations paste differently");
    return 0;
}
