/*
 * Keeps the count in use apart from the vector's size, which is the reserved room, so counts
 * change without reallocating.
 */
#include "combs/comb_array.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quintela {

void TCombArray::Reserve(size_t capacity, size_t count) {
    // The room grows but never shrinks; Reserve(10, 0) on a room of 100 keeps 100.
    if (capacity > FItems.size()) FItems.resize(capacity);
    SetCount(count);
}

void TCombArray::SetCount(size_t count) {
    if (count > FItems.size()) throw std::out_of_range("combination count beyond the reserved room");
    FCount = count;
}

void TCombArray::CopyFrom(const TCombArray& other) {
    if (&other == this) return;
    if (other.Capacity() > FItems.size()) FItems.resize(other.Capacity());
    if (other.FCount > 0) std::memcpy(FItems.data(), other.FItems.data(), other.FCount * sizeof(TCombRec));
    FCount = other.FCount;
}

void TCombArray::Release() {
    // Swapping with an empty vector frees the memory, which resizing to zero would keep.
    std::vector<TCombRec>().swap(FItems);
    FCount = 0;
}

// Doubles the room, starting at 1024 from empty: 0 becomes 1024, and 1024 becomes 2048.
void TCombArray::Grow() { FItems.resize(std::max<size_t>(FItems.size() * 2, 1024)); }

}  // namespace quintela
