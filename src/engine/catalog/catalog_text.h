// Comparisons the catalogs make on the service's texts.
#pragma once
#include <string_view>

namespace quintela {

// Equal ignoring the case of Latin letters (mail addresses, application ids).
bool SameTextNoCase(std::string_view a, std::string_view b);
// The entry's author mail is the user's own; an empty mail on either side is nobody's.
bool IsOwnMail(std::string_view authorMail, std::string_view userMail);

}  // namespace quintela
