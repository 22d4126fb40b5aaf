/*
 * Out-of-line routines on combinations, byte lists and number sets, plus the distinct-number
 * scans. Every read of a TNumberSet goes through NumberSetCount, so a Count outside 0..8 never
 * indexes past its 8 bytes. Both distinct-number functions share one bitset walker, which reports
 * each number in the order it first occurs.
 */
#include "core/draw_routines.h"

#include <algorithm>
#include <bitset>

namespace quintela {

TCombRec ShiftComb(const TCombRec& comb, int k) {
    TCombRec out;
    // Each number wraps on its own, e.g. k = 3 turns 49 into 2 and 50 into 3.
    for (int i = 0; i < NumsInDraw; ++i) out.Nums[i] = static_cast<uint8_t>(ShiftNumber(comb.Nums[i], k));
    return out;
}

bool NumberInList(int n, const TByteArray& list) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

void AddUnique(TByteArray& list, uint8_t n) {
    if (!NumberInList(n, list)) list.push_back(n);
}

void AppendNumber(TByteArray& list, uint8_t n) { list.push_back(n); }

TNumberSet IntersectDrawSet(const TDrawRec& draw, const TNumberSet& set) {
    TNumberSet out;
    const int count = NumberSetCount(set);
    // Only the five main numbers are tested, not the extras; a number repeated in the draw is
    // added each time.
    for (uint8_t x : draw.Nums) {
        if (std::find(set.Nums, set.Nums + count, x) != set.Nums + count && out.Count < 8)
            out.Nums[out.Count++] = x;
    }
    SortNumberSet(out);
    return out;
}

bool SameNumberSet(const TNumberSet& a, const TNumberSet& b) {
    if (a.Count != b.Count) return false;
    const int count = NumberSetCount(a);
    // The counts are equal, so the same clamped count bounds both arrays; the test only checks
    // that each number of a occurs among b's first count entries.
    for (int i = 0; i < count; ++i)
        if (std::find(b.Nums, b.Nums + count, a.Nums[i]) == b.Nums + count) return false;
    return true;
}

TNumberSet CombToNumberSet(const TCombRec& comb) {
    TNumberSet set;
    set.Count = NumsInDraw;
    for (int i = 0; i < NumsInDraw; ++i) set.Nums[i] = comb.Nums[i];
    return set;
}

void SortNumberSet(TNumberSet& set) { SortBytes(set.Nums, NumberSetCount(set)); }

// Descending insertion sort; the strict < keeps equal values in their order.
void SortIntsDesc(TIntArray& values) {
    for (size_t i = 1; i < values.size(); ++i) {
        const int32_t v = values[i];
        size_t j = i;
        while (j > 0 && values[j - 1] < v) {
            values[j] = values[j - 1];
            --j;
        }
        values[j] = v;
    }
}

namespace {

// Calls seen(n) for every first occurrence of a number 1..50 until all fifty were seen.
template <class TSeen>
void ScanDistinctNumbers(std::span<const TCombRec> combs, TSeen seen) {
    // Bits 1..50 are used; numbers outside that range are skipped before indexing.
    std::bitset<MaxNumber + 1> marked;
    int count = 0;
    for (const TCombRec& comb : combs) {
        for (uint8_t n : comb.Nums) {
            if (n < 1 || n > MaxNumber || marked[n]) continue;
            marked[n] = true;
            seen(n);
            // Stops early once all fifty numbers were reported, so long lists are rarely read to
            // the end.
            if (++count == MaxNumber) return;
        }
    }
}

}  // namespace

int UniqueNumbersCount(std::span<const TCombRec> combs) {
    int count = 0;
    ScanDistinctNumbers(combs, [&](uint8_t) { ++count; });
    return count;
}

// The numbers come in order of first appearance, not sorted.
TByteArray UniqueNumbers(std::span<const TCombRec> combs) {
    TByteArray out;
    ScanDistinctNumbers(combs, [&](uint8_t n) { out.push_back(n); });
    return out;
}

}  // namespace quintela
