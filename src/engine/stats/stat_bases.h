// The five intermediate bases of the statistic methods.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "stats/custom_stat.h"

namespace quintela {

// P1 of the key in decimal: the text of every single-number value.
std::string KeyP1Text(const TStatDraw& row);

// Graph-capable methods: one integer per draw or combination for the graph view.
class TCustomGraphStat : public TCustomStat {
  public:
    using TCustomStat::TCustomStat;
    std::string ValueText(const TStatDraw& row) const override { return KeyP1Text(row); }
    // The value of a combination as if it were draw `index`.
    virtual int32_t CombinationValue(const TCombRec& comb, int index, int last, bool sorted) = 0;
    // Reads draw `index` (sorted when asked) and gives CombinationValue of its main numbers.
    virtual int32_t DrawValue(int index, int last, bool sorted);
};

// Values that are numbers of the game.
class TCustomValuesStat : public TCustomStat {
  public:
    using TCustomStat::TCustomStat;
    std::string ValueText(const TStatDraw& row) const override { return KeyP1Text(row); }
};

// Values that are counts or other integers.
class TCustomNumbersStat : public TCustomStat {
  public:
    using TCustomStat::TCustomStat;
    std::string ValueText(const TStatDraw& row) const override { return KeyP1Text(row); }
};

// k = how many of the five numbers have a property, shown as "k:(5-k)".
class TCustomRatioStat : public TCustomGraphStat {
  public:
    using TCustomGraphStat::TCustomGraphStat;
    std::string ValueText(const TStatDraw& row) const override;
    // The text up to the first ":" (the whole text when there is none) as an integer; 0 when
    // it is not one.
    int32_t ParseValue(std::string_view text) const override;
};

// A 5-bit pattern in P1-P2: bit 4 for the first of the five numbers down to bit 0 for the
// fifth; shown as one letter per number and the pattern, "ЧнЧЧн (009)".
class TCustomMaskStat : public TCustomStat {
  public:
    using TCustomStat::TCustomStat;
    virtual std::string_view ClearBitLetter() const = 0;
    virtual std::string_view SetBitLetter() const = 0;
    std::string ValueText(const TStatDraw& row) const override;
    // A bit for each of the first five characters equal to SetBitLetter, the first highest;
    // missing characters are clear bits.
    int32_t ParseValue(std::string_view text) const override;
    // The 32 patterns 0..31, each with Count 0.
    void AddAllValues(int last, TStatDrawArray& rows) override;
    bool CanHaveValue(const TStatKey& key) const override {
        return key.Half1() < PatternCount && key.Half2() == 0;
    }

    static constexpr int PatternCount = 32;
};

}  // namespace quintela
