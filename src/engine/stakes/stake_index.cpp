#include "stakes/stake_index.h"

#include "core/draw_routines.h"
#include "core/key_hash_set.h"

namespace quintela {

size_t TStakeIndex::THash::operator()(const TKey& key) const {
    const uint64_t head = (static_cast<uint64_t>(static_cast<uint32_t>(key.Draw)) << 32) |
                          static_cast<uint32_t>(key.Count);
    return static_cast<size_t>(MixKeyBits(head ^ MixKeyBits(key.Nums)));
}

TStakeIndex::TKey TStakeIndex::MakeKey(int32_t draw, const TNumberSet& numbers) {
    TNumberSet sorted = numbers;
    SortNumberSet(sorted);
    TKey key;
    key.Draw = draw;
    key.Count = numbers.Count;
    const int count = NumberSetCount(numbers);
    for (int i = 0; i < count; ++i) key.Nums |= static_cast<uint64_t>(sorted.Nums[i]) << (8 * i);
    return key;
}

void TStakeIndex::Add(const TStakeRecord& record) { FKeys.insert(MakeKey(record.Draw, record.Numbers)); }

bool TStakeIndex::Contains(int32_t draw, const TNumberSet& numbers) const {
    return FKeys.count(MakeKey(draw, numbers)) > 0;
}

}  // namespace quintela
