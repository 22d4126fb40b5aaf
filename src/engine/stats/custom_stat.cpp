/*
 * Default behaviour shared by every statistic method. Each per-pass operation here only resets or
 * prepares Row, so an override that calls it first starts from a known Row. Archive draws are read
 * as copies, and an index outside the archive reads as an all-zero record. The block operations
 * run the loop the class descriptor supplies, or else call the virtual per-combination operation
 * once per element. FindNextOccurrence reuses AddDrawValues one draw at a time, so a method's
 * window logic also answers the search.
 */
#include "stats/custom_stat.h"

#include <algorithm>

#include "core/draw_routines.h"
#include "core/text_forms.h"
#include "stats/stat_list.h"

namespace quintela {

TCustomStat::TCustomStat(const TStatList& list, const TStatClass& statClass, int index)
    : FIndex(index), FDraws(list.Draws()), FClass(statClass) {}

int32_t TCustomStat::ParseValue(std::string_view text) const { return ParseIntOrZero(text); }

int32_t TCustomStat::TextToValue(std::string_view text) const {
    // Multi-value methods, such as a chain key with several parts, cannot be typed, so any text
    // gives 0 for them.
    return FClass.IsSingleValue() ? ParseValue(text) : 0;
}

// The base lists no values; it only clears key, counts and period fields for the overrides.
void TCustomStat::AddAllValues(int /*last*/, TStatDrawArray& /*rows*/) { FRow = TStatDraw{}; }

bool TCustomStat::CanHaveValue(const TStatKey& /*key*/) const { return true; }

TDrawRec TCustomStat::GetDraw(int index, bool sorted) const {
    // Both ends are checked: the filter pass's index -1 and any index past the newest draw give a
    // default record with Number 0. Chain bases read that 0 as "the chain starts before the
    // archive".
    if (index < 0 || index >= static_cast<int>(FDraws.size())) return TDrawRec{};
    TDrawRec draw = FDraws[index];
    // The sort works on the copy, so the shared archive stays unchanged.
    if (sorted) SortDrawNumbers(draw);
    return draw;
}

void TCustomStat::LoadDraws(int index, int refIndex, bool sorted) {
    FCurDraw = GetDraw(index, sorted);
    // Only descriptors flagged mfRefDraw pay for the second read; for the others RefDraw keeps
    // whatever it last held.
    if (FClass.MethodFlags() & mfRefDraw) FRefDraw = GetDraw(refIndex, sorted);
}

void TCustomStat::PrepareFilter(const TStatSelection& /*selected*/) {}

void TCustomStat::AddCombinationValues(const TCombRec& /*comb*/, TStatDrawArray& /*rows*/) {
    FRow = TStatDraw{};
    FRow.Count = 1;
}

void TCustomStat::AddDrawValues(int index, int last, bool sorted, TStatDrawArray& /*rows*/,
                                TStatWork& /*work*/, TLastValueArray& /*lastValues*/) {
    LoadDraws(index, last, sorted);
    FRow = TStatDraw{};
    FRow.LastDraw = FCurDraw.Number;
    FRow.PrevDraw = FCurDraw.Number;
    // With last = 100 and index = 97, Depth is 4; the window's last draw itself gives 1.
    FRow.Depth = last - index + 1;
    FRow.Count = 1;
}

void TCustomStat::MatchCombinationBlock(const TCombRec* combs, size_t count, uint8_t* flags,
                                        const TStatSelection& selected, int last, bool sorted,
                                        bool exclude) const {
    // A descriptor loop such as MatchCombinationsOf<T> calls T's override without virtual
    // dispatch.
    if (const auto loop = FClass.MatchLoop()) {
        loop(*this, combs, count, flags, selected, last, sorted, exclude);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        flags[i] = MatchesCombination(combs[i], selected, last, sorted, exclude) ? 1 : 0;
}

void TCustomStat::AddCombinationBlockValues(std::span<const TCombRec> combs, TStatDrawArray& rows) {
    if (const auto loop = FClass.AddLoop()) {
        loop(*this, combs, rows);
        return;
    }
    for (const TCombRec& comb : combs) AddCombinationValues(comb, rows);
}

int32_t TCustomStat::FindNextOccurrence(const TStatDraw& row, int from, int last, bool sorted) {
    // Scans from max(from, 0) to the newest draw. For example, from = -5 starts at draw 0, and
    // from = size returns -1 at once. `work` is created once, so state a method stores there
    // carries from draw to draw. `last` stays the refIndex, so RefDraw remains the window's last
    // draw while CurDraw advances. The result is the matching row's LastDraw, which AddDrawValues
    // set to that draw's number.
    const int newest = static_cast<int>(FDraws.size()) - 1;
    if (from > newest) return -1;
    TStatWork work;
    TStatDrawArray rows;
    TLastValueArray lastValues;
    for (int index = std::max(from, 0); index <= newest; ++index) {
        rows.Clear();
        lastValues.clear();
        AddDrawValues(index, last, sorted, rows, work, lastValues);
        const int pos = rows.Find(row.Key);
        if (pos >= 0) return rows[pos].LastDraw;
    }
    return -1;
}

}  // namespace quintela
