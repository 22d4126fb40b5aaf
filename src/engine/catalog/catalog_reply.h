// The catalog service's text conventions: the escaping of request values, the
// <result><row>..</row></result> reply, Base64 texts and UTC date-times.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog_client.h"

namespace quintela {

// Bytes 0..13, 27, the double quote, the apostrophe, the question mark and the backslash
// become backslash sequences; every other byte passes unchanged.
std::string CatalogEscape(std::string_view value);

// The rows of a reply; no <result> gives none. Throws ECatalogError when a row holds a
// non-empty <error> (its text) or a marker pair is broken.
std::vector<TCatalogRow> ScanCatalogReply(std::string_view reply);

// Element value of a row, "" when missing; integers default as given.
std::string RowText(const TCatalogRow& row, const std::string& name);
int32_t RowInt(const TCatalogRow& row, const std::string& name, int32_t defaultValue);
double RowFloat(const TCatalogRow& row, const std::string& name);
// A Base64 element decoded; throws ECatalogError naming the element for invalid Base64 or
// text that is not UTF-8.
std::string RowBase64Text(const TCatalogRow& row, const std::string& name);
// "yyyy-mm-dd hh:mm:ss" in UTC as seconds since 1970; 0 for an empty or unreadable value.
int64_t RowUtcTime(const TCatalogRow& row, const std::string& name);

std::string Base64Encode(std::string_view bytes);
// Throws ECatalogError for anything that is not Base64 (line breaks are ignored).
std::string Base64Decode(std::string_view text);

// Seconds since 1970 shown as local "yyyy-mm-dd hh:mm:ss"; "" for 0.
std::string CatalogTimeText(int64_t seconds);

}  // namespace quintela
