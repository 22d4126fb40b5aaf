// A set of integers for the hot loops: built once, then tested without allocating
// (open addressing, linear probing, load factor at most one half).
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quintela {

inline uint64_t MixKeyBits(uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x;
}

template <typename T>
class TKeyHashSet {
  public:
    void Clear() {
        FSlots.clear();
        FSize = 0;
        FHasZero = false;
    }
    void Reserve(size_t count) {
        if (count * 2 > FSlots.size()) Rehash(std::bit_ceil(count * 2 < 16 ? size_t{16} : count * 2));
    }
    // True when the value was not in the set yet.
    bool Insert(T value) {
        if (value == 0) {
            const bool added = !FHasZero;
            FHasZero = true;
            return added;
        }
        if ((FSize + 1) * 2 > FSlots.size()) Rehash(FSlots.empty() ? 16 : FSlots.size() * 2);
        if (!Place(value)) return false;
        ++FSize;
        return true;
    }
    bool Contains(T value) const {
        if (value == 0) return FHasZero;
        if (FSlots.empty()) return false;
        const size_t mask = FSlots.size() - 1;
        for (size_t i = MixKeyBits(value) & mask;; i = (i + 1) & mask) {
            if (FSlots[i] == value) return true;
            if (FSlots[i] == 0) return false;
        }
    }
    size_t Size() const { return FSize + (FHasZero ? 1 : 0); }

  private:
    // Zero marks an empty slot; the value 0 itself is kept in FHasZero.
    bool Place(T value) {
        const size_t mask = FSlots.size() - 1;
        for (size_t i = MixKeyBits(value) & mask;; i = (i + 1) & mask) {
            if (FSlots[i] == value) return false;
            if (FSlots[i] == 0) {
                FSlots[i] = value;
                return true;
            }
        }
    }
    void Rehash(size_t capacity) {
        std::vector<T> old;
        old.swap(FSlots);
        FSlots.assign(capacity, 0);
        for (T v : old)
            if (v != 0) Place(v);
    }

    std::vector<T> FSlots;
    size_t FSize = 0;
    bool FHasZero = false;
};

}  // namespace quintela
