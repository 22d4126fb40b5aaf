// The code tables of scenario lines and filters: each value is held as its index,
// written as its code and shown as a caption. Lookups outside a table give
// ErrorCaption (captions) or the empty text (codes).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "core/ui_texts.h"

namespace quintela {

inline constexpr const char* ErrorCaption = "# ERROR #";

// Starting list mode (StartCombsType).
enum TStartCombsType : uint8_t { sctFull = 0, sctExclude = 1, sctCurrent = 2 };
inline constexpr int StartCombsTypeCount = 3;
std::string StartCombsCode(int index);
std::string StartCombsDialogCaption(int index);
// Holds one "%d" for N in the EXCL caption; format it with StartCombsListText.
std::string StartCombsListCaption(int index);
std::string StartCombsListText(int index, int32_t drawsExclude);

// Stake action (ResultCombsMode).
enum TResultCombsMode : uint8_t {
    rcmRandom = 0,
    rcmFirst,
    rcmLast,
    rcmAll,
    rcmSystemAll,
    rcmSystemCombs,
    rcmStop,
    rcmSkip,
    rcmNone
};
inline constexpr int ResultCombsModeCount = 9;
std::string ResultCombsCode(int index);
std::string ResultCombsLongCaption(int index);
// The long caption untranslated, as the scenario log keeps it.
std::string ResultCombsLogCaption(int index);
std::string ResultCombsShortCaption(int index);

// Line flags.
inline constexpr const char* ClearStakesCode = "CLR";
inline constexpr const char* NewOnlyCode = "NEX";
inline constexpr const char* ClearStakesCaption = TX_NOOP("Удалить ставки");
inline constexpr const char* NewOnlyCaption = TX_NOOP("Только новые ставки");
inline constexpr const char* AllStakesCaption = TX_NOOP("Все создаваемые ставки");

// Selection mode (LevelMode): which rows of the statistics view a filter selects.
inline constexpr int LevelModeCount = 32;
inline constexpr int LevelModeValueList = 31;  // "LVA": by the row's own value
std::string LevelModeCode(int index);
std::string LevelModeCaption(int index);

enum class TLevelTest { All, AtLeast, AtMost, InList };
enum class TStatField {
    None,
    ValueKey,
    Count,
    CountPct,
    Deviation,
    DeviationPct,
    Level,
    LevelPct,
    Weight,
    PeriodMin,
    Period,
    PeriodMax
};
struct TLevelModeRule {
    TStatField Field = TStatField::None;
    bool IntegerField = false;
    TLevelTest Test = TLevelTest::All;
};
// Mode 0 and any index outside the table select every row.
TLevelModeRule LevelModeRule(int index);
bool IsListLevelMode(int index);
bool IsThresholdLevelMode(int index);
// Modes 19-21: the only ones for which a filter may carry its own weight coefficients.
bool IsWeightLevelMode(int index);

// Stop mode (StopMode): when the walk over the statistics rows ends.
enum TStopMode : uint8_t { smFull = 0, smCombs, smZero, smSteps, smValue, smPercent };
inline constexpr int StopModeCount = 6;
std::string StopModeCode(int index);
std::string StopModeCaption(int index);

// Index of the first code of a table with which the text begins (ignoring letter case).
std::optional<int> LevelModeByPrefix(std::string_view text);
std::optional<int> StopModeByPrefix(std::string_view text);
std::optional<int> StartCombsByPrefix(std::string_view text);
// Index of the stake action whose code equals the text (ignoring letter case).
std::optional<int> ResultCombsByCode(std::string_view text);

}  // namespace quintela
