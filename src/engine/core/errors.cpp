/*
 * Puts detail in place of the first "%s" of the resource text; a text without "%s" comes back
 * unchanged.
 */
#include "core/errors.h"

namespace quintela {

std::string FormatFailure(const std::string& resourceText, const std::string& detail) {
    std::string out;
    const auto pos = resourceText.find("%s");
    if (pos == std::string::npos) return resourceText;
    out = resourceText.substr(0, pos) + detail + resourceText.substr(pos + 2);
    return out;
}

}  // namespace quintela
