// Scenario text: a whole scenario file read as the working scenario, then every line as the
// list shows it, its options, its filters (decoded, written back, put into the filter
// dialog, expanded into variant sets and tested against a statistics row) and the line
// dialog. Options written in their stored form must read back the same.
#include <algorithm>
#include <numeric>

#include "core/errors.h"
#include "fuzz_stats.h"
#include "scenario/filter_form.h"
#include "scenario/row_test.h"
#include "scenario/scenario_store.h"
#include "scenario/scenario_view.h"
#include "scenario/script_line.h"
#include "scenario/script_line_form.h"
#include "scenario/script_options.h"
#include "scenario/stat_list_methods.h"
#include "scenario/variant_sets.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

// Lines past this many are only stored: each line is read the same way.
constexpr size_t MaxLinesRead = 64;
// Variant sets tried per line: the first, the last and a few between.
constexpr int32_t SetsTried = 4;

const TStatValues& SampleRow() {
    static const TStatValues row = {"12", 12, "7", "3,5", "-1,25", "-12,5", "4", "40", "0,75", "2", "6", "11"};
    return row;
}

void CheckOptions(const std::string& word) {
    const TScriptOptions options = TextToScriptOptions(word);
    ScriptOptionsTag(options);
    ScriptOptionsCaption(options);
    if (TextToScriptOptions(ScriptOptionsToText(options)) != options)
        Fail("line options do not read back from their stored form");
}

void CheckVariants(const std::vector<TFilterItem>& filters) {
    try {
        const TVariantSets sets(filters);
        const int32_t count = sets.Count();
        for (int32_t k = 0; k < SetsTried && k < count; ++k) {
            const int32_t index = static_cast<int32_t>(int64_t(count - 1) * k / std::max(SetsTried - 1, 1));
            const TFilterRec set = sets.At(index);
            FilterRecToText(set);
            for (const TFilterPart& part : set) {
                if (!part.Active) continue;
                try {
                    RowMatches(part, SampleRow());
                } catch (const EQuintelaError&) {
                }
            }
        }
    } catch (const EQuintelaError&) {
    }
}

void CheckFilterDialog(const TFilterItem& item, const std::vector<int>& methodList) {
    const TCDLCoefficients current;
    TFilterForm form = FilterFormOpening(0, 100, current);
    FilterFormLoad(form, item, methodList, 20, current);
    FilterFormEnabling(form);
    CheckFilterForm(form, true);
    CheckFilterForm(form, false);
    FilterFormItem(form, item.Method);
}

void CheckLine(const std::string& line, const IStatMethodLookup& methods, const std::vector<int>& methodList) {
    ScriptRowCells(line, methods);
    CheckOptions(ScriptLineWord(line, OptionsWord));
    std::vector<TFilterItem> filters;
    for (int slot = 1; slot <= FiltersPerLine; ++slot) {
        const TFilterItem item = TextToFilterItem(ScriptLineWord(line, FilterWord(slot)), methods);
        FilterItemToText(item);
        if (!item.Active) continue;
        filters.push_back(item);
        CheckFilterDialog(item, methodList);
    }
    CheckVariants(filters);
    ScriptLineFormText(ScriptLineFormInit(line, 3));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TFuzzStats stats;
    static const TStatListMethods methods(stats.List());
    static const std::vector<int> methodList = [] {
        std::vector<int> all(static_cast<size_t>(stats.List().Count()));
        std::iota(all.begin(), all.end(), 0);
        return all;
    }();

    TScenarioStore store(WriteScratchFile("Quintela_5r50.lss", InputText(data, size)));
    try {
        store.LoadWorking();
    } catch (const EQuintelaError&) {
        return 0;
    }
    const size_t lines = std::min(store.Lines().size(), MaxLinesRead);
    for (size_t i = 0; i < lines; ++i) CheckLine(store.Lines()[i], methods, methodList);
    store.Merge(store.Lines());
    return 0;
}
