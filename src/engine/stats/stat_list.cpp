/*
 * Builds and manages the registry of statistic methods. Build walks the registered classes and
 * makes one entry per index of each usable class, and the name, list and favourite methods then
 * work on those entries by position. Favourite state is kept twice: a mark on each entry and the
 * FAllFavourites flag, which IsFavourite ORs with the mark. FavouritesText, ParseFavourites,
 * SetAllFavourites and NormalizeFavourites keep the two in step. Entry numbers hold only until the
 * next Build, which clears and recreates the vector, while weight coefficients and stake money
 * read the settings' configuration directly.
 */
#include "stats/stat_list.h"

#include <algorithm>
#include <cmath>

#include "core/combinatorics.h"
#include "core/errors.h"
#include "core/text_encoding.h"
#include "stats/method_text.h"
#include "stats/stat_class_table.h"
#include "stats/stat_groups.h"
#include "stats/text_compare.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Group index of the shredding methods; its entries with index 1..3 carry a formula from the
// shredding settings, which DisplayName adds to the name.
constexpr int ShreddingGroup = 12;

// A function-local static empty archive, so Draws() can be dereferenced before SetDraws supplies a
// real one.
const TDrawsArray& NoDraws() {
    static const TDrawsArray empty;
    return empty;
}

}  // namespace

// FPort is a reference to the engine's pointer, so a port replaced later is the one the names-file
// messages go to.
TStatList::TStatList(TSettingsFile& settings, IUserPort*& port)
    : FSettings(settings), FPort(port), FDraws(&NoDraws()) {}

void TStatList::Build() {
    FEntries.clear();
    FOrdered = false;
    FShowGroupName = true;
    FShowMethodFlags = true;
    FAllFavourites = true;
    // Entries follow the order of RegisteredClasses; null or unavailable classes get no entry, so
    // Count can differ from one build to the next.
    for (const TRegisteredClass& registered : RegisteredClasses()) {
        const TStatClass* cls = registered.Class;
        if (!cls || !cls->IsAvailable()) continue;
        auto add = [&](int index) {
            TStatMethod entry{cls, index, true, {}, {}};
            // Formulas[index - 1] maps index 1 to the first formula; every other entry keeps an
            // empty Formula.
            if (cls->GroupIndex() == ShreddingGroup && index >= 1 && index <= 3)
                entry.Formula = Shredding().Formulas[index - 1].Formula;
            FEntries.push_back(std::move(entry));
        };
        if (cls->IsIndexed()) {
            // Both bounds are inclusive: a range 1..3 gives three entries, and a range with Hi
            // below Lo gives none.
            const TIndexRange range = cls->IndexRange(Config());
            for (int index = range.Lo; index <= range.Hi; ++index) add(index);
        } else {
            add(0);
        }
    }
}

std::string TStatList::MethodName(int i) const {
    const TStatMethod& e = Entry(i);
    return e.CustomName.empty() ? DefaultCaption(i) : e.CustomName;
}

std::string TStatList::ShownName(int i) const {
    const TStatMethod& e = Entry(i);
    return e.CustomName.empty() ? ShownCaption(i) : e.CustomName;
}

// The steps run in order: formula, then group prefix, then flags. An entry of group "num" named X
// with flag letters "AB" gives "{ num } X [ AB ]".
std::string TStatList::DisplayName(int i, bool withFlags) const {
    std::string name = ShownName(i);
    if (GroupIndex(i) == ShreddingGroup) name = FormatName(name, Entry(i).Formula);
    if (FShowGroupName) name = "{ " + GroupCode(GroupIndex(i)) + " } " + name;
    if (withFlags && FShowMethodFlags) {
        const std::string letters = FlagLetters(ClassOf(i).EffectiveFlags());
        if (!letters.empty()) name += " [ " + letters + " ]";
    }
    return name;
}

std::unique_ptr<TCustomStat> TStatList::CreateSelected(int selectedEntry, std::string_view listName) const {
    // A negative number and a number past the end both raise, and the message carries the list
    // name so the failing list can be told apart.
    if (selectedEntry < 0 || selectedEntry >= Count())
        throw EQuintelaError(Tx("Не выбран метод расчета статистики (cb: ") + std::string(listName) + ")!");
    return CreateStat(selectedEntry);
}

int TStatList::FindByCode(std::string_view text) const {
    // find gives npos when there is no ':', and substr then keeps the whole text; "num:5" looks up
    // "num", and the first matching entry wins.
    const std::string_view code = text.substr(0, text.find(':'));
    for (int i = 0; i < Count(); ++i)
        if (SameTextNoCase(Code(i), code)) return i;
    return -1;
}

std::vector<int> TStatList::MethodList(bool graphOnly) const {
    std::vector<int> list;
    for (int i = 0; i < Count(); ++i)
        if (IsAvailable(i) && IsListed(i) && IsFavourite(i) && (!graphOnly || IsGraph(i))) list.push_back(i);
    if (FOrdered) {
        // Sized by Count so it can be indexed by entry number; only the entries in the list get a
        // text.
        std::vector<std::string> texts(Count());
        for (int i : list) texts[i] = DisplayName(i, true);
        // A stable sort keeps registry order for texts that compare equal; without FOrdered the
        // list stays in registry order.
        std::stable_sort(list.begin(), list.end(),
                         [&](int a, int b) { return CompareTextNoCase(texts[a], texts[b]) < 0; });
    }
    return list;
}

void TStatList::SetMethodName(int i, std::string_view name) {
    // The name is trimmed first, so " X " is stored as "X"; an index out of range makes at() throw
    // before anything changes.
    const std::string trimmed = Trim(name);
    // A name equal to the caption in either language is no custom name.
    const bool isDefault = SameTextNoCase(trimmed, DefaultCaption(i)) || SameTextNoCase(trimmed, ShownCaption(i));
    FEntries.at(i).CustomName = isDefault ? std::string() : trimmed;
}

std::string TStatList::FavouritesText() const {
    // Empty text stands for all favourites, and ParseFavourites reads empty text back as all.
    if (FAllFavourites) return {};
    std::string text;
    for (int i = 0; i < Count(); ++i)
        if (Entry(i).Favourite) {
            if (!text.empty()) text += ',';
            text += Code(i);
        }
    return text;
}

void TStatList::ParseFavourites(std::string_view text) {
    if (Trim(text).empty()) {
        SetAllFavourites();
        return;
    }
    FAllFavourites = false;
    std::vector<std::string_view> words;
    // The loop runs until start passes the end, so the word after the last comma is taken too,
    // while empty pieces are skipped: "num,,sum" gives "num" and "sum". Words keep their spaces,
    // so " sum" matches no code.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) words.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    // Text made only of commas leaves FAllFavourites off and every mark as it was.
    if (words.empty()) return;
    for (int i = 0; i < Count(); ++i) {
        const std::string code = Code(i);
        FEntries[i].Favourite = std::any_of(words.begin(), words.end(),
                                            [&](std::string_view w) { return SameTextNoCase(w, code); });
    }
}

void TStatList::SetAllFavourites() {
    FAllFavourites = true;
    for (TStatMethod& e : FEntries) e.Favourite = true;
}

// Equal marks mean all favourites, and all-unmarked is turned into all-marked, so clearing every
// mark shows every method; an empty registry counts as all favourites.
void TStatList::NormalizeFavourites() {
    FAllFavourites = true;
    if (FEntries.empty()) return;
    const bool first = FEntries.front().Favourite;
    for (const TStatMethod& e : FEntries)
        if (e.Favourite != first) {
            FAllFavourites = false;
            return;
        }
    if (!first)
        for (TStatMethod& e : FEntries) e.Favourite = true;
}

// The override is written into the shared settings configuration, so every later reader sees it;
// the other branch restores FDefaultCDL as SaveDefaultCDL last captured it.
void TStatList::ApplyCDL(bool lineOverride, const TCDLCoefficients& lineCoefficients) {
    if (lineOverride)
        FSettings.Config().CDL = lineCoefficients;
    else
        RestoreDefaultCDL();
}

// n is clamped to 0..255 before the cast to uint8_t, so 300 counts as 255. For n = 6, C(6, 5) = 6,
// and the result starts at minus the rounded 6 * Cost.
long double TStatList::StakeProfit(int n, int k) const {
    const auto combinations =
        static_cast<long double>(Binomial(static_cast<uint8_t>(std::clamp(n, 0, 255)), 5));
    long double result = -std::nearbyint(combinations * static_cast<long double>(Config().Cost));
    // A negative k skips the prizes; otherwise only the first Profits entry whose Overlap equals k
    // is added.
    if (k >= 0)
        for (const TProfitEntry& p : Config().Profits)
            if (p.Overlap == k) {
                result = std::nearbyint(result + static_cast<long double>(p.Prize));
                break;
            }
    return result;
}

}  // namespace quintela
