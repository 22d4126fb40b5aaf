// Reading the draws of one day out of the operator's results page.
#pragma once
#include <string>
#include <vector>

#include "core/records.h"

namespace quintela {

// The request path and query of one day (date number yyyymmdd).
std::string DrawsPageQuery(int day);

// The draws of the page in page order, numbered from firstNumber, dated with the day. A page
// without the draws area has none. Throws EQuintelaError with the marker error for a cut-off
// page, and with a text naming the day when a draw's numbers are impossible (then nothing of
// the page is taken).
std::vector<TDrawRec> ParseDrawsPage(const std::string& page, int day, int firstNumber);

}  // namespace quintela
