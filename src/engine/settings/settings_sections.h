// The sections of the settings file Quintela_5r50.ini and their in-memory forms: how each
// is read from and written to an INI image, with every key's default.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "settings/config_data.h"
#include "settings/ini_file.h"

namespace quintela {

namespace settings_keys {
inline constexpr const char* Global = "GLOBAL";
inline constexpr const char* Stakes = "STAKES";
inline constexpr const char* Cdl = "CDL";
inline constexpr const char* Shredding = "SHREDDING";
inline constexpr const char* Proxy = "PROXY";
inline constexpr const char* ProxyPassword = "ProxyPassword";
}  // namespace settings_keys

// Saved generation of the working combination list (GLOBAL keys).
struct TGenerateSettings {
    int Mode = 0;            // CombsGenerateMode, 0..4
    std::string Parameters;  // CombsGenerateParameters
    bool operator==(const TGenerateSettings&) const = default;
};

struct TShreddingFormula {
    std::string Formula;
    uint8_t Digits = 2;  // decimal places of the value
    bool operator==(const TShreddingFormula&) const = default;
};

struct TShreddingSettings {
    std::array<TShreddingFormula, 3> Formulas = {{
        {"(n1+n2+n3)/(n4+n5)", 2},
        {"(n4+n5)/(n1+n2+n3)", 2},
        {"(n1+n2)/(n3+n4+n5)", 2},
    }};
    bool operator==(const TShreddingSettings&) const = default;
};

// The PROXY keys; the password is kept apart from the settings file (TSecretStore).
struct TProxyKeys {
    int Mode = 0;  // 0 none, 1 automatic search, 2 manual server
    std::string Server;
    int Port = 80;
    std::string Username;
    std::string Password;
    bool operator==(const TProxyKeys&) const = default;
};

// Amounts are held as value x 10000, rounded to the nearest unit; values beyond the range
// of the amount are clamped.
TMoney MoneyFromFloat(double value);
double MoneyToFloat(TMoney value);

TGenerateSettings ReadGenerateSettings(const TIniFile& ini);
void WriteGenerateSettings(TIniFile& ini, const TGenerateSettings& settings);

// Matrix columns and channel size are brought into 1..50, so a hand-edited file can never
// make the number geometry divide by zero.
TConfigData ReadConfigData(const TIniFile& ini);
// Also removes prize entries left over from a longer table.
void WriteConfigData(TIniFile& ini, const TConfigData& config);

TShreddingSettings ReadShreddingSettings(const TIniFile& ini);
void WriteShreddingSettings(TIniFile& ini, const TShreddingSettings& settings);

// The password is read too when an older file holds it in plain text.
TProxyKeys ReadProxyKeys(const TIniFile& ini);
// Writes every key but the password, and removes a plain password left in the file.
void WriteProxyKeys(TIniFile& ini, const TProxyKeys& keys);

}  // namespace quintela
