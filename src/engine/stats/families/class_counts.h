// How many of five numbers fall in each class, kept in three 64-bit words of 3-bit fields
// (class c in word (c - 1) / 21, field (c - 1) % 21), so that a combination's counts are
// five additions and any class's count one shift: the quick paths of the class members.
#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "core/game.h"
#include "stats/families/number_classes.h"

namespace quintela {

class TClassCountTables {
  public:
    explicit TClassCountTables(const TNumberClasses& classes) {
        for (int n = 0; n < 256; ++n) {
            const int c = classes.Of[n];
            if (c == 0) continue;
            FWord[n] = static_cast<uint8_t>((c - 1) / FieldsPerWord);
            FUnit[n] = uint64_t{1} << (3 * ((c - 1) % FieldsPerWord));
            FBit[n] = TNumberClasses::ClassBit(c);
        }
    }

    struct TCounts {
        std::array<uint64_t, 3> Words{};
        uint64_t Present = 0;  // ClassBit of every class holding a number
        // How many of the numbers lie in class c (1..MaxNumberClass).
        int Of(int c) const {
            return static_cast<int>((Words[(c - 1) / FieldsPerWord] >> (3 * ((c - 1) % FieldsPerWord))) & 7);
        }
        int Distinct() const { return std::popcount(Present); }
    };

    // The counts of the first `count` numbers.
    TCounts CountsOf(const uint8_t* nums, int count = NumsInDraw) const {
        TCounts counts;
        for (int i = 0; i < count; ++i) {
            counts.Words[FWord[nums[i]]] += FUnit[nums[i]];
            counts.Present |= FBit[nums[i]];
        }
        return counts;
    }
    uint64_t PresentOf(const uint8_t* nums) const { return PresentOfFirstFour(nums) | FBit[nums[4]]; }
    uint64_t PresentOfFirstFour(const uint8_t* nums) const {
        return FBit[nums[0]] | FBit[nums[1]] | FBit[nums[2]] | FBit[nums[3]];
    }
    // ClassBit of the number's class; 0 for none.
    uint64_t BitOf(uint8_t n) const { return FBit[n]; }

  private:
    static constexpr int FieldsPerWord = 21;
    std::array<uint8_t, 256> FWord{};
    std::array<uint64_t, 256> FUnit{};  // 0 for a number without class
    std::array<uint64_t, 256> FBit{};
};

}  // namespace quintela
