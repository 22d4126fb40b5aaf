/*
 * Maps each scenario option kept as an index (start list, stake action, selection mode, stop mode)
 * to its stored code and its captions through one constant table per option, with the row number
 * serving as the index. Readers go through EntryAt, which turns any index outside a table into no
 * row, so code readers give the empty text and caption readers give ErrorCaption. Captions are
 * stored untranslated and passed through Tx when read, except the log caption of the stake
 * actions. Parsers go the other way, from text to row number: three by code prefix, the stake
 * action by whole code.
 */
#include "scenario/script_codes.h"

#include <array>

#include "scenario/text_words.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// One row per start list mode. DialogCaption fills the line dialog's list and ListCaption the
// scenario list.
struct TStartCombsEntry {
    const char* Code;
    const char* DialogCaption;
    const char* ListCaption;
};
// The header's count sets the array size, so a row beyond it fails to compile. The rows must
// follow sctFull, sctExclude and sctCurrent, since the enum value is read as the row number.
constexpr std::array<TStartCombsEntry, StartCombsTypeCount> StartCombsTable{{
    {"FULL", TX_NOOP("Исходный список (рекомендуется для тестов)"), TX_NOOP("Исходный список")},
    {"EXCL", TX_NOOP("Удалить N последних тиражей (для прогнозов)"), TX_NOOP("Исключить %d тиражей")},
    {"CURR", TX_NOOP("Текущий список (для последовательного выполнения)"), TX_NOOP("Текущий список")},
}};

// One row per stake action, in the order of TResultCombsMode. The long caption serves the dialog
// and the log, the short one the scenario list.
struct TResultCombsEntry {
    const char* Code;
    const char* LongCaption;
    const char* ShortCaption;
};
constexpr std::array<TResultCombsEntry, ResultCombsModeCount> ResultCombsTable{{
    {"RAND", TX_NOOP("Выбрать одну случайную комбинацию"), TX_NOOP("Случайно")},
    {"FIRST", TX_NOOP("Выбрать первую комбинацию в списке"), TX_NOOP("Первая")},
    {"LAST", TX_NOOP("Выбрать последнюю комбинацию в списке"), TX_NOOP("Последняя")},
    {"ALL", TX_NOOP("Выбрать все комбинации (не рекомендуется)"), TX_NOOP("Все")},
    {"SYSA", TX_NOOP("Системная игра [вся система]"), TX_NOOP("Система [все]")},
    {"SYSC", TX_NOOP("Системная игра [система * комбинации]"), TX_NOOP("Система [комб]")},
    {"STOP", TX_NOOP("Остановить выполнение сценария"), TX_NOOP("Остановить")},
    {"SKIP", TX_NOOP("Пропустить (игнорировать) эту ставку"), TX_NOOP("Пропустить")},
    {"NONE", TX_NOOP("Не делать ставок (для последовательного выполнения)"), TX_NOOP("Не делать ставок")},
}};

// Rule tells a filter which statistics field to compare and how. IntegerField is true for the
// Level, Deviation, Count, Period min, Period max and value rows, and false for the percentage,
// Weight and Period rows.
struct TLevelModeEntry {
    const char* Code;
    const char* Caption;
    TLevelModeRule Rule;
};
using F = TStatField;
using T = TLevelTest;
// Rows come in groups of minimum, maximum and list tests per field. Row 31 (LVA) is the one the
// header names LevelModeValueList, so inserting or moving a row changes what that constant points
// to.
constexpr std::array<TLevelModeEntry, LevelModeCount> LevelModeTable{{
    {"LNO", TX_NOOP("Весь список (без условий)"), {F::None, false, T::All}},
    {"LMV", TX_NOOP("\"Глубина\": не менее заданного значения"), {F::Level, true, T::AtLeast}},
    {"LMP", TX_NOOP("\"Глубина\": не менее заданного процента"), {F::LevelPct, false, T::AtLeast}},
    {"LLV", TX_NOOP("\"Глубина\": не более заданного значения"), {F::Level, true, T::AtMost}},
    {"LLP", TX_NOOP("\"Глубина\": не более заданного процента"), {F::LevelPct, false, T::AtMost}},
    {"LDV", TX_NOOP("\"Глубина\": из заданного списка значений"), {F::Level, true, T::InList}},
    {"LDP", TX_NOOP("\"Глубина\": из заданного списка процентов"), {F::LevelPct, false, T::InList}},
    {"DMV", TX_NOOP("\"Отклонение\": не менее заданного значения"), {F::Deviation, true, T::AtLeast}},
    {"DMP", TX_NOOP("\"Отклонение\": не менее заданного процента"), {F::DeviationPct, false, T::AtLeast}},
    {"DLV", TX_NOOP("\"Отклонение\": не более заданного значения"), {F::Deviation, true, T::AtMost}},
    {"DLP", TX_NOOP("\"Отклонение\": не более заданного процента"), {F::DeviationPct, false, T::AtMost}},
    {"DDV", TX_NOOP("\"Отклонение\": из заданного списка значений"), {F::Deviation, true, T::InList}},
    {"DDP", TX_NOOP("\"Отклонение\": из заданного списка процентов"), {F::DeviationPct, false, T::InList}},
    {"CMV", TX_NOOP("\"Количество\": не менее заданного значения"), {F::Count, true, T::AtLeast}},
    {"CMP", TX_NOOP("\"Количество\": не менее заданного процента"), {F::CountPct, false, T::AtLeast}},
    {"CLV", TX_NOOP("\"Количество\": не более заданного значения"), {F::Count, true, T::AtMost}},
    {"CLP", TX_NOOP("\"Количество\": не более заданного процента"), {F::CountPct, false, T::AtMost}},
    {"CDV", TX_NOOP("\"Количество\": из заданного списка значений"), {F::Count, true, T::InList}},
    {"CDP", TX_NOOP("\"Количество\": из заданного списка процентов"), {F::CountPct, false, T::InList}},
    {"WMV", TX_NOOP("\"Вес\": не менее заданного значения"), {F::Weight, false, T::AtLeast}},
    {"WLV", TX_NOOP("\"Вес\": не более заданного значения"), {F::Weight, false, T::AtMost}},
    {"WDV", TX_NOOP("\"Вес\": из заданного списка значений"), {F::Weight, false, T::InList}},
    {"PIM", TX_NOOP("\"Период min\": не менее заданного значения"), {F::PeriodMin, true, T::AtLeast}},
    {"PIL", TX_NOOP("\"Период min\": не более заданного значения"), {F::PeriodMin, true, T::AtMost}},
    {"PIR", TX_NOOP("\"Период min\": из заданного списка значений"), {F::PeriodMin, true, T::InList}},
    {"PAM", TX_NOOP("\"Период\": не менее заданного значения"), {F::Period, false, T::AtLeast}},
    {"PAL", TX_NOOP("\"Период\": не более заданного значения"), {F::Period, false, T::AtMost}},
    {"PAR", TX_NOOP("\"Период\": из заданного списка значений"), {F::Period, false, T::InList}},
    {"PXM", TX_NOOP("\"Период max\": не менее заданного значения"), {F::PeriodMax, true, T::AtLeast}},
    {"PXL", TX_NOOP("\"Период max\": не более заданного значения"), {F::PeriodMax, true, T::AtMost}},
    {"PXR", TX_NOOP("\"Период max\": из заданного списка значений"), {F::PeriodMax, true, T::InList}},
    {"LVA", TX_NOOP("\"Значения\": из заданного списка значений"), {F::ValueKey, true, T::InList}},
}};

struct TStopModeEntry {
    const char* Code;
    const char* Caption;
};
constexpr std::array<TStopModeEntry, StopModeCount> StopModeTable{{
    {"SF", TX_NOOP("Обработать все записи")},
    {"SC", TX_NOOP("Количеству оставшихся комбинаций")},
    {"SZ", TX_NOOP("Пока список не будет пуст и откатить на шаг")},
    {"ST", TX_NOOP("Количеству шагов")},
    {"SV", TX_NOOP("Значению в списке статистики")},
    {"SP", TX_NOOP("Процентному соотношению в списке статистики")},
}};

// Returns null for a negative index or one past the end (e.g. 32 for LevelModeTable), so every
// public reader below falls back instead of indexing out of range.
template <typename Table>
const typename Table::value_type* EntryAt(const Table& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

// Field is a pointer to the entry's caption member, so one helper serves tables with one or two
// captions. The caption is translated with Tx on every call.
template <typename Table, typename Field>
std::string CaptionAt(const Table& table, int index, Field field) {
    const auto* entry = EntryAt(table, index);
    return entry ? Tx(entry->*field) : std::string(ErrorCaption);
}

// An out-of-range index gives the empty text rather than ErrorCaption, so options text built from
// a bad index carries an empty code.
template <typename Table>
std::string CodeAt(const Table& table, int index) {
    const auto* entry = EntryAt(table, index);
    return entry ? std::string(entry->Code) : std::string();
}

// Walks the table in row order and returns the first code the text begins with, ignoring ASCII
// case, so trailing text is allowed: "excl:3" gives 1, and "LMV 5" gives 1 in LevelModeTable. Text
// shorter than every code gives nothing.
template <typename Table>
std::optional<int> FindByPrefix(const Table& table, std::string_view text) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (StartsWithTextAscii(text, table[i].Code)) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace

std::string StartCombsCode(int index) { return CodeAt(StartCombsTable, index); }
std::string StartCombsDialogCaption(int index) {
    return CaptionAt(StartCombsTable, index, &TStartCombsEntry::DialogCaption);
}
std::string StartCombsListCaption(int index) {
    return CaptionAt(StartCombsTable, index, &TStartCombsEntry::ListCaption);
}
// Unlike StartCombsListCaption, this fills the placeholder: index 1 with N 3 gives the EXCL
// caption with 3 in place of %d.
std::string StartCombsListText(int index, int32_t drawsExclude) {
    const auto* entry = EntryAt(StartCombsTable, index);
    if (!entry) return ErrorCaption;
    // Only the EXCL caption has a place for N; the others come out unchanged.
    const std::string caption = Tx(entry->ListCaption);
    return index == sctExclude ? FormatText(caption.c_str(), drawsExclude) : caption;
}

std::string ResultCombsCode(int index) { return CodeAt(ResultCombsTable, index); }
std::string ResultCombsLongCaption(int index) {
    return CaptionAt(ResultCombsTable, index, &TResultCombsEntry::LongCaption);
}
std::string ResultCombsLogCaption(int index) {
    const auto* entry = EntryAt(ResultCombsTable, index);
    return entry ? std::string(entry->LongCaption) : std::string(ErrorCaption);
}
std::string ResultCombsShortCaption(int index) {
    return CaptionAt(ResultCombsTable, index, &TResultCombsEntry::ShortCaption);
}

std::string LevelModeCode(int index) { return CodeAt(LevelModeTable, index); }
std::string LevelModeCaption(int index) {
    return CaptionAt(LevelModeTable, index, &TLevelModeEntry::Caption);
}

// Returns the rule by value. For an index outside the table, the default-built rule equals row 0's
// rule field for field.
TLevelModeRule LevelModeRule(int index) {
    const auto* entry = EntryAt(LevelModeTable, index);
    return entry ? entry->Rule : TLevelModeRule{};
}
// Both tests go through LevelModeRule, so an out-of-range index is neither a list mode nor a
// threshold mode.
bool IsListLevelMode(int index) { return LevelModeRule(index).Test == TLevelTest::InList; }
bool IsThresholdLevelMode(int index) {
    const TLevelTest test = LevelModeRule(index).Test;
    return test == TLevelTest::AtLeast || test == TLevelTest::AtMost;
}
// Tests the row number, not the rule's Field, so it relies on WMV, WLV and WDV staying at rows 19,
// 20 and 21.
bool IsWeightLevelMode(int index) { return index >= 19 && index <= 21; }

std::string StopModeCode(int index) { return CodeAt(StopModeTable, index); }
std::string StopModeCaption(int index) { return CaptionAt(StopModeTable, index, &TStopModeEntry::Caption); }

std::optional<int> LevelModeByPrefix(std::string_view text) { return FindByPrefix(LevelModeTable, text); }
std::optional<int> StopModeByPrefix(std::string_view text) { return FindByPrefix(StopModeTable, text); }
std::optional<int> StartCombsByPrefix(std::string_view text) { return FindByPrefix(StartCombsTable, text); }

// The whole text must equal a code, ignoring ASCII case: "all" gives 3, while "ALLX" or "AL" give
// nothing, unlike the prefix lookups above.
std::optional<int> ResultCombsByCode(std::string_view text) {
    for (std::size_t i = 0; i < ResultCombsTable.size(); ++i)
        if (SameTextAscii(text, ResultCombsTable[i].Code)) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace quintela
