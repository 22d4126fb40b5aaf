// The variant sets of a scenario line: every combination of its filters' variants, filter 1
// varying slowest. A set is built when asked for, so a line with millions of sets costs no
// more memory than one with a single set.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"
#include "scenario/filter_part.h"

namespace quintela {

// "Метод расчета статистики "%s" на найден!..." for a method code (and its name, when known).
std::string MethodNotFoundText(const std::string& code, const std::string& name);
// "Некорректное описание фильтра: %s!" for a filter's text.
std::string BadFilterText(const std::string& filterText);
// "Вы задали слишком много вариантов фильтров..." followed by the detail.
std::string TooManyVariantsText(const std::string& detail);

// The largest number of sets a line may have: sets are numbered by a signed 32-bit counter.
inline constexpr int64_t MaxVariantSets = INT32_MAX;

class TVariantSets {
  public:
    // The line's non-empty filters in slot order (1 to 7 of them; none gives no sets).
    // Throws EQuintelaError for the first filter, in order, without a method or with an empty
    // draws list (or value list for a mode other than 0), and when the sets would be more
    // than MaxVariantSets.
    explicit TVariantSets(const std::vector<TFilterItem>& filters);

    int32_t Count() const { return FCount; }
    // Set number index (0-based) in enumeration order.
    TFilterRec At(int32_t index) const;

  private:
    struct TFilterValues {
        TFilterItem Item;
        TIntArray Draws;
        TIntArray Levels;       // threshold and list modes only
        std::string LevelList;  // list modes: the values joined by ","
        int64_t VariantCount = 0;
    };
    static TFilterValues Expand(const TFilterItem& item);
    static TFilterPart Variant(const TFilterValues& filter, int64_t number);

    std::vector<TFilterValues> FFilters;
    int32_t FCount = 0;
};

}  // namespace quintela
