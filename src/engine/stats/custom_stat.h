// TCustomStat: the base of every statistic method. An object lives for one pass: it reads
// the archive (never changes it), builds its values into the caller's rows and tests
// combinations against selected rows.
//
// How the engine drives a statistic (stat_passes.h has these as ready operations):
//  1. window pass:  AddAllValues(last, rows); then AddDrawValues(i, last, sorted, rows, work,
//                   lastValues) for i = first..last ascending; StatRowsTotals(rows).
//  2. full set:     AddCombinationValues(c, rows) for every combination; SortStatRows. The
//                   pass hands the combinations over a block at a time
//                   (AddCombinationBlockValues).
//  3. filter pass:  LoadDraws(-1, last, sorted) and PrepareFilter(selection) once; then
//                   MatchesCombination(c, selection,
//                   last, sorted, exclude) per combination, asked a block at a time
//                   (MatchCombinationBlock). Both are const and may run on several threads
//                   at once against one prepared TStatSelection.
//  4. "Факт":       FindNextOccurrence(row, from, last, sorted).
//  5. graph values: DrawValue / CombinationValue of TCustomGraphStat (stat_bases.h).
// "last" is the archive index of the window's last draw; "sorted" is SortedDraws.
//
// A method class derives from one of the bases of stat_bases.h, has a constructor
// (const TStatList&, int index) and a constant descriptor `static const TStatClass Class`
// made with MakeStatClass. Overrides of AddAllValues, AddCombinationValues and
// AddDrawValues call the base operation first (it prepares Row). The block operations run
// the class's own per-combination operations in a loop without virtual calls; a method
// overrides them only where it can answer a whole block more quickly.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/records.h"
#include "stats/stat_class.h"
#include "stats/stat_rows.h"
#include "stats/stat_selection.h"

namespace quintela {

// The caller's 600-byte block, zeroed once per pass, in which a method may carry state
// from one draw to the next.
class TStatWork {
  public:
    static constexpr size_t Size = 600;
    void Zero() { FBytes.fill(std::byte{0}); }
    bool IsZero() const {
        for (std::byte b : FBytes)
            if (b != std::byte{0}) return false;
        return true;
    }
    template <typename T>
    T Load(size_t offset = 0) const {
        static_assert(std::is_trivially_copyable_v<T>);
        static_assert(sizeof(T) <= Size);
        T value;
        std::memcpy(&value, FBytes.data() + offset, sizeof(T));
        return value;
    }
    template <typename T>
    void Store(const T& value, size_t offset = 0) {
        static_assert(std::is_trivially_copyable_v<T>);
        static_assert(sizeof(T) <= Size);
        std::memcpy(FBytes.data() + offset, &value, sizeof(T));
    }

  private:
    alignas(8) std::array<std::byte, Size> FBytes{};
};

class TCustomStat {
  public:
    // Stores the index and the registry's archive; CurDraw and RefDraw start all zeros.
    TCustomStat(const TStatList& list, const TStatClass& statClass, int index);
    virtual ~TCustomStat() = default;
    TCustomStat(const TCustomStat&) = delete;
    TCustomStat& operator=(const TCustomStat&) = delete;

    const TStatClass& Class() const { return FClass; }
    int Index() const { return FIndex; }
    const TDrawsArray& Draws() const { return FDraws; }
    const TDrawRec& CurDraw() const { return FCurDraw; }
    const TDrawRec& RefDraw() const { return FRefDraw; }
    const TStatDraw& Row() const { return FRow; }

    // ---- instance operations, in their fixed order ------------------------------------
    // The class caption with this object's index.
    std::string Caption() const { return FClass.CaptionOf(FIndex); }
    // Text of a row's key (the "Значение" column).
    virtual std::string ValueText(const TStatDraw& row) const = 0;
    // The text as a decimal integer; 0 when it is not one.
    virtual int32_t ParseValue(std::string_view text) const;
    // ParseValue for single-value methods, else 0.
    virtual int32_t TextToValue(std::string_view text) const;
    // Resets Row to zeros; methods then list the values they show before any draw has them,
    // with Count 0.
    virtual void AddAllValues(int last, TStatDrawArray& rows);
    // Whether some combination or draw can give the value; a norm file holding any other key
    // is damaged. Methods whose values are bounded say so; the others answer true.
    virtual bool CanHaveValue(const TStatKey& key) const;
    // CurDraw := draw `index`; for D methods RefDraw := draw `refIndex`. Outside the archive
    // a draw reads as all zeros.
    virtual void LoadDraws(int index, int refIndex, bool sorted);
    // Resets Row to zeros with Count 1; methods then merge each value of the combination
    // without period tracking.
    virtual void AddCombinationValues(const TCombRec& comb, TStatDrawArray& rows);
    // Loads the draw and prepares Row (LastDraw = PrevDraw = draw number, Depth =
    // last - index + 1, Count 1); methods then merge each value of CurDraw with period
    // tracking.
    virtual void AddDrawValues(int index, int last, bool sorted, TStatDrawArray& rows, TStatWork& work,
                               TLastValueArray& lastValues);
    // The draw number of the first draw from `from` on (to the newest draw of the archive)
    // that has the row's value; -1 when none does or `from` is beyond the archive.
    virtual int32_t FindNextOccurrence(const TStatDraw& row, int from, int last, bool sorted);
    // Called by the filter pass once, after LoadDraws and before any match, with the selection
    // every match of the pass gets: a method may build look-up tables from it here. Matches
    // with any other selection must still answer rightly (without the tables).
    virtual void PrepareFilter(const TStatSelection& selected);
    // True when the combination has a value among the selected rows. Reads only the
    // combination, the selection and what LoadDraws left, so it is safe on several threads.
    virtual bool MatchesCombination(const TCombRec& comb, const TStatSelection& selected, int last,
                                    bool sorted, bool exclude) const = 0;

    // ---- block forms of the two per-combination operations ---------------------------------
    // flags[i] := 1 when MatchesCombination(combs[i], ...) is true, else 0, for i < count.
    // Safe on several threads as MatchesCombination is.
    virtual void MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                       const TStatSelection& selected, int last, bool sorted,
                                       bool exclude) const;
    // The rows gain the keys and counts that AddCombinationValues of each combination in turn
    // would give them, except that keys new to the rows may come in another order: callers
    // sort the rows afterwards, as the full-set pass does. Row is left undefined.
    virtual void AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows);

  protected:
    // A copy of archive draw `index`, main numbers ascending when sorted; all zeros outside
    // the archive.
    TDrawRec GetDraw(int index, bool sorted) const;
    // Puts the key in Row and merges Row into the rows.
    void MergeRow(TStatDrawArray& rows, const TStatKey& key, bool trackPeriods) {
        FRow.Key = key;
        AddStatRow(rows, FRow, trackPeriods);
    }
    // For AddAllValues: a row with Count 0 for the key.
    void ListValue(TStatDrawArray& rows, const TStatKey& key) { MergeRow(rows, key, false); }
    // For AddCombinationBlockValues: merges `count` combinations that have the key at once,
    // as that many merges of a combination's Row would; nothing for count 0.
    void MergeCombinationCount(TStatDrawArray& rows, const TStatKey& key, int32_t count) {
        if (count == 0) return;
        FRow = TStatDraw{};
        FRow.Count = count;
        MergeRow(rows, key, false);
    }

    int32_t FIndex;
    const TDrawsArray& FDraws;
    TDrawRec FCurDraw{};
    TDrawRec FRefDraw{};
    TStatDraw FRow{};

  private:
    const TStatClass& FClass;
};

// The loops a class descriptor runs for the block operations. An object of another class
// than T (a descriptor shared by mistake) is served through the virtual operations instead.
template <typename T>
void MatchCombinationsOf(const TCustomStat& stat, const TCombRec* combs, size_t count, uint8_t* flags,
                         const TStatSelection& selected, int last, bool sorted, bool exclude) {
    if (typeid(stat) != typeid(T)) {
        for (size_t i = 0; i < count; ++i)
            flags[i] = stat.MatchesCombination(combs[i], selected, last, sorted, exclude) ? 1 : 0;
        return;
    }
    const T& own = static_cast<const T&>(stat);
    for (size_t i = 0; i < count; ++i)
        flags[i] = own.T::MatchesCombination(combs[i], selected, last, sorted, exclude) ? 1 : 0;
}

template <typename T>
void AddCombinationsOf(TCustomStat& stat, std::span<const TCombRec> combs, TStatDrawArray& rows) {
    if (typeid(stat) != typeid(T)) {
        for (const TCombRec& comb : combs) stat.AddCombinationValues(comb, rows);
        return;
    }
    T& own = static_cast<T&>(stat);
    for (const TCombRec& comb : combs) own.T::AddCombinationValues(comb, rows);
}

}  // namespace quintela
