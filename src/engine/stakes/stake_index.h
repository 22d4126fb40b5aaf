// The stakes of the open file by draw and numbers, so that "new stakes only" asks a hash set
// instead of reading the whole file once per stake. Open addressing in one array: building
// it for a large file and asking it once per new stake allocates next to nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "stakes/stake_record.h"

namespace quintela {

class TStakeIndex {
  public:
    void Clear();
    void Add(const TStakeRecord& record);
    // Sets compare as sorted sets: the same as a member-by-member comparison for sets of
    // distinct numbers, which every stake holds.
    bool Contains(int32_t draw, const TNumberSet& numbers) const;
    size_t Size() const { return FSize; }

  private:
    struct TKey {
        int32_t Draw = 0;
        int32_t Count = EmptyCount;
        uint64_t Nums = 0;
        bool operator==(const TKey&) const = default;
    };
    // Marks a free slot; real counts are clamped to -1..9 first.
    static constexpr int32_t EmptyCount = INT32_MIN;

    static TKey MakeKey(int32_t draw, const TNumberSet& numbers);
    static size_t Hash(const TKey& key);
    void Grow();
    // The slot holding key, or the free slot where it belongs.
    size_t Find(const TKey& key) const;

    std::vector<TKey> FSlots;  // power of two, at most half full
    size_t FSize = 0;
};

}  // namespace quintela
