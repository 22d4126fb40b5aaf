// Look-ups on the combination list: where a combination already came out in the archive,
// and how many different numbers the list uses.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "combs/comb_store.h"
#include "core/records.h"

namespace quintela {

// The most lines the archive search collects.
constexpr size_t FindInDrawsMaxLines = 26;

// DrawToText of every draw equal to the combination (CountMatches = 5), newest first, at
// most maxLines of them. The whole archive is searched, whatever the offset.
std::vector<std::string> FindCombInDraws(const TDrawsArray& draws, const TCombRec& comb,
                                         size_t maxLines = FindInDrawsMaxLines);

// The archive search command for the selected row's combination: busy counter, status
// "Поиск по архиву тиражей...", then the information message, which it also returns.
std::string CombsFindInDraws(TCombStore& store, const TDrawsArray& draws, const TCombRec& comb);

// The distinct-numbers command: the information message "В текущем списке комбинаций
// содержится %d уникальных номеров" with UniqueNumbersCount of the working list; returns
// the count.
int CombsCheckNums(TCombStore& store);

}  // namespace quintela
