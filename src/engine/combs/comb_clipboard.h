// The combination list on the clipboard: one combination per line in the two-digit form
// ("05 12 23 34 45"), lines ended by CR LF. The window moves the text to and from the
// system clipboard; these routines make and take the text.
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "combs/comb_store.h"

namespace quintela {

// The selected rows in list order, each as its two-digit line; empty when none is selected.
// Busy counter and status "Подождите пожалуйста..." around it.
std::string CopyCombsText(TCombStore& store, std::span<const size_t> selectedRows);

// Replaces the working list by the combinations of the text, one per line (anything
// TextToComb reads). A text without lines changes nothing. A line that is not a combination,
// a blank one included, stops the paste with the error "Некорректная комбинация: \"%s\"!"
// shown through the user port, and the previous list comes back. Either way the list
// cannot be undone afterwards; after a successful paste the history is empty.
// Returns true when the list was replaced.
bool PasteCombsText(TCombStore& store, std::string_view text);

}  // namespace quintela
