// Filtering the working list by a set of main numbers picked in an analysis view (card,
// layout, week): the NUMS value filter with those numbers as its selected values, so a
// combination matches when at least one of its five numbers is among them.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "combs/comb_store.h"
#include "core/ui_texts.h"

namespace quintela {

class TDrawsArchive;
class TStatList;

// The message of a selection that holds no number.
inline constexpr const char* NoFilterValuesText = TX_NOOP("В выделенном диапазоне нет значений для фильтра!");

// Numbers in the order given, each once; their texts joined by "; " as the history shows them.
struct TPickedNumbers {
    std::vector<int> Numbers;
    std::string Text;
    void Add(int number);
};

// Saves the undo copy, then keeps (exclude false) or removes the combinations holding one of
// the picked numbers; the history row is named by the view's caption with the picked texts.
// Throws NoFilterValuesText when nothing was picked (the undo copy is saved already).
void FilterByNumbers(TCombStore& store, const TStatList& list, const TDrawsArchive& archive,
                     const TPickedNumbers& picked, bool exclude, const std::string& caption);

}  // namespace quintela
