/*
 * Finds markers without regard to case and cuts out the text between them. FindSpan turns a start
 * marker, an end marker and the mode into the value's bounds and the cut's end. The public
 * functions pass that value through TrimUnquote, and the Cut variants also erase the consumed
 * front of the caller's string so the next call continues after it.
 */
#include "net/text_markers.h"

#include <algorithm>

#include "core/errors.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Only a-z are folded; any other byte must match exactly.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

size_t FindNoCase(std::string_view text, std::string_view marker, size_t from) {
    // An empty marker is never found, so an empty start marker yields the not-found result.
    if (marker.empty() || from > text.size()) return std::string_view::npos;
    const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), marker.begin(),
                                marker.end(), [](char a, char b) { return Upper(a) == Upper(b); });
    return it == text.end() ? std::string_view::npos : static_cast<size_t>(it - text.begin());
}

std::string TrimUnquote(std::string_view value) {
    while (!value.empty() && static_cast<unsigned char>(value.front()) <= ' ') value.remove_prefix(1);
    while (!value.empty() && static_cast<unsigned char>(value.back()) <= ' ') value.remove_suffix(1);
    // Bytes up to the space (controls, CR, LF) are trimmed from both ends first; a value with a
    // quote at one end only is returned as it is.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
    value = value.substr(1, value.size() - 2);
    std::string result;
    result.reserve(value.size());
    // A quote is dropped unless the previous character is a quote: a""b inside the outer quotes
    // becomes a"b.
    for (size_t i = 0; i < value.size(); ++i)
        if (value[i] != '"' || (i > 0 && value[i - 1] == '"')) result += value[i];
    return result;
}

// Where the wanted value lies and where the cut ends; nothing found -> Found false.
struct TSpan {
    bool Found = false;
    size_t Begin = 0;
    size_t End = 0;      // one past the value
    size_t CutEnd = 0;   // one past the end marker (or the text's end)
};

TSpan FindSpan(std::string_view text, std::string_view startMarker, std::string_view endMarker, int mode) {
    TSpan span;
    const size_t start = FindNoCase(text, startMarker, 0);
    if (start == std::string_view::npos) return span;
    span.Begin = start + startMarker.size();
    if (endMarker.empty()) {
        span.Found = true;
        span.End = span.CutEnd = text.size();
        return span;
    }
    // The end marker is searched from after the start marker, so with equal markers the second
    // occurrence closes the value.
    const size_t end = FindNoCase(text, endMarker, span.Begin);
    if (end != std::string_view::npos) {
        span.Found = true;
        span.End = end;
        span.CutEnd = end + endMarker.size();
        return span;
    }
    if (mode == MarkerRaise) throw EQuintelaError(MarkerErrorText(text, startMarker, endMarker));
    // MarkerEmpty and any other mode leave Found false here.
    if (mode == MarkerRest) {
        span.Found = true;
        span.End = span.CutEnd = text.size();
    }
    return span;
}

}  // namespace

std::string MarkerErrorText(std::string_view text, std::string_view startMarker, std::string_view endMarker) {
    std::string message = Tx("Не удалось найти пару идентификаторов \"");
    message.append(startMarker).append("\" - \"").append(endMarker).append(Tx("\" в тексте\r\r["));
    message.append(text).append("]!");
    return message;
}

std::string ExtractBetween(std::string_view text, std::string_view startMarker, std::string_view endMarker,
                           int mode) {
    const TSpan span = FindSpan(text, startMarker, endMarker, mode);
    return span.Found ? TrimUnquote(text.substr(span.Begin, span.End - span.Begin)) : std::string();
}

std::string CutBetween(std::string& text, std::string_view startMarker, std::string_view endMarker, int mode) {
    const TSpan span = FindSpan(text, startMarker, endMarker, mode);
    if (!span.Found) return {};
    std::string result = TrimUnquote(std::string_view(text).substr(span.Begin, span.End - span.Begin));
    // Erasing up to CutEnd removes the end marker too, so a repeated call finds the next pair.
    text.erase(0, span.CutEnd);
    return result;
}

std::string CutUntilNext(std::string& text, std::string_view marker) {
    const size_t start = FindNoCase(text, marker, 0);
    if (start == std::string::npos) return {};
    const size_t begin = start + marker.size();
    size_t next = FindNoCase(text, marker, begin);
    if (next == std::string::npos) next = text.size();
    std::string result = TrimUnquote(std::string_view(text).substr(begin, next - begin));
    // The next marker stays at the front, so a following call takes it as its start.
    text.erase(0, next);
    return result;
}

std::string ExtractNested(std::string_view text, std::string_view outerStart, std::string_view outerEnd, int mode,
                          std::string_view innerEnd, std::string_view innerStart) {
    // The parameter list gives innerEnd before innerStart; they are passed on in start, end order.
    // The mode applies to both steps, so under MarkerRaise a missing outer end marker throws
    // before the inner search.
    return ExtractBetween(ExtractBetween(text, outerStart, outerEnd, mode), innerStart, innerEnd, mode);
}

}  // namespace quintela
