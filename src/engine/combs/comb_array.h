// One combination array of the workspace: the entries in use and the room reserved for more
// are kept apart, so rebuilding a list reuses its memory instead of reallocating.
#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "core/records.h"

namespace quintela {

class TCombArray {
  public:
    size_t Count() const { return FCount; }
    size_t Capacity() const { return FItems.size(); }
    bool Empty() const { return FCount == 0; }

    const TCombRec& operator[](size_t i) const { return FItems[i]; }
    // The entries in use.
    std::span<const TCombRec> Entries() const { return {FItems.data(), FCount}; }
    // The whole reserved room, for operations that write many entries at once and then
    // set the count.
    TCombRec* Room() { return FItems.data(); }
    const TCombRec* Data() const { return FItems.data(); }

    // Grows the room to at least capacity (it never shrinks) and sets the count, which must
    // not exceed the room.
    void Reserve(size_t capacity, size_t count);
    // count <= Capacity().
    void SetCount(size_t count);
    // Writes at index Count(), growing the room when full.
    void Append(const TCombRec& comb) {
        if (FCount == FItems.size()) Grow();
        FItems[FCount++] = comb;
    }
    // Makes this array a copy of the entries of other, with at least other's room.
    void CopyFrom(const TCombArray& other);
    // Releases the memory.
    void Release();

  private:
    void Grow();

    std::vector<TCombRec> FItems;  // size() is the reserved room
    size_t FCount = 0;
};

}  // namespace quintela
