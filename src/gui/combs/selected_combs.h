// What other pages read of the combinations list: its selected rows with their combinations,
// in list order (the list shows the working list in its own order).
#pragma once
#include <vector>

#include "stakes/regular_tables.h"

namespace quintela::gui {

class TPageHost;

// None when the window has no combinations list.
std::vector<TSelectedComb> SelectedCombs(TPageHost& host);
int SelectedCombsCount(TPageHost& host);
void ClearCombsSelection(TPageHost& host);

}  // namespace quintela::gui
