#include "scenario/script_codes.h"

#include <array>

#include "scenario/text_words.h"

namespace quintela {

namespace {

struct TStartCombsEntry {
    const char* Code;
    const char* DialogCaption;
    const char* ListCaption;
};
constexpr std::array<TStartCombsEntry, StartCombsTypeCount> StartCombsTable{{
    {"FULL", "Исходный список (рекомендуется для тестов)", "Исходный список"},
    {"EXCL", "Удалить N последних тиражей (для прогнозов)", "Исключить %d тиражей"},
    {"CURR", "Текущий список (для последовательного выполнения)", "Текущий список"},
}};

struct TResultCombsEntry {
    const char* Code;
    const char* LongCaption;
    const char* ShortCaption;
};
constexpr std::array<TResultCombsEntry, ResultCombsModeCount> ResultCombsTable{{
    {"RAND", "Выбрать одну случайную комбинацию", "Случайно"},
    {"FIRST", "Выбрать первую комбинацию в списке", "Первая"},
    {"LAST", "Выбрать последнюю комбинацию в списке", "Последняя"},
    {"ALL", "Выбрать все комбинации (не рекомендуется)", "Все"},
    {"SYSA", "Системная игра [вся система]", "Система [все]"},
    {"SYSC", "Системная игра [система * комбинации]", "Система [комб]"},
    {"STOP", "Остановить выполнение сценария", "Остановить"},
    {"SKIP", "Пропустить (игнорировать) эту ставку", "Пропустить"},
    {"NONE", "Не делать ставок (для последовательного выполнения)", "Не делать ставок"},
}};

struct TLevelModeEntry {
    const char* Code;
    const char* Caption;
    TLevelModeRule Rule;
};
using F = TStatField;
using T = TLevelTest;
constexpr std::array<TLevelModeEntry, LevelModeCount> LevelModeTable{{
    {"LNO", "Весь список (без условий)", {F::None, false, T::All}},
    {"LMV", "\"Глубина\": не менее заданного значения", {F::Level, true, T::AtLeast}},
    {"LMP", "\"Глубина\": не менее заданного процента", {F::LevelPct, false, T::AtLeast}},
    {"LLV", "\"Глубина\": не более заданного значения", {F::Level, true, T::AtMost}},
    {"LLP", "\"Глубина\": не более заданного процента", {F::LevelPct, false, T::AtMost}},
    {"LDV", "\"Глубина\": из заданного списка значений", {F::Level, true, T::InList}},
    {"LDP", "\"Глубина\": из заданного списка процентов", {F::LevelPct, false, T::InList}},
    {"DMV", "\"Отклонение\": не менее заданного значения", {F::Deviation, true, T::AtLeast}},
    {"DMP", "\"Отклонение\": не менее заданного процента", {F::DeviationPct, false, T::AtLeast}},
    {"DLV", "\"Отклонение\": не более заданного значения", {F::Deviation, true, T::AtMost}},
    {"DLP", "\"Отклонение\": не более заданного процента", {F::DeviationPct, false, T::AtMost}},
    {"DDV", "\"Отклонение\": из заданного списка значений", {F::Deviation, true, T::InList}},
    {"DDP", "\"Отклонение\": из заданного списка процентов", {F::DeviationPct, false, T::InList}},
    {"CMV", "\"Количество\": не менее заданного значения", {F::Count, true, T::AtLeast}},
    {"CMP", "\"Количество\": не менее заданного процента", {F::CountPct, false, T::AtLeast}},
    {"CLV", "\"Количество\": не более заданного значения", {F::Count, true, T::AtMost}},
    {"CLP", "\"Количество\": не более заданного процента", {F::CountPct, false, T::AtMost}},
    {"CDV", "\"Количество\": из заданного списка значений", {F::Count, true, T::InList}},
    {"CDP", "\"Количество\": из заданного списка процентов", {F::CountPct, false, T::InList}},
    {"WMV", "\"Вес\": не менее заданного значения", {F::Weight, false, T::AtLeast}},
    {"WLV", "\"Вес\": не более заданного значения", {F::Weight, false, T::AtMost}},
    {"WDV", "\"Вес\": из заданного списка значений", {F::Weight, false, T::InList}},
    {"PIM", "\"Период min\": не менее заданного значения", {F::PeriodMin, true, T::AtLeast}},
    {"PIL", "\"Период min\": не более заданного значения", {F::PeriodMin, true, T::AtMost}},
    {"PIR", "\"Период min\": из заданного списка значений", {F::PeriodMin, true, T::InList}},
    {"PAM", "\"Период\": не менее заданного значения", {F::Period, false, T::AtLeast}},
    {"PAL", "\"Период\": не более заданного значения", {F::Period, false, T::AtMost}},
    {"PAR", "\"Период\": из заданного списка значений", {F::Period, false, T::InList}},
    {"PXM", "\"Период max\": не менее заданного значения", {F::PeriodMax, true, T::AtLeast}},
    {"PXL", "\"Период max\": не более заданного значения", {F::PeriodMax, true, T::AtMost}},
    {"PXR", "\"Период max\": из заданного списка значений", {F::PeriodMax, true, T::InList}},
    {"LVA", "\"Значения\": из заданного списка значений", {F::ValueKey, true, T::InList}},
}};

struct TStopModeEntry {
    const char* Code;
    const char* Caption;
};
constexpr std::array<TStopModeEntry, StopModeCount> StopModeTable{{
    {"SF", "Обработать все записи"},
    {"SC", "Количеству оставшихся комбинаций"},
    {"SZ", "Пока список не будет пуст и откатить на шаг"},
    {"ST", "Количеству шагов"},
    {"SV", "Значению в списке статистики"},
    {"SP", "Процентному соотношению в списке статистики"},
}};

template <typename Table>
const typename Table::value_type* EntryAt(const Table& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

template <typename Table, typename Field>
std::string CaptionAt(const Table& table, int index, Field field) {
    const auto* entry = EntryAt(table, index);
    return entry ? std::string(entry->*field) : std::string(ErrorCaption);
}

template <typename Table>
std::string CodeAt(const Table& table, int index) {
    const auto* entry = EntryAt(table, index);
    return entry ? std::string(entry->Code) : std::string();
}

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
std::string StartCombsListText(int index, int32_t drawsExclude) {
    const auto* entry = EntryAt(StartCombsTable, index);
    if (!entry) return ErrorCaption;
    // Only the EXCL caption has a place for N; the others come out unchanged.
    return index == sctExclude ? FormatText(entry->ListCaption, drawsExclude) : entry->ListCaption;
}

std::string ResultCombsCode(int index) { return CodeAt(ResultCombsTable, index); }
std::string ResultCombsLongCaption(int index) {
    return CaptionAt(ResultCombsTable, index, &TResultCombsEntry::LongCaption);
}
std::string ResultCombsShortCaption(int index) {
    return CaptionAt(ResultCombsTable, index, &TResultCombsEntry::ShortCaption);
}

std::string LevelModeCode(int index) { return CodeAt(LevelModeTable, index); }
std::string LevelModeCaption(int index) {
    return CaptionAt(LevelModeTable, index, &TLevelModeEntry::Caption);
}

TLevelModeRule LevelModeRule(int index) {
    const auto* entry = EntryAt(LevelModeTable, index);
    return entry ? entry->Rule : TLevelModeRule{};
}
bool IsListLevelMode(int index) { return LevelModeRule(index).Test == TLevelTest::InList; }
bool IsThresholdLevelMode(int index) {
    const TLevelTest test = LevelModeRule(index).Test;
    return test == TLevelTest::AtLeast || test == TLevelTest::AtMost;
}
bool IsWeightLevelMode(int index) { return index >= 19 && index <= 21; }

std::string StopModeCode(int index) { return CodeAt(StopModeTable, index); }
std::string StopModeCaption(int index) { return CaptionAt(StopModeTable, index, &TStopModeEntry::Caption); }

std::optional<int> LevelModeByPrefix(std::string_view text) { return FindByPrefix(LevelModeTable, text); }
std::optional<int> StopModeByPrefix(std::string_view text) { return FindByPrefix(StopModeTable, text); }
std::optional<int> StartCombsByPrefix(std::string_view text) { return FindByPrefix(StartCombsTable, text); }

std::optional<int> ResultCombsByCode(std::string_view text) {
    for (std::size_t i = 0; i < ResultCombsTable.size(); ++i)
        if (SameTextAscii(text, ResultCombsTable[i].Code)) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace quintela
