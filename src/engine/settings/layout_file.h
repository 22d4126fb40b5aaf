// The layout file (program name + ".frm"): window placement, list columns and the user's
// view options, one section per window class. Every write is on disk when it returns.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "settings/ini_file.h"

namespace quintela {

class TLayoutFile {
  public:
    explicit TLayoutFile(std::filesystem::path path) : FIni(std::move(path)) {}

    const std::filesystem::path& Path() const { return FIni.Path(); }
    // Reads the file into memory; a missing file is empty. Throws EQuintelaError.
    void Load() { FIni.Load(); }

    int ReadLayoutInt(const std::string& window, const std::string& key, int def) const {
        return FIni.ReadInt(window, key, def);
    }
    bool ReadLayoutBool(const std::string& window, const std::string& key, bool def) const {
        return FIni.ReadBool(window, key, def);
    }
    std::string ReadLayoutString(const std::string& window, const std::string& key,
                                 const std::string& def) const {
        return FIni.ReadString(window, key, def);
    }
    bool HasKey(const std::string& window, const std::string& key) const { return FIni.HasKey(window, key); }

    // Each write saves the file at once; throws EQuintelaError when it cannot be saved (the
    // value stays in memory and goes out with the next successful write).
    void WriteLayoutInt(const std::string& window, const std::string& key, int value);
    void WriteLayoutBool(const std::string& window, const std::string& key, bool value);
    void WriteLayoutString(const std::string& window, const std::string& key, const std::string& value);
    // Several keys in one save.
    void WriteMany(const std::function<void(TIniFile&)>& write);

    const TIniFile& Ini() const { return FIni; }

  private:
    TIniFile FIni;
};

}  // namespace quintela
