/*
 * Keeps an INI file in memory as an ordered list of sections, each a list of entries. Key lines
 * are split into a trimmed key and value, and every other line is kept verbatim with an empty key.
 * Load and Save move the whole file through FromText and ToText. Lookups ignore letter case and
 * take the first match, and edits happen in place so unknown content keeps its order. Key lines
 * are written back as "key=value" without their original spacing.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/text_encoding.h"
#include "core/text_forms.h"
#include "support/text_file.h"

namespace quintela {

namespace {

// Section and key names compare without regard to letter case, as INI names always did.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void TIniFile::Load() {
    std::error_code ec;
    // Only a file confirmed missing counts as an empty INI; when the existence check itself fails,
    // the file is still read.
    if (!std::filesystem::exists(FPath, ec) && !ec) {
        FSections.clear();
        return;
    }
    const auto lines = ReadTextFileLines(FPath.string());
    std::string text;
    // The lines are joined again with CR LF and parsed by FromText, the single parser.
    for (const auto& line : lines) text += line + "\r\n";
    FromText(text);
}

void TIniFile::Save() const { WriteTextFileLines(FPath.string(), SplitLines(ToText())); }

void TIniFile::FromText(const std::string& utf8Text) {
    FSections.clear();
    // Lines before the first section header are kept in a nameless leading section.
    FSections.push_back({});
    for (const std::string& line : SplitLines(utf8Text)) {
        const std::string trimmed = Trim(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            // "[]" names no section: it stays a plain line, since a nameless section is the
            // leading one and gets no header when written.
            std::string name = Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2));
            if (!name.empty()) {
                FSections.push_back({std::move(name), {}});
                continue;
            }
        }
        const auto eq = trimmed.find('=');
        // A line is a key only inside a named section, with "=" not first and no leading ";". So
        // "a = b" gives key "a" and value "b", while "=x", ";a=b" and any line before the first
        // header stay verbatim.
        const bool isKey =
            FSections.size() > 1 && eq != std::string::npos && eq > 0 && trimmed.front() != ';';
        if (isKey)
            FSections.back().Entries.push_back({Trim(std::string_view(trimmed).substr(0, eq)),
                                                Trim(std::string_view(trimmed).substr(eq + 1))});
        else
            FSections.back().Entries.push_back({{}, line});
    }
    // The leading section is dropped when it is empty, so a file that starts with a header has no
    // nameless section.
    if (FSections.front().Entries.empty()) FSections.erase(FSections.begin());
}

std::string TIniFile::ToText() const {
    std::string out;
    for (const TSection& section : FSections) {
        if (!section.Name.empty()) out += "[" + section.Name + "]\r\n";
        for (const TEntry& entry : section.Entries)
            out += (entry.Key.empty() ? entry.Value : entry.Key + "=" + entry.Value) + "\r\n";
    }
    return out;
}

TIniFile::TSection* TIniFile::FindSection(const std::string& name) {
    // The nameless leading section is never found by name, and among sections with the same name
    // the first one wins.
    for (TSection& section : FSections)
        if (!section.Name.empty() && SameName(section.Name, name)) return &section;
    return nullptr;
}

const TIniFile::TSection* TIniFile::FindSection(const std::string& name) const {
    return const_cast<TIniFile*>(this)->FindSection(name);
}

const TIniFile::TEntry* TIniFile::FindEntry(const std::string& section, const std::string& key) const {
    const TSection* s = FindSection(section);
    if (!s) return nullptr;
    for (const TEntry& entry : s->Entries)
        if (!entry.Key.empty() && SameName(entry.Key, key)) return &entry;
    return nullptr;
}

bool TIniFile::HasKey(const std::string& section, const std::string& key) const {
    return FindEntry(section, key) != nullptr;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const {
    const TEntry* entry = FindEntry(section, key);
    return entry ? entry->Value : def;
}

int TIniFile::ReadInt(const std::string& section, const std::string& key, int def) const {
    const TEntry* entry = FindEntry(section, key);
    if (!entry) return def;
    // A value that ParseInt rejects falls back to def, just as a missing key does.
    return ParseInt(entry->Value).value_or(def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    // Any non-zero integer is true; a missing or non-numeric value gives def.
    return ReadInt(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key, double def) const {
    const TEntry* entry = FindEntry(section, key);
    if (!entry) return def;
    std::string text = Trim(entry->Value);
    std::replace(text.begin(), text.end(), ',', '.');
    std::string_view digits = text;
    // std::from_chars accepts no leading '+' and no leading spaces, hence the strip here and the
    // trim above.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Empty text, trailing characters, out-of-range values, infinity and NaN all give def, so
    // "1,5" reads as 1.5 but "1.5x" reads as def.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return def;
    return value;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    TSection* s = FindSection(section);
    if (!s) {
        // A missing section is appended at the end of the file.
        FSections.push_back({section, {}});
        s = &FSections.back();
    }
    // With "x=1", a blank line and ";c" in the section, a new key y lands right after "x=1". With
    // no key in the section at all, it goes first, ahead of any comments.
    auto lastKey = s->Entries.end();
    for (auto it = s->Entries.begin(); it != s->Entries.end(); ++it) {
        if (it->Key.empty()) continue;
        if (SameName(it->Key, key)) {
            // Only the first matching key changes, and it keeps its place and its stored spelling.
            it->Value = value;
            return;
        }
        lastKey = it;
    }
    // A new key goes after the section's last key, before any trailing blank or comment lines.
    const auto where = lastKey == s->Entries.end() ? s->Entries.begin() : lastKey + 1;
    s->Entries.insert(where, {key, value});
}

void TIniFile::WriteInt(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteFloat(const std::string& section, const std::string& key, double value) {
    char buffer[64];
    // %.15g may produce an exponent, which ReadFloat's from_chars still reads back.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    WriteString(section, key, buffer);
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
    TSection* s = FindSection(section);
    if (!s) return;
    // Removes every entry with that key, duplicates included, and keeps the comment and blank
    // lines.
    std::erase_if(s->Entries, [&](const TEntry& e) { return !e.Key.empty() && SameName(e.Key, key); });
}

void TIniFile::EraseSection(const std::string& section) {
    // Removes every section with that name together with all its lines, comments included.
    std::erase_if(FSections, [&](const TSection& s) { return !s.Name.empty() && SameName(s.Name, section); });
}

std::vector<std::string> TIniFile::Sections() const {
    std::vector<std::string> names;
    // Names come in file order, and a duplicated section is listed each time it occurs.
    for (const TSection& s : FSections)
        if (!s.Name.empty()) names.push_back(s.Name);
    return names;
}

std::vector<std::string> TIniFile::SectionKeys(const std::string& section) const {
    std::vector<std::string> keys;
    // Only the first section with that name is searched.
    if (const TSection* s = FindSection(section))
        for (const TEntry& e : s->Entries)
            if (!e.Key.empty()) keys.push_back(e.Key);
    return keys;
}

}  // namespace quintela
