/*
 * Maps each settings section to and from an INI image key by key, supplying defaults for missing
 * keys. Reads clamp counts and sizes that later code depends on. Amounts pass through
 * MoneyFromFloat and MoneyToFloat. The writers touch only their own keys, so the caller can save
 * the rest of the file unchanged.
 */
#include "settings/settings_sections.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/text_forms.h"

namespace quintela {

namespace {

using namespace settings_keys;

// Longest prize table read from a file; the game has six match counts, the rest is slack.
constexpr int MaxProfitEntries = 256;

// ProfitKey(0, "Overlap") gives "Profit_0_Overlap"; prize entries are numbered from 0.
std::string ProfitKey(int index, const char* field) {
    return "Profit_" + std::to_string(index) + "_" + field;
}

// Shredding keys are numbered from 1: index 0 gives "Formula1" and "Formula1Digits".
std::string FormulaKey(int index) { return "Formula" + std::to_string(index + 1); }
std::string DigitsKey(int index) { return FormulaKey(index) + "Digits"; }

}  // namespace

TMoney MoneyFromFloat(double value) {
    const double scaled = value * MoneyScale;
    // A NaN or infinite product becomes zero instead of going into the integer conversion.
    if (!std::isfinite(scaled)) return 0;
    // 9.0e18 stays below the long long maximum of about 9.22e18, so llround cannot overflow. With
    // a scale of 10000, 1.23456 becomes 12346.
    constexpr double limit = 9.0e18;
    return static_cast<TMoney>(std::llround(std::clamp(scaled, -limit, limit)));
}

double MoneyToFloat(TMoney value) { return static_cast<double>(value) / MoneyScale; }

TGenerateSettings ReadGenerateSettings(const TIniFile& ini) {
    return {ini.ReadInt(Global, "CombsGenerateMode", 0),
            ini.ReadString(Global, "CombsGenerateParameters", "")};
}

void WriteGenerateSettings(TIniFile& ini, const TGenerateSettings& settings) {
    ini.WriteInt(Global, "CombsGenerateMode", settings.Mode);
    ini.WriteString(Global, "CombsGenerateParameters", settings.Parameters);
}

TConfigData ReadConfigData(const TIniFile& ini) {
    TConfigData config;
    config.MatrixCols = std::clamp(ini.ReadInt(Global, "MatrixCols", 5), 1, MaxNumber);
    config.Segments = TextToSegments(ini.ReadString(Global, "MatrixSegments", ""));
    config.ChannelSize = std::clamp(ini.ReadInt(Global, "ChannelSize", 5), 1, MaxNumber);

    config.Cost = MoneyFromFloat(ini.ReadFloat(Stakes, "Cost", 0));
    config.MaxStake = ini.ReadInt(Stakes, "MaxStake", 5);
    // The stored count is clamped to 0..256 before the loop, so a negative or huge count cannot
    // drive the reads.
    const int profits = std::clamp(ini.ReadInt(Stakes, "Profits", 0), 0, MaxProfitEntries);
    for (int i = 0; i < profits; ++i)
        config.Profits.push_back({static_cast<uint8_t>(ini.ReadInt(Stakes, ProfitKey(i, "Overlap"), 0)),
                                  MoneyFromFloat(ini.ReadFloat(Stakes, ProfitKey(i, "Profit"), 0))});

    config.CDL.Count = ini.ReadFloat(Cdl, "Count", 0);
    config.CDL.Deviation = ini.ReadFloat(Cdl, "Deviation", -1);
    config.CDL.Level = ini.ReadFloat(Cdl, "Level", 1);
    // Flags are stored as integers, and only a positive value counts as true.
    config.CDL.UsePercents = ini.ReadInt(Cdl, "UsePercents", 0) > 0;
    config.CDL.UseAbsValues = ini.ReadInt(Cdl, "UseAbsValues", 0) > 0;
    return config;
}

void WriteConfigData(TIniFile& ini, const TConfigData& config) {
    ini.WriteInt(Global, "MatrixCols", config.MatrixCols);
    ini.WriteString(Global, "MatrixSegments", SegmentsToText(config.Segments));
    ini.WriteInt(Global, "ChannelSize", config.ChannelSize);

    // The old count must be read before Profits is overwritten below. Going from 5 entries to 3
    // deletes Profit_3_* and Profit_4_*, which would otherwise stay in the re-read file.
    const int oldProfits = std::clamp(ini.ReadInt(Stakes, "Profits", 0), 0, MaxProfitEntries);
    const int profits = static_cast<int>(config.Profits.size());
    ini.WriteFloat(Stakes, "Cost", MoneyToFloat(config.Cost));
    ini.WriteInt(Stakes, "MaxStake", config.MaxStake);
    ini.WriteInt(Stakes, "Profits", profits);
    for (int i = 0; i < profits; ++i) {
        ini.WriteInt(Stakes, ProfitKey(i, "Overlap"), config.Profits[i].Overlap);
        ini.WriteFloat(Stakes, ProfitKey(i, "Profit"), MoneyToFloat(config.Profits[i].Prize));
    }
    for (int i = profits; i < oldProfits; ++i) {
        ini.DeleteKey(Stakes, ProfitKey(i, "Overlap"));
        ini.DeleteKey(Stakes, ProfitKey(i, "Profit"));
    }

    ini.WriteFloat(Cdl, "Count", static_cast<double>(config.CDL.Count));
    ini.WriteFloat(Cdl, "Deviation", static_cast<double>(config.CDL.Deviation));
    ini.WriteFloat(Cdl, "Level", static_cast<double>(config.CDL.Level));
    ini.WriteBool(Cdl, "UsePercents", config.CDL.UsePercents);
    ini.WriteBool(Cdl, "UseAbsValues", config.CDL.UseAbsValues);
}

TShreddingSettings ReadShreddingSettings(const TIniFile& ini) {
    TShreddingSettings settings;
    for (int i = 0; i < 3; ++i) {
        TShreddingFormula& f = settings.Formulas[i];
        // The struct's built-in formula and two digits serve as defaults, so a missing key keeps
        // the factory formula.
        f.Formula = ini.ReadString(Shredding, FormulaKey(i), f.Formula);
        f.Digits = static_cast<uint8_t>(ini.ReadInt(Shredding, DigitsKey(i), f.Digits));
    }
    return settings;
}

void WriteShreddingSettings(TIniFile& ini, const TShreddingSettings& settings) {
    for (int i = 0; i < 3; ++i) {
        ini.WriteString(Shredding, FormulaKey(i), settings.Formulas[i].Formula);
        ini.WriteInt(Shredding, DigitsKey(i), settings.Formulas[i].Digits);
    }
}

TProxyKeys ReadProxyKeys(const TIniFile& ini) {
    TProxyKeys keys;
    keys.Server = ini.ReadString(Proxy, "ProxyServer", "");
    // With no saved mode, a configured server implies manual mode 2; otherwise the mode is none.
    keys.Mode = ini.ReadInt(Proxy, "ProxyMode", keys.Server.empty() ? 0 : 2);
    keys.Port = ini.ReadInt(Proxy, "ProxyPort", 80);
    keys.Username = ini.ReadString(Proxy, "ProxyUsername", "");
    keys.Password = ini.ReadString(Proxy, ProxyPassword, "");
    return keys;
}

void WriteProxyKeys(TIniFile& ini, const TProxyKeys& keys) {
    ini.WriteInt(Proxy, "ProxyMode", keys.Mode);
    ini.WriteString(Proxy, "ProxyServer", keys.Server);
    ini.WriteInt(Proxy, "ProxyPort", keys.Port);
    ini.WriteString(Proxy, "ProxyUsername", keys.Username);
    ini.DeleteKey(Proxy, ProxyPassword);
}

}  // namespace quintela
