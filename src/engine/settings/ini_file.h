// INI text file (Windows-1251, CR LF) read whole into memory and written back whole;
// sections and keys the program does not know survive a rewrite in their order.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace quintela {

class TIniFile {
public:
    TIniFile() = default;
    explicit TIniFile(std::filesystem::path path) : FPath(std::move(path)) {}

    // A missing file is an empty INI; an unreadable one throws EQuintelaError.
    void Load();
    // Writes through a temporary file and a rename; throws EQuintelaError.
    void Save() const;
    const std::filesystem::path& Path() const { return FPath; }

    bool HasKey(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    int ReadInt(const std::string& section, const std::string& key, int def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    // Reads "," and "." as the decimal separator.
    double ReadFloat(const std::string& section, const std::string& key, double def) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInt(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);  // "1"/"0"
    void WriteFloat(const std::string& section, const std::string& key, double value);  // up to 15 digits

    void DeleteKey(const std::string& section, const std::string& key);
    void EraseSection(const std::string& section);
    std::vector<std::string> Sections() const;
    std::vector<std::string> SectionKeys(const std::string& section) const;

    // The text form, UTF-8 with CR LF; also used by tests.
    std::string ToText() const;
    void FromText(const std::string& utf8Text);

private:
    struct TEntry {
        std::string Key;    // empty for a line kept as it was (comment, blank)
        std::string Value;
    };
    struct TSection {
        std::string Name;
        std::vector<TEntry> Entries;
    };
    TSection* FindSection(const std::string& name);
    const TSection* FindSection(const std::string& name) const;
    const TEntry* FindEntry(const std::string& section, const std::string& key) const;

    std::filesystem::path FPath;
    std::vector<TSection> FSections;
};

}  // namespace quintela
