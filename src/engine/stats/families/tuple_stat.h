// The tuple members: the values of k elements of a draw taken together, either every choice
// of k positions ("mix", lexicographic) or every window of k neighbouring positions
// ("sequence"). The elements are the numbers themselves, the differences between
// neighbours, or the numbers' channels, columns, rows or segments; only the element
// function and the tuple size tell the members apart. A tuple holding an element without
// value (a number outside the classes) gives no key.
#pragma once
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "stats/families/prefix_runs.h"
#include "stats/families/run_starts.h"
#include "stats/families/tuple_table.h"
#include "stats/stat_bases.h"

namespace quintela {

enum class TTupleShape { Mix, Sequence };

struct TTuplePositions {
    int Count = 0;
    std::array<std::array<uint8_t, MaxTupleSize>, 10> At{};
};

// The position tuples of k elements out of n, in the order their rows are merged.
constexpr TTuplePositions MakeTuplePositions(int n, int k, TTupleShape shape) {
    TTuplePositions tuples;
    if (shape == TTupleShape::Sequence) {
        for (int start = 0; start + k <= n; ++start, ++tuples.Count)
            for (int j = 0; j < k; ++j) tuples.At[tuples.Count][j] = static_cast<uint8_t>(start + j);
        return tuples;
    }
    std::array<int, MaxTupleSize> index{};
    for (int j = 0; j < k; ++j) index[j] = j;
    while (true) {
        for (int j = 0; j < k; ++j) tuples.At[tuples.Count][j] = static_cast<uint8_t>(index[j]);
        ++tuples.Count;
        int j = k - 1;
        while (j >= 0 && index[j] == n - k + j) --j;
        if (j < 0) break;
        ++index[j];
        for (int m = j + 1; m < k; ++m) index[m] = index[m - 1] + 1;
    }
    return tuples;
}

// The elements of five numbers: values 0..255, or NoElement.
using TTupleElementValues = std::array<uint16_t, NumsInDraw>;

// An element kind gives Count elements of five numbers with Of(stat, nums, out) and the last
// of them alone with Last(stat, nums). When PrefixDecidesAllButLast, the first four numbers
// decide every element but the last, so the filter looks those up once per run of
// combinations with equal first four numbers; when FifthNumberCounts(stat) is false they
// decide the last one too.

// What most element kinds answer: the first four numbers decide every element but the last,
// and the fifth number decides the last.
struct TElementKindDefaults {
    static constexpr bool PrefixDecidesAllButLast = true;
    template <typename TStat>
    static constexpr bool FifthNumberCounts(const TStat&) {
        return true;
    }
};

// The differences between neighbours, |x2 - x1| .. |x5 - x4|.
struct TDifferenceElements : TElementKindDefaults {
    static constexpr int Count = NumsInDraw - 1;
    template <typename TStat>
    static void Of(const TStat&, const uint8_t* nums, TTupleElementValues& out) {
        for (int i = 0; i < Count; ++i) out[i] = Difference(nums[i], nums[i + 1]);
    }
    template <typename TStat>
    static uint16_t Last(const TStat&, const uint8_t* nums) {
        return Difference(nums[NumsInDraw - 2], nums[NumsInDraw - 1]);
    }

  private:
    static uint16_t Difference(uint8_t a, uint8_t b) { return static_cast<uint16_t>(std::abs(int(b) - int(a))); }
};

// The class of each number on an axis of class_bases.h.
template <typename TAxis>
struct TClassElements : TElementKindDefaults {
    static constexpr int Count = NumsInDraw;
    template <typename TStat>
    static void Of(const TStat& stat, const uint8_t* nums, TTupleElementValues& out) {
        for (int i = 0; i < Count; ++i) out[i] = ClassOf(stat, nums[i]);
    }
    template <typename TStat>
    static uint16_t Last(const TStat& stat, const uint8_t* nums) {
        return ClassOf(stat, nums[NumsInDraw - 1]);
    }

  private:
    template <typename TStat>
    static uint16_t ClassOf(const TStat& stat, uint8_t n) {
        const uint8_t c = TAxis::Classes(stat).Of[n];
        return c != 0 ? c : NoElement;
    }
};

// TrackEveryTuple: every merge of a draw tracks periods; otherwise only the first tuple's.
template <typename TBase, typename TElements, TTupleShape Shape, int K, bool TrackEveryTuple>
class TTupleStat : public TBase {
  public:
    static_assert(K >= 2 && K <= MaxTupleSize && K <= TElements::Count);
    static constexpr TTuplePositions Tuples = MakeTuplePositions(TElements::Count, K, Shape);

    using TBase::TBase;
    // The parts joined by ":", "5:23:41".
    std::string ValueText(const TStatDraw& row) const override {
        std::string text = std::to_string(row.Key.P1);
        for (int j = 2; j <= K; ++j) text += ":" + std::to_string(row.Key.Part(j));
        return text;
    }
    void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                       TLastValueArray& lastValues) override {
        TCustomStat::AddDrawValues(index, last, sorted, rows, work, lastValues);
        TTupleElementValues elements;
        TElements::Of(*this, this->FCurDraw.Nums, elements);
        for (int t = 0; t < Tuples.Count; ++t) {
            TStatKey key;
            if (KeyOf(elements, t, key)) this->MergeRow(rows, key, TrackEveryTuple || t == 0);
        }
    }
    bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int, bool,
                            bool) const override {
        TTupleElementValues elements;
        TElements::Of(*this, comb.Nums, elements);
        if (FTable.PreparedFor(selected)) return AnyTupleInTable(elements);
        for (int t = 0; t < Tuples.Count; ++t) {
            TStatKey key;
            if (KeyOf(elements, t, key) && selected.KeyIn(key)) return true;
        }
        return false;
    }
    // Per run of equal first four numbers, the tuples without the last element are looked
    // up once; the others only add the last element's part.
    void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                               const TStatSelection& selected, int last, bool sorted,
                               bool exclude) const override {
        if (!TElements::PrefixDecidesAllButLast || !FTable.PreparedFor(selected)) {
            TCustomStat::MatchCombinationBlock(combs, count, flags, selected, last, sorted, exclude);
            return;
        }
        if (!TElements::FifthNumberCounts(*this)) {
            MatchBlockByRuns(combs, count, flags);
            return;
        }
        if (FTable.LastPartsFit()) {
            MatchBlockByLastPartMasks(combs, count, flags);
            return;
        }
        bool prefixMatches = false;
        std::array<uint32_t, Tuples.Count> partial{};  // the place without the last part
        ForEachPrefixRun(
            combs, count,
            [&](const TCombRec& comb) {
                TTupleElementValues elements;
                TElements::Of(*this, comb.Nums, elements);
                prefixMatches = false;
                ForEachTuple([&](auto t) {
                    const uint32_t place = PlaceWithoutLastPart<t>(elements);
                    if constexpr (!UsesLastElement(t))
                        prefixMatches |= FTable.Contains(place + FTable.Scaled(K - 1, elements[Tuples.At[t][K - 1]]));
                    else
                        partial[t] = place;
                });
            },
            [&](size_t i, const TCombRec& comb) {
                const uint32_t lastPart = FTable.Scaled(K - 1, TElements::Last(*this, comb.Nums));
                bool any = prefixMatches;
                ForEachTuple([&](auto t) {
                    if constexpr (UsesLastElement(t)) any |= FTable.Contains(partial[t] + lastPart);
                });
                flags[i] = any ? 1 : 0;
            });
    }
    void PrepareFilter(const TStatSelection& selected) override { FTable.Prepare(selected, K); }

  private:
    static constexpr bool UsesLastElement(int t) { return Tuples.At[t][K - 1] == TElements::Count - 1; }
    // f(std::integral_constant<int, t>) for every tuple t, unrolled.
    template <typename TFunction>
    static void ForEachTuple(const TFunction& f) {
        [&]<int... T>(std::integer_sequence<int, T...>) {
            (f(std::integral_constant<int, T>{}), ...);
        }(std::make_integer_sequence<int, Tuples.Count>{});
    }
    template <int T>
    uint32_t PlaceWithoutLastPart(const TTupleElementValues& elements) const {
        uint32_t place = 0;
        for (int j = 0; j < K - 1; ++j) place += FTable.Scaled(j, elements[Tuples.At[T][j]]);
        return place;
    }
    // Elements the fifth number does not decide: a run of equal first four numbers has one
    // answer.
    void MatchBlockByRuns(const TCombRec* combs, size_t count, uint8_t* flags) const {
        ForEachRun(std::span<const TCombRec>(combs, count), [&](const TCombRec& first, size_t length) {
            TTupleElementValues elements;
            TElements::Of(*this, first.Nums, elements);
            std::memset(flags + (&first - combs), AnyTupleInTable(elements) ? 1 : 0, length);
        });
    }
    // When every part lies below 64, the tuples of a run that differ only in the last element
    // form one 64-bit mask: a combination then asks one bit.
    void MatchBlockByLastPartMasks(const TCombRec* combs, size_t count, uint8_t* flags) const {
        ForEachRun(std::span<const TCombRec>(combs, count), [&](const TCombRec& first, size_t length) {
            TTupleElementValues elements;
            TElements::Of(*this, first.Nums, elements);
            bool prefixMatches = false;
            uint64_t lastMatching = 0;  // bit v: a tuple with the last element v is selected
            ForEachTuple([&](auto t) {
                const uint32_t place = PlaceWithoutLastPart<t>(elements);
                if constexpr (!UsesLastElement(t))
                    prefixMatches |= FTable.Contains(place + FTable.Scaled(K - 1, elements[Tuples.At[t][K - 1]]));
                else
                    lastMatching |= FTable.Following(place);
            });
            const size_t start = static_cast<size_t>(&first - combs);
            if (prefixMatches) {
                std::memset(flags + start, 1, length);
                return;
            }
            for (size_t i = start; i < start + length; ++i) {
                const uint16_t last = TElements::Last(*this, combs[i].Nums);
                flags[i] = last < 64 ? static_cast<uint8_t>((lastMatching >> last) & 1) : 0;
            }
        });
    }
    static bool KeyOf(const TTupleElementValues& elements, int t, TStatKey& key) {
        uint16_t parts[MaxTupleSize] = {};
        for (int j = 0; j < K; ++j) {
            const uint16_t e = elements[Tuples.At[t][j]];
            if (e == NoElement) return false;
            parts[j] = e;
        }
        key = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    bool AnyTupleInTable(const TTupleElementValues& elements) const {
        bool any = false;
        for (int t = 0; t < Tuples.Count; ++t) {
            uint32_t place = 0;
            for (int j = 0; j < K; ++j) place += FTable.Scaled(j, elements[Tuples.At[t][j]]);
            any |= FTable.Contains(place);
        }
        return any;
    }

    TTupleTable FTable;
};

}  // namespace quintela

namespace quintela {

// What every tuple member declares: the S flag only, a value that is not one integer.
constexpr TStatTraits TupleTraits(const char* code, const char* caption, uint8_t group) {
    return {.CodeFormat = code, .CaptionFormat = caption, .GroupIndex = group, .MethodFlags = mfSorted,
            .SingleValue = false};
}

// A registered tuple member; each instance's descriptor is defined by its family.
template <typename TBase, typename TElements, TTupleShape Shape, int K, bool TrackEveryTuple>
class TTupleMember final : public TTupleStat<TBase, TElements, Shape, K, TrackEveryTuple> {
  public:
    static const TStatClass Class;
    TTupleMember(const TStatList& list, int index)
        : TTupleStat<TBase, TElements, Shape, K, TrackEveryTuple>(list, Class, index) {}
};

// Tuples of a class axis: every merge tracks periods.
template <typename TBase, typename TAxis, int K>
using TClassMixMember = TTupleMember<TBase, TClassElements<TAxis>, TTupleShape::Mix, K, true>;
template <typename TBase, typename TAxis, int K>
using TClassSequenceMember = TTupleMember<TBase, TClassElements<TAxis>, TTupleShape::Sequence, K, true>;

}  // namespace quintela
