/*
 * Parses the catalog service's text replies and converts row values. ScanCatalogReply takes the
 * <result> area, cuts <row> elements from it one by one, splits each into lower-cased element
 * names and raw values, and throws ECatalogError at the first row with a non-empty <error>. The
 * row accessors turn values into integers, decimals written with a comma or a dot, Base64 texts
 * that must decode to valid UTF-8, and UTC times in seconds. Failures of the marker routines are
 * rethrown as short catalog errors that name the missing marker. CatalogEscape backslash-escapes
 * outgoing values.
 */
#include "catalog/catalog_reply.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/ui_texts.h"
#include "net/text_markers.h"

namespace quintela {

namespace {

// Only A to Z change; bytes of UTF-8 text pass as they are.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The backslash sequence of a byte, or nullptr when the byte passes unchanged.
const char* EscapeOf(unsigned char c) {
    static const char* const control[] = {"\\0", "\\1", "\\2", "\\3", "\\4", "\\5", "\\6",
                                          "\\a", "\\b", "\\t", "\\n", "\\v", "\\f", "\\r"};
    // Bytes 0 to 13 index the table directly, so a tab (9) becomes "\t" and byte 1 becomes "\1".
    // Other control bytes such as 14, and bytes from 128 up, pass unchanged.
    if (c <= 13) return control[c];
    switch (c) {
        case 27:
            return "\\e";
        case '"':
            return "\\\"";
        case '\'':
            return "\\'";
        case '?':
            return "\\?";
        case '\\':
            return "\\\\";
        default:
            return nullptr;
    }
}

// The marker routines' own error quotes the whole text; a cut-off reply of a long list would
// fill the message box, so the catalog names only the missing marker.
ECatalogError BrokenReply(std::string_view startMarker, std::string_view endMarker) {
    // The placeholders are looked up in the translated text, so a translation that drops one
    // simply leaves its marker out. Each placeholder is two characters long and is replaced once.
    std::string text = Tx("Ответ каталога неполон: после \"%1\" нет \"%2\"");
    for (const auto& [placeholder, marker] : {std::pair{"%1", startMarker}, std::pair{"%2", endMarker}}) {
        const size_t at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, 2, marker);
    }
    return ECatalogError(text);
}

// ECatalogError derives from EQuintelaError, so any failure of the marker routine takes this path
// and becomes the short error.
std::string Between(std::string_view text, std::string_view startMarker, std::string_view endMarker) {
    try {
        return ExtractBetween(text, startMarker, endMarker, MarkerRaise);
    } catch (const EQuintelaError&) {
        throw BrokenReply(startMarker, endMarker);
    }
}

// area is passed by reference to CutBetween; ScanCatalogReply stops at the first empty string this
// returns.
std::string CutRow(std::string& area) {
    try {
        return CutBetween(area, "<row>", "</row>", MarkerRaise);
    } catch (const EQuintelaError&) {
        throw BrokenReply("<row>", "</row>");
    }
}

// Scans forward from from, comparing ASCII letters without case; it returns npos once the marker
// no longer fits in the rest of the text.
size_t FindNoCase(std::string_view text, std::string_view marker, size_t from) {
    for (size_t i = from; i + marker.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < marker.size() && LowerAscii(text[i + k]) == LowerAscii(marker[k])) ++k;
        if (k == marker.size()) return i;
    }
    return std::string_view::npos;
}

// Splits a row into its elements: each "<name>" up to its "</name>", the value as the
// marker routines give it. Text between elements is ignored.
TCatalogRow RowElements(const std::string& row) {
    TCatalogRow elements;
    size_t pos = 0;
    while ((pos = row.find('<', pos)) != std::string::npos) {
        const size_t close = row.find('>', pos + 1);
        if (close == std::string::npos) break;
        std::string name = row.substr(pos + 1, close - pos - 1);
        // Tags whose name is empty, starts with '/', or holds a space or line break are stepped
        // over, so a tag with attributes does not become an element.
        if (name.empty() || name[0] == '/' || name.find_first_of(" \t\r\n<") != std::string::npos) {
            pos = close + 1;
            continue;
        }
        for (char& c : name) c = LowerAscii(c);
        if (name.back() == '/') {  // <descr/>: an empty element written the short way
            name.pop_back();
            if (!name.empty()) elements.emplace(name, "");
            pos = close + 1;
            continue;
        }
        const std::string open = "<" + name + ">", end = "</" + name + ">";
        const std::string_view rest = std::string_view(row).substr(pos);
        // emplace keeps the first value when a name repeats in the row, so later duplicates are
        // dropped.
        elements.emplace(name, Between(rest, open, end));
        // Past the end tag, which the routine above has found.
        pos += FindNoCase(rest, end, open.size()) + end.size();
    }
    return elements;
}

// Gives the standard alphabet's values 0 to 63; '=' and every other byte give -1, which the caller
// rejects.
int Base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Leads C0, C1 and F5 up, and stray continuation bytes, fail at once; two-byte forms cannot be
// overlong because their lead starts at C2.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, code = c & 0x07;
        } else {
            return false;
        }
        // All continuation bytes must lie inside the text, so a lone C3 at the end fails here.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// from_chars must use exactly count characters. It accepts a leading '-', which the sign test
// rejects, so only unsigned digit runs pass.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& value) {
    if (pos + count > text.size()) return false;
    const auto [last, error] = std::from_chars(text.data() + pos, text.data() + pos + count, value);
    return error == std::errc() && last == text.data() + pos + count && text[pos] != '-' && text[pos] != '+';
}

}  // namespace

// Escapes byte by byte: a"b becomes a\"b and a line break becomes \n. The reserve covers only the
// unescaped size.
std::string CatalogEscape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        const char* escape = EscapeOf(static_cast<unsigned char>(c));
        if (escape)
            out += escape;
        else
            out += c;
    }
    return out;
}

std::vector<TCatalogRow> ScanCatalogReply(std::string_view reply) {
    std::vector<TCatalogRow> rows;
    // A reply without the result markers throws the short BrokenReply error.
    std::string area = Between(reply, "<result>", "</result>");
    for (;;) {
        const std::string row = CutRow(area);
        if (row.empty()) break;
        TCatalogRow elements = RowElements(row);
        const auto error = elements.find("error");
        // The first row with a non-empty error throws, and the rows gathered before it are not
        // returned.
        if (error != elements.end() && !error->second.empty()) throw ECatalogError(error->second);
        rows.push_back(std::move(elements));
    }
    return rows;
}

// A missing element and an empty one give the same empty string.
std::string RowText(const TCatalogRow& row, const std::string& name) {
    const auto it = row.find(name);
    return it == row.end() ? std::string() : it->second;
}

int32_t RowInt(const TCatalogRow& row, const std::string& name, int32_t defaultValue) {
    const std::string text = RowText(row, name);
    int32_t value = 0;
    const char* first = text.data();
    // from_chars does not take a leading '+', so it is skipped: "+12" gives 12, while "12a", "" or
    // a value past the int32_t range give defaultValue.
    if (!text.empty() && text[0] == '+') ++first;
    const auto [last, error] = std::from_chars(first, text.data() + text.size(), value);
    return (text.empty() || error != std::errc() || last != text.data() + text.size()) ? defaultValue : value;
}

double RowFloat(const TCatalogRow& row, const std::string& name) {
    std::string text = RowText(row, name);
    // A decimal comma becomes a dot, so "3,5" reads as 3.5; an empty, missing or partly numeric
    // value gives 0.0.
    for (char& c : text)
        if (c == ',') c = '.';
    double value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return (error != std::errc() || last != text.data() + text.size()) ? 0.0 : value;
}

std::string RowBase64Text(const TCatalogRow& row, const std::string& name) {
    std::string text;
    try {
        // A missing element decodes to an empty string, which passes the UTF-8 test below; a
        // Base64 fault is rethrown with the element name in front.
        text = Base64Decode(RowText(row, name));
    } catch (const ECatalogError& e) {
        throw ECatalogError("<" + name + ">: " + e.what());
    }
    if (!IsUtf8(text)) throw ECatalogError("<" + name + ">: " + Tx("текст не в кодировке UTF-8"));
    return text;
}

int64_t RowUtcTime(const TCatalogRow& row, const std::string& name) {
    const std::string text = RowText(row, name);
    // Only the exact 19-character "YYYY-MM-DD hh:mm:ss" layout is read. Any other text, like any
    // out-of-range part below, gives 0, which CatalogTimeText shows as an empty cell.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return 0;
    std::tm tm{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
        !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) ||
        !ReadDigits(text, 17, 2, second))
        return 0;
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59)
        return 0;
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // timegm reads the fields as UTC, not as local time.
    const std::time_t seconds = timegm(&tm);
    // timegm rolls 31 April over into May; such a date is as unreadable as any other.
    std::tm back{};
    if (!gmtime_r(&seconds, &back) || back.tm_mday != day || back.tm_mon != month - 1 ||
        back.tm_sec != second)
        return 0;
    return static_cast<int64_t>(seconds);
}

std::string Base64Encode(std::string_view bytes) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Reserves 4 characters per started group of 3 bytes, so 4 bytes need 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Each whole group of 3 bytes becomes 4 characters; the loop stops with 0, 1 or 2 bytes left.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    // One byte left gives 2 characters and "==", and two give 3 characters and "="; "M" (0x4D)
    // gives "TQ==".
    if (rest > 0) {
        uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += rest == 2 ? alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64Decode(std::string_view text) {
    std::string out;
    uint32_t bits = 0;
    int count = 0;  // sextets gathered in the current quantum
    int padding = 0;
    for (const char c : text) {
        // Line breaks inside the text are ignored.
        if (c == '\r' || c == '\n') continue;
        // '=' is accepted only after at least two sextets of a quantum; any data sextet after
        // padding is rejected just below.
        if (c == '=') {
            if (count < 2) throw ECatalogError(Tx("неверные данные Base64"));
            ++padding;
            continue;
        }
        const int value = Base64Value(static_cast<unsigned char>(c));
        if (value < 0 || padding > 0) throw ECatalogError(Tx("неверные данные Base64"));
        bits = (bits << 6) | static_cast<uint32_t>(value);
        // Every 4 sextets give 3 bytes and start a new quantum, so "QUFB=" fails at its '=' with
        // count back at 0.
        if (++count == 4) {
            out += static_cast<char>((bits >> 16) & 0xFF);
            out += static_cast<char>((bits >> 8) & 0xFF);
            out += static_cast<char>(bits & 0xFF);
            bits = 0;
            count = 0;
        }
    }
    // The last quantum: 2 or 3 sextets (padded to four or not), never 1.
    if (count == 1 || (padding > 0 && count + padding != 4)) throw ECatalogError(Tx("неверные данные Base64"));
    if (count == 2) {
        // The 4 bits below the last byte must be zero: "QQ==" gives bits 0x410 and the byte 0x41,
        // while "QR==" leaves 1 and is rejected.
        if (bits & 0x0F) throw ECatalogError(Tx("неверные данные Base64"));
        out += static_cast<char>((bits >> 4) & 0xFF);
    } else if (count == 3) {
        // With 3 sextets, 18 bits carry 2 bytes, and the 2 bits left over must be zero.
        if (bits & 0x03) throw ECatalogError(Tx("неверные данные Base64"));
        out += static_cast<char>((bits >> 10) & 0xFF);
        out += static_cast<char>((bits >> 2) & 0xFF);
    }
    return out;
}

std::string CatalogTimeText(int64_t seconds) {
    // 0 is the value RowUtcTime gives for an unreadable time, so it shows as an empty cell; other
    // values are shown in local time.
    if (seconds == 0) return "";
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local)) return "";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace quintela
