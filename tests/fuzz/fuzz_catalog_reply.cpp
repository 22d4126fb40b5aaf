// The catalog service's replies under any input: the scanner gives rows or fails with the
// catalog's error (never another one); Base64 decodes to what encodes back to it; texts taken
// from Base64 elements are UTF-8; date-times read back as they were written; escaped values
// turn back into the original bytes.
#include <ctime>

#include "catalog/catalog_reply.h"
#include "fuzz_support.h"

using namespace quintela;
using namespace quintela::fuzz;

namespace {

// The service's side of the escaping.
std::string Unescape(const std::string& text) {
    static const std::string from = "0123456abtnvfre\"'?\\";
    static const std::string to("\0\1\2\3\4\5\6\a\b\t\n\v\f\r\x1b\"'?\\", 19);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size()) Fail("an escape sequence is cut off");
        const size_t k = from.find(text[i]);
        if (k == std::string::npos) Fail("an unknown escape sequence");
        out += to[k];
    }
    return out;
}

void CheckBase64(const std::string& text) {
    std::string bytes;
    try {
        bytes = Base64Decode(text);
    } catch (const ECatalogError&) {
        return;
    }
    const std::string encoded = Base64Encode(bytes);
    if (encoded.size() != (bytes.size() + 2) / 3 * 4) Fail("Base64 text of a wrong length");
    if (Base64Decode(encoded) != bytes) Fail("Base64 does not decode to what was encoded");
}

void CheckTime(const TCatalogRow& row, const std::string& name) {
    const int64_t seconds = RowUtcTime(row, name);
    if (seconds == 0) return;
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!gmtime_r(&time, &tm)) Fail("a time out of range");
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    if (RowText(row, name) != text) Fail("a date-time does not read back");
}

void CheckReply(const std::string& text) {
    std::vector<TCatalogRow> rows;
    try {
        rows = ScanCatalogReply(text);
    } catch (const ECatalogError&) {
        return;
    }
    for (const TCatalogRow& row : rows) {
        for (const auto& [name, value] : row) {
            if (value.size() > text.size()) Fail("an element larger than the reply");
            if (name == "error" && !value.empty()) Fail("a row with an error was taken");
            try {
                const std::string decoded = RowBase64Text(row, name);
                if (decoded.size() > value.size()) Fail("Base64 text grew when decoded");
            } catch (const ECatalogError&) {
            }
            CheckTime(row, name);
            RowInt(row, name, 0);
            RowFloat(row, name);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(InputText(data, size));
    CheckReply(text);
    CheckBase64(text);
    if (Unescape(CatalogEscape(text)) != text) Fail("escaping does not reverse");
    return 0;
}
