// The stakes of the open file by draw and numbers, so that "new stakes only" asks a hash set
// instead of reading the whole file once per stake.
#pragma once
#include <cstdint>
#include <unordered_set>

#include "stakes/stake_record.h"

namespace quintela {

class TStakeIndex {
  public:
    void Clear() { FKeys.clear(); }
    void Add(const TStakeRecord& record);
    // Sets compare as sorted sets: the same as a member-by-member comparison for sets of
    // distinct numbers, which every stake holds.
    bool Contains(int32_t draw, const TNumberSet& numbers) const;
    size_t Size() const { return FKeys.size(); }

  private:
    struct TKey {
        int32_t Draw = 0;
        int32_t Count = 0;
        uint64_t Nums = 0;
        bool operator==(const TKey&) const = default;
    };
    struct THash {
        size_t operator()(const TKey& key) const;
    };
    static TKey MakeKey(int32_t draw, const TNumberSet& numbers);

    std::unordered_set<TKey, THash> FKeys;
};

}  // namespace quintela
