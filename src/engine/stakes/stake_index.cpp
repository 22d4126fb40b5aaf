#include "stakes/stake_index.h"

#include <algorithm>

#include "core/draw_routines.h"
#include "core/key_hash_set.h"

namespace quintela {

TStakeIndex::TKey TStakeIndex::MakeKey(int32_t draw, const TNumberSet& numbers) {
    TNumberSet sorted = numbers;
    SortNumberSet(sorted);
    TKey key;
    key.Draw = draw;
    key.Count = std::clamp<int32_t>(numbers.Count, -1, 9);
    const int count = NumberSetCount(numbers);
    for (int i = 0; i < count; ++i) key.Nums |= static_cast<uint64_t>(sorted.Nums[i]) << (8 * i);
    return key;
}

size_t TStakeIndex::Hash(const TKey& key) {
    const uint64_t head =
        (static_cast<uint64_t>(static_cast<uint32_t>(key.Draw)) << 32) | static_cast<uint32_t>(key.Count);
    return static_cast<size_t>(MixKeyBits(head ^ MixKeyBits(key.Nums)));
}

void TStakeIndex::Clear() {
    // The room stays: the index is cleared and filled again by every rewrite and clear.
    std::fill(FSlots.begin(), FSlots.end(), TKey{});
    FSize = 0;
}

size_t TStakeIndex::Find(const TKey& key) const {
    const size_t mask = FSlots.size() - 1;
    size_t i = Hash(key) & mask;
    while (FSlots[i].Count != EmptyCount && !(FSlots[i] == key)) i = (i + 1) & mask;
    return i;
}

void TStakeIndex::Grow() {
    std::vector<TKey> old = std::move(FSlots);
    FSlots.assign(old.empty() ? 1024 : old.size() * 2, TKey{});
    for (const TKey& key : old)
        if (key.Count != EmptyCount) FSlots[Find(key)] = key;
}

void TStakeIndex::Add(const TStakeRecord& record) {
    if ((FSize + 1) * 2 > FSlots.size()) Grow();
    const TKey key = MakeKey(record.Draw, record.Numbers);
    TKey& slot = FSlots[Find(key)];
    if (slot.Count != EmptyCount) return;
    slot = key;
    ++FSize;
}

bool TStakeIndex::Contains(int32_t draw, const TNumberSet& numbers) const {
    if (FSlots.empty()) return false;
    return FSlots[Find(MakeKey(draw, numbers))].Count != EmptyCount;
}

}  // namespace quintela
