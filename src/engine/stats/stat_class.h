// The class-level answers of a statistic method (code, caption, group, flags, index range),
// given without an instance: every method class has one constant TStatClass descriptor,
// which is what the registry holds and what creates the method's objects.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "core/ui_texts.h"
#include "settings/config_data.h"

namespace quintela {

class TCustomStat;
class TCustomGraphStat;
class TStatList;
class TStatSelection;
class TStatDrawArray;
struct TCombRec;

// The block operations of TCustomStat as loops over one class's own per-combination
// operations, so that no call inside the loop is virtual (custom_stat.h defines them).
template <typename T>
void MatchCombinationsOf(const TCustomStat& stat, const TCombRec* combs, size_t count, uint8_t* flags,
                         const TStatSelection& selected, int last, bool sorted, bool exclude);
template <typename T>
void AddCombinationsOf(TCustomStat& stat, std::span<const TCombRec> combs, TStatDrawArray& rows);

// Bits of MethodFlags; the graph bit is added by EffectiveFlags only.
enum TMethodFlag : uint8_t {
    mfSorted = 1,   // S: the value depends on the order of the numbers in a draw
    mfNorm = 2,     // N: a full-set norm file can be built
    mfRefDraw = 4,  // D: a draw's value depends on the reference draw (window's last draw)
    mfPeriod = 8,   // P: period statistic
    mfGraph = 16,   // G: graph-capable
};

struct TIndexRange {
    int32_t Lo = 0;
    int32_t Hi = 0;
    bool operator==(const TIndexRange&) const = default;
};

// What a method class declares about itself.
struct TStatTraits {
    const char* CodeFormat = "";           // "NUMS", or "POS%d" for an indexed method
    const char* CaptionFormat = "";        // caption, or a format with "%0:d" for the index
    const char* HelpCodeFormat = nullptr;  // help page code ("POSx"); none = CodeFormat
    uint8_t GroupIndex = 0;                // 0..12
    uint8_t MethodFlags = 0;               // TMethodFlag bits S N D P
    bool Available = true;                 // false: never registered
    bool SingleValue = true;               // a value is one integer a user can type
    // Indexed methods: the index range under the current settings; none = not indexed.
    TIndexRange (*IndexRange)(const TConfigData& config) = nullptr;
    // Captions that show more than the index (several numbers of the variant): the caption
    // of an index from CaptionFormat or its translation; none = the format with the index.
    std::string (*CaptionOfIndex)(const std::string& format, int index) = nullptr;
};

class TStatClass {
  public:
    using TFactory = std::unique_ptr<TCustomStat> (*)(const TStatList& list, int index);
    using TMatchLoop = void (*)(const TCustomStat& stat, const TCombRec* combs, size_t count, uint8_t* flags,
                                const TStatSelection& selected, int last, bool sorted, bool exclude);
    using TAddLoop = void (*)(TCustomStat& stat, std::span<const TCombRec> combs, TStatDrawArray& rows);

    constexpr TStatClass(const TStatTraits& traits, bool graph, TFactory factory,
                         TMatchLoop matchLoop = nullptr, TAddLoop addLoop = nullptr)
        : FTraits(traits), FGraph(graph), FFactory(factory), FMatchLoop(matchLoop), FAddLoop(addLoop) {}

    // The operations in their fixed order.
    std::string CodeFormat() const { return FTraits.CodeFormat; }
    std::string CaptionFormat() const { return FTraits.CaptionFormat; }
    std::string HelpCodeFormat() const {
        return FTraits.HelpCodeFormat ? FTraits.HelpCodeFormat : FTraits.CodeFormat;
    }
    // A new object of the class for one pass; the caller owns it.
    std::unique_ptr<TCustomStat> Create(const TStatList& list, int index) const;
    uint8_t GroupIndex() const { return FTraits.GroupIndex; }
    uint8_t MethodFlags() const { return FTraits.MethodFlags; }
    uint8_t EffectiveFlags() const {
        return static_cast<uint8_t>(FTraits.MethodFlags | (IsGraph() ? mfGraph : 0));
    }
    std::string CodeOf(int index) const;
    // The caption as the method is known by (names file, comparisons) and as it is shown.
    std::string CaptionOf(int index) const;
    std::string ShownCaptionOf(int index) const;
    // "ms-its:<help file>::/Filters_1049_<help code>.htm"; empty when the help file is not
    // set or does not exist.
    std::string HelpLink(int index, const std::filesystem::path& helpFile) const;
    bool IsAvailable() const { return FTraits.Available; }
    bool IsListed() const { return true; }
    bool IsGraph() const { return FGraph; }
    bool HasNorm() const { return (FTraits.MethodFlags & mfNorm) != 0; }
    bool IsSingleValue() const { return FTraits.SingleValue; }
    bool IsIndexed() const { return FTraits.IndexRange != nullptr; }
    TIndexRange IndexRange(const TConfigData& config) const {
        return FTraits.IndexRange ? FTraits.IndexRange(config) : TIndexRange{};
    }
    // The class's own block loops; none for a descriptor made without them.
    TMatchLoop MatchLoop() const { return FMatchLoop; }
    TAddLoop AddLoop() const { return FAddLoop; }

  private:
    TStatTraits FTraits;
    bool FGraph;
    TFactory FFactory;
    TMatchLoop FMatchLoop;
    TAddLoop FAddLoop;
};

template <typename T>
std::unique_ptr<TCustomStat> CreateStatOf(const TStatList& list, int index) {
    return std::make_unique<T>(list, index);
}

// The descriptor of a method class T (a TCustomStat descendant constructible from
// (list, index)); graph capability follows from T deriving from TCustomGraphStat.
template <typename T>
constexpr TStatClass MakeStatClass(const TStatTraits& traits) {
    return TStatClass(traits, std::is_base_of_v<TCustomGraphStat, T>, &CreateStatOf<T>,
                      &MatchCombinationsOf<T>, &AddCombinationsOf<T>);
}

}  // namespace quintela
