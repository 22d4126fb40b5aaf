/*
 * Implements the layout file's writes. Each typed write wraps its one key in WriteMany, which
 * applies the edits to the in-memory INI image and then saves the whole file, so every write is on
 * disk before it returns.
 */
#include "settings/layout_file.h"

namespace quintela {

void TLayoutFile::WriteLayoutInt(const std::string& window, const std::string& key, int value) {
    WriteMany([&](TIniFile& ini) { ini.WriteInt(window, key, value); });
}

void TLayoutFile::WriteLayoutBool(const std::string& window, const std::string& key, bool value) {
    WriteMany([&](TIniFile& ini) { ini.WriteBool(window, key, value); });
}

void TLayoutFile::WriteLayoutString(const std::string& window, const std::string& key,
                                    const std::string& value) {
    WriteMany([&](TIniFile& ini) { ini.WriteString(window, key, value); });
}

void TLayoutFile::WriteMany(const std::function<void(TIniFile&)>& write) {
    write(FIni);
    FIni.Save();
}

}  // namespace quintela
