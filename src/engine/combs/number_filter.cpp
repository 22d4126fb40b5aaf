/*
 * Collects picked numbers without repeats and runs the generic combination filter with them as the
 * selected keys of a number statistic. FilterByNumbers saves undo before checking for an empty
 * pick, and holds a busy scope and a list-refresh object for the whole filtering.
 */
#include "combs/number_filter.h"

#include <algorithm>

#include "combs/comb_filter.h"
#include "core/errors.h"
#include "stats/families/number_family.h"
#include "stats/stat_list.h"
#include "support/busy_counter.h"
#include "core/ui_texts.h"

namespace quintela {

void TPickedNumbers::Add(int number) {
    // A repeated number is ignored, so it appears in neither Numbers nor Text twice.
    if (std::find(Numbers.begin(), Numbers.end(), number) != Numbers.end()) return;
    if (!Numbers.empty()) Text += "; ";
    Text += std::to_string(number);
    Numbers.push_back(number);
}

void FilterByNumbers(TCombStore& store, const TStatList& list, const TDrawsArchive& archive,
                     const TPickedNumbers& picked, bool exclude, const std::string& caption) {
    store.SaveUndo(true);
    if (picked.Numbers.empty()) throw EQuintelaError(Tx(NoFilterValuesText));
    TBusyScope busy(store.Busy(), store.Port(), Tx("Фильтрация комбинаций..."));
    TCombsListRefresh refresh(store);
    std::vector<TStatDraw> rows;
    rows.reserve(picked.Numbers.size());
    for (const int number : picked.Numbers) {
        TStatDraw row;
        // Each picked number becomes one row keyed by its value, narrowed to 16 bits.
        row.Key = TStatKey::Of(static_cast<uint16_t>(number));
        rows.push_back(row);
    }
    TstValues stat(list, 0);
    FilterCombinations(store, stat, rows, archive, exclude, caption, picked.Text);
}

}  // namespace quintela
