/*
 * Turns a scenario line's filters into numbered variant sets without storing them. The constructor
 * expands each filter once into its draws list, its level list and its variant count, and
 * multiplies the counts under the MaxVariantSets cap. At decodes a set number into one variant
 * number per filter, and Variant builds each filter part from the stored lists.
 */
#include "scenario/variant_sets.h"

#include <new>
#include <stdexcept>

#include "core/errors.h"
#include "core/text_forms.h"
#include "scenario/script_codes.h"
#include "scenario/text_words.h"
#include "core/ui_texts.h"

namespace quintela {

std::string MethodNotFoundText(const std::string& code, const std::string& name) {
    return FormatText(
        Tx("Метод расчета статистики \"%s\" на найден!\r%s\r\rВозможно, Вы отключили данных метод расчета "
           "либо использовали сценарий от другой модификации программы.")
            .c_str(),
        code.c_str(), name.c_str());
}

std::string BadFilterText(const std::string& filterText) {
    return FormatText(Tx("Некорректное описание фильтра: %s!").c_str(), filterText.c_str());
}

std::string TooManyVariantsText(const std::string& detail) {
    return Tx("Вы задали слишком много вариантов фильтров - программа не сможет обработать их все!\r"
              "Пожалуйста, уменьшите в каждом из фильтров количество вариантов длины выборки и глубины, а затем "
              "повторите попытку.\r\r") +
           detail;
}

TVariantSets::TFilterValues TVariantSets::Expand(const TFilterItem& item) {
    if (!item.Method.IsSet()) {
        // Only the text before the first ':' goes into the message; with no ':' the whole method
        // text is used.
        const std::string word = item.MethodText.substr(0, item.MethodText.find(':'));
        throw EQuintelaError(MethodNotFoundText(word, ""));
    }
    TFilterValues filter;
    filter.Item = item;
    filter.Draws = TextToInts(item.DrawsLen);
    if (item.LevelMode != 0) filter.Levels = TextToInts(item.LevelValue);
    // An empty draws list, or an empty value list when the mode is non-zero, rejects the filter
    // and quotes its text in the error.
    if (filter.Draws.empty() || (item.LevelMode != 0 && filter.Levels.empty()))
        throw EQuintelaError(BadFilterText(FilterItemToText(item)));

    filter.VariantCount = static_cast<int64_t>(filter.Draws.size());
    // In threshold modes there is one variant per pair of draws length and value, so draws {10,20}
    // with levels {1,2,3} give 6. In every other mode there is one variant per draws length.
    if (IsThresholdLevelMode(item.LevelMode))
        filter.VariantCount *= static_cast<int64_t>(filter.Levels.size());
    if (IsListLevelMode(item.LevelMode)) filter.LevelList = IntsToText(filter.Levels, ",");
    return filter;
}

TVariantSets::TVariantSets(const std::vector<TFilterItem>& filters) {
    if (filters.size() > FiltersPerLine) throw std::length_error("a scenario line has at most 7 filters");
    try {
        // An empty filter list gives 0 sets; otherwise the product starts at 1.
        int64_t count = filters.empty() ? 0 : 1;
        for (const TFilterItem& item : filters) {
            FFilters.push_back(Expand(item));
            const int64_t variants = FFilters.back().VariantCount;
            // The test divides before multiplying, so the product never overflows and never
            // exceeds MaxVariantSets, which keeps the 32-bit cast below lossless.
            if (count > MaxVariantSets / variants)
                throw EQuintelaError(TooManyVariantsText(
                    FormatText(Tx("Количество вариантов больше %lld.").c_str(), static_cast<long long>(MaxVariantSets))));
            count *= variants;
        }
        FCount = static_cast<int32_t>(count);
    } catch (const std::bad_alloc& e) {
        // Running out of memory while expanding the lists is reported as too many variants, with
        // the allocator's message as the detail.
        throw EQuintelaError(TooManyVariantsText(e.what()));
    }
}

TFilterPart TVariantSets::Variant(const TFilterValues& filter, int64_t number) {
    const TFilterItem& item = filter.Item;
    TFilterPart part = PartOfItem(item);
    if (IsThresholdLevelMode(item.LevelMode)) {
        const auto levels = static_cast<int64_t>(filter.Levels.size());
        // Levels vary fastest. With 3 levels, number 4 gives draws index 4 / 3 = 1 and level index
        // 4 % 3 = 1.
        part.DrawsLen = filter.Draws[static_cast<std::size_t>(number / levels)];
        part.LevelValue = std::to_string(filter.Levels[static_cast<std::size_t>(number % levels)]);
        part.LevelValueText = part.LevelValue;
    } else if (IsListLevelMode(item.LevelMode)) {
        part.DrawsLen = filter.Draws[static_cast<std::size_t>(number)];
        // Every variant carries the whole value list joined by ',', while the shown text keeps the
        // filter's own wording.
        part.LevelValue = filter.LevelList;
        part.LevelValueText = item.LevelValue;
    } else {
        part.DrawsLen = filter.Draws[static_cast<std::size_t>(number)];
        part.LevelValue = item.LevelValue;
        part.LevelValueText = item.LevelValue;
    }
    return part;
}

TFilterRec TVariantSets::At(int32_t index) const {
    if (index < 0 || index >= FCount) throw std::out_of_range("variant set index out of range");
    TFilterRec set;
    // Mixed-radix digits of the index, the last filter varying fastest.
    int64_t rest = index;
    // With two filters of 2 and 3 variants, index 4 gives filter 2 variant 4 % 3 = 1 and leaves 1,
    // so filter 1 gets variant 1 % 2 = 1.
    for (std::size_t d = FFilters.size(); d-- > 0;) {
        const TFilterValues& filter = FFilters[d];
        set[d] = Variant(filter, rest % filter.VariantCount);
        rest /= filter.VariantCount;
    }
    return set;
}

}  // namespace quintela
