/*
 * Compares service texts byte by byte, lowering only ASCII A to Z, so other bytes must match
 * exactly. Ownership rests on that comparison, and an empty mail never matches.
 */
#include "catalog/catalog_text.h"

namespace quintela {

namespace {
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool SameTextNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool IsOwnMail(std::string_view authorMail, std::string_view userMail) {
    return !authorMail.empty() && !userMail.empty() && SameTextNoCase(authorMail, userMail);
}

}  // namespace quintela
