// The filter dialog's OK against the registry: the method picked in the dialog's method list,
// the checks of CheckFilterForm, and the filter text written back into the line dialog.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/filter_form.h"

namespace quintela {

class TStatList;

struct TFilterFormOutcome {
    std::optional<TFilterFormError> Error;  // set: the dialog stays open
    std::string FilterText;                 // the accepted filter's text
};

// methodList holds the registry entries of the dialog's method list in order. An empty list
// (or a position outside it) is refused like the statistics page refuses a missing method,
// unless the dialog was opened on a filter whose method the list lacks (keptText): with no
// method chosen that filter comes back unchanged.
TFilterFormOutcome AcceptFilterForm(const TFilterForm& form, const std::vector<int>& methodList,
                                    const TStatList& stats, std::string_view keptText = {});

}  // namespace quintela
